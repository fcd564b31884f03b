/*
 * Parses USB ids written as hexadecimal vendor:product and keeps one process-wide preferred id.
 * ParseUsbId trims, splits at the colon and converts each side with HexField. SetPreferredUsbId
 * stores the parsed id in an atomic, or clears it. UsbIdToMatch reads TESSEL_USB_ID on every call,
 * so the variable takes precedence over the stored choice.
 */
#include "link/usb_id.h"

#include <atomic>
#include <cstdlib>

#include "support/error.h"

namespace tessel {
namespace {

constexpr int64_t kNone = -1;
// Packing both fields into one atomic lets any thread see vendor and product together; packed ids
// lie in 0..0xFFFFFFFF, so they never equal kNone.
std::atomic<int64_t> preferred{kNone};  // vendor << 16 | product

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

std::optional<uint16_t> HexField(std::string_view text) {
  // Four digits at most keep the value within 16 bits: "ffff" gives 65535, while "10000" is
  // rejected rather than truncated.
  if (text.empty() || text.size() > 4)
    return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    int digit = HexDigit(c);
    if (digit < 0)
      return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return static_cast<uint16_t>(value);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<UsbId> ParseUsbId(std::string_view text) {
  text = Trimmed(text);
  // Splits at the first colon. A second colon falls into the product text and fails there, and an
  // empty side, as in ":abcd", fails too.
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos)
    return std::nullopt;
  std::optional<uint16_t> vendor = HexField(text.substr(0, colon));
  std::optional<uint16_t> product = HexField(text.substr(colon + 1));
  if (!vendor || !product)
    return std::nullopt;
  return UsbId{*vendor, *product};
}

std::string UsbIdProblem(std::string_view text) {
  if (ParseUsbId(text))
    return {};
  return "\"" + std::string(text) +
         "\" is not a USB id: write it as vendor:product in hexadecimal, as lsusb shows it "
         "(for example 1234:abcd).";
}

void SetPreferredUsbId(std::string_view text) {
  // Text of only spaces or tabs also clears the choice.
  if (Trimmed(text).empty()) {
    preferred.store(kNone);
    return;
  }
  std::optional<UsbId> id = ParseUsbId(text);
  // Throws before the store, so the previous choice stays.
  if (!id)
    throw Error(UsbIdProblem(text));
  preferred.store(int64_t{id->vendor} << 16 | id->product);
}

std::optional<UsbId> UsbIdToMatch() {
  const char* env = std::getenv("TESSEL_USB_ID");
  // A set but empty variable counts as unset.
  if (env && *env) {
    std::optional<UsbId> id = ParseUsbId(env);
    if (!id)
      throw Error("TESSEL_USB_ID " + UsbIdProblem(env) +
                  " Unset it to find the calculator by its product name.");
    return id;
  }
  const int64_t stored = preferred.load();
  if (stored == kNone)
    return std::nullopt;
  return UsbId{static_cast<uint16_t>(stored >> 16), static_cast<uint16_t>(stored & 0xFFFF)};
}

}  // namespace tessel
