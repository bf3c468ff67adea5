#include "game/Schemas/MasterDataJson.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/platform/RegularFile.h"
#include "game/Schemas/MasterDataError.h"

namespace Brindle::Schemas {

namespace {

// The authored tables are tens of kilobytes; a file this large is not one of them.
constexpr std::uintmax_t MaxMasterDataBytes = 16 * 1024 * 1024;
// The parser's code for a number out of the range of a double.
constexpr int NumberOverflow = 406;

using Json = nlohmann::json;
using DomBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// Builds the document as the library's own parser does, and keeps the path to the value being read
// (keys of objects, positions in arrays) so that a fault inside a value can name its row and field.
class PlaceTrackingBuilder {
 public:
  explicit PlaceTrackingBuilder(Json& result) : _builder(result, true) {}

  bool null() { return Value(), _builder.null(); }
  bool boolean(bool value) { return Value(), _builder.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return Value(), _builder.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Value(), _builder.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return Value(), _builder.number_float(value, text);
  }
  bool string(Json::string_t& value) { return Value(), _builder.string(value); }
  bool binary(Json::binary_t& value) { return Value(), _builder.binary(value); }
  bool start_object(std::size_t size) {
    Value();
    _path.emplace_back(std::string());
    return _builder.start_object(size);
  }
  bool key(Json::string_t& name) {
    _path.back() = name;
    return _builder.key(name);
  }
  bool end_object() {
    _path.pop_back();
    return _builder.end_object();
  }
  bool start_array(std::size_t size) {
    Value();
    _path.emplace_back(std::size_t{0});
    return _builder.start_array(size);
  }
  bool end_array() {
    _path.pop_back();
    return _builder.end_array();
  }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    // The value that failed was never delivered: count it, so its array position is right. The builder
    // throws the library's exception.
    Value();
    _errorId = error.id;
    return _builder.parse_error(position, token, error);
  }

  // The table, row and field of the value read last, for an error message.
  void Describe(std::string_view topLevelRow, std::string& row, std::string& field) const {
    std::string table(topLevelRow);
    for (std::size_t i = 0; i < _path.size(); ++i) {
      if (const auto* name = std::get_if<std::string>(&_path[i])) {
        if (row.empty()) {
          table = *name;
        } else if (field.empty()) {
          field = *name;
        }
      } else if (row.empty()) {
        // The position was advanced past the value it names.
        row = MasterDataRowName(table, std::get<std::size_t>(_path[i]) - 1);
      }
    }
    if (row.empty()) field = table == topLevelRow ? "" : table;
  }
  int ErrorId() const { return _errorId; }

 private:
  // A value begins: inside an array, it takes the next position.
  void Value() {
    if (_path.empty()) return;
    if (auto* position = std::get_if<std::size_t>(&_path.back())) ++*position;
  }

  DomBuilder _builder;
  std::vector<std::variant<std::string, std::size_t>> _path;
  int _errorId = 0;
};

}  // namespace

std::string MasterDataRowName(std::string_view table, std::size_t position) {
  return std::string(table) + " row " + std::to_string(position + 1);
}

Json ReadMasterDataJson(const std::filesystem::path& file, std::string_view topLevelRow) {
  std::optional<std::string> text;
  try {
    text = engine::platform::ReadRegularFile(file, MaxMasterDataBytes);
  } catch (const engine::platform::FileError& error) {
    throw MasterDataError(file, "", "", error.Problem());
  }
  if (!text) throw MasterDataError(file, "", "", "cannot be read: no such file");
  Json result;
  PlaceTrackingBuilder builder(result);
  bool parsed = false;
  std::string detail;
  try {
    parsed = Json::sax_parse(*text, &builder);
  } catch (const Json::exception& error) {
    detail = error.what();
  }
  if (parsed) return result;
  if (builder.ErrorId() == NumberOverflow) {
    std::string row, field;
    builder.Describe(topLevelRow, row, field);
    throw MasterDataError(file, row, field, "the number is too large for a double");
  }
  // The library's text starts with its own error id, "[json.exception.parse_error.101] ".
  if (const std::size_t idEnd = detail.find("] "); idEnd != std::string::npos) detail.erase(0, idEnd + 2);
  throw MasterDataError(file, "", "", "invalid JSON: " + detail);
}

}  // namespace Brindle::Schemas
