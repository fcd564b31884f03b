#pragma once
// Screen pictures as files: PNG (grey, through zlib) or BMP, by the name's
// extension.

#include <string>

#include "protocols/screen_dump_decoder.h"
#include "support/error.h"

namespace tessel {

ByteString EncodePng(const ScreenPicture& picture);

// The name a screen received now is saved under: "screen-YYYYMMDD-HHMMSS.png".
std::string ScreenFileName();

// True for names ending in .png or .bmp (any case).
bool IsPictureFileName(const std::string& fileName);

// Writes the picture as PNG or BMP by the extension; the file appears whole
// or not at all. Raises tessel::Error with the file name on failure.
void SavePicture(const ScreenPicture& picture, const std::string& fileName);

}  // namespace tessel
