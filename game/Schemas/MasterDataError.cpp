/*
 * Joins file, row, field and problem into the one line of text that the exception hands out
 * through what().
 */
#include "game/Schemas/MasterDataError.h"

#include <string>

namespace Brindle::Schemas {

namespace {

std::string Compose(const std::filesystem::path& file, std::string_view row, std::string_view field,
                    std::string_view problem) {
  std::string message = file.string() + ": ";
  // An empty row or field drops its whole segment, so a fault of the file itself reads "file:
  // problem".
  if (!row.empty()) message.append(row).append(": ");
  if (!field.empty()) message.append("field \"").append(field).append("\": ");
  message.append(problem);
  return message;
}

}  // namespace

MasterDataError::MasterDataError(const std::filesystem::path& file, std::string_view row,
                                 std::string_view field, std::string_view problem)
    : std::runtime_error(Compose(file, row, field, problem)) {}

}  // namespace Brindle::Schemas
