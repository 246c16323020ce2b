# Private Wine prefix and private X server for running the Windows program and
# its tests. Sourced, not run; needs common.sh first.
#
#   wine_env_start     start Xvfb, make (or reuse) the prefix, start wineserver -p
#   wine_prefix_reset  end every process of this prefix, then start its server again
#   wine_env_stop      end this prefix's wineserver and our Xvfb, by pid/prefix only
#
# The prefix lives in this build folder, so every process of its wineserver
# was started by this checkout's scripts: ending them through `wineserver -k`
# never touches another run's programs.

export WINEPREFIX="$BUILD/wine/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv,winepulse.drv,wineoss.drv="
# The ANSI code page follows the locale: ro_RO gives 1250.
export LC_ALL=ro_RO.UTF-8

XVFB_PID=""

xvfb_start() {
  mkdir -p "$BUILD/wine"
  local dfile="$BUILD/wine/display.txt"
  rm -f "$dfile"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dfile" 2>/dev/null &
  XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$dfile" ] && break
    sleep 0.1
  done
  if [ ! -s "$dfile" ]; then
    echo "wine-env: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$dfile")"
}

wine_prefix_ready() { [ -f "$WINEPREFIX/.velunia-ready" ]; }

wine_prefix_init() {
  wine_prefix_ready && return 0
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  # A virtual desktop gives windows their frames and hides windows at once.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.velunia-ready"
}

wine_env_start() {
  xvfb_start
  wine_prefix_init
  wineserver -p
  trap wine_env_stop EXIT
}

wine_prefix_reset() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  wineserver -p
}

wine_env_stop() {
  wineserver -k 2>/dev/null || true
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}

# Screenshot of the whole X screen.
screenshot() { # file.png
  mkdir -p "$(dirname "$1")"
  import -display "$DISPLAY" -window root "$1" 2>/dev/null || true
}
