#!/usr/bin/env bash
# Runs the libFuzzer targets:  bash scripts/fuzz.sh [target|all] [seconds per target]
# (default: all, 30 seconds). Builds them with clang in build-fuzz/. Each target is a
# <folder>/fuzz/<target>.cpp; it first runs over its seed corpus, <folder>/fuzz/corpus/<target>/,
# then fuzzes from there. Its libFuzzer flags, if any, are in <folder>/fuzz/<target>.options.
# New inputs go to build-fuzz/corpus/<target>/, a failing one to build-fuzz/findings/<target>/;
# a failing input runs again with: build-fuzz/bin/<target> <file>.
# JOBS sets how many compilers run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
wanted=${1:-all}
seconds=${2:-30}
source scripts/packages.sh
install_packages "${build_packages[@]}" "${fuzz_packages[@]}"
source scripts/sanitizer_env.sh
repo=$PWD
out=$repo/build-fuzz

declare -A sources=()
for source in programmer/fuzz/*_fuzz.cpp viewer/fuzz/*_fuzz.cpp; do
    sources[$(basename "$source" .cpp)]=$(dirname "$source")
done
if [[ $wanted == all ]]; then
    mapfile -t targets < <(printf '%s\n' "${!sources[@]}" | sort)
elif [[ -n ${sources[$wanted]:-} ]]; then
    targets=("$wanted")
else
    echo "No fuzz target $wanted; there are: $(printf '%s ' "${!sources[@]}")" >&2
    exit 2
fi

cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZ4_FUZZ=ON -DZ4_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$out" -j"${JOBS:-$(nproc)}" --target "${targets[@]}"

summary=()
failed=0
for target in "${targets[@]}"; do
    folder=$repo/${sources[$target]}
    seeds=$folder/corpus/$target
    flags=(-timeout=10 -rss_limit_mb=2048)
    if [[ -f $folder/$target.options ]]; then
        read -r -d '' -a extra <"$folder/$target.options" || true
        flags+=("${extra[@]}")
    fi
    mkdir -p "$out/corpus/$target" "$out/findings/$target"
    log=$out/findings/$target/last_run.log
    echo "== $target: seed corpus, then $seconds s"
    if "$out/bin/$target" "${flags[@]}" -runs=0 "$seeds" >"$log" 2>&1 &&
        "$out/bin/$target" "${flags[@]}" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$out/findings/$target/" "$out/corpus/$target" "$seeds" >>"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        summary+=("$target: ${runs:-?} executions in $seconds s, no finding")
    else
        tail -n 60 "$log"
        summary+=("$target: FINDING, see $log and $out/findings/$target/")
        failed=1
    fi
done
printf '%s\n' "${summary[@]}"
exit "$failed"
