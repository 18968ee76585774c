# Shared by ./play and ./test.

# Installs those of packages.txt that are missing.
install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" == installed* ]] || missing+=("$package")
    done <"$root/packages.txt"
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TARGET
build() {
    [[ -f "$root/$2/build.ninja" ]] || cmake -S "$root" --preset "$1" >/dev/null
    cmake --build "$root/$2" --target "$3" --parallel "$(nproc)"
}
