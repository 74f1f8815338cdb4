#!/usr/bin/env python3
"""Writes the templates of the two pass-card windows (content/templates/Windows/PassCardHud.json
and AdsVerPassCardHud.json) and places them in the start scene, with the building blocks of
tools/windowgen/playwindows.py. The list of level rows is sized for the levels of the pass-card
table (content/tables/l_PassCardConfig.csv); the rows themselves are made from the hidden row
template when a window opens. Run from the repository root; edit this file, not the JSON.

    python3 tools/windowgen/passcardwindows.py
"""
import csv
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from playwindows import (INK, PAPER, WHITE, button, full, image, node, place_in_start, rect, ref,  # noqa: E402
                         text, top_bar, write_template)

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "content" / "tables" / "l_PassCardConfig.csv"
GREY = (0.75, 0.75, 0.75, 1)
ROW_HEIGHT = 200
MARKER_HEIGHT = 40
LIST_HEIGHT = 900


def level_count():
    with LEVELS.open(encoding="utf-8") as rows:
        return sum(1 for row in csv.DictReader(rows) if row.get("Period", "").strip() == "1")


def top_rect(pos, size):
    """A rectangle hanging from the top centre of its parent, pivot at its top edge."""
    out = rect((0.5, 1), None, pos, size)
    out["fields"]["pivot"] = [0.5, 1]
    return out


def group(name, object_id, components, children, active=True):
    return node(name, components + [{"type": "CanvasGroup"}], children, object_id, active)


def label(name, object_id, pos, size, value="", font=36, color=INK, anchor=(0.5, 0.5)):
    return node(name, [rect(anchor, None, pos, size), text(value, font, color)], object_id=object_id)


def reward(r, track, x, advert):
    """One reward of a row: icon and amount, the unclaimed frame, the claimed and lock marks, the
    claim button; the advert version's high item adds its arrow and its advert button."""
    c = "%s.%s" % (r, track)
    view = "AdsVerPassCardItemItemView" if advert else "PassCardItemItemView"
    fields = {"_priceType": ref(c + ".Icon"), "_priceTypeText": ref(c + ".Count"), "_show": ref(c + ".Show"),
              "_yet": ref(c + ".Yet"), "_suo": ref(c + ".Lock"), "_buttonGet": ref(c + ".Get"),
              "_buttonGetText": ref(c + ".Get.Label")}
    children = [
        node("Show", [full(), image("UI/Common/Slot", [1.0, 0.9, 0.6, 1])], object_id=c + ".Show"),
        # Icon, amount and claim button stacked without overlapping (the button takes the taps).
        node("Icon", [rect((0.5, 0.5), None, (0, 50), (80, 80)), image("")], object_id=c + ".Icon"),
        label("Count", c + ".Count", (0, -5), (200, 40), font=30),
        node("Yet", [full(), image("UI/Common/Mask", [0, 0, 0, 0.45])], [
            node("Text", [full(), text("已领取", 34, WHITE)])], c + ".Yet", active=False),
        node("Lock", [rect((1, 1), None, (-30, -30), (50, 50)), image("UITexture/PersonPifu/lock")],
             object_id=c + ".Lock", active=False),
        button("GetButton", c + ".Get", "领取", (0, 36), (180, 56), anchor=(0.5, 0)),
    ]
    if advert and track == "High":
        fields.update({"_color_an": [0.5, 0.5, 0.5, 1], "_arrow": ref(c + ".Arrow"), "_buttonAdsGet": ref(c + ".Ads")})
        children += [
            node("Arrow", [rect((0.5, 1), None, (0, 30), (50, 60)), dict(image("UI/Guide/Arrow"), fields={
                "sprite": "UI/Guide/Arrow", "color": WHITE, "raycastTarget": False}), {"type": "ImgZoomTween"}],
                 object_id=c + ".Arrow", active=False),
            button("AdsButton", c + ".Ads", "看视频领取", (0, 36), (200, 56), "UI/Common/ButtonGreen",
                   (0.45, 0.8, 0.35, 1), (0.5, 0)),
        ]
    return node(track, [rect((0.5, 0.5), None, (x, 0), (240, 190)), {"type": view, "fields": fields}], children, c)


def level_row(w, advert):
    """The hidden row template: the level's caption, its strip up to the next row, its two rewards."""
    r = w + ".Row"
    s = r + ".Strip"
    prefix = "AdsVer" if advert else ""
    strip = node("Strip", [rect((0.5, 0.5), None, (0, 0), (120, ROW_HEIGHT)), {"type": prefix + "PassCardItemLevelView",
                 "fields": {"_slider": ref(s + ".Slider"), "_jiantou": ref(s + ".Arrow"),
                            "_statetog": ref(s + ".Reached"), "_fire": ref(s + ".Fire")}}], [
        node("Slider", [rect((0.5, 1), None, (0, -ROW_HEIGHT // 2), (24, ROW_HEIGHT)),
                        image("UI/Common/Panel", [0.6, 0.5, 0.4, 1]),
                        {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 0,
                                                      "fillRect": ref(s + ".Slider.Fill")}}], [
            node("Fill", [full(), image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1])], object_id=s + ".Slider.Fill"),
        ], s + ".Slider"),
        node("Reached", [rect((0.5, 0.5), None, (0, 0), (90, 90)), image("UI/Common/Panel", [0.93, 0.85, 0.68, 1]),
                         {"type": "Toggle", "fields": {"isOn": False}}], [
            node("Level", [full(), text("", 40)], object_id=r + ".Level"),
        ], s + ".Reached"),
        node("Arrow", [rect((0.5, 1), None, (40, -20), (40, 40)), image("UI/Guide/Arrow")], object_id=s + ".Arrow",
             active=False),
        # The reached level's glow, over the toggle: the taps go through it to the toggle.
        node("Fire", [rect((0.5, 0.5), None, (0, 0), (110, 110)), dict(image("UI/Common/Select"), fields={
            "sprite": "UI/Common/Select", "color": [1.0, 0.6, 0.2, 0.6], "raycastTarget": False})],
             object_id=s + ".Fire", active=False),
    ], s)
    return node("Row", [rect((0.5, 1), None, (0, 0), (900, ROW_HEIGHT)),
                        {"type": prefix + "PassCardItemView", "fields": {
                            "_lvText": ref(r + ".Level"), "_lvView": ref(s), "_itemView1": ref(r + ".Free"),
                            "_itemView2": ref(r + ".High")}}],
                [reward(r, "Free", -260, advert), strip, reward(r, "High", 260, advert)], r, active=False)


def level_list(w, advert):
    """The list frame, the content the rows go into (tall enough for every level of the table), the
    row template and the progress marker beside the content until a window places it."""
    levels = level_count()
    content = node("Content", [top_rect((0, 0), (900, levels * ROW_HEIGHT + MARKER_HEIGHT)),
                               {"type": "VerticalLayoutGroup", "fields": {"spacing": 0}}], [], w + ".Content")
    marker = node("ProgressLock", [rect((0.5, 1), None, (0, 0), (900, MARKER_HEIGHT)),
                                   image("UI/Common/Panel", [1.0, 0.8, 0.25, 0.8])], [
        node("Text", [full(), text("当前进度", 28)])], w + ".Marker", active=False)
    return node("Frame", [top_rect((0, -20), (920, LIST_HEIGHT))], [content, marker, level_row(w, advert)],
                w + ".Frame")


def header(w):
    """The track captions and the progress toward the next level."""
    return [
        label("FreeName", w + ".FreeName", (-260, 60), (240, 50), font=36),
        label("HighName", w + ".HighName", (260, 60), (240, 50), font=36),
        label("NextLabel", None, (-330, -20), (160, 44), "下一级", 30),
        label("Next", w + ".Next", (-210, -20), (100, 44), font=36),
        node("Bar", [rect((0.5, 0.5), None, (80, -20), (420, 30)), image("UI/Common/Panel", [0.6, 0.5, 0.4, 1])], [
            node("Fill", [full(), image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1])],
                 object_id=w + ".Bar.Fill"),
        ]),
        label("Progress", w + ".Progress", (80, -20), (300, 40), font=28, color=WHITE),
    ]


def title(w, caption, close_id):
    return [
        node("Text", [full(), text(caption, 52)]),
        button("CloseButton", close_id, "X", (-60, 0), (100, 100), "UI/Common/ButtonGrey", GREY, (1, 0.5)),
    ]


def level_up_button(w):
    return node("BuyUpButton", [rect((0.5, 0.5), None, (0, 0), (360, 110)),
                                image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1]), {"type": "Button"}], [
        node("Label", [rect((0, 0.5), (1, 1)), text("升一级", 34)]),
        node("Price", [rect((0, 0), (1, 0.5)), text("3 珍珠", 30, WHITE)]),
    ], w + ".BuyUp")


def window_fields(w, panel_type, groups):
    return {"_freeImgName": ref(w + ".FreeName"), "_hifhImgName": ref(w + ".HighName"), "_lvltext": ref(w + ".Next"),
            "_highProgress": ref(w + ".Bar.Fill"), "_highProgressText": ref(w + ".Progress"),
            "_content": ref(w + ".Content"), "_cardItem": ref(w + ".Row"), "_progressLock": ref(w + ".Marker"),
            "_dateMesageitem": ref(w + ".Top"), "_buyUpButton": ref(w + ".BuyUp"), "_panelType": panel_type,
            "canvasGroups": [ref(g) for g in groups]}


def pass_card_hud():
    """The pass card: seven groups (backdrop, title, header, list, level-up, season, help)."""
    w = "PassCardHud"
    groups = [w + "." + g for g in ("Backdrop", "Title", "Header", "Main", "Bottom", "Season", "Help")]
    fields = window_fields(w, 1, groups)
    fields.update({"_closeButton1": ref(w + ".Close"), "_closeButton2": ref(w + ".Help.Close"),
                   "_hintButton1": ref(w + ".Hint"), "_backHintButton": ref(w + ".Help.Back"),
                   "_bgImg": ref(groups[3]), "_innotationImg": ref(groups[6]), "_freeUnLock": ref(w + ".FreeOpen"),
                   "_highUnLock": ref(w + ".HighOpen"), "_buyHighButton": ref(w + ".BuyHigh"),
                   "_cardTimeText": ref(w + ".Season.Text"), "v3_close": [0, 1, 1], "tweenTime": 0.5})
    return node(w, [full(), {"type": "PassCardHudView", "fields": fields}], [
        group("Backdrop", groups[0], [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])], []),
        top_bar(w),
        # The list is drawn before the title and the header, so rows scrolled above its frame
        # pass under them and never take their taps.
        group("Main", groups[3], [rect((0.5, 0.5), None, (0, -120), (940, 940)), image("UI/Common/Panel", PAPER)],
              [level_list(w, False)]),
        group("Title", groups[1], [rect((0.5, 0.5), None, (0, 640), (900, 140)), image("UI/Common/Panel", PAPER)],
              title(w, "通行证", w + ".Close") + [
                  button("HintButton", w + ".Hint", "?", (60, 0), (90, 90), "UI/Common/ButtonGrey", GREY, (0, 0.5))]),
        group("Header", groups[2], [rect((0.5, 0.5), None, (0, 450), (940, 200)), image("UI/Common/Panel", PAPER)],
              header(w) + [
                  # A track's "open" mark beside its name.
                  node("FreeOpen", [rect((0.5, 0.5), None, (-150, 60), (80, 40)), text("已开启", 24)],
                       object_id=w + ".FreeOpen", active=False),
                  node("HighOpen", [rect((0.5, 0.5), None, (370, 60), (80, 40)), text("已开启", 24)],
                       object_id=w + ".HighOpen", active=False),
                  button("BuyHighButton", w + ".BuyHigh", "解锁至尊版", (360, -20), (160, 60), anchor=(0.5, 0.5)),
              ]),
        group("Bottom", groups[4], [rect((0.5, 0.5), None, (0, -680), (940, 140))], [level_up_button(w)]),
        group("Season", groups[5], [rect((0.5, 0.5), None, (0, 560), (700, 50))], [
            label("Text", w + ".Season.Text", (0, 0), (700, 50), font=30, color=WHITE)]),
        group("Help", groups[6], [rect((0.5, 0.5), None, (0, -120), (940, 940)), image("UI/Common/Panel", PAPER)], [
            label("Title", None, (0, 380), (760, 80), "通行证说明", 48),
            label("Text", None, (0, 100), (800, 400),
                  "建造设施可获得通行证积分，积分满后提升等级。每个等级可领取免费版奖励，解锁至尊版后还可领取至尊版奖励。"
                  "也可花费3颗珍珠直接升一级。", 32),
            button("BackButton", w + ".Help.Back", "返回", (-200, 60), (260, 100), "UI/Common/ButtonGrey", GREY),
            button("CloseButton", w + ".Help.Close", "关闭", (200, 60), (260, 100), "UI/Common/ButtonGrey", GREY),
        ]),
    ], w, active=False)


def ads_ver_pass_card_hud():
    """The advert pass card: four groups (backdrop, title with the header, list, level-up)."""
    w = "AdsVerPassCardHud"
    groups = [w + "." + g for g in ("Backdrop", "Title", "Main", "Bottom")]
    fields = window_fields(w, 1, groups)
    fields["_closeButton"] = ref(w + ".Close")
    return node(w, [full(), {"type": "AdsVerPassCardHudView", "fields": fields}], [
        group("Backdrop", groups[0], [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])], []),
        top_bar(w),
        # The list before the title, as in the pass card.
        group("Main", groups[2], [rect((0.5, 0.5), None, (0, -120), (940, 940)), image("UI/Common/Panel", PAPER)],
              [level_list(w, True)]),
        group("Title", groups[1], [rect((0.5, 0.5), None, (0, 560), (940, 340)), image("UI/Common/Panel", PAPER)], [
            node("Caption", [rect((0.5, 1), None, (0, -70), (900, 140))], title(w, "通行证", w + ".Close")),
            node("Header", [rect((0.5, 0), None, (0, 100), (940, 200))], header(w)),
        ]),
        group("Bottom", groups[3], [rect((0.5, 0.5), None, (0, -680), (940, 140))], [level_up_button(w)]),
    ], w, active=False)


WINDOWS = [pass_card_hud, ads_ver_pass_card_hud]


def main():
    trees = [make() for make in WINDOWS]
    for tree in trees:
        write_template(tree)
    place_in_start(trees)


if __name__ == "__main__":
    main()
