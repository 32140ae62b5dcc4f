#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/signal.hpp"

// Counts this binary's allocations, so a test can see that raising a signal makes none.
namespace {
thread_local long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace qv::test {
namespace {

TEST(SignalTest, HandlesEndTheirListenerAndRaisingAllocatesNothing) {
    Signal<int> signal;
    std::vector<int> heard;
    heard.reserve(16);
    Subscription a = signal.Add([&](int n) { heard.push_back(n); });
    Subscription b = signal.Add([&](int n) { heard.push_back(-n); });

    const long before = allocations;
    signal.Invoke(1);
    signal.Invoke(2);
    EXPECT_EQ(allocations, before) << "raising a signal allocated";
    EXPECT_EQ(heard, (std::vector<int>{1, -1, 2, -2}));

    b.Cancel();
    EXPECT_FALSE(b.active());
    heard.clear();
    signal.Invoke(3);
    EXPECT_EQ(heard, (std::vector<int>{3}));

    {
        Subscription scoped = signal.Add([&](int n) { heard.push_back(10 * n); });
        EXPECT_EQ(signal.size(), 2u);
    }
    EXPECT_EQ(signal.size(), 1u) << "a handle going out of scope unsubscribes";
}

// A listener that removes itself and adds another while the signal runs: it is not called again,
// and the new one waits for the next raise.
TEST(SignalTest, ChangesDuringARaiseTakeEffectSafely) {
    Signal<> signal;
    int selfCalls = 0, addedCalls = 0;
    Subscription self, added;
    self = signal.Add([&] {
        ++selfCalls;
        self.Cancel();
        added = signal.Add([&] { ++addedCalls; });
    });
    signal.Invoke();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(addedCalls, 0);
    signal.Invoke();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(addedCalls, 1);
}

}  // namespace
}  // namespace qv::test
