#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The file's bytes as they stand; "" when it cannot be read.
std::string fileText(const std::filesystem::path& path);

}  // namespace testsupport
