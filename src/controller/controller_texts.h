#pragma once
// Status-line texts of the transfer controller.

#include "support/translation.h"

namespace tessel::text {

// %1 the connection's name.
inline constexpr Text kOpeningPort = TESSEL_TEXT("Controller", "Opening port: %1");
inline constexpr Text kDeviceConnectedOn = TESSEL_TEXT("Controller", "Device connected on %1");
inline constexpr Text kOpeningComm = TESSEL_TEXT("Controller", "Opening Comm %1");

}  // namespace tessel::text
