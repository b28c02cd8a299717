#pragma once
// How a picture's palette meets the set's: whether the set ever had a palette of its own,
// whether the picture's colours agree with it, and mapping a picture onto it.

#include "tilecore/picture.h"

namespace tilecore {

class TileSet;

// True while the set still has the palette a new set starts with: nothing chose one yet (no
// palette import, no palette in its file, no entry edited).
bool HasStartPalette(const TileSet& set);
// True when an index the picture's pixels use stands for another colour in the set's palette,
// so the tiles would show in other colours than the picture. Compared at the picture's 6 bits.
bool PaletteDiffers(const Picture& picture, const TileSet& set);
// Gives each pixel the index of the set's colour nearest to its own (the lowest such index on a
// tie, so an exact colour keeps the first entry that has it). The picture's palette becomes the
// set's.
void MapToSetPalette(Picture& picture, const TileSet& set);

}  // namespace tilecore
