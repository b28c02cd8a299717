/*
 * Builds the drawing dock. It creates one checkable action per row of kTools in an exclusive
 * group, one action per row of kCommands, and the draw-in-views toggle, laid out as tool buttons
 * in rows of three above a CTileDrawPane. The tool actions and DrawingTools stay in step both
 * ways: triggering an action sets the tool, and any change of the tools rechecks the actions.
 * Command actions run TransformCurrentTile on the pane's owner. That function copies the current
 * tile's pixels, transforms the copy and pushes it to the history as a TilePixelsCommand.
 */
#include "editorui/tile_draw_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "appframe/table_text.h"
#include "editorui/drawing_tools.h"
#include "editorui/edit_history.h"
#include "editorui/edit_step_names.h"
#include "editorui/tile_draw_pane.h"
#include "editorui/tile_pixels_command.h"
#include "editorui/tile_set_model.h"
#include "editorui/tile_view_owner.h"

namespace editorui {
namespace {

struct ToolRow {
  PixelTool tool;
  // The object name by which Action finds the row's action.
  const char* name;
  const char* text;
  // The shortcut text, which is also shown in brackets after the label.
  const char* keys;
};

// The keys are those of common paint programs.
constexpr ToolRow kTools[] = {
    {PixelTool::Pencil, "pencil", QT_TRANSLATE_NOOP("editorui", "연필"), "B"},
    {PixelTool::Line, "line", QT_TRANSLATE_NOOP("editorui", "직선"), "L"},
    {PixelTool::Rect, "rect", QT_TRANSLATE_NOOP("editorui", "사각형"), "R"},
    {PixelTool::FilledRect, "filledRect", QT_TRANSLATE_NOOP("editorui", "채운 사각형"), "Shift+R"},
    {PixelTool::Fill, "fill", QT_TRANSLATE_NOOP("editorui", "채우기"), "G"},
    {PixelTool::Picker, "picker", QT_TRANSLATE_NOOP("editorui", "색 고르기"), "I"},
    {PixelTool::Select, "select", QT_TRANSLATE_NOOP("editorui", "선택"), "M"},
};

// Commands on the current tile; each is named by its step.
struct CommandRow {
  const char* name;
  const char* step;
  // Returning false tells TransformCurrentTile that nothing changed, so no step is pushed.
  bool (*transform)(tilecore::PixelGrid);
};

// These wrappers let the flips fit the bool-returning transform slot; both always report a change.
bool Flip(tilecore::PixelGrid grid) {
  tilecore::FlipHorizontal(grid);
  return true;
}
bool FlipUpsideDown(tilecore::PixelGrid grid) {
  tilecore::FlipVertical(grid);
  return true;
}

// The order of these rows sets the order of the command buttons after the tool buttons.
constexpr CommandRow kCommands[] = {
    {"flipHorizontal", kStepFlipHorizontal, Flip},
    {"flipVertical", kStepFlipVertical, FlipUpsideDown},
    {"rotate", kStepRotate, tilecore::RotateClockwise},
};

QString ToolText(const ToolRow& row) {
  // The pencil row, for example, gives its translated label followed by " (B)".
  return QString::fromUtf8("%1 (%2)").arg(QCoreApplication::translate("editorui", row.text),
                                          QString::fromUtf8(row.keys));
}

}  // namespace

bool TransformCurrentTile(TileViewOwner& owner,
                          const std::function<bool(tilecore::PixelGrid)>& transform,
                          const char* stepName) {
  const int index = owner.selection().index();
  const tilecore::TileList& tiles = owner.model().set().tiles;
  const std::uint8_t* pixels = tiles.GetPixels(index);
  // With no tile at the current index, nothing is pushed.
  if (!pixels) return false;
  // The transform works on a copy of tileBytes bytes, so a refused transform leaves the tile
  // untouched.
  std::vector<std::uint8_t> after(pixels, pixels + tiles.tileBytes());
  if (!transform(tilecore::PixelGrid(after, tiles.width(), tiles.height()))) return false;
  owner.history().Seal();
  const bool landed =
      owner.history().Push(new TilePixelsCommand(owner.model(), index, std::move(after), stepName));
  owner.history().Seal();
  return landed;
}

CTileDrawPanel::CTileDrawPanel(DrawingTools& tools, QWidget* parent)
    : QWidget(parent),
      tools_(tools),
      pane_(new CTileDrawPane(tools)),
      toolGroup_(new QActionGroup(this)) {
  AddTools();
  AddCommands();
  // Buttons in rows of three rather than a tool bar, so that none is hidden in a narrow dock.
  auto* buttons = new QGridLayout;
  buttons->setSpacing(2);
  // The buttons come in this order: tools, then commands, then draw-in-views. Seven tools, three
  // commands and one toggle give eleven buttons in rows 0 to 3, with two in the last row.
  QList<QAction*> actions = toolGroup_->actions();
  for (const CommandRow& row : kCommands) actions.append(Action(QString::fromUtf8(row.name)));
  actions.append(Action(QStringLiteral("drawInViews")));
  for (qsizetype i = 0; i < actions.size(); ++i) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(actions[i]);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttons->addWidget(button, static_cast<int>(i / 3), static_cast<int>(i % 3));
  }
  pane_->setMinimumSize(160, 160);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addLayout(buttons);
  // Adding the pane to the layout gives it this panel as parent, since it was created without one.
  // Stretch 1 gives it all the spare height.
  layout->addWidget(pane_, 1);
}

void CTileDrawPanel::AddTools() {
  for (const ToolRow& row : kTools) {
    auto* action = new QAction(ToolText(row), this);
    action->setObjectName(QString::fromUtf8(row.name));
    action->setCheckable(true);
    // Each tool action starts checked or unchecked to match the current tool.
    action->setChecked(tools_.tool() == row.tool);
    action->setShortcut(QKeySequence(QString::fromUtf8(row.keys)));
    // Window-wide shortcuts work while focus is in any widget of the window, not only in this
    // panel.
    action->setShortcutContext(Qt::WindowShortcut);
    toolGroup_->addAction(action);
    connect(action, &QAction::triggered, this, [this, tool = row.tool] { tools_.SetTool(tool); });
  }
  // The actions are rechecked whenever the tools change, so a tool change made elsewhere shows
  // here too.
  connect(&tools_, &DrawingTools::changed, this, [this] {
    for (const ToolRow& row : kTools)
      Action(QString::fromUtf8(row.name))->setChecked(tools_.tool() == row.tool);
  });
}

void CTileDrawPanel::AddCommands() {
  for (const CommandRow& row : kCommands) {
    auto* action = new QAction(appframe::TableText(row.step), this);
    action->setObjectName(QString::fromUtf8(row.name));
    // The row is captured by value, so each action keeps its own transform and step name. Nothing
    // happens while the pane has no owner.
    connect(action, &QAction::triggered, this, [this, row] {
      if (TileViewOwner* owner = pane_->owner())
        TransformCurrentTile(*owner, row.transform, row.step);
    });
  }
  auto* views = new QAction(QCoreApplication::translate("editorui", "보기에서 그리기"), this);
  views->setObjectName(QStringLiteral("drawInViews"));
  views->setCheckable(true);
  views->setToolTip(QCoreApplication::translate(
      "editorui", "4배 이상 확대한 타일 보기에서도 같은 도구로 그립니다"));
  // Toggling this action sets the flag on DrawingTools; nothing here sets the action back from the
  // flag.
  connect(views, &QAction::toggled, &tools_, &DrawingTools::SetDrawInViews);
  addAction(views);
}

void CTileDrawPanel::Bind(TileViewOwner* owner) { pane_->Bind(owner); }

QAction* CTileDrawPanel::Action(const QString& name) const {
  // Finds any action created with this panel as its parent. The group does not own its actions, so
  // tool actions are found as well.
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

}  // namespace editorui
