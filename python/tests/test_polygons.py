"""Scenes from SVG drawings and from polygon arrays, test sets from arrays."""

import os

import numpy as np
import pytest

import travik

PARKING = os.path.join(os.environ["TRAVIK_SOURCE_DIR"], "tests", "data", "maps", "svg",
                       "parking1.svg")
TRIANGLE = np.array([(10.0, 10.0), (50.0, 10.0), (30.0, 40.0)])
SQUARE = np.array([(60.0, 60.0), (80.0, 60.0), (80.0, 80.0), (60.0, 80.0)])


def drawing(tmp_path, content, name="drawing.svg"):
    path = tmp_path / name
    path.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="50mm" '
                    f'viewBox="0 0 100 50">{content}</svg>', encoding="utf-8")
    return path


def test_a_parking_maze_reads_at_the_default_and_at_a_given_scale():
    with pytest.warns(UserWarning, match="u svého začátku"):
        default = travik.Scene.from_svg(PARKING)
    assert len(default.obstacles) == 13
    assert sum(len(o) for o in default.obstacles) == 224
    assert default.width == pytest.approx(18.658882 * 3)
    assert default.file == ""
    with pytest.warns(UserWarning):
        larger = travik.Scene.from_svg(PARKING, scale=10)
    assert larger.height == pytest.approx(14.412246 * 10)
    for a, b in zip(default.obstacles, larger.obstacles):
        np.testing.assert_allclose(b, a * 10 / 3)


def test_paths_rectangles_and_transforms_keep_their_vertices(tmp_path):
    path = drawing(tmp_path, '<g transform="translate(10,5)"><rect width="20" height="10"/>'
                             '<path d="m 30,0 h 10 v 10 z"/></g>')
    scene = travik.Scene.from_svg(path, scale=1)
    assert (scene.width, scene.height) == (100, 50)
    np.testing.assert_allclose(scene.obstacles[0], [(10, 5), (30, 5), (30, 15), (10, 15)])
    np.testing.assert_allclose(scene.obstacles[1], [(40, 5), (50, 5), (50, 15)])


def test_polygons_drawn_at_a_third_of_a_millimetre_read_back_at_scale_3_with_the_start(tmp_path):
    scene = travik.Scene.from_polygons([TRIANGLE, SQUARE], width=120, height=90)
    scene.start = (5, 6)
    scene.goal = (100, 85)
    path = drawing(tmp_path, "".join(
        f'<polygon points="{" ".join(f"{x / 3},{y / 3}" for x, y in o)}"/>'
        for o in scene.obstacles) + '<circle id="start" cx="5" cy="6" r="1"/>', "our.svg")
    back = travik.Scene.from_svg(path, scale=3)
    for a, b in zip(scene.obstacles, back.obstacles):
        np.testing.assert_allclose(b, a)
    assert back.start == pytest.approx((15, 18))


@pytest.mark.parametrize("content, reason", [
    ('<path id="kerb" d="M 0,0 C 1,1 2,2 3,0 z"/>', 'prvek <path id="kerb">: křivky se nečtou'),
    ('<polygon points="0,0 10,10 10,0 0,10"/>', "hrany obrysu se kříží"),
    ('<path d="M 0,0 h 10 v 10 h -10 z M 2,2 h 2 v 2 h -2 z"/>', "otvor"),
    ('<rect width="1e999" height="1"/>', "mimo rozsah"),
    ("<g>" * 1000 + "</g>" * 1000, "vnořeny hlouběji než 64"),
])
def test_a_drawing_that_is_not_a_set_of_polygons_raises_file_error_naming_the_element(
        tmp_path, content, reason):
    with pytest.raises(travik.FileError, match="drawing.svg, řádek 1, ") as refused:
        travik.Scene.from_svg(drawing(tmp_path, content))
    assert reason in str(refused.value)


def test_entities_a_missing_file_and_a_bad_scale_are_refused(tmp_path):
    bomb = tmp_path / "bomb.svg"
    bomb.write_text('<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa">'
                    '<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>'
                    '<svg xmlns="http://www.w3.org/2000/svg" width="1mm" height="1mm">&b;</svg>',
                    encoding="utf-8")
    with pytest.raises(travik.FileError, match="entitu a"):
        travik.Scene.from_svg(bomb)
    with pytest.raises(travik.FileError, match="nelze otevřít"):
        travik.Scene.from_svg(tmp_path / "missing.svg")
    for scale in (0, -1, float("nan"), 1e6):
        with pytest.raises(ValueError, match='"scale"'):
            travik.Scene.from_svg(PARKING, scale=scale)


def test_from_polygons_makes_the_scene_of_the_arrays_in_order():
    scene = travik.Scene.from_polygons([TRIANGLE, SQUARE.tolist()], width=100, height=90)
    assert (scene.width, scene.height) == (100, 90)
    assert len(scene.obstacles) == 2
    np.testing.assert_array_equal(scene.obstacles[0], TRIANGLE)
    np.testing.assert_array_equal(scene.obstacles[1], SQUARE)
    assert travik.Scene.from_polygons([], width=10, height=10).obstacles == []


def test_from_polygons_names_the_polygon_it_refuses_and_takes_its_size_by_keyword():
    with pytest.raises(ValueError, match="polygon 1: .*malo bodu"):
        travik.Scene.from_polygons([TRIANGLE, TRIANGLE[:2]], width=100, height=100)
    with pytest.raises(ValueError, match="polygon 0: .*kříží"):
        travik.Scene.from_polygons([[(0, 0), (10, 10), (10, 0), (0, 10)]], width=100, height=100)
    with pytest.raises(ValueError, match="polygon 0: Chyba TScene.PridejPrekazku"):
        travik.Scene.from_polygons([TRIANGLE], width=20, height=100)
    with pytest.raises(ValueError, match="N x 2"):
        travik.Scene.from_polygons([np.zeros((3, 3))], width=100, height=100)
    with pytest.raises(ValueError, match='"width"'):
        travik.Scene.from_polygons([TRIANGLE], width=0, height=100)
    with pytest.raises(TypeError):
        travik.Scene.from_polygons([TRIANGLE], 100, 100)  # type: ignore[misc]


@pytest.mark.parametrize("kind, columns", [("point", 2), (travik.Car(), 3), ("diff", 3),
                                           (travik.Tractor(), 5)])
def test_a_test_set_comes_from_an_array_and_goes_back_to_it(tmp_path, kind, columns):
    rng = np.random.default_rng(5)
    array = np.hstack([rng.uniform(10, 300, size=(4, 2)),
                       rng.uniform(-3, 3, size=(4, columns - 2))])
    test_set = travik.TestSet.from_array(array, kind=kind)
    assert len(test_set) == 4
    np.testing.assert_array_equal(test_set.configurations, array)
    test_set.save(tmp_path / "set.mn")
    np.testing.assert_array_equal(travik.TestSet.load(tmp_path / "set.mn").configurations, array)


def test_a_test_set_array_of_another_shape_is_refused():
    assert travik.TestSet.from_array(np.array([[1.0, 2.0], [3.0, 4.0]])).robot == "point"
    with pytest.raises(ValueError):
        travik.TestSet.from_array(np.zeros((2, 2)), kind="car")
    with pytest.raises(ValueError):
        travik.TestSet.from_array(np.array([[1.0, np.nan], [3.0, 4.0]]))
