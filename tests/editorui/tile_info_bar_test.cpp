/*
 * Checks the tile attribute bar. It covers the template layout, in dialog units, for the tile
 * editor and map editor roles. It also covers how the bar shows and edits the 32 attribute bits of
 * the tile a view last reported as used. The fixture's views bind the bar to their document on
 * each click or key, so most tests build documents, click a tile and read the check boxes back as
 * bit masks through Ticked and Enabled. An edit must land at once as one history step of the bound
 * document, and nothing may reach a document after Unbind or after that document is destroyed. In
 * the map editor role the bar shows bits and their names, but no box can change.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "appframe/dialog_builder.h"
#include "tile_view_fixture.h"

namespace editorui::test {
namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

using TileInfoBarTest = ViewWindow;

// The role is set in the constructor because SetUp runs after it and builds the bar with `role`,
// and AddView builds each view with it too.
class MapInfoBarTest : public ViewWindow {
 protected:
  MapInfoBarTest() { role = TileViewRole::MapEditor; }
};

// Each attribute bit has its own check box, found through AttrCheckId. The helpers below
// dereference the result, so every one of the 32 boxes must exist on the bar.
QCheckBox* Box(const CTileInfoBar& bar, int bit) {
  return bar.Control<QCheckBox>(AttrCheckId(bit));
}

// Packs the checked state of boxes 0 to 31 into a mask, with bit n for box n; ticked boxes 0 and
// 7, for example, give 0x81.
std::uint32_t Ticked(const CTileInfoBar& bar) {
  std::uint32_t bits = 0;
  for (int bit = 0; bit < 32; ++bit)
    if (Box(bar, bit)->isChecked()) bits |= 1u << bit;
  return bits;
}

// Uses the same packing, for which boxes accept input.
std::uint32_t Enabled(const CTileInfoBar& bar) {
  std::uint32_t bits = 0;
  for (int bit = 0; bit < 32; ++bit)
    if (Box(bar, bit)->isEnabled()) bits |= 1u << bit;
  return bits;
}

// A control's place in dialog units, as the template gives it.
struct Place {
  // Control id, looked up with CTileInfoBar::Control.
  int id;
  int x, y, w, h;
};

// Converts each place to pixels with the bar's own font, so the expectations follow the font the
// bar uses. Position and height are compared for every control, but width only for controls that
// are not check boxes. ASSERT_NE ends the whole helper at the first missing control.
void ExpectPlaces(const CTileInfoBar& bar, std::initializer_list<Place> places) {
  const appframe::DialogUnits units = appframe::DialogUnits::ForFont(bar.font());
  for (const Place& p : places) {
    SCOPED_TRACE(p.id);
    QWidget* control = bar.Control(p.id);
    ASSERT_NE(control, nullptr);
    const QRect expected = units.ToPixels(p.x, p.y, p.w, p.h);
    EXPECT_EQ(control->pos(), expected.topLeft());
    EXPECT_EQ(control->height(), expected.height());
    if (!qobject_cast<QCheckBox*>(control)) { EXPECT_EQ(control->width(), expected.width()); }
  }
}

// Empty labels are skipped and the rest are sorted, so the comparison ignores creation order. The
// labels with leading spaces sort before those that start with a digit.
QStringList LabelTexts(const CTileInfoBar& bar) {
  QStringList texts;
  for (const QLabel* label : bar.findChildren<QLabel*>())
    if (!label->text().isEmpty()) texts << label->text();
  texts.sort();
  return texts;
}

TEST(TileInfoBarLayout, TileEditorLayoutHasTheTitleAndEditableBits) {
  CTileInfoBar bar(TileViewRole::TileEditor);
  const appframe::DialogUnits units = appframe::DialogUnits::ForFont(bar.font());
  // The tile editor template is 100 x 163 dialog units.
  EXPECT_EQ(bar.size(), QSize(units.ToPixelsX(100), units.ToPixelsY(163)));
  ExpectPlaces(bar, {{kIdTilePreview, 7, 7, 86, 64},
                     {kIdTileTitle, 7, 74, 86, 12},
                     {kIdTileNumber, 43, 89, 49, 12},
                     {1020, 18, 115, 8, 8},
                     {1027, 74, 115, 8, 8},
                     {1028, 18, 125, 8, 8},
                     {1046, 34, 145, 8, 8},
                     {1049, 42, 145, 8, 8},
                     {1053, 74, 145, 8, 8}});
  EXPECT_EQ(Enabled(bar), 0u);  // no tile shown yet: nothing to tick
  // Ids 1047 and 1048 have no control in this layout, while their neighbours 1046 and 1049 do.
  EXPECT_EQ(bar.Control(1047), nullptr);
  EXPECT_EQ(bar.Control(1048), nullptr);
  EXPECT_TRUE(bar.Control<QLineEdit>(kIdTileTitle)->isReadOnly());
  auto* number = bar.Control<QLineEdit>(kIdTileNumber);
  EXPECT_TRUE(number->isReadOnly());
  // Only the horizontal part of the alignment is checked.
  EXPECT_EQ(number->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  auto* group = bar.findChild<QGroupBox*>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->title(), QString::fromUtf8("타일 속성 Bits"));
  EXPECT_EQ(group->geometry(), units.ToPixels(7, 105, 86, 51));
  EXPECT_EQ(LabelTexts(bar), (QStringList{"  0", "  7", "  8", "15", "16", "23", "24", "31",
                                          QString::fromUtf8("타일 번호")}));
}

TEST(TileInfoBarLayout, MapEditorLayoutHasNoTitleAndDisabledBits) {
  CTileInfoBar bar(TileViewRole::MapEditor);
  const appframe::DialogUnits units = appframe::DialogUnits::ForFont(bar.font());
  // Without the title row, the number field and the first bit box sit 15 units higher (89 to 74
  // and 115 to 100), and the bar is 155 units tall instead of 163.
  EXPECT_EQ(bar.size(), QSize(units.ToPixelsX(100), units.ToPixelsY(155)));
  EXPECT_EQ(bar.Control(kIdTileTitle), nullptr);
  ExpectPlaces(bar, {{kIdTilePreview, 7, 7, 86, 64},
                     {kIdTileNumber, 43, 74, 49, 12},
                     {1020, 18, 100, 8, 8},
                     {1035, 74, 110, 8, 8},
                     {1053, 74, 130, 8, 8}});
  EXPECT_EQ(bar.findChild<QGroupBox*>()->geometry(), units.ToPixels(7, 88, 86, 51));
  // No box is enabled before a tile is shown.
  EXPECT_EQ(Enabled(bar), 0u);
}

struct WidthCase {
  int attrWidth;
  std::uint32_t enabled;
  std::uint32_t shown;  // of the attribute 0xA5C3E781
};

// attrWidth 0, 1 and 2 open the low 8, 16 and all 32 boxes. The boxes show only the open bits of
// 0xA5C3E781, for example 0xA5C3E781 & 0xFFFF = 0xE781 for width 1, while attr() keeps the whole
// value in every case.
TEST_F(TileInfoBarTest, AttributeWidthDecidesWhichBitsCanBeEdited) {
  const WidthCase cases[] = {
      {0, 0x000000FF, 0x00000081},
      {1, 0x0000FFFF, 0x0000E781},
      {2, 0xFFFFFFFF, 0xA5C3E781},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.attrWidth);
    // Each pass adds a document and a view to the right of the earlier ones. Clicking at (5, 5) of
    // the new view selects its tile 0 and binds the bar to that document.
    FakeDocument& doc = AddDocument(16, 16, 1, c.attrWidth, {0xA5C3E781});
    CTesselView& view = AddView(&doc, 100, 100);
    Show();
    Click(view, {5, 5});
    EXPECT_EQ(Enabled(*bar), c.enabled);
    EXPECT_EQ(Ticked(*bar), c.shown);
    EXPECT_EQ(bar->attr(), 0xA5C3E781u);
    EXPECT_EQ(bar->Control<QLineEdit>(kIdTileNumber)->text(), "0");
    EXPECT_EQ(bar->Control<QLineEdit>(kIdTileTitle)->text(), "Tessel1");
  }
}

TEST_F(TileInfoBarTest, BoxesOfUnusedBitsAreShownClearedAfterAWiderTile) {
  FakeDocument& wide = AddDocument(16, 16, 1, 2, {0xFFFFFFFF});
  FakeDocument& narrow = AddDocument(16, 16, 1, 0, {0x01});
  CTesselView& wideView = AddView(&wide, 100, 100);
  CTesselView& narrowView = AddView(&narrow, 100, 100);
  Show();
  // The wide tile ticks all 32 boxes; showing the narrow tile must then clear boxes 8 to 31 rather
  // than leave them as they were.
  Click(wideView, {5, 5});
  ASSERT_EQ(Ticked(*bar), 0xFFFFFFFFu);
  Click(narrowView, {5, 5});
  EXPECT_EQ(Ticked(*bar), 0x01u);
  // Leaving the narrow tile must not write the cleared, locked high boxes back: its attribute
  // stays 0x01, with no step.
  Click(wideView, {5, 5});
  EXPECT_EQ(narrow.set.tiles.GetAttr(0), 0x01u);  // nothing to commit
  EXPECT_EQ(narrow.steps(), 0);
}

// What the bar shows is what a save writes: a tick is written back at once, not when the bar
// next shows a tile.
TEST_F(TileInfoBarTest, TickedBitIsWrittenAtOnce) {
  // next = 6 moves to another tile, and next = 5 clicks the ticked tile again; neither may add a
  // second step.
  for (const int next : {6, 5}) {
    SCOPED_TRACE(next);
    FakeDocument& doc = AddDocument(16, 16, 8, 0, {0, 1, 2, 3, 4, 0x10, 6, 7});
    CTesselView& view = AddView(&doc, 100, 100);
    Show();
    // Slot 5 of a 6-column grid of 16-pixel tiles is at (80, 0), and the 3-pixel offset keeps the
    // click inside the tile.
    Click(view, Slot(5, 6, 16, 16) + QPoint(3, 3));
    // Ticking bit 3 of tile 5's 0x10 makes 0x18, which must be written before any other click.
    QTest::mouseClick(Box(*bar, 3), Qt::LeftButton);
    EXPECT_EQ(doc.set.tiles.GetAttr(5), 0x18u);
    EXPECT_EQ(doc.steps(), 1);
    Click(view, Slot(next, 6, 16, 16) + QPoint(3, 3));
    EXPECT_EQ(doc.set.tiles.GetAttr(5), 0x18u);
    EXPECT_EQ(doc.set.tiles.GetAttr(6), 6u);
    EXPECT_EQ(doc.steps(), 1);
    EXPECT_EQ(Ticked(*bar), doc.set.tiles.GetAttr(next));
    // Removing the view keeps the next pass's view at x = 0, since AddView places a view to the
    // right of those still in `views`.
    delete &view;
    views.clear();
  }
}

// The bar edits the document it shows, through that document's history: one step, which an
// undo takes back and the bar shows taken back. It follows that document's current tile,
// whichever window moves it, and no other document's.
TEST_F(TileInfoBarTest, AnAttributeEditIsOneStepOfTheShownDocument) {
  // Two documents, so the test can show that clicks in one and selection in the other do not
  // cross.
  FakeDocument& other = AddDocument(16, 16, 2);
  FakeDocument& doc = AddDocument(16, 16, 2, 0, {0x03, 0});
  CTesselView& otherView = AddView(&other, 100, 100);
  CTesselView& view = AddView(&doc, 100, 100);
  Show();
  Click(otherView, {5, 5});
  // (20, 5) is tile 1, and this click is the last use, so the bar binds to `doc`.
  Click(view, {20, 5});
  ASSERT_EQ(bar->owner(), &doc);
  // Ticking bit 4 of tile 1's value 0 gives 0x10.
  QTest::mouseClick(Box(*bar, 4), Qt::LeftButton);
  EXPECT_EQ(doc.set.tiles.GetAttr(1), 0x10u);
  ASSERT_EQ(doc.steps(), 1);
  EXPECT_EQ(doc.history().undoText(), QString::fromUtf8("속성 변경"));
  EXPECT_EQ(other.steps(), 0);
  // The undo goes through the document's history, and the bar's boxes follow the restored value.
  doc.history().Undo();
  EXPECT_EQ(doc.set.tiles.GetAttr(1), 0u);
  EXPECT_EQ(Ticked(*bar), 0u);
  // A selection change made without any view still moves the bar, so tile 0 shows 0x03.
  doc.selection().Select(0);
  EXPECT_EQ(bar->tileNumber(), 0);
  EXPECT_EQ(Ticked(*bar), 0x03u);
  // The other document's selection moves nothing, and the step count stays 1 through the undo and
  // both selection moves.
  other.selection().Select(1);
  EXPECT_EQ(bar->tileNumber(), 0);
  EXPECT_EQ(doc.steps(), 1);
}

TEST_F(TileInfoBarTest, UnchangedBoxesMarkNothing) {
  // attrWidth 2 with bit 31 set on tile 5: showing the tile and moving on without touching a box
  // must keep 0x80000010 and add no step.
  FakeDocument& doc = AddDocument(16, 16, 8, 2, {0, 1, 2, 3, 4, 0x80000010u, 6, 7});
  CTesselView& view = AddView(&doc, 100, 100);
  Show();
  Click(view, Slot(5, 6, 16, 16) + QPoint(3, 3));
  Click(view, Slot(6, 6, 16, 16) + QPoint(3, 3));
  EXPECT_EQ(doc.steps(), 0);
  EXPECT_EQ(doc.set.tiles.GetAttr(5), 0x80000010u);
}

TEST_F(TileInfoBarTest, TickingThenDeletingTheShownTileChangesNoOtherTile) {
  const std::vector<std::uint32_t> attrs = {0, 1, 2, 3, 4, 5, 6, 7};
  FakeDocument& doc = AddDocument(16, 16, 8, 0, attrs);
  CTesselView& view = AddView(&doc, 100, 100);
  Show();
  // Tile 5 is ticked from 5 to 0x0D and then removed once the confirmation is answered Ok, so the
  // tiles after it shift down one place.
  Click(view, Slot(5, 6, 16, 16) + QPoint(3, 3));
  QTest::mouseClick(Box(*bar, 3), Qt::LeftButton);
  runner.Plan(uitest::Answer(QMessageBox::Ok));
  Key(view, Qt::Key_Delete);
  ASSERT_EQ(doc.set.tiles.GetCount(), 7);
  // Tiles 0 to 4 keep their values, and each tile t from 5 on holds attrs[t + 1] (tile 5 now holds
  // 6), so the tick reached no other tile.
  for (int t = 0; t < 7; ++t) EXPECT_EQ(doc.set.tiles.GetAttr(t), attrs[t < 5 ? t : t + 1]);
  EXPECT_EQ(doc.steps(), 2);  // the tick and the deletion
}

TEST_F(TileInfoBarTest, NoCommitGoesToADocumentThatWasClearedOrClosed) {
  FakeDocument& first = AddDocument(16, 16, 2, 0, {0, 0});
  FakeDocument& second = AddDocument(16, 16, 2, 0, {0, 0});
  CTesselView& firstView = AddView(&first, 100, 100);
  CTesselView& secondView = AddView(&second, 100, 100);
  Show();
  Click(firstView, {5, 5});
  // Unbind disables every box, so the click below changes nothing, and the next click in the
  // second view binds the bar afresh.
  bar->Unbind();
  EXPECT_FALSE(Box(*bar, 0)->isEnabled());
  QTest::mouseClick(Box(*bar, 0), Qt::LeftButton);
  Click(secondView, {5, 5});
  EXPECT_EQ(first.set.tiles.GetAttr(0), 0u);
  EXPECT_EQ(second.set.tiles.GetAttr(0), 0u);
  EXPECT_EQ(second.steps(), 0);
  // The view goes before its document, which it was built on. Destroying the document then leaves
  // the bar with no owner and its boxes disabled.
  delete &secondView;
  views.pop_back();
  docs.pop_back();  // the second document closes
  EXPECT_EQ(bar->owner(), nullptr);
  EXPECT_FALSE(Box(*bar, 1)->isEnabled());
  QTest::mouseClick(Box(*bar, 1), Qt::LeftButton);
  Click(firstView, {5, 5});
  EXPECT_EQ(first.set.tiles.GetAttr(0), 0u);
  EXPECT_EQ(first.steps(), 0);
}

struct FitCase {
  int w, h, areaW, areaH;
  QRect fit;
};

// Each case fits the tile into the area, keeping its aspect, and centres it. A 16 x 32 tile in 130
// x 107 scales to height 107 and width 107 * 16 / 32 = 53.5, kept as 53, at x = (130 - 53) / 2 =
// 38. A 32 x 16 tile gives 130 x 65 at y = 21, and a zero width gives an empty rect.
TEST(TileInfoBarPreview, TileIsFittedKeepingItsAspectRatio) {
  const FitCase cases[] = {
      {16, 32, 130, 107, {38, 0, 53, 107}},
      {32, 16, 130, 107, {0, 21, 130, 65}},
      {16, 16, 130, 107, {11, 0, 107, 107}},
      {8, 8, 8, 8, {0, 0, 8, 8}},
      {0, 16, 130, 107, {}},
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(FitPreview(c.w, c.h, c.areaW, c.areaH), c.fit) << c.w << "x" << c.h;
}

// Tile 0 of a new document is filled with palette entry 1. The 130 x 107 preview has a one-pixel
// black frame at x = 0 and x = 129, white between the frame and the tile, and the tile spanning x
// 38 to 89 and y 0 to 105.
TEST_F(TileInfoBarTest, PreviewDrawsTheTileWithWhiteMarginsInsideABlackFrame) {
  FakeDocument& doc = AddDocument(16, 32, 1);
  CTesselView& view = AddView(&doc, 100, 100);
  Show();
  bar->Preview()->resize(130, 107);
  Click(view, {5, 5});
  const QImage image = bar->Preview()->grab().toImage();
  EXPECT_EQ(bar->tileWidth(), 16);
  EXPECT_EQ(bar->tileHeight(), 32);
  const QRgb tile = Colour(doc.set, 1);
  EXPECT_EQ(PixelAt(image, 38, 0), tile);
  EXPECT_EQ(PixelAt(image, 89, 105), tile);
  EXPECT_NE(PixelAt(image, 90, 50), tile);  // the drawn tile is 52 x 106
  EXPECT_NE(PixelAt(image, 50, 106), tile);
  for (int x : {1, 37, 91, 128}) EXPECT_EQ(PixelAt(image, x, 50), kWhite) << x;
  for (int x : {0, 129}) EXPECT_EQ(PixelAt(image, x, 50), kBlack) << x;
}

TEST_F(MapInfoBarTest, ClickedTileShowsItsNumberAndBitsButNoBoxCanChange) {
  // In the map role the view owns its set. Tile 2 holds 0x1FF and is hit by x = 37, since 37 / 16
  // = 2.
  CTesselView& view = AddView(nullptr, 100, 100);
  view.model().Load([&](tilecore::TileSet& set) {
    testsupport::MakeSet(set, 16, 16, {tilecore::TileData}, {0, 0, 0x1FF}, 1);
    return true;
  });
  Show();
  Click(view, {37, 5});
  EXPECT_EQ(bar->tileNumber(), 2);
  EXPECT_EQ(bar->Control<QLineEdit>(kIdTileNumber)->text(), "2");
  EXPECT_EQ(Ticked(*bar), 0x1FFu);
  EXPECT_EQ(Enabled(*bar), 0u);
  // A click on a disabled box, followed by leaving and re-showing tile 2, must leave the attribute
  // at 0x1FF.
  QTest::mouseClick(Box(*bar, 12), Qt::LeftButton);
  Click(view, {5, 5});
  Click(view, {37, 5});
  EXPECT_EQ(view.tileSet().tiles.GetAttr(2), 0x1FFu);
  EXPECT_EQ(Ticked(*bar), 0x1FFu);
}

// The map editor shows the names as the tile editor does, and their boxes cannot change either;
// the bar takes its template size again when the names go.
TEST_F(MapInfoBarTest, NamedBitsShowTheirNamesButNoBoxCanChange) {
  CTesselView& view = AddView(nullptr, 100, 100);
  view.model().Load([&](tilecore::TileSet& set) {
    testsupport::MakeSet(set, 16, 16, {tilecore::TileData}, {0, 0, 0x1FF}, 1);
    return true;
  });
  Show();
  // The plain size is taken before any names exist, so the test can check that it comes back once
  // they are removed.
  const QSize plain = bar->size();
  tilecore::AttrNames names;
  names[8] = "solid";
  names[12] = "ladder";
  view.model().SetAttrNames(names);
  Click(view, {37, 5});
  // Only named bits get a named box: bit 8 has one and bit 9 has none. Bit 8 is in 0x1FF, while
  // bit 12 is not.
  ASSERT_NE(bar->NamedBox(8), nullptr);
  EXPECT_EQ(bar->NamedBox(9), nullptr);
  EXPECT_TRUE(bar->NamedBox(8)->isChecked());
  EXPECT_FALSE(bar->NamedBox(12)->isChecked());
  EXPECT_FALSE(bar->NamedBox(8)->isEnabled());
  // The plain box of a named bit carries the name as its tool tip.
  EXPECT_EQ(Box(*bar, 12)->toolTip(), QStringLiteral("ladder"));
  EXPECT_GT(bar->height(), plain.height());
  QTest::mouseClick(bar->NamedBox(12), Qt::LeftButton);
  EXPECT_EQ(view.tileSet().tiles.GetAttr(2), 0x1FFu);
  // Clearing the names removes the named boxes and the tool tips and restores the plain size.
  view.model().SetAttrNames({});
  EXPECT_EQ(bar->NamedBox(8), nullptr);
  EXPECT_EQ(Box(*bar, 12)->toolTip(), QString());
  EXPECT_EQ(bar->size(), plain);
}

}  // namespace
}  // namespace editorui::test
