#include "engine/hotpatch/HotPatchRuntime.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <lua.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Engine {

namespace {

// The count hook fires every this many instructions; the budget is spent in these steps.
constexpr int kCountStep = 1000;

// Reads the error on top of the stack without converting it (a conversion could allocate
// outside protected mode).
std::string ErrorText(lua_State* L) {
    if (lua_type(L, -1) == LUA_TSTRING) return lua_tostring(L, -1);
    return std::string("(an error object of type ") + luaL_typename(L, -1) + ")";
}

} // namespace

struct HotPatchRuntime::State {
    lua_State* lua = nullptr;
    std::size_t memoryUsed = 0;
    std::size_t memoryCap = 0;
    std::int64_t instructionsLeft = 0;
    std::chrono::steady_clock::time_point deadline;
    const char* spent = nullptr; // which budget ran out during this call, if one did

    ~State() {
        if (lua != nullptr) lua_close(lua);
    }

    static State& Of(lua_State* L) {
        void* self = nullptr;
        lua_getallocf(L, &self);
        return *static_cast<State*>(self);
    }

    // Lua's allocator with a cap: a request past it fails, which Lua raises as a memory error.
    static void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
        auto& state = *static_cast<State*>(self);
        if (block == nullptr) oldSize = 0; // then oldSize names the kind of object, not a size
        if (newSize == 0) {
            std::free(block);
            state.memoryUsed -= oldSize;
            return nullptr;
        }
        if (newSize > oldSize && state.memoryUsed - oldSize + newSize > state.memoryCap) return nullptr;
        void* grown = std::realloc(block, newSize);
        if (grown != nullptr) state.memoryUsed = state.memoryUsed - oldSize + newSize;
        return grown;
    }

    static void CountInstructions(lua_State* L, lua_Debug*) {
        State& state = Of(L);
        state.instructionsLeft -= kCountStep;
        if (state.instructionsLeft <= 0) state.spent = "instruction budget spent";
        else if (std::chrono::steady_clock::now() >= state.deadline) state.spent = "time budget spent";
        if (state.spent != nullptr) luaL_error(L, "%s", state.spent);
    }

    void Budget(const Limits& limits) {
        instructionsLeft = static_cast<std::int64_t>(
            std::min<std::uint64_t>(limits.instructionsPerCall, std::numeric_limits<std::int64_t>::max()));
        deadline = std::chrono::steady_clock::now() + limits.timePerCall;
        spent = nullptr;
    }
    // The budget a call that has returned overran, if any (a long library call is seen here).
    const char* Overrun() {
        if (spent == nullptr && std::chrono::steady_clock::now() > deadline) spent = "time budget spent";
        return spent;
    }
};

namespace {

// print, to the engine log. The line is built in a Lua buffer: a __tostring that errors
// unwinds this frame, so no C++ object may live across those calls.
int PrintToLog(lua_State* L) {
    const int count = lua_gettop(L);
    luaL_Buffer line;
    luaL_buffinit(L, &line);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) luaL_addchar(&line, '\t');
        luaL_tolstring(L, i, nullptr);
        luaL_addvalue(&line);
    }
    luaL_pushresult(&line);
    Log::Info(std::string("patch: ") + lua_tostring(L, -1));
    return 0;
}

// math.random on the engine's seeded source, so patched rules replay like the rest of a run.
int RandomFromEngine(lua_State* L) {
    const int count = lua_gettop(L);
    if (count == 0) {
        lua_pushnumber(L, std::min(Random::Value(), std::nextafter(1.0f, 0.0f)));
        return 1;
    }
    lua_Integer low = 1;
    lua_Integer high = luaL_checkinteger(L, 1);
    if (count >= 2) {
        low = high;
        high = luaL_checkinteger(L, 2);
    }
    luaL_argcheck(L, low <= high, count, "interval is empty");
    luaL_argcheck(L, low >= std::numeric_limits<int>::min() && high < std::numeric_limits<int>::max(), count,
                  "interval too large");
    lua_pushinteger(L, Random::Range(static_cast<int>(low), static_cast<int>(high) + 1));
    return 1;
}

// setmetatable that refuses finalizers: Lua runs __gc with the count hook off, so a
// finalizer could escape the instruction budget.
int SetMetatableWithoutFinalizer(lua_State* L) {
    if (lua_istable(L, 2) && lua_getfield(L, 2, "__gc") != LUA_TNIL) {
        return luaL_error(L, "finalizers (__gc) are not allowed in patches");
    }
    lua_settop(L, 2);
    luaL_checktype(L, 1, LUA_TTABLE);
    luaL_argexpected(L, lua_isnoneornil(L, 2) || lua_istable(L, 2), 2, "nil or table");
    if (luaL_getmetafield(L, 1, "__metatable") != LUA_TNIL)
        return luaL_error(L, "cannot change a protected metatable");
    lua_setmetatable(L, 1);
    return 1;
}

// pcall and xpcall, except that a spent budget is handed on: a patch may not catch it and
// loop on. The original function is the closure's upvalue.
int ProtectedCallKeepingBudgets(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    if (const char* spent = HotPatchRuntime::SpentBudget(L)) return luaL_error(L, "%s", spent);
    return lua_gettop(L);
}

// string.rep with its result capped: rep("", 2^53) alone would loop for ever in one call.
int CappedRepeat(lua_State* L) {
    std::size_t length = 0;
    std::size_t separatorLength = 0;
    luaL_checklstring(L, 1, &length);
    const lua_Integer count = luaL_checkinteger(L, 2);
    luaL_optlstring(L, 3, "", &separatorLength);
    constexpr auto cap = static_cast<lua_Integer>(HotPatchRuntime::kMaxTextBytes);
    if (count > 0) {
        const auto each = static_cast<lua_Integer>(length + separatorLength);
        if (count > cap || (each > 0 && count > cap / each))
            return luaL_error(L, "string.rep would make more than %d bytes", static_cast<int>(cap));
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// Replaces table[name] by a closure of `function` over the original.
void WrapField(lua_State* L, const char* table, const char* name, lua_CFunction function) {
    if (table != nullptr) lua_getglobal(L, table);
    else lua_pushglobaltable(L);
    lua_getfield(L, -1, name);
    lua_pushcclosure(L, function, 1);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

void RemoveFields(lua_State* L, const char* table, std::initializer_list<const char*> names) {
    lua_getglobal(L, table);
    for (const char* name : names) {
        lua_pushnil(L);
        lua_setfield(L, -2, name);
    }
    lua_pop(L, 1);
}

int OpenSandbox(lua_State* L) {
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(L, library.name, library.func, 1);
        lua_pop(L, 1);
    }
    for (const char* removed : {"dofile", "loadfile", "load", "require", "collectgarbage"}) {
        lua_pushnil(L);
        lua_setglobal(L, removed);
    }
    lua_register(L, "print", PrintToLog);
    lua_register(L, "setmetatable", SetMetatableWithoutFinalizer);

    // Texts' methods (("x"):rep(3)) read this same table, so they lose the same functions.
    RemoveFields(L, LUA_STRLIBNAME, {"dump", "find", "gmatch", "gsub", "match", "pack", "packsize", "unpack"});
    WrapField(L, LUA_STRLIBNAME, "rep", CappedRepeat);
    RemoveFields(L, LUA_TABLIBNAME, {"move"}); // moves any index range in one call
    WrapField(L, nullptr, "pcall", ProtectedCallKeepingBudgets);
    WrapField(L, nullptr, "xpcall", ProtectedCallKeepingBudgets);

    lua_getglobal(L, LUA_MATHLIBNAME);
    lua_pushcfunction(L, RandomFromEngine);
    lua_setfield(L, -2, "random");
    lua_pushnil(L);
    lua_setfield(L, -2, "randomseed");
    lua_pop(L, 1);
    return 0;
}

} // namespace

HotPatchRuntime::HotPatchRuntime() : HotPatchRuntime(Limits{}) {}

HotPatchRuntime::HotPatchRuntime(Limits limits) : _limits(limits) {}

HotPatchRuntime::~HotPatchRuntime() = default;

HotPatchRuntime& HotPatchRuntime::Active() {
    static HotPatchRuntime runtime;
    return runtime;
}

bool HotPatchRuntime::Load(std::string_view source, std::string_view chunkName, std::string* error) {
    auto refuse = [&](std::string why) {
        Log::Warning("hot-fix patch " + std::string(chunkName) + " refused: " + why);
        if (error != nullptr) *error = std::move(why);
        return false;
    };

    auto state = std::make_unique<State>();
    state->memoryCap = _limits.memoryBytes;
    state->lua = lua_newstate(&State::Allocate, state.get());
    if (state->lua == nullptr) return refuse("no memory for the patch state");
    lua_State* L = state->lua;
    lua_sethook(L, &State::CountInstructions, LUA_MASKCOUNT, kCountStep);

    state->Budget(_limits);
    lua_pushcfunction(L, OpenSandbox);
    if (lua_pcall(L, 0, 0, 0) != LUA_OK) return refuse("sandbox: " + ErrorText(L));

    const std::string name = "=" + std::string(chunkName);
    if (luaL_loadbufferx(L, source.data(), source.size(), name.c_str(), "t") != LUA_OK) {
        return refuse(ErrorText(L));
    }
    state->Budget(_limits);
    if (lua_pcall(L, 0, 1, 0) != LUA_OK) return refuse(ErrorText(L));
    if (const char* spent = state->Overrun()) return refuse(spent);
    if (!lua_istable(L, -1)) return refuse("the patch returns no table of hooks");

    std::vector<Hook> hooks;
    lua_pushcfunction(L, &HotPatchRuntime::CollectHooks);
    lua_insert(L, -2);
    lua_pushlightuserdata(L, &hooks);
    if (lua_pcall(L, 2, 0, 0) != LUA_OK) return refuse(ErrorText(L));

    _state = std::move(state);
    _hooks = std::move(hooks);
    return true;
}

int HotPatchRuntime::CollectHooks(lua_State* L) {
    // Runs protected, so a memory error while taking references is an ordinary refusal. No
    // C++ object lives across a Lua call here: an error unwinds this frame without destructors.
    auto* hooks = static_cast<std::vector<Hook>*>(lua_touserdata(L, 2));
    lua_settop(L, 1);
    lua_pushnil(L);
    while (lua_next(L, 1) != 0) {
        // Key at -2, value at -1; only string keys naming functions are hooks.
        if (lua_type(L, -2) == LUA_TSTRING && lua_isfunction(L, -1)) {
            const int reference = luaL_ref(L, LUA_REGISTRYINDEX);
            hooks->push_back({lua_tostring(L, -1), reference, false});
        } else {
            Log::Warning("hot-fix patch: an entry that is no named function is ignored");
            lua_pop(L, 1);
        }
    }
    return 0;
}

void HotPatchRuntime::Unload() {
    _hooks.clear();
    _state.reset();
}

bool HotPatchRuntime::HasHook(std::string_view name) const {
    for (const Hook& hook : _hooks) {
        if (hook.name == name) return true;
    }
    return false;
}

HotPatchRuntime::Hook* HotPatchRuntime::FindHook(std::string_view name) {
    for (Hook& hook : _hooks) {
        if (hook.name == name) return hook.switchedOff ? nullptr : &hook;
    }
    return nullptr;
}

void HotPatchRuntime::SwitchOff(Hook& hook, std::string_view why) {
    hook.switchedOff = true;
    Log::Warning("hot-fix hook " + hook.name + " switched off (" + std::string(why) +
                 "); the built-in rule serves");
}

std::optional<double> HotPatchRuntime::Call(std::string_view name, std::span<const double> arguments) {
    if (_hooks.empty()) return std::nullopt;
    Hook* hook = FindHook(name);
    if (hook == nullptr) return std::nullopt;

    lua_State* L = _state->lua;
    if (!lua_checkstack(L, static_cast<int>(arguments.size()) + 1)) return std::nullopt;
    lua_rawgeti(L, LUA_REGISTRYINDEX, hook->reference);
    for (double argument : arguments)
        lua_pushnumber(L, argument);
    _state->Budget(_limits);
    if (lua_pcall(L, static_cast<int>(arguments.size()), 1, 0) != LUA_OK) {
        SwitchOff(*hook, ErrorText(L));
        lua_pop(L, 1);
        return std::nullopt;
    }
    if (const char* spent = _state->Overrun()) {
        lua_pop(L, 1);
        SwitchOff(*hook, spent);
        return std::nullopt;
    }
    const bool isNumber = lua_type(L, -1) == LUA_TNUMBER;
    const double answer = isNumber ? lua_tonumber(L, -1) : 0.0;
    const std::string kind = isNumber ? "" : luaL_typename(L, -1);
    lua_pop(L, 1);
    if (!isNumber) {
        SwitchOff(*hook, "answered a " + kind + ", not a number");
        return std::nullopt;
    }
    if (!std::isfinite(answer)) {
        SwitchOff(*hook, "answered a number that is not finite");
        return std::nullopt;
    }
    return answer;
}

std::optional<float> HotPatchRuntime::CallFloat(std::string_view name, std::initializer_list<double> arguments) {
    const std::optional<double> answer = Call(name, arguments);
    if (!answer) return std::nullopt;
    if (std::fabs(*answer) > static_cast<double>(std::numeric_limits<float>::max())) {
        if (Hook* hook = FindHook(name)) SwitchOff(*hook, "answered a number beyond the range of float");
        return std::nullopt;
    }
    return static_cast<float>(*answer);
}

std::optional<int> HotPatchRuntime::CallInt(std::string_view name, std::initializer_list<double> arguments, int low,
                                            int high) {
    const std::optional<double> answer = Call(name, arguments);
    if (!answer) return std::nullopt;
    if (*answer != std::trunc(*answer) || *answer < low || *answer > high) {
        if (Hook* hook = FindHook(name))
            SwitchOff(*hook, "answered a number that is no whole number in " + std::to_string(low) + ".." +
                                 std::to_string(high));
        return std::nullopt;
    }
    return static_cast<int>(*answer);
}

const char* HotPatchRuntime::SpentBudget(lua_State* L) {
    return State::Of(L).spent;
}

} // namespace Engine
