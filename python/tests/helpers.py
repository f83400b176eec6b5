"""Scenes shared by the Python tests."""

import numpy as np

import travik


def boxed_goal_scene():
    """A goal inside a closed box of obstacles: no planner can reach it, a run goes on to its
    limit."""
    scene = travik.Scene(400, 400)
    for box in ([(240, 240), (360, 240), (360, 250), (240, 250)],
                [(240, 350), (360, 350), (360, 360), (240, 360)],
                [(240, 240), (250, 240), (250, 360), (240, 360)],
                [(350, 240), (360, 240), (360, 360), (350, 360)]):
        scene.add_obstacle(np.array(box, dtype=float))
    return scene
