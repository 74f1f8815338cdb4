#pragma once

#include <map>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/assets/AddressablesMgr.h"

namespace Game::Platform {

// The developers' scene for downloadable content: size checks of "Hotel", "hotel1" and "hotel2"
// at start, a button per download, and a start button that places the downloaded "Cube". Every
// report is written as a line (a copy of Lab) into Content. Nothing in the game places it.
class TestDemo : public Engine::MonoBehaviour {
public:
    static constexpr const char* Keys[] = {"Hotel", "hotel1", "hotel2"};

    Engine::Ref<Engine::Button> BeginBtn;
    Engine::Ref<Engine::Button> NeedUpdate1Btn;
    Engine::Ref<Engine::Button> NeedUpdate2Btn;
    Engine::Ref<Engine::Button> NeedUpdate3Btn;
    Engine::Ref<Engine::Text> Lab;
    Engine::Ref<Engine::Transform> Content;
    std::map<std::string, AddressablesParam> ABMsgDic;

    // Run alone (`hotel --scene TestDemo`), the scene talks to the build's own content server.
    void Awake() override;
    void Start() override;
    void HotClic();

private:
    void Log(const std::string& line);
    void LogParam(const std::string& key, const AddressablesParam& param);
    void RefreshButtons();
    void Download(const std::string& key);
    void OnBegin();
    void OnUpdate1();
    void OnUpdate2();
    void OnUpdate3();
};

} // namespace Game::Platform
