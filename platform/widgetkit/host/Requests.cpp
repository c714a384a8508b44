#include "widgetkit/host/Requests.h"

#include <array>

namespace widgetkit::host {

std::span<const RequestInstaller> requestInstallers() {
  static constexpr std::array<RequestInstaller, 5> installers{
      installPlaceholderRequest, installSnapshotRequest, installTimelineRequest,
      installRenderRequest,      installGalleryRequest,
  };
  return installers;
}

}  // namespace widgetkit::host
