#include "support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace tessel {
namespace {

[[noreturn]] void ThrowSystemError(const std::string& action, const std::string& fileName,
                                   int err) {
  throw Error(action + " \"" + fileName + "\": " + std::strerror(err));
}

std::string TemporaryNameBeside(const std::string& fileName) {
  static thread_local std::mt19937 random{std::random_device{}()};
  std::filesystem::path target(fileName);
  std::string leaf = target.filename().string();
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
  return (target.parent_path() / ("." + leaf + ".tessel-" + suffix)).string();
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Flushes the folder entry of a file just renamed into place; 0 or the error.
// A file system that cannot flush a folder (EINVAL) keeps its entries
// another way, and a folder we may not open for reading cannot be flushed by
// us at all: neither makes the save fail.
int SyncFolderOf(const std::string& fileName) {
  std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  if (folder.empty())
    folder = ".";
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return 0;
  int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err == EINVAL ? 0 : err;
}

}  // namespace

std::string ExeDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec)
    return std::filesystem::current_path().string();
  return exe.parent_path().string();
}

void SaveStringToFile(std::string_view data, const std::string& fileName) {
  SaveStreamToFile(fileName, [data](const WriteChunk& write) { write(data); });
}

void SaveStreamToFile(const std::string& fileName,
                      const std::function<void(const WriteChunk& write)>& produce) {
  if (fileName.empty())
    throw Error("Cannot write a file without a name");
  // Keep the permissions of a file we replace; a new file gets the usual ones.
  mode_t mode = 0666;
  struct stat existing {};
  if (::stat(fileName.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode))
      ThrowSystemError("Cannot write", fileName, EISDIR);
    mode = existing.st_mode & 07777;
  }
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = TemporaryNameBeside(fileName);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST)
      ThrowSystemError("Cannot write", fileName, errno);
  }
  if (fd < 0)
    ThrowSystemError("Cannot write", fileName, EEXIST);
  if (existing.st_mode != 0)
    ::fchmod(fd, mode);  // open() applied the umask

  int err = 0;
  try {
    produce([fd, &fileName](std::string_view chunk) {
      if (!WriteAll(fd, chunk))
        ThrowSystemError("Cannot write", fileName, errno);
    });
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  if (::fsync(fd) != 0)
    err = errno;
  if (::close(fd) != 0 && err == 0)
    err = errno;
  if (err == 0 && ::rename(temporary.c_str(), fileName.c_str()) != 0)
    err = errno;
  if (err != 0) {
    ::unlink(temporary.c_str());
    ThrowSystemError("Cannot write", fileName, err);
  }
  err = SyncFolderOf(fileName);
  if (err != 0)
    ThrowSystemError("Cannot write", fileName, err);
}

void CopyFileSafely(const std::string& source, const std::string& target) {
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0)
    ThrowSystemError("Cannot open", source, errno);
  try {
    SaveStreamToFile(target, [in, &source](const WriteChunk& write) {
      std::string chunk(1 << 16, '\0');
      for (;;) {
        ssize_t n = ::read(in, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
          continue;
        if (n < 0)
          ThrowSystemError("Cannot read", source, errno);
        if (n == 0)
          break;
        write(std::string_view(chunk.data(), static_cast<size_t>(n)));
      }
    });
  } catch (...) {
    ::close(in);
    throw;
  }
  ::close(in);
}

ByteString LoadFileToString(const std::string& fileName) {
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    ThrowSystemError("Cannot open", fileName, errno);
  ByteString contents;
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      int err = errno;
      ::close(fd);
      ThrowSystemError("Cannot read", fileName, err);
    }
    if (n == 0)
      break;
    contents.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return contents;
}

}  // namespace tessel
