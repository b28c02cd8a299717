/*
 * Draws the tile set's palette as a 16 x 16 grid of cells and marks the drawing tools' foreground
 * and background entries. Clicks choose tool colours and double clicks open a colour edit. Bind
 * attaches the pane to one TileViewOwner and repaints it whenever that owner's model changes. A
 * colour edit is first rounded to what the file layout stores, then pushed to the owner's edit
 * history as a PaletteEntryCommand.
 */
#include "editorui/palette_pane.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <span>

#include "appframe/modal_runner.h"
#include "editorui/current_tile.h"
#include "editorui/drawing_tools.h"
#include "editorui/edit_history.h"
#include "editorui/palette_entry_command.h"
#include "editorui/tile_set_model.h"
#include "editorui/tile_view_owner.h"

namespace editorui {
namespace {

// The number of cells per row and per column, so entry = row x 16 + column.
constexpr int kSide = 16;

QString EntryText(int entry, const tilecore::RgbQuad& c) {
  return QCoreApplication::translate("editorui", "팔레트 %1번: RGB(%2, %3, %4)")
      .arg(entry)
      .arg(c.red)
      .arg(c.green)
      .arg(c.blue);
}

// The title says whether the file keeps six or eight bits per colour component.
QString DialogTitle(int entry, bool sixBits) {
  return QCoreApplication::translate(
             "editorui",
             sixBits ? QT_TRANSLATE_NOOP("editorui",
                                         "팔레트 %1번 색 - 파일에는 성분마다 6비트로 저장됩니다")
                     : QT_TRANSLATE_NOOP("editorui",
                                         "팔레트 %1번 색 - 파일에는 성분마다 8비트로 저장됩니다"))
      .arg(entry);
}

}  // namespace

bool StoresSixBitPalette(const tilecore::TileFormat& format) {
  // itemCount is clamped to 0..256 before the first items are taken, so a negative count gives an
  // empty span.
  const auto used = std::span(format.items)
                        .first(static_cast<std::size_t>(std::clamp<int>(format.itemCount, 0, 256)));
  // A layout that holds the three-byte palette item counts as six-bit storage.
  return std::ranges::find(used, tilecore::PaletteRgb) != used.end();
}

tilecore::RgbQuad StoredColour(const tilecore::TileFormat& format, tilecore::RgbQuad colour) {
  if (!StoresSixBitPalette(format)) return colour;
  // Clears the two low bits, so 203 becomes 200 and 255 becomes 252.
  const auto six = [](std::uint8_t v) { return static_cast<std::uint8_t>(v / 4 * 4); };
  // The components are listed as blue, green, red, then 0, the same order EditEntry builds them
  // in.
  return {six(colour.blue), six(colour.green), six(colour.red), 0};
}

CPalettePane::CPalettePane(DrawingTools& tools, appframe::ModalRunner& runner, QWidget* parent)
    : QWidget(parent), tools_(tools), runner_(runner) {
  // 161 pixels gives ten-pixel cells for all 16 entries on each side, plus one pixel for the last
  // grid line.
  setMinimumSize(kSide * 10 + 1, kSide * 10 + 1);
  // Repaints when the tools change, so the foreground and background marks follow them.
  connect(&tools_, &DrawingTools::changed, this, [this] { update(); });
}

CPalettePane::~CPalettePane() = default;

void CPalettePane::Bind(TileViewOwner* owner) {
  // Binding the same owner again keeps the existing connections.
  if (owner == this->owner()) return;
  // The old connections are dropped first, so a previous model no longer triggers repaints.
  for (const QMetaObject::Connection& connection : followed_) disconnect(connection);
  followed_.clear();
  owner_ = owner;
  selection_ = owner ? &owner->selection() : nullptr;
  // If the selection object is destroyed, the pane unbinds itself, which clears selection_.
  if (owner)
    followed_ = {
        connect(&owner->model(), &TileSetModel::changed, this, [this] { update(); }),
        connect(selection_, &QObject::destroyed, this, [this] { Bind(nullptr); }),
    };
  update();
}

// Splits the smaller side into 16 cells, with a minimum of 1 so that dividing by the cell size
// never divides by zero. Example: a 200 x 170 pane gives a cell of 10.
int CPalettePane::Cell() const { return std::max(1, std::min(width(), height()) / kSide); }

QRect CPalettePane::EntryRect(int entry) const {
  const int cell = Cell();
  // Example: entry 37 with a cell of 10 is column 5, row 2, the rectangle at (50, 20).
  return {entry % kSide * cell, entry / kSide * cell, cell, cell};
}

int CPalettePane::EntryAt(QPoint position) const {
  const int cell = Cell();
  const int column = position.x() / cell;
  const int row = position.y() / cell;
  // The sign is checked after dividing because integer division rounds toward zero, so x = -5
  // would otherwise give column 0. Points to the right of or below the grid also give -1.
  if (position.x() < 0 || position.y() < 0 || column >= kSide || row >= kSide) return -1;
  return row * kSide + column;
}

void CPalettePane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  TileViewOwner* shown = owner();
  if (!shown) return;
  const auto& colours = shown->model().set().bmi.colors;
  for (int entry = 0; entry < kSide * kSide; ++entry) {
    const tilecore::RgbQuad& c = colours[static_cast<std::size_t>(entry)];
    // Each swatch is inset one pixel at its top and left, so the window colour shows through as
    // grid lines.
    painter.fillRect(EntryRect(entry).adjusted(1, 1, 0, 0), QColor(c.red, c.green, c.blue));
  }
  const QRect fore = EntryRect(tools_.foreground()).adjusted(0, 0, 0, 0);
  // A 3-pixel black frame under a 1-pixel white one keeps the foreground mark visible on both
  // light and dark swatches.
  painter.setPen(QPen(Qt::black, 3));
  painter.drawRect(fore.adjusted(1, 1, -1, -1));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(fore.adjusted(1, 1, -1, -1));
  // The background entry gets a dashed white frame, inset further.
  painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
  painter.drawRect(EntryRect(tools_.background()).adjusted(2, 2, -1, -1));
}

void CPalettePane::mousePressEvent(QMouseEvent* event) {
  const int entry = EntryAt(event->position().toPoint());
  TileViewOwner* shown = owner();
  if (entry < 0 || !shown) return;
  // The right button picks the background and the left the foreground; other buttons only show the
  // entry's colour in the status text.
  if (event->button() == Qt::RightButton)
    tools_.SetBackground(static_cast<std::uint8_t>(entry));
  else if (event->button() == Qt::LeftButton)
    tools_.SetForeground(static_cast<std::uint8_t>(entry));
  emit statusText(
      EntryText(entry, shown->model().set().bmi.colors[static_cast<std::size_t>(entry)]));
}

void CPalettePane::mouseDoubleClickEvent(QMouseEvent* event) {
  const int entry = EntryAt(event->position().toPoint());
  // Qt delivers the press before the double click, so the entry is already the foreground when its
  // edit starts.
  if (entry >= 0 && event->button() == Qt::LeftButton) EditEntry(entry);
}

bool CPalettePane::EditEntry(int entry) {
  TileViewOwner* shown = owner();
  // Returns false when there is no owner or the entry is outside 0..255.
  if (!shown || entry < 0 || entry >= kSide * kSide) return false;
  const tilecore::TileSet& set = shown->model().set();
  const tilecore::RgbQuad& now = set.bmi.colors[static_cast<std::size_t>(entry)];
  QColorDialog dialog(QColor(now.red, now.green, now.blue), this);
  // Qt's own colour dialog is used instead of the platform dialog.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowTitle(DialogTitle(entry, StoresSixBitPalette(set.format)));
  // The dialog runs modally through runner_. owner() is checked again afterwards because the pane
  // may be unbound while the dialog runs.
  if (runner_.Run(dialog) != QDialog::Accepted || !owner()) return false;
  // Falls back to the current colour when the selected colour is not valid.
  const QColor chosen =
      dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor();
  // The colour is rounded to the stored precision before the step is made, so the model holds what
  // the file will keep.
  const tilecore::RgbQuad colour =
      StoredColour(set.format, {static_cast<std::uint8_t>(chosen.blue()),
                                static_cast<std::uint8_t>(chosen.green()),
                                static_cast<std::uint8_t>(chosen.red()), 0});
  // The step is handed to the owner's history, and the status text changes only when Push reports
  // that it landed.
  const bool landed =
      owner()->history().Push(new PaletteEntryCommand(owner()->model(), entry, colour));
  if (landed) emit statusText(EntryText(entry, colour));
  return landed;
}

}  // namespace editorui
