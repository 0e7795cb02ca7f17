#!/usr/bin/env bash
# Fails when a source of src/ breaks a rule of docs/ARCHITECTURE.md that the build and the link let pass, and names
# the place and the check. Each check is tools/source_checks/<check>.query: clang-query matchers on clang's view of each
# source as the build compiles it (its compile_commands.json), which bind the check's name where the rule breaks.
# Usage: check-sources.sh [-j jobs] [build]              the sources of src/ (default: build/ of this checkout)
#        check-sources.sh [-j jobs] --self-test [build]  the breaks planted beside the checks (tools/source_checks/<check>/):
#                                                      each line marked "break: <check>" found by that check, and
#                                                      nothing else
# At most `jobs` clang-query run at once: the number given (CTest gives the processors it reserved for the test), and
# never more than the processors this process may use (nproc) or CTEST_PARALLEL_LEVEL, where it is set.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=$top/src/
jobs=$(nproc)
if [ "${1:-}" = -j ]; then
    jobs=${2:-}
    case $jobs in '' | 0 | *[!0-9]*) echo "-j needs a number of jobs" >&2; exit 2 ;; esac
    shift 2
fi
for bound in "$(nproc)" "${CTEST_PARALLEL_LEVEL:-}"; do
    case $bound in '' | *[!0-9]*) continue ;; esac
    if [ "$bound" -ge 1 ] && [ "$jobs" -gt "$bound" ]; then jobs=$bound; fi
done
if [ "${1:-}" = --self-test ]; then
    folder=$top/tools/source_checks/
    shift
fi
build=$(cd "${1:-$top/build}" && pwd)
# Debian's clang-tools-14 installs clang-query-14; clang-tools adds the plain name.
clang_query=$(command -v clang-query-14 || command -v clang-query) || { echo "no clang-query: install clang-tools-14" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ echo "set bind-root false"; echo "set output diag"; cat "$top"/tools/source_checks/*.query; } >"$work/query"
sed -n 's/^  "file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | grep -F "$folder" | sort -u >"$work/files"
if [ ! -s "$work/files" ]; then
    echo "no source of $folder in $build/compile_commands.json: configure the build first" >&2
    exit 1
fi
# One clang-query a source, all matchers at once, the sources side by side; "file:line: check" for each break.
xargs -P "$jobs" -n 1 sh -c '"$0" -p "$1" -f "$2" "$4" >"$3/$(echo "$4" | md5sum | cut -c1-32).out" 2>&1' \
    "$clang_query" "$build" "$work/query" "$work" <"$work/files" || {
    echo "clang-query failed (a check it cannot read, a source it cannot compile):" >&2
    grep -h -E '^[0-9]+:[0-9]+: | error: ' "$work"/*.out | sort -u >&2
    exit 1
}
grep -h '^#strings ' "$top"/tools/source_checks/*.query >"$work/strings" || true
cat "$work"/*.out | awk '
    FILENAME == ARGV[1] { pattern[$2] = $3; next }
    match($0, /: note: "[a-z_]+" binds here$/) { split($0, place, ":"); name = substr($0, RSTART + 9); sub(/".*/, "", name)
                                                 print place[1] ":" place[2] ": " name; next }
    / error: / { print; next }
    /^Binding for "/ { name = $3; gsub(/[":]/, "", name); next }
    # A dumped string whose value matches its check'"'"'s pattern, at the last file of its range (where a macro puts
    # it together).
    /^StringLiteral / && name in pattern && match($0, /<[^>]*>/) {
        range = substr($0, RSTART + 1, RLENGTH - 2)
        value = $0
        sub(/.* lvalue [uUL8]*"/, "", value)
        if (value !~ pattern[name]) next
        count = split(range, ends, ", ")
        for (i = 1; i <= count; i++) if (match(ends[i], /^\/[^:]+:[0-9]+/)) at = substr(ends[i], 1, RLENGTH)
        print at ": " name
    }
' "$work/strings" - | LC_ALL=C sort -u >"$work/found"
if [ "$folder" = "$top/src/" ]; then
    if [ -s "$work/found" ]; then
        cat "$work/found" >&2
        exit 1
    fi
    exit 0
fi
grep -rn -o 'break: [a-z_]*' "$top/tools/source_checks"/*/ | sed 's/:break: /: /' | LC_ALL=C sort -u >"$work/expected"
if ! diff "$work/expected" "$work/found" >"$work/diff"; then
    echo "self-test: the checks did not find exactly the planted breaks (< planted, not found; > found, not planted):" >&2
    cat "$work/diff" >&2
    exit 1
fi
echo "self-test: each check finds its planted breaks and nothing else ($(wc -l <"$work/expected") breaks)"
