// The toolkit's own buttons read Korean like the rest of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "appframe/korean_qt_texts.h"

namespace appframe::test {
namespace {

TEST(KoreanQtTexts, MessageBoxButtonsReadKorean) {
  ASSERT_TRUE(InstallKoreanQtTexts(*QCoreApplication::instance()));
  QMessageBox box(QMessageBox::Question, QString(), QString(),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QString::fromUtf8("예")));
  EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QString::fromUtf8("아니요")));
  EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().contains(QString::fromUtf8("취소")));
  // The other suites see the toolkit as it was.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace
}  // namespace appframe::test
