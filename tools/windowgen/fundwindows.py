#!/usr/bin/env python3
"""Writes the templates of the growth-fund windows (content/templates/Windows/<Name>.json): the
growth fund, its track pop-up and the advert growth fund, and places each one in the start
scene, as tools/windowgen/playwindows.py does for the windows of play (whose building blocks
this script shares). Run from the repository root; edit this file, not the JSON.

    python3 tools/windowgen/fundwindows.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from playwindows import (PAPER, WHITE, button, full, image, node, place_in_start, rect, ref, text,  # noqa: E402
                         top_bar, write_template)
from progressionwindows import GREY, group, label, picture  # noqa: E402

YELLOW = (1.0, 0.8, 0.25, 1)
GREEN = (0.45, 0.8, 0.35, 1)
DIM = [0.55, 0.55, 0.55, 1]
CELL = (240, 240)
ROW = (900, 280)  # rows stand 300 apart: 280 high, 20 between


def passive(component):
    """A picture or text the finger passes through to the cell below."""
    component["fields"]["raycastTarget"] = False
    return component


def mark(name, object_id, label_text, color, active=False):
    return node(name, [full(), passive(image("UI/Common/Mask", color))], [
        node("Text", [full(), passive(text(label_text, 34, WHITE))])], object_id, active=active)


def close_button(w):
    return button("CloseButton", w + ".Close", "X", (-60, 0), (100, 100), "UI/Common/ButtonGrey", GREY, (1, 0.5))


# --- Shared layout of both funds ---------------------------------------------------------------

def lantern(w, k, x):
    return node("Lantern%d" % k, [rect((0.5, 0.5), None, (x, -80), (70, 100)), image("UITexture/Lantern/lanternan%d" % k)],
                [node("Cap", [rect((0.5, 0), None, (0, -20), (80, 40)), text("", 28)])], "%s.Lantern%d" % (w, k))


def banner(w):
    """The banner (group 1): the fund's picture (a button), name, text, the fill towards the third
    stage's cap with its three lanterns, and the hint shown at a stage cap."""
    b = w + ".Banner"
    return group("Banner", b, [rect((0.5, 0.5), None, (0, 470), (940, 420)), image("UI/Common/Panel", PAPER)], [
        node("Title", [rect((0.5, 1), None, (0, -50), (700, 80))], [
            label("Name", b + ".Name", (0, 0), (700, 80), font=48),
            close_button(w),
        ]),
        node("Picture", [rect((0, 0.5), None, (170, 20), (280, 200)), image("UITexture/jijin/banner1"),
                         {"type": "Button"}], object_id=b + ".Picture"),
        label("Desc", b + ".Desc", (140, 60), (560, 60), font=32),
        node("Bar", [rect((0.5, 0.5), None, (140, -20), (560, 30)), image("UI/Common/Panel", [0.6, 0.5, 0.4, 1])], [
            node("Fill", [full(), image("UI/Common/ButtonYellow", list(YELLOW))], object_id=b + ".Fill"),
        ]),
        lantern(w, 1, -50), lantern(w, 2, 140), lantern(w, 3, 330),
        node("WangHint", [rect((0.5, 0), None, (0, 30), (800, 50)), text("已达等级上限,点击提升声望", 30, [0.8, 0.1, 0.1, 1])],
             object_id=b + ".WangHint", active=False),
    ])


def lock_bar(w):
    """The lock bar: a button that follows the last reached row; child 1 is the stage-cap hint."""
    l = w + ".List.Lock"
    return node("Lock", [rect((0.5, 1), None, (0, 0), (900, 100)), image("UI/Common/Panel", [0.4, 0.3, 0.2, 0.9]),
                         {"type": "Button"}], [
        node("Label", [rect((0.5, 1), None, (0, -50), (800, 60)), passive(text("升级客栈解锁更多奖励", 34, WHITE))]),
        node("Hint", [rect((0.5, 0), None, (0, 40), (800, 60)), passive(text("已达当前声望等级上限,点击提升声望", 30, WHITE))],
             active=False),
    ], l, active=False)


def fund_list(w, row_template, group_id, top=190):
    """The list (a group): the visible area from `top` (units above the screen's middle) down to
    850 below it, its viewport and the content the rows go into, with the hidden row template and
    the lock bar beside the content."""
    s = w + ".List"
    bottom = -850
    return group("List", group_id, [rect((0.5, 0.5), None, (0, (top + bottom) / 2), (940, top - bottom)),
                                     image("UI/Common/Panel", PAPER)], [
        node("Viewport", [full()], [
            node("Content", [{"type": "RectTransform", "fields": {
                "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [900, 0],
                "pivot": [0.5, 1]}},
                {"type": "VerticalLayoutGroup", "fields": {"spacing": 20}}], [], s + ".Content"),
            row_template,
            lock_bar(w),
        ]),
    ])


def fund_fields(w, groups):
    b = w + ".Banner"
    return {
        "_dateMsgitem": ref(w + ".Top"), "_closeRedButton": ref(w + ".Close"), "_fundNameText": ref(b + ".Name"),
        "_levelTypeConText": ref(b + ".Desc"), "_content": ref(w + ".List.Content"),
        "_progressItemTemplate": ref(w + ".List.Row"), "_progressLock": ref(w + ".List.Lock"),
        "_btnLock": ref(w + ".List.Lock"), "_btnBanner": ref(b + ".Picture"), "_wanghint": ref(b + ".WangHint"),
        "_sliderBanner": ref(b + ".Fill"), "_sliderlv": [ref("%s.Lantern%d" % (w, k)) for k in (1, 2, 3)],
        "_panelType": 1, "canvasGroups": [ref(g) for g in groups],
    }


def cell_parts(c, get_label):
    """The pieces of a reward cell: claim button, icon and amount. The claim button comes first:
    guide step 10 points at the first child of the first cell of the first row."""
    return [
        node("GetButton", [rect((0.5, 0), None, (0, 10), (180, 56)), passive(image("UI/Common/ButtonYellow", list(YELLOW))),
                           {"type": "Button"}], [
            node("Label", [full(), passive(text(get_label, 28))])], c + ".Get"),
        node("Icon", [rect((0.5, 0.5), None, (0, 30), (120, 120)), passive(image(""))], object_id=c + ".Icon"),
        node("Amount", [rect((0.5, 0), None, (0, 70), (220, 44)), passive(text("", 30))], object_id=c + ".Amount"),
    ]


def row_level(r):
    """A row's level number on its badge, which lights up once the row is reached. The cells
    come before it among the row's children (see cell_parts)."""
    return [
        node("Reached", [rect((0, 0.5), None, (60, 0), (100, 100)), passive(image("UI/Common/Slot", [1.0, 0.8, 0.3, 1]))],
             object_id=r + ".Reached", active=False),
        node("Level", [rect((0, 0.5), None, (60, 0), (100, 80)), passive(text("", 44))], object_id=r + ".Level"),
    ]


# --- Growth fund ---------------------------------------------------------------------------------

def fund_cell(r, n, x):
    c = "%s.Cell%d" % (r, n)
    return node("Cell%d" % n, [
        rect((0, 0.5), None, (x, 0), CELL), image("UI/Common/Slot", [0.95, 0.88, 0.72, 1]), {"type": "Button"},
        {"type": "LevelProgressItemItemView", "fields": {
            "_priceType": ref(c + ".Icon"), "_priceTypeText": ref(c + ".Amount"), "_yet": ref(c + ".Yet"),
            "_suo": ref(c + ".Lock"), "_buttonGet": ref(c + ".Get"), "_showbutton": ref(c)}},
    ], cell_parts(c, "领取") + [
        node("Lock", [full(), passive(image("UI/Common/Mask", [0, 0, 0, 0.45]))], [
            node("Padlock", [rect((0.5, 0.5), None, (0, 0), (80, 80)), passive(image("UITexture/comIcon"))])],
             c + ".Lock"),
        mark("Yet", c + ".Yet", "已领取", [0, 0, 0, 0.35]),
    ], c)


def fund_row(w):
    r = w + ".List.Row"
    return node("Row", [rect((0.5, 1), None, (0, 0), ROW), image("UI/Common/Panel", [0.9, 0.82, 0.65, 1]),
                        {"type": "LevelProgressItemView", "fields": {
                            "_lvText": ref(r + ".Level"), "_lvbgobj": ref(r + ".Reached"),
                            "_itemView1": ref(r + ".Cell1"), "_itemView2": ref(r + ".Cell2"),
                            "_itemView3": ref(r + ".Cell3")}}],
                [fund_cell(r, n, 240 + 250 * (n - 1)) for n in (1, 2, 3)] + row_level(r), r, active=False)


def track_view(w, k, title, x):
    t = "%s.Track%d" % (w, k)
    return node("Track%d" % k, [rect((0.5, 0.5), None, (x, 0), (290, 200)), image("UI/Common/Slot", [0.95, 0.88, 0.72, 1]),
                                {"type": "LevelProgressVersionView", "fields": {
                                    "_topicText": ref(t + ".Topic"), "_awardTypeTra": ref(t + ".Awards"),
                                    "_ishave": ref(t + ".Have"), "_button": ref(t + ".Buy")}}], [
        node("Title", [rect((0.5, 1), None, (0, -30), (280, 50)), text(title, 34)]),
        label("Topic", t + ".Topic", (0, 40), (280, 40), font=26),
        node("Awards", [rect((0.5, 0.5), None, (0, -10), (270, 70)),
                        {"type": "HorizontalLayoutGroup", "fields": {"spacing": 10}}],
             [picture("Award%d" % j, "%s.Award%d" % (t, j), (0, 0), (60, 60)) for j in range(4)], t + ".Awards"),
        button("BuyButton", t + ".Buy", "解锁", (0, 40), (200, 64), anchor=(0.5, 0)),
        node("Have", [rect((0.5, 0), None, (0, 40), (200, 64)), text("已解锁", 32)], object_id=t + ".Have",
             active=False),
    ], t)


def level_progress_hud():
    """The growth fund: banner, the three tracks and the level rows."""
    w = "LevelProgressHud"
    groups = [w + ".Backdrop", w + ".Banner", w + ".Tracks", w + ".List"]
    fields = fund_fields(w, groups)
    fields["_versionArray"] = [ref("%s.Track%d" % (w, k)) for k in (1, 2, 3)]
    return node(w, [full(), {"type": "LevelProgressHudView", "fields": fields}], [
        node("Backdrop", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55]), {"type": "CanvasGroup"}],
             object_id=groups[0]),
        top_bar(w),
        banner(w),
        group("Tracks", groups[2], [rect((0.5, 0.5), None, (0, 140), (940, 220))], [
            track_view(w, 1, "免费版", -310), track_view(w, 2, "高级版", 0), track_view(w, 3, "特级版", 310)]),
        # The list starts below the tracks, whose buy buttons stay free to tap.
        fund_list(w, fund_row(w), groups[3], top=10),
    ], w, active=False)


# --- Track pop-up --------------------------------------------------------------------------------

def pop_item(w, name, title, x):
    i = "%s.%s" % (w, name)
    totals = [("Pearl", "UITexture/Money/Diamond"), ("Cash", "UITexture/Money/Cash1"),
              ("FamePlate", "UITexture/Money/Gold")]
    return node(name, [rect((0.5, 0.5), None, (x, 0), (440, 900)), image("UI/Common/Panel", PAPER),
                       {"type": "LevelProgressPopItemView", "fields": {
                           "_button": ref(i + ".Choose"), "_buttonText": ref(i + ".Choose.Label"),
                           "_valueText": ref(i + ".Value"), "_loadingItem": ref(i + ".Loading"),
                           "_awardTra": ref(i + ".Totals"), "_rolerayImg": ref(i + ".Preview")}}], [
        node("Title", [rect((0.5, 1), None, (0, -50), (400, 70)), text(title, 44)]),
        node("Preview", [rect((0.5, 1), None, (0, -270), (360, 340)), {"type": "RawImage", "fields": {"texture": ""}}],
             object_id=i + ".Preview"),
        node("Totals", [rect((0.5, 0.5), None, (0, -110), (400, 220)),
                        {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}}], [
            node(kind, [rect((0.5, 1), None, (0, 0), (400, 60))], [
                picture("Icon", None, (-140, 0), (56, 56), sprite),
                node("Text", [rect((0.5, 0.5), None, (40, 0), (260, 56)), text("0", 34)]),
            ]) for kind, sprite in totals], i + ".Totals"),
        node("Value", [rect((0.5, 0), None, (0, 190), (400, 50)), text("", 30)], object_id=i + ".Value"),
        node("Loading", [rect((0.5, 0), None, (0, 80), (260, 90)), text("...", 40)], object_id=i + ".Loading"),
        button("ChooseButton", i + ".Choose", "", (0, 80), (260, 90)),
    ], i)


def level_progress_pop_hud():
    """The track pop-up: the High and the Special track side by side."""
    w = "LevelProgressPopHud"
    groups = [w + ".Backdrop", w + ".Head", w + ".Title", w + ".High", w + ".Special"]
    return node(w, [full(), {"type": "LevelProgressPopView", "fields": {
        "_dateMsgitem": ref(w + ".Top"), "_closeButton": ref(w + ".Close"), "_topicNameText": ref(w + ".Name"),
        "_itemgaoji": ref(w + ".HighItem"), "_itemzhuanye": ref(w + ".SpecialItem"),
        "canvasGroups": [ref(g) for g in groups]}}], [
        node("Backdrop", [full(), image("UI/Common/Mask", [0, 0, 0, 0.6]), {"type": "CanvasGroup"}], object_id=groups[0]),
        group("Head", groups[1], [full()], [top_bar(w)]),
        group("Title", groups[2], [rect((0.5, 0.5), None, (0, 600), (940, 140)), image("UI/Common/Panel", PAPER)], [
            label("Name", w + ".Name", (0, 0), (700, 80), font=48),
            close_button(w),
        ]),
        group("High", groups[3], [rect((0.5, 0.5), None, (-240, -40), (440, 900))],
              [pop_item(w, "HighItem", "高级版", 0)]),
        group("Special", groups[4], [rect((0.5, 0.5), None, (240, -40), (440, 900))],
              [pop_item(w, "SpecialItem", "特级版", 0)]),
    ], w, active=False)


# --- Advert growth fund --------------------------------------------------------------------------

def arrow(c, name, pos, size, glyph):
    return node(name, [rect((0.5, 0.5), None, pos, size), passive(image("UITexture/comIcon", DIM))], [
        node("Glyph", [full(), passive(text(glyph, 40, WHITE))])], "%s.%s" % (c, name), active=False)


def ads_cell(r, n, x):
    """A cell of the advert fund. Every cell is chained: cells 1 and 2 point right to the next
    reward of their row, every cell points down to the reward below."""
    c = "%s.Cell%d" % (r, n)
    arrows = [arrow(c, "ArrowDown", (0, -135), (50, 30), "v")]
    if n < 3:
        arrows.insert(0, arrow(c, "ArrowRight", (125, 0), (30, 50), ">"))
    fields = {
        "_color": DIM, "_priceType": ref(c + ".Icon"), "_priceTypeText": ref(c + ".Amount"), "_yet": ref(c + ".Yet"),
        "_suo": ref(c + ".Lock"), "_buttonGet": ref(c + ".Get"), "_buttonAdsGet": ref(c + ".AdsGet"),
        "_showbutton": ref(c), "_arrow_d": ref(c + ".ArrowDown")}
    if n < 3:
        fields["_arrow_r"] = ref(c + ".ArrowRight")
    return node("Cell%d" % n, [
        rect((0, 0.5), None, (x, 0), CELL), image("UI/Common/Slot", [0.95, 0.88, 0.72, 1]), {"type": "Button"},
        {"type": "AdsVerLevelProgressItemItemView", "fields": fields},
    ], cell_parts(c, "领取") + [
        node("AdsGetButton", [rect((0.5, 0), None, (0, 10), (180, 56)), passive(image("UI/Common/ButtonGreen", list(GREEN))),
                              {"type": "Button"}], [
            node("Label", [full(), passive(text("看视频领取", 26))])], c + ".AdsGet"),
        node("Lock", [full(), passive(image("UI/Common/Mask", [0, 0, 0, 0.45]))], [
            node("Ready", [rect((0.5, 0.5), None, (0, 0), (200, 50)), passive(text("待解锁", 30, WHITE))])],
             c + ".Lock"),
        mark("Yet", c + ".Yet", "已领取", [0, 0, 0, 0.35]),
    ] + arrows, c)


def ads_row(w):
    r = w + ".List.Row"
    return node("Row", [rect((0.5, 1), None, (0, 0), ROW), image("UI/Common/Panel", [0.9, 0.82, 0.65, 1]),
                        {"type": "AdsVerLevelProgressItemView", "fields": {
                            "_lvText": ref(r + ".Level"), "_lvbgobj": ref(r + ".Reached"),
                            "_itemView1": ref(r + ".Cell1"), "_itemView2": ref(r + ".Cell2"),
                            "_itemView3": ref(r + ".Cell3")}}],
                [ads_cell(r, n, 240 + 250 * (n - 1)) for n in (1, 2, 3)] + row_level(r), r, active=False)


def ads_ver_level_progress_hud():
    """The advert growth fund: banner and level rows, no tracks."""
    w = "AdsVerLevelProgressHud"
    groups = [w + ".Backdrop", w + ".Banner", w + ".Head", w + ".List"]
    return node(w, [full(), {"type": "AdsVerLevelProgressHudView", "fields": fund_fields(w, groups)}], [
        node("Backdrop", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55]), {"type": "CanvasGroup"}],
             object_id=groups[0]),
        banner(w),
        group("Head", groups[2], [full()], [top_bar(w)]),
        fund_list(w, ads_row(w), groups[3]),
    ], w, active=False)


WINDOWS = [level_progress_hud, level_progress_pop_hud, ads_ver_level_progress_hud]


def main():
    trees = [make() for make in WINDOWS]
    for tree in trees:
        write_template(tree)
    place_in_start(trees)


if __name__ == "__main__":
    main()
