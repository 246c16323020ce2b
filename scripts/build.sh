#!/usr/bin/env bash
# Sets the machine up and builds everything: native tools (build/bin/), the
# Windows program (build/app/) and its data.
set -euo pipefail
source "$(dirname "$0")/common.sh"
bash "$ROOT/scripts/setup.sh"
build_native
build_windows
bash "$ROOT/scripts/build-data.sh"
echo "build: native programs in build/bin/, program folder in build/app/"
