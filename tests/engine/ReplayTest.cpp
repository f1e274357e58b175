/*
 * Checks that a room can be rebuilt from its recorded bytes. The fixture builds a room full of
 * redirects, toggles, zooms and combinations; random play or random bytes are then replayed in a
 * fresh copy, and messages and records are compared. Further cases cover damaged records, a
 * handler that throws and a room without a guide. A record begins with a room version and a format
 * version, followed by the entries for taps.
 */
#include "tests/support/TestRoom.h"
#include "varnholt/escapes/Actor.h"
#include "varnholt/game/GameSkin.h"
#include "varnholt/util/Transition.h"

#include <random>

namespace varnholt {
namespace {

class ReplayTest : public support::TestRoom {
protected:
    ReplayTest() {
        Configuration::screenWidth = STAGE_SIZE.width;
        Configuration::screenHeight = STAGE_SIZE.height;
    }

    /// A fresh room with everything that makes recording hard.
    void buildRoom() {
        // Each call starts from the same layout in the same order, because entries refer to
        // objects by index.
        newRoom();
        room->setSkin(std::make_shared<GameSkin>());
        auto& desk = addScene("Desk");
        auto& zoom = addScene("Zoom");
        const Sprites item = items->buttons("item", 4);
        const Sprites spot = main->buttons("spot", 6);
        const Sprites thing = desk.buttons("thing", 4);
        auto& tray = desk.dummy("tray", true);
        auto& slice = desk.add({.name = "slice", .interactive = true}, &tray);
        const Action flicker = room->actionToggle({spot[5]});

        room->actionMove(spot[0], desk);
        room->actionUse(spot[1], room->actionAddItem(item[0]));
        // A second action on the same spot: one tap both adds an item and toggles another spot,
        // which may still be fading when it is tapped.
        room->actionUse(spot[1], flicker);
        room->actionRedirect(spot[2], spot[1]);
        room->actionRedirect(spot[3], spot[2]);
        room->actionUse(spot[3], room->actionActorDeliverLines("line"));
        // Redirects form chains: this spot leads to spot 3, then 2, then 1, and by the next line
        // also to an object in another scene.
        room->actionRedirect(spot[4], spot[3]);
        room->actionRedirect(spot[4], thing[1]);
        room->actionTake(spot[5], item[1]);
        room->actionUse(thing[0], room->actionPopScene());
        room->actionUse(thing[1], room->actionAddItem(item[3]));
        room->actionMove(thing[2], *main);
        room->actionMove(thing[3], zoom, {.predicate = room->predicateItem(item[2]), .disablesBackButton = true});
        room->actionUse(tray, flicker);
        room->actionUse(slice, room->actionRemoveItem(item[0]));
        room->actionUse(zoom.button("close"), room->actionPopScene());
        room->actionCombination(item[0], item[1], item[2]);
        room->actionShowZoom(item[3], zoom);
    }

    /// The messages of a fresh room that replays the bytes, without the used messages, which a redirect doubles.
    Messages replayed(const Bytes& bytes) {
        buildRoom();
        room->loadFromReplay(bytes);
        return effects();
    }

    Messages effects() {
        // Taking the messages also empties the list, so the next game or replay starts its own.
        std::erase_if(messages, [](const std::string& message) { return message.find(".used.") != message.npos; });
        return takeMessages();
    }

    // The limit must be above zero, as it is a divisor. The callers that pass a size keep to this:
    // the three scenes hold objects, and a byte record has at least its header.
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    // The fixed seed gives the same games on each run, so a failure can be repeated.
    std::mt19937 random{7};
};

TEST_F(ReplayTest, ResumingRepeatsThePlayAndKeepsTheRecord) {
    for (int game = 0; game < 20; ++game) {
        buildRoom();
        for (int move = 0; move < 60; ++move) {
            const auto& top = dynamic_cast<IDocument&>(*room->sceneStack().topScene());
            // Objects are picked from the full list of the top scene, so taps also fall on ones
            // that are disabled at that moment.
            const Sprites reachable = top.allObjects() + room->inventory().items();
            // One move in eight taps the back button, one the guide, and the other six an object
            // or a held item.
            if (const int choice = below(8); choice == 0) {
                tap(room->backButton());
            } else if (choice == 1) {
                room->actor()->simulateClick();
            } else {
                tap(reachable[below(reachable.size())]);
            }
            // Shorter than a fade, so later taps arrive while earlier changes are still in
            // progress.
            advance(0.05);
        }
        const Bytes record = room->replay();
        // Has to come before the replay, which builds a new room and collects its messages in the
        // same list.
        const Messages played = effects();
        ASSERT_EQ(replayed(record), played);
        ASSERT_EQ(room->replay(), record);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(ReplayTest, AnyBytesLeaveAPlayableRoomThatResumesAlike) {
    for (int round = 0; round < 60; ++round) {
        Bytes bytes{1, 2};
        for (int entry = below(200); entry > 0; --entry) {
            const int code = below(6);
            bytes.push_back(code);
            if (code >= 2) {
                // Codes 0 and 1 stand alone; codes 2 to 5 are followed by an index below the limit
                // listed for that code.
                bytes.push_back(below(std::array{4, 6, 6, 1}.at(code - 2)));
            }
        }
        // One round in three also flips bits in a random byte, which may be one of the two version
        // bytes.
        bytes[below(bytes.size())] ^= round % 3 == 0 ? below(256) : 0;
        // Cuts off up to two bytes, so an entry may lose its index. The header's two bytes keep
        // the size from going below zero.
        bytes.resize(bytes.size() - below(3));

        const Messages first = replayed(bytes);
        // Replaying must leave transitions and sounds switched on, whatever entry it stopped at.
        ASSERT_TRUE(Transition::enabled);
        ASSERT_FALSE(room->soundsDisabled());
        ASSERT_TRUE(room->sceneStack().topScene()->isShowing());
        // The rebuilt record may differ from the input, but it must lead to the same messages.
        const Bytes rebuilt = room->replay();
        ASSERT_EQ(replayed(rebuilt), first);
    }
}

TEST_F(ReplayTest, ADamagedRecordIsKeptUpToTheDamage) {
    // Stored bytes, the record kept and the expected note. A wrong header leaves an empty record;
    // a missing index, the code 6 and the index 200 end the replay at that entry. In the last case
    // the three entries before the good tap have no effect and are not kept.
    const std::tuple<Bytes, Bytes, const char*> cases[] = {
        {{}, {1, 2}, "Room version doesn't match"},
        {{2, 2, 3, 0}, {1, 2}, "Room version doesn't match"},
        {{1}, {1, 2}, "different format version"},
        {{1, 3, 3, 0}, {1, 2}, "different format version"},
        {{1, 2, 3, 0, 3}, {1, 2, 3, 0}, "Replay click has failed"},
        {{1, 2, 3, 0, 6, 0, 0}, {1, 2, 3, 0}, "Replay click has failed"},
        {{1, 2, 0, 1, 2, 0, 3, 0, 3, 200, 0}, {1, 2, 3, 0}, "Replay click has failed"},
    };
    for (const auto& [stored, kept, note] : cases) {
        // Several cases expect the same note, so one left over from an earlier case would hide a
        // failure.
        log.lines.clear();
        replayed(stored);
        EXPECT_EQ(room->replay(), kept);
        EXPECT_TRUE(log.contains(note)) << note;
    }
    // The last case left a tap in this room's record, so loading into it again is refused.
    room->loadFromReplay(Bytes{1, 2, 0});
    EXPECT_TRUE(log.contains("already some content"));
}

TEST_F(ReplayTest, AHandlerThatThrowsEndsTheReplayAndNothingLingers) {
    auto& dial = main->button("dial");
    room->actionUse(dial, [&] { Transition::to(dial, 0.25, {.rotation = 36}); });
    room->actionUse(main->button("trap"), [] { throw std::out_of_range("no such piece"); });
    // Taps the dial, the trap and the dial again. Neither the entry that throws nor the one after
    // it is kept.
    room->loadFromReplay(Bytes{1, 2, 3, 0, 3, 1, 3, 0});
    EXPECT_EQ(room->replay(), (Bytes{1, 2, 3, 0}));
    // No time has passed, so the quarter-second transition took effect at once during the replay.
    EXPECT_EQ(dial.rotation(), 36);
    EXPECT_TRUE(Transition::enabled);
}

TEST_F(ReplayTest, AGuideTapInARoomWithoutAGuideIsSkipped) {
    // A bare room with no package, used instead of the fixture's room, which has a guide.
    const auto plain = std::make_shared<Room>(nullptr, 1);
    plain->loadFromReplay(Bytes{1, 2, 1, 0});
    EXPECT_EQ(plain->replay(), (Bytes{1, 2}));
}

} // namespace
} // namespace varnholt
