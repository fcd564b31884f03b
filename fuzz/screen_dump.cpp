// The screen dump decoder: any bytes, short or long, draw a picture of the
// screen's size with the border asked for, without reading outside them.
#include <algorithm>
#include <cstdlib>

#include "protocols/screen_dump_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessel;
  if (size == 0)
    return 0;
  const int border = static_cast<int8_t>(data[0]);
  const std::string_view dump(reinterpret_cast<const char*>(data) + 1, size - 1);
  ScreenPicture picture = DrawScreenPicture(dump, border);
  const int b = std::clamp(border, 0, MaxScreenBorder);
  if (picture.width != ScreenWidth + 4 * b || picture.height != ScreenHeight + 4 * b ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
    std::abort();
  for (int r = 0; r < ScreenHeight; ++r)
    for (int c = 0; c < ScreenWidth; ++c)
      if (picture.Black(2 * b + c, 2 * b + r) != DumpPixel(dump, c, r))
        std::abort();
  return 0;
}
