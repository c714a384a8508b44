/*
 * Checks that a Hasher's result depends on the values combined and on their order.
 */
#include "foundation/Hasher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::size_t hashOf(const std::string& first, int second) {
  foundation::Hasher hasher;
  hasher.combine(first);
  hasher.combine(second);
  return hasher.finalize();
}

TEST(Hasher, theSameValuesInTheSameOrderGiveTheSameHash) {
  // Both strings hold the same text in separate objects, so the hash must come from the
  // characters, not their address.
  EXPECT_EQ(hashOf("Laundry", 1), hashOf(std::string("Laun") + "dry", 1));
  EXPECT_NE(hashOf("Laundry", 1), hashOf("Laundry", 2));
}

TEST(Hasher, theOrderOfTheValuesMatters) {
  foundation::Hasher ab, ba;
  ab.combine(1);
  ab.combine(2);
  ba.combine(2);
  ba.combine(1);
  EXPECT_NE(ab.finalize(), ba.finalize());
}

}  // namespace
