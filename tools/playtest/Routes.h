#pragma once

// The routes in tests/routes, and the whole game that they add up to. See docs/playtest.md.

#include "tools/playtest/Driver.h"

namespace playtest {

/// The names of the rooms that have a route, "Room1" to "RoomSpecial1", in the order in which the game reaches them.
std::vector<std::string> findRoutes();

/// The level that the route of that room starts.
int levelOf(const std::string& room);

/// The route of that room, which begins with "level N" and leads to the exit. Fails when there is no such route.
std::vector<Command> readRoute(const std::string& room);

/// Plays from the cover of a fresh save by taps alone: every room with its scarabs, the door and the secret room. Ends
/// on the last finish popup. Fails like Driver::run.
void playWholeGame(Driver& driver);

} // namespace playtest
