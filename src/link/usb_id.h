#pragma once
// Which real calculator on USB the libusb backend takes: the one with a given
// USB id (vendor:product), or, without an id, the one whose product string is
// the device name in any case. The id comes from env TESSEL_USB_ID when that
// is set, otherwise from SetPreferredUsbId (the window's settings,
// tessel-cli --usb-id).
//
// Threads: any.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessel {

struct UsbId {
  uint16_t vendor = 0;
  uint16_t product = 0;
};

// "vvvv:pppp", one to four hexadecimal digits each, as lsusb shows them;
// spaces around it are allowed. nullopt for anything else.
std::optional<UsbId> ParseUsbId(std::string_view text);

// Empty when `text` is a USB id; otherwise a sentence that says what is wrong
// and how to write one.
std::string UsbIdProblem(std::string_view text);

// The id a real calculator is matched by while TESSEL_USB_ID is unset; empty
// text goes back to the product string. Text that is not an id throws
// tessel::Error (UsbIdProblem) and keeps the previous choice.
void SetPreferredUsbId(std::string_view text);

// The id to match now (TESSEL_USB_ID, else the preferred one), or nullopt to
// match by product string. A TESSEL_USB_ID that is not an id throws
// tessel::Error naming the variable.
std::optional<UsbId> UsbIdToMatch();

}  // namespace tessel
