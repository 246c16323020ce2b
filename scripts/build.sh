#!/usr/bin/env bash
# Sets the machine up and builds everything: native tools (build/bin/), the
# Windows program folder (build/app/) with its data.
set -euo pipefail
source "$(dirname "$0")/common.sh"
bash "$ROOT/scripts/setup.sh"
build_native
build_windows
echo "build: native programs in build/bin/, program folder in build/app/"
