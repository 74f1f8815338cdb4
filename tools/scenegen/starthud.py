#!/usr/bin/env python3
"""Lays out the main HUD, the intro's skip window and the guide mask in the start scene.

Writes the windows "GamePlayHud", "JumpOverHud" and "VPopUpAwardHub" under Game/Windows of
content/scenes/Start.json (replacing earlier versions), lists their views in
GameView.Huds, names the advert boxes' prize templates in GameView, points the flying
sprites' targets at the top bar's icons and
writes the guide's canvas "Guide" under Game (hint panels and targets of the
steps of content/resources/GameUIConfig/GameUIConfigHotel.json).
Everything else in the scene file is kept as it is. Run it again after editing
this file:  python3 tools/scenegen/starthud.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windowgen"))
from playwindows import add_press_effects  # noqa: E402  (the one press effect of every button)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENE = os.path.join(ROOT, "content", "scenes", "Start.json")
GUIDE_STEPS = os.path.join(ROOT, "content", "resources", "GameUIConfig", "GameUIConfigHotel.json")

# The control each guide step points at (steps not listed have none: the hint alone). Step 10
# names the advert growth fund's list: the mask takes the claim button of its first row's first
# cell (tools/windowgen/fundwindows.py lays them out first).
GUIDE_TARGETS = {6: "GamePlayHud.SpecialTask", 7: "GamePlayHud.Side.Person", 9: "GamePlayHud.Side.ProgressBar",
                 10: "AdsVerLevelProgressHud.List.Content", 11: "GamePlayHud.Side.Shop", 13: "GamePlayHud.Side.Task",
                 15: "GamePlayHud.Compass", 16: "GamePlayHud.Side.PassCard", 17: "GamePlayHud.Side.Person",
                 19: "GamePlayHud.Side.Map", 22: "GamePlayHud.SpecialTask", 23: "GamePlayHud.Side.Vip"}
# Side buttons with an arrow, and the guide steps that show it.
ARROWS = {"Shop": [11, 12], "Task": [13], "PassCard": [16], "Map": [19], "Person": [7, 17]}

# The side buttons in layout order: the surprise gift stands at position 0, the cash gift
# at 6 and the shop at 8 (the one-second tick reads those positions).
SIDE_BUTTONS = ["SurpriseGift", "HighGift", "Task", "PassCard", "Vip", "Map", "CashGift",
                "Person", "Shop", "ProgressBar", "Compass", "ChickenBlood", "Pet", "RunBrother"]
LABELS = {"SurpriseGift": "惊喜礼包", "HighGift": "超值礼包", "Task": "每日任务", "PassCard": "通行证",
          "Vip": "贵宾", "Map": "地图", "CashGift": "现金兑换", "Person": "员工", "Shop": "商店",
          "ProgressBar": "进度奖励", "Compass": "指引", "ChickenBlood": "鸡血", "Pet": "宠物",
          "RunBrother": "跑腿小哥"}
BOOSTERS = ["Ride", "Pet", "ChickenBlood"]


def rect(anchor, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "anchoredPosition": list(pos), "sizeDelta": list(size),
                                                "pivot": list(pivot)}}


def stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}


def image(sprite, color=(1, 1, 1, 1), **extra):
    fields = {"sprite": sprite, "color": list(color)}
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def text(value, size=32, color=(1, 1, 1, 1), alignment="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": list(color),
                                       "alignment": alignment, "raycastTarget": False}}


def obj(name, components, children=None, id_=None, active=True):
    node = {"name": name}
    if id_:
        node["id"] = id_
    if not active:
        node["active"] = False
    node["components"] = components
    if children:
        node["children"] = children
    return node


def ref(id_):
    return {"ref": id_}


def label(name, value, anchor=(0.5, 0.5), pos=(0, 0), size=(200, 40), font=28, id_=None, align="MiddleCenter"):
    return obj(name, [rect(anchor, pos, size), text(value, font, alignment=align)], id_=id_)


# --- The top resource bar ------------------------------------------------------------------------

def counter(name, icon_sprite, icon_id, text_id, add_id=None):
    children = [
        obj("Icon", [rect((0, 0.5), (40, 0), (64, 64)), image(icon_sprite)], id_=icon_id),
        label("Value", "0", (0, 0.5), (150, 0), (150, 50), 34, text_id, "MiddleLeft"),
    ]
    if add_id:
        children.append(obj("Add", [rect((1, 0.5), (-30, 0), (52, 52)), image("UI/Hud/BtnAdd"),
                                    {"type": "Button"}],
                            [obj("Badge", [rect((1, 1), (-6, -6), (20, 20)), image("UI/Hud/RedDot")],
                                 active=False)], id_=add_id))
    return children


def top_bar():
    group = lambda: {"type": "CanvasGroup"}
    panels = [
        obj("Bar", [rect((0.5, 1), (0, -70), (1060, 130)), group(), image("UI/Hud/TopBar", (0, 0, 0, 0.45))],
            id_="GamePlayHud.Top.Bar"),
        obj("Cash", [rect((0, 1), (150, -70), (260, 80)), group(), image("UI/Hud/CounterBg", (0, 0, 0, 0.35))],
            counter("Cash", "UITexture/Money/Cash1", "GamePlayHud.Top.CashIcon", "GamePlayHud.Top.CashText",
                    "GamePlayHud.CashAdd"), id_="GamePlayHud.Top.Cash"),
        obj("Pearl", [rect((0, 1), (430, -70), (260, 80)), group(), image("UI/Hud/CounterBg", (0, 0, 0, 0.35))],
            counter("Pearl", "UI/Hud/IconPearl", "GamePlayHud.Top.PearlIcon", "GamePlayHud.Top.PearlText",
                    "GamePlayHud.DiamondAdd"), id_="GamePlayHud.Top.Pearl"),
        obj("FamePlate", [rect((0, 1), (710, -70), (260, 80)), group(), image("UI/Hud/CounterBg", (0, 0, 0, 0.35))],
            counter("FamePlate", "UI/Hud/IconFamePlate", "GamePlayHud.Top.FameIcon", "GamePlayHud.Top.FameText",
                    "GamePlayHud.GoldAdd"), id_="GamePlayHud.Top.FamePlate"),
        obj("Level", [rect((0.5, 1), (0, -170), (700, 90)), group()], [
            label("Name", "", (0, 0.5), (90, 18), (180, 40), 28, "GamePlayHud.Top.LvlName"),
            label("Level", "1", (0, 0.5), (90, -20), (180, 36), 26, "GamePlayHud.Top.Lvl"),
            obj("Frame", [rect((0, 0.5), (430, 0), (460, 36)), image("UI/Hud/BarFrame", (0.2, 0.15, 0.1, 0.9))]),
            obj("Fill", [rect((0, 0.5), (430, 0), (450, 28)), image("UI/Hud/BarFill", (0.95, 0.75, 0.2, 1),
                                                                       fillAmount=0)],
                id_="GamePlayHud.Top.Fill"),
            obj("Star", [rect((0, 0.5), (200, 0), (56, 56)), image("UI/Hud/IconStar")], id_="GamePlayHud.Top.Star"),
            label("Progress", "0/0", (0, 0.5), (430, 0), (300, 36), 24, "GamePlayHud.Top.Progress"),
        ], id_="GamePlayHud.Top.Level"),
    ]
    fields = {"_cashText": ref("GamePlayHud.Top.CashText"), "_goldText": ref("GamePlayHud.Top.FameText"),
              "_diamondText": ref("GamePlayHud.Top.PearlText"), "_lvlNameText": ref("GamePlayHud.Top.LvlName"),
              "_lvlText": ref("GamePlayHud.Top.Lvl"), "_progressText": ref("GamePlayHud.Top.Progress"),
              "_progressFillImage": ref("GamePlayHud.Top.Fill"), "_cash": ref("GamePlayHud.Top.CashIcon"),
              "_gold": ref("GamePlayHud.Top.FameIcon"), "_diamond": ref("GamePlayHud.Top.PearlIcon"),
              "canvasGroups": [ref("GamePlayHud.Top." + n) for n in ("Bar", "Cash", "Pearl", "FamePlate", "Level")]}
    return obj("TopBar", [stretch(), {"type": "DateMesageitem", "fields": fields}], panels, id_="GamePlayHud.Top")


# --- Side buttons ----------------------------------------------------------------------------------

def side_button(kind, index):
    left = index < 7
    row = index if left else index - 7
    anchor = (0, 1) if left else (1, 1)
    pos = (80 if left else -80, -330 - 125 * row)
    key = "GamePlayHud.Side." + kind
    # Child 0 is the name; the VIP's child 1 is its fill, the courier's children 1 and 2 show
    # whether it is hired; the timer, discount badge and red dot follow.
    # The name hangs just below the button, clear of the next row's button (rows 125 apart).
    children = [label("Name", LABELS[kind], (0.5, 0), (0, -4), (130, 30), 22)]
    if kind == "Vip":
        children.append(obj("Fill", [rect((0.5, 0.5), (0, 0), (96, 96)),
                                     image("UI/Hud/VipFill", (1, 0.85, 0.3, 0.6), fillAmount=1)]))
    if kind == "RunBrother":
        children.append(obj("Hire", [rect((0.5, 0.5), (0, 0), (60, 60)), image("UI/Hud/IconHire")], active=False))
        children.append(obj("AtWork", [rect((0.5, 0.5), (0, 0), (60, 60)), image("UI/Hud/IconAtWork")],
                            active=False))
    children += [
        # The time left stands inside the button, above its name.
        obj("Time", [rect((0.5, 0), (0, 32), (120, 30)), image("UI/Hud/TimeBg", (0, 0, 0, 0.6))],
            [label("Text", "", (0.5, 0.5), (0, 0), (120, 30), 20, key + ".TimeText")], id_=key + ".Time",
            active=False),
        obj("Discount", [rect((1, 1), (-10, -10), (60, 30)), image("UI/Hud/Discount", (0.9, 0.2, 0.2, 1))],
            [label("Text", "", (0.5, 0.5), (0, 0), (60, 30), 18, key + ".DiscountText")], id_=key + ".Discount",
            active=False),
        obj("RedDot", [rect((1, 1), (-8, -8), (22, 22)), image("UI/Hud/RedDot", (0.9, 0.1, 0.1, 1))],
            id_=key + ".RedDot", active=False),
    ]
    extra = []
    if kind == "PassCard":
        # The pass progress (PassCardButtonitem): the fill toward the next level and the level.
        children.append(obj("PassFill", [rect((0.5, 0), (0, 20), (100, 12)), image("UI/Hud/BarFill", (0.95, 0.75, 0.2, 1),
                                                                                  fillAmount=0)],
                            id_=key + ".PassFill"))
        children.append(label("PassLevel", "1", (0, 1), (16, -16), (40, 32), 22, key + ".PassLevel"))
        extra.append({"type": "PassCardButtonitem", "fields": {"_imgFill": ref(key + ".PassFill"),
                                                               "_passlv": ref(key + ".PassLevel")}})
    if kind in ARROWS:
        children.append(obj("Arrow", [rect((0.5, 1), (0, 40), (50, 60)), image("UI/Guide/Arrow")],
                            id_=key + ".Arrow", active=False))
        extra.append({"type": "GuidArrowitem", "fields": {"idlist": ARROWS[kind], "item": ref(key + ".Arrow")}})
    fields = {"_buttonType": kind, "_thisButton": ref(key), "_timeobj": ref(key + ".Time"),
              "_timeImagesText": ref(key + ".TimeText"), "_discountbj": ref(key + ".Discount"),
              "_discountText": ref(key + ".DiscountText"), "_awardbj": ref(key + ".RedDot")}
    button = obj("Btn_" + kind, [rect(anchor, pos, (104, 104)), image("UI/Hud/Btn" + kind), {"type": "Button"},
                                 {"type": "GamePlayButtonView", "fields": fields}] + extra, children, id_=key,
                 active=False)
    if kind != "ProgressBar":
        return button
    # The progress button pulses its group's chest (the group's second child).
    group = obj("ProgressBarGroup", [rect(anchor, pos, (104, 104))], [
        button,
        # Decoration over the button: a tap on it goes to the button.
        obj("Chest", [rect((0.5, 0.5), (0, 0), (48, 48)), image("UI/Hud/IconChest", raycastTarget=False)]),
    ])
    button["components"][0] = rect((0.5, 0.5), (0, 0), (104, 104))
    return group


def side_buttons():
    return obj("SideButtons", [stretch()], [side_button(k, i) for i, k in enumerate(SIDE_BUTTONS)])


# --- Badges, special request, slider, strip, corner buttons, test panel ---------------------------

def badges():
    out = []
    for i, kind in enumerate(BOOSTERS):
        key = "GamePlayHud.Badge." + kind
        out.append(obj("Badge_" + kind, [rect((0.5, 1), (-200 + 200 * i, -260), (170, 56)),
                                         image("UI/Hud/Badge" + kind, (0.15, 0.1, 0.05, 0.8)),
                                         {"type": "GamePlayImgComView",
                                          "fields": {"_timeText": ref(key + ".Time"), "_icon": ref(key)}}],
                       [label("Time", "", (0.5, 0.5), (20, 0), (120, 40), 24, key + ".Time")], id_=key,
                       active=False))
    return obj("Badges", [stretch()], out)


def special_task():
    return obj("SpecialTask", [rect((1, 0), (-230, 560), (120, 120)), image("UI/Hud/BtnSpecialTask"),
                               {"type": "Button"}],
               [obj("Frame", [rect((0.5, 0.5), (0, 0), (100, 100))],
                    [obj("Icon", [rect((0.5, 0.5), (0, 0), (72, 72)), image("")])])],
               id_="GamePlayHud.SpecialTask", active=False)


def glass_slider():
    return obj("GlassSlider", [rect((1, 0.5), (-40, 0), (40, 420)), image("UI/Hud/SliderBg", (0, 0, 0, 0.4)),
                               {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 0.5,
                                                             "fillRect": ref("GamePlayHud.Glass.Fill")}}],
               [obj("Fill", [stretch(), image("UI/Hud/SliderFill", (0.95, 0.75, 0.2, 0.8))],
                    id_="GamePlayHud.Glass.Fill")], id_="GamePlayHud.Glass", active=False)


def information():
    line = obj("Line", [rect((0.5, 1), (0, -30), (800, 56)), image("UI/Hud/InfoLine", (0, 0, 0, 0.5))],
               [label("Text", "", (0.5, 0.5), (0, 0), (780, 56), 28)], id_="GamePlayHud.Info.Line", active=False)
    content = obj("Content", [stretch(), {"type": "VerticalLayoutGroup", "fields": {"spacing": 6}}],
                  id_="GamePlayHud.Info.Content")
    return obj("Information", [rect((0.5, 1), (0, -420), (820, 240)),
                               {"type": "GamePlayHudInformationView",
                                "fields": {"_infoitemFab": ref("GamePlayHud.Info.Line"),
                                           "_content": ref("GamePlayHud.Info.Content")}}],
               [line, content], id_="GamePlayHud.Info")


def round_button(name, anchor, pos, sprite, id_, caption=None, size=96, active=True):
    children = [label("Name", caption, (0.5, 0), (0, -14), (140, 30), 22)] if caption else None
    return obj(name, [rect(anchor, pos, (size, size)), image(sprite), {"type": "Button"}], children, id_=id_,
               active=active)


def test_panel():
    tools = [round_button(n, (0, 0), (70 + 130 * i, 60), "UI/Hud/Btn" + n, "GamePlayHud.Test." + n, c)
             for i, (n, c) in enumerate([("Developer", "开发"), ("Hotels", "客栈"), ("UseRide", "坐骑"),
                                         ("Knapsack", "背包")])]
    return obj("TestContent", [rect((0, 0), (330, 230), (540, 120)), image("UI/Hud/TestPanel", (0, 0, 0, 0.6))],
               tools, id_="GamePlayHud.TestContent", active=False)


def game_play_hud():
    side = ["GamePlayHud.Side." + k for k in SIDE_BUTTONS]
    fields = {
        "DateMsgitem": ref("GamePlayHud.Top"),
        "SettingsButton": ref("GamePlayHud.Settings"),
        "CashAddButton": ref("GamePlayHud.CashAdd"),
        "DiamondAddButton": ref("GamePlayHud.DiamondAdd"),
        "GoldAddButton": ref("GamePlayHud.GoldAdd"),
        "FunctionButtons": [ref(k) for k in side],
        "ImgComViews": [ref("GamePlayHud.Badge." + k) for k in BOOSTERS],
        "R_CompassButton": ref("GamePlayHud.Compass"),
        "SpecialTask": ref("GamePlayHud.SpecialTask"),
        "Glass_Slider": ref("GamePlayHud.Glass"),
        "DeveloperButton": ref("GamePlayHud.Test.Developer"),
        "HotelsButton": ref("GamePlayHud.Test.Hotels"),
        "ButtonUseRide": ref("GamePlayHud.Test.UseRide"),
        "KnapsackButton": ref("GamePlayHud.Test.Knapsack"),
        "TestBtn": ref("GamePlayHud.TestBtn"),
        "_testContent": ref("GamePlayHud.TestContent"),
        "InformationView": ref("GamePlayHud.Info"),
    }
    return obj("GamePlayHud", [stretch(), {"type": "GamePlayHudView", "fields": fields}], [
        top_bar(),
        side_buttons(),
        badges(),
        special_task(),
        glass_slider(),
        information(),
        # The compass and the special request stand left of the right-hand side buttons, whose
        # column reaches down to them on a tablet's shorter screen; the settings button sits
        # between the top bar and that column.
        round_button("Compass", (1, 0), (-230, 720), "UI/Hud/BtnCompass", "GamePlayHud.Compass", "指南"),
        round_button("Settings", (1, 1), (-70, -200), "UI/Hud/BtnSettings", "GamePlayHud.Settings", size=80),
        round_button("TestBtn", (0, 0), (60, 60), "UI/Hud/BtnTest", "GamePlayHud.TestBtn", size=72, active=False),
        test_panel(),
    ], id_="GamePlayHud", active=False)


def jump_over_hud():
    return obj("JumpOverHud", [stretch(), {"type": "JumpOverHudView",
                                           "fields": {"Btn_Close": ref("JumpOverHud.Btn_Close")}}], [
        obj("Btn_Close", [rect((1, 1), (-130, -380), (200, 84)), image("UI/Hud/BtnSkip", (0, 0, 0, 0.55)),
                          {"type": "Button"}, {"type": "BackKeyClose"}],
            [label("Text", "跳过", (0.5, 0.5), (0, 0), (200, 84), 34)], id_="JumpOverHud.Btn_Close"),
    ], id_="JumpOverHud", active=False)


def pop_up_award_hub():
    """The advert cash award pop-up: nothing in the game opens it yet."""
    panel = obj("Panel", [rect((0.5, 0.5), (0, 0), (760, 560)), image("UI/PopUp/Panel", (0.25, 0.17, 0.1, 0.95))], [
        label("Title", "看视频领现金", (0.5, 1), (0, -60), (700, 60), 40),
        obj("Cash", [rect((0.5, 0.5), (-90, 20), (90, 90)), image("UITexture/Money/Cash1")]),
        label("Sum", "0", (0.5, 0.5), (60, 20), (220, 70), 44, "VPopUpAwardHub.Sum"),
        obj("PlayAds", [rect((0.5, 0), (0, 90), (320, 100)), image("UI/PopUp/BtnAds"), {"type": "Button"}],
            [label("Text", "免费领取", (0.5, 0.5), (0, 0), (320, 100), 36)], id_="VPopUpAwardHub.PlayAds"),
        obj("Close", [rect((1, 1), (-30, -30), (70, 70)), image("UI/PopUp/BtnClose"), {"type": "Button"},
                      {"type": "BackKeyClose"}],
            id_="VPopUpAwardHub.Close"),
    ], id_="VPopUpAwardHub.Panel")
    fields = {"_closeButton": ref("VPopUpAwardHub.Close"), "_playAdsButton": ref("VPopUpAwardHub.PlayAds"),
              "_payGemNumTest": ref("VPopUpAwardHub.Sum"), "_content": ref("VPopUpAwardHub.Panel"),
              "_panelType": 1}
    return obj("VPopUpAwardHub", [stretch(), {"type": "VPopUpAwardHubView", "fields": fields}], [
        obj("Mask", [stretch(), image("UI/PopUp/Mask", (0, 0, 0, 0.6))]),
        panel,
    ], id_="VPopUpAwardHub", active=False)


# --- The guide -------------------------------------------------------------------------------------

def guide():
    with open(GUIDE_STEPS, encoding="utf-8") as f:
        steps = json.load(f)["GuideModeList"]
    panels = []
    for index, step in enumerate(steps):
        children = [label("Text", step["name"], (0.5, 0.5), (0, 10), (860, 80), 34)]
        if index == 24:
            children.append(obj("Ok", [rect((0.5, 0), (0, 30), (200, 64)), image("UI/Guide/BtnOk"), {"type": "Button"}],
                                [label("Text", "知道了", (0.5, 0.5), (0, 0), (200, 64), 28)], id_="Guide.Btn24"))
        panels.append(obj("Step%d" % index, [rect((0.5, 0.22), (0, 0), (900, 180)),
                                             image("UI/Guide/HintPanel", (0.1, 0.07, 0.03, 0.85))],
                          children, id_="Guide.Step%d" % index, active=False))
    fields = {"StepList": [ref("Guide.Step%d" % i) for i in range(len(steps))],
              "GuidArray": [ref(GUIDE_TARGETS[i]) if i in GUIDE_TARGETS else None for i in range(len(steps))],
              "btn24": ref("Guide.Btn24")}
    return obj("Guide", [{"type": "Canvas", "fields": {"sortingOrder": 20}}, stretch(),
                         {"type": "GuideMask", "fields": fields}], panels, id_="Guide")


# --- Writing the scene -------------------------------------------------------------------------------

def find(node, name):
    if node["name"] == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def component(node, kind):
    return next(c for c in node["components"] if c["type"] == kind)


# The prizes the advert boxes show (tools/scenegen/players.py writes them): a money box per hotel.
PRIZE_HOTELS = 3


def place_prize_templates(view):
    view["Box"] = [f"Prefabs/Boxes/MoneyBox{h}" for h in range(1, PRIZE_HOTELS + 1)]
    view["ChickenBlood"] = "Prefabs/Boxes/ChickenBlood"
    view["RunBrother"] = "Prefabs/Boxes/RunBrother"


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    game = next(r for r in scene["roots"] if r["name"] == "Game")
    windows = find(game, "Windows")
    made = [add_press_effects(w) for w in (game_play_hud(), jump_over_hud(), pop_up_award_hub())]
    names = {w["name"] for w in made}
    # Each window keeps its place among the others; a new one goes last.
    children = windows.setdefault("children", [])
    for window in made:
        at = next((i for i, c in enumerate(children) if c["name"] == window["name"]), None)
        if at is None:
            children.append(window)
        else:
            children[at] = window

    guide_canvas = add_press_effects(guide())
    game["children"] = [c for c in game["children"] if c["name"] != guide_canvas["name"]]
    at = next(i for i, c in enumerate(game["children"]) if c["name"] == "Windows")
    game["children"].insert(at + 1, guide_canvas)

    view = component(game, "GameView")["fields"]
    huds = view.setdefault("Huds", [])
    for name in ("GamePlayHud", "JumpOverHud", "VPopUpAwardHub"):
        if ref(name) not in huds:
            huds.append(ref(name))

    place_prize_templates(view)

    sprites = component(game, "UISpritesModuleView")["fields"]
    sprites["_progressSprite"] = ref("GamePlayHud.Top.Star")
    sprites["_passSprite"] = ref("GamePlayHud.Side.PassCard")
    sprites["_cashSprite"] = ref("GamePlayHud.Top.CashIcon")
    sprites["_diaSprite"] = ref("GamePlayHud.Top.PearlIcon")
    sprites["_goldSprite"] = ref("GamePlayHud.Top.FameIcon")

    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=2, ensure_ascii=False))


if __name__ == "__main__":
    main()
