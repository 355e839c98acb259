/*
 * Checks that Callable invokes lambdas and function pointers alike, and that copying, moving,
 * assigning and clearing it keep the lifetime of the held object balanced.
 */
#include "platform/base/Callable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace railhead {
namespace {

int twice(int x) { return 2 * x; }

TEST(Callable, CallsWhatItHoldsInsideOrOnTheHeap) {
  int base = 5;
  // This closure holds one reference, while the next one holds a whole string, so small and large
  // callables are both covered.
  Callable<int(int)> small = [&base](int x) { return base + x; };
  std::string suffix = " and more words than fit inside";
  Callable<std::string(const std::string&)> big = [suffix](const std::string& s) { return s + suffix; };
  Callable<int(int)> pointer = twice;
  EXPECT_EQ(small(1), 6);
  EXPECT_EQ(big("this"), "this and more words than fit inside");
  EXPECT_EQ(pointer(21), 42);
  EXPECT_FALSE(Callable<int(int)>());
  // A null function pointer must make an empty Callable, not one that looks callable.
  EXPECT_FALSE(Callable<int(int)>(static_cast<int (*)(int)>(nullptr)));
}

// Copies own their own callable, a move leaves the source empty, and each held object is
// destroyed exactly once.
TEST(Callable, CopiesMovesAndDestroysWhatItHoldsOnce) {
  // The integer counts live Counted objects; it is not the shared_ptr's own use count.
  auto alive = std::make_shared<int>(0);
  struct Counted {
    std::shared_ptr<int> alive;
    std::string text;
    explicit Counted(std::shared_ptr<int> a, std::string t) : alive(std::move(a)), text(std::move(t)) { ++*alive; }
    Counted(const Counted& o) : alive(o.alive), text(o.text) { ++*alive; }
    ~Counted() { --*alive; }
    std::string operator()() const { return text; }
  };
  {
    Callable<std::string()> a = Counted(alive, "held");
    EXPECT_EQ(*alive, 1);
    Callable<std::string()> b = a;
    EXPECT_EQ(*alive, 2);
    Callable<std::string()> c = std::move(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(*alive, 2);
    b = c;
    // Assignment destroys the object b held and copies the one in c, so the count stays at 2.
    EXPECT_EQ(*alive, 2);
    EXPECT_EQ(b(), "held");
    EXPECT_EQ(c(), "held");
    c = nullptr;
    EXPECT_EQ(*alive, 1);
    // The reference makes this a self-assignment, which must not destroy the object before copying
    // it.
    Callable<std::string()>& same = b;
    b = same;
    EXPECT_EQ(b(), "held");
  }
  EXPECT_EQ(*alive, 0);
}

}  // namespace
}  // namespace railhead
