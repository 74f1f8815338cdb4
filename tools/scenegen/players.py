#!/usr/bin/env python3
"""Writes the player's skin templates content/templates/Prefabs/Players/Player1..8.json and the
ride templates content/templates/Prefabs/Rides/<Ride>.json.

Skin n (l_PersonPifuConfig's Id) is GameView.Players entry n - 1. Every skin is the same
figure: tag "Player" on layer 10 (the camera can hide that layer), a navigation agent (walls
stop it), a solid capsule the places' triggers see, the goods holders on foot and on a mount, the
cleaning ring, the broom shown only while cleaning, the food and wine pot props and the cleaning
and cash effects. Skins differ in their robe and hat colours.

Ride t (RideType) is GameView.Ride entry t - 1: a RideView on the mount's root, its model with
an animator (held while standing, running while moving), and the offsets that seat the rider's
model on it.

The advert prize boxes' prizes, content/templates/Prefabs/Boxes/: MoneyBox<h>.json, the money box
of hotel h (GameView.Box entry h - 1: a chest of that hotel's coins), ChickenBlood.json (a bowl of
the chicken soup) and RunBrother.json (the courier's figure); the pet prize is the pet's own template.

Run: python3 tools/scenegen/players.py
"""
import json
import os

# (robe, hat) per skin, in table order.
SKINS = [
    ("#8C5A2BFF", "#3B2A1AFF"),
    ("#3D5A80FF", "#1B263BFF"),
    ("#6A994EFF", "#386641FF"),
    ("#9D4EDDFF", "#5A189AFF"),
    ("#D62828FF", "#6A040FFF"),
    ("#E9C46AFF", "#8D6A00FF"),
    ("#2A9D8FFF", "#14524AFF"),
    ("#F4F1DEFF", "#3D405BFF"),
]


def mesh(shape, size, color, center=None):
    fields = {"shape": shape, "size": size, "color": color}
    if center is not None:
        fields["center"] = center
    return {"type": "MeshRenderer", "fields": fields}


def player(index, robe, hat):
    return {
        "name": f"Player{index}",
        "tag": "Player",
        "layer": 10,
        "components": [
            {"type": "NavMeshAgent", "fields": {"speed": 4.0, "angularSpeed": 720, "acceleration": 20}},
            # Solid, so the places' triggers (area doors, floors, elevator doors, needs) see
            # the player walk in; it wraps the body from the feet to the shoulders.
            {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.7, "direction": 1,
                                                   "center": [0, 0.85, 0]}},
            {"type": "PlayerView", "fields": {
                "LocalTransform": {"ref": "model"}, "InventoryHolder": {"ref": "holder"},
                "RideInventoryHolder": {"ref": "rideholder"}, "CircleRange": {"ref": "circle"},
                "broom": {"ref": "broom"}, "food": {"ref": "food"}, "winePot": {"ref": "winepot"},
                "ViewVfx": {"ref": "vfx"}}},
        ],
        "children": [
            {"name": "Model", "id": "model", "layer": 10,
             "components": [{"type": "Animator", "fields": {"controller": "Animators/Unit"}}],
             "children": [
                 {"name": "Body", "layer": 10,
                  "components": [mesh("Capsule", [0.55, 1.65, 0.55], robe, [0, 0.82, 0])]},
                 {"name": "Head", "layer": 10,
                  "components": [mesh("Box", [0.38, 0.38, 0.38], "#F2C8A0FF", [0, 1.82, 0])]},
                 {"name": "Hat", "layer": 10,
                  "components": [mesh("Cylinder", [0.46, 0.14, 0.46], hat, [0, 2.06, 0])]},
                 {"name": "Holder", "id": "holder", "transform": {"position": [0, 1.0, 0.38]}},
                 {"name": "Broom", "id": "broom", "active": False, "layer": 10,
                  "transform": {"position": [0.35, 0.6, 0.25], "rotation": [20, 0, 0]},
                  "components": [mesh("Cylinder", [0.06, 1.3, 0.06], "#A0522DFF")]},
                 {"name": "Food", "id": "food", "active": False, "layer": 10,
                  "transform": {"position": [0, 1.0, 0.4]},
                  "components": [mesh("Box", [0.4, 0.1, 0.3], "#E76F51FF")]},
                 {"name": "WinePot", "id": "winepot", "active": False, "layer": 10,
                  "transform": {"position": [0.32, 1.0, 0.2]},
                  "components": [mesh("Cylinder", [0.2, 0.32, 0.2], "#7B2D26FF")]},
             ]},
            {"name": "RideHolder", "id": "rideholder", "transform": {"position": [0, 0, 1.7]}},
            {"name": "Circle", "id": "circle", "active": False,
             "components": [mesh("Cylinder", [2.0, 0.02, 2.0], "#FFFFFF55")]},
            {"name": "Vfx", "id": "vfx",
             "components": [{"type": "PlayerViewVfx", "fields": {"cleanVfx": {"ref": "cleanvfx"},
                                                                 "cashVfx": {"ref": "cashvfx"}}}],
             "children": [
                 {"name": "Clean", "id": "cleanvfx", "transform": {"position": [0, 0.2, 0.5]},
                  "components": [{"type": "ParticleSystem",
                                  "fields": {"effect": "clean", "loop": True, "playOnAwake": False}}]},
                 {"name": "Cash", "id": "cashvfx", "transform": {"position": [0, 1.2, 0]},
                  "components": [{"type": "ParticleSystem",
                                  "fields": {"effect": "cash", "loop": False, "playOnAwake": False}}]},
             ]},
        ],
    }


# (name, body size, body colour, rider seat height, extra parts [(name, size, centre, colour)])
RIDES = [
    ("JiaoTaChe", (0.5, 0.5, 1.5), "#6B4F3AFF", 0.3,
     [("WheelFront", (0.1, 0.6, 0.6), (0, 0.3, 0.6), "#2B2B2BFF"), ("WheelBack", (0.1, 0.6, 0.6), (0, 0.3, -0.6), "#2B2B2BFF")]),
    ("SuanPan", (0.9, 0.15, 1.4), "#8B5A2BFF", 0.2, [("Beads", (0.8, 0.1, 1.2), (0, 0.2, 0), "#D9A441FF")]),
    ("WoodHorse", (0.5, 0.6, 1.4), "#A0703CFF", 0.6, [("Head", (0.3, 0.5, 0.4), (0, 1.0, 0.7), "#A0703CFF")]),
    ("Wolf", (0.5, 0.55, 1.4), "#7D7D7DFF", 0.6, [("Head", (0.3, 0.35, 0.5), (0, 0.85, 0.8), "#6A6A6AFF")]),
    ("Ox", (0.8, 0.8, 1.6), "#5C4033FF", 0.8, [("Head", (0.5, 0.45, 0.5), (0, 1.0, 0.9), "#4A3328FF")]),
    ("Gazelle", (0.4, 0.55, 1.2), "#C8A165FF", 0.6, [("Head", (0.25, 0.4, 0.35), (0, 1.0, 0.65), "#B8915AFF")]),
    ("Jian", (0.2, 0.05, 1.8), "#C0C0D0FF", 0.15, [("Hilt", (0.4, 0.08, 0.1), (0, 0.45, -0.6), "#8B4513FF")]),
]


def ride(kind, body, colour, seat, parts):
    children = [{"name": "Body", "components": [mesh("Box", list(body), colour, [0, body[1] / 2 + 0.05, 0])]}]
    children += [{"name": name, "components": [mesh("Box", list(size), part_colour, list(centre))]}
                 for name, size, centre, part_colour in parts]
    return {
        "name": kind,
        "components": [{"type": "RideView", "fields": {
            "LocalTransform": {"ref": "model"}, "animator": {"ref": "model"},
            "OffSet": [0, 0, 0], "OwnerOffSet": [0, seat, 0], "OwnerOffSetRotate": [0, 0, 0],
            "rideType": kind}}],
        "children": [{"name": "Model", "id": "model", "components": [{"type": "Animator"}],
                      "children": children}],
    }


# The coin colour of each hotel's money box (copper, silver, gold).
MONEY_COINS = ["#B87333FF", "#C0C0C0FF", "#FFD700FF"]


def prize(name, parts):
    """A prize model standing on its box: its parts as (name, shape, size, centre, colour)."""
    return {"name": name, "children": [{"name": part, "components": [mesh(shape, list(size), colour, list(centre))]}
                                       for part, shape, size, centre, colour in parts]}


def prizes():
    boxes = {f"MoneyBox{h}": prize(f"MoneyBox{h}", [
        ("Chest", "Box", (0.6, 0.35, 0.4), (0, 0.18, 0), "#6B4226FF"),
        ("Coins", "Cylinder", (0.5, 0.12, 0.3), (0, 0.42, 0), coins)]) for h, coins in enumerate(MONEY_COINS, 1)}
    boxes["ChickenBlood"] = prize("ChickenBlood", [
        ("Bowl", "Cylinder", (0.5, 0.2, 0.5), (0, 0.1, 0), "#F5F5DCFF"),
        ("Soup", "Cylinder", (0.42, 0.04, 0.42), (0, 0.2, 0), "#D35400FF"),
        ("Drumstick", "Capsule", (0.1, 0.3, 0.1), (0.08, 0.3, 0), "#A04000FF")])
    boxes["RunBrother"] = prize("RunBrother", [
        ("Body", "Capsule", (0.5, 1.6, 0.5), (0, 0.8, 0), "#1ABC9CFF"),
        ("Head", "Box", (0.36, 0.36, 0.36), (0, 1.78, 0), "#F2C8A0FF"),
        ("Pack", "Box", (0.4, 0.5, 0.25), (0, 1.1, -0.3), "#8B5A2BFF")])
    return boxes


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "content", "templates", "Prefabs", "Players")
    os.makedirs(root, exist_ok=True)
    for index, (robe, hat) in enumerate(SKINS, start=1):
        path = os.path.join(root, f"Player{index}.json")
        with open(path, "w", encoding="utf-8") as out:
            json.dump(player(index, robe, hat), out, indent=1, ensure_ascii=False)
            out.write("\n")
    rides = os.path.join(root, "..", "Rides")
    os.makedirs(rides, exist_ok=True)
    for kind, body, colour, seat, parts in RIDES:
        with open(os.path.join(rides, f"{kind}.json"), "w", encoding="utf-8") as out:
            json.dump(ride(kind, body, colour, seat, parts), out, indent=1, ensure_ascii=False)
            out.write("\n")
    boxes = os.path.join(root, "..", "Boxes")
    os.makedirs(boxes, exist_ok=True)
    for name, template in prizes().items():
        with open(os.path.join(boxes, f"{name}.json"), "w", encoding="utf-8") as out:
            json.dump(template, out, indent=1, ensure_ascii=False)
            out.write("\n")


if __name__ == "__main__":
    main()
