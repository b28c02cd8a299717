/*
 * Drives CMapPropertyDlg through the FormatDialogTest fixture. Each test builds the dialog from a
 * header, a width, height 48, a code list ending in 0xFF and a locked flag, then runs it modally
 * with a script that types, clicks and presses buttons. After the dialog closes, the test reads
 * the fields it left behind. Message boxes the script meets are logged in seen, and Run's last
 * argument is 1 in each test whose script meets a refusal. The tests cover list and combo wording,
 * tab order, the locked change-layout mode, size checks against the layout's size item, the spin
 * buttons, header byte counting and repeated items.
 */
#include "editorui/map_property_dialog.h"

#include "appframe/spin_button.h"
#include "format_dialog_fixture.h"

namespace editorui::test {
namespace {

// Codes 0, 4 and 3 followed by the 0xFF end mark; they list as the byte size item, byte map data
// and the tile file, matching the map item words of the same codes.
constexpr std::uint8_t kDefaultCodes[] = {0, 4, 3, 0xFF};

class MapPropertyDialogTest : public FormatDialogTest {
 protected:
  // Height is always 48 here; locked opens the dialog in change-layout mode, where the size cannot
  // be edited.
  std::unique_ptr<CMapPropertyDlg> Make(bool locked = false, std::int32_t width = 64,
                                        std::string header = "") {
    return std::make_unique<CMapPropertyDlg>(std::move(header), width, 48, kDefaultCodes, locked,
                                             messages);
  }
};

TEST_F(MapPropertyDialogTest, OpensWithTheCodesAsListEntries) {
  auto d = Make();
  Run(*d, [&] {
    EXPECT_EQ(d->windowTitle(), "Map Property");
    // The list holds one entry for each code before the 0xFF end mark. The combo offers all six
    // map items in code order and starts on item 0.
    EXPECT_EQ(Texts(List(*d)),
              Utf8List({"BYTE  Width, Height ;", "지도데이터(BYTE)", "타일 파일"}));
    EXPECT_EQ(Texts(Combo(*d)),
              Utf8List({"BYTE  Width, Height ;", "WORD  Width, Height ;", "DWORD Width, Height ;",
                        "타일 파일", "지도데이터(BYTE)", "지도데이터(WORD)"}));
    EXPECT_EQ(Combo(*d)->currentIndex(), 0);
    EXPECT_EQ(Edit(*d, kIdWidth)->text(), "64");
    EXPECT_EQ(Edit(*d, kIdHeight)->text(), "48");
    // The header edit stays disabled until the use-header control is pressed, as the header test
    // below does first.
    EXPECT_FALSE(Header(*d)->isEnabled());
    Press(*d, appframe::kIdCancel);
  });
}

TEST_F(MapPropertyDialogTest, TabStopsInTheirOrder) {
  auto d = Make(false, 64, "h");
  Run(*d, [&] {
    const std::vector<QWidget*> order = {
        d->Control(appframe::kIdOk), d->Control(appframe::kIdCancel),
        d->Control(kIdWidth),        d->Control(kIdHeight),
        d->Control(kIdDel),          d->Control(kIdAdd),
        d->Control(kIdItemList),     d->Control(kIdItemCombo),
        d->Control(kIdHeaderLength), d->Control(kIdHeader),
        d->Control(kIdUseHeader)};
    // TabCycle from OK must visit the controls in exactly this order; the two spin buttons are not
    // part of it.
    EXPECT_EQ(uitest::TabCycle(d->Control(appframe::kIdOk)), order);
    Press(*d, appframe::kIdCancel);
  });
}

TEST_F(MapPropertyDialogTest, ChangeLayoutModeKeepsTheSize) {
  auto d = Make(true);
  Run(*d, [&] {
    // In change-layout mode both size edits and both spin buttons are disabled, and pressing OK
    // keeps the 64 x 48 the dialog was given.
    for (int id : {kIdWidth, kIdWidthSpin, kIdHeight, kIdHeightSpin})
      EXPECT_FALSE(d->Control(id)->isEnabled()) << id;
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->width, 64);
  EXPECT_EQ(d->height, 48);
}

// An open map may be wider than a new one may be made, or of no known size (opened without
// its format file): changing its layout must still be confirmed, with the size as it was.
TEST_F(MapPropertyDialogTest, ChangeLayoutModeTakesAnySizeTheMapHas) {
  // 20000 is too large for the byte size item in kDefaultCodes, and -1 and 0 are below every
  // allowed range. A locked dialog still shows each one as given and accepts it unchanged, so the
  // size checks that refuse these values in an editable dialog do not run here.
  for (const std::int32_t width : {20000, -1, 0}) {
    auto d = Make(true, width);
    const int result = Run(*d, [&] {
      EXPECT_EQ(Edit(*d, kIdWidth)->text(), QString::number(width));
      Press(*d, appframe::kIdOk);
    });
    EXPECT_EQ(result, QDialog::Accepted) << width;
    EXPECT_EQ(d->width, width);
    EXPECT_EQ(d->height, 48);
  }
}

TEST_F(MapPropertyDialogTest, LettersForAWidthAreRefused) {
  auto d = Make();
  Run(
      *d,
      [&] {
        // Retype replaces the edit's text. The refusal must keep the dialog open, put focus back
        // on the width edit and select the bad text so it can be typed over.
        uitest::Retype(Edit(*d, kIdWidth), "abc");  // no digit filter on this edit
        Press(*d, appframe::kIdOk);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), Edit(*d, kIdWidth));
        EXPECT_EQ(Edit(*d, kIdWidth)->selectedText(), "abc");
        Press(*d, appframe::kIdCancel);
      },
      1);
  // seen is the fixture's log of message boxes; its first entry holds the refusal.
  EXPECT_EQ((*seen)[0].text, QString::fromUtf8("정수를 입력하십시오."));
}

TEST_F(MapPropertyDialogTest, EnterInASizeEditConfirmsAfterValidation) {
  auto d = Make();
  const int result = Run(
      *d,
      [&] {
        // Return on an empty height is refused just like OK and keeps the dialog open. The second
        // Return, on 20, closes it with kIdOk as the result.
        uitest::Retype(Edit(*d, kIdHeight), "");
        QTest::keyClick(Edit(*d, kIdHeight), Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        uitest::Retype(Edit(*d, kIdHeight), "20");
        QTest::keyClick(Edit(*d, kIdHeight), Qt::Key_Return);
      },
      1);
  EXPECT_EQ(result, appframe::kIdOk);
  EXPECT_EQ(d->height, 20);
}

// The size must fit the layout's size item (a byte 255, a word 65535 per side) and the map
// model (2^28 cells in all, which a double word or a layout without a size item leaves as the
// only bound). A map of 20000 x 100 cells needs a word.
TEST_F(MapPropertyDialogTest, SizeMustFitTheLayoutsSizeItemAndTheMapModel) {
  // Codes 0, 1 and 2 are the byte, word and double word size items. noSizeCodes holds only map
  // data code 5, so the map model's 2^28 cells are its only bound.
  const std::uint8_t byteCodes[] = {0, 4, 3, 0xFF};
  const std::uint8_t wordCodes[] = {1, 5, 0xFF};
  const std::uint8_t dwordCodes[] = {2, 5, 0xFF};
  const std::uint8_t noSizeCodes[] = {5, 0xFF};
  const QString tooLarge = QString::fromUtf8(
      "지도가 너무 큽니다. 가로 칸 수와 세로 칸 수를 곱해 268435456을(를) 넘을 수 없습니다.");
  struct Case {
    const std::uint8_t* codes;
    const char* width;
    const char* height;
    QString refusal;  // empty: accepted
  };
  // Worked cases: 256 exceeds a byte side, while 255 x 255 fits. 20000 x 100 = 2,000,000 cells
  // fits a word, but 20000 x 20000 = 400,000,000 passes each word side and still exceeds
  // 268,435,456 cells. 16385 x 16384 = 268,451,840 is just over the bound, since 16384 x 16384 is
  // exactly 2^28. A double word side is capped by the cell bound alone, so -1 is refused with that
  // range.
  const Case cases[] = {
      {byteCodes, "256", "1", QString::fromUtf8("1와(과) 255 사이의 정수를 입력하십시오.")},
      {byteCodes, "255", "255", {}},
      {byteCodes, "0", "1", QString::fromUtf8("1와(과) 255 사이의 정수를 입력하십시오.")},
      {wordCodes, "65536", "1", QString::fromUtf8("1와(과) 65535 사이의 정수를 입력하십시오.")},
      {wordCodes, "20000", "100", {}},
      {wordCodes, "20000", "20000", tooLarge},
      {dwordCodes, "70000", "1", {}},
      {dwordCodes, "1", "-1", QString::fromUtf8("1와(과) 268435456 사이의 정수를 입력하십시오.")},
      {dwordCodes, "16385", "16384", tooLarge},
      {noSizeCodes, "268435456", "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.height);
    auto d = std::make_unique<CMapPropertyDlg>("", 64, 48, c.codes, false, messages);
    const std::size_t before = seen->size();
    Run(
        *d,
        [&] {
          uitest::Retype(Edit(*d, kIdWidth), c.width);
          uitest::Retype(Edit(*d, kIdHeight), c.height);
          Press(*d, appframe::kIdOk);
          // An accepted size closes the dialog on OK, so the script stops there; a refused size
          // must leave the dialog showing, and the script then cancels it.
          if (c.refusal.isEmpty()) return;
          EXPECT_TRUE(d->isVisible());
          Press(*d, appframe::kIdCancel);
        },
        c.refusal.isEmpty() ? 0 : 1);
    if (c.refusal.isEmpty()) {
      // Acceptance logs no box and stores the typed numbers; refusal logs exactly one box, with
      // the expected words.
      EXPECT_EQ(seen->size(), before);
      EXPECT_EQ(d->width, QString(c.width).toInt());
      EXPECT_EQ(d->height, QString(c.height).toInt());
    } else {
      ASSERT_EQ(seen->size(), before + 1);
      EXPECT_EQ(seen->back().text, c.refusal);
    }
  }
}

// Starting from width 1, the down button does not go below 1, and the up button then gives 2.
TEST_F(MapPropertyDialogTest, SpinButtonsStayWithinTheMapSizes) {
  auto d = Make(false, 1);
  Run(*d, [&] {
    auto* spin = d->Control<appframe::SpinButton>(kIdWidthSpin);
    uitest::Click(spin->downButton());
    EXPECT_EQ(Edit(*d, kIdWidth)->text(), "1");
    uitest::Click(spin->upButton());
    EXPECT_EQ(Edit(*d, kIdWidth)->text(), "2");
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->width, 2);
}

// The count shows bytes, not characters: three Hangul syllables count 6, and both headerLength and
// the stored header agree with that count.
TEST_F(MapPropertyDialogTest, HangulHeaderCountsSixBytes) {
  auto d = Make();
  Run(*d, [&] {
    Press(*d, kIdUseHeader);
    uitest::Type(Header(*d), QString::fromUtf8("지도맵"));
    EXPECT_EQ(Count(*d), "6");
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->headerLength, 6);
  EXPECT_EQ(d->header.size(), 6u);
  EXPECT_TRUE(d->useHeader);
}

// The tile file item (code 3) is not refused when it is already listed: two more Adds append it
// after the existing codes, so it appears three times.
TEST_F(MapPropertyDialogTest, TileFileCanBeAddedTwice) {
  auto d = Make();
  Run(*d, [&] {
    ChooseItem(*d, 3);
    Press(*d, kIdAdd);
    Press(*d, kIdAdd);
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(Codes(*d), (std::vector<int>{0, 4, 3, 3, 3}));
  EXPECT_EQ(Texts(List(*d)).count(QString::fromUtf8("타일 파일")), 3);
}

}  // namespace
}  // namespace editorui::test
