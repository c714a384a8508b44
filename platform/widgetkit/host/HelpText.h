#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace widgetkit::host {

// The width the command line's help fits in: a terminal's default.
inline constexpr std::size_t helpWidth = 80;

// `text` broken at spaces into lines of at most `width` characters; a word longer than the
// width stands alone on its line. Line breaks already in the text are kept.
std::string wrappedText(std::string_view text, std::size_t width);

// One entry of a list in the help: a name and what it means.
struct HelpItem {
  std::string_view name;
  std::string_view text;
};

// The items as the help lists options: names in a left column of `nameWidth`, each text
// wrapped beside its name.
std::string helpList(std::span<const HelpItem> items, std::size_t nameWidth);

// The help's layout: option and request names in a left column, their descriptions wrapped
// beside it, so that no line of the help is wider than helpWidth.
class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter();
  std::string make_description(const CLI::App* app) const override;
  std::string make_usage(const CLI::App* app, std::string name) const override;
  std::string make_option_desc(const CLI::Option* option) const override;
  std::string make_subcommand(const CLI::App* sub) const override;

 private:
  std::size_t descriptionWidth() const;
};

}  // namespace widgetkit::host
