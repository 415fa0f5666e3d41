#!/usr/bin/env bash
# The rue executable refuses bad content: `rue check-content` lists every
# error and exits 2, `rue` itself and every command that reads the content
# stop with status 2 and the same messages, and good content passes.
#   content-errors.sh RUE FIXTURES
set -uo pipefail
rue=$1
fixtures=$2
broken=$fixtures/broken-content
failures=0

expect() {  # expect NAME WANTED-STATUS ACTUAL-STATUS OUTPUT LINE...
    local name=$1 wanted=$2 status=$3 output=$4
    shift 4
    if [ "$status" -ne "$wanted" ]; then
        echo "FAIL $name: exit status $status, expected $wanted"; echo "$output"; failures=$((failures + 1))
    fi
    for line in "$@"; do
        if ! grep -qxF -- "$line" <<<"$output"; then
            echo "FAIL $name: missing line: $line"; echo "$output"; failures=$((failures + 1))
        fi
    done
}

rate="$broken/economy.json: generators[3].rate must be greater than 1, got 1"
manager="$broken/economy.json: managers[0].generator must be one of the twelve shops: Bakery, Cheese, Wine, Macarons, Chocolate, Beret, StripedShirts, Scarves, Perfume, LuxuryDress, LuxuryBag or Jewelry, got \"All\""

output=$("$rue" check-content --content "$broken" 2>&1); status=$?
expect "check-content on broken content" 2 "$status" "$output" "$rate" "$manager" "content: 2 errors"

output=$("$rue" --content "$broken" 2>&1); status=$?
expect "play on broken content" 2 "$status" "$output" "$rate" "$manager"

# Every command that reads the content refuses it the same way.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for command in "simulate --seconds 1" "estimate-pacing" "ads-test --headless --seconds 1" \
    "ui-dump" "screenshot --frames 1 --out $scratch/frame.png" "dev save --data-dir $scratch/data"; do
    # shellcheck disable=SC2086  # the command's words
    output=$("$rue" $command --content "$broken" 2>&1); status=$?
    expect "$command on broken content" 2 "$status" "$output" "$rate" "$manager"
done

output=$("$rue" check-content --content "$fixtures/no-such-folder" 2>&1); status=$?
expect "missing content folder" 2 "$status" "$output" "content folder $fixtures/no-such-folder does not exist"

output=$("$rue" check-content 2>&1); status=$?
expect "shipped content" 0 "$status" "$output"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "content errors: all cases passed"
