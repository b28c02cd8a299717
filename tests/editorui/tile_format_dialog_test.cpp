/*
 * Each test builds a CTileFormatDlg from a code list, a header, a size, an attribute value, a lock
 * flag and an editor kind, then runs it with a callback that works its controls while it is open.
 * After the dialog closes, the test checks its result fields: codes, header, useHeader, width,
 * height and attrWidth. Warnings raised by the width and height checks are kept in `seen`, and
 * tests that expect warnings pass their number to Run. A code shows as the combo text at the same
 * index, and the header is counted and kept as bytes, capped at 255.
 */
#include "editorui/tile_format_dialog.h"

#include <QRadioButton>

#include "appframe/spin_button.h"
#include "format_dialog_fixture.h"

namespace editorui::test {
namespace {

using tilecore::EditorKind;

// Codes 0, 4, 6, 7 and 9 come before 0xFF, which ends the list, so the dialog opens with five
// entries.
constexpr std::uint8_t kDefaultCodes[] = {0, 4, 6, 7, 9, 0xFF};
const char* const kGaNaDa = "\xB0\xA1\xB3\xAA\xB4\xD9";  // "가나다" in CP949

class TileFormatDialogTest : public FormatDialogTest {
 protected:
  // Height is always 16 here, while width, attribute value, lock flag and editor kind can be set
  // per test.
  std::unique_ptr<CTileFormatDlg> Make(const std::uint8_t* codes = kDefaultCodes,
                                       std::string header = "", bool locked = false,
                                       std::int32_t width = 16, std::int32_t attr = 0,
                                       EditorKind editor = EditorKind::TileEditor) {
    return std::make_unique<CTileFormatDlg>(std::move(header), width, 16, attr, codes, locked,
                                            editor, messages);
  }
  // This is the warning for a width outside 8 to 128.
  QString RangeMessage() const {
    return QString::fromUtf8("8와(과) 128 사이의 정수를 입력하십시오.");
  }
};

TEST_F(TileFormatDialogTest, OpensWithTheCodesAsListEntries) {
  auto d = Make();
  Run(*d, [&] {
    // Each code shows as the combo text at the same index; for example, code 4 shows as the fifth
    // combo text.
    EXPECT_EQ(Texts(List(*d)), Utf8List({"BYTE  x, y ;", "WORD  tilecount ;", "타일데이터",
                                         "속성데이터", "팔렛( r, g, b ) 768 byte"}));
    EXPECT_EQ(Combo(*d)->currentIndex(), 0);
    EXPECT_EQ(Edit(*d, kIdWidth)->text(), "16");
    // An attribute value of 0 checks the 1-byte button.
    EXPECT_TRUE(d->Control<QRadioButton>(kIdAttr1Byte)->isChecked());
    EXPECT_EQ(d->focusWidget(), d->Control(appframe::kIdOk));
    EXPECT_FALSE(d->Control<QCheckBox>(kIdUseHeader)->isChecked());
    EXPECT_FALSE(Header(*d)->isEnabled());
    EXPECT_FALSE(Edit(*d, kIdHeaderLength)->isEnabled());
    // With no header, the byte count shows 0.
    EXPECT_EQ(Count(*d), "0");
    Press(*d, appframe::kIdCancel);
  });
  EXPECT_EQ(d->itemCount, 5);
}

TEST_F(TileFormatDialogTest, ComboTextsFollowTheEditor) {
  const QStringList common =
      Utf8List({"BYTE  x, y ;", "WORD  x, y ;", "DWORD x, y ;", "BYTE  tilecount ;",
                "WORD  tilecount ;", "DWORD tilecount ;", "타일데이터", "속성데이터",
                "타일+속성 데이터", "팔렛( r, g, b ) 768 byte"});
  auto tile = Make(kDefaultCodes, "", false, 16, 0, EditorKind::TileEditor);
  auto map = Make(kDefaultCodes, "", false, 16, 0, EditorKind::MapEditor);
  // The eleventh text differs between the two editors only in its spacing, and the other ten are
  // common.
  EXPECT_EQ(Texts(Combo(*tile)), common + Utf8List({"팔렛( RGBQUAD ) 1024 byte"}));
  EXPECT_EQ(Texts(Combo(*map)), common + Utf8List({"팔렛(RGBQUAD) 1024 byte"}));
}

TEST_F(TileFormatDialogTest, TemplateGivesCaptionTextsAndTabOrder) {
  auto d = Make(kDefaultCodes, "abc");
  Run(*d, [&] {
    EXPECT_EQ(d->windowTitle(), "Config");
    EXPECT_EQ(d->Control<QPushButton>(kIdDel)->text(), " DEL");
    EXPECT_TRUE(d->Control<QPushButton>(appframe::kIdOk)->isDefault());
    EXPECT_EQ(d->Control<QCheckBox>(kIdUseHeader)->text(),
              QString::fromUtf8("파일 제일 처음에 들어가는 문자열"));
    const std::vector<QWidget*> order = {
        d->Control(appframe::kIdOk), d->Control(appframe::kIdCancel),
        d->Control(kIdDel),          d->Control(kIdAdd),
        d->Control(kIdWidth),        d->Control(kIdHeight),
        d->Control(kIdItemList),     d->Control(kIdItemCombo),
        d->Control(kIdHeaderLength), d->Control(kIdHeader),
        d->Control(kIdUseHeader)};
    // Tabbing from OK visits these controls in this order and returns to OK.
    EXPECT_EQ(uitest::TabCycle(d->Control(appframe::kIdOk)), order);
    Press(*d, appframe::kIdCancel);
  });
}

TEST_F(TileFormatDialogTest, AddInsertsAfterTheSelectionWhichStays) {
  auto d = Make();
  Run(*d, [&] {
    // Row 0 (code 0) is selected. Adding 9 puts it at row 1, giving 0, 9, 4, 6, 7, 9. The
    // selection stays on row 0, so adding 3 also goes in at row 1, giving 0, 3, 9, 4, 6, 7, 9.
    Select(*d, 0);
    ChooseItem(*d, 9);
    Press(*d, kIdAdd);
    ChooseItem(*d, 3);
    Press(*d, kIdAdd);
    EXPECT_EQ(List(*d)->currentRow(), 0);
    EXPECT_TRUE(List(*d)->item(0)->isSelected());
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(Codes(*d), (std::vector<int>{0, 3, 9, 4, 6, 7, 9}));
  EXPECT_EQ(Texts(List(*d)).at(1), "BYTE  tilecount ;");
}

TEST_F(TileFormatDialogTest, AddWithoutSelectionAppendsAndRepeatsAreKept) {
  // 0xFF as the first code gives an empty list.
  const std::uint8_t none[] = {0xFF};
  auto d = Make(none);
  Run(*d, [&] {
    EXPECT_EQ(List(*d)->count(), 0);
    ChooseItem(*d, 6);
    Press(*d, kIdAdd);
    // Adding the same code twice keeps both copies, and with nothing selected each add goes to the
    // end.
    Press(*d, kIdAdd);
    ChooseItem(*d, 10);
    Press(*d, kIdAdd);
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(Codes(*d), (std::vector<int>{6, 6, 10}));
  EXPECT_EQ(Texts(List(*d)), Utf8List({"타일데이터", "타일데이터", "팔렛( RGBQUAD ) 1024 byte"}));
}

TEST_F(TileFormatDialogTest, DelRemovesTheSelectedEntryOnly) {
  auto d = Make();
  Run(*d, [&] {
    Press(*d, kIdDel);  // nothing selected: nothing happens
    EXPECT_EQ(List(*d)->count(), 5);
    Select(*d, 1);
    // Deleting row 1 (code 4) leaves 0, 6, 7, 9 with nothing selected, so the next Del does
    // nothing.
    Press(*d, kIdDel);
    EXPECT_TRUE(List(*d)->selectedItems().isEmpty());
    Press(*d, kIdDel);  // the removal left nothing selected
    QListWidget* list = List(*d);
    const QPoint third = list->visualItemRect(list->item(3)).center();
    // A click and a double click on row 3 remove code 9 without any Del press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(Codes(*d), (std::vector<int>{0, 6, 7}));
  EXPECT_EQ(List(*d)->count(), 3);
}

TEST_F(TileFormatDialogTest, NoHundredTwentyEighthEntry) {
  std::array<std::uint8_t, 256> full;
  full.fill(6);  // no end mark at all: the list still stops at 127
  auto d = Make(full.data());
  Run(*d, [&] {
    // Codes are read only until there are 127 entries, even with no 0xFF.
    EXPECT_EQ(List(*d)->count(), 127);
    // A full list takes no more entries, whether appended or inserted after row 5.
    Press(*d, kIdAdd);
    Select(*d, 5);
    Press(*d, kIdAdd);
    EXPECT_EQ(List(*d)->count(), 127);
    // Del on row 5 makes room and clears the selection, so the next Add appends at index 126 with
    // the combo's current code 0.
    Press(*d, kIdDel);
    Press(*d, kIdAdd);
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->itemCount, 127);
  EXPECT_EQ(d->items[126], 0);  // the one added after the removal
}

TEST_F(TileFormatDialogTest, UnknownCodeShowsAPlaceholderAndComesBack) {
  // 42 and 0x7F show with a placeholder naming their number. Reading stops at 0x80, so neither it
  // nor the 3 after it comes back.
  const std::uint8_t codes[] = {6, 42, 0x7F, 0x80, 3};
  auto d = Make(codes);
  Run(*d, [&] {
    EXPECT_EQ(Texts(List(*d)),
              Utf8List({"타일데이터", "알 수 없는 항목 (42)", "알 수 없는 항목 (127)"}));
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(Codes(*d), (std::vector<int>{6, 42, 127}));
}

TEST_F(TileFormatDialogTest, HeaderGivenTicksTheBoxAndEnablesItsEdits) {
  auto d = Make(kDefaultCodes, "abc");
  Run(*d, [&] {
    EXPECT_TRUE(d->Control<QCheckBox>(kIdUseHeader)->isChecked());
    // A given header ticks the box and shows its length of 3 bytes; the length edit is enabled but
    // read-only.
    EXPECT_EQ(Count(*d), "3");
    EXPECT_TRUE(Header(*d)->isEnabled());
    EXPECT_TRUE(Edit(*d, kIdHeaderLength)->isEnabled());
    EXPECT_TRUE(Edit(*d, kIdHeaderLength)->isReadOnly());
    EXPECT_EQ(Header(*d)->toPlainText(), "abc");
    Press(*d, appframe::kIdOk);
  });
  EXPECT_TRUE(d->useHeader);
  EXPECT_EQ(d->header, "abc");
}

TEST_F(TileFormatDialogTest, HangulIsCountedInBytes) {
  auto d = Make();
  Run(*d, [&] {
    Press(*d, kIdUseHeader);
    EXPECT_TRUE(Header(*d)->isEnabled());
    // The count is in bytes of the stored header. The three syllables count 6 and "x" makes 7, and
    // the header comes back as those bytes.
    uitest::Type(Header(*d), QString::fromUtf8("가나다"));
    EXPECT_EQ(Count(*d), "6");
    uitest::Type(Header(*d), "x");
    EXPECT_EQ(Count(*d), "7");
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->header, std::string(kGaNaDa) + "x");
  EXPECT_EQ(d->headerLength, 7);
  EXPECT_TRUE(d->useHeader);
}

TEST_F(TileFormatDialogTest, HeaderStopsAt255Bytes) {
  auto d = Make(kDefaultCodes, std::string(254, 'a'));
  Run(*d, [&] {
    QPlainTextEdit* header = Header(*d);
    header->moveCursor(QTextCursor::End);
    // 254 bytes plus "b" reach 255, so the "c" typed after that is refused.
    uitest::Type(header, "b");
    EXPECT_EQ(Count(*d), "255");
    uitest::Type(header, "c");
    EXPECT_EQ(Count(*d), "255");
    EXPECT_TRUE(header->toPlainText().endsWith("ab"));
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->header, std::string(254, 'a') + "b");
}

TEST_F(TileFormatDialogTest, CutAtTheLimitKeepsWholeCharacters) {
  auto d = Make(kDefaultCodes, std::string(254, 'a'));
  Run(*d, [&] {
    Header(*d)->moveCursor(QTextCursor::End);
    // A 2-byte character would make 256, so it is refused and the count stays at 254.
    uitest::Type(Header(*d), QString::fromUtf8("가"));
    EXPECT_EQ(Count(*d), "254");
    // Of a 300-character paste only one "z" fits, which brings the count to 255.
    Header(*d)->insertPlainText(QString(300, QLatin1Char('z')));  // a paste
    EXPECT_EQ(Count(*d), "255");
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->header, std::string(254, 'a') + "z");
}

TEST_F(TileFormatDialogTest, CtrlEnterTypesCrLfAndEnterConfirms) {
  auto d = Make();
  const int result = Run(*d, [&] {
    Press(*d, kIdUseHeader);
    QPlainTextEdit* header = Header(*d);
    uitest::Type(header, "ab");
    // Ctrl+Return inserts CR LF, which is two bytes, so "ab", CR LF and "c" count 5. A plain
    // Return then presses the default OK button.
    QTest::keyClick(header, Qt::Key_Return, Qt::ControlModifier);
    uitest::Type(header, "c");
    EXPECT_EQ(Count(*d), "5");
    QTest::keyClick(header, Qt::Key_Return);
  });
  EXPECT_EQ(result, appframe::kIdOk);
  EXPECT_EQ(d->header, "ab\r\nc");
}

TEST_F(TileFormatDialogTest, UneditedHeaderBytesComeBackUnchanged) {
  // Eight bytes are given with an explicit length; left unedited, they count 8 and come back as
  // they were.
  const std::string odd(
      "\xFF\x80"
      "ab\n\xB0\xA1\xB0",
      8);
  auto d = Make(kDefaultCodes, odd);
  Run(*d, [&] {
    EXPECT_EQ(Count(*d), "8");
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->header, odd);
}

TEST_F(TileFormatDialogTest, WidthOutOfRangeKeepsTheDialogOpen) {
  auto d = Make();
  const int result = Run(
      *d,
      [&] {
        // 7 is below 8, so OK shows the range warning and keeps the dialog open, with the width
        // focused and its text selected. 129 fails the same way, and 128, the top of the range, is
        // accepted.
        uitest::Retype(Edit(*d, kIdWidth), "7");
        Press(*d, appframe::kIdOk);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), Edit(*d, kIdWidth));
        EXPECT_EQ(Edit(*d, kIdWidth)->selectedText(), "7");
        uitest::Retype(Edit(*d, kIdWidth), "129");
        Press(*d, appframe::kIdOk);
        uitest::Retype(Edit(*d, kIdWidth), "128");
        Press(*d, appframe::kIdOk);
      },
      2);
  EXPECT_EQ(result, appframe::kIdOk);
  ASSERT_EQ(seen->size(), 2u);
  EXPECT_EQ((*seen)[0].text, RangeMessage());
  EXPECT_EQ((*seen)[0].icon, QMessageBox::Warning);
  EXPECT_EQ((*seen)[0].caption, "Program Title");
  EXPECT_EQ(d->width, 128);
}

TEST_F(TileFormatDialogTest, HeightIsCheckedAfterWidth) {
  auto d = Make();
  Run(
      *d,
      [&] {
        uitest::Type(Edit(*d, kIdHeight), "x");  // the height edit takes any text
        EXPECT_EQ(Edit(*d, kIdHeight)->text(), "16x");
        // Emptying the width leaves it with no number while the height holds "16x".
        Edit(*d, kIdWidth)->clear();
        Press(*d, appframe::kIdOk);  // both bad: only the width is reported
        EXPECT_EQ(d->focusWidget(), Edit(*d, kIdWidth));
        uitest::Retype(Edit(*d, kIdWidth), "32");
        Press(*d, appframe::kIdOk);
        // The second OK moves the focus to the height, with its text selected.
        EXPECT_EQ(d->focusWidget(), Edit(*d, kIdHeight));
        EXPECT_EQ(Edit(*d, kIdHeight)->selectedText(), "16x");
        Press(*d, appframe::kIdCancel);
      },
      2);
  // The width's warning and then the height's are the same message, not the range one.
  EXPECT_EQ((*seen)[0].text, QString::fromUtf8("정수를 입력하십시오."));
  EXPECT_EQ((*seen)[1].text, QString::fromUtf8("정수를 입력하십시오."));
}

TEST_F(TileFormatDialogTest, TypingInTheHeaderWithABadWidthIsUndone) {
  auto d = Make(kDefaultCodes, "ab");
  Run(
      *d,
      [&] {
        // With the width at 7, typing in the header runs the width check, which fails. The typed
        // "c" is taken back and the count stays at 2.
        uitest::Retype(Edit(*d, kIdWidth), "7");
        Header(*d)->moveCursor(QTextCursor::End);
        uitest::Type(Header(*d), "c");
        EXPECT_EQ(Header(*d)->toPlainText(), "ab");
        EXPECT_EQ(Count(*d), "2");
        Press(*d, appframe::kIdCancel);
      },
      1);
  EXPECT_EQ((*seen)[0].text, RangeMessage());
}

TEST_F(TileFormatDialogTest, UntickingKeepsTheTextButDisablesIt) {
  auto d = Make(kDefaultCodes, "abc");
  Run(*d, [&] {
    Press(*d, kIdUseHeader);
    EXPECT_FALSE(Header(*d)->isEnabled());
    EXPECT_FALSE(Edit(*d, kIdHeaderLength)->isEnabled());
    EXPECT_EQ(Header(*d)->toPlainText(), "abc");
    Press(*d, appframe::kIdOk);
  });
  EXPECT_FALSE(d->useHeader);
}

TEST_F(TileFormatDialogTest, FailedCheckLeavesTheEnablingAsItWas) {
  auto d = Make();
  Run(
      *d,
      [&] {
        uitest::Retype(Edit(*d, kIdWidth), "200");
        // With the width at 200, ticking the box runs the failing check. The box stays ticked but
        // the header edit stays disabled, and one warning is shown.
        Press(*d, kIdUseHeader);
        EXPECT_TRUE(d->Control<QCheckBox>(kIdUseHeader)->isChecked());
        EXPECT_FALSE(Header(*d)->isEnabled());
        Press(*d, appframe::kIdCancel);
      },
      1);
}

TEST_F(TileFormatDialogTest, ChangeLayoutModeShowsTheSizeLocked) {
  auto d = Make(kDefaultCodes, "", true, 32);
  Run(*d, [&] {
    // With the size locked, the width, the height and their spin buttons are disabled, so the spin
    // click below leaves 32.
    for (int id : {kIdWidth, kIdWidthSpin, kIdHeight, kIdHeightSpin})
      EXPECT_FALSE(d->Control(id)->isEnabled()) << id;
    EXPECT_EQ(Edit(*d, kIdWidth)->text(), "32");
    uitest::Click(d->Control<appframe::SpinButton>(kIdWidthSpin)->upButton());
    // The 4-byte button gives attrWidth 2; across these tests the 1, 2 and 4-byte buttons map to
    // 0, 1 and 2.
    d->Control<QRadioButton>(kIdAttr4Byte)->click();
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->width, 32);
  EXPECT_EQ(d->height, 16);
  EXPECT_EQ(d->attrWidth, 2);
}

TEST_F(TileFormatDialogTest, LockedSizeOutOfRangeOnlyLetsCancelClose) {
  auto d = Make(kDefaultCodes, "", true, 200);
  const int result = Run(
      *d,
      [&] {
        // The out-of-range locked width warns on every OK, and only Cancel closes the dialog.
        Press(*d, appframe::kIdOk);
        Press(*d, appframe::kIdOk);
        EXPECT_TRUE(d->isVisible());
        Press(*d, appframe::kIdCancel);
      },
      2);
  EXPECT_EQ(result, appframe::kIdCancel);
  EXPECT_EQ((*seen)[1].text, RangeMessage());
}

TEST_F(TileFormatDialogTest, SpinButtonsStepWithinEightTo128) {
  auto d = Make(kDefaultCodes, "", false, 127);
  Run(*d, [&] {
    auto* spin = d->Control<appframe::SpinButton>(kIdWidthSpin);
    // Two up clicks from 127 stop at 128, and Down in the edit steps back to 127.
    uitest::Click(spin->upButton());
    uitest::Click(spin->upButton());
    EXPECT_EQ(Edit(*d, kIdWidth)->text(), "128");
    QTest::keyClick(Edit(*d, kIdWidth), Qt::Key_Down);
    EXPECT_EQ(Edit(*d, kIdWidth)->text(), "127");
    uitest::Retype(Edit(*d, kIdHeight), "3");
    // Spinning up from 3, which is below the range, gives 8, the low end.
    uitest::Click(d->Control<appframe::SpinButton>(kIdHeightSpin)->upButton());
    EXPECT_EQ(Edit(*d, kIdHeight)->text(), "8");
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->width, 127);
  EXPECT_EQ(d->height, 8);
}

TEST_F(TileFormatDialogTest, AttributeWidthFollowsTheRadioButtons) {
  // An attribute value of 2 checks the 4-byte button. Clicking the 2-byte button unchecks it and
  // gives attrWidth 1.
  auto d = Make(kDefaultCodes, "", false, 16, 2);
  Run(*d, [&] {
    EXPECT_TRUE(d->Control<QRadioButton>(kIdAttr4Byte)->isChecked());
    uitest::Click(d->Control(kIdAttr2Byte));
    EXPECT_FALSE(d->Control<QRadioButton>(kIdAttr4Byte)->isChecked());
    Press(*d, appframe::kIdOk);
  });
  EXPECT_EQ(d->attrWidth, 1);
}

}  // namespace
}  // namespace editorui::test
