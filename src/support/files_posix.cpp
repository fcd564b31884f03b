#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "support/native_file.h"

namespace tessel::native {
namespace {

int Descriptor(FileHandle file) {
  return static_cast<int>(file);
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

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int IsAFolderError() {
  return EISDIR;
}

FileHandle CreateNew(const std::string& path, const std::string& like, int& error, bool& exists) {
  // Keep the permissions of a file we replace; a new file gets the usual ones.
  mode_t mode = 0666;
  struct stat existing {};
  const bool replacing = ::stat(like.c_str(), &existing) == 0;
  if (replacing)
    mode = existing.st_mode & 07777;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) {
    error = errno;
    exists = errno == EEXIST;
    return kNoFile;
  }
  if (replacing)
    ::fchmod(fd, mode);  // open() applied the umask
  return fd;
}

FileHandle OpenToRead(const std::string& path, int& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    error = errno;
  return fd < 0 ? kNoFile : fd;
}

long Read(FileHandle file, char* buf, size_t size, int& error) {
  for (;;) {
    ssize_t n = ::read(Descriptor(file), buf, size);
    if (n >= 0)
      return static_cast<long>(n);
    if (errno != EINTR) {
      error = errno;
      return -1;
    }
  }
}

bool WriteAll(FileHandle file, std::string_view data, int& error) {
  while (!data.empty()) {
    ssize_t n = ::write(Descriptor(file), data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      error = errno;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

int FlushAndClose(FileHandle file) {
  int err = ::fsync(Descriptor(file)) == 0 ? 0 : errno;
  if (::close(Descriptor(file)) != 0 && err == 0)
    err = errno;
  return err;
}

void Close(FileHandle file) {
  ::close(Descriptor(file));
}

int ReplaceDurably(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    return errno;
  return SyncFolderOf(to);
}

void Remove(const std::string& path) {
  ::unlink(path.c_str());
}

std::string ErrorText(int error) {
  return std::strerror(error);
}

std::string ProgramPath() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

}  // namespace tessel::native
