/*
 * Supplies a small widget whose results reveal what was asked of it: the provider writes the
 * requested context into each note, and the content function reduces an entry to a number. The
 * template argument runs from bundle to widget to provider, where it sets how often a request is
 * answered, so a test can pick a misbehaving provider by type.
 */
#pragma once

#include <functional>
#include <string>

#include "foundation/Date.h"
#include "foundation/Encoding.h"
#include "widgetkit/StaticConfiguration.h"
#include "widgetkit/Widget.h"

namespace widgetkittest {

// An entry that tells what its provider was asked.
struct NoteEntry {
  foundation::Date date;
  std::string note;
};

// Encodes the note alone; the date is not written here.
inline void hostDescription(const NoteEntry& entry,
                            foundation::KeyedEncodingContainer<std::string_view>& json) {
  json.encode(entry.note, "note");
}

// How many times each request calls its completion; 1 is the rule.
struct NoteProvider {
  using Entry = NoteEntry;
  int answers = 1;

  // Sizes are cut to whole points: a family of value 1 at 364.5 x 170 in a preview gives "1
  // 364x170 preview".
  static std::string noteOf(const widgetkit::TimelineProviderContext& context) {
    return std::to_string(static_cast<int>(context.family)) + " " +
           std::to_string(static_cast<int>(context.displaySize.width)) + "x" +
           std::to_string(static_cast<int>(context.displaySize.height)) +
           (context.isPreview ? " preview" : "");
  }

  NoteEntry placeholder(const widgetkit::TimelineProviderContext& context) const {
    // The dates 1 to 4 differ between placeholder, snapshot and the two timeline entries, so a
    // result shows which call made it.
    return {foundation::Date{1}, "placeholder " + noteOf(context)};
  }
  void getSnapshot(const widgetkit::TimelineProviderContext& context,
                   const std::function<void(NoteEntry)>& completion) const {
    // With 0 answers the loop does not run and the completion stays uncalled; with 2 it gets two
    // equal entries.
    for (int i = 0; i < answers; ++i)
      completion({foundation::Date{2}, "snapshot " + noteOf(context)});
  }
  void getTimeline(const widgetkit::TimelineProviderContext& context,
                   const std::function<void(widgetkit::Timeline<NoteEntry>)>& completion) const {
    widgetkit::Timeline<NoteEntry> timeline{
        {{foundation::Date{3}, "first " + noteOf(context)}, {foundation::Date{4}, "second"}},
        widgetkit::TimelineReloadPolicy::after(foundation::Date{86'400})};
    for (int i = 0; i < answers; ++i) completion(timeline);
  }
};

inline int noteContent(const NoteEntry& entry) {
  return static_cast<int>(entry.note.size());
}

template <int Answers>
struct NoteWidget {
  // The number is part of the kind, so widgets with different arguments have different kinds in
  // one bundle.
  std::string kind = "NoteWidget" + std::to_string(Answers);

  auto body() const {
    return widgetkit::StaticConfiguration(kind, NoteProvider{Answers}, noteContent)
        .configurationDisplayName(ui::Text("Notes"))
        .supportedFamilies(
            {widgetkit::WidgetFamily::systemMedium, widgetkit::WidgetFamily::accessoryInline});
  }
};

template <int Answers>
struct NoteBundle {
  auto body() const {
    // The second widget is fixed, so NoteBundle<7> would list the kind "NoteWidget7" twice.
    return widgetkit::WidgetBundleBuilder::buildBlock(NoteWidget<Answers>(), NoteWidget<7>());
  }
};

}  // namespace widgetkittest
