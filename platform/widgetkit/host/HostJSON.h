#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/JSONWriter.h"
#include "widgetkit/TimelineReloadPolicy.h"
#include "widgetkit/host/HostedWidget.h"

namespace widgetkit::host {

// {"date": "...", then the fields of the widget's own description}. Dates are ISO 8601 instants
// in UTC with milliseconds.
void writeEntry(foundation::JSONWriter& writer, const HostedEntry& entry);
// {"after": date}, or the texts "atEnd" and "never".
void writePolicy(foundation::JSONWriter& writer, const TimelineReloadPolicy& policy);
// {"entries": [...], "policy": ...}
void writeTimeline(foundation::JSONWriter& writer, const HostedTimeline& timeline);

// The answers of the placeholder, snapshot and timeline requests, streamed from the entries
// straight to `out` (see JSONPrinter for the form).
void printEntry(std::ostream& out, const HostedEntry& entry);
void printTimeline(std::ostream& out, const HostedTimeline& timeline);

// A small document (the render and gallery reports) as printed: indented, and safe for any
// bytes a snapshot may hold.
std::string printedDocument(const nlohmann::ordered_json& document);

}  // namespace widgetkit::host
