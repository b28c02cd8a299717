#pragma once
// The whole tile set as one 8-bit BMP, ten tiles to a row.

#include <cstdio>
#include <string>

namespace tilecore {

class TileSet;
class UserInterface;

// Writes the picture at the stream's position.
void WriteTileBitmap(const TileSet& set, std::FILE* f);
// Writes the file atomically; false when it could not be written.
bool ExportTileBitmap(const TileSet& set, const std::string& path);
// The export command: asks for a path, then writes. No message on any path.
void ExportTileBitmapCommand(const TileSet& set, UserInterface& ui);

}  // namespace tilecore
