"""A paper's experiment section in a few cells: a benchmark into a DataFrame, one run watched as it
grows, its path checked by the validity queries, and a path of one's own checked the same way.

    python3 experiment_section.py SCENE.sce [OUTPUT_DIR]
"""

import sys
import tempfile

import numpy as np

import travik

scene = travik.Scene.load(sys.argv[1])
output = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="travik_")

# Cell 1: two planners over consecutive pairs of a seeded test set, one row per run.
test_set = travik.TestSet.generate(scene, travik.Car(), count=4, seed=3)
runs = travik.benchmark(scene, test_set, planners=["rrt-z", "sampling-a"], seed=1, time_limit=2,
                        output=f"{output}/benchmark.log")
print(runs[["planner", "pair", "status", "solution length", "time"]])

# Cell 2: one run, its tree's size as it grows.
sizes = []
result = travik.rrt(scene, travik.Car(), (162.096, 610.711, -2.0754), (703.294, 602.911, -0.7267),
                    seed=7, variant="Z", progress=lambda state: sizes.append(state.nodes))
print("found", result.found, "nodes", result.nodes, "reported", sizes)

# Cell 3: the planner's path given back as poses measures as the planner measured it.
analysis = travik.analyse(scene, travik.Car(), result.path.poses)
print("failure", analysis.failure, "clearance", analysis.metrics["clearance_min"],
      result.metrics["clearance_min"])

# Cell 4: a straight path of one's own, x to the right and y down, heading 0.
x = np.linspace(100, 900, 81)
poses = np.column_stack([x, np.full_like(x, 500.0), np.zeros_like(x)])
failure = travik.first_invalid(scene, travik.Car(), poses)
print("own path fails at pose", failure.index, failure.pose, failure.reason)
print("clearance of the first poses", travik.clearance(scene, travik.Car(), poses)[:4])
