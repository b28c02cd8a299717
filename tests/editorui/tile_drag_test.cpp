// What a tile drag carries: the tile's values, read back only when they make one whole tile.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include "editorui/tile_drag.h"
#include "tile_set_fixture.h"
#include "tilecore/tile_set.h"

namespace editorui::test {
namespace {

// A payload laid out field by field, as a drag from anywhere may bring it.
struct Payload {
  // Version 1 is the format FromMimeData reads; the case with version 2 is refused.
  quint8 version = 1;
  // The default sides, 2 by 3, need 6 pixel bytes, which is what `pixels` holds.
  qint32 width = 2;
  qint32 height = 3;
  quint32 attr = 0x80000001u;
  QByteArray pixels = QByteArray(6, 7);
  QByteArray source = "view";
  // Leaving the source off cuts the stream short right after the pixels.
  bool withSource = true;
  QByteArray after = {};  // bytes past the end
};

// The payload is written as a Qt 6.0, little-endian QDataStream, where each QByteArray goes as a
// 32-bit length followed by its bytes. `after` is then appended raw past the stream's end, and
// everything is put under the tile MIME type.
std::unique_ptr<QMimeData> MimeOf(const Payload& p) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_0);
  out.setByteOrder(QDataStream::LittleEndian);
  out << p.version << p.width << p.height << p.attr << p.pixels;
  if (p.withSource) out << p.source;
  bytes += p.after;
  auto data = std::make_unique<QMimeData>();
  data->setData(QString::fromLatin1(kTileMimeType), bytes);
  return data;
}

TEST(TileDrag, ATileOfASetComesBackWithItsValues) {
  tilecore::TileSet set;
  testsupport::MakePatternSet(set, 10, 3, 3);
  set.tiles.SetAttr(1, 0xA5C3E781u);
  const std::optional<TileDrag> drag = TileDragOf(set, 1, "from");
  ASSERT_TRUE(drag);
  set.tiles.Remove(1);  // the drag holds values, not the set's tile
  const std::unique_ptr<QMimeData> data = ToMimeData(*drag);
  const std::optional<TileDrag> back = FromMimeData(*data);
  ASSERT_TRUE(back);
  // The whole drag compares equal after the round trip, and the field checks below pin down each
  // value against what was set.
  EXPECT_EQ(*back, *drag);
  EXPECT_EQ(back->width, 10);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->attr, 0xA5C3E781u);
  EXPECT_EQ(back->source, QByteArray("from"));
  ASSERT_EQ(back->pixels.size(), 30);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(static_cast<std::uint8_t>(back->pixels[y * 10 + x]),
                testsupport::PatternPixel(1, y, x));
}

TEST(TileDrag, AnIndexThatNamesNoTileGivesNoDrag) {
  tilecore::TileSet set;
  testsupport::MakePatternSet(set, 8, 8, 2);
  // -1 is below the first tile, 2 equals the set's count of two, and 0xFFFF is far past the end,
  // so none of them names a tile.
  for (int index : {-1, 2, 0xFFFF}) EXPECT_FALSE(TileDragOf(set, index, "v")) << index;
}

struct PayloadCase {
  const char* what;
  Payload payload;
  bool read;
};

TEST(TileDrag, OnlyAWholeTileInThisFormatIsRead) {
  // Each case changes one field of the default payload. "no width" is 0 by 3 with no pixels, so
  // its size matches its pixel count, yet it is still refused.
  const PayloadCase cases[] = {
      {"as written", {}, true},
      {"another version", {.version = 2}, false},
      {"fewer pixels than the size", {.pixels = QByteArray(5, 7)}, false},
      {"more pixels than the size", {.pixels = QByteArray(7, 7)}, false},
      {"no width", {.width = 0, .pixels = {}}, false},
      {"a negative height", {.height = -3, .pixels = QByteArray(6, 7)}, false},
      {"a side past any layout", {.width = 1 << 16, .height = 1, .pixels = {}}, false},
      {"cut short", {.withSource = false}, false},
      {"bytes past the end", {.after = QByteArray(1, 0)}, false},
  };
  for (const PayloadCase& c : cases) {
    const std::optional<TileDrag> drag = FromMimeData(*MimeOf(c.payload));
    EXPECT_EQ(drag.has_value(), c.read) << c.what;
  }
  // Data with no tile MIME type, here only text, gives no drag.
  QMimeData text;
  text.setText(QStringLiteral("a tile"));
  EXPECT_FALSE(FromMimeData(text));
}

}  // namespace
}  // namespace editorui::test
