// The host's streaming printer prints exactly what the host printed when it built a document
// and dumped it (nlohmann's dump with an indent of 2 and ill-formed UTF-8 replaced), so the
// tests print the same values both ways and compare the bytes.
#include "widgetkit/host/JSONPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/JSONEncoder.h"

namespace {

using Json = nlohmann::ordered_json;
using widgetkit::host::JSONPrinter;

std::string dumped(const Json& document) {
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Writes the document through the printer, piece by piece.
void write(foundation::JSONWriter& writer, const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
      writer.startObject();
      for (const auto& [key, member] : value.items()) {
        writer.key(key);
        write(writer, member);
      }
      writer.endObject();
      break;
    case Json::value_t::array:
      writer.startArray();
      for (const Json& element : value) write(writer, element);
      writer.endArray();
      break;
    case Json::value_t::string:
      writer.string(value.get_ref<const std::string&>());
      break;
    case Json::value_t::boolean:
      writer.boolean(value.get<bool>());
      break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      writer.integer(value.get<std::int64_t>());
      break;
    case Json::value_t::number_float:
      writer.real(value.get<double>());
      break;
    default:
      writer.null();
  }
}

std::string printed(const Json& document) {
  std::ostringstream out;
  JSONPrinter printer(out);
  write(printer, document);
  printer.finish();
  return out.str();
}

// Every text as a key and as a value, alone and inside containers.
void expectPrintedAlike(const std::string& text) {
  const Json document = {
      {"text", text}, {text, {text, Json::object({{text, true}}), Json::array()}}, {"after", 1}};
  EXPECT_EQ(printed(document), dumped(document)) << testing::PrintToString(text);
}

TEST(JSONPrinter, escapesTextsAsTheHostAlwaysHas) {
  const std::string texts[] = {
      "",
      "plain",
      "say \"hi\"",
      "C:\\tmp\\",
      "written out: \\u001F \\u00e9 \\\\u",
      std::string("\0nul", 4),
      "\x01\x07\b\t\n\x0b\f\r\x0e\x1a\x1b\x1f\x7f",
      "a/b <\\/script>",
      "line\u2028separator\u2029paragraph",
      "\U0001F9F9 broom, family \U0001F469\u200D\U0001F467, flag \U0001F1E9\U0001F1EA",
      "K\u00fcche \u6383\u9664 \u062a\u0646\u0638\u064a\u0641 \ufeff\ufffd\uffff",
  };
  for (const std::string& text : texts) expectPrintedAlike(text);
}

TEST(JSONPrinter, replacesEachIllFormedSequenceWithOneReplacementCharacter) {
  const std::string texts[] = {
      "Mop \xFF",
      "\x80",
      "\xC0\xAF slash",
      "\xC3\x28",
      "\xE2\x28\xA1",
      "\xE2\x82",
      "\xED\xA0\x80 surrogate",
      "\xF0\x9F\x98",
      "\xF0\x80\x80\x80",
      "\xF4\x90\x80\x80",
      "\xF8\x88\x80\x80\x80",
      "\xE0\x80\xAF",
      "ok \xF0\x9F\x98\x80 \xF0\x9F\x98 end",
      "\x1f\xFF\x1f",
  };
  for (const std::string& text : texts) expectPrintedAlike(text);
}

// Random bytes, weighted towards the ones that escape or break UTF-8.
TEST(JSONPrinter, printsAnyBytesAsTheDocumentDid) {
  const unsigned char interesting[] = {0x00, 0x01, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
                                       0x1E, 0x1F, '"',  '\\', '/',  'u',  'A',  'f',
                                       0x7F, 0x80, 0xBF, 0xC0, 0xC2, 0xDF, 0xE0, 0xE2,
                                       0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0x9F, 0xA0};
  std::mt19937 random(20261231);
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 24, '\0');
    for (char& c : text)
      c = static_cast<char>(random() % 3 ? interesting[random() % sizeof interesting]
                                         : random() % 256);
    expectPrintedAlike(text);
  }
}

// Texts are looked at several bytes at a time: one byte that needs something, at every place
// of texts of every length around those steps, and a sequence beyond ASCII that is cut short
// or runs on across where a step ends.
TEST(JSONPrinter, findsWhatNeedsEscapingOrRepairWhereverItStands) {
  const std::string needy[] = {"\"",           "\\",           std::string(1, '\0'),
                               "\x01",         "\x1f",         "\n",
                               "\xFF",         "\x80",         "\xC3",
                               "\xC3\xBC",     "\xE2\x80\xA8", "\xF0\x9F\xA7\xB9",
                               "\xED\xA0\x80", "\xF0\x9F\xA7"};
  for (const std::string& bytes : needy)
    for (std::size_t length = 0; length <= 26; ++length)
      for (std::size_t at = 0; at <= length; ++at) {
        std::string text(length, 'a');
        text.insert(at, bytes);
        expectPrintedAlike(text);
      }
}

TEST(JSONPrinter, numbersInTheirShortestForm) {
  const double reals[] = {0.0,
                          -0.0,
                          0.375,
                          1.0,
                          -2.5,
                          1.0 / 3,
                          2.0 / 3,
                          1e-4,
                          1e-5,
                          0.000123,
                          1e15,
                          1e16,
                          123456789012345680.0,
                          1e21,
                          1e22,
                          5e-324,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::min(),
                          1.0 / 100'000,
                          9'223'372'036'854'775'807.0};
  for (const double real : reals) {
    const Json document = {{"real", real}, {"list", {real, -real}}};
    EXPECT_EQ(printed(document), dumped(document)) << real;
  }
  for (const std::int64_t integer :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{42},
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    const Json document = {{"integer", integer}};
    EXPECT_EQ(printed(document), dumped(document)) << integer;
  }
  // Non-finite numbers have no JSON form; the document printed them as null.
  for (const double real : {std::nan(""), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()}) {
    const Json document = {{"real", real}};
    EXPECT_EQ(printed(document), "{\n  \"real\": null\n}\n");
    EXPECT_EQ(printed(document), dumped(document));
  }
}

TEST(JSONPrinter, containersAndTheirIndentation) {
  const Json documents[] = {
      Json::object(),
      Json::array(),
      Json::parse(R"({"a":[],"b":{},"c":[[],[{}],{"d":[1,[2,[3]]]}],"e":null,"f":false})"),
      Json::parse(R"([{"title":"Mop","done":true},{"title":"Dust","done":false}])"),
      Json::parse(R"({"deep":[[[[[[[[[[{"x":"y"}]]]]]]]]]]})"),
  };
  for (const Json& document : documents)
    EXPECT_EQ(printed(document), dumped(document)) << document.dump();
}

// Encodable values print through the same writer as the JSONEncoder's document.
struct Chore {
  std::string title;
  bool done = false;
  std::vector<std::string> tags;

  enum class Key { title, done, tags };
  friend std::string_view stringValue(Key key) {
    constexpr std::string_view names[] = {"title", "done", "tags"};
    return names[static_cast<int>(key)];
  }
  void encode(foundation::Encoder& encoder) const {
    auto container = encoder.container<Key>();
    container.encode(title, Key::title);
    container.encode(done, Key::done);
    container.encode(tags, Key::tags);
  }
};

TEST(JSONPrinter, printsEncodableValuesAsTheEncoderWritesThem) {
  const std::vector<Chore> chores = {{"Mop \"hall\"", true, {"wet", "floor"}},
                                     {"Dust\x1f", false, {}}};
  std::ostringstream out;
  JSONPrinter printer(out);
  printer.startObject();
  foundation::KeyedEncodingContainer<std::string_view> fields(printer);
  fields.encode(chores, "chores");
  fields.encode(chores.front(), "first");
  printer.endObject();
  printer.finish();
  const foundation::JSONEncoder encoder;
  EXPECT_EQ(out.str(), dumped({{"chores", Json::parse(encoder.encode(chores))},
                               {"first", Json::parse(encoder.encode(chores.front()))}}));
}

// The output is handed on in pieces; a long answer arrives whole.
TEST(JSONPrinter, aLongDocumentArrivesWhole) {
  Json list = Json::array();
  for (int i = 0; i < 20'000; ++i) list.push_back({{"title", "Task \x01 " + std::to_string(i)}});
  EXPECT_EQ(printed(list), dumped(list));
  // One text larger than the buffer, escapes throughout; and texts as the whole document.
  std::string huge;
  while (huge.size() < 300'000) huge += "Dust\x1f\"shelves\"\\\x0e ";
  for (const Json& document : {Json{{"huge", huge}}, Json(huge), Json("\x1b\x1c")})
    EXPECT_EQ(printed(document), dumped(document));
}

}  // namespace
