/*
 * Lists the installers of the host's requests and starts the general runHost with that list.
 */
#include "widgetkit/host/Requests.h"

#include <array>

#include "widgetkit/host/RunHost.h"

namespace widgetkit::host {

std::span<const RequestInstaller> requestInstallers() {
  // Static, because the returned span only points at the array and must stay valid after the
  // return.
  static constexpr std::array<RequestInstaller, 5> installers{
      installPlaceholderRequest, installSnapshotRequest, installTimelineRequest,
      installRenderRequest,      installGalleryRequest,
  };
  return installers;
}

int runHost(const std::vector<HostedWidget>& widgets, int argc, const char* const* argv,
            std::ostream& out, std::ostream& err) {
  return runHost(widgets, requestInstallers(), argc, argv, out, err);
}

}  // namespace widgetkit::host
