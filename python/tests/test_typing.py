"""The package as a typed, documented and versioned one: its stubs pass the type checker, every
public name says what it takes, and progress and samples carry fields of their own."""

import inspect
import os
import subprocess
import sys
import textwrap

import numpy as np
import pytest

import travik
from helpers import boxed_goal_scene

BATCH = os.environ["TRAVIK_BATCH"]
PACKAGE_DIR = os.path.dirname(os.path.dirname(travik.__file__))
ALLOWLIST = os.path.join(os.path.dirname(__file__), "stubtest_allowlist.txt")


def test_version_is_the_programs():
    batch = subprocess.run([BATCH, "--version"], check=True, capture_output=True, text=True)
    assert travik.__version__ == batch.stdout.strip()
    assert travik._core.__version__ == travik.__version__


def type_check(folder, *arguments):
    environment = dict(os.environ, MYPYPATH=PACKAGE_DIR, PYTHONPATH=PACKAGE_DIR)
    return subprocess.run([sys.executable, "-m", *arguments], cwd=folder, env=environment,
                          capture_output=True, text=True)


CLIENT = """
    import numpy as np
    import numpy.typing as npt
    import travik

    def tree_sizes(scene: travik.Scene) -> list[int]:
        sizes: list[int] = []

        def watch(state: travik.RunState) -> None:
            if state.nodes is not None:
                sizes.append(state.nodes)

        result = travik.rrt(scene, travik.Car(), (50.0, 50.0, 0.0), (300.0, 300.0, 0.0), seed=1,
                            time_limit=0.1, progress=watch)
        for line in result.series:
            print(line.chart, line.line, line.points.shape)
        return sizes

    def poses(result: travik.Result) -> npt.NDArray[np.float64]:
        assert result.path is not None
        return result.path.poses

    version: str = travik.__version__
    """


def test_stubs_pass_the_strict_type_checker_and_match_the_module(tmp_path):
    (tmp_path / "client.py").write_text(textwrap.dedent(CLIENT), encoding="utf-8")
    checked = type_check(tmp_path, "mypy", "--strict", "--cache-dir", str(tmp_path / "cache"),
                         os.path.join(PACKAGE_DIR, "travik"), "client.py")
    assert checked.returncode == 0, checked.stdout + checked.stderr
    stubs = type_check(tmp_path, "mypy.stubtest", "--allowlist", ALLOWLIST, "travik._core")
    assert stubs.returncode == 0, stubs.stdout + stubs.stderr


def test_the_type_checker_refuses_a_wrong_call(tmp_path):
    (tmp_path / "wrong.py").write_text(textwrap.dedent("""
        import travik
        travik.rrt(travik.Scene(10, 10), travik.Car(), seed="7")
        width: str = travik.Scene(10, 10).width
        """), encoding="utf-8")
    checked = type_check(tmp_path, "mypy", "--strict", "--cache-dir", str(tmp_path / "cache"),
                         "wrong.py")
    assert checked.returncode == 1
    assert 'Argument "seed" to "rrt" has incompatible type "str"' in checked.stdout
    assert 'expression has type "float", variable has type "str"' in checked.stdout


def public_callables():
    for name in travik.__all__:
        thing = getattr(travik, name)
        if callable(thing):
            yield name, thing
        if inspect.isclass(thing):
            for member, value in vars(thing).items():
                if not member.startswith("_") and (callable(value) or isinstance(
                        value, (property, staticmethod))):
                    yield f"{name}.{member}", getattr(thing, member)
            if name in ("Scene", "CaseGraph"):
                yield f"{name}.__init__", thing.__init__


def test_every_public_name_is_documented_with_named_arguments():
    seen = 0
    for name, thing in public_callables():
        doc = inspect.getdoc(thing) or ""
        assert doc.strip(), f"{name} has no docstring"
        assert "arg0" not in doc and "{limit}" not in doc, name
        seen += 1
    assert seen > 30
    for name in ("Scene", "Path", "Robot", "rrt", "outline"):
        assert "y down" in getattr(travik, name).__doc__, name


@pytest.mark.parametrize("planner", ["visibility_graph", "genetic", "rrt", "sampling",
                                     "transformation"])
def test_each_planner_states_its_default_time_limit(planner):
    described = {p["name"]: p for p in travik.planners()}[planner]
    doc = getattr(travik, planner).__doc__
    if described["time_limit"] is None:
        assert "Default time limit: no limit of its own." in doc
    else:
        assert f"Default time limit: {described['time_limit']:g} s" in doc
    assert {"visibility_graph": None, "genetic": 15, "rrt": 30, "sampling": 20,
            "transformation": None}[planner] == described["time_limit"]


def test_progress_states_and_samples_have_fields_of_their_own():
    states = []
    result = travik.rrt(boxed_goal_scene(), travik.Car(), (50, 50, 0), (300, 300, 0), seed=1,
                        time_limit=0.35, progress=states.append, variant="B")
    # The first state is shown at once, the others by time: at least one, however busy the machine.
    assert states
    for state in states:
        assert isinstance(state, travik.RunState)
        assert state.name == "RRT" and state.limit == pytest.approx(0.35)
        assert state.chart == "Velikost stromu" and state.series == "RRT"
        assert state.nodes == int(state.value) and state.nodes >= 1
        assert state["state"] == state.text and state["elapsed"] == state.elapsed
    assert [s.nodes for s in states] == sorted(s.nodes for s in states)
    with pytest.raises(KeyError):
        states[0]["nodes"]
    [tree] = [s for s in result.series if s.chart == "Velikost stromu"]
    assert (tree.line, tree.x_axis, tree.y_axis) == ("RRT", "čas [s]", "uzly")
    # Each state and the chart's point are the same reading.
    np.testing.assert_array_equal(tree.points, [[s.elapsed, s.value] for s in states])
    np.testing.assert_array_equal(tree.points, result.samples["Velikost stromu"]["RRT"])


def test_a_run_without_a_tree_has_no_node_count():
    states = []
    travik.genetic(boxed_goal_scene(), (10, 10), (390, 390), seed=1, time_limit=0.25,
                   progress=states.append)
    assert states and all(s.nodes is None and s.name for s in states)
