# Shared settings for the project's scripts. Sourced, not run.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
JOBS="${JOBS:-$(nproc)}"

# Configure once, then build; re-running is cheap.
cmake_build() { # dir, then extra configure arguments
  local dir="$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$JOBS"
}

build_native()  { cmake_build "$BUILD/native" -DCMAKE_BUILD_TYPE=Release -DVELUNIA_TESTS=OFF; }
build_asan()    { cmake_build "$BUILD/native-asan" -DCMAKE_BUILD_TYPE=Debug -DVELUNIA_SANITIZE=ON; }
build_windows() {
  cmake_build "$BUILD/windows" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake"
}
