#pragma once
// What the user does on the calculator before a transfer the PC starts. The
// last step names the window's OK button; on the command line it is Enter.

#include "support/translation.h"

namespace tessel::text {

inline constexpr Text kReceiveInstructions = TESSEL_TEXT(
    "Instructions",
    "On the Vela-Q8s,Q7s,Q7+/Q7:\r\n\r\n1.  Select the Pakett to send.\r\n2.  Press SEND function "
    "key.\r\n3.  Choose: VelaQ7/Q8 (Wire).\r\n4.  Press OK function key.\r\n5.  Click OK below.");
inline constexpr Text kRomInstructions = TESSEL_TEXT(
    "Instructions",
    "On the Calculator:\r\n\r\n1.  Unplug USB cable\r\n2.  Hold + and - (3 secs.) while pressing "
    "RESET\r\n3.  Press 1 to load OS/ROM.\r\n4.  Press 1 for USB.\r\n5.  Plug USB cable\r\n6.  "
    "Press "
    "OK below.");

}  // namespace tessel::text
