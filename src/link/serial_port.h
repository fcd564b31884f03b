#pragma once
// The serial device behind the link: one small set of calls per platform
// (serial_posix.cpp, serial_win32.cpp). Handles are always >= 3: on POSIX the
// descriptor, on Windows a number standing for the device's handle.
// Raw bytes, no flow control; every call returns at its deadline.

#include <atomic>
#include <cstddef>
#include <string>

namespace tessel::serial {

// The device of port "COMn" (n from 1): "/dev/ttyS(n-1)" on Linux, "\\.\COMn"
// on Windows.
std::string ComPortPath(int number);

// Opens the device exclusively and sets Baud, 8N1, raw, DTR and RTS on where
// the device has modem lines. Returns the handle, or -1 with `notice` set to a
// line for the user when the cause is worth telling (permission, in use).
int Open(const std::string& path, int baud, std::string& notice);
void Close(int handle);

// Reads until `size` bytes have arrived, `timeoutMs` has passed or `abort`
// (when given) is set. Returns the count, or -1 when the device failed (gone,
// hung up).
long Read(int handle, char* buf, size_t size, int timeoutMs,
          const std::atomic<bool>* abort = nullptr);

// Writes until all bytes are out or `timeoutMs` has passed. With `all` false
// it returns after the first bytes written. Returns the count, or -1.
long Write(int handle, const char* data, size_t size, int timeoutMs, bool all);

// Discards pending input and output. False when the device failed.
bool Purge(int handle);

// Whether the handle still names a usable device.
bool Usable(int handle);

}  // namespace tessel::serial
