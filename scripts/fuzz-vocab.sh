#!/usr/bin/env bash
# The VOC file fuzz target alone, as scripts/fuzz.sh runs it.
#
#   scripts/fuzz-vocab.sh [SECONDS]      default 300
exec bash "$(dirname "$0")/fuzz.sh" "${1:-300}" voc
