/*
 * Converts a recorded run to and from text made of one-line records. Text writes the first line,
 * the header, the stored values, the events and the end line; Load takes them back through a
 * LineReader made for the line at hand. The helpers report a bad line as std::invalid_argument,
 * which Load catches and turns into a ReplayError with the file and line number. Events need the
 * full header before them, and nothing may follow the end line. The reading and writing sides
 * share the kind tests, so a field added to one must be added to the other.
 */
#include "engine/app/ReplayFile.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Compat.h"

namespace engine::app {

namespace {

// Load compares the entire first line with this, so even a trailing space or carriage return makes
// the file no replay.
constexpr std::string_view Magic = "brindle-mart replay 1";
constexpr std::string_view End = "end";

using Kind = input::InputEvent::Kind;

// Reading and writing both use this one table, so a kind is written with the same word that brings
// it back.
const std::map<std::string_view, Kind>& KindNames() {
  static const std::map<std::string_view, Kind> names{
      {"press", Kind::Press},          {"move", Kind::Move},
      {"release", Kind::Release},      {"wheel", Kind::Wheel},
      {"touch-down", Kind::TouchDown}, {"touch-move", Kind::TouchMove},
      {"touch-up", Kind::TouchUp},
  };
  return names;
}

// Decides whether a finger number follows the event's word, in ReadEvent as in Text.
bool HasFinger(Kind kind) {
  return kind == Kind::TouchDown || kind == Kind::TouchMove || kind == Kind::TouchUp;
}

// Release and touch-up carry no position: "touch-up 3" is complete with its finger number alone.
bool HasPosition(Kind kind) {
  return kind == Kind::Press || kind == Kind::Move || kind == Kind::TouchDown || kind == Kind::TouchMove;
}

// Searches the table by value. A kind that is missing there becomes "?", which ReadEvent refuses
// as no event.
std::string_view KindName(Kind kind) {
  for (const auto& [name, value] : KindNames()) {
    if (value == kind) return name;
  }
  return "?";
}

// Nine significant digits bring every float back exactly, seventeen every double.
std::string Number(double value, int digits) {
  // The longest result at seventeen digits, such as -1.2345678901234567e-308, takes 24 characters
  // and the closing zero.
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

std::string Point(Vector2 position) {
  return Number(position.x, 9) + " " + Number(position.y, 9);
}

// Reads one line's words in turn; each failure names what was expected.
class LineReader {
 public:
  // Keeps a view only, so the line's text must outlive the reader and stay unchanged.
  explicit LineReader(std::string_view line) : _rest(line) {}

  // Skips spaces, then takes everything up to the next space. From "12 press" the first call
  // returns "12" and leaves " press". The result points into the line itself, so it stays valid
  // after later calls.
  std::string_view Word() {
    const std::size_t start = _rest.find_first_not_of(' ');
    if (start == std::string_view::npos) throw std::invalid_argument("ends early");
    _rest.remove_prefix(start);
    // Without another space, find returns npos; the minimum turns that into the length of what is
    // left.
    const std::size_t end = std::min(_rest.find(' '), _rest.size());
    const std::string_view word = _rest.substr(0, end);
    _rest.remove_prefix(end);
    return word;
  }
  // Does not move the reader on, so Done would still find this text. Callers parse it as JSON,
  // which refuses trailing text itself, and skip Done.
  std::string_view Rest() {
    const std::size_t start = _rest.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : _rest.substr(start);
  }
  // Both bounds are included. The number must fill the whole word: "12x" stops before the x and is
  // refused, and a number too large for the type comes back as an error instead of wrapping round.
  template <class Integer>
  Integer Whole(std::string_view what, Integer min, Integer max) {
    const std::string_view word = Word();
    Integer value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < min || value > max) {
      throw std::invalid_argument(std::string(what) + " \"" + std::string(word) +
                                  "\" is not a whole number from " + std::to_string(min) + " to " +
                                  std::to_string(max));
    }
    return value;
  }
  // Infinity and NaN are refused here, so the range checks of the callers only meet finite
  // numbers.
  double Real(std::string_view what) {
    const std::string_view word = Word();
    double value = 0;
    const auto [end, error] = engine::FromChars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
      throw std::invalid_argument(std::string(what) + " \"" + std::string(word) + "\" is not a number");
    }
    return value;
  }
  Vector2 Position() {
    const auto x = static_cast<float>(Real("x"));
    return Vector2{x, static_cast<float>(Real("y"))};
  }
  // Trailing spaces pass; one more word on the line does not.
  void Done() const {
    if (_rest.find_first_not_of(' ') != std::string_view::npos) {
      throw std::invalid_argument("has more than expected: \"" + std::string(_rest) + "\"");
    }
  }

 private:
  std::string_view _rest;
};

// Serves the header line and the resize event alike. Each side may be from 1 to 65536, and the
// width is read first.
ScreenSize ReadScreen(LineReader& line) {
  const int width = line.Whole<int>("width", 1, 1 << 16);
  return ScreenSize{width, line.Whole<int>("height", 1, 1 << 16)};
}

// One "save" line: ["key", 12] or ["key", "text"].
void ReadSaveValue(std::string_view text, std::map<std::string, store::KeyValueStore::Value>& save) {
  // With exceptions off, broken JSON gives a discarded value, which is no array and so fails the
  // next test with the same error type as other damage.
  const nlohmann::json entry = nlohmann::json::parse(text, nullptr, false);
  if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) {
    throw std::invalid_argument("a stored value is not [\"key\", value]");
  }
  const std::string key = entry[0].get<std::string>();
  // The map's emplace would silently keep the first value, so a repeated key is caught beforehand.
  if (save.contains(key)) throw std::invalid_argument("\"" + key + "\" is stored twice");
  // ReplaySave narrows the number to int when it fills the store, hence the bounds: 2147483647 is
  // kept, 2147483648 refused. A number written as 12.0 is not an integer in JSON and is refused
  // too.
  if (entry[1].is_number_integer() && entry[1].get<std::int64_t>() >= INT_MIN &&
      entry[1].get<std::int64_t>() <= INT_MAX) {
    save.emplace(key, entry[1].get<std::int64_t>());
  } else if (entry[1].is_string()) {
    save.emplace(key, entry[1].get<std::string>());
  } else {
    throw std::invalid_argument("\"" + key + "\" holds neither text nor a whole number that fits an int");
  }
}

// The caller has already read the frame number. The next word picks the type held by the event,
// and the fields follow in the order Text writes them: "touch-move 3 10 20.5" is finger 3 at x 10,
// y 20.5. The FrameTime set at first is replaced in each branch that does not throw.
ReplayEvent ReadEvent(LineReader& line, std::int64_t frame) {
  ReplayEvent event{.frame = frame, .what = FrameTime{}};
  const std::string_view word = line.Word();
  if (const auto kind = KindNames().find(word); kind != KindNames().end()) {
    input::InputEvent input{.kind = kind->second};
    if (HasFinger(input.kind)) {
      input.touchId = line.Whole<int>("finger", INT_MIN, INT_MAX);
    }
    if (HasPosition(input.kind)) {
      input.position = line.Position();
    }
    if (input.kind == Kind::Wheel) input.wheel = static_cast<float>(line.Real("wheel"));
    event.what = input;
  } else if (word == "click") {
    // The name is JSON text, so spaces and quotes in it survive. It takes the rest of the line, so
    // this branch returns before Done.
    const nlohmann::json name = nlohmann::json::parse(line.Rest(), nullptr, false);
    if (!name.is_string()) throw std::invalid_argument("the button name is not a quoted text");
    event.what = ButtonClick{name.get<std::string>()};
    return event;
  } else if (word == "screen") {
    event.what = ReadScreen(line);
  } else if (word == "frame-time") {
    const double seconds = line.Real("frame time");
    if (seconds <= 0 || seconds > 1)
      throw std::invalid_argument("the frame time is not above 0 and at most 1");
    event.what = FrameTime{static_cast<float>(seconds)};
  } else {
    throw std::invalid_argument("\"" + std::string(word) + "\" is no event");
  }
  line.Done();
  return event;
}

}  // namespace

ReplayFile ReplayFile::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ReplayError("cannot read the replay " + file.string());
  ReplayFile replay;
  std::set<std::string, std::less<>> header;
  // "save" is not listed: it may appear many times, or not at all when the store was empty.
  const std::set<std::string_view> required{"version", "master-data", "seed",  "fixed-dt",
                                            "now",     "ads",         "screen"};
  bool ended = false;
  int lineNumber = 0;
  std::string text;
  while (std::getline(in, text)) {
    ++lineNumber;
    try {
      // Even an empty line after the end line is refused.
      if (ended) throw std::invalid_argument("comes after the end");
      if (lineNumber == 1) {
        if (text != Magic) throw std::invalid_argument("is not \"" + std::string(Magic) + "\"; not a replay");
        continue;
      }
      LineReader line(text);
      const std::string_view word = line.Word();
      // A leading digit marks an event line, since no header word starts with one.
      if (!word.empty() && (std::isdigit(static_cast<unsigned char>(word.front())) != 0)) {
        for (const std::string_view name : required) {
          if (!header.contains(name))
            throw std::invalid_argument("an event before the \"" + std::string(name) + "\" line");
        }
        // The first reader has already taken the frame number, so a second one starts at the
        // beginning and then goes on into ReadEvent.
        LineReader frameLine(text);
        const auto frame = frameLine.Whole<std::int64_t>("frame", 1, INT64_MAX);
        // Equal frames are fine and keep their order in the file. ReplayPlayer walks the list once
        // from front to back, so a frame must not go backwards.
        if (!replay.events.empty() && frame < replay.events.back().frame) {
          throw std::invalid_argument("frame " + std::to_string(frame) + " comes after frame " +
                                      std::to_string(replay.events.back().frame));
        }
        replay.events.push_back(ReadEvent(frameLine, frame));
        continue;
      }
      if (word == End) {
        // A run without events never reached the header check above, so it is made here as well.
        for (const std::string_view name : required) {
          if (!header.contains(name))
            throw std::invalid_argument("the \"" + std::string(name) + "\" line is missing");
        }
        // The run must last at least to its last event: with an event in frame 40, "end 39" is
        // refused. Without events, 0 frames are allowed.
        const std::int64_t last = replay.events.empty() ? 0 : replay.events.back().frame;
        replay.frames = line.Whole<std::int64_t>("frame count", last, INT64_MAX);
        line.Done();
        ended = true;
        continue;
      }
      if (!replay.events.empty())
        throw std::invalid_argument("\"" + std::string(word) + "\" comes after the events");
      // Handled before the check for repeated words, because each stored value has its own line;
      // ReadSaveValue refuses repeated keys.
      if (word == "save") {
        ReadSaveValue(line.Rest(), replay.save);
        continue;
      }
      if (!required.contains(word))
        throw std::invalid_argument("\"" + std::string(word) + "\" is no replay line");
      // The insertion itself tells whether the word was there before.
      if (!header.emplace(word).second)
        throw std::invalid_argument("\"" + std::string(word) + "\" comes twice");
      if (word == "version") {
        const nlohmann::json version = nlohmann::json::parse(line.Rest(), nullptr, false);
        if (!version.is_string()) throw std::invalid_argument("the version is not a quoted text");
        replay.version = version.get<std::string>();
        continue;
      }
      if (word == "master-data") {
        replay.masterDataDigest = std::string(line.Word());
      } else if (word == "seed") {
        replay.seed = line.Whole<std::uint64_t>("seed", 0, UINT64_MAX);
      } else if (word == "fixed-dt") {
        const double seconds = line.Real("frame time");
        if (seconds < 0.0001 || seconds > 1)
          throw std::invalid_argument("the frame time is not from 0.0001 to 1");
        replay.fixedDeltaTime = static_cast<float>(seconds);
      } else if (word == "now") {
        // The system clock may count nanoseconds, a thousand to each microsecond; the upper bound
        // keeps that multiplication within 64 bits.
        replay.now = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::microseconds(line.Whole<std::int64_t>("microseconds", 0, INT64_MAX / 1000))));
      } else if (word == "ads") {
        replay.ads.fillRate = line.Real("fill rate");
        replay.ads.failureRate = line.Real("failure rate");
        replay.ads.loadSeconds = line.Real("load seconds");
        replay.ads.instant = line.Whole<int>("instant", 0, 1) == 1;
      } else if (word == "screen") {
        replay.screen = ReadScreen(line);
      }
      line.Done();
    } catch (const std::invalid_argument& e) {
      throw ReplayError(file.string() + ": line " + std::to_string(lineNumber) + ": " + e.what());
    }
  }
  // The loop ends on a read error as well as at the end of the file; this tells a failing read
  // from a file cut short.
  if (in.bad()) throw ReplayError("cannot read the replay " + file.string());
  if (lineNumber == 0) throw ReplayError(file.string() + ": line 1: the file is empty; not a replay");
  if (!ended) {
    throw ReplayError(file.string() + ": line " + std::to_string(lineNumber + 1) +
                      ": the \"end\" line is missing; the file was cut short");
  }
  return replay;
}

// Writes the lines in an order Load accepts, with the header and stored values ahead of the
// events.
std::string ReplayFile::Text() const {
  std::ostringstream out;
  out << Magic << "\n";
  out << "version " << nlohmann::json(version).dump() << "\n";
  out << "master-data " << masterDataDigest << "\n";
  out << "seed " << seed << "\n";
  // Nine digits suffice because this is a float: a sixtieth of a second is written as
  // 0.0166666675.
  out << "fixed-dt " << Number(fixedDeltaTime, 9) << "\n";
  // Any part of the time finer than a microsecond is dropped.
  out << "now " << std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count()
      << "\n";
  out << "ads " << Number(ads.fillRate, 17) << " " << Number(ads.failureRate, 17) << " "
      << Number(ads.loadSeconds, 17) << " " << (ads.instant ? 1 : 0) << "\n";
  out << "screen " << screen.width << " " << screen.height << "\n";
  for (const auto& [key, value] : save) {
    nlohmann::json entry = nlohmann::json::array({key});
    // Appends the value under its held type, so a number stays bare and text gets quotes, which is
    // how ReadSaveValue tells them apart.
    std::visit([&](const auto& v) { entry.push_back(v); }, value);
    out << "save " << entry.dump() << "\n";
  }
  for (const ReplayEvent& event : events) {
    out << event.frame << " ";
    if (const auto* input = std::get_if<input::InputEvent>(&event.what)) {
      out << KindName(input->kind);
      if (HasFinger(input->kind)) {
        out << " " << input->touchId;
      }
      if (HasPosition(input->kind)) {
        out << " " << Point(input->position);
      }
      if (input->kind == Kind::Wheel) out << " " << Number(input->wheel, 9);
    } else if (const auto* click = std::get_if<ButtonClick>(&event.what)) {
      out << "click " << nlohmann::json(click->name).dump();
    } else if (const auto* size = std::get_if<ScreenSize>(&event.what)) {
      out << "screen " << size->width << " " << size->height;
    } else {
      // Only FrameTime is left here; a further type in the variant would make std::get throw until
      // it had its own branch.
      out << "frame-time " << Number(std::get<FrameTime>(event.what).seconds, 9);
    }
    out << "\n";
  }
  out << End << " " << frames << "\n";
  return out.str();
}

std::optional<std::string> ReplayFile::Mismatch(std::string_view buildVersion,
                                                std::string_view dataDigest) const {
  // The version is compared first, so when both differ only the version is reported.
  if (version != buildVersion) {
    return "the replay was recorded with version " + version + "; this is version " +
           std::string(buildVersion);
  }
  if (masterDataDigest != dataDigest) {
    return "the replay was recorded with other master data (digest " + masterDataDigest + "; here " +
           std::string(dataDigest) + ")";
  }
  return std::nullopt;
}

}  // namespace engine::app
