#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "UI.h"
#include "model/VelchoreItem.h"
#include "model/VelchoresEntry.h"
#include "widgetkit/WidgetEnvironment.h"

// The view through which every entry is drawn. `body` picks the container of the widget's
// family; every other member is a view builder: a pure function of its arguments, `entry` and
// `colorScheme` (read only as an equality with dark). Members are defined by piece, one file
// each: StateArt, EstimateChip, ProgressRing, CompletionBlocks, the three layouts, the body.
struct VelchoresWidgetEntryView {
  ui::Environment<widgetkit::WidgetFamilyKey> family;
  ui::Environment<ui::ColorSchemeKey> colorScheme;
  VelchoresEntry entry;

  explicit VelchoresWidgetEntryView(VelchoresEntry entry) : entry(std::move(entry)) {}

  ui::View body() const;
  auto environmentProperties() { return std::tie(family, colorScheme); }

  // ---- State art, state icons and the header label ----
  ui::View stateArt(double size) const;
  // Optional (fresh data) of optional (vacation or nothing scheduled) of a two-way choice.
  ui::View stateIcon(ui::Font font) const;
  ui::View largeStateIcon() const;
  ui::Text headerTitle() const;
  ui::Image headerIcon() const;

  // ---- Estimate chip ----
  // The trimmed estimate label; absent when missing or blank, never empty.
  std::optional<std::string> estimateChipText() const;
  ui::View estimateChipView(const std::string& text, ui::Font font) const;
  ui::View estimateChipContent(const std::string& text, ui::Font font) const;

  // ---- Progress ring: three layers for the caller's ZStack ----
  ui::View progressRing(double lineWidth, double diameter, double fraction) const;
  ui::View ringCentreLabel(double diameter) const;

  // ---- All-done and not-started blocks ----
  ui::View titleBlock(const std::string& title, ui::Font titleFont, ui::Color titleColor,
                      const std::string& subtitle, ui::Font subtitleFont) const;
  // Two views for the caller's HStack: the heading, then the art. The title font gets bold.
  ui::View allDoneBlock(double badgeSize, double badgeStrokeBase, ui::Font titleFont,
                        ui::Font subtitleFont) const;
  ui::View notStartedBlock(double iconSize, ui::Font titleFont, ui::Font subtitleFont) const;
  // Disc, ring, check mark, for the ZStack of the all-done block.
  ui::View checkBadge(double size, double strokeBase) const;

  // ---- Small layout ----
  ui::View smallLayout() const;
  ui::View smallHeader() const;
  ui::View smallVacationBlock() const;
  ui::View smallNoTasksBlock() const;
  ui::View smallAllDoneBlock() const;
  ui::View smallNotStartedBlock() const;
  ui::View smallTasksLeftBlock() const;

  // ---- Medium layout ----
  ui::View mediumLayout() const;
  ui::View mediumHeader() const;
  ui::View mediumHeaderChip() const;
  // At most `limit` rows (a negative limit counts as 0), or nothing when there are no tasks.
  ui::View mediumTaskList(std::int64_t limit) const;

  // ---- Large layout ----
  ui::View largeLayout() const;
  ui::View largeHeader() const;
  ui::View largeHeaderRing() const;
  ui::View largeCountRow() const;
  ui::View largeTaskList() const;
  ui::View taskRows(const std::vector<VelchoreItem>& visibleTasks, std::int64_t hiddenCount) const;

 private:
  bool isDark() const { return *colorScheme == ui::ColorScheme::dark; }
};
