#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

namespace widgetkit::host {

// What a user is told to do when the request itself is missing or unknown.
inline constexpr std::string_view seeHelp = "Run with --help for the requests.";

// "small|medium|large": the choices of a setting, as the help and the messages list them.
std::string choiceList(const std::vector<std::string>& choices);

// A number as the command line's options read one (as strtod does, the whole text), or
// nothing for a text that is none.
std::optional<double> parsedNumber(const std::string& text);
// The number in its shortest form that reads back the same: "0", "0.5", "1e+300".
std::string shownNumber(double number);

// The one-line message for a command line that the parser refused: the option that was
// wrong and what it takes. `app` is the whole command line.
std::string parseErrorMessage(const CLI::App& app, const CLI::ParseError& error);

// Before the parse: the message for an option of the request that is followed by another of
// its options instead of a value ("render --family --out x.png"), which the parser would take
// as the value; nothing when there is none.
std::optional<std::string> missingValueMessage(const CLI::App& app,
                                               const std::vector<std::string>& arguments);

// After a parse that kept the words no request or option took: the message for the first of
// them, or for a command line that names no request; nothing when every word was taken.
std::optional<std::string> leftoverMessage(const CLI::App& app);

}  // namespace widgetkit::host
