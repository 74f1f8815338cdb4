/*
 * Exercises the download path by hand, from size query to placed object. Start hides the buttons
 * and queues three size queries on AddressablesMgr; their answers go into ABMsgDic and decide
 * which buttons appear. An update button queues a download whose reports are logged, and the start
 * button loads "Cube" through the manager's cache and builds it from its JSON. Callbacks hold a
 * Ref to this component and test it, since an answer can arrive after the scene object is gone.
 */
#include "platform/assets/TestDemo.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonLimits.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "platform/assets/AddressablesContentService.h"

namespace Game::Platform {

namespace {

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

} // namespace

void TestDemo::Awake() {
    // A configuration made earlier by the game is kept; only a scene run alone sets its own.
    if (!Engine::Addressables::IsConfigured()) AddressablesContentService::ConfigureAddressables();
}

void TestDemo::Start() {
    if (BeginBtn) BeginBtn->onClick += {this, &TestDemo::OnBegin};
    if (NeedUpdate1Btn) NeedUpdate1Btn->onClick += {this, &TestDemo::OnUpdate1};
    if (NeedUpdate2Btn) NeedUpdate2Btn->onClick += {this, &TestDemo::OnUpdate2};
    if (NeedUpdate3Btn) NeedUpdate3Btn->onClick += {this, &TestDemo::OnUpdate3};
    // Hidden before the queries are queued, so that an early answer's button is not hidden again.
    for (const auto* button : {&BeginBtn, &NeedUpdate1Btn, &NeedUpdate2Btn, &NeedUpdate3Btn}) SetShown(*button, false);

    Engine::Ref<TestDemo> self(this);
    AddressablesMgr& manager = *AddressablesMgr::Instance();
    manager.GetNeedLoadAsset({{Keys[0]}, [self](const AddressablesParam& param) {
                                  if (!self) return;
                                  self->LogParam(Keys[0], param);
                                  // The first key chooses between its own update button and the
                                  // start button, and its answer is stored only when there is
                                  // something to download.
                                  if (param.isupdate) {
                                      SetShown(self->NeedUpdate1Btn, true);
                                      self->ABMsgDic[Keys[0]] = param;
                                  } else {
                                      SetShown(self->BeginBtn, true);
                                  }
                              }});
    for (const char* key : {Keys[1], Keys[2]}) {
        manager.GetNeedLoadAsset({{key}, [self, key](const AddressablesParam& param) {
                                      if (!self) return;
                                      self->LogParam(key, param);
                                      // A failed query leaves the map and the buttons as they
                                      // were.
                                      if (!param.isrequest) return;
                                      self->ABMsgDic[key] = param;
                                      self->RefreshButtons();
                                  }});
    }
}

// Works from the stored answers alone, so a key without an answer has its button hidden. With
// "Hotel" needing an update and "hotel1" not, the first update button shows while the second and
// the start button stay hidden.
void TestDemo::RefreshButtons() {
    const Engine::Ref<Engine::Button>* buttons[] = {&NeedUpdate1Btn, &NeedUpdate2Btn, &NeedUpdate3Btn};
    for (int i = 0; i < 3; ++i) {
        const auto found = ABMsgDic.find(Keys[i]);
        SetShown(*buttons[i], found != ABMsgDic.end() && found->second.isupdate);
    }
    // Only the first update button holds back the start; if that button is not set in the scene,
    // the start button shows.
    SetShown(BeginBtn, !(NeedUpdate1Btn && NeedUpdate1Btn->gameObject().activeSelf()));
}

void TestDemo::Log(const std::string& line) {
    Engine::Log::Info(line);
    // Without a template or a parent the line goes to the engine log only.
    if (!Lab || !Content) return;
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(Lab->gameObject(), Content.Get());
    if (!copy) return;
    // Activated explicitly, so Lab itself can stay inactive as a mere template.
    copy->SetActive(true);
    if (Engine::Ref<Engine::Text> text = copy->GetComponent<Engine::Text>()) text->text = line;
}

void TestDemo::LogParam(const std::string& key, const AddressablesParam& param) {
    Log(key + " isrequest " + (param.isrequest ? "true" : "false"));
    Log(key + " isupdate " + (param.isupdate ? "true" : "false"));
    Log(key + " content " + param.content);
    Log(key + " percent " + std::to_string(param.percent));
}

void TestDemo::Download(const std::string& key) {
    Engine::Ref<TestDemo> self(this);
    // The manager reports on each frame of a running download, and LogParam writes four lines per
    // report, so a long download fills Content quickly. The key is captured by value because the
    // reports outlast this call.
    AddressablesMgr::Instance()->GetLoadAsset({{key}, [self, key](const AddressablesParam& param) {
                                                   if (self) self->LogParam(key, param);
                                               }});
}

void TestDemo::OnUpdate1() {
    Download(Keys[0]);
    SetShown(BeginBtn, true);
}

void TestDemo::OnUpdate2() {
    Download(Keys[1]);
}

void TestDemo::OnUpdate3() {
    Download(Keys[2]);
}

void TestDemo::OnBegin() {
    Log("开始游戏");
    // Once the asset is cached, another press adds a holder to the same entry and places a further
    // cube.
    AddressablesMgr::Instance()->LoadAssetAsync(AddressableAsset::GameObject, "Cube",
                                                [](const Engine::AddressableOperation& done) {
                                                    std::string why;
                                                    // Parsing is bounded by the scene limits. A refused
                                                    // text leaves tree empty and the reason in why;
                                                    // valid JSON that is no object, such as "[1]", is
                                                    // refused by the check below with a message of its
                                                    // own.
                                                    auto tree = Engine::JsonLimits::Parse<nlohmann::ordered_json>(
                                                        done.Texts().front(), Engine::JsonLimits::kScene, why);
                                                    if (tree && tree->is_object())
                                                        Engine::Instantiate(
                                                            Engine::Template::FromJson(std::move(*tree), "Cube"));
                                                    else
                                                        Engine::Log::Error("the downloaded Cube is refused: " +
                                                                           (tree ? "it is no object" : why));
                                                });
}

void TestDemo::HotClic() {
    Log("---执行Hot方法");
    Log("---执行Hot方法1111");
    Log("---执行Hot方法222");
}

} // namespace Game::Platform
