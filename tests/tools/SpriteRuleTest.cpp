// The content checker's picture rule: every interface picture name the content uses (the
// windows' sprites and the names built from the tables) has its authored picture.
#include <algorithm>
#include <string>

#include "tests/tools/ToolFixture.h"
#include "tools/tablecheck/ContentChecker.h"
#include "BuildPaths.h"

namespace {

using Tools::ContentChecker;

// Pairs the fixture's editable tables with the source tree's scenes, which these tests only read.
class SpriteRuleTest : public ToolFixture {
protected:
    static std::filesystem::path Scenes() { return std::filesystem::path(HOTEL_SOURCE_DIR) / "content" / "scenes"; }
    // Counts just the errors about missing pictures, so an error of another rule does not fail the
    // shipped content test.
    static int Pictureless(const ContentChecker::Report& report) {
        return static_cast<int>(std::count_if(report.errors.begin(), report.errors.end(), [](const std::string& e) {
            return e.find("has no authored picture") != std::string::npos;
        }));
    }
    // True when at least one error contains the fragment; the order and number of errors do not
    // matter.
    static bool Names(const ContentChecker::Report& report, const std::string& fragment) {
        return std::any_of(report.errors.begin(), report.errors.end(),
                           [&](const std::string& error) { return error.find(fragment) != std::string::npos; });
    }
};

// A count of zero would also come out if the checker collected no names at all, so the second half
// asks for known names in the set it gathers.
TEST_F(SpriteRuleTest, EveryPictureTheShippedContentNamesIsAuthored) {
    EXPECT_EQ(Pictureless(ContentChecker::Check(tables_, Scenes())), 0);
    // Taken from the same tables and scenes as the check above, so both halves speak of the same
    // content.
    const auto names = ContentChecker::SpriteNames(tables_, Scenes());
    for (const char* used : {"UITexture/Money/Cash1", "UITexture/Money/Diamond", "UITexture/Money/Gold",
                             "UI/Hud/BtnShop", "UITexture/skin/skin_1", "UITexture/ride/ride_2",
                             "UITexture/wall/hotel1wall1", "UITexture/Lantern/lanternan1", "UITexture/jijin/banner1"})
        EXPECT_TRUE(names.count(used)) << used << " is among the names the content uses";
}

// Each new row is valid text that brings in a picture name nobody listed by hand: banner9 becomes
// UITexture/jijin/banner9, and the number 99 becomes both skin_99 and head_99.
TEST_F(SpriteRuleTest, ANameATableBringsInWithoutItsPictureFailsTheCheck) {
    // A fourth growth fund whose banner nobody drew, and a skin numbered past the pictures.
    Write("l_GrowthFundConfig", Read("l_GrowthFundConfig") + "4,4号客栈成长基金,新客栈,banner9,4\n");
    // Read returns the whole table and Write replaces the file, so the shipped rows stay and the
    // new one follows them.
    Write("l_PersonPifuConfig",
          Read("l_PersonPifuConfig") + "99,99,Buy,说书人,0,0,Pearl,50,None,0,0,None,green,50珍珠,花费50珍珠购买\n");
    const ContentChecker::Report report = ContentChecker::Check(tables_, Scenes());
    EXPECT_TRUE(Names(report, "the interface picture UITexture/jijin/banner9 has no authored picture"));
    EXPECT_TRUE(Names(report, "the interface picture UITexture/skin/skin_99 has no authored picture"));
    // One row can need several pictures: this is the second name built from the number 99,
    // reported apart from the skin.
    EXPECT_TRUE(Names(report, "UITexture/PersonPifu/head_99"));
    EXPECT_TRUE(Names(report, "tools/picturegen/uipictures.py"));
}

} // namespace
