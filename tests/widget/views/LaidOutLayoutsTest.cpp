/*
 * Checks what the entry view shows for each state of an entry and each widget family: its strings,
 * task rows, symbols, chip and ring, and where these stand. Most tests run through a table of
 * cases, lay each entry out in the same roomy rectangle and compare lists read from the tree. The
 * three family tables share one checking function, while the later tests each look at a single
 * property. The test of verbatim labels also draws the widget through the host and compares the
 * strings in the picture. Trees are kept in local variables wherever node pointers into them are
 * still in use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "LaidOut.h"

using ui::ColorScheme;
using widgetkit::WidgetFamily;
using Strings = std::vector<std::string>;

namespace {

using fixtures::named;

// Room enough that nothing is squeezed: these tests ask what each state shows, not whether it
// fits a phone.
constexpr ui::Size roomy{420, 640};

// The done task stands first, so the expected rows reveal any reordering: the large list shows B,
// C, A and the medium one just B, C.
const std::vector<VelchoreItem> tasks = {{"A", true}, {"B", false}, {"C", false}};

// The entry satisfies two states at once. The tables expect the stale texts and no rows for it, so
// staleness has to win over vacation even when there are tasks to list.
VelchoresEntry staleOnVacation() {
  VelchoresEntry e = named(fixtures::vacation(5, 8, 3, tasks));
  e.isFresh = false;
  return e;
}

// Each row as its title, "+" for a done task and "-" for an open one before it.
Strings rows(const ui::LayoutNode& root) {
  Strings out;
  for (const ui::LayoutNode* row : laidout::ofType(root, "TaskRowView")) {
    // The search is confined to this row's subtree, so the first string is the row's own title. A
    // row without text becomes "?", which shows up as a mismatch in the comparison instead of
    // reading from an empty list.
    const Strings title = laidout::strings(*row);
    const auto& symbol = std::get<ui::ImageLayout>(laidout::first(*row, "Image").content);
    // Any symbol other than the filled checkmark counts as open.
    out.push_back((symbol.systemName == "checkmark.circle.fill" ? "+" : "-") +
                  (title.empty() ? std::string("?") : title.front()));
  }
  return out;
}

// The texts are read from the whole tree and so include the row titles. `rows` repeats those
// titles to pair each with its done or open mark, which the texts alone can't show.
struct Case {
  const char* name;
  VelchoresEntry entry;
  Strings texts;  // every drawn text in drawing order, after localisation
  Strings rows;
};

// Both lists are compared whole, so an extra, missing or misplaced text fails as surely as a wrong
// one. The inner loop then checks that each text was laid out in full and inside the bounds, since
// a cut-off text still reports its complete string.
void expectShows(WidgetFamily family, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const ui::LayoutTree tree = laidout::entryView(c.entry, family, roomy);
    EXPECT_EQ(laidout::strings(tree.root), c.texts) << c.name;
    EXPECT_EQ(rows(tree.root), c.rows) << c.name;
    for (const laidout::DrawnText& text : laidout::texts(tree.root)) {
      EXPECT_FALSE(text.truncated) << c.name << ": " << text.string;
      EXPECT_TRUE(laidout::contains(tree.bounds, text.frame)) << c.name << ": " << text.string;
    }
  }
}

// The small family shows no rows, whatever the list holds.
TEST(LaidOutSmallLayout, whatEachStateShows) {
  // The numbers show which one decides a state. A second number of 0 means nothing scheduled, even
  // with 3 and 2 beside it; a first number of 0 means all done, although the done count is 1 of 3.
  // With 0, -3, 120 neither applies, because the total is negative, and the entry is drawn as in
  // progress with 120 in the ring.
  expectShows(
      WidgetFamily::systemSmall,
      {
          {"no data", named(fixtures::noData()), {"today", "openApp", "toSyncTasks"}, {}},
          {"stale on vacation", staleOnVacation(), {"today", "\u2014", "openAppForToday"}, {}},
          {"vacation",
           named(fixtures::vacation(5, 8, 3, tasks)),
           {"today", "vacationTitle", "vacationSubtitle"},
           {}},
          {"nothing scheduled",
           named(fixtures::fresh(3, 0, 2, tasks)),
           {"today", "noTasksTitle", "noTasksSubtitle"},
           {}},
          {"all done",
           named(fixtures::fresh(0, 3, 1, tasks)),
           {"today", "allDoneTitle", "allDoneSubtitle"},
           {}},
          {"not started",
           named(fixtures::fresh(3, 3, 0, tasks)),
           {"today", "notStartedTitle", "notStartedSubtitle"},
           {}},
          {"in progress",
           named(fixtures::fresh(2, 3, 1, tasks)),
           {"today", "1", "doneLabel", "estimateChip"},
           {}},
          {"in progress, built-in labels", fixtures::sample(), {"Today", "3", "done"}, {}},
          {"negative total",
           named(fixtures::fresh(0, -3, 120, tasks)),
           {"today", "120", "doneLabel", "estimateChip"},
           {}},
      });
}

// The list stops at two rows and open tasks go before done ones: of A (done), B and C it shows B
// and C, while a done A on its own still gets its row. This family has no ring, so the done count
// and its label are missing from the texts, and the count of what is left appears instead. A
// negative total drops the chip here, unlike in the other two families.
TEST(LaidOutMediumLayout, whatEachStateShows) {
  expectShows(
      WidgetFamily::systemMedium,
      {
          {"no data", named(fixtures::noData()), {"today", "openAppLoadPlan"}, {}},
          {"stale on vacation", staleOnVacation(), {"today", "\u2014", "openAppRefresh"}, {}},
          {"vacation",
           named(fixtures::vacation(5, 8, 3, tasks)),
           {"today", "vacationTitle", "vacationSubtitle", "B", "C"},
           {"-B", "-C"}},
          {"nothing scheduled",
           named(fixtures::fresh(3, 0, 2, tasks)),
           {"today", "noTasksTitle", "noTasksSubtitle"},
           {}},
          {"all done",
           named(fixtures::fresh(0, 3, 1, tasks)),
           {"today", "allDoneTitle", "allDoneSubtitle"},
           {}},
          {"not started",
           named(fixtures::fresh(3, 3, 0, tasks)),
           {"today", "notStartedTitle", "notStartedSubtitle", "B", "C"},
           {"-B", "-C"}},
          {"in progress",
           named(fixtures::fresh(2, 3, 1, tasks)),
           {"today", "estimateChip", "countLeft", "B", "C"},
           {"-B", "-C"}},
          {"in progress, one done task",
           named(fixtures::fresh(2, 3, 1, {{"A", true}})),
           {"today", "estimateChip", "countLeft", "A"},
           {"+A"}},
          {"placeholder's day",
           fixtures::sample(),
           {"Today", "0 of 0 left", "Clean kitchen counters", "Laundry"},
           {"-Clean kitchen counters", "-Laundry"}},
          {"negative total: no chip",
           named(fixtures::fresh(0, -3, 0, tasks)),
           {"today", "countLeft", "B", "C"},
           {"-B", "-C"}},
      });
}

TEST(LaidOutLargeLayout, whatEachStateShows) {
  // Ten numbered tasks with the first two done leave T3 to T10 open. Seven rows take T3 to T9, and
  // the three tasks left over (T10, T1, T2) make the 3 in the caption.
  const Strings sevenOpen = {"-T3", "-T4", "-T5", "-T6", "-T7", "-T8", "-T9"};
  // Done tasks follow the open ones, so A comes after B and C. The caption appears only beyond
  // seven tasks: seven give none, eight give 8 - 7 = 1, hence "+1 more". The ring belongs to the
  // header, which is why its count and label come before the count of what is left; with a
  // negative total the ring goes but the chip stays.
  expectShows(
      WidgetFamily::systemLarge,
      {
          {"no data", named(fixtures::noData()), {"today", "openAppLoadPlan"}, {}},
          {"stale on vacation", staleOnVacation(), {"today", "\u2014", "openAppRefresh"}, {}},
          {"vacation, ten tasks, two done",
           named(fixtures::vacation(5, 8, 3, fixtures::numberedTasks(10, 2))),
           {"today", "vacationTitle", "vacationSubtitle", "T3", "T4", "T5", "T6", "T7", "T8", "T9",
            "moreTasksFmt:3"},
           sevenOpen},
          {"nothing scheduled",
           named(fixtures::fresh(3, 0, 2, tasks)),
           {"today", "noTasksTitle", "noTasksSubtitle"},
           {}},
          {"all done",
           named(fixtures::fresh(0, 3, 1, tasks)),
           {"today", "allDoneTitle", "allDoneSubtitle"},
           {}},
          {"not started",
           named(fixtures::fresh(3, 3, 0, tasks)),
           {"today", "notStartedTitle", "notStartedSubtitle", "B", "C", "A"},
           {"-B", "-C", "+A"}},
          {"in progress",
           named(fixtures::fresh(2, 3, 1, tasks)),
           {"today", "1", "doneLabel", "countLeft", "estimateChip", "B", "C", "A"},
           {"-B", "-C", "+A"}},
          {"placeholder's day",
           fixtures::sample(),
           {"Today", "3", "done", "0 of 0 left", "Clean kitchen counters", "Laundry",
            "Vacuum living room"},
           {"-Clean kitchen counters", "-Laundry", "+Vacuum living room"}},
          {"exactly seven",
           fixtures::fresh(2, 3, 1, fixtures::numberedTasks(7)),
           {"Today", "1", "done", "0 of 0 left", "T1", "T2", "T3", "T4", "T5", "T6", "T7"},
           {"-T1", "-T2", "-T3", "-T4", "-T5", "-T6", "-T7"}},
          {"eight: the built-in caption",
           fixtures::fresh(2, 3, 1, fixtures::numberedTasks(8)),
           {"Today", "1", "done", "0 of 0 left", "T1", "T2", "T3", "T4", "T5", "T6", "T7",
            "+1 more"},
           {"-T1", "-T2", "-T3", "-T4", "-T5", "-T6", "-T7"}},
          {"negative total: chip, no ring",
           named(fixtures::fresh(0, -3, 0, tasks)),
           {"today", "countLeft", "estimateChip", "B", "C", "A"},
           {"-B", "-C", "+A"}},
      });
}

// Label texts are data: drawn as they stand, never looked up in the string table nor used as
// a format, even when they look like a key of the table or hold format specifiers. Only the
// ring's count goes through the table, as "%lld", and the table has no entry for it.
TEST(LaidOutLayouts, labelsAreDrawnVerbatim) {
  const std::string hostile = "%@ %n 100% %lld %{count}";
  VelchoresEntry entry = fixtures::fresh(2, 3, 1, fixtures::numberedTasks(9));
  TodayWidgetLabels& l = entry.labels;
  l.today = "widget.gallery_name";
  l.countLeft = hostile;
  l.doneLabel = "%lld";
  // The surrounding blanks are trimmed before the chip is drawn: the expected texts hold the
  // string without them, its inner spaces untouched.
  l.estimateChip = " " + hostile + " ";
  // Only %{count} is a placeholder. Nine tasks less seven rows leave 2, so the caption reads "%lld
  // 2 %@", with the other specifiers left as they are.
  l.moreTasksFmt = "%lld %{count} %@";
  entry.tasks[0].title = "widget.gallery_description";
  struct Case {
    WidgetFamily family;
    Strings texts;
  } cases[] = {
      {WidgetFamily::systemSmall, {"widget.gallery_name", "1", "%lld", hostile}},
      {WidgetFamily::systemMedium,
       {"widget.gallery_name", hostile, hostile, "widget.gallery_description", "T2"}},
      {WidgetFamily::systemLarge,
       {"widget.gallery_name", "1", "%lld", hostile, hostile, "widget.gallery_description", "T2",
        "T3", "T4", "T5", "T6", "T7", "%lld 2 %@"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(laidout::strings(laidout::entryView(entry, c.family, roomy).root), c.texts)
        << static_cast<int>(c.family);
    // The picture draws the same strings.
    Strings drawn;
    // This goes through the host on the default phone's surface, in the light scheme on system
    // 17.0, and not in the roomy rectangle. The smaller space must change neither the strings nor
    // their order, and each text must give exactly one drawing command.
    const widgetkit::DrawnWidget widget = laidout::drawn(entry, c.family);
    for (const ui::DisplayCommand& command : widget.picture.commands)
      if (const auto* text = std::get_if<ui::DrawText>(&command)) drawn.push_back(text->text);
    EXPECT_EQ(drawn, c.texts) << static_cast<int>(c.family);
  }
}

// The count is the done count in plain decimal digits, whatever its size.
TEST(LaidOutLayouts, ringCountIsAPlainInteger) {
  for (std::int64_t done : {std::int64_t{0}, std::int64_t{7}, std::int64_t{120}, std::int64_t{-4},
                            std::numeric_limits<std::int64_t>::max()}) {
    // The negative total keeps the entry in progress for each of these counts. With a positive
    // total a done count of 0 would be the not-started state, which has no ring to read.
    VelchoresEntry entry = fixtures::fresh(2, -3, done);
    const Strings drawn =
        laidout::strings(laidout::entryView(entry, WidgetFamily::systemSmall, roomy).root);
    // The header's title is the first text and the count the second, so the size has to be checked
    // before index 1 is read. The largest value must come out as 9223372036854775807, without
    // grouping or rounding.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[1], std::to_string(done));
  }
}

// The identity of each kind of nothing is kept in the laid-out tree: "-" an absent optional,
// "+" a present one, a number the branch of a choice, "E" an EmptyView, "*" anything else.
std::string identityPath(const ui::LayoutNode& node) {
  std::string out;
  const ui::LayoutNode* at = &node;
  while (true) {
    // EmptyView is tested before the identity, since a node that carries no identity would
    // otherwise end the path as "*".
    if (at->type == "EmptyView") return out + "E";
    const auto* identity = std::get_if<ui::IdentityLayout>(&at->content);
    // An identity that has neither a presence nor a branch says nothing about a choice, so it ends
    // the path like any ordinary view.
    if (!identity || (!identity->present && !identity->branch)) return out + "*";
    if (identity->present) out += *identity->present ? "+" : "-";
    if (identity->branch) out += std::to_string(*identity->branch);
    // An absent optional has no child to follow, so its path ends in "-" with no further mark.
    // Otherwise the walk goes down through first children: "+2-" reads as a present optional,
    // branch 2 of a choice, then an absent optional.
    if (at->children.empty()) return out;
    at = &at->children.front();
  }
}

TEST(LaidOutLayouts, kindsOfNothingKeepTheirIdentity) {
  struct Case {
    const char* name;
    VelchoresEntry entry;
    // "-" and "+-" both show no icon but differ in where the nothing arises: in the first the
    // outer optional is absent, in the second it is present and an inner one is absent. Vacation
    // and nothing scheduled reach a real view through branches 0 and 1.
    const char* stateIcon;   // first element of the small layout
    // The digit after the first "+" is the branch for the state: 0 for vacation, 1 for nothing
    // scheduled, 2 for the rest. Within branch 2 a negative total stops at an absent optional,
    // while all done and not started go on to an EmptyView and in progress to the ring.
    const char* headerRing;  // last element of the large header row
  } cases[] = {
      {"no data", fixtures::noData(), "-", "-"},
      {"stale", fixtures::stale(), "-", "-"},
      {"vacation", fixtures::vacation(), "++0*", "+0E"},
      {"nothing scheduled", fixtures::fresh(0, 0, 0), "++1*", "+1E"},
      {"negative total", fixtures::fresh(1, -3, 1), "+-", "+2-"},
      {"all done", fixtures::fresh(0, 5, 5), "+-", "+2+0E"},
      {"not started", fixtures::fresh(5, 5, 0), "+-", "+2+1E"},
      {"in progress", fixtures::sample(), "+-", "+2+2*"},
  };
  for (const Case& c : cases) {
    const ui::LayoutTree small = laidout::entryView(c.entry, WidgetFamily::systemSmall, roomy);
    const ui::LayoutNode& smallStack = laidout::first(small.root, "VStack");
    ASSERT_FALSE(smallStack.children.empty());
    // The raw children are used here because stackItems would drop the very absent and empty nodes
    // under test. The stack's first child groups its elements, and an element that shows nothing
    // still keeps its place there, so the icon is found at the front in each state.
    const ui::LayoutNode& smallContent = smallStack.children.front();
    ASSERT_FALSE(smallContent.children.empty());
    EXPECT_EQ(identityPath(smallContent.children.front()), c.stateIcon) << c.name;

    const ui::LayoutTree large = laidout::entryView(c.entry, WidgetFamily::systemLarge, roomy);
    // The header is the first HStack in drawing order. Its ring is the last element of the grouped
    // content, again present as a node even when nothing is drawn.
    const ui::LayoutNode& header = laidout::first(large.root, "HStack");
    ASSERT_FALSE(header.children.empty());
    ASSERT_FALSE(header.children.front().children.empty());
    EXPECT_EQ(identityPath(header.children.front().children.back()), c.headerRing) << c.name;
  }
}

// Only the decorative sun of the no-data and stale panels is hidden from assistive
// technologies; the not-started sun, the state icons and the header stay visible to them.
TEST(LaidOutLayouts, onlyTheStateArtIsHiddenFromAccessibility) {
  struct Case {
    const char* name;
    VelchoresEntry entry;
    WidgetFamily family;
    // The same sun symbol is expected hidden in the no-data and stale cases and shown in the
    // not-started ones, so the flag has to follow the panel and not the symbol's name.
    Strings hidden;  // the symbols of hidden images, in drawing order
    Strings shown;
  } cases[] = {
      {"no data",
       fixtures::noData(),
       WidgetFamily::systemSmall,
       {"sun.horizon.fill"},
       {"calendar"}},
      {"stale", fixtures::stale(), WidgetFamily::systemLarge, {"sun.horizon.fill"}, {"calendar"}},
      {"not started",
       fixtures::fresh(5, 5, 0),
       WidgetFamily::systemMedium,
       {},
       {"calendar", "sun.horizon.fill"}},
      {"not started, small",
       fixtures::fresh(5, 5, 0),
       WidgetFamily::systemSmall,
       {},
       {"calendar", "sun.horizon.fill"}},
      {"vacation",
       fixtures::vacation(),
       WidgetFamily::systemLarge,
       {},
       {"beach.umbrella.fill", "calendar"}},
  };
  for (const Case& c : cases) {
    Strings hidden, shown;
    const ui::LayoutTree tree = laidout::entryView(c.entry, c.family, roomy);
    // Each image goes into exactly one of the two lists, so an image too many or too few fails the
    // test just as a wrong flag does.
    for (const ui::LayoutNode* node : laidout::ofType(tree.root, "Image"))
      (node->accessibilityHidden ? hidden : shown)
          .push_back(std::get<ui::ImageLayout>(node->content).systemName);
    EXPECT_EQ(hidden, c.hidden) << c.name;
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

// The chip is two capsules (fill and border); the ring is the only stroked circle pair.
TEST(LaidOutLayouts, chipAndRingGates) {
  // Setting an estimate on states that show no chip proves that the state holds it back, and not a
  // missing text.
  auto estimate = [](VelchoresEntry e) { return fixtures::withEstimate(std::move(e), "25 min"); };
  struct Case {
    const char* name;
    VelchoresEntry entry;
    // One chip adds two capsules, so 2 stands for a single chip. An estimate of blanks and a
    // newline counts as none. With a negative total the chip shows in the small and large families
    // but not in the medium one.
    std::size_t smallCapsules, mediumCapsules, largeCapsules;
    // In progress, 2 is the ring's pair of circles. All done also gives 2 in the large family,
    // from its badge, so the number alone does not prove a ring.
    std::size_t smallCircles, largeCircles;
  } cases[] = {
      {"in progress", estimate(fixtures::sample()), 2, 2, 2, 2, 2},
      {"in progress, no estimate", fixtures::sample(), 0, 0, 0, 2, 2},
      {"in progress, blank estimate", fixtures::withEstimate(fixtures::sample(), " \n"), 0, 0, 0, 2,
       2},
      {"negative total", estimate(fixtures::fresh(1, -3, 2)), 2, 0, 2, 2, 0},
      {"not started", estimate(fixtures::fresh(5, 5, 0)), 0, 0, 0, 0, 0},
      {"all done: the badge's two circles", estimate(fixtures::fresh(0, 5, 5)), 0, 0, 0, 0, 2},
      {"vacation", estimate(fixtures::vacation()), 0, 0, 0, 0, 0},
      {"stale", estimate(fixtures::stale()), 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const ui::LayoutTree small = laidout::entryView(c.entry, WidgetFamily::systemSmall, roomy);
    const ui::LayoutTree medium = laidout::entryView(c.entry, WidgetFamily::systemMedium, roomy);
    const ui::LayoutTree large = laidout::entryView(c.entry, WidgetFamily::systemLarge, roomy);
    EXPECT_EQ(laidout::ofType(small.root, "Capsule").size(), c.smallCapsules) << c.name;
    EXPECT_EQ(laidout::ofType(medium.root, "Capsule").size(), c.mediumCapsules) << c.name;
    EXPECT_EQ(laidout::ofType(large.root, "Capsule").size(), c.largeCapsules) << c.name;
    EXPECT_EQ(laidout::ofType(small.root, "Circle").size(), c.smallCircles) << c.name;
    EXPECT_EQ(laidout::ofType(large.root, "Circle").size(), c.largeCircles) << c.name;
  }
}

// The ring's count and label sit on its centre line, the arc starts at the top, and the
// header ring stands at the trailing end of the row.
TEST(LaidOutLayouts, ringIsCentred) {
  struct Case {
    WidgetFamily family;
    double diameter;
  } cases[] = {{WidgetFamily::systemSmall, 68}, {WidgetFamily::systemLarge, 64}};
  for (const Case& c : cases) {
    const ui::LayoutTree tree = laidout::entryView(fixtures::sample(), c.family, roomy);
    const std::vector<const ui::LayoutNode*> circles = laidout::ofType(tree.root, "Circle");
    ASSERT_EQ(circles.size(), 2u);
    // The ring's two circles must share one frame, so the first can stand for both in the checks
    // below. The size is taken from contentFrame.
    const ui::Rect track = circles[0]->contentFrame;
    EXPECT_EQ(track.size, (ui::Size{c.diameter, c.diameter}));
    EXPECT_EQ(circles[1]->contentFrame, track);
    const ui::LayoutNode& count = laidout::textNode(tree.root, "3");
    const ui::LayoutNode& label = laidout::textNode(tree.root, "done");
    EXPECT_NEAR(count.contentFrame.midX(), track.midX(), 1e-9);
    EXPECT_NEAR(label.contentFrame.midX(), track.midX(), 1e-9);
    // The two texts, stacked without spacing, are centred as a pair.
    EXPECT_NEAR(label.contentFrame.minY(), count.contentFrame.maxY(), 1e-9);
    // The middle of the span from the top of the count to the bottom of the label has to meet the
    // ring's centre. Neither text is centred by itself: the count sits above the middle and the
    // label below it.
    EXPECT_NEAR((count.contentFrame.minY() + label.contentFrame.maxY()) / 2, track.midY(), 1e-9);
  }
  const ui::LayoutTree large =
      laidout::entryView(fixtures::sample(), WidgetFamily::systemLarge, roomy);
  const ui::Rect ring = laidout::first(large.root, "Circle").contentFrame;
  // The large container is inset by 18 at each side, so in a width of 420 the ring has to end at
  // 402.
  EXPECT_NEAR(ring.maxX(), roomy.width - 18, 1e-9);
}

// Rows follow each other at the list's spacing; the caption comes last at the same spacing.
TEST(LaidOutLayouts, rowsAndCaptionSpacing) {
  // Twelve tasks less seven rows leave five, hence "+5 more" below. Seven tasks fill the large
  // list exactly and get no caption, and the medium list shows none even though three of its five
  // tasks are left out.
  struct Case {
    WidgetFamily family;
    int taskCount;
    std::size_t rowCount;
    double spacing;
    bool caption;
  } cases[] = {
      {WidgetFamily::systemMedium, 5, 2, 6, false},
      {WidgetFamily::systemLarge, 12, 7, 10, true},
      {WidgetFamily::systemLarge, 7, 7, 10, false},
  };
  for (const Case& c : cases) {
    const ui::LayoutTree tree = laidout::entryView(
        fixtures::fresh(2, 3, 1, fixtures::numberedTasks(c.taskCount)), c.family, roomy);
    const std::vector<const ui::LayoutNode*> rowNodes = laidout::ofType(tree.root, "TaskRowView");
    ASSERT_EQ(rowNodes.size(), c.rowCount);
    // The gap runs from the bottom of one row to the top of the next, so the height of the rows
    // does not enter into it.
    for (std::size_t i = 1; i < rowNodes.size(); ++i)
      EXPECT_NEAR(rowNodes[i]->frame.minY() - rowNodes[i - 1]->frame.maxY(), c.spacing, 1e-9);
    const Strings drawn = laidout::strings(tree.root);
    if (c.caption) {
      const ui::LayoutNode& caption = laidout::textNode(tree.root, "+5 more");
      EXPECT_NEAR(caption.frame.minY() - rowNodes.back()->frame.maxY(), c.spacing, 1e-9);
      EXPECT_EQ(caption.frame.minX(), rowNodes.front()->frame.minX());
    } else {
      // When the last text drawn is the last row's title, T2 or T7, no caption can have followed
      // it.
      EXPECT_EQ(drawn.back(), "T" + std::to_string(c.rowCount));
    }
  }
}

// The symbol of a row stands on the baseline of the title's first line, also when it wraps.
TEST(LaidOutLayouts, rowSymbolsStandOnTheTitlesFirstBaseline) {
  // The run of 120 letters has no space in it, so the long title has to be broken inside a word as
  // well as between words.
  const std::string longTitle(120, 'x');
  for (const std::string& title :
       {std::string("Dust"), std::string("Dust the shelves ") + longTitle}) {
    // The same title is used for an open and a done task, so both symbols are checked against each
    // title.
    const ui::LayoutTree tree =
        laidout::entryView(fixtures::fresh(2, 3, 1, {{title, false}, {title, true}}),
                           WidgetFamily::systemLarge, roomy);
    for (const ui::LayoutNode* row : laidout::ofType(tree.root, "TaskRowView")) {
      const ui::LayoutNode& image = laidout::first(*row, "Image");
      // The search starts at the row and not at the root; both rows have the same title, and from
      // the root the first row's text would be found each time.
      const ui::LayoutNode& text = laidout::textNode(*row, title);
      const auto& symbol = std::get<ui::ImageLayout>(image.content);
      ASSERT_TRUE(symbol.symbol.has_value());
      // Both baselines are offsets from the top of their own content frame. Adding each frame's
      // minY puts them in the same coordinates, where they can be compared even though the two
      // frames start at different heights.
      const double symbolBaseline = image.contentFrame.minY() + symbol.symbol->baseline;
      const double titleBaseline =
          text.contentFrame.minY() + std::get<ui::TextLayout>(text.content).firstBaseline;
      EXPECT_NEAR(symbolBaseline, titleBaseline, 1e-6) << title.size();
      // The symbol's frame is 16 wide for open and done tasks alike, whatever the length of the
      // title beside it.
      EXPECT_EQ(image.frame.size.width, 16);
    }
  }
}

}  // namespace
