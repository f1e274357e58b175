// Recording a room's taps, and making them again.

#include "runtime/Log.h"
#include "varnholt/escapes/Actor.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/escapes/SceneStack.h"
#include "varnholt/util/ScopedValue.h"
#include "varnholt/util/Transition.h"

#include <algorithm>

namespace varnholt {

void Room::record(const ReplayEntry& entry) {
    _replay.append(entry);
    reportChange();
}

void Room::recordTap(const InteractiveSprite& object) {
    const auto scene = std::ranges::find(_scenes, object.documentName(), &IDocument::name);
    if (scene == _scenes.end()) {
        runtime::log("The tap on {} can't be recorded: it belongs to no scene of the room.", object.name());
        return;
    }
    record({ReplayEntry::Kind::Object, static_cast<std::size_t>(scene - _scenes.begin()),
            static_cast<std::size_t>(object.index())});
}

void Room::reportChange() {
    // The host stores the whole record each time. After the exit it has erased the record, and would bring it back.
    if (!_isReplaying && !_isFinished && !_wasDisposed) {
        roomChanged.emit();
    }
}

void Room::loadFromReplay(std::span<const std::uint8_t> replay) {
    const auto entries = _wasDisposed ? std::nullopt : _replay.read(replay);
    if (!entries) {
        return;
    }
    const auto keptAlive = shared_from_this();
    playEntries(*entries);
    if (_replay.hasTaps()) {
        reportChange();
    }
}

void Room::playEntries(const std::vector<ReplayEntry>& entries) {
    const ScopedValue replaying(_isReplaying, true);
    const ScopedValue silent(_soundsDisabled, true);
    const ScopedValue instant(Transition::enabled, false);

    for (const ReplayEntry& entry : entries) {
        if (_isFinished || _wasDisposed) {
            break;
        }
        const std::size_t recordedSize = _replay.bytes().size();
        bool succeeded = false;
        try {
            succeeded = playEntry(entry);
        } catch (const std::exception& error) {
            // Scripts and puzzles are written for the taps that a finger can make.
            runtime::logLine(error.what());
        }
        // A close-up's own way back, tapped while the close-up is not open, pops the main view.
        if (_startScene && _sceneStack->sceneRecordCount() == 0) {
            _sceneStack->push(*_startScene);
        }
        if (!succeeded) {
            runtime::log("NOTE(Orvik): Replay click has failed");
            _replay.truncate(recordedSize);
            break;
        }
    }
    finishTweens();
}

bool Room::playEntry(const ReplayEntry& entry) {
    switch (entry.kind) {
    case ReplayEntry::Kind::BackButton:
        onBackButton();
        return true;
    case ReplayEntry::Kind::Actor:
        if (_actor) {
            _actor->simulateClick();
        }
        return true;
    case ReplayEntry::Kind::Object:
        if (entry.scene >= _scenes.size() || entry.object >= _scenes[entry.scene]->allObjects().size()) {
            return false;
        }
        _scenes[entry.scene]->allObjects()[entry.object].dispatch(runtime::PointerAction::Release);
        return true;
    case ReplayEntry::Kind::Broken:
        break;
    }
    return false;
}

/// Ends the animations of a fixed length, which the transition switch does not reach.
void Room::finishTweens() {
    for (const auto& scene : _scenes) {
        for (InteractiveSprite& object : scene->allObjects()) {
            Transition::stop(object);
        }
    }
}

} // namespace varnholt
