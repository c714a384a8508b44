#include "model/VelchoresEntry+Description.h"

#include <string>
#include <vector>

#include "foundation/JSONEncoder.h"

namespace {

template <class Value>
nlohmann::ordered_json encoded(const Value& value) {
  return nlohmann::ordered_json::parse(foundation::JSONEncoder().encode(value));
}

nlohmann::ordered_json taskList(const std::vector<VelchoreItem>& tasks) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const VelchoreItem& task : tasks) list.push_back(encoded(task));
  return list;
}

}  // namespace

nlohmann::ordered_json hostDescription(const VelchoresEntry& entry) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["todo"] = entry.todo;
  json["total"] = entry.total;
  json["done"] = entry.done;
  json["isFresh"] = entry.isFresh;
  json["hasData"] = entry.hasData;
  json["vacationMode"] = entry.vacationMode;
  json["tasks"] = taskList(entry.tasks);
  json["orderedTasks"] = taskList(entry.orderedTasks());
  json["labels"] = encoded(entry.labels);
  json["displayState"] = std::string(caseName(entry.displayState()));
  json["progressTotal"] = entry.progressTotal();
  json["doneFraction"] = entry.doneFraction();
  return json;
}
