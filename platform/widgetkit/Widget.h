#pragma once

#include <concepts>
#include <tuple>

#include "widgetkit/StaticConfiguration.h"

namespace widgetkit {

// What the host needs of a widget's configuration.
template <class Configuration>
concept WidgetConfiguration = std::copyable<Configuration> &&
    requires(const Configuration& configuration) {
  typename Configuration::Entry;
  configuration.kind();
  configuration.provider();
  configuration.content();
  configuration.galleryDisplayName();
  configuration.galleryDescription();
  configuration.offeredFamilies();
};

// A widget is made without arguments; its body is its configuration. Making either has no side
// effect: the host makes them whenever it needs them.
template <class W>
concept Widget = std::default_initializable<W> && requires(const W& widget) {
  { widget.body() } -> WidgetConfiguration;
};

// The widgets a bundle offers, in the order listed.
template <Widget... Widgets>
struct WidgetList {
  std::tuple<Widgets...> widgets;
};

struct WidgetBundleBuilder {
  template <Widget... Widgets>
  static WidgetList<Widgets...> buildBlock(Widgets... widgets) {
    return {std::tuple<Widgets...>(std::move(widgets)...)};
  }
};

template <class List>
inline constexpr bool isWidgetList = false;
template <class... Widgets>
inline constexpr bool isWidgetList<WidgetList<Widgets...>> = true;

// A bundle is made without arguments; its body lists exactly the widgets the extension offers.
template <class Bundle>
concept WidgetBundle = std::default_initializable<Bundle> && requires(const Bundle& bundle) {
  bundle.body();
  requires isWidgetList<decltype(bundle.body())>;
};

}  // namespace widgetkit
