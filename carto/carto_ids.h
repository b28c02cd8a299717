#pragma once
// The map editor's own command numbers and resource numbers; the framework's commands are
// numbered in appframe/command_ids.h.

namespace carto {

// Map commands, carried out by the map view.
inline constexpr int kOpenMap = 61460;        // "열기"
inline constexpr int kSaveMap = 61459;        // "저장" (map menu)
inline constexpr int kSaveMapBitmap = 61454;  // "비트맵 파일로 저장" (map menu)
inline constexpr int kMapFormat = 61456;      // "파일포맷 변경" (map menu)
inline constexpr int kFillArea = 61463;       // "영역 채우기"

// Tile commands, carried out on the tile view's set.
inline constexpr int kAddTileFile = 61453;     // "타일파일 추가시킴"
inline constexpr int kLoadPalette = 61447;     // "팔렛읽어오기"
inline constexpr int kSaveTiles = 61458;       // "저장" (tile menu)
inline constexpr int kSaveTileBitmap = 61455;  // "비트맵 파일로 저장" (tile menu)
inline constexpr int kTileFormat = 61457;      // "파일포맷 변경" (tile menu)

// "타일 그리기 창": the drawing and palette panes, hidden until asked for.
inline constexpr int kViewDrawing = 61470;

// The map editor's later commands.
inline constexpr int kTakeStamp = 32940;    // "선택영역을 도장으로"
inline constexpr int kReloadTiles = 32941;  // "타일파일 다시 읽기"
inline constexpr int kResizeMap = 32942;    // "맵 크기 변경..."
inline constexpr int kExportTmx = 32944;    // "Tiled 맵으로 내보내기"

inline constexpr int kMainResource = 128;  // menu, accelerators, toolbar, icon, document strings
inline constexpr int kAboutTemplate = 100;

}  // namespace carto
