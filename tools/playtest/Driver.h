#pragma once

#include "tools/playtest/HeadlessGame.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/Views.h"

#include <ostream>
#include <span>

namespace playtest {

/// Plays scripts against a game, by the pointer and the keys alone. See docs/playtest.md.
class Driver {
public:
    /// Lets the game come to rest first. The printing commands write to `output`.
    Driver(HeadlessGame& game, std::ostream& output);

    /// Throws std::runtime_error with "SCRIPT:LINE: what was wrong".
    void run(const Command& command);
    /// Runs the commands of `script`, which are separated by semicolons.
    void play(std::string script);
    /// Whether the room in which the last tap was made has been finished.
    bool isTappedRoomFinished() const { return _isTappedRoomFinished; }

    /// Around each tap and key press, just before the game receives it and just after it has handled it.
    runtime::Signal<> pressing;
    runtime::Signal<> pressed;

private:
    using Arguments = std::span<const std::string>;

    void execute(Arguments words);
    void settle();

    void startLevel(int level, bool resumes);
    /// Whether the game has started that level by itself, untouched, since the room last tapped in was finished.
    bool hasMovedOnTo(int level) const;
    void tap(runtime::DisplayObject& object, const std::string& name);
    void tapAt(runtime::Point point);
    void talk();
    void printTapPoint(const std::string& path);
    void pressKey(runtime::Key key);
    void watchLiveRoom();

    void expectEnabled(const std::string& path, bool expected) const;
    void writeView(const std::string& scene, const std::string& file);
    void writeSheet(const std::string& file, Arguments title);

    HeadlessGame& _game;
    std::ostream& _output;
    bool _skipsRatePrompt = false;
    std::weak_ptr<runtime::DisplayObject> _tappedRoom;
    bool _isTappedRoomFinished = false;
    runtime::Lifetime _watchingRoom;
    ViewSweep _sweep;
};

} // namespace playtest
