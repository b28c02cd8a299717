#include "editorui/tile_info_bar.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "appframe/data_exchange.h"
#include "appframe/dialog_builder.h"
#include "appframe/user_prompts.h"
#include "editorui/edit_history.h"
#include "editorui/tile_attr_command.h"
#include "editorui/tile_drawing.h"
#include "editorui/tile_info_bar_templates.h"
#include "editorui/tile_set_model.h"

namespace editorui {

// The controls of template 135 sit on a dialog page embedded in the bar. The page is a
// plain child widget: Esc and Enter must not close it.
class CTileInfoBar::Page final : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void keyPressEvent(QKeyEvent* event) override { QWidget::keyPressEvent(event); }
};

namespace {

// The bar's fields always fit its read-only controls; nothing is ever reported.
class SilentMessages final : public appframe::UserPrompts {
 public:
  bool Show(const QString&, appframe::MessageButtons, appframe::MessageIcon) override {
    return false;
  }
};

// Clears the margin (left, top, right, bottom; right and bottom excluded) when it has area.
void ClearBox(QPainter& painter, int left, int top, int right, int bottom) {
  if (right > left && bottom > top)
    painter.fillRect(left, top, right - left, bottom - top, Qt::white);
}

// The bits the tile editor shows and edits for a width code: the bits its files keep, one
// byte for a code it does not know.
int EditedBits(int attrWidth) { return attrWidth == 2 ? 32 : attrWidth == 1 ? 16 : 8; }

}  // namespace

QRect FitPreview(int tileWidth, int tileHeight, int areaWidth, int areaHeight) {
  if (tileWidth <= 0 || tileHeight <= 0) return {};
  int fw = static_cast<int>(std::trunc(tileWidth * (static_cast<double>(areaHeight) / tileHeight)));
  int fh = areaHeight;
  if (fw > areaWidth) {
    fw = areaWidth;
    fh = static_cast<int>(std::trunc(tileHeight * (static_cast<double>(areaWidth) / tileWidth)));
  }
  return QRect((areaWidth - fw) / 2, (areaHeight - fh) / 2, fw, fh);
}

CTileInfoBar::CTileInfoBar(TileViewRole role, QWidget* parent)
    : QWidget(parent), role_(role), page_(new Page(this)), names_(new QWidget(this)) {
  const appframe::DialogTemplate& layout =
      role == TileViewRole::TileEditor ? kTileEditorInfoBarTemplate : kMapEditorInfoBarTemplate;
  controls_ = appframe::BuildDialog(*page_, layout);
  page_->setWindowFlags(Qt::Widget);
  page_->move(0, 0);
  setFont(page_->font());
  setFixedSize(page_->size());
  names_->setFont(page_->font());
  names_->hide();
  if (auto* number = Control<QLineEdit>(kIdTileNumber)) number->setAlignment(Qt::AlignCenter);
  if (QWidget* preview = Preview()) preview->installEventFilter(this);
  // What the bar shows is what a save writes: every tick is committed at once.
  if (role == TileViewRole::TileEditor)
    for (int bit = 0; bit < kAttrBitCount; ++bit)
      if (auto* box = Control<QCheckBox>(AttrCheckId(bit)))
        connect(box, &QCheckBox::clicked, this, [this] { CommitAttr(); });
  ShowNoTile();
}

CTileInfoBar::~CTileInfoBar() = default;

void CTileInfoBar::Exchange(bool save) {
  SilentMessages silent;
  appframe::DataExchange dx(controls_, save, silent);
  for (int bit = 0; bit < kAttrBitCount; ++bit) {
    bool ticked = checks_[static_cast<std::size_t>(bit)] != 0;
    dx.Check(AttrCheckId(bit), ticked);
    if (save) checks_[static_cast<std::size_t>(bit)] = ticked ? 1 : 0;
  }
  dx.Integer(kIdTileNumber, tileNumber_);
  if (role_ == TileViewRole::TileEditor) dx.Text(kIdTileTitle, title_);
}

// Bits 0..7 are always on; the attribute width decides the rest. Boxes that do not take part
// are shown cleared; a commit leaves their bits as they are.
void CTileInfoBar::EnableBits(int bits) {
  for (int bit = 0; bit < kAttrBitCount; ++bit) {
    const bool used = bit < bits;
    if (QWidget* box = Control(AttrCheckId(bit))) box->setEnabled(used);
    if (!used) checks_[static_cast<std::size_t>(bit)] = 0;
  }
}

void CTileInfoBar::Bind(TileViewOwner& owner) {
  if (role_ == TileViewRole::TileEditor) CommitAttr();
  Follow(&owner);
  Show();
}

// Whatever changes the owner's tiles or its current tile shows the tile again; a view of the
// owner has already brought the current tile inside the set, or does so next, which shows it
// once more.
void CTileInfoBar::Follow(TileViewOwner* owner) {
  if (owner && owner == this->owner()) return;
  for (const QMetaObject::Connection& connection : followed_) disconnect(connection);
  followed_.clear();
  owner_ = owner;
  selection_ = owner ? &owner->selection() : nullptr;
  emit ownerChanged(owner);
  if (!owner) return;
  followed_ = {
      connect(&owner->model(), &TileSetModel::changed, this, [this] { Refresh(); }),
      connect(&owner->model(), &TileSetModel::namesChanged, this, [this] { Refresh(); }),
      connect(selection_, &CurrentTile::changed, this, [this] { Refresh(); }),
      connect(selection_, &QObject::destroyed, this, [this] { Unbind(); }),
  };
}

void CTileInfoBar::Show() {
  TileViewOwner* shown = owner();
  ShowNames();
  if (!shown) {
    ShowNoTile();
    return;
  }
  const bool editor = role_ == TileViewRole::TileEditor;
  const tilecore::TileSet& set = shown->model().set();
  tileNumber_ = shown->selection().index();
  if (editor) title_ = shown->title();
  // A number that names no tile would leave the last tile's bits ticked and editable.
  if (!set.tiles.GetNode(tileNumber_)) {
    ShowNoTile();
    return;
  }
  hasTile_ = true;
  tileWidth_ = set.tiles.width();
  tileHeight_ = set.tiles.height();
  attr_ = set.tiles.GetAttr(tileNumber_);
  for (int bit = 8; bit < kAttrBitCount; ++bit)
    if (!Control(AttrCheckId(bit))) return;
  // The map editor shows a width it does not know as 4 bytes; the tile editor edits only the
  // bits its files keep (one byte for an unknown width).
  const int width = set.format.attrWidth;
  const int known = width >= 0 && width <= 2 ? width : (editor ? 0 : 2);
  const int shownBits = known == 2 ? 32 : known == 1 ? 16 : 8;
  for (int bit = 0; bit < kAttrBitCount; ++bit)
    checks_[static_cast<std::size_t>(bit)] = bit < shownBits ? ((attr_ >> bit) & 1u) : 0;
  if (editor) {
    editedBits_ = EditedBits(known);
    EnableBits(editedBits_);
  }
  Exchange(false);
  SyncNamedBoxes();
  show();
  if (QWidget* preview = Preview()) preview->update();
}

void CTileInfoBar::CommitAttr() {
  if (role_ != TileViewRole::TileEditor || !owner()) return;
  Exchange(true);
  std::uint32_t bits = 0;
  for (int bit = 0; bit < kAttrBitCount; ++bit)
    if (checks_[static_cast<std::size_t>(bit)] != 0) bits |= 1u << bit;
  // The boxes belong to the tile shown; the bar shows the tile again at every change of the
  // set or the selection, so that tile is the owner's current one or the boxes are stale.
  TileSetModel& model = owner_->model();
  const tilecore::TileList& tiles = model.set().tiles;
  if (!hasTile_ || tileNumber_ != owner_->selection().index() || !tiles.GetNode(tileNumber_))
    return;
  // Only the bits the boxes showed are taken: the others stay in memory until the file is
  // written and read back, also when the width changed since the tile was shown.
  const std::uint32_t mask = editedBits_ == 32 ? ~0u : (1u << editedBits_) - 1;
  const std::uint32_t old = tiles.GetAttr(tileNumber_);
  const std::uint32_t next = (old & ~mask) | (bits & mask);
  if (next == old) return;
  attr_ = next;
  owner_->history().Push(new TileAttrCommand(model, tileNumber_, old, next));
}

void CTileInfoBar::Unbind() {
  Follow(nullptr);
  title_.clear();
  ShowNames();
  ShowNoTile();
}

QCheckBox* CTileInfoBar::NamedBox(int bit) const {
  return bit >= 0 && bit < kAttrBitCount ? namedBoxes_[static_cast<std::size_t>(bit)] : nullptr;
}

// The boxes are made again only when the names change, so a refresh keeps focus and hover.
void CTileInfoBar::ShowNames() {
  const tilecore::AttrNames names = owner() ? owner_->model().attrNames() : tilecore::AttrNames{};
  if (names == shownNames_) return;
  shownNames_ = names;
  for (QCheckBox*& box : namedBoxes_) {
    delete box;
    box = nullptr;
  }
  // One box a line, indented as the grid, each as wide as its text.
  const QFontMetrics metrics(page_->font());
  const int left = metrics.averageCharWidth() * 2;
  int width = 0;
  int y = 0;
  for (int bit = 0; bit < kAttrBitCount; ++bit) {
    const QString name = QString::fromStdString(names[static_cast<std::size_t>(bit)]);
    QCheckBox* grid = Control<QCheckBox>(AttrCheckId(bit));
    if (grid) grid->setToolTip(name);
    if (name.isEmpty()) continue;
    auto* box = new QCheckBox(QStringLiteral("%1  %2").arg(bit, 2).arg(name), names_);
    box->setToolTip(name);
    box->setEnabled(false);
    box->setGeometry(QRect(QPoint(left, y), box->sizeHint()));
    box->show();
    y += box->height();
    width = std::max(width, left + box->width() + left);
    namedBoxes_[static_cast<std::size_t>(bit)] = box;
    if (role_ == TileViewRole::TileEditor && grid)
      connect(box, &QCheckBox::clicked, this, [this, grid](bool ticked) {
        grid->setChecked(ticked);
        CommitAttr();
      });
  }
  // Every name is shown whole: the bar is as wide as its longest.
  const bool any = y > 0;
  const QSize extra = any ? QSize(width, y + metrics.height() / 2) : QSize(0, 0);
  const int barWidth = std::max(page_->width(), extra.width());
  names_->setGeometry(0, page_->height(), barWidth, extra.height());
  names_->setVisible(any);
  setFixedSize(barWidth, page_->height() + extra.height());
}

// A named box shows and takes what its grid box does.
void CTileInfoBar::SyncNamedBoxes() {
  for (int bit = 0; bit < kAttrBitCount; ++bit) {
    QCheckBox* box = namedBoxes_[static_cast<std::size_t>(bit)];
    const QCheckBox* grid = Control<QCheckBox>(AttrCheckId(bit));
    if (!box || !grid) continue;
    box->setChecked(grid->isChecked());
    box->setEnabled(grid->isEnabled());
  }
}

void CTileInfoBar::Refresh() { Show(); }

// Nothing to show: no ticks, no number, no box to tick.
void CTileInfoBar::ShowNoTile() {
  hasTile_ = false;
  attr_ = 0;
  editedBits_ = 0;
  checks_.fill(0);
  EnableBits(0);
  Exchange(false);
  SyncNamedBoxes();
  if (auto* number = Control<QLineEdit>(kIdTileNumber)) number->clear();
  if (QWidget* preview = Preview()) preview->update();
}

bool CTileInfoBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == Preview()) {
    PaintPreview(*Preview());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The black frame, then the tile fitted with its aspect ratio and white margins beside it.
void CTileInfoBar::PaintPreview(QWidget& preview) {
  QPainter painter(&preview);
  const int ws = preview.width();
  const int hs = preview.height();
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, ws - 1, hs - 1);
  if (!owner() || !hasTile_) return;
  TileSetModel& model = owner_->model();
  tileWidth_ = model.TileWidth();
  tileHeight_ = model.TileHeight();
  const QRect fit = FitPreview(tileWidth_, tileHeight_, ws, hs);
  if (fit.width() < 2 || fit.height() < 2) return;  // no room for even one pixel
  const int mx = fit.x();
  const int my = fit.y();
  if (my < mx) {
    ClearBox(painter, 1, 1, mx, hs - 1);
    ClearBox(painter, mx + fit.width(), 1, ws - 1, hs - 1);
  } else {
    ClearBox(painter, 1, 1, ws - 1, my);
    ClearBox(painter, 1, my + fit.height(), ws - 1, hs - 1);
  }
  DrawTile(painter, model, tileNumber_, mx, my, fit.width() - 1, fit.height() - 1);
}

}  // namespace editorui
