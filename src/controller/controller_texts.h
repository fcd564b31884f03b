#pragma once
// Status-line texts of the transfer controller.

namespace tessel::text {

inline constexpr const char* kOpeningPort = "Opening port: ";
inline constexpr const char* kDeviceConnectedOn = "Device connected on ";
inline constexpr const char* kOpeningComm = "Opening Comm ";

}  // namespace tessel::text
