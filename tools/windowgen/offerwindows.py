#!/usr/bin/env python3
"""Writes the templates of the offer windows (content/templates/Windows/<Name>.json): the surprise
gift, the high gift, the cash exchange and the not-enough-cash prompt, and places each one in the
start scene, as tools/windowgen/playwindows.py does for the windows of play (whose building blocks
this script shares). Run from the repository root; edit this file, not the JSON.

    python3 tools/windowgen/offerwindows.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from playwindows import (PAPER, WHITE, button, full, image, node, place_in_start, rect, ref,  # noqa: E402
                         text, write_template)
from progressionwindows import GREY, group, label, picture  # noqa: E402
from shopwindows import cash_row, rows_of  # noqa: E402

GREEN = (0.45, 0.8, 0.35, 1)
MASK = [0, 0, 0, 0.55]


# --- The gift windows -------------------------------------------------------------------------

def amount_item(name, object_id, x, icon):
    """A reward item with its amount in its text child."""
    return node(name, [rect((0.5, 0.5), None, (x, 0), (220, 220)), image("UI/Common/Slot", [0.95, 0.88, 0.72, 1])], [
        picture("Icon", None, (0, 30), (120, 120), icon),
        node("Amount", [rect((0.5, 0), None, (0, 35), (220, 50)), text("", 34)]),
    ], object_id)


def picture_item(name, object_id, x):
    """A reward item whose first child holds its picture."""
    return node(name, [rect((0.5, 0.5), None, (x, 0), (220, 220)), image("UI/Common/Slot", [0.95, 0.88, 0.72, 1])], [
        picture("Picture", None, (0, 0), (180, 180)),
    ], object_id)


def gift_hud(w, view, title, items, extra_fields=None, extra_children=()):
    """A gift window: the mask, and the panel (_bgImg) under the group that fades, holding the
    title, the countdown, the reward items (_awardbg), the advert count and the two buttons."""
    p = w + ".Panel"
    fields = {
        "_timesText": ref(p + ".Time"), "_priceText": ref(p + ".Price"), "_advPriceText": ref(p + ".Ads.Count"),
        "_closeButton": ref(p + ".Close"), "_buyButton": ref(p + ".Get"), "_buyAdvButton": ref(p + ".Ads"),
        "_loadingItem": ref(p + ".Loading"), "_bgImg": ref(p), "_awardbg": ref(p + ".Awards"), "_panelType": 1}
    fields.update(extra_fields or {})
    return node(w, [full(), {"type": view, "fields": fields}], [
        node("Fade", [full(), {"type": "CanvasGroup"}], [
            node("Mask", [full(), image("UI/Common/Mask", MASK)]),
            node("Panel", [rect((0.5, 0.5), None, (0, 0), (960, 1180)), image("UI/Common/Panel", PAPER)], [
                node("Title", [rect((0.5, 1), None, (0, -80), (760, 100)), text(title, 56)]),
                button("CloseButton", p + ".Close", "X", (-60, -60), (100, 100), "UI/Common/ButtonGrey", GREY, (1, 1)),
                label("Time", p + ".Time", (0, 360), (700, 60), font=36),
                node("Awards", [rect((0.5, 0.5), None, (0, 60), (940, 260)),
                                {"type": "HorizontalLayoutGroup", "fields": {"spacing": 10}}], items, p + ".Awards"),
                label("Price", p + ".Price", (0, -190), (500, 60), font=36),
                node("Loading", [rect((0.5, 0.5), None, (0, -260), (500, 60)), text("礼包准备中...", 32)],
                     object_id=p + ".Loading", active=False),
                button("GetButton", p + ".Get", "领取", (0, 110), (340, 120)),
                node("AdsButton", [rect((0.5, 0), None, (0, 110), (340, 120)), image("UI/Common/ButtonGreen", list(GREEN)),
                                   {"type": "Button"}], [
                    node("Label", [rect((0, 0.5), (1, 1)), text("看视频领取", 34)]),
                    node("Count", [rect((0, 0), (1, 0.5)), text("", 32, WHITE)], object_id=p + ".Ads.Count"),
                ], p + ".Ads"),
                *extra_children,
            ], p),
        ]),
    ], w, active=False)


def special_offer_hud():
    w = "SpecialOfferHud"
    p = w + ".Panel"
    items = [amount_item("Pearls", p + ".Pearls", -120, "UITexture/Money/Diamond"),
             amount_item("FamePlates", p + ".FamePlates", 120, "UITexture/Money/Gold")]
    badge = node("Discount", [rect((0, 1), None, (110, -110), (150, 150)), image("UI/Common/Badge", [0.9, 0.2, 0.15, 1])], [
        node("Text", [full(), text("", 38, WHITE)], object_id=p + ".Discount.Text")], p + ".Discount", active=False)
    return gift_hud(w, "SpecialOfferHudView", "惊喜礼包", items,
                    {"_discountbj": ref(p + ".Discount"), "_discountText": ref(p + ".Discount.Text")}, [badge])


def activity_hud():
    w = "ActivityHud"
    p = w + ".Panel"
    items = [amount_item("Pearls", p + ".Pearls", -330, "UITexture/Money/Diamond"),
             amount_item("FamePlates", p + ".FamePlates", -110, "UITexture/Money/Gold"),
             picture_item("Ride", p + ".Ride", 110), picture_item("Skin", p + ".Skin", 330)]
    return gift_hud(w, "ActivityHudView", "超值礼包", items)


# --- The cash exchange -----------------------------------------------------------------------

def cash_active_hud():
    """The cash exchange: one cash pack per ExchangeCash row of the shop table (run this script
    again after changing the table), the discount line and the close button."""
    w = "CashActiveHud"
    packs = rows_of("ExchangeCash")
    width = 300 if len(packs) <= 3 else 900 // len(packs)
    xs = [(i - (len(packs) - 1) / 2) * (width + 10) for i in range(len(packs))]
    groups = [w + ".Backdrop", w + ".Header", w + ".Packs"]
    return node(w, [full(), {"type": "CashActiveHudView", "fields": {
        "_youHuiTime": ref(w + ".Header.Time"), "_cashItemParent": ref(w + ".Packs"),
        "_cashItemView": [ref("%s.Cash%d" % (w, i)) for i in range(len(packs))], "_btnClose": ref(w + ".Close"),
        "_panelType": 1, "canvasGroups": [ref(g) for g in groups]}}], [
        node("Backdrop", [full(), image("UI/Common/Mask", MASK), {"type": "CanvasGroup"}], object_id=groups[0]),
        group("Header", groups[1], [rect((0.5, 0.5), None, (0, 420), (960, 240)), image("UI/Common/Panel", PAPER)], [
            node("Title", [rect((0.5, 1), None, (0, -70), (700, 90)), text("现金兑换", 52)]),
            button("CloseButton", w + ".Close", "X", (-60, -60), (100, 100), "UI/Common/ButtonGrey", GREY, (1, 1)),
            label("Time", w + ".Header.Time", (0, -50), (900, 60), font=32),
        ]),
        group("Packs", groups[2], [rect((0.5, 0.5), None, (0, -80), (960, 700)), image("UI/Common/Panel", PAPER)],
              [cash_row("%s.Cash%d" % (w, i), "Cash%d" % i, x, (width, 560)) for i, x in enumerate(xs)]),
    ], w, active=False)


# --- The not-enough-cash prompt -------------------------------------------------------------

def not_enough_cash_hud():
    w = "NotEnoughCashHud"
    return node(w, [full(), {"type": "NotEnoughCashHudView", "fields": {
        "_closeButton": ref(w + ".Close"), "_getCashButton": ref(w + ".GetCash")}}], [
        node("Mask", [full(), image("UI/Common/Mask", MASK)]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (860, 620)), image("UI/Common/Panel", PAPER)], [
            node("Title", [rect((0.5, 1), None, (0, -70), (700, 90)), text("提示", 52)]),
            node("Message", [rect((0.5, 0.5), None, (0, 40), (700, 160)), text("现金不足!", 44)]),
            button("CloseButton", w + ".Close", "关闭", (-180, 90), (280, 110), "UI/Common/ButtonGrey", GREY),
            button("GetCashButton", w + ".GetCash", "获取现金", (180, 90), (280, 110)),
        ]),
    ], w, active=False)


WINDOWS = [special_offer_hud, activity_hud, cash_active_hud, not_enough_cash_hud]


def main():
    trees = [make() for make in WINDOWS]
    for tree in trees:
        write_template(tree)
    place_in_start(trees)


if __name__ == "__main__":
    main()
