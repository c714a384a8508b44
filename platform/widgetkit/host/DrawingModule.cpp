/*
 * Finds the drawing module from the path of the running executable, loads it and passes control to
 * its entry function, whose result becomes the exit status.
 */
#include "widgetkit/host/DrawingModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "widgetkit/host/RunHost.h"

namespace widgetkit::host {

int runDrawingModule(int argc, char** argv, std::ostream& err) {
  std::error_code failed;
  // Reading the link makes the lookup independent of argv[0] and the working directory; on an
  // error the load below is skipped.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
  const std::string name = executable.filename().string();
  const std::filesystem::path module = executable.parent_path() / (name + "-drawing.so");
  // Loaded for the life of the process: the module's code runs until it exits.
  void* handle = failed ? nullptr : dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto entry =
      handle ? reinterpret_cast<int (*)(int, char**)>(dlsym(handle, "widgetkitDrawingMain"))
             : nullptr;
  // Catches an unreadable link, a failed load and a missing entry symbol alike.
  if (!entry) {
    const char* reason = dlerror();
    err << (name.empty() ? "widget-extension" : name) << ": cannot load the drawing module "
        << module.string() << (reason ? std::string(": ") + reason : std::string()) << "\n";
    return exitFailure;
  }
  return entry(argc, argv);
}

}  // namespace widgetkit::host
