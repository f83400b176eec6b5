"""The other commands of travik-batch from Python: testset, obstacles, merge and benchmark, with
the command line's keywords and its results."""

import os
import subprocess

import pytest

import travik

SCENE = os.path.join(os.environ["TRAVIK_SCENES"], "b_random.sce")
BATCH = os.environ["TRAVIK_BATCH"]


def batch(*arguments):
    subprocess.run([BATCH, *arguments], check=True, capture_output=True)


def column(rows, name):
    return list(rows[name]) if hasattr(rows, "columns") else [r[name] for r in rows]


def test_the_commands_keywords_are_listed():
    assert [p["name"] for p in travik.parameters("obstacles")] == ["obstacles", "seed"]
    assert [p["name"] for p in travik.parameters("test_set")] == ["count", "seed", "clearance"]


def test_testset_writes_the_set_the_command_line_writes(tmp_path):
    path = travik.testset(SCENE, tmp_path / "py.mn", travik.Car(), count=4, seed=3, clearance=5)
    assert path == str(tmp_path / "py.mn")
    batch("testset", "--scene", SCENE, "--robot", "car", "--count", "4", "--seed", "3",
          "--clearance", "5", "--output", str(tmp_path / "cli.mn"))
    assert (tmp_path / "py.mn").read_bytes() == (tmp_path / "cli.mn").read_bytes()
    assert len(travik.TestSet.load(path)) == 4
    points = travik.testset(travik.Scene.load(SCENE), tmp_path / "p.mn", "point", count=2)
    assert travik.TestSet.load(points).robot == "point"


def test_obstacles_are_added_to_a_copy_as_the_command_line_adds_them(tmp_path):
    scene = travik.Scene(999, 999)
    path = travik.obstacles(scene, tmp_path / "py.sce", obstacles=6, seed=2)
    assert scene.obstacles == [] and scene.file == ""
    scene.save(tmp_path / "empty.sce")
    batch("obstacles", "--scene", str(tmp_path / "empty.sce"), "--count", "6", "--seed", "2",
          "--output", str(tmp_path / "cli.sce"))
    assert (tmp_path / "py.sce").read_bytes() == (tmp_path / "cli.sce").read_bytes()
    assert len(travik.Scene.load(path).obstacles) == 6


@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda d: travik.testset(SCENE, d / "a.mn", count=0), ValueError, "count"),
        (lambda d: travik.testset(SCENE, d / "a.mn", max_run=3), TypeError, "max_run"),
        (lambda d: travik.testset(SCENE, d / "a.mn", "boat"), ValueError, "boat"),
        (lambda d: travik.testset(d / "none.sce", d / "a.mn"), travik.FileError, "none.sce"),
        (lambda d: travik.obstacles(SCENE, d / "a.sce", clearance=3), TypeError, "clearance"),
        (lambda d: travik.obstacles(SCENE, d / "a.sce", obstacles=0), ValueError, "obstacles"),
        (lambda d: travik.obstacles(SCENE, d / "no" / "a.sce", obstacles=1), travik.FileError,
         "a.sce"),
        (lambda d: travik.merge([d]), travik.FileError, ""),
        (lambda d: travik.benchmark(SCENE, d / "none.mn"), travik.FileError, "none.mn"),
    ],
)
def test_refusals_are_the_packages_exceptions(tmp_path, call, error, message):
    with pytest.raises(error, match=message):
        call(tmp_path)


def test_merged_shards_are_the_whole_run(tmp_path):
    # The shards and the whole run read the same set file, as the shards' check asks.
    test_set = travik.testset(SCENE, tmp_path / "set.mn", "car", count=4, seed=3)
    whole = travik.run_experiment(4, SCENE, test_set, seed=5, max_run=10,
                                  output_dir=tmp_path / "whole")
    for k in (1, 2):
        travik.run_experiment(4, SCENE, test_set, seed=5, max_run=10, shard=f"{k}/2",
                              output_dir=tmp_path / f"shard{k}")
    # The folder holds an earlier merge of another test: its rows are not the ones returned.
    (tmp_path / "merged").mkdir()
    (tmp_path / "merged" / "Testlog_2_vysledky.csv").write_text("not these rows\n")
    (tmp_path / "merged" / "Testlog_2_vysledky.csv.meta").write_text("experiment=2\n")
    merged = travik.merge([tmp_path / "shard1", tmp_path / "shard2"], tmp_path / "merged")
    for name in ("planner", "pair", "solved", "length", "changes", "nodes"):
        assert column(merged, name) == column(whole, name), name
    assert (tmp_path / "merged" / "Testlog_4_RRT_Z.txt").exists()


def without_times(rows):
    return [{k: v for k, v in r.items() if k != "time"} for r in rows]


def as_dicts(rows):
    return rows.to_dict("records") if hasattr(rows, "columns") else rows


def test_benchmark_runs_as_the_command_line_runs(tmp_path):
    # Short drives in an empty scene: found long before the limit, so a seed repeats them.
    empty = os.path.join(os.environ["TRAVIK_SCENES"], "a_empty.sce")
    test_set = travik.TestSet("car", [(100, 100, 0), (150, 100, 0), (300, 300, 1), (300, 350, 1.5)])
    test_set.save(tmp_path / "set.mn")
    rows = travik.benchmark(empty, test_set, planners=["rrt-z", "sampling-a"], seed=4,
                            time_limit=30, output=tmp_path / "py.log")
    batch("benchmark", "--scene", empty, "--set", str(tmp_path / "set.mn"), "--planners",
          "rrt-z,sampling-a", "--seed", "4", "--time-limit", "30", "--output",
          str(tmp_path / "cli.log"))
    cli = travik._benchmark_runs((tmp_path / "cli.log").read_text(encoding="utf-8"))
    assert len(cli) == 4  # two consecutive pairs, two planners
    got = as_dicts(rows)
    assert without_times(got) == without_times(cli)
    assert [r["planner"] for r in got] == ["travik_rrt_z"] * 2 + ["travik_sampling_a"] * 2
    assert {r["status"] for r in got} == {"Exact solution"}
    assert all(0 <= r["time"] for r in got) and [r["pair"] for r in got] == [0, 1, 0, 1]
    assert (tmp_path / "py.log").read_text(encoding="utf-8").startswith("Travik version")


def test_benchmark_names_the_planners_of_the_planner_table():
    robots, points = travik._core.benchmark_planners(False), travik._core.benchmark_planners(True)
    assert robots[:8] == ["rrt-b", "rrt-z", "rrt-r", "sampling-f", "sampling-d", "sampling-a",
                          "sampling-b", "trans"]
    assert points[:2] == ["gv", "ga"]
    commands = {p["command"]: p["holonomic"] for p in travik._core.planners()}
    assert all(not commands[n.rsplit("-", 1)[0] if n not in commands else n] for n in robots)
    assert all(commands[n] for n in points)
    assert ", ".join(f'``"{n}"``' for n in robots) + " for a robot's set" in travik.benchmark.__doc__


@pytest.mark.parametrize(
    "kwargs, error, message",
    [
        ({"planners": ["boat"]}, ValueError, "planners takes"),
        ({"planners": ["gv"]}, ValueError, "neplánuje"),
        ({"time_limit": 0}, ValueError, "time-limit"),
        ({"time_limit": "5"}, TypeError, "time_limit"),
        ({"seed": -1}, ValueError, '"seed"'),
    ],
)
def test_benchmark_refuses_wrong_values(tmp_path, kwargs, error, message):
    test_set = travik.TestSet("car", [(100, 100, 0), (200, 200, 0)])
    with pytest.raises(error, match=message):
        travik.benchmark(SCENE, test_set, **kwargs)


def test_a_scene_without_a_file_handed_to_a_command_still_names_none(tmp_path):
    scene = travik.Scene.load(SCENE)
    scene.remove_obstacle(0)
    travik.testset(scene, tmp_path / "set.mn", "car", count=2, seed=1)
    travik.run_experiment(4, scene, tmp_path / "set.mn", seed=5, max_run=1,
                          output_dir=tmp_path / "out")
    # Its temporary file is gone: a scene naming it could not be planned in any more.
    assert scene.file == ""
    assert travik.visibility_graph(scene, (162.096, 610.711), (703.294, 602.911)).found
