"""Keeps docs/files.md true: runs its Python readers on files that travik-batch (and, for the
population, a small writer over the core) makes in a temporary folder, and checks what they read
against what the programs were given or report; checks the layouts, headers and messages the page
quotes against the programs' own files and messages."""

import argparse
import json
import math
import re
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ARGS = None


def doc_text():
    return Path(ARGS.doc).read_text(encoding="utf-8")


def fenced_blocks(language):
    return re.findall(r"^```" + language + r"\n(.*?)^```$", doc_text(), re.S | re.M)


def section(title):
    """The text of a "## " section of the page, up to the next one."""
    text = doc_text()
    start = text.index("\n## " + title)
    end = text.find("\n## ", start + 1)
    return text[start:] if end < 0 else text[start:end]


def readers():
    """The page's readers by name, each block run on its own as a reader would copy it."""
    found = {}
    for block in fenced_blocks("python"):
        names = {}
        exec(compile(block, "files.md", "exec"), names)
        readers_here = [n for n in names if n.startswith("read_")]
        if len(readers_here) != 1:
            raise AssertionError("a snippet must define one read_ function: %s" % readers_here)
        found[readers_here[0]] = names[readers_here[0]]
    return found


def header_record(start, goal, width, height, scale, marks=True):
    record = bytearray(1608)
    struct.pack_into("<7d", record, 0, *start, *goal, width, height, scale)
    if marks:
        struct.pack_into("<2I", record, 56, 0x89ABCDEF, 0x01234567)
    return bytes(record)


class Files(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.dir = Path(self._dir.name)
        self.readers = readers()

    def tearDown(self):
        self._dir.cleanup()

    def batch(self, *args, code=0):
        run = subprocess.run([ARGS.batch, *map(str, args)], cwd=self.dir, capture_output=True,
                             text=True, timeout=120)
        self.assertEqual(run.returncode, code, run.stderr)
        return run

    def scene(self, name="scene.sce", count=5, seed=3, **header):
        """A scene of count random rectangles, made by travik-batch over a hand-made header."""
        values = dict(start=(100.5, 200.25), goal=(800.75, 650.125), width=999.0, height=777.0,
                      scale=1.5)
        values.update(header)
        (self.dir / "base.sce").write_bytes(header_record(**values))
        self.batch("obstacles", "--scene", "base.sce", "--count", count, "--seed", seed,
                   "--output", name)
        return self.dir / name, values

    def test_the_snippets_use_struct_alone_and_read_each_binary_format(self):
        self.assertEqual(set(self.readers), {"read_scene", "read_population", "read_test_set"})
        for block in fenced_blocks("python"):
            imports = [l for l in block.splitlines() if re.match(r"\s*(import|from)\s", l)]
            self.assertEqual(imports, ["import struct"])

    def test_scene_reader_reads_what_obstacles_wrote(self):
        path, given = self.scene()
        scene = self.readers["read_scene"](path)
        self.assertEqual(scene["start"], given["start"])
        self.assertEqual(scene["goal"], given["goal"])
        self.assertEqual((scene["width"], scene["height"]), (given["width"], given["height"]))
        self.assertEqual(scene["scale"], given["scale"])
        self.assertEqual(len(scene["obstacles"]), 5)
        data = path.read_bytes()
        self.assertEqual(len(data), 6 * 1608)
        for k, obstacle in enumerate(scene["obstacles"]):
            # Axis-aligned rectangles: two distinct x and two distinct y.
            self.assertEqual(len(obstacle), 4)
            self.assertEqual(len({x for x, _ in obstacle}), 2)
            self.assertEqual(len({y for _, y in obstacle}), 2)
            # Slot n holds a copy of vertex 0, the later slots and the padding are zero.
            record = data[(k + 1) * 1608:(k + 2) * 1608]
            self.assertEqual(struct.unpack_from("<2d", record, 64), obstacle[0])
            self.assertEqual(record[80:1600], bytes(1520))
            self.assertEqual(record[1604:], bytes(4))
        self.assertEqual(data[64:1608], bytes(1544))

    def test_scene_start_and_goal_are_those_the_program_plans_between(self):
        path, _ = self.scene()
        scene = self.readers["read_scene"](path)
        self.batch("query", "--scene", path, "--planner", "gv", "--output", "q.json")
        result = json.loads((self.dir / "q.json").read_text())
        self.assertTrue(result["found"])
        self.assertEqual((result["segments"][0]["x1"], result["segments"][0]["y1"]),
                         scene["start"])
        self.assertEqual((result["segments"][-1]["x2"], result["segments"][-1]["y2"]),
                         scene["goal"])

    def test_scene_without_marks_reads_with_scale_one(self):
        (self.dir / "old.sce").write_bytes(
            header_record((1, 2), (3, 4), 500.0, 400.0, 7.0, marks=False))
        self.assertEqual(self.readers["read_scene"](self.dir / "old.sce")["scale"], 1.0)
        # The program reads it so too, and writes the scale it read.
        self.batch("obstacles", "--scene", "old.sce", "--count", 1, "--output", "new.sce")
        self.assertEqual(self.readers["read_scene"](self.dir / "new.sce")["scale"], 1.0)

    def test_scene_reading_stops_at_a_record_with_too_few_vertices(self):
        path, _ = self.scene(count=3)
        data = bytearray(path.read_bytes())
        struct.pack_into("<i", data, 2 * 1608 + 1600, 2)
        path.write_bytes(bytes(data))
        self.assertEqual(len(self.readers["read_scene"](path)["obstacles"]), 1)
        # The program keeps the obstacles before it as well: one, plus one it adds.
        self.batch("obstacles", "--scene", path, "--count", 1, "--output", "more.sce")
        self.assertEqual(len(self.readers["read_scene"](self.dir / "more.sce")["obstacles"]), 2)

    def test_test_set_reader_reads_what_testset_wrote(self):
        path, given = self.scene(count=3)
        for robot, code, headings in [("point", 2, 0), ("car", 3, 1), ("tractor", 4, 3),
                                      ("diff", 5, 1)]:
            with self.subTest(robot=robot):
                name = robot + ".mn"
                self.batch("testset", "--scene", path, "--robot", robot, "--count", 6,
                           "--seed", 4, "--output", name)
                kind, configurations = self.readers["read_test_set"](self.dir / name)
                self.assertEqual(kind, robot)
                self.assertEqual(len(configurations), 6)
                data = (self.dir / name).read_bytes()
                self.assertEqual(len(data), 7 * 40)
                self.assertEqual(struct.unpack_from("<d", data, 0), (float(code),))
                self.assertEqual(data[8:40], bytes(32))
                for k, c in enumerate(configurations):
                    self.assertEqual(len(c), 2 + headings)
                    self.assertTrue(0 < c[0] < given["width"] and 0 < c[1] < given["height"])
                    self.assertTrue(all(math.isfinite(v) for v in c))
                    unused = data[(k + 1) * 40 + 16 + 8 * headings:(k + 2) * 40]
                    self.assertEqual(unused, bytes(len(unused)))
                    if robot == "tractor":
                        self.assertEqual(c[3:], (c[2], c[2]))
                # The benchmark log reports the kind and the pairs the program read.
                planner = "gv" if robot == "point" else "rrt-b"
                self.batch("benchmark", "--scene", path, "--set", name, "--planners", planner,
                           "--time-limit", 0.05, "--output", robot + ".log")
                log = (self.dir / (robot + ".log")).read_text()
                self.assertIn("\nrobot type %d\n" % code, log)
                self.assertIn("\n3 runs per planner\n", log)

    def test_population_reader_reads_what_the_window_saves(self):
        path, _ = self.scene()
        writer = subprocess.run([ARGS.population_writer, path, self.dir / "GA.pop", "7", "11"],
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(writer.returncode, 0, writer.stderr)
        written = []
        for line in writer.stdout.splitlines():
            values = line.split()
            xy = [float(v) for v in values[1:]]
            self.assertEqual(len(xy), 2 * int(values[0]))
            written.append(list(zip(xy[0::2], xy[1::2])))
        self.assertEqual(len(written), 7)
        self.assertEqual((self.dir / "GA.pop").stat().st_size, 7 * 4808)
        self.assertEqual(self.readers["read_population"](self.dir / "GA.pop"), written)

    def test_readers_refuse_with_the_messages_the_page_quotes(self):
        path, _ = self.scene(count=1)
        scene = path.read_bytes()
        no_size = bytearray(scene)
        struct.pack_into("<d", no_size, 32, 0.0)
        kind = struct.pack("<d", 3.0) + bytes(32)
        nan = bytearray(kind + bytes(40))
        struct.pack_into("<d", nan, 48, float("nan"))
        cases = [
            ("short.sce", scene[:1000], "scene", "Čtení za koncem souboru: FILE"),
            ("nosize.sce", bytes(no_size), "scene", "Soubor není soubor scény: FILE"),
            ("empty.mn", b"", "set", "Soubor není testovací množina (je prázdný): FILE"),
            ("kind7.mn", struct.pack("<d", 7.0) + bytes(32), "set",
             "Soubor není testovací množina (neznámý typ robota): FILE"),
            ("cut.mn", kind + bytes(39), "set", "Neúplný záznam na konci souboru: FILE"),
            ("nan.mn", bytes(nan), "set",
             "Soubor není testovací množina (neplatná konfigurace č. K: x a y musí být od -1e9 "
             "do 1e9, natočení konečná čísla): FILE"),
        ]
        for name, content, role, message in cases:
            with self.subTest(file=name):
                self.assertTrue('"%s"' % message in doc_text(), message + " is not quoted")
                message = message.replace("č. K", "č. 1")
                (self.dir / name).write_bytes(content)
                if role == "scene":
                    run = self.batch("testset", "--scene", name, "--output", "x.mn", code=1)
                else:
                    run = self.batch("benchmark", "--scene", path, "--set", name, "--output",
                                     "x.log", code=1)
                self.assertIn(message.replace("FILE", name), run.stderr)
                # The page's reader refuses it as well.
                reader = self.readers["read_scene" if role == "scene" else "read_test_set"]
                if name != "nosize.sce" and name != "nan.mn":
                    with self.assertRaises(ValueError):
                        reader(self.dir / name)

    def test_results_side_files_and_logs_have_the_layout_the_page_gives(self):
        path, _ = self.scene(count=2)
        self.batch("testset", "--scene", path, "--robot", "car", "--count", 2, "--seed", 5,
                   "--output", "car.mn")
        self.batch("experiment", "--test", 4, "--scene", path, "--set", "car.mn", "--seed", 5,
                   "--max-run", 0.2, "--output-dir", "out")
        out = self.dir / "out"
        results = (out / "Testlog_4_vysledky.csv").read_text().splitlines()
        header = [b for b in fenced_blocks("text") if b.startswith("experiment,planner,")]
        self.assertEqual([results[0] + "\n"], header)
        columns = re.findall(r"^\| \d+ \| `(\w+)` \|", section("Per-pair results"), re.M)
        self.assertEqual(results[0].split(","), columns)
        # Two ordered pairs, each run by both variants.
        rows = [r.split(",") for r in results[1:]]
        self.assertEqual([(r[0], r[1], r[2], r[3], r[4]) for r in rows],
                         [("4", "RRT-Z", "0", "0", "1"), ("4", "RRT-Z", "1", "1", "0"),
                          ("4", "RRT-R", "0", "0", "1"), ("4", "RRT-R", "1", "1", "0")])
        # The side file's keys: the common ones, Test 4's own, then stopped.
        keys = []
        table = section("Side files").split("| Key | Value |")[1].split("\n\n")[0]
        for row in re.findall(r"^\| (.*?) \|", table, re.M):
            if "only:" in row and not row.startswith(("Test 4 only:", "A car's set only:")):
                continue
            keys += re.findall(r"`(\w+)`", row)
        meta = (out / "Testlog_4_vysledky.csv.meta").read_text()
        self.assertEqual([line.split("=", 1)[0] for line in meta.splitlines()], keys)
        for log, header_text in [("Testlog_4_RRT_Z.txt", "test RRT-Z pro robot typu 3 ze dne "),
                                 ("Testlog_4_RRT_R.txt", "test RRT-R pro robot typu 3 ze dne ")]:
            with self.subTest(log=log):
                self.assertEqual((out / (log + ".meta")).read_text(), meta)
                lines = (out / log).read_text().splitlines()
                self.assertRegex(lines[0], "^" + re.escape(header_text) +
                                 r"\d{1,2}\.\d{1,2}\.\d{4} \d{1,2}:\d\d:\d\d$")
                self.assertEqual(len(lines), 3)
                for line in lines[1:]:
                    self.assertRegex(line, r"^\d+\.\d{9}\t(Cesta nenalezena|"
                                           r"\d+\.\d+\t\d+\.\d+\t\d+\.\d{9})$")

    def test_query_output_has_the_members_and_poses_the_page_gives(self):
        path, _ = self.scene()
        self.batch("query", "--scene", path, "--planner", "gv", "--output", "q.json",
                   "--poses-output", "p.csv")
        result = json.loads((self.dir / "q.json").read_text())
        example = json.loads(fenced_blocks("json")[0])
        self.assertEqual(list(result), list(example))
        self.assertEqual(list(result["metrics"]), list(example["metrics"]))
        poses = (self.dir / "p.csv").read_text().splitlines()
        self.assertEqual(poses[0], "pose,x,y,distance")
        self.assertEqual([[float(v) for v in row.split(",")[1:]] for row in poses[1:]],
                         result["poses"])


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--doc", required=True)
    parser.add_argument("--batch", required=True)
    parser.add_argument("--population-writer", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
