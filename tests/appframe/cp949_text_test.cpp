#include <gtest/gtest.h>

#include <string>

#include "appframe/cp949.h"

using appframe::Cp949;

namespace {

const char* const kGaNaDa = "\xB0\xA1\xB3\xAA\xB4\xD9";  // "가나다" in CP949

TEST(Cp949Text, HangulSyllablesTakeTwoBytesEach) {
  const std::string bytes = Cp949::FromText(QString::fromUtf8("가나다"));
  EXPECT_EQ(bytes, kGaNaDa);
  EXPECT_EQ(Cp949::ToText(bytes), QString::fromUtf8("가나다"));
}

TEST(Cp949Text, MixedTextRoundTrips) {
  const QString text = QString::fromUtf8("BRIX 타일 v1.0 (맵)");
  EXPECT_EQ(Cp949::ToText(Cp949::FromText(text)), text);
}

// Bytes that form no character of the code page still come back unchanged.
TEST(Cp949Text, BytesThatAreNoCharacterSurviveTheRoundTrip) {
  const std::string cases[] = {
      std::string("\xB0", 1),  // a lead byte cut off at the end
      std::string("AB\xFF\x80"
                  "C",
                  5),                      // bytes no character starts with
      std::string("\xB0\xA1\xB3", 3),      // a whole syllable, then a lone lead byte
      std::string("\x00\x01\x1A\x7F", 4),  // control bytes
      std::string("\xC9\x41", 2),          // lead byte with a trail no character has
      std::string("\xC9\x41\xB0\xA1", 4),  // ... and a valid syllable after it
  };
  for (const std::string& bytes : cases) {
    for (auto lines : {Cp949::Lines::Keep, Cp949::Lines::CrLf}) {
      EXPECT_EQ(Cp949::FromText(Cp949::ToText(bytes, lines), lines), bytes);
    }
  }
}

TEST(Cp949Text, EditingNextToForeignBytesKeepsThem) {
  const std::string bytes("X\xFFY", 3);
  QString text = Cp949::ToText(bytes);
  text.append(QString::fromUtf8("가"));
  EXPECT_EQ(Cp949::FromText(text), std::string("X\xFFY\xB0\xA1", 5));
}

TEST(Cp949Text, CrLfIsTheEditLineBreak) {
  const std::string bytes = "one\r\ntwo";
  const QString text = Cp949::ToText(bytes, Cp949::Lines::CrLf);
  EXPECT_EQ(text, QStringLiteral("one\ntwo"));
  EXPECT_EQ(Cp949::FromText(text, Cp949::Lines::CrLf), bytes);
  // A lone CR or LF is no line break of the edit and is kept as the byte it was.
  for (const std::string lone : {"a\rb", "a\nb", "a\n\rb"})
    EXPECT_EQ(Cp949::FromText(Cp949::ToText(lone, Cp949::Lines::CrLf), Cp949::Lines::CrLf), lone);
}

TEST(Cp949Text, CharactersTheCodePageLacksBecomeQuestionMarks) {
  EXPECT_EQ(Cp949::FromText(QString::fromUtf8("a\u0E01b")), "a?b");  // a Thai letter
  EXPECT_EQ(Cp949::FromText(QString::fromUtf8("\u0E01가")), "?\xB0\xA1");
}

TEST(Cp949Text, CutPointNeverSplitsACharacter) {
  struct Case {
    std::string bytes;
    std::size_t max;
    Cp949::Lines lines;
    std::size_t cut;
  };
  const Case cases[] = {
      {"abcdef", 4, Cp949::Lines::Keep, 4},
      {kGaNaDa, 6, Cp949::Lines::Keep, 6},
      {kGaNaDa, 5, Cp949::Lines::Keep, 4},
      {std::string("a") + kGaNaDa, 2, Cp949::Lines::Keep, 1},
      {"ab\r\ncd", 3, Cp949::Lines::CrLf, 2},
      {"ab\r\ncd", 3, Cp949::Lines::Keep, 3},
      {std::string("a\xB0", 2), 2, Cp949::Lines::Keep, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp949::CutPoint(c.bytes, c.max, c.lines), c.cut) << c.bytes;
}

}  // namespace
