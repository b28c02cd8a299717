/*
 * Maps a layout item code to the untranslated entry text for the tile format or map property list,
 * using a range check and then a plain array index. The entries are only marked for translation
 * here, so callers translate them in the "editorui" context.
 */
#include "editorui/layout_item_texts.h"

#include <QtGlobal>

#include "mapcore/map_format.h"

namespace editorui {
namespace {

// Index = item code.
constexpr std::string_view kTileItems[tilecore::kTileFormatItemCount] = {
    "BYTE  x, y ;",
    "WORD  x, y ;",
    "DWORD x, y ;",
    "BYTE  tilecount ;",
    "WORD  tilecount ;",
    "DWORD tilecount ;",
    QT_TRANSLATE_NOOP("editorui", "타일데이터"),
    QT_TRANSLATE_NOOP("editorui", "속성데이터"),
    QT_TRANSLATE_NOOP("editorui", "타일+속성 데이터"),
    QT_TRANSLATE_NOOP("editorui", "팔렛( r, g, b ) 768 byte"),
    QT_TRANSLATE_NOOP("editorui", "팔렛( RGBQUAD ) 1024 byte"),
};
// The map editor words PaletteQuad without the inner blanks.
constexpr std::string_view kMapEditorPaletteQuad =
    QT_TRANSLATE_NOOP("editorui", "팔렛(RGBQUAD) 1024 byte");

// Index = item code.
constexpr std::string_view kMapItems[mapcore::kMapFormatItemCount] = {
    "BYTE  Width, Height ;",
    "WORD  Width, Height ;",
    "DWORD Width, Height ;",
    QT_TRANSLATE_NOOP("editorui", "타일 파일"),
    QT_TRANSLATE_NOOP("editorui", "지도데이터(BYTE)"),
    QT_TRANSLATE_NOOP("editorui", "지도데이터(WORD)"),
};

}  // namespace

std::string_view TileItemText(int code, tilecore::EditorKind editor) {
  // The range check comes before any indexing, so a negative or too large code gives an empty view
  // instead of reading past the table.
  if (code < 0 || code >= tilecore::kTileFormatItemCount) return {};
  // Only the map editor gets the blank-free palette wording; every other editor kind gets the
  // table's entry for PaletteQuad.
  if (code == tilecore::PaletteQuad && editor == tilecore::EditorKind::MapEditor)
    return kMapEditorPaletteQuad;
  return kTileItems[code];
}

std::string_view MapItemText(int code) {
  if (code < 0 || code >= mapcore::kMapFormatItemCount) return {};
  return kMapItems[code];
}

}  // namespace editorui
