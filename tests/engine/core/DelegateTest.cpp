/*
 * Checks what an Engine::Delegate can bind (a method on an object, a free function, or a lambda
 * keyed by an owner's address), how it is called and when two of them are equal. The call tests
 * bind a target, invoke it and read a counter; the targets add different amounts, so the total
 * shows which one ran. The equality table covers the comparison that lets a subscriber rebuild its
 * callback and find it again. The remaining cases fix what null and empty input give: an empty
 * delegate, or an exception.
 */
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Base {
    virtual ~Base() = default;
    int calls = 0;
    void OnTick() { ++calls; }
    void OnOther() { calls += 100; }
    virtual void OnVirtual() { calls += 10; }
    int Read() const { return calls; }
};

struct Derived : Base {
    void OnVirtual() override { calls += 20; }
};

int freeCalls = 0;
void FreeTick() {
    ++freeCalls;
}
void OtherFreeTick() {
    freeCalls += 100;
}

using Action = Engine::Delegate<void()>;

TEST(DelegateTest, EmptyDelegateIsFalseAndThrowsWhenCalled) {
    Action empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty, Action(nullptr));
    EXPECT_THROW(empty(), std::bad_function_call);
}

TEST(DelegateTest, CallsTheBoundMethodFreeFunctionOrKeyedLambda) {
    Base object;
    Action{&object, &Base::OnTick}();
    EXPECT_EQ(object.calls, 1);

    // The counter is a global shared by the whole file, so it is reset before it is read.
    freeCalls = 0;
    Action{&FreeTick}();
    EXPECT_EQ(freeCalls, 1);

    int hits = 0;
    // The object's address is only the key here; the lambda receives nothing from it.
    Action{&object, [&hits] { ++hits; }}();
    EXPECT_EQ(hits, 1);
}

TEST(DelegateTest, VirtualMethodDispatchesOnTheDynamicType) {
    Derived object;
    // Named through Base but bound to a Derived, the call must add 20 (the override) and not 10.
    Action{&object, &Base::OnVirtual}();
    EXPECT_EQ(object.calls, 20);
}

TEST(DelegateTest, ConstMethodOnConstObjectReturnsValue) {
    Base object;
    object.calls = 7;
    const Base& view = object;
    Engine::Delegate<int()> read(&view, &Base::Read);
    EXPECT_EQ(read(), 7);
}

TEST(DelegateTest, ArgumentsAndResultsPassThrough) {
    struct Adder {
        int Add(int a, const std::string& b) { return a + static_cast<int>(b.size()); }
    } adder;
    Engine::Delegate<int(int, const std::string&)> add(&adder, &Adder::Add);
    EXPECT_EQ(add(2, "abc"), 5);
}

// Equality decides whether a subscriber can find its callback again.
TEST(DelegateTest, EqualityTable) {
    Base a;
    Base b;
    Derived d;
    int one = 0;
    struct Case {
        const char* what;
        Action left;
        Action right;
        bool equal;
    };
    // For keyed lambdas the owner alone decides: two different lambdas under the same owner count
    // as equal, even when only one has a capture. Code that needs to tell two such callbacks apart
    // must give them different owners.
    const Case cases[] = {
        {"same method, same object", {&a, &Base::OnTick}, {&a, &Base::OnTick}, true},
        {"same method, other object", {&a, &Base::OnTick}, {&b, &Base::OnTick}, false},
        {"other method, same object", {&a, &Base::OnTick}, {&a, &Base::OnOther}, false},
        {"virtual method, same object", {&d, &Base::OnVirtual}, {&d, &Base::OnVirtual}, true},
        {"derived pointer vs base pointer",
         {&d, &Base::OnTick},
         {static_cast<Base*>(&d), &Base::OnTick},
         true},
        {"same free function", {&FreeTick}, {&FreeTick}, true},
        {"other free function", {&FreeTick}, {&OtherFreeTick}, false},
        {"keyed lambdas, same owner", {&a, [] {}}, {&a, [&one] { ++one; }}, true},
        {"keyed lambdas, other owner", {&a, [] {}}, {&b, [] {}}, false},
        {"keyed lambda vs method of owner", {&a, [] {}}, {&a, &Base::OnTick}, false},
        {"empty vs bound", {}, {&a, &Base::OnTick}, false},
        {"empty vs empty", {}, {}, true},
    };
    // Compared both ways round, since equality has to be symmetric.
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
        EXPECT_EQ(c.right == c.left, c.equal) << c.what;
    }
}

TEST(DelegateTest, CopiesCompareEqualAndShareLargeCaptures) {
    Base owner;
    auto counter = std::make_shared<int>(0);
    std::string big(64, 'x'); // too large to be held inline
    // Copy and original add to the same counter through the shared pointer, 64 each, hence 128.
    Action original(&owner, [counter, big] { *counter += static_cast<int>(big.size()); });
    Action copy = original;
    EXPECT_EQ(copy, original);
    copy();
    original();
    EXPECT_EQ(*counter, 128);
}

TEST(DelegateTest, KeyedCallbackNeedsAnOwner) {
    // The owner is the callback's only identity, so a null one is an error, whereas a null object
    // with a method gives an empty delegate.
    EXPECT_THROW(Action(static_cast<const void*>(nullptr), [] {}), std::invalid_argument);
}

TEST(DelegateTest, NullObjectOrFunctionGivesEmptyDelegate) {
    Base* none = nullptr;
    void (*noFunction)() = nullptr;
    EXPECT_FALSE(Action(none, &Base::OnTick));
    EXPECT_FALSE(Action(noFunction));
}

} // namespace
