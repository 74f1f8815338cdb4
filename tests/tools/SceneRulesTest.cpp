// The content checker's scene rules: the shipped scenes fit the shipped tables, and each kind of
// broken hotel-1 scene is named.
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/tools/ToolFixture.h"
#include "tools/tablecheck/ContentChecker.h"
#include "BuildPaths.h"

namespace {

using Json = nlohmann::ordered_json;
using Tools::ContentChecker;

// Holds the parsed hotel 1 scene in memory beside the copied scene files. Changes to hotel1 reach
// the checker only through Save(), since the checker reads the folder.
class SceneRulesTest : public ToolFixture {
protected:
    void SetUp() override {
        ToolFixture::SetUp();
        scenes_ = CopyScenes();
        std::ifstream file(scenes_ / "Hotel1.json");
        hotel1 = Json::parse(file);
    }
    void Save() const { std::ofstream(scenes_ / "Hotel1.json", std::ios::trunc) << hotel1.dump(); }

    // The first component of a type on the object of that name.
    static Json* Find(Json& object, const std::string& name, const std::string& type) {
        // An object with the right name but without the component does not end the search; its
        // children are still looked at. Null means that nothing in this subtree fits.
        if (object.value("name", "") == name && object.contains("components"))
            for (Json& component : object["components"])
                if (component.value("type", "") == type) return &component;
        if (object.contains("children"))
            for (Json& child : object["children"])
                if (Json* found = Find(child, name, type)) return found;
        return nullptr;
    }
    // Tries the roots in order and returns a reference into hotel1, so edits change the scene that
    // Save() writes. It throws when nothing fits, so a case cannot pass over a renamed object.
    Json& Component(const std::string& name, const std::string& type) {
        for (Json& root : hotel1["roots"])
            if (Json* found = Find(root, name, type)) return *found;
        throw std::out_of_range(name + " has no " + type);
    }

    std::filesystem::path scenes_;
    Json hotel1;
};

std::string Errors(const ContentChecker::Report& report) {
    std::string all;
    for (const auto& error : report.errors)
        all += error + "\n";
    return all;
}

// The baseline for the broken scenes: the unchanged files must give no error, or a rejection would
// not prove that a case caused it.
TEST_F(SceneRulesTest, TheShippedScenesFitTheShippedTables) {
    const auto report = ContentChecker::Check(tables_, scenes_);
    EXPECT_TRUE(report.Ok()) << Errors(report);
}

// One fault in the hotel 1 scene: breakIt edits the component of the given type on the named
// object, and the report must then contain expected.
struct SceneCase {
    const char* name;
    const char* object;                 // the object whose component is broken
    const char* type;                   // that component's type
    std::function<void(Json&)> breakIt; // what is done to the component
    const char* expected;               // a fragment of the error
};

// Readable case names in the test list.
void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenSceneTest : public SceneRulesTest, public testing::WithParamInterface<SceneCase> {};

TEST_P(BrokenSceneTest, IsRejected) {
    GetParam().breakIt(Component(GetParam().object, GetParam().type));
    // The edit so far is only in memory; without this the checker would read the unbroken scene.
    Save();
    const auto report = ContentChecker::Check(tables_, scenes_);
    EXPECT_FALSE(report.Ok());
    const bool named =
        std::any_of(report.errors.begin(), report.errors.end(), [this](const std::string& error) {
            return error.find(GetParam().expected) != std::string::npos;
        });
    EXPECT_TRUE(named) << Errors(report);
}

// The edits leave the tables as they are, so the errors come from scene and tables no longer
// matching. Giving Room_5 the number 4 makes it clash with Room_4, and erasing the entry at index
// 1 of _lines leaves 1 route for 2 desks. Turning Room_4's RoomView into a PlaceView leaves row
// 1104 without its view.
const SceneCase kBroken[] = {
    {"ARowWithoutItsView", "Room_4", "RoomView", [](Json& c) { c["type"] = "PlaceView"; },
     "l_RoomConfig Id 1104 has no RoomView in Hotel1.json"},
    {"TwoViewsWithOneNumber", "Room_5", "RoomView", [](Json& c) { c["fields"]["_number"] = 4; },
     "another RoomView has the number 4"},
    {"AViewWithoutItsRow", "Room_20", "RoomView", [](Json& c) { c["fields"]["_number"] = 21; },
     "has no l_RoomConfig row in stage 1"},
    {"AViewOfAnotherKindThanItsRow", "Toilet_1", "ToiletView", [](Json& c) { c["fields"]["_type"] = "Room"; },
     "is of kind Room but its l_RestConfig row"},
    {"ADeskWithoutARoute", "Reception", "ReceptionView", [](Json& c) { c["fields"]["_lines"].erase(1); },
     "the reception has 2 desks and 1 routes"},
    {"AnUnknownField", "Room_1", "RoomView", [](Json& c) { c["fields"]["_colour"] = 1; },
     "has no field _colour"},
    {"AReferenceToNothing", "Area_2", "AreaView",
     [](Json& c) {
         // The reference is well formed but its target id does not exist, so the fault lies in the
         // lookup and not in the format.
         c["fields"]["_hudView"] = Json{{"ref", "nowhere"}};
     },
     "names no object nowhere"},
    {"AnUnknownComponentType", "Area_3", "AreaView", [](Json& c) { c["type"] = "DoorView"; },
     "DoorView on 'Area_3' is not a component type the game knows"},
};

INSTANTIATE_TEST_SUITE_P(Scenes, BrokenSceneTest, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                             return std::string(info.param.name);
                         });

// Goods an area asks for that the player could never fetch before buying it.
TEST_F(SceneRulesTest, AnAreaAskingForGoodsNoEarlierShelfGivesIsRejected) {
    // Here the scenes stay whole and the tables change: each case replaces one line and may add a
    // goods row at the end of l_PurchaseConfig.
    const struct {
        const char* name;
        const char* table;
        const char* prefix; // the line replaced
        const char* line;
        const char* goods; // a goods row added, or empty
        const char* expected;
    } cases[] = {
        // Hotel 2's storeroom has no Wood.
        {"a good no shelf of the hotel gives", "l_PurchaseConfig", "2022,", "2022,202,木柴,Wood,3", "",
         "Hotel2.json: area 2 (l_AreaConfig Id 102) asks for Wood"},
        // Hotel 1's Booze shelf shows only once area 2 is bought.
        {"a shelf that shows with the area itself", "l_AreaConfig", "2,", "2,1,2,1,2,2,300,1,Area,360", "11,1,酒,Booze,2\n",
         "Hotel1.json: area 2 (l_AreaConfig Id 2) asks for Booze"},
    };
    // Both texts are kept before the first change, because the cases run on the same table folder.
    const std::string areas = Read("l_AreaConfig");
    const std::string goods = Read("l_PurchaseConfig");
    for (const auto& c : cases) {
        ReplaceLine(c.table, c.prefix, c.line);
        // Reads the table again instead of using goods, since the first case has just replaced a
        // line in it that would otherwise be lost.
        Write("l_PurchaseConfig", Read("l_PurchaseConfig") + c.goods);
        const auto report = ContentChecker::Check(tables_, scenes_);
        const bool named = std::any_of(report.errors.begin(), report.errors.end(), [&](const std::string& error) {
            return error.find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.name << "\n" << Errors(report);
        // Puts both tables back, so the next case starts from the original rows and its error
        // cannot come from this one.
        Write("l_AreaConfig", areas);
        Write("l_PurchaseConfig", goods);
    }
}

} // namespace
