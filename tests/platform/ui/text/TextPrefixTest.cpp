#include "text/TextPrefix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace ui {
namespace {

// Grapheme clusters of one to 25 bytes: letters, accents, a family, a flag, a skin tone, a
// keycap, Hebrew and Arabic.
const std::vector<std::string> kClusters{
    "a",
    "\u00e9",
    "e\u0301",
    "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466",
    " ",
    "\U0001F1E9\U0001F1EA",
    "\U0001F44D\U0001F3FD",
    "1\uFE0F\u20E3",
    "\u05E9",
    "\u0628\u0650",
    "\U0001F3F3\uFE0F\u200D\U0001F308",
    "\u5BB6"};

TEST(laid_out_prefix, a_text_within_the_limit_is_kept_whole) {
  for (const std::string text : {"", "Dust", "Dust the shelves"}) {
    const TextPrefix prefix = laidOutPrefix(text, 16);
    EXPECT_EQ(prefix.text, text);
    EXPECT_FALSE(prefix.cut);
  }
}

// For every limit, the cut is the last boundary between clusters within it: no character or
// emoji sequence is split, and no whole cluster that fits is left out. (The first cluster is
// one byte, so there always is one.)
TEST(laid_out_prefix, cuts_at_the_last_cluster_boundary_within_the_limit) {
  std::string text;
  std::set<std::size_t> boundaries{0};
  for (int round = 0; round < 3; ++round)
    for (const std::string& cluster : kClusters) {
      text += cluster;
      boundaries.insert(text.size());
    }
  for (std::size_t limit = 1; limit < text.size(); ++limit) {
    SCOPED_TRACE(limit);
    const TextPrefix prefix = laidOutPrefix(text, limit);
    EXPECT_TRUE(prefix.cut);
    EXPECT_EQ(prefix.text.data(), text.data());
    const std::size_t expected = *std::prev(boundaries.upper_bound(limit));
    EXPECT_EQ(prefix.text.size(), expected);
  }
}

TEST(laid_out_prefix, a_first_cluster_longer_than_the_limit_is_cut_between_characters) {
  std::string marked = "a";  // one cluster: a letter under a thousand two-byte marks
  for (int i = 0; i < 1000; ++i) marked += "\u0301";
  for (std::size_t limit : {1u, 2u, 3u, 100u, 101u}) {
    SCOPED_TRACE(limit);
    const TextPrefix prefix = laidOutPrefix(marked, limit);
    EXPECT_TRUE(prefix.cut);
    EXPECT_EQ(prefix.text.size(), limit % 2 ? limit : limit - 1);  // after "a" and whole marks
  }
  // Bytes that are no UTF-8 are cut anywhere, and a cut never grows past the limit.
  const std::string broken(40, '\x80');
  EXPECT_EQ(laidOutPrefix(broken, 7).text.size(), 7u);
  EXPECT_TRUE(laidOutPrefix(broken, 7).cut);
}

TEST(laid_out_text_bytes, fewer_in_larger_fonts_and_within_the_fixed_point_range) {
  EXPECT_EQ(laidOutTextBytes(1), kLaidOutTextBytes);
  EXPECT_EQ(laidOutTextBytes(std::nan("")), kLaidOutTextBytes);
  EXPECT_EQ(laidOutTextBytes(INFINITY), 0u);
  double previous = INFINITY;
  for (double size : {5.0, 11.0, 17.0, 34.0, 100.0, 1000.0}) {
    SCOPED_TRACE(size);
    const double bytes = static_cast<double>(laidOutTextBytes(size));
    EXPECT_LE(bytes, previous);
    EXPECT_LE(bytes * 8 * size * 1024, static_cast<double>(1 << 30));  // 8 em a byte fits
    // Still more than the largest widget, 364 x 382 points, holds of characters a quarter em
    // wide on lines 1.2 sizes apart.
    EXPECT_GT(bytes, 364 / (0.25 * size) * 382 / (1.2 * size));
    previous = bytes;
  }
}

}  // namespace
}  // namespace ui
