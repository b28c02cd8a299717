/*
 * Adapts the core's user interface calls to Qt. Each message becomes text through MessageText, is
 * read as UTF-8 and is handed to the UserPrompts object. The layout and size editors build the
 * matching dialog, run it through the ModalRunner, and copy its fields back only after OK. The
 * editor kind and the parent window are passed on to the dialogs as given.
 */
#include "editorui/qt_user_interface.h"

#include <QCoreApplication>

#include "appframe/file_names.h"
#include "editorui/map_property_dialog.h"
#include "editorui/map_size_dialog.h"
#include "editorui/message_texts.h"
#include "editorui/tile_format_dialog.h"

namespace editorui {
namespace {

// fromStdString reads the core's bytes as UTF-8.
QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The palette question's buttons, in the order of the answers; the first is the default.
struct PaletteButton {
  tilecore::PaletteAnswer answer;
  const char* text;
};
// The order of this table is the order of the buttons and of the index AskChoice returns.
constexpr PaletteButton kPaletteButtons[] = {
    {tilecore::PaletteAnswer::AsIs, QT_TRANSLATE_NOOP("editorui", "그대로 가져오기")},
    {tilecore::PaletteAnswer::Nearest, QT_TRANSLATE_NOOP("editorui", "가까운 색으로 바꾸기")},
    {tilecore::PaletteAnswer::Cancel, QT_TRANSLATE_NOOP("editorui", "취소")},
};
// This is Cancel's index in kPaletteButtons. It is the Escape answer and the fallback for any
// index out of range.
constexpr int kPaletteEscape = 2;

}  // namespace

QtUserInterface::QtUserInterface(appframe::UserPrompts& prompts, tilecore::EditorKind editor,
                                 appframe::ModalRunner& runner, QWidget* parent)
    : prompts_(prompts), runner_(runner), editor_(editor), parent_(parent) {}

void QtUserInterface::Notice(const tilecore::Message& message) {
  prompts_.Notice(Utf8(MessageText(message)));
}

bool QtUserInterface::AskOkCancel(const tilecore::Message& message) {
  return prompts_.AskOkCancel(Utf8(MessageText(message)));
}

bool QtUserInterface::AskYesNo(const tilecore::Message& message) {
  return prompts_.AskYesNo(Utf8(MessageText(message)));
}

tilecore::PaletteAnswer QtUserInterface::AskPaletteAnswer(const tilecore::Message& message) {
  QStringList answers;
  for (const PaletteButton& button : kPaletteButtons)
    answers << QCoreApplication::translate("editorui", button.text);
  const int chosen = prompts_.AskChoice(Utf8(MessageText(message)), answers, kPaletteEscape);
  // An index outside the table, such as -1, becomes Cancel instead of reading past the array.
  return kPaletteButtons[chosen >= 0 && chosen < answers.size() ? chosen : kPaletteEscape].answer;
}

std::optional<tilecore::FileChoice> QtUserInterface::ChooseFile(
    const tilecore::FileDialogRequest& request) {
  const appframe::FileDialogOptions options{request.save, Utf8(request.defaultExt),
                                            Utf8(request.initialName), Utf8(request.filter),
                                            request.overwritePrompt};
  // An empty optional from the file prompt makes this return nothing.
  const std::optional<QString> path = prompts_.ChooseFile(options);
  if (!path) return std::nullopt;
  // Both the full path and its last part are converted with FileNameBytes before they reach the
  // core.
  return tilecore::FileChoice{appframe::FileNameBytes(*path),
                              appframe::FileNameBytes(appframe::FileNamePart(*path))};
}

bool QtUserInterface::EditTileLayout(tilecore::TileLayoutFields& fields, bool lockSize) {
  // The dialog starts from the fields' values. On OK every field is copied back, including
  // useHeader and itemCount, which are not passed in.
  CTileFormatDlg dialog(fields.header, fields.width, fields.height, fields.attrWidth,
                        fields.items.data(), lockSize, editor_, prompts_, parent_);
  if (dialog.DoModal(runner_) != appframe::kIdOk) return false;
  fields.header = dialog.header;
  fields.useHeader = dialog.useHeader;
  fields.width = dialog.width;
  fields.height = dialog.height;
  fields.attrWidth = dialog.attrWidth;
  fields.items = dialog.items;
  fields.itemCount = dialog.itemCount;
  return true;
}

bool QtUserInterface::EditMapLayout(mapcore::MapLayoutFields& fields, bool lockSize) {
  CMapPropertyDlg dialog(fields.header, fields.width, fields.height, fields.items.data(), lockSize,
                         prompts_, parent_);
  // Any result but OK returns before copying, so the fields keep their values.
  if (dialog.DoModal(runner_) != appframe::kIdOk) return false;
  fields.header = dialog.header;
  fields.useHeader = dialog.useHeader;
  fields.width = dialog.width;
  fields.height = dialog.height;
  fields.items = dialog.items;
  fields.itemCount = dialog.itemCount;
  return true;
}

bool QtUserInterface::EditMapSize(mapcore::MapSizeFields& fields) {
  // Only the largest side goes to the constructor. Width, height and anchor are set as members
  // before the dialog runs.
  CMapSizeDlg dialog(fields.largestSide, prompts_, parent_);
  dialog.width = fields.width;
  dialog.height = fields.height;
  dialog.anchor = fields.anchor;
  if (dialog.DoModal(runner_) != appframe::kIdOk) return false;
  fields.width = dialog.width;
  fields.height = dialog.height;
  fields.anchor = dialog.anchor;
  return true;
}

}  // namespace editorui
