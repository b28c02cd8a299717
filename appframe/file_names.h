#pragma once
// File names as the system keeps them: bytes, usually UTF-8 but not always. A byte that does
// not belong to a valid UTF-8 character is held as the lone surrogate U+DC00 + byte (as
// Python's "surrogateescape" does), which no valid UTF-8 name can produce, and becomes that
// byte again on the way back. Qt's own conversion would turn it into U+FFFD and lose the file.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace appframe {

QString FileNameFromBytes(std::string_view bytes);
std::string FileNameBytes(const QString& name);

// The program's arguments after its own name, each read as FileNameFromBytes reads it.
QStringList ArgumentsFromBytes(int argc, const char* const* argv);

}  // namespace appframe
