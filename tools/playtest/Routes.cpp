/*
 * Reads the route files and strings them together into one run of the game. A route is parsed and
 * checked whenever it is asked for, so the listing, the level lookup and the playing rest on the
 * same rules. The full run relies on each route ending where the next tap or the next room can
 * follow.
 */
#include "tools/playtest/Routes.h"

#include "varnholt/save/Levels.h"

#include <algorithm>
#include <fstream>

namespace playtest {
namespace {

constexpr auto ROUTE_FOLDER = VEXHOLM_SOURCE_DIR "/tests/routes/";
constexpr int RATING_LEVEL = 4;

/// The game has started the room by itself, so the route's first line is left out.
void playRoom(Driver& driver, const std::string& room) {
    driver.play("expect screen none");
    const std::vector<Command> route = readRoute(room);
    // There is a first command to drop, because readRoute refuses an empty route.
    for (const Command& command : std::span(route).subspan(1)) {
        driver.run(command);
    }
}

} // namespace

std::vector<std::string> findRoutes() {
    // The level leads each pair, so that a Room10 sorts after Room2, though its name alone would
    // sort before it.
    std::vector<std::pair<int, std::string>> found;
    for (const auto& file : std::filesystem::directory_iterator(ROUTE_FOLDER)) {
        if (file.path().extension() == ".route") {
            std::string room = file.path().stem();
            // The move is only a cast until the pair is built, so levelOf still reads the full
            // name whichever argument is evaluated first.
            found.emplace_back(levelOf(room), std::move(room));
        }
    }
    std::ranges::sort(found);
    std::vector<std::string> rooms;
    rooms.reserve(found.size());
    for (auto& [level, room] : found) {
        rooms.push_back(std::move(room));
    }
    return rooms;
}

int levelOf(const std::string& room) {
    return parseInteger(readRoute(room).front().words.at(1));
}

std::vector<Command> readRoute(const std::string& room) {
    const std::string name = room + ".route";
    std::ifstream file(ROUTE_FOLDER + name);
    std::vector<Command> route = parseScript(file, name);
    // A missing file ends here as well, since it yields no lines and so an empty route.
    if (route.empty() || route.front().words.front() != "level") {
        fail("{} does not begin by starting its room", name);
    }
    // The line must consist of exactly these two words, but may stand anywhere in the route.
    if (!std::ranges::count(route, std::vector<std::string>{"expect", "finished"}, &Command::words)) {
        fail("{} does not lead to the exit", name);
    }
    return route;
}

void playWholeGame(Driver& driver) {
    driver.play("tap CoverScreen.playButton; tap LevelSelectScreen.levelButton1");
    for (int level = 1; level <= varnholt::Levels::LAST_LEVEL; ++level) {
        if (level == RATING_LEVEL) {
            driver.play("tap RateScreen.skipButton");
        }
        playRoom(driver, fmt::format("Room{}", level));
    }
    // The door is open only to one who has found every scarab.
    driver.play("tap FinishScreen.secretRoomButton; tap DiamondDoorScreen.openDoor");
    playRoom(driver, "RoomSpecial1");
    driver.play("expect screen FinishScreen; expect on FinishScreen.wellDone");
}

} // namespace playtest
