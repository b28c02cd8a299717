#pragma once
// The tile editor's part of the child windows and the info bar. The framework makes the child
// windows (appframe::ChildFrame); the bar follows the document of the window activated last,
// and lets go of a document as it closes, so that no attribute edit is committed to a document
// that is going away.

namespace appframe {
class Document;
class MdiMainFrame;
}  // namespace appframe

namespace editorui {
class CTileInfoBar;
}

namespace tessel {

class CChildFrame {
 public:
  // Applies OnActivate to every child window of `frame` that becomes active from now on, and
  // OnClose to every document of its manager that closes.
  static void Install(appframe::MdiMainFrame& frame, editorui::CTileInfoBar& bar);
  static void OnClose(appframe::Document& document, editorui::CTileInfoBar& bar);
};

}  // namespace tessel
