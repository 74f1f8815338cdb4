/*
 * Checks how UI texts and error messages are looked up by id in the current language. Rows are
 * loaded from CSV into static per-language tables; UI texts also need LoadDictionary before a
 * lookup sees them, while error rows are found right after loading. LocalSwitch::CurLocal picks
 * the language for both kinds. A missing UI text turns into its decimal id, and a missing error
 * row into a generic message built around the code's name. The tables and the language are shared
 * by the whole process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "data/tables/TableError.h"
#include "data/texts/ErrorMessage.h"
#include "data/texts/LocalSwitch.h"
#include "data/texts/UIHelper.h"
#include "data/texts/UiMessage.h"
#include "data/texts/l_ErrorMessageCN.h"
#include "data/texts/l_ErrorMessageEn.h"
#include "data/texts/l_UiMessageCN.h"
#include "data/texts/l_UiMessageEn.h"

namespace {

using namespace Game::Config;

class TextsTest : public testing::Test {
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override {
        // The tests that load Chinese rows rely on this default; a test that switches to EN would
        // otherwise change the language for the next one.
        LocalSwitch::CurLocal = LocalLanguage::ZH_CN;
        l_UiMessageCN::Clear();
        l_UiMessageEn::Clear();
        // Needed besides Clear, because a built dictionary outlives its rows, as
        // EmptyTableKeepsThePreviousDictionary shows.
        l_UiMessageCN::ResetDictionary();
        l_UiMessageEn::ResetDictionary();
        l_ErrorMessageCN::Clear();
        l_ErrorMessageEn::Clear();
    }
    // Takes the rows without their header and rebuilds the dictionary too, so lookups see them at
    // once.
    static void LoadChinese(const std::string& rows) {
        l_UiMessageCN::LoadFromCSV("Id,Text\n" + rows);
        l_UiMessageCN::LoadDictionary();
    }
};

TEST_F(TextsTest, IdsHaveTheirDeclaredValues) {
    EXPECT_EQ(static_cast<int>(UI_MESSAGE::HotelTitle), 1);
    EXPECT_EQ(static_cast<int>(UI_MESSAGE::Hote2Title), 2);
    EXPECT_EQ(static_cast<int>(UI_MESSAGE::Reception), 17);
    EXPECT_EQ(static_cast<int>(UI_MESSAGE::PersonCapacityEntry7), 69);
    EXPECT_EQ(static_cast<int>(UI_MESSAGE::ClothingUseing), 74);
    EXPECT_EQ(static_cast<int>(UI_MESSAGE::HotelFundInfo), 76);
    // The member list is indexed from 0 while ids start at 1, so id 76 sits at index 75.
    EXPECT_EQ(kUiMessageMembers[75].name, "HotelFundInfo");
}

TEST_F(TextsTest, LookupBeforeAnyLoadGivesTheDecimalId) {
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "17");
}

TEST_F(TextsTest, LookupFindsTheRowOrFallsBackToTheId) {
    LoadChinese("17,前台\n1,客栈");
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "前台");
    EXPECT_EQ(LocalSwitch::GetLocalUIString(UI_MESSAGE::HotelTitle), "客栈");
    // The table is loaded but has no row 18, so the result is the same as with no table.
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::WC), "18");
}

TEST_F(TextsTest, NoFallbackBetweenLanguages) {
    LoadChinese("17,前台");
    // The English table is empty here, and the loaded Chinese row is not used in its place.
    LocalSwitch::CurLocal = LocalLanguage::EN;
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "17");
}

TEST_F(TextsTest, EmptyTableKeepsThePreviousDictionary) {
    LoadChinese("17,前台");
    // Loading a bare header empties the row list, yet the rebuild leaves the old dictionary in
    // place.
    LoadChinese("");
    EXPECT_TRUE(l_UiMessageCN::List().empty());
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "前台");
}

TEST_F(TextsTest, RepeatedIdFailsTheRebuildAndKeepsTheLastGoodDictionary) {
    LoadChinese("17,前台");
    l_UiMessageCN::LoadFromCSV("Id,Text\n17,甲\n17,乙");
    // The throw must leave the earlier dictionary whole: neither of the two rows for id 17
    // replaces the old text.
    EXPECT_THROW(l_UiMessageCN::LoadDictionary(), TableError);
    EXPECT_EQ(UiMessage::GetUIString(UI_MESSAGE::Reception), "前台");
}

TEST_F(TextsTest, FormattedLookupOnlyFormatsWithArguments) {
    LoadChinese("31,进度{0}/{1}");
    // Without arguments the placeholders come back untouched instead of being filled with blanks.
    EXPECT_EQ(UIHelper::GetLocalSwitchUI(UI_MESSAGE::ProgressText), "进度{0}/{1}");
    EXPECT_EQ(UIHelper::GetLocalSwitchUI(UI_MESSAGE::ProgressText, {"3", "5"}), "进度3/5");
}

TEST_F(TextsTest, ErrorMessageFromTheChineseRow) {
    l_ErrorMessageCN::LoadFromCSV(
        "Id,EnumCode,WindowType,Text,TitleText\n1,Unknown,1,错误:{0},提示\n5,Custom,3,自定义,标题");
    const ErrorMessage message = ErrorMessage::GetErrorMessage(5);
    EXPECT_EQ(message.EnumCode, "Custom");
    EXPECT_EQ(message.WindowType, 3);
    EXPECT_EQ(message.Text, "自定义");
    EXPECT_EQ(message.TitleText, "标题");
}

TEST_F(TextsTest, UnknownCodeGivesTheGenericMessage) {
    // Row 1 is the template for codes without a row of their own: its {0} takes the code's name.
    l_ErrorMessageCN::LoadFromCSV("Id,EnumCode,WindowType,Text,TitleText\n1,Unknown,4,错误:{0},提示");
    const ErrorMessage named = ErrorMessage::GetErrorMessage(2);
    EXPECT_EQ(named.EnumCode, "NotYetOpen");
    // The generic row's window type 4 is not taken over; a code without its own row gets 1.
    EXPECT_EQ(named.WindowType, 1);
    EXPECT_EQ(named.Text, "错误:NotYetOpen");
    EXPECT_EQ(named.TitleText, "提示");
    const ErrorMessage unnamed = LocalSwitch::GetLocalErrorMessage(9);
    // Code 9 has no name either, so its digits stand in for the name in both fields.
    EXPECT_EQ(unnamed.EnumCode, "9");
    EXPECT_EQ(unnamed.Text, "错误:9");
}

TEST_F(TextsTest, EnglishErrorFallsBackToGenericWithChineseCodeAndWindow) {
    // The English rows carry no EnumCode or WindowType, so these come from Chinese row 2 (window
    // 3), while text and title come from English row 1.
    l_ErrorMessageCN::LoadFromCSV(
        "Id,EnumCode,WindowType,Text,TitleText\n1,Unknown,4,错误:{0},提示\n2,NotYetOpen,3,未开放,提示");
    l_ErrorMessageEn::LoadFromCSV("Id,Text,TitleText\n1,Error: {0},Notice");
    LocalSwitch::CurLocal = LocalLanguage::EN;
    const ErrorMessage message = ErrorMessage::GetErrorMessage(2);
    EXPECT_EQ(message.EnumCode, "NotYetOpen");
    EXPECT_EQ(message.WindowType, 3);
    EXPECT_EQ(message.Text, "Error: NotYetOpen");
    EXPECT_EQ(message.TitleText, "Notice");
}

TEST_F(TextsTest, GenericMessageWithoutAnyErrorRowIsTheCodeName) {
    // With no template row to format, the bare name of code 1 is the whole text.
    EXPECT_EQ(ErrorMessage::GetErrorMessage(1).Text, "NotLoginNoBuy");
}

} // namespace
