"""Runs the counting programs of bench/callgrind.sh and prints their table.

    callgrind_table.py <bench/gui build directory> <scratch directory>
"""
import glob
import os
import re
import resource
import subprocess
import sys


def callgrind(out, program, *options):
    """Runs the program under callgrind; returns {dump name: instructions}."""
    run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                          *options, program], check=True, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True)
    for line in run.stdout.splitlines():
        print("# " + line)
    counts = {}
    for path in sorted(glob.glob(out + "*")):
        name, total = "total", None
        with open(path) as dump:
            for line in dump:
                match = re.match(r"desc: Trigger: Client Request: (.*)", line)
                if match:
                    name = match.group(1).strip()
                match = re.match(r"(summary|totals): (\d+)", line)
                if match:
                    total = int(match.group(2))
        if total is not None and name not in counts:
            counts[name] = total
    return counts


def peak_kib(program):
    """Peak resident memory of the program run natively (it ends by itself once idle)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    subprocess.run([program], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    if after <= before:
        sys.exit("callgrind_table: peak memory of %s hidden by an earlier run" % program)
    return after


def main():
    bench, work = sys.argv[1], sys.argv[2]
    bare = os.path.join(bench, "bench_bare_frame_count")
    program = os.path.join(bench, "bench_startup_count")
    # The bare frame's peak first: ru_maxrss is the largest of all children so far.
    memory = {"bare": peak_kib(bare)}
    memory["program"] = peak_kib(program)
    start_bare = callgrind(os.path.join(work, "bare.out"), bare)["total"]
    start = callgrind(os.path.join(work, "start.out"), program)["total"]
    windows = callgrind(os.path.join(work, "win.out"),
                        os.path.join(bench, "bench_window_counts"), "--collect-atstart=no")
    M = 1e6
    print("| Measure | Instructions | Against |")
    print("|---|---|---|")
    print("| Start-up to the main window drawn and idle | %.1f M, peak RSS %.1f MiB | "
          "bare frame %.1f M, %.1f MiB (%.2fx, %+.1f MiB) |"
          % (start / M, memory["program"] / 1024, start_bare / M, memory["bare"] / 1024,
             start / start_bare, (memory["program"] - memory["bare"]) / 1024))
    sizes = ["first 60", "60", "360", "1200", "5200"]
    for kind, what in (("open", "Opening the schedule window"),
                       ("edit", 'One key typed in "Extra each month"')):
        figures = ", ".join("%s %.1f M" % (n, windows[kind + " " + n] / M) for n in sizes)
        print("| %s (rows: instructions) | %s | 5200 / 360 rows: %.2fx; 360 rows / start-up: "
              "%.2fx |" % (what, figures, windows[kind + " 5200"] / windows[kind + " 360"],
                           windows[kind + " 360"] / start))


main()
