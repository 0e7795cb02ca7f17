#!/usr/bin/env bash
# Fails when the built core (the layers of kind core in src/layers.txt) uses a Qt module other than Qt Core,
# whatever its sources spell; it reads what the build made, not the sources:
#   check-core.sh symbols ARCHIVE... --qt LIBRARY...
#       an object of the core's archives refers to a symbol that one of the Qt libraries given (every Qt module
#       of the build but Qt Core) defines;
#   check-core.sh needs [--also MODULE] PROBE...
#       a probe, a program linked against one core library alone with --no-as-needed, needs a Qt library other
#       than Qt Core: so the core library's final link interface holds one, however it came there (an
#       INTERFACE link, a generator expression such as $<BUILD_INTERFACE:...>, a link option, a library that
#       brings it along); --also names one more module a program may need (Test, for the tests of the core);
#   check-core.sh --self-test PLANTED_ARCHIVE PLANTED_PROBE... --qt LIBRARY...
#       expects each check to find the breaks planted in tests/core_checks: the archive refers to QColor, each
#       probe needs Qt Gui or Qt Widgets. The build makes them beside the core; the checks of the core itself
#       show that they pass what the rules allow.
# Each break is named with the object or the probe it was found in.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

# The symbols defined by the Qt libraries given, each with the library's file name: "symbol<TAB>library".
qt_symbols() {
    local library
    for library in "$@"; do
        nm -P -D --defined-only "$library" | awk -v library="${library##*/}" '
            { name = $1; sub(/@.*/, "", name); print name "\t" library }'
    done | sort -u -k1,1
}

# Prints every reference of an object of the archives to a symbol of the Qt libraries.
check_symbols() {
    local -a archives=() libraries=()
    while [ $# -gt 0 ] && [ "$1" != --qt ]; do
        archives+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    libraries=("$@")
    if [ ${#archives[@]} -eq 0 ] || [ ${#libraries[@]} -eq 0 ]; then
        echo "check-core.sh symbols: archives, then --qt and the Qt libraries" >&2
        return 2
    fi
    local scratch
    scratch=$(mktemp -d)
    qt_symbols "${libraries[@]}" >"$scratch/qt"
    # "symbol<TAB>archive[object]" for each undefined reference.
    nm -P -A --undefined-only "${archives[@]}" |
        awk '{ object = $1; sub(/:$/, "", object); print $2 "\t" object }' | sort -k1,1 >"$scratch/used"
    join -t $'\t' "$scratch/used" "$scratch/qt" | while IFS=$'\t' read -r symbol object library; do
        echo "$object: uses $(c++filt "$symbol" 2>/dev/null || echo "$symbol") of $library; the core uses Qt Core only"
    done
    rm -rf "$scratch"
}

# Prints every Qt library other than Qt Core that a probe needs.
check_needs() {
    local probe needed dynamic also=Core
    if [ "${1:-}" = --also ] && [ $# -ge 2 ]; then
        also=$2
        shift 2
    fi
    if [ $# -eq 0 ]; then
        echo "check-core.sh needs: the probes" >&2
        return 2
    fi
    for probe in "$@"; do
        if [ ! -f "$probe" ]; then
            echo "$probe: no such probe" >&2
            return 2
        fi
        dynamic=$(readelf -d "$probe")
        while IFS= read -r needed; do
            [[ $needed =~ ^libQt[0-9]*[A-Za-z]+ ]] || continue
            [[ $needed =~ ^libQt[0-9]*(Core|$also)\. ]] && continue
            echo "${probe##*/}: needs $needed; the core links no Qt module but Qt Core"
        done < <(sed -n 's/.*(NEEDED).*\[\(.*\)\].*/\1/p' <<<"$dynamic")
    done
}

# Fails with the breaks found, if any.
report() {
    local breaks=$1
    if [ -n "$breaks" ]; then
        echo "$breaks" >&2
        return 1
    fi
}

self_test() {
    local archive=$1 probe found
    shift
    local -a probes=()
    while [ $# -gt 0 ] && [ "$1" != --qt ]; do
        probes+=("$1")
        shift
    done
    found=$(check_symbols "$archive" "$@")
    if ! grep -q 'QColor' <<<"$found"; then
        printf 'self-test: the use of QColor planted in %s was not found; found:\n%s\n' "$archive" "$found" >&2
        exit 1
    fi
    for probe in "${probes[@]}"; do
        found=$(check_needs "$probe")
        if ! grep -qE 'needs libQt[0-9]*(Gui|Widgets)' <<<"$found"; then
            printf 'self-test: the Qt module linked into %s was not found; found:\n%s\n' "$probe" "$found" >&2
            exit 1
        fi
    done
    echo "self-test: every planted break found (the use of QColor, ${#probes[@]} probes)"
}

case ${1:-} in
symbols)
    shift
    breaks=$(check_symbols "$@")
    report "$breaks"
    ;;
needs)
    shift
    breaks=$(check_needs "$@")
    report "$breaks"
    ;;
--self-test)
    shift
    self_test "$@"
    ;;
*)
    echo "usage: check-core.sh symbols ARCHIVE... --qt LIBRARY... | needs [--also MODULE] PROBE... | --self-test ARCHIVE PROBE... --qt LIBRARY..." >&2
    exit 2
    ;;
esac
