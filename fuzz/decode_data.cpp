// DecodeData of any field never grows it; encoding any bytes and decoding
// the fields gives the bytes back.
#include <cstdlib>

#include "protocols/kermit_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessel;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (DecodeData(bytes).size() > bytes.size())
    std::abort();
  size_t pos = 1;
  ByteString back;
  for (ByteString field; !(field = EncodeData(bytes, pos)).empty();) {
    if (field.size() > static_cast<size_t>(KermitMaxDataField))
      std::abort();
    back += DecodeData(field);
  }
  if (back != bytes)
    std::abort();
  return 0;
}
