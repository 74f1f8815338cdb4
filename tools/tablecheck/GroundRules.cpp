// The hotel scenes as a player walks them: no two pads share a spot (overlapping markings
// flicker on the floor and a player standing there stands on both), and every place of a queue
// stands on ground that is both drawn and walkable (no guest or horse waits in the void past the
// floor's edge). Pads are the ItemView objects that stand on walkable ground (one out of every
// walker's reach is never stood on), each a square of kPadSide; ground is a box whose top lies at
// the place's height: a drawn box (a MeshRenderer) and a walkable one (a solid BoxCollider on the
// floor layer). The places' signs are world-space interface: every canvas of a hotel scene stands
// in the scene (one on the screen would draw over every window), and each place's sign stands on
// its buy pad.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/files/Files.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "tools/tablecheck/CheckContext.h"
#include "tools/tablecheck/HotelShape.h"

namespace Tools {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Json = nlohmann::ordered_json;

// How far a box's top may lie from a place's height and still be the ground it stands on.
constexpr float kGroundTolerance = 0.15f;
// The side of a pad's marking on the floor (the scene generator draws them this size).
constexpr float kPadSide = 1.0f;

// A rectangle on the floor (world x and z).
struct Footprint {
    float minX, maxX, minZ, maxZ;
    bool Overlaps(const Footprint& o) const {
        constexpr float kTouch = 0.001f; // pads side by side may touch
        return minX < o.maxX - kTouch && o.minX < maxX - kTouch && minZ < o.maxZ - kTouch && o.minZ < maxZ - kTouch;
    }
    bool Covers(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    Vector3 Apply(Vector3 local) const {
        return position + rotation * Vector3(local.x * scale.x, local.y * scale.y, local.z * scale.z);
    }
};

struct Box {
    Footprint footprint;
    float top = 0.0f;
};

struct Pad {
    std::string name;
    Vector3 position;
};

struct Ground {
    std::vector<Box> drawn, walkable;
    std::vector<Pad> pads;
    std::map<std::string, Vector3> placed; // object id -> world position
    std::vector<std::pair<std::string, std::vector<std::string>>> queues; // object, its places' ids
    std::vector<std::pair<std::string, std::string>> signs;                 // a sign's id, its pad's id
    std::vector<std::string> screenCanvases;                                // objects with one
};

std::string RefOf(const Json& fields, const char* key) {
    if (!fields.contains(key) || !fields[key].is_object() || !fields[key].contains("ref")) return {};
    return fields[key]["ref"].get<std::string>();
}

Vector3 ReadVector(const Json& object, const char* key, Vector3 fallback) {
    if (!object.contains(key) || !object[key].is_array() || object[key].size() != 3) return fallback;
    const Json& v = object[key];
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// The world box of a local box (centre and size) under a pose: its footprint and its top.
Box WorldBox(const Pose& pose, Vector3 center, Vector3 size) {
    Box box{{INFINITY, -INFINITY, INFINITY, -INFINITY}, -INFINITY};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{center.x + size.x * ((corner & 1) ? 0.5f : -0.5f),
                            center.y + size.y * ((corner & 2) ? 0.5f : -0.5f),
                            center.z + size.z * ((corner & 4) ? 0.5f : -0.5f)};
        const Vector3 world = pose.Apply(local);
        box.footprint = {std::min(box.footprint.minX, world.x), std::max(box.footprint.maxX, world.x),
                         std::min(box.footprint.minZ, world.z), std::max(box.footprint.maxZ, world.z)};
        box.top = std::max(box.top, world.y);
    }
    return box;
}

std::string NameOf(const Json& object) {
    return object.value("id", object.value("name", std::string("?")));
}

void Collect(const Json& object, const Pose& parent, Ground& ground) {
    const Json& transform = object.contains("transform") ? object["transform"] : Json::object();
    Pose pose;
    pose.position = parent.Apply(ReadVector(transform, "position", Vector3::zero()));
    pose.rotation = parent.rotation * Quaternion::Euler(ReadVector(transform, "rotation", Vector3::zero()));
    const Vector3 scale = ReadVector(transform, "scale", Vector3::one());
    pose.scale = {parent.scale.x * scale.x, parent.scale.y * scale.y, parent.scale.z * scale.z};
    if (object.contains("id")) ground.placed[object["id"].get<std::string>()] = pose.position;

    bool isPad = false;
    const int layer = object.value("layer", 0);
    if (object.contains("components"))
        for (const Json& component : object["components"]) {
            const std::string type = component.value("type", std::string());
            const Json& fields = component.contains("fields") ? component["fields"] : Json::object();
            if (type == "ItemView") isPad = true;
            if (type == "MeshRenderer" && fields.value("shape", std::string("Box")) == "Box") {
                ground.drawn.push_back(WorldBox(pose, ReadVector(fields, "center", Vector3::zero()),
                                                ReadVector(fields, "size", Vector3::one())));
            }
            if (type == "BoxCollider" && !fields.value("isTrigger", false) &&
                layer == Engine::NavMeshBuildSettings::kFloorLayer)
                ground.walkable.push_back(WorldBox(pose, ReadVector(fields, "center", Vector3::zero()),
                                                   ReadVector(fields, "size", Vector3::one())));
            if (const std::string sign = RefOf(fields, "_hudView"), pad = RefOf(fields, "_itemBuyUpdateView");
                !sign.empty() && !pad.empty())
                ground.signs.emplace_back(sign, pad);
            if (type == "Canvas" && fields.value("renderMode", std::string("ScreenSpaceOverlay")) != "WorldSpace")
                ground.screenCanvases.push_back(NameOf(object));
            if (type == "RouteView" && fields.contains("_points")) {
                std::vector<std::string> places;
                for (const Json& point : fields["_points"])
                    if (point.is_object() && point.contains("ref")) places.push_back(point["ref"].get<std::string>());
                ground.queues.emplace_back(NameOf(object), std::move(places));
            }
        }
    if (isPad) ground.pads.push_back({NameOf(object), pose.position});
    if (object.contains("children"))
        for (const Json& child : object["children"]) Collect(child, pose, ground);
}

bool StandsOn(const std::vector<Box>& boxes, Vector3 place) {
    for (const Box& box : boxes)
        if (std::fabs(box.top - place.y) <= kGroundTolerance && box.footprint.Covers(place.x, place.z)) return true;
    return false;
}

std::string At(Vector3 place) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", place.x, place.y, place.z);
    return text;
}

Footprint PadFootprint(Vector3 at) {
    constexpr float half = kPadSide * 0.5f;
    return {at.x - half, at.x + half, at.z - half, at.z + half};
}

void CheckPads(CheckContext& context, const std::string& scene, const Ground& ground) {
    std::vector<Pad> reached;
    for (const Pad& pad : ground.pads)
        if (StandsOn(ground.walkable, pad.position)) reached.push_back(pad);
    for (std::size_t i = 0; i < reached.size(); ++i)
        for (std::size_t j = i + 1; j < reached.size(); ++j)
            if (PadFootprint(reached[i].position).Overlaps(PadFootprint(reached[j].position)))
                context.report.Error(scene + ": pads '" + reached[i].name + "' and '" + reached[j].name +
                                     "' share a spot");
}

void CheckQueues(CheckContext& context, const std::string& scene, const Ground& ground) {
    for (const auto& [queue, places] : ground.queues)
        for (const std::string& id : places) {
            const auto place = ground.placed.find(id);
            if (place == ground.placed.end()) continue; // a dangling reference is the components' rule
            const bool drawn = StandsOn(ground.drawn, place->second);
            const bool walkable = StandsOn(ground.walkable, place->second);
            if (!drawn || !walkable)
                context.report.Error(scene + ": place '" + id + "' of queue '" + queue + "' at " + At(place->second) +
                                     (drawn ? " is on no walkable ground" : " stands on no ground that is drawn"));
        }
}

void CheckSigns(CheckContext& context, const std::string& scene, const Ground& ground) {
    for (const std::string& object : ground.screenCanvases)
        context.report.Error(scene + ": the canvas on '" + object + "' is drawn on the screen, not in the scene");
    constexpr float kOnPad = 0.05f;
    for (const auto& [sign, pad] : ground.signs) {
        const auto signAt = ground.placed.find(sign), padAt = ground.placed.find(pad);
        if (signAt == ground.placed.end() || padAt == ground.placed.end()) continue;
        if (std::fabs(signAt->second.x - padAt->second.x) > kOnPad || std::fabs(signAt->second.z - padAt->second.z) > kOnPad)
            context.report.Error(scene + ": sign '" + sign + "' at " + At(signAt->second) + " does not stand on its pad '" +
                                 pad + "' at " + At(padAt->second));
    }
}

} // namespace

void CheckSceneGround(CheckContext& context, const std::filesystem::path& scenesFolder) {
    for (const HotelShape& hotel : HotelShape::AllHotels(context.report)) {
        const std::string scene = "Hotel" + std::to_string(hotel.Hotel) + ".json";
        const auto text = Engine::Files::ReadText(scenesFolder / scene);
        if (!text) continue; // a missing scene is reported by the scene rules
        Json file = Json::parse(*text, nullptr, false);
        if (file.is_discarded() || !file.contains("roots")) continue;
        Ground ground;
        for (const Json& root : file["roots"]) Collect(root, Pose{}, ground);
        CheckPads(context, scene, ground);
        CheckQueues(context, scene, ground);
        CheckSigns(context, scene, ground);
    }
}

} // namespace Tools
