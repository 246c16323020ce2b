#!/usr/bin/env bash
# Benchmarks diacritics restoration: restoring 100,000 words of Romanian prose
# (target: 200,000 words per second on one core) and loading context.dat with
# a full dictionary of 300,000 records (target: 100 ms).
#
# The prose comes from Debian's Romanian manual pages (manpages-ro); the
# dictionary from Debian's Romanian spelling dictionary, expanded into word
# forms by scripts/wordforms.sh, with the seed rules of data/context/ and
# generated contexts for the prose's most frequent ambiguous words.
# Extra arguments go to the benchmark (e.g. --benchmark_filter=Load).
set -euo pipefail
source "$(dirname "$0")/common.sh"
if [ ! -d /usr/share/man/ro/man1 ]; then
  echo "bench-restore: the Romanian manual pages are missing (apt-get install manpages-ro)" >&2
  exit 1
fi
build_native
bash "$ROOT/scripts/wordforms.sh"

OUT="$BUILD/bench/restore"
SRC="$OUT/sources"
mkdir -p "$SRC"
python3 - "$OUT" "$ROOT/data/context" "$BUILD/data/wordforms/hunspell-ro.txt" <<'PY'
import collections, glob, gzip, os, random, re, sys

out, seed_dir, wordforms = sys.argv[1], sys.argv[2], sys.argv[3]
src = os.path.join(out, "sources")
STRIP = str.maketrans("ăâîșşțţĂÂÎȘŞȚŢ", "aaissttAAISSTT")
CEDILLA = str.maketrans("șțȘȚ", "şţŞŢ")
LETTERS = set("abcdefghijklmnopqrstuvwxyzăâîşţ")

# 100,000 words of prose: the manual pages without their markup.
words = []
for path in sorted(glob.glob("/usr/share/man/ro/man*/*.gz")):
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith(".\\\"") or line.startswith("'\\\""):
                continue
            line = re.sub(r"^\.[A-Za-z]+\s*", "", line)
            line = re.sub(r"\\f[BIRP]|\\f\(..|\\[&/,:]|\\\(..|\\\*.", "", line)
            line = line.replace("\\-", "-").replace("\\", "")
            words.extend(line.split())
words = words[:100000]
with open(os.path.join(out, "prose.txt"), "w", encoding="utf-8") as f:
    for i in range(0, len(words), 12):
        f.write(" ".join(words[i:i + 12]) + "\n")

def key_of(form):
    return form.translate(STRIP).lower()

# Word forms by key, lower case, Windows-1250 letters only.
forms = collections.OrderedDict()
with open(wordforms, encoding="utf-8") as f:
    for line in f:
        w = line.strip().translate(CEDILLA).lower()
        if not w or len(w) > 24 or any(c not in LETTERS and c != "-" for c in w):
            continue
        forms.setdefault(key_of(w), [])
        if w not in forms[key_of(w)] and len(forms[key_of(w)]) < 10:
            forms[key_of(w)].append(w)

def classes(form):
    for end, tag in (("ă", "#sub/f/sg"), ("a", "#sub/f/art"), ("re", "#vrb/inf"),
                     ("esc", "#vrb/ind/1"), ("ul", "#sub/m/art"), ("i", "#sub/pl"),
                     ("e", "#sub/f/pl")):
        if form.endswith(end):
            return tag
    return "#adv"

# The prose's keys first, most frequent first, then the rest: 300,000 records.
prose_keys = collections.Counter()
for w in words:
    for part in re.findall(r"[A-Za-zăâîşţșțĂÂÎŞŢȘȚ0-9-]+", w):
        prose_keys[key_of(part.translate(CEDILLA))] += 1
records = []
chosen = set()
def take(k):
    global records
    if k in chosen or k not in forms:
        return
    chosen.add(k)
    for form in forms[k]:
        records.append((k, form, classes(form)))
for k, _ in prose_keys.most_common():
    take(k)
for k in forms:
    if len(records) >= 300000:
        break
    take(k)
records = records[:300000]
records.sort(key=lambda r: r[0].ljust(24).encode("cp1250"))
with open(os.path.join(src, "dictionary.txt"), "w", encoding="utf-8") as f:
    for k, form, c in records:
        f.write(k.ljust(24) + " " + form.ljust(24) + " " + c + "\n")

# Contexts: the seed, then the most frequent ambiguous prose keys (999 in all).
seed = open(os.path.join(seed_dir, "contexts.txt"), encoding="utf-8").read().splitlines()
seed_keys = {line.split()[0] for line in seed if line.strip()}
contexts = list(seed)
neighbours = ["de", "la", "pe", "cu", "un", "o", "este", "nu"]
rng = random.Random(42)
n = len(seed_keys)
for k, _ in prose_keys.most_common():
    if n >= 999:
        break
    fs = forms.get(k, [])
    if len(set(fs)) < 2 or k in seed_keys or " " in k:
        continue
    n += 1
    contexts.append(f"{k} ({fs[0]})")
    contexts.append(f"{k} <{rng.choice(neighbours)} ({fs[1]})")
    contexts.append(f"{k} #sub/f ({fs[1]}) >#vrb")
    contexts.append(f"{k} ({fs[0]}) >{rng.choice(neighbours)}, #adv")
    if n % 10 == 0:
        contexts.append(f"{k} ({fs[1]}) $1")
with open(os.path.join(src, "contexts.txt"), "w", encoding="utf-8") as f:
    f.write("\n".join(contexts) + "\n")
for name in ("expressions", "codes", "codes_upper", "classes"):
    with open(os.path.join(seed_dir, name + ".txt"), encoding="utf-8") as s, \
         open(os.path.join(src, name + ".txt"), "w", encoding="utf-8") as d:
        d.write(s.read())
print(f"bench-restore: {len(words)} words of prose, {len(records)} dictionary records, "
      f"{n} context words")
PY

BIN="$BUILD/bin"
"$BIN/contextdat" build "$OUT/context.dat" --contexts "$SRC/contexts.txt" \
  --expressions "$SRC/expressions.txt" --codes "$SRC/codes.txt" \
  --codes-upper "$SRC/codes_upper.txt" --classes "$SRC/classes.txt" \
  --dictionary "$SRC/dictionary.txt"
"$BIN/contextdat" phrases "$OUT" --codes "$SRC/codes.txt"
rm -f "$OUT/sabcuv.dat"
"$BIN/voctool" create "$OUT/sabcuv.dat" 1000 >/dev/null
# One core: the benchmark is single-threaded; pin it so the figure is one core's.
taskset -c 0 "$BIN/restore-bench" --data "$OUT" --prose "$OUT/prose.txt" "$@"
