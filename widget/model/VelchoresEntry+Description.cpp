#include "model/VelchoresEntry+Description.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The tasks at the given positions, in that order, without copying them. Written by hand:
// clang 14 cannot compile the views of GCC 12's standard library, which the fuzz targets use.
class TasksAt {
 public:
  class Iterator {
   public:
    using value_type = VelchoreItem;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const std::vector<VelchoreItem>* tasks, const std::size_t* position)
        : tasks_(tasks), position_(position) {}

    const VelchoreItem& operator*() const { return (*tasks_)[*position_]; }
    Iterator& operator++() {
      ++position_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++position_;
      return before;
    }
    bool operator==(const Iterator& other) const { return position_ == other.position_; }

   private:
    const std::vector<VelchoreItem>* tasks_ = nullptr;
    const std::size_t* position_ = nullptr;
  };

  TasksAt(const std::vector<VelchoreItem>& tasks, const std::vector<std::size_t>& positions)
      : tasks_(tasks), positions_(positions) {}

  Iterator begin() const { return {&tasks_, positions_.data()}; }
  Iterator end() const { return {&tasks_, positions_.data() + positions_.size()}; }

 private:
  const std::vector<VelchoreItem>& tasks_;
  const std::vector<std::size_t>& positions_;
};

}  // namespace

void hostDescription(const VelchoresEntry& entry,
                     foundation::KeyedEncodingContainer<std::string_view>& json) {
  // The display order is a list of positions; the tasks are written from where they stand.
  const std::vector<std::size_t> order = entry.displayOrder();
  const TasksAt orderedTasks(entry.tasks, order);
  json.encode(entry.todo, "todo");
  json.encode(entry.total, "total");
  json.encode(entry.done, "done");
  json.encode(entry.isFresh, "isFresh");
  json.encode(entry.hasData, "hasData");
  json.encode(entry.vacationMode, "vacationMode");
  json.encode(entry.tasks, "tasks");
  json.encode(orderedTasks, "orderedTasks");
  json.encode(entry.labels, "labels");
  json.encode(caseName(entry.displayState()), "displayState");
  json.encode(entry.progressTotal(), "progressTotal");
  json.encode(entry.doneFraction(), "doneFraction");
}
