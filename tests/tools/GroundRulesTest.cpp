// The content checker's ground rules on hotel 1 as the player walks it: pads on spots of their
// own, queues on drawn and walkable ground, and the places' signs standing in the scene on their
// pads. Each kind of broken layout is named.
#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "tests/tools/ToolFixture.h"
#include "tools/tablecheck/ContentChecker.h"

namespace {

using Json = nlohmann::ordered_json;
using Tools::ContentChecker;

// Searches the object itself and then its children, depth first, and returns a pointer into the
// tree, so a change through it changes the scene. Null means the id is nowhere below. The contains
// check comes first because [] on a missing key of a non-const object would add a null "children"
// entry to the scene.
Json* FindById(Json& object, const std::string& id) {
    if (object.value("id", "") == id) return &object;
    if (object.contains("children"))
        for (Json& child : object["children"])
            if (Json* found = FindById(child, id)) return found;
    return nullptr;
}

// One fault in the layout of hotel 1: breakIt gets the object with that id, edits it in place, and
// the checker's report must then contain expected.
struct GroundCase {
    const char* name;
    const char* object;                 // the id of the object broken
    std::function<void(Json&)> breakIt; // what is done to it
    const char* expected;               // a fragment of the error
};

void PrintTo(const GroundCase& c, std::ostream* out) {
    *out << c.name;
}

class GroundRulesTest : public ToolFixture, public testing::WithParamInterface<GroundCase> {
protected:
    void SetUp() override {
        ToolFixture::SetUp();
        scenes_ = CopyScenes();
    }
    // Throws when the id is missing, so a case whose object was renamed in the scene fails with
    // that id instead of checking an unbroken layout.
    Json& Object(Json& scene, const std::string& id) {
        for (Json& root : scene["roots"])
            if (Json* found = FindById(root, id)) return *found;
        throw std::out_of_range("Hotel1.json has no object " + id);
    }

    std::filesystem::path scenes_;
};

// Returns the first component of the type as a reference into the scene, and throws if there is
// none, so a case cannot silently break nothing.
Json& ComponentOf(Json& object, const std::string& type) {
    for (Json& component : object["components"])
        if (component.value("type", "") == type) return component;
    throw std::out_of_range(object.value("name", "") + " has no " + type);
}

TEST_P(GroundRulesTest, IsRejected) {
    // The inner block closes the file after reading, before the same path is opened again for
    // writing.
    Json scene;
    {
        std::ifstream file(scenes_ / "Hotel1.json");
        scene = Json::parse(file);
    }
    GetParam().breakIt(Object(scene, GetParam().object));
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // checker reads the complete file.
    std::ofstream(scenes_ / "Hotel1.json", std::ios::trunc) << scene.dump();
    const auto report = ContentChecker::Check(tables_, scenes_);
    const bool named = std::any_of(report.errors.begin(), report.errors.end(), [](const std::string& error) {
        return error.find(GetParam().expected) != std::string::npos;
    });
    std::string all;
    for (const auto& error : report.errors) all += error + "\n";
    EXPECT_TRUE(named) << all;
}

// The errors give positions in the scene, not the local ones set here. The sign area2_hud is moved
// to local (0, 3, 0) and reported at (16.00, 3.00, 0.00), because its parents shift it by 16 in x.
// The place route0_p4 is reported at the same (0, 0, -30) that is set.
const GroundCase kBroken[] = {
    {"TwoPadsOnOneSpot", "reception_cashpad",
     [](Json& pad) { pad["transform"]["position"] = Json::array({1.9, 0, -2.2}); },
     "Hotel1.json: pads 'reception_buy' and 'reception_cashpad' share a spot"},
    {"AQueuePlacePastTheStreet", "route0_p4",
     [](Json& place) { place["transform"]["position"] = Json::array({0, 0, -30}); },
     "place 'route0_p4' of queue 'route0' at (0.00, 0.00, -30.00) stands on no ground that is drawn"},
    {"AStreetThatIsOnlyDrawn", "street",
     [](Json& street) {
         // Only the BoxCollider goes and the other components stay, so the street is still drawn
         // and the error is about walkable ground, not about drawn ground. remove_if moves the
         // kept components to the front, and erase cuts off the rest.
         auto& components = street["components"];
         components.erase(std::remove_if(components.begin(), components.end(),
                                         [](const Json& c) { return c.value("type", "") == "BoxCollider"; }),
                          components.end());
     },
     "place 'route0_p4' of queue 'route0' at (0.00, 0.00, -9.50) is on no walkable ground"},
    {"ASignOnTheScreen", "area2_hud",
     [](Json& sign) { ComponentOf(sign["children"][0], "Canvas")["fields"].erase("renderMode"); },
     "Hotel1.json: the canvas on 'Canvas' is drawn on the screen, not in the scene"},
    {"ASignAwayFromItsPad", "area2_hud",
     [](Json& sign) { sign["transform"]["position"] = Json::array({0, 3, 0}); },
     "Hotel1.json: sign 'area2_hud' at (16.00, 3.00, 0.00) does not stand on its pad 'area2_buy'"},
};

INSTANTIATE_TEST_SUITE_P(Ground, GroundRulesTest, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<GroundCase>& info) { return std::string(info.param.name); });

} // namespace
