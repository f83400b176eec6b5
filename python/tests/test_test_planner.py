"""The planner of the tests (tests/planner/PrimaCesta.cpp, the straight segment when it is free),
linked into a test build of the extension: the package lists it, plans with it and benchmarks it
through its one row, with no change of its own. Skipped under the package's ordinary build."""

import os

import pytest

import travik

pytestmark = pytest.mark.skipif(os.environ.get("TRAVIK_TEST_PLANNER") != "1",
                                reason="needs the package's test build with the tests' planner")

EMPTY = os.path.join(os.environ["TRAVIK_SCENES"], "a_empty.sce")


def test_planners_list_its_row():
    rows = [p for p in travik.planners() if p["command"] == "straight"]
    assert rows == [{"name": "straight", "command": "straight", "caption": "Přímka",
                     "holonomic": True, "time_limit": None, "variants": ""}]
    assert travik.parameters("straight") == []
    assert "straight" in travik._core.benchmark_planners(True)
    assert '``"straight"`` for a set of points' in travik.benchmark.__doc__


def test_plan_runs_it_by_its_name():
    found = travik.plan("straight", EMPTY, start=(100, 100), goal=(300, 200))
    assert found.found and found.status == "found"
    assert found.metrics["length"] == pytest.approx((200 ** 2 + 100 ** 2) ** 0.5)
    with pytest.raises(ValueError):
        travik.plan("straight", EMPTY, start=(-5, 100), goal=(300, 200))


def test_benchmark_runs_it_over_the_pairs(tmp_path):
    test_set = travik.TestSet("point", [(100, 100), (300, 200), (400, 400), (500, 100)])
    rows = travik.benchmark(EMPTY, test_set, planners=["straight"], seed=1, time_limit=1,
                            output=tmp_path / "b.log")
    runs = rows.to_dict("records") if hasattr(rows, "to_dict") else rows
    assert [r["planner"] for r in runs] == ["travik_straight"] * 2
    assert {r["status"] for r in runs} == {"Exact solution"}
