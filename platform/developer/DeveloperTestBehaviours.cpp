/*
 * Holds three independent test behaviours: a button chain that drives the guide mask, keys that
 * subscribe to, leave and raise an event on the bus, and a device classifier that logs its verdict
 * at start. The first two react to input, and the bus test also keeps a count so that its
 * subscriptions can be removed when it is destroyed.
 */
#include "platform/developer/DeveloperTestBehaviours.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/Input.h"
#include "framework/core/EventManager.h"
#include "services/guide/GuideMask.h"

namespace Game::Developer {

namespace {

// A missing button gives an empty reference instead of a dereferenced null; the mask call is still
// made with it.
Engine::Ref<Engine::GameObject> ObjectOf(const Engine::Ref<Engine::Button>& button) {
    return button ? Engine::Ref<Engine::GameObject>(&button->gameObject())
                  : Engine::Ref<Engine::GameObject>();
}

void OnTestEvent(const std::any& payload) {
    // The pointer form of any_cast returns null for another payload type instead of throwing. The
    // match is exact: a const char* payload would log the prefix alone, which is why the sender
    // wraps "123" in std::string.
    const auto* text = std::any_cast<std::string>(&payload);
    Engine::Log::Info(std::string("===回调成功：===") + (text != nullptr ? *text : std::string()));
}

} // namespace

void Test::Start() {
    if (button1) button1->onClick += {this, &Test::OnButton1};
    if (button2) button2->onClick += {this, &Test::OnButton2};
    if (button3) button3->onClick += {this, &Test::OnButton3};
    if (button4) button4->onClick += {this, &Test::OnButton4};
}

// Pressing 1, 2, 3 and 4 in turn moves the mask along the buttons and then closes it. Without a
// mask instance a press just logs its number.
void Test::OnButton1() {
    Engine::Log::Info("1");
    if (Guide::GuideMask* mask = Guide::GuideMask::Instance())
        mask->CreateRectangleMask(ObjectOf(button2), {});
}

void Test::OnButton2() {
    Engine::Log::Info("2");
    if (Guide::GuideMask* mask = Guide::GuideMask::Instance())
        mask->CreateRectangleMask(ObjectOf(button3), {});
}

void Test::OnButton3() {
    Engine::Log::Info("3");
    if (Guide::GuideMask* mask = Guide::GuideMask::Instance())
        mask->CreateCircleMaskoffset(ObjectOf(button4), 0.0f, {});
}

void Test::OnButton4() {
    Engine::Log::Info("4");
    if (Guide::GuideMask* mask = Guide::GuideMask::Instance()) mask->CloseGuideMask();
}

// The three checks are independent and run in this order, so Space and keypad Enter going down in
// the same frame subscribe first and then raise the event.
void TestController::Update() {
    Events::EventManager& bus = Events::EventManager::Instance();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) {
        Engine::Log::Error("注册");
        bus.onEvent(EventName, this, &OnTestEvent);
        ++_subscriptions;
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::A)) {
        Engine::Log::Error("取消注册");
        bus.offEvent(EventName, this);
        // The guard keeps the count from going below zero when A is pressed without a
        // subscription.
        if (_subscriptions > 0) --_subscriptions;
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::KeypadEnter)) {
        Engine::Log::Error("触发");
        bus.dispacthEvent(EventName, std::string("123"));
    }
}

// A listener left on the bus would outlive this object.
void TestController::OnDestroy() {
    // Makes one offEvent call per counted subscription: Space three times and A once leaves 2, so
    // the loop runs twice.
    for (; _subscriptions > 0; --_subscriptions)
        Events::EventManager::Instance().offEvent(EventName, this);
}

// The processor test comes first and ignores memory: an "Intel" processor with 512 MB is still
// "High-end device". For others 2048 is the first value of the middle class and 2047 falls to the
// low one. The search is case-sensitive.
const char* HardwareDetection::Classify(const std::string& processorType, int graphicsMemoryMB) {
    if (processorType.find("Intel") != std::string::npos) return "High-end device";
    if (graphicsMemoryMB >= 2048) return "Mid-range device";
    return "Low-end device";
}

void HardwareDetection::Start() {
    Engine::Log::Info(
        Classify(Engine::SystemInfo::processorType(), Engine::SystemInfo::graphicsMemorySize()));
}

} // namespace Game::Developer
