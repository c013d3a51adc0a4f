#!/usr/bin/env bash
# Runs the libFuzzer targets:  bash scripts/fuzz.sh [target|all] [seconds per target]
# (default: all, 30 seconds). Builds them with clang in build-fuzz/. Each target is a
# <folder>/fuzz/<target>.cpp; it first runs over its seed corpus, <folder>/fuzz/corpus/<target>/,
# then fuzzes from there. Its libFuzzer flags, if any, are in <folder>/fuzz/<target>.options, and
# its dictionary of words the fuzzer writes whole, if any, is <folder>/fuzz/<target>.dict.
# New inputs go to build-fuzz/corpus/<target>/, the run's output to build-fuzz/logs/, a failing
# input to build-fuzz/findings/<target>/; it runs again with: build-fuzz/bin/<target> <file>.
# JOBS sets how many compilers, and then targets, run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
wanted=${1:-all}
seconds=${2:-30}
parallel=${JOBS:-$(nproc)}
source scripts/packages.sh
install_packages "${build_packages[@]}" "${fuzz_packages[@]}"
source scripts/sanitizer_env.sh
repo=$PWD
out=$repo/build-fuzz
# The targets' temporary files go to memory where the machine has it: the image target saves
# files, and a flush to disk would cost each input tens of milliseconds.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi

declare -A folders=()
for source in programmer/fuzz/*_fuzz.cpp viewer/fuzz/*_fuzz.cpp; do
    folders[$(basename "$source" .cpp)]=$repo/$(dirname "$source")
done
if [[ $wanted == all ]]; then
    mapfile -t targets < <(printf '%s\n' "${!folders[@]}" | sort)
elif [[ -n ${folders[$wanted]:-} ]]; then
    targets=("$wanted")
else
    echo "No fuzz target $wanted; there are: ${!folders[*]}" >&2
    exit 2
fi

cmake -S . -B "$out" -G Ninja "${sanitizer_build_type[@]}" -DCMAKE_CXX_COMPILER=clang++ \
    -DZ4_FUZZ=ON -DZ4_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$out" -j"$parallel" --target "${targets[@]}"

# Runs one target over its seeds, then for the seconds given; its one-line result goes to
# logs/<target>.result.
fuzz_target() {
    local target=$1 folder=${folders[$1]} extra=()
    local flags=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$out/findings/$target/")
    if [[ -f $folder/$target.options ]]; then
        read -r -d '' -a extra <"$folder/$target.options" || true
        flags+=("${extra[@]}")
    fi
    if [[ -f $folder/$target.dict ]]; then
        flags+=("-dict=$folder/$target.dict")
    fi
    local seeds=$folder/corpus/$target log=$out/logs/$target.log
    mkdir -p "$out/corpus/$target" "$out/findings/$target" "$out/logs"
    local result=$out/logs/$target.result runs
    if "$out/bin/$target" "${flags[@]}" -runs=0 "$seeds" >"$log" 2>&1 &&
        "$out/bin/$target" "${flags[@]}" -max_total_time="$seconds" -print_final_stats=1 \
            "$out/corpus/$target" "$seeds" >>"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        echo "$target: ${runs:-?} executions in $seconds s, no finding" >"$result"
    else
        echo "$target: FAILED (a finding or an error), see $log and $out/findings/$target/" \
            >"$result"
    fi
}

echo "Fuzzing ${targets[*]}: seed corpus, then $seconds s each, $parallel at once"
for target in "${targets[@]}"; do
    rm -f "$out/logs/$target.result"
    while (($(jobs -r | wc -l) >= parallel)); do
        wait -n || true
    done
    fuzz_target "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
    if ! grep -q "no finding" "$out/logs/$target.result" 2>/dev/null; then
        tail -n 60 "$out/logs/$target.log"
        failed=1
    fi
done
for target in "${targets[@]}"; do
    cat "$out/logs/$target.result" 2>/dev/null || echo "$target: no result"
done
exit "$failed"
