#pragma once

#include <ostream>

// An extension's executable answers the requests that print JSON itself and loads no drawing
// library for them: the platform starts one process per request, and Pango, Cairo and
// fontconfig would cost those requests more to load than the answer costs. Every other request
// goes to the extension's drawing module, a private shared module beside the executable named
// after it ("<executable>-drawing.so"), which holds the whole host and answers it.

// The entry of a drawing module, given the executable's command line; returns the exit status.
extern "C" int widgetkitDrawingMain(int argc, char** argv);

namespace widgetkit::host {

// Loads the drawing module beside the running executable and hands it the command line.
// When it cannot be loaded, says so on `err` and returns the failure status.
int runDrawingModule(int argc, char** argv, std::ostream& err);

}  // namespace widgetkit::host
