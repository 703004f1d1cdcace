#!/usr/bin/env bash
# Start-up of qiming against a minimal Qt Widgets program that shows one Chinese label
# in the same fonts: time from process start to the first painted window (hyperfine),
# and peak memory (maximum resident set size, GNU time), both as whole processes on the
# offscreen platform. Both programs end right after their first paint because
# CHN_QUIT_AFTER_FIRST_PAINT=1 is set.  Usage: bench/startup.sh [build dir]
set -euo pipefail
build="${1:-$(dirname "$0")/../build}"
qiming="$build/app/qiming"
minimal="$build/bench/minimal/minimal_window"
export QT_QPA_PLATFORM=offscreen CHN_QUIT_AFTER_FIRST_PAINT=1

hyperfine --warmup 5 --runs 40 -N --export-json /tmp/startup.json "$minimal" "$qiming"

peak_kib() {  # median of 15 runs
  for _ in $(seq 15); do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; done | sort -n | sed -n 8p
}
echo "peak memory (median max RSS): minimal $(peak_kib "$minimal") KiB, qiming $(peak_kib "$qiming") KiB"
if command -v perf >/dev/null; then  # CPU time, which a busy machine disturbs less than wall time
  for p in "$minimal" "$qiming"; do
    echo "$(basename "$p"): $(perf stat -r 30 "$p" 2>&1 | grep task-clock | awk '{print $1}') ms CPU (mean of 30)"
  done
fi
python3 - <<'PY'
import json
r = json.load(open("/tmp/startup.json"))["results"]
m, q = (x["median"] * 1000 for x in r)
print(f"median to first paint: minimal {m:.1f} ms, qiming {q:.1f} ms, ratio {q/m:.2f}")
PY
