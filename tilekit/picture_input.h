#pragma once
// Reading the pictures a command is given: 256-colour PCX, BMP and indexed PNG.

#include <string>

namespace tilecore {
struct Picture;
}

namespace tilekit {

// Reads the picture at `path`, its type told by the last three letters of its name (pcx, bmp
// or png, any case) or, for any other name, by its first bytes. Fails naming the file and the
// problem.
void ReadPictureInput(const std::string& path, tilecore::Picture& picture);

// The line for a picture whose header gives more than 2^28 pixels, whichever command reads it.
[[noreturn]] void FailPictureTooLarge(const std::string& path);

}  // namespace tilekit
