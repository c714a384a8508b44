#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "widgetkit/TimelineReloadPolicy.h"
#include "widgetkit/host/HostedWidget.h"

namespace widgetkit::host {

// {"date": "...", then the fields of the widget's own description}. Dates are ISO 8601 instants
// in UTC with milliseconds.
nlohmann::ordered_json entryJSON(const HostedEntry& entry);
// {"after": date}, or the texts "atEnd" and "never".
nlohmann::ordered_json policyJSON(const TimelineReloadPolicy& policy);
// {"entries": [...], "policy": ...}
nlohmann::ordered_json timelineJSON(const HostedTimeline& timeline);

// The document as printed: indented, and safe for any bytes a snapshot may hold.
std::string printedDocument(const nlohmann::ordered_json& document);

}  // namespace widgetkit::host
