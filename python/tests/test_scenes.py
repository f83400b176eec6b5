"""Scenes and test sets as data: obstacles removed, replaced, cleared and assigned, copies, pickles
that cross a process pool, and test sets from and to arrays."""

import copy
import json
import multiprocessing
import os
import pickle

import numpy as np
import pytest

import travik

SCENE = os.path.join(os.environ["TRAVIK_SCENES"], "b_random.sce")
START = (162.096, 610.711)
GOAL = (703.294, 602.911)
TRIANGLE = np.array([(10.0, 10.0), (50.0, 10.0), (30.0, 40.0)])


def without_times(result):
    return {k: v for k, v in json.loads(result.to_json()).items() if k != "seconds"}


def same_obstacles(a, b):
    return len(a) == len(b) and all(np.array_equal(x, y) for x, y in zip(a, b))


def test_obstacles_are_removed_replaced_and_cleared_on_the_scene_alone():
    scene = travik.Scene.load(SCENE)
    original = scene.obstacles
    kept = scene.copy()
    scene.remove_obstacle(0)
    assert same_obstacles(scene.obstacles, original[1:]) and scene.file == ""
    scene.replace_obstacle(-1, TRIANGLE)
    assert same_obstacles(scene.obstacles, original[1:-1] + [TRIANGLE])
    scene.replace_obstacle(0, TRIANGLE.tolist())
    assert same_obstacles(scene.obstacles, [TRIANGLE] + original[2:-1] + [TRIANGLE])
    # The copy is its own scene and still names its file.
    assert same_obstacles(kept.obstacles, original) and kept.file == SCENE
    before = scene.obstacles
    with pytest.raises(ValueError, match="malo bodu"):
        scene.replace_obstacle(1, [(1, 1), (2, 2)])
    with pytest.raises(IndexError, match="24 obstacles, no 24"):
        scene.remove_obstacle(24)
    with pytest.raises(IndexError):
        scene.replace_obstacle(-25, TRIANGLE)
    assert same_obstacles(scene.obstacles, before)
    scene.clear_obstacles()
    assert scene.obstacles == []
    straight = travik.visibility_graph(scene, START, GOAL)
    assert straight.found and len(straight.path.poses) == 2


def test_copies_are_independent_and_plan_alike():
    scene = travik.Scene.load(SCENE)
    for other in (scene.copy(), copy.copy(scene), copy.deepcopy(scene)):
        assert (other.width, other.height, other.start, other.goal, other.file) == (
            scene.width, scene.height, scene.start, scene.goal, scene.file)
        assert without_times(travik.visibility_graph(other, START, GOAL, seed=3)) == \
            without_times(travik.visibility_graph(scene, START, GOAL, seed=3))
        other.clear_obstacles()
        other.start = (1, 1)
        assert len(scene.obstacles) == 25 and scene.start != (1, 1)


def test_obstacles_are_assigned_as_a_list_of_arrays_or_not_at_all():
    scene = travik.Scene(300, 200)
    square = np.array([(100.0, 100.0), (150.0, 100.0), (150.0, 150.0), (100.0, 150.0)])
    scene.obstacles = [TRIANGLE, square]
    assert same_obstacles(scene.obstacles, [TRIANGLE, square])
    with pytest.raises(ValueError, match="prekazku nelze pridat"):
        scene.obstacles = [square, [(10, 10), (900, 10), (30, 40)]]
    assert same_obstacles(scene.obstacles, [TRIANGLE, square])
    scene.obstacles = []
    assert scene.obstacles == []


def built_scene():
    scene = travik.Scene(400, 300)
    scene.obstacles = [TRIANGLE, [(200, 100), (260, 100), (260, 250), (200, 250)]]
    scene.start, scene.goal = (20, 150), (380, 150)
    scene.enlarge(5)
    return scene


@pytest.mark.parametrize("make", [lambda: travik.Scene.load(SCENE), built_scene])
def test_a_pickled_scene_is_the_same_scene(make):
    scene = make()
    again = pickle.loads(pickle.dumps(scene))
    assert (again.width, again.height, again.start, again.goal, again.file) == (
        scene.width, scene.height, scene.start, scene.goal, scene.file)
    assert same_obstacles(again.obstacles, scene.obstacles)
    assert same_obstacles(again.enlarged, scene.enlarged)
    # The same run, down to the scene's hash in its JSON.
    assert without_times(travik.visibility_graph(again, seed=3)) == \
        without_times(travik.visibility_graph(scene, seed=3))


def test_a_damaged_pickle_is_refused():
    state = built_scene().__getstate__()
    broken = state[:5] + ([[(1.0, 1.0), (2.0, 2.0)]],) + state[6:]
    with pytest.raises(ValueError, match="pickled travik.Scene"):
        travik.Scene.__new__(travik.Scene).__setstate__(broken)
    with pytest.raises(ValueError, match="pickled travik.Scene"):
        travik.Scene.__new__(travik.Scene).__setstate__(state[:3])


def test_scenes_and_test_sets_cross_a_process_pool():
    scene = built_scene()
    test_set = travik.TestSet.generate(scene, "point", count=4, seed=2)
    local = travik.visibility_graph(scene)
    with multiprocessing.get_context("spawn").Pool(2) as pool:
        remote = pool.starmap(travik.visibility_graph, [(scene,), (scene,)])
        sizes = pool.map(len, [test_set, test_set])
    assert [without_times(r) for r in remote] == [without_times(local)] * 2
    assert sizes == [4, 4]


@pytest.mark.parametrize("robot, columns", [("point", 2), (travik.Car(), 3), ("diff", 3),
                                            (travik.Tractor(), 5)])
def test_test_sets_from_and_to_arrays(tmp_path, robot, columns):
    values = np.arange(4 * columns, dtype=float).reshape(4, columns) / 7
    test_set = travik.TestSet(robot, values)
    assert len(test_set) == 4
    assert test_set.robot == (robot if isinstance(robot, str) else robot.kind)
    np.testing.assert_array_equal(test_set.configurations, values)
    test_set.save(tmp_path / "set.mn")
    np.testing.assert_array_equal(travik.TestSet.load(tmp_path / "set.mn").configurations, values)
    again = pickle.loads(pickle.dumps(test_set))
    assert again.robot == test_set.robot
    np.testing.assert_array_equal(again.configurations, values)


def test_a_drawn_set_rebuilt_from_its_array_runs_alike(tmp_path):
    drawn = travik.TestSet.generate(SCENE, "car", count=3, seed=3)
    rebuilt = travik.TestSet("car", drawn.configurations.tolist())
    drawn.save(tmp_path / "drawn.mn")
    rebuilt.save(tmp_path / "rebuilt.mn")
    assert (tmp_path / "drawn.mn").read_bytes() == (tmp_path / "rebuilt.mn").read_bytes()


@pytest.mark.parametrize(
    "robot, values, error, message",
    [
        ("car", np.zeros((2, 2)), ValueError, "N x 3"),
        ("tractor", np.zeros(5), ValueError, "N x 5"),
        ("car", [[1, 2, np.nan]], ValueError, "configuration 0"),
        ("point", [[1, 2], [1e300, 0]], ValueError, "configuration 1"),
        ("boat", np.zeros((1, 3)), ValueError, "boat"),
        (5, np.zeros((1, 3)), TypeError, "robot"),
    ],
)
def test_wrong_arrays_are_refused(robot, values, error, message):
    with pytest.raises(error, match=message):
        travik.TestSet(robot, values)
