#!/bin/sh
# The closing line of `make test`: the tests counted over the result files that the test processes
# left in the given folder ("N passed, N failed", then ", N skipped" when some were), and a word on
# each process that ended before it could write its results.
# test-summary.sh RESULTS_FOLDER EXPECTED_FILES
folder=$1
expected=$2
found=0
for file in "$folder"/*.xml; do
    [ -f "$file" ] && found=$((found + 1))
done
if [ "$found" -lt "$expected" ]; then
    echo "$((expected - found)) of $expected test processes ended without writing their results (see above)"
fi
[ "$found" -gt 0 ] || exit 0
awk '
/<testsuites / {
    for (i = 1; i <= NF; i++) if (split($i, pair, "=") == 2) { gsub(/"/, "", pair[2]); value[pair[1]] = pair[2] }
    tests += value["tests"]; failed += value["failures"] + value["errors"]; disabled += value["disabled"]
}
/<testcase / && /result="skipped"/ { skipped++ }
END {
    line = sprintf("%d passed, %d failed", tests - failed - disabled - skipped, failed)
    if (skipped > 0) line = line sprintf(", %d skipped", skipped)
    print line
}' "$folder"/*.xml
