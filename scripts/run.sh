#!/usr/bin/env bash
# Builds, then starts one program: z4_prog or Lectern, with any further arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-z4_prog}
shift || true
bash scripts/setup.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: running under a virtual X server (xvfb-run); nothing will be seen." >&2
    exec xvfb-run -a "build/bin/$program" "$@"
fi
exec "build/bin/$program" "$@"
