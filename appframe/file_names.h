#pragma once
// File names as the system keeps them: bytes, usually UTF-8 but not always. A byte that does
// not belong to a valid UTF-8 character is held as the lone surrogate U+DC00 + byte (as
// Python's "surrogateescape" does), which no valid UTF-8 name can produce, and becomes that
// byte again on the way back. Qt's own conversion would turn it into U+FFFD and lose the file.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>
#include <string_view>

namespace appframe {

QString FileNameFromBytes(std::string_view bytes);
std::string FileNameBytes(const QString& name);

// A name as the settings keep it: text while it is UTF-8 (as older settings and other programs
// read it), its bytes otherwise, which the settings file's UTF-8 text could not carry.
QVariant FileNameSetting(const QString& name);
QString FileNameFromSetting(const QVariant& value);

// The program's arguments after its own name, each read as FileNameFromBytes reads it.
QStringList ArgumentsFromBytes(int argc, const char* const* argv);

// What Qt's QFileInfo and QDir would do, done on the name's bytes: Qt turns an escaped byte
// into U+FFFD on the way to the system and so names another file.

// Absolute, with "." and ".." resolved by the name alone (links are not followed).
QString AbsoluteFileName(const QString& name);
// The part after the last '/', and the part before it ("" for a bare name).
QString FileNamePart(const QString& path);
QString FolderPart(const QString& path);
bool FileExists(const QString& path);
// Whether this process may write the existing file.
bool FileWritable(const QString& path);
// The two names lead to the same file: equal once absolute, or the same file on disk.
bool SameFile(const QString& a, const QString& b);

// A name for the user to read: an escaped byte run that is Korean text in the code page that
// files made on Windows use reads as that text, any other as U+FFFD.
QString DisplayFileName(const QString& name);

// A name picked in Qt's file dialog, which lists files with Qt's lossy conversion: when no file
// of that name exists, the one file in its folder that Qt would list under the same name.
QString ResolveListedName(const QString& path);
// The name as Qt's file dialog lists it, for proposing an existing file there.
QString ListedName(const QString& path);

}  // namespace appframe
