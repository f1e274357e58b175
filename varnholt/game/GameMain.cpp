/*
 * Sets the game up in the player's language and turns room numbers into room classes. init
 * registers the room scripts, activates English, tries the current language over it, and last sets
 * up the fonts and the configuration. createRoom chooses between the ordinary and the special
 * series by the number.
 */
#include "varnholt/game/GameMain.h"

#include "runtime/Log.h"
#include "runtime/display/TextField.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/game/GameFonts.h"
#include "varnholt/game/GameSkin.h"
#include "varnholt/language/Language.h"
#include "varnholt/util/Platform.h"

namespace varnholt {
namespace {

constexpr auto CLASS_PREFIX = "varnholt.game::Room";
constexpr auto CLASS_SPECIAL_PREFIX = "varnholt.game::RoomSpecial";
constexpr auto FALLBACK_LANGUAGE_CODE = "en";

/// Answers false when the game has no texts in that language.
bool activateLanguage(const std::string& code) {
    // Each way out with false comes before setActiveLanguage, so a failed attempt doesn't switch
    // the active language.
    const auto entry = Language::names.find(code);
    if (entry == Language::names.end()) {
        return false;
    }
    const std::string& name = entry->second;
    const std::string file = "Text/" + name + ".yaml";
    if (!Platform::fileExists(file)) {
        return false;
    }
    try {
        Language::shared().loadLanguage(name, Platform::resolvePath(file));
    } catch (const std::runtime_error& error) {
        runtime::log("The {} texts can't be used: {}", name, error.what());
        return false;
    }
    Language::shared().setActiveLanguage(name);
    runtime::setTextLanguage(code);
    return true;
}

} // namespace

void GameMain::init() {
    registerRoomScripts(Game::roomClasses());
    // Comes first for two reasons: it stays active if the other language can't be used, and
    // fillGapsFrom takes its lines from it.
    activateLanguage(FALLBACK_LANGUAGE_CODE);
    const std::string code = Language::queryCurrentLanguageCode();
    if (code != FALLBACK_LANGUAGE_CODE && activateLanguage(code)) {
        // A replay counts the taps on the guide's lines, so it fits only while every line is there.
        if (const auto gaps = Language::shared().fillGapsFrom(Language::names.at(FALLBACK_LANGUAGE_CODE))) {
            runtime::log("{} of the {} texts are missing, and shown in English", gaps,
                         Language::shared().activeLanguage());
        }
    }
    GameFonts::init();
    Configuration::init();
}

void GameMain::createRoom(int roomNumber, Game::RoomReady onRoomReady) {
    // Special rooms count from 1 in their own series: SPECIAL_ROOM itself becomes 1, SPECIAL_ROOM
    // + 2 becomes 3.
    const bool isSpecial = roomNumber >= SPECIAL_ROOM;
    Game::createRoom(isSpecial ? CLASS_SPECIAL_PREFIX : CLASS_PREFIX,
                     isSpecial ? roomNumber - SPECIAL_ROOM + 1 : roomNumber, std::make_shared<GameSkin>(),
                     std::move(onRoomReady));
}

bool GameMain::doesRoomExist(int roomNumber) {
    return Game::roomClassExists(CLASS_PREFIX, roomNumber);
}

// Takes the number within the special series, without the SPECIAL_ROOM offset that createRoom
// subtracts.
bool GameMain::doesRoomSpecialExist(int roomNumber) {
    return Game::roomClassExists(CLASS_SPECIAL_PREFIX, roomNumber);
}

} // namespace varnholt
