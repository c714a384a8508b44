/*
 * Checks a task item as a value: equality, hashing and its JSON form all rest on the title and the
 * done flag. Equality and hashing have to agree for items to work in unordered containers, so both
 * are tested directly and through a set. Decoding is strict about the two keys and their types but
 * ignores other keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/JSONDecoder.h"
#include "foundation/JSONEncoder.h"
#include "model/VelchoreItem.h"

namespace {

TEST(VelchoreItem, EqualityComparesTitleAndDone) {
  const VelchoreItem item("Laundry", false);
  EXPECT_EQ(item, VelchoreItem("Laundry", false));
  EXPECT_NE(item, VelchoreItem("Laundry", true));
  // Titles are compared exactly, so a trailing space makes a different item.
  EXPECT_NE(item, VelchoreItem("Laundry ", false));
}

TEST(VelchoreItem, EqualItemsHashEqual) {
  const std::hash<VelchoreItem> hash;
  // The second title is assembled at run time, so equal hashes must come from the characters and
  // not from shared storage.
  EXPECT_EQ(hash(VelchoreItem("Laundry", false)),
            hash(VelchoreItem(std::string("Laun") + "dry", false)));
  // The third item repeats the first and is dropped, while the second differs in its flag alone
  // and stays, leaving 2.
  const std::unordered_set<VelchoreItem> items{
      {"Laundry", false}, {"Laundry", true}, {"Laundry", false}};
  EXPECT_EQ(items.size(), 2u);
  EXPECT_TRUE(items.contains(VelchoreItem("Laundry", true)));
}

// The hash depends on the order in which the fields are fed. The expected value is rebuilt by hand
// with the same hasher, title first, and the swapped order must give another result.
TEST(VelchoreItem, HashFeedsTheTitleThenTheDoneFlag) {
  const VelchoreItem item("Laundry", true);
  foundation::Hasher titleFirst, doneFirst;
  titleFirst.combine(item.title);
  titleFirst.combine(item.done);
  doneFirst.combine(item.done);
  doneFirst.combine(item.title);
  EXPECT_EQ(std::hash<VelchoreItem>{}(item), titleFirst.finalize());
  EXPECT_NE(std::hash<VelchoreItem>{}(item), doneFirst.finalize());
  EXPECT_NE(std::hash<VelchoreItem>{}(item), std::hash<VelchoreItem>{}({"Laundry", false}));
}

TEST(VelchoreItem, EncodesTitleThenDone) {
  EXPECT_EQ(foundation::JSONEncoder().encode(VelchoreItem("Dust \"shelves\"", true)),
            R"({"title":"Dust \"shelves\"","done":true})");
}

TEST(VelchoreItem, DecodesBothKeysAndIgnoresOthers) {
  // The keys arrive in the opposite order to the encoded one, which makes no difference. An empty
  // title decodes as well; dropping blank titles is left to loadTasks.
  const auto items = foundation::JSONDecoder().decode<std::vector<VelchoreItem>>(
      R"([{"done":true,"title":" Mop ","minutes":15},{"title":"","done":false}])");
  EXPECT_EQ(items, (std::vector<VelchoreItem>{{" Mop ", true}, {"", false}}));
}

// There is no conversion between kinds: 1 is not true and 7 is not a title. This strictness is
// what makes loadTasks give up a whole list over one bad element.
TEST(VelchoreItem, DecodingRejectsMissingNullOrWrongKinds) {
  const char* cases[] = {
      R"({"title":"Mop"})",
      R"({"done":false})",
      R"({"title":null,"done":false})",
      R"({"title":"Mop","done":null})",
      R"({"title":"Mop","done":1})",
      R"({"title":7,"done":false})",
      R"({"Title":"Mop","done":false})",
      R"(["Mop",false])",
  };
  for (const char* text : cases)
    EXPECT_THROW(foundation::JSONDecoder().decode<VelchoreItem>(text), foundation::DecodingError)
        << text;
}

}  // namespace
