#pragma once

#include <optional>

#include "foundation/Date.h"

namespace widgetkit {

// When the host asks the provider for its next timeline.
class TimelineReloadPolicy {
 public:
  enum class Kind { atEnd, never, after };

  // Once the last entry's date has passed.
  static TimelineReloadPolicy atEnd() { return TimelineReloadPolicy(Kind::atEnd, std::nullopt); }
  // Only when the app asks for a reload.
  static TimelineReloadPolicy never() { return TimelineReloadPolicy(Kind::never, std::nullopt); }
  // Once `date` has passed.
  static TimelineReloadPolicy after(foundation::Date date) {
    return TimelineReloadPolicy(Kind::after, date);
  }

  Kind kind() const { return kind_; }
  // The reload date of `after`; nullopt for the other kinds.
  std::optional<foundation::Date> date() const { return date_; }

  friend bool operator==(const TimelineReloadPolicy&, const TimelineReloadPolicy&) = default;

 private:
  TimelineReloadPolicy(Kind kind, std::optional<foundation::Date> date)
      : kind_(kind), date_(date) {}

  Kind kind_;
  std::optional<foundation::Date> date_;
};

}  // namespace widgetkit
