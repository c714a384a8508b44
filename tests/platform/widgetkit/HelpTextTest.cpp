/*
 * Pins the exact text that the host's help and number functions return, so spacing and line breaks
 * count as behaviour. The tests pass literal input and share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "widgetkit/host/HelpText.h"
#include "widgetkit/host/UsageMessages.h"

namespace {

using widgetkit::host::HelpItem;
using widgetkit::host::helpList;
using widgetkit::host::parsedNumber;
using widgetkit::host::shownNumber;
using widgetkit::host::wrappedText;

TEST(HelpText, WrapsAtSpacesWithinTheWidth) {
  // The width covers the indent too: "  indented" is 2 + 8 = 10 columns and just fits 10. Broken
  // lines repeat the indent, so "words here" would take 12 and is split again.
  const struct {
    const char* text;
    std::size_t width;
    const char* wrapped;
  } cases[] = {
      {"one two three", 7, "one two\nthree"},
      {"one two three", 13, "one two three"},
      {"one two three", 3, "one\ntwo\nthree"},
      {"a verylongword b", 4, "a\nverylongword\nb"},  // a long word stands alone
      {"first line\nsecond", 80, "first line\nsecond"},
      {"  indented words here", 10, "  indented\n  words\n  here"},
      {"", 10, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(wrappedText(c.text, c.width), c.wrapped) << c.text;
}

TEST(HelpText, ListsHangTheirTextBesideTheNames) {
  const HelpItem items[] = {{"TZ", "the time zone of the current calendar, such as Europe/Berlin"},
                            {"A_VERY_LONG_SETTING_NAME", "short"}};
  // 20 columns are left for the texts.
  const std::string pad(60, ' ');
  // Texts start at column 60: "  TZ" fills 4 columns and the long name 26, and pad supplies the
  // rest. "such as Europe/Berlin" would take 21 columns, one too many.
  EXPECT_EQ(helpList(items, 60), "  TZ" + pad.substr(4) + "the time zone of the\n" +  //
                                     pad + "current calendar,\n" +                    //
                                     pad + "such as\n" +                              //
                                     pad + "Europe/Berlin\n" +                        //
                                     "  A_VERY_LONG_SETTING_NAME" + pad.substr(26) + "short\n");
}

TEST(UsageMessages, NumbersReadWholeAndShowShortest) {
  EXPECT_EQ(parsedNumber("2.5"), 2.5);
  EXPECT_EQ(parsedNumber("3"), 3);
  EXPECT_EQ(parsedNumber("abc"), std::nullopt);
  // A number at the start is not enough: with text left over there is no value, not 2.
  EXPECT_EQ(parsedNumber("2x"), std::nullopt);
  EXPECT_EQ(parsedNumber(""), std::nullopt);
  EXPECT_EQ(shownNumber(0), "0");
  EXPECT_EQ(shownNumber(12.5), "12.5");
  EXPECT_EQ(shownNumber(0.1), "0.1");
  EXPECT_EQ(shownNumber(1e300), "1e+300");
}

}  // namespace
