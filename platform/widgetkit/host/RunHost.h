#pragma once

#include <ostream>
#include <span>
#include <vector>

#include "widgetkit/host/HostedWidget.h"
#include "widgetkit/host/Request.h"

namespace widgetkit::host {

// Exit statuses of the host's command line.
inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1;  // the extension broke a contract of the framework
inline constexpr int exitUsage = 2;    // the request or its environment is malformed

// Answers the one request named on the command line for the bundle's first widget (a bundle
// that offers several would need a way to name one; this host serves one). --help prints to
// `out`; usage errors go to `err`. The host offers the requests that `installers` add.
int runHost(const std::vector<HostedWidget>& widgets, std::span<const RequestInstaller> installers,
            int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The same with every request (see requestInstallers in Requests.h), drawing ones included.
int runHost(const std::vector<HostedWidget>& widgets, int argc, const char* const* argv,
            std::ostream& out, std::ostream& err);

}  // namespace widgetkit::host
