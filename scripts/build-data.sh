#!/usr/bin/env bash
# Builds the program's data files into the program folder build/app/, with the
# project's own tools from build/bin/.
set -euo pipefail
source "$(dirname "$0")/common.sh"
APP="$BUILD/app"
BIN="$BUILD/bin"
mkdir -p "$APP"
# The knowledge sources first: the voice records the words of the answers, and
# the context data takes the semantic classes they define.
bash "$ROOT/scripts/build-knowledge.sh"
bash "$ROOT/scripts/build-voice.sh"
bash "$ROOT/scripts/build-language-data.sh"
bash "$ROOT/scripts/build-context.sh"
bash "$ROOT/scripts/build-knowledge.sh" index
echo "data: program folder ready in build/app/"
