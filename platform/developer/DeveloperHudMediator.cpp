/*
 * Runs the developer panel: Show loads the stored stars and level into the view, Bind connects the
 * view's events, and the handlers write changes back to the game model. Slider edits travel
 * through the view's _progress and _lvl, which Save reads when SAVE is raised; the currency
 * buttons change the model directly. Model changes are saved before the rest of the game is told
 * of them. Hide undoes the bindings and gives the joystick back. The injected managers must be set
 * before Show, which uses them without a null check.
 */
#include "platform/developer/DeveloperHudMediator.h"

#include "characters/player/Joystick.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/EventManager.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

namespace {

// An unassigned button is skipped, so a panel laid out without one of them still opens.
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

} // namespace

// Lists the pointers the injector fills. A dependency added to the class has to be added here too,
// or it keeps its nullptr initializer.
Injection::InjectFieldList DeveloperHudMediator::InjectFields() const {
    return Injection::Inject<&DeveloperHudMediator::_hudManager, &DeveloperHudMediator::_gameManager,
                             &DeveloperHudMediator::_gameView, &DeveloperHudMediator::_levelView>();
}

// Reads the stored values, sets the slider bounds, places the values and binds the events last.
// SAVE therefore cannot reach Save before _progress and _lvl hold the stored numbers.
void DeveloperHudMediator::Show() {
    SetJoystickEnabled(false);
    _isDeveloperDevice = GameConstants::IsDeveloperDevice();
    DeveloperHudView* view = View();
    if (!_isDeveloperDevice) {
        // The developer tools are for developer devices only: reached any other way, the panel
        // shows nothing and closes itself on the next frame.
        Engine::Log::Warning("developer panel: this is no developer device; the panel closes");
        for (const auto* button : {&view->_closeButton, &view->_addCashButton, &view->_addDiamondButton,
                                   &view->_addGoldButton, &view->_loadGameplayButton, &view->_resetButton})
            SetShown(*button, false);
        // The pointer is copied into the lambda instead of capturing this, so the posted call does
        // not depend on the mediator. Posting it lets Show return before the panel is hidden.
        Game::Managers::HudManager* huds = _hudManager;
        Engine::MainThreadQueue::Post([huds] { huds->HideAdditional<DeveloperHudMediator>(); });
        // Leaving here skips Bind, so a pointer release on the refused panel does not write stars
        // or a level.
        return;
    }
    for (const auto* button :
         {&view->_addCashButton, &view->_addDiamondButton, &view->_addGoldButton, &view->_resetButton})
        SetShown(*button, _isDeveloperDevice);

    Domain::GameModel& model = *_gameManager->Model;
    const int level = model.LoadLvl(0);
    const int stars = model.LoadStar(Config::StarType::None);
    // The bound never lies below the stored stars, so a tap on the panel never lowers them.
    const int maxProgress = std::max(_gameManager->MaxProgress(level), stars);
    // The bound is at least the stored stars: with a level maximum of 40 and 55 stored stars the
    // slider runs from 0 to 55. With 12 stars it runs from 0 to 40.
    DeveloperHudView::SetUp(view->_progressSlider.Get(), view->_progressMinText.Get(),
                            view->_progressMaxText.Get(), 0.0f, static_cast<float>(maxProgress));
    // Levels start at 1, while star progress starts at 0.
    DeveloperHudView::SetUp(view->_lvlSlider.Get(), view->_lvlMinText.Get(), view->_lvlMaxText.Get(), 1.0f,
                            static_cast<float>(_gameManager->MaxLevels()));
    if (view->_progressSlider) view->_progressSlider->SetValueWithoutNotify(static_cast<float>(stars));
    if (view->_lvlSlider) view->_lvlSlider->SetValueWithoutNotify(static_cast<float>(level));
    // The values above were set without notifying, so the handlers are called by hand to fill
    // _progress, _lvl and the texts. Without this a newly created view would still hold 0 in both,
    // and the first release would save those zeros. It also covers a slider that is not assigned.
    view->OnProgressChanged(static_cast<float>(stars));
    view->OnLvlChanged(static_cast<float>(level));
    Bind(true);
}

void DeveloperHudMediator::Hide() {
    SetJoystickEnabled(true);
    Bind(false);
}

// One function serves both directions, so what Show connects and what Hide disconnects stay the
// same list. A new button needs one BindClick line here. Removal names the same object and method
// as the subscription did.
void DeveloperHudMediator::Bind(bool on) {
    DeveloperHudView* view = View();
    if (on)
        view->SAVE += {this, &DeveloperHudMediator::Save};
    else
        view->SAVE -= {this, &DeveloperHudMediator::Save};
    BindClick(view->_closeButton, on, this, &DeveloperHudMediator::OnCloseClick);
    BindClick(view->_addCashButton, on, this, &DeveloperHudMediator::OnAddCashClick);
    BindClick(view->_addDiamondButton, on, this, &DeveloperHudMediator::OnAddDiamondClick);
    BindClick(view->_addGoldButton, on, this, &DeveloperHudMediator::OnAddGoldClick);
    BindClick(view->_loadGameplayButton, on, this, &DeveloperHudMediator::OnLoadGameplayClick);
    BindClick(view->_resetButton, on, this, &DeveloperHudMediator::OnResetClick);
}

// Does nothing while there is no game view or the view has no joystick.
void DeveloperHudMediator::SetJoystickEnabled(bool enabled) {
    if (_gameView != nullptr && _gameView->Joystick) _gameView->Joystick->SetEnabled(enabled);
}

// Writes the sliders' stars and level as they stand, then tells the places, windows and the
// top bar as a normal change of progress and level does.
void DeveloperHudMediator::Save() {
    Domain::GameModel& model = *_gameManager->Model;
    const DeveloperHudView* view = View();
    // SaveStar is given the difference from the stored total, not the new total. With 30 stored
    // and the slider at 42 it gets 12, with the slider at 25 it gets -5, and an unmoved slider
    // gives 0. The level below is passed as an absolute value.
    model.SaveStar(view->_progress - model.LoadStar(Config::StarType::None));
    model.SaveLvl(view->_lvl);
    model.Save();
    LoadResourceController& hub = LoadResourceController::GetInstance();
    hub.PifuUnlockSatate();
    hub.RefActionBtn_Jijin();
    // The notifications start after model.Save, so whoever reacts to them finds the new values
    // already in the model.
    model.SetChanged();
    // The progress event carries the Build stars, not the None count that the slider edits.
    _gameManager->FireProgressChanged(model.LoadStar(Config::StarType::Build));
    _gameManager->FireLevelChanged(view->_lvl);
    // The payload is a pointer to the model, so a listener has to read it as Domain::GameModel*
    // and sees the live object rather than a snapshot.
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_DateMesage, &model);
}

void DeveloperHudMediator::OnCloseClick() {
    _hudManager->HideAdditional<DeveloperHudMediator>();
}

// Shared last step of the currency buttons: save first, then mark the model as changed.
void DeveloperHudMediator::SaveModelAndRedraw() {
    _gameManager->Model->Save();
    _gameManager->Model->SetChanged();
}

// Adds to the current amount, so repeated clicks add up: 2500 becomes 12500, then 22500.
void DeveloperHudMediator::OnAddCashClick() {
    Domain::GameModel& model = *_gameManager->Model;
    model.SetCash(model.Cash() + _cash);
    SaveModelAndRedraw();
}

void DeveloperHudMediator::OnAddDiamondClick() {
    Domain::GameModel& model = *_gameManager->Model;
    model.SetPearl(model.Pearl() + _diamond);
    SaveModelAndRedraw();
}

// Works like the other two currencies, but also refreshes the person action button.
void DeveloperHudMediator::OnAddGoldClick() {
    Domain::GameModel& model = *_gameManager->Model;
    model.SetFamePlate(model.FamePlate() + _gold);
    SaveModelAndRedraw();
    LoadResourceController::GetInstance().RefActionBtn_Person();
}

// Deletes the whole store (every account's save and the settings kept there). A copy of it is
// written beside it first, so a slip of the finger on a test device can be undone by hand.
void DeveloperHudMediator::OnResetClick() {
    const auto backup = Engine::Application::persistentDataPath() / ResetBackupFile;
    // The copy has to succeed before anything is deleted; on failure the store is left as it was
    // and the scene is not reloaded.
    if (!Engine::PlayerPrefs::BackUp(backup)) {
        Engine::Log::Error("developer panel: the save could not be copied; nothing is reset");
        return;
    }
    Engine::Log::Info("developer panel: the save was copied to " + backup.string() + " and reset");
    Engine::PlayerPrefs::DeleteAll();
    // Writes the emptied store out before the start scene is loaded, so the deletion is not left
    // pending in memory.
    Engine::PlayerPrefs::Save();
    OnLoadGameplayClick();
}

// Scene 0 is loaded in Single mode, which replaces the open scenes. The reset ends here too.
void DeveloperHudMediator::OnLoadGameplayClick() {
    Engine::SceneManager::LoadScene(0, Engine::LoadSceneMode::Single);
}

} // namespace Game::UI::Hud
