#include "engine/Core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace rue::engine {
namespace {

TEST(EventTest, CallsListenersInOrderUntilRemoved) {
    Event<int> event;
    std::string heard;
    event.Invoke(0);  // no listener: nothing happens
    const auto a = event.AddListener([&](int v) { heard += "a" + std::to_string(v); });
    event.AddListener([&](int v) { heard += "b" + std::to_string(v); });
    event.Invoke(1);
    event.RemoveListener(a);
    event.Invoke(2);
    EXPECT_EQ(heard, "a1b1b2");
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(heard, "a1b1b2");
    EXPECT_EQ(event.ListenerCount(), 0u);
}

// Listeners that change the list while it is being called: the call goes on
// over the list it began with, and the change holds from the next call.
TEST(EventTest, ChangesDuringACallTakeEffectFromTheNext) {
    Event<> event;
    std::string heard;
    Event<>::Handle self = 0;
    Event<>::Handle later = 0;
    self = event.AddListener([&] {
        heard += "s";
        event.RemoveListener(self);   // removes itself
        event.RemoveListener(later);  // and one still to come in this call
        event.AddListener([&] { heard += "n"; });
    });
    later = event.AddListener([&] { heard += "l"; });
    event.Invoke();
    EXPECT_EQ(heard, "sl");
    event.Invoke();
    EXPECT_EQ(heard, "sln");
}

TEST(EventTest, AListenerMayEndItsOwnEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->AddListener([&] {
        ++calls;
        event.reset();
    });
    event->AddListener([&] { ++calls; });
    event->Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event, nullptr);
}

TEST(EventTest, ACopyKeepsItsOwnListeners) {
    Event<> original;
    int first = 0;
    int second = 0;
    original.AddListener([&] { ++first; });
    Event<> copy = original;
    copy.AddListener([&] { ++second; });
    original.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    copy.Invoke();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace rue::engine
