/*
 * Checks that a subscriber list calls back in order, lets listeners leave during a round, and
 * fills a reserved token later.
 */
#include "platform/base/Subscribers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace railhead {
namespace {

TEST(Subscribers, CallInOrderOverACopyAndKeepReservedTokens) {
  Subscribers<void(int)> listeners;
  std::vector<std::string> heard;
  // Captured by reference, because the first listener is made before this token is known.
  int second = 0;
  listeners.subscribe([&](int v) {
    heard.push_back("first " + std::to_string(v));
    listeners.unsubscribe(second);  // leaves this round alone, and the next without it
  });
  second = listeners.subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
  int late = listeners.reserve();
  listeners.raise(1);
  listeners.subscribeAs(late, [&](int v) { heard.push_back("late " + std::to_string(v)); });
  // The first listener unsubscribes the same token again here, which must do no harm.
  listeners.raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "first 2", "late 2"}));
  listeners.unsubscribe(late);

  Subscribers<int(int)> answers;
  answers.subscribe([](int v) { return v + 1; });
  answers.subscribe([](int v) { return v * 10; });
  std::vector<int> got;
  // Visiting the callbacks one by one keeps both answers: 4 + 1 and 4 * 10.
  answers.each([&](const auto& callback) { got.push_back(callback(4)); });
  EXPECT_EQ(got, (std::vector<int>{5, 40}));
}

}  // namespace
}  // namespace railhead
