/*
 * Checks that an event calls its handlers in the order they were added, whatever is removed or
 * added in between, even during a raise. Each handler appends its own number to a list passed
 * through Raise, so one comparison covers both which handlers ran and in what order.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<int>;

// Handlers that note their number when raised.
struct Noting {
  zx::Event<Calls&> event;
  std::vector<zx::Event<Calls&>::Token> tokens;
  // The range excludes `to`. Tests that number from 0 without gaps can use a handler's number as
  // its index in tokens.
  void AddNumbered(int from, int to) {
    for (int n = from; n < to; ++n) tokens.push_back(event.Add([n](Calls& calls) { calls.push_back(n); }));
  }
  Calls Raise() {
    Calls calls;
    event.Raise(calls);
    return calls;
  }
};

TEST(EventTest, RemovingByTokenKeepsTheOthersInOrderThroughCompaction) {
  Noting noting;
  noting.AddNumbered(0, 10);
  // Most of them go, leaving holes that are closed along the way.
  for (int n : {1, 2, 3, 5, 6, 7, 8}) noting.event.Remove(noting.tokens[static_cast<std::size_t>(n)]);
  EXPECT_EQ(noting.Raise(), (Calls{0, 4, 9}));
  noting.AddNumbered(10, 12);
  noting.event.Remove(noting.tokens[4]);
  noting.event.Remove(noting.tokens[4]);  // twice: nothing more happens
  noting.event.Remove(12345);             // never added
  EXPECT_EQ(noting.Raise(), (Calls{0, 9, 10, 11}));
  EXPECT_EQ(noting.event.Count(), 4u);
  noting.event.Clear();
  EXPECT_FALSE(noting.event.HasHandlers());
  EXPECT_TRUE(noting.Raise().empty());
  noting.AddNumbered(20, 21);
  EXPECT_EQ(noting.Raise(), (Calls{20}));
}

TEST(EventTest, HandlersRemovedWhileRaisingAreNotCalledAndAddedOnesWait) {
  Noting noting;
  noting.AddNumbered(0, 1);
  noting.tokens.push_back(noting.event.Add([&](Calls& calls) {
    calls.push_back(1);
    // Handler 0 has already run and keeps its call; 2 and 3 are still to come and lose theirs,
    // which gives {0, 1}.
    for (int n : {0, 2, 3}) noting.event.Remove(noting.tokens[static_cast<std::size_t>(n)]);
    noting.AddNumbered(4, 6);
  }));
  noting.AddNumbered(2, 4);
  EXPECT_EQ(noting.Raise(), (Calls{0, 1}));
  // Otherwise handler 1 would add two more handlers on the next raise.
  noting.event.Remove(noting.tokens[1]);
  EXPECT_EQ(noting.Raise(), (Calls{4, 5}));
}

}  // namespace
