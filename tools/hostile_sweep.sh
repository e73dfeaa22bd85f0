#!/usr/bin/env bash
# Damages every file of an artwork folder in turn and starts the game on
# each damaged copy, looking for what a player's copied folder must never
# do: take the machine's memory, crash or hang, refuse without naming the
# file, or refuse with an empty reason.
#
#   tools/hostile_sweep.sh [BUILD_DIR] [ARTWORK] [KINDS] [PATTERN] [PACKS]
#
# BUILD_DIR (default build) holds the soak tool; ARTWORK (default
# BUILD_DIR/demo/artwork) is copied, never changed. KINDS is a list of the
# damages to try, from: delete half empty random hostile fifo folder
# dangling zero (default all). "hostile" gives a BMP a width and height near
# 2^31, a WAV a data chunk of 4 GB and a text file 2147483647 for every
# number; the last four put a named pipe, a folder, a link to nothing or a
# link to /dev/zero in the file's place, as a folder copied with cp -r, tar
# or rsync can carry them. PATTERN (an extended regular expression, default
# every file) picks the files to damage by their path inside the folder.
# PACKS (default "0 1 2 3") are the packs chosen in turn: a file of the
# artwork folder is tried with each of them (a pack takes the place of some
# of its sheets and sounds), a file under packs/KEY only with its own pack,
# the one choice that reads it.
#
# Each run is the soak tool (it loads the folder as the game does, chooses
# the pack, then plays 120 frames, drawing every one) under /usr/bin/time. A
# run is a finding when it is killed or times out, when the sanitizers
# speak, when its peak memory passes BASE + 4 x the folder's size, when it
# refuses the folder without naming the damaged file, when any "cannot
# load" line has no reason, or when a special file it read is not refused
# as "not a regular file". Prints one line per finding and a summary (runs,
# findings, the highest peak memory and the slowest run); exits 1 when there
# were findings. Sanitizer builds are slower: allow a few minutes.
set -uo pipefail
build="${1:-build}"
artwork="${2:-$build/demo/artwork}"
kinds="${3:-delete half empty random hostile fifo folder dangling zero}"
pattern="${4:-.}"
packs="${5:-0 1 2 3}"
soak="$build/soak"
[ -x "$soak" ] || { echo "no $soak: build the soak target first" >&2; exit 2; }
[ -d "$artwork" ] || { echo "no artwork folder $artwork" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
folder_bytes=$(du -sb "$artwork" | cut -f1)

# One run on a folder with a pack chosen: sets status, peak (KB), seconds
# and fills $work/log.
run() {
  /usr/bin/time -f "%M %e" -o "$work/peak" timeout 60 "$soak" --artwork "$1" --frames 120 \
    --pack "$2" >"$work/log" 2>&1
  status=$?
  local last
  last=$(tail -n 1 "$work/peak" 2>/dev/null)
  peak=$(echo "$last" | cut -d' ' -f1 | tr -dc 0-9)
  peak=${peak:-0}
  seconds=$(echo "$last" | cut -s -d' ' -f2)
  seconds=${seconds:-0}
}

run "$artwork" 0
if [ "$status" -ne 0 ]; then
  echo "the undamaged folder does not play (status $status):" >&2
  cat "$work/log" >&2
  exit 2
fi
base_kb=$peak
limit_kb=$((base_kb + 4 * folder_bytes / 1024))
echo "baseline: peak ${base_kb} KB; folder ${folder_bytes} bytes; limit ${limit_kb} KB"

# A 32-bit little-endian value written over 4 bytes at an offset.
put32() {
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($3 & 255)) $(($3 >> 8 & 255)) \
    $(($3 >> 16 & 255)) $(($3 >> 24 & 255)))" |
    dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

damage() {  # kind, file
  local size
  size=$(stat -c %s "$2")
  case "$1" in
    delete) rm -f "$2" ;;
    half) truncate -s $((size / 2)) "$2" ;;
    empty) truncate -s 0 "$2" ;;
    random) head -c "$size" /dev/urandom >"$2" ;;
    fifo) rm -f "$2"; mkfifo "$2" ;;
    folder) rm -f "$2"; mkdir "$2" ;;
    dangling) rm -f "$2"; ln -s "$(basename "$2").gone" "$2" ;;
    zero) rm -f "$2"; ln -s /dev/zero "$2" ;;
    hostile)
      case "$2" in
        *.bmp) put32 "$2" 18 $((0x7FFFFFF0)); put32 "$2" 22 $((0x7FFFFFF0)) ;;
        *.wav)
          local at
          at=$(grep -obUa "data" "$2" | head -n 1 | cut -d: -f1)
          [ -n "$at" ] && put32 "$2" $((at + 4)) $((0xFFFFFFF0)) ;;
        *) sed -i -E 's/[0-9]+/2147483647/g' "$2" ;;
      esac ;;
  esac
}

runs=0 findings=0 refused=0 played=0 top_kb=0 slowest=0 slowest_run=""
finding() {
  findings=$((findings + 1))
  echo "FINDING $kind $rel (pack $pack): $*"
}

# The packs that read a file: its own for a file under packs/KEY, else all.
packs_for() {
  local key
  case "$1" in
    packs/dovetons/*) key=1 ;;
    packs/felters/*) key=2 ;;
    packs/voidward/*) key=3 ;;
    *) echo "$packs"; return ;;
  esac
  case " $packs " in *" $key "*) echo "$key" ;; esac
}

# One damaged copy ($kind on $rel) played with $pack chosen, and its checks.
try_one() {
  rm -rf "$copy"
  cp -r "$artwork" "$copy"
  damage "$kind" "$copy/$rel"
  run "$copy" "$pack"
  runs=$((runs + 1))
  [ "$peak" -gt "$top_kb" ] && top_kb=$peak
  if awk -v a="$seconds" -v b="$slowest" 'BEGIN { exit !(a > b) }'; then
    slowest=$seconds
    slowest_run="$kind $rel (pack $pack)"
  fi
  if [ "$status" -ge 124 ]; then
    finding "killed or timed out (status $status)"
  elif grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$work/log"; then
    finding "sanitizer: $(grep -m1 -E 'ERROR:|runtime error:' "$work/log")"
  fi
  if [ "$peak" -gt "$limit_kb" ]; then
    finding "peak memory ${peak} KB"
  fi
  if grep -qE "^cannot load [^ ]+: *$" "$work/log"; then
    finding "a refusal without a reason: $(grep -m1 -E '^cannot load [^ ]+: *$' "$work/log")"
  fi
  case "$kind" in
    fifo | folder | zero)
      if grep -qF "$(basename "$rel")" "$work/log" && ! grep -q "not a regular file" "$work/log"; then
        finding "read but not refused as a special file: $(grep -m1 -F "$(basename "$rel")" "$work/log")"
      fi ;;
  esac
  if [ "$status" -eq 1 ] && ! grep -q "^soak: no complete artwork" "$work/log"; then
    finding "a check of the game broke: $(grep -m1 '^soak:' "$work/log")"
  elif [ "$status" -eq 1 ]; then
    refused=$((refused + 1))
    grep -qF "$(basename "$rel")" "$work/log" ||
      finding "refused without naming it: $(head -n 1 "$work/log")"
    [ "$(basename "$rel")" = scores.txt ] && finding "the player's scores.txt stopped the game"
  elif [ "$status" -eq 0 ]; then
    played=$((played + 1))
  fi
}

copy="$work/art"
while IFS= read -r rel; do
  for kind in $kinds; do
    for pack in $(packs_for "$rel"); do
      try_one
    done
  done
done < <(cd "$artwork" && find . -type f | sed 's|^\./||' | grep -E "$pattern" | sort)

echo "runs: $runs; played on: $played; refused: $refused; findings: $findings"
echo "highest peak: ${top_kb} KB (limit ${limit_kb} KB); slowest run: ${slowest} s, $slowest_run"
[ "$findings" -eq 0 ]
