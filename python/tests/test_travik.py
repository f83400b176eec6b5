"""The Python module against the core and travik-batch: same results, errors as exceptions, runs
that stop on Ctrl+C and leave the GIL to other threads."""

import gc
import json
import os
import pathlib
import signal
import subprocess
import threading
import warnings
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import travik
from helpers import boxed_goal_scene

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


def test_scene_whose_file_is_gone_still_plans_and_records_its_bytes(tmp_path):
    path = tmp_path / "s.sce"
    path.write_bytes(pathlib.Path(SCENE).read_bytes())
    scene = travik.Scene.load(path)
    named = json.loads(travik.visibility_graph(scene, START[:2], GOAL[:2]).to_json())
    path.unlink()
    gone = json.loads(travik.visibility_graph(scene, START[:2], GOAL[:2]).to_json())
    assert named["scene"]["file"] == str(path)
    assert gone["scene"]["file"] is None
    assert gone["scene"]["sha256"] == named["scene"]["sha256"]
    assert gone["poses"] == named["poses"]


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
    assert not result.found and result.status == "time_limit"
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


@pytest.mark.parametrize("points, message", [
    ([(10, 10), (float("nan"), 10), (30, 40)], "konečné číslo"),
    ([(10, 10), (50, -float("inf")), (30, 40)], "konečné číslo"),
    ([(10, 10), (-1e300, 10), (30, 40)], "konečné číslo"),
    ([(100, 100), (200, 200), (200, 100), (100, 200)], "se kříží"),
])
def test_obstacle_outside_the_file_bounds_or_crossing_itself_is_refused(points, message):
    scene = travik.Scene(300, 300)
    with pytest.raises(ValueError, match=message):
        scene.add_obstacle(points)
    assert scene.obstacles == []


@pytest.mark.parametrize("size", [1e6, float("inf"), float("nan"), 0.5])
def test_scene_size_outside_the_file_range_is_refused(size):
    with pytest.raises(ValueError, match="width"):
        travik.Scene(size, 100)
    with pytest.raises(ValueError, match="height"):
        travik.Scene(100, size)


@pytest.mark.parametrize("point", [(float("nan"), 5), (5, float("inf")), (1e300, 5)])
def test_start_or_goal_the_file_cannot_hold_is_refused(point):
    scene = travik.Scene(300, 300)
    with pytest.raises(ValueError, match="start"):
        scene.start = point
    with pytest.raises(ValueError, match="goal"):
        scene.goal = point
    assert (scene.start, scene.goal) == ((0, 0), (300, 300))


def test_largest_scene_saves_and_loads(tmp_path):
    scene = travik.Scene(99999, 1)
    scene.save(str(tmp_path / "s.sce"))
    assert travik.Scene.load(str(tmp_path / "s.sce")).width == 99999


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


def test_experiment_stopped_by_its_callback_resumes(tmp_path):
    """A run its progress callback stops raises the callback's exception, keeps its mark, and
    continued gives the rows of a whole run."""
    test_set = travik.TestSet.generate(travik.Scene.load(SCENE), "car", 3, 3, 10.0)
    whole = travik.run_experiment(4, SCENE, test_set, seed=5, max_run=10,
                                  output_dir=str(tmp_path / "whole"))

    class Stop(Exception):
        pass

    def stop(state):
        raise Stop(state["name"])

    out = tmp_path / "stopped"
    with pytest.raises(Stop):
        travik.run_experiment(4, SCENE, test_set, seed=5, max_run=10, output_dir=str(out),
                              progress=stop)
    assert (out / "Testlog_4_vysledky.csv.run").exists()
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


def blocked_scene():
    """One obstacle over all but a strip along the border narrower than the GA's clearance: the
    GA finds no room for its genes and says so, from corners that lie outside the obstacle."""
    scene = travik.Scene(400, 400)
    scene.add_obstacle(np.array([(10, 10), (390, 10), (390, 390), (10, 390)], dtype=float))
    return scene


def test_runs_on_many_threads_keep_their_samples_messages_and_stop():
    """Overlapping runs of several planners on four threads: every result, sample and message is
    the one the same run gives alone, and a run stopped by its progress callback stops alone."""
    scene = travik.Scene.load(SCENE)
    runs = {
        "rrt": lambda seed: travik.rrt(scene, travik.Car(), START, GOAL, seed=7, variant="Z",
                                       time_limit=60),
        "gv": lambda seed: travik.visibility_graph(scene, START[:2], GOAL[:2], seed=seed),
        "ga": lambda seed: travik.genetic(scene, START[:2], GOAL[:2], seed=seed, time_limit=0.2),
        "blocked": lambda seed: travik.genetic(blocked_scene(), (1, 1), (399, 399), seed=seed,
                                               time_limit=0.2),
        "sampling": lambda seed: travik.sampling(boxed_goal_scene(), travik.Car(), (50, 50, 0),
                                                 (300, 300, 0), seed=seed, time_limit=0.2,
                                                 two_threads=True),
    }
    current = threading.local()

    class Stop(Exception):
        pass

    def stop(state):
        raise Stop(state["name"])

    def run(task):
        kind, seed = task
        current.messages = []
        if kind == "stopped":
            with pytest.raises(Stop):
                travik.rrt(boxed_goal_scene(), travik.Car(), (50, 50, 0), (300, 300, 0),
                           seed=seed, time_limit=60, progress=stop)
            return task, None, current.messages
        return task, runs[kind](seed), current.messages

    def record(message, *args, **kwargs):
        current.messages.append(str(message))

    def same_run(kind, alone, got):
        a, a_messages = alone
        g, g_messages = got
        assert g_messages == a_messages
        assert {k: set(v) for k, v in g.samples.items()} == {k: set(v) for k, v in
                                                             a.samples.items()}
        if kind in ("rrt", "gv"):
            assert without_times(json.loads(g.to_json())) == without_times(
                json.loads(a.to_json()))
        for chart, series in a.samples.items():
            for name, points in series.items():
                if chart == "Fitness GA":
                    # By generation, seeded: the shorter run's points begin the longer one's.
                    n = min(len(points), len(g.samples[chart][name]))
                    assert n > 0
                    np.testing.assert_array_equal(g.samples[chart][name][:n], points[:n])
                else:
                    assert len(g.samples[chart][name]) > 0

    tasks = [(kind, seed) for seed in (1, 2, 3) for kind in (*runs, "stopped")] * 2
    with warnings.catch_warnings():
        warnings.simplefilter("always")
        warnings.showwarning = record
        alone = {}
        for task in set(tasks) - {t for t in tasks if t[0] == "stopped"}:
            _, result, messages = run(task)
            alone[task] = (result, messages)
        with ThreadPoolExecutor(4) as pool:
            results = list(pool.map(run, tasks))
    assert alone[("blocked", 1)][1] and not alone[("ga", 1)][1]
    for task, result, messages in results:
        kind = task[0]
        if kind != "stopped":
            same_run(kind, alone[task], (result, messages))


@pytest.mark.parametrize(
    "points, message",
    [
        ([(10, 10), (2000, 10), (30, 40)], "Chyba TScene.PridejPrekazku - prekazku nelze pridat\n"
                                           "10, 10; 2000, 10; "),
        ([(10, 10), (np.inf, 10), (30, 40)], "Chyba TScene.PridejPrekazku - prekazku nelze pridat"),
        ([(10, 10), (np.nan, 10), (30, 40)], "konečné číslo"),
        ([(10 + k % 2, 10 + k) for k in range(99)], "chyba - pridani prekazky - prilis mnoho bodu"),
        ([(10, 10), (20, 20)], "chyba - pridani prekazky - malo bodu"),
    ],
)
def test_refused_obstacle_is_a_value_error_not_a_line_on_stderr(capfd, points, message):
    scene = travik.Scene.load(SCENE)
    before = len(scene.obstacles)
    with pytest.raises(ValueError) as refused:
        scene.add_obstacle(np.array(points, dtype=float))
    assert message in str(refused.value)
    assert len(scene.obstacles) == before and scene.file == SCENE
    assert capfd.readouterr().err == ""


def test_obstacle_of_98_vertices_is_taken_in_scene_units():
    scene = travik.Scene(300, 300)
    # A zigzag closed back to its start would cross itself: a circle's outline does not.
    points = [(150 + 100 * np.cos(k * np.pi / 49), 150 + 100 * np.sin(k * np.pi / 49))
              for k in range(98)]
    scene.add_obstacle(points)
    np.testing.assert_array_equal(scene.obstacles[0], points)


def test_set_experiment_message_is_a_warning(capfd):
    with pytest.warns(UserWarning, match="Volnou konfiguraci se nepodařilo najít"):
        with pytest.raises(RuntimeError):
            travik.TestSet.generate(blocked_scene(), "car", count=2, seed=1)
    assert capfd.readouterr().err == ""


def rrt_call(**kwargs):
    arguments = {"scene": travik.Scene.load(SCENE), "robot": travik.Car(), "start": START,
                 "goal": GOAL, "time_limit": 0.01}
    arguments.update(kwargs)
    return lambda: travik.rrt(**arguments)


@pytest.mark.parametrize(
    "call, error, keyword",
    [
        (rrt_call(time_limit=-1), ValueError, '"time_limit"'),
        (rrt_call(time_limit="5"), TypeError, "time_limit"),
        (rrt_call(start=(1e10, 0, 0)), ValueError, '"start"'),
        (rrt_call(start="a b c"), TypeError, "start"),
        (rrt_call(seed=2**31), ValueError, '"seed"'),
        (rrt_call(seed=-1), ValueError, '"seed"'),
        (rrt_call(seed=1.7), ValueError, '"seed"'),
        (rrt_call(seed=float("nan")), ValueError, '"seed"'),
        (rrt_call(seed=10**30), ValueError, '"seed"'),
        (rrt_call(seed="7"), TypeError, "seed"),
        (rrt_call(scene=None), TypeError, "scene"),
        (rrt_call(robot="boat"), ValueError, "robot"),
        (rrt_call(robot=5), TypeError, "robot"),
        (rrt_call(variant=5), TypeError, "variant"),
        (rrt_call(action_time="5"), TypeError, "action_time"),
        (lambda: travik.sampling(SCENE, "car", START, GOAL, two_threads="no"), TypeError,
         "two_threads"),
        (lambda: travik.CaseGraph(SCENE, "car").query(START, GOAL, seed=-1), ValueError,
         '"seed"'),
        (lambda: travik.run_experiment(7, SCENE, "set.mn"), ValueError, '"test"'),
        (lambda: travik.run_experiment(4.5, SCENE, "set.mn"), ValueError, '"test"'),
        (lambda: travik.run_experiment(4, SCENE, "set.mn", shard="2/1"), ValueError, '"shard"'),
        (lambda: travik.run_experiment(2, SCENE, "set.mn", shard=1), TypeError, "shard"),
        (lambda: travik.run_experiment(4, None, "set.mn"), TypeError, "scene"),
        (lambda: travik.TestSet.generate(SCENE, "car", count=3, seed=2**31), ValueError,
         '"seed"'),
        (lambda: travik.TestSet.generate(SCENE, 3), TypeError, "robot"),
    ],
)
def test_wrong_values_name_their_keyword(call, error, keyword):
    with pytest.raises(error) as wrong:
        call()
    text = str(wrong.value)
    assert keyword in text and "--" not in text and "incompatible" not in text


def test_paths_and_robots_in_either_form(tmp_path):
    scene = travik.Scene.load(pathlib.Path(SCENE))
    scene.save(tmp_path / "s.sce")
    assert travik.Scene.load(tmp_path / "s.sce").obstacles[0].tolist() == \
        scene.obstacles[0].tolist()
    by_name = travik.TestSet.generate(tmp_path / "s.sce", "car", count=3, seed=3)
    by_robot = travik.TestSet.generate(scene, travik.Car(), count=3, seed=3)
    np.testing.assert_array_equal(by_name.configurations, by_robot.configurations)
    by_robot.save(tmp_path / "set.mn")
    np.testing.assert_array_equal(travik.TestSet.load(tmp_path / "set.mn").configurations,
                                  by_name.configurations)
    named = travik.rrt(scene, "car", START, GOAL, seed=7, variant="Z")
    robot = travik.rrt(scene, travik.Car(), START, GOAL, seed=7, variant="Z")
    assert named.found
    assert without_times(json.loads(named.to_json())) == without_times(json.loads(robot.to_json()))


def test_one_thread_runs_repeat_for_their_seed(tmp_path):
    empty = os.path.join(os.environ["TRAVIK_SCENES"], "a_empty.sce")
    scene = travik.Scene.load(empty)
    queries = [((100, 100, 0), (800, 700, 0), 1), ((800, 700, 0), (150, 600, 1), 2)]

    def graph_paths():
        graph = travik.CaseGraph(scene, travik.Car(), two_threads=False)
        results = [graph.query(s, g, seed=seed) for s, g, seed in queries]
        return [(r.found, r.source, r.nodes, r.path.poses.tolist()) for r in results]

    test_set = travik.TestSet.generate(scene, "car", 4, 3, 10.0)

    def test3_rows(folder):
        rows = travik.run_experiment(3, empty, test_set, seed=5, trans_two_threads=False,
                                     output_dir=str(tmp_path / folder))
        if hasattr(rows, "columns"):
            # Empty cells as "", not NaN, which equals nothing.
            return rows.drop(columns=["seconds", "setup_seconds"]).fillna("").to_dict("records")
        return [{k: v for k, v in r.items() if k not in ("seconds", "setup_seconds")}
                for r in rows]

    first_paths, first_rows = graph_paths(), test3_rows("first")
    assert len(first_rows) == 4 and all(found for found, *_ in first_paths)
    # Other runs in between, in two threads and with other seeds, leave nothing behind.
    travik.transformation(scene, travik.Car(), (100, 100, 0), (800, 700, 0), seed=9)
    travik.run_experiment(3, empty, test_set, seed=6, output_dir=str(tmp_path / "other"))
    assert graph_paths() == first_paths
    assert test3_rows("again") == first_rows


@pytest.mark.parametrize("planner, options",
                         [(travik.rrt, {"variant": "Z"}), (travik.sampling, {})])
def test_node_bound_ends_a_run_with_its_own_outcome(planner, options):
    scene = travik.Scene.load(SCENE)
    bounded = planner(scene, travik.Car(), START, GOAL, seed=7, max_nodes=25, **options)
    assert not bounded.found and bounded.node_limit and not bounded.stopped
    assert bounded.status == "node_limit"
    assert bounded.nodes >= 25
    assert json.loads(bounded.to_json())["parameters"]["max_nodes"] == 25
    found = planner(scene, travik.Car(), START, GOAL, seed=7, **options)
    assert found.found and not found.node_limit and found.status == "found"
    with pytest.raises(ValueError, match="max_nodes"):
        planner(scene, travik.Car(), START, GOAL, max_nodes=0)
    defaults = {p["name"]: p["default"] for p in travik.parameters(planner.__name__)}
    assert defaults["max_nodes"] == 10_000_000


def test_colliding_start_or_goal_is_refused_by_every_planner():
    scene = travik.Scene(400, 400)
    scene.add_obstacle([(150, 150), (250, 150), (250, 250), (150, 250)])
    inside, free = (200, 200), (50, 50)
    for run in (travik.visibility_graph, travik.genetic):
        with pytest.raises(ValueError, match="v překážce"):
            run(scene, inside, free, seed=1)
        with pytest.raises(ValueError, match="v překážce"):
            run(scene, free, inside, seed=1)
    for run in (travik.rrt, travik.sampling, travik.transformation):
        with pytest.raises(ValueError, match="v překážce"):
            run(scene, travik.Car(), free + (0,), inside + (0,), seed=1)
    # The tractor's trailers behind the left border.
    with pytest.raises(ValueError, match="v překážce"):
        travik.rrt(scene, travik.Tractor(), (30, 350, 0, 0, 0), (350, 350, 0, 0, 0), seed=1)
    graph = travik.CaseGraph(scene, travik.Car())
    with pytest.raises(ValueError, match="v překážce"):
        graph.query(free + (0,), inside + (0,))


def test_experiment_of_a_robot_refuses_a_set_of_points(tmp_path):
    scene = travik.Scene.load(SCENE)
    points = travik.TestSet.generate(scene, "point", 3, 3, 10.0)
    for test in (3, 4):
        with pytest.raises(ValueError, match=f"Test {test} potřebuje množinu konfigurací robota"):
            travik.run_experiment(test, scene, points, output_dir=str(tmp_path / str(test)))
        assert list((tmp_path / str(test)).iterdir()) == []


def test_case_graph_refuses_a_start_whose_trailers_leave_the_scene():
    dense = os.path.join(os.environ["TRAVIK_SCENES"], "e_dense.sce")
    graph = travik.CaseGraph(travik.Scene.load(dense), travik.Tractor())
    with pytest.raises(ValueError, match="v překážce"):
        graph.query((20, 500, 0, 0, 0), (606.926, 940.396, 1.9903, 1.9903, 1.9903))


def test_experiment_warns_of_configurations_in_the_obstacles(tmp_path):
    scene = travik.Scene(999, 999)
    scene.add_obstacle([(450, 450), (550, 450), (550, 550), (450, 550)])
    records = [(3, 0, 0, 0, 0), (150, 150, 0, 0, 0), (850, 200, 1.5, 0, 0), (500, 500, 0, 0, 0)]
    (tmp_path / "set.mn").write_bytes(b"".join(np.array(r, "<f8").tobytes() for r in records))
    # Test 3 runs the consecutive pairs: the odd last configuration is in none of them.
    with pytest.warns(UserWarning, match="1 z 3 konfigurací testovací množiny leží v překážce"):
        travik.run_experiment(3, scene, str(tmp_path / "set.mn"), seed=2,
                              output_dir=str(tmp_path / "out"))
