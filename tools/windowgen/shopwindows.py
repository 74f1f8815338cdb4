#!/usr/bin/env python3
"""Writes the shop's template (content/templates/Windows/ShoppingHud.json) and places it in the
start scene, as tools/windowgen/playwindows.py does for the windows of play (whose building
blocks this script shares). Each section gets one row view per row of its kind in the shop
table (content/tables/l_ShopConfig.csv), so a table with more or fewer rows needs this script
run again. Run from the repository root; edit this file, not the JSON.

    python3 tools/windowgen/shopwindows.py
"""
import csv
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from playwindows import (INK, PAPER, WHITE, button, full, image, node, place_in_start, rect, ref,  # noqa: E402
                         text, top_bar, write_template)

ROOT = pathlib.Path(__file__).resolve().parents[2]
SHOP_TABLE = ROOT / "content" / "tables" / "l_ShopConfig.csv"
RED = [0.85, 0.2, 0.15, 1]
WIDTH = 1000       # the scrolled column
SPACING = 20       # between sections (the view measures the column with it)
# Section heights; the view's scroll stops {0, 0, 700, 1410} fall on the cash and pearl sections.
GIFTS_H, CASH_H, PEARLS_H, DEALS_H = 680, 690, 500, 520


def rows_of(kind):
    with SHOP_TABLE.open(encoding="utf-8") as table:
        return [row for row in csv.DictReader(table) if row["ShopCode"] == kind]


def label(name, object_id, pos, size, value="", font=34, color=INK, anchor=(0.5, 0.5)):
    return node(name, [rect(anchor, None, pos, size), text(value, font, color)], object_id=object_id)


def picture(name, object_id, pos, size, sprite="", anchor=(0.5, 0.5)):
    return node(name, [rect(anchor, None, pos, size), image(sprite)], object_id=object_id)


def badge(name, object_id, pos, lines):
    """A discount or hot badge: a red ribbon whose children are its labels, in order."""
    children = [label("Line%d" % i, "%s.Line%d" % (object_id, i), (0, 18 - 36 * i), (130, 36), value, 26, WHITE)
                for i, value in enumerate(lines)]
    return node(name, [rect((0, 1), None, pos, (140, 90)), image("UI/Common/Ribbon", RED)], children, object_id,
                active=False)


def row_frame(name, object_id, x, size, view, children):
    return node(name, [rect((0.5, 0.5), None, (x, -20), size), image("UI/Common/Slot", [0.95, 0.88, 0.72, 1]),
                       view], children, object_id)


def cash_row(object_id, name="CashRow", x=0, size=(300, 560)):
    """One cash pack for pearls (ShoppingItemView): the cash it gives, the price on its button
    with the currency icon, and the discount badge (the cut, then the old price)."""
    r = object_id
    return row_frame(name, r, x, size, {"type": "ShoppingItemView", "fields": {
        "_getNumText": ref(r + ".Num"), "_priceNumText": ref(r + ".Buy.Price"), "_getIconImg": ref(r + ".Icon"),
        "_priceIconImg": ref(r + ".Buy.Icon"), "_buyButton": ref(r + ".Buy"), "_discounts": ref(r + ".Discount")}}, [
        picture("Icon", r + ".Icon", (0, 80), (180, 180), "UITexture/Money/Cash1"),
        label("Num", r + ".Num", (0, -50), (280, 60), font=40),
        node("BuyButton", [rect((0.5, 0), None, (0, 70), (240, 100)), image("UI/Common/ButtonGreen",
                                                                             [0.45, 0.8, 0.35, 1]), {"type": "Button"}], [
            picture("Icon", r + ".Buy.Icon", (-60, 0), (56, 56), "UITexture/Money/Diamond"),
            label("Price", r + ".Buy.Price", (30, 0), (120, 60), font=36, color=WHITE),
        ], r + ".Buy"),
        badge("Discount", r + ".Discount", (70, -45), ["", ""]),
    ])


def gift_card(w, i, x):
    """A gift card (ShoppingSpecialView): poster, pack contents, badge, get button."""
    c = "%s.Gift%d" % (w, i)
    return node("Gift%d" % i, [rect((0.5, 0.5), None, (x, -20), (470, 620)), image("UITexture/shop/activityposter_%d" % i),
                               {"type": "ShoppingSpecialView", "fields": {
                                   "_bg": ref(c), "_buyButton": ref(c + ".Buy"), "_diaText": ref(c + ".Pearls"),
                                   "_goldText": ref(c + ".Plates"), "_discounts": ref(c + ".Discount")}}], [
        label("Title", None, (0, 250), (420, 70), ("超值礼包", "惊喜礼包")[i], 44),
        label("Pearls", c + ".Pearls", (0, 60), (420, 60), font=36),
        label("Plates", c + ".Plates", (0, -10), (420, 60), font=36),
        button("BuyButton", c + ".Buy", "获取", (0, 70), (260, 100)),
        badge("Discount", c + ".Discount", (70, -45), [""]),
    ], c)


def pearl_row(w, i, x, width):
    """A pearl pack (ShoppingItemMoneyView): the get variant (paid in money) and the advert
    variant (price and adverts watched)."""
    r = "%s.Pearl%d" % (w, i)
    return row_frame("Pearl%d" % i, r, x, (width, 420), {"type": "ShoppingItemMoneyView", "fields": {
        "_getNumText": ref(r + ".Num"), "_priceNumText": ref(r + ".Adv.Price"),
        "_advPriceNumText": ref(r + ".Adv.Count"), "_getIconImg": ref(r + ".Icon"), "_buyButton": ref(r + ".Buy"),
        "_hots": ref(r + ".Hot"), "_getshop": ref(r + ".Get"), "_advshop": ref(r + ".Adv")}}, [
        picture("Icon", r + ".Icon", (0, 70), (150, 150), "UITexture/Money/Diamond"),
        label("Num", r + ".Num", (0, -40), (width - 20, 56), font=38),
        node("BuyButton", [rect((0.5, 0), None, (0, 60), (width - 60, 90)), image("UI/Common/ButtonYellow",
                                                                                   [1.0, 0.8, 0.25, 1]), {"type": "Button"}], [
            node("Get", [full()], [label("Text", None, (0, 0), (200, 60), "领取", 34)], r + ".Get"),
            node("Adv", [full()], [
                label("Price", r + ".Adv.Price", (-40, 0), (90, 60), font=32),
                label("Count", r + ".Adv.Count", (50, 0), (90, 60), font=28),
            ], r + ".Adv", active=False),
        ], r + ".Buy"),
        badge("Hot", r + ".Hot", (70, -45), ["热卖"]),
    ])


def deal_row(w, i, x, width):
    """A daily deal (ShoppingItemDailyDealView): the reward, the claims left next to the advert
    icon, and the sold-out mark."""
    r = "%s.Deal%d" % (w, i)
    return row_frame("Deal%d" % i, r, x, (width, 440), {"type": "ShoppingItemDailyDealView", "fields": {
        "_getNumText": ref(r + ".Num"), "_priceNumText": ref(r + ".Buy.Price"), "_getIconImg": ref(r + ".Icon"),
        "_priceIconImg": ref(r + ".Buy.Icon"), "_buyButton": ref(r + ".Buy"), "_over": ref(r + ".Over")}}, [
        picture("Icon", r + ".Icon", (0, 70), (150, 150)),
        label("Num", r + ".Num", (0, -40), (width - 20, 56), font=38),
        node("BuyButton", [rect((0.5, 0), None, (0, 60), (width - 60, 90)), image("UI/Common/ButtonGreen",
                                                                                   [0.45, 0.8, 0.35, 1]), {"type": "Button"}], [
            picture("Icon", r + ".Buy.Icon", (-50, 0), (56, 56), "UITexture/icon_noads"),
            label("Price", r + ".Buy.Price", (30, 0), (100, 60), font=34, color=WHITE),
            label("Free", None, (0, 0), (120, 60), "", 34, WHITE),
        ], r + ".Buy"),
        node("Over", [full(), image("UI/Common/Mask", [0, 0, 0, 0.5])], [
            label("Text", None, (0, 0), (width - 20, 60), "已售罄", 40, WHITE)], r + ".Over", active=False),
    ])


def spread(count, width=WIDTH - 40):
    """Centres of `count` rows side by side across the column, and each row's width."""
    step = width / max(count, 1)
    return [(-width / 2 + step * (k + 0.5)) for k in range(count)], min(300, step - 20)


def section(w, name, top, height, title, rows, extra=()):
    s = "%s.%s" % (w, name)
    return node(name, [rect((0.5, 1), None, (0, -(top + height / 2)), (WIDTH, height)), image("UI/Common/Panel", PAPER)], [
        label("Title", None, (0, height / 2 - 45), (600, 70), title, 44),
        *rows, *extra,
    ], s)


def shopping_hud():
    w = "ShoppingHud"
    cash, pearls, deals = rows_of("ExchangeCash"), rows_of("GetPearl"), rows_of("AdvFree")
    cash_x, cash_w = spread(len(cash))
    pearl_x, pearl_w = spread(len(pearls))
    deal_x, deal_w = spread(len(deals))
    tops = [0]
    for height in (GIFTS_H, CASH_H, PEARLS_H):
        tops.append(tops[-1] + height + SPACING)
    names = ["Gifts", "Cash", "Pearls", "Deals"]
    groups = [w + ".Backdrop", w + ".Head", w + ".Scroll"]
    free_marker = node("Free", [rect((0, 1), None, (70, -45), (120, 60)), image("UI/Common/Ribbon", RED)], [
        label("Text", None, (0, 0), (120, 50), "免费", 30, WHITE)], w + ".FreeMark", active=False)
    deal_views = [deal_row(w, i, x, deal_w) for i, x in enumerate(deal_x)]
    # The free-gift marker sits on the deal with Id 12.
    for view, row in zip(deal_views, deals):
        if row["Id"] == "12":
            view["children"].append(free_marker)
    # The content hangs from the top of the scrolled area (pivot on its top edge), so it starts
    # below the header and scrolls by its anchored position.
    content = node("Content", [rect((0.5, 1), None, (0, 0), (WIDTH, tops[-1] + DEALS_H + SPACING), (0.5, 1))], [
        section(w, "Gifts", tops[0], GIFTS_H, "限时礼包", [gift_card(w, 0, -245), gift_card(w, 1, 245)]),
        section(w, "Cash", tops[1], CASH_H, "金币",
                [cash_row("%s.Cash%d" % (w, i), "Cash%d" % i, x, (cash_w, 560)) for i, x in enumerate(cash_x)]),
        section(w, "Pearls", tops[2], PEARLS_H, "珍珠", [pearl_row(w, i, x, pearl_w) for i, x in enumerate(pearl_x)]),
        section(w, "Deals", tops[3], DEALS_H, "每日特惠", deal_views),
    ], w + ".Content")
    return node(w, [full(), {"type": "ShoppingHudView", "fields": {
        "_dateMsgitem": ref(w + ".Top"), "_closeRedButton": ref(w + ".Close"), "_youHuiTime": ref(w + ".Time"),
        "_ishad": ref(w + ".FreeMark"), "_content": ref(w + ".Content"),
        "_specialView": [ref("%s.Gift%d" % (w, i)) for i in range(2)],
        "_cashItemParent": ref(w + ".Cash"), "_cashItemView": [ref("%s.Cash%d" % (w, i)) for i in range(len(cash))],
        "_pearlItemParent": ref(w + ".Pearls"),
        "_pearlItemView": [ref("%s.Pearl%d" % (w, i)) for i in range(len(pearls))],
        "_dailyDealParent": ref(w + ".Deals"),
        "_dailyDealItemView": [ref("%s.Deal%d" % (w, i)) for i in range(len(deals))],
        "ShopGroup": [ref("%s.%s" % (w, n)) for n in names], "_panelType": 1,
        "canvasGroups": [ref(g) for g in groups]}}], [
        node("Backdrop", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55]), {"type": "CanvasGroup"}],
             object_id=groups[0]),
        top_bar(w),
        node("Head", [rect((0.5, 0.5), None, (0, 700), (WIDTH, 160)), image("UI/Common/Panel", PAPER),
                      {"type": "CanvasGroup"}], [
            label("Title", None, (0, 30), (600, 80), "商城", 52),
            label("Time", w + ".Time", (0, -45), (900, 50), "优惠不定时开启中...", 30),
            button("CloseButton", w + ".Close", "X", (-60, 0), (100, 100), "UI/Common/ButtonGrey",
                   (0.75, 0.75, 0.75, 1), (1, 0.5)),
        ], groups[1]),
        node("Scroll", [rect((0.5, 0.5), None, (0, -110), (WIDTH, 1400)), {"type": "CanvasGroup"}], [content],
             groups[2]),
    ], w, active=False)


WINDOWS = [shopping_hud]


def main():
    trees = [make() for make in WINDOWS]
    for tree in trees:
        write_template(tree)
    place_in_start(trees)


if __name__ == "__main__":
    main()
