/*
 * Stores task lists as JSON under the group's tasks key and checks the items that loading returns.
 * Two different rules meet here: a text that fails to decode gives an empty list as a whole, while
 * items with a blank title are dropped one by one after a successful decode. The surviving items
 * keep their stored order and exact titles, and their number is not limited.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VelchoresWidgetGroup.h"
#include "model/LoadTasks.h"

namespace {

std::optional<foundation::UserDefaults> defaultsWithTasks(const std::string& text) {
  return foundation::UserDefaults(foundation::PropertyList::Dictionary{
      {std::string(VelchoresWidgetGroup::tasksJsonKey), {text}}});
}

struct TasksCase {
  const char* text;
  std::vector<VelchoreItem> expected;
};

// One bad element costs the whole list: three good items followed by a done value of 1 give
// nothing. Blankness is only a filter, so " Mop " stays with its spaces. U+00A0 and U+3000 count
// as blank, but U+FEFF does not, and the title made of it survives as its three UTF-8 bytes.
TEST(LoadTasks, DecodesFiltersAndFallsBack) {
  const TasksCase cases[] = {
      {"[]", {}},
      {R"({"title":"Mop","done":false})", {}},
      {"", {}},
      {"null", {}},
      {R"([{"title":"A","done":false},{"title":"B","done":true},{"title":"C","done":false},)"
       R"({"title":"D","done":1}])",
       {}},
      {R"([{"title":"A"}])", {}},
      {R"([{"title":"A","done":false,"room":"hall"}])", {{"A", false}}},
      {R"([{"Title":"A","done":false}])", {}},
      {R"([{"title":"A","done":false},{"title":"","done":false},{"title":"   ","done":true},)"
       R"({"title":"\n","done":false},{"title":"B","done":true}])",
       {{"A", false}, {"B", true}}},
      {R"([{"title":" Mop ","done":false}])", {{" Mop ", false}}},
      {R"([{"title":" \t","done":true}])", {}},
      {R"([{"title":"\u00a0\u3000","done":false},{"title":"\ufeff","done":false}])",
       {{"\xEF\xBB\xBF", false}}},
      {R"([{"title":"A","done":false}] [])", {}},
      {R"([{"title":"A","done":false},])", {}},
      // A number no 64-bit field holds is still JSON; under a key nobody reads it is harmless.
      {R"([{"title":"A","done":false,"minutes":1e400,"id":123456789012345678901234567890}])",
       {{"A", false}}},
      // Invalid JSON under a key nobody reads still fails the whole text.
      {R"([{"title":"A","done":false,"room":[1,]}])", {}},
      {R"([{"title":"A","done":false},{"title":"B","done":false,"title":1}])",
       {{"A", false}, {"B", false}}},  // the first of two equal keys counts
  };
  for (const TasksCase& c : cases)
    EXPECT_EQ(loadTasks(defaultsWithTasks(c.text)), c.expected) << c.text;
}

// Every third task is done, so the flags alternate through the list. Moving done tasks to the end
// at load time would fail here; that ordering belongs to the entry.
TEST(LoadTasks, KeepsStoredOrderWithoutLimit) {
  std::string text = "[";
  std::vector<VelchoreItem> expected;
  for (int i = 0; i < 500; ++i) {
    const std::string title = "Task " + std::to_string(i);
    // The comma goes before each element except the first, since a trailing comma would make the
    // text invalid and the result empty. For i = 0 this adds {"title":"Task 0","done":true}.
    text += (i ? "," : "") + std::string(R"({"title":")") + title + R"(","done":)" +
            (i % 3 == 0 ? "true" : "false") + "}";
    expected.emplace_back(title, i % 3 == 0);
  }
  text += "]";
  EXPECT_EQ(loadTasks(defaultsWithTasks(text)), expected);
}

TEST(LoadTasks, MissingDefaultsKeyOrTextGiveTheEmptyList) {
  EXPECT_TRUE(loadTasks(std::nullopt).empty());
  EXPECT_TRUE(loadTasks(foundation::UserDefaults(foundation::PropertyList::Dictionary{})).empty());
  EXPECT_TRUE(loadTasks(foundation::UserDefaults(foundation::PropertyList::Dictionary{
                            {std::string(VelchoresWidgetGroup::tasksJsonKey), {true}}}))
                  .empty());
  // The byte C3 opens a two-byte UTF-8 sequence, but a quote follows it. The malformed title
  // empties the list instead of being repaired.
  EXPECT_TRUE(loadTasks(defaultsWithTasks("[{\"title\":\"\xC3\",\"done\":false}]")).empty());
}

}  // namespace
