// The names of the attribute bits in the running tile editor: read with the tile file, shown by
// the info bar, edited in "속성 이름..." as one step, and written beside the tile file by a save.
#include <QCheckBox>
#include <QLineEdit>
#include <filesystem>

#include "appframe/status_bar.h"
#include "editorui/tile_info_bar_ids.h"
#include "golden_files.h"
#include "tessel/attr_names_dialog.h"
#include "tessel_fixture.h"

namespace tessel::test {
namespace {

using testsupport::Bytes;
using testsupport::GoldenBytes;
using testsupport::ReadBytes;

class AttrNamesTest : public TesselTest {
 protected:
  // four.til of the golden files, with its names beside it unless `names` is empty.
  std::string CopyFour(const std::string& names = "attr/four.attrnames.json") {
    for (const char* ext : {".til", ".tfx"})
      std::filesystem::copy_file(testsupport::GoldenPath(std::string("four") + ext),
                                 dir.File(std::string("four") + ext));
    if (!names.empty())
      std::filesystem::copy_file(testsupport::GoldenPath(names), dir.File("four.attrnames.json"));
    return dir.File("four.til");
  }
  void StartWith(const std::string& path) {
    ASSERT_TRUE(Start({Q(path)}));
    ASSERT_NE(ActiveDoc(), nullptr);
    // The bar follows the view used last.
    QTest::mouseClick(ActiveView()->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(infoBar().owner(), static_cast<editorui::TileViewOwner*>(ActiveDoc()));
  }
  QCheckBox* Bit(int bit) { return infoBar().Control<QCheckBox>(editorui::AttrCheckId(bit)); }
  // "속성 이름..." with `script` filling the dialog.
  void EditNames(std::function<void(CAttrNamesDlg&)> script) {
    runner.Plan([script](QDialog& d) { script(dynamic_cast<CAttrNamesDlg&>(d)); });
    Run(kAttrNames);
  }
  static QLineEdit* NameEdit(CAttrNamesDlg& d, int bit) {
    return d.Control<QLineEdit>(kIdFirstAttrName + bit);
  }
  void SaveAs(const std::string& path) {
    PlanPick(path);
    Run(appframe::kFileSaveAs);
  }
};

// The done-means of the names: the golden file comes back byte for byte, beside an unchanged
// tile file, and the names travel with Save As.
TEST_F(AttrNamesTest, TheNamesFileRoundTripsThroughSaveAs) {
  StartWith(CopyFour());
  EXPECT_EQ(ActiveDoc()->AttrNames()[3], "ladder");
  SaveAs(dir.File("copy.til"));
  EXPECT_EQ(ActiveDoc()->GetTitle(), QStringLiteral("copy.til"));
  EXPECT_EQ(ReadBytes(dir.File("copy.attrnames.json")), GoldenBytes("attr/four.attrnames.json"));
  EXPECT_EQ(ReadBytes(dir.File("copy.til")), GoldenBytes("four.til"));
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

// Each named bit shows its name as its box's tooltip and beside a box of its own below the grid,
// which ticks the same bit; the bar grows so that no name is cut.
TEST_F(AttrNamesTest, TheInfoBarShowsTheNamesWholeAndTheirBoxesTickTheBits) {
  StartWith(CopyFour());
  EXPECT_EQ(Bit(0)->toolTip(), QStringLiteral("solid"));
  EXPECT_EQ(Bit(3)->toolTip(), QStringLiteral("ladder"));
  EXPECT_EQ(Bit(2)->toolTip(), QString());
  EXPECT_EQ(infoBar().NamedBox(2), nullptr);
  for (const auto& [bit, name] : {std::pair{0, "solid"}, {1, "wet"}, {3, "ladder"}}) {
    SCOPED_TRACE(bit);
    QCheckBox* box = infoBar().NamedBox(bit);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().endsWith(QString::fromUtf8(name)));
    EXPECT_TRUE(box->isVisibleTo(&infoBar()));
    EXPECT_GE(box->width(), box->sizeHint().width());
    EXPECT_TRUE(infoBar().rect().contains(box->mapTo(&infoBar(), box->rect().bottomRight())));
  }
  // Tile 0 has the attribute 1: bit 0 ticked in both boxes.
  EXPECT_TRUE(infoBar().NamedBox(0)->isChecked());
  EXPECT_FALSE(infoBar().NamedBox(3)->isChecked());
  uitest::Click(infoBar().NamedBox(3));
  EXPECT_EQ(ActiveDoc()->TileSet().tiles.GetAttr(0), 1u | 8u);
  EXPECT_TRUE(Bit(3)->isChecked());
  uitest::Click(Bit(3));
  EXPECT_FALSE(infoBar().NamedBox(3)->isChecked());
  EXPECT_EQ(ActiveDoc()->TileSet().tiles.GetAttr(0), 1u);
}

// A long name widens the bar instead of being cut.
TEST_F(AttrNamesTest, ALongNameWidensTheBar) {
  StartWith(CopyFour());
  const int narrow = infoBar().width();
  EditNames([](CAttrNamesDlg& d) {
    uitest::Retype(NameEdit(d, 1), QString(60, QLatin1Char('w')));
    uitest::Click(d.Control(appframe::kIdOk));
  });
  QCheckBox* box = infoBar().NamedBox(1);
  ASSERT_NE(box, nullptr);
  EXPECT_GT(infoBar().width(), narrow);
  EXPECT_GE(box->width(), box->sizeHint().width());
  EXPECT_LE(box->mapTo(&infoBar(), box->rect().bottomRight()).x(), infoBar().width());
}

// Renaming is one step that undo takes back; the save writes what the names are then, Hangul as
// UTF-8.
TEST_F(AttrNamesTest, RenamingIsOneStepAndTheSaveWritesIt) {
  StartWith(CopyFour());
  EditNames([](CAttrNamesDlg& d) {
    EXPECT_EQ(NameEdit(d, 1)->text(), QStringLiteral("wet"));
    uitest::Retype(NameEdit(d, 1), QString());
    uitest::Retype(NameEdit(d, 31), QString::fromUtf8("  사다리 위 "));
    uitest::Click(d.Control(appframe::kIdOk));
  });
  EXPECT_EQ(ActiveDoc()->AttrNames()[31], "사다리 위");
  EXPECT_EQ(Bit(31)->toolTip(), QString::fromUtf8("사다리 위"));
  EXPECT_EQ(infoBar().NamedBox(1), nullptr);
  EXPECT_TRUE(ActiveDoc()->IsModified());
  EXPECT_EQ(ActiveDoc()->history().undoText(), QString::fromUtf8("속성 이름"));
  Run(appframe::kEditUndo);
  EXPECT_EQ(ActiveDoc()->AttrNames()[1], "wet");
  EXPECT_EQ(ActiveDoc()->AttrNames()[31], "");
  EXPECT_EQ(Bit(1)->toolTip(), QStringLiteral("wet"));
  EXPECT_FALSE(ActiveDoc()->IsModified());
  Run(appframe::kEditRedo);
  Run(appframe::kFileSave);
  EXPECT_EQ(ReadBytes(dir.File("four.attrnames.json")),
            GoldenBytes("attr/four_renamed.attrnames.json"));
  // OK with the names as they are makes no step.
  EditNames([](CAttrNamesDlg& d) { uitest::Click(d.Control(appframe::kIdOk)); });
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

struct RefusedName {
  int bit;
  const char* name;
  int refusedBit;  // whose edit takes the focus
  const char* message;
};

class RefusedNames : public AttrNamesTest, public ::testing::WithParamInterface<RefusedName> {};

// A refused name is said, its edit takes the focus and the dialog stays; Cancel then changes
// nothing.
TEST_P(RefusedNames, AreSaidAndChangeNothing) {
  StartWith(CopyFour());
  const RefusedName c = GetParam();
  EditNames([&](CAttrNamesDlg& d) {
    NameEdit(d, c.bit)->setText(QString::fromUtf8(c.name));
    PlanAnswer(QMessageBox::Ok);
    uitest::Click(d.Control(appframe::kIdOk));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), NameEdit(d, c.refusedBit));
    uitest::Click(d.Control(appframe::kIdCancel));
  });
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_EQ(SeenTexts()[0], QString::fromUtf8(c.message));
  EXPECT_EQ(ActiveDoc()->AttrNames()[1], "wet");
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedNames,
    ::testing::Values(
        RefusedName{5, "wet", 5, "비트 5의 이름 \"wet\"은(는) 이미 비트 1의 이름입니다."},
        RefusedName{2, " ladder ", 3, "비트 3의 이름 \"ladder\"은(는) 이미 비트 2의 이름입니다."},
        RefusedName{7, "12", 7,
                    "비트 7의 이름이 숫자뿐입니다. 숫자는 비트 번호로 읽히므로 글자를 넣으십시오."},
        RefusedName{9, "a\tb", 9, "비트 9의 이름에 제어 문자가 있습니다."},
        RefusedName{9, "\x7f", 9, "비트 9의 이름에 제어 문자가 있습니다."},
        RefusedName{4, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 4,
                    "비트 4의 이름이 64자보다 깁니다."}));

// Names cleared in the dialog leave no names file behind the next save.
TEST_F(AttrNamesTest, ASaveWithoutNamesRemovesTheOldFile) {
  StartWith(CopyFour());
  EditNames([](CAttrNamesDlg& d) {
    for (int bit : {0, 1, 3}) uitest::Retype(NameEdit(d, bit), QString());
    uitest::Click(d.Control(appframe::kIdOk));
  });
  EXPECT_EQ(infoBar().NamedBox(0), nullptr);
  Run(appframe::kFileSave);
  EXPECT_FALSE(std::filesystem::exists(dir.File("four.attrnames.json")));
  EXPECT_EQ(ReadBytes(dir.File("four.til")), GoldenBytes("four.til"));
}

// A file without names gets none: the save writes no names file.
TEST_F(AttrNamesTest, NoNamesNoFile) {
  StartWith(CopyFour(""));
  EXPECT_EQ(infoBar().NamedBox(0), nullptr);
  EXPECT_EQ(Bit(0)->toolTip(), QString());
  uitest::Click(Bit(5));
  Run(appframe::kFileSave);
  EXPECT_FALSE(std::filesystem::exists(dir.File("four.attrnames.json")));
}

// A names file that cannot be read is said once in the status bar and kept as it is by a save
// that names nothing; names the user then gives replace it.
TEST_F(AttrNamesTest, AnUnreadableNamesFileIsSaidAndNotOverwrittenWithNothing) {
  const std::string path = CopyFour("");
  const Bytes broken = {'{', '"', 'b', 'i', 't', 's', '"', ':'};
  testsupport::WriteBytes(dir.File("four.attrnames.json"), broken);
  StartWith(path);
  EXPECT_TRUE(frame().Status()->ShownMessage().startsWith(
      QString::fromUtf8("four.attrnames.json 파일의 속성 이름을 읽지 못했습니다")))
      << frame().Status()->ShownMessage().toStdString();
  EXPECT_TRUE(SeenTexts().empty());
  uitest::Click(Bit(5));
  Run(appframe::kFileSave);
  EXPECT_EQ(ReadBytes(dir.File("four.attrnames.json")), broken);
  EditNames([](CAttrNamesDlg& d) {
    uitest::Retype(NameEdit(d, 0), QStringLiteral("solid"));
    uitest::Click(d.Control(appframe::kIdOk));
  });
  Run(appframe::kFileSave);
  const Bytes named = ReadBytes(dir.File("four.attrnames.json"));
  EXPECT_EQ(std::string(named.begin(), named.end()),
            "{\n  \"bits\": {\n    \"0\": \"solid\"\n  }\n}\n");
}

// A save that cannot write the names file says so, and the tile file is left as it was: the
// three files go in together or not at all.
TEST_F(AttrNamesTest, ANamesFileInTheWayStopsTheWholeSave) {
  StartWith(CopyFour(""));
  EditNames([](CAttrNamesDlg& d) {
    uitest::Retype(NameEdit(d, 0), QStringLiteral("solid"));
    uitest::Click(d.Control(appframe::kIdOk));
  });
  uitest::Click(Bit(5));
  std::filesystem::create_directory(dir.File("four.attrnames.json"));
  PlanAnswer(QMessageBox::Ok);
  Run(appframe::kFileSave);
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_TRUE(SeenTexts()[0].startsWith(
      QString::fromUtf8("four.attrnames.json 파일을 저장하지 못했습니다.")))
      << SeenTexts()[0].toStdString();
  EXPECT_EQ(ReadBytes(dir.File("four.til")), GoldenBytes("four.til"));
  EXPECT_TRUE(ActiveDoc()->IsModified());
}

}  // namespace
}  // namespace tessel::test
