#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "flow/Module.h"
#include "services/modules/UINotificationModuleView.h"

namespace Game {
class GameManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::Level::Interface {

class UINotificationView;

// The last level module: a place that waits for a hotel level asks for a notice, and one
// rises over the place saying which level unlocks it ("到达等级5解锁!").
class UINotificationModule : public Module<UINotificationModuleView> {
public:
    static constexpr float _areaLockedOffset = 1.5f; // world units above the place
    static inline const std::string MessageHead = "到达等级";
    static inline const std::string MessageTail = "解锁!";

    explicit UINotificationModule(Engine::Ref<UINotificationModuleView> view);
    ~UINotificationModule() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnAreaLockedNotification(Engine::Vector3 itemPosition, int lvl);
    void RemoveNotificationPopup(UINotificationView* popup);

    static std::string Message(int lvl) { return MessageHead + std::to_string(lvl) + MessageTail; }
    // The notices rising now.
    int ShownCount() const { return static_cast<int>(_shown.size()); }

private:
    GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    std::vector<Engine::Ref<UINotificationView>> _shown;
    bool _listening = false;
};

} // namespace Game::Level::Interface
