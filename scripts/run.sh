#!/usr/bin/env bash
# Sets everything up, builds, and starts the assistant: veluniaV.exe under Wine
# when a display is there, otherwise the terminal assistant.
set -euo pipefail
source "$(dirname "$0")/common.sh"
bash "$ROOT/scripts/build.sh"
if [ -n "${DISPLAY:-}" ]; then
  source "$ROOT/scripts/wine-env.sh"
  wine_prefix_init
  exec wine "$BUILD/app/veluniaV.exe" "$@"
fi
exec "$BUILD/bin/velunia" "$@"
