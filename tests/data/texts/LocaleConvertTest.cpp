/*
 * Drives a text label through the wake-up of its LocaleConvert component and checks what the label
 * shows. The helper builds the object inactive, sets the key, then activates it, because the
 * conversion happens on waking. Rows come from the static Chinese table in l_UiMessageCN, which
 * outlives a single test, so the fixture empties it on both sides of each one.
 */
#include <gtest/gtest.h>

#include "data/texts/LocaleConvert.h"
#include "data/texts/l_UiMessageCN.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {

using namespace Game::Config;

class LocaleConvertTest : public testing::Test {
protected:
    // Starts from the same empty state that TearDown leaves, so rows loaded by an earlier test
    // cannot reach this one.
    void SetUp() override { TearDown(); }
    void TearDown() override {
        l_UiMessageCN::Clear();
        // Clearing the rows is not enough, since the dictionary built from them is held
        // separately.
        l_UiMessageCN::ResetDictionary();
    }
    // A label built inactive (as a scene loads it), its key set, then woken.
    Engine::Ref<Engine::Text> WakeLabel(const std::string& key, const std::string& initial = "view text") {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("label");
        // Must come before AddComponent: on an active object the component would wake with its key
        // still unset.
        object->SetActive(false);
        Engine::Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
        text->text = initial;
        convert_ = object->AddComponent<LocaleConvert>();
        convert_->key = key;
        object->SetActive(true);
        return text;
    }

    Engine::World world_;
    Engine::Ref<LocaleConvert> convert_;
};

TEST_F(LocaleConvertTest, LabelWokenBeforeAnyTableShowsTheDecimalId) {
    EXPECT_EQ(WakeLabel("Reception")->text, "17");
    EXPECT_EQ(convert_->eString, UI_MESSAGE::Reception);
}

TEST_F(LocaleConvertTest, LabelTakesItsTextOnceWhenItWakes) {
    l_UiMessageCN::LoadFromCSV("Id,Text\n17,前台\n");
    l_UiMessageCN::LoadDictionary();
    const auto label = WakeLabel("Reception");
    EXPECT_EQ(label->text, "前台");
    // A rebuilt dictionary does not reach a label that is already awake; the text was set once.
    l_UiMessageCN::LoadFromCSV("Id,Text\n17,大堂\n");
    l_UiMessageCN::LoadDictionary();
    EXPECT_EQ(label->text, "前台");
}

TEST_F(LocaleConvertTest, KeysThatNameNoMemberLeaveTheLabel) {
    EXPECT_EQ(WakeLabel("")->text, "view text");
    // Checked before the next WakeLabel call, which points convert_ at a new component.
    EXPECT_FALSE(convert_->useConvert);
    // Names match by case: "Reception" is a member, "reception" is not.
    EXPECT_EQ(WakeLabel("reception")->text, "view text");
    EXPECT_EQ(WakeLabel("NoSuchText")->text, "view text");
    // A numeric key does count as an id. With no table loaded, id 31 is shown as its decimal
    // digits, replacing "view text".
    EXPECT_EQ(WakeLabel("31")->text, "31");
}

TEST_F(LocaleConvertTest, WithoutALabelTheComponentDisablesItself) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("bare");
    object->SetActive(false);
    auto convert = object->AddComponent<LocaleConvert>();
    convert->key = "Reception";
    object->SetActive(true);
    EXPECT_FALSE(convert->enabled());
}

} // namespace
