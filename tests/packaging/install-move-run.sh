#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the prefix elsewhere, and starts the installed
# simulator and game from there, in another working directory, with no hint of where the build
# or the sources are: both must find their files relative to themselves.
#     install-move-run.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$(realpath "$1")
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(realpath "$scratch")
fail() { echo "install-move-run: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
for f in bin/railhead bin/railhead-sim share/railhead/fonts.atlas share/railhead/scenes/menu.json \
         share/railhead/pictures/levels.png share/railhead/texts/de.json share/applications/railhead.desktop \
         share/icons/hicolor/256x256/apps/railhead.png share/doc/railhead/LICENSE \
         share/doc/railhead/THIRD_PARTY_NOTICES share/metainfo/org.railhead.Railhead.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
# Nothing of the build machine is compiled in: the programs never name the build or source tree.
source_dir=$(realpath "$(dirname "$0")/../..")
for program in railhead railhead-sim; do
  if grep -q -F -e "$build" -e "$source_dir" "$prefix/bin/$program"; then
    fail "bin/$program names a folder of the build machine"
  fi
done

unset RAILHEAD_ASSETS_DIR
cd "$scratch"
# The simulator: the menu, drawn once (the baked atlas and the level previews from share/).
echo '{ "scene": 0, "steps": [ { "wait": 1.0 } ] }' > menu.json
"$prefix/bin/railhead-sim" --script menu.json --trace trace.jsonl --render frames --every 100 2> sim.err \
  || { cat sim.err >&2; fail "the installed simulator failed"; }
grep -q '"type":"scene","scene":0,"name":"menu"' trace.jsonl || fail "the installed simulator loaded no menu"
[ -f frames/frame-00001.png ] || fail "the installed simulator drew nothing"
if grep -E "baked the faces instead|level previews|cannot" sim.err; then fail "the simulator missed an installed file"; fi

# The game, in a virtual display, ended as a session's end would (SIGTERM): it must save and exit 0.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> display.txt 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s display.txt ] && break; sleep 0.1; done
[ -s display.txt ] || fail "Xvfb did not start"
DISPLAY=:$(cat display.txt) ALSOFT_DRIVERS=null "$prefix/bin/railhead" --data-dir "$scratch/data" --windowed --size 800x600 2> game.err &
game=$!
# The menu's first start writes the settings' defaults: then the game has found its scenes.
saved_music() {
  python3 - "$scratch/data/railhead.db" <<'PY' 2>/dev/null
import sqlite3, sys
rows = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True).execute("select 1 from store_values where key = 'Music'")
sys.exit(0 if rows.fetchone() else 1)
PY
}
for _ in $(seq 150); do
  saved_music && break
  kill -0 $game 2>/dev/null || break
  sleep 0.1
done
kill -TERM $game 2>/dev/null || { cat game.err >&2; fail "the installed game ended by itself"; }
status=0
wait $game || status=$?
cat game.err
[ $status -eq 0 ] || fail "the installed game exited with $status"
saved_music || fail "the installed game saved no menu settings: did it find its scenes?"
if grep -E "baked the faces instead|level previews|window icon|cannot" game.err; then fail "the game missed an installed file"; fi
echo "installed, moved and started from $prefix"
