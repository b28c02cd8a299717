/*
 * Builds both control tables of the tile info bar at compile time from one generator, which
 * differs only by the Layout passed to it. Each table holds the preview, the number label and
 * edit, and the group box, then four rows of eight bit boxes, each row between two labels with its
 * first and last bit.
 */
#include "editorui/tile_info_bar_templates.h"

#include <QtGlobal>
#include <array>

#include "editorui/tile_info_bar_ids.h"

namespace editorui {
namespace {

using appframe::ControlKind;
using appframe::ControlTemplate;
using enum appframe::ControlStyle;
constexpr int kNone = appframe::kNoId;

// Boxes are 8 units apart, so bit column 7 ends at 82, where the last-bit label starts.
constexpr int kBitColumnX[8] = {18, 26, 34, 42, 50, 58, 66, 74};
constexpr const char* kRowFirstBit[4] = {"  0", "  8", "16", "24"};
constexpr const char* kRowLastBit[4] = {"  7", "15", "23", "31"};

// Where the two layouts differ: everything below the preview moves up by 15 units in the map
// editor, which has no title edit.
struct Layout {
  bool title;
  int numberY;
  int groupY;
  int firstRowY;
  std::uint32_t bitStyle;
};
// The tile editor's y values sit 15 or more units below the map editor's to make room for the
// title edit, and its bit boxes take focus while the map editor's are disabled.
constexpr Layout kTileEditor = {true, 89, 105, 115, kTabStop};
constexpr Layout kMapEditor = {false, 74, 88, 100, kDisabled};

constexpr int kFixedControls = 4;  // preview, label, number, group box
// The boxes plus two labels per row: N is 45 for the tile editor (with the title) and 44 for the
// map editor, which fills every slot exactly.
constexpr int kBitControls = 32 + 8;

template <int N>
constexpr std::array<ControlTemplate, N> MakeControls(const Layout& l) {
  std::array<ControlTemplate, N> c{};
  int n = 0;
  c[n++] = {kIdTilePreview, ControlKind::Label, "", 7, 7, 86, 64, 0};
  if (l.title) c[n++] = {kIdTileTitle, ControlKind::Edit, "", 7, 74, 86, 12, kTabStop | kReadOnly};
  c[n++] = {
      kNone, ControlKind::Label, QT_TRANSLATE_NOOP("editorui", "타일 번호"), 7, l.numberY, 36, 9,
      0};
  c[n++] = {
      kIdTileNumber, ControlKind::Edit, "", 43, l.numberY, 49, 12, kTabStop | kReadOnly | kNumber};
  c[n++] = {kNone,
            ControlKind::GroupBox,
            QT_TRANSLATE_NOOP("editorui", "타일 속성 Bits"),
            7,
            l.groupY,
            86,
            51,
            0};
  for (int row = 0; row < 4; ++row) {
    // Rows are 10 units apart: the tile editor's start at 115, 125, 135 and 145.
    const int y = l.firstRowY + 10 * row;
    // Bit 8*row+col gets its id from AttrCheckId, so row 3, col 3 is bit 27 with id 1049.
    for (int col = 0; col < 8; ++col)
      c[n++] = {AttrCheckId(8 * row + col),
                ControlKind::CheckBox,
                "",
                kBitColumnX[col],
                y,
                8,
                8,
                l.bitStyle};
    c[n++] = {kNone, ControlKind::Label, kRowFirstBit[row], 10, y, 8, 8, 0};
    c[n++] = {kNone, ControlKind::Label, kRowLastBit[row], 82, y, 8, 8, 0};
  }
  return c;
}

constexpr auto kTileEditorControls = MakeControls<kFixedControls + 1 + kBitControls>(kTileEditor);
constexpr auto kMapEditorControls = MakeControls<kFixedControls + kBitControls>(kMapEditor);

}  // namespace

const appframe::DialogTemplate kTileEditorInfoBarTemplate = {
    kInfoBarTemplateId, "", 100, 163, "System", 10, kTileEditorControls};
const appframe::DialogTemplate kMapEditorInfoBarTemplate = {
    kInfoBarTemplateId, "", 100, 155, "System", 10, kMapEditorControls};

}  // namespace editorui
