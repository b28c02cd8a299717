#pragma once
// Fills a toolbar from its table: command numbers and separators in button order, the images
// taken one after another from a strip of 16 x 15 pictures, one per button.

#include <QSize>
#include <span>

class QImage;
class QToolBar;

namespace appframe {

class CommandActions;

inline constexpr QSize kToolbarImageSize{16, 15};

// Buttons beyond the strip's end get no picture. The actions' tooltips and prompts are the
// buttons' tooltips and status-bar prompts.
void BuildToolBar(QToolBar& bar, std::span<const int> buttons, const QImage& strip,
                  CommandActions& actions);

}  // namespace appframe
