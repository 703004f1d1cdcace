#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ChnCalendar developers
# SPDX-License-Identifier: MIT
# Start-up of qiming and wannianli against a minimal Qt Widgets program that shows one
# Chinese label in the same fonts: time from process start to the first painted window
# (hyperfine, the three side by side in one run), and peak memory (maximum resident
# set size, GNU time), as whole processes on the offscreen platform. The programs end
# right after their first paint because CHN_QUIT_AFTER_FIRST_PAINT=1 is set; wannianli
# reads and writes its settings in a scratch folder. Last, the same start-ups run in
# pairs with the minimal program (bench/startup_pairs.py), whose per-pair ratios hold
# when the machine's speed drifts between hyperfine's separate series.
# Usage: bench/startup.sh [build dir]
set -euo pipefail
build="${1:-$(dirname "$0")/../build}"
minimal="$build/bench/minimal/minimal_window"
programs=("$build/app/qiming" "$build/app/wannianli")
export QT_QPA_PLATFORM=offscreen CHN_QUIT_AFTER_FIRST_PAINT=1
scratch="$(mktemp -d)"
# The runtime folder too: one 万年历 runs per runtime folder, and the measured one must
# not find the user's and hand over to it. A desktop session's runtime folder
# (/run/user/UID) is in memory, so it is made in memory here too: on the disk, the
# instance lock's flush to the disk alone took 5 to 11 ms of each start.
runtime="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$scratch" "$runtime"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$runtime"

# 万年历 starts with a store of 100 personal dates, as a family keeps them: lunar
# birthdays and memorial days, imported through chncal.
python3 - "$scratch/events.ics" <<'PY'
import sys
lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//bench//startup//ZH"]
for i in range(100):
    lines += ["BEGIN:VEVENT", f"UID:bench-{i}@chncal.invalid", "DTSTAMP:20260101T000000Z",
              f"DTSTART;VALUE=DATE:{1950 + i % 70}0{1 + i % 9}1{i % 10}", f"SUMMARY:亲友{i}生日",
              f"RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH={1 + i % 12}{'L' if i % 17 == 0 else ''};"
              f"BYMONTHDAY={1 + i % 30};SKIP=BACKWARD", "CATEGORIES:生日", f"X-CHNCAL-FIRST-YEAR:{1950 + i % 70}",
              "END:VEVENT"]
lines.append("END:VCALENDAR")
open(sys.argv[1], "w").write("\r\n".join(lines) + "\r\n")
PY
"$build/cli/chncal" --events "$XDG_DATA_HOME/wannianli/events.sqlite" events import "$scratch/events.ics" >/dev/null

hyperfine --warmup 5 --runs 40 -N --export-json /tmp/startup.json "$minimal" "${programs[@]}"

peak_kib() {  # median of 15 runs
  for _ in $(seq 15); do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; done | sort -n | sed -n 8p
}
minimal_kib="$(peak_kib "$minimal")"
for p in "${programs[@]}"; do
  kib="$(peak_kib "$p")"
  echo "peak memory (median max RSS): minimal $minimal_kib KiB, $(basename "$p") $kib KiB," \
       "ratio $(python3 -c "print(f'{$kib/$minimal_kib:.2f}')")"
done
if command -v perf >/dev/null; then  # CPU time, which a busy machine disturbs less than wall time
  for p in "$minimal" "${programs[@]}"; do
    echo "$(basename "$p"): $(perf stat -r 30 "$p" 2>&1 | grep task-clock | awk '{print $1}') ms CPU (mean of 30)"
  done
fi
python3 - <<'PY'
import json
r = json.load(open("/tmp/startup.json"))["results"]
minimal = r[0]["median"] * 1000
for x in r[1:]:
    name = x["command"].rsplit("/", 1)[-1]
    print(f"median to first paint: minimal {minimal:.1f} ms, {name} {x['median'] * 1000:.1f} ms, ratio {x['median'] * 1000 / minimal:.2f}")
PY
"$(dirname "$0")/startup_pairs.py" "$build" 60
