/*
 * Creates a uniquely named directory on construction and deletes its tree on destruction, passing
 * error codes so that cleanup problems do not throw.
 */
#include "TempDirectory.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

TempDirectory::TempDirectory() {
  // mkdtemp replaces the X's in this string, so it holds the real path afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "store-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  _path = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code error;
  // Tests lock some folders; unlock them so that the whole tree can go.
  for (auto it = std::filesystem::recursive_directory_iterator(_path, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    // Links are skipped because permissions would follow them out of the tree.
    if (it->is_directory(error) && !it->is_symlink(error)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
    }
  }
  std::filesystem::remove_all(_path, error);
}
