#pragma once
// The one connection to the calculator: a serial port or the calculator's USB
// device, behind one record. Every protocol reads and writes through these
// operations; none touches a device itself.
//
// Every failure of the device ends in FatalLinkError(): tessel::Error with
// ConnectionErrorText(). One user of the link at a time: whoever closes or
// reopens it makes sure no other thread is inside ReadPort, WritePort or
// ClearInput on it.
//
// Threads: any one thread at a time per record (see above). On USB a reader
// thread of the link's own (TSafeRdThread) reads the device; ReadPort on the
// UI thread serves pending hand-overs while it waits. ClosePort ends that
// reader by its flag: it returns within about 100 ms even while the reader
// waits on a device that has been unplugged.
//
// USB backends: while env TESSEL_USB_ROOT names a folder, the device is the
// Unix socket "Rirar7+" in it (the virtual calculator); otherwise a real
// calculator through libusb, matched by a USB id when one is given (env
// TESSEL_USB_ID, or SetPreferredUsbId in usb_id.h), else by its product
// string "Rirar7+" (any case).
//
// Env TESSEL_TRACE switches on a trace of every read and write (link_trace.h).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/error.h"

namespace tessel {

inline constexpr const char* UsbDeviceName = "Rirar7+";

class UsbPipes;         // an open USB device (usb_device.h)
struct UsbReaderState;  // the reader thread and its hand-over (port.cpp)

struct TPortRec {
  // 0 = not open. Serial: both hold the device's descriptor (always >= 3).
  // USB: 1 while the respective pipe of `Usb` is open.
  int ReadHandle = 0;
  int WriteHandle = 0;
  bool IsUsb = false;
  uint8_t RxBuffer[64] = {};  // USB: bytes from the reader not yet handed out
  uint32_t RxCount = 0;       // valid bytes in RxBuffer
  uint32_t RxPos = 1;  // 1-based index of the next byte; unread bytes exist iff RxPos <= RxCount
  uint32_t IdleSince = 0;  // tick at which the current USB idle period began; 0 = none

  std::shared_ptr<UsbPipes> Usb;           // USB only
  std::shared_ptr<UsbReaderState> Reader;  // USB only: created by the first fetch
  int ReadTimeoutConstant = 3000;          // serial: current total read time-out = C + B * bytes
  int ReadTimeoutPerByte = 1;
};

struct TLinkTimings {
  int RxSettleDelay = 100;      // pause after an XModem receive, before its result
  int AbortSettleDelay = 1000;  // pause after cancelling a failed receive
};

extern TPortRec CommPort;                      // the kit's one connection
extern std::atomic<uint32_t> LastReceiveTick;  // tick of the last ReadPort that brought bytes
extern std::atomic<bool> LinkAbort;            // ends a USB wait in ReadPort; cleared by ReadPort
extern TLinkTimings LinkTimings;

bool IsPortOpen(const TPortRec& port);  // ReadHandle != 0 || WriteHandle != 0
// Does not close anything; leaves Usb and Reader to ClosePort.
void ResetPortRec(TPortRec& port);

// Name: "RIRAR7+" (contains the upper-case USB device name) opens the USB
// device; "COM1"/"COM2" open /dev/ttyS0 and /dev/ttyS1 (COMn: /dev/ttyS(n-1));
// any other name is a device path opened as it stands. Drains input at the end.
void OpenPort(TPortRec& port, const std::string& name, int baud);
void ClosePort(TPortRec& port) noexcept;

// Fills buf (whose length is the number of bytes wanted) from the start and
// zero-fills the rest; returns the count. Serial: waits at most the device's
// read time-out (C + B * bytes); USB: at most timeoutMs (<= 1000; more counts
// as 1000) of idle. Bytes beyond the count wanted stay for the next read. A
// USB device that has gone yields no data: the next write fails.
int ReadPort(TPortRec& port, ByteString& buf, int timeoutMs);

// ReadPort that waits at most waitMs on a serial link too (instead of the
// device's read time-out, which stays as it was).
int ReadPortWithin(TPortRec& port, ByteString& buf, int waitMs);

// Writes all bytes or fails (FatalLinkError): serial within 100 ms + 30 ms per
// byte, USB within 1 s.
void WritePort(TPortRec& port, std::string_view data);

// Writes straight to the write handle once; returns the bytes written (may be
// short, 0 when none could go within the write time-out), or -1 when the link
// refused. For the ROM stream, which handles short
// writes itself.
long WriteRaw(TPortRec& port, std::string_view data);

// Discards input until the line has been quiet for a while; gives up after
// 2 s of a line that never goes quiet (no error, the link stays usable).
void ClearInput(TPortRec& port);
void SetPortTimeouts(TPortRec& port, int constantMs, int perByteMs);
void SetShortTimeouts(TPortRec& port);  // 100 ms + 1 ms per byte
void SetLongTimeouts(TPortRec& port);   // 3000 ms + 1 ms per byte

// Presence probe of the USB device by its connection name (any case). A
// device that is there but cannot be opened (permission) is absent and leaves
// a line for TakeLinkNotice.
bool UsbDevicePresent(const std::string& name);

// The device path a connection name stands for ("COM1" -> "/dev/ttyS0").
std::string SerialDevicePath(const std::string& name);

// A line for the status bar and log explaining the last open failure beyond
// ConnectionErrorText() (e.g. missing USB permission and the udev rule), or
// empty. Reading it clears it.
std::string TakeLinkNotice();

}  // namespace tessel
