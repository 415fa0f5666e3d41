#!/usr/bin/env bash
# The command line: `rue --help` lists every command with the options of
# playing, every command answers --help with its own usage and status 0
# (wherever --help stands among its arguments), `rue help NAME` says the
# same, and an unknown command is refused with status 2.
#   commands.sh RUE
set -uo pipefail
rue=$1
failures=0
fail() {  # fail NAME OUTPUT
    echo "FAIL $1"; echo "$2"; failures=$((failures + 1))
}
commands=(check-content estimate-pacing save-info save-export save-import simulate ads-test dev screenshot ui-dump)

top=$("$rue" --help 2>&1); status=$?
[ "$status" -eq 0 ] || fail "rue --help: status $status" "$top"
for name in "${commands[@]}"; do
    grep -qE "^  $name +[a-z]" <<<"$top" || fail "rue --help does not list $name" "$top"
done
for needle in "--ads OPTIONS" "--developer" "Bubble button" "--input FILE" "--window WxH"; do
    grep -qF -- "$needle" <<<"$top" || fail "rue --help does not mention $needle" "$top"
done
[ "$("$rue" --data-dir /nonexistent --help 2>&1)" = "$top" ] ||
    fail "rue --data-dir D --help is not the same help" ""

for name in "${commands[@]}"; do
    for line in "$name --help" "$name -h" "$name --content /nonexistent --help"; do
        # shellcheck disable=SC2086  # the command's words
        output=$("$rue" $line 2>&1); status=$?
        [ "$status" -eq 0 ] || fail "rue $line: status $status" "$output"
        [[ "$(head -n 1 <<<"$output")" == "usage: rue $name"* ]] ||
            fail "rue $line does not start with its usage" "$output"
        grep -q '^commands:' <<<"$output" && fail "rue $line prints the top-level help" "$output"
    done
    [ "$("$rue" help "$name" 2>&1)" = "$("$rue" "$name" --help 2>&1)" ] ||
        fail "rue help $name differs from rue $name --help" ""
done

output=$("$rue" no-such-command 2>&1); status=$?
[ "$status" -eq 2 ] && grep -qF "unknown command no-such-command" <<<"$output" ||
    fail "an unknown command: status $status" "$output"
output=$("$rue" check-content --frobnicate 2>&1); status=$?
[ "$status" -eq 2 ] && grep -qF "rue check-content: unknown option --frobnicate" <<<"$output" ||
    fail "check-content with an unknown option: status $status" "$output"

# A count of one takes the singular: the new game's bakery has 1 unit.
output=$("$rue" simulate --seconds 1 --no-progress 2>/dev/null)
grep -qE '^    Bakery .* 1 unit, stopped$' <<<"$output" || fail "simulate: the bakery's 1 unit" "$output"

# The notation of the amounts printed: ten minutes of greedy play (with the
# profit boost) earn millions or billions.
for case in "names:^  money            [0-9]+\.[0-9]{3} (million|billion)$" \
            "Scientific:^  money            [0-9]\.[0-9]{3}e[0-9]+$" \
            "engineering:^  money            [0-9]{1,3}\.[0-9]{1,3}e[0-9]*[0369]$"; do
    notation=${case%%:*}
    output=$("$rue" simulate --seconds 600 --bot greedy --notation "$notation" --no-progress \
        2>/dev/null)
    grep -qE "${case#*:}" <<<"$output" || fail "simulate --notation $notation" "$output"
done
output=$("$rue" simulate --notation roman 2>&1); status=$?
[ "$status" -eq 2 ] && grep -qF "rue simulate: --notation must be names, scientific or engineering" \
    <<<"$output" || fail "simulate --notation roman: status $status" "$output"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "command line: all cases passed"
