#!/usr/bin/env python3
"""Puts the toast window (CommonHintHub) on a canvas of its own above every other one.

Moves the window "CommonHintHub" from wherever it stands under Game in
content/scenes/Start.json (the windows' canvas, as authored) onto the root canvas "Toasts"
under Game, whose sorting order (30) draws it after the windows' canvas and the guide's (20):
a toast line rises over any window that is open. Everything else in the scene file is kept as
it is. Run it again after any generator that rewrites the windows of the start scene:

    python3 tools/scenegen/toastlayer.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENE = os.path.join(ROOT, "content", "scenes", "Start.json")
TOAST_WINDOW = "CommonHintHub"
LAYER = "Toasts"
LAYER_ORDER = 30  # above the windows (0) and the guide's mask (20)


def take(node, name):
    """Removes the first descendant called `name` from the tree and answers it (None if absent)."""
    children = node.get("children", [])
    for i, child in enumerate(children):
        if child["name"] == name:
            return children.pop(i)
        found = take(child, name)
        if found:
            return found
    return None


def layer(window):
    stretch = {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                     "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}
    return {"name": LAYER, "id": LAYER, "components": [
        {"type": "Canvas", "fields": {"sortingOrder": LAYER_ORDER}}, stretch], "children": [window]}


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    game = next(r for r in scene["roots"] if r["name"] == "Game")
    window = take(game, TOAST_WINDOW)
    if window is None:
        raise SystemExit(f"{TOAST_WINDOW} is not in the start scene")
    game["children"] = [c for c in game["children"] if c["name"] != LAYER]
    game["children"].append(layer(window))
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2, ensure_ascii=False))


if __name__ == "__main__":
    main()
