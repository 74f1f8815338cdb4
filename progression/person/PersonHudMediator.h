#pragma once

#include <optional>
#include <vector>

#include "data/tables/progression/l_PersonPifuConfig.h"
#include "data/tables/progression/l_PersonPowerConfig.h"
#include "engine/core/Ref.h"
#include "framework/core/Inject.h"
#include "framework/ui/Mediator.h"
#include "progression/person/PersonHudView.h"

namespace Game {
class GameManager;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::Config {
struct PersonPowerAndPifuStorage;
}

namespace Game::UI::Hud {

// The character screen, opened on the skin tab (1) or the power tab (any other value). The
// power tab climbs the ladder of l_PersonPowerConfig: each step costs fame plates and raises one
// of the seven bonuses the places and characters read. The skin tab buys and wears skins; the
// character is rebuilt only when the screen closes with another skin worn.
class PersonHudMediator : public Game::Core::UI::Mediator<PersonHudView> {
public:
    static constexpr int SkinTab = 1;
    static constexpr int UpgradeGuideStep = 8;
    static constexpr int SkinTabGuideStep = 18;
    static constexpr float LineSeconds = 0.5f;
    static constexpr float FirstLineSeconds = 1.0f;
    static constexpr float FinishDelay = 0.5f;
    static constexpr const char* PlateShortfall = "声誉牌不足！";
    static constexpr const char* CannotObtain = "未达到获取条件!";

    explicit PersonHudMediator(int whichOne) : WhichOne(whichOne) {}

    void Show() override;
    void Hide() override;
    Injection::InjectFieldList InjectFields() const override;

    void InitRef();
    void InsantiateSlots_Power();
    const Config::l_PersonPowerConfig* GetUpNeedNum();
    void OnUseUpButtonClick();
    void OnPifutogClick(bool on);
    void OnCapacitytogClick(bool on);
    bool IsGuid() const;
    void OnCloseClick();
    void ListenPanelSatte();

    // Skins.
    void InsantiateSlots_Pifu();
    void SortPifuData();
    const Config::l_PersonPifuConfig* GetNextTargetPos() const;
    void RefTargetPos_pifu();
    void RefHandClick(personPifuView& cell);
    void ChoosePifuButtonClick(personPifuView* cell);
    void OnRefChooseBtnState(const Config::l_PersonPifuConfig* row);
    void OnUseButtonClick();
    void OnBuyButtonClick();
    void PifuBuy(bool confirmed, Engine::Ref<personPifuView> cell);
    void OnNoUseButtonClick() {}
    void UpdatePifuData();

    // What a step adds to its bonus, or none when its value is no number (the step is refused).
    static std::optional<double> StepValue(const Config::l_PersonPowerConfig& row);
    // Adds a step's bonus to the record (code 2 whole units, codes outside 1..7 nothing).
    static void AddBonus(Config::PersonPowerAndPifuStorage& storage, const Config::l_PersonPowerConfig& row,
                         double value);

    int WhichOne = 0;
    Config::PersonPowerAndPifuStorage* Storage = nullptr;
    std::vector<const Config::l_PersonPowerConfig*> PowerData;
    std::vector<const Config::l_PersonPifuConfig*> PifuData;
    int powerUp_NeedNum = 0;
    bool isUpIng = false;
    int setpifuid = 1;
    Engine::Ref<personPifuView> pifuview;
    std::vector<Engine::Ref<personPifuView>> _slots_pifu;

private:
    void Connect(bool on);
    void AnimateLine(int level);
    void FinishLine(int index, const Config::l_PersonPowerConfig* moved);
    void ShowPreview(const Config::l_PersonPifuConfig& row);
    bool Owned(const Config::l_PersonPifuConfig& row) const;
    void Pay(Config::AwardType type, int count);
    void Closed();

    Game::GameManager* _gameManager = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    bool _closing = false;
    int _lineRun = 0; // the animation whose end may clear isUpIng
};

} // namespace Game::UI::Hud
