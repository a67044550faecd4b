/*
 * Checks that handlers may subscribe and unsubscribe while their event is being invoked: a removal
 * takes effect at once, while an addition waits for the next call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event.hpp"

namespace {

TEST(Event, CallsInSubscriptionOrderAndIsSafeToChangeDuringACall) {
    engine::Event<int> event;
    std::vector<int> calls;
    engine::EventToken second = 0;
    event.Subscribe([&](int v) {
        calls.push_back(10 + v);
        event.Unsubscribe(second);                        // removed before it is reached
        event.Subscribe([&](int w) { calls.push_back(30 + w); });  // first called next time
    });
    second = event.Subscribe([&](int v) { calls.push_back(20 + v); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{11}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{12, 32}));
    // Each of the two calls added a handler, which with the first makes three; the one added
    // during the second call has not run yet.
    EXPECT_EQ(event.Count(), 3u);
    event.Clear();
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{12, 32}));
}

TEST(Event, UnsubscribeItselfDuringItsOwnCall) {
    engine::Event<> event;
    int calls = 0;
    engine::EventToken token = 0;
    token = event.Subscribe([&] {
        ++calls;
        event.Unsubscribe(token);
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
