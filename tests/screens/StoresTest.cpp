/*
 * Runs the same tests once for each store and checks what differs between them: buttons, banner,
 * rating link, walkthrough videos, the way to the diamond screens and the ads between rooms. The
 * flags of a store's case are the expected answers, so a new store needs a new case and no new
 * test. The fixture sets the store before the game starts; the tests then play scripts and compare
 * the visible objects, the opened links and the calls recorded by the fake extensions.
 */
#include "tests/screens/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct StoreCase {
    const char* store;
    bool isAndroid;
    bool hasBonus;
    bool hasAds;
};

// GoogleTest finds this by its name and signature and uses it to print the parameter; without it a
// failure would show the bytes of the struct.
void PrintTo(const StoreCase& storeCase, std::ostream* out) {
    *out << storeCase.store;
}

class Store : public GameTest, public testing::WithParamInterface<StoreCase> {
protected:
    Store() { options.settings.store = GetParam().store; }

    void expectStoreButtons(const std::string& screen, const std::string& suffix = "") {
        EXPECT_EQ(object(screen + ".bonusButton" + suffix).visible(), GetParam().hasBonus) << screen;
        EXPECT_EQ(object(screen + ".moreGamesButton" + suffix).visible(), GetParam().isAndroid) << screen;
    }
    /// Whether the game has made this call since the last question.
    bool called(const std::string& call) { return std::ranges::count(extensions.takeCalls(), call) > 0; }
};

INSTANTIATE_TEST_SUITE_P(All, Store,
                         testing::Values(StoreCase{"GooglePlay", true, false, true},
                                         StoreCase{"Amazon", true, false, false},
                                         StoreCase{"AppStore", false, true, true},
                                         StoreCase{"Test", false, false, false}));

TEST_P(Store, ShowsItsOwnButtonsBannerAndRatingLink) {
    start();
    EXPECT_EQ(called("banner.load banner"), GetParam().hasAds);
    expectStoreButtons("CoverScreen");
    play("tap CoverScreen.playButton");
    expectStoreButtons("LevelSelectScreen");
    play("tap LevelSelectScreen.backButton; tap CoverScreen.optionsButton; tap OptionsScreen.rateNowCenterButton");
    expectStoreButtons("OptionsScreen");
    play("tap OptionsScreen.walkthroughsButton; expect off WalkthroughsScreen.secretRoomButtonSpecial");
    expectStoreButtons("WalkthroughsScreen");
    // With all eighteen numbers from 0 to 17 found, the screen changes to its special set of
    // buttons, which have names of their own.
    play("tap WalkthroughsScreen.backButton; given found 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17;"
         "tap OptionsScreen.walkthroughsButton; expect off WalkthroughsScreen.backButton");
    expectStoreButtons("WalkthroughsScreen", "Special");

    // The string makes this compare the letters; two plain pointers would compare addresses.
    if (GetParam().store == std::string("Test")) {
        EXPECT_THAT(game().openedLinks(), IsEmpty());
    } else {
        // The list covers the whole test, so it also shows that no other button tapped above
        // opened a link.
        EXPECT_THAT(game().openedLinks(), ElementsAre(std::string("https://store.test/") + GetParam().store));
    }
}

TEST_P(Store, AndroidShowsTheTallyUntilTheLastRoomIsFinished) {
    const std::string early = GetParam().isAndroid ? "DiamondTeaseScreen" : "DiamondDoorScreen";
    play("tap CoverScreen.playButton; tap LevelSelectScreen.secretRoomButton; expect screen " + early);
    play("level 1; tap OverlayView.buttonDiamonds; expect screen " + early);
    play("given finished 18; level 1; tap OverlayView.buttonDiamonds; expect screen DiamondDoorScreen");
}

TEST_P(Store, PlaysAWalkthroughInItsOwnWay) {
    // A video is on offer in every store, so the flags alone decide who shows it.
    extensions.isVideoAvailable = true;
    play("level 1; tap OverlayView.buttonHelp; tap WatchScreen.watchButton; size 1920x1080");
    const auto calls = extensions.takeCalls();
    EXPECT_THAT(calls, Contains("video.show zone").Times(GetParam().hasAds ? 1 : 0));
    EXPECT_THAT(calls, Contains("web.load https://video.test/embed/one").Times(GetParam().hasBonus ? 1 : 0));

    EXPECT_EQ(object("WalkthroughVideoScreen.watchVideoButton").visible(), GetParam().isAndroid);
    if (GetParam().isAndroid) {
        play("tap WalkthroughVideoScreen.watchVideoButton");
        EXPECT_THAT(game().openedLinks(), ElementsAre("https://video.test/watch/one"));
    }
    if (extensions.webView) {
        const auto& close = object("WalkthroughVideoScreen.closeButton");
        EXPECT_NEAR(extensions.webViewport.right(), close.localToGlobal({}).x, 5);
        // The web view ends where the ad band begins: 1080 - 168.75 = 911.25.
        EXPECT_DOUBLE_EQ(extensions.webViewport.bottom(), 911.25);
    }

    play("tap WalkthroughVideoScreen.closeButton; expect screen none");
    EXPECT_EQ(extensions.webView, nullptr);
}

TEST_P(Store, AnInterstitialComesOnlyBeforeALaterRoomThatStartsByItself) {
    std::filesystem::create_directory_symlink(sourceData(), install());
    extensions.isInterstitialReady = true;
    // Neither a room that is opened directly nor room 4, which follows room 3 by itself, brings an
    // ad; the next change, from 4 to 5, does.
    play("level 5; level 3; key end; tap RateScreen.skipButton");
    EXPECT_FALSE(called("interstitial.show"));

    play("key end");
    // The test must stop here on a mismatch, because the interstitial is dereferenced below.
    ASSERT_EQ(called("interstitial.show"), GetParam().hasAds);
    if (GetParam().hasAds) {
        // Room 4 stays in place while the ad is open, and room 5 starts once it has closed.
        EXPECT_EQ(playtest::liveRoom().roomNumber(), 4);
        extensions.interstitial->closed.emit();
        game().runtime().settle();
    }
    EXPECT_EQ(playtest::liveRoom().roomNumber(), 5);
}

} // namespace
