#!/usr/bin/env bash
# Fails when the sources break a rule of docs/ARCHITECTURE.md that the compiler lets pass, and names the file of each
# break. It reads what a build made, never the text of the sources: each object of the build (a source, or a header
# of src/, which the build compiles alone: tools/Layers.cmake) is of the layer of its folder of src/ (or of its
# library, exam_<folder>, for what the build generates), in the order of src/layers.txt, which the build reads too.
# In the headers that the compiler resolved for an object (Ninja's log, or the *.o.d beside each object of Unix
# Makefiles), however the include is spelt (a macro, an absolute path, ".."):
#   - a header of src/ in a layer above its own or in another area of its line, or a file of the tree outside src/;
#   - in the core (the layers of kind core), a header of a Qt module other than Qt Core; in the product, of Qt Test;
#   - toml++ or a reader header of the loaders (src/content, `readers` below), but from a source of src/content or a
#     reader header; a test reaches toml++ only through a reader header.
# In what an object of src/ defines and uses, however it is spelt or declared: the symbols it defines and refers to
# (nm), the lookups that its debug information names (an inline one such as QObject::children() leaves no symbol,
# so the objects above the window framework are built with -g) and the strings of its data:
#   - a symbol that only layers it cannot see define, or the tests (a hook of theirs), counting only the strong
#     definitions where there are any, as the link does: a call up a layer or across areas, however declared; a
#     string that names a target of the tests;
#   - above the window framework (src/forms), a control or a window looked up (`lookup_*` below): by name, up the
#     tree, by place, by the focus, by the application or in its windows, by a member's name, by accessibility;
#   - outside the platform layer, the environment read or set (`environment` below, or a file of /proc); anywhere, a
#     symbol looked up by its name at run time (`runtime_lookup`), past the rules of the link;
#   - outside the list of windows (src/rules/WindowIds.cpp): the list walked (WindowId::all(), or every window of it
#     named, as its macro EXAM_WINDOWS gives them) or a window name held ("Form" and its number, "Form%1", "Form");
#   - outside the one registration of every window (src/shell/AllForms.cpp), a registration key made;
#   - a window of the set table (the windows that src/rules/ExamWindows.cpp names) named by an object outside the
#     written exam area, or by more than one of it (the one that makes its profile, for its registration), and the
#     list of those windows (exam_windows::writtenExamWindows) used outside the table and that area, which closes them.
# An object of src/ of which the build holds no facts is a break too, and so is a folder of src/ in no layer.
# Usage: check-layers.sh [build]      checks the tree of a build, once built (default: build/ of this checkout)
#        check-layers.sh --self-test  builds the project of tests/layer_checks, with one break of each rule planted,
#                                     with Ninja and with Unix Makefiles, and expects each break that its breaks.txt
#                                     lists found and nothing else
set -euo pipefail

readers=(TomlReader.h StudyBank.h PaperSetReader.h QuizBankReader.h ExerciseKeyReader.h)
# The list of windows, the table that says which written exam window holds which paper set, and the area of those
# windows; the one registration of every window and the constructor of its key; the window framework and the platform
# layer.
window_list=src/rules/WindowIds.cpp
set_table=src/rules/ExamWindows.cpp
set_area=written_exam
registration=src/shell/AllForms.cpp
key='FormRegistrationKey::FormRegistrationKey()'
framework=forms
platform=platform
# What looks up a control or a window: Qt's helpers of findChild and findChildren, these members of its classes (by
# name, by the tree, by place, by the focus, in the application's windows or by the application itself), every member
# of the classes of the accessibility tree, and what reaches a member by its name through the meta-object system
# (`lookup_by_name`, read from the symbols alone: the debug information of every object declares them).
lookup_helpers=(qt_qFindChild_helper qt_qFindChildren_helper)
lookup_classes=(QObject QWidget QApplication QGuiApplication QCoreApplication QWindow QMetaObject QMetaMethod)
lookup_members=(objectName children parentWidget window nativeParentWidget topLevelWidget layout find childAt widgetAt
    topLevelAt 'focus(Widget|Object|Window|Proxy|Changed|ObjectChanged|WindowChanged)' activeWindow activePopupWidget
    activeModalWidget modalWindow nextInFocusChain previousInFocusChain topLevelWidgets allWidgets topLevelWindows
    allWindows keyboardGrabber mouseGrabber instance self)
lookup_families=('QAccessible[A-Za-z]*')
lookup_by_name=(property setProperty invokeMethod invokeMethodImpl invoke connect)
# What reads or sets the environment: these functions (the process's arguments too), and every member of the classes
# that read it for the caller.
environment=(getenv secure_getenv setenv unsetenv putenv clearenv environ __environ _environ qgetenv qputenv qunsetenv
    'qEnvironmentVariable[A-Za-z]*' QProcess::systemEnvironment QDir::homePath QDir::home QDir::tempPath QDir::temp
    QCoreApplication::arguments QCoreApplication::applicationFilePath QCoreApplication::applicationDirPath
    'QCommandLineParser::.*' 'QProcessEnvironment::.*' 'QStandardPaths::.*')
# What looks a symbol up by its name at run time, past every rule of the link.
runtime_lookup=(dlsym dlvsym dlopen dlmopen 'QLibrary::.*' 'QPluginLoader::.*')

# The layers as src/layers.txt states them (the build refuses a line that is no layer): the rank of each folder of
# src/ and of each generated header (its line, counted from 0 at the bottom), and the folders of the core. What
# stands above every layer, such as main.cpp, has no rank.
declare -A rank core

read_layers() {
    local number=0 text word
    local -a words
    rank=()
    core=()
    while IFS= read -r text || [ -n "$text" ]; do
        [[ $text =~ ^[[:space:]]*(#|$) ]] && continue
        read -r -a words <<<"$text"
        for word in "${words[@]:1}"; do
            rank[$word]=$number
            [ "${words[0]}" != core ] || core[$word]=1
        done
        number=$((number + 1))
    done <src/layers.txt
}

# Prints each object of the build (the folder $1) with its source, "object<TAB>source", from compile_commands.json.
build_objects() {
    awk '
        function value(line) { sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line); return line }
        /^  "directory": / { directory = value($0) }
        /^  "command": / { command = value($0) }
        /^  "file": / && match(command, / -o [^ ]+/) {
            object = substr(command, RSTART + 4, RLENGTH - 4)
            print (object ~ /^\// ? "" : directory "/") object "\t" value($0)
        }' "$1/compile_commands.json"
}

# Prints every file that the compiler read for each object of the build $1 that is there, in the order it read them,
# "object<TAB>file": from Ninja's log (a dry run leaves it as it is) or from the dependency file beside the object.
build_facts() {
    local object
    if [ -f "$1/build.ninja" ]; then
        (cd "$1" && "$(sed -n 's/^CMAKE_MAKE_PROGRAM:[A-Z]*=//p' CMakeCache.txt)" -n -t deps) | awk -v build="$1" '
            function full(path) { return (path ~ /^\// ? "" : build "/") path }
            / #deps [0-9]+/ { object = $0; sub(/: #deps .*/, "", object) }
            /^    / { sub(/^ +/, ""); print full(object) "\t" full($0) }'
    else
        build_objects "$1" | cut -f1 | while IFS= read -r object; do
            [ ! -f "$object.d" ] || printf '%s\0' "$object.d"
        done | xargs -0 -r awk '
            FNR == 1 { object = FILENAME; sub(/\.d$/, "", object); target = 1 }
            {
                gsub(/\\ /, "\001"); sub(/\\$/, "")
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /:$/) target = 0
                    else if (!target) { gsub(/\001/, " ", $i); print object "\t" $i }
                }
            }'
    fi
}

# The rules of what each object of the build $1 (of the tree $2, both as CMake names them) reaches, in the folder
# $3; writes there each object with facts and what it is of, "object<TAB>subject<TAB>layer" (subjects).
check_includes() {
    local build=$1 tree=$2 work=$3 object path word
    build_objects "$build" | sort -u >"$work/objects"
    while IFS=$'\t' read -r object path; do
        [ ! -f "$object" ] || echo "$object"
    done <"$work/objects" >"$work/built"
    build_facts "$build" >"$work/facts"
    # Each file by its own path, the links and ".." taken.
    cut -f2 "$work/objects" "$work/facts" | sort -u >"$work/paths"
    while IFS= read -r path; do
        # Ninja takes ".." out of the paths it keeps by their names alone: one that went into a link of an include
        # root of the build (to a folder of src/) and out by ".." names no file; it is that path from src/.
        [ -e "$path" ] || [[ $path != "$build"/include_roots/*/* ]] || path=$tree/src/${path#"$build"/include_roots/*/}
        printf '%s\n' "$path"
    done <"$work/paths" | xargs -d '\n' -r realpath -m -- | paste "$work/paths" - >"$work/real"
    for word in "${!rank[@]}"; do
        printf '%s\t%s\t%s\n' "$word" "${rank[$word]}" "${core[$word]:+core}"
    done >"$work/layers"
    printf '%s\n' "${readers[@]}" >"$work/readers"
    awk -v build="$(realpath "$build")" -v tree="$(realpath "$tree")" -v subjects="$work/subjects" -F '\t' '
        FILENAME == ARGV[1] { rank[$1] = $2; if ($3 == "core") core[$1] = 1; next }
        FILENAME == ARGV[2] { reader[$1] = 1; next }
        FILENAME == ARGV[3] { real[$1] = $2; next }
        FILENAME == ARGV[4] { built[$1] = 1; next }
        FILENAME == ARGV[5] { object[++count] = $1; source[$1] = real[$2]; next }
        { file[$1, ++reached[$1]] = real[$2] }
        function inside(path, folder) { return index(path, folder "/") == 1 }
        function name(path) { sub(/.*\//, "", path); return path }
        function report(what, why) { if (!((subject, what) in said)) print subject (what == "" ? "" : " → " what) ": " why; said[subject, what] = 1 }
        END {
            for (i = 1; i <= count; i++) {
                o = object[i]
                s = source[o]
                # What the object is of: a header of src/ that the build compiles alone, or a file of the tree.
                header = inside(s, build "/header_objects")
                subject = header ? substr(s, length(build) + 17) : inside(s, tree) ? substr(s, length(tree) + 2) : s
                sub(/\.h\.cpp$/, ".h", subject)
                layer = subject
                if (!sub(/^src\//, "", layer) || !sub(/\/.*/, "", layer)) {
                    layer = match(o, /\/CMakeFiles\/exam_[^/]+\.dir\//) ? substr(o, RSTART + 17, RLENGTH - 22) : ""
                    sub(/_headers$/, "", layer)
                }
                if (!(layer in rank)) layer = ""
                if (!(o in built) || !(o in reached)) {
                    if (layer != "") report("", "the build holds no facts of it: build it first")
                    continue
                }
                print o "\t" subject "\t" layer >subjects
                test = subject ~ /^tests\//
                # The loaders, which alone may reach toml++: the sources of src/content and the reader headers.
                loader = layer == "content" && (!header || name(subject) in reader)
                seenReader = 0
                delete mark
                for (j = 1; j <= reached[o]; j++) {
                    f = file[o, j]
                    path = inside(f, tree) ? substr(f, length(tree) + 2) : f
                    kind = "src"; folder = path; isReader = 0
                    if (f == s) continue
                    else if (inside(f, build)) {
                        folder = name(f); path = folder
                        if (!(folder in rank)) continue
                    } else if (sub(/^src\//, "", folder)) {
                        sub(/\/.*/, "", folder)
                        isReader = folder == "content" && name(f) in reader
                    } else if (match(path, /(^|\/)toml\+\+\//)) kind = "toml"
                    else if (match(path, /(^|\/)Qt[A-Z][A-Za-z0-9]*\//)) kind = "qt"
                    else if (inside(f, tree)) kind = "outside"
                    else continue
                    if (kind != "src" && RSTART) path = substr(path, RSTART + (RSTART > 1))
                    if (kind == "toml" || isReader) {
                        if (test && isReader) seenReader = 1
                        else if (test && !seenReader && !("toml" in mark))
                            report(path, "a test reaches toml++ but through a reader header of src/content")
                        else if (!test && !loader && !("toml" in mark))
                            report(path, "reaches toml++, which only the loaders of src/content may")
                        mark["toml"] = 1
                    }
                    module = path
                    sub(/\/.*/, "", module)
                    product = layer != "" || subject ~ /^src\//
                    if (kind == "qt" && module == "QtTest" && product && !(module in mark)) {
                        mark[module] = 1
                        report(path, "the product reaches Qt Test, which the tests alone use")
                    }
                    if (layer == "" || kind == "toml" || (kind == "qt" && (module == "QtCore" || !(layer in core)))) continue
                    if (kind == "qt") report(path, "the core reaches " module "; it uses Qt Core only")
                    else if (kind == "outside") report(path, layer " reaches a file outside src/")
                    else if (folder != layer && !(folder in mark)) {
                        mark[folder] = 1
                        if (!(folder in rank)) report(path, layer " reaches what stands above every layer")
                        else if (rank[folder] > rank[layer]) report(path, layer " reaches " folder ", a layer above it")
                        else if (rank[folder] == rank[layer] && folder !~ /\.h$/)
                            report(path, "the area " layer " reaches the area " folder)
                    }
                }
            }
        }' "$work/layers" "$work/readers" "$work/real" "$work/built" "$work/objects" "$work/facts"
}

# The rules of what each object of src/ defines and uses, for the objects of the subjects table in the folder $1
# (check_includes), with the layers there.
check_symbols() {
    local work=$1 words names
    local -a objects tests
    mapfile -t objects < <(awk -F '\t' '$2 ~ /^src\// || $3 != "" { print $1 }' "$work/subjects")
    mapfile -t tests < <(awk -F '\t' '$2 ~ /^tests\// { print $1 }' "$work/subjects")
    [ ${#objects[@]} -gt 0 ] || return 0
    # "object<TAB>type<TAB>symbol" for each symbol an object (of src/, or of the tests) defines or refers to;
    # "object<TAB>debug<TAB>" for an object with debug information and "object<TAB>@<TAB>name" for each lookup that it
    # names; "object<TAB>\"<TAB>text" for each string of its data that may be a window name or a file of the process
    # (/proc). Then each name as c++filt demangles it.
    nm -P -A -- "${objects[@]}" "${tests[@]}" |
        awk '{ object = $1; sub(/:$/, "", object); print object "\t" $3 "\t" $2 }' >"$work/symbols"
    words=$(IFS='|' && echo "${lookup_helpers[*]}|${lookup_members[*]}|${lookup_families[*]}")
    readelf -p .debug_str -- "${objects[@]}" 2>/dev/null | awk -v file="${objects[0]}" -v words="$words" '
        /^File: / { file = substr($0, 7); next }
        /^String dump of section / { print file "\tdebug\t"; next }
        /^  \[ *[0-9a-f]+\]  _Z/ && $0 ~ words { sub(/^  \[ *[0-9a-f]+\]  /, ""); print file "\t@\t" $0 }
    ' >"$work/debug"
    # The names of the tests: the targets of their objects.
    names=$(awk -F '\t' '$2 ~ /^tests\// && match($1, /\/CMakeFiles\/[^/]+\.dir\//) {
        print substr($1, RSTART + 12, RLENGTH - 17) }' "$work/subjects" | sort -u | paste -sd '|')
    { strings -d -f -n 4 -- "${objects[@]}" && strings -d -f -n 4 -e l -- "${objects[@]}"; } |
        awk -v tests="${names:-^$}" '{ at = index($0, ": "); text = substr($0, at + 2) }
             text ~ /^(Form([0-9%].*)?|\/proc\/.*)$/ || text ~ tests { print substr($0, 1, at - 1) "\t\"\t" text }' \
        >"$work/strings"
    cut -f3 "$work/symbols" "$work/debug" | sort -u >"$work/mangled"
    c++filt <"$work/mangled" | paste "$work/mangled" - >"$work/names"
    awk -F '\t' -v list="$window_list" -v table="$set_table" -v area="$set_area" -v registration="$registration" \
        -v key="$key" -v framework="$framework" -v platform="$platform" -v helpers="${lookup_helpers[*]}" \
        -v classes="${lookup_classes[*]}" -v members="${lookup_members[*]}" -v byName="${lookup_by_name[*]}" \
        -v families="${lookup_families[*]}" -v environment="${environment[*]}" -v runtime="${runtime_lookup[*]}" \
        -v tests="${names:-^$}" '
        BEGIN {
            # A member reached by its name is a function: connect by the names of a signal and a slot, not by pointers.
            lookup = "(^|[^A-Za-z0-9_:])(" any(helpers) "|" any(classes) "::" any(members) "([<(]|$)|" any(classes) \
                     "::" any(byName) "[(]|" any(families) "::[A-Za-z_]+)"
            environment = "^" any(environment) "$"; runtime = "^" any(runtime) "$"
            id = "^WindowId::[A-Za-z0-9_]+$"
            byId = "reach a window by its WindowId"
            toSet = "reach a set'"'"'s window by exam_windows::examWindowForSet"
        }
        FILENAME == ARGV[1] { rank[$1] = $2; next }
        FILENAME == ARGV[2] {
            if ($2 ~ /^src\// || $3 != "") { order[++total] = $1; subject[$1] = $2; layer[$1] = $3; of[$2] = $1 }
            else if ($2 ~ /^tests\//) tested[$1] = 1
            next
        }
        FILENAME == ARGV[3] { name[$1] = $2; next }
        {
            o = $1
            if ($2 == "debug") { debugged[o] = 1; next }
            # What the tests define strongly is theirs (a hook of theirs in the product is a break); a weak definition
            # gives way to a strong one at the link, so it is a use of it.
            strongly = $2 ~ /^[ABCDGRSTiu]$/
            if (o in tested) { if (strongly) strong[$3] = strong[$3] " tests"; next }
            n = $2 == "\"" ? "\"" $3 "\"" : name[$3]
            if (!((o, n) in uses)) { uses[o, n] = 1; use[o, ++used[o]] = n }
            if ($2 ~ /^[UwvVW]$/) { ref[o, ++refs[o]] = $3; refers[o, n] = 1 }
            if (strongly && layer[o] in rank) strong[$3] = strong[$3] " " layer[o]
            else if ($2 ~ /^[VW]$/ && layer[o] in rank) weak[$3] = weak[$3] " " layer[o]
        }
        function any(words) { gsub(/ /, "|", words); return "(" words ")" }
        function sees(l, f) { return f != "tests" && (!(l in rank) || f == l || rank[f] < rank[l]) }
        function report(subject, what, why) {
            if (!((subject, what) in said)) print subject (what == "" ? "" : " → " what) ": " why
            said[subject, what] = 1
        }
        END {
            # The windows of the list, and those of the set table.
            for (i = 1; i <= used[of[list]]; i++)
                if (use[of[list], i] ~ id) windows++
            for (i = 1; i <= refs[of[table]]; i++)
                if (name[ref[of[table], i]] ~ id) tabled[name[ref[of[table], i]]] = 1
            for (k = 1; k <= total; k++) {
                o = order[k]; s = subject[o]; l = layer[o]
                above = !(l in rank) || rank[l] > rank[framework]
                # An object that defines and uses nothing has no debug information to hold (clang leaves none).
                if (above && !(o in debugged) && used[o])
                    report(s, "", "holds no debug information, which names the inline lookups: build it with -g")
                if ((o, key) in refers && s != registration)
                    report(s, key, "a registration key made outside " registration ", the one registration of windows")
                # What it refers to that only layers it cannot see (or the tests) define, once for each of them: those
                # that define it strongly, if any, as the link takes theirs.
                for (i = 1; i <= refs[o]; i++) {
                    m = ref[o, i]
                    seen = 0; blind = ""
                    count = split(m in strong ? strong[m] : weak[m], folders, " ")
                    for (j = 1; j <= count; j++) {
                        f = folders[j]
                        if (sees(l, f)) seen = 1
                        else if (blind == "" || blind == "tests" || (f != "tests" && rank[f] < rank[blind])) blind = f
                    }
                    if (seen || blind == "" || (s, blind) in blinded) continue
                    blinded[s, blind] = 1
                    report(s, name[m], blind == "tests" ? "the product uses what the tests alone define: a hook" \
                                     : rank[blind] > rank[l] ? l " uses " blind ", a layer above it" \
                                                            : "the area " l " uses the area " blind)
                }
                named = 0
                for (i = 1; i <= used[o]; i++) {
                    n = use[o, i]
                    bare = n; sub(/\(.*/, "", bare)
                    if (above && match(n, lookup)) {
                        what = substr(n, RSTART, RLENGTH); sub(/^[^A-Za-z_]/, "", what); sub(/[<(]$/, "", what)
                        if (what ~ "^" any(families) "::") sub(/::.*/, "", what)
                        report(s, what, "a control or a window looked up outside the window framework (src/forms): " \
                                        "windows meet through the operations their classes offer")
                    }
                    if (l != platform && (bare ~ environment || n ~ /^"\/proc\//))
                        report(s, bare, "the environment read or set outside the platform layer (platform::Platform)")
                    if (bare ~ runtime)
                        report(s, bare, "a symbol looked up by its name at run time, which the rules of the link miss")
                    if (n ~ /^"/ && substr(n, 2, length(n) - 2) ~ tests)
                        report(s, n, "the product holds a name of the tests")
                    if (s == list) continue
                    if (n ~ /^"Form/) report(s, n, "a window name held outside the list of windows: " byId)
                    if (n == "WindowId::all()") report(s, n, "the list of windows walked: " byId)
                    if (n ~ id) named++
                    if (s == table) continue
                    if (n in tabled && l != area)
                        report(s, n, "a window of the set table (" table ") named outside " area ": " toSet)
                    else if (n in tabled) namers[n] = namers[n] " " s
                    if (n == "exam_windows::writtenExamWindows()" && l != area)
                        report(s, n, "the written exam windows listed outside " area ", which closes them: " toSet)
                }
                if (s != list && windows && named == windows)
                    report(s, "", "names every window of the list of windows, as a walk of it: " byId)
            }
            for (n in namers)
                if (split(namers[n], namer, " ") > 1)
                    report("src/" area, n, "a window of the set table named by" namers[n] ": one alone names it, for " \
                                           "its profile")
        }' "$work/layers" "$work/subjects" "$work/names" "$work/symbols" "$work/debug" "$work/strings"
}

# Prints every break of the tree that the build (its folder, $1) was made from, one a line, by file.
check() {
    local build tree folder work
    build=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$1/CMakeCache.txt" 2>/dev/null || true)
    tree=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt" 2>/dev/null || true)
    if [ -z "$build" ] || [ ! -f "$build/compile_commands.json" ]; then
        echo "$1: no build of CMake with its compile_commands.json; build first"
        return
    fi
    cd "$tree"
    read_layers
    work=$(mktemp -d)
    {
        for folder in src/*/; do
            folder=${folder%/}
            [ -n "${rank[${folder#src/}]:-}" ] || echo "$folder: a folder that stands in no layer; give it its place in src/layers.txt"
        done
        check_includes "$build" "$tree" "$work"
        check_symbols "$work"
    } | LC_ALL=C sort
    rm -rf "$work"
}

# Copies the planted project (tests/layer_checks) to a scratch folder, builds it with each generator and expects the
# breaks of its breaks.txt found and nothing else. Two of its includes name their headers by the scratch path; the
# folder src/extra stands in no layer; the object of src/rules/Unbuilt.cpp is removed after the build.
self_test() {
    local top expected found generator build
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp -R "$top/tests/layer_checks/." "$scratch"
    grep -rl --null @PLANTED@ "$scratch/src" | xargs -0 sed -i "s|@PLANTED@|$scratch|"
    mkdir "$scratch/src/extra"
    expected=$(grep -v '^#' "$scratch/breaks.txt" | LC_ALL=C sort)
    for generator in Ninja 'Unix Makefiles'; do
        build=$scratch/build-${generator// /-}
        if ! cmake -S "$scratch" -B "$build" -G "$generator" -DEXAM_TOOLS="$top/tools" >"$scratch/log" 2>&1 ||
            ! cmake --build "$build" -j4 >>"$scratch/log" 2>&1; then
            cat "$scratch/log" >&2
            echo "self-test ($generator): the planted project does not build" >&2
            exit 1
        fi
        rm "$(find "$build" -name 'Unbuilt.cpp.o')"
        found=$( (check "$build") | sed 's/: .*//' | LC_ALL=C sort)
        if [ "$found" != "$expected" ]; then
            printf 'self-test (%s): expected the breaks\n%s\nfound\n' "$generator" "$expected" >&2
            (check "$build") >&2
            exit 1
        fi
    done
    echo "self-test: every planted break found, nothing else (built with Ninja and with Unix Makefiles)"
}

if [ "${1:-}" = --self-test ]; then
    self_test
    exit 0
fi
breaks=$(check "${1:-$(cd "$(dirname "$0")/.." && pwd)/build}")
if [ -n "$breaks" ]; then
    echo "$breaks" >&2
    exit 1
fi
