/*
 * Hands out the members of one JSON object as checked C++ values, raising an error at the first
 * that is missing, mistyped or out of range. The typed getters go through Field, which also notes
 * the name in _read; RejectUnknownFields compares the object with those notes, so it belongs after
 * the last getter.
 */
#include "game/Schemas/MasterDataRowReader.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "game/Schemas/MasterDataError.h"

namespace Brindle::Schemas {

namespace {

// A short one-line description of a value: plain values as written, containers by their kind.
std::string Describe(const nlohmann::json& value) {
  return value.is_primitive() ? value.dump() : std::string(value.type_name());
}

}  // namespace

// The row is held by reference and must outlive the reader, while the file and place are the
// reader's own.
MasterDataRowReader::MasterDataRowReader(const nlohmann::json& row, std::filesystem::path file,
                                         std::string where)
    : _row(row), _file(std::move(file)), _where(std::move(where)) {
  if (!_row.is_object()) Fail("", "must be an object of fields");
}

std::int32_t MasterDataRowReader::Int(std::string_view field) {
  const nlohmann::json& value = Field(field);
  // A number written with a fraction, such as 3.0, is stored as floating point and is refused even
  // though its value is whole.
  if (!value.is_number_integer()) Fail(field, "must be an integer, found " + Describe(value));
  // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit number
  // would turn into -1 and pass the range test below.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      Fail(field, "integer out of range: " + value.dump());
    }
    return static_cast<std::int32_t>(value.get<std::uint64_t>());
  }
  const std::int64_t number = value.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    Fail(field, "integer out of range: " + value.dump());
  }
  return static_cast<std::int32_t>(number);
}

float MasterDataRowReader::Number(std::string_view field) {
  const nlohmann::json& value = Field(field);
  if (!value.is_number()) Fail(field, "must be a number, found " + Describe(value));
  const double number = value.get<double>();
  // The narrowed value is tested, because 1e39 fits a double but lies beyond the range of a float.
  if (!std::isfinite(static_cast<float>(number))) Fail(field, "number out of range: " + value.dump());
  return static_cast<float>(number);
}

std::string MasterDataRowReader::String(std::string_view field) {
  const nlohmann::json& value = Field(field);
  if (!value.is_string()) Fail(field, "must be a string, found " + Describe(value));
  return value.get<std::string>();
}

const nlohmann::json& MasterDataRowReader::Array(std::string_view field) {
  const nlohmann::json& value = Field(field);
  if (!value.is_array()) Fail(field, "must be an array of rows");
  // The reference points into the caller's JSON document and is valid no longer than that.
  return value;
}

void MasterDataRowReader::RejectUnknownFields() const {
  for (const auto& [name, value] : _row.items()) {
    if (!_read.contains(name)) Fail(name, "unknown field");
  }
}

void MasterDataRowReader::Fail(std::string_view field, std::string_view problem) const {
  throw MasterDataError(_file, _where, field, problem);
}

std::string MasterDataRowReader::FieldNameOf(std::string_view propertyName) {
  std::string name(propertyName);
  // tolower is defined only for values of unsigned char and EOF, hence the cast before the call.
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

const nlohmann::json& MasterDataRowReader::Field(std::string_view field) {
  const auto found = _row.find(field);
  // Fail does not return, so found can be dereferenced below.
  if (found == _row.end()) Fail(field, "missing");
  _read.emplace(field);
  return *found;
}

}  // namespace Brindle::Schemas
