/*
 * Reads and writes whole files by UTF-8 path through the native file layer. SaveStreamToFile is
 * the single writer: it creates a randomly named, dot-prefixed temporary file beside the target
 * and lets a producer callback write chunks into it. It then flushes the file and hands it to
 * ReplaceDurably, removing the temporary on any failure. SaveStringToFile and CopyFileSafely are
 * producers over it, and LoadFileToString reads a file in 64 KiB chunks. Each failure is thrown as
 * an Error with a translated message naming the file.
 */
#include "support/files.h"
#include "support/string_table.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "support/native_file.h"

namespace tessel {
namespace {

[[noreturn]] void ThrowSystemError(Text action, const std::string& fileName, int err) {
  throw Error(Tr(action, {fileName, native::ErrorText(err)}));
}

// For the target /d/NOTES.TXT this gives /d/.NOTES.TXT.tessel-<8 hex digits>; the generator is per
// thread, so concurrent saves never share one engine.
std::string TemporaryNameBeside(const std::string& fileName) {
  static thread_local std::mt19937 random{std::random_device{}()};
  const std::filesystem::path target = PathFromUtf8(fileName);
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
  return Utf8(target.parent_path() /
              PathFromUtf8("." + Utf8(target.filename()) + ".tessel-" + suffix));
}

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  // Goes through u8string so the bytes are taken as UTF-8, not in the local narrow encoding.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return Utf8(PathFromUtf8(folder) / PathFromUtf8(name));
}

std::string ExeDir() {
  const std::string program = native::ProgramPath();
  // Falls back to the working directory when the native layer reports no program path.
  return program.empty() ? Utf8(std::filesystem::current_path())
                         : Utf8(PathFromUtf8(program).parent_path());
}

void SaveStringToFile(std::string_view data, const std::string& fileName) {
  SaveStreamToFile(fileName, [data](const WriteChunk& write) { write(data); });
}

void SaveStreamToFile(const std::string& fileName,
                      const std::function<void(const WriteChunk& write)>& produce) {
  if (fileName.empty())
    throw Error(Tr(text::kNoFileName));
  if (native::IsFolder(fileName))
    ThrowSystemError(text::kCannotWrite, fileName, native::IsAFolderError());
  std::string temporary;
  native::FileHandle file = native::kNoFile;
  // Up to 16 names are tried; only a name collision (exists) earns another try, and any other
  // error ends the save at once.
  for (int attempt = 0; attempt < 16 && file == native::kNoFile; ++attempt) {
    temporary = TemporaryNameBeside(fileName);
    int error = 0;
    bool exists = false;
    file = native::CreateNew(temporary, fileName, error, exists);
    if (file == native::kNoFile && !exists)
      ThrowSystemError(text::kCannotWrite, fileName, error);
    if (file == native::kNoFile && attempt == 15)
      ThrowSystemError(text::kCannotWrite, fileName, error);
  }

  try {
    produce([file, &fileName](std::string_view chunk) {
      int error = 0;
      if (!native::WriteAll(file, chunk, error))
        ThrowSystemError(text::kCannotWrite, fileName, error);
    });
  } catch (...) {
    // A failed write or producer leaves no temporary file behind and the target untouched.
    native::Close(file);
    native::Remove(temporary);
    throw;
  }
  // The target is replaced only after the data have been flushed and closed without error.
  int err = native::FlushAndClose(file);
  if (err == 0)
    err = native::ReplaceDurably(temporary, fileName);
  if (err != 0) {
    native::Remove(temporary);
    ThrowSystemError(text::kCannotWrite, fileName, err);
  }
}

void CopyFileSafely(const std::string& source, const std::string& target) {
  int error = 0;
  native::FileHandle in = native::OpenToRead(source, error);
  if (in == native::kNoFile)
    ThrowSystemError(text::kCannotOpen, source, error);
  // The source stays open across the whole save and is closed on both the normal and the failure
  // path.
  try {
    SaveStreamToFile(target, [in, &source](const WriteChunk& write) {
      std::string chunk(1 << 16, '\0');
      for (;;) {
        int readError = 0;
        const long n = native::Read(in, chunk.data(), chunk.size(), readError);
        if (n < 0)
          ThrowSystemError(text::kCannotRead, source, readError);
        if (n == 0)
          break;
        write(std::string_view(chunk.data(), static_cast<size_t>(n)));
      }
    });
  } catch (...) {
    native::Close(in);
    throw;
  }
  native::Close(in);
}

ByteString LoadFileToString(const std::string& fileName) {
  int error = 0;
  native::FileHandle file = native::OpenToRead(fileName, error);
  if (file == native::kNoFile)
    ThrowSystemError(text::kCannotOpen, fileName, error);
  ByteString contents;
  char chunk[65536];
  for (;;) {
    const long n = native::Read(file, chunk, sizeof chunk, error);
    if (n < 0) {
      native::Close(file);
      ThrowSystemError(text::kCannotRead, fileName, error);
    }
    if (n == 0)
      break;
    contents.append(chunk, static_cast<size_t>(n));
  }
  native::Close(file);
  return contents;
}

}  // namespace tessel
