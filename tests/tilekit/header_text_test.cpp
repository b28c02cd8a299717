// Headers in the Korean code page as info shows them: one line of text, and JSON.

#include <gtest/gtest.h>

#include "tilekit/cp949.h"
#include "tilekit/file_info.h"
#include "tilekit/json_writer.h"

namespace tilekittest {
namespace {

struct HeaderCase {
  std::string bytes;
  std::string text;  // EscapedHeader
  std::string json;  // JsonString(HeaderUtf8)
};

class HeaderText : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderText, IsShownOnOneLine) {
  EXPECT_EQ(tilekit::EscapedHeader(GetParam().bytes), GetParam().text);
  EXPECT_EQ(tilekit::JsonString(tilekit::HeaderUtf8(GetParam().bytes)), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderText,
    ::testing::Values(HeaderCase{"", "\"\"", "\"\""},
                      HeaderCase{"TILE v1", "\"TILE v1\"", "\"TILE v1\""},
                      HeaderCase{"\xC5\xB8\xC0\xCF", "\"타일\"", "\"타일\""},
                      HeaderCase{"a\"b\\c", "\"a\\\"b\\\\c\"", "\"a\\\"b\\\\c\""},
                      HeaderCase{"\t\n\x01\x7F", "\"\\t\\n\\x01\\x7f\"", "\"\\t\\n\\u0001\\u007f\""},
                      // A lead byte without its second byte, and a byte that begins nothing.
                      HeaderCase{"A\xC5", "\"A\\xc5\"", "\"A\xEF\xBF\xBD\""},
                      HeaderCase{"\xFF\xC5\xB8", "\"\\xff타\"", "\"\xEF\xBF\xBD타\""}));

TEST(Cp949, TypedHeadersAreStoredAsTheEditorsStoreThem) {
  EXPECT_EQ(tilekit::Utf8ToCp949("타일 v1"), std::optional<std::string>("\xC5\xB8\xC0\xCF v1"));
  EXPECT_EQ(tilekit::Utf8ToCp949("\xF0\x9F\x98\x80"), std::nullopt);  // not in the code page
  EXPECT_EQ(tilekit::Utf8ToCp949("\xC5"), std::nullopt);              // not UTF-8
}

}  // namespace
}  // namespace tilekittest
