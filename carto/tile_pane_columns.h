#pragma once
// The tile pane's column count: "타일 열 수..." sets it, and it follows the tile file the set
// comes from, as remembered for that file.

namespace editorui {
class CTesselView;
class QtUserInterface;
}  // namespace editorui

namespace carto {

class CCartoDoc;
class CMainFrame;

// `frame`, `pane`, `doc` and `ui` must outlive each other's use here: the frame owns the pane.
void AttachTileColumns(CMainFrame& frame, editorui::CTesselView& pane, CCartoDoc& doc,
                       editorui::QtUserInterface& ui);

}  // namespace carto
