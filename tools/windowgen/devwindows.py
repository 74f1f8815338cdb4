#!/usr/bin/env python3
"""Writes the developer panel's template (content/templates/Windows/DeveloperHud.json), places
it in the start scene as the other windows of play are placed, and puts the frame-rate overlay
(HUDFPS, which switches itself off outside test mode) under the start scene's Game object.
Run from the repository root after playwindows.py; edit this file, not the JSON.

    python3 tools/windowgen/devwindows.py
"""
import json

from playwindows import PAPER, START, button, full, image, node, place_in_start, rect, ref, text, write_template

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


def main():
    tree = developer_hud()
    write_template(tree)
    place_in_start([tree])
    place_frame_rate_overlay()


if __name__ == "__main__":
    main()
