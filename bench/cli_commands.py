#!/usr/bin/env python3
"""Whole-command figures for the command line against emulators, two builds side by side.

    bench/cli_commands.py BUILD_BEFORE BUILD_AFTER [--runs N] [--fleet N]

Each BUILD is a build folder holding cli/marlinq-cli and sim/marlinq-printer-sim (the emulator of the
second build serves both). Runs of the two builds are interleaved, so a busy machine weighs on both
alike. Prints, per build:
  - the median wall time of identify, settings get basic, info and query, and its ratio to the 300 ms
    of pauses the connect sequence must keep;
  - the processor time of a start that does no work (--version), and the shared libraries loaded;
  - profile apply to one emulator and to --fleet emulators at once (--jobs = fleet), and the ratio.
"""
import argparse
import os
import pathlib
import resource
import statistics
import subprocess
import sys
import tempfile
import time

FLOOR_MS = 300.0


def start_emulators(sim, count, family="101"):
    procs, ports = [], []
    for _ in range(count):
        p = subprocess.Popen([sim, "--listen", "127.0.0.1:0", "--family", family],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = p.stdout.readline()
        ports.append("net:127.0.0.1:" + line.strip().rsplit(":", 1)[-1].split()[0])
        procs.append(p)
    return procs, ports


def stop(procs):
    for p in procs:
        p.terminate()
    for p in procs:
        p.wait()


def timed(argv):
    start = time.perf_counter()
    r = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    elapsed = (time.perf_counter() - start) * 1000
    if r.returncode != 0:
        sys.exit(f"{' '.join(argv)} failed ({r.returncode}): {r.stderr.strip()}")
    return elapsed


def cpu_ms(argv, runs):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    for _ in range(runs):
        subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return ((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)) * 1000 / runs


def libraries(cli):
    out = subprocess.run(["ldd", cli], capture_output=True, text=True).stdout
    return sum(1 for line in out.splitlines() if "=>" in line or line.strip().startswith("/"))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("before")
    ap.add_argument("after")
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--fleet", type=int, default=100)
    a = ap.parse_args()
    builds = {"before": pathlib.Path(a.before), "after": pathlib.Path(a.after)}
    clis = {k: str(v / "cli/marlinq-cli") for k, v in builds.items()}
    sim = str(builds["after"] / "sim/marlinq-printer-sim")

    procs, ports = start_emulators(sim, 1)
    port = ports[0]
    verbs = {"identify": ["identify"], "settings get basic": ["settings", "get", "basic"],
             "info": ["info"], "query": ["query", "^PI0\\r\\n", "--term", "\\r\\n"]}
    times = {(k, v): [] for k in clis for v in verbs}
    try:
        for _ in range(a.runs):
            for verb, args in verbs.items():
                for k, cli in clis.items():
                    times[(k, verb)].append(timed([cli, "--port", port] + args))
    finally:
        stop(procs)
    print(f"{'command':22} {'before ms':>10} {'x floor':>8} {'after ms':>10} {'x floor':>8}")
    for verb in verbs:
        b = statistics.median(times[("before", verb)])
        f = statistics.median(times[("after", verb)])
        print(f"{verb:22} {b:10.0f} {b / FLOOR_MS:8.2f} {f:10.0f} {f / FLOOR_MS:8.2f}")

    for k, cli in clis.items():
        print(f"{k}: start-up {cpu_ms([cli, '--version'], 50):.1f} ms of processor time, "
              f"{libraries(cli)} shared libraries")

    with tempfile.TemporaryDirectory() as work:
        procs, ports = start_emulators(sim, a.fleet)
        try:
            profile = os.path.join(work, "site.json")
            subprocess.run([clis["after"], "--port", ports[0], "profile", "save", profile], check=True,
                           stdout=subprocess.DEVNULL)
            listing = os.path.join(work, "ports.txt")
            pathlib.Path(listing).write_text("\n".join(ports) + "\n")
            for k, cli in clis.items():
                one = statistics.median(timed([cli, "--port", ports[0], "profile", "apply", profile])
                                        for _ in range(3))
                jobs = str(min(a.fleet, 64)) if k == "before" else str(a.fleet)
                many = timed([cli, "--ports-file", listing, "--jobs", jobs, "profile", "apply", profile])
                print(f"{k}: profile apply, one printer {one:.0f} ms, {a.fleet} printers (--jobs {jobs}) "
                      f"{many:.0f} ms = {many / one:.2f}x")
        finally:
            stop(procs)


if __name__ == "__main__":
    main()
