/*
 * Reduces a directory tree to one hash string. The files are listed and sorted first, then each
 * one's name, size and content run through a single hash state, so the order of the calls shapes
 * the result.
 */
#include "engine/app/MasterDataDigest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine::app {

namespace {

// 64-bit FNV-1a: this tells data sets apart, it guards against no one.
class Fnv1a {
 public:
  void Add(std::string_view bytes) {
    for (const char byte : bytes) {
      // Through unsigned char, so a byte above 127 is not sign-extended into the hash's upper
      // bits.
      _hash ^= static_cast<unsigned char>(byte);
      _hash *= 0x100000001b3ULL;
    }
  }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(_hash));
    return text;
  }

 private:
  std::uint64_t _hash = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string MasterDataDigest(const std::filesystem::path& dataDirectory) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDirectory)) {
    // Relative paths keep the directory's own location out of the digest.
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(dataDirectory));
  }
  // Directory iteration has no specified order; sorting makes the digest repeatable.
  std::sort(files.begin(), files.end());
  Fnv1a digest;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(dataDirectory / file, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof())
      throw std::runtime_error("cannot read the master data file " + (dataDirectory / file).string());
    // The name and the length keep one file's end from passing for the next one's start.
    digest.Add(file.generic_string());
    // The explicit length matters: built from the bare literal, the view would be empty.
    digest.Add(std::string_view("\0", 1));
    digest.Add(std::to_string(content.size()));
    digest.Add(std::string_view("\0", 1));
    digest.Add(content);
  }
  return digest.Hex();
}

}  // namespace engine::app
