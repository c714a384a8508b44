#include "widgetkit/host/Requests.h"

#include <array>

namespace widgetkit::host {

std::span<const RequestInstaller> requestInstallers() {
  static constexpr std::array<RequestInstaller, 3> installers{
      installPlaceholderRequest,
      installSnapshotRequest,
      installTimelineRequest,
  };
  return installers;
}

}  // namespace widgetkit::host
