"""Maps from outside as scenes and test sets: Moving AI grids and scenarios, ROS occupancy grids
and numpy arrays, their blocked cells as obstacles exactly, and bad files as FileError."""

import os
import subprocess
import warnings

import numpy as np
import pytest

import travik

MAPS = os.environ["TRAVIK_MAPS"]
MOVINGAI = os.path.join(MAPS, "movingai")


def inside(outline, points):
    """Whether each point lies inside the polygon, by the parity of the edges a ray crosses."""
    x, y = points[:, 0], points[:, 1]
    result = np.zeros(len(points), dtype=bool)
    for (ax, ay), (bx, by) in zip(outline, np.roll(outline, -1, axis=0)):
        crosses = (ay <= y) != (by <= y)
        with np.errstate(divide="ignore", invalid="ignore"):
            at = ax + (y - ay) * (bx - ax) / (by - ay)
        result ^= crosses & (x < at)
    return result


def blocked_cells(scene, cell, rows, columns):
    """The cells whose centres lie in an obstacle."""
    ys, xs = np.mgrid[0:rows, 0:columns]
    centres = np.column_stack([(xs.ravel() + 0.5) * cell, (ys.ravel() + 0.5) * cell])
    blocked = np.zeros(len(centres), dtype=bool)
    for outline in scene.obstacles:
        blocked |= inside(outline, centres)
    return blocked.reshape(rows, columns)


def area(outline):
    x, y = outline[:, 0], outline[:, 1]
    return abs(np.dot(x, np.roll(y, -1)) - np.dot(y, np.roll(x, -1))) / 2


def test_a_grid_becomes_its_blocked_cells_exactly():
    rng = np.random.default_rng(5)
    grid = rng.random((23, 31)) < 0.3
    scene = travik.Scene.from_grid(grid, cell=4)
    assert (scene.width, scene.height) == (31 * 4, 23 * 4)
    assert all(4 <= len(o) <= 98 for o in scene.obstacles)
    np.testing.assert_array_equal(blocked_cells(scene, 4, 23, 31), grid)
    # Every blocked cell is under exactly one obstacle.
    assert sum(area(o) for o in scene.obstacles) == grid.sum() * 16
    assert travik.Scene.from_grid(np.zeros((2, 3), dtype=bool)).obstacles == []


@pytest.mark.parametrize("grid, cell, message", [
    (np.zeros(5, dtype=bool), 1, "2-D array"),
    (np.zeros((0, 3), dtype=bool), 1, "2-D array"),
    (np.zeros((3, 3), dtype=bool), 0, "cell"),
    (np.zeros((3, 3), dtype=bool), 1e5, "99999"),
])
def test_a_grid_that_makes_no_scene_is_refused(grid, cell, message):
    with pytest.raises(ValueError, match=message):
        travik.Scene.from_grid(grid, cell=cell)


def test_a_movingai_map_and_its_scenario_plan_within_the_optimal_lengths():
    path = os.path.join(MOVINGAI, "random-32-32-10.map")
    scene = travik.Scene.from_movingai(path, cell=10)
    assert (scene.width, scene.height, len(scene.obstacles)) == (320, 320, 78)
    assert travik.Scene.from_movingai(path).width == 32 * 16
    scen = os.path.join(MOVINGAI, "random-32-32-10-random-1.scen")
    queries = travik.scen_queries(scen, cell=10)
    assert queries.shape == (461, 6)
    points = travik.TestSet.from_scen(scen, cell=10)
    cars = travik.TestSet.from_scen(scen, robot="car", cell=10)
    assert (len(points), points.robot, cars.robot) == (2 * 461, "point", "car")
    np.testing.assert_array_equal(points.configurations[0::2], queries[:, 0:2])
    np.testing.assert_array_equal(points.configurations[1::2], queries[:, 2:4])
    # A car faces from its start toward its goal.
    start, goal = queries[0, 0:2], queries[0, 2:4]
    heading = np.arctan2(goal[1] - start[1], goal[0] - start[0])
    assert cars.configurations[0, 2] == pytest.approx(heading)
    # A shortest polyline around the same cells is never longer than the octile optimum.
    for sx, sy, gx, gy, optimum, _ in queries[:5]:
        result = travik.visibility_graph(scene, (sx, sy), (gx, gy))
        assert result.found and result.metrics["valid"]
        assert result.metrics["length"] <= optimum * (1 + 1e-8)


def test_a_ros_map_with_its_choice_of_unknown_cells(tmp_path):
    (tmp_path / "m.yaml").write_text(
        "image: m.pgm\nresolution: 0.1\norigin: [0, 0, 0]\nnegate: 0\n"
        "occupied_thresh: 0.65\nfree_thresh: 0.196\n", encoding="utf-8")
    (tmp_path / "m.pgm").write_bytes(b"P5\n3 1\n255\n\x00\xcd\xfe")
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        blocked = travik.Scene.from_ros(tmp_path / "m.yaml")
    assert [str(w.message) for w in caught] == ["Neznámé buňky jsou blokované (buněk: 1)"]
    assert blocked.width == pytest.approx(3 * 2.5)
    assert len(blocked.obstacles) == 1
    np.testing.assert_allclose(blocked.obstacles[0].max(axis=0), [5, 2.5])
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        free = travik.Scene.from_ros(str(tmp_path / "m.yaml"), cell=1, unknown="free")
    np.testing.assert_allclose(free.obstacles[0].max(axis=0), [1, 1])
    depot = travik.Scene.from_ros(os.path.join(MAPS, "ros", "depot.yaml"))
    assert depot.width == pytest.approx(604 * 1.25)
    with pytest.raises(ValueError, match="unknown"):
        travik.Scene.from_ros(tmp_path / "m.yaml", unknown="maybe")


def test_bad_files_raise_file_error_naming_file_and_line(tmp_path):
    bad_map = tmp_path / "bad.map"
    bad_map.write_text("type octile\nheight 2\nwidth 3\nmap\n...\n.x.\n", encoding="utf-8")
    with pytest.raises(travik.FileError, match=r"bad\.map, řádek 6: neznámá buňka „x“"):
        travik.Scene.from_movingai(bad_map)
    bad_yaml = tmp_path / "bad.yaml"
    bad_yaml.write_text("image: m.pgm\nresolution: nan\norigin: [0, 0, 0]\n", encoding="utf-8")
    with pytest.raises(travik.FileError, match=r"bad\.yaml, řádek 2: resolution není konečné"):
        travik.Scene.from_ros(bad_yaml)
    missing = tmp_path / "missing.yaml"
    missing.write_text("image: none.pgm\nresolution: 1\norigin: [0, 0, 0]\n", encoding="utf-8")
    with pytest.raises(travik.FileError, match=r"missing\.yaml, řádek 1: obrázek .*none\.pgm"):
        travik.Scene.from_ros(missing)
    bad_scen = tmp_path / "bad.scen"
    bad_scen.write_text("version 2\n", encoding="utf-8")
    with pytest.raises(travik.FileError, match=r"bad\.scen, řádek 1"):
        travik.TestSet.from_scen(bad_scen)
    with pytest.raises(travik.FileError):
        travik.Scene.from_movingai(tmp_path / "nothing.map")


def rows_of(table):
    """A DataFrame's rows as dicts (NaN as None), a list of dicts as it is."""
    if hasattr(table, "to_dict"):
        return [{k: (None if isinstance(v, float) and np.isnan(v) else v) for k, v in r.items()}
                for r in table.to_dict("records")]
    return table


def import_set(tmp_path, *arguments):
    """travik-batch import into tmp_path: the set's path."""
    test_set = tmp_path / "set.mn"
    subprocess.run([os.environ["TRAVIK_BATCH"], "import", *arguments, "--output",
                    str(tmp_path / "map.sce"), "--set", str(test_set)], check=True,
                   capture_output=True)
    return test_set


def test_optima_beside_an_imported_set_are_the_scenarios(tmp_path):
    scen = os.path.join(MOVINGAI, "random-32-32-10-random-1.scen")
    test_set = import_set(tmp_path, "--map", os.path.join(MOVINGAI, "random-32-32-10.map"),
                          "--scen", scen, "--cell", "10")
    rows = rows_of(travik.optima(test_set))
    queries = travik.scen_queries(scen, cell=10)
    assert [r["pair"] for r in rows] == list(range(len(queries)))
    np.testing.assert_allclose([r["optimum"] for r in rows], queries[:, 4])
    assert [r["bucket"] for r in rows] == list(queries[:, 5].astype(int))
    np.testing.assert_allclose([r["distance"] for r in rows],
                               np.hypot(*(queries[:, 2:4] - queries[:, 0:2]).T))


def test_a_bad_optima_file_raises_file_error_naming_its_line(tmp_path):
    (tmp_path / "s.optima.csv").write_text("pair,bucket,distance,optimum\n0,1,5,\n0,1,5,6\n",
                                           encoding="utf-8")
    with pytest.raises(travik.FileError, match=r"s\.optima\.csv, řádek 3: dvojice 0 je"):
        travik.optima(tmp_path / "s.mn")
    with pytest.raises(travik.FileError, match=r"none\.optima\.csv"):
        travik.optima(str(tmp_path / "none.mn"))
    (tmp_path / "u.optima.csv").write_text("pair,bucket,distance,optimum\n0,0,5,\n",
                                           encoding="utf-8")
    assert rows_of(travik.optima(tmp_path / "u.mn")) == [
        {"pair": 0, "bucket": 0, "distance": 5.0, "optimum": None}]


def test_poses_make_the_set_the_import_makes(tmp_path):
    (tmp_path / "m.yaml").write_text(
        "image: m.pgm\nresolution: 0.1\norigin: [-1, 0, 0]\nnegate: 0\n"
        "occupied_thresh: 0.65\nfree_thresh: 0.196\n", encoding="utf-8")
    (tmp_path / "m.pgm").write_bytes(b"P5\n4 2\n255\n" + b"\xfe" * 8)
    poses = tmp_path / "poses.csv"
    poses.write_text("sx,sy,syaw,gx,gy,gyaw\n-0.95,0.05,0,-0.65,0.15,1.5\n"
                     "-0.9,0.1,0.5,-0.7,0.1,-0.5\n", encoding="utf-8")
    cars = travik.TestSet.from_poses(tmp_path / "m.yaml", poses, robot="car")
    imported = travik.TestSet.load(import_set(tmp_path, "--map", str(tmp_path / "m.yaml"),
                                              "--poses", str(poses), "--robot", "car"))
    np.testing.assert_array_equal(cars.configurations, imported.configurations)
    # 2.5 units a cell of 10 cm; y and the turn flip.
    np.testing.assert_allclose(cars.configurations[0:2],
                               [[1.25, 3.75, 0], [8.75, 1.25, -1.5]], atol=1e-12)

    scene = travik.Scene(100, 50)
    plain = tmp_path / "plain.csv"
    plain.write_text("sx,sy,gx,gy\n10,20,30,20\n", encoding="utf-8")
    points = travik.TestSet.from_poses(scene, plain)
    assert points.robot == "point"
    np.testing.assert_array_equal(points.configurations, [[10, 20], [30, 20]])
    # A robot without headings faces its goal.
    assert travik.TestSet.from_poses(scene, plain, robot="diff").configurations[0, 2] == 0
    plain.write_text("sx,sy,gx,gy\n10,20,30,20\n10,20,300,20\n", encoding="utf-8")
    with pytest.raises(travik.FileError, match=r"plain\.csv, řádek 3: start nebo cíl leží mimo"):
        travik.TestSet.from_poses(scene, plain)
    with pytest.raises(ValueError, match="cell"):
        travik.TestSet.from_poses(scene, plain, cell=2)
    with pytest.raises(ValueError, match="robot"):
        travik.TestSet.from_poses(scene, plain, robot="boat")
