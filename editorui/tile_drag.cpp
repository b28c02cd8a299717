/*
 * Turns a tile into a TileDrag value, packs it into mime data as a versioned little-endian
 * QDataStream payload, reads it back with checks, and runs the platform drag. The writer and the
 * reader must keep the same field order: version, width, height, attribute, pixel bytes, source
 * tag. Reading refuses trailing bytes, a wrong version, sides outside 1 to kMaxSide, and a pixel
 * count other than width times height.
 */
#include "editorui/tile_drag.h"

#include <QDataStream>
#include <QDrag>
#include <QIODevice>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include "tilecore/tile_set.h"

namespace editorui {

namespace {

// Raised when the payload's layout changes; another version is refused, not misread.
constexpr quint8 kPayloadVersion = 1;
// Far above any tile the layouts can describe; keeps a hostile size from overflowing.
constexpr std::int32_t kMaxSide = 1 << 15;

QDataStream& Stream(QDataStream& stream) {
  // Both ends fix the stream version and byte order here, so the payload reads the same in another
  // process.
  stream.setVersion(QDataStream::Qt_6_0);
  stream.setByteOrder(QDataStream::LittleEndian);
  return stream;
}

}  // namespace

std::optional<TileDrag> TileDragOf(const tilecore::TileSet& set, int index,
                                   const QByteArray& source) {
  const std::uint8_t* pixels = set.tiles.GetPixels(index);
  if (!pixels) return std::nullopt;
  TileDrag drag;
  drag.width = set.tiles.width();
  drag.height = set.tiles.height();
  drag.attr = set.tiles.GetAttr(index);
  drag.pixels = QByteArray(reinterpret_cast<const char*>(pixels),
                           static_cast<qsizetype>(drag.width) * drag.height);
  drag.source = source;
  return drag;
}

std::unique_ptr<QMimeData> ToMimeData(const TileDrag& drag) {
  QByteArray payload;
  QDataStream out(&payload, QIODevice::WriteOnly);
  Stream(out) << kPayloadVersion << qint32{drag.width} << qint32{drag.height} << quint32{drag.attr}
              << drag.pixels << drag.source;
  auto data = std::make_unique<QMimeData>();
  data->setData(QString::fromLatin1(kTileMimeType), payload);
  return data;
}

std::optional<TileDrag> FromMimeData(const QMimeData& data) {
  const QString type = QString::fromLatin1(kTileMimeType);
  if (!data.hasFormat(type)) return std::nullopt;
  const QByteArray payload = data.data(type);
  QDataStream in(payload);
  quint8 version = 0;
  qint32 width = 0;
  qint32 height = 0;
  quint32 attr = 0;
  TileDrag drag;
  Stream(in) >> version >> width >> height >> attr >> drag.pixels >> drag.source;
  // atEnd refuses leftover bytes, so a longer payload from another layout is rejected rather than
  // partly read.
  if (in.status() != QDataStream::Ok || !in.atEnd() || version != kPayloadVersion) return {};
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
  // The sides are bounded first, so this product is at most 2^15 * 2^15 = 2^30.
  if (drag.pixels.size() != static_cast<qsizetype>(width) * height) return {};
  drag.width = width;
  drag.height = height;
  drag.attr = attr;
  return drag;
}

Qt::DropAction ExecTileDragRunner::Run(QWidget& source, std::unique_ptr<QMimeData> data,
                                       const QPixmap& picture, QPoint hotSpot) {
  // Qt deletes the drag once it is over.
  auto* drag = new QDrag(&source);
  // Ownership of the mime data passes to the QDrag here.
  drag->setMimeData(data.release());
  if (!picture.isNull()) {
    drag->setPixmap(picture);
    drag->setHotSpot(hotSpot);
  }
  // Only a copy is offered; exec returns once the drop or the cancel is over.
  return drag->exec(Qt::CopyAction);
}

}  // namespace editorui
