// What the module says for speech-dispatcher's CHAR and KEY: the names the
// window's echo speaks for the same keys and characters.
#pragma once

#include <string_view>
#include <vector>

#include "speechd/message_pieces.h"

namespace zv::sd {

// One character in UTF-8 (or "space"); empty when the argument is not one
// character.
std::vector<Piece> CharPieces(std::string_view utf8);

// A key name as SSIP writes it: "a", "shift_a", "control_alt_delete",
// "kp-enter", "f5". Empty when the name is malformed.
std::vector<Piece> KeyPieces(std::string_view keyName);

}  // namespace zv::sd
