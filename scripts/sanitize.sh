#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors,
# in build-sanitize/, then runs every test there; a sanitizer finding fails its test.
# JOBS sets how many compilers and tests run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_packages "${build_packages[@]}"
source scripts/sanitizer_env.sh
parallel=${JOBS:-$(nproc)}

cmake -S . -B build-sanitize -G Ninja "${sanitizer_build_type[@]}" -DZ4_SANITIZE=ON \
    -DZ4_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-sanitize -j"$parallel"
ctest --test-dir build-sanitize --output-on-failure -j"$parallel"
