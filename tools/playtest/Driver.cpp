/*
 * Turns the commands of a script into taps, key presses, checks and printed reports on a headless
 * game. A command enters through run, which has execute look its words up in a table and then, if
 * the command asks for it, lets the game settle. Taps by name and by coordinates both end in
 * tapAt, so the signals around a tap and the watch on the tapped room are handled there. That
 * watch outlives the single command: startLevel and writeSheet consult it to tell whether the game
 * has already left a finished room. Whatever goes wrong is thrown, and run puts the command's
 * place in front of the message.
 */
#include "tools/playtest/Driver.h"

#include "tools/playtest/Objects.h"
#include "tools/playtest/RoomReport.h"
#include "varnholt/escapes/Actor.h"
#include "varnholt/escapes/LevelNumber.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/escapes/SceneStack.h"
#include "varnholt/game/GameMain.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/level/LevelSelect.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace playtest {

using varnholt::LevelSelect;
using varnholt::Save;

namespace {

// Marks a form that takes a list or checks its arguments itself. Being negative, it can't clash
// with a real count.
constexpr int ANY_NUMBER = -1;
/// No guide has this much to say.
constexpr int MAXIMUM_LINES = 100;

// The last child counts as the top one. No screen at all and a top screen without a name both give
// "none", so a script can't tell them apart.
std::string topScreen(const varnholt::Menu& menu) {
    const auto& screens = menu.viewMenu().children();
    return screens.empty() || screens.back()->name().empty() ? "none" : screens.back()->name();
}

// Fails with the reason when there is no such point, so callers can use the result unchecked. The
// name serves only the message.
runtime::Point tapPoint(runtime::DisplayObject& object, const std::string& name) {
    const auto point = findTapPoint(object);
    if (!point) {
        fail("{} can't be tapped: {}", name, whyUnreachable(object));
    }
    return *point;
}

void expectTop(const char* kind, const std::string& actual, const std::string& expected) {
    if (actual != expected) {
        fail("the top {} is {}, not {}", kind, actual, expected);
    }
}

void expectScene(const std::string& name) {
    const runtime::Sprite* top = liveRoom().sceneStack().topScene();
    expectTop("scene", top ? top->name() : "none", name);
}

void expectHolding(std::span<const std::string> items) {
    const std::vector<std::string> held = heldItems(liveRoom());
    // The order of the items doesn't matter, but their number does: holding "key key" doesn't
    // match a single "key".
    if (!std::ranges::is_permutation(held, items)) {
        fail("holding [{}], not [{}]", fmt::join(held, " "), fmt::join(items, " "));
    }
}

void expectThat(bool holds, const std::string& otherwise) {
    if (!holds) {
        fail("{}", otherwise);
    }
}

void givenFound(std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        Save::addDiamondDiscovery(parseInteger(id));
    }
}

// Finishing a level also opens the one after it: "given finished 3 4" leaves 3 and 4 finished, and
// 3, 4 and 5 available.
void givenFinished(std::span<const std::string> levels) {
    for (const std::string& word : levels) {
        const int level = parseInteger(word);
        Save::makeLevelAvailable(level);
        Save::makeLevelFinished(level);
        Save::makeLevelAvailable(level + 1);
    }
    Save::update();
}

} // namespace

Driver::Driver(HeadlessGame& game, std::ostream& output) : _game(game), _output(output) {
    settle();
}

// Settling happens inside the try as well, so an error that only shows while the game comes to
// rest is still reported at the command that led to it.
void Driver::run(const Command& command) {
    try {
        execute(command.words);
        if (command.settles) {
            settle();
        }
    } catch (const std::exception& error) {
        fail("{}: {}", command.place, error.what());
    }
}

void Driver::play(std::string script) {
    std::ranges::replace(script, ';', '\n');
    std::istringstream text(script);
    for (const Command& command : parseScript(text, "script")) {
        run(command);
    }
}

void Driver::execute(Arguments words) {
    struct Form {
        std::vector<std::string> keywords;
        int argumentCount;
        std::function<void(Arguments)> run;
    };
    // The first form whose keywords begin the words is taken, and the search ends there even if
    // the arguments don't fit. A form whose keywords begin those of another would have to stand
    // after it.
    const Form forms[] = {
        {{"level"}, 1, [this](Arguments a) { startLevel(parseInteger(a[0]), false); }},
        {{"resume"}, 1, [this](Arguments a) { startLevel(parseInteger(a[0]), true); }},
        {{"tap"}, 1, [this](Arguments a) { tap(findObject(_game.menu(), a[0]), a[0]); }},
        {{"at"},
         2,
         [this](Arguments a) {
             // Unlike "tap", this presses wherever it is told, without asking whether anything
             // there can be reached.
             tapAt({parseNumber(a[0]), parseNumber(a[1])});
         }},
        {{"back"}, 0, [this](Arguments) { tap(liveRoom().backButton(), "the back button"); }},
        {{"talk"}, 0, [this](Arguments) { talk(); }},
        {{"key", "back"}, 0, [this](Arguments) { pressKey(runtime::Key::Back); }},
        {{"key", "delete"}, 0, [this](Arguments) { pressKey(runtime::Key::Delete); }},
        {{"key", "end"}, 0, [this](Arguments) { pressKey(runtime::Key::End); }},
        {{"size"}, 1, [](Arguments a) { runtime::stage().resize(parseSize(a[0])); }},
        {{"wait"}, 1, [this](Arguments a) { _game.runtime().advance(parseNumber(a[0])); }},
        {{"restart"}, 0, [this](Arguments) { _game.restart(); }},
        {{"given", "found"}, ANY_NUMBER, givenFound},
        {{"given", "finished"}, ANY_NUMBER, givenFinished},
        {{"expect", "scene"}, 1, [](Arguments a) { expectScene(a[0]); }},
        {{"expect", "screen"}, 1, [this](Arguments a) { expectTop("screen", topScreen(_game.menu()), a[0]); }},
        {{"expect", "holding"}, ANY_NUMBER, expectHolding},
        {{"expect", "on"}, 1, [this](Arguments a) { expectEnabled(a[0], true); }},
        {{"expect", "off"}, 1, [this](Arguments a) { expectEnabled(a[0], false); }},
        {{"expect", "found"},
         1,
         [](Arguments a) {
             expectThat(Save::wasDiamondFound(parseInteger(a[0])), "scarab " + a[0] + " is not found");
         }},
        {{"expect", "finished"},
         0,
         [this](Arguments) { expectThat(_isTappedRoomFinished, "the room is not finished"); }},
        {{"shot"}, 1, [this](Arguments a) { runtime::writePng(_game.runtime().screenshot(), a[0]); }},
        {{"where"}, 1, [this](Arguments a) { printTapPoint(a[0]); }},
        {{"record"}, 0, [this](Arguments) { _output << reportRecord(liveRoom()); }},
        {{"state"}, 0, [this](Arguments) { _output << reportState(liveRoom()); }},
        {{"objects"}, 0, [this](Arguments) { _output << reportObjects(liveRoom()); }},
        {{"echoes"}, 0, [this](Arguments) { _output << reportEchoes(liveRoom()); }},
        {{"view"}, 2, [this](Arguments a) { writeView(a[0], a[1]); }},
        {{"sheet"},
         ANY_NUMBER,
         [this](Arguments a) { writeSheet(a.empty() ? "" : a[0], a.empty() ? a : a.subspan(1)); }},
    };

    for (const Form& form : forms) {
        const std::size_t length = form.keywords.size();
        // The size has to be tested first, since taking more words than the span holds is
        // undefined. A bare "key" thus matches no form and ends as an unknown command.
        if (words.size() < length || !std::ranges::equal(words.first(length), form.keywords)) {
            continue;
        }
        const Arguments arguments = words.subspan(length);
        // "back now" matches "back" with one argument left over, and fails here because that form
        // takes none.
        if (form.argumentCount != ANY_NUMBER && std::ssize(arguments) != form.argumentCount) {
            fail("\"{}\" takes {} argument(s)", fmt::join(form.keywords, " "), form.argumentCount);
        }
        form.run(arguments);
        return;
    }
    fail("unknown command \"{}\"", fmt::join(words, " "));
}

void Driver::settle() {
    _game.runtime().settle();
    // The exchange comes first so that the flag is used up whether or not the prompt is showing.
    // Only the first settle after a level starts can dismiss it; a prompt that turns up later
    // stays for the script to deal with. The second settle lets the game come to rest again after
    // the tap.
    if (std::exchange(_skipsRatePrompt, false) && topScreen(_game.menu()) == "RateScreen") {
        tap(findObject(_game.menu(), "RateScreen.skipButton"), "the rate prompt's skip button");
        _game.runtime().settle();
    }
}

void Driver::startLevel(int level, bool resumes) {
    // The special room lies outside the numbered levels, so it is let through before the range is
    // checked.
    if (level != varnholt::GameMain::SPECIAL_ROOM && (level < 1 || level > varnholt::Levels::LAST_LEVEL)) {
        fail("there is no level {}", level);
    }
    // Once a room is finished, the game starts the next one afresh by itself, which a second start would replace.
    if (resumes || !hasMovedOnTo(level)) {
        // A resume always gets here, even if the game has moved on to that level by itself,
        // because the room it started then is a fresh one and not the saved one.
        LevelSelect::showRoom(_game.menu(), level, {.save = resumes ? Save::getRoomReplayData(level) : std::nullopt});
    }
    // Armed for a fresh start even when the room was already there and showRoom was not called.
    _skipsRatePrompt = !resumes;
}

// Say a tap finishes level 4 and the game brings up level 5. The live room then differs from the
// tapped one, so "level 5" keeps it, while "level 6" starts anew. After a tap in the new room the
// watch has moved there and the finished flag is down, so "level 5" starts it again. If the tapped
// room is gone, lock gives null, which still differs from a live room.
bool Driver::hasMovedOnTo(int level) const {
    const varnholt::Room* live = LevelSelect::currentRoom();
    return _isTappedRoomFinished && live && live != _tappedRoom.lock().get() && live->levelNumber().level() == level;
}

void Driver::tap(runtime::DisplayObject& object, const std::string& name) {
    tapAt(tapPoint(object, name));
}

// Looks for the point just as tap does but presses nothing, so the watch stays where it was and no
// signal is sent.
void Driver::printTapPoint(const std::string& path) {
    const runtime::Point point = tapPoint(findObject(_game.menu(), path), path);
    _output << fmt::format("{} {}\n", point.x, point.y);
}

void Driver::tapAt(runtime::Point point) {
    const varnholt::Room* room = LevelSelect::currentRoom();
    // Asked before the press, which may finish the room or replace it: a handler connected
    // afterwards would miss that. A tap that lands outside the room, on a menu for instance,
    // leaves the watch and its result alone.
    if (room && isWithin(runtime::stage().objectAt(point), *room)) {
        watchLiveRoom();
    }
    // If the stage throws while it handles the press, pressed is not sent, so a listener can't
    // count on getting both signals.
    pressing.emit();
    runtime::stage().pressPointer(point);
    runtime::stage().releasePointer(point);
    runtime::stage().withdrawPointer();
    pressed.emit();
}

void Driver::talk() {
    const varnholt::Actor* guide = liveRoom().actor();
    // Asks again before each tap whether the guide is waiting. Without a guide, or with one that
    // isn't waiting, the command does nothing and succeeds. No time is advanced between the taps.
    for (int line = 0; guide && guide->isWaiting(); ++line) {
        expectThat(line < MAXIMUM_LINES, "the guide never stops talking");
        tap(guide->background(), "the guide's box");
    }
}

void Driver::pressKey(runtime::Key key) {
    // Of the keys, only End moves the watch to the live room, as a tap inside it would. The room
    // is checked first because watchLiveRoom fails without one, and the key may also be pressed in
    // the menus.
    if (key == runtime::Key::End && LevelSelect::currentRoom()) {
        watchLiveRoom();
    }
    pressing.emit();
    runtime::stage().pressKey(key);
    pressed.emit();
}

void Driver::watchLiveRoom() {
    varnholt::Room& room = liveRoom();
    // A second tap in the same room must keep the result: going on would clear the flag of a room
    // that is already finished.
    if (_tappedRoom.lock().get() == &room) {
        return;
    }
    // Held weakly, so the watch doesn't keep a room alive that the game has dropped.
    _tappedRoom = room.weak_from_this();
    _isTappedRoomFinished = false;
    // The flag is cleared and the lifetime renewed before connecting, so the new handler starts
    // from a clean state and is tied to a lifetime begun for this room.
    _watchingRoom.renew();
    room.roomFinished.connect(_watchingRoom, [this] { _isTappedRoomFinished = true; });
}

void Driver::expectEnabled(const std::string& path, bool expected) const {
    const bool isOn = playtest::isOn(findObject(_game.menu(), path));
    expectThat(isOn == expected, path + (isOn ? " is on" : " is off"));
}

void Driver::writeView(const std::string& scene, const std::string& file) {
    const varnholt::Room& room = liveRoom();
    // Looks through all scenes of the live room, so the one asked for needn't be the top one. The
    // picture takes the stage's current size, which an earlier "size" command may have changed.
    const auto found = std::ranges::find(room.scenes(), scene, &varnholt::IDocument::name);
    if (found == room.scenes().end()) {
        fail("{} is no scene of the live room", scene);
    }
    runtime::writePng(drawView(room, **found, runtime::stage().size()), file);
}

void Driver::writeSheet(const std::string& file, Arguments title) {
    // The form accepts any number of arguments, so a missing file shows up here as an empty name.
    if (file.empty()) {
        fail("\"sheet\" takes a file and a title");
    }
    // A step that has left the room, for the next one or the menus, has nothing more to show of it.
    if (_isTappedRoomFinished && _tappedRoom.lock().get() != LevelSelect::currentRoom()) {
        return;
    }
    const auto line = _sweep.step(liveRoom(), runtime::stage().size(), file, fmt::format("{}", fmt::join(title, " ")));
    _output << line.value_or("");
}

} // namespace playtest
