/*
 * An error copies libpng's message into the PngErrorText behind the error pointer and then
 * longjmps back; warnings are dropped.
 */
#include "tilecore/png_error.h"

#include <cstring>

namespace tilecore {

void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<PngErrorText*>(png_get_error_ptr(png));
  std::strncpy(error->text, message ? message : "", sizeof error->text - 1);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace tilecore
