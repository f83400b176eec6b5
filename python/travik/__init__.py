"""Travik: motion planning for a mobile robot among polygonal obstacles.

Scenes, robots, every planner of the workbench, paths as numpy arrays, test sets and experiments,
over the workbench's own C++ core. Three lines to a car path::

    import travik
    scene = travik.Scene.load("scenes/b_random.sce")
    result = travik.rrt(scene, travik.Car(), seed=7, variant="Z")

Coordinates are scene units with x to the right and y downward (the picture's frame, no flip),
headings are radians, times seconds. A planner's ``time_limit=None`` takes its default, the
window's limit, given in its docstring.

Every planner parameter is a keyword argument with the name, default and range of the command
line's option (``travik.parameters("rrt")`` lists them). Long runs release the GIL, and runs on
several threads at once are independent: each result holds its own samples and each run's
messages, progress and stop are its own. Ctrl+C stops a run of the main thread through its run
control and raises ``KeyboardInterrupt`` once it has ended. Messages of the core (in Czech, as
the workbench speaks) arrive as warnings, a refused input as ``ValueError``; a file that cannot
be read or written raises ``travik.FileError`` with the core's message, an out-of-range parameter
``ValueError`` naming it and its range, a value of the wrong type ``TypeError`` naming it.

A seed repeats a run exactly (apart from ``seconds``), also after other runs in the same process,
when the run ends before its time limit and searches in one thread. Two kinds of run cannot
repeat: a sampling search in two threads (``two_threads=True``, the default of the
transformation, the case graph and Test 3), where the trees meet as the threads' speeds let them,
and a run ended by a wall-clock limit (``time_limit``, the transformation's 15 s for its genetic
algorithm and 20 s per local search, Test 4's limits and ``max_run``).
"""

from __future__ import annotations

import csv
import json
import os
import tempfile
from dataclasses import dataclass, field
from typing import Any, Callable, Mapping, Optional, Sequence, Union

import numpy as np
import numpy.typing as npt

from . import _core
from ._core import FileError, Scene, TestSet, scen_queries

__all__ = [
    "Scene", "TestSet", "FileError", "Robot", "Car", "Tractor", "DiffDrive", "Path", "Result",
    "RunState", "Series", "CaseGraph", "visibility_graph", "genetic", "rrt", "sampling",
    "transformation", "plan", "run_experiment", "parameters", "planners", "outline",
    "__version__",
    "Analysis", "Failure", "analyse", "is_valid", "clearance", "first_invalid", "testset",
    "obstacles", "merge", "benchmark", "scen_queries", "optima",
]

__version__: str = _core.__version__

Array = npt.NDArray[np.float64]
PathLike = Union[str, "os.PathLike[str]"]


@dataclass(frozen=True)
class RunState:
    """A run's state as its ``progress=`` callback receives it, about ten times a second.

    ``name`` is the run ("RRT"), ``text`` the workbench's Czech state text ("uzlů: 1234"),
    ``elapsed`` the seconds since the run started and ``limit`` its time limit in seconds (0: none).
    ``nodes`` is the size of the tree of a tree search (RRT, sampling; both trees), else None.
    ``chart``, ``series`` and ``value`` are the live chart the run plots against its time, its
    line and the value plotted now (None when it plots none). ``state["name"]`` and the other old
    dictionary keys ("state" for ``text``) still work."""

    name: str
    text: str
    elapsed: float
    limit: float
    nodes: Optional[int] = None
    chart: Optional[str] = None
    series: Optional[str] = None
    value: Optional[float] = None

    def __getitem__(self, key: str) -> Any:
        """The field of a key of the dictionary the state used to be."""
        if key not in ("name", "state", "elapsed", "limit"):
            raise KeyError(key)
        return getattr(self, "text" if key == "state" else key)


Progress = Optional[Callable[[RunState], None]]


def _progress(progress: Progress) -> Optional[Callable[[dict[str, Any]], None]]:
    """The core's state dictionaries handed to progress as RunState."""
    if progress is None:
        return None
    callback = progress

    def report(raw: dict[str, Any]) -> None:
        callback(RunState(name=raw["name"], text=raw["state"], elapsed=raw["elapsed"],
                          limit=raw["limit"], nodes=raw["nodes"], chart=raw["chart"],
                          series=raw["series"], value=raw["value"]))
    return report


@dataclass(frozen=True)
class Series:
    """One line of a run's live chart: the chart's title, the line's name, the captions of the
    axes (Czech, as the window shows them) and its points, an N x 2 array of (x, y)."""

    chart: str
    line: str
    x_axis: str
    y_axis: str
    points: Array = field(repr=False)


def _series(raw: dict[str, Any]) -> list[Series]:
    series = []
    for chart, lines in raw["samples"].items():
        x_axis, y_axis = raw["axes"][chart]
        series += [Series(chart, line, x_axis, y_axis, points) for line, points in lines.items()]
    return series


@dataclass(frozen=True)
class Robot:
    """A robot kind: its command-line name, the number of headings of a configuration and its
    dimensions by the keys of ``parameters(kind)`` (empty: the kind's defaults). A configuration
    is x, y (scene units, y down), then the headings (radians, 0 along +x, growing towards +y)."""

    kind: str
    headings: int
    dimensions: Mapping[str, float] = field(default_factory=dict)

    def _keywords(self) -> dict[str, float]:
        """The dimensions as the core's ``robot_`` keywords."""
        return {f"robot_{name}": value for name, value in self.dimensions.items()}


RobotLike = Union[Robot, str]


def Car(**dimensions: float) -> Robot:
    """The car: a configuration is (x, y, heading), the middle of the rear axle and the heading.
    Its dimensions as keywords, each in its range (ValueError naming it otherwise): ``length``,
    ``width``, ``wheelbase``, ``rear_overhang`` (scene units), ``max_steering`` (rad); see
    ``parameters("car")`` for the defaults and ranges."""
    return Robot("car", 1, _core.robot_dimensions("car", "Car", **dimensions))


def Tractor(**dimensions: float) -> Robot:
    """The tractor with two trailers: (x, y, heading, trailer 1 heading, trailer 2 heading). Its
    dimensions as keywords: the tractor's ``length``, ``width``, ``wheelbase``,
    ``rear_overhang``, ``max_steering``, the trailers' ``trailer_length``, ``trailer_width``,
    ``trailer_rear_overhang`` and the hitch distances axle to axle ``hitch1``, ``hitch2``; see
    ``parameters("tractor")``."""
    return Robot("tractor", 3, _core.robot_dimensions("tractor", "Tractor", **dimensions))


def DiffDrive(**dimensions: float) -> Robot:
    """The differential-drive robot: (x, y, heading), the body centred on its axle. Its
    dimensions as keywords: ``length``, ``width`` and ``wheel_base`` (the distance of the
    wheels); see ``parameters("diff")``."""
    return Robot("diff", 1, _core.robot_dimensions("diff", "DiffDrive", **dimensions))


_ROBOTS = {"car": Car, "tractor": Tractor, "diff": DiffDrive}


def _robot(robot: object) -> Robot:
    """A robot given as ``Car()`` … or by its name, "car" …"""
    if isinstance(robot, Robot):
        return robot
    if isinstance(robot, str):
        if robot not in _ROBOTS:
            raise ValueError(f"robot must be car, tractor or diff, not {robot}")
        return _ROBOTS[robot]()
    raise TypeError("robot takes travik.Car(), travik.Tractor(), travik.DiffDrive() or its name, "
                    f"not {type(robot).__name__}")


@dataclass
class Path:
    """A found path: its poses (N x 2 for a polyline, N x 3 for the car and the differential
    drive, N x 5 for the tractor: x, y in scene units with y down, and the headings in radians)
    and its actions, one tuple (segment, index in the segment, u1, u2) per action of a driven
    path."""

    poses: Array
    actions: list[tuple[int, int, float, float]]


@dataclass
class Result:
    """What a planner run found: ``found``, the run's ``seconds``, the ``nodes`` of its tree or
    graph, whether it was ``stopped``, the ``path`` and its ``metrics`` (None when not found).
    ``samples`` holds the run's live charts as arrays of (x, y) by chart and series, e.g.
    ``samples["Velikost stromu"]["RRT"]`` for the tree's size over time; ``series`` the same as
    ``Series`` records with the axes' captions. ``node_limit`` is true when an RRT's or the
    sampling search's trees reached ``max_nodes`` and the run ended there. ``status`` says why
    the run ended: "found", "time_limit", "stopped", "node_limit", "exhausted" (the search was
    done before its limit) or "invalid_path" (a path its analysis finds colliding or leaving the
    scene); None for a case graph's query. A start or goal outside the scene or colliding raises
    ValueError instead."""

    found: bool
    seconds: float
    nodes: int
    stopped: bool
    path: Optional[Path]
    metrics: Optional[dict[str, Any]]
    samples: dict[str, dict[str, Array]] = field(repr=False)
    source: Optional[str] = None
    node_limit: bool = False
    status: Optional[str] = None
    series: list[Series] = field(default_factory=list, repr=False)
    _json: Optional[str] = field(default=None, repr=False)

    def to_json(self) -> str:
        """The run as ``travik-batch query`` writes it: program, version, seed, scene and its
        SHA-256, every parameter, the poses and the path's figures."""
        if self._json is None:
            raise ValueError("a case graph's query has no travik-batch form")
        return self._json


def _path(raw: dict[str, Any]) -> Optional[Path]:
    if "poses" not in raw:
        return None
    return Path(poses=raw["poses"], actions=raw["actions"])


def _configuration(values: Any, robot: Optional[Robot], name: str) -> list[float]:
    if values is None:
        return []
    try:
        numbers = [float(v) for v in values]
    except (TypeError, ValueError):
        raise TypeError(f"{name} takes a sequence of numbers, not {type(values).__name__}") from None
    expected = 2 if robot is None else 2 + robot.headings
    if len(numbers) != expected:
        raise ValueError(f"a configuration here has {expected} values, not {len(numbers)}")
    return numbers


def _scene(scene: object) -> Scene:
    if isinstance(scene, Scene):
        return scene
    if isinstance(scene, (str, os.PathLike)):
        return Scene.load(scene)
    raise TypeError(f"scene takes a travik.Scene or the path of a scene file, not "
                    f"{type(scene).__name__}")


def _file(value: object, name: str, kind: str) -> str:
    if isinstance(value, (str, os.PathLike)):
        return os.fspath(value)
    raise TypeError(f"{name} takes a travik.{kind} or the path of its file, not "
                    f"{type(value).__name__}")


_generate = TestSet.generate


def _generate_test_set(scene: Any, robot: Any, *args: Any, **params: Any) -> TestSet:
    """A test set drawn in the scene (a Scene or a path) for the robot (``Car()`` … of any size,
    or its name, "point" for the holonomic planners); ``count``, ``seed`` and ``clearance`` as
    keywords or in that order. The set keeps the robot's ``dimensions``."""
    kind, dimensions = _set_robot(robot)
    return _generate(_scene(scene), kind, *args, **params, **dimensions)


def _kind(robot: object) -> str:
    """A test set's robot kind: ``Car()`` … or its name, "point" among them."""
    return robot if isinstance(robot, str) else _robot(robot).kind


def _set_robot(robot: object) -> tuple[str, dict[str, float]]:
    """The robot kind of a test set and its dimensions as the core's ``robot_`` keywords (none
    for a robot given by its name: the defaults)."""
    return _kind(robot), robot._keywords() if isinstance(robot, Robot) else {}


def _driven_robot(test_set: Any, robot: Optional[RobotLike]) -> dict[str, float]:
    """The ``robot_`` keywords of the robot an experiment or a benchmark drives over the test
    set: robot's, which must be of the set's kind; without it a TestSet's own dimensions, and
    the defaults for a file."""
    if robot is None:
        if isinstance(test_set, TestSet):
            return {f"robot_{name}": value for name, value in test_set.dimensions.items()}
        return {}
    driven = _robot(robot)
    kind = (test_set.robot if isinstance(test_set, TestSet)
            else TestSet.load(_file(test_set, "test_set", "TestSet")).robot)
    if kind != driven.kind:
        raise ValueError(f"the test set holds configurations of {kind}, not of {driven.kind}")
    return driven._keywords()


_construct = TestSet.__init__


def _construct_test_set(self: TestSet, robot: Any, configurations: Any) -> None:
    """A test set of the robot's configurations (``Car()`` … of any size, or its name, "point"
    for the holonomic planners): an N x (2 + headings) array of x, y in scene units (y down) and
    the headings in radians, as ``configurations`` gives them back. ValueError for another shape
    or for values a test set file cannot hold. The set keeps the robot's ``dimensions``."""
    kind, dimensions = _set_robot(robot)
    _construct(self, kind, configurations, **dimensions)


def _test_set_from_array(array: Any, kind: Any = "point") -> TestSet:
    """A test set of the rows of array, taken in pairs (start, goal): an N x (2 + headings)
    array of x, y in scene units (y down) and the kind's headings in radians (none for "point",
    one for ``Car()`` and ``DiffDrive()``, three for ``Tractor()``), as ``configurations`` gives
    them back. kind is a robot or its name; ValueError for another shape or for values a test
    set file cannot hold."""
    return TestSet(kind, array)


setattr(TestSet, "generate", staticmethod(_generate_test_set))
setattr(TestSet, "__init__", _construct_test_set)
setattr(TestSet, "from_array", staticmethod(_test_set_from_array))


def _query(planner: str, scene: Any, robot: Optional[Robot], start: Any, goal: Any, seed: int,
           time_limit: Optional[float], progress: Progress, params: dict[str, Any]) -> Result:
    raw = _core.query(planner, _scene(scene), robot.kind if robot else "car",
                      _configuration(start, robot, "start"), _configuration(goal, robot, "goal"),
                      seed, time_limit, _progress(progress), **params,
                      **(robot._keywords() if robot else {}))
    document = json.loads(raw["json"])
    return Result(found=raw["found"], seconds=raw["seconds"], nodes=raw["nodes"],
                  stopped=raw["stopped"], path=_path(raw), metrics=document.get("metrics"),
                  samples=raw["samples"], node_limit=document["node_limit"],
                  status=document["status"], series=_series(raw), _json=raw["json"])


def plan(planner: str, scene: Any, robot: Optional[RobotLike] = None,
         start: Optional[Sequence[float]] = None, goal: Optional[Sequence[float]] = None, *,
         seed: int = 1, time_limit: Optional[float] = None, progress: Progress = None,
         **params: Any) -> Result:
    """Any planner of planners() by its name (``"rrt"``, ``"ompl-bitstar-rs"``, …) with its
    parameters() as keywords: robot None for a planner of a point, else the robot (``Car()`` or
    its name). start, goal and time_limit as for the planner's own function."""
    rows = [p for p in _core.planners() if planner in (p["name"], p["command"])]
    if not rows:
        raise ValueError(f"no planner {planner}")
    row = rows[0]
    chosen = None if row["holonomic"] else _robot("car" if robot is None else robot)
    return _query(row["command"], scene, chosen, start, goal, seed, time_limit, progress, params)


def visibility_graph(scene: Any, start: Optional[Sequence[float]] = None,
                     goal: Optional[Sequence[float]] = None, *, seed: int = 1,
                     progress: Progress = None, **params: Any) -> Result:
    """The shortest polyline around the obstacles enlarged by ``clearance`` (A* or Dijkstra).
    scene is a Scene or the path of a scene file; start and goal are (x, y) in scene units (y
    down); None takes the scene's. The path's poses are N x 2. {limit}"""
    return _query("gv", scene, None, start, goal, seed, None, progress, params)


def genetic(scene: Any, start: Optional[Sequence[float]] = None,
            goal: Optional[Sequence[float]] = None, *, seed: int = 1,
            time_limit: Optional[float] = None, progress: Progress = None,
            **params: Any) -> Result:
    """The genetic algorithm's polyline (the tab "HolR."); ``clearance`` and the GA's sixteen
    parameters as keywords. start and goal are (x, y) in scene units (y down), None the scene's;
    the poses are N x 2; time_limit is in seconds. {limit}"""
    return _query("ga", scene, None, start, goal, seed, time_limit, progress, params)


def rrt(scene: Any, robot: RobotLike, start: Optional[Sequence[float]] = None,
        goal: Optional[Sequence[float]] = None, *, seed: int = 1,
        time_limit: Optional[float] = None, progress: Progress = None, **params: Any) -> Result:
    """An RRT of the robot's motions; ``variant`` "B" (goal bias), "Z" (goal zoom) or "R" (goal
    region). start and goal are the robot's configurations (x, y in scene units, y down, then the
    headings in radians); None takes the scene's points with heading 0. The poses are N x 3 (the
    tractor N x 5); time_limit is in seconds. {limit}"""
    return _query("rrt", scene, _robot(robot), start, goal, seed, time_limit, progress, params)


def sampling(scene: Any, robot: RobotLike, start: Optional[Sequence[float]] = None,
             goal: Optional[Sequence[float]] = None, *, seed: int = 1,
             time_limit: Optional[float] = None, progress: Progress = None,
             **params: Any) -> Result:
    """The bidirectional incremental sampling search (one or two threads). In one thread (the
    default) a seed repeats the run; in two threads (``two_threads=True``) it does not. start and
    goal are the robot's configurations (x, y in scene units, y down, headings in radians), None
    the scene's points with heading 0; the poses are N x 3 (the tractor N x 5); time_limit is in
    seconds. {limit}"""
    return _query("sampling", scene, _robot(robot), start, goal, seed, time_limit, progress,
                  params)


def transformation(scene: Any, robot: RobotLike, start: Optional[Sequence[float]] = None,
                   goal: Optional[Sequence[float]] = None, *, seed: int = 1,
                   progress: Progress = None, **params: Any) -> Result:
    """A GA polyline transformed into a path the robot drives; the GA's parameters of the tab
    "Trans." take the prefix ``ga_``. Its local searches run in two threads unless
    ``two_threads=False``; only then, and when no time limit ends it, does a seed repeat the
    path. start and goal are the robot's configurations (x, y in scene units, y down, headings in
    radians); the poses are N x 3 (the tractor N x 5). {limit}"""
    return _query("trans", scene, _robot(robot), start, goal, seed, None, progress, params)


class CaseGraph:
    """A case graph that learns across queries: each query takes the graph's route when one fits,
    else a transformed path, and stores what was driven; old, seldom driven cases are forgotten."""

    def __init__(self, scene: Any, robot: RobotLike, **params: Any) -> None:
        """A graph over a copy of scene (a Scene or a path) for the robot; ``clearance`` and the
        keywords of ``parameters("case_graph")``. With ``two_threads=False`` the same queries
        with the same seeds give the same paths and cases; with the default two threads they
        need not."""
        self.robot = _robot(robot)
        self._graph = _core.CaseGraph(_scene(scene), self.robot.kind, **params,
                                      **self.robot._keywords())

    def query(self, start: Sequence[float], goal: Sequence[float], *, seed: int = 1,
              progress: Progress = None) -> Result:
        """A path between two of the robot's configurations (x, y in scene units, y down,
        headings in radians): the graph's route when one fits (``source`` "C"), else a new
        transformed path, which the graph then learns."""
        raw = self._graph.query(_configuration(start, self.robot, "start"),
                                _configuration(goal, self.robot, "goal"), seed,
                                _progress(progress))
        metrics = json.loads(raw["metrics"]) if "metrics" in raw else None
        return Result(found=raw["found"], seconds=raw["seconds"], nodes=raw["nodes"],
                      stopped=False, path=_path(raw), metrics=metrics, samples=raw["samples"],
                      source=raw["source"], series=_series(raw))


def outline(robot: RobotLike, pose: Sequence[float]) -> list[Array]:
    """The robot's body rectangles (4 x 2 arrays of (x, y) in scene units, y down) at a pose (x,
    y, then the headings in radians), as the collision test sees them."""
    r = _robot(robot)
    return _core.outline(r.kind, _configuration(pose, r, "pose"), **r._keywords())


@dataclass(frozen=True)
class Failure:
    """The first pose that fails (of a polyline: the end vertex of the first piece that fails),
    its ``index`` in the poses given and the ``pose`` itself, and the ``reason``: "collision" (an
    obstacle, the robot inside one or one inside the robot, or the tractor's jack-knife limit),
    "outside_scene" (the robot reaches the scene's border or lies beyond it) or "empty" (no
    poses, or a polyline of fewer than two vertices; index and pose are None then)."""

    index: Optional[int]
    reason: str
    pose: Optional[Array] = field(default=None, repr=False)


@dataclass(frozen=True)
class Analysis:
    """Poses measured as every planner's path is: ``valid`` and ``clearance`` per pose (of a
    polyline: per piece, piece i ending at vertex i + 1), the clearance being the least distance
    in scene units from the robot's outline to an obstacle as drawn or to the border (0 where
    they touch or cross); the first ``failure`` (None for valid poses) and the path's
    ``metrics`` with the names of ``Result.metrics``. A step's length is the straight line
    between the reference points, as no action says how it was driven."""

    valid: npt.NDArray[np.bool_]
    clearance: Array
    failure: Optional[Failure]
    metrics: dict[str, Any]


def analyse(scene: Any, robot: Optional[RobotLike], poses: Any) -> Analysis:
    """Analyses poses of one's own (another planner's path, say) in scene (a Scene or a path):
    an N x 3 array of the car's or the differential drive's configurations (x, y in scene units,
    y down, heading in radians), N x 5 for the tractor (its heading, then its trailers'), or with
    robot None (or "point") an N x 2 polyline. Each pose is tested with the robot's collision
    test and outline, the obstacles as drawn. ValueError for another shape or a value that is
    not finite."""
    values = np.asarray(poses, dtype=np.float64)
    kind = "point" if robot is None else _kind(robot)
    dimensions = robot._keywords() if isinstance(robot, Robot) else {}
    raw = _core.analyse(_scene(scene), kind, values, **dimensions)
    failure = None
    if raw["failure"] is not None:
        index, reason = raw["failure"]
        failure = (Failure(None, reason) if index < 0 else
                   Failure(int(index), reason, values[index]))
    return Analysis(valid=raw["valid"], clearance=raw["clearance"], failure=failure,
                    metrics=json.loads(raw["metrics"]))


def is_valid(scene: Any, robot: Optional[RobotLike], poses: Any) -> npt.NDArray[np.bool_]:
    """Per pose (of a polyline: per piece) whether it is free and inside the scene; the poses as
    ``analyse`` takes them."""
    return analyse(scene, robot, poses).valid


def clearance(scene: Any, robot: Optional[RobotLike], poses: Any) -> Array:
    """Per pose (of a polyline: per piece) the least distance in scene units from the robot to an
    obstacle or the border, 0 where they touch; the poses as ``analyse`` takes them."""
    return analyse(scene, robot, poses).clearance


def first_invalid(scene: Any, robot: Optional[RobotLike], poses: Any) -> Optional[Failure]:
    """The first pose that fails and why, None when all are valid; the poses as ``analyse``
    takes them."""
    return analyse(scene, robot, poses).failure


def planners() -> list[dict[str, Any]]:
    """The planners: ``name`` (this module's function), ``command`` (travik-batch's
    ``--planner``), ``caption`` (the window's group), ``holonomic``, ``time_limit`` (the default
    in seconds, None for a planner without one) and ``variants`` (letters)."""
    return _core.planners()


def parameters(planner: str) -> list[dict[str, Any]]:
    """The parameters of a planner group ("visibility_graph", "genetic", "rrt", "sampling",
    "transformation", "case_graph") or of the test bench ("test_set": ``TestSet.generate`` and
    ``testset``, "obstacles": ``obstacles``, "experiment": ``run_experiment``) or of a robot's
    dimensions ("car", "diff", "tractor": the keywords of ``Car()`` …): name, default, range,
    unit, the window's caption, help."""
    return _core.parameters(planner)


def _number(text: str) -> Union[int, float, str, None]:
    if text == "":
        return None
    try:
        return int(text)
    except ValueError:
        pass
    try:
        return float(text)
    except ValueError:
        return text


def _rows(path: str) -> Any:
    try:
        import pandas  # type: ignore[import]
    except ImportError:
        with open(path, newline="", encoding="utf-8") as f:
            return [{k: _number(v) for k, v in row.items()} for row in csv.DictReader(f)]
    return pandas.read_csv(path)


def _ended(code: int, errors: str) -> None:
    """A travik-batch command's exit code as the package's exceptions: 1 a file, else a value."""
    if code == 1:
        raise FileError(errors.strip())
    if code != 0:
        raise ValueError(errors.strip())


def _scene_file(scene: Any, folder: str) -> str:
    """The file of a scene given as a Scene or a path. A Scene without a file is saved into
    folder as a copy, so that the caller's scene never names a file that is gone."""
    if isinstance(scene, Scene):
        if scene.file:
            return scene.file
        path = os.path.join(folder, "scene.sce")
        scene.copy().save(path)
        return path
    return _file(scene, "scene", "Scene")


def _set_file(test_set: Any, folder: str) -> str:
    """The file of a test set given as a TestSet (saved into folder) or a path."""
    if isinstance(test_set, TestSet):
        path = os.path.join(folder, "set.mn")
        test_set.save(path)
        return path
    return _file(test_set, "test_set", "TestSet")


def optima(set_path: PathLike) -> Any:
    """The optimal lengths of a test set made of queries, read from the file beside it that
    ``travik-batch import --set`` writes ("set.mn" → "set.optima.csv"): one row per query with its
    ``pair`` k (the set's configurations 2k and 2k + 1), ``bucket`` (the scenario's, 0 for poses),
    ``distance`` (straight from start to goal) and ``optimum`` (None when unknown, NaN in a
    DataFrame), lengths in scene units. A pandas DataFrame when pandas is installed, else a list
    of dicts. FileError naming the file and the line for a bad file or none."""
    rows = _core.optima(os.fspath(set_path))
    try:
        import pandas
    except ImportError:
        return rows
    table = pandas.DataFrame(rows, columns=["pair", "bucket", "distance", "optimum"])
    return table.astype({"optimum": "float64"})


def testset(scene: Any, output: PathLike, robot: Any = "car", *, progress: Progress = None,
            **params: Any) -> str:
    """Draws a test set into the file output (".mn") as ``travik-batch testset`` does, for the
    robot (``Car()`` … of any size, or its name, "point" for the holonomic planners) in scene (a
    Scene or a path); ``count``, ``seed`` and ``clearance`` as in ``parameters("test_set")``.
    Returns the file's path; ``TestSet.load`` reads it. The file holds the robot's kind alone:
    give the robot to ``run_experiment`` and ``benchmark`` again."""
    kind, dimensions = _set_robot(robot)
    with tempfile.TemporaryDirectory(prefix="travik_") as temporary:
        _ended(*_core.testset(_scene_file(scene, temporary), kind, os.fspath(output),
                              _progress(progress), **params, **dimensions))
    return os.fspath(output)


def obstacles(scene: Any, output: PathLike, *, progress: Progress = None,
              **params: Any) -> str:
    """Adds random rectangular obstacles to scene (a Scene or a path, which stays as it is) and
    writes the result to the scene file output as ``travik-batch obstacles`` does; the number
    ``obstacles`` and the ``seed`` as keywords (``parameters("obstacles")``). Returns the file's
    path; ``Scene.load`` reads it."""
    with tempfile.TemporaryDirectory(prefix="travik_") as temporary:
        _ended(*_core.obstacles(_scene_file(scene, temporary), os.fspath(output),
                                _progress(progress), **params))
    return os.fspath(output)


def merge(shards: Sequence[PathLike], output_dir: PathLike = ".") -> Any:
    """Merges the output folders of an experiment's shards into the files of one run in
    output_dir, as ``travik-batch merge`` does, and returns the merged per-pair rows as
    ``run_experiment`` does (a pandas DataFrame, else a list of dicts)."""
    folder = os.fspath(output_dir)
    shard_folders = [os.fspath(s) for s in shards]
    _ended(*_core.merge(folder, shard_folders))
    # The test the shards ran, not another whose merge the folder may hold from before.
    for test in range(1, 5):
        name = _core.results_file(test)
        if shard_folders and os.path.exists(os.path.join(shard_folders[0], name + ".meta")):
            return _rows(os.path.join(folder, name))
    raise FileError(f"no merged results in {folder}")


def benchmark(scene: Any, test_set: Any, *, planners: Sequence[str] = ("rrt-b",),
              seed: int = 1, time_limit: float = 10.0, output: Optional[PathLike] = None,
              progress: Progress = None, robot: Optional[RobotLike] = None) -> Any:
    """Runs the planners ({planners}) between consecutive
    configurations of the test set, pair k with the seed drawn from (seed, k), for at most
    time_limit seconds each, as ``travik-batch benchmark`` does. The benchmark log is written to
    output (kept in a temporary folder when None). Returns its runs, one row per run with its
    ``planner``, ``status`` (by name) and the log's properties: a pandas DataFrame when pandas
    is installed, else a list of dicts. The planners drive robot (``Car(length=20)`` …, of the
    set's kind; ValueError for another), else a TestSet's own robot, else the default one; the
    log records its dimensions among each planner's common properties."""
    if isinstance(planners, str):
        planners = [planners]
    dimensions = _driven_robot(test_set, robot)
    with tempfile.TemporaryDirectory(prefix="travik_") as temporary:
        log = os.path.join(temporary, "benchmark.log") if output is None else os.fspath(output)
        _ended(*_core.benchmark(_scene_file(scene, temporary), _set_file(test_set, temporary),
                                list(planners), seed, time_limit, log, _progress(progress),
                                **dimensions))
        with open(log, encoding="utf-8") as f:
            runs = _benchmark_runs(f.read())
    try:
        import pandas
    except ImportError:
        return runs
    return pandas.DataFrame(runs)


def _benchmark_runs(text: str) -> list[dict[str, Any]]:
    """The runs of a benchmark log, each a dict of its planner, then its properties by name."""
    lines = iter(text.splitlines())
    statuses: list[str] = []
    runs: list[dict[str, Any]] = []
    for line in lines:
        if line.startswith("status|"):
            statuses = line.split("|")[1:]
        if not line.endswith(" planners"):
            continue
        for _ in range(int(line.split()[0])):
            planner = next(lines)
            for _ in range(int(next(lines).split()[0])):
                next(lines)
            names = [next(lines).rsplit(" ", 1)[0] for _ in range(int(next(lines).split()[0]))]
            for _ in range(int(next(lines).split()[0])):
                values = [v.strip() for v in next(lines).split(";")][:len(names)]
                run: dict[str, Any] = {"planner": planner}
                for name, value in zip(names, values):
                    number = _number(value)
                    run[name] = (statuses[number] if name == "status" and isinstance(number, int)
                                 else number)
                runs.append(run)
            next(lines)
    return runs


def run_experiment(test: int, scene: Any, test_set: Any, *, shard: str = "1/1",
                   output_dir: Optional[PathLike] = None, resume: bool = False,
                   progress: Progress = None, robot: Optional[RobotLike] = None,
                   **params: Any) -> Any:
    """Runs Test 1–4 over a scene and a test set (file names, or a Scene and a TestSet) as
    ``travik-batch experiment`` does, into output_dir (a temporary folder when None), and returns
    the per-pair rows of its results file: a pandas DataFrame when pandas is installed, else a
    list of dicts. The logs and side files stay in output_dir. resume=True continues the run
    interrupted in output_dir, as ``--resume`` does (FileError when there is none to continue or
    it ran with other values). ``seed``, ``clearance`` and ``max_run`` are those of
    ``parameters("experiment")``; the GA's fields take the prefix ``ga_``, the transformation's
    ``trans_``. Test 3 with ``trans_two_threads=False`` runs both its halves in one thread and
    repeats its rows for the seed (apart from the seconds). The experiment drives robot
    (``Car(length=20)`` …, of the set's kind; ValueError for another), else a TestSet's own robot,
    else the default one; the side files record its dimensions, and a run to resume must have had
    the same."""
    if resume and output_dir is None:
        raise ValueError("resume=True continues a run in output_dir: give output_dir")
    params.update(_driven_robot(test_set, robot))
    with tempfile.TemporaryDirectory(prefix="travik_") as temporary:
        folder = temporary if output_dir is None else os.fspath(output_dir)
        os.makedirs(folder, exist_ok=True)
        _core.experiment(test, _scene_file(scene, temporary), _set_file(test_set, temporary),
                         shard, folder, resume, _progress(progress), **params)
        return _rows(os.path.join(folder, _core.results_file(int(test))))


def _time_limits() -> None:
    """Each planner's docstring states its default time limit, read off the planners' list."""
    functions: dict[str, Callable[..., Result]] = {
        "visibility_graph": visibility_graph, "genetic": genetic, "rrt": rrt,
        "sampling": sampling, "transformation": transformation}
    for planner in _core.planners():
        function = functions.get(planner["name"])
        if function is None:
            continue  # a module's planner, run through plan()
        limit = planner["time_limit"]
        text = ("Default time limit: no limit of its own." if limit is None else
                f"Default time limit: {limit:g} s, the window's.")
        function.__doc__ = (function.__doc__ or "").replace("{limit}", text)


_time_limits()


def _benchmark_planners() -> None:
    """The benchmark's docstring names the planners it takes, read off the planners' list."""
    def names(holonomic: bool) -> str:
        return ", ".join(f'``"{name}"``' for name in _core.benchmark_planners(holonomic))
    text = f"{names(False)} for a robot's set; {names(True)} for a set of points"
    benchmark.__doc__ = (benchmark.__doc__ or "").replace("{planners}", text)


_benchmark_planners()
