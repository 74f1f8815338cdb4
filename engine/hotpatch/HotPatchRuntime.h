#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace Engine {

// Runs a hot-fix patch: a Lua 5.4 text chunk that returns a table of replacement functions
// keyed by hook name ("GameConfig.GetPlayerCashPileRadius", ...). A game rule that can be
// replaced asks the runtime first and keeps its built-in rule when there is no answer.
//
// The chunk runs in a sandbox: base (without dofile, loadfile, load, require and
// collectgarbage; print writes to the engine log), string (without dump), table, math
// (random draws from the engine's seeded source) and utf8; no io, os, package, debug or
// coroutines, and only text chunks. Every call runs under an instruction budget and the whole
// state under a memory cap. A hook that errors, overruns its budget or answers with anything
// but a finite number is logged once and switched off: the built-in rule serves from then on.
//
// Only signed patches reach this class (PatchSignature); the sandbox is a second wall, not
// the first. Budgets count virtual-machine instructions, so one library call (a long pattern
// match) counts as one; the memory cap bounds what such a call can build.
class HotPatchRuntime {
public:
    struct Limits {
        std::uint64_t instructionsPerCall = 1'000'000; // loading the chunk gets the same budget
        std::size_t memoryBytes = std::size_t{8} << 20;
    };

    HotPatchRuntime();
    explicit HotPatchRuntime(Limits limits);
    ~HotPatchRuntime();
    HotPatchRuntime(const HotPatchRuntime&) = delete;
    HotPatchRuntime& operator=(const HotPatchRuntime&) = delete;

    // The runtime the game's hook points ask (one per process, main thread only).
    static HotPatchRuntime& Active();

    // Runs the chunk and takes its hooks in place of the loaded ones. On failure (not text,
    // syntax error, runtime error, budget, memory, no table returned) the loaded patch stays,
    // the reason is logged and returned in `error`.
    bool Load(std::string_view source, std::string_view chunkName, std::string* error = nullptr);
    void Unload();

    bool Loaded() const { return _state != nullptr; }
    // Hooks the patch replaces (switched-off ones included).
    int HookCount() const { return static_cast<int>(_hooks.size()); }
    bool HasHook(std::string_view name) const;

    // The patch's answer for a hook, given the rule's arguments followed by the built-in
    // result; none when no patch replaces it (or it was switched off).
    std::optional<double> Call(std::string_view hook, std::span<const double> arguments);
    std::optional<double> Call(std::string_view hook, std::initializer_list<double> arguments) {
        return Call(hook, std::span<const double>(arguments.begin(), arguments.size()));
    }
    // The same for rules that answer whole numbers: a fraction or a value outside int is a
    // wrong answer.
    std::optional<int> CallInt(std::string_view hook, std::initializer_list<double> arguments);

private:
    struct Hook {
        std::string name;
        int reference = 0;
        bool switchedOff = false;
    };
    struct State;

    static int CollectHooks(lua_State* L);
    Hook* FindHook(std::string_view name);
    void SwitchOff(Hook& hook, std::string_view why);

    Limits _limits;
    std::unique_ptr<State> _state;
    std::vector<Hook> _hooks;
};

} // namespace Engine
