/*
 * Turns entries, reload policies and timelines into JSON. The write functions each emit one
 * complete value to a given writer, which lets a timeline nest entries and its policy; the print
 * functions run them on a JSONPrinter of their own. Reports built as whole documents are formatted
 * separately, by nlohmann's dump.
 */
#include "widgetkit/host/HostJSON.h"

#include "widgetkit/host/JSONPrinter.h"

namespace widgetkit::host {

void writeEntry(foundation::JSONWriter& writer, const HostedEntry& entry) {
  writer.startObject();
  writer.key("date");
  writer.string(foundation::iso8601(entry.date));
  // An entry without a description prints just its date. The description adds keys to the object
  // still open here, so it must run before endObject.
  if (entry.describe) {
    EntryDescription fields(writer);
    entry.describe(fields);
  }
  writer.endObject();
}

void writePolicy(foundation::JSONWriter& writer, const TimelineReloadPolicy& policy) {
  switch (policy.kind()) {
    case TimelineReloadPolicy::Kind::atEnd:
      writer.string("atEnd");
      return;
    case TimelineReloadPolicy::Kind::never:
      writer.string("never");
      return;
    case TimelineReloadPolicy::Kind::after:
      break;
  }
  writer.startObject();
  writer.key("after");
  // Only the `after` kind gets here, so the date is not dereferenced for the other two.
  writer.string(foundation::iso8601(*policy.date()));
  writer.endObject();
}

void writeTimeline(foundation::JSONWriter& writer, const HostedTimeline& timeline) {
  writer.startObject();
  writer.key("entries");
  writer.startArray();
  for (const HostedEntry& entry : timeline.entries) writeEntry(writer, entry);
  writer.endArray();
  writer.key("policy");
  writePolicy(writer, timeline.policy);
  writer.endObject();
}

void printEntry(std::ostream& out, const HostedEntry& entry) {
  JSONPrinter printer(out);
  writeEntry(printer, entry);
  // The printer's destructor does not flush, so without this call buffered output would be lost.
  printer.finish();
}

void printTimeline(std::ostream& out, const HostedTimeline& timeline) {
  JSONPrinter printer(out);
  writeTimeline(printer, timeline);
  printer.finish();
}

std::string printedDocument(const nlohmann::ordered_json& document) {
  // Texts come from the app's snapshot; bytes that are no UTF-8 print as U+FFFD, never throw.
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace widgetkit::host
