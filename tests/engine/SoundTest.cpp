/*
 * Checks how emitted messages become sounds: handlers match a message against patterns, and the
 * first handler that matches supplies the sound. The fixture listens to the global sound player
 * and collects the started names in `played`. The other tests cover the cases that must stay
 * silent and the on-screen message list.
 */
#include "documents/engine.h"
#include "tests/support/TestRoom.h"
#include "varnholt/escapes/SoundLogs.h"

namespace varnholt {
namespace {

// Reduces a handler to one pattern with one sound, so a match can be tested without a room's full
// table.
struct Handler : ExporterSupportSound {
    Handler(const std::string& pattern, const std::string& sound) { defineSounds(pattern, {sound}); }
};

class SoundTest : public support::TestRoom {
protected:
    SoundTest() {
        runtime::sounds().started.connect([this](const std::string& name) { played.push_back(name); });
        // The order matters: the specific handler stands before the common one, so it wins for the
        // bell, while "Inventory.add.key" falls through.
        room->setSoundHandlers({Handler("Inventory.add.bell", "Common_LevelComplete"), SoundsCommon()});
    }

    Messages played;
};

TEST_F(SoundTest, PatternsMatchPartByPart) {
    // `$` stands for any text within one dot-separated part, even none ("a..c"), but doesn't cross
    // a dot. Braces choose between whole alternatives, so "Main.ruby2" fails. Without braces,
    // "left" only has to begin the message: "leftmost" passes and "cleft" doesn't.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"a.b", "a.b", true},
        {"a.b", "a.bb", false},
        {"a.$", "a.b.c", false},
        {"a.$.c", "a..c", true},
        {"painting$Placed", "painting3Placed", true},
        {"$.{diamond|ruby}", "Main.ruby", true},
        {"$.{diamond|ruby}", "Main.ruby2", false},
        {"a.!b", "a.c", true},
        {"a.!b", "a.b", false},
        {"left|right", "leftmost", true},
        {"left|right", "cleft", false},
    };
    for (const auto& [pattern, message, matches] : cases) {
        EXPECT_EQ(Handler(pattern, "sound").match(message) != nullptr, matches) << pattern << " on " << message;
    }
}

TEST_F(SoundTest, TheFirstHandlerWinsAndPicksAmongItsSounds) {
    room->emitMessage("Inventory.add.bell");
    room->emitMessage("nothing.matches");
    EXPECT_EQ(std::exchange(played, {}), Messages{"Common_LevelComplete"});

    // Both sounds must turn up among the twenty messages, so a fixed choice would fail.
    for (int count = 0; count < 20; ++count) {
        room->emitMessage("Inventory.add.key");
    }
    EXPECT_THAT(played, testing::IsSupersetOf({"Common_PickUpItem", "Common_PickUpItem2"}));
}

TEST_F(SoundTest, NothingPlaysInAReplayOffTheStageOrWhenMuted) {
    heldItem("key");
    // Drops whatever receiving the item played, so only the replay's sounds would count.
    played.clear();
    room->loadFromReplay(Bytes{1, 2, 2, 0});
    EXPECT_THAT(messages, testing::Contains("Inventory.select.key"));

    runtime::sounds().setMasterVolume("Sound", 0);
    room->emitMessage("Inventory.add.bell");
    // The volume is restored before the room leaves the stage; otherwise the last check would pass
    // because of the muting alone.
    runtime::sounds().setMasterVolume("Sound", 1);
    room->removeFromParent();
    room->emitMessage("Inventory.add.bell");
    EXPECT_THAT(played, testing::IsEmpty());
}

TEST_F(SoundTest, TheDebugListShowsTheLatestMessagesAndCopiesThem) {
    std::string clipboard;
    runtime::device().setClipboardText = [&](const std::string& text) { clipboard = text; };
    Configuration::debugSoundListEnabled = true;
    room->soundLogs().setVisible(true);
    for (int count = 0; count < 20; ++count) {
        room->emitMessage(std::to_string(count));
    }
    EXPECT_EQ(room->soundLogs().children().size(), SoundLogs::SOUND_LINES);
    // Copies one row, here the message before the latest, whereas `copySoundLog` starts from the
    // oldest.
    tap({15, 45});
    EXPECT_EQ(clipboard, "18");
    room->soundLogs().copySoundLog();
    EXPECT_THAT(clipboard, testing::StartsWith("0\n1\n"));
}

} // namespace
} // namespace varnholt
