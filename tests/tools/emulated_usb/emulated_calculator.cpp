/*
 * Emulates a USB calculator on a umockdev testbed for tests. Plug attaches an ioctl handler to a
 * new device node and adds the matching sysfs entry with its descriptors, and the handler then
 * answers the usbdevfs ioctls of the program under test. Bulk OUT data goes at once to the virtual
 * calculator's Unix socket. A bulk IN URB waits in a per-client queue and is filled from that
 * socket when the client reaps. One mutex guards all device state, which is shared between the
 * test's calls and umockdev's worker thread running OnConnected and OnIoctl. Counts reports what
 * happened, for tests to check.
 */
#include "tools/emulated_usb/emulated_calculator.h"

#include <linux/ioctl.h>
#include <linux/usbdevice_fs.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <umockdev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "tools/emulated_usb/usb_testbed.h"

namespace tessel::testing {
namespace {

// A send that finds no room in the socket for this long gives up.
constexpr int kSendLimitMs = 1000;  // the virtual calculator takes what it is sent at once

// A read-only sysfs attribute: opening it for writing fails with EACCES even
// for root, whom a mode of 0 does not stop.
constexpr const char* kRefusingFile = "/sys/devices/system/cpu/online";

// One URB the kit submitted: umockdev's copy of its struct, with the data
// buffer resolved into this process.
struct Urb {
  UMockdevIoctlData* data = nullptr;  // owned reference
  usbdevfs_urb* get() const { return reinterpret_cast<usbdevfs_urb*>(data->data); }
  uint8_t* buffer() const { return static_cast<uint8_t*>(get()->buffer); }
};

// A URB sits in inFlight or done until it is reaped or dropped. claimed marks the client that
// claimed the interface, and losing that client closes the calculator connection.
struct ClientState {
  std::deque<Urb> inFlight;  // bulk IN waiting for the calculator
  std::deque<Urb> done;      // ready to be reaped
  bool claimed = false;
};

// Returns -1 for an empty path, for a path that leaves no room for the terminator in sun_path, or
// when connect fails. The socket is non-blocking, so the handler never waits on the calculator.
int ConnectTo(const std::string& path) {
  if (path.empty())
    return -1;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path)
    return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    fd = -1;
  }
  return fd;
}

bool SendAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE.
    ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      data += n;
      size -= static_cast<size_t>(n);
      continue;
    }
    // A zero return, EAGAIN or EINTR falls through to the poll, which waits for room or ends the
    // send with false.
    if (n < 0 && errno != EAGAIN && errno != EINTR)
      return false;
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, kSendLimitMs) <= 0)
      return false;
  }
  return true;
}

// umockdev's worker thread learns of a handler through GLib, whose hand-over
// ThreadSanitizer cannot see: a handler is published through this mutex, and
// every answer on the worker thread passes it first.
std::mutex publication;

// Locking and unlocking at once is the only effect; it gives ThreadSanitizer the ordering point
// described above.
void Publish() {
  std::lock_guard lock(publication);
}

}  // namespace

class EmulatedCalculator::Handler {
 public:
  // The port is fixed for the handler's whole life, so every replug reuses the same sysfs path.
  // Only the device number changes on each Plug.
  explicit Handler(EmulatedDeviceOptions options)
      : options_(std::move(options)), port_(UsbTestbed::Get().NextPort()) {}

  ~Handler() {
    // Unplugging first moves waiting IN URBs to done, so DropUrbs below releases every URB
    // reference.
    if (Plugged())
      Unplug();
    std::lock_guard lock(mutex_);
    for (auto& [client, state] : clients_) {
      DropUrbs(state);
      g_object_unref(client);
    }
    // umockdev keeps serving a node while a program has it open; the handlers
    // stay, unused, until the process ends.
    for (UMockdevIoctlBase* base : bases_) {
      // Disconnecting by `this` stops the bases from calling into a destroyed handler. The bases
      // are then kept in Retired and never freed.
      g_signal_handlers_disconnect_by_data(base, this);
      Retired().push_back(base);
    }
  }

  const EmulatedDeviceOptions& options() const { return options_; }

  void Plug() {
    UMockdevTestbed* testbed = UsbTestbed::Get().testbed();
    std::string node;
    {
      std::lock_guard lock(mutex_);
      // Each plug takes a fresh device number and so a new node. Number 5, for example, gives
      // /dev/bus/usb/001/005.
      devnum_ = UsbTestbed::Get().NextDeviceNumber();
      char name[32];
      std::snprintf(name, sizeof name, "bus/usb/001/%03d", devnum_);
      node_ = std::string("/dev/") + name;
      syspath_ = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-" + std::to_string(port_);
      plugged_ = true;
      // A driver counts as bound at plug time only if the options name a kernel driver.
      driverBound_ = !options_.kernelDriver.empty();
      // Halted endpoints and pending stall points do not carry over into a new plug.
      halted_.clear();
      stallAt_.clear();
      node = node_;
    }
    // Publishing before the handlers are connected places this setup ahead of the worker thread's
    // first answer.
    Publish();
    UMockdevIoctlBase* base = umockdev_ioctl_base_new();
    g_signal_connect(base, "handle-ioctl", G_CALLBACK(&Handler::OnIoctl), this);
    g_signal_connect(base, "client-connected", G_CALLBACK(&Handler::OnConnected), this);
    {
      std::lock_guard lock(mutex_);
      bases_.push_back(base);
    }
    // The handler first, so the device can be opened the moment its uevent arrives.
    GError* error = nullptr;
    if (!umockdev_testbed_attach_ioctl(testbed, node.c_str(), base, &error))
      Fail("attach an ioctl handler to " + node, error);

    // umockdev's text format: P is the sysfs path without "/sys" (substr 4), N is the node without
    // "/dev/" (substr 5), E lines are uevent properties, A lines are attributes, and H holds the
    // descriptors as hex.
    std::string description =
        "P: " + syspath_.substr(4) + "\nN: " + node.substr(5) +
        "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DRIVER=usb\n" +
        "E: BUSNUM=001\nE: DEVNUM=" + Three(devnum_) + "\nE: DEVNAME=" + node +
        "\nA: busnum=1\nA: devnum=" + std::to_string(devnum_) +
        "\nA: bConfigurationValue=1\nA: speed=12\nA: idVendor=" + Hex16(options_.ids.vendor) +
        "\nA: idProduct=" + Hex16(options_.ids.product) + "\n";
    if (options_.productInSysfs)
      description += "A: product=" + options_.product + "\n";
    description +=
        "H: descriptors=" + Hex(DeviceDescriptor(options_.ids) + ConfigurationDescriptor()) + "\n";
    if (!umockdev_testbed_add_from_string(testbed, description.c_str(), &error))
      Fail("add the device " + syspath_, error);
    // Done after the node exists, since that node is the file that gets changed.
    if (options_.refuseOpen)
      RefuseOpen(node);
  }

  void Unplug() {
    std::string syspath;
    {
      std::lock_guard lock(mutex_);
      // A second Unplug does nothing.
      if (!plugged_)
        return;
      plugged_ = false;
      for (auto& [client, state] : clients_) {
        // Waiting IN URBs finish with -ENODEV and no data. They move to done, so the client can
        // still reap them after the disconnect.
        for (Urb& urb : state.inFlight) {
          urb.get()->status = -ENODEV;
          urb.get()->actual_length = 0;
          state.done.push_back(urb);
        }
        state.inFlight.clear();
        state.claimed = false;
      }
      // Every claim ends with the unplug, so the calculator connection goes with it.
      CloseCalculator();
      syspath = syspath_;
    }
    umockdev_testbed_remove_device(UsbTestbed::Get().testbed(), syspath.c_str());
  }

  bool Plugged() const {
    std::lock_guard lock(mutex_);
    return plugged_;
  }

  void Stall(uint8_t endpoint, int64_t afterBytes) {
    std::lock_guard lock(mutex_);
    // The stall point is counted from the bytes already crossed in that direction. With bytesOut
    // at 100, Stall(0x01, 20) halts OUT at 120, and afterBytes 0 halts at once.
    stallAt_[endpoint] = Crossed(endpoint) + afterBytes;
    HaltWhenDue(endpoint);
  }

  EmulationCounts Counts() {
    std::lock_guard lock(mutex_);
    // Gone clients are forgotten first, so openClients counts only connected ones.
    ForgetClientsGone();
    EmulationCounts counts = counts_;
    counts.openClients = static_cast<int>(clients_.size());
    for (const auto& [client, state] : clients_)
      counts.urbsInFlight += static_cast<int>(state.inFlight.size() + state.done.size());
    return counts;
  }

  std::string DeviceNode() const {
    std::lock_guard lock(mutex_);
    return node_;
  }

 private:
  static std::vector<UMockdevIoctlBase*>& Retired() {
    // Allocated and never freed, so the retired bases stay referenced until the process ends, past
    // static destructors.
    static auto* retired = new std::vector<UMockdevIoctlBase*>();
    return *retired;
  }

  [[noreturn]] static void Fail(const std::string& what, GError* error) {
    std::fprintf(stderr, "The emulated USB device: cannot %s: %s\n", what.c_str(),
                 error ? error->message : "umockdev refused");
    // A device that cannot be set up ends the test run at once, with the reason on stderr.
    std::abort();
  }

  static std::string Three(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
  }

  static std::string Hex16(uint16_t n) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", n);
    return text;
  }

  void RefuseOpen(const std::string& node) {
    const std::string path = UsbTestbed::Get().Root() + node;
    // Mode 0 makes open fail for other users. Root is not stopped by modes, so for root the node
    // is replaced by a symlink to the read-only sysfs file.
    if (::geteuid() != 0) {
      ::chmod(path.c_str(), 0);
      return;
    }
    ::unlink(path.c_str());
    if (::symlink(kRefusingFile, path.c_str()) != 0)
      std::perror("The emulated USB device: cannot make a node that refuses root");
  }

  int64_t Crossed(uint8_t endpoint) const {
    // Bit 7 of the endpoint address gives the direction: 0x81 counts against bytesIn, 0x01 against
    // bytesOut.
    return endpoint & 0x80 ? counts_.bytesIn : counts_.bytesOut;
  }

  // The endpoint halts once its count reaches the stall point. The entry is removed, so each stall
  // fires once.
  void HaltWhenDue(uint8_t endpoint) {
    auto due = stallAt_.find(endpoint);
    if (due != stallAt_.end() && Crossed(endpoint) >= due->second) {
      halted_.insert(endpoint);
      stallAt_.erase(due);
    }
  }

  static void OnConnected(UMockdevIoctlBase*, UMockdevIoctlClient* client, Handler* self) {
    Publish();
    std::lock_guard lock(self->mutex_);
    // operator[] adds a default state for the new client, and the reference taken here keeps it
    // alive until ForgetClientsGone or the destructor drops it.
    self->clients_[client];
    g_object_ref(client);
  }

  // umockdev tells of a client that has gone only by its "connected"
  // property, and not at once: the clients are looked at when counted.
  void ForgetClientsGone() {
    for (auto it = clients_.begin(); it != clients_.end();) {
      if (umockdev_ioctl_client_get_connected(it->first)) {
        ++it;
        continue;
      }
      // The calculator connection is closed only if the client that went held the claim.
      if (it->second.claimed)
        CloseCalculator();
      DropUrbs(it->second);
      g_object_unref(it->first);
      it = clients_.erase(it);
    }
  }

  static gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, Handler* self) {
    Publish();
    std::lock_guard lock(self->mutex_);
    return self->Answer(client);
  }

  static void Complete(UMockdevIoctlClient* client, int error) {
    // An error completes the call with -1 and that errno; no error completes it with 0.
    umockdev_ioctl_client_complete(client, error ? -1 : 0, error);
  }

  // The argument's first `size` bytes, loaded from the kit; written back on completion.
  static UMockdevIoctlData* Argument(UMockdevIoctlClient* client, size_t size) {
    return umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, size, nullptr);
  }

  gboolean Answer(UMockdevIoctlClient* client) {
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    auto found = clients_.find(client);
    if (found == clients_.end()) {  // unknown to the device: never connected to it
      Complete(client, ENODEV);
      return TRUE;
    }
    ClientState& state = found->second;
    // Reaping still works after an unplug, so URBs finished with -ENODEV can be collected. Every
    // other request gets ENODEV once the device is unplugged.
    if (request == USBDEVFS_REAPURB || request == USBDEVFS_REAPURBNDELAY) {
      Reap(client, state);
      return TRUE;
    }
    if (!plugged_) {
      Complete(client, ENODEV);
      return TRUE;
    }
    switch (request) {
      case USBDEVFS_GET_CAPABILITIES: {
        UMockdevIoctlData* arg = Argument(client, sizeof(uint32_t));
        // These capabilities include reaping after disconnect, which the unplug path above relies
        // on.
        const uint32_t caps = USBDEVFS_CAP_NO_PACKET_SIZE_LIM | USBDEVFS_CAP_BULK_CONTINUATION |
                              USBDEVFS_CAP_REAP_AFTER_DISCONNECT;
        std::memcpy(arg->data, &caps, sizeof caps);
        g_object_unref(arg);
        Complete(client, 0);
        return TRUE;
      }
      case USBDEVFS_GETDRIVER: {
        UMockdevIoctlData* arg = Argument(client, sizeof(usbdevfs_getdriver));
        auto* query = reinterpret_cast<usbdevfs_getdriver*>(arg->data);
        const bool bound = driverBound_;
        if (bound)
          std::snprintf(query->driver, sizeof query->driver, "%s", options_.kernelDriver.c_str());
        g_object_unref(arg);
        // ENODATA answers the query when no driver is bound.
        Complete(client, bound ? 0 : ENODATA);
        return TRUE;
      }
      // Detaches a bound driver, counting the detach, and claims the interface in one step. It
      // always succeeds.
      case USBDEVFS_DISCONNECT_CLAIM: {
        UMockdevIoctlData* arg = Argument(client, sizeof(usbdevfs_disconnect_claim));
        g_object_unref(arg);
        if (driverBound_) {
          driverBound_ = false;
          ++counts_.driverDetaches;
        }
        Claim(state);
        Complete(client, 0);
        return TRUE;
      }
      case USBDEVFS_IOCTL: {
        UMockdevIoctlData* arg = Argument(client, sizeof(usbdevfs_ioctl));
        const int code = reinterpret_cast<usbdevfs_ioctl*>(arg->data)->ioctl_code;
        g_object_unref(arg);
        int error = 0;
        // DISCONNECT with no bound driver fails with ENODATA. CONNECT rebinds only when a kernel
        // driver is configured, and any other code gets ENOTTY.
        if (code == static_cast<int>(USBDEVFS_DISCONNECT)) {
          if (driverBound_)
            ++counts_.driverDetaches;
          else
            error = ENODATA;
          driverBound_ = false;
        } else if (code == static_cast<int>(USBDEVFS_CONNECT)) {
          if (!options_.kernelDriver.empty() && !driverBound_) {
            driverBound_ = true;
            ++counts_.driverAttaches;
          }
        } else {
          error = ENOTTY;
        }
        Complete(client, error);
        return TRUE;
      }
      case USBDEVFS_CLAIMINTERFACE:
        // Claiming is refused with EBUSY while a driver is bound.
        if (driverBound_) {
          Complete(client, EBUSY);
          return TRUE;
        }
        Claim(state);
        Complete(client, 0);
        return TRUE;
      case USBDEVFS_RELEASEINTERFACE:
        if (state.claimed) {
          state.claimed = false;
          ++counts_.releases;
          CloseCalculator();
        }
        Complete(client, 0);
        return TRUE;
      case USBDEVFS_CLEAR_HALT: {
        UMockdevIoctlData* arg = Argument(client, sizeof(unsigned int));
        unsigned int endpoint = 0;
        std::memcpy(&endpoint, arg->data, sizeof endpoint);
        g_object_unref(arg);
        // Clearing a halt leaves any pending stall point in place.
        halted_.erase(static_cast<uint8_t>(endpoint));
        ++counts_.clearHalts;
        Complete(client, 0);
        return TRUE;
      }
      // These requests are accepted and change nothing.
      case USBDEVFS_SETINTERFACE:
      case USBDEVFS_SETCONFIGURATION:
      case USBDEVFS_RESETEP:
      case USBDEVFS_RESET:
        Complete(client, 0);
        return TRUE;
      case USBDEVFS_SUBMITURB:
        Submit(client, state);
        return TRUE;
      case USBDEVFS_DISCARDURB:
        Discard(client, state);
        return TRUE;
      default:
        std::fprintf(stderr, "The emulated USB device does not know ioctl 0x%lx.\n", request);
        Complete(client, ENOTTY);
        return TRUE;
    }
  }

  void Claim(ClientState& state) {
    // A second claim by the same client does nothing. Each new claim drops any old calculator
    // connection and connects again; if that connect fails, calculator_ stays -1.
    if (state.claimed)
      return;
    state.claimed = true;
    ++counts_.claims;
    CloseCalculator();
    calculator_ = ConnectTo(options_.calculatorSocket);
  }

  void CloseCalculator() {
    if (calculator_ >= 0)
      ::close(calculator_);
    calculator_ = -1;
  }

  void Submit(UMockdevIoctlClient* client, ClientState& state) {
    // The URB struct is loaded first; its buffer is then resolved at the offset of its pointer
    // field, so buffer() points into this process.
    Urb urb{Argument(client, sizeof(usbdevfs_urb))};
    usbdevfs_urb* u = urb.get();
    if (u->buffer_length > 0) {
      UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(
          urb.data, offsetof(usbdevfs_urb, buffer), static_cast<size_t>(u->buffer_length), nullptr);
      if (buffer)
        g_object_unref(buffer);  // the URB holds it
    }
    u->actual_length = 0;
    u->status = 0;
    const bool in = (u->endpoint & 0x80) != 0;
    // Control URBs are answered on the spot. Other non-bulk types get -EINVAL and halted endpoints
    // -EPIPE. Bulk IN waits in inFlight, and bulk OUT is sent right away.
    if (u->type == USBDEVFS_URB_TYPE_CONTROL) {
      Control(u);
    } else if (u->type != USBDEVFS_URB_TYPE_BULK) {
      u->status = -EINVAL;
    } else if (halted_.count(u->endpoint)) {
      u->status = -EPIPE;
    } else if (in) {
      state.inFlight.push_back(urb);
      Complete(client, 0);
      return;
    } else {
      // A failed send closes the connection. Either way, the URB reports its full length as sent
      // and is counted in bytesOut, so with no calculator the data is simply dropped.
      if (calculator_ >= 0 &&
          !SendAll(calculator_, urb.buffer(), static_cast<size_t>(u->buffer_length)))
        CloseCalculator();
      u->actual_length = u->buffer_length;
      counts_.bytesOut += u->buffer_length;
      // The check runs after counting, so the URB that reaches the stall point still succeeds and
      // the next one on that endpoint gets -EPIPE.
      HaltWhenDue(u->endpoint);
    }
    state.done.push_back(urb);
    Complete(client, 0);
  }

  // Standard requests on endpoint 0: the descriptors; anything else succeeds empty.
  void Control(usbdevfs_urb* u) {
    // The buffer begins with the 8-byte setup packet, and the reply is written right after it.
    auto* setup = static_cast<uint8_t*>(u->buffer);
    if (u->buffer_length < 8)
      return;
    const uint8_t requestType = setup[0], request = setup[1];
    const uint8_t type = setup[3], index = setup[2];
    // wLength is little-endian in bytes 6 and 7. Byte 3 is the descriptor type and byte 2 its
    // index, so the setup 80 06 00 01 00 00 12 00 asks for 18 bytes of the device descriptor.
    const size_t wanted = static_cast<size_t>(setup[6] | setup[7] << 8);
    // Only the standard device-to-host GET_DESCRIPTOR (0x80, 6) returns data; every other setup
    // completes with no data.
    if (requestType != 0x80 || request != 6)
      return;
    std::string reply;
    if (type == 1)
      reply = DeviceDescriptor(options_.ids);
    else if (type == 2)
      reply = ConfigurationDescriptor();
    else if (type == 3 && index == 0)
      reply = StringDescriptor(0, {});
    else if (type == 3 && index == kManufacturerIndex)
      reply = StringDescriptor(index, "Tessel test bench");
    else if (type == 3 && index == kProductIndex)
      reply = StringDescriptor(index, options_.product);
    else {
      u->status = -EPIPE;  // a request the device does not know stalls it
      return;
    }
    // The reply is cut to the smallest of the descriptor, wLength and the room after the setup. A
    // wLength of 9 on the configuration descriptor gives 9 bytes.
    const size_t n = std::min({reply.size(), wanted, static_cast<size_t>(u->buffer_length) - 8});
    std::memcpy(setup + 8, reply.data(), n);
    u->actual_length = static_cast<int>(n);
  }

  void Discard(UMockdevIoctlClient* client, ClientState& state) {
    // The argument is the URB's address in the client, matched against client_addr. Only waiting
    // IN URBs can be discarded; any other address gets EINVAL.
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    gulong address = 0;
    std::memcpy(&address, arg->data, sizeof address);
    for (auto it = state.inFlight.begin(); it != state.inFlight.end(); ++it) {
      if (it->data->client_addr == address) {
        // The discarded URB goes to done with -ENOENT, so the client still reaps it.
        it->get()->status = -ENOENT;
        state.done.push_back(*it);
        state.inFlight.erase(it);
        Complete(client, 0);
        return;
      }
    }
    Complete(client, EINVAL);
  }

  // The first finished URB; a waiting bulk IN URB finishes here when the
  // calculator has sent something (libusb asks again and again while it waits).
  void Reap(UMockdevIoctlClient* client, ClientState& state) {
    ++counts_.reaps;
    // A read is tried only when nothing finished is waiting, so each reap fills at most one IN
    // URB.
    if (state.done.empty() && !state.inFlight.empty())
      FillIn(state);
    if (state.done.empty()) {
      // EAGAIN tells the client that nothing is ready yet; after an unplug the answer is ENODEV.
      Complete(client, plugged_ ? EAGAIN : ENODEV);
      return;
    }
    Urb urb = state.done.front();
    state.done.pop_front();
    UMockdevIoctlData* pointer = Argument(client, sizeof(void*));
    // The client gets back the address of its own URB.
    umockdev_ioctl_data_set_ptr(pointer, 0, urb.data);
    g_object_unref(pointer);
    // The handler's reference to the URB goes once the URB has been handed back.
    g_object_unref(urb.data);
    Complete(client, 0);
  }

  void FillIn(ClientState& state) {
    Urb& urb = state.inFlight.front();
    usbdevfs_urb* u = urb.get();
    // An IN URB on a halted endpoint finishes with -EPIPE and reads nothing.
    if (halted_.count(u->endpoint)) {
      u->status = -EPIPE;
    } else {
      // With no calculator connection, the URB keeps waiting and each reap answers EAGAIN.
      if (calculator_ < 0)
        return;
      // One recv fills at most buffer_length. A 64-byte URB with 10 bytes waiting finishes with
      // actual_length 10.
      ssize_t n =
          ::recv(calculator_, urb.buffer(), static_cast<size_t>(u->buffer_length), MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        CloseCalculator();  // the virtual calculator went: a silent device
        return;
      }
      // Nothing has arrived yet, so the URB stays first in line.
      if (n < 0)
        return;
      u->actual_length = static_cast<int>(n);
      counts_.bytesIn += n;
      HaltWhenDue(u->endpoint);
    }
    state.done.push_back(urb);
    state.inFlight.pop_front();
  }

  // Releases the handler's reference to every queued URB, in both queues.
  void DropUrbs(ClientState& state) {
    for (Urb& urb : state.inFlight) g_object_unref(urb.data);
    for (Urb& urb : state.done) g_object_unref(urb.data);
    state.inFlight.clear();
    state.done.clear();
  }

  const EmulatedDeviceOptions options_;
  const int port_;
  mutable std::mutex mutex_;
  int devnum_ = 0;
  std::string node_;
  std::string syspath_;
  bool plugged_ = false;
  bool driverBound_ = false;
  std::set<uint8_t> halted_;
  std::map<uint8_t, int64_t> stallAt_;  // endpoint -> byte count at which it halts
  // Each client is keyed by umockdev's pointer to it and holds a reference taken in OnConnected.
  std::map<UMockdevIoctlClient*, ClientState> clients_;
  // -1 while no calculator connection is open.
  int calculator_ = -1;
  EmulationCounts counts_;
  // Every base attached by a Plug, one per plug; the destructor retires them all.
  std::vector<UMockdevIoctlBase*> bases_;
};

EmulatedCalculator::EmulatedCalculator(EmulatedDeviceOptions options)
    : handler_(std::make_unique<Handler>(std::move(options))) {
  // A new EmulatedCalculator is plugged in as soon as it is built.
  handler_->Plug();
}

EmulatedCalculator::~EmulatedCalculator() = default;

void EmulatedCalculator::Unplug() {
  handler_->Unplug();
}

void EmulatedCalculator::Replug() {
  // Plugs again only when unplugged, under a new device number and node.
  if (!handler_->Plugged())
    handler_->Plug();
}

bool EmulatedCalculator::Plugged() const {
  return handler_->Plugged();
}

void EmulatedCalculator::Stall(uint8_t endpoint, int64_t afterBytes) {
  handler_->Stall(endpoint, afterBytes);
}

EmulationCounts EmulatedCalculator::Counts() {
  return handler_->Counts();
}

std::string EmulatedCalculator::DeviceNode() const {
  return handler_->DeviceNode();
}

const EmulatedDeviceOptions& EmulatedCalculator::options() const {
  return handler_->options();
}

}  // namespace tessel::testing
