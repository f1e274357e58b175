#pragma once

#include "tests/support/TestRoom.h"

namespace varnholt {

/// A fixture with a debugger build's room, in which rows of squares stand for a puzzle's parts.
class PuzzleRoom : public support::TestRoom {
protected:
    static constexpr double SPACING = support::TestScene::SIZE;

    PuzzleRoom() { runtime::device().isDebugger = true; }

    void newRoom(int seed = 1) {
        TestRoom::newRoom(seed);
        solved = 0;
    }

    /// A square for each letter, named <name>0, <name>1 ...: '#' shows, '.' is hidden, 'c' is hidden and correct.
    Sprites row(const std::string& name, std::string_view states, runtime::Sprite* parent = nullptr) {
        Sprites sprites;
        for (const char state : states) {
            const std::string fullName = name + std::to_string(sprites.size());
            const ExporterSupport::Object object{.name = fullName,
                                                 .position = {SPACING * sprites.size(), 0},
                                                 .visible = state == '#',
                                                 .interactive = true,
                                                 .correct = state == 'c'};
            sprites.add(main->add(object, parent));
        }
        return sprites;
    }
    /// Rows named a, b, c ...
    SpriteTable table(std::initializer_list<std::string_view> rows) {
        SpriteTable sprites;
        for (const std::string_view states : rows) {
            sprites.push_back(row({static_cast<char>('a' + sprites.size())}, states));
        }
        return sprites;
    }
    InteractiveSprite& button(const std::string& name) { return row(name, "#")[0]; }
    InteractiveSprite& hidden(const std::string& name) { return row(name, ".")[0]; }
    Sprites heldItems(std::size_t count) {
        Sprites held;
        while (held.size() < count) {
            held.add(heldItem("item"));
        }
        return held;
    }

    using TestRoom::tap;
    /// One tap for each digit, on the part at that position. Blanks only group them.
    static void tap(const Sprites& parts, std::string_view positions) {
        for (const char position : positions) {
            if (position != ' ') {
                tap(parts[position - '0']);
            }
        }
    }
    static void rightClick(InteractiveSprite& part) { part.dispatch(runtime::PointerAction::SecondaryClick); }

    /// '#' for each enabled object and '.' for each other; a blank between rows.
    static std::string shown(const Sprites& sprites) {
        std::string states;
        for (const InteractiveSprite& sprite : sprites) {
            states += sprite.enabled() ? '#' : '.';
        }
        return states;
    }
    static std::string shown(const SpriteTable& rows) {
        std::string states;
        for (const Sprites& sprites : rows) {
            states += (states.empty() ? "" : " ") + shown(sprites);
        }
        return states;
    }

    /// The messages of one tap, but for its used message.
    std::vector<std::string> messagesOf(InteractiveSprite& part) {
        messages.clear();
        tap(part);
        std::erase_if(messages, [](const std::string& message) { return message.find(".used.") != message.npos; });
        return messages;
    }

    int solved = 0;
    const Action onSolved = [this] { ++solved; };
};

} // namespace varnholt
