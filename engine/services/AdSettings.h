#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::services {

// A value of --ads that cannot be used; the message names the faulty piece.
class AdSettingsError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// How the desktop house ads behave: the share of loads that get an advertisement, the share of
// shows that fail to display, how long a load takes in real seconds, and whether a shown
// advertisement finishes at once (bots and tests never wait).
struct AdSettings {
  double fillRate = 1;
  double failureRate = 0;
  double loadSeconds = 1;
  bool instant = false;

  // Reads "fill=0..1,fail=0..1,load=SECONDS" (any subset, in any order), "instant" or "none"
  // (nothing ever loads); AdSettingsError on anything else.
  static AdSettings Parse(std::string_view text);

  friend bool operator==(const AdSettings&, const AdSettings&) = default;
};

}  // namespace engine::services
