#pragma once
// Backends of Line: the serial end (pty or tty) and the socket USB device.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "sim/line.h"

namespace tessel::sim {

class SerialLine : public Line {
 public:
  explicit SerialLine(const LinkOptions& options);
  ~SerialLine() override;

  std::string PortName() const override { return name_; }
  bool IsUsb() const override { return false; }

 protected:
  bool DeviceWrite(std::string_view bytes) override;
  void DeviceUnplug() override {}  // a cut cable: Line drops what passes
  void DeviceReplug() override {}
  size_t WriteChunk() const override { return 4096; }

 private:
  void ReadLoop();

  int fd_ = -1;
  bool ownsFd_ = false;
  int keepAlive_ = -1;
  std::string name_;
  std::atomic<bool> quit_{false};
  std::thread reader_;
};

// Listens on folder/Rirar7+; one kit connection at a time. Connections that
// close at once (the kit's presence probe) are dropped and the next accepted.
class UsbLine : public Line {
 public:
  explicit UsbLine(const LinkOptions& options);
  ~UsbLine() override;

  std::string PortName() const override { return path_; }
  bool IsUsb() const override { return true; }
  bool Connected() const;
  // Writes made on the socket and the largest of them, so tests can see the
  // 64-byte pieces a real USB pipe carries.
  int64_t SendCalls() const { return sendCalls_; }
  size_t LargestSend() const { return largestSend_; }

 protected:
  bool DeviceWrite(std::string_view bytes) override;
  void DeviceUnplug() override;
  void DeviceReplug() override;
  size_t WriteChunk() const override { return 64; }

 private:
  void Listen();  // with mutex_ held
  void ReadLoop();
  // A socket closes when its last user lets go, so a thread still polling
  // it never sees its number reused by another open.
  struct Socket {
    explicit Socket(int fd) : fd(fd) {}
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    const int fd;
  };
  using SocketRef = std::shared_ptr<Socket>;
  void DropConnection(const SocketRef& socket);  // if it is still the connection

  std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable connected_;
  SocketRef listen_;
  SocketRef conn_;
  std::atomic<bool> everConnected_{false};  // a kit has opened the device once
  std::atomic<bool> hostGone_{false};       // a write found no kit for too long
  std::atomic<bool> quit_{false};
  std::thread reader_;
  std::atomic<int64_t> sendCalls_{0};
  std::atomic<size_t> largestSend_{0};
};

}  // namespace tessel::sim
