// The program icon is drawn when first used, at every side, and shows what was drawn.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <vector>

#include "appframe/program_icon.h"

namespace appframe::test {
namespace {

std::vector<int> drawnSides;

// Each side in a colour of its own, so a picture tells which side it came from.
QPixmap Draw(int side) {
  drawnSides.push_back(side);
  QPixmap pixmap(side, side);
  pixmap.fill(QColor(side % 256, 0, 0));
  return pixmap;
}

TEST(ProgramIcon, DrawsNothingUntilUsedThenEverySideOnce) {
  drawnSides.clear();
  const QIcon icon = ProgramIconFrom(&Draw);
  QWidget window;
  window.setWindowIcon(icon);
  EXPECT_TRUE(drawnSides.empty());
  EXPECT_FALSE(window.windowIcon().isNull());

  const QList<QSize> sizes = window.windowIcon().availableSizes();
  for (int side : kProgramIconSides) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
  EXPECT_EQ(drawnSides.size(), kProgramIconSides.size());
  (void)icon.pixmap(QSize(32, 32));
  EXPECT_EQ(drawnSides.size(), kProgramIconSides.size());
}

TEST(ProgramIcon, EachSideShowsItsOwnPicture) {
  const QIcon icon = ProgramIconFrom(&Draw);
  for (int side : kProgramIconSides) {
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    ASSERT_EQ(image.size(), QSize(side, side));
    EXPECT_EQ(image.pixelColor(side / 2, side / 2), QColor(side % 256, 0, 0)) << side;
  }
}

}  // namespace
}  // namespace appframe::test
