// The text and picture libraries of the system are not built with ThreadSanitizer: it sees
// their memory accesses through its interceptors, but not the atomic operations with which
// they guard their own shared state (fontconfig's and GLib's one-time set-up), and reports
// those accesses as races. Races in our own code are still reported.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libfontconfig.so\n"
         "called_from_lib:libglib-2.0.so\n"
         "called_from_lib:libgobject-2.0.so\n"
         "called_from_lib:libpango-1.0.so\n"
         "called_from_lib:libpangoft2-1.0.so\n"
         "called_from_lib:libpangocairo-1.0.so\n"
         "called_from_lib:libharfbuzz.so\n"
         "called_from_lib:libfreetype.so\n"
         "called_from_lib:libcairo.so\n"
         "called_from_lib:libpixman-1.so\n"
         "race:libfontconfig.so\n"
         "race:libglib-2.0.so\n"
         "race:libgobject-2.0.so\n"
         "race:libpango-1.0.so\n"
         "race:libpangoft2-1.0.so\n"
         "race:libharfbuzz.so\n"
         "race:libfreetype.so\n"
         "race:libcairo.so\n"
         "race:libpixman-1.so\n";
}
