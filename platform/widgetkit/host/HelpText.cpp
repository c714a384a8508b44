/*
 * Wraps help text to a fixed width, both for free-standing lists and for the CLI11 formatter. Text
 * is split at its own line breaks, each line is wrapped on its own, and CLI11's column printer
 * sets the result beside the names. The width used for wrapping is what the name column leaves
 * free, so both must come from the same column width or lines would overrun.
 */
#include "widgetkit/host/HelpText.h"

#include <algorithm>
#include <sstream>

namespace widgetkit::host {

namespace {

// Wide enough for "--family small|medium|large [small]" and the requests' names.
constexpr std::size_t nameColumnWidth = 30;

// Spaces before the first word are an indent the writer chose; continuation lines keep it.
std::string wrappedLine(std::string_view line, std::size_t width) {
  // For an empty or all-space line the search finds nothing and the minimum gives the full size,
  // so the line comes back unchanged.
  const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
  std::string wrapped(line.substr(0, indent));
  std::size_t lineLength = indent;
  bool lineHasWord = false;
  for (std::size_t at = indent; at < line.size();) {
    const std::size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find(' ', start), line.size());
    const std::string_view word = line.substr(start, end - start);
    // With width 10, "  one two three" reaches length 5, then 9; "three" would make 15, so it
    // moves to a new line with the indent of 2. Requiring an earlier word keeps an overlong first
    // word from leaving an empty line before it.
    if (lineHasWord && lineLength + 1 + word.size() > width) {
      wrapped += '\n';
      wrapped.append(indent, ' ');
      lineLength = indent;
    } else if (lineHasWord) {
      wrapped += ' ';
      ++lineLength;
    }
    wrapped += word;
    lineLength += word.size();
    lineHasWord = true;
    at = end;
  }
  return wrapped;
}

}  // namespace

std::string wrappedText(std::string_view text, std::size_t width) {
  std::string wrapped;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = text.find('\n', at);
    // On the last line `end` is npos and the oversized count is clipped to the rest of the text.
    wrapped += wrappedLine(text.substr(at, end - at), width);
    if (end == std::string_view::npos) break;
    wrapped += '\n';
    at = end + 1;
  }
  return wrapped;
}

// `nameWidth` must be below helpWidth, since the unsigned subtraction would otherwise wrap round.
std::string helpList(std::span<const HelpItem> items, std::size_t nameWidth) {
  std::ostringstream out;
  for (const HelpItem& item : items)
    CLI::detail::format_help(out, std::string(item.name),
                             wrappedText(item.text, helpWidth - nameWidth), nameWidth);
  return out.str();
}

HelpFormatter::HelpFormatter() {
  column_width(nameColumnWidth);
  // This label produces the "[REQUEST]" that make_usage looks for.
  label("SUBCOMMAND", "REQUEST");
}

std::size_t HelpFormatter::descriptionWidth() const {
  return helpWidth - get_column_width();
}

std::string HelpFormatter::make_description(const CLI::App* app) const {
  const std::string& description = app->get_description();
  if (description.empty()) return {};
  return wrappedText(description, helpWidth) + "\n";
}

// The parser brackets the request as optional, since the host itself says when one is
// missing; every command line needs one all the same.
std::string HelpFormatter::make_usage(const CLI::App* app, std::string name) const {
  std::string usage = CLI::Formatter::make_usage(app, std::move(name));
  // The 9 is the length of "[REQUEST]"; usage without it passes through unchanged.
  if (const std::size_t at = usage.find("[REQUEST]"); at != std::string::npos)
    usage.replace(at, 9, "REQUEST");
  return usage;
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
  return wrappedText(option->get_description(), descriptionWidth());
}

std::string HelpFormatter::make_subcommand(const CLI::App* sub) const {
  std::ostringstream out;
  CLI::detail::format_help(out, sub->get_display_name(true),
                           wrappedText(sub->get_description(), descriptionWidth()),
                           get_column_width());
  return out.str();
}

}  // namespace widgetkit::host
