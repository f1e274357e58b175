/*
 * Drives a room through simulated taps and checks three results: the messages it emits, the bytes
 * its replay records, and the number of change signals. Tests bind actions to sprites, tap them,
 * then compare `messages` in exact order, so a reordered emit fails even when the final state is
 * right. A fixture reference to a sprite belongs to the current room. Setup can emit messages of
 * its own, which is why some tests clear the list before the first tap.
 */
#include "tests/support/TestRoom.h"
#include "varnholt/escapes/Actor.h"

namespace varnholt {
namespace {

class RoomTest : public support::TestRoom {
protected:
    RoomTest() {
        // The gaps are deliberate: `intro_3` is missing, so a series must stop after "Two"
        // although `intro_4` exists, and `aside` exists as a plain key, so `aside_1` must not be
        // spoken.
        Language::shared().addLanguage("English",
                                       "intro_1: One\nintro_2: Two\nintro_4: Four\naside: Aside\naside_1: No");
        Language::shared().setActiveLanguage("English");
    }

    // The returned action captures the fixture and not the list's contents, so its text lands in
    // `messages` between the room's own and shows when the callback ran.
    Action note(const std::string& text) {
        return [this, text] { messages.push_back(text); };
    }
};

// The first tap on the door fails the predicate because no key is in hand, yet it is still heard,
// reported as a change and recorded.
TEST_F(RoomTest, ATapIsHeardAndRecordedBeforeItsPredicateIsAsked) {
    auto& door = main->button("door");
    auto& key = heldItem("key");
    auto& opened = main->button("opened", {}, false);
    room->actionFlip(door, opened, {.predicate = room->predicateItem(key), .onComplete = note("done")});
    room->roomChanged.connect(note("changed"));
    messages.clear();

    tap(door);
    EXPECT_EQ(takeMessages(), (Messages{"Main.door.used.emptyHanded", "changed"}));
    tap(key);
    messages.clear();
    tap(door);
    // The door is already hidden here, so this tap adds neither a message nor a replay entry.
    tap(door);
    EXPECT_EQ(messages, (Messages{"Main.door.used.key", "changed", "Inventory.remove.key", "Main.door.hide",
                                  "Main.opened.show", "done"}));
    // Three taps follow the two leading bytes: door (3, 0), key (2, 0), door (3, 0).
    EXPECT_EQ(room->replay(), (Bytes{1, 2, 3, 0, 2, 0, 3, 0}));
}

// Three bindings sit on one lever. The first two each emit their own "used" message; the second
// hides the lever, so "third" is not reached. The whole tap still makes one entry and one change.
TEST_F(RoomTest, BindingsShareOneEntryAndStopWhenTheirTargetGoesOff) {
    auto& lever = main->button("lever");
    room->actionUse(lever, note("first"));
    room->actionRemove(lever, [&](InteractiveSprite& target) { messages.push_back(target.name()); });
    room->actionUse(lever, note("third"));
    tap(lever);
    EXPECT_EQ(messages, (Messages{"Main.lever.used.emptyHanded", "first", "Main.lever.used.emptyHanded",
                                  "Main.lever.hide", "lever"}));
    // Two leading bytes plus one two-byte entry, however many bindings ran.
    EXPECT_EQ(room->replay().size(), 4U);
    EXPECT_EQ(changes, 1);
}

// The pause check comes after the "used" message but before the callback, the recording and the
// change signal, so only the message remains and the replay keeps its two leading bytes.
TEST_F(RoomTest, ATapInAPauseIsOnlyHeard) {
    auto& key = main->button("key");
    room->assignClickEvent(key, note("pressed"), {.isPaused = [] { return true; }});
    tap(key);
    EXPECT_EQ(messages, Messages{"Main.key.used.emptyHanded"});
    EXPECT_EQ(room->replay().size(), 2U);
    EXPECT_EQ(changes, 0);
}

TEST_F(RoomTest, AChainOfFlipsCompletesOnItsLastLink) {
    // Only the first link starts visible; each flip hides one sprite and shows the next.
    const Sprites cracks{main->button("a"), main->button("b", {}, false), main->button("c", {}, false)};
    room->actionFlipMultiple(cracks, {.onComplete = note("done")});
    touch(cracks[0]);
    EXPECT_EQ(cracks[1].alpha(), 1);
    EXPECT_EQ(messages.back(), "Main.b.show");
    touch(cracks[1]);
    EXPECT_EQ(messages.back(), "done");
    // One sprite has nothing to flip to, so the call is rejected at setup and not at the first
    // tap.
    EXPECT_THROW(room->actionFlipMultiple({cracks[0]}), std::logic_error);
}

TEST_F(RoomTest, TogglesMixObjectsMarkersAndFlagsAndGatesTakeTheFirstCase) {
    auto& lamp = main->button("lamp");
    auto& marker = room->createHintMarker(lamp);
    auto& flag = room->createStateBoolean(true);
    // The lamp is listed twice, so it goes off and on again, which shows that entries are handled
    // in order. The marker goes from hidden to shown, and the flag from true to false without a
    // message.
    room->actionToggle({lamp, marker, flag, lamp})();
    EXPECT_EQ(takeMessages(), (Messages{"Main.lamp.hide", "null.#marker.show", "Main.lamp.show"}));

    // The flag is now false, so the first case is skipped; lamp and marker are both on, so the
    // second runs and the third is not reached.
    Room::actionGateMapping({{Room::predicateEnabled(flag), note("flag")},
                             {Room::predicateMultiple({lamp, marker}, Room::predicateEnabled), note("both")},
                             {{}, note("otherwise")}})();
    Room::actionGate(Room::predicateEnabled(flag), note("yes"), note("no"))();
    EXPECT_EQ(messages, (Messages{"both", "no"}));
}

TEST_F(RoomTest, TheGuideSpeaksASeriesUpToItsFirstGap) {
    Actor& guide = *room->actor();
    // With `tapToContinue` off, "done" follows "actor.show" directly, before any click.
    room->actionActorDeliverLines("intro", {.tapToContinue = false, .onComplete = note("done")})();
    EXPECT_EQ(guide.line(), "One");
    guide.simulateClick();
    guide.simulateClick();
    EXPECT_EQ(guide.line(), "Two");
    EXPECT_EQ(messages, (Messages{"actor.show", "done", "actor.used.intro_2", "actor.used.intro_1"}));
    // Both clicks are heard, but the replay holds a single actor entry.
    EXPECT_EQ(room->replay(), (Bytes{1, 2, 1}));

    // An unknown name doesn't throw; the guide's line itself names the missing text.
    room->actionActorDeliverLines("missing")();
    EXPECT_THAT(guide.line(), testing::HasSubstr("Line not found: missing"));
}

// Two deliveries wait at once. One click ends `intro_1` and `aside` together, as one entry and one
// change, and the guide goes on waiting because `intro_2` is still to come. The next click ends
// that as well.
TEST_F(RoomTest, OneTapEndsEveryWaitingLineAndIsOneEntry) {
    room->actionActorDeliverLines("intro")();
    room->actionActorDeliverLines("aside")();
    room->actor()->simulateClick();
    EXPECT_EQ(messages, (Messages{"actor.show", "actor.used.intro_1", "actor.used.aside"}));
    EXPECT_TRUE(room->actor()->isWaiting());
    EXPECT_EQ(room->replay(), (Bytes{1, 2, 1}));
    EXPECT_EQ(changes, 1);

    room->actor()->simulateClick();
    EXPECT_FALSE(room->actor()->tapToContinue());
}

TEST_F(RoomTest, AScarabCountsOnceAndOneFromAnEarlierVisitIsGoneAtOnce) {
    auto& fresh = main->button("diamond1", {100, 100});
    auto& old = main->button("diamond2");
    room->actionDiamond(5, fresh);
    room->actionDiamond(6, old);
    std::vector<DiamondFoundEvent> found;
    room->found.connect([&](const DiamondFoundEvent& event) { found.push_back(event); });

    // Restoring an earlier find hides its sprite without raising `found`, and must not leave the
    // room's sounds disabled.
    room->markDiamondAsFound(6);
    EXPECT_TRUE(room->wasDiamondFound(6));
    EXPECT_FALSE(room->wasDiamondFound(5));
    EXPECT_FALSE(old.visible());
    EXPECT_FALSE(room->soundsDisabled());
    tap(fresh);
    // Showing both sprites again proves that the count is guarded by the found state and not
    // merely by the sprite being hidden.
    room->actionEnable({fresh, old})();
    tap(fresh);
    tap(old);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].id, 5);
    // The sprite was put at (100, 100); the event reports a point 25 further on each axis.
    EXPECT_EQ(found[0].location, (runtime::Point{125, 125}));
}

TEST_F(RoomTest, AFinishedRoomNoLongerAsksToBeSaved) {
    auto& door = main->button("door");
    auto& key = heldItem("key");
    room->actionExit(door, {.onComplete = note("done")});
    room->roomFinished.connect(note("finished"));
    messages.clear();
    touch(door);
    // `onComplete` runs after the `roomFinished` listeners, an order the destruction test below
    // depends on.
    EXPECT_EQ(messages, (Messages{"Main.door.used.emptyHanded", "room.exit.roomFinished", "finished", "done"}));
    touch(key);
    // The one change comes from the door; the key touched after the finish adds none.
    EXPECT_EQ(changes, 1);
}

// The exit's completion steps come after `roomFinished`, so here they meet a room that its host
// has already disposed of. Both a live tap and a replay must get through that, and nothing may
// keep the room alive afterwards.
TEST_F(RoomTest, TheHostMayDestroyTheRoomInsideATapOrAReplay) {
    for (const bool isReplay : {false, true}) {
        newRoom();
        auto& door = main->button("door");
        room->actionExit(door, {.onComplete = Room::actionMultiple({room->actionToggle({door}), room->actionPopScene(),
                                                                    room->actionAddItem(items->button("key"))})});
        // A second binding on the same door must not run once the first has ended the room.
        room->actionUse(door, [] { FAIL(); });
        const std::weak_ptr<Room> watched = room;
        room->roomFinished.connect([this] {
            room->removeFromParent();
            room->dispose();
            room.reset();
        });
        if (isReplay) {
            // More entries follow the one that ends the room, so the replay loop has to stop by
            // itself.
            room->loadFromReplay(Bytes{1, 2, 3, 0, 3, 0, 0});
        } else {
            touch(door);
        }
        // Pending animations could still hold the room, so they are run out before the weak
        // pointer is checked.
        settle();
        EXPECT_TRUE(watched.expired());
    }
}

// 255 objects in a scene are accepted and the 256th is refused at start, with the scene's name in
// the error. Starting is where the check happens, so the same room passes first and fails after
// one more button.
TEST_F(RoomTest, ARoomDoesNotStartWithADocumentThatARecordCannotAddress) {
    auto& crowded = addScene("Crowded");
    crowded.buttons("b", 255);
    EXPECT_NO_THROW(room->startRoom(*main));
    crowded.button("oneMore");
    EXPECT_THAT([&] { room->startRoom(*main); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("(Crowded)")));
}

} // namespace
} // namespace varnholt
