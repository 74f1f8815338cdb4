#!/usr/bin/env python3
"""Writes the layout of a hotel scene from the stage-1 rows of the default tables.

    tools/scenegen/hotelscene.py HOTEL [output]   (default: content/scenes/Hotel<HOTEL>.json)

The hotel is a snake of areas, 16 x 12 units each: areas 1-4 along +x at z = 0, areas 5-8 back
along -x at z = 12. The street (guest spawn and exit, the reception's queues) lies in front of
area 1 at -z, paved along the whole front of the hotel. Every area
holds its rooms (l_RoomConfig) in a row at the back, area 1 also the reception at the front;
toilets (l_RestConfig), cleaners and loaders stand in the areas their rows name. Places of kinds
not laid out yet (the VIP and the venues) get named slots where they will stand.

Each place's sign stands on its buy pad and carries the pad's marking (shown while it offers);
cash and travel markings show with the place's meshes. No two pads share a spot and every queue
stands on drawn, walkable ground: tools/tablecheck proves both for the three hotels.

Run it after changing the layout or the place rows, and commit its output with it; the output
is a pure function of this file and the tables (no randomness, no clock).
"""
import csv
import json
import math
import os
import sys

AREA_W, AREA_D = 16.0, 12.0
FLOOR_LAYER, OBSTACLE_LAYER = 8, 9
ROOM_LEVELS = 3          # level rows per room in every stage
ROOM_STYLES = 7          # decoration styles of a room: 0 as bought, 1-3 and 4-6 by its upgrades
FLOOR_VARIANTS = 3       # floor pieces by hotel level within a stage
WALL_VARIANTS = 2        # wall pieces by hotel level
ROOM_ITEMS = ("Bed", "Carpet", "Wardrobe")
TABLES = os.path.join(os.path.dirname(__file__), "..", "..", "content", "tables")


def rows(table, hotel):
    """The stage-1 rows of a table for a hotel (the stages share their layout)."""
    with open(os.path.join(TABLES, table + ".csv"), encoding="utf-8") as f:
        found = []
        for row in csv.DictReader(f):
            if not row.get("Id"):
                break  # the first empty line ends a table
            if int(row["Hotel"]) == hotel and int(row.get("PrestigeLv", "1")) == 1:
                found.append(row)
        return found


class Hotel:
    """The places of one hotel, as its tables number them."""

    def __init__(self, number):
        self.number = number
        self.areas = sorted(int(r["Area"]) for r in rows("l_AreaConfig", number))
        self.rooms_of_area = {a: [] for a in self.areas}
        for r in rows("l_RoomConfig", number):
            self.rooms_of_area[int(r["Area"])].append(int(r["Number"]))
        self.toilets = [(int(r["Number"]), int(r["Area"])) for r in rows("l_RestConfig", number)]
        self.specials = [(r["Type"], int(r["Number"]), int(r["Area"])) for r in rows("l_SpecialConfig", number)]
        self.cleaners = [(int(r["Number"]), int(r["Area"]), r["Type"]) for r in rows("l_CleanerConfig", number)]
        self.loaders = [(int(r["Number"]), int(r["Area"]), r["Type"]) for r in rows("l_LoaderConfig", number)]


HOTEL = None  # the hotel being laid out


class Ids:
    """Unique object ids of the file."""

    def __init__(self):
        self.used = set()

    def __call__(self, name):
        assert name not in self.used, name
        self.used.add(name)
        return name


ids = Ids()


def ref(target):
    return {"ref": target}


def obj(name, position=(0, 0, 0), children=(), components=(), oid=None, **extra):
    node = {"name": name}
    if oid:
        node["id"] = ids(oid)
    for key in ("tag", "layer", "active"):
        if key in extra:
            node[key] = extra[key]
    transform = {"position": [round(v, 3) for v in position]}
    if "rotation" in extra:
        transform["rotation"] = extra["rotation"]
    if "scale" in extra:
        transform["scale"] = extra["scale"]
    node["transform"] = transform
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def comp(type_name, **fields):
    return {"type": type_name, "fields": fields}


def box(center=(0, 0, 0), size=(1, 1, 1), trigger=False):
    return comp("BoxCollider", center=list(center), size=list(size), isTrigger=trigger)


# Colours of the pieces' variants, one per level or style (the last repeats).
WOOD = ("#8B5A2BFF", "#A0522DFF", "#CD853FFF", "#6B4226FF", "#B5651DFF", "#DEB887FF", "#5C3317FF")
PLASTER = ("#D8CBB0FF", "#E8DCC0FF", "#F5EBD5FF")
CLOTH = ("#B03A2EFF", "#2E86C1FF", "#239B56FF", "#D4AC0DFF", "#7D3C98FF", "#CA6F1EFF", "#17A589FF")
DIRTY = ("#6E6E6EFF",)


def look(size, colours, i, center=(0, 0, 0), shape="Box"):
    colour = colours[min(i, len(colours) - 1)]
    return comp("MeshRenderer", shape=shape, size=list(size), center=list(center), color=colour)


def variants(prefix, oid, count, size=None, colours=PLASTER, center=(0, 0, 0)):
    """A level piece: a ConstructionItemView and its variants as children (each with its look)."""
    names = [f"{oid}_v{i}" for i in range(count)]
    children = [obj(f"{prefix}_{i + 1}", oid=n, active=False,
                    components=[look(size, colours, i, center)] if size else [])
                for i, n in enumerate(names)]
    return children, comp("ConstructionItemView", Meshes=[ref(n) for n in names])


def piece(name, oid, count, position=(0, 0, 0), extra_components=(), layer=None, size=None, colours=PLASTER):
    children, view = variants(name, oid, count, size, colours)
    kwargs = {"layer": layer} if layer is not None else {}
    return obj(name, position, children, [view, *extra_components], oid=oid, **kwargs)


SIGN_SCALE = 0.15   # the sign's canvas: layout units to world units (its resting scale)
SIGN_HEIGHT = 1.8   # the canvas's middle above its pad: its price clear of the pad


def ui_rect(position=(0, 0), size=(10, 3)):
    return comp("RectTransform", anchoredPosition=list(position), sizeDelta=list(size))


def hud(oid):
    """A place's world sign: its canvas (first child, standing in the scene, facing the camera)
    with the icons in the middle, the name above and the price below, the pass-card reward under
    it. signs_over_pads stands the sign on the place's buy pad."""
    p = oid

    # A sign is looked at, never tapped: its texts and icons let taps through to the windows.
    def text(name, tid, position, size, colour, font=3):
        return obj(name, oid=tid, components=[ui_rect(position, size), comp("Text", text="", fontSize=font, color=colour,
                                                                            alignment="MiddleCenter",
                                                                            raycastTarget=False)])

    def icon(name, iid):
        return obj(name, oid=iid, active=False,
                   components=[ui_rect((0, 0), (2.6, 2.6)), comp("Image", sprite=f"UI/Place/{name}", raycastTarget=False)])

    canvas = obj("Canvas", (0, SIGN_HEIGHT, 0), scale=[SIGN_SCALE] * 3,
                 components=[ui_rect((0, 0), (16, 10)), comp("Canvas", renderMode="WorldSpace")], children=[
        icon("LockedIcon", f"{p}_lock"), icon("PurchaseIcon", f"{p}_buy"), icon("UpdateIcon", f"{p}_up"),
        text("Info", f"{p}_info", (0, 2.9), (24, 3.2), [1, 1, 1, 1]),
        text("Price", f"{p}_price", (0, -2.9), (24, 3.2), [1, 0.88, 0.4, 1]),
        obj("AwardObj", oid=f"{p}_awardobj", active=False, components=[ui_rect((0, -5.8), (12, 2.6))], children=[
            text("Award", f"{p}_award", (0, 0), (12, 2.6), [0.6, 0.9, 1, 1], font=2)]),
    ])
    view = comp("EntityHudView", lockedIcon=ref(f"{p}_lock"), purchaseIcon=ref(f"{p}_buy"),
                updateIcon=ref(f"{p}_up"), infoText=ref(f"{p}_info"), priceText=ref(f"{p}_price"),
                awardText=ref(f"{p}_award"), awardObj=ref(f"{p}_awardobj"))
    return obj("Hud", (0, 0, 0), [canvas], [view], oid=oid)


PAD_COLOURS = {"BuyUpdate": ("#F4D03FFF",), "CashPile": ("#58D68DFF",)}
PAD_SIDE = 1.0  # a pad's marking on the floor (tools/tablecheck keeps pads this far apart)


def pad(name, oid, item_type, position):
    # Just above the mats and grounds laid on the floor (their tops at 0.02).
    marking = look((PAD_SIDE, 0.02, PAD_SIDE), PAD_COLOURS.get(item_type, ("#FFFFFFFF",)), 0, (0, 0.025, 0))
    return obj(name, position, oid=oid, components=[comp("ItemView", _type=item_type), marking])


# --- Signs and markings where the player sees them ----------------------------------------------

def child_with_id(node, oid):
    return next((c for c in node.get("children", []) if c.get("id") == oid), None)


def take_marking(pad_node):
    """Removes a pad's floor marking from the pad and answers it."""
    marking = next(c for c in pad_node["components"] if c["type"] == "MeshRenderer")
    pad_node["components"].remove(marking)
    return marking


def carry_marking(holder, pad_node, name):
    """Moves a pad's marking into a holder (a child of the same parent), at the pad's spot."""
    offset = [round(a - b, 3) for a, b in zip(pad_node["transform"]["position"], holder["transform"]["position"])]
    holder.setdefault("children", []).append(obj(name, tuple(offset), components=[take_marking(pad_node)]))


def mark_offers(sign, marking):
    """Puts a copy of the buy pad's marking under the sign's purchase and upgrade icons, down on the
    floor under the canvas: the pad shows exactly while the sign offers it (not while it shows the
    lock), and pops in with the canvas."""
    canvas = sign["children"][0]
    fields = marking["fields"]
    floor = obj("PadMarking", (0, -SIGN_HEIGHT / SIGN_SCALE, 0), components=[comp(
        "MeshRenderer", shape=fields["shape"], color=fields["color"],
        size=[round(v / SIGN_SCALE, 3) for v in fields["size"]], center=[round(v / SIGN_SCALE, 3) for v in fields["center"]])])
    for icon in canvas["children"]:
        if icon.get("id") in (sign["id"] + "_buy", sign["id"] + "_up"):
            icon.setdefault("children", []).append(json.loads(json.dumps(floor)))


def signs_over_pads(node):
    """Each place's sign stands on its buy pad and carries the pad's marking, shown while the sign
    offers the purchase or an upgrade (a place not offered yet, or locked, shows none); its canvas
    stays the sign's first child. Cash and travel markings go under the place's meshes, shown once
    bought."""
    for component in node.get("components", []):
        fields = component.get("fields", {})
        holder = lambda key: child_with_id(node, fields[key]["ref"]) if isinstance(fields.get(key), dict) else None
        sign, buy, meshes = holder("_hudView"), holder("_itemBuyUpdateView"), holder("_meshesHolder")
        if sign is not None and buy is not None and any(c["type"] == "MeshRenderer" for c in buy["components"]):
            sign["transform"]["position"] = list(buy["transform"]["position"])
            mark_offers(sign, take_marking(buy))
        for key in ("_itemCashPileView", "_showHudItemView"):
            spot = holder(key)
            if meshes is not None and spot is not None and any(c["type"] == "MeshRenderer" for c in spot["components"]):
                carry_marking(meshes, spot, "PadMarking")
    for child in node.get("children", []):
        signs_over_pads(child)


def route(name, oid, start, step, count=5):
    points = [obj(f"Point_{i}", tuple(start[k] + step[k] * i for k in range(3)), oid=f"{oid}_p{i}")
              for i in range(count)]
    return obj(name, (0, 0, 0), points, [comp("RouteView", _points=[ref(f"{oid}_p{i}") for i in range(count)])],
               oid=oid)


def cash_pile(oid, per_pack=10, columns=5, rows=3):
    """A place's pile of banknote packs: its grid and the value of one pack."""
    return comp("CashPileView", _dollarsPerPack=per_pack, _packMaxHeight=8, _packSizeX=0.46, _packSizeZ=0.46,
                _packsCountX=columns, _packsCountZ=rows, _isRotate=False, FlyOffSetPos=[0, 0.5, 0])


# --- Areas -----------------------------------------------------------------------------

def area_origin(area):
    if area <= 4:
        return ((area - 1) * AREA_W, 0.0)
    return ((8 - area) * AREA_W, AREA_D)


def neighbours(area):
    """Areas sharing a side with this one."""
    ox, oz = area_origin(area)
    found = []
    for other in HOTEL.areas:
        if other == area:
            continue
        x, z = area_origin(other)
        if abs(x - ox) + abs(z - oz) in (AREA_W, AREA_D) and (x == ox or z == oz):
            found.append(other)
    return found


def side_toward(area, other):
    """Centre and size of the wall of `area` on the side facing `other` (local coordinates)."""
    ox, oz = area_origin(area)
    x, z = area_origin(other)
    if x > ox:
        return (AREA_W / 2, 1.5, 0), (0.2, 3, AREA_D)
    if x < ox:
        return (-AREA_W / 2, 1.5, 0), (0.2, 3, AREA_D)
    if z > oz:
        return (0, 1.5, AREA_D / 2), (AREA_W, 3, 0.2)
    return (0, 1.5, -AREA_D / 2), (AREA_W, 3, 0.2)


def outer_sides(area):
    """Sides of the area with no neighbour: permanent walls (area 1's front is the street)."""
    ox, oz = area_origin(area)
    sides = []
    for dx, dz, centre, size in ((1, 0, (AREA_W / 2, 1.5, 0), (0.2, 3, AREA_D)),
                                 (-1, 0, (-AREA_W / 2, 1.5, 0), (0.2, 3, AREA_D)),
                                 (0, 1, (0, 1.5, AREA_D / 2), (AREA_W, 3, 0.2)),
                                 (0, -1, (0, 1.5, -AREA_D / 2), (AREA_W, 3, 0.2))):
        if any(area_origin(o) == (ox + dx * AREA_W, oz + dz * AREA_D) for o in HOTEL.areas):
            continue
        if area == 1 and dz == -1:
            continue  # the entrance toward the street
        sides.append((centre, size))
    return sides


def area_view(area):
    a = f"area{area}"
    ox, oz = area_origin(area)
    floor = piece("Floor", f"{a}_floor", FLOOR_VARIANTS, (0, -0.025, 0), size=(AREA_W, 0.05, AREA_D), colours=WOOD)
    hiding = []
    for other in neighbours(area):
        centre, size = side_toward(area, other)
        wid = f"{a}_wall{other}"
        children, view = variants("Wall", wid, WALL_VARIANTS, size, center=(0, 0, 0))
        hiding.append(obj(f"WallToArea{other}", centre, children,
                          [view, comp("HotelWallView", HideOnEntity="None", HideOnArea=other, Walls=ref(wid))],
                          oid=wid))
    permanent = []
    for i, (centre, size) in enumerate(outer_sides(area)):
        pid = f"{a}_perm{i}"
        permanent.append(piece(f"Wall_{i}", pid, WALL_VARIANTS, centre, [box(size=size)], layer=OBSTACLE_LAYER,
                               size=size))
    door_z = -AREA_D / 2 if area <= 4 else AREA_D / 2
    children = [
        hud(f"{a}_hud"),
        # Just inside the door, toward the side (the middle belongs to the places behind it).
        pad("BuyPad", f"{a}_buy", "BuyUpdate", (-5.0, 0, door_z - math.copysign(0.5, door_z))),
        obj("Floors", oid=f"{a}_floors", children=[floor]),
        obj("HidingWalls", oid=f"{a}_hiding", children=hiding),
        obj("PermanentWalls", oid=f"{a}_permanent", children=permanent),
        obj("SpecialHidingWalls", oid=f"{a}_special"),
        obj("AdsBoxes", oid=f"{a}_boxes"),
        obj("Door", (0, 1, door_z), oid=f"{a}_door",
            components=[box(size=(3, 2, 1), trigger=True), comp("AreaDoorCollider")]),
        obj("Walkable", (0, -0.1, 0), layer=FLOOR_LAYER, components=[box(size=(AREA_W, 0.2, AREA_D))]),
        obj("ZoomIn", oid=f"{a}_zoom", components=[comp("AreaItemZoomIn", _plot=str(area))]),
    ]
    view = comp("AreaView", _type="Area", _number=area, _hudView=ref(f"{a}_hud"),
                _itemBuyUpdateView=ref(f"{a}_buy"), _floorsHolder=ref(f"{a}_floors"),
                _hidingWallsHolder=ref(f"{a}_hiding"), _permanentWallsHolder=ref(f"{a}_permanent"),
                _specialHidingWallsHolder=ref(f"{a}_special"), _area=area, _itemBoxViews=ref(f"{a}_boxes"),
                _itemZoom=ref(f"{a}_zoom"))
    rooms = HOTEL.rooms_of_area[area]
    places = [room_view(n, i, len(rooms)) for i, n in enumerate(rooms)]
    places += [toilet_view(n) for n, toilet_area in HOTEL.toilets if toilet_area == area]
    places += special_places(area)
    if area == 1:
        places.append(reception_view())
    return obj(f"Area_{area}", (ox, 0, oz), [*children, *places], [view], oid=a)


# --- Rooms -----------------------------------------------------------------------------

def reusable_item(name, rid, x):
    iid = f"{rid}_{name.lower()}"
    available, available_view = variants("Available", f"{iid}_av", ROOM_STYLES, (1, 0.5, 1.8), CLOTH, (0, 0.25, 0))
    used, used_view = variants("Used", f"{iid}_us", ROOM_STYLES, (1, 0.5, 1.8), DIRTY, (0, 0.25, 0))
    clean = [obj(f"CleanPoint_{lvl}", (0.3 * lvl, 0, 0.6), oid=f"{iid}_c{lvl}") for lvl in range(ROOM_LEVELS)]
    bar = f"{iid}_bar"
    children = [
        obj("Available", oid=f"{iid}_av", children=available, components=[available_view]),
        obj("Used", oid=f"{iid}_us", children=used, components=[used_view]),
        obj("CleanPoints", oid=f"{iid}_clean", children=clean),
        sleep_point(iid, with_poses=name == "Bed"),
        obj("FillBarRadial", (0, 1.5, 0), oid=f"{iid}_radial"),
        fill_bar(bar),
    ]
    view = comp("ItemReusablePointsView", _type="Clean", _fillBar=ref(bar), _available=ref(f"{iid}_av"),
                _used=ref(f"{iid}_us"), _fillBarRadial=ref(f"{iid}_radial"), _cleanPoint=ref(f"{iid}_clean"),
                _sleepPoint=ref(f"{iid}_sleep"))
    return obj(name, (x, 0, 0.5), children, [view], oid=iid)


def sleep_point(iid, with_poses):
    """Where a guest lies: one child per camera side (signs -1/-2, 1/2, 0), each with one pose per
    room level. A pose lays the figure on its back along the bed, feet at the foot end."""
    sides = []
    if with_poses:
        sides = [obj(f"Side_{side}", children=[
            obj(f"Lv_{lvl}", (0, 0.02 * lvl, 0.8), rotation=[-90, 0, 0]) for lvl in range(ROOM_LEVELS)])
            for side in range(3)]
    return obj("SleepPoint", (0, 0.5, 0), sides, oid=f"{iid}_sleep")


def fill_bar(oid):
    """A world-space fill bar: holder (a canvas standing in the scene, its back and its fill image)
    and marker, both hidden until work is pending."""
    stretch = comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    return obj("FillBar", (0, 2, 0), oid=oid, components=[comp("FillBarView", _holder=ref(f"{oid}_holder"),
                                                                 _fillImage=ref(f"{oid}_fill"), _marker=ref(f"{oid}_marker"))],
               children=[obj("Holder", oid=f"{oid}_holder", active=False, scale=[0.1, 0.1, 0.1],
                             components=[ui_rect((0, 0), (12, 1.8)), comp("Canvas", renderMode="WorldSpace")],
                             children=[
                   obj("Back", components=[stretch, comp("Image", color=[0.12, 0.1, 0.08, 0.85])]),
                   obj("Fill", oid=f"{oid}_fill", components=[stretch, comp("Image", sprite="UI/Place/FillBar",
                                                                            color=[0.35, 0.85, 0.35, 1])])]),
                   obj("Marker", (0, 0.6, 0), oid=f"{oid}_marker", active=False)])


def room_view(number, index, count):
    rid = f"room{number}"
    x = (index - (count - 1) / 2) * 5.0
    sign = -1 if x < 0 else 1
    styles, inside_view = variants("Style", f"{rid}_inside", ROOM_STYLES, (4.4, 0.06, 4.6), WOOD, (0, 0.03, 0.5))
    inside_view["type"] = "ConstructionInsideView"
    # The room-upgrade window's icon of each style (tools/hubcontent/make_pictures.py draws them).
    inside_view["fields"]["Icons"] = [f"UITexture/room/style{i}" for i in range(ROOM_STYLES)]
    items = [reusable_item(name, rid, -1.2 + 1.2 * i) for i, name in enumerate(ROOM_ITEMS)]
    pile_view = cash_pile(f"{rid}_pile", per_pack=2, columns=5, rows=6)
    meshes = obj("Meshes", oid=f"{rid}_meshes", components=[comp("BooTween")], children=[
        obj("Inside", oid=f"{rid}_inside", children=styles, components=[inside_view]),
        *items,
        obj("Light", (0, 2.5, 0), oid=f"{rid}_light", active=False),
        obj("CleaningBoard", (1.8, 1, -2.3), oid=f"{rid}_board", active=False),
    ])
    children = [
        hud(f"{rid}_hud"),
        pad("BuyPad", f"{rid}_buy", "BuyUpdate", (0, 0, -3.2)),
        meshes,
        piece("OutsideWalls", f"{rid}_outside", WALL_VARIANTS, (0, 1.2, 2.8), size=(4.6, 2.4, 0.15)),
        obj("WallsHidden", oid=f"{rid}_wh", children=[
            piece("Wall", f"{rid}_wh0", WALL_VARIANTS, (0, 0.6, -2.2), size=(4.6, 1.2, 0.15), colours=DIRTY)]),
        obj("WallsPurchased", oid=f"{rid}_wp", children=[
            piece("Wall", f"{rid}_wp0", WALL_VARIANTS, (2.3, 1.2, 0.3), size=(0.15, 2.4, 5))]),
        obj("CashPile", (-2, 0, -2.5), (), [pile_view], oid=f"{rid}_pile"),
        pad("CashPad", f"{rid}_cashpad", "CashPile", (-2, 0, -2.5)),
        obj("CustomerPosition", (0, 0, -2.6), oid=f"{rid}_customer"),
        obj("CustomerArray", oid=f"{rid}_array", children=[
            obj(f"Customer_{i}", (-0.6 + 0.6 * i, 0, -2.6), oid=f"{rid}_array{i}") for i in range(3)]),
        obj("Door", (0, 1, -2.5), oid=f"{rid}_door",
            components=[box(size=(1.2, 2, 0.6), trigger=True), comp("RoomDoorCollider", _roomView=ref(rid))]),
        obj("FloorVolume", (0, 0.5, 0.5), oid=f"{rid}_floor",
            components=[box(size=(4.4, 1, 4), trigger=True),
                        comp("RoomFloorCollider", _roomView=ref(rid), radius=1.0)]),
    ]
    view = comp("RoomView", _type="Room", _number=number, _hudView=ref(f"{rid}_hud"),
                _itemBuyUpdateView=ref(f"{rid}_buy"), _meshesHolder=ref(f"{rid}_meshes"), _cameraAngleSign=sign,
                _outsideWalls=ref(f"{rid}_outside"), _wallsHiddenStateHolder=ref(f"{rid}_wh"),
                _wallsPurchasedStateHolder=ref(f"{rid}_wp"), _cashPileView=ref(f"{rid}_pile"),
                _itemCashPileView=ref(f"{rid}_cashpad"), _items=[ref(i["id"]) for i in items],
                _insideWalls=ref(f"{rid}_inside"), _lightDark=ref(f"{rid}_light"),
                _customerPosition=ref(f"{rid}_customer"),
                _customerArray=[ref(f"{rid}_array{i}") for i in range(3)], _cleanningBoard=ref(f"{rid}_board"))
    return obj(f"Room_{number}", (x, 0, 3), children, [view], oid=rid)


# --- Toilets and the reception ---------------------------------------------------------------

TOILET_CABINS = 3        # cabins per toilet
TOILET_QUEUE = 4         # places of a toilet's queue
# The good a hotel's cabins are restocked with.
TOILET_GOODS = {1: "Booze", 2: "MilkTea", 3: "Elixir"}


def toilet_view(number):
    tid = f"toilet{number}"
    cabins = []
    width = 1.6 * TOILET_CABINS + 0.2
    for i in range(TOILET_CABINS):
        cid = f"{tid}_cabin{i}"
        available, available_view = variants("Available", f"{cid}_av", 1, (0.8, 1.6, 0.8), PLASTER, (0, 0.8, 0))
        used, used_view = variants("Used", f"{cid}_us", 1, (0.8, 1.6, 0.8), DIRTY, (0, 0.8, 0))
        cabins.append(obj(f"Cabin_{i}", (1.6 * (i - (TOILET_CABINS - 1) / 2), 0, 0.8), oid=cid, children=[
            obj("Available", oid=f"{cid}_av", children=available, components=[available_view]),
            obj("Used", oid=f"{cid}_us", children=used, components=[used_view]),
            obj("Aim", (0, 1, 0), oid=f"{cid}_aim"),
            obj("CustomerPosition", (0, 0, -0.4), oid=f"{cid}_customer"),
            fill_bar(f"{cid}_bar"),
        ], components=[comp("ItemToiletCabineView", _type="DropInventory", _fillBar=ref(f"{cid}_bar"),
                            _available=ref(f"{cid}_av"), _used=ref(f"{cid}_us"),
                            _targetInventory=TOILET_GOODS.get(HOTEL.number, "Booze"),
                            _aimTransform=ref(f"{cid}_aim"), _customerPosition=ref(f"{cid}_customer"),
                            _unitAngle=180.0, _unitAnimationType=4)]))
    pile_view = cash_pile(f"{tid}_pile")
    children = [
        hud(f"{tid}_hud"),
        pad("BuyPad", f"{tid}_buy", "BuyUpdate", (0, 0, -1.8)),
        obj("Meshes", oid=f"{tid}_meshes", children=cabins),
        piece("OutsideWalls", f"{tid}_outside", WALL_VARIANTS, (0, 1.2, 1.4), size=(width, 2.4, 0.15)),
        obj("WallsHidden", oid=f"{tid}_wh", children=[
            piece("Wall", f"{tid}_wh0", WALL_VARIANTS, (0, 0.6, -1.2), size=(width, 1.2, 0.15), colours=DIRTY)]),
        obj("WallsPurchased", oid=f"{tid}_wp", children=[
            piece("Wall", f"{tid}_wp0", WALL_VARIANTS, (width / 2, 1.2, 0), size=(0.15, 2.4, 2.8))]),
        # Beside the buy pad on the outer side, clear of whatever stands beside the toilet.
        obj("CashPile", (-1.6, 0, -1.8), (), [pile_view], oid=f"{tid}_pile"),
        pad("CashPad", f"{tid}_cashpad", "CashPile", (-1.6, 0, -1.8)),
        # The queue runs away from the cabins, its front place before the middle cabin.
        route("Line", f"{tid}_line", (0, 0, -1.4), (0, 0, -0.8), TOILET_QUEUE),
        obj("FloorVolume", (0, 0.5, 0), oid=f"{tid}_floor",
            components=[box(size=(width, 1, 2.4), trigger=True), comp("ToiletFloorCollider", _toiletView=ref(tid))]),
    ]
    view = comp("ToiletView", _type="WC", _number=number, _hudView=ref(f"{tid}_hud"),
                _itemBuyUpdateView=ref(f"{tid}_buy"), _meshesHolder=ref(f"{tid}_meshes"), _cameraAngleSign=1,
                _outsideWalls=ref(f"{tid}_outside"), _wallsHiddenStateHolder=ref(f"{tid}_wh"),
                _wallsPurchasedStateHolder=ref(f"{tid}_wp"), _cashPileView=ref(f"{tid}_pile"),
                _itemCashPileView=ref(f"{tid}_cashpad"), _line=ref(f"{tid}_line"),
                _items=[ref(f"{tid}_cabin{i}") for i in range(TOILET_CABINS)])
    # _unitAnimationType 4: the guest plays its toilet animation in the cabin.
    return obj(f"Toilet_{number}", (-6, 0, -2), children, [view], oid=tid)


# The serving point of desk 0 in world space (area 1 sits at the origin).
DESK0 = (0.0, 0.2, -4.5)


def reception_view():
    desks = []
    for i in range(2):
        did = f"desk{i}"
        desks.append(obj(f"Desk_{i}", (DESK0[0] + 3 * i, DESK0[1], DESK0[2]), [fill_bar(f"{did}_bar")],
                         [comp("ItemFillBarView", _type="ReceptionDesk", _fillBar=ref(f"{did}_bar"))], oid=did))
    routes = [route(f"Route_{i}", f"route{i}", (3.0 * i, 0, -5.5), (0, 0, -1.0)) for i in range(2)]
    pile_view = cash_pile("reception_pile")
    children = [
        hud("reception_hud"),
        # Behind the counter on the player's side, clear of the toilet's pile and the bar.
        pad("UpgradePad", "reception_buy", "BuyUpdate", (1.5, 0, -2.6)),
        obj("Meshes", oid="reception_meshes", children=[
            obj("Counter", (1.5, 0.5, -4), components=[look((5, 1, 0.8), WOOD, 0)])]),
        *desks,
        *routes,
        obj("CashPile", (5, 0, -4), (), [pile_view], oid="reception_pile"),
        pad("CashPad", "reception_cashpad", "CashPile", (5, 0, -4)),
        obj("MaxCash", (5, 2, -4), oid="reception_maxcash_sign", children=[
            obj("Text", oid="reception_maxcash", components=[comp("RectTransform"), comp("Text", text="")])]),
    ]
    view = comp("ReceptionView", _type="Reception", _number=1, _hudView=ref("reception_hud"),
                _itemBuyUpdateView=ref("reception_buy"), _meshesHolder=ref("reception_meshes"),
                _lines=[ref("route0"), ref("route1")], _items=[ref("desk0"), ref("desk1")],
                _cashPileView=ref("reception_pile"), _itemCashPileView=ref("reception_cashpad"),
                _maxCashText=ref("reception_maxcash"))
    return obj("Reception", (0, 0, 0), children, [view], oid="reception")


# --- The storeroom -----------------------------------------------------------------------------

# The goods of a hotel's storeroom shelves: what its delivery pads take, then what its guests ask
# for as a special need (those shelves are marked and give goods only while a guest waits).
STOREROOM_GOODS = {1: ("Booze",), 2: ("MilkTea", "Saddle"), 3: ("Elixir", "Wood")}
SPECIAL_NEED_GOODS = {1: ("Bucket", "Fan"), 2: ("HotWater", "MaTouQin", "Quilt"),
                      3: ("HYDXG", "JZHHD", "MiJi", "SSZHW")}
SHELVES_PER_ROW = 3


def storeroom_view(number, area):
    sid = f"storeroom{number}"
    shelves = []
    goods = [(g, False) for g in STOREROOM_GOODS.get(HOTEL.number, ("Booze",))]
    goods += [(g, True) for g in SPECIAL_NEED_GOODS.get(HOTEL.number, ())]
    for i, (good, special) in enumerate(goods):
        hid = f"{sid}_shelf{i}"
        column, row = i % SHELVES_PER_ROW, i // SHELVES_PER_ROW
        shelves.append(obj(f"Shelf_{good}", (-1.2 + 1.4 * column, 0, 0.6 + 1.4 * row), oid=hid, children=[
            obj("Aim", (0, 1, 0), oid=f"{hid}_aim"),
            obj("Marker", (0, 2, 0), oid=f"{hid}_marker", active=False),
            obj("Look", components=[look((1, 1.4, 0.6), WOOD, 0, (0, 0.7, 0))]),
        ], components=[comp("ItemUtilityView", _type="GetInventory", _inventory=good, _aimTransform=ref(f"{hid}_aim"),
                            _marker=ref(f"{hid}_marker"), _isCustomerSpecialNeed=special, _aeraIndex=area)]))
    bin_id = f"{sid}_bin"
    discard = obj("Discard", (1.8, 0, -0.6), oid=bin_id, children=[
        obj("Aim", (0, 0.5, 0), oid=f"{bin_id}_aim"),
        obj("Marker", (0, 1.5, 0), oid=f"{bin_id}_marker", active=False),
        obj("Look", components=[look((0.6, 0.6, 0.6), DIRTY, 0, (0, 0.3, 0))]),
    ], components=[comp("ItemUtilityView", _type="DropInventory", _inventory="None", _aimTransform=ref(f"{bin_id}_aim"),
                        _marker=ref(f"{bin_id}_marker"), _aeraIndex=area)])
    children = [
        obj("Meshes", oid=f"{sid}_meshes", children=[*shelves, discard]),
        obj("WallsHidden", oid=f"{sid}_wh", children=[
            piece("Wall", f"{sid}_wh0", WALL_VARIANTS, (0, 0.6, -1.2), size=(3.6, 1.2, 0.15), colours=DIRTY)]),
    ]
    view = comp("UtilityView", _type="Utility", _number=number, _cameraAngleSign=0, _meshesHolder=ref(f"{sid}_meshes"),
                _wallsHiddenStateHolder=ref(f"{sid}_wh"), _items=[ref(f"{sid}_shelf{i}") for i in range(len(shelves))],
                _itemsNone=[ref(bin_id)])
    return obj(f"Storeroom_{number}", (3, 0, -1), children, [view], oid=sid)


# --- The parking (hotel 1) and the elevator ----------------------------------------------------

PARKING_QUEUE = 4        # horses waiting, the front one at the barrier


def parking_view(number, area):
    """Hotel 1's horse parking: horses come in from the street side, queue along -x towards the
    barrier (two gates) and leave past it; the line volume covers the front place only and sits
    under the meshes, so it starts (and hears "CreateHorse") once the parking is bought."""
    pid = f"parking{number}"
    front = (-2.0, 0, -4.5)
    places = [obj(f"Point_{i}", (front[0] - 1.9 * i, 0, front[2]), oid=f"{pid}_line_p{i}") for i in range(PARKING_QUEUE)]
    line = obj("Line", children=places, oid=f"{pid}_line",
               components=[comp("RouteView", _points=[ref(f"{pid}_line_p{i}") for i in range(PARKING_QUEUE)])])
    gates = [obj(f"Gate_{i}", (-1.0, 0, front[2] - 0.7 + 1.4 * i), oid=f"{pid}_gate{i}",
                 components=[look((0.1, 1.0, 0.7), WOOD, 0, (0, 0.5, 0.35 - 0.7 * i))]) for i in range(2)]
    meshes = obj("Meshes", oid=f"{pid}_meshes", children=[
        *gates,
        obj("LineVolume", (front[0], 0.8, front[2]), oid=f"{pid}_linevolume",
            components=[box(size=(1.0, 1.6, 1.0), trigger=True), comp("ParkingLineCollider", rotationDuration=0.2)]),
        obj("Ground", components=[look((9, 0.02, 2.4), DIRTY, 0, (-4.5, 0.01, front[2]))]),
    ])
    desk = f"{pid}_desk"
    pile_view = cash_pile(f"{pid}_pile")
    children = [
        hud(f"{pid}_hud"),
        pad("BuyPad", f"{pid}_buy", "BuyUpdate", (-4, 0, -1.8)),
        meshes,
        obj("Desk", (front[0], 0.2, front[2] + 1.2), [fill_bar(f"{desk}_bar")],
            [comp("ItemFillBarView", _type="Parking", _fillBar=ref(f"{desk}_bar"))], oid=desk),
        piece("OutsideWalls", f"{pid}_outside", WALL_VARIANTS, (-4.5, 0.6, -5.9), size=(9, 1.2, 0.15)),
        obj("WallsHidden", oid=f"{pid}_wh", children=[
            piece("Wall", f"{pid}_wh0", WALL_VARIANTS, (-4.5, 0.4, -3.0), size=(9, 0.8, 0.15), colours=DIRTY)]),
        obj("WallsPurchased", oid=f"{pid}_wp", children=[
            piece("Wall", f"{pid}_wp0", WALL_VARIANTS, (-7.5, 0.6, -4.5), size=(0.15, 1.2, 2.4))]),
        obj("CashPile", (-5.5, 0, -2.2), (), [pile_view], oid=f"{pid}_pile"),
        pad("CashPad", f"{pid}_cashpad", "CashPile", (-5.5, 0, -2.2)),
        line,
        obj("UnitSpawnPoint", (-7.0, 0, front[2]), oid=f"{pid}_spawn"),
        obj("UnitRemovePoint", (3.0, 0, front[2] - 0.6), oid=f"{pid}_remove"),
        obj("Horses", oid=f"{pid}_horses",
            components=[comp("ComponentPoolFactory", templates=["Prefabs/ParkingHorse"], _content=ref(f"{pid}_horses"))]),
        obj("FloorVolume", (-4.5, 0.5, front[2]), oid=f"{pid}_floor",
            components=[box(size=(9, 1, 2.4), trigger=True), comp("ParkingFloorCollider", _parkingView=ref(pid))]),
    ]
    view = comp("ParkingView", _type="Stable", _number=number, _hudView=ref(f"{pid}_hud"),
                _itemBuyUpdateView=ref(f"{pid}_buy"), _meshesHolder=ref(f"{pid}_meshes"), _cameraAngleSign=-1,
                _outsideWalls=ref(f"{pid}_outside"), _wallsHiddenStateHolder=ref(f"{pid}_wh"),
                _wallsPurchasedStateHolder=ref(f"{pid}_wp"), _cashPileView=ref(f"{pid}_pile"),
                _itemCashPileView=ref(f"{pid}_cashpad"), _line=ref(f"{pid}_line"), _item=ref(desk),
                _unitSpawnPoint=ref(f"{pid}_spawn"), _unitRemovePoint=ref(f"{pid}_remove"),
                _horses=ref(f"{pid}_horses"), _barrier=[ref(f"{pid}_gate{i}") for i in range(2)])
    return obj(f"Parking_{number}", (0, 0, 0), children, [view], oid=pid)


# --- The bar (hotels 2 and up) -----------------------------------------------------------------

BAR_QUEUE = 4            # guests waiting before the counter
BAR_AT = (-2.2, 0, -1.6)  # in area 1, between the toilet and the reception


def bar_view(number, area):
    """The bar: a counter with the serving pad on the rooms' side (where the player or the
    bartender stands), the guests' queue running from its front toward the street, its pile
    beside it; the walls of the hidden look stand where the counter will be."""
    bid = f"bar{number}"
    counter = f"{bid}_counter"
    pile_view = cash_pile(f"{bid}_pile")
    children = [
        hud(f"{bid}_hud"),
        pad("BuyPad", f"{bid}_buy", "BuyUpdate", (0, 0, -1.0)),
        obj("Meshes", oid=f"{bid}_meshes", children=[
            obj("Counter", (0, 0.5, -0.3), components=[look((1.8, 1, 0.5), WOOD, 1)]),
            obj("Jars", (0, 1.2, 0.3), components=[look((1.2, 0.4, 0.3), CLOTH, 0)])]),
        obj("Counter", (0, 0.2, 0.5), [fill_bar(f"{counter}_bar")],
            [comp("ItemFillBarView", _type="Bartender", _fillBar=ref(f"{counter}_bar"))], oid=counter),
        obj("WallsHidden", oid=f"{bid}_wh", children=[
            piece("Wall", f"{bid}_wh0", WALL_VARIANTS, (0, 0.4, -0.3), size=(1.8, 0.8, 0.15), colours=DIRTY)]),
        obj("CashPile", (1.4, 0, 0.2), (), [pile_view], oid=f"{bid}_pile"),
        pad("CashPad", f"{bid}_cashpad", "CashPile", (1.4, 0, 0.2)),
        route("Line", f"{bid}_line", (0, 0, -1.2), (0, 0, -0.8), BAR_QUEUE),
    ]
    view = comp("BarView", _type="Bar", _number=number, _hudView=ref(f"{bid}_hud"),
                _itemBuyUpdateView=ref(f"{bid}_buy"), _meshesHolder=ref(f"{bid}_meshes"),
                _wallsHiddenStateHolder=ref(f"{bid}_wh"), _cashPileView=ref(f"{bid}_pile"),
                _itemCashPileView=ref(f"{bid}_cashpad"), _line=ref(f"{bid}_line"), _item=ref(counter))
    return obj(f"Bar_{number}", BAR_AT, children, [view], oid=bid)


# --- The canteen (hotels 2 and 3) ------------------------------------------------------------

CANTEEN_QUEUE = 4        # guests waiting for a free table
CANTEEN_AT = (0, 0, -3.0)  # in its area, before the rooms
# The goods of the canteen's shelves; None is the discard point.
CANTEEN_SHELVES = ("Canteen1", "Canteen2", "None")


def repast_display(oid):
    """The dish display over a table: one panel per dish and one for both, each with its counts."""
    def text(name, tid):
        return obj(name, oid=tid, components=[comp("RectTransform"), comp("Text", text="", fontSize=24)])

    def panel(name, pid, texts):
        return obj(name, oid=pid, active=False, components=[comp("RectTransform"), comp("Image", sprite=name)],
                   children=[text(t, f"{pid}_{t.lower()}") for t in texts])

    holder = obj("Holder", oid=f"{oid}_holder", active=False, scale=[0.12, 0.12, 0.12],
                 components=[comp("RectTransform"), comp("Canvas", renderMode="WorldSpace")], children=[
                     panel("Canteen1", f"{oid}_c1", ["Count"]), panel("Canteen2", f"{oid}_c2", ["Count"]),
                     panel("Merged", f"{oid}_both", ["Count1", "Count2"])])
    view = comp("RepastView", Holder=ref(f"{oid}_holder"), Marker=ref(f"{oid}_marker"), Canteen1=ref(f"{oid}_c1"),
                Canteen1Text=ref(f"{oid}_c1_count"), Canteen2=ref(f"{oid}_c2"), Canteen2Text=ref(f"{oid}_c2_count"),
                Merged=ref(f"{oid}_both"), MergedCanteen1Text=ref(f"{oid}_both_count1"),
                MergedCanteen2Text=ref(f"{oid}_both_count2"))
    return obj("Display", (0, 1.8, 0), oid=oid, components=[view], children=[
        holder, obj("Marker", (0, -1.8, 0), oid=f"{oid}_marker", active=False)])


def canteen_table(number, position):
    """A table: its dish pad with the display and the two dishes, the seat and its pile."""
    tid = f"table{number}"
    dishes = f"{tid}_dishes"
    pile_view = cash_pile(f"{tid}_pile", per_pack=5, columns=2, rows=2)
    children = [
        hud(f"{tid}_hud"),
        # The buy and cash pads side by side before the table, inside its 2-unit column.
        pad("BuyPad", f"{tid}_buy", "BuyUpdate", (-0.5, 0, -0.9)),
        obj("Meshes", oid=f"{tid}_meshes", children=[
            obj("Table", components=[look((1.0, 0.7, 0.7), WOOD, 2, (0, 0.35, 0))]),
            obj("Stool", (0, 0, 0.6), components=[look((0.4, 0.4, 0.4), WOOD, 0, (0, 0.2, 0))])]),
        obj("Dishes", (0, 0.7, 0), oid=dishes, children=[
            repast_display(f"{tid}_display"),
            obj("Aim", (0, 0.1, 0), oid=f"{dishes}_aim"),
            obj("Canteen1", (-0.2, 0.05, 0), oid=f"{dishes}_c1", active=False,
                components=[look((0.25, 0.1, 0.25), CLOTH, 0)]),
            obj("Canteen2", (0.2, 0.05, 0), oid=f"{dishes}_c2", active=False,
                components=[look((0.25, 0.1, 0.25), CLOTH, 2)]),
        ], components=[comp("ItemCanteenRepastView", _type="DropInventory", _canteenRepast=ref(f"{tid}_display"),
                            _aimTransform=ref(f"{dishes}_aim"), _canteen1Obj=ref(f"{dishes}_c1"),
                            _canteen2Obj=ref(f"{dishes}_c2"))]),
        obj("CustomerPosition", (0, 0, 0.6), oid=f"{tid}_seat"),
        obj("CashPile", (0.5, 0, -0.9), (), [pile_view], oid=f"{tid}_pile"),
        pad("CashPad", f"{tid}_cashpad", "CashPile", (0.5, 0, -0.9)),
    ]
    view = comp("CanteenRepastView", _type="CanteenRepast", _number=number, _hudView=ref(f"{tid}_hud"),
                _itemBuyUpdateView=ref(f"{tid}_buy"), _meshesHolder=ref(f"{tid}_meshes"),
                _cashPileView=ref(f"{tid}_pile"), _itemCashPileView=ref(f"{tid}_cashpad"), _item=ref(dishes),
                _customerPosition=ref(f"{tid}_seat"), _unitAngle=180.0)
    return obj(f"Table_{number}", position, children, [view], oid=tid)


def canteen_view(number, area):
    """The canteen hall: its tables in two rows (table order as their rows number them), the
    shelves of both dishes and the discard point along the front, the queue beside the tables,
    a wall toward the previous area hidden once that area is bought, and the floor volume that
    turns the camera."""
    cid = f"canteen{number}"
    tables = sorted(n for kind, n, a in HOTEL.specials if kind == "CanteenRepast" and a == area)
    table_views = [canteen_table(n, (-3.0 + 2.0 * (i % 4), 0, 1.4 - 2.0 * (i // 4))) for i, n in enumerate(tables)]
    shelves = []
    for i, good in enumerate(CANTEEN_SHELVES):
        hid = f"{cid}_shelf{i}"
        kind = "DropInventory" if good == "None" else "GetInventory"
        shelves.append(obj(f"Shelf_{good}", (-1.6 + 1.6 * i, 0, -2.2), oid=hid, children=[
            obj("Aim", (0, 1, 0), oid=f"{hid}_aim"),
            obj("Marker", (0, 2, 0), oid=f"{hid}_marker", active=False),
            obj("Look", components=[look((1, 1.2, 0.5), DIRTY if good == "None" else WOOD, 1, (0, 0.6, 0))]),
        ], components=[comp("ItemUtilityView", _type=kind, _inventory=good, _aimTransform=ref(f"{hid}_aim"),
                            _marker=ref(f"{hid}_marker"), _aeraIndex=area)]))
    previous = area - 1
    wid = f"{cid}_hide{previous}"
    wall_children, wall_view = variants("Wall", wid, WALL_VARIANTS, (0.15, 1.0, 2.0), center=(0, 0.5, 0))
    hiding = [obj(f"WallToArea{previous}", (-3.9, 0, 0.4), wall_children,
                  [wall_view, comp("HotelWallView", HideOnEntity="None", HideOnArea=previous, Walls=ref(wid))],
                  oid=wid)] if previous in HOTEL.areas else []
    children = [
        hud(f"{cid}_hud"),
        pad("BuyPad", f"{cid}_buy", "BuyUpdate", (2.4, 0, -2.9)),
        obj("Meshes", oid=f"{cid}_meshes", children=[
            *shelves, obj("Mat", components=[look((8.0, 0.02, 4.4), CLOTH, 1, (0, 0.01, 0.4))])]),
        obj("Tables", oid=f"{cid}_tables", children=table_views),
        obj("WallsHidden", oid=f"{cid}_wh", children=[
            piece("Wall", f"{cid}_wh0", WALL_VARIANTS, (0, 0.4, -2.6), size=(7.0, 0.8, 0.15), colours=DIRTY)]),
        obj("HidingWalls", oid=f"{cid}_hiding", children=hiding),
        # The queue runs toward the street beside the tables, its front place by the first table.
        route("Line", f"{cid}_line", (-4.4, 0, -0.2), (0, 0, -0.7), CANTEEN_QUEUE),
        obj("FloorVolume", (0, 0.5, 0.4), oid=f"{cid}_floor",
            components=[box(size=(7.0, 1, 4.4), trigger=True), comp("CanteenFloorCollider", _canteenView=ref(cid))]),
    ]
    view = comp("CanteenView", _type="Canteen", _number=number, _hudView=ref(f"{cid}_hud"),
                _itemBuyUpdateView=ref(f"{cid}_buy"), _meshesHolder=ref(f"{cid}_meshes"), _cameraAngleSign=1,
                _wallsHiddenStateHolder=ref(f"{cid}_wh"), _hidingWallsHolder=ref(f"{cid}_hiding"),
                _line=ref(f"{cid}_line"), _items=[ref(f"{cid}_shelf{i}") for i in range(len(shelves))],
                _canteenRepastViews=[ref(f"table{n}") for n in tables])
    return obj(f"Canteen_{number}", CANTEEN_AT, children, [view], oid=cid)


def elevator_view(number, area):
    """The elevator to the next hotel: two doors, a lock, the buy pad and the travel pad in front,
    the door volume between them."""
    eid = f"elevator{number}"
    doors = [obj(name, (x, 1.1, 0.6), oid=f"{eid}_{name.lower()}",
                 components=[look((1.0, 2.2, 0.1), WOOD, 0)]) for name, x in (("LeftDoor", -0.5), ("RightDoor", 0.5))]
    meshes = obj("Meshes", oid=f"{eid}_meshes", children=[
        obj("Cabin", components=[look((2.4, 2.6, 2.0), PLASTER, 0, (0, 1.3, 1.6))]),
        obj("Doors", oid=f"{eid}_doors", children=doors),
        obj("Lock", (0, 2.8, 0.5), oid=f"{eid}_lock", components=[look((0.5, 0.5, 0.1), DIRTY, 0)]),
        obj("DoorVolume", (0, 1, -0.3), oid=f"{eid}_doorvolume",
            components=[box(size=(2.2, 2, 1.2), trigger=True), comp("ElevatorDoorCollider", _elevatorView=ref(eid))]),
    ])
    children = [
        hud(f"{eid}_hud"),
        pad("BuyPad", f"{eid}_buy", "BuyUpdate", (1.2, 0, -1.8)),
        pad("TravelPad", f"{eid}_travel", "Elevator", (0, 0, -1.2)),
        meshes,
        piece("OutsideWalls", f"{eid}_outside", WALL_VARIANTS, (0, 1.4, 2.7), size=(2.6, 2.8, 0.15)),
        obj("WallsHidden", oid=f"{eid}_wh"),
        obj("WallsPurchased", oid=f"{eid}_wp"),
    ]
    view = comp("ElevatorView", _type="Elevator", _number=number, _hudView=ref(f"{eid}_hud"),
                _itemBuyUpdateView=ref(f"{eid}_buy"), _meshesHolder=ref(f"{eid}_meshes"), _cameraAngleSign=0,
                _outsideWalls=ref(f"{eid}_outside"), _wallsHiddenStateHolder=ref(f"{eid}_wh"),
                _wallsPurchasedStateHolder=ref(f"{eid}_wp"), _showHudItemView=ref(f"{eid}_travel"),
                _leftDoor=ref(f"{eid}_leftdoor"), _rightDoor=ref(f"{eid}_rightdoor"), _lockObj=ref(f"{eid}_lock"))
    # Beside a canteen hall the elevator stands further out, clear of its tables.
    has_canteen = any(kind == "Canteen" and a == area for kind, _, a in HOTEL.specials)
    return obj(f"Elevator_{number}", (6.0 if has_canteen else 4.5, 0, -2.5), children, [view], oid=eid)


# --- The VIP guest and the courier -------------------------------------------------------------

# The VIP's home in its area (local): in front of the rooms, clear of every pad's reach, and
# straight in from the exit through the area's door (its drops start at that door).
VIP_HOME = (1.2, 0, -2.0)
# The courier's home beside the storeroom, in the storeroom's area (local).
COURIER_HOME = (5.5, 0, -1.0)


def visitor_figure(name, oid, view, colour, **tag):
    """A visiting figure: its agent (stopping on its point), its trigger body, a capsule and a head."""
    return obj(name, oid=oid, **tag, components=[
        comp("NavMeshAgent", speed=2.24, angularSpeed=540, acceleration=12, stoppingDistance=0),
        box((0, 0.9, 0), (0.6, 1.8, 0.6), trigger=True), view], children=[
        obj("Model", oid=f"{oid}_model", components=[comp("Animator", controller="Animators/Unit")], children=[
            obj("Body", components=[look((0.55, 1.7, 0.55), (colour,), 0, (0, 0.85, 0), "Capsule")]),
            obj("Head", components=[look((0.38, 0.38, 0.38), ("#F2C8A0FF",), 0, (0, 1.88, 0))]),
            obj("Eyes", (0, 1.9, 0.18), oid=f"{oid}_eyes", active=False,
                components=[look((0.2, 0.05, 0.05), ("#000000FF",), 0)])]),
    ])


def vip_view(number, area):
    """The VIP guest: its figure at home (it hides at the exit when the level starts), the marker
    over home, its loose-coin pile on the figure and the pile's pad (out of the player's reach:
    the coins are collected one by one where they lie)."""
    vid = f"vip{number}"
    hx, _, hz = VIP_HOME
    unit = comp("VipUnitView", LocalTransform=ref(f"{vid}_unit_model"), eyes=ref(f"{vid}_unit_eyes"))
    figure = visitor_figure("Unit", f"{vid}_unit", unit, "#D4AC0DFF", tag="VIP")
    figure["transform"]["position"] = [hx, 0, hz]
    figure["children"].append(obj("CashPile", oid=f"{vid}_pile", components=[cash_pile(f"{vid}_pile", 10, 1, 1)]))
    children = [
        figure,
        obj("Marker", (hx, 2.6, hz), oid=f"{vid}_marker", active=False,
            components=[look((0.4, 0.4, 0.4), ("#F4D03FFF",), 0)]),
        obj("CashPad", (hx, -10, hz), oid=f"{vid}_cashpad", components=[comp("ItemView", _type="CashPile")]),
    ]
    view = comp("VipView", _type="VIP", _number=number, UnitView=ref(f"{vid}_unit"), Marker=ref(f"{vid}_marker"),
                CashPileView=ref(f"{vid}_pile"), ItemCashPileView=ref(f"{vid}_cashpad"))
    return obj(f"Vip_{number}", (0, 0, 0), children, [view], oid=vid)


def courier_view():
    """The courier: its figure at home beside the storeroom (hidden at the exit until hired) and
    its marker; the hotel has one when it has a storeroom."""
    areas = [a for kind, _, a in HOTEL.specials if kind == "Utility"]
    if not areas:
        return None
    x, z = area_origin(areas[0])
    cx, _, cz = COURIER_HOME
    unit = comp("RunBrotherUnitView", LocalTransform=ref("courier_unit_model"), InventoryHolder=ref("courier_holder"))
    figure = visitor_figure("Unit", "courier_unit", unit, "#1ABC9CFF")
    figure["children"][0]["children"].append(obj("Holder", (0, 1.1, 0.4), oid="courier_holder"))
    children = [figure, obj("Marker", (0, 2.6, 0), oid="courier_marker", active=False)]
    view = comp("RunBrotherView", _type="RunBrother", _number=1, UnitView=ref("courier_unit"),
                Marker=ref("courier_marker"))
    return obj("RunBrother_1", (x + cx, 0, z + cz), children, [view], oid="courier")
# --- The horse park (hotel 2) and the bonfire yard (hotel 3) ----------------------------------

VENUE_AT = (-1.0, 0, -3.0)   # a venue's root in its area, in front of the rooms
VENUE_QUEUE = 4              # guests waiting for the stock pad
STOCK_PAD = (-5.0, 0, 2.2)   # the saddle or wood pad (local to the venue)
SADDLES = 24                 # saddle pieces on the horse park's pad, one per visit
WOODS = 6                    # wood pieces on the yard's pad, one per 4 visits
SEAT_POINTS = 2              # guests per bonfire seat


def venue_rows(kind):
    """The numbers of a kind's rows in this hotel, in table order."""
    return [number for row_kind, number, _ in HOTEL.specials if row_kind == kind]


def stock_pad(vid, good, pieces):
    """A venue's stock pad: its pieces stacked in columns of 6, the marker shown while it takes
    deliveries, the holder shown while it is empty, where deliveries land and where a guest waits."""
    sid = f"{vid}_stock"
    stack = [obj(f"{good}_{i}", (-0.45 + 0.3 * (i // 6 % 4), 0.12 * (i % 6), 0.3 * (i // 24)), oid=f"{sid}_o{i}",
                 components=[look((0.26, 0.1, 0.26), WOOD, 0 if good == "Saddle" else 3, (0, 0.05, 0))])
             for i in range(pieces)]
    return obj("StockPad", STOCK_PAD, oid=sid, children=[
        obj("Pieces", oid=f"{sid}_pieces", children=stack),
        obj("Holder", oid=f"{sid}_holder", active=False, components=[look((1.2, 0.1, 0.8), DIRTY, 0, (0, 0.05, 0))]),
        obj("Marker", (0, 1.8, 0), oid=f"{sid}_marker", active=False),
        obj("Aim", (0, 1.0, 0), oid=f"{sid}_aim"),
        obj("CustomerPosition", (0, 0, -0.7), oid=f"{sid}_customer"),
    ], components=[comp(f"Item{'HorseSaddle' if good == 'Saddle' else 'BonfireWood'}View", _type="DropInventory",
                        _holder=ref(f"{sid}_holder"), _marker=ref(f"{sid}_marker"), _targetInventory=good,
                        _aimTransform=ref(f"{sid}_aim"), _customerPosition=ref(f"{sid}_customer"),
                        **{f"_{'saddle' if good == 'Saddle' else 'wood'}Obj": [ref(f"{sid}_o{i}") for i in range(pieces)]})])


def venue_view(kind, number, area, places, good, pieces, view_type, places_field, pool_field, extra_meshes):
    """A venue with walls: its sign and buy pad, meshes, hidden-look walls, a hiding wall toward the
    next area, its pile, its queue toward the stock pad, its stock pad and pool, and its places."""
    vid = f"{kind.lower()}{number}"
    pile_view = cash_pile(f"{vid}_pile")
    neighbour = area + 1 if area + 1 in HOTEL.areas else area - 1
    wall = f"{vid}_hidingwall"
    children, wall_view = variants("Wall", wall, WALL_VARIANTS, (0.15, 1.2, 4.0))
    front = (STOCK_PAD[0], 0, STOCK_PAD[2] - 1.5)
    queue = route("Line", f"{vid}_line", front, (0, 0, -0.8), VENUE_QUEUE)
    view_children = [
        hud(f"{vid}_hud"),
        pad("BuyPad", f"{vid}_buy", "BuyUpdate", (3.5, 0, 1.4)),
        obj("Meshes", oid=f"{vid}_meshes", children=[
            obj("Ground", components=[look((13, 0.02, 4.4), DIRTY, 0, (0.5, 0.01, 0.2))]), *extra_meshes]),
        obj("WallsHidden", oid=f"{vid}_wh", children=[
            piece("Wall", f"{vid}_wh0", WALL_VARIANTS, (0.5, 0.4, 2.4), size=(13, 0.8, 0.15), colours=DIRTY)]),
        obj("HidingWalls", oid=f"{vid}_hiding", children=[
            obj(f"WallToArea{neighbour}", (7.0, 0.6, 0.2), children,
                [wall_view, comp("HotelWallView", HideOnEntity="None", HideOnArea=neighbour, Walls=ref(wall))],
                oid=wall)]),
        obj("CashPile", (6.0, 0, -1.4), (), [pile_view], oid=f"{vid}_pile"),
        pad("CashPad", f"{vid}_cashpad", "CashPile", (6.0, 0, -1.4)),
        queue,
        stock_pad(vid, good, pieces),
        obj("Pool", oid=f"{vid}_pool", components=[
            comp("ComponentPoolFactory", templates=[f"Prefabs/Goods/{good}"], _content=ref(f"{vid}_pool"))]),
        *places,
    ]
    fields = {"_type": kind, "_number": number, "_hudView": ref(f"{vid}_hud"), "_itemBuyUpdateView": ref(f"{vid}_buy"),
              "_meshesHolder": ref(f"{vid}_meshes"), "_cameraAngleSign": 0, "_wallsHiddenStateHolder": ref(f"{vid}_wh"),
              "_hidingWallsHolder": ref(f"{vid}_hiding"), "_cashPileView": ref(f"{vid}_pile"),
              "_itemCashPileView": ref(f"{vid}_cashpad"), "_line": ref(f"{vid}_line"), "_item": ref(f"{vid}_stock"),
              places_field: [ref(p["id"]) for p in places], pool_field: ref(f"{vid}_pool")}
    return obj(f"{kind}_{number}", VENUE_AT, view_children, [comp(view_type, **fields)], oid=vid)


def place_frame(pid, number, kind, position, item, extra_children, extra_fields, view_type):
    """A stall's or seat's own view: its sign, its buy pad, its meshes and its pad."""
    children = [
        hud(f"{pid}_hud"),
        pad("BuyPad", f"{pid}_buy", "BuyUpdate", (0, 0, -1.1)),
        obj("Meshes", oid=f"{pid}_meshes", children=extra_children),
        item,
    ]
    view = comp(view_type, _type=kind, _number=number, _hudView=ref(f"{pid}_hud"), _itemBuyUpdateView=ref(f"{pid}_buy"),
                _meshesHolder=ref(f"{pid}_meshes"), **extra_fields)
    return obj(f"{kind}_{number}", position, children, [view], oid=pid)


def horse_stall(number, index):
    """A stall: its horse (on its own agent) standing in it, the saddle shown while ridden, the
    ride out and back, where the guest mounts, and the feeding pad's fill bar."""
    sid = f"horsemews{number}"
    horse = f"{sid}_horse"
    item = obj("Stall", oid=f"{sid}_item", children=[
        fill_bar(f"{sid}_bar"),
        obj("Horse", oid=horse, tag="Horse", components=[
            comp("NavMeshAgent", speed=5.0, angularSpeed=360, acceleration=12),
            comp("HorseUnitView", LocalTransform=ref(f"{horse}_model"), InventoryHolder=ref(f"{horse}_seat"))],
            children=[obj("Model", oid=f"{horse}_model", components=[comp("Animator", controller="Animators/Unit")],
                          children=[
                              obj("Body", components=[look((0.6, 0.7, 1.6), WOOD, 3, (0, 1.0, 0))]),
                              obj("Head", components=[look((0.35, 0.5, 0.6), WOOD, 0, (0, 1.5, 0.9))]),
                              obj("Saddle", (0, 1.4, 0), oid=f"{sid}_saddle", active=False,
                                  components=[look((0.4, 0.1, 0.5), CLOTH, 0)]),
                              obj("Seat", (0, 1.5, 0), oid=f"{horse}_seat")])]),
        obj("WayPoints", children=[obj(f"WayPoint_{i}", p, oid=f"{sid}_way{i}")
                                   for i, p in enumerate(((0, 0, 2.6), (0.6, 0, 2.6), (0, 0, 0)))]),
    ], components=[comp("ItemHorseMewsView", _type="HorseMews", _fillBar=ref(f"{sid}_bar"),
                        _horseUnitView=ref(horse), _saddleObj=ref(f"{sid}_saddle"),
                        _wayPoints=[ref(f"{sid}_way{i}") for i in range(3)])])
    fence = obj("Fence", components=[look((1.6, 0.6, 0.1), WOOD, 1, (0, 0.3, -0.9))])
    return place_frame(sid, number, "HorseMews", (-2.4 + 1.8 * index, 0, -1.0),
                       item, [fence, obj("Mount", (0.7, 0, 0.4), oid=f"{sid}_mount")],
                       {"_item": ref(f"{sid}_item"), "_customerPosition": ref(f"{sid}_mount")}, "HorseMewsView")


def horse_park_view(number, area):
    stalls = [horse_stall(n, i) for i, n in enumerate(venue_rows("HorseMews"))]
    return venue_view("HorsePark", number, area, stalls, "Saddle", SADDLES, "HorseParkView", "_horseViews",
                      "_horseSaddlePool", [])


FIRE_AT = (2.0, 0, 0.4)      # the fire in the yard (local); the seats stand round it


def bonfire_seat(number, index, count):
    """A seat by the fire: one point per guest facing the fire, its empty, seated and used looks."""
    pid = f"bonfireplace{number}"
    angle = 180.0 * index / max(1, count - 1)
    dx, dz = round(-2.2 * math.cos(math.radians(angle)), 3), round(-1.6 * math.sin(math.radians(angle)), 3)
    looks = {}
    for name, colours in (("Available", WOOD), ("Used", DIRTY), ("Waiting", CLOTH)):
        kids, view = variants(name, f"{pid}_{name.lower()}", 1, (1.2, 0.4, 0.5), colours, (0, 0.2, 0))
        looks[name] = obj(name, oid=f"{pid}_{name.lower()}", children=kids, components=[view])
    face = round(math.degrees(math.atan2(-dx, -dz)), 1)
    points = [obj(f"Point_{i}", (0, 0, 0), oid=f"{pid}_point{i}", rotation=[0, face, 0]) for i in range(SEAT_POINTS)]
    item = obj("Seat", oid=f"{pid}_item", children=[fill_bar(f"{pid}_bar"), *looks.values()],
               components=[comp("ItemBonfirePlaceView", _type="BonfirePlace", _fillBar=ref(f"{pid}_bar"),
                                _available=ref(f"{pid}_available"), _used=ref(f"{pid}_used"),
                                _waiting=ref(f"{pid}_waiting"))])
    return place_frame(pid, number, "BonfirePlace", (FIRE_AT[0] + dx, 0, FIRE_AT[2] + dz), item,
                       [obj("Points", children=points)],
                       {"_item": ref(f"{pid}_item"), "_customerPositions": [ref(f"{pid}_point{i}") for i in range(SEAT_POINTS)]},
                       "BonfirePlaceView")


def bonfire_view(number, area):
    numbers = venue_rows("BonfirePlace")
    seats = [bonfire_seat(n, i, len(numbers)) for i, n in enumerate(numbers)]
    fire = obj("Fire", FIRE_AT, components=[look((0.8, 0.6, 0.8), ("#E67E22FF",), 0, (0, 0.3, 0), "Cylinder")])
    return venue_view("Bonfire", number, area, seats, "Wood", WOODS, "BonfireView", "_bonfirePlaceViews",
                      "_bonfireWoodPool", [fire])


# The special kinds laid out as places of their own (the others keep a slot), by row Type.
SPECIAL_VIEWS = {"Utility": storeroom_view, "Stable": parking_view, "Elevator": elevator_view,
                 "Bar": bar_view, "HorsePark": horse_park_view, "Bonfire": bonfire_view,
                 "Canteen": canteen_view, "VIP": vip_view}
# Kinds laid out inside the view of their venue.
SPECIAL_PARTS = {"CanteenRepast", "HorseMews", "BonfirePlace"}


def special_places(area):
    """The places of the special rows laid out so far, in this area."""
    return [SPECIAL_VIEWS[kind](number, area) for kind, number, special_area in HOTEL.specials
            if special_area == area and kind in SPECIAL_VIEWS]

# --- Staff -----------------------------------------------------------------------------------

# The pads each kind of cleaner works, and where its station stands in its area (local).
CLEANER_TARGETS = {"Cleaner": "Clean", "HorseParkWaiter": "HorseMews", "BonfireWaiter": "BonfirePlace"}
CLEANER_STATION = (6.8, 0, -2.0)


def staff_figure(name, oid, view, colour, tag, extra=()):
    """A worker's walking figure: its agent, its view, a capsule body and a head."""
    return obj(name, oid=oid, tag=tag, components=[
        comp("NavMeshAgent", speed=2.0, angularSpeed=540, acceleration=12), view], children=[
        obj("Model", oid=f"{oid}_model", components=[comp("Animator", controller="Animators/Unit")], children=[
            obj("Body", components=[look((0.5, 1.6, 0.5), (colour,), 0, (0, 0.8, 0), "Capsule")]),
            obj("Head", components=[look((0.36, 0.36, 0.36), ("#F2C8A0FF",), 0, (0, 1.78, 0))])]),
        obj("LevelUp", (0, 1, 0), oid=f"{oid}_levelup",
            components=[comp("ParticleSystem", effect="role_up", loop=False, playOnAwake=False)]),
        obj("ClearVfx", (0, 0.2, 0.5), oid=f"{oid}_clear", active=False),
        *extra,
    ])


def cleaner_view(number, area, kind):
    """A cleaner's station: the figure standing there, its sign, its hire and upgrade pad, its cart."""
    cid = f"cleaner{number}"
    x, z = area_origin(area)
    unit = comp("CleanerUnitView", LocalTransform=ref(f"{cid}_unit_model"), particles=ref(f"{cid}_unit_levelup"),
                clearVfx=ref(f"{cid}_unit_clear"))
    children = [
        hud(f"{cid}_hud"),
        staff_figure("Unit", f"{cid}_unit", unit, "#5D6D7EFF", "Cleaner"),
        pad("BuyPad", f"{cid}_buy", "BuyUpdate", (0, 0, -1.4)),
        obj("Cart", (0.7, 0, 0.3), oid=f"{cid}_cart", active=False,
            components=[look((0.5, 0.6, 0.7), WOOD, 0, (0, 0.3, 0))]),
    ]
    view = comp("CleanerView", _type=kind, _number=number, _hudView=ref(f"{cid}_hud"),
                _targetItem=CLEANER_TARGETS[kind], _unitView=ref(f"{cid}_unit"),
                _itemBuyUpdateView=ref(f"{cid}_buy"), _cleanerCar=ref(f"{cid}_cart"))
    # Facing into the area, toward the rooms.
    return obj(f"Cleaner_{number}", (x + CLEANER_STATION[0], 0, z + CLEANER_STATION[2]), children, [view],
               oid=cid)


# The stationary waiter stands beside its workplace's desk (hotel 1: the parking's, then the
# bar's), local to its area.
WAITER_STATION = {"StableWaiter": (-2.9, 0, -3.3), "Bartender": (BAR_AT[0] + 0.9, 0, BAR_AT[2] + 0.5)}
# The waiter's buy pad, local to its station: the parking's before its desk, the bartender's just
# toward the reception, clear of the bar's pile and pad and of the rooms' pads.
WAITER_PAD = {"StableWaiter": (-0.9, 0, -1.7), "Bartender": (-1.6, 0, 1.3)}


def waiter_view(kind, number, area):
    """The stationary waiter: its figure at the desk, its sign and its buy pad."""
    wid = f"waiter{number}"
    x, z = area_origin(area)
    sx, _, sz = WAITER_STATION[kind]
    unit = comp("WaiterUnitView", LocalTransform=ref(f"{wid}_unit_model"), particles=ref(f"{wid}_unit_levelup"))
    children = [
        hud(f"{wid}_hud"),
        staff_figure("Unit", f"{wid}_unit", unit, "#7D3C98FF", "Waiter"),
        # Turned round with the station (the pad's offset in the area is the negated local one).
        pad("BuyPad", f"{wid}_buy", "BuyUpdate", WAITER_PAD[kind]),
    ]
    view = comp("WaiterView", _type=kind, _number=number, _hudView=ref(f"{wid}_hud"),
                _itemBuyUpdateView=ref(f"{wid}_buy"), _unitView=ref(f"{wid}_unit"))
    return obj(f"Waiter_{number}", (x + sx, 0, z + sz), children, [view], oid=wid, rotation=[0, 180, 0])


# Loaders wait at home in a row at the front of their area (local), their pads in front of them.
LOADER_HOME = (4.5, 0, -4.0)
LOADER_SPACING = 1.2


def loader_view(number, area, kind, index):
    """A loader's (or canteen waiter's) home: its figure with the goods holder, its sign, its hire and
    upgrade pad and the chest it waits by."""
    lid = f"loader{kind.lower()}{number}"
    x, z = area_origin(area)
    unit = comp("LoaderUnitView", LocalTransform=ref(f"{lid}_unit_model"), particles=ref(f"{lid}_unit_levelup"),
                InventoryHolder=ref(f"{lid}_unit_holder"))
    holder = obj("InventoryHolder", (0, 1.0, 0.45), oid=f"{lid}_unit_holder")
    children = [
        hud(f"{lid}_hud"),
        staff_figure("Unit", f"{lid}_unit", unit, "#A04000FF", "Loader", extra=[holder]),
        pad("BuyPad", f"{lid}_buy", "BuyUpdate", (0, 0, -1.2)),
        obj("Chest", (0.5, 0, 0.4), oid=f"{lid}_chest", active=False,
            components=[look((0.5, 0.4, 0.4), WOOD, 0, (0, 0.2, 0))]),
    ]
    view = comp("LoaderView", _type=kind, _number=number, _hudView=ref(f"{lid}_hud"), _targetInventory="None",
                _unitView=ref(f"{lid}_unit"), _itemBuyUpdateView=ref(f"{lid}_buy"), _loaderChest=ref(f"{lid}_chest"))
    hx, _, hz = LOADER_HOME
    return obj(f"Loader_{kind}_{number}", (x + hx + LOADER_SPACING * index, 0, z + hz), children, [view], oid=lid)


def loaders():
    views, per_area = [], {}
    for number, area, kind in HOTEL.loaders:
        index = per_area.get(area, 0)
        per_area[area] = index + 1
        views.append(loader_view(number, area, kind, index))
    return views


def staff():
    waiters = [waiter_view(k, n, a) for k, n, a in HOTEL.specials if k in WAITER_STATION]
    courier = [c for c in (courier_view(),) if c]
    return obj("Staff", oid="staff", children=[*[cleaner_view(n, a, k) for n, a, k in HOTEL.cleaners], *waiters,
                                               *loaders(), *courier])


# --- Goods pools -------------------------------------------------------------------------------

# One pool per kind of good, each holding that good's model (CowMeat and SheepSoup have none).
POOLED_GOODS = ("Booze", "Bucket", "Fan", "Canteen1", "Canteen2", "MilkTea", "Saddle", "HotWater", "MaTouQin",
                "Quilt", "Chess", "Elixir", "Wood", "HYDXG", "JZHHD", "MiJi", "SSZHW", "YCW")


def goods_pools():
    pools = [obj(f"{good}Pool", oid=f"pool_{good.lower()}", components=[
        comp("ComponentPoolFactory", templates=[f"Prefabs/Goods/{good}"], _content=ref(f"pool_{good.lower()}"))])
        for good in POOLED_GOODS]
    view = comp("UtilityModuleView", **{f"{good}Pool": ref(f"pool_{good.lower()}") for good in POOLED_GOODS})
    return obj("GoodsPools", oid="goods_pools", children=pools), view


# --- Slots of places built later ---------------------------------------------------------------

def slots():
    """Named points where the places of kinds laid out later stand, by their rows (the VIP and the
    venues)."""
    points = []
    for kind, number, area in HOTEL.specials:
        if kind in SPECIAL_VIEWS or kind in WAITER_STATION or kind in SPECIAL_PARTS:
            continue
        x, z = area_origin(area)
        points.append(obj(f"Slot_{kind}_{number}", (x + 5, 0, z - 4 + 0.8 * len(points) % 8),
                          oid=f"slot_{kind.lower()}{number}"))
    return obj("Slots", children=points)


def figure_pool(name, oid, template):
    """A pool of walking figures made from one template, kept under the pool's own object."""
    return obj(name, oid=oid, components=[comp("ComponentPoolFactory", templates=[template], _content=ref(oid))])


# Where the play state puts the player's character in each hotel. Each hotel's level stands with
# its origin (area 1's middle, in front of the reception) on that point, so the character starts
# on the floor at the same spot of every hotel. The game camera looks from that start as the
# rig's camera does, 10 up and 10 back, pitched 45 degrees.
PLAYER_START = {1: (0, 0, 0), 2: (0.0, 0.95, 5.0), 3: (0.0, 8.3, 12.5)}
GAME_CAMERA_OFFSET = (0.0, 10.0, -10.0)
GAME_CAMERA_PITCH = 45


def level_origin():
    return PLAYER_START.get(HOTEL.number, (0, 0, 0))


def on_level(point):
    """A point given around the level's origin, in world space."""
    return [round(p + o, 3) for p, o in zip(point, level_origin())]


def intro():
    """The intro flight: the first leg sweeps high along the front of the hotel looking at its
    middle, the second comes back low over the rooms looking at the reception, and the final move
    lands on the game camera's pose."""
    origins = [area_origin(a) for a in HOTEL.areas]
    far_x = max(x for x, _ in origins) + AREA_W * 0.5
    back_z = max(z for _, z in origins) + AREA_D
    middle = (far_x * 0.5, 0.0, back_z * 0.5)
    end = GAME_CAMERA_OFFSET
    # The flight's points are world points: the paths are laid out around the level's origin.
    first = [on_level((-AREA_W * 0.25 + far_x * t, 18.0, -18.0 + 6.0 * t)) for t in (0.33, 0.66, 1.0)]
    second = [on_level((far_x * (1.0 - t), 11.0, back_z + 6.0 - 10.0 * t)) for t in (0.33, 0.66, 1.0)]
    camera = obj("IntroCamera", (-AREA_W * 0.5, 18, -20), oid="intro_camera", active=False, components=[
        comp("Camera", fieldOfView=50, depth=1),
        comp("TweenCameraSpecial", _targetTa_Begin=ref("intro_first_begin"), _targetTa=ref("intro_first_look"),
             paths_Ta=first, _targetRole_Begin=ref("intro_second_begin"), _targetRole=ref("intro_second_look"),
             paths_Role=second)])
    return obj("Intro", level_origin(), oid="intro", components=[
        comp("TweenCamera", Hotel=HOTEL.number, CameraTra=ref("intro_camera"),
             twenMode={"Tra": ref("intro_end"), "Times": 2})], children=[
        camera,
        obj("FirstLegBegin", (-AREA_W * 0.5, 18, -20), oid="intro_first_begin"),
        obj("FirstLegLook", middle, oid="intro_first_look"),
        obj("SecondLegBegin", (far_x + 4.0, 12, back_z + 8.0), oid="intro_second_begin"),
        obj("SecondLegLook", (0.0, 0.0, 2.0), oid="intro_second_look"),
        obj("EndPose", end, oid="intro_end", rotation=[GAME_CAMERA_PITCH, 0, 0]),
    ])


# --- Advert prize boxes ------------------------------------------------------------------------

# The kinds of prize box every bought area offers, one box of each, and the crate colour of each.
PRIZE_KINDS = ("Money", "Ride", "Pet", "ChickenBlood", "RunBrother")
PRIZE_COLOURS = {"Money": "#F1C40FFF", "Ride": "#3498DBFF", "Pet": "#E67E22FF", "ChickenBlood": "#E74C3CFF",
                 "RunBrother": "#1ABC9CFF"}
# A box's pad takes the player within 1 unit (the buy radius): its centre keeps 1.6 from every other
# pad and box, so a player standing on another pad's centre is out of the box's reach (and where two
# reaches touch the nearer pad wins), and half a unit from the colliders' footprints.
PRIZE_PAD_CLEARANCE = 1.6
PRIZE_COLLIDER_CLEARANCE = 0.5
PRIZE_SPOT_STEP = 0.5
# The boxes gather as near the middle of the area's front half as the pads leave room, where the
# player crosses most.
PRIZE_CLUSTER_AT = (0.0, -1.5)
PRIZE_EFFECTS = ("money", "ride", "pet", "boost")  # effect index of a kind: see ItemAdsBoxView


def prize_box(area, kind, position):
    """One advert prize box: the crate, the stand its prize turns on and its four effects."""
    bid = f"area{area}_box{kind.lower()}"
    effects = [obj(f"Vfx_{i}", (0, 0.8, 0), oid=f"{bid}_vfx{i}",
                   components=[comp("ParticleSystem", effect=f"box_{name}", loop=True, playOnAwake=False)])
               for i, name in enumerate(PRIZE_EFFECTS)]
    children = [obj("Stand", (0, 0.6, 0), oid=f"{bid}_stand"), *effects]
    view = comp("ItemAdsBoxView", _type="Ads", adsType=kind, _adsParent=ref(f"{bid}_stand"),
                rideVfx=[ref(f"{bid}_vfx{i}") for i in range(len(PRIZE_EFFECTS))])
    crate = look((0.8, 0.6, 0.8), (PRIZE_COLOURS[kind],), 0, (0, 0.3, 0))
    return obj(f"AdsBox_{kind}", position, children, [view, crate], oid=bid)


def walk(node, origin, yaw, visit):
    """Calls visit(node, world point) for every object under node; rotations about y only count."""
    local = node["transform"]["position"]
    c, s_ = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    point = (origin[0] + local[0] * c + local[2] * s_, origin[1] + local[1], origin[2] - local[0] * s_ + local[2] * c)
    visit(node, point, yaw)
    turn = node["transform"].get("rotation", [0, 0, 0])[1]
    for child in node.get("children", []):
        walk(child, point, yaw + turn, visit)


def keep_out(level):
    """Where a box must not stand, in level space: the pads and workers' stations (points) and the
    footprints of the colliders other than the floors (rectangles)."""
    points, rects = [], []

    def visit(node, point, yaw):
        for c in node.get("components", []):
            kind = c["type"]
            if (kind.startswith("Item") and kind.endswith("View")) or kind.endswith("UnitView"):
                points.append((point[0], point[2]))
            if kind == "BoxCollider" and node.get("layer") != FLOOR_LAYER:
                size, centre = c["fields"]["size"], c["fields"]["center"]
                wide = abs(round(math.sin(math.radians(yaw)))) == 1
                sx, sz = (size[2], size[0]) if wide else (size[0], size[2])
                rects.append((point[0] + centre[0], point[2] + centre[2], sx / 2, sz / 2))
    level_node = dict(level, transform={"position": [0, 0, 0]})
    walk(level_node, (0, 0, 0), 0, visit)
    return points, rects


def prize_spots(area, points, rects, count):
    """Free floor spots of an area (level space) for its boxes, nearest the cluster point first."""
    ox, oz = area_origin(area)
    spots = []
    steps_x = int((AREA_W / 2 - 1) / PRIZE_SPOT_STEP)
    steps_z = int((AREA_D / 2 - 1) / PRIZE_SPOT_STEP)
    candidates = [(ox + i * PRIZE_SPOT_STEP, oz + k * PRIZE_SPOT_STEP)
                  for i in range(-steps_x, steps_x + 1) for k in range(-steps_z, steps_z + 1)]
    cx, cz = ox + PRIZE_CLUSTER_AT[0], oz + PRIZE_CLUSTER_AT[1] * (1 if area <= 4 else -1)
    candidates.sort(key=lambda p: (round((p[0] - cx) ** 2 + (p[1] - cz) ** 2, 6), p))
    for x, z in candidates:
        if any(math.hypot(x - px, z - pz) < PRIZE_PAD_CLEARANCE for px, pz in points + spots):
            continue
        if any(abs(x - rx) < hx + PRIZE_COLLIDER_CLEARANCE and abs(z - rz) < hz + PRIZE_COLLIDER_CLEARANCE for rx, rz, hx, hz in rects):
            continue
        spots.append((x, z))
        if len(spots) == count:
            break
    if not spots:
        raise SystemExit(f"hotel {HOTEL.number} area {area}: no room for a prize box")
    return spots


def place_prize_boxes(level):
    """Fills every area's box holder with a box of each prize kind, as far as its free floor allows;
    an area with room for fewer takes the kinds first, and the kinds it leaves out go first in the
    next areas, so every kind stands somewhere in the hotel."""
    points, rects = keep_out(level)
    missing = list(PRIZE_KINDS)
    for area_node in (c for c in level["children"] if c.get("id", "").startswith("area")):
        area = int(area_node["id"][4:])
        ox, oz = area_origin(area)
        holder = next(c for c in area_node["children"] if c.get("id") == f"area{area}_boxes")
        spots = prize_spots(area, points, rects, len(PRIZE_KINDS))
        points += spots
        kinds = (missing + [k for k in PRIZE_KINDS if k not in missing])[:len(spots)]
        missing = [k for k in missing if k not in kinds]
        holder["children"] = [prize_box(area, kind, (x - ox, 0, z - oz)) for kind, (x, z) in zip(kinds, spots)]
    if missing:
        raise SystemExit(f"hotel {HOTEL.number}: no room for the prize boxes {missing}")


# --- Decorations, sounds and small behaviours --------------------------------------------------

STAFF_SKINS = 3            # looks of a cleaner or loader, one per worker level
SKIN_COLOURS = ("#5D6D7EFF", "#2874A6FF", "#B9770EFF")
BROOM_COLOUR = "#A0522DFF"


def nodes(node):
    yield node
    for child in node.get("children", []):
        yield from nodes(child)


def has(node, kind):
    return any(c["type"] == kind for c in node.get("components", []))


def fade_walls(level):
    """The wall pieces turn see-through while the followed character walks near them: every shown
    variant of a wall gets an ItemAlpha."""
    def inside_walls(node, walled):
        walled = walled or "Wall" in node["name"]
        if walled and has(node, "MeshRenderer") and not has(node, "ItemAlpha"):
            node["components"].append(comp("ItemAlpha"))
        for child in node.get("children", []):
            inside_walls(child, walled)
    inside_walls(level, False)


def horse_sounds(level):
    """Every horse figure of the scene walks and neighs with the shipped horse clips."""
    for node in nodes(level):
        if node.get("tag") == "Horse" and not has(node, "EnvHorseAudioItem"):
            node.setdefault("components", []).extend(horse_voice())


def horse_voice():
    return [comp("AudioSource", clip="Audios/env_horesewalk", loop=False, playOnAwake=False, volume=1.0),
            comp("EnvHorseAudioItem", audioSize=1.0)]


def dress_staff(level):
    """Cleaners and loaders wear a look per level (their unit view shows the look of its level);
    a cleaner's broom takes its colour whenever it shows."""
    for node in nodes(level):
        unit = next((c for c in node.get("components", []) if c["type"] in ("CleanerUnitView", "LoaderUnitView")), None)
        if unit is None:
            continue
        oid = node["id"]
        skins = [obj(f"Skin_{i}", oid=f"{oid}_skin{i}", active=False,
                     components=[look((0.56, 0.5, 0.56), SKIN_COLOURS, i, (0, 1.1, 0), "Cylinder")])
                 for i in range(STAFF_SKINS)]
        holder = obj("Skins", oid=f"{oid}_skins", children=skins, components=[
            comp("RoleSkinView", lvlArray=[{"lvl": i + 1, "skin": ref(f"{oid}_skin{i}")} for i in range(STAFF_SKINS)])])
        model = next(c for c in node["children"] if c["name"] == "Model")
        model.setdefault("children", []).append(holder)
        unit["fields"]["skinView"] = ref(f"{oid}_skins")
        if unit["type"] == "CleanerUnitView":
            broom = obj("Broom", (0.35, 0.6, 0.25), oid=f"{oid}_broom", rotation=[20, 0, 0], components=[
                look((0.06, 1.3, 0.06), ("#FFFFFFFF",), 0, (0, 0, 0), "Cylinder")])
            broom["components"].append(comp("RoleSkinSaoBaView", meshRenderer=ref(f"{oid}_broom"), material=BROOM_COLOUR))
            model["children"].append(broom)


def place_effects(level):
    """The build puff and cleaning sparkle of every room's meshes, the sleep effect of a room's dark
    light, and the markers over places and shelves turning to the camera."""
    for node in nodes(level):
        boo = next((c for c in node.get("components", []) if c["type"] == "BooTween"), None)
        if boo is not None and "booVfx" not in boo["fields"]:
            oid = node["id"]
            node.setdefault("children", []).extend([
                obj("BuildPuff", oid=f"{oid}_puff", components=[
                    comp("ParticleSystem", effect="build_puff", loop=False, playOnAwake=False)]),
                obj("CleanSparkle", oid=f"{oid}_sparkle", components=[
                    comp("ParticleSystem", effect="clean_sparkle", loop=False, playOnAwake=False)])])
            boo["fields"].update(booVfx=ref(f"{oid}_puff"), clearVfx=ref(f"{oid}_sparkle"))
        if node["name"] == "Light" and node.get("id", "").startswith("room") and not has(node, "RoomCLightDarkView"):
            node.setdefault("children", []).append(obj("Sleep", oid=f"{node['id']}_sleep", components=[
                comp("ParticleSystem", effect="room_sleep", loop=True, playOnAwake=False)]))
            node.setdefault("components", []).append(comp("RoomCLightDarkView", sleepVfx=ref(f"{node['id']}_sleep")))
        if node["name"] == "Marker" and not has(node, "FacingCamera"):
            node.setdefault("components", []).append(comp("FacingCamera"))


def box_rings(level):
    """A ring pulses on the floor under every prize box."""
    for node in nodes(level):
        if has(node, "ItemAdsBoxView"):
            node["children"].append(obj("Ring", (0, 0.02, 0), components=[
                look((1.4, 0.02, 1.4), ("#FFFFFF88",), 0, (0, 0, 0), "Cylinder"), comp("Quanitem", size=0.05, _isui=False)]))


def scenery():
    """What stands round the hotel: the sky, drifting clouds, the river with its two water layers,
    bobbing lanterns and a turning waterwheel by the street, passers-by walking the street, the
    street's ambient sound (horses going by), and a flickering brazier at the entrance."""
    street_z = -11.5
    clouds = [obj(f"Cloud_{i}", (-30 + 22 * i, 24, 30 - 8 * i), components=[
        look((6, 1.2, 3), ("#FFFFFFCC",), 0), comp("CloudsControl", cloudsMoveSpeed_x=0.4 + 0.1 * i, cloudsMoveSpeed_z=0)])
        for i in range(3)]
    water = obj("River", (0, -0.3, street_z - 8), oid="river", components=[
        comp("waterMove", waterbg1=ref("river_a"), waterbg2=ref("river_b"), Speed=50)], children=[
        obj("WaterA", oid="river_a", components=[look((160, 0.02, 4), ("#2E86C1FF",), 0)]),
        obj("WaterB", oid="river_b", components=[look((160, 0.02, 4), ("#5DADE2AA",), 0)])])
    lanterns = [obj(f"Lantern_{i}", (-9 + 18 * i, 2.6, -6.5), components=[
        look((0.4, 0.5, 0.4), ("#C0392BFF",), 0, (0, 0, 0), "Cylinder"),
        comp("MoveUpDown", speed=0.02, distance=0.004, movingUp=True)]) for i in range(2)]
    wheel = obj("Waterwheel", (12, 1.5, street_z - 6.5), components=[
        look((0.4, 3, 3), WOOD, 0, (0, 0, 0), "Cylinder"), comp("RotationLEFT", speed=20)])
    flag = obj("Flag", (-9, 4, -6.5), components=[look((0.05, 1, 0.7), CLOTH, 0), comp("RotationUP", speed=10)])
    brazier = obj("Brazier", (9, 0, -6.5), children=[
        obj("Bowl", components=[look((0.6, 0.5, 0.6), ("#444444FF",), 0, (0, 0.25, 0), "Cylinder")]),
        obj("Fire", (0, 0.8, 0), components=[comp("Light", color=[1.0, 0.55, 0.2, 1.0], intensity=2.0, range=4.0),
                                             comp("FireLightControl", minIntensity=1.5, maxIntensity=2.5)])])
    crowd = [obj(f"Passerby_{i}", (-60 + 40 * i, 0, street_z - 3.5 + 0.8 * (i % 2)), rotation=[0, 90, 0], components=[
        comp("Animator", controller="Animators/Unit"), comp("CrowdItem", type="Walk", speed=1.5),
        look((0.5, 1.6, 0.5), CLOTH, i, (0, 0.8, 0), "Capsule")]) for i in range(3)]
    ambient = obj("StreetSound", (0, 1, street_z), components=[
        comp("AudioSource", clip="Audios/env_horesewalk", loop=True, playOnAwake=True, volume=0.3),
        comp("EnvAudioItem", audioSize=0.3)])
    sky = obj("Sky", (0, 0, 0), components=[comp("SunControl", sunRotationSpeed_x=0, sunRotationSpeed_y=1)], children=[
        obj("Sun", (0, 40, 60), components=[look((6, 6, 0.1), ("#F9E79FFF",), 0)])])
    return obj("Scenery", children=[sky, *clouds, water, *lanterns, wheel, flag, brazier, *crowd, ambient])


def bonfire_flicker(level):
    """The bonfire's fire flickers."""
    for node in nodes(level):
        if node["name"] == "Fire" and has(node, "MeshRenderer") and not has(node, "FireLightControl"):
            node["components"].extend([comp("Light", color=[1.0, 0.5, 0.15, 1.0], intensity=2.0, range=6.0),
                                       comp("FireLightControl", minIntensity=1.5, maxIntensity=2.5)])


def decorate(level):
    fade_walls(level)
    horse_sounds(level)
    dress_staff(level)
    place_effects(level)
    box_rings(level)
    bonfire_flicker(level)
    level["children"].append(scenery())


STREET = ("#9A9486FF",)   # the paved street in front of the hotel


def street_look():
    """The street the guests walk in on and queue along: paved from the first area's side to the
    last area's, as deep as the walkable street (the box it is drawn on)."""
    far_x = max(x for x, _ in (area_origin(a) for a in HOTEL.areas)) + AREA_W * 0.5
    width = far_x + AREA_W * 0.5
    return look((width, 0.2, 11), STREET, 0, (width * 0.5 - AREA_W * 0.5, 0, 0))


def scene():
    pools, utility_view = goods_pools()
    street = obj("Street", (0, -0.1, -11.5), oid="street", layer=FLOOR_LAYER,
                 components=[box(size=(AREA_W, 0.2, 11)), street_look()])
    level = obj("Level", level_origin(), oid="level", components=[
        comp("LevelView", _unitSpawnPoint=ref("spawn"), _unitRemovePoint=ref("exit")),
        comp("EntityModuleView"),
        comp("ToiletModuleView"),
        utility_view,
        comp("ReceptionModuleView", ReceptionView=ref("reception"), Customers=ref("guest_pool"),
             Receptionist=ref("receptionist_pool")),
        comp("CashModuleView", templates=["Prefabs/Cash"], _content=ref("cash_pool"))], children=[
        obj("UnitSpawnPoint", (0, 0, -12), oid="spawn"),
        obj("UnitRemovePoint", (0, 0, -16), oid="exit"),
        figure_pool("Guests", "guest_pool", "Prefabs/Guest"),
        figure_pool("Receptionists", "receptionist_pool", "Prefabs/Receptionist"),
        obj("CashPacks", oid="cash_pool"),
        pools,
        street,
        *[area_view(a) for a in HOTEL.areas],
        staff(),
        slots(),
    ])
    signs_over_pads(level)
    place_prize_boxes(level)
    decorate(level)
    return {"name": f"Hotel{HOTEL.number}", "roots": [level, intro()]}


def dump(node, depth):
    """One object per line (its children below it), so a diff names the objects it changes."""
    pad = " " * depth
    head = {k: v for k, v in node.items() if k != "children"}
    text = json.dumps(head, ensure_ascii=False, separators=(",", ":"))
    if "children" not in node:
        return pad + text
    inner = ",\n".join(dump(child, depth + 1) for child in node["children"])
    return f'{pad}{text[:-1]},"children":[\n{inner}\n{pad}]}}'


def main():
    global HOTEL
    if len(sys.argv) < 2:
        sys.exit("usage: hotelscene.py HOTEL [output]")
    HOTEL = Hotel(int(sys.argv[1]))
    out = sys.argv[2] if len(sys.argv) > 2 else f"content/scenes/Hotel{HOTEL.number}.json"
    data = scene()
    roots = ",\n".join(dump(root, 1) for root in data["roots"])
    with open(out, "w", encoding="utf-8") as f:
        f.write(json.dumps({"name": data["name"]})[:-1] + ',"roots":[\n' + roots + "\n]}\n")


if __name__ == "__main__":
    main()
