/*
 * Checks a callable wrapper that can own move-only captures: how moving, reassigning and clearing
 * it pass on or end a capture, how empty targets behave, and when the scheduler releases the work
 * it was given. Destruction is seen from outside through a live count and a weak pointer.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core_probe.hpp"
#include "engine/core/inline_function.hpp"

namespace qv::test {
namespace {

// Counts the live copies of a capture, so a lost or doubled destruction shows.
struct Tracked {
    static inline int alive = 0;
    int value;
    explicit Tracked(int v) : value(v) { ++alive; }
    // A moved-from object still counts until its own destructor runs, so the count stays at one
    // only if moving the wrapper also destroys the source capture.
    Tracked(Tracked&& o) noexcept : value(o.value) { ++alive; }
    ~Tracked() { --alive; }
};

TEST(InlineFunctionTest, HoldsMoveOnlyCapturesAndDestroysEachOnce) {
    Tracked::alive = 0;
    {
        InlineFunction<int(int)> f = [t = Tracked(40), p = std::make_unique<int>(2)](int x) { return t.value + *p + x; };
        EXPECT_EQ(Tracked::alive, 1);
        InlineFunction<int(int)> g = std::move(f);
        EXPECT_FALSE(f);
        EXPECT_EQ(Tracked::alive, 1);
        // The capture survived the move: 40 + 2 + 0 = 42.
        EXPECT_EQ(g(0), 42);
        InlineFunction<int(int)> h = [t = Tracked(1)](int x) { return t.value * x; };
        EXPECT_EQ(Tracked::alive, 2);
        h = std::move(g);  // h's old capture goes, g's moves in
        EXPECT_EQ(Tracked::alive, 1);
        EXPECT_EQ(h(1), 43);
        h = nullptr;
        EXPECT_EQ(Tracked::alive, 0);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(InlineFunctionTest, EmptyTargetsStayEmptyAndCallingOneThrows) {
    InlineFunction<void()> none;
    // The std::function is a real object but has no target, so storing it blindly would make the
    // wrapper test true.
    InlineFunction<void()> fromEmptyFunction = std::function<void()>();
    void (*nullPointer)() = nullptr;
    InlineFunction<void()> fromNullPointer = nullPointer;
    EXPECT_FALSE(none);
    EXPECT_FALSE(fromEmptyFunction);
    EXPECT_FALSE(fromNullPointer);
    EXPECT_THROW(none(), std::bad_function_call);
}

class SchedulerCallbackTest : public ::testing::Test, public CoreFixture {};

TEST_F(SchedulerCallbackTest, ScheduledCapturesLiveUntilTheWorkEnds) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    int ran = 0;
    // The token is moved into the closure, so watch expires exactly when the scheduler drops the
    // work. Its value is 0, so each run adds 5, giving 1 + 5 + 5 = 11 after two ticks.
    RoutineHandle every = engine.scheduler().Every(0.1, [t = std::move(token), p = std::make_unique<int>(5), &ran] {
        ran += *p + *t;
    });
    engine.scheduler().After(0.05, [q = std::make_unique<int>(1), &ran] { ran += *q; });
    engine.Tick(0.1);
    engine.Tick(0.1);
    EXPECT_EQ(ran, 11);  // once the After, twice the Every
    EXPECT_FALSE(watch.expired());
    every.Stop();
    EXPECT_TRUE(watch.expired());  // stopping lets go of what the work held
    engine.Tick(0.1);
    EXPECT_EQ(ran, 11);
}

}  // namespace
}  // namespace qv::test
