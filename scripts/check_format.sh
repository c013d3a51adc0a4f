#!/usr/bin/env bash
# Checks every C++ file in the repository against .clang-format and names those that differ.
# To mend one: clang-format -i <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_packages "${format_packages[@]}"
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
echo "Formatting: ${#files[@]} files match .clang-format"
