#!/usr/bin/env python3
"""Writes the showcase stage content/resources/3DShow.json, made once at launch and kept for the
whole run, far below the hotels (y -100) so nothing of a hotel stands in its pictures.

The world map (Map3DController on "Map3D"): its build holds one hotel object "map" + n per
configured hotel (GameUIConfig.Hotels, in hotel order) with a box collider on layer 20 (the only
layer the map's taps test), the unlocked and the locked look, and `_Vector3`, the rig position
that frames it. The camera rig is a sibling of the build, so a hotel's `_Vector3` is its own
local position: the camera, 40 above and 40 behind the rig, looks down 45 degrees at it.
Every framing position lies inside the pans' limits (x -50..60, z -100..100).

The character showcase (Role3DController on "3DRoleShow"): one model per skin, model n the figure
of content/templates/Prefabs/Players/Player<n>.json (the skin of GameView.Players entry n - 1),
each turned by finger (Show3DItem), and a camera drawing into "RoleTexture".

The offer showcase (Ride3DController on "3DRideShow"): every ride of
content/templates/Prefabs/Rides with its RideView (type and rider seat), the rider on the
animator Animators/ShowFigure (written here too: the seat pose of ride type t is layer 7 for the
wolf, the ox and the gazelle and 2t + 1 for the others), one money pile per configured hotel, the
pet, the fortune god, the cleaner booster and the courier, and a camera drawing into
"RideTexture".

The stage root carries the drag forwarder (Show3DController). Each showcase sits apart on its own
layer and its camera sees only that layer, so no showcase shows in another's picture.

Run: python3 tools/scenegen/showstage.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "resources" / "3DShow.json"
FIGURE_ANIMATOR = ROOT / "content" / "resources" / "Animators" / "ShowFigure.json"
HOTELS = ROOT / "content" / "resources" / "GameUIConfig" / "GameUIConfigHotel.json"
PREFABS = ROOT / "content" / "templates" / "Prefabs"

MAP_LAYER = 20
ROLE_LAYER = 21
RIDE_LAYER = 22
# Ride templates in RideType order (type t is entry t - 1).
RIDES = ["JiaoTaChe", "SuanPan", "WoodHorse", "Wolf", "Ox", "Gazelle", "Jian"]
RIDE_TYPES = len(RIDES)
# The showcase pictures: square, about the size the windows show them.
PICTURE_SIZE = 1024
# Where hotel n stands on the map (and so the rig position that frames it); later hotels
# continue the road north-east.
HOTEL_SPOTS = [(-20, -40), (10, 0), (40, 40), (55, 75), (30, 95)]


def mesh(shape, size, color, center=(0, 0, 0)):
    return {"type": "MeshRenderer", "fields": {"shape": shape, "size": list(size), "color": color,
                                               "center": list(center)}}


def node(name, components=(), children=(), object_id=None, position=(0, 0, 0), rotation=None, active=True,
         layer=None):
    out = {"name": name}
    if object_id:
        out["id"] = object_id
    if not active:
        out["active"] = False
    if layer is not None:
        out["layer"] = layer
    transform = {"position": list(position)}
    if rotation is not None:
        transform["rotation"] = list(rotation)
    out["transform"] = transform
    if components:
        out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def hotel_object(number, spot):
    x, z = spot
    oid = "map%d" % number
    return node(oid, [
        {"type": "BoxCollider", "fields": {"center": [0, 3, 0], "size": [14, 6, 14], "isTrigger": False}},
        {"type": "mapObjItem", "fields": {"_Hotel": number, "_Vector3": [x, 0, z],
                                          "_unlock": {"ref": oid + ".Unlock"}, "_lock": {"ref": oid + ".Lock"}}},
    ], [
        node("Unlock", [mesh("Box", (10, 5, 8), "#B5533CFF", (0, 2.5, 0))], [
            node("Roof", [mesh("Box", (12, 1, 10), "#3B2A1AFF", (0, 0, 0))], position=(0, 5.5, 0)),
        ], oid + ".Unlock", active=False),
        node("Lock", [mesh("Box", (10, 5, 8), "#7F7F7FFF", (0, 2.5, 0))], object_id=oid + ".Lock"),
    ], oid, position=(x, 0, z), layer=MAP_LAYER)


def world_map(hotel_count):
    hotels = [hotel_object(n + 1, HOTEL_SPOTS[n]) for n in range(hotel_count)]
    build = node("build", children=[
        node("Ground", [mesh("Box", (160, 0.2, 260), "#6A994EFF")], position=(0, -0.1, 0)),
        node("Road", [mesh("Box", (6, 0.05, 200), "#C2A878FF")], position=(10, 0.05, 20),
             rotation=(0, 35, 0)),
    ] + hotels, object_id="map3d.build")
    camera = node("MapCamera", [{"type": "Camera", "fields": {
        "fieldOfView": 50, "nearClipPlane": 1, "farClipPlane": 400, "cullingMask": 1 << MAP_LAYER | 1,
        "targetTexture": {"name": "MapTexture", "width": 1080, "height": 1920}}}],
        object_id="map3d.camera", position=(0, 40, -40), rotation=(45, 0, 0))
    rig = node("CameraRig", children=[camera], object_id="map3d.rig", position=(10, 30, 0))
    return node("Map3D", [{"type": "Map3DController", "fields": {
        "rectCamera": {"ref": "map3d.rig"}, "mapCamera": {"ref": "map3d.camera"}, "build": {"ref": "map3d.build"},
        "MapObjs": [{"ref": h["id"]} for h in hotels]}}], [build, rig])


def rider_layer(ride_type):
    """The seat pose layer of a ride type on the showcase's rider."""
    return 7 if 4 <= ride_type <= 6 else 2 * ride_type + 1


def figure_animator():
    """Animators/ShowFigure: walking and running figures, with one seat pose per ride layer."""
    seats = {rider_layer(t) for t in range(1, RIDE_TYPES + 1)}
    layers = [{"name": "Base", "weight": 1, "default": "Idle",
               "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk"},
                          {"name": "Run", "clip": "Run"}],
               "transitions": [
                   {"from": "Idle", "to": "Run", "conditions": [{"parameter": "isrun", "mode": "If"}]},
                   {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "iswalk", "mode": "If"}]},
                   {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "iswalk", "mode": "IfNot"}]},
                   {"from": "Run", "to": "Idle", "conditions": [{"parameter": "isrun", "mode": "IfNot"}]}]}]
    for index in range(1, max(seats) + 1):
        name = "Seat%d" % index if index in seats else "Unused%d" % index
        layers.append({"name": name, "weight": 0, "states": [{"name": name, "clip": name}]})
    return {"parameters": [{"name": "iswalk", "type": "Bool", "default": False},
                           {"name": "isrun", "type": "Bool", "default": False}],
            "layers": layers}


def shapes_of(template_node):
    """The visible meshes of a template's model, without its gameplay parts, ids or layers."""
    out = []
    for child in template_node.get("children", []):
        if child.get("active", True) is False:
            continue
        meshes = [c for c in child.get("components", []) if c["type"] == "MeshRenderer"]
        if not meshes:
            continue
        shape = {"name": child["name"], "transform": child.get("transform", {"position": [0, 0, 0]}),
                 "components": meshes}
        inner = shapes_of(child)
        if inner:
            shape["children"] = inner
        out.append(shape)
    return out


def model_of(template):
    """The template's "Model" child (the figure or mount itself)."""
    return next(c for c in template["children"] if c["name"] == "Model")


def load_prefab(path):
    return json.loads((PREFABS / (path + ".json")).read_text(encoding="utf-8"))


def on_layer(tree, layer):
    """The tree with every object on one layer."""
    tree["layer"] = layer
    for child in tree.get("children", []):
        on_layer(child, layer)
    return tree


def picture_camera(oid, texture, position, rotation, layer):
    return node(texture.replace("Texture", "Camera"), [{"type": "Camera", "fields": {
        "fieldOfView": 30, "nearClipPlane": 0.3, "farClipPlane": 50, "cullingMask": 1 << layer,
        "targetTexture": {"name": texture, "width": PICTURE_SIZE, "height": PICTURE_SIZE}}}],
        object_id=oid, position=position, rotation=rotation)


def figure(oid, shapes, controller="Animators/ShowFigure", extra=(), active=True, position=(0, 0, 0)):
    """A figure: its animator on the root (so its behaviours find it), its meshes below."""
    return node(oid, [{"type": "Animator", "fields": {"controller": controller}}] + list(extra),
                shapes, oid, position=position, active=active)


def skin_count():
    players = sorted(PREFABS.glob("Players/Player*.json"), key=lambda p: int(p.stem[len("Player"):]))
    for n, path in enumerate(players, start=1):
        if path.stem != "Player%d" % n:
            raise SystemExit("showstage: skin templates are not Player1..n (%s)" % path.name)
    return len(players)


def role_show(skins):
    models = []
    for n in range(1, skins + 1):
        oid = "role%d" % n
        shapes = shapes_of(model_of(load_prefab("Players/Player%d" % n)))
        models.append(figure(oid, shapes, "Animators/Unit", [
            {"type": "Show3DItem", "fields": {"animator": {"ref": oid}, "rotationSpeed": 10}}], active=n == 1))
    build = node("build", children=[
        node("Floor", [mesh("Cylinder", (2.4, 0.1, 2.4), "#D9C7A3FF")], position=(0, -0.05, 0)),
        node("ComVfx", [{"type": "ParticleSystem"}], object_id="roleshow.vfx", position=(0, 1, 0), active=False),
        picture_camera("roleshow.camera", "RoleTexture", (0, 1.2, 5.5), (5, 180, 0), ROLE_LAYER),
    ] + models, object_id="roleshow.build")
    return on_layer(node("3DRoleShow", [{"type": "Role3DController", "fields": {
        "_showRoleArray": [{"ref": m["id"]} for m in models], "_build": {"ref": "roleshow.build"},
        "_comVfx": {"ref": "roleshow.vfx"}}}], [build], position=(300, 0, 0)), ROLE_LAYER)


def ride_model(ride_type, name):
    template = load_prefab("Rides/" + name)
    view = next(c for c in template["components"] if c["type"] == "RideView")["fields"]
    oid = "rideshow.%s" % name
    return node(name, [{"type": "RideView", "fields": {
        "rideType": name, "OwnerOffSet": view["OwnerOffSet"], "OwnerOffSetRotate": view["OwnerOffSetRotate"]}}],
        shapes_of(model_of(template)), oid, active=False)


def money_pile(hotel):
    # Later hotels pay more: a taller pile.
    height = 0.3 + 0.15 * hotel
    return node("Money%d" % hotel, [mesh("Cylinder", (0.8, height, 0.8), "#E9C46AFF", (0, height / 2, 0))],
                object_id="rideshow.money%d" % hotel, active=False)


def ride_show(hotels):
    rides = [ride_model(t, name) for t, name in enumerate(RIDES, start=1)]
    rider = figure("rideshow.rider", shapes_of(model_of(load_prefab("Players/Player1"))))
    pets = [node("Pet1", [], shapes_of(model_of(load_prefab("Pet"))), "rideshow.pet1", active=False)]
    money = [money_pile(h) for h in range(1, hotels + 1)]
    god = figure("rideshow.rich", [
        node("Robe", [mesh("Capsule", (0.7, 1.7, 0.7), "#C1121FFF", (0, 0.85, 0))]),
        node("Head", [mesh("Box", (0.42, 0.42, 0.42), "#F2C8A0FF", (0, 1.9, 0))]),
        node("Ingot", [mesh("Box", (0.5, 0.2, 0.3), "#FFD60AFF", (0, 1.0, 0.45))])])
    courier = figure("rideshow.courier", [
        node("Body", [mesh("Capsule", (0.5, 1.6, 0.5), "#457B9DFF", (0, 0.8, 0))]),
        node("Head", [mesh("Box", (0.36, 0.36, 0.36), "#F2C8A0FF", (0, 1.75, 0))]),
        node("Parcel", [mesh("Box", (0.5, 0.4, 0.4), "#A98467FF", (0, 1.1, -0.35))])])
    booster = node("Bottle", [mesh("Cylinder", (0.4, 0.8, 0.4), "#9B2226FF", (0, 0.4, 0))])
    build = node("build", children=[
        node("Floor", [mesh("Cylinder", (3, 0.1, 3), "#D9C7A3FF")], position=(0, -0.05, 0)),
        picture_camera("rideshow.camera", "RideTexture", (0, 1.5, 7), (8, 180, 0), RIDE_LAYER),
        node("Ride", children=rides + [rider], object_id="rideshow.ride", active=False),
        node("Money", children=money, object_id="rideshow.money", active=False),
        node("Pet", children=pets, object_id="rideshow.pets", active=False),
        node("Rich", children=[god], object_id="rideshow.richgroup", active=False),
        node("ChickenBlood", children=[booster], object_id="rideshow.chicken", active=False),
        node("RunBrother", children=[courier], object_id="rideshow.runbrother", active=False),
    ], object_id="rideshow.build")
    return on_layer(node("3DRideShow", [{"type": "Ride3DController", "fields": {
        "_roleAni": {"ref": "rideshow.rider"}, "_build": {"ref": "rideshow.build"},
        "_ride": {"ref": "rideshow.ride"}, "_showRideArray": [{"ref": r["id"]} for r in rides],
        "_money": {"ref": "rideshow.money"}, "_showMoneyArray": [{"ref": m["id"]} for m in money],
        "_pet": {"ref": "rideshow.pets"}, "_showPetArray": [{"ref": p["id"]} for p in pets],
        "_rich": {"ref": "rideshow.richgroup"}, "_richobj": {"ref": "rideshow.rich"},
        "_chicken": {"ref": "rideshow.chicken"},
        "_runBrother": {"ref": "rideshow.runbrother"}, "_runobj": {"ref": "rideshow.courier"}}}],
        [build], position=(340, 0, 0)), RIDE_LAYER)


def write_json(path, data):
    path.write_text(json.dumps(data, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    hotel_count = len(json.loads(HOTELS.read_text(encoding="utf-8"))["Hotels"])
    if hotel_count > len(HOTEL_SPOTS):
        raise SystemExit("showstage: %d hotels, only %d map spots" % (hotel_count, len(HOTEL_SPOTS)))
    stage = {"name": "3DShow", "transform": {"position": [0, -100, 0]},
             "components": [{"type": "Show3DController", "fields": {"isCanMove": False}}],
             "children": [world_map(hotel_count), role_show(skin_count()), ride_show(hotel_count)]}
    write_json(OUT, stage)
    write_json(FIGURE_ANIMATOR, figure_animator())


if __name__ == "__main__":
    main()
