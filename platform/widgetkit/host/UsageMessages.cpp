/*
 * Turns what the command-line parser refuses or leaves over into one-line messages that name the
 * offending word and what would be accepted. The three checks belong to different moments:
 * missingValueMessage reads the raw arguments before the parse, parseErrorMessage rewords an
 * exception from it, and leftoverMessage looks at the words a finished parse did not take. All of
 * them read requests and options from the CLI::App, so the messages follow whatever was installed.
 */
#include "widgetkit/host/UsageMessages.h"

#include <charconv>
#include <cstdlib>

namespace widgetkit::host {

namespace {

// With a filter, CLI11 returns the defined subcommands that pass it; without one, it returns just
// those the parse has met. The filter that accepts everything is therefore needed.
std::vector<const CLI::App*> requestsOf(const CLI::App& app) {
  return app.get_subcommands([](const CLI::App*) { return true; });
}

std::string requestChoices(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* request : requestsOf(app)) names.push_back(request->get_name());
  return choiceList(names);
}

// The options a request takes, --help aside, in the order its help lists them.
std::string optionChoices(const CLI::App& command) {
  std::vector<std::string> names;
  // Help options are left out by pointer, so their names do not matter; a null pointer for an
  // unset one matches nothing.
  for (const CLI::Option* option : command.get_options([&](const CLI::Option* option) {
         return option != command.get_help_ptr() && option != command.get_help_all_ptr();
       }))
    names.push_back(option->get_name());
  return choiceList(names);
}

const CLI::App* parsedRequest(const CLI::App& app) {
  const std::vector<CLI::App*> parsed = app.get_subcommands();
  return parsed.empty() ? nullptr : parsed.front();
}

// The option of the request being parsed (or, failing that, of any request) named `name`.
const CLI::Option* optionNamed(const CLI::App& app, const std::string& name) {
  std::vector<const CLI::App*> commands;
  // The parsed request goes first so that its own option wins where several requests share a name.
  // It recurs in the full list, which does no harm.
  if (const CLI::App* request = parsedRequest(app)) commands.push_back(request);
  for (const CLI::App* request : requestsOf(app)) commands.push_back(request);
  for (const CLI::App* command : commands)
    if (const CLI::Option* option = command->get_option_no_throw(name)) return option;
  return nullptr;
}

std::string inQuotes(std::string_view word) {
  return "\"" + std::string(word) + "\"";
}

// The parser's messages start with the option's name: "--out: 1 required TEXT missing".
std::string leadingName(const std::string& message, std::string_view after) {
  const std::size_t end = message.find(after);
  return end == std::string::npos ? std::string() : message.substr(0, end);
}

}  // namespace

std::string choiceList(const std::vector<std::string>& choices) {
  std::string list;
  for (const std::string& choice : choices) list += (list.empty() ? "" : "|") + choice;
  return list;
}

std::optional<double> parsedNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // The whole text must be consumed: "12x" stops at the x and gives nothing.
  if (end != text.c_str() + text.size()) return std::nullopt;
  return number;
}

std::string shownNumber(double number) {
  // The shortest form of a double takes at most 24 characters, as in "-2.2250738585072014e-308",
  // so the buffer suffices and the error code needs no check.
  char text[32];
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, number);
  return std::string(text, written.ptr);
}

std::string parseErrorMessage(const CLI::App& app, const CLI::ParseError& error) {
  const std::string message = error.what();
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
    const std::string name = leadingName(message, ": ");
    if (const CLI::Option* option = optionNamed(app, name)) {
      // CLI11 uses one exception type for too many values and too few; only the wording "At Most"
      // tells them apart, so this test depends on the library's text.
      if (message.find("At Most") != std::string::npos)
        return name + " is given more than once; give it once";
      return name + " needs a value: " + option->get_type_name();
    }
  }
  if (dynamic_cast<const CLI::RequiredError*>(&error)) {
    const std::string name = leadingName(message, " is required");
    if (const CLI::Option* option = optionNamed(app, name))
      return name + " is required: " + option->get_type_name();
  }
  // Other kinds of error, and names that match no option, keep the parser's own words.
  return message;
}

std::optional<std::string> missingValueMessage(const CLI::App& app,
                                               const std::vector<std::string>& arguments) {
  const CLI::App* request = nullptr;
  // The last argument is not examined, because nothing follows it; an option left without a value
  // there is the parser's to report.
  for (std::size_t at = 0; at + 1 < arguments.size(); ++at) {
    if (!request) {
      for (const CLI::App* candidate : requestsOf(app))
        if (candidate->get_name() == arguments[at]) request = candidate;
      continue;
    }
    if (arguments[at] == "--") break;
    const CLI::Option* option = request->get_option_no_throw(arguments[at]);
    // Flags expect no value, so their minimum of 0 exempts them. In "render --family --out x.png",
    // --family expects one and the next word is itself an option, so --family is reported.
    if (option && option->get_expected_min() > 0 && request->get_option_no_throw(arguments[at + 1]))
      return arguments[at] + " needs a value: " + option->get_type_name();
  }
  return std::nullopt;
}

std::optional<std::string> leftoverMessage(const CLI::App& app) {
  // Words before the request, or without one, stay with the whole command line; those after
  // it with the request.
  const std::vector<std::string> beforeRequest = app.remaining();
  if (!beforeRequest.empty()) {
    const std::string& word = beforeRequest.front();
    if (word.starts_with("-"))
      return inQuotes(word) + " is no option here; a request's options follow the request. " +
             std::string(seeHelp);
    return inQuotes(word) + " is no request; use " + requestChoices(app) + ". " +
           std::string(seeHelp);
  }
  const CLI::App* request = parsedRequest(app);
  if (!request) return "no request given; use " + requestChoices(app) + ". " + std::string(seeHelp);
  const std::vector<std::string> afterRequest = request->remaining();
  if (afterRequest.empty()) return std::nullopt;
  const std::string& word = afterRequest.front();
  const std::string options = optionChoices(*request);
  if (word.starts_with("-"))
    return inQuotes(word) + " is no option of " + request->get_name() +
           (options.empty() ? "; it takes none" : "; use " + options);
  // The parsed request is in this list too, so a repeated name gets the same advice as a second,
  // different request.
  for (const CLI::App* other : requestsOf(app))
    if (other->get_name() == word)
      return inQuotes(word) + " is not expected after " + request->get_name() +
             ": give one request at a time";
  return inQuotes(word) + " is not expected: " + request->get_name() +
         (options.empty() ? " takes no words" : " takes only the options " + options);
}

}  // namespace widgetkit::host
