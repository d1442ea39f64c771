# Shared by the scripts in this folder; not a program of its own.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages GROUP...: installs what is missing from those groups of packages.txt.
install_packages() {
    local line group='' missing=()
    while read -r line; do
        case $line in
        '' | '#'*) ;;
        '['*']') group=${line:1:-1} ;;
        *)
            [[ " $* " == *" $group "* ]] || continue
            [[ $(dpkg-query -W -f='${db:Status-Status}' "$line" 2>/dev/null) == installed ]] || missing+=("$line")
            ;;
        esac
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET [CMAKE OPTION...]
build() (
    cd "$root"
    cmake --preset "$1" --log-level=WARNING "${@:3}" >/dev/null
    cmake --build --preset "$1" --target "$2"
)
