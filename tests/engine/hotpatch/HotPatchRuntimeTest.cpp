/*
 * Runs small Lua patches through HotPatchRuntime and checks what their hooks answer, which patches
 * are refused and when a hook is switched off. A patch is Lua source returning a table from rule
 * names to functions: Load runs the source, then Call, CallInt and CallFloat pass numbers to a
 * hook and give an empty optional when the built-in rule has to serve. Two table-driven suites
 * hold the refused patches and the wrong hooks, one per row, under the same limits of 100,000
 * instructions and 1 MiB. Both also check that what worked before, an earlier patch or a
 * neighbouring hook, still answers afterwards.
 */
#include "engine/hotpatch/HotPatchRuntime.h"

#include <lua.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Engine::HotPatchRuntime;
using Engine::LogCapture;
using Engine::LogLevel;

constexpr const char* kRadius = "GameConfig.GetPlayerCashPileRadius";

// A patch whose one hook answers with the given Lua expression over (addition, builtIn).
std::string PatchAnswering(const std::string& body) {
    // The rule name holds a dot, so it has to be a bracketed string key; Lua takes only plain
    // identifiers as bare keys. The body must bring its own return, or the hook answers nothing.
    return "return { [\"" + std::string(kRadius) + "\"] = function(addition, builtIn) " + body + " end }";
}

// Compiles a chunk to Lua's binary form, as a precompiled patch would arrive.
std::string BinaryChunk(const char* source) {
    // A bare state without libraries is enough, since the chunk is compiled here and never run.
    lua_State* L = luaL_newstate();
    EXPECT_EQ(luaL_loadstring(L, source), LUA_OK);
    std::string bytes;
    // Lua hands the binary form out in pieces, so the writer appends each one. The lambda captures
    // nothing because it must convert to a plain C function pointer; the string reaches it through
    // the untyped last parameter. Returning 0 tells Lua to go on.
    lua_dump(
        L,
        [](lua_State*, const void* data, size_t size, void* out) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
            return 0;
        },
        &bytes, 0);
    // The string owns its copy of the bytes, so it outlives the state.
    lua_close(L);
    return bytes;
}

TEST(HotPatchRuntime, AnswersTheHooksThePatchReplacesAndNoOthers) {
    HotPatchRuntime runtime;
    EXPECT_FALSE(runtime.Call(kRadius, {0.5, 3.0})); // nothing loaded: the built-in rule serves

    ASSERT_TRUE(runtime.Load(R"(
        local function twice(addition, builtIn) return builtIn * 2 end
        return {
            ["GameConfig.GetPlayerCashPileRadius"] = twice,
            ["LoadResourceController.GetABoxMoney"] = function(builtIn) return builtIn + 100 end,
            note = "not a hook",
        })",
                             "test"));
    // The table has three entries, but note holds a text and not a function, so it is skipped
    // without spoiling the load.
    EXPECT_EQ(runtime.HookCount(), 2);
    // The arguments arrive in the order given: addition is 0.5 and builtIn is 3.0, so twice
    // answers 6.0.
    EXPECT_EQ(runtime.Call(kRadius, {0.5, 3.0}), 6.0);
    EXPECT_EQ(runtime.CallInt("LoadResourceController.GetABoxMoney", {150}), 250);
    // A rule the patch does not name gives an empty optional, not 0, so the caller can tell "no
    // answer" from an answer of zero.
    EXPECT_FALSE(runtime.Call("GameConfig.GetPlayerCleaningTime", {0, 1}));

    runtime.Unload();
    EXPECT_FALSE(runtime.Call(kRadius, {0.5, 3.0}));
}

// The source is a std::string and not a C string because a binary chunk can hold zero bytes, which
// would cut a C string short.
struct RefusedCase {
    const char* name;
    std::string source;
    const char* reason; // a fragment of the logged reason
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// its type. Without it a failing row would be printed as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedPatchTest : public testing::TestWithParam<RefusedCase> {};

// Every refusal leaves the patch loaded before it in place.
TEST_P(RefusedPatchTest, IsRefusedWithItsReasonAndTheLoadedPatchStays) {
    // The low limits make the endless loop and the memory row end quickly, yet leave room for the
    // good patch loaded next.
    HotPatchRuntime runtime(HotPatchRuntime::Limits{100'000, std::size_t{1} << 20});
    ASSERT_TRUE(runtime.Load(PatchAnswering("return builtIn + 1"), "good"));

    LogCapture log;
    std::string error;
    EXPECT_FALSE(runtime.Load(GetParam().source, "bad", &error));
    // The specific reason is looked for in the error text; the log is only asked for the general
    // word "refused".
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused"));
    // Hook input 1 gives 1 + 1 = 2.0 only while the good patch is still in place. Had the refused
    // load cleared the hooks first, the optional would be empty.
    EXPECT_EQ(runtime.Call(kRadius, {0, 1}), 2.0);
}

// The library rows make their call before a valid "return {}", so only the call itself can cause
// the refusal. The memory row has to reach its cap before its instruction budget: a table grows by
// doubling, and at 16 bytes a slot 65,536 slots already fill 1 MiB. That growth is due after about
// 32,800 elements, at a few instructions or fewer each.
INSTANTIATE_TEST_SUITE_P(
    HotPatchRuntime, RefusedPatchTest,
    testing::Values(
        RefusedCase{"BinaryChunk", BinaryChunk("return {}"), "binary"},
        RefusedCase{"SyntaxError", "return {", "expected"},
        RefusedCase{"NoTableReturned", "return 5", "no table"},
        RefusedCase{"OsExecute", "os.execute('true') return {}", "os"},
        RefusedCase{"IoOpen", "io.open('/etc/passwd') return {}", "io"},
        RefusedCase{"Require", "require('socket') return {}", "require"},
        RefusedCase{"Load", "load('return 1')() return {}", "load"},
        RefusedCase{"Dofile", "dofile('/tmp/x.lua') return {}", "dofile"},
        RefusedCase{"StringDump", "string.dump(print) return {}", "dump"},
        RefusedCase{"Debug", "debug.sethook() return {}", "debug"},
        RefusedCase{"Package", "package.loadlib('x', 'y') return {}", "package"},
        RefusedCase{"CollectGarbage", "collectgarbage('stop') return {}", "collectgarbage"},
        RefusedCase{"Finalizer", "setmetatable({}, {__gc = function() while true do end end}) return {}",
                    "__gc"},
        RefusedCase{"EndlessLoop", "while true do end", "budget"},
        RefusedCase{"MemoryHog", "local t = {} for i = 1, 1e7 do t[i] = i end return {}", "memory"}),
    [](const auto& info) { return std::string(info.param.name); });

// The body is placed inside function(a, b) ... end, so it may use both parameters. MovesAHugeRange
// ends in "return b", which would be a good answer if the move before it were let through.
struct WrongHookCase {
    const char* name;
    const char* body;
};

void PrintTo(const WrongHookCase& c, std::ostream* out) {
    *out << c.name;
}

class WrongHookTest : public testing::TestWithParam<WrongHookCase> {};

TEST_P(WrongHookTest, IsSwitchedOffOnceAndTheBuiltInRuleServes) {
    // The patch carries a second, well-behaved hook to show that switching off works per hook and
    // not per patch.
    HotPatchRuntime runtime(HotPatchRuntime::Limits{100'000, std::size_t{1} << 20});
    ASSERT_TRUE(runtime.Load("return { [\"" + std::string(kRadius) + "\"] = function(a, b) " +
                                 GetParam().body + " end, other = function(a, b) return b end }",
                             "test"));
    LogCapture log;
    // The clock starts after the load, so only the first call is timed. Some rows spend their
    // effort inside one library function, where Lua counts no instructions; the time limit catches
    // those if they are let run.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(runtime.Call(kRadius, {0, 1}));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "switched off within its budget";
    // The second call must find the hook already off. If it ran the hook again, a second warning
    // would be logged and the count below would be 2.
    EXPECT_FALSE(runtime.Call(kRadius, {0, 1}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "switched off and logged once";
    EXPECT_EQ(runtime.Call("other", {0, 4}), 4.0) << "other hooks go on";
}

// Repeating an empty text 2^53 times yields no characters, so a limit on length alone would not
// stop it. The 80,000 characters of ('ab'):rep(40000) are well within 1 MiB, so memory does not
// stop those either. The backtracking row tries to split 3,000 letters among twelve "a*" parts
// before a "b" that never comes. In the pcall rows the script catches errors and loops again, so a
// spent budget must end the hook even when its error is caught.
INSTANTIATE_TEST_SUITE_P(HotPatchRuntime, WrongHookTest,
                         testing::Values(WrongHookCase{"Errors", "error('broken')"},
                                         WrongHookCase{"EndlessLoop", "while true do end"},
                                         WrongHookCase{"AnswersAString", "return 'wide'"},
                                         WrongHookCase{"AnswersNothing", "return"},
                                         WrongHookCase{"AnswersNaN", "return 0/0"},
                                         WrongHookCase{"AnswersInfinity", "return math.huge"},
                                         WrongHookCase{"CallsIo", "return io.read()"},
                                         WrongHookCase{"RepeatsNothingTwoToThe53Times",
                                                       "return #string.rep('', 2^53)"},
                                         WrongHookCase{"RepeatsPastTheTextCap", "return #('ab'):rep(40000)"},
                                         WrongHookCase{"BacktrackingPattern",
                                                       "return #string.rep('a', 3000):match(string.rep('a*', 12) .. 'b')"},
                                         WrongHookCase{"PatternAsMethod", "return ('aaa'):find('a*')"},
                                         WrongHookCase{"MovesAHugeRange", "table.move({}, 1, 2^53, 2) return b"},
                                         WrongHookCase{"PcallSwallowsTheBudget",
                                                       "while true do pcall(function() while true do end end) end"},
                                         WrongHookCase{"XpcallSwallowsTheBudget",
                                                       "while true do xpcall(function() while true do end end, "
                                                       "function() return 0 end) end"},
                                         WrongHookCase{"NestedPcalls",
                                                       "while true do pcall(pcall, function() while true do end end) end"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HotPatchRuntime, WholeNumberRulesRefuseFractionsAndValuesBeyondInt) {
    // 2.5 has a fraction. 2^40 is whole, but 1,099,511,627,776 is far past the 2,147,483,647 a
    // 32-bit int holds.
    for (const char* answer : {"return 2.5", "return 2^40"}) {
        HotPatchRuntime runtime;
        ASSERT_TRUE(runtime.Load("return { money = function(b) " + std::string(answer) + " end }", "test"));
        LogCapture log;
        EXPECT_FALSE(runtime.CallInt("money", {1})) << answer;
        // Call has no whole-number rule and would accept 2.5, so an empty answer here shows that
        // the hook is off and not merely refused again.
        EXPECT_FALSE(runtime.Call("money", {1})) << "switched off after the wrong answer: " << answer;
    }
    HotPatchRuntime runtime;
    ASSERT_TRUE(runtime.Load("return { money = function(b) return 3.0 end }", "test"));
    // 3.0 is a float to Lua, but its value is whole, and the value is what counts.
    EXPECT_EQ(runtime.CallInt("money", {1}), 3);
}

// A hook that keeps inside its instruction budget but not its time is switched off when its
// time is up.
TEST(HotPatchRuntime, AHookPastItsTimeBudgetIsSwitchedOff) {
    // At a billion instructions a second, 2^62 of them would take over a century, so only the 20
    // ms can end this loop.
    HotPatchRuntime runtime(HotPatchRuntime::Limits{std::uint64_t{1} << 62, std::size_t{1} << 20,
                                                    std::chrono::milliseconds(20)});
    ASSERT_TRUE(runtime.Load(PatchAnswering("while true do end"), "slow"));
    LogCapture log;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(runtime.Call(kRadius, {0, 1}));
    // The bound is 25 times the budget, which leaves room for a slow or busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "time budget spent"));
    EXPECT_FALSE(runtime.Call(kRadius, {0, 1})) << "switched off";
}

// Answers are checked against what the rule's type holds: a float rule's answer must not turn
// into an infinity, a whole-number rule's must fit the range the caller can take.
TEST(HotPatchRuntime, AnswersOutsideTheRulesRangeSwitchTheHookOff) {
    // The expected value is a double so that one field serves both float and whole-number rules;
    // empty means the answer is refused.
    struct Case {
        const char* answer;
        bool asFloat;
        std::optional<double> taken;
    };
    // The largest float is about 3.4028e38, so 3.4e38 still fits while 1e39 would become infinity.
    // The whole-number rows are called with the range 0 to 100 and show that both ends belong to
    // it: 0 and 100 are taken, -1 and 101 are not.
    const Case cases[] = {
        {"return 1e39", true, std::nullopt},   {"return -1e39", true, std::nullopt},
        {"return 3.4e38", true, 3.4e38},       {"return 2.5", true, 2.5},
        {"return 101", false, std::nullopt},   {"return -1", false, std::nullopt},
        {"return 100", false, 100},            {"return 0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        HotPatchRuntime runtime;
        ASSERT_TRUE(runtime.Load("return { rule = function(b) " + std::string(c.answer) + " end }", "test"));
        LogCapture log;
        std::optional<double> taken;
        if (c.asFloat) {
            if (auto answer = runtime.CallFloat("rule", {1})) taken = *answer;
        } else if (auto answer = runtime.CallInt("rule", {1}, 0, 100)) {
            taken = *answer;
        }
        if (c.taken) {
            ASSERT_TRUE(taken);
            // Both sides are compared as floats, because 3.4e38 is rounded when it is narrowed and
            // would no longer equal the double in the table.
            EXPECT_FLOAT_EQ(static_cast<float>(*taken), static_cast<float>(*c.taken));
        } else {
            EXPECT_FALSE(taken);
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "switched off"));
            // Plain Call is given no range, so it would take 101 or -1; getting nothing shows the
            // hook itself is gone.
            EXPECT_FALSE(runtime.Call("rule", {1})) << "switched off for good";
        }
    }
}

// What numeric rules need of the string library stays.
TEST(HotPatchRuntime, TheStringFunctionsNumericRulesNeedStay) {
    HotPatchRuntime runtime;
    // The repeat gives "ab,ab,ab", upper and sub(1, 5) make it "AB,AB", and format puts "12-" in
    // front. string.char(65, 66) is "AB" and adds the final 2.
    ASSERT_TRUE(runtime.Load(R"(return { rule = function(b)
        local text = string.format("%d-%s", 12, ("ab"):rep(3, ","):upper():sub(1, 5))
        return #text + tonumber(("42"):reverse()) + text:byte(1) + #string.char(65, 66) end })",
                             "test"));
    // "12-AB,AB" has 8 characters; 24 is "42" reversed; "1" is byte 49.
    EXPECT_EQ(runtime.Call("rule", {0}), 8.0 + 24.0 + 49.0 + 2.0);
}

TEST(HotPatchRuntime, RandomDrawsFromTheEngineSeedAndPrintWritesTheLog) {
    const std::string source = R"(
        local draws = {}
        return { roll = function() print("rolling", 6) return math.random(1, 6) * 10 + math.random(3) end })";
    // Each run uses a new runtime and seeds after Load, so nothing drawn during loading can shift
    // the sequence. Lua's own generator would know nothing of this seed, so equal runs show that
    // math.random draws from the engine's.
    auto rolls = [&] {
        HotPatchRuntime runtime;
        EXPECT_TRUE(runtime.Load(source, "dice"));
        Engine::Random::InitState(42);
        std::vector<double> values;
        // A call without an answer becomes -1. Its tens digit is 0, so the range check below
        // reports it.
        for (int i = 0; i < 20; ++i)
            values.push_back(runtime.Call("roll", {}).value_or(-1));
        return values;
    };
    LogCapture log;
    const std::vector<double> first = rolls();
    EXPECT_EQ(first, rolls());
    for (double value : first) {
        // The hook packs two draws into one number: 4 and then 2 give 42, split here into tens 4
        // and ones 2. That covers both the two-argument and the one-argument form of math.random.
        const int tens = static_cast<int>(value) / 10;
        const int ones = static_cast<int>(value) % 10;
        EXPECT_TRUE(tens >= 1 && tens <= 6 && ones >= 1 && ones <= 3) << value;
    }
    // print joins its arguments with a tab, as in plain Lua.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "patch: rolling\t6"));
}

} // namespace
