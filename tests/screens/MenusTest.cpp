/*
 * Plays the menus through scripts and checks which screens lie open, which of their parts show,
 * and what is saved. Scripts name objects by path, such as `OptionsScreen.backButton`, and a step
 * that can't be done throws and so fails the test; the rest is read from the live objects. The
 * first `play` starts the game, so `options` must be set before it. Steps ending in `&` are used
 * where a test acts while an animation is still under way.
 */
#include "tests/screens/GameTest.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/save/Levels.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/InGameMenu.h"
#include "varnholt/view/level/LevelButton.h"
#include "varnholt/view/level/LevelSelect.h"

using namespace varnholt;
using testing::ElementsAre;

namespace {

class Menus : public GameTest {
protected:
    LevelButton& levelButton(const std::string& screen, int place) {
        // The cast to a reference throws when the object is of another type, so callers need no
        // null check.
        return dynamic_cast<LevelButton&>(object(fmt::format("{}.levelButton{}", screen, place)));
    }
    /// The numbers of the objects `<prefix>1` to `<prefix><count>` that are visible.
    std::vector<int> shown(const std::string& prefix, int count) {
        std::vector<int> numbers;
        for (int number = 1; number <= count; ++number) {
            if (object(prefix + std::to_string(number)).visible()) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }
    // Call it once the game runs, and after the taps whose sounds don't matter. `heard` is never
    // emptied, and each call connects one more listener.
    void listenToSounds() {
        runtime::sounds().started.connect([this](const std::string& name) { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(Menus, AButtonLightsUpUnderThePointer) {
    start();
    auto& button = object("CoverScreen.optionsButton");
    runtime::stage().movePointer(playtest::findTapPoint(button).value_or(runtime::Point{}));
    EXPECT_FALSE(button.filters().empty());
    runtime::stage().withdrawPointer();
    EXPECT_TRUE(button.filters().empty());
}

TEST_F(Menus, AClosedScreenIsFreed) {
    play("tap CoverScreen.optionsButton; tap OptionsScreen.howToPlayButton; tap HelpScreen.walkthroughsButton");
    // A weak pointer, because a shared one would itself keep the closed screen alive. The last
    // child is the top screen.
    const auto pages = menu().viewMenu().children().back()->weak_from_this();
    play("tap WalkthroughsScreen.backButton; expect screen HelpScreen");
    EXPECT_TRUE(pages.expired());
}

TEST_F(Menus, NoTapPassesThroughAScreenOrAPopup) {
    play("level 1; size 2400x900");
    for (const std::string button : {"buttonMenu", "buttonHelp", "buttonDiamonds", "buttonMoreGames"}) {
        play("tap OverlayView." + button);
        // Tries 24 by 9 points, 216 for each screen, across a very wide window, so that the strips
        // at its sides are covered too.
        for (double x = 0; x < 2400; x += 100) {
            for (double y = 0; y < 900; y += 100) {
                ASSERT_TRUE(playtest::isWithin(runtime::stage().objectAt({x, y}), menu().viewMenu())) << button;
            }
        }
        // Takes the screen away directly, whatever button it closes with, so that the next button
        // of the overlay can be reached.
        menu().viewMenu().removeChildren();
    }
}

TEST_F(Menus, TheSwitchesActAtOnceAndLast) {
    play("tap CoverScreen.optionsButton; expect on OptionsScreen.musicButton_check");
    listenToSounds();
    play("tap OptionsScreen.soundsButton; tap OptionsScreen.musicButton; tap OptionsScreen.animationButton");
    // Three taps but one click: once the first has turned the sounds off, the other two are
    // silent.
    EXPECT_THAT(heard, ElementsAre("Menu_ButtonClick"));

    // The first round looks at the switches right after the taps, the second after a restart, when
    // they can only come from what was saved.
    for (const char* step : {"", "restart; tap CoverScreen.optionsButton"}) {
        play(step);
        play("expect off OptionsScreen.soundsButton_check; expect off OptionsScreen.musicButton_check;"
             "expect on OptionsScreen.animationButton_check");
        EXPECT_EQ(runtime::sounds().masterVolume("Sound"), 0);
        EXPECT_EQ(runtime::sounds().masterVolume("Music"), 0);
        EXPECT_TRUE(Configuration::expensiveAnimation);
    }
}

TEST_F(Menus, TheInGameOptionsLeadBackToTheRoomOrToTheCover) {
    play("level 1; tap OverlayView.buttonMenu; tap OptionsScreen.backButton; expect screen none;"
         "tap OverlayView.buttonMenu; expect off OptionsScreen.rateNowCenterButton; tap OptionsScreen.mainMenuButton");
    EXPECT_THAT(screens(), ElementsAre("CoverScreen"));
    EXPECT_TRUE(menu().viewGame().children().empty());
}

TEST_F(Menus, TheLevelSelectOpensAtTheFirstUnfinishedRoomAndTurnsItsPages) {
    play("given finished 1 2 3 4; tap CoverScreen.playButton");
    // With rooms 1 to 4 finished, room 5 is the first open one. Pages hold three rooms, so it is
    // the second button of the page with 4, 5 and 6.
    EXPECT_EQ(levelButton("LevelSelectScreen", 1).level(), 4);
    EXPECT_EQ(levelButton("LevelSelectScreen", 1).state(), LevelButton::State::Finished);
    EXPECT_EQ(levelButton("LevelSelectScreen", 2).state(), LevelButton::State::Available);
    EXPECT_EQ(levelButton("LevelSelectScreen", 3).state(), LevelButton::State::Disabled);
    // Compared again at the end: slides cut short by the next tap must not leave the button a
    // little off its place.
    const double home = levelButton("LevelSelectScreen", 1).x();

    play("tap LevelSelectScreen.leftButton; expect off LevelSelectScreen.leftButton");
    for (int page = 1; page < Levels::maximumPages(); ++page) {
        // Each tap comes while the buttons are still sliding in.
        play("tap LevelSelectScreen.rightButton &; wait 0.5 &");
    }
    play("wait 1; expect off LevelSelectScreen.rightButton");
    EXPECT_EQ(levelButton("LevelSelectScreen", 3).level(), Levels::maximumLevel());
    EXPECT_EQ(levelButton("LevelSelectScreen", 1).x(), home);
}

TEST_F(Menus, AButtonThatIsSlidingOutStartsNoRoomBeforeItsTime) {
    play("tap CoverScreen.playButton; tap LevelSelectScreen.rightButton &; tap LevelSelectScreen.levelButton1");
    // The last tap has no `&`, so a room that it had set off would be here by now.
    EXPECT_EQ(LevelSelect::currentRoom(), nullptr);
}

TEST_F(Menus, TheWalkthroughsOfferOnlyRoomsAlreadyReached) {
    play("given finished 1; tap CoverScreen.optionsButton; tap OptionsScreen.walkthroughsButton");
    // Finishing room 1 opens room 2, while room 3 stays out of reach and offers no point to tap.
    EXPECT_FALSE(playtest::findTapPoint(levelButton("WalkthroughsScreen", 3)));
    play("tap WalkthroughsScreen.levelButton2; tap WalkthroughVideoScreen.watchVideoButton;"
         "tap WalkthroughVideoScreen.closeButton; expect screen WalkthroughsScreen");
    EXPECT_THAT(game().openedLinks(), ElementsAre("https://video.test/watch/two"));
}

TEST_F(Menus, ABonusPackOpensItsPageOverANewCover) {
    // The fixture's own settings leave the bonus button hidden, so the store has to be chosen
    // before the first `play` starts the game.
    options.settings.store = "AppStore";
    for (const auto& [button, level] :
         {std::pair{"unlockBonus1", 10}, {"unlockBonus2", 13}, {"unlockBonus3", 16}, {"allIn", 10}}) {
        play(fmt::format("key back; tap CoverScreen.bonusButton; tap BonusScreen.{}Button", button));
        EXPECT_THAT(screens(), ElementsAre("CoverScreen", "LevelSelectScreen"));
        EXPECT_EQ(levelButton("LevelSelectScreen", 1).level(), level);
    }
}

TEST_F(Menus, TheCoverHoldsOneFeaturedIconHoweverOftenItIsRefreshed) {
    play("tap CoverScreen.moreGamesButton");
    EXPECT_EQ(object("MoreGamesScreen.featuredGameButton").alpha(), 1);
    play("tap MoreGamesScreen.backButton");
    const auto& panel = dynamic_cast<runtime::Sprite&>(object("CoverScreen.outNowButton"));
    EXPECT_EQ(panel.alpha(), 1);
    EXPECT_EQ(std::ranges::count(panel.children(), "#featuredIcon", &runtime::DisplayObject::name), 1);
}

TEST_F(Menus, TheDoorCountsTheScarabsAndOpensWithTheGift) {
    play("given found 3 5 9; tap CoverScreen.playButton; tap LevelSelectScreen.secretRoomButton");
    // The number of scarabs counts, not which ones: 3, 5 and 9 light the first three places.
    EXPECT_THAT(shown("DiamondTeaseScreen.diamond", 18), ElementsAre(1, 2, 3));

    // With all 18 rooms finished, the same button leads to the door instead of the teaser.
    // Declining the gift must leave the door shut and the count as it was.
    play("given finished 18; key back; tap CoverScreen.playButton; tap LevelSelectScreen.secretRoomButton;"
         "tap DiamondDoorScreen.door; tap GiftDiamondsScreen.laterButton; expect off DiamondDoorScreen.openDoor");
    EXPECT_THAT(shown("DiamondDoorScreen.diamond", 18), ElementsAre(1, 2, 3));

    listenToSounds();
    play("tap DiamondDoorScreen.door; tap GiftDiamondsScreen.takeButton; expect on DiamondDoorScreen.openDoor");
    EXPECT_THAT(heard, testing::Contains("Menu_VaultOpen"));
    EXPECT_THAT(shown("DiamondDoorScreen.diamond", 18), ElementsAre());
    EXPECT_EQ(Save::diamondsMissing(), 0);
}

TEST_F(Menus, TheCounterFollowsTheSavedCountUpTo18) {
    play("level 1");
    // Each round checks first and then adds the scarab whose number is `count`. Round 0 sees
    // picture 1 and gives scarab 0, round 1 sees picture 2, and round 18 sees picture 19 with
    // scarabs 0 to 17 found.
    for (int count = 0; count <= 18; ++count) {
        EXPECT_THAT(shown("OverlayView.buttonDiamonds_number", 19), ElementsAre(count + 1));
        play(fmt::format("given found {}; wait 0.15", count));
    }
}

TEST_F(Menus, AScarabFliesIntoTheCounterAlsoWhileAnEarlierOneIsUnderWay) {
    play("level 1");
    auto& scarab = object("OverlayView.buttonDiamonds_flyingDiamond");
    for (const int id : {16, 17}) {
        // Emits the room's signal directly, which spares the test from playing up to a scarab. The
        // second comes while the first is still flying, and the one flying object must begin again
        // at the new spot.
        playtest::liveRoom().found.emit({id, runtime::Point{600, 300}});
        EXPECT_NEAR(scarab.localToGlobal(scarab.localBounds().center()).x, 600, 0.01);
        // The scarab in flight must not catch taps meant for the room beneath it.
        EXPECT_FALSE(playtest::isWithin(runtime::stage().objectAt({600, 300}), object("OverlayView.buttonDiamonds")));
        // The find counts at once, before the scarab has arrived.
        play(fmt::format("expect found {} &; wait 0.6 &", id));
        EXPECT_TRUE(scarab.isShowing());
        EXPECT_EQ(scarab.alpha(), 1);
    }
    play("wait 0; expect off OverlayView.buttonDiamonds_flyingDiamond; expect off OverlayView.buttonDiamonds_shines");
    EXPECT_EQ(scarab.position(), object("OverlayView.buttonDiamonds_target").position());
}

} // namespace
