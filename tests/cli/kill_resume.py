#!/usr/bin/env python3
"""Kills a real travik-batch experiment with SIGKILL at seeded random points of its progress,
continues it with --resume each time, and checks that the files it ends with equal those of an
uninterrupted run, apart from the measured times (Tests 2 and 4), or hold together as one run's
(Tests 1 and 3, whose results depend on measured times and threads)."""

import argparse
import csv
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile

# Columns of the results file that are measured times.
TIME_COLUMNS = {"seconds", "setup_seconds"}


def rows_without_times(path):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    keep = [i for i, name in enumerate(rows[0]) if name not in TIME_COLUMNS]
    return [[row[i] for i in keep] for row in rows]


def log_without_times(path, test):
    """A log's lines without the columns that hold measured times."""
    lines = path.read_text(encoding="utf-8").splitlines()
    if test in (3, 4):
        # Tab-separated, the seconds last (no unknown obstacle: Test 3 has no waiting total).
        return [line.split("\t")[:-1] for line in lines]
    if test == 2:
        # "  tGA= … fGA= …  tinicGV= … tGV= … fGV= … v= …": the t… values are times.
        out = []
        for line in lines:
            words = line.split()
            out.append([w for k, w in enumerate(words) if k == 0 or not words[k - 1].startswith("t")])
        return out
    return lines


def run(batch, args, out_dir, resume=False, kill_after=None):
    """Runs the experiment; with kill_after, kills it after that many progress lines. Returns
    True when it ran to its end."""
    command = [batch, "experiment", *args, "--output-dir", str(out_dir)]
    if resume:
        command.append("--resume")
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    lines = 0
    for _ in process.stderr:
        if kill_after is not None and lines >= kill_after:
            process.send_signal(signal.SIGKILL)
            break
        lines += 1
    process.stderr.close()
    code = process.wait()
    if code == -signal.SIGKILL:
        return False
    if code != 0:
        sys.exit(f"travik-batch ended with {code}: {' '.join(command)}")
    return True


def interrupt_and_resume(batch, args, out_dir, kills, runs, rng):
    """Runs the experiment into out_dir, killed up to kills times and resumed after each kill.
    A kill drawn near the end may come after the program has already ended, on a loaded machine
    as it reads its progress late: a run that no kill reached starts again in an empty folder.
    Returns the numbers of kills and of resumes."""
    for _ in range(5):
        killed, resumed = kill_and_resume(batch, args, out_dir, kills, runs, rng)
        if killed > 0:
            break
        shutil.rmtree(out_dir)
    return killed, resumed


def kill_and_resume(batch, args, out_dir, kills, runs, rng):
    killed = resumed = 0
    first = True
    while True:
        kill_after = rng.randint(0, max(0, runs - 1)) if killed < kills else None
        ended = run(batch, args, out_dir, resume=not first, kill_after=kill_after)
        resumed += 0 if first else 1
        first = False
        if ended:
            return killed, resumed
        killed += 1


def results(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def fixed(value):
    """The logs' x:2:d numbers with d = 9 or 2."""
    return f"{value:.9f}"


def test1_consistent(cut, pairs):
    """Test 1's measured times steer its evolution, so two runs differ: the continued run is
    checked against itself. Every individual's pairs are there once, in order, and its log line
    holds the means of its rows."""
    rows = results(cut / "Testlog_1_vysledky.csv")
    keys = [(int(r["generation"]), int(r["individual"]), int(r["pair"])) for r in rows]
    if keys != [(g, i, k) for g in range(16) for i in range(30) for k in range(pairs)]:
        return False
    lines = (cut / "Testlog_GA_optimalizace.txt").read_text(encoding="utf-8").splitlines()
    for g in range(16):
        block = lines[g * 33:(g + 1) * 33]
        if block[0] != f"Populace č.{g}":
            return False
        for i in range(30):
            own = rows[(g * 30 + i) * pairs:(g * 30 + i + 1) * pairs]
            seconds = sum(float(r["seconds"]) for r in own) / pairs
            fitness = sum(float(r["fitness"] or 1.0) for r in own) / pairs
            if block[1 + i].split()[:2] != [fixed(seconds), fixed(fitness)]:
                return False
    return len(lines) == 16 * 33


def test3_consistent(cut, pairs):
    """Test 3's transformation runs on two threads, so two runs differ: the continued run is
    checked against itself. The case graph's clock goes on from query to query across the kills
    (a graph not restored would start again at 1), its path counts follow the rows, and the log
    lines hold the rows' sums."""
    rows = results(cut / "Testlog_3_vysledky.csv")
    expected = [("CG", k) for k in range(pairs)] + [("GA-TRpar", k) for k in range(pairs)]
    if [(r["planner"], int(r["pair"])) for r in rows] != expected:
        return False
    counts = {"C": 0, "U": 0, "G": 0}
    cg = (cut / "Testlog_3_CG.txt").read_text(encoding="utf-8").splitlines()[1:]
    for k, (row, line) in enumerate(zip(rows[:pairs], cg)):
        columns = line.split("\t")
        if row["source"] in counts:
            counts[row["source"]] += 1
        if columns[1] != str(k + 1) or columns[2] != row["source"]:
            return False
        if columns[3:6] != [str(counts["C"]), str(counts["U"]), str(counts["G"])]:
            return False
        if row["source"] != "-" and columns[8:10] != [f"{float(row['changes']):.2f}",
                                                      f"{float(row['length']):.2f}"]:
            return False
    trans = (cut / "Testlog_3_GATRpar.txt").read_text(encoding="utf-8").splitlines()[1:]
    return len(cg) == pairs and len(trans) == pairs


def check(batch, test, args, files, kills, rng, work, pairs):
    cut = work / f"cut{test}"
    if test in (1, 3):
        runs = 16 * 30 * pairs if test == 1 else 2 * pairs
        killed, resumed = interrupt_and_resume(batch, args, cut, kills, runs, rng)
        equal = (test1_consistent if test == 1 else test3_consistent)(cut, pairs)
    else:
        whole = work / f"whole{test}"
        assert run(batch, args, whole)
        runs = len(rows_without_times(whole / f"Testlog_{test}_vysledky.csv")) - 1
        killed, resumed = interrupt_and_resume(batch, args, cut, kills, runs, rng)
        equal = rows_without_times(whole / f"Testlog_{test}_vysledky.csv") == rows_without_times(
            cut / f"Testlog_{test}_vysledky.csv")
        for name in files:
            equal = equal and log_without_times(whole / name, test) == log_without_times(
                cut / name, test)
    leftovers = sorted(p.name for p in cut.iterdir() if p.suffix in (".run", ".part"))
    print(f"test {test}: {killed} kills, {resumed} resumes, files as expected: {equal}, "
          f"left: {leftovers}")
    return killed > 0 and equal and not leftovers


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--batch", required=True)
    parser.add_argument("--scenes", required=True)
    parser.add_argument("--kills", type=int, default=10)
    parser.add_argument("--seed", type=int, default=27)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    scene = str(pathlib.Path(options.scenes) / "b_random.sce")
    ok = True
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        for robot, count in (("point", 2), ("point", 3), ("car", 4)):
            subprocess.run([options.batch, "testset", "--scene", scene, "--robot", robot,
                            "--count", str(count), "--seed", "3", "--output",
                            str(work / f"{robot}{count}.mn")], check=True, stderr=subprocess.DEVNULL)
        # Test, set, the logs compared with an uninterrupted run, the pairs per planner.
        experiments = [
            (1, "point2", [], 1),
            (2, "point3", ["Testlog_porovnani_GA_GV.txt"], 3),
            (3, "car4", [], 2),
            (4, "car4", ["Testlog_4_RRT_Z.txt", "Testlog_4_RRT_R.txt"], 12),
        ]
        for test, set_name, files, pairs in experiments:
            args = ["--test", str(test), "--scene", scene, "--set", str(work / f"{set_name}.mn"),
                    "--seed", "5"]
            ok = check(options.batch, test, args, files, options.kills, rng, work, pairs) and ok
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
