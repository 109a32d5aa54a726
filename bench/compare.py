#!/usr/bin/env python3
"""Runs the job database, search and start-up benchmarks of one build, or of two builds side by
side in one run (the runs of the two alternate, so the load of the machine falls on both alike),
and prints the table of bench/README.md.

    bench/compare.py --build build                                 # this build alone
    bench/compare.py --build build --base ../base/build            # before and after
    bench/compare.py --build build --jobs 1000,10000 --runs 9      # fewer sizes, fewer runs

Start-up runs on the X display in DISPLAY (e.g. Xvfb :30 -screen 0 1280x1024x24 &).
The job databases are made on the first run under $HK_BENCH_DATA (default: build/bench-data);
point both builds at one folder with HK_BENCH_DATA to make them once.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys

SEARCH = ["NameOneLetter", "NameThreeLetters", "NameBlankListsEveryJob", "PhonePrefix",
          "PhoneFiveListsEveryJob", "JobNumberPrefix", "AddressPrefix"]
UNITS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def medians(binary, pattern, repetitions, env):
    """Median real time in ms of each benchmark matching the pattern, by "Name/N"; the counters
    of a benchmark that has them under "Name/N:counter"."""
    out = subprocess.run([binary, "--benchmark_filter=" + pattern, "--benchmark_format=json",
                          "--benchmark_repetitions=%d" % repetitions, "--benchmark_report_aggregates_only=true"],
                         env=env, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit("%s failed:\n%s" % (binary, out.stderr))
    found = {}
    for run in json.loads(out.stdout)["benchmarks"]:
        if run.get("aggregate_name", "median") != "median" or "error_occurred" in run:
            continue
        name = "/".join(run["run_name"].split("/")[:2])
        found[name] = run["real_time"] * UNITS[run["time_unit"]]
        for counter in ("save_ms", "bare_ms", "ratio", "save_cpu_ms", "bare_cpu_ms"):
            if counter in run:
                found[name + ":" + counter] = run[counter]
    return found


def first_open(binary, jobs, runs, env):
    times = []
    for _ in range(runs):
        times.append(medians(binary, "^FirstOpen/%d/" % jobs, 1, env)["FirstOpen/%d" % jobs])
    return statistics.median(times)


def start_once(timer, title, program, env):
    on_display = {k: v for k, v in env.items() if k != "QT_QPA_PLATFORM"}  # the X display, not offscreen
    out = subprocess.run([timer, title, program], env=on_display, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit("start-up of %s failed: %s" % (program, out.stderr))
    return json.loads(out.stdout.strip().splitlines()[-1])


def fmt(ms, ratio=False):
    if ms is None:
        return "-"
    if ratio:
        return "%.2f x" % ms
    if ms >= 100:
        return "%.0f ms" % ms
    if ms >= 10:
        return "%.1f ms" % ms
    return "%.2f ms" % ms


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True, help="the build folder measured")
    parser.add_argument("--base", help="a second build folder, measured beside it (before)")
    parser.add_argument("--jobs", default="1000,10000,100000")
    parser.add_argument("--repetitions", type=int, default=5, help="repetitions of each timed benchmark")
    parser.add_argument("--runs", type=int, default=15, help="starts of each program")
    parser.add_argument("--skip", default="", help="parts left out: database,search,startup")
    args = parser.parse_args()

    builds = [("after" if args.base else "this build", os.path.abspath(args.build))]
    if args.base:
        builds.insert(0, ("before", os.path.abspath(args.base)))
    env = dict(os.environ)
    env.setdefault("HK_BENCH_DATA", os.path.join(builds[-1][1], "bench-data"))
    env["QT_QPA_PLATFORM"] = "offscreen"
    sizes = [int(n) for n in args.jobs.split(",") if n]
    skip = set(args.skip.split(","))
    rows = []  # (operation, jobs, {build: ms})

    if "database" not in skip:
        for jobs in sizes:
            results = {}
            for name, folder in builds:
                binary = os.path.join(folder, "bin", "JobDatabaseBenchmark")
                found = medians(binary, "^(OpenJobDatabase|ReadJob|SaveBesideBare)/%d(/|$)" % jobs,
                                args.repetitions, env)
                found["FirstOpen/%d" % jobs] = first_open(binary, jobs, 3, env)
                results[name] = found
            for op, key in (("FirstOpen", "FirstOpen/%d"), ("OpenJobDatabase", "OpenJobDatabase/%d"),
                            ("ReadJob", "ReadJob/%d"), ("SaveJob", "SaveBesideBare/%d:save_ms"),
                            ("BareSaveTransaction", "SaveBesideBare/%d:bare_ms")):
                rows.append((op, jobs, {name: results[name].get(key % jobs) for name, _ in builds}))
            ratios = {name: results[name].get("SaveBesideBare/%d:ratio" % jobs) for name, _ in builds}
            rows.append(("save / bare (median of the pairs' ratios)", jobs, ratios))
            for name, _ in builds:
                cpu = (results[name].get("SaveBesideBare/%d:save_cpu_ms" % jobs),
                       results[name].get("SaveBesideBare/%d:bare_cpu_ms" % jobs))
                if cpu[0] and cpu[1]:
                    print("processor time of the save and the bare transaction at %d jobs, %s: %.2f ms, %.2f ms"
                          % (jobs, name, cpu[0], cpu[1]))

    if "search" not in skip:
        for jobs in sizes:
            results = {}
            for name, folder in builds:
                results[name] = medians(os.path.join(folder, "bin", "SearchBenchmark"), "/%d$" % jobs,
                                        args.repetitions, env)
            for key in SEARCH:
                rows.append(("search: " + key, jobs, {name: results[name].get("%s/%d" % (key, jobs))
                                                      for name, _ in builds}))

    if "startup" not in skip:
        tools = os.path.join(builds[-1][1], "bin")
        yardsticks = (("empty Qt window", "Empty Qt Widgets window", os.path.join(tools, "EmptyWindow")),
                      ("Qt window with text", "Qt Widgets window with text", os.path.join(tools, "TextWindow")))
        starts = {name: [] for name, _ in builds}
        starts.update({name: [] for name, _, _ in yardsticks})
        timer = os.path.join(tools, "StartTimer")
        for _ in range(args.runs):
            for name, folder in builds:
                starts[name].append(start_once(timer, "Hestwick Kelvoran - Main Menu",
                                               os.path.join(folder, "bin", "hestwick"), env))
            for name, title, program in yardsticks:
                starts[name].append(start_once(timer, title, program, env))
        print()
        print("| start-up (median of %d) | window mapped | idle | resident when mapped | resident at idle |"
              % args.runs)
        print("|---|---|---|---|---|")
        for name, runs in starts.items():
            mapped = statistics.median(r["mapped_ms"] for r in runs)
            idle = statistics.median(r["idle_ms"] for r in runs)
            rss_mapped = statistics.median(r["rss_mapped_kb"] for r in runs) / 1024.0
            rss_idle = statistics.median(r["rss_idle_kb"] for r in runs) / 1024.0
            print("| %s | %s | %s | %.1f MB | %.1f MB |" % (name, fmt(mapped), fmt(idle), rss_mapped, rss_idle))
        def mapped_of(name):
            return statistics.median(r["mapped_ms"] for r in starts[name])
        empty, text = mapped_of("empty Qt window"), mapped_of("Qt window with text")
        print("Qt window with text: %.2f x the empty window" % (text / empty))
        for name, _ in builds:
            print("%s: %.2f x the empty window, %.2f x the window with text"
                  % (name, mapped_of(name) / empty, mapped_of(name) / text))

    if rows:
        print()
        print("| operation (median) | jobs | " + " | ".join(name for name, _ in builds) + " |")
        print("|---|---|" + "---|" * len(builds))
        for op, jobs, times in rows:
            print("| %s | %d | %s |" % (op, jobs, " | ".join(fmt(times[name], op.startswith("save /"))
                                                              for name, _ in builds)))


if __name__ == "__main__":
    main()
