/*
 * Drives a canteen table's sign from two dish counts. When both are 0 the holder and marker are
 * hidden; otherwise one of the three displays is switched on and its text written.
 */
#include "places/common/ItemCanteenRepastView.h"

#include <string>

namespace Game::Level {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void Write(const Engine::Ref<Engine::Text>& text, int count) {
    if (text) text->text = std::to_string(count);
}
} // namespace

void ItemCanteenRepastView::SetVisual(int meatCount, int riceCount) {
    if (!_canteenRepast) return;
    RepastView& display = *_canteenRepast;
    const bool wanted = meatCount != 0 || riceCount != 0;
    Show(display.Holder, wanted);
    Show(display.Marker, wanted);
    // The inner displays keep their last state under the hidden holder and are set afresh when a
    // dish is next wanted.
    if (!wanted) return;
    // Meat 2 with rice 1 fills both merged texts; meat 2 with rice 0 uses Canteen1 alone.
    const bool both = meatCount != 0 && riceCount != 0;
    Show(display.Merged, both);
    Show(display.Canteen1, !both && meatCount != 0);
    Show(display.Canteen2, !both && riceCount != 0);
    if (both) {
        Write(display.MergedCanteen1Text, meatCount);
        Write(display.MergedCanteen2Text, riceCount);
    } else if (meatCount != 0) {
        Write(display.Canteen1Text, meatCount);
    } else {
        Write(display.Canteen2Text, riceCount);
    }
}

} // namespace Game::Level
