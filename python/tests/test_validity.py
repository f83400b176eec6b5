"""Validity and clearance of poses of one's own, measured as every planner's path is."""

import os

import numpy as np
import pytest

import travik

SCENE = os.path.join(os.environ["TRAVIK_SCENES"], "b_random.sce")
START = (162.096, 610.711, -2.0754)
GOAL = (703.294, 602.911, -0.7267)


def bar_scene():
    """A bar across x = 300 … 320; the rest is free."""
    scene = travik.Scene(600, 400)
    scene.add_obstacle([(300, 100), (320, 100), (320, 300), (300, 300)])
    return scene


def test_a_planners_path_given_back_as_poses_measures_as_the_planner_measured_it():
    scene = travik.Scene.load(SCENE)
    result = travik.rrt(scene, travik.Car(), START, GOAL, seed=7, variant="Z")
    analysis = travik.analyse(scene, travik.Car(), result.path.poses[:, :3])
    assert analysis.failure is None and analysis.valid.all()
    assert len(analysis.valid) == len(result.path.poses)
    for name in ("valid", "clearance_min", "clearance_mean", "cusps", "steps"):
        assert analysis.metrics[name] == result.metrics[name], name
    # The chords of the car's arcs are a little shorter than the arcs it drove.
    assert analysis.metrics["length"] == pytest.approx(result.metrics["length"], rel=1e-3)
    assert analysis.clearance.min() == result.metrics["clearance_min"]

    polyline = travik.visibility_graph(scene, START[:2], GOAL[:2])
    again = travik.analyse(scene, None, polyline.path.poses)
    assert again.metrics == polyline.metrics
    assert len(again.valid) == len(polyline.path.poses) - 1


def test_a_path_of_ones_own_fails_at_its_first_pose_in_the_obstacle():
    x = np.arange(200.0, 301.0, 5.0)
    poses = np.column_stack([x, np.full_like(x, 200.0), np.zeros_like(x)])
    scene = bar_scene()
    valid = travik.is_valid(scene, "car", poses)
    clearance = travik.clearance(scene, travik.Car(), poses)
    failure = travik.first_invalid(scene, travik.Car(), poses)
    first = int(np.argmin(valid))
    assert valid[:first].all() and not valid[first:].any() and 0 < first < len(poses) - 1
    assert failure.index == first and failure.reason == "collision"
    np.testing.assert_array_equal(failure.pose, poses[first])
    assert (np.diff(clearance[:first]) < 0).all() and (clearance[first:] == 0).all()
    # The car's front overhangs its reference point: it touches before the point does.
    assert poses[first, 0] < 300


@pytest.mark.parametrize(
    "robot, poses, reason, index",
    [
        ("car", [(50, 50, 0), (20, 50, np.pi), (2, 50, np.pi)], "outside_scene", 2),
        ("diff", [(100, 200, 0), (310, 200, 0)], "collision", 1),
        # Folded against its trailers: the tractor's own limit, not an obstacle.
        (travik.Tractor(), [(100, 200, 0, 0, 0), (150, 200, 0, 1.5, 1.5)], "collision", 1),
        (None, [(100, 50), (500, 50), (500, 350), (100, 350)], None, None),
        ("point", [(100, 50), (500, 350), (550, 350)], "collision", 1),
        (None, [(100, 50)], "empty", None),
        ("car", np.zeros((0, 3)), "empty", None),
    ],
)
def test_the_first_failure_and_its_reason(robot, poses, reason, index):
    failure = travik.first_invalid(bar_scene(), robot, poses)
    if reason is None:
        assert failure is None
        assert travik.is_valid(bar_scene(), robot, poses).all()
    else:
        assert (failure.reason, failure.index) == (reason, index)


def test_poses_count_free_space_to_the_border_too():
    poses = [(100.0, 40.0, 0.0), (100.0, 60.0, 0.0)]
    clearance = travik.clearance(bar_scene(), "car", poses)
    # Far from the bar, nearest the border at y = 0: the gap grows by the 20 moved.
    assert 0 < clearance[0] < 40
    assert clearance[1] - clearance[0] == pytest.approx(20)


@pytest.mark.parametrize(
    "robot, poses, error, message",
    [
        ("car", np.zeros((3, 2)), ValueError, "N x 3"),
        ("tractor", np.zeros((3, 3)), ValueError, "N x 5"),
        (None, np.zeros((3, 3)), ValueError, "N x 2"),
        ("car", [(1, 2, np.nan)], ValueError, "pose 0 is not finite"),
        ("car", [(1, 2, np.inf)], ValueError, "not finite"),
        ("boat", np.zeros((3, 3)), ValueError, "boat"),
        (5, np.zeros((3, 3)), TypeError, "robot"),
        ("car", "a b c", ValueError, "could not convert"),
    ],
)
def test_wrong_poses_are_refused(robot, poses, error, message):
    with pytest.raises(error, match=message):
        travik.analyse(bar_scene(), robot, poses)
