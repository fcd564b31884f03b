#pragma once
// What the link tells the user when a port or the calculator's USB device
// cannot be used, with what to do about it.

#include "support/translation.h"

namespace tessel::text {

// %1 the rule's file, %2 the command that installs it.
inline constexpr Text kUdevRuleMissing =
    TESSEL_TEXT("Link",
                "install the udev rule %1 from Tessel's source folder (%2) or install Tessel's "
                "package, which brings it; then unplug the calculator and plug it in again.");
// %1 the installed rule's path.
inline constexpr Text kUdevRuleInstalled = TESSEL_TEXT(
    "Link",
    "the udev rule %1 is installed: unplug the calculator and plug it in again. The rule gives "
    "the calculator to the person at the computer, not to a login over the network; a "
    "calculator whose product name is not \"Rirar7+\" needs a rule of its own with its USB id.");
// %1 the advice above.
inline constexpr Text kNoUsbPermission =
    TESSEL_TEXT("Link", "No permission to use the calculator's USB device: %1");
inline constexpr Text kUsbInUse = TESSEL_TEXT(
    "Link", "The calculator's USB device is in use by another program: close it and try again.");
inline constexpr Text kUsbNotACalculator =
    TESSEL_TEXT("Link", "The USB device found is not a calculator (it has no bulk pipes).");
// %1 the socket's path.
inline constexpr Text kUsbPathTooLong =
    TESSEL_TEXT("Link", "The USB device path %1 is too long: use a shorter TESSEL_USB_ROOT.");
inline constexpr Text kNoSocketPermission =
    TESSEL_TEXT("Link", "No permission to use the USB device %1.");
// %1 the serial port's path.
inline constexpr Text kNoSerialPermission = TESSEL_TEXT(
    "Link",
    "No permission to open %1: add your user to the group owning it (often \"dialout\") and log "
    "in again.");
inline constexpr Text kSerialInUse =
    TESSEL_TEXT("Link", "%1 is in use by another program: close it and try again.");
inline constexpr Text kSerialMissing =
    TESSEL_TEXT("Link", "%1 does not exist: check the cable and the port's name.");
inline constexpr Text kNotASerialPort = TESSEL_TEXT("Link", "%1 is not a serial port.");

}  // namespace tessel::text
