/*
 * Creates a uniquely named folder with mkdtemp and deletes it, with everything inside it, on
 * destruction.
 */
#include "testlib/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>

namespace tessel::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessel-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data()))
    throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Owner permissions are added back on the folder first, so a test that removed them does not
  // stop remove_all. The error codes keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

}  // namespace tessel::testing
