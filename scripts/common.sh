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

# build PRESET [TARGET...]: configures and builds into build/PRESET. CMake's report of the configuration is shown only
# when it fails, and a last line says what was built, also when it already was.
build() {
    local preset=$1
    shift
    local folder=build/$preset
    if [ ! -f "$folder/build.ninja" ]; then
        echo "Configuring the $preset build in $folder"
        mkdir -p "$folder"
        local log=$folder/configure.log
        if ! cmake --preset "$preset" --log-level=WARNING >"$log" 2>&1; then
            cat "$log" >&2
            echo "Configuring the $preset build failed; CMake's output is above and in $log." >&2
            return 1
        fi
    fi
    cmake --build "$folder" --parallel "$(job_count)" --target "${@:-all}" || return
    echo "Built in $folder: ${*:-everything}"
}

# run_tests PRESET [CTEST OPTIONS]: the tests of build/PRESET, with the whole output of each that fails.
run_tests() {
    local preset=$1
    shift
    # ctest names the folder it works in, which tells a user nothing.
    ctest --test-dir "build/$preset" --parallel "$(job_count)" --output-on-failure --no-tests=error "$@" |
        grep --line-buffered -v '^Internal ctest changing into directory: '
    return "${PIPESTATUS[0]}"
}
