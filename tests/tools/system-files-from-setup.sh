#!/bin/sh
# system-files-from-setup.sh SOURCE BUILD [PACKAGE_DEPENDS]: every file the build takes from the system
# by path must belong to a Debian package that tools/setup.sh installs (or that one of those pulls in,
# or that every Debian has), so that the README's commands work on a fresh machine and not only where
# the file came from elsewhere. Checked: the files CMake found (find_file, find_program, find_library,
# the compilers, the package configuration files), the files a find_path looked for, the system files
# the build's CMake code names by path, the pkg-config modules, and the fonts the generators open. With
# PACKAGE_DEPENDS (the Debian package's own dependencies), the font the installed game opens at run
# time must come from one of them.
set -eu
source=$1
build=$2
package_depends=${3:-}
cache=$build/CMakeCache.txt
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
problems=$scratch/problems
: >"$problems"
problem() { echo "$*" >>"$problems"; }

# The packages a fresh machine has after the set-up: those setup.sh installs, what they depend on, and
# what every minimal Debian has (essential or required). Worked out on the installed packages.
dpkg-query -W -f='${Package}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}, ${Depends}\n' >"$scratch/status"
{ sh "$source/tools/setup.sh" --packages | tr ' ' '\n'
  awk -F '\t' '$2 == "yes" || $3 == "required" { print $1 }' "$scratch/status"; } >"$scratch/roots"
awk -F '\t' '
    # A dependency field to the package names it may be met by: versions and architectures dropped.
    function names(field, out,    n, parts, i) {
        gsub(/\([^)]*\)/, "", field); gsub(/:[a-z0-9]+/, "", field); gsub(/[ ]/, "", field)
        n = split(field, parts, /[,|]/)
        for (i = 1; i <= n; i++) if (parts[i] != "") out[parts[i]] = 1
    }
    FNR == NR { wanted[$1] = 1; next }
    {
        installed[$1] = 1; depends[$1] = $5
        split("", provided); names($4, provided)
        for (p in provided) providers[p] = providers[p] " " $1
    }
    END {
        # Names met by an installed package itself or by one that provides them.
        do {
            grown = 0
            for (p in wanted) {
                if (done[p]) continue
                done[p] = 1
                split(providers[p], by, " ")
                for (i in by) if (!(by[i] in wanted)) { wanted[by[i]] = 1; grown = 1 }
                if (!(p in installed)) continue
                split("", deps); names(depends[p], deps)
                for (d in deps) if (!(d in wanted)) { wanted[d] = 1; grown = 1 }
            }
        } while (grown)
        for (p in wanted) if (p in installed) print p
    }' "$scratch/roots" "$scratch/status" | sort >"$scratch/allowed"

# Every file to check, with why the build takes it; their packages are asked for at the end, in one go.
taken=$scratch/taken
: >"$taken"
check() {  # FILE WHY
    printf '%s\t%s\n' "$1" "$2" >>"$taken"
}
outside_project() {
    case "$1" in "$source"/* | "$build"/*) return 1 ;; esac
    [ -e "$1" ]
}

# What CMake found and keeps in its cache. Its own toolchain probes beyond the compilers and make have
# fallbacks, so only what the build really runs is counted.
sed -n 's/^\([A-Za-z0-9_.+-]*\):\(FILEPATH\|PATH\)=\(\/.*\)$/\1 \2 \3/p' "$cache" >"$scratch/found"
while read -r name type value; do
    outside_project "$value" || continue
    case "$name" in
        CMAKE_C_COMPILER | CMAKE_CXX_COMPILER | CMAKE_MAKE_PROGRAM) ;;
        CMAKE_*) continue ;;
    esac
    if [ "$type" = FILEPATH ]; then
        check "$value" "$name"
    else
        for config in "$value"/*Config.cmake "$value"/*-config.cmake; do
            if [ -f "$config" ]; then check "$config" "$name"; fi
        done
    fi
done <"$scratch/found"

# The CMake code of the project: the files its find_path calls look for in the folder they found, and
# the system files it names by path (such as a licence it installs).
cmake_code=$(find "$source" -path "$build" -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print |
             grep -v '/build[^/]*/')
for file in $cmake_code; do
    tr '\n' ' ' <"$file" | grep -o 'find_path([^)]*)' | while read -r call; do
        set -- $(echo "$call" | sed 's/find_path(//; s/)//; s/NAMES//')
        variable=$1
        folder=$(sed -n "s/^$variable:PATH=//p" "$cache")
        if [ -n "$folder" ] && [ -f "$folder/$2" ]; then check "$folder/$2" "$variable"; fi
    done
    grep -o '/\(usr\|etc\)/[A-Za-z0-9_./+-]*' "$file" | while read -r path; do
        if [ -f "$path" ]; then check "$path" "named in ${file#"$source"/}"; fi
    done
done

# The pkg-config modules, by their description files.
sed -n 's/^__pkg_config_arguments_[A-Za-z0-9_]*:INTERNAL=//p' "$cache" | tr ';' '\n' |
    grep -v -x 'REQUIRED\|QUIET\|IMPORTED_TARGET\|GLOBAL\|NO_CMAKE_PATH\|NO_CMAKE_ENVIRONMENT_PATH' |
    sed 's/[<>=].*//' | sort -u | while read -r module; do
    pc=$(pkg-config --path "$module" 2>/dev/null || true)
    if [ -n "$pc" ]; then check "$pc" "pkg-config module $module"; else problem "pkg-config finds no module $module"; fi
done

# A font a generator opens by name must be one the build found by path, so that it was checked above.
grep -rhoE '"[A-Za-z0-9_-]+\.(ttf|otf)"' "$source/tools" | tr -d '"' | sort -u | while read -r font; do
    grep -q "/$font\$" "$scratch/found" || problem "tools/ opens the font $font, which the build does not find with find_file: find it there, so that its package is checked"
done

# The installed game opens its font through fontconfig; the package must bring it.
font=
if [ -n "$package_depends" ]; then
    font=$(fc-match -f '%{file}' 'DejaVu Sans')
    check "$font" "the game's font"
fi

# The packages the files belong to, asked for each path as given and for the file it links to.
cut -f 1 "$taken" | sort -u >"$scratch/paths"
while read -r path; do readlink -f "$path"; done <"$scratch/paths" >"$scratch/targets"
cat "$scratch/paths" "$scratch/targets" | sort -u | xargs dpkg-query -S 2>/dev/null |
    sed -n 's/^\([^:, ]*\)[^/]*: \(\/.*\)$/\2\t\1/p' >"$scratch/owners" || true
owner() {
    for path in "$1" "$(readlink -f "$1")"; do
        package=$(awk -F '\t' -v path="$path" '$1 == path { print $2; exit }' "$scratch/owners")
        if [ -n "$package" ]; then echo "$package"; return; fi
    done
}
while IFS="$(printf '\t')" read -r path why; do
    package=$(owner "$path")
    if [ -z "$package" ]; then
        problem "$path ($why) belongs to no Debian package: take it from a package and add that to tools/setup.sh"
    elif ! grep -qx "$package" "$scratch/allowed"; then
        problem "$path ($why) comes from the package $package, which tools/setup.sh does not install: add $package to tools/setup.sh"
    fi
done <"$taken"
if [ -n "$font" ]; then
    package=$(owner "$font")
    echo "$package_depends" | tr ',' '\n' | sed 's/(.*//; s/ //g' | grep -qx "$package" ||
        problem "the game opens $font from $package at run time, but the Debian package does not depend on $package"
fi

if [ -s "$problems" ]; then
    sort -u "$problems"
    exit 1
fi
echo "every file the build takes from the system comes from a package tools/setup.sh installs"
