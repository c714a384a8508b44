#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "widgetkit/TimelineProviderContext.h"
#include "widgetkit/host/HostedWidget.h"

namespace widgetkit::host {

// One request of the host: a sub-command with its options, and the answer that runs once the
// command line has named it. The answer prints one document on `out` and returns the exit
// status.
struct Request {
  CLI::App* command = nullptr;
  std::function<int(std::ostream& out)> answer;
};

// The request cannot be answered as asked: options that do not fit together, an output that
// cannot be written. The host prints the message and exits with the usage status.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Adds one request to the command line, for the widget being served.
using RequestInstaller = Request (*)(CLI::App& app, const HostedWidget& widget);

// The context options shared by the requests that ask the provider.
struct ContextOptions {
  std::string familyName;
  bool isPreview = false;
};

// Adds --family (one of the widget's families; its first by default) and, where the request
// allows it, --preview. The options are filled in when the command line is parsed.
std::shared_ptr<ContextOptions> addContextOptions(CLI::App& command, const HostedWidget& widget,
                                                  bool allowPreview);

// Adds --scale, the pixels per point of a picture; it admits only numbers, which the render
// plan then checks for range.
CLI::Option* addScaleOption(CLI::App& command, double& scale, const std::string& description);

// The context the host hands the provider for those options.
TimelineProviderContext providerContext(const ContextOptions& options);

}  // namespace widgetkit::host
