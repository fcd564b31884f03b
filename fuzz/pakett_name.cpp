// The Pakett name rule: any received data give a name that stays inside the
// folder it is saved in.
#include <cstdlib>

#include "controller/pakett_name.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessel;
  const ByteString bytes(reinterpret_cast<const char*>(data), size);
  const std::string name = PakettName(bytes);
  if (name.empty() || name.size() > 35)
    std::abort();
  const std::string safe = SafeFileName(name);
  if (safe.empty() || safe[0] == '.' || safe.find('/') != std::string::npos ||
      safe.find('\\') != std::string::npos)
    std::abort();
  for (unsigned char c : safe)
    if (c < 0x20)
      std::abort();
  return 0;
}
