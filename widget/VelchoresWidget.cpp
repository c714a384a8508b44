/*
 * Configures the widget: the provider's entries go through a plain function into the root view,
 * offered in three sizes under localised gallery texts.
 */
#include "VelchoresWidget.h"

#include "view/Text.h"

namespace {

// Must stay convertible to the function pointer VelchoresWidgetContent, so it can capture no
// state.
VelchoresWidgetRootView content(const VelchoresEntry& entry) {
  return VelchoresWidgetRootView{entry};
}

}  // namespace

widgetkit::StaticConfiguration<Provider, VelchoresWidgetContent> VelchoresWidget::body() const {
  return widgetkit::StaticConfiguration<Provider, VelchoresWidgetContent>(kind, Provider(), content)
      .configurationDisplayName(ui::Text(ui::LocalizedStringKey("widget.gallery_name")))
      .description(ui::Text(ui::LocalizedStringKey("widget.gallery_description")))
      .supportedFamilies({widgetkit::WidgetFamily::systemSmall,
                          widgetkit::WidgetFamily::systemMedium,
                          widgetkit::WidgetFamily::systemLarge});
}
