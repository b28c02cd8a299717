// The one CP949 conversion: bytes that form no character survive, Hangul takes two bytes,
// missing characters become '?', CR LF in multi-line text, cuts between characters.

#include <gtest/gtest.h>

#include <string>

#include "codepage/cp949.h"

namespace {

using codepage::Cp949CutPoint;
using codepage::Cp949ToUtf8;
using codepage::Lines;
using codepage::Utf8ToCp949;

const std::string kGaNaDa = "\xB0\xA1\xB3\xAA\xB4\xD9";  // "가나다"

std::string Bytes(std::initializer_list<unsigned char> list) {
  return std::string(list.begin(), list.end());
}

std::string RoundTrip(const std::string& bytes, Lines lines) {
  const codepage::Cp949Text back = Utf8ToCp949(Cp949ToUtf8(bytes, lines), lines);
  EXPECT_TRUE(back.lossless);
  return back.bytes;
}

TEST(Cp949, EveryByteAloneSurvivesTheRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const std::string bytes(1, static_cast<char>(b));
    for (const Lines lines : {Lines::Keep, Lines::CrLf})
      EXPECT_EQ(RoundTrip(bytes, lines), bytes) << b;
  }
}

TEST(Cp949, ByteThatFormsNoCharacterIsThePrivateUseCharacterOfItsValue) {
  EXPECT_EQ(Cp949ToUtf8(Bytes({0xFF})), "\xEF\x9F\xBF");  // U+F7FF
  EXPECT_EQ(Cp949ToUtf8(Bytes({0x80})), "\xEF\x9E\x80");  // U+F780
  EXPECT_EQ(Cp949ToUtf8(Bytes({0xB0})), "\xEF\x9E\xB0");  // a lead byte cut off
  EXPECT_EQ(Cp949ToUtf8(Bytes({0x01}), Lines::CrLf), "\xEF\x9C\x81");
  EXPECT_EQ(Cp949ToUtf8(Bytes({0x01}), Lines::Keep), "\x01");
  EXPECT_EQ(Utf8ToCp949("a\xEF\x9F\xBF").bytes, Bytes({'a', 0xFF}));
}

TEST(Cp949, PairsThatFormNoCharacterSurviveTheRoundTrip) {
  const std::string cases[] = {
      Bytes({'A', 'B', 0xFF, 0x80, 'C'}),
      Bytes({0xB0, 0xA1, 0xB3}),        // a whole syllable, then a lone lead byte
      Bytes({0xC9, 0x41}),              // a lead byte with a trail no character has
      Bytes({0xC9, 0x41, 0xB0, 0xA1}),  // ... and a syllable after it
      Bytes({0xA1, 0x00, 0xFE, 0xFF}),
  };
  for (const std::string& bytes : cases)
    for (const Lines lines : {Lines::Keep, Lines::CrLf}) EXPECT_EQ(RoundTrip(bytes, lines), bytes);
  // Every lead byte with every trail byte, one pair at a time.
  for (int lead = 0x80; lead < 0x100; ++lead)
    for (int trail = 0; trail < 0x100; ++trail) {
      const std::string pair =
          Bytes({static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)});
      ASSERT_EQ(RoundTrip(pair, Lines::Keep), pair) << lead << " " << trail;
    }
}

TEST(Cp949, HangulTakesTwoBytesASyllable) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"가나다", kGaNaDa},
      {"타일 v1", "\xC5\xB8\xC0\xCF v1"},
      {"똠", "\x8C\x63"},  // beyond the older national standard
  };
  for (const Case& c : cases) {
    const codepage::Cp949Text encoded = Utf8ToCp949(c.utf8);
    EXPECT_TRUE(encoded.lossless) << c.utf8;
    EXPECT_EQ(encoded.bytes, c.bytes) << c.utf8;
    EXPECT_EQ(Cp949ToUtf8(c.bytes), c.utf8);
  }
}

TEST(Cp949, CharactersTheCodePageLacksBecomeQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"a\u0E01b", "a?b"},                                   // a Thai letter
      {"\u0E01가", "?\xB0\xA1"}, {"\xF0\x9F\x98\x80", "?"},  // an emoji
      {"x\xC5y", "x?y"},        // not UTF-8: a lead byte without its trail
      {"\xED\xA0\x80", "???"},  // an encoded surrogate is no character
  };
  for (const Case& c : cases) {
    const codepage::Cp949Text encoded = Utf8ToCp949(c.utf8);
    EXPECT_FALSE(encoded.lossless) << c.utf8;
    EXPECT_EQ(encoded.bytes, c.bytes) << c.utf8;
  }
}

TEST(Cp949, CrLfIsTheLineBreakOfMultiLineText) {
  EXPECT_EQ(Cp949ToUtf8("one\r\ntwo", Lines::CrLf), "one\ntwo");
  EXPECT_EQ(Utf8ToCp949("one\ntwo", Lines::CrLf).bytes, "one\r\ntwo");
  EXPECT_EQ(Cp949ToUtf8("one\r\ntwo", Lines::Keep), "one\r\ntwo");
  EXPECT_EQ(Utf8ToCp949("one\ntwo", Lines::Keep).bytes, "one\ntwo");
  // A lone CR or LF is no line break and is kept as the byte it was.
  for (const std::string lone : {"a\rb", "a\nb", "a\n\rb", "\r"})
    EXPECT_EQ(RoundTrip(lone, Lines::CrLf), lone);
}

TEST(Cp949, CutPointNeverSplitsACharacter) {
  struct Case {
    std::string bytes;
    std::size_t max;
    Lines lines;
    std::size_t cut;
  };
  const Case cases[] = {
      {"abcdef", 4, Lines::Keep, 4},
      {"abc", 9, Lines::Keep, 3},
      {kGaNaDa, 6, Lines::Keep, 6},
      {kGaNaDa, 5, Lines::Keep, 4},
      {kGaNaDa, 1, Lines::Keep, 0},
      {"a" + kGaNaDa, 2, Lines::Keep, 1},
      {"ab\r\ncd", 3, Lines::CrLf, 2},
      {"ab\r\ncd", 3, Lines::Keep, 3},
      {Bytes({'a', 0xB0}), 2, Lines::Keep, 2},        // a lone lead byte is one unit
      {Bytes({0xC9, 0x41, 'x'}), 1, Lines::Keep, 1},  // so is a lead byte before a bad trail
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cp949CutPoint(c.bytes, c.max, c.lines), c.cut) << c.bytes << " " << c.max;
}

}  // namespace
