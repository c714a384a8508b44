/*
 * Lists the installers of the requests that need no drawing and tells from the first argument
 * alone whether the command line names one.
 */
#include <array>
#include <string_view>

#include "widgetkit/host/Requests.h"

namespace widgetkit::host {

std::span<const RequestInstaller> timelineRequestInstallers() {
  // Static storage keeps the returned span valid after the call.
  static constexpr std::array<RequestInstaller, 3> installers{
      installPlaceholderRequest, installSnapshotRequest, installTimelineRequest};
  return installers;
}

bool namesTimelineRequest(int argc, const char* const* argv) {
  if (argc < 2 || argv[1] == nullptr) return false;
  const std::string_view word = argv[1];
  return word == "placeholder" || word == "snapshot" || word == "timeline";
}

}  // namespace widgetkit::host
