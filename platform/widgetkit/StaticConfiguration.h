#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "view/Text.h"
#include "widgetkit/TimelineProvider.h"
#include "widgetkit/WidgetFamily.h"

namespace widgetkit {

// A widget with nothing for the user to set up: its kind, the provider of its entries and the
// content that draws each entry. The modifiers return a changed copy, so a configuration reads
// as its declaration: StaticConfiguration(kind, provider, content).configurationDisplayName(..)
template <TimelineProvider Provider, class Content>
requires std::invocable<const Content&, const typename Provider::Entry&>
class StaticConfiguration {
 public:
  using Entry = typename Provider::Entry;

  StaticConfiguration(std::string kind, Provider provider, Content content)
      : kind_(std::move(kind)), provider_(std::move(provider)), content_(std::move(content)) {}

  StaticConfiguration configurationDisplayName(ui::Text name) const {
    StaticConfiguration copy = *this;
    copy.displayName_ = std::move(name);
    return copy;
  }
  StaticConfiguration description(ui::Text text) const {
    StaticConfiguration copy = *this;
    copy.description_ = std::move(text);
    return copy;
  }
  StaticConfiguration supportedFamilies(std::vector<WidgetFamily> families) const {
    StaticConfiguration copy = *this;
    copy.families_ = std::move(families);
    return copy;
  }

  const std::string& kind() const { return kind_; }
  const Provider& provider() const { return provider_; }
  const Content& content() const { return content_; }
  // The gallery texts; none when the widget declares none.
  const std::optional<ui::Text>& galleryDisplayName() const { return displayName_; }
  const std::optional<ui::Text>& galleryDescription() const { return description_; }
  // The families the host offers the widget in, in the declared order.
  const std::vector<WidgetFamily>& offeredFamilies() const { return families_; }

 private:
  std::string kind_;
  Provider provider_;
  Content content_;
  std::optional<ui::Text> displayName_;
  std::optional<ui::Text> description_;
  // Without a declaration the host offers every home-screen family.
  std::vector<WidgetFamily> families_ = {WidgetFamily::systemSmall, WidgetFamily::systemMedium,
                                         WidgetFamily::systemLarge, WidgetFamily::systemExtraLarge};
};

}  // namespace widgetkit
