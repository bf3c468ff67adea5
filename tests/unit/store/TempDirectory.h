#pragma once

#include <filesystem>

// A fresh directory under the system temp dir for one test, removed with everything in it afterwards.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  // The directory's path.
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};
