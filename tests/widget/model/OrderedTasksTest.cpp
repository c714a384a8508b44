/*
 * Checks the order in which an entry shows its tasks: those not done first, then the done ones,
 * each group in stored order. The same order is asked for as full items, as positions into the
 * stored list and as a prefix of limited length, and the three must agree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/VelchoresEntry.h"

namespace {

struct OrderCase {
  const char* name;
  std::vector<VelchoreItem> stored;
  std::vector<VelchoreItem> expected;
};

// This is a stable partition, not a sort by title. The rows with equal titles and with uniform
// flags would expose a reordering inside a group.
TEST(OrderedTasks, NotDoneFirstThenDoneEachInStoredOrder) {
  const OrderCase cases[] = {
      {"mixed",
       {{"A", true}, {"B", false}, {"C", true}, {"D", false}},
       {{"B", false}, {"D", false}, {"A", true}, {"C", true}}},
      {"all done", {{"A", true}, {"B", true}}, {{"A", true}, {"B", true}}},
      {"none done", {{"A", false}, {"B", false}}, {{"A", false}, {"B", false}}},
      {"equal titles keep positions",
       {{"X", true}, {"X", false}, {"X", true}, {"Y", false}},
       {{"X", false}, {"Y", false}, {"X", true}, {"X", true}}},
      {"empty", {}, {}},
  };
  for (const OrderCase& c : cases) {
    VelchoresEntry entry;
    entry.tasks = c.stored;
    EXPECT_EQ(entry.orderedTasks(), c.expected) << c.name;
    // Asking for the order must leave the stored list alone, because displayOrder() returns
    // positions into it.
    EXPECT_EQ(entry.tasks, c.stored) << c.name << ": stored order unchanged";
  }
}

// The layouts show the first rows only; positions and prefixes follow the same order.
TEST(OrderedTasks, PositionsAndPrefixesFollowTheDisplayOrder) {
  VelchoresEntry entry;
  entry.tasks = {{"A", true}, {"B", false}, {"C", true}, {"D", false}, {"E", false}};
  // B, D and E are open at positions 1, 3 and 4; A and C are done at 0 and 2.
  EXPECT_EQ(entry.displayOrder(), (std::vector<std::size_t>{1, 3, 4, 0, 2}));
  EXPECT_EQ(entry.orderedTasks(2), (std::vector<VelchoreItem>{{"B", false}, {"D", false}}));
  // Three tasks are open, so the fourth shown is the first done one, A.
  EXPECT_EQ(entry.orderedTasks(4).back(), (VelchoreItem{"A", true}));
  EXPECT_EQ(entry.orderedTasks(0), std::vector<VelchoreItem>{});
  // A limit beyond the five tasks gives the full list, so callers need not clamp it.
  EXPECT_EQ(entry.orderedTasks(99), entry.orderedTasks());
  EXPECT_EQ(VelchoresEntry{}.displayOrder(), std::vector<std::size_t>{});
}

}  // namespace
