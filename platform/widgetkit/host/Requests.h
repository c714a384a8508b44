#pragma once

#include <span>

#include "widgetkit/host/Request.h"

namespace widgetkit::host {

// `placeholder`: the provider's placeholder entry.
Request installPlaceholderRequest(CLI::App& app, const HostedWidget& widget);
// `snapshot`: the entry the provider hands its snapshot completion.
Request installSnapshotRequest(CLI::App& app, const HostedWidget& widget);
// `timeline`: the provider's timeline with its reload policy.
Request installTimelineRequest(CLI::App& app, const HostedWidget& widget);

// `render`: draws the entry of a request in families and schemes, to pictures and trees.
Request installRenderRequest(CLI::App& app, const HostedWidget& widget);
// `gallery`: the widget gallery's page as one picture.
Request installGalleryRequest(CLI::App& app, const HostedWidget& widget);

// Every request of the command line, in the order that --help lists them.
std::span<const RequestInstaller> requestInstallers();
// The requests that print JSON and draw nothing: placeholder, snapshot and timeline.
std::span<const RequestInstaller> timelineRequestInstallers();
// Whether the command line names one of those (as its first word), so that the host can
// answer it without the drawing side.
bool namesTimelineRequest(int argc, const char* const* argv);

}  // namespace widgetkit::host
