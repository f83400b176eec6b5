"""Travik: motion planning for a mobile robot among polygonal obstacles.

Scenes, robots, every planner of the workbench, paths as numpy arrays, test sets and experiments,
over the workbench's own C++ core. Three lines to a car path::

    import travik
    scene = travik.Scene.load("scenes/b_random.sce")
    result = travik.rrt(scene, travik.Car(), seed=7, variant="Z")

Every planner parameter is a keyword argument with the name, default and range of the command
line's option (``travik.parameters("rrt")`` lists them). Long runs release the GIL; Ctrl+C stops
a run through its run control and raises ``KeyboardInterrupt`` once it has ended. Messages of
the core (in Czech, as the workbench speaks) arrive as warnings; a file that cannot be read or
written raises ``travik.FileError`` with the core's message, an out-of-range parameter
``ValueError`` naming it and its range.
"""

from __future__ import annotations

import csv
import json
import os
import tempfile
from dataclasses import dataclass, field
from typing import Callable, Optional, Sequence

import numpy as np

from . import _core
from ._core import FileError, Scene, TestSet

__all__ = [
    "Scene", "TestSet", "FileError", "Robot", "Car", "Tractor", "DiffDrive", "Path", "Result",
    "CaseGraph", "visibility_graph", "genetic", "rrt", "sampling", "transformation",
    "run_experiment", "parameters", "outline",
]

Progress = Optional[Callable[[dict], None]]


@dataclass(frozen=True)
class Robot:
    """A robot kind: its command-line name and the number of headings of a configuration."""

    kind: str
    headings: int


def Car() -> Robot:
    """The car: a configuration is (x, y, heading)."""
    return Robot("car", 1)


def Tractor() -> Robot:
    """The tractor with two trailers: (x, y, heading, trailer 1 heading, trailer 2 heading)."""
    return Robot("tractor", 3)


def DiffDrive() -> Robot:
    """The differential-drive robot: (x, y, heading)."""
    return Robot("diff", 1)


@dataclass
class Path:
    """A found path: its poses (N x 2 for a polyline, N x 3 for the car and the differential
    drive, N x 5 for the tractor: x, y and the headings in radians) and its actions, one tuple
    (segment, index in the segment, u1, u2) per action of a driven path."""

    poses: np.ndarray
    actions: list


@dataclass
class Result:
    """What a planner run found. ``samples`` holds the run's live charts as arrays of (x, y) by
    chart and series, e.g. ``samples["Velikost stromu"]["RRT"]`` for the tree's size over time."""

    found: bool
    seconds: float
    nodes: int
    stopped: bool
    path: Optional[Path]
    metrics: Optional[dict]
    samples: dict = field(repr=False)
    source: Optional[str] = None
    _json: Optional[str] = field(default=None, repr=False)

    def to_json(self) -> str:
        """The run as ``travik-batch query`` writes it: program, version, seed, scene and its
        SHA-256, every parameter, the poses and the path's figures."""
        if self._json is None:
            raise ValueError("a case graph's query has no travik-batch form")
        return self._json


def _path(raw: dict) -> Optional[Path]:
    if "poses" not in raw:
        return None
    return Path(poses=raw["poses"], actions=raw["actions"])


def _configuration(values, robot: Optional[Robot]) -> list:
    if values is None:
        return []
    values = [float(v) for v in values]
    expected = 2 if robot is None else 2 + robot.headings
    if len(values) != expected:
        raise ValueError(f"a configuration here has {expected} values, not {len(values)}")
    return values


def _scene(scene) -> Scene:
    return Scene.load(os.fspath(scene)) if isinstance(scene, (str, os.PathLike)) else scene


def _query(planner: str, scene, robot: Optional[Robot], start, goal, seed: int,
           time_limit: Optional[float], progress: Progress, params: dict) -> Result:
    raw = _core.query(planner, _scene(scene), robot.kind if robot else "car",
                      _configuration(start, robot), _configuration(goal, robot), int(seed),
                      float(time_limit or 0), progress, **params)
    document = json.loads(raw["json"])
    return Result(found=raw["found"], seconds=raw["seconds"], nodes=raw["nodes"],
                  stopped=raw["stopped"], path=_path(raw), metrics=document.get("metrics"),
                  samples=raw["samples"], _json=raw["json"])


def visibility_graph(scene, start=None, goal=None, *, seed: int = 1,
                     progress: Progress = None, **params) -> Result:
    """The shortest polyline around the obstacles enlarged by ``clearance`` (A* or Dijkstra).
    start and goal are (x, y); None takes the scene's."""
    return _query("gv", scene, None, start, goal, seed, None, progress, params)


def genetic(scene, start=None, goal=None, *, seed: int = 1, time_limit: Optional[float] = None,
            progress: Progress = None, **params) -> Result:
    """The genetic algorithm's polyline (the tab "HolR."); ``clearance`` and the GA's sixteen
    parameters as keywords."""
    return _query("ga", scene, None, start, goal, seed, time_limit, progress, params)


def rrt(scene, robot: Robot, start=None, goal=None, *, seed: int = 1,
        time_limit: Optional[float] = None, progress: Progress = None, **params) -> Result:
    """An RRT of the robot's motions; ``variant`` "B" (goal bias), "Z" (goal zoom) or "R" (goal
    region). start and goal are the robot's configurations; None takes the scene's points with
    heading 0."""
    return _query("rrt", scene, robot, start, goal, seed, time_limit, progress, params)


def sampling(scene, robot: Robot, start=None, goal=None, *, seed: int = 1,
             time_limit: Optional[float] = None, progress: Progress = None, **params) -> Result:
    """The bidirectional incremental sampling search (one or two threads)."""
    return _query("sampling", scene, robot, start, goal, seed, time_limit, progress, params)


def transformation(scene, robot: Robot, start=None, goal=None, *, seed: int = 1,
                   progress: Progress = None, **params) -> Result:
    """A GA polyline transformed into a path the robot drives; the GA's parameters of the tab
    "Trans." take the prefix ``ga_``."""
    return _query("trans", scene, robot, start, goal, seed, None, progress, params)


class CaseGraph:
    """A case graph that learns across queries: each query takes the graph's route when one fits,
    else a transformed path, and stores what was driven; old, seldom driven cases are forgotten."""

    def __init__(self, scene, robot: Robot, **params):
        """``clearance`` and the keywords of ``parameters("case_graph")``."""
        self.robot = robot
        self._graph = _core.CaseGraph(_scene(scene), robot.kind, **params)

    def query(self, start, goal, *, seed: int = 1, progress: Progress = None) -> Result:
        raw = self._graph.query(_configuration(start, self.robot),
                                _configuration(goal, self.robot), int(seed), progress)
        metrics = json.loads(raw["metrics"]) if "metrics" in raw else None
        return Result(found=raw["found"], seconds=raw["seconds"], nodes=raw["nodes"],
                      stopped=False, path=_path(raw), metrics=metrics, samples=raw["samples"],
                      source=raw["source"])


def outline(robot: Robot, pose) -> list:
    """The robot's body rectangles (4 x 2 arrays) at a pose, as the collision test sees them."""
    return _core.outline(robot.kind, [float(v) for v in pose])


def parameters(planner: str) -> list:
    """The parameters of a planner group ("visibility_graph", "genetic", "rrt", "sampling",
    "transformation", "case_graph") or of the test bench ("test_set": ``TestSet.generate``,
    "experiment": ``run_experiment``): name, default, range, unit, the window's caption, help."""
    return _core.parameters(planner)


def _number(text: str):
    if text == "":
        return None
    for kind in (int, float):
        try:
            return kind(text)
        except ValueError:
            pass
    return text


def _rows(path: str):
    try:
        import pandas
    except ImportError:
        with open(path, newline="", encoding="utf-8") as f:
            return [{k: _number(v) for k, v in row.items()} for row in csv.DictReader(f)]
    return pandas.read_csv(path)


def run_experiment(test: int, scene, test_set, *, shard: str = "1/1",
                   output_dir: Optional[str] = None, resume: bool = False,
                   progress: Progress = None, **params):
    """Runs Test 1–4 over a scene and a test set (file names, or a Scene and a TestSet) as
    ``travik-batch experiment`` does, into output_dir (a temporary folder when None), and returns
    the per-pair rows of its results file: a pandas DataFrame when pandas is installed, else a
    list of dicts. The logs and side files stay in output_dir. resume=True continues the run
    interrupted in output_dir, as ``--resume`` does (FileError when there is none to continue or
    it ran with other values). ``seed``, ``clearance`` and ``max_run`` are those of
    ``parameters("experiment")``; the GA's fields take the prefix ``ga_``, the transformation's
    ``trans_``."""
    if resume and output_dir is None:
        raise ValueError("resume=True continues a run in output_dir: give output_dir")
    with tempfile.TemporaryDirectory(prefix="travik_") as temporary:
        folder = output_dir or temporary
        os.makedirs(folder, exist_ok=True)
        if isinstance(scene, Scene):
            scene_file = scene.file or os.path.join(temporary, "scene.sce")
            if not scene.file:
                scene.save(scene_file)
        else:
            scene_file = os.fspath(scene)
        if isinstance(test_set, TestSet):
            set_file = os.path.join(temporary, "set.mn")
            test_set.save(set_file)
        else:
            set_file = os.fspath(test_set)
        code, errors = _core.experiment(int(test), scene_file, set_file, shard, folder,
                                        bool(resume), progress, **params)
        if code == 1:
            raise FileError(errors.strip())
        if code != 0:
            raise ValueError(errors.strip())
        return _rows(os.path.join(folder, _core.results_file(int(test))))
