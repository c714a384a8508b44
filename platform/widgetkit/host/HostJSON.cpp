#include "widgetkit/host/HostJSON.h"

namespace widgetkit::host {

nlohmann::ordered_json entryJSON(const HostedEntry& entry) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["date"] = foundation::iso8601(entry.date);
  const nlohmann::ordered_json description = entry.describe ? entry.describe() : nullptr;
  if (description.is_object())
    for (const auto& [key, value] : description.items())
      if (key != "date") json[key] = value;
  return json;
}

nlohmann::ordered_json policyJSON(const TimelineReloadPolicy& policy) {
  switch (policy.kind()) {
    case TimelineReloadPolicy::Kind::atEnd:
      return "atEnd";
    case TimelineReloadPolicy::Kind::never:
      return "never";
    case TimelineReloadPolicy::Kind::after:
      break;
  }
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["after"] = foundation::iso8601(*policy.date());
  return json;
}

nlohmann::ordered_json timelineJSON(const HostedTimeline& timeline) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const HostedEntry& entry : timeline.entries) entries.push_back(entryJSON(entry));
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["entries"] = std::move(entries);
  json["policy"] = policyJSON(timeline.policy);
  return json;
}

std::string printedDocument(const nlohmann::ordered_json& document) {
  // Texts come from the app's snapshot; bytes that are no UTF-8 print as U+FFFD, never throw.
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace widgetkit::host
