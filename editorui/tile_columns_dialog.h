#pragma once
// "타일 열 수...": how many tiles a row of the tile pane shows, or "창 너비에 맞춤" (fit the
// window).

#include "appframe/template_dialog.h"

namespace appframe {
class ModalRunner;
}

namespace editorui {

class CTesselView;

inline constexpr int kIdFitWindow = 1301;
inline constexpr int kIdColumnCount = 1302;
inline constexpr int kMostTileColumns = 1024;

class CTileColumnsDlg : public appframe::TemplateDialog {
 public:
  explicit CTileColumnsDlg(appframe::UserPrompts& messages, QWidget* parent = nullptr);

  // 0: fit the window. In and out.
  int columns = 0;

 protected:
  void DoDataExchange(appframe::DataExchange& dx) override;
  bool OnInitDialog() override;

 private:
  bool fit_ = true;
  std::int32_t count_ = 16;
};

// Runs the dialog for `view`; true after OK, the view then showing the count chosen.
bool ChooseTileColumns(CTesselView& view, appframe::UserPrompts& messages,
                       appframe::ModalRunner& runner, QWidget* parent);

}  // namespace editorui
