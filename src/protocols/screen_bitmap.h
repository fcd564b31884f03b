#pragma once
// A screen picture as a Windows bitmap file (24 bits per pixel, bottom-up),
// for front ends without an image library.

#include <string>

#include "protocols/screen_dump_decoder.h"
#include "support/error.h"

namespace tessel {

ByteString EncodeBmp(const ScreenPicture& picture);

// Writes the bitmap; an existing file is replaced. Raises tessel::Error with
// the file name when it cannot be written.
void SaveBmp(const ScreenPicture& picture, const std::string& fileName);

}  // namespace tessel
