/*
 * Encodes a Record with fields of several kinds and compares the text with exact JSON, or decodes
 * it again and compares the records. Record carries both directions, a constructor that reads from
 * a Decoder and an encode method that writes to an Encoder, over the same keys, so a round trip
 * must give back an equal value. What JSON cannot represent must end in an EncodingError.
 */
#include "foundation/JSONEncoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JSONDecoder.h"

namespace {

using foundation::EncodingError;
using foundation::JSONEncoder;

enum class Key { name, count, ratio, flag, note, tags };
std::string_view stringValue(Key key) {
  // Indexed by the enumerator's value, so the names must stay in the order of Key.
  constexpr std::string_view names[] = {"name", "count", "ratio", "flag", "note", "tags"};
  return names[static_cast<int>(key)];
}

struct Record {
  std::string name;
  std::int64_t count = 0;
  double ratio = 0;
  bool flag = false;
  std::optional<std::string> note;
  std::vector<std::string> tags;

  Record() = default;
  // All keys but note are required: a text without one of them is refused.
  explicit Record(const foundation::Decoder& decoder) {
    const auto container = decoder.container<Key>();
    name = container.decode<std::string>(Key::name);
    count = container.decode<std::int64_t>(Key::count);
    ratio = container.decode<double>(Key::ratio);
    flag = container.decode<bool>(Key::flag);
    note = container.decodeIfPresent<std::string>(Key::note);
    tags = container.decode<std::vector<std::string>>(Key::tags);
  }

  // Written in an order other than the declaration's: the encoder keeps the order encoded.
  void encode(foundation::Encoder& encoder) const {
    auto container = encoder.container<Key>();
    container.encode(tags, Key::tags);
    container.encode(name, Key::name);
    container.encode(count, Key::count);
    container.encode(ratio, Key::ratio);
    container.encode(flag, Key::flag);
    container.encodeIfPresent(note, Key::note);
  }

  // Compares ratio exactly, so a round trip that lost the last bit of a double would show.
  friend bool operator==(const Record&, const Record&) = default;
};

TEST(JSONEncoder, writesCompactJsonWithKeysInTheOrderEncoded) {
  Record record;
  record.name = "Mop";
  record.count = 3;
  record.ratio = 0.5;
  record.tags = {"a", "b"};
  EXPECT_EQ(JSONEncoder().encode(record),
            R"({"tags":["a","b"],"name":"Mop","count":3,"ratio":0.5,"flag":false})");
  // An empty note is still a note and is written as ""; the unset one above leaves out its key
  // altogether.
  record.note = "";
  EXPECT_EQ(JSONEncoder().encode(record),
            R"({"tags":["a","b"],"name":"Mop","count":3,"ratio":0.5,"flag":false,"note":""})");
}

TEST(JSONEncoder, escapesWhatJsonRequiresAndKeepsOtherTextAsUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", R"("plain")"},
      {"quote \" and backslash \\", R"("quote \" and backslash \\")"},
      {"line\nbreak\ttab", R"("line\nbreak\ttab")"},
      {std::string("nul\0", 4), R"("nul\u0000")"},
      {"\x1F", R"("\u001f")"},
      {"Grüße — \xF0\x9F\x98\x80", "\"Grüße — \xF0\x9F\x98\x80\""},
      {"%{count} %@ %s", R"("%{count} %@ %s")"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(JSONEncoder().encode(std::vector<std::string>{text}), "[" + expected + "]");
  }
}

// 0.1 has to be written with enough digits to read back as the same double, and both ends of the
// 64-bit range must keep their last digit.
TEST(JSONEncoder, integersAndRealsKeepTheirValue) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  Record record;
  record.count = min;
  record.ratio = 0.1;
  const std::string text = JSONEncoder().encode(record);
  EXPECT_NE(text.find(R"("count":-9223372036854775808)"), std::string::npos) << text;
  EXPECT_EQ(foundation::JSONDecoder().decode<Record>(text), record);
  record.count = max;
  record.ratio = -1e300;
  EXPECT_EQ(foundation::JSONDecoder().decode<Record>(JSONEncoder().encode(record)), record);
}

TEST(JSONEncoder, refusesWhatJsonCannotHold) {
  for (const double ratio : {std::nan(""), double(INFINITY), -double(INFINITY)}) {
    Record record;
    record.ratio = ratio;
    EXPECT_THROW(JSONEncoder().encode(record), EncodingError) << ratio;
  }
  // A fresh record, whose ratio is 0, so that only the invalid UTF-8 in the name can cause the
  // error.
  Record record;
  record.name = "\xFF";
  EXPECT_THROW(JSONEncoder().encode(record), EncodingError);
}

TEST(JSONEncoder, roundTripsThroughTheDecoder) {
  Record record;
  record.name = "Clean \"kitchen\" counters\n";
  record.count = -7;
  record.ratio = 2.5;
  record.flag = true;
  record.note = "~45 min";
  // An empty text and a lone zero-width space must both survive as elements, neither dropped nor
  // trimmed.
  record.tags = {"", "\xE2\x80\x8B", "x"};
  EXPECT_EQ(foundation::JSONDecoder().decode<Record>(JSONEncoder().encode(record)), record);
}

}  // namespace
