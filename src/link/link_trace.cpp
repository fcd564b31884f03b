/*
 * Writes one hex-and-ASCII line per link read or write to a sink chosen once, from TESSEL_TRACE,
 * on first use. LinkTraceOn caches whether that sink exists, and a mutex keeps lines written from
 * different threads whole.
 */
#include "link/link_trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "support/ticks.h"

namespace tessel {
namespace {

struct TraceSink {
  std::FILE* file = nullptr;
  std::mutex mutex;

  TraceSink() {
    const char* target = std::getenv("TESSEL_TRACE");
    if (!target || !*target)
      return;
    if (std::strcmp(target, "1") == 0 || std::strcmp(target, "stderr") == 0) {
      file = stderr;
      return;
    }
    // Appends ("a") with close-on-exec ("e"); a file that cannot be opened falls back to stderr
    // rather than turning tracing off.
    file = std::fopen(target, "ae");
    if (!file) {
      std::fprintf(stderr, "tessel: cannot write the link trace to %s; tracing to stderr\n",
                   target);
      file = stderr;
    }
  }
};

TraceSink& Sink() {
  static TraceSink sink;
  return sink;
}

}  // namespace

bool LinkTraceOn() {
  static const bool on = Sink().file != nullptr;
  return on;
}

void TraceLinkBytes(const char* direction, const char* data, size_t size) {
  static const char kHex[] = "0123456789abcdef";
  TraceSink& sink = Sink();
  if (!sink.file)
    return;
  std::string line;
  line.reserve(size * 4 + 48);
  char head[48];
  // Example: a 3-byte read gives the tick in ten columns, "R", the size right-aligned in four
  // columns with a colon, three hex pairs, then the bytes between bars, with unprintable ones
  // shown as dots.
  std::snprintf(head, sizeof head, "%10u %s %4zu:", GetTickCount(), direction, size);
  line += head;
  for (size_t i = 0; i < size; ++i) {
    auto byte = static_cast<unsigned char>(data[i]);
    line += ' ';
    line += kHex[byte >> 4];
    line += kHex[byte & 15];
  }
  line += "  |";
  for (size_t i = 0; i < size; ++i) {
    auto byte = static_cast<unsigned char>(data[i]);
    line += byte >= 0x20 && byte < 0x7f ? static_cast<char>(byte) : '.';
  }
  line += "|\n";
  std::lock_guard lock(sink.mutex);
  std::fwrite(line.data(), 1, line.size(), sink.file);
  std::fflush(sink.file);
}

}  // namespace tessel
