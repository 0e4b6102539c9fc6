# Set-up shared by the scripts. Everything here reports on standard error, and does nothing when
# its work is already done.
# shellcheck shell=bash

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build
mkdir -p "$build"

say() { printf '==> %s\n' "$*" >&2; }

die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Runs a command, and shows what it printed only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1 </dev/null) || {
        printf '%s\n' "$output" >&2
        die "failed: $*"
    }
}

# exclusively LOCK COMMAND...: runs a command or function while no other script holds that lock.
exclusively() {
    local lock=$build/$1.lock
    shift
    (
        flock 9
        "$@" 9>&-
    ) 9>"$lock"
}

need_packages() {
    local installed package missing=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null) || true
    for package; do
        [[ $'\n'$installed$'\n' == *$'\n'"installed ${package%:*}"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if [[ ${missing[*]} == *:i386* ]]; then as_root dpkg --add-architecture i386; fi
    update_package_lists
    quietly as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

update_package_lists() {
    # A third party's source that is out of reach must not stop us: what we ask for next will tell.
    as_root apt-get update >/dev/null 2>&1 </dev/null || say "Some package lists could not be updated"
}

debian_mirror() {
    # shellcheck disable=SC2016 # apt's own placeholder
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 'Codename: bookworm' | sed -n 1p
}

# private_apt TYPE SUITE ARGUMENT...: runs apt-get in the current folder with one list of Debian's,
# so that the machine's own apt configuration stays as it is.
private_apt() {
    local type=$1 suite=$2 state=$build/apt/$1-$2 mirror
    shift 2
    local options=(-o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts=-
        -o Dir::State::Lists="$state/lists" -o Dir::Cache="$state/cache")
    [[ -n $(debian_mirror) ]] || update_package_lists
    mirror=$(debian_mirror)
    [[ -n $mirror ]] || die "apt knows no mirror of Debian 12"
    mkdir -p "$state/lists/partial" "$state/cache"
    echo "$type [arch=$(dpkg --print-architecture)] $mirror $suite main" >"$state/sources.list"
    quietly apt-get "${options[@]}" update
    quietly apt-get "${options[@]}" "$@"
}

# Unpacks a Debian source package, with its patches, as build/sources/NAME.
need_source() {
    [[ ! -d $build/sources/$1 ]] || return 0
    need_packages dpkg-dev
    say "Fetching the sources of $1"
    local download=$build/sources/download
    rm -rf "$download"
    mkdir -p "$download"
    (cd "$download" && private_apt deb-src bookworm source "$1")
    mv "$download/$1"-*/ "$build/sources/$1"
    rm -rf "$download"
}

# build_preset PRESET [TARGET...]: installs what a CMake preset needs, configures it and builds it.
build_preset() { exclusively build build_preset_now "$@"; }

build_preset_now() {
    local preset=$1 folder=$build/$1
    shift
    case $preset in
        linux) need_packages cmake ninja-build g++ libntl-dev ;;
        sanitize) need_packages cmake ninja-build g++ libntl-dev libgtest-dev ;;
        fuzz) need_packages cmake ninja-build clang libclang-rt-dev libntl-dev libgtest-dev ;;
        win32)
            need_packages cmake ninja-build g++-mingw-w64-i686-win32
            need_source ntl
            ;;
    esac
    need_source pcre3
    if [[ ! -e $folder/build.ninja ]]; then
        say "Configuring and building in build/$preset"
        quietly cmake -S "$root" --preset "$preset"
    fi
    quietly ninja -C "$folder" "$@"
}
