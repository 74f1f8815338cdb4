#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/core/IDisposable.h"
#include "framework/core/Inject.h"
#include "framework/core/Injector.h"
#include "framework/core/ListenerEvent.h"
#include "framework/core/OneListener.h"
#include "framework/core/State.h"

namespace Game::Core {

// The state machine of one owner over one family of states (T, derived from State).
//
//     _stateManager->SwitchToState(std::make_unique<RoomAvailableState>());   // a fresh state
//     _gameStateManager->SwitchToState<GamePlayState>();                      // cached by type
//
// A switch disposes the current state, injects and initialises the new one and raises
// CHANGE_STATE. States switched to by type are created once and reused (they keep their
// fields); states passed as objects are owned by the machine and used once. An owner that
// switches into the same few states many times a second (a flying coin) may keep them
// itself, inject them once, and switch by reference: the machine neither injects nor frees
// those, and the owner keeps them alive as long as the machine.
//
// States are often switched from their own callbacks, and a state's Initialize may switch
// again; one callback may even switch twice (directly or through an event whose listener
// switches again). A replaced or dropped state is therefore kept alive until a switch in a
// later frame (or the machine's destruction): every callback that may still run on it has
// returned by then, since no state callback spans frames.
// The owner injects the machine (its _injector) before the first switch.
template <class T>
class StateManager : public Engine::Object, public Injection::Injectable, public IDisposable {
    static_assert(std::derived_from<T, State>, "a state family derives from State");

public:
    using ChangeListener = Events::OneListener<T*>;

    StateManager() = default;
    ~StateManager() override;

    T* Current() const { return _state; }

    void SwitchToState(std::unique_ptr<T> state);
    // A state its owner keeps and has injected (see above).
    void SwitchToKeptState(T& state);
    template <class TState>
    requires std::derived_from<TState, T>
    void SwitchToState();

    Events::ListenerEvent<ChangeListener> CHANGE_STATE() {
        return Events::ListenerEvent<ChangeListener>(_onChangeState);
    }

    // Disposes the current state and forgets it; empties the cache.
    void Dispose() override;

    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&StateManager::_injector>();
    }

protected:
    // Makes the state current: dispose the old one, initialise this one, raise CHANGE_STATE.
    virtual void SetCurrent(T& state);

private:
    // Counts switches in progress; the outermost one first frees the states retired in earlier
    // frames (a state retired in this frame may still be inside one of its own callbacks).
    class SwitchScope {
    public:
        explicit SwitchScope(StateManager& machine) : _machine(machine) {
            if (_machine._switchDepth++ == 0) _machine.FreeRetired();
        }
        ~SwitchScope() { --_machine._switchDepth; }
        SwitchScope(const SwitchScope&) = delete;
        SwitchScope& operator=(const SwitchScope&) = delete;

    private:
        StateManager& _machine;
    };

    struct RetiredState {
        std::unique_ptr<T> state;
        int frame = 0; // the frame it was retired in
    };

    void InjectState(T& state);
    void Retire(std::unique_ptr<T> state);
    void FreeRetired();

    ChangeListener _onChangeState;
    Injection::Injector* _injector = nullptr;
    std::unordered_map<std::type_index, std::unique_ptr<T>> _statesMap;
    std::unique_ptr<T> _freshState; // owner of the last state switched to as an object
    std::vector<RetiredState> _retired;
    T* _state = nullptr;
    int _switchDepth = 0;
};

template <class T> StateManager<T>::~StateManager() {
    // A state still current would stay subscribed to ticks and events it no longer exists for.
    if (!_state) return;
    try {
        _state->Dispose();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    } catch (...) {
        Engine::Log::Exception("unknown exception while disposing the current state");
    }
}

template <class T> void StateManager<T>::SwitchToState(std::unique_ptr<T> state) {
    if (!state) throw std::invalid_argument("StateManager: cannot switch to an empty state");
    SwitchScope scope(*this);
    InjectState(*state);
    if (_freshState) Retire(std::move(_freshState));
    _freshState = std::move(state);
    SetCurrent(*_freshState);
}

template <class T> void StateManager<T>::SwitchToKeptState(T& state) {
    SwitchScope scope(*this);
    SetCurrent(state);
}

template <class T> template <class TState>
requires std::derived_from<TState, T>
void StateManager<T>::SwitchToState() {
    SwitchScope scope(*this);
    std::unique_ptr<T>& cached = _statesMap[std::type_index(typeid(TState))];
    if (!cached) cached = std::make_unique<TState>();
    T& state = *cached;
    InjectState(state);
    SetCurrent(state);
}

template <class T> void StateManager<T>::SetCurrent(T& state) {
    SwitchScope scope(*this);
    if (_state) _state->Dispose();
    _state = &state;
    _state->Initialize();
    _onChangeState.Invoke(_state);
}

template <class T> void StateManager<T>::Dispose() {
    if (_state) _state->Dispose();
    _state = nullptr;
    if (_freshState) Retire(std::move(_freshState));
    for (auto& entry : _statesMap)
        Retire(std::move(entry.second));
    _statesMap.clear();
}

template <class T> void StateManager<T>::Retire(std::unique_ptr<T> state) {
    if (state) _retired.push_back({std::move(state), Engine::Time::frameCount});
}

template <class T> void StateManager<T>::FreeRetired() {
    std::erase_if(_retired, [](const RetiredState& retired) { return retired.frame != Engine::Time::frameCount; });
}

template <class T> void StateManager<T>::InjectState(T& state) {
    if (!_injector) throw std::logic_error("StateManager: inject the machine before its first switch");
    _injector->Inject(state);
}

} // namespace Game::Core
