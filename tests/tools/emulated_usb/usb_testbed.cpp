/*
 * Makes umockdev's preload library present in the process and keeps one umockdev testbed for the
 * whole process. RunWithUmockdevPreload runs first: it restarts the program with LD_PRELOAD set
 * when the library is missing. Get then creates the testbed on first use and frees it at exit.
 * Device numbers and ports come from two counters guarded by a single mutex.
 */
#include "tools/emulated_usb/usb_testbed.h"

#include <umockdev.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace tessel::testing {
namespace {

constexpr const char* kPreload = "libumockdev-preload.so.0";

// The sanitizer runtime this program was linked with, if any: it has to stay
// the first library loaded, ahead of umockdev's.
std::string SanitizerRuntime() {
  // Each mapping line ends with the path of the mapped file, which starts at its first slash; a
  // line with no slash maps no file and is skipped.
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const size_t slash = line.find('/');
    if (slash == std::string::npos)
      continue;
    const std::string path = line.substr(slash);
    for (const char* runtime : {"/libasan.so", "/libtsan.so"})
      if (path.find(runtime) != std::string::npos)
        return path;
  }
  return {};
}

std::mutex counterMutex;

}  // namespace

bool UmockdevPreloaded() {
  const char* preload = std::getenv("LD_PRELOAD");
  return preload && std::string(preload).find("libumockdev-preload") != std::string::npos;
}

void RunWithUmockdevPreload(char** argv) {
  // Once the library is preloaded, which is the case in the restarted run, execv is not called
  // again, so the restart cannot loop.
  if (UmockdevPreloaded())
    return;
  std::string preload = kPreload;
  const std::string runtime = SanitizerRuntime();
  // With a sanitizer, the preload list is its runtime, then umockdev's library, then any preloads
  // that were already set.
  if (!runtime.empty())
    preload = runtime + ":" + preload;
  if (runtime.find("/libtsan.so") != std::string::npos) {
    const char* options = std::getenv("TSAN_OPTIONS");
    // The build-time suppressions file is added to any TSAN_OPTIONS already set, so the user's own
    // options stay in force.
    const std::string more = std::string(options ? options : "") +
                             " suppressions=" TESSEL_EMULATED_USB_TSAN_SUPPRESSIONS;
    ::setenv("TSAN_OPTIONS", more.c_str(), 1);
  }
  if (const char* before = std::getenv("LD_PRELOAD"); before && *before)
    preload += std::string(":") + before;
  ::setenv("LD_PRELOAD", preload.c_str(), 1);
  ::execv("/proc/self/exe", argv);
  std::perror("Cannot start this program again with umockdev's preload library");
  std::fprintf(stderr, "Install umockdev (tools/setup-debian test) and run it again.\n");
  std::exit(2);
}

UsbTestbed& UsbTestbed::Get() {
  // Kept to the end, as libusb may look at it until then; its folder goes at exit.
  static UsbTestbed* testbed = [] {
    auto* made = new UsbTestbed();
    // A capture-less lambda can serve as an atexit function, so it reaches the testbed through
    // Get; by then the static is set.
    std::atexit([] { g_object_unref(Get().testbed_); });
    return made;
  }();
  return *testbed;
}

UsbTestbed::UsbTestbed() : testbed_(umockdev_testbed_new()) {}

std::string UsbTestbed::Root() const {
  gchar* root = umockdev_testbed_get_root_dir(testbed_);
  std::string text = root;
  g_free(root);
  return text;
}

int UsbTestbed::NextDeviceNumber() {
  // Callers on different threads share one mutex, so two devices never get the same number.
  std::lock_guard lock(counterMutex);
  return nextDevice_++;
}

int UsbTestbed::NextPort() {
  std::lock_guard lock(counterMutex);
  return nextPort_++;
}

}  // namespace tessel::testing
