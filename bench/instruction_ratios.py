#!/usr/bin/env python3
"""Instruction counts of the benchmarks' ratios under callgrind: steadier than wall time on a shared machine.

usage: bench/instruction_ratios.py [--bench build/bin/orvalis-bench] [-j 4] [--wall] [--misses] [FILTER]

First runs orvalis-bench natively on FILTER (a --benchmark_filter; every benchmark when left out) to learn
which ratios it selects (one short round; with --wall, the usual rounds, whose wall figures are shown
too). Then runs each benchmark of those ratios alone under callgrind, counting only the timed loops: the
counters are zeroed as a batch of iterations starts and dumped as it ends, and the last batch's count
over its iterations is the benchmark's instructions per iteration (the first batches, with their warming
up, are left out). Prints each ratio of instructions beside its goal. Needs valgrind.

With --misses, callgrind also simulates the caches, a last level of 512 KiB (a core's own second level
on most machines this runs on), and the ratio of its misses per iteration is printed too: what the
instructions leave out of the wall time, a window's code and data pushing its statements' out of the
cache, as steady as the instructions are.
"""
import argparse
import concurrent.futures
import glob
import json
import os
import subprocess
import sys
import tempfile

START = "benchmark::State::StartKeepRunning()"
FINISH = "benchmark::State::FinishKeepRunning()"
MIN_ITERATIONS = 8


def ratios_selected(bench, selection, wall, work):
    out = os.path.join(work, "ratios.tsv")
    command = [bench, "--ratios_out=" + out]
    if selection:
        command.append("--benchmark_filter=" + selection)
    if not wall:
        command += ["--rounds=1", "--benchmark_min_time=0.01"]
    run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.exit(run.stderr)
    ratios = []
    with open(out) as lines:
        for line in lines:
            numerator, denominator, goal, middle, low, high, what = line.rstrip("\n").split("\t")
            ratios.append(dict(numerator=numerator, denominator=denominator, goal=float(goal),
                               wall=(float(middle), float(low), float(high)), what=what))
    return ratios


LAST_LEVEL = "--LL=524288,8,64"


def counts_per_iteration(bench, name, work, misses):
    """The last batch's instructions (and last-level misses) over its iterations; longer runs until that
    batch is long enough."""
    min_time = 0.5
    while True:
        prefix = os.path.join(work, name)
        for old in glob.glob(prefix + ".*"):
            os.remove(old)
        cache = ["--cache-sim=yes", LAST_LEVEL] if misses else []
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + prefix + ".out"] + cache +
                       ["--zero-before=" + START, "--dump-before=" + FINISH, bench,
                        "--benchmark_filter=^" + name + "$", "--rounds=1",
                        "--benchmark_min_time=%g" % min_time, "--benchmark_out=" + prefix + ".json",
                        "--benchmark_out_format=json"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(prefix + ".json") as report:
            runs = [run for run in json.load(report)["benchmarks"] if run.get("run_type") == "iteration"]
        if not runs or runs[-1].get("error_occurred"):
            raise RuntimeError(name + " did not run")
        iterations = runs[-1]["iterations"]
        dumps = sorted(glob.glob(prefix + ".out.*"), key=lambda path: int(path.rsplit(".", 1)[1]))
        if not dumps:
            raise RuntimeError(name + ": callgrind wrote no batch")
        if iterations >= MIN_ITERATIONS or min_time >= 64:
            events = []
            with open(dumps[-1]) as dump:
                for line in dump:
                    if line.startswith("events:"):
                        events = line.split()[1:]
                    elif line.startswith("summary:"):
                        values = dict(zip(events, (int(v) for v in line.split()[1:])))
                        missed = sum(values.get(e, 0) for e in ("ILmr", "DLmr", "DLmw"))
                        return values["Ir"] / iterations, missed / iterations
            raise RuntimeError(name + ": no summary in " + dumps[-1])
        min_time *= 4


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("filter", nargs="?", default="")
    parser.add_argument("--bench", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin",
                                                        "orvalis-bench"))
    parser.add_argument("-j", type=int, default=4, help="benchmarks run under callgrind at once")
    parser.add_argument("--wall", action="store_true", help="also the wall ratios of the usual rounds")
    parser.add_argument("--misses", action="store_true", help="also the ratios of last-level cache misses")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="instruction-ratios.") as work:
        ratios = ratios_selected(args.bench, args.filter, args.wall, work)
        if not ratios:
            sys.exit("no ratio has both its benchmarks selected")
        names = sorted({r[side] for r in ratios for side in ("numerator", "denominator")})
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.j) as pool:
            counts = dict(zip(names, pool.map(lambda n: counts_per_iteration(args.bench, n, work, args.misses),
                                              names)))
    for r in ratios:
        (n, n_missed), (d, d_missed) = counts[r["numerator"]], counts[r["denominator"]]
        ratio = n / d
        wall = " wall %.3f [%.3f-%.3f]" % r["wall"] if args.wall else ""
        if args.misses:
            wall += " misses %.2f (%.0f / %.0f)" % (n_missed / max(d_missed, 1), n_missed, d_missed)
        verdict = "ok" if ratio <= r["goal"] else "over"
        print("%-70s instructions %6.3f (%.0f / %.0f)%s  goal %.2f %s" % (r["what"], ratio, n, d, wall,
                                                                         r["goal"], verdict))


if __name__ == "__main__":
    main()
