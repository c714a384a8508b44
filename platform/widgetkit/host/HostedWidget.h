#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Date.h"
#include "foundation/Encoding.h"
#include "view/Text.h"
#include "view/View.h"
#include "widgetkit/TimelineProviderContext.h"
#include "widgetkit/TimelineReloadPolicy.h"
#include "widgetkit/WidgetFamily.h"

namespace widgetkit::host {

// Where a widget writes its entry's fields, after the host's own "date": one key and its value
// at a time, as they are printed.
using EntryDescription = foundation::KeyedEncodingContainer<std::string_view>;

// An entry as the host keeps it, whatever the widget's entry type: its date and the JSON form
// that the widget gives its entries (see hostDescription in HostedWidgets.h), written only when
// a request prints it.
struct HostedEntry {
  foundation::Date date;
  std::function<void(EntryDescription&)> describe;
  // Calls the configuration's content closure with the entry; empty when it makes no view.
  std::function<ui::View()> content;
};

struct HostedTimeline {
  std::vector<HostedEntry> entries;
  TimelineReloadPolicy policy = TimelineReloadPolicy::atEnd();
};

// A provider broke the rule that a completion handler is called exactly once before the
// request returns.
struct UnansweredRequest : std::logic_error {
  using std::logic_error::logic_error;
};

// One widget of the bundle with its entry type erased, so that the requests need no templates.
struct HostedWidget {
  std::string kind;
  std::optional<ui::Text> galleryDisplayName;
  std::optional<ui::Text> galleryDescription;
  std::vector<WidgetFamily> families;
  std::function<HostedEntry(const TimelineProviderContext&)> placeholder;
  std::function<HostedEntry(const TimelineProviderContext&)> snapshot;
  std::function<HostedTimeline(const TimelineProviderContext&)> timeline;
};

}  // namespace widgetkit::host
