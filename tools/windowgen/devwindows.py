#!/usr/bin/env python3
"""Writes the developer panel's template (content/templates/Windows/DeveloperHud.json), places
it in the start scene as the other windows of play are placed, and puts the frame-rate overlay
(HUDFPS, which switches itself off outside test mode) under the start scene's Game object.
Also writes the downloadable-content test scene (content/scenes/TestDemo.json, a developer
scene of the build list: `hotel --scene TestDemo`) and the "Cube" it places
(content/templates/Demo/Cube.json, packed into the content server's "demo" bundle).
Run from the repository root after playwindows.py; edit this file, not the JSON.

    python3 tools/windowgen/devwindows.py
"""
import json

from playwindows import (PAPER, START, add_press_effects, button, full, image, node, place_in_start, rect, ref, text,
                         write_template)

W = "DeveloperHud"


def slider_row(name, word, y):
    """A labelled slider with its value text and its two bound texts."""
    prefix = f"{W}.{name}"
    return node(name, [rect((0.5, 0.5), None, (0, y), (860, 200))], [
        node("Value", [rect((0.5, 1), None, (0, -30), (800, 60)), text(word, 40)], object_id=prefix + ".Value"),
        node("Min", [rect((0, 0), None, (60, 40), (120, 50)), text("0", 32)], object_id=prefix + ".Min"),
        node("Max", [rect((1, 0), None, (-60, 40), (120, 50)), text("0", 32)], object_id=prefix + ".Max"),
        node("Slider", [rect((0.5, 0.5), None, (0, -10), (640, 40)), image("UI/Hud/SliderBg", [0, 0, 0, 0.4]),
                        {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 0, "wholeNumbers": True,
                                                      "fillRect": ref(prefix + ".Fill")}}],
             [node("Fill", [full(), image("UI/Hud/SliderFill", [0.95, 0.75, 0.2, 0.9])], object_id=prefix + ".Fill")],
             prefix + ".Slider"),
    ])


def developer_hud():
    buttons = [("AddCash", "加钱", (-220, 420)), ("AddDiamond", "加珍珠", (220, 420)), ("AddGold", "加声誉牌", (-220, 280)),
               ("Reset", "重置存档", (220, 280)), ("LoadGameplay", "重新加载", (0, 140))]
    return node(W, [full(), {"type": "DeveloperHudView", "fields": {
        "_closeButton": ref(W + ".Close"),
        "_addCashButton": ref(W + ".AddCash"),
        "_addDiamondButton": ref(W + ".AddDiamond"),
        "_addGoldButton": ref(W + ".AddGold"),
        "_loadGameplayButton": ref(W + ".LoadGameplay"),
        "_resetButton": ref(W + ".Reset"),
        "_progressText": ref(W + ".Progress.Value"),
        "_progressMinText": ref(W + ".Progress.Min"),
        "_progressMaxText": ref(W + ".Progress.Max"),
        "_progressSlider": ref(W + ".Progress.Slider"),
        "_lvlText": ref(W + ".Level.Value"),
        "_lvlMinText": ref(W + ".Level.Min"),
        "_lvlMaxText": ref(W + ".Level.Max"),
        "_lvlSlider": ref(W + ".Level.Slider"),
    }}], [
        node("Mask", [full(), image("UI/Common/Mask", [0, 0, 0, 0.6])]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (960, 1200)), image("UI/Common/Panel", PAPER)], [
            node("Title", [rect((0.5, 1), None, (0, -70), (760, 90)), text("开发者工具", 52)]),
            button("Close", W + ".Close", "关闭", (380, -70), (140, 90), anchor=(0.5, 1)),
            slider_row("Progress", "当前进度 ", 300),
            slider_row("Level", "当前等级 ", 60),
        ] + [button(name, f"{W}.{name}", label, pos) for name, label, pos in buttons]),
    ], W, active=False)


def place_frame_rate_overlay():
    original = START.read_text(encoding="utf-8")
    scene = json.loads(original)
    game = next(r for r in scene["roots"] if r["name"] == "Game")
    children = game.setdefault("children", [])
    overlay = node("FrameRate", [{"type": "HUDFPS", "fields": {"updateColor": True, "allowDrag": False,
                                                                 "frequency": 0.5, "nbDecimal": 1}}],
                   object_id="Game.FrameRate")
    at = next((i for i, c in enumerate(children) if c.get("id") == overlay["id"]), None)
    if at is None:
        children.append(overlay)
    else:
        children[at] = overlay
    ending = "\n" if original.endswith("\n") else ""
    START.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + ending, encoding="utf-8")


DEMO = START.parent / "TestDemo.json"
CUBE = START.parents[1] / "templates" / "Demo" / "Cube.json"


def test_demo_scene():
    """Three download buttons and a start button over a column of log lines (copies of Lab)."""
    t = "TestDemo"
    buttons = [("Begin", "开始游戏", (0, 520)), ("Update1", "下载 Hotel", (0, 380)),
               ("Update2", "下载 hotel1", (0, 240)), ("Update3", "下载 hotel2", (0, 100))]
    canvas = node("Canvas", [{"type": "Canvas"}, full(), {"type": "TestDemo", "fields": {
        "BeginBtn": ref(t + ".Begin"), "NeedUpdate1Btn": ref(t + ".Update1"), "NeedUpdate2Btn": ref(t + ".Update2"),
        "NeedUpdate3Btn": ref(t + ".Update3"), "Lab": ref(t + ".Lab"), "Content": ref(t + ".Content")}}], [
        node("Background", [full(), image("UI/Common/Panel", PAPER)]),
    ] + [button(name, f"{t}.{name}", label, pos, (520, 110)) for name, label, pos in buttons] + [
        node("Content", [rect((0.5, 0.5), None, (0, -420), (960, 900)),
                         {"type": "VerticalLayoutGroup", "fields": {"spacing": 4}}], object_id=t + ".Content"),
        # Log lines never catch a tap: a long log runs over the buttons.
        node("Lab", [rect((0.5, 0.5), None, (0, 0), (960, 44)), log_line()], object_id=t + ".Lab", active=False),
    ], t + ".Canvas")
    return {"name": t, "roots": [canvas, node("EventSystem", [{"type": "EventSystem"}])]}


def log_line():
    line = text("", 30)
    line["fields"]["raycastTarget"] = False
    return line


def demo_cube():
    return {"name": "Cube", "components": [{"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}]}


def write_json(path, tree):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(tree, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    demo = test_demo_scene()
    for root in demo["roots"]:
        add_press_effects(root)
    write_json(DEMO, demo)
    write_json(CUBE, demo_cube())
    tree = developer_hud()
    write_template(tree)
    place_in_start([tree])
    place_frame_rate_overlay()


if __name__ == "__main__":
    main()
