#pragma once

#include <chrono>
#include <cstddef>
#include <limits>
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
// collectgarbage; print writes to the engine log), a string library cut to what numeric rules
// need (byte, char, format, len, lower, upper, rep, reverse, sub: no pattern matching, whose
// backtracking has no bound even on short texts, and no binary packing), table (without move),
// math (random draws from the engine's seeded source) and utf8; no io, os, package, debug or
// coroutines, and only text chunks.
//
// No library call may cost without bound: string.rep's result is capped at kMaxTextBytes, and
// the rest run in time linear in what they are given, which the memory cap bounds. Every call
// runs under an instruction budget and a wall-clock budget, both checked every thousand
// instructions; once either is spent, pcall and xpcall hand the error on instead of catching
// it, so a patch cannot swallow it. A hook that errors, overruns a budget (even inside one long
// library call, found when it returns) or answers anything but a finite number the rule's type
// can hold is logged once and switched off: the built-in rule serves from then on.
//
// Only signed patches reach this class (PatchSignature); the sandbox is a second wall, not
// the first.
class HotPatchRuntime {
public:
    struct Limits {
        std::uint64_t instructionsPerCall = 1'000'000; // loading the chunk gets the same budgets
        std::size_t memoryBytes = std::size_t{8} << 20;
        std::chrono::milliseconds timePerCall{100};
    };
    // The longest text string.rep makes.
    static constexpr std::size_t kMaxTextBytes = std::size_t{64} << 10;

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
    // The same for rules that answer a float: a finite number beyond float's range is a wrong
    // answer (it would turn into an infinity).
    std::optional<float> CallFloat(std::string_view hook, std::initializer_list<double> arguments);
    // The same for rules that answer whole numbers: a fraction or a value outside [low, high]
    // (by default int's range) is a wrong answer.
    std::optional<int> CallInt(std::string_view hook, std::initializer_list<double> arguments,
                               int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max());

    // The budget the running call has spent, if one is (the sandbox's pcall asks).
    static const char* SpentBudget(lua_State* L);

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
