#pragma once
// What drawing on tiles uses, one per program: the tool, the foreground and background
// palette entries, and whether the tile views draw too. The drawing pane, the palette pane and
// the views read it and follow its signal.

#include <QObject>
#include <cstdint>

namespace editorui {

enum class PixelTool { Pencil, Line, Rect, FilledRect, Fill, Picker, Select };

class DrawingTools : public QObject {
  Q_OBJECT

 public:
  explicit DrawingTools(QObject* parent = nullptr) : QObject(parent) {}

  PixelTool tool() const { return tool_; }
  std::uint8_t foreground() const { return foreground_; }
  std::uint8_t background() const { return background_; }
  // Off: the tile views select and drag tiles as they always did.
  bool drawInViews() const { return drawInViews_; }

  void SetTool(PixelTool tool) { Change(tool_, tool); }
  void SetForeground(std::uint8_t entry) { Change(foreground_, entry); }
  void SetBackground(std::uint8_t entry) { Change(background_, entry); }
  void SetDrawInViews(bool on) { Change(drawInViews_, on); }

 signals:
  void changed();

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    emit changed();
  }

  PixelTool tool_ = PixelTool::Pencil;
  std::uint8_t foreground_ = 15;
  std::uint8_t background_ = 0;
  bool drawInViews_ = false;
};

}  // namespace editorui
