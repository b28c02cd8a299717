#pragma once
// The tile editor's part of closing a child window. The framework makes the child windows
// (appframe::ChildFrame) and asks "변경 내용을 %1에 저장할까요?" before the last window of a
// modified document goes; before that, the info bar lets go of the closing window's view, so
// that no attribute edit is committed to, and no tile dropped from, a view that is going away.

namespace appframe {
class ChildFrame;
class MdiMainFrame;
}  // namespace appframe

namespace editorui {
class CTileInfoBar;
}

namespace tessel {

class CChildFrame {
 public:
  // Applies OnClose to every child window of `frame` that closes from now on.
  static void Install(appframe::MdiMainFrame& frame, editorui::CTileInfoBar& bar);
  // Called as `child` starts to close, before any question.
  static void OnClose(const appframe::ChildFrame& child, editorui::CTileInfoBar& bar);
};

}  // namespace tessel
