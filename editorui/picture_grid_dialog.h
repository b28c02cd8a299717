#pragma once
// The margin and spacing of a tile sheet with gaps, asked after a picture was chosen for import:
// the margin around the tiles, and the gap between two tiles, in pixels. The last answer is the
// next one's start and is kept per user.

#include <optional>

#include "appframe/template_dialog.h"
#include "tilecore/picture_tiles.h"

namespace appframe {
class AppProfile;
class ModalRunner;
}  // namespace appframe

namespace editorui {

inline constexpr int kIdPictureMargin = 1311;
inline constexpr int kIdPictureSpacing = 1312;
inline constexpr int kMostPictureGap = 4096;
// The keys under "View/" of the program's profile.
inline constexpr const char* kPictureMarginKey = "PictureMargin";
inline constexpr const char* kPictureSpacingKey = "PictureSpacing";

class CPictureGridDlg : public appframe::TemplateDialog {
 public:
  explicit CPictureGridDlg(appframe::UserPrompts& messages, QWidget* parent = nullptr);

  tilecore::PictureGrid grid;  // in and out

 protected:
  void DoDataExchange(appframe::DataExchange& dx) override;
};

// Runs the dialog from the profile's last answer; the grid after OK (kept as the next start),
// nothing after Cancel.
std::optional<tilecore::PictureGrid> AskPictureGrid(appframe::AppProfile& profile,
                                                    appframe::UserPrompts& messages,
                                                    appframe::ModalRunner& runner, QWidget* parent);

}  // namespace editorui
