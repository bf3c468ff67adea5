#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Brindle::Schemas {

// Reads the fields of one JSON object of a master data file with their types checked. Every fault
// raises a MasterDataError naming the file, the row and the field.
class MasterDataRowReader {
 public:
  // A reader of row, which sits in file at the place described by where ("stage row 3"; empty for
  // the file's top level).
  MasterDataRowReader(const nlohmann::json& row, std::filesystem::path file, std::string where);

  // The field as a 32-bit integer.
  std::int32_t Int(std::string_view field);
  // The field as a finite number.
  float Number(std::string_view field);
  // The field as text.
  std::string String(std::string_view field);
  // The field itself, which must be an array.
  const nlohmann::json& Array(std::string_view field);
  // Raises an error for the first field that no read has asked for (a misspelt column, say).
  void RejectUnknownFields() const;
  // Raises the error for field with the given problem.
  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

  // The authored field name of a schema property: its first letter in lower case ("DustBox" -> "dustBox").
  static std::string FieldNameOf(std::string_view propertyName);

 private:
  const nlohmann::json& Field(std::string_view field);

  const nlohmann::json& _row;
  std::filesystem::path _file;
  std::string _where;
  std::set<std::string, std::less<>> _read;
};

}  // namespace Brindle::Schemas
