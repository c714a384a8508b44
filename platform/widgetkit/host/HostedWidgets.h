#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "widgetkit/Widget.h"
#include "widgetkit/host/HostedWidget.h"

namespace widgetkit::host {

// The host prints entries as JSON. A widget's entry type supplies its JSON form with a free
// function `void hostDescription(const Entry&, EntryDescription&)`, found by argument-dependent
// lookup, which encodes the entry's fields in the order they are to be printed. The "date" is
// the host's own, written before them; the description writes no key of that name.
template <class Entry>
concept DescribedEntry = TimelineEntry<Entry> &&
    requires(const Entry& entry, EntryDescription& description) {
  hostDescription(entry, description);
};

// Collects the answer of one request made through a completion handler.
template <class Answer>
class RequestAnswer {
 public:
  auto completion() {
    return [this](Answer answer) {
      if (++calls_ == 1) answer_ = std::move(answer);
    };
  }
  Answer take(const char* request) && {
    if (calls_ != 1)
      throw UnansweredRequest(std::string("the provider answered the ") + request + " request " +
                              std::to_string(calls_) + " times");
    return std::move(*answer_);
  }

 private:
  std::optional<Answer> answer_;
  int calls_ = 0;
};

template <DescribedEntry Entry, class Content>
HostedEntry hostedEntry(Entry entry, const Content& content) {
  // The entry is kept once for both closures; its JSON form is written only by the requests
  // that print it, since drawing never needs it.
  auto kept = std::make_shared<const Entry>(std::move(entry));
  HostedEntry hosted{kept->date,
                     [kept](EntryDescription& description) { hostDescription(*kept, description); },
                     {}};
  // The host draws what the closure makes only when that is a view; it calls the closure
  // afresh for every drawing, and the closure makes its own copy of the entry.
  if constexpr (std::convertible_to<std::invoke_result_t<const Content&, const Entry&>, ui::View>)
    hosted.content = [content, kept] { return ui::View(std::invoke(content, *kept)); };
  return hosted;
}

template <WidgetConfiguration Configuration>
requires DescribedEntry<typename Configuration::Entry> HostedWidget
hostedWidget(const Configuration& configuration) {
  using Entry = typename Configuration::Entry;
  HostedWidget hosted;
  hosted.kind = configuration.kind();
  hosted.galleryDisplayName = configuration.galleryDisplayName();
  hosted.galleryDescription = configuration.galleryDescription();
  hosted.families = configuration.offeredFamilies();
  auto provider = configuration.provider();
  auto content = configuration.content();
  hosted.placeholder = [provider, content](const TimelineProviderContext& context) {
    return hostedEntry(provider.placeholder(context), content);
  };
  hosted.snapshot = [provider, content](const TimelineProviderContext& context) {
    RequestAnswer<Entry> answer;
    provider.getSnapshot(context, answer.completion());
    return hostedEntry(std::move(answer).take("snapshot"), content);
  };
  hosted.timeline = [provider, content](const TimelineProviderContext& context) {
    RequestAnswer<Timeline<Entry>> answer;
    provider.getTimeline(context, answer.completion());
    Timeline<Entry> timeline = std::move(answer).take("timeline");
    HostedTimeline result{{}, timeline.policy};
    result.entries.reserve(timeline.entries.size());
    for (Entry& entry : timeline.entries)
      result.entries.push_back(hostedEntry(std::move(entry), content));
    return result;
  };
  return hosted;
}

// The bundle's widgets in the order its body lists them.
template <WidgetBundle Bundle>
std::vector<HostedWidget> hostedWidgets(const Bundle& bundle) {
  return std::apply(
      [](const auto&... widgets) {
        return std::vector<HostedWidget>{hostedWidget(widgets.body())...};
      },
      bundle.body().widgets);
}

}  // namespace widgetkit::host
