// A real calculator over libusb: matched by a USB id (usb_id.h) or by its
// product string; bulk IN is the read pipe, bulk OUT the write pipe.

#include <libusb.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/link_texts.h"
#include "link/port.h"
#include "link/usb_device.h"
#include "link/usb_id.h"

namespace tessel {
namespace {

// Thread-safe static initialisation creates the context once. If libusb_init fails, nullptr is
// kept for good and every later open fails without a notice.
libusb_context* Context() {
  static libusb_context* context = [] {
    libusb_context* made = nullptr;
    return libusb_init(&made) == 0 ? made : nullptr;
  }();
  return context;
}

// Strings of different length never match; otherwise bytes are compared after tolower in the
// current C locale.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The product string as the kernel shows it, readable without permission to
// open the device.
std::string SysfsProduct(libusb_device* device) {
  uint8_t ports[8];
  // Builds the sysfs name from bus and port chain; for example, bus 1 with ports 2 and 4 gives
  // "1-2.4". A root hub or an error gives depth <= 0 and an empty result.
  int depth = libusb_get_port_numbers(device, ports, sizeof ports);
  if (depth <= 0)
    return {};
  std::string name = std::to_string(libusb_get_bus_number(device)) + "-";
  for (int i = 0; i < depth; ++i) name += (i ? "." : "") + std::to_string(ports[i]);
  std::ifstream file("/sys/bus/usb/devices/" + name + "/product");
  std::string product;
  // When the file is missing, getline fails and the result stays empty, which makes IsCalculator
  // fall back to HandleProduct.
  std::getline(file, product);
  return product;
}

// Needs permission to open the device, so it is used only when sysfs gave nothing. An iProduct of
// 0 means the device has no product string.
std::string HandleProduct(libusb_device* device, const libusb_device_descriptor& descriptor) {
  if (descriptor.iProduct == 0)
    return {};
  libusb_device_handle* handle = nullptr;
  if (libusb_open(device, &handle) != 0)
    return {};
  unsigned char text[128] = {};
  int n = libusb_get_string_descriptor_ascii(handle, descriptor.iProduct, text, sizeof text);
  libusb_close(handle);
  return n > 0 ? std::string(reinterpret_cast<char*>(text), static_cast<size_t>(n)) : "";
}

bool IsCalculator(libusb_device* device, const std::optional<UsbId>& id) {
  libusb_device_descriptor descriptor{};
  if (libusb_get_device_descriptor(device, &descriptor) != 0)
    return false;
  // With an id, only the descriptor's ids decide, and no product string is read.
  if (id)
    return descriptor.idVendor == id->vendor && descriptor.idProduct == id->product;
  std::string product = SysfsProduct(device);
  if (product.empty())
    product = HandleProduct(device, descriptor);
  return SameIgnoringCase(product, UsbDeviceName);
}

// Opens the first matching device; nullptr with `notice` set when one is there
// but cannot be opened.
libusb_device_handle* OpenCalculator(std::string& notice) {
  std::optional<UsbId> id;
  try {
    // An invalid TESSEL_USB_ID becomes the notice instead of an exception to the caller.
    id = UsbIdToMatch();
  } catch (const Error& e) {
    notice = e.what();
    return nullptr;
  }
  libusb_context* context = Context();
  if (!context)
    return nullptr;
  libusb_device** list = nullptr;
  ssize_t count = libusb_get_device_list(context, &list);
  if (count < 0)
    return nullptr;
  libusb_device_handle* opened = nullptr;
  // The scan stops at the first device opened. A match denied access sets the permission notice,
  // and the scan goes on to later devices.
  for (ssize_t i = 0; i < count && !opened; ++i) {
    if (!IsCalculator(list[i], id))
      continue;
    int result = libusb_open(list[i], &opened);
    if (result == LIBUSB_ERROR_ACCESS)
      notice = UsbPermissionNotice();
    else if (result != 0)
      opened = nullptr;
  }
  // Freeing with unref 1 drops the list's references; an opened handle keeps its own reference to
  // its device.
  libusb_free_device_list(list, 1);
  return opened;
}

// An interface of -1 means no usable pair. An endpoint address of 0 means none was found, since
// endpoint 0 is never bulk. inPacket sizes the read buffer.
struct BulkPipes {
  int interface = -1;
  unsigned char in = 0;
  unsigned char out = 0;
  int inPacket = 64;
};

BulkPipes FindBulkPipes(libusb_device* device) {
  BulkPipes found;
  libusb_config_descriptor* config = nullptr;
  if (libusb_get_active_config_descriptor(device, &config) != 0)
    return found;
  // Looks only at each interface's first alternate setting; the first interface with both a bulk
  // IN and a bulk OUT endpoint wins.
  for (int i = 0; i < config->bNumInterfaces && found.interface < 0; ++i) {
    if (config->interface[i].num_altsetting < 1)
      continue;
    const libusb_interface_descriptor& alt = config->interface[i].altsetting[0];
    BulkPipes here;
    for (int e = 0; e < alt.bNumEndpoints; ++e) {
      const libusb_endpoint_descriptor& ep = alt.endpoint[e];
      if ((ep.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) != LIBUSB_TRANSFER_TYPE_BULK)
        continue;
      if ((ep.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_IN) {
        if (!here.in) {
          here.in = ep.bEndpointAddress;
          // At least 64, so the buffer always holds a full chunk; a 512-byte high-speed endpoint
          // gives a 512-byte buffer.
          here.inPacket = std::max<int>(ep.wMaxPacketSize, 64);
        }
      } else if (!here.out) {
        here.out = ep.bEndpointAddress;
      }
    }
    if (here.in && here.out) {
      here.interface = alt.bInterfaceNumber;
      found = here;
    }
  }
  libusb_free_config_descriptor(config);
  return found;
}

class LibusbPipes : public UsbPipes {
 public:
  LibusbPipes(libusb_device_handle* handle, BulkPipes pipes)
      : handle_(handle), pipes_(pipes), pending_(static_cast<size_t>(pipes.inPacket)) {}

  ~LibusbPipes() override {
    libusb_release_interface(handle_, pipes_.interface);
    libusb_close(handle_);
  }

  int Read(uint8_t* buf, size_t size, int timeoutMs) override {
    if (gone_.load())
      return -1;
    // A device packet larger than a chunk is handed out over several reads.
    if (pendingPos_ >= pendingCount_) {
      int got = 0;
      int result = libusb_bulk_transfer(handle_, pipes_.in, pending_.data(),
                                        static_cast<int>(pending_.size()), &got,
                                        static_cast<unsigned>(std::max(timeoutMs, 1)));
      if (result == LIBUSB_ERROR_NO_DEVICE)
        return Gone();
      if (result == LIBUSB_ERROR_PIPE && ClearHalt(pipes_.in) == LIBUSB_ERROR_NO_DEVICE)
        return Gone();
      // A time-out with nothing received falls through with pendingCount_ 0 and returns 0. Data
      // from a partly failed transfer is still handed out.
      if (result != 0 && result != LIBUSB_ERROR_TIMEOUT && got == 0) {
        // Repeated at once by the reader; keep a failing device from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return 0;
      }
      pendingPos_ = 0;
      pendingCount_ = static_cast<size_t>(got);
    }
    size_t n = std::min({size, kUsbChunk, pendingCount_ - pendingPos_});
    std::memcpy(buf, pending_.data() + pendingPos_, n);
    pendingPos_ += n;
    return static_cast<int>(n);
  }

  long Write(const char* data, size_t size, int timeoutMs, bool all) override {
    if (gone_.load())
      return -1;
    size_t done = 0;
    // A halted pipe takes nothing until the halt is cleared: once is a
    // hiccup of the device, a second halt in one write its refusal.
    bool haltCleared = false;
    // Each pass sends the whole remainder. Bytes sent before an error or time-out are counted
    // first, so the count returned includes them.
    while (done < size) {
      int sent = 0;
      int result = libusb_bulk_transfer(
          handle_, pipes_.out, reinterpret_cast<unsigned char*>(const_cast<char*>(data + done)),
          static_cast<int>(size - done), &sent, static_cast<unsigned>(timeoutMs));
      done += static_cast<size_t>(std::max(sent, 0));
      if (result == LIBUSB_ERROR_NO_DEVICE)
        return Gone();
      // On the first halt, a successful clear retries the remainder. A failed clear, or a second
      // halt, falls through to return -1.
      if (result == LIBUSB_ERROR_PIPE && !haltCleared) {
        haltCleared = true;
        const int cleared = ClearHalt(pipes_.out);
        if (cleared == LIBUSB_ERROR_NO_DEVICE)
          return Gone();
        if (cleared == 0)
          continue;
      }
      // A time-out returns the partial count. With `all` false, the first successful transfer ends
      // the write.
      if (result == LIBUSB_ERROR_TIMEOUT || (result == 0 && !all))
        break;
      if (result != 0)
        return -1;
    }
    return static_cast<long>(done);
  }

  // Reads time out every poll, so the reader sees its flag without help.
  void Interrupt() override {}

 private:
  int ClearHalt(unsigned char endpoint) { return libusb_clear_halt(handle_, endpoint); }

  // gone_ is never reset, so every later Read or Write returns -1 without touching the device.
  int Gone() {
    gone_.store(true);
    return -1;
  }

  libusb_device_handle* handle_;
  BulkPipes pipes_;
  std::vector<unsigned char> pending_;
  size_t pendingPos_ = 0;
  size_t pendingCount_ = 0;
  std::atomic<bool> gone_{false};
};

class LibusbDevice : public UsbDevice {
 public:
  // Opens and closes the device for real, so a permission problem is reported as absent, with the
  // permission notice set.
  bool Present(std::string& notice) override {
    libusb_device_handle* handle = OpenCalculator(notice);
    if (!handle)
      return false;
    libusb_close(handle);
    return true;
  }

  std::shared_ptr<UsbPipes> Open(std::string& notice) override {
    libusb_device_handle* handle = OpenCalculator(notice);
    if (!handle)
      return nullptr;
    BulkPipes pipes = FindBulkPipes(libusb_get_device(handle));
    if (pipes.interface < 0) {
      notice = Tr(text::kUsbNotACalculator);
      libusb_close(handle);
      return nullptr;
    }
    // Auto-detach lets the claim succeed while a kernel driver holds the interface; libusb
    // reattaches that driver when the interface is released.
    libusb_set_auto_detach_kernel_driver(handle, 1);
    int result = libusb_claim_interface(handle, pipes.interface);
    if (result != 0) {
      if (result == LIBUSB_ERROR_BUSY)
        notice = Tr(text::kUsbInUse);
      else if (result == LIBUSB_ERROR_ACCESS)
        notice = UsbPermissionNotice();
      libusb_close(handle);
      return nullptr;
    }
    // The pipes now own the handle and the claimed interface; their destructor releases and closes
    // both.
    return std::make_shared<LibusbPipes>(handle, pipes);
  }
};

}  // namespace

std::unique_ptr<UsbDevice> MakeLibusbDevice() {
  return std::make_unique<LibusbDevice>();
}

}  // namespace tessel
