#!/usr/bin/env bash
# The game under a file size limit (`ulimit -f`) smaller than a save: it
# keeps running, every save fails and says so, the saves already made stay
# byte for byte, nothing is left behind, and once the limit is gone the next
# run saves again.
#   file-size-limit.sh RUE
set -uo pipefail
rue=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0
fail() {
    echo "FAIL $1"; shift; printf '%s\n' "$@"; failures=$((failures + 1))
}

"$rue" simulate --data-dir "$data" --seconds 1 --save-every 30 --no-progress >/dev/null 2>&1
before=$(cd "$data" && cat data_*.qel | cksum)
count=$(ls "$data"/data_*.qel | wc -l)

output=$(ulimit -f 0; "$rue" simulate --data-dir "$data" --seconds 2 --save-every 30 \
    --no-progress 2>&1 >/dev/null); status=$?
[ "$status" -eq 0 ] || fail "the game stopped under the limit (status $status)" "$output"
grep -q "Save failed" <<<"$output" || fail "the failed saves were not logged" "$output"
grep -q "File too large" <<<"$output" || fail "the log does not say why" "$output"
after=$(cd "$data" && cat data_*.qel | cksum)
[ "$after" = "$before" ] || fail "the saves changed under the limit" "$(ls -l "$data")"
[ "$(ls "$data"/data_*.qel | wc -l)" -eq "$count" ] || fail "slots came or went" "$(ls -l "$data")"
ls "$data" | grep -q '\.tmp$' && fail "a temporary file was left behind" "$(ls -l "$data")"

"$rue" simulate --data-dir "$data" --seconds 1 --no-progress >/dev/null 2>&1 ||
    fail "the game did not start again"
[ "$(cd "$data" && cat data_*.qel | cksum)" != "$before" ] || fail "saving did not resume"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "file size limit: the game ran on, kept its saves, and saved again once the limit was gone"
