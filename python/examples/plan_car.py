"""Plans a car path with the RRT on a scene, from the first start and goal of the scene's .cfg
file beside it, and saves a figure: the scene with the path and the car's outline every few
poses, and the tree's size over time.

    python3 plan_car.py scenes/c_maze.sce car.png
"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
from matplotlib.patches import Polygon

import travik


def main(scene_file: str, picture: str) -> None:
    scene = travik.Scene.load(scene_file)
    with open(scene_file.removesuffix(".sce") + ".cfg", encoding="utf-8") as pairs:
        first = next(line for line in pairs if line.strip() and not line.startswith("#"))
    values = [float(v) for v in first.split()]
    start, goal = values[:3], values[3:]
    car = travik.Car()
    result = travik.rrt(scene, car, start=start, goal=goal, seed=7, variant="Z")
    if not result.found:
        sys.exit("no path found")
    print(f"path of {result.metrics['length']:.1f} units in {result.seconds:.3f} s, "
          f"{result.nodes} tree nodes, valid: {result.metrics['valid']}")

    figure, (left, right) = plt.subplots(1, 2, figsize=(13, 6), width_ratios=[3, 2])
    for obstacle in scene.obstacles:
        left.add_patch(Polygon(obstacle, closed=True, color="tab:red"))
    poses = result.path.poses
    left.plot(poses[:, 0], poses[:, 1], color="tab:blue", linewidth=1)
    for pose in poses[:: max(1, len(poses) // 25)]:
        for body in travik.outline(car, pose):
            left.add_patch(Polygon(body, closed=True, fill=False, color="tab:blue", linewidth=0.6))
    left.plot(*start[:2], "o", color="green")
    left.plot(*goal[:2], "o", color="magenta")
    left.set_xlim(0, scene.width)
    left.set_ylim(scene.height, 0)  # scene y grows downwards, as the window draws it
    left.set_aspect("equal")
    left.set_title("RRT-GoalZoom, car")

    tree = result.samples["Velikost stromu"]["RRT"]
    right.plot(tree[:, 0], tree[:, 1], marker=".")
    right.set_xlabel("time [s]")
    right.set_ylabel("tree nodes")
    right.set_title("Tree size over time")
    figure.tight_layout()
    figure.savefig(picture, dpi=90)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
