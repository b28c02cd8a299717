/*
 * Builds the picture grid dialog from a static control template and moves its two integer fields
 * through data exchange. AskPictureGrid fills the dialog from the profile, runs it modally, and
 * writes the answer back only after OK. Each value is clamped to 0..kMostPictureGap before the
 * dialog shows, and the same bounds are passed to the exchange when values are read.
 */
#include "editorui/picture_grid_dialog.h"

#include <QCoreApplication>
#include <algorithm>

#include "appframe/app_profile.h"
#include "appframe/data_exchange.h"

namespace editorui {
namespace {

using appframe::ControlKind;

constexpr const char* kCaption = QT_TRANSLATE_NOOP("editorui", "그림 자르기");
constexpr const char* kMargin = QT_TRANSLATE_NOOP("editorui", "가장자리 여백:");
constexpr const char* kSpacing = QT_TRANSLATE_NOOP("editorui", "타일 사이 간격:");
constexpr const char* kPixels = QT_TRANSLATE_NOOP("editorui", "픽셀");
constexpr const char* kOk = QT_TRANSLATE_NOOP("editorui", "확인");
constexpr const char* kCancel = QT_TRANSLATE_NOOP("editorui", "취소");

// The control array and the template are function-local statics, so they are built once on first
// use and the returned reference stays valid for every later dialog.
const appframe::DialogTemplate& GridTemplate() {
  static const appframe::ControlTemplate kControls[] = {
      {appframe::kNoId, ControlKind::Label, kMargin, 7, 9, 60, 9},
      {kIdPictureMargin, ControlKind::Edit, "", 70, 7, 34, 12,
       appframe::kTabStop | appframe::kNumber | appframe::kGroup},
      {appframe::kNoId, ControlKind::Label, kPixels, 107, 9, 20, 9},
      {appframe::kNoId, ControlKind::Label, kSpacing, 7, 26, 60, 9},
      {kIdPictureSpacing, ControlKind::Edit, "", 70, 24, 34, 12,
       appframe::kTabStop | appframe::kNumber},
      {appframe::kNoId, ControlKind::Label, kPixels, 107, 26, 20, 9},
      {appframe::kIdOk, ControlKind::PushButton, kOk, 135, 6, 50, 14,
       appframe::kTabStop | appframe::kGroup | appframe::kDefault},
      {appframe::kIdCancel, ControlKind::PushButton, kCancel, 135, 23, 50, 14, appframe::kTabStop},
  };
  static const appframe::DialogTemplate kTemplate{0, kCaption, 192, 44, "굴림", 9, kControls};
  return kTemplate;
}

}  // namespace

CPictureGridDlg::CPictureGridDlg(appframe::UserPrompts& messages, QWidget* parent)
    : TemplateDialog(GridTemplate(), messages, parent) {
  // The title is looked up in the same "editorui" context as the marked texts, so it follows the
  // installed catalog.
  setWindowTitle(QCoreApplication::translate("editorui", kCaption));
}

// Both edits map onto grid, with 0 and kMostPictureGap as the bounds given to the exchange.
void CPictureGridDlg::DoDataExchange(appframe::DataExchange& dx) {
  dx.Integer(kIdPictureMargin, grid.margin, 0, kMostPictureGap);
  dx.Integer(kIdPictureSpacing, grid.spacing, 0, kMostPictureGap);
}

std::optional<tilecore::PictureGrid> AskPictureGrid(appframe::AppProfile& profile,
                                                    appframe::UserPrompts& messages,
                                                    appframe::ModalRunner& runner,
                                                    QWidget* parent) {
  CPictureGridDlg dialog(messages, parent);
  // A value kept by another version, or edited by hand, starts inside the range.
  const auto kept = [&profile](const char* key) {
    // A missing key reads as 0. For example, a stored -5 starts as 0 and 9000 starts as 4096.
    return std::clamp(profile.ViewSetting(QString::fromLatin1(key), 0), 0, kMostPictureGap);
  };
  dialog.grid = {kept(kPictureMarginKey), kept(kPictureSpacingKey)};
  // Any result but OK returns nothing and leaves the profile unchanged.
  if (dialog.DoModal(runner) != appframe::kIdOk) return std::nullopt;
  // The profile is written only after OK, so the next call starts from this answer.
  profile.SetViewSetting(QString::fromLatin1(kPictureMarginKey), dialog.grid.margin);
  profile.SetViewSetting(QString::fromLatin1(kPictureSpacingKey), dialog.grid.spacing);
  return dialog.grid;
}

}  // namespace editorui
