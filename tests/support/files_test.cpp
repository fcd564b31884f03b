/*
 * Checks the file helpers on a real temporary folder: byte-exact saves and loads, and saves or
 * copies that fail leaving the old file and no temporary. Each failure case is checked by listing
 * the folder's names. A forked child with a file-size limit makes a write fail mid-way and pipes
 * the resulting error text back. Other cases check that errors name the file and that replaced
 * files keep their permissions.
 */
#include "support/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "testlib/temp_dir.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;

// The middle case is given 17 bytes explicitly so its NUL and the bytes after it are kept.
TEST(Files, SaveAndLoadKeepEveryByte) {
  testing::TempDir dir;
  const std::string cases[] = {
      std::string(),
      std::string("line\r\nnext\r\n\0tail", 17),
      std::string(100000, '\xff'),
  };
  for (const auto& data : cases) {
    SaveStringToFile(data, dir / "f.bin");
    EXPECT_EQ(LoadFileToString(dir / "f.bin"), data);
    // The size check catches a file left longer than what was saved.
    EXPECT_EQ(fs::file_size(dir / "f.bin"), data.size());
  }
}

TEST(Files, EmptySaveEmptiesAnExistingFile) {
  testing::TempDir dir;
  SaveStringToFile("old contents", dir / "f.txt");
  // An empty save must truncate the old file, not leave it alone.
  SaveStringToFile("", dir / "f.txt");
  EXPECT_EQ(fs::file_size(dir / "f.txt"), 0u);
}

// Sorted leaf names only, so the result does not depend on directory order and any left-over
// temporary shows up as an extra name.
std::vector<std::string> Leaves(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A file-size limit makes the write itself fail, as a full disk would, and
// holds for root too.
TEST(Files, FailedWriteLeavesTheOldFileAndNoTemporary) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder)> save;  // writes 1000 bytes over keep.txt
  };
  const Case cases[] = {{"bytes in memory",
                         [](const fs::path& folder) {
                           SaveStringToFile(std::string(1000, 'n'), folder / "keep.txt");
                         }},
                        {"a copy", [](const fs::path& folder) {
                           CopyFileSafely(folder / "source.bin", folder / "keep.txt");
                         }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    SaveStringToFile("precious", dir / "keep.txt");
    SaveStringToFile(std::string(1000, 'n'), dir / "source.bin");
    // The pipe carries the child's outcome back: "saved", or the error text it caught.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // Forking confines the size limit and the ignored signal to the child, leaving the test
    // process's own writes unaffected.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      // A 16-byte limit: "precious" was written before the fork, but a 1000-byte write goes over
      // it; with SIGXFSZ ignored, the write fails with EFBIG instead of ending the child.
      struct rlimit limit {
        16, 16
      };
      ::setrlimit(RLIMIT_FSIZE, &limit);
      std::string message = "saved";
      try {
        c.save(dir.path());
      } catch (const Error& e) {
        message = e.what();
      }
      (void)!::write(pipeFds[1], message.data(), message.size());
      ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string message;
    char buf[256];
    // The parent closed its write end first, so read reaches end of file once the child exits.
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) message.append(buf, n);
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_NE(message.find("keep.txt"), std::string::npos) << message;
    // "File too large" is the system's text for EFBIG, so the error must carry the system's reason
    // as well as the name.
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_EQ(LoadFileToString(dir / "keep.txt"), "precious");
    EXPECT_EQ(Leaves(dir.path()), (std::vector<std::string>{"keep.txt", "source.bin"}));
  }
}

TEST(Files, ACopyIsWholeAndMadeInPieces) {
  testing::TempDir dir;
  // Five full 65536-byte spans and a 123-byte tail.
  std::string big(5 * 65536 + 123, '\0');
  // Adding i / 65536 makes the spans differ: byte 0 is 0 while byte 65536 is 1, so a span written
  // twice or at the wrong offset shows.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 65536);
  SaveStringToFile(big, dir / "big.bin");
  SaveStringToFile("old", dir / "copy.bin");
  ::chmod((dir / "copy.bin").c_str(), 0640);
  CopyFileSafely(dir / "big.bin", dir / "copy.bin");
  // EXPECT_TRUE with == keeps a failure from printing two strings of over 300 KB.
  EXPECT_TRUE(LoadFileToString(dir / "copy.bin") == big);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "copy.bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file it replaced kept its permissions
  EXPECT_EQ(Leaves(dir.path()), (std::vector<std::string>{"big.bin", "copy.bin"}));
}

TEST(Files, ACopyFromAMissingFileNamesItAndWritesNothing) {
  testing::TempDir dir;
  try {
    CopyFileSafely(dir / "missing.bin", dir / "copy.bin");
    // Reached only if the copy did not throw.
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("missing.bin"), std::string::npos) << e.what();
  }
  // Not even a temporary may be left for a copy whose source is missing.
  EXPECT_TRUE(Leaves(dir.path()).empty());
}

TEST(Files, AProducerThatFailsLeavesTheOldFileAndNoTemporary) {
  testing::TempDir dir;
  SaveStringToFile("precious", dir / "keep.txt");
  EXPECT_THROW(SaveStreamToFile(dir / "keep.txt",
                                [](const WriteChunk& write) {
                                  write("half of it");
                                  throw Error("the source went away");
                                }),
               Error);
  EXPECT_EQ(LoadFileToString(dir / "keep.txt"), "precious");
  EXPECT_EQ(Leaves(dir.path()), std::vector<std::string>{"keep.txt"});
}

TEST(Files, SaveIntoAMissingFolderFails) {
  testing::TempDir dir;
  // Both missing levels of the folder must make the save throw rather than be created.
  EXPECT_THROW(SaveStringToFile("x", dir / "no/such/file"), Error);
}

TEST(Files, SaveOntoAFolderFailsAndKeepsIt) {
  testing::TempDir dir;
  fs::create_directory(dir / "sub");
  // A folder in the target's place must survive a failed save.
  EXPECT_THROW(SaveStringToFile("x", dir / "sub"), Error);
  EXPECT_TRUE(fs::is_directory(dir / "sub"));
  EXPECT_EQ(Leaves(dir.path()), std::vector<std::string>{"sub"});
}

TEST(Files, LoadOfAMissingFileNamesIt) {
  testing::TempDir dir;
  try {
    LoadFileToString(dir / "missing.bin");
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("missing.bin"), std::string::npos);
  }
}

TEST(Files, ReplacedFileKeepsItsPermissions) {
  testing::TempDir dir;
  SaveStringToFile("a", dir / "f");
  ::chmod((dir / "f").c_str(), 0640);
  SaveStringToFile("b", dir / "f");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "f").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(Files, ExeDirHasNoTrailingSeparator) {
  std::string dir = ExeDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_NE(dir.back(), '/');
  // The test binary's folder must hold test_support, so the path is the real executable's folder.
  EXPECT_TRUE(fs::exists(fs::path(dir) / "test_support"));
}

}  // namespace
}  // namespace tessel
