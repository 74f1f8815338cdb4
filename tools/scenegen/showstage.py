#!/usr/bin/env python3
"""Writes the showcase stage content/resources/3DShow.json, made once at launch and kept for the
whole run, far below the hotels (y -100) so nothing of a hotel stands in its pictures.

The world map (Map3DController on "Map3D"): its build holds one hotel object "map" + n per
configured hotel (GameUIConfig.Hotels, in hotel order) with a box collider on layer 20 (the only
layer the map's taps test), the unlocked and the locked look, and `_Vector3`, the rig position
that frames it. The camera rig is a sibling of the build, so a hotel's `_Vector3` is its own
local position: the camera, 40 above and 40 behind the rig, looks down 45 degrees at it.
Every framing position lies inside the pans' limits (x -50..60, z -100..100).

Run: python3 tools/scenegen/showstage.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "resources" / "3DShow.json"
HOTELS = ROOT / "content" / "resources" / "GameUIConfig" / "GameUIConfigHotel.json"

MAP_LAYER = 20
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


def main():
    hotel_count = len(json.loads(HOTELS.read_text(encoding="utf-8"))["Hotels"])
    if hotel_count > len(HOTEL_SPOTS):
        raise SystemExit("showstage: %d hotels, only %d map spots" % (hotel_count, len(HOTEL_SPOTS)))
    stage = {"name": "3DShow", "transform": {"position": [0, -100, 0]}, "children": [world_map(hotel_count)]}
    OUT.write_text(json.dumps(stage, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
