#pragma once
// The descriptors an emulated device presents: one configuration with one
// vendor-class interface holding a bulk IN and a bulk OUT endpoint of 64
// bytes, as the calculator has.

#include <cstdint>
#include <string>

namespace tessel::testing {

inline constexpr uint8_t kBulkInEndpoint = 0x81;
inline constexpr uint8_t kBulkOutEndpoint = 0x02;
inline constexpr uint16_t kBulkPacketSize = 64;
inline constexpr uint8_t kManufacturerIndex = 1;
inline constexpr uint8_t kProductIndex = 2;

struct DeviceIds {
  uint16_t vendor = 0;
  uint16_t product = 0;
};

std::string DeviceDescriptor(DeviceIds ids);
std::string ConfigurationDescriptor();  // with its interface and endpoints

// Index 0: the language list (US English); otherwise the text in UTF-16LE.
std::string StringDescriptor(uint8_t index, const std::string& text);

// Bytes as the lower-case hexadecimal of umockdev's "H:" lines.
std::string Hex(const std::string& bytes);

}  // namespace tessel::testing
