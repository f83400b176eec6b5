"""The OMPL baselines through the package: the registry's names, OMPL's parameters as keywords."""

import json
import os

import pytest

import travik

SCENE = os.path.join(os.environ["TRAVIK_SCENES"], "b_random.sce")
START = (162.096, 610.711, -2.0754)
GOAL = (703.294, 602.911, -0.7267)

pytestmark = pytest.mark.skipif(
    not any(p["command"].startswith("ompl-") for p in travik.planners()),
    reason="built without OMPL")


def test_a_car_planner_runs_by_its_name_with_ompls_keywords():
    r = travik.plan("ompl-rrtstar-rs", SCENE, travik.Car(), start=START, goal=GOAL, seed=3,
                    time_limit=5, goal_bias=0.2, use_k_nearest=False)
    assert r.found
    assert r.path.poses.shape[1] == 3
    parameters = json.loads(r.to_json())["parameters"]
    assert parameters["goal_bias"] == 0.2
    assert parameters["use_k_nearest"] is False


def test_the_parameters_are_omplss_declarations():
    names = {p["name"]: p for p in travik.parameters("ompl-bitstar-rs")}
    assert names["samples_per_batch"]["default"] == 100
    assert "clearance" in {p["name"] for p in travik.parameters("ompl-bitstar")}


def test_a_value_out_of_omplss_range_and_a_robot_it_cannot_plan_for_are_refused():
    with pytest.raises(ValueError, match="goal_bias"):
        travik.plan("ompl-rrtstar-rs", SCENE, travik.Car(), start=START, goal=GOAL, goal_bias=2)
    with pytest.raises(ValueError, match="neplánuje pro robota tractor"):
        travik.plan("ompl-rrtconnect-rs", SCENE, travik.Tractor())


def test_the_control_planners_plan_for_the_robots_over_their_actions():
    scene = os.path.join(os.environ["TRAVIK_SCENES"], "a_empty.sce")
    r = travik.plan("ompl-sst", scene, travik.DiffDrive(), start=(400, 500, 0), goal=(430, 500, 0),
                    seed=4, time_limit=10, selection_radius=0.5)
    assert r.found
    assert json.loads(r.to_json())["parameters"]["selection_radius"] == 0.5
    assert r.path.poses[0][0] == 400
    r = travik.plan("ompl-rrt-control", scene, travik.Tractor(), start=(400, 500, 0, 0, 0),
                    goal=(430, 500, 0, 0, 0), seed=4, time_limit=10)
    assert r.found
    assert r.path.poses[0][0] == 400
