/*
 * Runs the store-dependent services against ScriptedExtensions, which records what they request
 * and lets a test emit the signals of a device. The fixture sets up the global Platform, Publisher
 * and Save first, because the services take their identifiers and settings from there. Each
 * takeCalls() empties the record, so an expectation covers just the calls since the one before,
 * and a leftover call makes the next one fail.
 */
#include "tests/support/ScriptedExtensions.h"
#include "tests/support/TestRuntime.h"
#include "varnholt/save/Save.h"
#include "varnholt/util/AdsGooglePlay.h"
#include "varnholt/util/Platform.h"
#include "varnholt/util/Publisher.h"
#include "varnholt/util/SpecificsGooglePlay.h"

using namespace varnholt;
using Calls = std::vector<std::string>;

namespace {

class StoreServicesTest : public support::TestRuntime {
protected:
    StoreServicesTest() {
        // Platform::resolvePath() and the interstitials behave differently without this directory;
        // tests remove it to get the other case.
        std::filesystem::create_directory(installedData);
        Platform::init(Platform::GOOGLE_PLAY);
        Publisher::init({
            .googlePlay = {"banner", "unit", "app", "zone", "market://game"},
            .amazon = {.rateGameLink = "amzn://game"},
            .appStore = {.rateGameLink = "itms-apps://game"},
            .videoWatchLink = "watch/",
            .videoEmbedLink = "embed/",
            .youtubeIds = {"one", ""},
            .youtubeSpecialId = "secret",
        });
        Save::load();
    }
    ~StoreServicesTest() override {
        // The Publisher holds an ad service made from script. It has to go here, in the destructor
        // body, because script is destroyed right after it and must outlive that service.
        Publisher::reset();
        Platform::init(Platform::TEST);
    }

    /// The ad service, with its first requests behind it.
    Ads& startAds() {
        Publisher::setAds(std::make_unique<AdsGooglePlay>(script.extensions()));
        // Discards the video configuration and the first interstitial request, which the
        // constructor of the service makes.
        script.takeCalls();
        return Publisher::ads();
    }

    const std::filesystem::path installedData = runtime::device().applicationDirectory / "Data";
    support::ScriptedExtensions script;
    int completions = 0;
    const std::function<void()> onComplete = [this] { ++completions; };
};

TEST_F(StoreServicesTest, LinksFollowTheStore) {
    const std::array<const char*, 3> cases[] = {{"GooglePlay", "market://game", "watch/one"},
                                                {"Amazon", "amzn://game", "watch/one"},
                                                {"AppStore", "itms-apps://game", "embed/one"},
                                                {"Test", "-", "embed/one"}};
    for (const auto& [store, rating, video] : cases) {
        Platform::init(store);
        EXPECT_EQ(Publisher::rateGameLink(), rating);
        // Numbers start at 1, so this is the first id of the list, behind the watch or the embed
        // prefix depending on the store.
        EXPECT_EQ(Publisher::videoLink(1), video);
    }
    // The loop has left the platform at Test, hence the embed prefix; 666 takes the special id
    // instead of an entry in the list.
    EXPECT_EQ(Publisher::videoLink(666), "embed/secret");
    EXPECT_EQ(Publisher::videoLink(2) + Publisher::videoLink(3), "");
    // Replaces the whole setup, so the id is still there but both link prefixes are gone, and
    // without a prefix there is no link.
    Publisher::init({.youtubeIds = {"one"}});
    EXPECT_EQ(Publisher::videoLink(1), "");
    EXPECT_THROW(Platform::init("Nowhere"), std::logic_error);
}

TEST_F(StoreServicesTest, TheDataDirectoryIsBesideTheProgramOrElseInTheSourceTree) {
    EXPECT_EQ(Platform::resolvePath("Text"), installedData / "Text");
    // Works because the directory is empty; std::filesystem::remove() does not delete a folder
    // with contents.
    std::filesystem::remove(installedData);
    EXPECT_EQ(Platform::resolvePath("Text"), folder.path().parent_path() / "Assets/Data/Text");
}

TEST_F(StoreServicesTest, ImmersiveModeIsAskedForTwiceWhereItExists) {
    SpecificsGooglePlay specifics(script.extensions());
    specifics.goToFullscreen();
    // One request has come by 0.45 seconds, and the second follows before 0.55.
    advance(0.45);
    EXPECT_EQ(script.takeCalls(), Calls{"immersive.enter"});
    advance(0.1);
    EXPECT_EQ(script.takeCalls(), Calls{"immersive.enter"});

    script.isImmersiveModeSupported = false;
    specifics.goToFullscreen();
    // Lets the time of the delayed second request pass as well, so that neither can be missed.
    settle();
    EXPECT_EQ(script.takeCalls(), Calls{});
}

TEST_F(StoreServicesTest, ARoomWaitsOnlyForAnInterstitialThatIsShown) {
    AdsGooglePlay ads(script.extensions());
    EXPECT_EQ(script.takeCalls(), (Calls{"video.configure 1.0 app zone", "interstitial.load unit"}));
    // Stays available throughout, yet this kind of interstitial never turns to the video.
    script.isVideoAvailable = true;

    ads.showMoPubInterstitial(onComplete);
    // Nothing was ready, so the callback ran within the call and a new interstitial was requested
    // for the next time.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(script.takeCalls(), Calls{"interstitial.load unit"});

    script.isInterstitialReady = true;
    ads.showMoPubInterstitial(onComplete);
    EXPECT_EQ(completions, 1);
    script.interstitial->closed.emit();
    // A repeated signal must neither run the callback again nor request another interstitial.
    script.interstitial->closed.emit();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(script.takeCalls(), (Calls{"interstitial.show", "interstitial.load unit"}));

    script.isInterstitialReady = true;
    // Without the installed data even a ready interstitial is passed over, and the callback runs
    // at once.
    std::filesystem::remove(installedData);
    ads.showMoPubInterstitial(onComplete);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(script.takeCalls(), Calls{});
}

TEST_F(StoreServicesTest, AVideoIsPreferredAndSilencesTheMusicWhileItPlays) {
    Ads& ads = startAds();
    script.isInterstitialReady = true;
    script.isVideoAvailable = true;
    // With music on, the volume goes from 1 to 0 and back to 1; with music off, the end of the
    // video must not turn it on.
    for (const bool isMusicOn : {true, false}) {
        Save::setMusicOn(isMusicOn);
        ads.showInterstitial();
        EXPECT_EQ(script.takeCalls(), Calls{"video.show zone"});
        script.videoAds->adStarted.emit();
        EXPECT_EQ(runtime::sounds().masterVolume("Music"), 0);
        script.videoAds->adFinished.emit();
        EXPECT_EQ(runtime::sounds().masterVolume("Music"), isMusicOn ? 1 : 0);
    }

    script.isVideoSupported = false;
    // Puts a new service in place of the one that ads refers to, so ads must not be used from here
    // on.
    startAds().showInterstitial();
    script.interstitial->closed.emit();
    EXPECT_EQ(script.takeCalls(), (Calls{"interstitial.show", "interstitial.load unit"}));
}

TEST_F(StoreServicesTest, TheBannerAppearsOnceLoadedAndKeepsToTheBottomEdge) {
    Ads& ads = startAds();
    ads.showBanner();
    EXPECT_EQ(script.takeCalls(), Calls{"banner.load banner"});
    script.banner->loaded.emit();
    // Banners may report loading more than once; only the first report shows it.
    script.banner->loaded.emit();
    EXPECT_EQ(script.takeCalls(), Calls{"banner.show"});
    EXPECT_EQ(script.bannerFrame, (runtime::Rect{320, 590, 320, 50}));

    runtime::stage().resize({1920, 1080});
    ads.syncLayout();
    // Centred and on the bottom edge: (1920 - 320) / 2 = 800 and 1080 - 50 = 1030.
    EXPECT_EQ(script.bannerFrame, (runtime::Rect{800, 1030, 320, 50}));

    ads.hideBanner();
    // With the banner gone, a layout pass must cope with its absence and not bring it back.
    ads.syncLayout();
    EXPECT_FALSE(script.banner);
}

TEST_F(StoreServicesTest, WithoutIdentifiersNothingIsRequested) {
    Publisher::reset();
    script.isInterstitialReady = true;
    script.isVideoAvailable = true;

    // Built directly, since startAds() would discard the very calls that must not happen.
    AdsGooglePlay ads(script.extensions());
    ads.showBanner();
    ads.showInterstitial();
    ads.showMoPubInterstitial(onComplete);

    EXPECT_EQ(script.takeCalls(), Calls{});
    // The callback still runs, or the room waiting for it would never open.
    EXPECT_EQ(completions, 1);
}

} // namespace
