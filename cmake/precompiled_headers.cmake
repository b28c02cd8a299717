# Precompiled headers for the targets whose files share heavy headers (Qt's widgets,
# GoogleTest): parsing those is most of what compiling such a file costs. Each target
# precompiles its own, since the flags must match its files'.
option(TESSEL_PCH "Precompile the headers most files of a target include" ON)

set(TESSEL_PCH_STD <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <vector>)
set(TESSEL_PCH_QT <QAction> <QApplication> <QCheckBox> <QComboBox> <QCoreApplication> <QDialog>
    <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMessageBox> <QObject> <QPainter>
    <QPushButton> <QSettings> <QString> <QStringList> <QWidget>)

# tessel_precompile(target [QT] [TEST]): the standard headers, with Qt's widgets, and with
# GoogleTest (and Qt Test beside Qt).
function(tessel_precompile target)
  if(NOT TESSEL_PCH)
    return()
  endif()
  cmake_parse_arguments(PCH "QT;TEST" "" "" ${ARGN})
  set(headers ${TESSEL_PCH_STD})
  if(PCH_QT)
    list(APPEND headers ${TESSEL_PCH_QT})
  endif()
  if(PCH_TEST)
    list(APPEND headers <gtest/gtest.h>)
    if(PCH_QT)
      list(APPEND headers <QTest>)
    endif()
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
