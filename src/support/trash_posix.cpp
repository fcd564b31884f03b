#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "support/ticks.h"
#include "support/trash.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;

struct Trash {
  fs::path root;      // holds files/ and info/
  fs::path pathBase;  // the info file's Path= is relative to this; empty: absolute
};

struct TrashFailure {
  std::string reason;
};

[[noreturn]] void Fail(const fs::path&, const std::string& reason) {
  throw TrashFailure{reason};
}

dev_t DeviceOf(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_dev : static_cast<dev_t>(-1);
}

fs::path HomeTrash() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return fs::path(data) / "Trash";
  const char* home = std::getenv("HOME");
  if (!home || *home != '/')
    return {};
  return fs::path(home) / ".local" / "share" / "Trash";
}

// The top of the file system that holds path: the last folder up before the device changes.
fs::path TopOf(const fs::path& path) {
  const dev_t device = DeviceOf(path);
  fs::path top = path.parent_path();
  while (top.has_relative_path() && DeviceOf(top.parent_path()) == device) top = top.parent_path();
  return top;
}

bool MakeFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec);
}

bool Usable(const Trash& trash) {
  return MakeFolder(trash.root / "files") && MakeFolder(trash.root / "info");
}

// The home trash, or the per-user trash at the top of path's own file system,
// so that the move is a rename and never a copy.
Trash TrashFor(const fs::path& path) {
  const fs::path home = HomeTrash();
  fs::path existing = home;  // the home trash may not be there yet
  std::error_code ec;
  while (existing.has_relative_path() && !fs::exists(fs::symlink_status(existing, ec)))
    existing = existing.parent_path();
  if (!home.empty() && DeviceOf(existing) == DeviceOf(path))
    return {home, {}};
  const fs::path top = TopOf(path);
  return {top / (".Trash-" + std::to_string(::getuid())), top};
}

std::string PercentEncoded(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-_.~", c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string DeletionDate() {
  const std::tm local = LocalTimeNow();
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
  return stamp;
}

// Claims a free name in info/ by creating its .trashinfo exclusively; the
// name then is ours also when another program trashes at the same moment.
std::string ClaimName(const Trash& trash, const fs::path& path, const std::string& info) {
  const std::string stem = path.filename().string();
  for (int n = 1; n < 10000; ++n) {
    const std::string name = n == 1 ? stem : stem + "." + std::to_string(n);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(trash.root / "files" / name, ec)))
      continue;
    const fs::path infoFile = trash.root / "info" / (name + ".trashinfo");
    int fd = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST)
        continue;
      Fail(path, std::string("its record in ") + infoFile.string() + " cannot be made (" +
                     std::strerror(errno) + ")");
    }
    const bool written = ::write(fd, info.data(), info.size()) == static_cast<ssize_t>(info.size());
    ::close(fd);
    if (!written) {
      fs::remove(infoFile, ec);
      Fail(path, "its record in " + infoFile.string() + " cannot be written");
    }
    return name;
  }
  Fail(path, "the trash holds too many items of that name");
}

std::string TrashOrThrow(const std::string& pathText);

}  // namespace

TrashResult MoveIntoTrash(const std::string& pathText) {
  try {
    return {.moved = true, .where = TrashOrThrow(pathText), .reason = {}};
  } catch (const TrashFailure& failure) {
    return {.moved = false, .where = {}, .reason = failure.reason};
  }
}

namespace {

std::string TrashOrThrow(const std::string& pathText) {
  std::error_code ec;
  const fs::path path = fs::absolute(fs::path(pathText), ec).lexically_normal();
  if (ec || !fs::exists(fs::symlink_status(path, ec)))
    Fail(path, "it does not exist");
  const Trash trash = TrashFor(path);
  if (!Usable(trash))
    Fail(path, "no trash folder can be made at " + trash.root.string());
  const std::string recorded =
      trash.pathBase.empty() ? path.string() : path.lexically_relative(trash.pathBase).string();
  const std::string info =
      "[Trash Info]\nPath=" + PercentEncoded(recorded) + "\nDeletionDate=" + DeletionDate() + "\n";
  const std::string name = ClaimName(trash, path, info);
  const fs::path target = trash.root / "files" / name;
  if (::rename(path.c_str(), target.c_str()) != 0) {
    const int err = errno;
    fs::remove(trash.root / "info" / (name + ".trashinfo"), ec);
    Fail(path, std::strerror(err));
  }
  return target.string();
}

}  // namespace
}  // namespace tessel
