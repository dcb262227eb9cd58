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

# run_tests PRESET [CTEST OPTIONS]: the tests of build/PRESET, with the whole output of each that fails, and why each
# that skipped did so.
run_tests() {
    local preset=$1
    shift
    # ctest names the folder it works in, which tells a user nothing.
    ctest --test-dir "build/$preset" --parallel "$(job_count)" --output-on-failure --no-tests=error "$@" |
        grep --line-buffered -v '^Internal ctest changing into directory: ' |
        name_skip_reasons "build/$preset/Testing/Temporary/LastTest.log"
    return "${PIPESTATUS[0]}"
}

# Passes ctest's output on as it comes. Its closing list of the tests that did not run is held until ctest has ended
# and written its log, and each skipped test in it gets the reason it gave: "12 - Suite.Name (Skipped: reason)".
name_skip_reasons() {
    local log=$1 line held=()
    while IFS= read -r line || [ -n "$line" ]; do
        if [ ${#held[@]} -gt 0 ] || [ "$line" = "The following tests did not run:" ]; then
            held+=("$line")
        else
            printf '%s\n' "$line"
        fi
    done
    [ ${#held[@]} -gt 0 ] || return 0
    [ -f "$log" ] || log=/dev/null
    printf '%s\n' "${held[@]}" | awk '
        # The log: a test begins with "N/M Test: NAME"; GoogleTest writes "FILE:LINE: Skipped", the reason, a blank line.
        FILENAME == ARGV[1] {
            if ($0 ~ /^[0-9]+\/[0-9]+ Test: /) { name = $3; reading = 0 }
            else if ($0 == "<end of output>") reading = 0
            else if (reading && ($0 == "" || $0 ~ /^\[  SKIPPED \]/)) reading = 0
            else if (reading) reason[name] = (reason[name] == "" ? "" : reason[name] " ") $0
            else if ($0 ~ /: Skipped$/ && !(name in place)) { place[name] = substr($0, 1, length($0) - 9); reading = 1 }
            next
        }
        match($0, /^\t *[0-9]+ - .* \(Skipped\)$/) {
            name = $0
            sub(/^\t *[0-9]+ - /, "", name)
            sub(/ \(Skipped\)$/, "", name)
            if (name in place) $0 = substr($0, 1, length($0) - 1) ": " (name in reason ? reason[name] : "at " place[name]) ")"
        }
        { print }
    ' "$log" -
}
