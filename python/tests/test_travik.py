"""The Python module against the core and travik-batch: same results, errors as exceptions, runs
that stop on Ctrl+C and leave the GIL to other threads."""

import gc
import json
import os
import signal
import subprocess
import threading

import numpy as np
import pytest

import travik

SCENE = os.path.join(os.environ["TRAVIK_SCENES"], "b_random.sce")
BATCH = os.environ["TRAVIK_BATCH"]
START = (162.096, 610.711, -2.0754)
GOAL = (703.294, 602.911, -0.7267)


def without_times(document: dict) -> dict:
    return {k: v for k, v in document.items() if k not in ("seconds", "program")}


@pytest.mark.parametrize(
    "planner, call, options",
    [
        ("gv", lambda s: travik.visibility_graph(s, START[:2], GOAL[:2], seed=3), []),
        ("rrt", lambda s: travik.rrt(s, travik.Car(), START, GOAL, seed=7, variant="Z"),
         ["--robot", "car", "--rrt-variant", "Z"]),
        ("sampling", lambda s: travik.sampling(s, travik.Car(), START, GOAL, seed=7),
         ["--robot", "car"]),
    ],
)
def test_seeded_query_equals_travik_batch(tmp_path, planner, call, options):
    result = call(travik.Scene.load(SCENE))
    assert result.found
    points = 2 if planner == "gv" else 3
    out = tmp_path / "path.json"
    subprocess.run(
        [BATCH, "query", "--scene", SCENE, "--planner", planner,
         "--start", ",".join(map(str, START[:points])), "--goal", ",".join(map(str, GOAL[:points])),
         "--seed", "3" if planner == "gv" else "7", "--output", str(out), *options],
        check=True)
    expected = json.loads(out.read_text())
    got = json.loads(result.to_json())
    assert without_times(got) == without_times(expected)
    assert got["program"] == "travik"
    assert result.metrics == expected["metrics"]
    assert result.path.poses.shape == (len(expected["poses"]), points)
    np.testing.assert_array_equal(result.path.poses[:, :2],
                                  np.array(expected["poses"])[:, :2])


def test_file_errors_carry_the_core_message(tmp_path):
    with pytest.raises(travik.FileError, match="Soubor nelze otevřít"):
        travik.Scene.load(str(tmp_path / "missing.sce"))
    bad = tmp_path / "bad.mn"
    bad.write_bytes(b"\x00" * 7)
    with pytest.raises(travik.FileError, match="bad.mn"):
        travik.TestSet.load(str(bad))
    assert issubclass(travik.FileError, OSError)


@pytest.mark.parametrize(
    "kwargs, message",
    [
        ({"action_time": 0}, "action_time"),
        ({"goal_distance": -1}, "goal_distance"),
        ({"variant": "Q"}, "variant"),
    ],
)
def test_out_of_range_parameters_name_themselves(kwargs, message):
    scene = travik.Scene.load(SCENE)
    with pytest.raises(ValueError, match=message):
        travik.rrt(scene, travik.Car(), START, GOAL, **kwargs)


def test_unknown_parameter_is_a_type_error():
    with pytest.raises(TypeError, match="action_tme"):
        travik.rrt(travik.Scene.load(SCENE), travik.Car(), START, GOAL, action_tme=5)


def test_parameters_list_names_defaults_and_ranges():
    rrt = {p["name"]: p for p in travik.parameters("rrt")}
    assert rrt["action_time"]["default"] == 5
    assert rrt["variant"]["default"] == "B"
    assert "range" in rrt["goal_distance"]
    genetic = {p["name"]: p for p in travik.parameters("genetic")}
    assert genetic["clearance"]["default"] == 10


def test_test_set_takes_the_test_bench_keywords(tmp_path):
    assert [p["name"] for p in travik.parameters("test_set")] == ["count", "seed", "clearance"]
    assert [p["name"] for p in travik.parameters("experiment")] == ["seed", "clearance", "max_run"]
    scene = travik.Scene.load(SCENE)
    by_keyword = travik.TestSet.generate(scene, "car", count=3, seed=3)
    by_position = travik.TestSet.generate(scene, "car", 3, 3, 10.0)
    np.testing.assert_array_equal(by_keyword.configurations, by_position.configurations)
    subprocess.run([BATCH, "testset", "--scene", SCENE, "--count", "3", "--seed", "3",
                    "--output", str(tmp_path / "batch.mn")], check=True)
    np.testing.assert_array_equal(travik.TestSet.load(str(tmp_path / "batch.mn")).configurations,
                                  by_keyword.configurations)
    with pytest.raises(ValueError, match="count"):
        travik.TestSet.generate(scene, "car", count=0)
    with pytest.raises(TypeError, match="max_run"):
        travik.TestSet.generate(scene, "car", max_run=5)
    with pytest.raises(TypeError, match="count"):
        travik.TestSet.generate(scene, "car", 3, count=3)


def boxed_goal_scene():
    """A goal inside a closed box of obstacles: no planner can reach it."""
    scene = travik.Scene(400, 400)
    for box in ([(240, 240), (360, 240), (360, 250), (240, 250)],
                [(240, 350), (360, 350), (360, 360), (240, 360)],
                [(240, 240), (250, 240), (250, 360), (240, 360)],
                [(350, 240), (360, 240), (360, 360), (350, 360)]):
        scene.add_obstacle(np.array(box, dtype=float))
    return scene


def test_ctrl_c_stops_a_run_and_raises_when_it_has_ended():
    reported = threading.Event()

    def interrupt():
        reported.wait()
        os.kill(os.getpid(), signal.SIGINT)

    sender = threading.Thread(target=interrupt)
    sender.start()
    with pytest.raises(KeyboardInterrupt):
        travik.rrt(boxed_goal_scene(), travik.Car(), (50, 50, 0), (300, 300, 0), seed=1,
                   time_limit=120, progress=lambda state: reported.set())
    sender.join()


def test_other_threads_run_while_a_planner_runs():
    stop = threading.Event()
    count = [0]

    def spin():
        while not stop.is_set():
            count[0] += 1

    spinner = threading.Thread(target=spin)
    spinner.start()
    before = count[0]
    result = travik.rrt(boxed_goal_scene(), travik.Car(), (50, 50, 0), (300, 300, 0), seed=1,
                        time_limit=0.5)
    during = count[0] - before
    stop.set()
    spinner.join()
    assert not result.found
    assert during > 1000


def test_arrays_outlive_their_result():
    result = travik.rrt(travik.Scene.load(SCENE), travik.Car(), START, GOAL, seed=7, variant="Z")
    poses = result.path.poses
    tree = result.samples["Velikost stromu"]["RRT"]
    del result
    gc.collect()
    assert poses.shape[1] == 3 and poses.shape[0] > 10
    assert np.isfinite(poses).all()
    np.testing.assert_allclose(poses[0], START)
    assert tree.shape[1] == 2 and len(tree) >= 1 and (tree[:, 1] >= 1).all()


def test_scene_built_in_memory_saves_and_loads(tmp_path):
    scene = travik.Scene(300, 200)
    scene.add_obstacle([(10, 10), (50, 10), (30, 40)])
    scene.start = (5, 5)
    scene.goal = (250, 150)
    path = tmp_path / "s.sce"
    scene.save(str(path))
    again = travik.Scene.load(str(path))
    assert (again.width, again.height, again.start, again.goal) == (300, 200, (5, 5), (250, 150))
    np.testing.assert_array_equal(again.obstacles[0], [[10, 10], [50, 10], [30, 40]])
    with pytest.raises(ValueError):
        scene.add_obstacle([(1, 1), (2, 2)])
    result = travik.visibility_graph(scene)
    assert result.found and result.path.poses.shape[1] == 2


def test_test_set_round_trip_and_experiment(tmp_path):
    scene = travik.Scene.load(SCENE)
    test_set = travik.TestSet.generate(scene, "car", 3, 3, 10.0)
    assert len(test_set) == 3 and test_set.robot == "car"
    assert test_set.configurations.shape == (3, 3)
    test_set.save(str(tmp_path / "set.mn"))
    again = travik.TestSet.load(str(tmp_path / "set.mn"))
    np.testing.assert_array_equal(again.configurations, test_set.configurations)

    rows = travik.run_experiment(4, SCENE, str(tmp_path / "set.mn"), seed=5, max_run=10,
                                 output_dir=str(tmp_path / "out"))
    planners = list(rows["planner"]) if hasattr(rows, "columns") else [r["planner"] for r in rows]
    assert sorted(set(planners)) == ["RRT-R", "RRT-Z"]
    assert (tmp_path / "out" / "Testlog_4_RRT_Z.txt").exists()

    # A finished run leaves nothing to continue; another seed is refused with the reason.
    with pytest.raises(travik.FileError, match="není nedokončený běh testu 4"):
        travik.run_experiment(4, SCENE, str(tmp_path / "set.mn"), seed=5, max_run=10,
                              output_dir=str(tmp_path / "out"), resume=True)
    with pytest.raises(ValueError, match="output_dir"):
        travik.run_experiment(4, SCENE, str(tmp_path / "set.mn"), resume=True)


def test_experiment_resumes_a_cut_run(tmp_path):
    test_set = travik.TestSet.generate(travik.Scene.load(SCENE), "car", 3, 3, 10.0)
    whole = travik.run_experiment(4, SCENE, test_set, seed=5, max_run=10,
                                  output_dir=str(tmp_path / "whole"))
    # The run as a kill after two rows leaves it: its mark, two rows and a cut third.
    out = tmp_path / "cut"
    out.mkdir()
    meta = (tmp_path / "whole" / "Testlog_4_vysledky.csv.meta").read_text(encoding="utf-8")
    (out / "Testlog_4_vysledky.csv.run").write_text(meta[:meta.index("stopped=")],
                                                    encoding="utf-8")
    lines = (tmp_path / "whole" / "Testlog_4_vysledky.csv").read_text(encoding="utf-8")
    lines = lines.splitlines(keepends=True)
    (out / "Testlog_4_vysledky.csv").write_text("".join(lines[:3]) + lines[3][:10],
                                                encoding="utf-8")
    with pytest.raises(travik.FileError, match="seed: přerušený běh 5, nyní 6"):
        travik.run_experiment(4, SCENE, test_set, seed=6, max_run=10, output_dir=str(out),
                              resume=True)
    rows = travik.run_experiment(4, SCENE, test_set, seed=5, max_run=10, output_dir=str(out),
                                 resume=True)
    key = ["planner", "pair", "solved", "length", "changes", "nodes"]
    if hasattr(rows, "columns"):
        assert rows[key].equals(whole[key])
    else:
        assert [[r[k] for k in key] for r in rows] == [[r[k] for k in key] for r in whole]
    assert not (out / "Testlog_4_vysledky.csv.run").exists()


def test_case_graph_learns_across_queries():
    empty = os.path.join(os.environ["TRAVIK_SCENES"], "a_empty.sce")
    graph = travik.CaseGraph(travik.Scene.load(empty), travik.Car())
    start, goal = (100, 100, 0), (800, 700, 0)
    first = graph.query(start, goal, seed=1)
    assert first.found and first.source in "UG" and first.metrics["valid"]
    again = graph.query(start, goal, seed=2)
    assert again.found and again.source == "C"
    with pytest.raises(ValueError, match="mimo scénu"):
        graph.query((1e6, 0, 0), goal)
