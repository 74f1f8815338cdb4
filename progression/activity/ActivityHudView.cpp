/*
 * Fills the high gift's four reward items, two with a counted text and two with a numbered
 * picture.
 */
#include "progression/activity/ActivityHudView.h"

#include <string>

#include "engine/ui/Image.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

void ActivityHudView::OnGameView(int pearl, int famePlate, int ride, int skinPicture) {
    SetAwardItem(0, pearl != 0, std::to_string(pearl) + "颗珍珠");
    SetAwardItem(1, famePlate != 0, std::to_string(famePlate) + "个声誉牌");
    SetPicture(2, ride, "UITexture/ride/ride_");
    SetPicture(3, skinPicture, "UITexture/skin/skin_");
}

void ActivityHudView::SetPicture(int index, int number, const char* prefix) {
    // Visibility is set before the early returns, so a 0 still hides the item.
    SetAwardItem(index, number != 0);
    Engine::Transform* item = AwardItem(index);
    if (item == nullptr || number == 0 || item->childCount() == 0) return;
    Engine::Transform& holder = item->GetChild(0);
    Engine::Ref<Engine::Image> image = holder.gameObject().GetComponent<Engine::Image>();
    // The first child's own image wins; otherwise its direct children are searched in order.
    for (int i = 0; !image && i < holder.childCount(); ++i)
        image = holder.GetChild(i).gameObject().GetComponent<Engine::Image>();
    if (!image) return;
    // Ride 3 loads "UITexture/ride/ride_3"; if nothing loads, the image keeps its former sprite.
    if (auto sprite = LoadResourceController::LoadRes<Sprite>(prefix + std::to_string(number)))
        image->sprite = sprite->path;
}

} // namespace Game::UI::Hud
