#!/usr/bin/env bash
# Scripts of input: a bad line stops `rue`, `rue screenshot` and `rue ui-dump`
# with status 2 and the file, line and reason; a good one taps what
# `rue ui-dump` lists, and the dump after it shows what the tap did.
#   input-scripts.sh RUE
set -uo pipefail
rue=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0
failed=0
fail() {
    echo "FAIL: $1"
    failed=$((failed + 1))
}

printf 'at 0.5 tap 0.5 0.5\nat 0.2 tap 0.1 0.1\n' >"$tmp/bad.txt"
expected="$tmp/bad.txt:2: steps come in time order: 0.2 s is before the 0.5 s of line 1"
for command in "" "screenshot --frames 1 --out $tmp/never.png" "ui-dump"; do
    # shellcheck disable=SC2086
    output=$("$rue" $command --data-dir "$tmp/data" --input "$tmp/bad.txt" 2>&1)
    status=$?
    if [ "$status" -ne 2 ] || [ "$output" != "rue${command:+ ${command%% *}}: $expected" ]; then
        fail "rue $command --input bad.txt: status $status, said: $output"
    else
        passed=$((passed + 1))
    fi
done

# The buy-quantity selector, found in a dump, tapped in the next run: x1
# becomes x10.
size=540x960
before=$("$rue" ui-dump --window $size --frames 10 2>/dev/null)
read -r x y w h < <(grep 'Safe Area/Buy Option  \[' <<<"$before" | awk '{print $1, $2, $3, $4}')
if [ -z "${h:-}" ] || ! grep -q '"Buy x1"' <<<"$before"; then
    fail "no buy-quantity selector showing x1 in the dump:"$'\n'"$before"
else
    tap=$(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" \
        'BEGIN { printf "%.4f %.4f", (x + w / 2) / 540, (y + h / 2) / 960 }')
    printf '# the selector\nat 0.2 tap %s\n' "$tap" >"$tmp/tap.txt"
    after=$("$rue" ui-dump --window $size --frames 20 --input "$tmp/tap.txt" 2>/dev/null)
    if grep -q '"Buy x10"' <<<"$after"; then
        passed=$((passed + 1))
    else
        fail "tapping the selector at $tap did not make it x10:"$'\n'"$after"
    fi
fi

# The window opens at the size asked for and plays the script (on a virtual
# display of its own when there is none).
printf 'at 0.03 tap 0.5 0.5\nat 0.1 key F3\n' >"$tmp/keys.txt"
output=$("$rue" screenshot --window 640x480 --frames 5 --input "$tmp/keys.txt" \
    --out "$tmp/shot.png" 2>&1)
if [ $? -eq 0 ] && grep -q "wrote $tmp/shot.png (640 x 480, 5 frames)" <<<"$output"; then
    passed=$((passed + 1))
else
    fail "rue screenshot --window 640x480: $output"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
