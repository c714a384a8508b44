/*
 * Builds a to-do card as a view tree for tests to lay out and draw. sampleCard() stacks a header,
 * a count with a progress bar and ring, the task rows and a chip over a gradient, with small
 * helpers for the repeated or intricate parts. All texts, sizes and colours are fixed, so a change
 * to any of them can change pictures made from the card. The colour scheme is used here only to
 * choose the gradient.
 */
#include "SampleCard.h"

#include <string>
#include <vector>

namespace ui::testing {
namespace {

const Color kRose = Color::sRGB(0.86, 0.35, 0.42);
const Color kTeal = Color::sRGB(0.10, 0.73, 0.61);

// ForEach is given the title to tell rows apart, so titles should stay distinct.
struct Task {
  std::string title;
  bool done;
};

View taskRow(const Task& task) {
  Text title = task.done ? Text(AttributedString(task.title, {TextLineStyle{}}))
                               .font(Font::caption.weight(Font::Weight::regular))
                         : Text(task.title).font(Font::caption.weight(Font::Weight::medium));
  // Aligning on the first baseline keeps the symbol beside the first line when a title wraps to
  // two. The fixed symbol width makes titles start at the same place whichever symbol is shown,
  // and the spacer takes the width left over.
  return HStack(
      VerticalAlignment::firstTextBaseline, 6,
      {Image::systemName(task.done ? "checkmark.circle.fill" : "circle")
           .font(Font::caption.weight(Font::Weight::semibold))
           .foregroundStyle(task.done ? ShapeStyle(kTeal) : ShapeStyle::secondary.opacity(0.85))
           .frame({.width = 16}),
       View(title)
           .foregroundStyle(task.done ? ShapeStyle::secondary : ShapeStyle::primary)
           .lineLimit(2),
       Spacer(0)});
}

// A faint full circle lies under the arc as its track. A trimmed circle starts at three o'clock,
// so the turn by -90 degrees moves the start to the top; 0.63 then covers about 227 degrees. The
// label is a fixed text that agrees with the fraction sampleCard() passes.
View ring(double fraction) {
  return ZStack({Circle().stroke(ShapeStyle(kTeal).opacity(0.2), 6),
                 Circle()
                     .trim(0, fraction)
                     .stroke(kTeal, StrokeStyle{.lineWidth = 6, .lineCap = LineCap::round})
                     .rotationEffect(Angle::degrees(-90)),
                 Text("63%").font(Font::caption2.weight(Font::Weight::bold))})
      .frame({.width = 54, .height = 54});
}

// The background follows the padding, so the capsule encloses the content with 8 points at the
// sides and 4 above and below. Put before the padding, it would hug the text.
View chip() {
  return HStack(VerticalAlignment::center, 4,
                {Image::systemName("clock").font(Font::caption2).foregroundStyle(kTeal),
                 View(Text("About 25 min").font(Font::caption2.weight(Font::Weight::semibold)))
                     .foregroundStyle(kRose)})
      .padding(EdgeSet::horizontal, 8)
      .padding(EdgeSet::vertical, 4)
      .background(Alignment::center,
                  Capsule(RoundedCornerStyle::continuous).fill(Color::white.opacity(0.5)));
}

}  // namespace

View sampleCard(ColorScheme scheme) {
  const bool dark = scheme == ColorScheme::dark;
  // Five tasks are open, as the large figure in the count says. The list mixes short and long
  // titles, open and done rows, and an emoji, which needs a colour glyph.
  const std::vector<Task> tasks{{"Wipe the kitchen counters and the stove top", false},
                                {"Water the plants 🌿", false},
                                {"Vacuum the living room rug", false},
                                {"Sort the recycling", false},
                                {"Clean the bathroom mirror", false},
                                {"Change the bed sheets", true},
                                {"Empty the dishwasher", true}};
  // The unlimited width lets the header fill the row, so it can be centred although the stack
  // around it aligns to the leading edge.
  View header = Label(Text("Today"), Image::systemName("calendar"))
                    .font(Font::caption.weight(Font::Weight::semibold))
                    .foregroundStyle(kRose.opacity(0.9))
                    .frame({.maxWidth = infinity, .alignment = Alignment::center});
  View count = HStack(
      VerticalAlignment::center, 12,
      {VStack(HorizontalAlignment::leading, 2,
              {HStack(VerticalAlignment::firstTextBaseline, 6,
                      {Text("5").font(Font::system(34, Font::Weight::bold, Font::Design::rounded)),
                       View(Text("tasks left").font(Font::subheadline))
                           .foregroundStyle(ShapeStyle::secondary)}),
               View(Text("3 of 8 done · keep going").font(Font::caption))
                   .foregroundStyle(ShapeStyle::secondary)
                   .lineLimit(1),
               ProgressView(3, 8).tint(kTeal)}),
       ring(0.63)});
  // The order of the modifiers matters: the padding insets the content by 16 points, the frame
  // then grows to the space offered, and the gradient behind it fills that whole area. At a width
  // of 338, the content gets 306. The last spacer takes the spare height and keeps the rows at the
  // top.
  return VStack(HorizontalAlignment::leading, 10,
                {header, count,
                 VStack(HorizontalAlignment::leading, 6, {ForEach(tasks, &Task::title, taskRow)}),
                 HStack({Spacer(), chip()}), Spacer(0)})
      .padding(16)
      .frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading})
      .background(Alignment::center,
                  LinearGradient(
                      dark ? Gradient{{Color::sRGB(0.16, 0.12, 0.16), Color::sRGB(0.08, 0.1, 0.14)}}
                           : Gradient{{Color::sRGB(1, 0.96, 0.94), Color::sRGB(0.93, 0.97, 1)}},
                      UnitPoint::top, UnitPoint::bottom));
}

}  // namespace ui::testing
