#!/usr/bin/env python3
"""Writes the templates of the windows of play (content/templates/Windows/<Name>.json) and
places each window in the start scene: under Game/Windows (replacing a window of the same id)
and in the game view's window list. Run from the repository root; edit this file, not the JSON.

    python3 tools/windowgen/playwindows.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
TEMPLATES = ROOT / "content" / "templates" / "Windows"
START = ROOT / "content" / "scenes" / "Start.json"

INK = [0.35, 0.18, 0.05, 1]
PAPER = [0.98, 0.92, 0.78, 1]
WHITE = [1, 1, 1, 1]


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(0, 0), pivot=None):
    anchor_max = anchor_max or anchor_min
    fields = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "anchoredPosition": list(pos),
              "sizeDelta": list(size)}
    if pivot is not None:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def full():
    return rect((0, 0), (1, 1))


def image(sprite, color=WHITE):
    return {"type": "Image", "fields": {"sprite": sprite, "color": color}}


def text(value, size=40, color=INK, alignment="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "color": color, "fontSize": size, "alignment": alignment}}


def ref(object_id):
    return {"ref": object_id}


def node(name, components, children=(), object_id=None, active=True):
    out = {"name": name}
    if object_id:
        out["id"] = object_id
    if not active:
        out["active"] = False
    out["components"] = components
    if children:
        out["children"] = list(children)
    return out


CLOSE_BUTTONS = ("CloseButton", "Close")


def button(name, object_id, label, pos, size=(320, 110), sprite="UI/Common/ButtonYellow",
           color=(1.0, 0.8, 0.25, 1), anchor=(0.5, 0)):
    """A button with its label; a window's close button is also the one the back key presses."""
    components = [rect(anchor, anchor, pos, size), image(sprite, list(color)), {"type": "Button"}]
    if name in CLOSE_BUTTONS:
        components.append({"type": "BackKeyClose"})
    return node(name, components, [node("Label", [full(), text(label)], object_id=object_id + ".Label")], object_id)


def effect(name, object_id, art, seconds=0.5):
    return node(name, [full(), {"type": "ParticleSystem", "fields": {
        "effect": art, "duration": seconds, "loop": False, "playOnAwake": False}}], object_id=object_id)


def award_item(prefix):
    """One reward cell (ComAwardItemView): glows 0..3, sparkle, picture, amount."""
    item = prefix + ".AwardItem"
    glows = [effect("Glow%d" % i, "%s.Glow%d" % (item, i), "guang%d" % i, 1.0) for i in range(4)]
    return node("AwardItem", [
        rect((0.5, 0.5), None, (0, 0), (170, 210)),
        {"type": "ComAwardItemView", "fields": {
            "_typenumimg": ref(item + ".Icon"), "_typenumtext": ref(item + ".Count"),
            "_starvfx": ref(item + ".Sparkle"), "_guang": [ref(g["id"]) for g in glows]}},
    ], glows + [
        effect("Sparkle", item + ".Sparkle", "starvfx"),
        node("Icon", [rect((0.5, 1), None, (0, -75), (130, 130)), image("")], object_id=item + ".Icon"),
        node("Count", [rect((0.5, 0), None, (0, 30), (170, 50)), text("", 34)], object_id=item + ".Count"),
    ], item, active=False)


def grid(object_id, size, cells, children):
    return node("Container", [rect((0.5, 0.5), None, (0, 20), size),
                              {"type": "GridLayoutGroup", "fields": {"cellSize": list(cells), "spacing": [16, 16],
                                                                     "constraintCount": 5}}],
                children, object_id)


def com_award_hud():
    w = "ComAwardHud"
    return node(w, [full(), {"type": "ComAwardHudView", "fields": {
        "_container": ref(w + ".Container"), "_awardItem": ref(w + ".Container.AwardItem"),
        "_sureButton": ref(w + ".Sure"), "_panelType": 0, "canvasGroups": [ref(w + ".Panel")]}}], [
        node("Mask", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (980, 1100)), image("UI/Common/Panel", PAPER),
                       {"type": "CanvasGroup"}], [
            node("Title", [rect((0.5, 1), None, (0, -70), (760, 90)), text("恭喜获得", 52)]),
            grid(w + ".Container", (940, 760), (170, 210), [award_item(w + ".Container")]),
            button("SureButton", w + ".Sure", "确定", (0, 100)),
        ], w + ".Panel"),
    ], w, active=False)


def level_up_hud():
    w = "LevelUpHud"
    return node(w, [full(), {"type": "LevelUpHudView", "fields": {
        "_lvlText": ref(w + ".Level"), "_getButton": ref(w + ".Get"), "_diaGetButtonDia": ref(w + ".DiaGet"),
        "_videoGetButton": ref(w + ".VideoGet"), "_container": ref(w + ".Container"),
        "_awardItem": ref(w + ".Container.AwardItem"), "_rideItem": ref(w + ".Ride"),
        "_itemRideSprite": ref(w + ".Ride.Sprite"), "_wallItem": ref(w + ".Wall"),
        "_itemWallSprite": ref(w + ".Wall.Sprite"), "_doublePriceText": ref(w + ".DiaGet.Price"),
        "canvasGroups": [ref(w + ".Panel")]}}], [
        node("Mask", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (980, 1300)), image("UI/Common/Panel", PAPER),
                       {"type": "CanvasGroup"}], [
            node("Title", [rect((0.5, 1), None, (0, -70), (760, 90)), text("客栈升级", 52)]),
            node("Level", [rect((0.5, 1), None, (0, -170), (300, 100)), text("", 72)], object_id=w + ".Level"),
            node("Wall", [rect((0.5, 1), None, (-200, -360), (260, 220))], [
                node("Sprite", [full(), image("")], object_id=w + ".Wall.Sprite")], w + ".Wall"),
            node("Ride", [rect((0.5, 1), None, (200, -360), (260, 220))], [
                node("Sprite", [full(), image("")], object_id=w + ".Ride.Sprite")], w + ".Ride"),
            grid(w + ".Container", (940, 450), (170, 210), [award_item(w + ".Container")]),
            button("GetButton", w + ".Get", "领取", (-300, 110), (260, 110), "UI/Common/ButtonGrey",
                   (0.75, 0.75, 0.75, 1)),
            node("DiaGetButton", [rect((0.5, 0), None, (0, 110), (260, 110)), image("UI/Common/ButtonYellow",
                                                                                    [1.0, 0.8, 0.25, 1]),
                                  {"type": "Button"}], [
                node("Label", [rect((0, 0.5), (1, 1)), text("双倍领取", 34)]),
                node("Price", [rect((0, 0), (1, 0.5)), text("3", 34, WHITE)], object_id=w + ".DiaGet.Price"),
            ], w + ".DiaGet"),
            button("VideoGetButton", w + ".VideoGet", "看视频双倍", (300, 110), (260, 110),
                   "UI/Common/ButtonGreen", (0.45, 0.8, 0.35, 1)),
        ], w + ".Panel"),
    ], w, active=False)


def switch(w, name, label, y):
    """A settings switch: the toggle with its off face (child "Off", shown while off)."""
    return node(name, [rect((0.5, 1), None, (0, y), (700, 100))], [
        node("Label", [rect((0, 0), (0.6, 1)), text(label, 40)]),
        node("Toggle", [rect((1, 0.5), None, (-110, 0), (180, 80)), image("UI/Common/SwitchOn", [0.45, 0.8, 0.35, 1]),
                        {"type": "Toggle", "fields": {"isOn": True}}], [
            node("Off", [full(), image("UI/Common/SwitchOff", [0.6, 0.6, 0.6, 1])], active=False),
        ], "%s.%s" % (w, name)),
    ])


def settings_hud():
    w = "SettingsHud"
    s = w + ".Setting"
    link = w + ".Link"
    return node(w, [full(), {"type": "SettingsHudView", "fields": {
        "_closeBtnButton": ref(w + ".Close"), "_loginButton": ref(s + ".Login"), "_linkButton": ref(s + ".LinkOpen"),
        "_privacyButton": ref(s + ".Privacy"), "_settingUI": ref(s), "_linkUI": ref(link),
        "_linkPhoneText": ref(link + ".Phone"), "_linkQQText": ref(link + ".QQ"),
        "_copyPhoneButton": ref(link + ".CopyPhone"), "_copyQQButton": ref(link + ".CopyQQ"),
        "_closeLinkButton": ref(link + ".Close"),
        "_soundToggle": ref(w + ".Sound"), "_musicToggle": ref(w + ".Music"), "_hapticToggle": ref(w + ".Haptic"),
        "_glassToggle": ref(w + ".Glass"), "_rockerToggle": ref(w + ".Rocker"),
        "_versionsText": ref(w + ".Version"), "_deviceId": ref(w + ".DeviceId"), "_userText": ref(s + ".User"),
        "_loginText": ref(s + ".Login.Label"), "_panelType": 1,
        "canvasGroups": [ref(w + ".Background"), ref(w + ".Top"), ref(s), ref(w + ".Bottom")]}}], [
        node("Background", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55]), {"type": "CanvasGroup"}],
             object_id=w + ".Background"),
        node("Top", [rect((0.5, 0.5), None, (0, 560), (900, 140)), image("UI/Common/Panel", PAPER),
                     {"type": "CanvasGroup"}], [
            node("Title", [full(), text("设置", 52)]),
            button("CloseButton", w + ".Close", "X", (-60, 0), (100, 100), "UI/Common/ButtonGrey",
                   (0.75, 0.75, 0.75, 1), (1, 0.5)),
        ], w + ".Top"),
        node("Setting", [rect((0.5, 0.5), None, (0, 0), (900, 960)), image("UI/Common/Panel", PAPER),
                         {"type": "CanvasGroup"}], [
            switch(w, "Sound", "音效", -80),
            switch(w, "Music", "音乐", -190),
            switch(w, "Haptic", "震动", -300),
            switch(w, "Glass", "镜头缩放", -410),
            switch(w, "Rocker", "摇杆", -520),
            node("User", [rect((0.5, 0), None, (0, 300), (700, 60)), text("", 34)], object_id=s + ".User"),
            button("LoginButton", s + ".Login", "登录", (-220, 180), (260, 100)),
            button("PrivacyButton", s + ".Privacy", "隐私政策", (60, 180), (260, 100), "UI/Common/ButtonGrey",
                   (0.75, 0.75, 0.75, 1)),
            button("LinkButton", s + ".LinkOpen", "联系客服", (0, 60), (300, 100), "UI/Common/ButtonGrey",
                   (0.75, 0.75, 0.75, 1)),
        ], s),
        node("Link", [rect((0.5, 0.5), None, (0, 0), (900, 960)), image("UI/Common/Panel", PAPER)], [
            node("Title", [rect((0.5, 1), None, (0, -70), (760, 90)), text("联系客服", 48)]),
            node("Phone", [rect((0.5, 1), None, (-120, -260), (520, 90)), text("", 38)], object_id=link + ".Phone"),
            button("CopyPhoneButton", link + ".CopyPhone", "复制", (250, -260), (200, 90), anchor=(0.5, 1)),
            node("QQ", [rect((0.5, 1), None, (-120, -400), (520, 90)), text("", 38)], object_id=link + ".QQ"),
            button("CopyQQButton", link + ".CopyQQ", "复制", (250, -400), (200, 90), anchor=(0.5, 1)),
            button("CloseButton", link + ".Close", "返回", (0, 100), (260, 100), "UI/Common/ButtonGrey",
                   (0.75, 0.75, 0.75, 1)),
        ], link, active=False),
        node("Bottom", [rect((0.5, 0.5), None, (0, -580), (900, 120)), {"type": "CanvasGroup"}], [
            node("Version", [rect((0, 0.5), (1, 1)), text("", 30, WHITE)], object_id=w + ".Version"),
            node("DeviceId", [rect((0, 0), (1, 0.5)), text("", 26, WHITE)], object_id=w + ".DeviceId"),
        ], w + ".Bottom"),
    ], w, active=False)


def ads_cash_prop():
    w = "AdsCashProp"
    c = w + ".Content"
    kinds = ["Money", "Ride", "Pet", "ChickenBlood", "RunBrother"]
    return node(w, [full(), {"type": "AdsCashPropView", "fields": {
        "_closeButton": ref(w + ".Close"), "_buyByGemButton": ref(c + ".Gem"), "_playAdsButton": ref(c + ".Ads"),
        "_playShareButton": ref(c + ".Share"), "_rolerayImg": ref(c + ".Preview"),
        "_payGemNumTest": ref(c + ".Gem.Price"), "_titleText": ref(w + ".Title"),
        "_moneyRewardText": ref(c + ".MoneyReward"), "_rideRewardText": ref(c + ".RideReward"),
        "_petRewardText": ref(c + ".PetReward"), "_cbRewardText": ref(c + ".ChickenBloodReward"),
        "_timeObj": ref(c + ".Time"), "_timeTest": ref(c + ".Time.Text"), "_type": ref(c + ".Type"),
        "_content": ref(c), "_petDesc": ref(w + ".PetDesc"), "_petUnderButton": ref(w + ".PetDesc.Close"),
        "_yellovfx": ref(w + ".Yellow"), "_bluevfx": ref(w + ".Blue"), "_panelType": 1}}], [
        node("Mask", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (940, 1200)), image("UI/Common/Panel", PAPER)], [
            effect("YellowGlow", w + ".Yellow", "yellovfx", 2.0),
            effect("BlueGlow", w + ".Blue", "bluevfx", 2.0),
            node("Title", [rect((0.5, 1), None, (0, -70), (760, 90)), text("", 52)], object_id=w + ".Title"),
            button("CloseButton", w + ".Close", "X", (-60, -60), (100, 100), "UI/Common/ButtonGrey",
                   (0.75, 0.75, 0.75, 1), (1, 1)),
            node("Content", [full()], [
                node("Preview", [rect((0.5, 1), None, (0, -380), (600, 460)), {"type": "RawImage"}],
                     object_id=c + ".Preview"),
                node("Type", [rect((0.5, 1), None, (0, -380), (300, 300))],
                     [node(k, [full(), image("UI/AdsBox/" + k)], active=False) for k in kinds], c + ".Type"),
            ] + [node(k + "Reward", [rect((0.5, 0.5), None, (0, -80), (600, 80)), text("", 48)],
                      object_id="%s.%sReward" % (c, k)) for k in kinds[:4]] + [
                node("Time", [rect((0.5, 0.5), None, (0, -170), (600, 70))], [
                    node("Text", [full(), text("", 40)], object_id=c + ".Time.Text")], c + ".Time"),
                node("GemButton", [rect((0.5, 0), None, (-200, 110), (300, 120)),
                                   image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1]), {"type": "Button"}], [
                    node("Label", [rect((0, 0.5), (1, 1)), text("珍珠购买", 34)]),
                    node("Price", [rect((0, 0), (1, 0.5)), text("3", 34, WHITE)], object_id=c + ".Gem.Price"),
                ], c + ".Gem"),
                button("AdsButton", c + ".Ads", "看视频领取", (200, 110), (300, 120), "UI/Common/ButtonGreen",
                       (0.45, 0.8, 0.35, 1)),
                button("ShareButton", c + ".Share", "分享领取", (200, 110), (300, 120), "UI/Common/ButtonGreen",
                       (0.45, 0.8, 0.35, 1)),
            ], c),
        ]),
        node("PetDesc", [rect((0.5, 0.5), None, (0, 0), (860, 700)), image("UI/Common/Panel", PAPER)], [
            node("Text", [rect((0.5, 0.5), None, (0, 60), (760, 400)), text("宠物会为你产出钱币", 40)]),
            button("CloseButton", w + ".PetDesc.Close", "知道了", (0, 90), (260, 100)),
        ], w + ".PetDesc", active=False),
    ], w, active=False)


def picture_and_text(name, object_id, pos, size=(200, 200), label_size=36):
    """A holder whose child 0 is its picture and child 1 its text (the area window's cells)."""
    return node(name, [rect((0.5, 0.5), None, pos, size)], [
        node("Icon", [rect((0.5, 1), None, (0, -size[1] * 0.35), (size[0] * 0.6, size[1] * 0.6)), image("")]),
        node("Text", [rect((0.5, 0), None, (0, size[1] * 0.15), (size[0], size[1] * 0.3)), text("", label_size)]),
    ], object_id)


def area_up_window_hud():
    w = "AreaUpWindowHud"
    goods = []
    for i in range(2):
        cell = picture_and_text("Goods%d" % i, "%s.Goods%d" % (w, i), (-100 + 200 * i, 150))
        cell["components"] += [image("UI/Common/Slot", [0.9, 0.85, 0.7, 1]), {"type": "Button"}]
        goods.append(cell)
    slots = [picture_and_text("Slot%d" % i, "%s.AdvSlot%d" % (w, i), (-220 + 220 * i, 0), (180, 180), 30)
             for i in range(3)]
    return node(w, [full(), {"type": "AreaUpWindowHudView", "fields": {
        "_consumeCashText": ref(w + ".CashText"), "_consumeCash": ref(w + ".CashIcon"),
        "_consumebtn": [ref(g["id"]) for g in goods], "_buyImg": ref(w + ".Buy"), "_advImg": ref(w + ".Adv"),
        "_buttonbuy": ref(w + ".BuyButton"), "_buttonadv": ref(w + ".AdvButton")}}], [
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (940, 1200)), image("UI/Common/Panel", PAPER)], [
            node("Title", [rect((0.5, 1), None, (0, -70), (760, 90)), text("解锁区域", 52)]),
            node("Cash", [rect((0.5, 1), None, (0, -250), (500, 160))], [
                node("Icon", [rect((0, 0.5), None, (80, 0), (120, 120)), image("")], object_id=w + ".CashIcon"),
                node("Text", [rect((0, 0.5), None, (300, 0), (300, 100)), text("", 48)], object_id=w + ".CashText"),
            ]),
            node("Goods", [rect((0.5, 1), None, (0, -500), (600, 320))], goods),
            node("Buy", [rect((0.5, 0), None, (-220, 330), (400, 300))], [
                node("Price", [rect((0.5, 1), None, (0, -60), (300, 100))], [
                    node("Icon", [rect((0, 0.5), None, (50, 0), (80, 80)), image("UITexture/Money/Diamond")]),
                    node("Text", [rect((0, 0.5), None, (190, 0), (180, 80)), text("", 44, WHITE)]),
                ]),
                node("Label", [rect((0.5, 1), None, (0, -150), (360, 70)), text("珍珠补齐", 36)]),
                button("BuyButton", w + ".BuyButton", "购买", (0, 60), (300, 110)),
            ], w + ".Buy"),
            node("Adv", [rect((0.5, 0), None, (220, 330), (700, 300))], [
                node("Label", [rect((0.5, 1), None, (0, -30), (400, 60)), text("看视频减少", 36)]),
                button("AdvButton", w + ".AdvButton", "看视频", (0, 40), (300, 110), "UI/Common/ButtonGreen",
                       (0.45, 0.8, 0.35, 1)),
                node("Slots", [rect((0.5, 0.5), None, (0, 20), (700, 200))], slots),
            ], w + ".Adv"),
        ]),
    ], w, active=False)


def hint_update_hud():
    w = "HintUpdateHud"
    return node(w, [full(), {"type": "HintUpdateHudView", "fields": {
        "_topicnamelab": ref(w + ".Title"), "_updatemsglab": ref(w + ".Message"),
        "_imgSlider": ref(w + ".Bar.Fill"), "_closeButton": ref(w + ".Close"),
        "_updateButton": ref(w + ".Update"), "_hotelImg": ref(w + ".Hotel")}}], [
        node("Mask", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (900, 900)), image("UI/Common/Panel", PAPER)], [
            node("Title", [rect((0.5, 1), None, (0, -70), (760, 90)), text("", 52)], object_id=w + ".Title"),
            node("Hotel", [rect((0.5, 1), None, (0, -330), (600, 360)), image("UI/Common/Panel")],
                 object_id=w + ".Hotel"),
            node("Message", [rect((0.5, 0), None, (0, 330), (760, 70)), text("", 36)], object_id=w + ".Message"),
            node("Bar", [rect((0.5, 0), None, (0, 250), (700, 40)), image("UI/Common/Panel", [0.6, 0.5, 0.4, 1])], [
                node("Fill", [full(), image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1])], object_id=w + ".Bar.Fill"),
            ]),
            button("UpdateButton", w + ".Update", "更新", (0, 100)),
            button("CloseButton", w + ".Close", "X", (-60, -60), (100, 100), "UI/Common/ButtonGrey",
                   (0.75, 0.75, 0.75, 1), (1, 1)),
        ]),
    ], w, active=False)


def offer_buttons(w):
    """The pay row of an offer window: pearls (with the price), an advert, a share (one of the two
    last shows at a time)."""
    return [
        node("GemButton", [rect((0.5, 0), None, (-200, 110), (300, 120)),
                           image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1]), {"type": "Button"}], [
            node("Label", [rect((0, 0.5), (1, 1)), text("珍珠", 34)]),
            node("Price", [rect((0, 0), (1, 0.5)), text("3", 34, WHITE)], object_id=w + ".Gem.Price"),
        ], w + ".Gem"),
        button("AdsButton", w + ".Ads", "看视频", (200, 110), (300, 120), "UI/Common/ButtonGreen",
               (0.45, 0.8, 0.35, 1)),
        button("ShareButton", w + ".Share", "分享", (200, 110), (300, 120), "UI/Common/ButtonGreen",
               (0.45, 0.8, 0.35, 1)),
        button("CloseButton", w + ".Close", "X", (-60, -60), (100, 100), "UI/Common/ButtonGrey",
               (0.75, 0.75, 0.75, 1), (1, 1)),
    ]


def offer_fields(w, view_type, **extra):
    fields = {"_closeButton": ref(w + ".Close"), "_buyByGemButton": ref(w + ".Gem"),
              "_playAdsButton": ref(w + ".Ads"), "_playShareButton": ref(w + ".Share"),
              "_payGemNumTest": ref(w + ".Gem.Price"), "_panelType": 1}
    fields.update(extra)
    return {"type": view_type, "fields": fields}


def vip_hub():
    """The VIP offer window (no animation): the god of wealth asks to be served."""
    w = "VipHub"
    return node(w, [full(), offer_fields(w, "VipHubView")], [
        node("Mask", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (900, 1000)), image("UI/Common/Panel", PAPER)], [
            node("Title", [rect((0.5, 1), None, (0, -70), (760, 90)), text("财神到", 52)]),
            node("Text", [rect((0.5, 0.5), None, (0, 80), (760, 300)), text("招待财神入住，财神离开时会撒下钱币", 38)]),
        ] + offer_buttons(w)),
    ], w, active=False)


def run_brother_hud():
    """The courier offer window: its panel slides up from below the screen as the window fades in."""
    w = "RunBrotherHud"
    return node(w, [full(), {"type": "CanvasGroup"}, offer_fields(w, "RunBrotherHudView", _bgImg=ref(w + ".Panel"))], [
        node("Mask", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55])]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (900, 1000)), image("UI/Common/Panel", PAPER)], [
            node("Title", [rect((0.5, 1), None, (0, -70), (760, 90)), text("跑腿小哥", 52)]),
            node("Text", [rect((0.5, 0.5), None, (0, 80), (760, 300)), text("雇佣跑腿小哥帮你送货", 38)]),
        ] + offer_buttons(w), w + ".Panel"),
    ], w, active=False)


def room_slot(w, index, paid):
    """One decoration slot (RoomSlotView): the variant's icon (a button: preview), its selected
    mark, the stars and the entrance fee, and the choose button; a paid slot chooses after an
    advert, or after pearls with its pearl button."""
    slot = "%s.Slot%d" % (w, index)
    fields = {"_chooseOn": ref(slot + ".Chosen"), "_button": ref(slot + ".Button"), "_icon": ref(slot + ".Icon"),
              "_starNumText": ref(slot + ".Stars"), "_cashNumText": ref(slot + ".Fee"),
              "_cashNumspr": ref(slot + ".FeeIcon")}
    children = [
        node("Chosen", [rect((0.5, 1), None, (0, -150), (270, 270)), image("UI/Common/Slot", [1.0, 0.85, 0.2, 1])],
             object_id=slot + ".Chosen", active=False),
        node("Icon", [rect((0.5, 1), None, (0, -150), (240, 240)), image(""), {"type": "Button"}],
             object_id=slot + ".Icon"),
        node("Stars", [rect((0.5, 1), None, (0, -320), (260, 60)), text("", 40)], object_id=slot + ".Stars"),
        node("FeeIcon", [rect((0.5, 1), None, (-60, -395), (60, 60)), image("")], object_id=slot + ".FeeIcon"),
        node("Fee", [rect((0.5, 1), None, (40, -395), (140, 60)), text("", 36)], object_id=slot + ".Fee"),
    ]
    if paid:
        fields.update({"_diabutton": ref(slot + ".DiaButton"), "_diabuttonText": ref(slot + ".DiaButton.Price")})
        children += [
            button("Button", slot + ".Button", "看视频", (0, 200), (240, 100), "UI/Common/ButtonGreen",
                   (0.45, 0.8, 0.35, 1)),
            node("DiaButton", [rect((0.5, 0), None, (0, 80), (240, 100)),
                               image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1]), {"type": "Button"}], [
                node("Icon", [rect((0, 0.5), None, (60, 0), (60, 60)), image("UITexture/Money/Diamond")]),
                node("Price", [rect((0, 0.5), None, (150, 0), (120, 80)), text("", 40, WHITE)],
                     object_id=slot + ".DiaButton.Price"),
            ], slot + ".DiaButton"),
        ]
    else:
        children.append(button("Button", slot + ".Button", "选择", (0, 140), (240, 100)))
    return node("Slot%d" % index, [rect((0.5, 0.5), None, (-300 + 300 * index, 0), (280, 700)),
                                   image("UI/Common/Panel", [0.95, 0.88, 0.72, 1]),
                                   {"type": "RoomSlotView", "fields": fields}], children, slot)


def room_upgrade_hud():
    """The room-upgrade window: no close button, a choice ends it. The last slot is paid."""
    w = "RoomUpgradeHud"
    slots = [room_slot(w, i, paid=i == 2) for i in range(3)]
    return node(w, [full(), {"type": "RoomUpgradeHudView", "fields": {
        "_lvlText": ref(w + ".Level"), "_roomSlotViews": [ref(s["id"]) for s in slots],
        "canvasGroups": [ref(w + ".Background"), ref(w + ".Top"), ref(w + ".Slots")]}}], [
        node("Background", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55]), {"type": "CanvasGroup"}],
             object_id=w + ".Background"),
        node("Top", [rect((0.5, 0.5), None, (0, 520), (900, 220)), image("UI/Common/Panel", PAPER),
                     {"type": "CanvasGroup"}], [
            node("Title", [rect((0.5, 1), None, (0, -60), (760, 90)), text("房间装修", 52)]),
            node("Level", [rect((0.5, 0), None, (0, 50), (400, 80)), text("", 44)], object_id=w + ".Level"),
        ], w + ".Top"),
        node("Slots", [rect((0.5, 0.5), None, (0, -120), (960, 760)), {"type": "CanvasGroup"}], slots, w + ".Slots"),
    ], w, active=False)


def top_bar(w):
    """A window's own top resource bar (DateMesageitem): cash, pearls, fame plates, the hotel's
    level and its stars, each panel a canvas group that slides in. It stands exactly over the
    main HUD's bar, so the player reads one bar, not two."""
    t = w + ".Top"
    group = {"type": "CanvasGroup"}

    def counter(name, x, icon):
        return node(name, [rect((0, 1), None, (x, -70), (260, 80)), image("UI/Hud/CounterBg", [0, 0, 0, 0.35]),
                           dict(group)], [
            node("Icon", [rect((0, 0.5), None, (40, 0), (64, 64)), image(icon)], object_id="%s.%sIcon" % (t, name)),
            # Laid out as the main HUD's counter (tools/scenegen/starthud.py), which it covers.
            node("Value", [rect((0, 0.5), None, (150, 0), (150, 50)), text("0", 34, WHITE, "MiddleLeft")],
                 object_id="%s.%sText" % (t, name)),
        ], "%s.%s" % (t, name))

    panels = [
        node("Bar", [rect((0.5, 1), None, (0, -70), (1060, 130)), image("UI/Hud/TopBar", [0, 0, 0, 0.45]), dict(group)],
             object_id=t + ".Bar"),
        counter("Cash", 150, "UITexture/Money/Cash1"),
        counter("Pearl", 430, "UITexture/Money/Diamond"),
        counter("FamePlate", 710, "UITexture/Money/Gold"),
        node("Level", [rect((0.5, 1), None, (0, -170), (700, 90)), dict(group)], [
            node("Name", [rect((0, 0.5), None, (90, 18), (180, 40)), text("", 28, WHITE)], object_id=t + ".LvlName"),
            node("Level", [rect((0, 0.5), None, (90, -20), (180, 36)), text("1", 26, WHITE)], object_id=t + ".Lvl"),
            node("Fill", [rect((0, 0.5), None, (430, 0), (450, 28)), image("UI/Hud/BarFill", [0.95, 0.75, 0.2, 1])],
                 object_id=t + ".Fill"),
            node("Progress", [rect((0, 0.5), None, (430, 0), (300, 36)), text("0/0", 24, WHITE)],
                 object_id=t + ".Progress"),
        ], t + ".Level"),
    ]
    return node("TopBar", [full(), {"type": "DateMesageitem", "fields": {
        "_cashText": ref(t + ".CashText"), "_goldText": ref(t + ".FamePlateText"),
        "_diamondText": ref(t + ".PearlText"), "_lvlNameText": ref(t + ".LvlName"), "_lvlText": ref(t + ".Lvl"),
        "_progressText": ref(t + ".Progress"), "_progressFillImage": ref(t + ".Fill"),
        "_cash": ref(t + ".CashIcon"), "_gold": ref(t + ".FamePlateIcon"), "_diamond": ref(t + ".PearlIcon"),
        "canvasGroups": [ref("%s.%s" % (t, n)) for n in ("Bar", "Cash", "Pearl", "FamePlate", "Level")]}}],
        panels, t)


def daily_head(w, groups, title):
    """The daily windows' backdrop (group 0), their own top bar and their title with the close
    button (group 1)."""
    return [
        node("Backdrop", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55]), {"type": "CanvasGroup"}],
             object_id=groups[0]),
        top_bar(w),
        node("Title", [rect((0.5, 0.5), None, (0, 640), (900, 140)), image("UI/Common/Panel", PAPER),
                       {"type": "CanvasGroup"}], [
            node("Text", [full(), text(title, 52)]),
            button("CloseButton", w + ".Close", "X", (-60, 0), (100, 100), "UI/Common/ButtonGrey",
                   (0.75, 0.75, 0.75, 1), (1, 0.5)),
        ], groups[1]),
    ]


def sign_in_day(w, day):
    """One day of the week (SignInItemView): reward amount and icon, and its three marks."""
    d = "%s.Day%d" % (w, day)
    return node("Day%d" % day, [rect((0.5, 0.5), None, (0, 0), (200, 240)), image("UI/Common/Slot", [0.95, 0.88, 0.72, 1]),
                                {"type": "SignInItemView", "fields": {
                                    "_numText": ref(d + ".Num"), "_icon": ref(d + ".Icon"),
                                    "_todayMark": ref(d + ".Today"), "_signedMark": ref(d + ".Signed"),
                                    "_comeMark": ref(d + ".Come")}}], [
        node("Title", [rect((0.5, 1), None, (0, -30), (200, 50)), text("第%d天" % day, 30)]),
        node("Icon", [rect((0.5, 0.5), None, (0, 10), (110, 110)), image("")], object_id=d + ".Icon"),
        node("Num", [rect((0.5, 0), None, (0, 35), (200, 50)), text("", 32)], object_id=d + ".Num"),
        node("Today", [full(), image("UI/Common/Slot", [1.0, 0.85, 0.2, 0.6])], object_id=d + ".Today", active=False),
        node("Signed", [full(), image("UI/Common/Mask", [0, 0, 0, 0.45])], [
            node("Tick", [rect((0.5, 0.5), None, (0, 0), (120, 120)), text("已签", 40, WHITE)])],
             object_id=d + ".Signed", active=False),
        node("Come", [full(), image("UI/Common/Mask", [0, 0, 0, 0.1])], object_id=d + ".Come", active=False),
    ], d)


def sign_in_box(w, index):
    b = "%s.Box%d" % (w, index)
    return node("Box%d" % index, [rect((0.5, 0.5), None, (0, 0), (140, 160)), {"type": "SignInBoxView", "fields": {
        "_dayText": ref(b + ".Day"), "_button": ref(b + ".Button")}}], [
        node("Button", [rect((0.5, 1), None, (0, -55), (110, 110)), image(""), {"type": "Button"}],
             object_id=b + ".Button"),
        node("Day", [rect((0.5, 0), None, (0, 20), (140, 40)), text("", 30)], object_id=b + ".Day"),
    ], b)


def sign_in_hud():
    """The sign-in calendar: seven days, the cycle's boxes after its counter, the countdown."""
    w = "SignInHud"
    boxes = [sign_in_box(w, i) for i in range(3)]
    counter = node("Counter", [rect((0.5, 0.5), None, (0, 0), (140, 160))], [
        node("Label", [rect((0.5, 1), None, (0, -30), (140, 50)), text("累计", 30)]),
        node("Hint", [rect((0.5, 0.5), None, (0, 0), (140, 40)), text("", 24)], active=False),
        node("Count", [rect((0.5, 0), None, (0, 30), (140, 60)), text("0", 44)]),
    ])
    groups = [w + ".Backdrop", w + ".Title", w + ".Week", w + ".Cycle", w + ".Buttons"]
    return node(w, [full(), {"type": "SignInHudView", "fields": {
        "_dateMesageitem": ref(w + ".Top"), "_closeButton": ref(w + ".Close"), "_getButton": ref(w + ".Get"),
        "_videoButton": ref(w + ".Video"), "_fillImage": ref(w + ".Cycle.Fill"), "_timeText": ref(w + ".Time"),
        "_itemContainer": ref(w + ".Days"), "_boxContainer": ref(w + ".Boxes"), "panelType": 1,
        "canvasGroups": [ref(g) for g in groups]}}], [
        *daily_head(w, groups, "七日签到"),
        node("Week", [rect((0.5, 0.5), None, (0, 220), (940, 560)), image("UI/Common/Panel", PAPER),
                      {"type": "CanvasGroup"}], [
            node("Days", [rect((0.5, 0.5), None, (0, 0), (900, 520)),
                          {"type": "GridLayoutGroup", "fields": {"cellSize": [200, 240], "spacing": [20, 20],
                                                                 "constraintCount": 4}}],
                 [sign_in_day(w, d) for d in range(1, 8)], w + ".Days"),
        ], groups[2]),
        node("Cycle", [rect((0.5, 0.5), None, (0, -200), (940, 260)), image("UI/Common/Panel", PAPER),
                       {"type": "CanvasGroup"}], [
            node("Bar", [rect((0.5, 1), None, (0, -40), (860, 30)), image("UI/Common/Panel", [0.6, 0.5, 0.4, 1])], [
                node("Fill", [full(), image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1])],
                     object_id=w + ".Cycle.Fill")]),
            node("Boxes", [rect((0.5, 0), None, (0, 100), (860, 170)),
                           {"type": "HorizontalLayoutGroup", "fields": {"spacing": 40}}],
                 [counter] + boxes, w + ".Boxes"),
        ], groups[3]),
        node("Buttons", [rect((0.5, 0.5), None, (0, -480), (940, 260)), {"type": "CanvasGroup"}], [
            node("Time", [rect((0.5, 1), None, (0, -30), (700, 50)), text("", 34, WHITE)], object_id=w + ".Time"),
            button("GetButton", w + ".Get", "领取", (-200, 40), (300, 110)),
            button("VideoButton", w + ".Video", "看视频双倍", (200, 40), (300, 110), "UI/Common/ButtonGreen",
                   (0.45, 0.8, 0.35, 1)),
        ], groups[4]),
    ], w, active=False)


def task_row(w):
    """The hidden row template of the daily tasks (ToDayTaskItemView)."""
    r = w + ".Rows.Item"
    return node("Item", [rect((0.5, 1), None, (0, 0), (880, 150)), image("UI/Common/Slot", [0.95, 0.88, 0.72, 1]),
                         {"type": "ToDayTaskItemView", "fields": {
                             "_button": ref(r + ".Button"), "_buttonText": ref(r + ".Button.Label"),
                             "_taskText": ref(r + ".Text"), "_progressText": ref(r + ".Progress"),
                             "_awardText": ref(r + ".Award"), "_fillImage": ref(r + ".Fill"),
                             "_icon": ref(r + ".Icon")}}], [
        node("Text", [rect((0, 1), None, (260, -40), (480, 50)), text("", 34)], object_id=r + ".Text"),
        node("Bar", [rect((0, 0), None, (260, 40), (460, 26)), image("UI/Common/Panel", [0.6, 0.5, 0.4, 1])], [
            node("Fill", [full(), image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1])], object_id=r + ".Fill")]),
        node("Progress", [rect((0, 0), None, (260, 40), (300, 36)), text("", 26, WHITE)], object_id=r + ".Progress"),
        node("Icon", [rect((1, 0.5), None, (-330, 0), (80, 80)), image("")], object_id=r + ".Icon"),
        node("Award", [rect((1, 0.5), None, (-250, 0), (100, 50)), text("", 32)], object_id=r + ".Award"),
        button("Button", r + ".Button", "前往", (-110, 0), (180, 90), anchor=(1, 0.5)),
    ], r, active=False)


def to_day_task_hud():
    """The daily tasks: the rows, the countdown to the renewal and the chest of the day."""
    w = "ToDayTaskHud"
    groups = [w + ".Backdrop", w + ".Title", w + ".List", w + ".Chest", w + ".Time", w + ".Bottom"]
    return node(w, [full(), {"type": "ToDayTaskHudView", "fields": {
        "_dateMesageitem": ref(w + ".Top"), "_closeButton": ref(w + ".Close"), "_container": ref(w + ".Rows"),
        "_item": ref(w + ".Rows.Item"), "_timeText": ref(w + ".Time.Text"), "_chestButton": ref(w + ".Chest.Button"),
        "_chestButtonText": ref(w + ".Chest.Button.Label"), "_bar": ref(w + ".Chest.Bar"),
        "_countText": ref(w + ".Chest.Count"), "_chestAwardText": ref(w + ".Chest.Award"),
        "_chestImage": ref(w + ".Chest.Image"), "_fillImage": ref(w + ".Chest.Fill"), "panelType": 1,
        "canvasGroups": [ref(g) for g in groups]}}], [
        *daily_head(w, groups, "每日任务"),
        node("List", [rect((0.5, 0.5), None, (0, 80), (940, 860)), image("UI/Common/Panel", PAPER),
                      {"type": "CanvasGroup"}], [
            node("Rows", [rect((0.5, 0.5), None, (0, 0), (900, 820)),
                          {"type": "VerticalLayoutGroup", "fields": {"spacing": 16}}], [task_row(w)], w + ".Rows"),
        ], groups[2]),
        node("Chest", [rect((0.5, 0.5), None, (0, -470), (940, 200)), image("UI/Common/Panel", PAPER),
                       {"type": "CanvasGroup"}], [
            node("Image", [rect((0, 0.5), None, (100, 0), (130, 130)), image("UITexture/sign/box3")],
                 object_id=w + ".Chest.Image"),
            node("Bar", [rect((0.5, 0.5), None, (-40, 20), (460, 30)), image("UI/Common/Panel", [0.6, 0.5, 0.4, 1]),
                         {"type": "ToDayTaskBarView"}], [
                node("Fill", [full(), image("UI/Common/ButtonYellow", [1.0, 0.8, 0.25, 1])],
                     object_id=w + ".Chest.Fill")], w + ".Chest.Bar"),
            node("Count", [rect((0.5, 0.5), None, (-40, -40), (300, 50)), text("", 32)], object_id=w + ".Chest.Count"),
            node("Award", [rect((0, 0.5), None, (100, -80), (130, 40)), text("", 30)], object_id=w + ".Chest.Award"),
            button("ChestButton", w + ".Chest.Button", "未完成", (-130, 0), (200, 100), anchor=(1, 0.5)),
        ], groups[3]),
        node("Time", [rect((0.5, 0.5), None, (0, 560), (700, 50)), {"type": "CanvasGroup"}], [
            node("Text", [full(), text("", 32, WHITE)], object_id=w + ".Time.Text")], groups[4]),
        node("Bottom", [rect((0.5, 0), None, (0, 60), (900, 60)), {"type": "CanvasGroup"}], [
            node("Hint", [full(), text("每日9点刷新", 28, WHITE)])], groups[5]),
    ], w, active=False)


WINDOWS = [com_award_hud, level_up_hud, settings_hud, ads_cash_prop, area_up_window_hud, hint_update_hud,
           room_upgrade_hud, sign_in_hud, to_day_task_hud, vip_hub, run_brother_hud]


# The press effect every interface button carries: the press sound "com_btn", a shrink to 0.9 and
# a spring back (services/behaviours/ButtonAnimation).
PRESS_EFFECT = {"type": "ButtonAnimation", "fields": {"_toScaleIn": 0.9, "_amplitude": 1}}


def add_press_effects(tree):
    """Gives every object with a Button under tree (tree included) the press effect, once."""
    kinds = [c["type"] for c in tree.get("components", [])]
    if "Button" in kinds and "ButtonAnimation" not in kinds:
        tree["components"].append(json.loads(json.dumps(PRESS_EFFECT)))
    for child in tree.get("children", []):
        add_press_effects(child)
    return tree


def write_template(tree):
    add_press_effects(tree)
    path = TEMPLATES / (tree["name"] + ".json")
    path.write_text(json.dumps(tree, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def place_in_start(trees):
    original = START.read_text(encoding="utf-8")
    scene = json.loads(original)
    game = next(r for r in scene["roots"] if r["name"] == "Game")
    windows = next(c for c in game["children"] if c["name"] == "Windows")
    view = next(c for c in game["components"] if c["type"] == "GameView")
    huds = view["fields"].setdefault("Huds", [])
    for tree in trees:
        add_press_effects(tree)
        children = windows.setdefault("children", [])
        at = next((i for i, c in enumerate(children) if c.get("id") == tree["id"]), None)
        if at is None:
            children.append(tree)
        else:
            children[at] = tree
        if ref(tree["id"]) not in huds:
            huds.append(ref(tree["id"]))
    ending = "\n" if original.endswith("\n") else ""  # keep the file's own ending
    START.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + ending, encoding="utf-8")


def main():
    trees = [make() for make in WINDOWS]
    for tree in trees:
        write_template(tree)
    place_in_start(trees)


if __name__ == "__main__":
    main()
