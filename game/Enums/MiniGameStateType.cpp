/*
 * Maps each mini-game kind to its member name with a plain switch. The returned views point at
 * string literals, so they stay valid for the whole run.
 */
#include "game/Enums/MiniGameStateType.h"

namespace Brindle::Enums {

std::optional<std::string_view> MiniGameStateName(MiniGameStateType kind) {
  // With no default case, compilers can warn when a new kind is added without a name here.
  switch (kind) {
    case MiniGameStateType::Scanning:
      return "Scanning";
    case MiniGameStateType::ScanningVIP:
      return "ScanningVIP";
    case MiniGameStateType::Curling:
      return "Curling";
    case MiniGameStateType::Sorting:
      return "Sorting";
    case MiniGameStateType::Shelving:
      return "Shelving";
    case MiniGameStateType::Stacking:
      return "Stacking";
    case MiniGameStateType::Collecting:
      return "Collecting";
    case MiniGameStateType::Distributing:
      return "Distributing";
    case MiniGameStateType::Catching:
      return "Catching";
    case MiniGameStateType::Matching:
      return "Matching";
    case MiniGameStateType::Aligning:
      return "Aligning";
    case MiniGameStateType::Gathering:
      return "Gathering";
    case MiniGameStateType::Wiping:
      return "Wiping";
  }
  // Reached when a number cast to the enum matches no kind, such as 1003.
  return std::nullopt;
}

}  // namespace Brindle::Enums
