#pragma once
// "맵 크기 변경...": the map's new width and height, each up to what the layout's size item
// holds, and where the old map sits in the new one (a 3 x 3 choice of sides and corners).

#include <cstdint>

#include "appframe/template_dialog.h"

namespace editorui {

inline constexpr int kIdResizeWidth = 1401;
inline constexpr int kIdResizeHeight = 1402;
inline constexpr int kIdAnchorFirst = 1410;  // nine radio buttons, row by row from top-left

class CMapSizeDlg : public appframe::TemplateDialog {
 public:
  // `largestSide`: what the layout's size items can write.
  CMapSizeDlg(std::int32_t largestSide, appframe::UserPrompts& messages, QWidget* parent = nullptr);

  // In and out.
  std::int32_t width = 64;
  std::int32_t height = 64;
  std::int32_t anchor = 0;  // row x 3 + column of the anchor's button

 protected:
  void DoDataExchange(appframe::DataExchange& dx) override;

 private:
  std::int32_t largestSide_;
};

}  // namespace editorui
