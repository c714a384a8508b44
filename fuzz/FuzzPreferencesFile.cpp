// The preferences file of the app group, any bytes at all, through UserDefaults and loadEntry.
//
// Each process gets a group container of its own under the temporary folder; the environment
// variable that points the platform at it also tells every later input where it is.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Provider.h"
#include "VelchoresWidgetGroup.h"
#include "model/LoadLabels.h"
#include "model/LoadTasks.h"

namespace {

constexpr const char* containerVariable = "PALLOWYN_GROUP_CONTAINER";

std::filesystem::path preferencesFile() {
  return std::filesystem::path(std::getenv(containerVariable)) / "Library" / "Preferences" /
         (std::string(VelchoresWidgetGroup::suiteName) + ".plist");
}

void removeContainer() {
  std::error_code ignored;
  std::filesystem::remove_all(std::getenv(containerVariable), ignored);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fuzzCheck(out.good(), "could not write the preferences file");
}

// Every reader of the defaults, on the snapshot's keys and on a few that are not there.
void readEveryKey(const foundation::UserDefaults& defaults) {
  const std::string_view keys[] = {
      VelchoresWidgetGroup::todoKey,
      VelchoresWidgetGroup::totalKey,
      VelchoresWidgetGroup::doneKey,
      VelchoresWidgetGroup::dayStartKey,
      VelchoresWidgetGroup::vacationKey,
      VelchoresWidgetGroup::tasksJsonKey,
      VelchoresWidgetGroup::labelsJsonKey,
      "",
      "velchores_total\0x",
  };
  for (std::string_view key : keys) {
    const std::optional<foundation::PropertyList> object = defaults.object(key);
    const std::int64_t integer = defaults.integer(key);
    const bool flag = defaults.boolean(key);
    const std::optional<std::string> text = defaults.string(key);
    if (!object) fuzzCheck(integer == 0 && !flag && !text, "a missing key read as a value");
    if (object) (void)foundation::asInt64(*object);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pallowyn-fuzz-XXXXXX").string();
  fuzzCheck(mkdtemp(pattern.data()) != nullptr, "no temporary folder");
  setenv(containerVariable, pattern.c_str(), 1);
  std::filesystem::create_directories(preferencesFile().parent_path());
  std::atexit(removeContainer);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  writeFile(preferencesFile(), fuzzText(data, size));

  // A suite that the platform accepts always opens, whatever its file holds.
  const std::optional<foundation::UserDefaults> defaults =
      foundation::UserDefaults::withSuiteName(VelchoresWidgetGroup::suiteName);
  fuzzCheck(defaults.has_value(), "a valid suite was refused");
  readEveryKey(*defaults);

  // The entry agrees with what the same file gives when read key by key.
  const VelchoresEntry entry = Provider::loadEntry();
  fuzzCheck(encodedOrAbort(entry.labels) == encodedOrAbort(loadLabels(defaults)),
            "the entry's labels differ from the file's");
  if (!defaults->object(VelchoresWidgetGroup::totalKey)) {
    fuzzCheck(!entry.hasData && !entry.isFresh && !entry.vacationMode, "no-data entry has flags");
    fuzzCheck(entry.todo == 0 && entry.total == 0 && entry.done == 0, "no-data entry counts");
    fuzzCheck(entry.tasks.empty(), "no-data entry has tasks");
    return 0;
  }
  fuzzCheck(entry.hasData, "a snapshot was not seen");
  fuzzCheck(
      entry.total == std::max<std::int64_t>(defaults->integer(VelchoresWidgetGroup::totalKey), 0),
      "total differs");
  fuzzCheck(entry.todo == defaults->integer(VelchoresWidgetGroup::todoKey), "to-do differs");
  fuzzCheck(
      entry.done == std::max<std::int64_t>(defaults->integer(VelchoresWidgetGroup::doneKey), 0),
      "done differs");
  fuzzCheck(entry.vacationMode == defaults->boolean(VelchoresWidgetGroup::vacationKey),
            "vacation flag differs");
  fuzzCheck(entry.tasks == loadTasks(defaults), "tasks differ");
  for (const VelchoreItem& task : entry.tasks) fuzzCheck(!isBlank(task.title), "blank title kept");
  return 0;
}
