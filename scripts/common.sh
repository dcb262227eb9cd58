# Set-up shared by ./run and ./test. Source it from the repository's root.

install_missing_packages() {
    local missing=() package
    while read -r package; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
            missing+=("$package")
        fi
    done < <(grep -Ev '^(#|$)' packages.txt)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing with apt: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    # apt's progress runs to a thousand lines; it is shown only when the install fails.
    mkdir -p build
    local log=build/apt.log
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        echo "Installing the packages failed; apt's output is above and in $log." >&2
        return 1
    fi
}

# The number of compilers, and then of tests, that run side by side: ORVO_JOBS, or else one for each core.
job_count() {
    echo "${ORVO_JOBS:-$(nproc)}"
}

# build PRESET [TARGET...]: configures and builds into build/PRESET.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" --parallel "$(job_count)" --target "${@:-all}"
}
