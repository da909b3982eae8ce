// The stress code both dictionaries give a word they do not hold.
#pragma once

namespace zv {

inline constexpr char kNotFound = '8';

}  // namespace zv
