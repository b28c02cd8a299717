#pragma once
// libpng's error and warning handlers for our readers and writers: an error keeps libpng's
// reason and jumps back to the setjmp of the call that failed.

#include <png.h>

namespace tilecore {

struct PngErrorText {
  char text[160];
};

// For png_create_*_struct with a PngErrorText as the error pointer.
void OnPngError(png_structp png, png_const_charp message);
// Damage in ancillary chunks is survivable and is not reported.
void OnPngWarning(png_structp png, png_const_charp message);

}  // namespace tilecore
