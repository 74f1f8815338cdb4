/*
 * Runs the prompt that downloads a hotel's content and then loads its scene. The update press
 * starts the download, whose reports come back through OnProgress; one with isrequest set leads to
 * LoadByKey, which closes the prompt and starts the load, and WatchSceneLoad offers the prompt
 * again if that load fails. Closing destroys the mediator, so code that runs afterwards uses only
 * locals copied beforehand, and the shared _open flag stops late reports. While _downloading is
 * set, both buttons ignore presses.
 */
#include "services/hud/HintUpdateHudMediator.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/Context.h"
#include "framework/core/IGameFlow.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"

namespace Game::UI::Hud {

namespace {
// The shortest text that reads back as the same float ("0.5", "1").
std::string FloatText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // std::to_chars writes no terminating zero, so the string is built from the range up to `end`.
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}
} // namespace

Injection::InjectFieldList HintUpdateHudMediator::InjectFields() const {
    return Injection::Inject<&HintUpdateHudMediator::_hudManager, &HintUpdateHudMediator::_context>();
}

Game::Content::IContentService* HintUpdateHudMediator::ContentService() const {
    // Contains is asked before Get, so a context without the service gives null here and callers
    // choose their own fallback.
    if (_context == nullptr || !_context->Contains(typeid(Game::Content::IContentService))) return nullptr;
    return &_context->Get<Game::Content::IContentService>();
}

HintUpdateHudMediator::SceneLoader HintUpdateHudMediator::DefaultSceneLoader() {
    return [](const std::string& key) -> std::shared_ptr<Engine::AsyncOperation> {
        int index = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        // The whole key must be a number: "12" gives 12, "12a" parses as 12 but stops before the
        // end and is refused, and an empty key fails in from_chars.
        if (error != std::errc() || end != key.data() + key.size()) {
            Engine::Log::Error("HintUpdateHudMediator: the content key '" + key + "' names no scene");
            return nullptr;
        }
        // The additive mode keeps the scenes that are already loaded.
        return Engine::SceneManager::LoadSceneAsync(index, Engine::LoadSceneMode::Additive);
    };
}

void HintUpdateHudMediator::Show() {
    // Each opening gets a flag of its own, so a report from an earlier opening's download cannot
    // pass for one of this opening.
    _open = std::make_shared<bool>(true);
    _downloading = false;
    Connect(true);
}

void HintUpdateHudMediator::Hide() {
    Connect(false);
    // The flag is cleared before it is released, so a callback that already holds a lock on it
    // also sees the prompt as closed.
    if (_open) *_open = false;
    _open.reset();
    _downloading = false;
}

void HintUpdateHudMediator::Connect(bool on) {
    HintUpdateHudView* view = View();
    if (view == nullptr) return;
    BindClick(view->_closeButton, on, this, &HintUpdateHudMediator::OnCloseButtonClick);
    BindClick(view->_updateButton, on, this, &HintUpdateHudMediator::OnUpdateButtonClick);
}

void HintUpdateHudMediator::OnCloseButtonClick() {
    if (_downloading) return;
    // Closing destroys this mediator: keep what is needed after it.
    Game::States::IGameFlow* states = nullptr;
    if (_context != nullptr && _context->Contains(typeid(Game::States::IGameFlow)))
        states = &_context->Get<Game::States::IGameFlow>();
    _hudManager->HideAdditional<HintUpdateHudMediator>();
    // Without a scene nothing can be played: the level-loading state asks again.
    if (states != nullptr) states->SwitchToLevelLoading();
}

void HintUpdateHudMediator::OnUpdateButtonClick() {
    if (_downloading) return;
    Game::Content::IContentService* service = ContentService();
    if (service == nullptr) {
        Engine::Log::Error("HintUpdateHudMediator: no content service to download '" + updatename + "'");
        return;
    }
    // Set before the request, so that a report arriving during the call can clear it without being
    // overwritten.
    _downloading = true;
    // The callback captures a raw `this`, which it may use only while this flag lives and is true.
    // The weak pointer keeps the callback itself from prolonging the flag's life.
    std::weak_ptr<bool> open = _open;
    service->GetLoadAsset({{updatename}, [this, open](const Game::Content::ContentProgress& report) {
                                       if (auto alive = open.lock(); alive && *alive) OnProgress(report);
                                   }});
}

void HintUpdateHudMediator::OnProgress(const Game::Content::ContentProgress& report) {
    Engine::Log::Error("下载内容进度：" + report.content);
    Engine::Log::Error("下载的进度：" + FloatText(report.percent));
    Engine::Log::Error(std::string("下载的isrequest：") + (report.isrequest ? "True" : "False"));
    if (HintUpdateHudView* view = View()) view->ShowProgress(report.content, report.percent);
    if (report.isrequest) {
        LoadByKey();
        // LoadByKey has closed the prompt and with it this object, so no member may be touched
        // after it.
        return;
    }
    // The report that ends a failed download (no longer updating) leaves the prompt waiting
    // for another try.
    if (!report.isupdate) _downloading = false;
}

void HintUpdateHudMediator::LoadByKey() {
    const std::string key = updatename;
    SceneLoader loader = LoadScene;
    Game::Content::IContentService* service = ContentService();
    if (!loader) {
        // The loader captures the service pointer and not `this`, because it is called after the
        // mediator is gone. A loader set in LoadScene takes precedence over both choices.
        loader = service != nullptr ? SceneLoader([service](const std::string& k) { return service->LoadSceneAsync(k); })
                                    : DefaultSceneLoader();
    }
    // Closing destroys this mediator: what the load needs was taken above.
    Game::Managers::HudManager* huds = _hudManager;
    huds->HideAdditional<HintUpdateHudMediator>();
    std::shared_ptr<Engine::AsyncOperation> operation = loader(key);
    if (operation) WatchSceneLoad(*operation, key, *huds, service);
}

void HintUpdateHudMediator::WatchSceneLoad(Engine::AsyncOperation& operation, const std::string& key,
                                           Game::Managers::HudManager& huds, Game::Content::IContentService* service) {
    // The window manager and the content service live in the root context for the whole run.
    operation.OnCompleted([key, huds = &huds, service](Engine::AsyncOperation& done) {
        if (done.succeeded()) {
            Engine::Log::Error("场景-" + key + "-加载结束");
            return;
        }
        Engine::Log::Error("hotel " + key + " did not load from its downloaded content; the content is removed "
                           "and its download offered again");
        if (service != nullptr) service->RemoveDownloaded(key);
        // The prompt may have been opened again while the scene was loading; the check avoids
        // showing a second one.
        if (!huds->IsAdditionalHud<HintUpdateHudMediator>()) huds->ShowAdditional<HintUpdateHudMediator>(key);
    });
}

} // namespace Game::UI::Hud
