#pragma once

#include <optional>
#include <string>

namespace Brindle::MiniGames::Scanning {

// The most items one checkout stage may ask for.
inline constexpr int MaxCheckoutItemCount = 1000;

// Why a checkout stage's parameter text is refused, or nothing when it is empty or an item count from
// 1 to MaxCheckoutItemCount, read as the checkout reads it (a decimal integer, optional sign and
// surrounding white space).
std::optional<std::string> CheckoutParametersProblem(const std::string& parameters);

}  // namespace Brindle::MiniGames::Scanning
