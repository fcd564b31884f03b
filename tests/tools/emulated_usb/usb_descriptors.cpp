/*
 * Builds the raw bytes of the descriptors an emulated device returns, in USB's little-endian
 * order, and renders byte strings as hexadecimal for umockdev. Each builder writes the length and
 * type bytes first and then appends the fields in descriptor order, so a field out of place shifts
 * every later one.
 */
#include "tools/emulated_usb/usb_descriptors.h"

namespace tessel::testing {
namespace {

// Low byte first: 0x0409 is appended as 09 04.
void Put16(std::string& out, uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

}  // namespace

std::string DeviceDescriptor(DeviceIds ids) {
  std::string d = {18, 1};
  Put16(d, 0x0200);    // USB 2.0
  d += {0, 0, 0, 64};  // class in the interfaces; control packets of 64
  Put16(d, ids.vendor);
  Put16(d, ids.product);
  Put16(d, 0x0100);
  d += {kManufacturerIndex, kProductIndex, 0, 1};  // no serial number; one configuration
  return d;
}

std::string ConfigurationDescriptor() {
  std::string c = {9, 2};
  // wTotalLength counts the configuration, the interface and both endpoint descriptors: 9 + 9 + 7
  // + 7 = 32 bytes.
  Put16(c, 9 + 9 + 7 + 7);
  c += {1, 1, 0, static_cast<char>(0x80), 50};  // one interface; bus powered, 100 mA
  c += {9, 4, 0, 0, 2, static_cast<char>(0xFF), 0, 0, 0};
  for (uint8_t endpoint : {kBulkInEndpoint, kBulkOutEndpoint}) {
    c += {7, 5, static_cast<char>(endpoint), 2};
    Put16(c, kBulkPacketSize);
    c += '\0';
  }
  return c;
}

std::string StringDescriptor(uint8_t index, const std::string& text) {
  std::string s(2, '\0');
  if (index == 0) {
    Put16(s, 0x0409);
  } else {
    // Each byte becomes one UTF-16LE code unit with a zero high byte.
    for (unsigned char c : text) Put16(s, c);
  }
  // bLength is written once the size is known: "Rirar7+" gives 2 + 7 × 2 = 16.
  s[0] = static_cast<char>(s.size());
  s[1] = 3;
  return s;
}

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

}  // namespace tessel::testing
