// The names nearest to a mistyped one, for a script's "did you mean" messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The names of `names` fewest edits (an inserted, deleted or changed character, any case) away from
// `wanted`, the first `kClosestNames` in their order, when that is near enough to be a slip: at most
// two edits, or a third of the wanted name's length. Empty when none is.
inline constexpr std::size_t kClosestNames = 3;
std::vector<std::string> closestNames(std::string_view wanted, const std::vector<std::string>& names);

// " or "-joined: "B_Altera", "B_Altera or B_Exclui".
std::string joinedNames(const std::vector<std::string>& names);

} // namespace host
