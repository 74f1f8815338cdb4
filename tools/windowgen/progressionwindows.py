#!/usr/bin/env python3
"""Writes the templates of the progression windows (content/templates/Windows/<Name>.json) and
places each one in the start scene, as tools/windowgen/playwindows.py does for the windows of
play (whose building blocks this script shares). Run from the repository root; edit this file,
not the JSON.

    python3 tools/windowgen/progressionwindows.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from playwindows import (INK, PAPER, WHITE, button, full, image, node, place_in_start, rect, ref,  # noqa: E402
                         text, write_template)

ROOT = pathlib.Path(__file__).resolve().parents[2]
HOTELS = ROOT / "content" / "resources" / "GameUIConfig" / "GameUIConfigHotel.json"
GREY = (0.75, 0.75, 0.75, 1)


def hotel_count():
    return len(json.loads(HOTELS.read_text(encoding="utf-8"))["Hotels"])


def group(name, object_id, components, children):
    return node(name, components + [{"type": "CanvasGroup"}], children, object_id)


def label(name, object_id, pos, size, value="", font=36, color=INK, anchor=(0.5, 0.5)):
    return node(name, [rect(anchor, None, pos, size), text(value, font, color)], object_id=object_id)


def picture(name, object_id, pos, size, sprite="", anchor=(0.5, 0.5)):
    return node(name, [rect(anchor, None, pos, size), image(sprite)], object_id=object_id)


# --- World map --------------------------------------------------------------------------------

def map_card(w, n):
    c = "%s.Card%d" % (w, n)
    return node("Card%d" % n, [
        rect((0.5, 0.5), None, (0, 0), (260, 170)),
        {"type": "MapInfoView", "fields": {
            "_lock": ref(c + ".Lock"), "_Unlock": ref(c + ".Unlock"), "_topic": ref(c + ".Topic"),
            "_topichear": ref(c + ".Here"), "_strsSprite": ref(c + ".Lantern"), "_starText": ref(c + ".Level"),
            "_topicNameText": ref(c + ".Name"), "_iconImg": ref(c + ".Icon")}},
    ], [
        node("Lock", [full(), image("UI/Common/Panel", [0.5, 0.5, 0.5, 0.9])], [
            node("Text", [full(), text("未解锁", 34, WHITE)]),
        ], c + ".Lock"),
        node("Unlock", [full(), image("UI/Common/Panel", PAPER)], [
            picture("Icon", c + ".Icon", (-90, 0), (70, 70)),
            picture("Lantern", c + ".Lantern", (90, 30), (50, 70)),
            label("Name", c + ".Name", (0, 40), (200, 50), font=32),
            label("Level", c + ".Level", (0, -10), (120, 50), font=34),
            node("Topic", [rect((0.5, 0), None, (0, 30), (200, 40)), text("前往", 28)], object_id=c + ".Topic"),
            node("Here", [rect((0.5, 0), None, (0, 30), (200, 40)), text("当前客栈", 28)], object_id=c + ".Here"),
        ], c + ".Unlock", active=False),
    ], c)


def map_hud():
    w = "MapHud"
    cards = [map_card(w, n + 1) for n in range(hotel_count())]
    return node(w, [full(), {"type": "MapHudView", "fields": {
        "CloseButton": ref(w + ".Close"), "MapInfos": [ref(c["id"]) for c in cards], "_rolerayImg": ref(w + ".Map"),
        "panelType": 0, "canvasGroups": [ref(w + ".Back"), ref(w + ".Panel"), ref(w + ".Cards")]}}], [
        group("Back", w + ".Back", [full()], [
            node("Map", [full(), {"type": "RawImage", "fields": {"texture": ""}}], object_id=w + ".Map"),
        ]),
        group("Panel", w + ".Panel", [rect((0.5, 1), None, (0, -90), (1000, 140))], [
            node("Title", [full(), image("UI/Common/Panel", PAPER)], [node("Text", [full(), text("江湖地图", 52)])]),
            button("CloseButton", w + ".Close", "X", (-60, 0), (100, 100), "UI/Common/ButtonGrey", GREY, (1, 0.5)),
        ]),
        group("Cards", w + ".Cards", [full()], cards),
    ], w, active=False)


# --- Hotel card -------------------------------------------------------------------------------

def booster_card(w, n, y):
    c = "%s.Booster%d" % (w, n)
    return node("Shouruupitem%d" % n, [
        rect((0.5, 0.5), None, (0, y), (760, 150)), image("UI/Common/Panel", [0.93, 0.85, 0.68, 1]),
        {"type": "MapPopIncomeItemView", "fields": {
            "_nameText": ref(c + ".Name"), "_typeText": ref(c + ".Explain"), "_needtypeText": ref(c + ".Price"),
            "_needspr": ref(c + ".PriceIcon"), "_awardspr": ref(c + ".Icon"), "_sureButton": ref(c + ".Buy")}},
    ], [
        picture("Icon", c + ".Icon", (-300, 0), (100, 100)),
        label("Name", c + ".Name", (-80, 30), (300, 50), font=34),
        label("Explain", c + ".Explain", (-80, -30), (300, 50), font=28),
        node("BuyButton", [rect((0.5, 0.5), None, (250, 0), (220, 100)),
                           image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1]), {"type": "Button"}], [
            picture("PriceIcon", c + ".PriceIcon", (-60, 0), (50, 50)),
            label("Price", c + ".Price", (30, 0), (120, 60), font=34),
        ], c + ".Buy"),
    ], c)


def map_pop_hud():
    w = "MapPopHud"
    main = w + ".Main"
    up = w + ".Up"
    return node(w, [full(), {"type": "MapPopHudView", "fields": {
        "_wang": ref(main), "_wangup": ref(up), "_lvlstarimg": ref(w + ".Lantern"), "_lvlstarText": ref(w + ".Level"),
        "_lvlstarNameText": ref(w + ".Name"), "_lvlstarNeedTypeText": ref(main + ".StoredIcon"),
        "_lvlstarNameExpnText": ref(main + ".Stored"), "_buytypeImg": ref(main + ".Buy.Icon"),
        "_buytypeText": ref(main + ".Buy.Price"), "_fillBarImage": ref(w + ".Bar.Fill"),
        "_unlockText": ref(main + ".Unlock"), "_inComespr": ref(main + ".IncomeIcon"),
        "_inComeText": ref(main + ".Income"), "BuyButon": ref(main + ".Buy"), "AdsButon": ref(main + ".Ads"),
        "WangButon": ref(main + ".Wang"), "CloseButon": ref(w + ".Close"), "JoinButton": ref(main + ".Join"),
        "Btnupjoin": ref(up + ".Join"), "Btnupclose": ref(up + ".Close"), "Btnupwait": ref(up + ".Wait"),
        "Shouruupitem1": ref(w + ".Booster1"), "Shouruupitem2": ref(w + ".Booster2"),
        "WangGroup": ref(main + ".WangGroup"), "_awardNumText": ref(up + ".Award"), "panelType": 1,
        "canvasGroups": [ref(w + ".Header"), ref(main), ref(up), ref(w + ".Footer")]}}], [
        node("Mask", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])]),
        group("Header", w + ".Header", [rect((0.5, 0.5), None, (0, 620), (900, 260)),
                                        image("UI/Common/Panel", PAPER)], [
            picture("Lantern", w + ".Lantern", (-360, 20), (90, 130)),
            label("Name", w + ".Name", (0, 60), (500, 70), font=48),
            label("Level", w + ".Level", (300, 60), (150, 70), font=44),
            node("Bar", [rect((0.5, 0.5), None, (0, -50), (600, 36)), image("UI/Common/Panel", [0.6, 0.5, 0.4, 1])], [
                node("Fill", [full(), image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1])], object_id=w + ".Bar.Fill"),
            ]),
        ]),
        group("Main", main, [rect((0.5, 0.5), None, (0, -20), (900, 1000)), image("UI/Common/Panel", PAPER)], [
            picture("StoredIcon", main + ".StoredIcon", (-330, 400), (70, 70)),
            label("Stored", main + ".Stored", (-80, 400), (400, 60), font=38),
            button("AdsButton", main + ".Ads", "领取", (-200, 280), (260, 100), "UI/Common/ButtonGreen",
                   (0.45, 0.8, 0.35, 1), (0.5, 0.5)),
            node("BuyButton", [rect((0.5, 0.5), None, (200, 280), (260, 100)),
                               image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1]), {"type": "Button"}], [
                picture("Icon", main + ".Buy.Icon", (-70, 0), (50, 50)),
                label("Price", main + ".Buy.Price", (20, 0), (150, 60), "3 领取", 32),
            ], main + ".Buy"),
            picture("IncomeIcon", main + ".IncomeIcon", (-200, 170), (60, 60)),
            label("Income", main + ".Income", (40, 170), (400, 60), font=38),
            booster_card(w, 1, 20),
            booster_card(w, 2, -150),
            node("WangGroup", [rect((0.5, 0.5), None, (0, -300), (800, 120))], [
                label("Unlock", main + ".Unlock", (-180, 0), (400, 60), font=32),
                button("WangButton", main + ".Wang", "声望重置", (200, 0), (280, 100), anchor=(0.5, 0.5)),
            ], main + ".WangGroup"),
            button("JoinButton", main + ".Join", "前往", (0, 80), (320, 110)),
        ]),
        group("Up", up, [rect((0.5, 0.5), None, (0, -20), (900, 1000)), image("UI/Common/Panel", PAPER)], [
            label("Title", None, (0, 380), (760, 80), "声望重置", 48),
            label("Explain", None, (0, 250), (760, 160), "重置后客栈的设施将重新建造，并获得奖励", 34),
            label("Award", up + ".Award", (0, 60), (760, 120), font=40),
            button("JoinButton", up + ".Join", "确认重置", (-200, 120), (300, 110)),
            button("WaitButton", up + ".Wait", "再等等", (200, 120), (300, 110), "UI/Common/ButtonGrey", GREY),
            button("CloseButton", up + ".Close", "X", (-60, -60), (100, 100), "UI/Common/ButtonGrey", GREY, (1, 1)),
        ], ),
        group("Footer", w + ".Footer", [rect((0.5, 0.5), None, (0, -620), (300, 120))], [
            button("CloseButton", w + ".Close", "关闭", (0, 0), (260, 100), "UI/Common/ButtonGrey", GREY,
                   (0.5, 0.5)),
        ]),
    ], w, active=False)


# --- Hotel switch ------------------------------------------------------------------------------

def hotels_hud():
    w = "HotelsHud"
    t = w + ".Slot"
    slot = node("HotelSlot", [
        rect((0.5, 0.5), None, (0, 0), (800, 160)), image("UI/Common/Panel", [0.93, 0.85, 0.68, 1]),
        {"type": "HotelSlotView", "fields": {"_icon": ref(t + ".Icon"), "_labelText": ref(t + ".Label"),
                                             "_button": ref(t + ".Go"), "_youAreHereHolder": ref(t + ".Here")}},
    ], [
        picture("Icon", t + ".Icon", (-300, 0), (130, 130)),
        label("Label", t + ".Label", (-40, 0), (340, 70), font=40),
        button("GoButton", t + ".Go", "前往", (250, 0), (220, 100), anchor=(0.5, 0.5)),
        node("Here", [rect((0.5, 0.5), None, (250, 0), (220, 100)), text("当前所在", 34)], object_id=t + ".Here"),
    ], t, active=False)
    return node(w, [full(), {"type": "HotelsHudView", "fields": {
        "CloseButton": ref(w + ".Close"), "Container": ref(w + ".Container"), "HotelSlotTemplate": ref(t)}}], [
        node("Mask", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (900, 1100)), image("UI/Common/Panel", PAPER)], [
            label("Title", None, (0, 480), (760, 90), "选择客栈", 52),
            node("Container", [rect((0.5, 0.5), None, (0, 0), (820, 800)),
                               {"type": "VerticalLayoutGroup", "fields": {"spacing": 20}}], [slot], w + ".Container"),
            button("CloseButton", w + ".Close", "X", (-60, -60), (100, 100), "UI/Common/ButtonGrey", GREY, (1, 1)),
        ]),
    ], w, active=False)


# --- Knapsack ---------------------------------------------------------------------------------

def knapsack_hud():
    w = "KnapsackHud"
    t = w + ".Slot"
    tip = w + ".Tooltip"
    slot = node("Slot", [
        rect((0.5, 0.5), None, (0, 0), (150, 150)), image("UI/Common/Panel", [0.93, 0.85, 0.68, 1]),
        {"type": "Button"}, {"type": "SlotUI"},
    ], [
        node("SelectBG", [full(), image("UI/Common/Select", [1.0, 0.8, 0.25, 0.6])], active=False),
        node("Icon", [rect((0.5, 0.5), None, (0, 10), (110, 110)), image("")]),
        node("Count", [rect((1, 0), None, (-30, 25), (80, 40)), text("", 30)]),
    ], t, active=False)
    tooltip = node("Tooltip", [full(), {"type": "TooltipSystem", "fields": {
        "tooltipPanel": ref(tip + ".Panel"), "itemNameText": ref(tip + ".Name"),
        "itemDescriptionText": ref(tip + ".Desc"), "sellImage": ref(tip + ".Icon"), "sellText": ref(tip + ".Count"),
        "sellCashImage": ref(tip + ".CashIcon"), "sellCashText": ref(tip + ".Cash"),
        "minusButton": ref(tip + ".Minus"), "plusButton": ref(tip + ".Plus"), "sellButton": ref(tip + ".Sell")}}], [
        node("Panel", [rect((0.5, 0.5), None, (0, -420), (860, 360)), image("UI/Common/Panel", PAPER)], [
            picture("Icon", tip + ".Icon", (-320, 80), (120, 120)),
            label("Name", tip + ".Name", (0, 120), (400, 60), font=40),
            label("Desc", tip + ".Desc", (0, 50), (560, 60), font=30),
            button("MinusButton", tip + ".Minus", "-", (-300, -80), (90, 90), anchor=(0.5, 0.5)),
            label("Count", tip + ".Count", (-200, -80), (100, 60), "0", 38),
            button("PlusButton", tip + ".Plus", "+", (-100, -80), (90, 90), anchor=(0.5, 0.5)),
            picture("CashIcon", tip + ".CashIcon", (20, -80), (60, 60)),
            label("Cash", tip + ".Cash", (100, -80), (100, 60), "0", 38),
            button("SellButton", tip + ".Sell", "出售", (280, -80), (200, 90), anchor=(0.5, 0.5)),
        ], tip + ".Panel", active=False),
    ], tip)
    return node(w, [full(), {"type": "KnapsackHudView", "fields": {
        "slotContainer": ref(w + ".Grid"), "capacityCurText": ref(w + ".Cur"), "capacityMaxText": ref(w + ".Max"),
        "capacityAddText": ref(w + ".Buy.Add"), "capacityCostText": ref(w + ".Buy.Cost"), "slotTemplate": ref(t),
        "buyBtn": ref(w + ".Buy"), "closeBtn": ref(w + ".Close"), "blankBtn": ref(w + ".Blank")}}], [
        node("Blank", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55]), {"type": "Button"}], object_id=w + ".Blank"),
        node("Panel", [rect((0.5, 0.5), None, (0, 100), (900, 1100)), image("UI/Common/Panel", PAPER)], [
            label("Title", None, (0, 480), (760, 90), "行囊", 52),
            label("Cur", w + ".Cur", (-60, 400), (120, 60), font=38),
            label("Max", w + ".Max", (60, 400), (160, 60), font=38),
            node("Grid", [rect((0.5, 0.5), None, (0, 20), (820, 680)),
                          {"type": "GridLayoutGroup", "fields": {"cellSize": [150, 150], "spacing": [16, 16],
                                                                 "constraintCount": 5}}], [], w + ".Grid"),
            node("BuyButton", [rect((0.5, 0), None, (0, 100), (360, 110)),
                               image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1]), {"type": "Button"}], [
                node("Add", [rect((0, 0.5), (1, 1)), text("", 34)], object_id=w + ".Buy.Add"),
                node("Cost", [rect((0, 0), (1, 0.5)), text("", 34, WHITE)], object_id=w + ".Buy.Cost"),
            ], w + ".Buy"),
            button("CloseButton", w + ".Close", "X", (-60, -60), (100, 100), "UI/Common/ButtonGrey", GREY, (1, 1)),
            slot,
        ]),
        tooltip,
    ], w, active=False)


# --- Character screen ---------------------------------------------------------------------------

def power_row(w):
    r = w + ".Row"
    pieces = [node("Line%d" % i, [rect((0, 0.5), None, (60, 0), (20, 150)), image("UITexture/PersonPower/line_%d" % i)],
                   object_id="%s.Line%d" % (r, i), active=False) for i in range(5)]
    return node("personPowerItem", [
        rect((0.5, 1), None, (0, 0), (860, 150)), {"type": "LoopListViewItem"},
        {"type": "PersonPowerView", "fields": {
            "lvText": ref(r + ".Lv"), "uplvText": ref(r + ".Info"), "uplvTextxiao": ref(r + ".InfoSmall"),
            "lvcontentText": ref(r + ".Content"), "bg": ref(r + ".Bg"), "treebg": ref(r + ".TreeBg"),
            "commonImg": ref(r + ".Show"), "unlockImg": ref(r + ".Unlock"), "_line": ref(r + ".Line"),
            "_perupVfx": ref(r + ".Vfx"), "lineTypeArray": [ref(piece["id"]) for piece in pieces]}},
    ], [
        picture("Bg", r + ".Bg", (0, 0), (860, 150)),
        node("Line", [rect((0, 0.5), None, (60, 0), (20, 150)),
                      {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 0}}], object_id=r + ".Line"),
    ] + pieces + [
        picture("TreeBg", r + ".TreeBg", (-280, 0), (110, 110)),
        picture("Show", r + ".Show", (-280, 0), (80, 80)),
        picture("Unlock", r + ".Unlock", (330, 0), (90, 90)),
        # The level, then what it adds, apart from each other and from the lock on the right.
        label("Lv", r + ".Lv", (-150, 35), (140, 50), font=34),
        label("Content", r + ".Content", (80, 35), (380, 50), font=28),
        label("Info", r + ".Info", (80, -30), (380, 50), font=28),
        label("InfoSmall", r + ".InfoSmall", (80, -30), (380, 40), font=24),
        node("Vfx", [full(), {"type": "ParticleSystem", "fields": {"effect": "perupvfx", "duration": 0.5,
                                                                   "loop": False, "playOnAwake": False}}],
             object_id=r + ".Vfx"),
    ], r, active=False)


def skin_cell(w):
    c = w + ".Skin"
    return node("personPifuItem", [
        rect((0.5, 0.5), None, (0, 0), (180, 200)),
        {"type": "personPifuView", "fields": {
            "_button": ref(c + ".Button"), "_head": ref(c + ".Head"), "_bgdi": ref(c + ".Button"),
            "style": ref(c + ".Style"), "_isHave": ref(c + ".NotOwned"), "_hashave": ref(c + ".Worn")}},
    ], [
        node("Frame", [full()], [], c + ".Frame"),
        node("Bg", [full(), image("UI/Common/Panel", [0.93, 0.85, 0.68, 1]), {"type": "Button"}], [
            picture("Head", c + ".Head", (0, 10), (140, 140)),
            picture("Style", c + ".Style", (60, 70), (50, 50)),
            node("NotOwned", [rect((0.5, 0), None, (0, 25), (160, 40)), text("未拥有", 26)], object_id=c + ".NotOwned"),
            node("Worn", [rect((0.5, 0), None, (0, 25), (160, 40)), text("使用中", 26)], object_id=c + ".Worn"),
        ], c + ".Button"),
    ], c, active=False)


def toggle(name, object_id, label_text, x, on):
    return node(name, [rect((0.5, 0.5), None, (x, 0), (300, 100)), image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1]),
                       {"type": "Toggle", "fields": {"isOn": on}}], [
        node("Label", [full(), text(label_text, 38)]),
        node("Tip", [rect((1, 1), None, (-20, -20), (30, 30)), image("UI/Common/RedDot", [1, 0, 0, 1])],
             object_id=object_id + ".Tip", active=False),
    ], object_id)


def person_hud():
    w = "PersonHud"
    power = w + ".Power"
    skins = w + ".Skins"
    groups = ["Back", "Title", "Tabs", "Preview", "Level", "Panel", "Bottom"]
    return node(w, [full(), {"type": "PersonHudView", "fields": {
        "_closeButton": ref(w + ".Close"), "_pifutog": ref(w + ".SkinTab"), "_capacitytog": ref(w + ".PowerTab"),
        "_pifuObj": ref(skins), "_capacityObj": ref(power), "_pifuitemTemplate": ref(w + ".Skin"),
        "_personitemTemplate": ref(w + ".Row"), "_pifuAwardTip": ref(w + ".SkinTab.Tip"),
        "_perAwardTip": ref(w + ".PowerTab.Tip"), "_container": ref(power + ".List"),
        "_PerLvText": ref(w + ".Level.Value"), "_perNeedText": ref(power + ".Need"), "_perTypeIcon": ref(power + ".NeedIcon"),
        "_useUpButton": ref(power + ".Up"), "_uphint": ref(power + ".Up.Hint"), "_powerScrollMgr": ref(power + ".List"),
        "_containerPifu": ref(skins + ".Grid"), "_chooseHand": ref(w + ".Hand"), "_rolerayImg": ref(w + ".Preview.Picture"),
        "_roleNameText": ref(w + ".Preview.Name"), "_rolelock": ref(w + ".Preview.Lock"),
        "_roleContent": ref(w + ".Preview.Content"), "_roleContentText": ref(w + ".Preview.Content.Text"),
        "_priceContent": ref(skins + ".Price"), "_priceContentText": ref(skins + ".Price.Text"),
        "_buyButton": ref(skins + ".Buy"), "_useButton": ref(skins + ".Use"), "_noUseButton": ref(skins + ".NoUse"),
        "_pifucomVfx": ref(skins + ".Vfx"), "_panelType": 1,
        "canvasGroups": [ref("%s.%s" % (w, g)) for g in groups]}}], [
        group("Back", w + ".Back", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])], []),
        group("Title", w + ".Title", [rect((0.5, 1), None, (0, -90), (1000, 140)), image("UI/Common/Panel", PAPER)], [
            node("Text", [full(), text("人物", 52)]),
            button("CloseButton", w + ".Close", "X", (-60, 0), (100, 100), "UI/Common/ButtonGrey", GREY, (1, 0.5)),
        ]),
        group("Tabs", w + ".Tabs", [rect((0.5, 1), None, (0, -220), (700, 110))], [
            toggle("PowerTab", w + ".PowerTab", "能力", -170, True),
            toggle("SkinTab", w + ".SkinTab", "形象", 170, False),
        ]),
        # The preview, its level below it, and the panel filling the screen's height between them
        # and the bottom row: every part stays apart on a tablet's shorter screen too. The skin's
        # name and lock stand in the preview's top corners, clear of the figure's face.
        group("Preview", w + ".Preview", [rect((0.5, 1), None, (0, -480), (900, 380))], [
            node("Picture", [full(), {"type": "RawImage", "fields": {"texture": ""}}], object_id=w + ".Preview.Picture"),
            label("Name", w + ".Preview.Name", (300, 150), (260, 60), font=40),
            picture("Lock", w + ".Preview.Lock", (-380, 150), (60, 60), "UITexture/PersonPifu/lock"),
            node("Content", [rect((0.5, 0), None, (0, 40), (700, 100))], [
                node("Text", [full(), text("", 30)], object_id=w + ".Preview.Content.Text"),
            ], w + ".Preview.Content"),
        ]),
        group("Level", w + ".Level", [rect((0.5, 1), None, (-300, -710), (300, 70))], [
            node("Label", [rect((0, 0), (0.5, 1)), text("等级", 34)]),
            node("Value", [rect((0.5, 0), (1, 1)), text("", 40)], object_id=w + ".Level.Value"),
        ]),
        group("Panel", w + ".Panel", [rect((0.5, 0), (0.5, 1), (0, -315), (900, -890)), image("UI/Common/Panel", PAPER)], [
            node("Power", [full()], [
                node("List", [rect((0, 0), (1, 1), (0, 0), (-20, -40)),
                              {"type": "LoopListView", "fields": {"content": ref(power + ".List.Content"),
                                                                  "itemTemplates": [ref(w + ".Row")]}},
                              {"type": "PersonPowerScrollViewMgr", "fields": {"mLoopListView": ref(power + ".List")}}], [
                    node("Content", [rect((0, 0), (1, 1))], [], power + ".List.Content"),
                ], power + ".List"),
                power_row(w),
            ], power),
            node("Skins", [full()], [
                node("Grid", [rect((0.5, 1), None, (0, -200), (880, 400)),
                              {"type": "GridLayoutGroup", "fields": {"cellSize": [180, 200], "spacing": [12, 12],
                                                                     "constraintCount": 4}}], [], skins + ".Grid"),
                skin_cell(w),
                node("Price", [rect((0.5, 0), None, (0, 220), (600, 110))], [
                    node("Text", [full(), text("", 32)], object_id=skins + ".Price.Text"),
                ], skins + ".Price", active=False),
                button("BuyButton", skins + ".Buy", "购买", (0, 90), (300, 110)),
                button("UseButton", skins + ".Use", "使用", (0, 90), (300, 110), "UI/Common/ButtonGreen",
                       (0.45, 0.8, 0.35, 1)),
                button("NoUseButton", skins + ".NoUse", "未达到条件", (0, 90), (300, 110), "UI/Common/ButtonGrey", GREY),
                node("Vfx", [full(), {"type": "ParticleSystem", "fields": {"effect": "pifucomvfx", "duration": 0.5,
                                                                           "loop": False, "playOnAwake": False}}],
                     object_id=skins + ".Vfx"),
            ], skins, active=False),
            node("Hand", [rect((0.5, 0.5), None, (0, 0), (80, 80)), image("UITexture/PersonPifu/hand")],
                 object_id=w + ".Hand"),
        ]),
        group("Bottom", w + ".Bottom", [rect((0.5, 0), None, (0, 60), (900, 130))], [
            picture("NeedIcon", power + ".NeedIcon", (-250, 0), (60, 60)),
            label("Need", power + ".Need", (-120, 0), (200, 60), font=34),
            node("UpButton", [rect((0.5, 0.5), None, (180, 0), (300, 110)),
                              image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1]), {"type": "Button"}], [
                node("Label", [full(), text("升级", 40)]),
                node("Hint", [rect((1, 1), None, (-20, -20), (30, 30)), image("UI/Common/RedDot", [1, 0, 0, 1])],
                     object_id=power + ".Up.Hint", active=False),
            ], power + ".Up"),
        ]),
    ], w, active=False)


WINDOWS = [map_hud, map_pop_hud, hotels_hud, knapsack_hud, person_hud]


def main():
    trees = [make() for make in WINDOWS]
    for tree in trees:
        write_template(tree)
    place_in_start(trees)


if __name__ == "__main__":
    main()
