#pragma once

// The texts of the printing commands: see docs/playtest.md. Each ends in a line break.

#include "varnholt/escapes/Room.h"

namespace playtest {

std::string reportRecord(const varnholt::Room& room);
std::string reportState(const varnholt::Room& room);
std::string reportObjects(const varnholt::Room& room);
std::string reportEchoes(const varnholt::Room& room);

/// "bitmap", "area" or "dummy".
const char* kindOf(const varnholt::InteractiveSprite& object);

/// From the top slot down.
std::vector<std::string> heldItems(const varnholt::Room& room);

} // namespace playtest
