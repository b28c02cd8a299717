#pragma once
// The tile editor's own command numbers and resource numbers; the framework's commands are
// numbered in appframe/command_ids.h.

#include "editorui/tile_view_ids.h"

namespace tessel {

inline constexpr int kAddPicture = 61446;                          // "그림파일 추가시킴"
inline constexpr int kLoadPalette = 61447;                         // "팔렛읽어오기"
inline constexpr int kSaveBitmap = 61448;                          // "비트맵 파일로 저장"
inline constexpr int kChangeFormat = 61449;                        // "파일포맷 변경"
inline constexpr int kInfoBar = 61450;                             // the tile info bar's control id
inline constexpr int kDeleteTile = editorui::kIdDeleteTile;        // "타일 삭제"
inline constexpr int kDuplicateTile = editorui::kIdDuplicateTile;  // "타일 복제"
inline constexpr int kAddTileFile = 61453;                         // "타일파일 추가시킴"
inline constexpr int kReplacePicture = 61470;  // "그림으로 타일 바꾸기..."
inline constexpr int kAttrNames = 61471;       // "속성 이름..."

inline constexpr int kMainResource = 128;  // menu, accelerators, toolbar, icon without a document
inline constexpr int kDocumentResource = 129;  // menu and icon with a document
inline constexpr int kAboutTemplate = 100;

}  // namespace tessel
