/*
 * Checks how the catalogue of other games is downloaded, stored and read, against a server on the
 * same machine and real files in a temporary folder. A test serves a catalogue and its pictures,
 * has the manager sync, and then asks it for the featured game or a list of games. The answers
 * arrive through callbacks, so the helpers settle the runtime before they return. What the manager
 * may or may not leave behind is checked by comparing the whole folder before and after.
 */
#include "runtime/storage/Files.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"
#include "varnholt/moreGames/GameIconManager.h"
#include "varnholt/util/FileUtility.h"
#include "varnholt/util/Platform.h"

#include <set>

using namespace varnholt;
namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

namespace {

/// Each game's title is its id, and each is in both lists of the Amazon store.
std::string catalogueOf(const std::string& version, const Texts& ids) {
    std::string games, list;
    for (const std::string& id : ids) {
        games += fmt::format(R"(<Game Id="{0}"><Title text="{0}"/><Icon link="{0}.png"/>
            <GooglePlay link="market://{0}"/><Amazon link="amzn://{0}"/></Game>)",
                             id);
        // The spaces around the id are part of the test: the manager has to match " a " with the
        // game whose id is "a".
        list += "<Game> " + id + " </Game>";
    }
    return fmt::format(R"(<Zentrova><Version>{0}</Version><APIVersion>2</APIVersion><Games>{1}</Games>
        <FeaturedGames_Amazon>{2}</FeaturedGames_Amazon><MoreGames_Amazon>{2}</MoreGames_Amazon></Zentrova>)",
                       version, games, list);
}

class CatalogueTest : public support::TestRuntime {
protected:
    // The installed catalogue has to be in place before init, which is given just its file name.
    // The pictures are 8 by 4, a size that tells them apart from the placeholders.
    CatalogueTest() {
        Platform::init(Platform::AMAZON);
        runtime::writeTextFile(
            runtime::device().applicationDirectory / "Data/IconsForOtherGames/moregames.xml",
            FileUtility::readTextFromFile(VEXHOLM_SOURCE_DIR "/Assets/Data/IconsForOtherGames/moregames.xml"));
        manager.init("moregames.xml");
        manager.synced.connect([this] { ++announcements; });
        for (const char* id : {"a", "b", "vxh"}) {
            server.serve(id + std::string(".png"), png({8, 4}));
        }
    }
    // The platform is shared by the whole process, so a store set here would otherwise carry over
    // into later tests.
    ~CatalogueTest() override { Platform::init(Platform::TEST); }

    // The picture goes through a file in the folder that disk lists, so making one of another size
    // between two snapshots would look like a change.
    std::string png(runtime::Size size) {
        runtime::writePng(runtime::Image(size), folder.path() / "picture.png");
        return FileUtility::readTextFromFile(folder.path() / "picture.png");
    }

    // Returns when the sync has run its course, whether it succeeded or failed; "vxh" stands for
    // the game itself.
    void syncWith(const std::string& xml) {
        server.serve("moregames.xml", xml);
        manager.sync(server.url(), "vxh");
        settle();
    }

    GameIcon featured() {
        std::vector<GameIcon> answers;
        manager.getFeaturedGameIcon(owner, [&](const GameIcon& icon) { answers.push_back(icon); });
        settle();
        EXPECT_EQ(answers.size(), 1);
        // Throws when no answer came, which ends the test after the failed count above.
        return answers.at(0);
    }

    Texts moreGamesLinks(int quantity) {
        Texts links;
        const auto collect = [&](const std::vector<GameIcon>& icons) {
            for (const GameIcon& icon : icons) {
                links.push_back(icon.link);
            }
        };
        manager.getMoreGamesIcons(owner, collect, quantity);
        settle();
        return links;
    }

    /// Every file that the game could have touched, with its contents.
    std::map<fs::path, std::optional<std::string>> disk() const {
        std::map<fs::path, std::optional<std::string>> files;
        // Folders are listed too, so even an empty one that is left behind makes two snapshots
        // differ.
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            files[entry.path()] = runtime::readTextFile(entry.path());
        }
        return files;
    }

    const fs::path downloaded = runtime::device().storageDirectory / "IconsForOtherGames";
    // Members are destroyed from the last to the first, so the owner of the callbacks goes first,
    // then the manager, and the server after it.
    support::LoopbackServer server;
    GameIconManager manager;
    runtime::Lifetime owner;
    int announcements = 0;
};

TEST_F(CatalogueTest, WithoutAServerTheInstalledPlaceholdersArePicked) {
    // A manager without init refuses to sync, even with no server; after init an empty address is
    // accepted.
    EXPECT_THROW(GameIconManager().sync("", "vxh"), std::logic_error);
    manager.sync("", "vxh");

    for (const char* store : {Platform::GOOGLE_PLAY, Platform::AMAZON, Platform::APP_STORE}) {
        Platform::init(store);
        EXPECT_EQ(featured().titleText + featured().link, "");
        EXPECT_EQ(moreGamesLinks(1), Texts{""});
    }
    Platform::init(Platform::TEST);
    // This request is still open when the next line settles the runtime, so a late answer would be
    // caught there.
    manager.getFeaturedGameIcon(owner, [](const GameIcon&) { FAIL(); });
    EXPECT_EQ(moreGamesLinks(1), Texts{"#"});
    EXPECT_EQ(log.lines, Texts{});
}

TEST_F(CatalogueTest, ANewerCatalogueReplacesTheOldDownload) {
    // Versions are compared as numbers: as texts, "10" would sort before "9" and the second
    // catalogue would be ignored.
    syncWith(catalogueOf("9", {"a"}));
    // The catalogue does not name this folder, so the clean-up that removes "a" must leave it
    // alone.
    runtime::writeTextFile(downloaded / "unnamed/Icon.jpg", "stays");
    syncWith(catalogueOf("10", {"b", "b"}));

    EXPECT_EQ(announcements, 2);
    EXPECT_FALSE(fs::exists(downloaded / "a"));
    EXPECT_TRUE(fs::exists(downloaded / "unnamed/Icon.jpg"));
    EXPECT_FALSE(log.contains("127.0.0.1"));

    const GameIcon entry = featured();
    EXPECT_EQ(entry.titleText, "b");
    EXPECT_EQ(entry.link, "amzn://b");
    EXPECT_EQ(entry.icon->width(), 8);
    entry.scaleIconForCoverScreen();
    // The icon is stretched to a square, although the picture is twice as wide as it is high.
    EXPECT_EQ(entry.icon->bounds(), (runtime::Rect{0, 0, 180, 180}));
}

TEST_F(CatalogueTest, TheFirstInterfaceVersionHasTitlePicturesAndOneListForAllStores) {
    server.serve("title.png", png({30, 9}));
    // There is no APIVersion here, and the one list has no store in its name, yet it serves the
    // Amazon platform.
    syncWith(R"(<Zentrova><Version>1</Version><FeaturedGames><Game>a</Game></FeaturedGames>
        <Games><Game Id="a"><Title link="title.png"/><Icon link="a.png"/></Game></Games></Zentrova>)");

    const GameIcon entry = featured();
    EXPECT_EQ(entry.title->width(), 30);
    EXPECT_EQ(entry.icon->width(), 8);
    EXPECT_EQ(entry.titleText, " ");
}

TEST_F(CatalogueTest, AnUpdateThatFailsOrIsNotNewerChangesNothing) {
    syncWith(catalogueOf("2", {"a"}));
    server.serve("moregames.xml.png", "A folder of this name would stand in the catalogue's way.");
    const auto before = disk();
    // Each case must leave the disk as it was, so the logged text shows which check stopped it. In
    // the fourth, b.png can be fetched but missing.png cannot, and nothing of "b" may stay. In the
    // fifth, a game called moregames.xml claims the name under which the catalogue itself is
    // saved.
    const std::pair<std::string, const char*> cases[] = {
        {catalogueOf("2", {"b"}), "XML is up to date."},
        {catalogueOf("3x", {"b"}), "XML is up to date."},
        {catalogueOf("inf", {"b"}), "XML is up to date."},
        {catalogueOf("3", {"b", "missing"}), "404"},
        {catalogueOf("3", {"b", "moregames.xml"}), "Saving the catalogue failed"},
        {catalogueOf("3", {"b"}).substr(0, 150), "refused"},
        {"<html><Version>3</Version></html>", "refused"},
        {"", "refused"},
        {catalogueOf("3", Texts(101, "b")), "too many games"},
        {catalogueOf("3", {"b", ".."}), "not a plain name"},
        {catalogueOf("3", {"."}), "not a plain name"},
        {catalogueOf("3", {""}), "not a plain name"},
        {catalogueOf("3", {"../../home"}), "not a plain name"},
        {catalogueOf("3", {folder.path() / "home"}), "not a plain name"},
    };
    for (const auto& [xml, logged] : cases) {
        log.lines.clear();
        syncWith(xml);
        EXPECT_TRUE(log.contains(logged)) << xml;
        EXPECT_EQ(disk(), before) << xml;
    }
    // The one announcement belongs to the first sync; a refused update makes none.
    EXPECT_EQ(announcements, 1);
}

TEST_F(CatalogueTest, ADamagedDownloadedCopyIsPassedOverAndReplaced) {
    runtime::writeTextFile(downloaded / "moregames.xml", catalogueOf("5", {"../../home"}));
    EXPECT_EQ(featured().link, "");

    // Version 1 is accepted although the damaged copy says 5, so the number of an unusable copy
    // does not count. Clearing that copy away must not follow its "../../home" out of the download
    // folder.
    syncWith(catalogueOf("1", {"a"}));
    EXPECT_EQ(featured().link, "amzn://a");
    EXPECT_TRUE(fs::exists(runtime::device().homeDirectory));
}

TEST_F(CatalogueTest, PicturesThatCannotBeDecodedGiveThePlaceholders) {
    // The picture is cut after 40 bytes. The sync still succeeds, and the damage shows when the
    // icon is made.
    server.serve("a.png", png({8, 4}).substr(0, 40));
    syncWith(catalogueOf("1", {"a"}));
    runtime::writeTextFile(downloaded / "a/Title.png", "no picture");

    const GameIcon entry = featured();
    EXPECT_EQ(entry.link, "amzn://a");
    EXPECT_EQ(entry.icon->width(), GameIcon::ICON_SIZE_LARGE);
    EXPECT_EQ(entry.title->width(), GameIcon::TITLE_WIDTH);
}

TEST_F(CatalogueTest, MoreGamesAreAllButThisOneAndThenPlaceholders) {
    syncWith(catalogueOf("1", {"a", "vxh", "b"}));

    std::set<Texts> picks;
    // One game is picked at random each time. If both are equally likely, thirty rounds miss one
    // of them with a chance of 2 / 2^30.
    for (int round = 0; round < 30; ++round) {
        picks.insert(moreGamesLinks(1));
    }
    EXPECT_EQ(picks, (std::set{Texts{"amzn://a"}, Texts{"amzn://b"}}));
    const Texts links = moreGamesLinks(3);
    // Two games remain once "vxh" is left out, so the third place is filled up. The multiset
    // ignores the order, which is random.
    EXPECT_EQ(std::multiset(links.begin(), links.end()), (std::multiset<std::string>{"#", "amzn://a", "amzn://b"}));
}

TEST_F(CatalogueTest, AScreenThatHasClosedIsNotCalledBack) {
    syncWith(catalogueOf("1", {"a"}));
    // The temporary lifetime ends with this statement, before settle can deliver the answer.
    manager.getFeaturedGameIcon(runtime::Lifetime(), [](const GameIcon&) { FAIL(); });
    settle();
}

} // namespace
