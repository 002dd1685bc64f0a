/*
 * Checks when handlers are called and when they are let go: by subscription, by owner and method,
 * by the end of their owner, or by the end of the run. Handlers add to a string or a counter,
 * which shows what ran, how often and in what order.
 */
#include "engine/core/event.h"

#include "engine/core/run_static.h"
#include "support/run_test.h"

namespace Engine {
namespace {

using EventTest = Testing::RunTest;

struct Listener : Tracked {
    void Hear(int value) { Heard += std::to_string(value); }
    void Nod() { Heard += '.'; }

    std::string Heard;
};

TEST_F(EventTest, AHandlerIsRemovedByItsSubscriptionOrByOwnerAndMethod) {
    Event<int> event;
    Listener listener;
    Subscription nodding = event.Add(&listener, &Listener::Nod);
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Hear);
    event(1);
    event.Remove(&listener, &Listener::Hear);
    event(2);
    nodding.Dispose();
    nodding.Dispose();
    event(3);
    // The raises add ".11", ".2" and "3": Remove takes off one of two equal handlers, and
    // disposing twice does no harm to the other.
    EXPECT_EQ(listener.Heard, ".11.23");
}

TEST_F(EventTest, HandlersMayChangeTheListOrDestroyTheSenderDuringARaise) {
    auto event = std::make_unique<Event<>>();
    std::string heard;
    Subscription second;
    event->Add(this, [&] {
        heard += 'a';
        second.Dispose();
        // Enough additions to make the list grow while it is being walked. None may run in this
        // raise, and "c" must still be heard although the event is gone.
        for (int i = 0; i < 20; ++i) event->Add(this, [&] { heard += "late"; });
        event.reset();
    });
    second = event->Add(this, [&] { heard += 'b'; });
    Subscription third = event->Add(this, [&] { heard += 'c'; });
    event->Raise();
    third.Dispose();
    EXPECT_EQ(heard, "ac");
}

TEST_F(EventTest, HandlersAndActionsEndWithTheirOwner) {
    Event<> event;
    Scope cycle;
    int calls = 0;
    event.Add(&cycle, [&] { ++calls; });
    const Action<> action{&cycle, [&] { ++calls; }};
    cycle.Renew();
    event();
    action();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(event.HasHandlers());
}

TEST_F(EventTest, StaticStateEndsWithTheRun) {
    static RunStatic<Event<>> onSomething;
    // The owner is still alive after the restart, so only the end of the run can have cleared this
    // handler.
    onSomething->Add(this, [] {});
    RestartRun();
    EXPECT_FALSE(onSomething->HasHandlers());
}

}  // namespace
}  // namespace Engine
