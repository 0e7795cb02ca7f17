#!/usr/bin/env bash
# Fails when an object of a layer of src/ includes what its layer may not see, however the include is spelt (a `..`
# path, an absolute path, a macro, through another header), and names the source and the header. It reads what the
# compiler itself listed for each object (its -MD lists, which Ninja keeps in its log, `ninja -t deps`, and a Makefile
# build beside each object), so it sees every header that was opened. Each object may reach:
#   - its own folder, the layers it sees (src/layers.txt) and the generated headers of those;
#   - Qt and the system (anything outside this checkout), and its own target's generated moc files;
#   - toml++ and the reading headers of src/content (include_rules.txt names them) only in a loader: a source of
#     src/content or a reading header preprocessed alone.
# Every header of src/ is also preprocessed alone as its layer compiles (exam_include_probes, tools/Layers.cmake), so
# a header that only a higher layer includes is still held to its own layer's rules. What the objects of each target
# may reach, the build writes in include_rules.txt (src/CMakeLists.txt).
# Usage: check-includes.sh [build]              the objects of src/ (default: build/ of this checkout)
#        check-includes.sh --self-test [build]  the includes planted in tests/layer_link/includes/ (build the target
#                                               exam_planted_includes first): each file marked "break: includes"
#                                               found, and nothing else
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
rules=include_rules.txt
if [ "${1:-}" = --self-test ]; then
    rules=planted_include_rules.txt
    shift
fi
build=$(cd "${1:-$top/build}" && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"
# The lists in one form, as `ninja -t deps` prints them: a line that names the object, then each path listed
# indented by four blanks, the source first.
if [ -f build.ninja ]; then
    ninja -t deps >"$work/deps"
elif [ -f Makefile ]; then
    # A Makefile build keeps each list beside its object (<object>.d, in make's syntax), its relative paths taken
    # from the folder the object was compiled in: the one that holds its CMakeFiles/.
    find "$build" -path '*/CMakeFiles/*.dir/*' -name '*.o.d' -print0 | LC_ALL=C sort -z | xargs -0 -r awk '
        FNR == 1 {
            dir = FILENAME; sub(/\/CMakeFiles\/.*/, "", dir)
            object = FILENAME; sub(/\.d$/, "", object)
            print object ": #deps"
            head = 1
        }
        {
            line = $0
            sub(/\\$/, "", line)
            if (head) { if (!sub(/^[^:]*: */, "", line)) next; head = 0 }
            gsub(/\\ /, "\001", line)
            n = split(line, paths, /[ \t]+/)
            for (i = 1; i <= n; i++) {
                if (paths[i] == "") continue
                path = paths[i]; gsub(/\001/, " ", path)
                if (path !~ /^\//) path = dir "/" path
                print "    " path
            }
        }' >"$work/deps"
else
    echo "$build is no Ninja or Makefile build of CMake: the check reads the dependency lists that the compiler wrote" >&2
    exit 1
fi
# Every path listed, made absolute and with its links followed, in one call: "listed<TAB>real".
sed -n 's/^    //p' "$work/deps" | sort -u >"$work/listed"
sed "s|^[^/]|$build/&|" "$work/listed" | tr '\n' '\0' | xargs -0 realpath -m | paste "$work/listed" - >"$work/real"
while read -r probe header; do echo "$(realpath -m "$probe") $(realpath -m "$header")"; done <include_probes.txt >"$work/probes"
awk -v top="$top/" -v build="$build/" '
    FILENAME == ARGV[1] && $1 == "readers" { for (i = 3; i <= NF; i++) reader[$2 "/" $i] = 1; next }
    FILENAME == ARGV[1] { layer[$1] = $2; loaders[$1] = $3; for (i = 4; i <= NF; i++) sees[$1, $i] = 1; next }
    FILENAME == ARGV[2] { real[$1] = $2; next }
    FILENAME == ARGV[3] { probed[$1] = $2; next }
    /^[^ ]/ {
        target = ""; source = ""
        if (match($0, /CMakeFiles\/[^\/]+\.dir\//)) target = substr($0, RSTART + 11, RLENGTH - 16)
        if (!(target in layer)) target = ""
        else built[target] = 1
        next
    }
    target == "" { next }
    {
        path = real[substr($0, 5)]
        if (source == "") {
            # The first path listed is the source; a probe stands for the header it probes.
            source = path; self = ""; loader = loaders[target]
            if (source in probed) {
                self = probed[source]; source = self
                name = self; sub(/.*\//, "", name)
                if ((layer[target] "/" name) in reader && index(self, top "src/" layer[target] "/") == 1) loader = 1
            }
            next
        }
        if (path == self) next
        what = ""
        # ninja drops "x/.." from a path as written, so "session/../shell/X.h" under an include root is listed
        # shell/X.h of the root, which is no file: that names the folder of src/.
        if (index(path, build "include_roots/") == 1) {
            path = substr(path, length(build) + 15); sub(/^[^\/]+\//, "", path); path = top "src/" path
        }
        if (index(path, build "generated/") == 1) {
            what = substr(path, length(build) + 11)
            if (!((target, what) in sees)) what = "the generated " what
            else what = ""
        } else if (index(path, build) == 1) {
            if (index(path, "/" target "_autogen/") == 0) what = "a file of the build"
        } else if (index(path, top "src/") == 1) {
            folder = substr(path, length(top) + 5); sub(/\/.*/, "", folder)
            rest = substr(path, length(top) + 5)
            if (!((target, folder) in sees)) what = "of " folder
            else if (rest in reader && !loader) what = "a reading header, outside the loaders"
        } else if (index(path, top) == 1) {
            what = "outside src/"
        } else if (path ~ /\/toml\+\+\// && !loader) {
            what = "toml++, outside the loaders"
        }
        # The first header of each kind that a source may not reach.
        if (what != "" && !((source, what) in told)) {
            told[source, what] = 1
            print source ": " path " (" what ", which " layer[target] " may not include)"
        }
    }
    END {
        for (t in layer) if (!(t in built)) { print "no dependency list of " t " in the build: build it first" > "/dev/stderr"; failed = 1 }
        if (failed) exit 1
    }
' "$build/$rules" "$work/real" "$work/probes" "$work/deps" | LC_ALL=C sort -u >"$work/found"
if [ "$rules" = include_rules.txt ]; then
    if [ -s "$work/found" ]; then
        cat "$work/found" >&2
        exit 1
    fi
    exit 0
fi
grep -rl 'break: includes' "$top/tests/layer_link/includes" | sed 's|.*/||' | LC_ALL=C sort -u >"$work/expected"
sed 's|: .*||; s|.*/||' "$work/found" | LC_ALL=C sort -u >"$work/reported"
if ! diff "$work/expected" "$work/reported" >"$work/diff"; then
    echo "self-test: the check did not find exactly the planted breaks (< planted, not found; > found, not planted):" >&2
    cat "$work/diff" >&2
    exit 1
fi
cat "$work/found"
echo "self-test: the check finds each planted include and nothing else ($(wc -l <"$work/expected") breaks)"
