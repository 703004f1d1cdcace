#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ChnCalendar developers
# SPDX-License-Identifier: MIT
"""Start-up of qiming and wannianli against the minimal Qt program, run in pairs.

Each round runs the minimal program and then the program under test, one after the
other, and takes the ratio of the two (wall time, and user + system CPU time from the
kernel's accounting of the finished process). A machine whose speed drifts during a
measurement moves both runs of a round together, so the median of the per-round
ratios holds where ratios of separate medians (hyperfine's) wander.

Usage: bench/startup_pairs.py [build dir] [rounds]   (environment as bench/startup.sh)
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(path, env):
    """Wall seconds and CPU seconds (user + system) of one whole run of `path`."""
    start = time.perf_counter()
    process = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    return wall, usage.ru_utime + usage.ru_stime


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "build")
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    warmup = 3
    minimal = os.path.join(build, "bench", "minimal", "minimal_window")
    # The folders bench/startup.sh made (with its store of personal dates) where it
    # runs this; else scratch ones, the runtime folder in memory as a session's is.
    shm = "/dev/shm" if os.path.isdir("/dev/shm") else None
    with tempfile.TemporaryDirectory() as scratch, tempfile.TemporaryDirectory(dir=shm) as runtime:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", CHN_QUIT_AFTER_FIRST_PAINT="1")
        env.setdefault("XDG_CONFIG_HOME", os.path.join(scratch, "config"))
        env.setdefault("XDG_DATA_HOME", os.path.join(scratch, "data"))
        env.setdefault("XDG_RUNTIME_DIR", runtime)
        for name in ("qiming", "wannianli"):
            program = os.path.join(build, "app", name)
            wall_ratios, cpu_ratios, walls = [], [], []
            for i in range(warmup + rounds):
                base_wall, base_cpu = run(minimal, env)
                wall, cpu = run(program, env)
                if i >= warmup:
                    wall_ratios.append(wall / base_wall)
                    cpu_ratios.append(cpu / base_cpu if base_cpu > 0 else float("nan"))
                    walls.append((base_wall, wall))
            print(f"{name}: {rounds} rounds against the minimal program, medians: "
                  f"wall {statistics.median(w for w, _ in walls) * 1000:.1f} ms vs "
                  f"{statistics.median(p for _, p in walls) * 1000:.1f} ms; "
                  f"ratio per round: wall {statistics.median(wall_ratios):.2f}, "
                  f"CPU {statistics.median(cpu_ratios):.2f}")


if __name__ == "__main__":
    main()
