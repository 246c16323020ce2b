#!/usr/bin/env bash
# Installs every Debian package the project needs, only what is missing.
# Safe to run again: a machine that has everything does no network work.
set -euo pipefail

need_root() {
  if [ "$(id -u)" != 0 ]; then
    echo "setup: run as root (apt-get is needed)" >&2
    exit 1
  fi
}

# Debian packages, grouped by what needs them.
PKGS_NATIVE="g++ cmake ninja-build googletest libgtest-dev libgmock-dev libbenchmark-dev"
PKGS_WINDOWS="g++-mingw-w64-i686 wine wine32 wine64 xvfb fonts-wine"
# clang-format-16 keeps the sources laid out (scripts/check-format.sh).
PKGS_TOOLS="imagemagick x11-apps locales python3 fonts-dejavu-core clang-format-16 git"
# Romanian word forms (spelling dictionary, morphological analyser,
# thesaurus) and text to learn from; manpages-ro is also the benchmark's prose.
PKGS_LANGUAGE="hunspell-ro hunspell-tools apertium-es-ro lttoolbox-dev mythes-ro manpages-ro
  gettext unzip"
# The voice is built from espeak-ng's Romanian voice; hyperfine times whole
# processes in the speech benchmark. GDBM is the vocabulary benchmark's rival.
PKGS_SPEECH="libespeak-ng-dev espeak-ng-data espeak-ng hyperfine"
PKGS_BENCH="libgdbm-dev"
PKGS_LIBS="nlohmann-json3-dev"
# The test command runs the fuzz targets (scripts/fuzz.sh): clang and its
# libFuzzer runtime.
PKGS_FUZZ="clang libclang-rt-14-dev"
PKGS_EXTRA="${VELUNIA_EXTRA_PKGS:-}"

missing=()
for p in $PKGS_NATIVE $PKGS_WINDOWS $PKGS_TOOLS $PKGS_LANGUAGE $PKGS_SPEECH $PKGS_BENCH \
  $PKGS_LIBS $PKGS_FUZZ $PKGS_EXTRA; do
  # wine32 is an i386 package: ask dpkg with its architecture
  q="$p"
  [ "$p" = wine32 ] && q="wine32:i386"
  if ! dpkg-query -W -f='${Status}' "$q" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  need_root
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  ins=()
  for p in "${missing[@]}"; do
    [ "$p" = wine32 ] && p="wine32:i386"
    ins+=("$p")
  done
  apt-get install -y -qq --no-install-recommends "${ins[@]}" >/dev/null
fi

# The program and its tests run with the Romanian locale: Wine takes the
# ANSI code page (1250) from it.
if ! locale -a 2>/dev/null | grep -qix 'ro_RO.utf8'; then
  need_root
  sed -i 's/^# *ro_RO.UTF-8 UTF-8/ro_RO.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ro_RO.UTF-8 UTF-8' /etc/locale.gen || echo 'ro_RO.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
fi
echo "setup: all packages present"
