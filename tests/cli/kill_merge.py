#!/usr/bin/env python3
"""Kills a real travik-batch merge with SIGKILL at seeded random points of its writing, over a
folder that holds an earlier merged run, and checks each time that every file there is whole, the
old one or the new, and that side files never stand beside files of another run. A merge run again
afterwards leaves the new run's files and no temporary file."""

import argparse
import ctypes
import os
import pathlib
import random
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile

# What a writer does to a folder's entries, as inotify reports it.
IN_MODIFY, IN_CLOSE_WRITE, IN_MOVED_FROM, IN_MOVED_TO, IN_CREATE, IN_DELETE = (
    0x2, 0x8, 0x40, 0x80, 0x100, 0x200)
WATCHED = IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE | IN_DELETE
EVENT = struct.Struct("iIII")


class Watch:
    """The events of one folder, read as they come."""

    def __init__(self, folder):
        self.libc = ctypes.CDLL("libc.so.6", use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_CLOEXEC)
        if self.fd < 0 or self.libc.inotify_add_watch(self.fd, str(folder).encode(), WATCHED) < 0:
            sys.exit(f"inotify: {os.strerror(ctypes.get_errno())}")

    def events(self, process):
        """The number of events read now; waits while the process runs and none came."""
        while True:
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if ready:
                data = os.read(self.fd, 65536)
                count = offset = 0
                while offset < len(data):
                    length = EVENT.unpack_from(data, offset)[3]
                    offset += EVENT.size + length
                    count += 1
                return count
            if process.poll() is not None:
                return 0

    def close(self):
        os.close(self.fd)


def files(folder):
    return {p.name: p.read_bytes() for p in folder.iterdir() if p.suffix != ".part"}


def merge(batch, shards, out, kill_after=None):
    """Merges the shards into out; with kill_after, kills the merge after that many events in out.
    Returns True when it ran to its end."""
    watch = Watch(out) if kill_after is not None else None
    process = subprocess.Popen([batch, "merge", "--output-dir", str(out), *map(str, shards)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seen = 0
    if watch is not None:
        while process.poll() is None and seen < kill_after:
            seen += watch.events(process)
        if seen >= kill_after:
            process.send_signal(signal.SIGKILL)
        watch.close()
    _, errors = process.communicate()
    if process.returncode == -signal.SIGKILL:
        return False
    if process.returncode != 0:
        sys.exit(f"travik-batch merge ended with {process.returncode}: {errors.decode()}")
    return True


def count_events(batch, shards, folder):
    """The events a whole merge over a copy of folder makes."""
    watch = Watch(folder)
    process = subprocess.Popen([batch, "merge", "--output-dir", str(folder), *map(str, shards)],
                               stdout=subprocess.DEVNULL)
    total = 0
    while process.poll() is None:
        total += watch.events(process)
    total += watch.events(process)
    watch.close()
    return total


def state_ok(found, old, new):
    """Every file whole, old or new; a side file beside data files of its own run only; the
    results' side file, which says the folder is finished, only beside all others."""
    data = [n for n in new if not n.endswith(".meta")]
    side = [n for n in new if n.endswith(".meta")]
    for name in data:
        if found.get(name) not in (old[name], new[name]):
            return f"{name}: neither the old file nor the new"
    for name in side:
        if name in found and found[name] not in (old[name], new[name]):
            return f"{name}: neither the old side file nor the new"
    for which, run in (("old", old), ("new", new)):
        if any(found.get(n) == run[n] for n in side) and any(found[n] != run[n] for n in data):
            return f"a side file of the {which} run beside another run's files"
    results_meta = next(n for n in side if n.startswith("Testlog_4_vysledky"))
    if results_meta in found and any(n not in found for n in side):
        return "the results' side file without the others"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--batch", required=True)
    parser.add_argument("--scenes", required=True)
    parser.add_argument("--kills", type=int, default=12)
    parser.add_argument("--attempts", type=int, default=40)
    parser.add_argument("--seed", type=int, default=31)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    scene = str(pathlib.Path(options.scenes) / "b_random.sce")
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        subprocess.run([options.batch, "testset", "--scene", scene, "--robot", "car", "--count",
                        "3", "--seed", "3", "--output", str(work / "car3.mn")], check=True,
                       stderr=subprocess.DEVNULL)
        shards = {}
        for seed in ("9", "5"):
            shards[seed] = []
            for k in ("1/2", "2/2"):
                out = work / f"s{seed}_{k[0]}"
                subprocess.run([options.batch, "experiment", "--test", "4", "--scene", scene,
                                "--set", str(work / "car3.mn"), "--seed", seed, "--shard", k,
                                "--threads", "1", "--output-dir", str(out)], check=True,
                               stderr=subprocess.DEVNULL)
                shards[seed].append(out)
        # The earlier run the merges overwrite, and the files a whole new merge leaves.
        old_dir, new_dir = work / "old", work / "new"
        assert merge(options.batch, shards["9"], old_dir)
        assert merge(options.batch, shards["5"], new_dir)
        old, new = files(old_dir), files(new_dir)
        assert set(old) == set(new) and old != new
        probe = work / "probe"
        shutil.copytree(old_dir, probe)
        events = count_events(options.batch, shards["5"], probe)
        killed = 0
        failures = []
        for attempt in range(options.attempts):
            if killed >= options.kills:
                break
            cut = work / f"cut{attempt}"
            shutil.copytree(old_dir, cut)
            if merge(options.batch, shards["5"], cut, kill_after=rng.randint(1, events)):
                continue
            killed += 1
            problem = state_ok(files(cut), old, new)
            if problem:
                failures.append(f"kill {killed}: {problem}")
            # Merged again, the folder holds the new run alone.
            assert merge(options.batch, shards["5"], cut)
            if files(cut) != new or any(p.suffix == ".part" for p in cut.iterdir()):
                failures.append(f"kill {killed}: the merge run again left other files")
            shutil.rmtree(cut)
        print(f"merge: {killed} kills over {events} events, failures: {failures}")
    sys.exit(0 if killed > 0 and not failures else 1)


if __name__ == "__main__":
    main()
