"""Robots of a chosen size: keywords from the core's description, checked against their ranges,
used by every call that takes a robot and recorded in the run's JSON."""

import json
import os
import pickle

import numpy as np
import pytest

import travik

SCENE = os.path.join(os.environ["TRAVIK_SCENES"], "b_random.sce")
START = (162.096, 610.711, -2.0754)
GOAL = (703.294, 602.911, -0.7267)


def defaults(kind):
    return {p["name"]: p["default"] for p in travik.parameters(kind)}


@pytest.mark.parametrize("factory, kind, names", [
    (travik.Car, "car", ["length", "width", "wheelbase", "rear_overhang", "max_steering"]),
    (travik.DiffDrive, "diff", ["length", "width", "wheel_base"]),
    (travik.Tractor, "tractor", ["length", "width", "wheelbase", "rear_overhang", "max_steering",
                                 "trailer_length", "trailer_width", "trailer_rear_overhang",
                                 "hitch1", "hitch2"]),
])
def test_defaults_are_the_workbench_robots(factory, kind, names):
    robot = factory()
    assert robot.kind == kind
    assert list(robot.dimensions) == names
    assert dict(robot.dimensions) == defaults(kind)
    assert factory(**{names[0]: 25}).dimensions[names[0]] == 25


def test_default_size_plans_as_before_and_json_records_the_dimensions():
    scene = travik.Scene.load(SCENE)
    plain = travik.rrt(scene, "car", START, GOAL, seed=7, variant="Z", max_nodes=5000)
    sized = travik.rrt(scene, travik.Car(length=14, width=8, wheelbase=10, rear_overhang=2),
                       START, GOAL, seed=7, variant="Z", max_nodes=5000)
    first, second = json.loads(plain.to_json()), json.loads(sized.to_json())
    first.pop("seconds")
    second.pop("seconds")
    assert first == second
    assert first["robot_dimensions"] == defaults("car")
    smaller = travik.rrt(scene, travik.Car(length=12, width=6, wheelbase=8, max_steering=0.6),
                         START, GOAL, seed=7, variant="Z", max_nodes=5000)
    document = json.loads(smaller.to_json())
    assert document["robot_dimensions"]["length"] == 12
    assert document["robot_dimensions"]["max_steering"] == 0.6
    assert first["found"] and document["found"]
    assert document["poses"] != first["poses"]
    point = json.loads(travik.visibility_graph(scene).to_json())
    assert point["robot_dimensions"] is None


def test_outline_follows_the_dimensions():
    (body,) = travik.outline(travik.Car(length=20, width=10, rear_overhang=3), (0, 0, 0))
    np.testing.assert_allclose(body, [(-3, -5), (-3, 5), (17, 5), (17, -5)], atol=1e-12)
    tractor = travik.outline(travik.Tractor(hitch1=20), (0, 0, 0, 0, 0))
    assert tractor[1][0][0] == pytest.approx(-22)


def test_analysis_tests_the_robot_of_its_size():
    scene = travik.Scene(400, 400)
    scene.add_obstacle(np.array([(200, 100), (210, 100), (210, 300), (200, 300)], dtype=float))
    pose = [(150, 200, 0)]
    assert travik.is_valid(scene, travik.Car(), pose)[0]
    assert not travik.is_valid(scene, travik.Car(length=80), pose)[0]


@pytest.mark.parametrize("factory, keyword, value", [
    (travik.Car, "max_steering", 1.6),
    (travik.Car, "length", 0),
    (travik.DiffDrive, "wheel_base", -1),
    (travik.Tractor, "hitch2", float("nan")),
])
def test_a_dimension_out_of_range_is_a_value_error_naming_it(factory, keyword, value):
    with pytest.raises(ValueError, match=f'"{keyword}"'):
        factory(**{keyword: value})


def test_an_unknown_dimension_is_a_type_error():
    with pytest.raises(TypeError, match="Car\\(\\) got an unexpected keyword argument 'hitch1'"):
        travik.Car(hitch1=3)
    with pytest.raises(TypeError, match="number"):
        travik.DiffDrive(length="long")


def collisions(scene, robot, configurations):
    """How many of the configurations the robot of that size collides in."""
    return int((~travik.is_valid(scene, robot, configurations)).sum())


def test_test_sets_draw_and_keep_the_robot_of_its_size(tmp_path):
    scene = travik.Scene.load(SCENE)
    big = travik.Car(length=90, width=40)
    default = travik.TestSet.generate(scene, travik.Car(), count=12, seed=3)
    sized = travik.TestSet.generate(scene, big, count=12, seed=3)
    assert default.dimensions == defaults("car")
    assert sized.dimensions == big.dimensions
    # Drawn free for the robot they are of: the big car fits where its set put it.
    assert collisions(scene, big, sized.configurations) == 0
    assert collisions(scene, big, default.configurations) > 0
    # The file holds the kind alone; a set made of arrays or unpickled keeps its size.
    path = travik.testset(scene, tmp_path / "big.mn", big, count=12, seed=3)
    np.testing.assert_array_equal(travik.TestSet.load(path).configurations, sized.configurations)
    assert travik.TestSet.load(path).dimensions == defaults("car")
    assert travik.TestSet(big, sized.configurations).dimensions == big.dimensions
    assert pickle.loads(pickle.dumps(sized)).dimensions == big.dimensions
    assert travik.TestSet("point", np.zeros((2, 2))).dimensions == {}
    with pytest.raises(TypeError, match="hitch1"):
        travik.TestSet("car", np.zeros((2, 3)), robot_hitch1=3)


def side_file(folder):
    with open(os.path.join(folder, "Testlog_4_vysledky.csv.meta"), encoding="utf-8") as f:
        return dict(line.split("=", 1) for line in f.read().splitlines())


def test_experiments_and_benchmarks_drive_and_record_the_robot_of_its_size(tmp_path):
    scene = travik.Scene.load(SCENE)
    wide = travik.Car(width=10)
    test_set = travik.TestSet.generate(scene, wide, count=2, seed=3)
    path = tmp_path / "wide.mn"
    test_set.save(path)
    # The set's own robot, or the one given for a set's file; the side files record it.
    for folder, given, robot in [("own", test_set, None), ("file", path, wide),
                                 ("default", path, None)]:
        travik.run_experiment(4, scene, given, robot=robot, output_dir=tmp_path / folder,
                              seed=5, max_run=0.2)
    recorded = {folder: {k: v for k, v in side_file(tmp_path / folder).items()
                         if k.startswith("robot_")} for folder in ("own", "file", "default")}
    assert recorded["own"] == recorded["file"] == {
        "robot_type": "3", **{f"robot_{k}": f"{v:g}" if k != "max_steering" else repr(v)
                              for k, v in wide.dimensions.items()}}
    assert recorded["default"]["robot_width"] == "8"
    # A run resumed with another size is refused with the Czech reason.
    folder = tmp_path / "own"
    meta = (folder / "Testlog_4_vysledky.csv.meta").read_text(encoding="utf-8")
    (folder / "Testlog_4_vysledky.csv.run").write_text(meta[:meta.index("stopped=")],
                                                       encoding="utf-8")
    with pytest.raises(travik.FileError, match="robot_width: přerušený běh 10, nyní 8"):
        travik.run_experiment(4, scene, path, output_dir=folder, resume=True, seed=5,
                              max_run=0.2)
    travik.run_experiment(4, scene, test_set, output_dir=folder, resume=True, seed=5, max_run=0.2)
    with pytest.raises(ValueError, match="of car, not of diff"):
        travik.run_experiment(4, scene, test_set, robot=travik.DiffDrive(), max_run=0.2)
    with pytest.raises(ValueError, match="robot_hitch1 neplatí pro robota car"):
        travik.run_experiment(4, scene, path, robot_hitch1=5, max_run=0.2)
    log = tmp_path / "b.log"
    runs = travik.benchmark(scene, test_set, time_limit=0.5, output=log)
    assert len(runs) == 1
    assert "\nrobot_width = 10\n" in log.read_text(encoding="utf-8")
    with pytest.raises(ValueError, match="of car, not of tractor"):
        travik.benchmark(scene, path, robot=travik.Tractor(), time_limit=0.5)
