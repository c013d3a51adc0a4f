#!/usr/bin/env bash
# Builds, then starts one program: z4_prog or Lectern, with any further arguments. The program
# runs in the caller's directory, so file names and Lectern's default files are found there.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
program=${1:-z4_prog}
shift || true
bash "$repo/scripts/setup.sh"
binary="$repo/build/bin/$program"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: running under a virtual X server (xvfb-run); nothing will be seen." >&2
    exec xvfb-run -a "$binary" "$@"
fi
exec "$binary" "$@"
