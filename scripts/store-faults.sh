#!/usr/bin/env bash
# Plays with the preference store on a full disk and on a read-only one: the
# game must go on in memory, say so in one log line, keep what the file held
# and leave it readable. Prints one line of figures per case; exits non-zero
# when a case fails.
#   bash scripts/store-faults.sh [--exe PATH] [--levels A-B] [--no-mount]
# As root it mounts a small tmpfs of its own (filled up for the full disk,
# remounted read-only for the other case) and unmounts it afterwards. Without
# the right to mount, the full disk is a file-size limit (ulimit -f) and the
# read-only store a file and folder without write permission.
set -uo pipefail

exe=build/default/app/zentharox
levels=1-2
no_mount=false
while [[ $# -gt 0 ]]; do
  case $1 in
    --exe) exe=$2; shift 2 ;;
    --levels) levels=$2; shift 2 ;;
    --no-mount) no_mount=true; shift ;;
    *) echo "store-faults.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
exe=$(realpath "$exe")
work=$(mktemp -d /tmp/zx-store-faults.XXXXXX)
mnt=$work/disk
mkdir -p "$mnt"
mounted=false
if ! $no_mount && [[ $(id -u) == 0 ]] && mount -t tmpfs -o size=8m tmpfs "$mnt" 2>/dev/null; then mounted=true; fi
cleanup() {
  chmod -R u+w "$work" 2>/dev/null
  $mounted && umount "$mnt" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0

store_lines() { grep -c "^.*Preference store" "$1" || true; }
readable() { python3 - "$1" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
print(db.execute("PRAGMA integrity_check").fetchone()[0], db.execute("SELECT count(*) FROM prefs").fetchone()[0])
PY
}

# A store with some progress in it first.
"$exe" autoplay --levels 1-1 --seed 5 --prefs "$mnt/prefs.db" >/dev/null 2>&1 || { echo "store-faults.sh: the first run failed"; exit 1; }
before=$(readable "$mnt/prefs.db")
cp "$mnt/prefs.db" "$work/start.db"
fresh_store() { rm -f "$mnt"/prefs.db*; cp "$work/start.db" "$mnt/prefs.db"; }

fresh_store
# ---- Full disk ------------------------------------------------------------------
if $mounted; then
  # Fill what is left of the little disk.
  dd if=/dev/zero of="$mnt/filler" bs=4k >/dev/null 2>&1 || true
  how="a full 8 MiB tmpfs"
  "$exe" autoplay --levels "$levels" --seed 6 --skill expert --prefs "$mnt/prefs.db" --log >"$work/full.out" 2>"$work/full.err"
  status=$?
else
  how="a file-size limit (ulimit -f) at the store's size"
  size_kb=$(( ($(stat -c %s "$mnt/prefs.db") + 1023) / 1024 ))
  (trap '' XFSZ; ulimit -f "$size_kb"; exec "$exe" autoplay --levels "$levels" --seed 6 --skill expert --prefs "$mnt/prefs.db" --log) >"$work/full.out" 2>"$work/full.err"
  status=$?
fi
lines=$(grep -cE "Preference store .*(could not save changes|cannot be written)" "$work/full.err" || true)
all=$(store_lines "$work/full.err")
# Reading needs a little room for SQLite's own files.
rm -f "$mnt/filler"
after=$(readable "$mnt/prefs.db" 2>&1)
cleared=$(grep -c "^level" "$work/full.out" || true)
echo "full disk ($how): exit $status, levels played $cleared, store log lines $all (cannot save: $lines), store afterwards: integrity/rows ${after} (before: ${before})"
if [[ $status != 0 || $all != 1 || $lines != 1 || ${after%% *} != ok ]]; then
  echo "store-faults.sh: the full-disk case FAILED"; sed -n '1,5p' "$work/full.err"; failed=1
fi

# ---- A disk that fills up during play (tmpfs only) --------------------------------
if $mounted; then
  fresh_store
  "$exe" autoplay --levels 1-30 --seed 8 --skill expert --prefs "$mnt/prefs.db" --log >"$work/fills.out" 2>"$work/fills.err" &
  game=$!
  sleep 0.4
  dd if=/dev/zero of="$mnt/filler" bs=4k >/dev/null 2>&1 || true
  sleep 1.5
  rm -f "$mnt/filler"
  wait $game
  status=$?
  lines=$(grep -c "Preference store .*could not save changes" "$work/fills.err" || true)
  again=$(grep -c "Preference store .*is saving changes again" "$work/fills.err" || true)
  after=$(readable "$mnt/prefs.db" 2>&1)
  cleared=$(grep -c "^level" "$work/fills.out" || true)
  echo "disk filling up during play: exit $status, levels played $cleared, could-not-save lines $lines, saving-again lines $again, store afterwards: integrity/rows ${after}"
  if [[ $status != 0 || $lines -gt 1 || ${after%% *} != ok ]]; then
    echo "store-faults.sh: the filling-disk case FAILED"; grep "Preference store" "$work/fills.err" | head -5; failed=1
  fi
fi

# ---- Read-only store -----------------------------------------------------------------
fresh_store
if ! $mounted && [[ $(id -u) == 0 ]]; then
  echo "read-only store: skipped (root ignores file permissions, and mounting a read-only disk was not allowed)"
  exit $failed
fi
sum_before=$(sha256sum "$mnt/prefs.db" | cut -d' ' -f1)
if $mounted; then
  how="a tmpfs remounted read-only"
  mount -o remount,ro "$mnt"
else
  how="a file and folder without write permission"
  chmod a-w "$mnt/prefs.db" "$mnt"
fi
"$exe" autoplay --levels "$levels" --seed 7 --skill expert --prefs "$mnt/prefs.db" --log >"$work/ro.out" 2>"$work/ro.err"
status=$?
$mounted && mount -o remount,rw "$mnt"
chmod u+w "$mnt" "$mnt/prefs.db" 2>/dev/null
lines=$(grep -c "Preference store .*cannot be written" "$work/ro.err" || true)
all=$(store_lines "$work/ro.err")
sum_after=$(sha256sum "$mnt/prefs.db" | cut -d' ' -f1)
cleared=$(grep -c "^level" "$work/ro.out" || true)
same=$([[ $sum_before == "$sum_after" ]] && echo "unchanged" || echo "CHANGED")
echo "read-only store ($how): exit $status, levels played $cleared, store log lines $all (cannot be written: $lines), file $same"
if [[ $status != 0 || $all != 1 || $lines != 1 || $same != unchanged ]]; then
  echo "store-faults.sh: the read-only case FAILED"; sed -n '1,5p' "$work/ro.err"; failed=1
fi
exit $failed
