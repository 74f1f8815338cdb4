#include "places/room/BooTween.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace Game::Level {

namespace {

// A tween of the local height only, leaving x and z where they are.
Engine::TweenHandle LocalHeightTo(Engine::Transform& transform, float height, float duration) {
    return Engine::Tweens::To<float>([&transform] { return transform.localPosition().y; },
                                     [&transform](const float& y) {
                                         Engine::Vector3 position = transform.localPosition();
                                         position.y = y;
                                         transform.SetLocalPosition(position);
                                     },
                                     height, duration, Engine::Tweens::TargetOf(transform));
}

} // namespace

void BooTween::Register() {
    Engine::ComponentRegistry::Register<BooTween>("BooTween")
        .Field("booVfx", &BooTween::booVfx)
        .Field("clearVfx", &BooTween::clearVfx);
}

void BooTween::Awake() {
    Stop(booVfx.Get());
    Stop(clearVfx.Get());
}

void BooTween::OnDisable() {
    Se_tween.Kill();
}

void BooTween::Play(Engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

void BooTween::Stop(Engine::GameObject* effect) {
    if (effect) effect->SetActive(false);
}

void BooTween::PlayTween(std::function<void()> action) {
    _action = std::move(action);
    Play(booVfx.Get());
    Engine::Transform& meshes = transform();
    meshes.SetLocalScale({0.2f, 0.2f, 0.2f});
    meshes.SetLocalPosition({0.0f, 0.5f, 0.0f});
    Se_tween.Kill();
    Se_tween = Engine::Tweens::NewSequence();
    Se_tween.Append(LocalHeightTo(meshes, 1.5f, 0.35f))
        .Append(LocalHeightTo(meshes, 0.0f, 0.2f).SetEase(Engine::Ease::InOutQuint))
        .Append(LocalHeightTo(meshes, 0.2f, 0.1f))
        .Append(LocalHeightTo(meshes, 0.0f, 0.1f))
        .Insert(0.0f, Engine::Tweens::DOScale(meshes, 1.2f, 0.35f).SetEase(Engine::Ease::InOutExpo))
        .Insert(0.35f, Engine::Tweens::DOScale(meshes, 1.0f, 0.2f))
        .Insert(0.55f, Engine::Tweens::DOScale(meshes, 1.05f, 0.1f))
        .Insert(0.65f, Engine::Tweens::DOScale(meshes, 1.0f, 0.1f))
        .Insert(0.75f, Engine::Tweens::DOScale(meshes, 1.0f, 0.5f));
    Se_tween.SetTarget(Engine::Tweens::TargetOf(meshes)).OnComplete([this] {
        if (auto action = std::move(_action)) action();
    });
}

void BooTween::PlayClearVfx(Engine::Vector3 position) {
    Engine::GameObject* effect = clearVfx.Get();
    if (!effect) return;
    effect->transform().SetPosition(position + Engine::Vector3{0.0f, 1.0f, 0.0f});
    Play(effect);
}

} // namespace Game::Level
