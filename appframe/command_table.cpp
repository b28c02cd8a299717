/*
 * Splits a table prompt at its first newline: the part before it is the status text and the part
 * after it the tooltip.
 */
#include "appframe/command_table.h"

#include "appframe/table_text.h"

namespace appframe {

QString StatusPrompt(const char* prompt) {
  const QString text = TableText(prompt);
  return text.section(QLatin1Char('\n'), 0, 0);
}

QString TooltipText(const char* prompt) {
  const QString text = TableText(prompt);
  const qsizetype newline = text.indexOf(QLatin1Char('\n'));
  return newline < 0 ? QString() : text.mid(newline + 1);
}

}  // namespace appframe
