#pragma once

#include <string>

namespace varnholt {

/// Something has happened in a room. The message is made of words joined by dots, such as "Room1Wall.key.hide", and is
/// what the sound handlers match.
struct GameplayEvent {
    std::string message;
};

} // namespace varnholt
