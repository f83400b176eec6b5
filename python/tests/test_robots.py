"""Robots of a chosen size: keywords from the core's description, checked against their ranges,
used by every call that takes a robot and recorded in the run's JSON."""

import json
import os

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


def test_test_sets_refuse_a_robot_of_another_size(tmp_path):
    scene = travik.Scene.load(SCENE)
    assert travik.TestSet.generate(scene, travik.Car(length=14), count=2, seed=3).robot == "car"
    with pytest.raises(ValueError, match="default size"):
        travik.TestSet.generate(scene, travik.Car(length=20), count=2, seed=3)
    with pytest.raises(ValueError, match="default size"):
        travik.TestSet(travik.DiffDrive(wheel_base=4), np.zeros((2, 3)))
    with pytest.raises(ValueError, match="default size"):
        travik.testset(SCENE, tmp_path / "set.mn", travik.Tractor(hitch1=20), count=2)
