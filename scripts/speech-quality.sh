#!/usr/bin/env bash
# Quality figures of the built voice (build/app/fisier1.dat, fisier2.dat):
# the share of words spoken with junctions or whole-word units rather than
# letters, for every answer of the knowledge base and for a few thousand
# words of other Romanian text, and the largest sample jump at the joins of
# their utterances next to the largest jump inside the units.
#
# The other text is the Romanian translation of the messages of a few Debian
# base packages (apt, coreutils, dpkg, grep, sed, tar), taken from their
# message catalogs and stripped of format codes, options and paths.
set -euo pipefail
source "$(dirname "$0")/common.sh"
TEXT="$BUILD/data/quality/ro-messages.txt"
WORDS="${WORDS:-5000}"
mkdir -p "$(dirname "$TEXT")"

python3 - "$TEXT" "$WORDS" <<'PY'
import gettext, os, re, sys
out_path, limit = sys.argv[1], int(sys.argv[2])
catalogs = ["apt", "coreutils", "dpkg", "grep", "sed", "tar"]
noise = re.compile(r"%[-#0-9.*$lhzjt ]*[a-zA-Z%]|\\[nt]|--?[a-zA-Z][-a-zA-Z0-9=]*|"
                   r"\S*[/\\<>{}\[\]$@=_|]\S*|https?:\S+")
lines, count = [], 0
for name in catalogs:
    path = f"/usr/share/locale/ro/LC_MESSAGES/{name}.mo"
    if not os.path.exists(path):
        continue
    with open(path, "rb") as f:
        catalog = gettext.GNUTranslations(f)._catalog
    for key in sorted(k for k in catalog if k and isinstance(k, str)):
        for line in noise.sub(" ", catalog[key]).split("\n"):
            words = line.split()
            if len(words) < 3 or count >= limit:
                continue
            lines.append(" ".join(words))
            count += len(words)
with open(out_path, "w", encoding="utf-8") as f:
    f.write("\n".join(lines) + "\n")
print(f"quality: {count} words of other Romanian text in {out_path}")
PY

"$BUILD/bin/speech-quality" --data "$BUILD/app" \
  --knowledge "$ROOT/data/knowledge/intrebari.txt" --text "$TEXT"
