#include "platform/base/PointerTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace railhead {
namespace {

// Enough keys to grow the table several times over, with addresses as close as a load's are.
TEST(PointerTable, FindsEveryKeyAndKeepsValuesWhereTheyWereThroughGrowth) {
  PointerTable<int> table;
  std::vector<char> keys(1000);
  EXPECT_EQ(table.find(&keys[0]), nullptr);  // empty
  std::vector<int*> first;
  for (size_t i = 0; i < keys.size(); ++i) {
    int& value = table[&keys[i]];
    EXPECT_EQ(value, 0);  // made with its default
    value = static_cast<int>(i);
    first.push_back(&value);
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(table.find(&keys[i]), first[i]) << i;
    EXPECT_EQ(&table[&keys[i]], first[i]);  // found again, not made again
    EXPECT_EQ(*first[i], static_cast<int>(i));
  }
  char elsewhere = 0;
  EXPECT_EQ(table.find(&elsewhere), nullptr);
}

}  // namespace
}  // namespace railhead
