// The window languages: numbers as the host passes them; 1 to 3 are the ones with texts.
#pragma once

namespace lang {

inline constexpr int Portuguese = 1;
inline constexpr int Spanish = 2;
inline constexpr int English = 3;

// The language whose texts stand in where another language has none: the designed one.
inline constexpr int DesignLanguage = Portuguese;

} // namespace lang
