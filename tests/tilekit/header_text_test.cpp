// Headers in the Korean code page as info shows them: one line of text, and JSON.

#include <gtest/gtest.h>

#include "tilekit/command_error.h"
#include "tilekit/file_info.h"
#include "tilekit/json_line.h"
#include "tilekit/layout_options.h"

namespace tilekittest {
namespace {

struct HeaderCase {
  std::string bytes;
  std::string text;  // EscapedHeader
  std::string json;  // JsonLine(HeaderUtf8)
};

class HeaderText : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderText, IsShownOnOneLine) {
  EXPECT_EQ(tilekit::EscapedHeader(GetParam().bytes), GetParam().text);
  EXPECT_EQ(tilekit::JsonLine(tilekit::HeaderUtf8(GetParam().bytes)), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderText,
    ::testing::Values(HeaderCase{"", "\"\"", "\"\""},
                      HeaderCase{"TILE v1", "\"TILE v1\"", "\"TILE v1\""},
                      HeaderCase{"\xC5\xB8\xC0\xCF", "\"타일\"", "\"타일\""},
                      HeaderCase{"a\"b\\c", "\"a\\\"b\\\\c\"", "\"a\\\"b\\\\c\""},
                      HeaderCase{"\t\n\x01\x7F", "\"\\t\\n\\x01\\x7f\"",
                                 "\"\\t\\n\\u0001\\u007f\""},
                      HeaderCase{"\b\f", "\"\\x08\\x0c\"", "\"\\u0008\\u000c\""},
                      // A lead byte without its second byte, and a byte that begins nothing.
                      HeaderCase{"A\xC5", "\"A\\xc5\"", "\"A\xEF\xBF\xBD\""},
                      HeaderCase{"\xFF\xC5\xB8", "\"\\xff타\"", "\"\xEF\xBF\xBD타\""}));

TEST(Cp949, TypedHeadersAreStoredAsTheEditorsStoreThem) {
  EXPECT_EQ(tilekit::ParseHeaderText("header", "타일 v1"), "\xC5\xB8\xC0\xCF v1");
  EXPECT_THROW(tilekit::ParseHeaderText("header", "\xF0\x9F\x98\x80"),
               tilekit::CommandError);  // not in the code page
  EXPECT_THROW(tilekit::ParseHeaderText("header", "\xC5"), tilekit::CommandError);  // not UTF-8
}

}  // namespace
}  // namespace tilekittest
