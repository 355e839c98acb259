#!/usr/bin/env bash
# A simulator run whose saved data sits on a small disk that fills up: the run must say that its
# last progress was not saved (exit 1, a notice in its end line), and the file must still hold,
# whole, what the run before it saved. Needs a tmpfs of its own (a user and mount namespace);
# skipped (77) where none can be made.
#     tiny-disk.sh SIM ASSETS
set -uo pipefail
sim=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! unshare -rm true 2>/dev/null; then
  echo "no mount namespace here: cannot make a small disk"
  exit 77
fi
mkdir "$work/disk"
echo '{"scene": "menu", "store": {"CurrentCash": 1500, "DriverName": "Ann"}}' > "$work/saved.json"
# A note far larger than the room left on the disk.
note=$(head -c 300000 /dev/zero | tr '\0' 'n')
echo '{"scene": "menu", "store": {"CurrentCash": 9999, "DriverName": "Bob", "Note": "'"$note"'"}, "steps": [{"frames": 5}]}' > "$work/lost.json"
echo '{"scene": "menu"}' > "$work/after.json"

unshare -rm bash -s "$work" "$sim" "$assets" <<'INSIDE'
work=$1 sim=$2 assets=$3
mount -t tmpfs -o size=1m tmpfs "$work/disk" || exit 77
run() { "$sim" --script "$work/$1.json" --data-dir "$work/disk/data" --assets "$assets" --trace "$work/$1.trace" 2> "$work/$1.err"; }
run saved || { echo "the first run failed:"; cat "$work/saved.err"; exit 1; }
# All but a few blocks go to a filler file: the next run can still open its file (its log index
# takes 32 KB), and its commits find the disk full.
free=$(df --output=avail -B4K "$work/disk" | tail -1)
dd if=/dev/zero of="$work/disk/filler" bs=4k count=$((free - ${LEAVE_BLOCKS:-24})) 2>/dev/null
run lost
code=$?
rm "$work/disk/filler"
run after || { echo "the run after the full disk failed:"; cat "$work/after.err"; exit 1; }
[ "$code" -eq 1 ] || { echo "a run whose progress was not saved exited $code:"; cat "$work/lost.err"; exit 1; }
grep -q "the last progress of the run could not be saved" "$work/lost.err" || { cat "$work/lost.err"; exit 1; }
tail -1 "$work/lost.trace" | grep -q '"notices":\["Progress is not being saved' || { tail -1 "$work/lost.trace"; exit 1; }
tail -1 "$work/after.trace" | grep -q '"CurrentCash":1500,.*"DriverName":"Ann"' || { echo "lost what was saved:"; tail -1 "$work/after.trace"; exit 1; }
echo "full disk: run reported it (exit 1), saved progress kept"
INSIDE
