#!/usr/bin/env bash
# tools/check-sources.sh keeps to the number of jobs it is given: a clang-query stand-in that notes how many of its
# kind run at once, run over the sources of the build given, never counts more than the bound of each case.
# Usage: jobs.sh build
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/clang-query-14" <<'STUB'
#!/bin/sh
# Counts itself in while it runs; notes the count it saw on coming in.
exec 9>>"$JOBS_DIR/lock"
flock 9; now=$(( $(cat "$JOBS_DIR/running" 2>/dev/null || echo 0) + 1 )); echo "$now" >"$JOBS_DIR/running"
echo "$now" >>"$JOBS_DIR/seen"; flock -u 9
sleep 0.05
flock 9; echo $(( $(cat "$JOBS_DIR/running") - 1 )) >"$JOBS_DIR/running"; flock -u 9
STUB
chmod +x "$work/bin/clang-query-14"
failed=0
# bound, then the environment and the arguments of the run.
while read -r bound environment arguments; do
    rm -f "$work/running" "$work/seen"
    # shellcheck disable=SC2086
    env JOBS_DIR="$work" PATH="$work/bin:$PATH" $environment bash "$top/tools/check-sources.sh" $arguments "$build"
    most=$(sort -n "$work/seen" | tail -1)
    if [ "$most" -gt "$bound" ]; then
        echo "check-sources.sh $arguments with $environment ran $most clang-query at once, more than $bound" >&2
        failed=1
    fi
done <<'CASES'
2 CTEST_PARALLEL_LEVEL= -j 2
3 CTEST_PARALLEL_LEVEL=3 -j 8
1 CTEST_PARALLEL_LEVEL=1
CASES
exit "$failed"
