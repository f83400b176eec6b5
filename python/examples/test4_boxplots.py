"""Runs Test 4 (the RRT variants over consecutive pairs) on a generated set of car
configurations and saves box plots of time and path length per planner.

    python3 test4_boxplots.py scenes/b_random.sce test4.png
"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt

import travik


def column(rows, name, planner):
    if hasattr(rows, "columns"):  # a pandas DataFrame
        solved = rows[(rows["planner"] == planner) & (rows["solved"] == 1)]
        return list(solved[name])
    return [r[name] for r in rows if r["planner"] == planner and r["solved"] == 1]


def main(scene_file: str, picture: str) -> None:
    scene = travik.Scene.load(scene_file)
    test_set = travik.TestSet.generate(scene, "car", 12, 3, 10.0)
    rows = travik.run_experiment(4, scene, test_set, seed=5, max_run=10)
    planners = ["RRT-Z", "RRT-R"]
    figure, (times, lengths) = plt.subplots(1, 2, figsize=(10, 4.5))
    times.boxplot([column(rows, "seconds", p) for p in planners], labels=planners)
    times.set_ylabel("seconds")
    times.set_title("Computing time")
    lengths.boxplot([column(rows, "length", p) for p in planners], labels=planners)
    lengths.set_ylabel("path length")
    lengths.set_title("Path length")
    figure.suptitle(f"Test 4 on {len(test_set)} car configurations")
    figure.tight_layout()
    figure.savefig(picture, dpi=90)
    print(f"{len(rows)} runs")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
