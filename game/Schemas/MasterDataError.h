#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Brindle::Schemas {

// A fault in the authored master data. Its message is one line naming the file, the row and the
// field, e.g. `data/masterdata/MasterDataM.json: stage row 12: field "day": days must be consecutive`.
class MasterDataError : public std::runtime_error {
 public:
  // A fault of field in the row described by row ("stage row 12"); either may be empty.
  MasterDataError(const std::filesystem::path& file, std::string_view row, std::string_view field,
                  std::string_view problem);
};

}  // namespace Brindle::Schemas
