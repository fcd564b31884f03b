#pragma once
// The calculator's side of the socket USB device: listens on "Rirar7+" in a
// fresh folder that it names in TESSEL_USB_ROOT, and accepts every connection
// (the presence probe's too). The link is the latest connection.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "testlib/temp_dir.h"

namespace tessel::testing {

class CalculatorSocket {
 public:
  CalculatorSocket();
  ~CalculatorSocket();

  int Connections() const;  // accepted so far
  bool WaitForConnections(int count, int timeoutMs);
  void Send(std::string_view bytes);  // on the latest connection
  std::string Receive(size_t wanted, int timeoutMs);
  bool PeerClosed(int connection, int timeoutMs);  // EOF seen on that connection
  void Unplug();                                   // closes every connection and removes the device
  std::string Folder() const { return dir_.path().string(); }

 private:
  void AcceptLoop();
  int Latest() const;

  TempDir dir_;
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable accepted_;
  std::vector<int> connections_;
  std::thread thread_;
};

}  // namespace tessel::testing
