#!/usr/bin/env bash
# The save commands of the rue executable on a throw-away data folder: the
# developer commands save and delete-all, save-info on what the game wrote and
# on a damaged file, simulate loading a save set, and a second copy of the
# game refused on a folder in use.
#   save-commands.sh RUE
set -uo pipefail
rue=$1
data=$(mktemp -d)
background=
trap '[ -n "$background" ] && kill "$background" 2>/dev/null; rm -rf "$data"' EXIT
failures=0

fail() {
    echo "FAIL $1"; shift; printf '%s\n' "$@"; failures=$((failures + 1))
}
expect_status() {  # NAME WANTED ACTUAL OUTPUT
    [ "$3" -eq "$2" ] || fail "$1: exit status $3, expected $2" "$4"
}
expect_line() {  # NAME OUTPUT EXTENDED-REGEX
    grep -qxE -- "$3" <<<"$2" || fail "$1: no line matching $3" "$2"
}

output=$("$rue" dev save --data-dir "$data" 2>&1); status=$?
expect_status "dev save" 0 "$status" "$output"
"$rue" dev save --data-dir "$data" >/dev/null 2>&1
[ -f "$data/data_0.qel" ] && [ -f "$data/data_1.qel" ] || fail "two saves make two slots" "$(ls "$data")"

output=$("$rue" save-info "$data/data_0.qel" 2>&1); status=$?
expect_status "save-info" 0 "$status" "$output"
expect_line "save-info" "$output" "version +1"
expect_line "save-info" "$output" "shops +12 records"
expect_line "save-info" "$output" " +1 Bakery +owned +1 .*"

output=$("$rue" save-info "$data/data_0.qel" --json 2>&1); status=$?
expect_status "save-info --json" 0 "$status" "$output"
expect_line "save-info --json" "$output" ' *"version": 1,'

head -c 140 "$data/data_0.qel" >"$data/cut.qel"
output=$("$rue" save-info "$data/cut.qel" 2>&1); status=$?
expect_status "save-info on a cut file" 1 "$status" "$output"
[ "$(wc -l <<<"$output")" -eq 1 ] || fail "save-info on a cut file: one line" "$output"
expect_line "save-info on a cut file" "$output" \
    ".*cut.qel: not a save file: ends at byte 140, inside shop record [0-9]+ of 12"

# Save codes: export prints one line; importing it elsewhere writes the same
# bytes; a changed, cut or foreign code is refused and changes no slot.
slots() { cat "$1"/data_*.qel 2>/dev/null | sha256sum; }
code=$("$rue" save-export --data-dir "$data" 2>/dev/null); status=$?
expect_status "save-export" 0 "$status" "$code"
expect_line "save-export" "$code" "RMS1-[A-Za-z0-9_-]+"
other="$data/other"
"$rue" dev save --data-dir "$other" >/dev/null 2>&1
output=$("$rue" save-import "$code" --data-dir "$other" 2>/dev/null); status=$?
expect_status "save-import" 0 "$status" "$output"
expect_line "save-import" "$output" "imported the save of .*: money .*, 1 of 12 shops owned, reputation 0"
cmp -s "$data/data_0.qel" "$other/data_0.qel" || fail "save-import writes the exported bytes" ""
[ -f "$other/data_1.qel" ] || fail "save-import keeps the save it replaces" "$(ls "$other")"
printf '%s\n' "${code:0:60}" "${code:60}" >"$data/code.txt"
"$rue" dev save --data-dir "$other" >/dev/null 2>&1
output=$("$rue" save-import --file "$data/code.txt" --data-dir "$other" 2>/dev/null); status=$?
expect_status "save-import --file" 0 "$status" "$output"
other_than() { [ "$1" = A ] && echo B || echo A; }
before=$(slots "$other")
for bad in "${code:0:40}$(other_than "${code:40:1}")${code:41}" "${code%?}$(other_than "${code: -1}")" "${code:0:100}" "hello there" "RMS2-${code:5}"; do
    output=$("$rue" save-import "$bad" --data-dir "$other" 2>&1 >/dev/null); status=$?
    expect_status "save-import of a bad code" 1 "$status" "$output"
    expect_line "save-import of a bad code" "$output" "rue save-import: .*; nothing changed"
done
[ "$(slots "$other")" = "$before" ] || fail "a refused code changed the slots" "$(ls -l "$other")"
output=$("$rue" save-export --data-dir "$data/empty" 2>&1); status=$?
expect_status "save-export with no save" 1 "$status" "$output"
expect_line "save-export with no save" "$output" "rue save-export: no save to export in .*"

output=$("$rue" simulate --seconds 0 --data-dir "$data" --json 2>/dev/null); status=$?
expect_status "simulate on a save set" 0 "$status" "$output"
expect_line "simulate on a save set" "$output" ' *"frames": 0,'

"$rue" simulate --seconds 100000000 --frame-time 60 --data-dir "$data" >/dev/null 2>&1 &
background=$!
for _ in $(seq 100); do
    [ "$(cat "$data/rue.lock" 2>/dev/null)" = "$background" ] && break
    sleep 0.05
done
output=$("$rue" dev save --data-dir "$data" 2>&1); status=$?
expect_status "a second copy" 1 "$status" "$output"
expect_line "a second copy" "$output" \
    "rue dev: cannot use the data folder '.*': another copy of the game is already running on this data folder \(process $background\)"
kill "$background" 2>/dev/null
wait "$background" 2>/dev/null
background=

output=$("$rue" dev delete-all --data-dir "$data" 2>&1); status=$?
expect_status "dev delete-all" 0 "$status" "$output"
ls "$data"/data_*.qel >/dev/null 2>&1 && fail "dev delete-all leaves no slot" "$(ls "$data")"

# The statistics beside the saves: rue stats prints them, reading only (a
# second copy of the game may be running); a damaged newest copy gives the
# older one, no readable copy is status 1 with the reason.
stats="$data/stats"
"$rue" simulate --data-dir "$stats" --seconds 90 --bot greedy --no-progress >/dev/null 2>&1
[ -f "$stats/statistics_0.dat" ] && [ -f "$stats/statistics_1.dat" ] ||
    fail "an autosave and the quit write two statistics copies" "$(ls "$stats")"
output=$("$rue" stats --data-dir "$stats" 2>&1); status=$?
expect_status "stats" 0 "$status" "$output"
expect_line "stats" "$output" " +This run +All time"
expect_line "stats" "$output" "Time played +1m (29|30)s +1m (29|30)s"
expect_line "stats" "$output" "Resets +0"
expect_line "stats" "$output" "  Units bought +[1-9][0-9]* +[1-9][0-9]*"
output=$("$rue" stats --data-dir "$stats" --json 2>&1); status=$?
expect_status "stats --json" 0 "$status" "$output"
expect_line "stats --json" "$output" ' *"slot": 0,'
expect_line "stats --json" "$output" ' *"version": 1,'
printf 'X' | dd of="$stats/statistics_0.dat" bs=1 seek=100 conv=notrunc 2>/dev/null
output=$("$rue" stats --data-dir "$stats" --json 2>&1); status=$?
expect_status "stats on a damaged newest copy" 0 "$status" "$output"
expect_line "stats on a damaged newest copy" "$output" \
    "rue stats: .*statistics_0.dat: damaged: its CRC does not match its bytes"
expect_line "stats on a damaged newest copy" "$output" ' *"slot": 1,'
head -c 50 "$stats/statistics_1.dat" >"$stats/cut" && mv "$stats/cut" "$stats/statistics_1.dat"
output=$("$rue" stats --data-dir "$stats" 2>&1); status=$?
expect_status "stats on two damaged copies" 1 "$status" "$output"
expect_line "stats on two damaged copies" "$output" \
    "rue stats: .*statistics_1.dat: holds 50 bytes, not 528"
output=$("$rue" stats --data-dir "$data/never-played" 2>&1); status=$?
expect_status "stats on a new folder" 1 "$status" "$output"
expect_line "stats on a new folder" "$output" "rue stats: no statistics in .*never-played yet"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "save commands: all cases passed"
