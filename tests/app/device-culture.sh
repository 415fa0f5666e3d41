#!/usr/bin/env bash
# The game writes numbers the device's way: under a French locale an
# upgrade's multiplier reads "x 1,5", while amounts keep their point (the
# display turns a comma into one). The locale is compiled for the test alone,
# as the C library would read an installed one; without the means to compile
# it the test is skipped (status 77).
#   device-culture.sh RUE
set -uo pipefail
rue=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/locales"
if ! localedef -i fr_FR -f UTF-8 "$tmp/locales/fr_FR.UTF-8" >/dev/null 2>&1; then
    echo "skipped: localedef or the fr_FR locale source is missing (Debian package locales)"
    exit 77
fi

# The tap point ui-dump gives an element (its "@X Y").
point() {
    grep -F -- "$1  [" | head -1 | sed -n 's/.*@\([0-9.]*\) \([0-9.]*\).*/\1 \2/p'
}
# ui-dump after $1 frames of the script, in the culture $2 (C by default).
dump() {
    env LOCPATH="$tmp/locales" LC_ALL="${2:-C}" "$rue" ui-dump --window 540x960 --frames "$1" \
        --data-dir "$tmp/data-$RANDOM" --input "$tmp/s.txt" 2>/dev/null
}

: >"$tmp/s.txt"
menu=$(dump 20 | point "Safe Area/Menu Button")
printf 'at 0.3 tap %s\n' "$menu" >"$tmp/s.txt"
upgrades=$(dump 30 | point "Main Menu/Panel/Upgrades Button")
if [ -z "$menu" ] || [ -z "$upgrades" ]; then
    echo "FAIL: no menu button ($menu) or upgrades button ($upgrades) on the screen"
    exit 1
fi
printf 'at 0.3 tap %s\nat 0.8 tap %s\n' "$menu" "$upgrades" >"$tmp/s.txt"
for turn in $(seq 0 30); do
    printf 'at %s wheel 0.5 0.5 -3\n' "$(awk -v t="$turn" 'BEGIN { print 1.2 + 0.05 * t }')" \
        >>"$tmp/s.txt"
done

failed=0
for culture in C fr_FR.UTF-8; do
    list=$(dump 110 "$culture")
    expected="x 1.5"
    [ "$culture" = C ] || expected="x 1,5"
    if ! grep -qF "\"Profit of All Shops $expected\"" <<<"$list"; then
        echo "FAIL: under $culture the upgrade of all shops does not read \"$expected\":"
        grep -F 'Description' <<<"$list"
        failed=1
    fi
    if ! grep -qF '"0.00"' <<<"$list"; then
        echo "FAIL: under $culture the money does not read 0.00"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "the device's culture reaches the screen"
exit "$failed"
