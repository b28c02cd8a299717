#pragma once
// A tile dragged from one tile view to another. The drag carries the tile's values under a mime
// type of its own, never a pointer into a set: the tile may change or go, and the drop may come
// from another process, while the drag is under way.

#include <QByteArray>
#include <QPoint>
#include <Qt>
#include <cstdint>
#include <memory>
#include <optional>

class QMimeData;
class QPixmap;
class QWidget;

namespace tilecore {
class TileSet;
}

namespace editorui {

inline constexpr const char* kTileMimeType = "application/x-tessel-tile";

struct TileDrag {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t attr = 0;
  QByteArray pixels;  // width x height palette indices, row after row
  QByteArray source;  // names the view the drag began in, which takes no drop of its own

  bool operator==(const TileDrag&) const = default;
};

// Tile `index` of `set`; nothing when the index names no tile.
std::optional<TileDrag> TileDragOf(const tilecore::TileSet& set, int index,
                                   const QByteArray& source);

std::unique_ptr<QMimeData> ToMimeData(const TileDrag& drag);
// Nothing unless `data` holds one whole tile in this format: the payload may come from anywhere.
std::optional<TileDrag> FromMimeData(const QMimeData& data);

// Runs a drag as the platform does, until the drop or the cancel. Tests answer it instead, as
// they answer dialogs, so no nested event loop runs.
class TileDragRunner {
 public:
  virtual ~TileDragRunner() = default;
  // The action the target took; Qt::IgnoreAction when nothing took the drop.
  virtual Qt::DropAction Run(QWidget& source, std::unique_ptr<QMimeData> data,
                             const QPixmap& picture, QPoint hotSpot) = 0;
};

// The editors' runner: a QDrag of its own.
class ExecTileDragRunner final : public TileDragRunner {
 public:
  Qt::DropAction Run(QWidget& source, std::unique_ptr<QMimeData> data, const QPixmap& picture,
                     QPoint hotSpot) override;
};

}  // namespace editorui
