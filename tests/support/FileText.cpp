/*
 * Copies a file's bytes into a string in binary mode, without newline translation.
 */
#include "support/FileText.h"

#include <fstream>
#include <sstream>

namespace testsupport {

std::string fileText(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

}  // namespace testsupport
