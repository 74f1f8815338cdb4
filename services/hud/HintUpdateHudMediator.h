#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "services/content/IContentService.h"
#include "services/hud/HintUpdateHudView.h"

namespace Injection {
class Context;
}
namespace Game::Managers {
class HudManager;
}

namespace Game::UI::Hud {

// The content-update prompt, opened by the level-loading state with the content key (the hotel
// number in decimal) when the hotel's content must be downloaded first. The update button
// downloads it with the progress shown; a successful download closes the prompt and loads the
// scene of that key. Presses are ignored while a download runs, so one opening loads the scene
// at most once. The close button returns to the level-loading state, which asks again.
class HintUpdateHudMediator : public Game::Core::UI::Mediator<HintUpdateHudView> {
public:
    // Starts the additive load of the scene of a key.
    using SceneLoader = std::function<std::shared_ptr<Engine::AsyncOperation>(const std::string& key)>;

    explicit HintUpdateHudMediator(std::string key) : updatename(std::move(key)) {}

    std::string updatename;
    // Empty: the content service's scene of the key (the build's own without a service).
    SceneLoader LoadScene;

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnCloseButtonClick();
    void OnUpdateButtonClick();
    void OnProgress(const Game::Content::ContentProgress& report);

    bool IsDownloading() const { return _downloading; }
    static SceneLoader DefaultSceneLoader();
    // What follows a hotel's load from its delivered content: "场景-{key}-加载结束" once it has
    // loaded; when it fails (the content arrived whole but does not load), the failure is
    // logged, the content forgotten and the prompt opened again for the key.
    static void WatchSceneLoad(Engine::AsyncOperation& operation, const std::string& key,
                               Game::Managers::HudManager& huds, Game::Content::IContentService* service);

private:
    void Connect(bool on);
    void LoadByKey();
    Game::Content::IContentService* ContentService() const;

    Game::Managers::HudManager* _hudManager = nullptr;
    // The content service and the state manager are looked up here when needed: a build
    // without downloadable hotels installs no service.
    Injection::Context* _context = nullptr;
    bool _downloading = false;
    // Cleared when the prompt closes, so a report arriving later finds nobody to show it to.
    std::shared_ptr<bool> _open;
};

} // namespace Game::UI::Hud
