/*
 * Derives a saved file's name and path from a received Pakett. The name is read from the data's
 * header bytes, cleaned into a single plain name and placed in the folder under a numbered variant
 * when the first choice is taken.
 */
#include "controller/pakett_name.h"

#include <filesystem>

#include "support/files.h"
#include "support/portable_names.h"

namespace tessel {

std::string PakettName(const ByteString& data) {
  if (data.size() > 9) {
    const auto n = static_cast<unsigned char>(data[8]);
    // data.size() > 9 guarantees at least one name byte; substr stops at the data's end when n
    // runs past it.
    if (n > 0 && n < 36)
      return data.substr(9, n);
  }
  return "untitled";
}

std::string SafeFileName(const std::string& name) {
  std::string safe;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unsafe = c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
    safe += unsafe ? '_' : c;
  }
  // Only the first dot is replaced, so "..x" becomes "_.x".
  if (!safe.empty() && safe[0] == '.')
    safe[0] = '_';
  safe = PortableFileName(safe);
  return safe.empty() ? "untitled" : safe;
}

std::string UnusedPath(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  // The number goes before the extension, so the file keeps its type; the
  // dot of a hidden name starts no extension.
  const size_t dot = name.rfind('.');
  // ".profile" has its dot at 0, so it becomes ".profile-2", not "-2.profile".
  const bool hasExtension = dot != std::string::npos && dot > 0;
  const std::string stem = hasExtension ? name.substr(0, dot) : name;
  const std::string extension = hasExtension ? name.substr(dot) : std::string();
  std::string path = JoinPath(folder, name);
  // symlink_status counts a link, even a dangling one, as taken. "PROG.PAK" and "PROG-2.PAK"
  // existing yields "PROG-3.PAK".
  for (int n = 2; fs::exists(fs::symlink_status(PathFromUtf8(path))); ++n)
    path = JoinPath(folder, stem + "-" + std::to_string(n) + extension);
  return path;
}

}  // namespace tessel
