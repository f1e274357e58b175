/*
 * Exports a small room to picture files and checks which of them are rendered, kept, removed or
 * reported as stale when the sources change. The fixture writes one scene with a green background
 * and a hidden red key, and the tests then alter the scene, the kit, the files or the index before
 * they export again. The later tests export nothing: they render previews in memory and look at
 * single pixels, or compare two previews to find where an echo's picture is cut off.
 */
#include "tools/exporter/render/Export.h"

#include "tests/exporter/TestProject.h"
#include "tools/exporter/model/Index.h"
#include "tools/exporter/render/Echoes.h"
#include "tools/exporter/render/Preview.h"

namespace exporter {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Export : public TestProject {
protected:
    // Fills the whole view of 200 by 100, so a pixel that nothing else covers is this green.
    static constexpr auto BACKGROUND = R"(<g id="background"><rect width="200" height="100" fill="#0c0"/></g>)";
    static constexpr auto KEY = R"(<g id="key" display="none"><use href="#disc" x="150" y="50"/></g>)";

    Export() { writeScene("Main", std::string(BACKGROUND) + KEY); }

    // Gives the number of pictures rendered, not of those that exist: 2 at first, then 1 when only
    // the key has changed.
    std::size_t exportRoom() { return exportFolders(project, {room}, 2); }

    fs::path pictures = project.assets() / "Data/Rooms/Room7";
};

TEST_F(Export, TrimsPicturesAndRendersOnlyWhatChanged) {
    EXPECT_EQ(exportRoom(), 2U);
    EXPECT_THAT(listFolder(pictures),
                ElementsAre(pictures / "Room7Main_background.jpg", pictures / "Room7Main_key.png"));
    // The disc of radius 10 around 150, 50 spans 140 to 160 across; the box adds a pixel on each
    // side, hence 139 and a width of 22.
    EXPECT_EQ(Index::read(room).records["Room7Main_key"].box, (Box{139, 39, 22, 22}));
    const auto redKey = readFile(pictures / "Room7Main_key.png");

    // Only the spare shape changes here, and the scene doesn't draw it. The next call changes the
    // disc, which the key does draw.
    writeKit("#c00", "#fff");
    EXPECT_THAT(project.findStaleExports(), IsEmpty()) << "nothing uses the shape that changed";
    writeKit("#fff", "#fff");
    EXPECT_THAT(project.findStaleExports(), ElementsAre(HasSubstr("Room7Main_key: the export is out of date")));
    EXPECT_EQ(exportRoom(), 1U);
    EXPECT_NE(readFile(pictures / "Room7Main_key.png"), redKey);

    writeKit("#c00", "#fff");
    exportRoom();
    EXPECT_EQ(readFile(pictures / "Room7Main_key.png"), redKey) << "the same source gives the same bytes";
}

TEST_F(Export, NoticesMissingFilesAndRemovesLeftovers) {
    exportRoom();
    fs::remove(pictures / "Room7Main_background.jpg");
    // Drops the key from the scene while its picture stays on disk, so one check meets both a
    // missing file and a leftover.
    writeScene("Main", BACKGROUND);
    EXPECT_THAT(project.findStaleExports(),
                ElementsAre(HasSubstr("Room7Main_background: the export"), HasSubstr("key.png: no source makes")));
    exportRoom();
    EXPECT_THAT(project.findStaleExports(), IsEmpty());
}

TEST_F(Export, KeepsAFileThatPassesToAnotherObject) {
    exportRoom();
    auto index = Index::read(room);
    // Moves the key's record to a name that no object bears, as if another object had owned the
    // picture before. The export has to retire that record without taking the key's picture along,
    // or the last check would report it.
    index.records["formerOwner"] = index.records.extract("Room7Main_key").mapped();
    index.write(room);
    exportRoom();
    EXPECT_THAT(project.findStaleExports(), IsEmpty());
}

TEST_F(Export, AnEmptyBitmapFailsWithoutLosingTheOthers) {
    // At x 900 the disc lies far outside the view, which ends at 200, so nothing of it is drawn.
    writeScene("Main", std::string(BACKGROUND) + R"(<g id="key"><use href="#disc" x="900"/></g>)");
    EXPECT_THAT(errorOf([&] { exportRoom(); }), HasSubstr("Main.svg: Room7Main_key: the bitmap renders empty"));
    // Only the key is still stale, so the background was exported although the export threw.
    EXPECT_THAT(project.findStaleExports(), ElementsAre(HasSubstr("Room7Main_key")));
}

TEST_F(Export, APreviewShowsTheChosenObjects) {
    const auto middleOfKey = [&](std::vector<std::string> on) {
        // Row 50, column 150 of a picture 200 wide, the centre of the key. Pixels read as alpha,
        // red, green, blue, so 0xffcc0000 is the disc's #c00.
        return preview(project, {.document = "Room7Main", .on = std::move(on)}).pixels.at(50 * 200 + 150);
    };
    EXPECT_EQ(middleOfKey({}), 0xff00cc00);
    EXPECT_EQ(middleOfKey({"k*"}), 0xffcc0000);
    EXPECT_EQ(middleOfKey({"key"}), 0xffcc0000) << "from the cache";
}

TEST_F(Export, APreviewShowsAnEchoAsItsObjectIsSwitched) {
    // The first echo shows while the key is off, the second while the lamp of another scene is on.
    // With nothing switched on, the pixel at 50 is therefore the spare's blue and the one at 100
    // the background's green; switching both on turns them green and red.
    writeScene("Main", std::string(BACKGROUND) + KEY + R"(
        <g id="keyGone" data-echo="!Room7Main.key"><use href="#spare" x="50" y="50"/></g>
        <g id="lampLit" data-echo="Room7Lamp.lamp"><use href="#disc" x="100" y="50"/></g>)");
    writeScene("Lamp", R"(<g id="lamp" display="none"><use href="#disc"/></g>)");
    const auto echoes = [&](std::vector<std::string> on) {
        const auto raster = preview(project, {.document = "Room7Main", .on = std::move(on)});
        return std::pair(raster.pixels.at(50 * 200 + 50), raster.pixels.at(50 * 200 + 100));
    };
    EXPECT_EQ(echoes({}), std::pair(0xff0000ccU, 0xff00cc00U));
    EXPECT_EQ(echoes({"key", "Room7Lamp.l*"}), std::pair(0xff00cc00U, 0xffcc0000U));
    // An object of another scene needs that scene's name before it, as in Room7Lamp.l* above.
    EXPECT_THAT(errorOf([&] { echoes({"lamp"}); }), HasSubstr("lamp: no object has such a name"));
}

TEST_F(Export, AnEchoCutOutOfAWholePictureIsFlagged) {
    // A bar stands in front of a wall of two greens; the lamp's echo is a disc, or a rectangle of wall with it.
    const auto cutsOf = [&](std::string_view echo) {
        writeScene("Main", fmt::format(R"(<g id="background"><rect width="200" height="100" fill="#0c0"/>
            <rect y="50" width="200" height="50" fill="#060"/><rect y="60" width="200" height="12" fill="#fc0"/></g>
            <g id="lamp" display="none"/>{})",
                                       echo));
        const auto package = project.readPackage(room);
        const auto& document = package.documents.front();
        const auto picture = previewPicture(project, *document.echoes.front().drawing, 1);
        const auto view = [&](std::vector<std::string> on) {
            return preview(project, package, {.document = "Room7Main", .on = std::move(on), .whole = true});
        };
        return findCuts(view({"lamp"}), view({}), picture);
    };
    const auto disc = cutsOf(R"(<g id="lit" data-echo="Room7Main.lamp"><use href="#disc" x="100" y="40"/></g>)");
    // A disc of radius 10 covers about 314 pixels; the bound leaves room for its soft edge.
    EXPECT_GT(disc.changed, 250U);
    EXPECT_THAT(disc.cut, IsEmpty()) << "a prop ends in its own outline";
    EXPECT_THAT(
        cutsOf(R"(<g id="lit" data-echo="Room7Main.lamp"><rect x="60" y="20" width="80" height="40" fill="#0c0"/>
                             <use href="#disc" x="100" y="40"/></g>)")
            .cut,
        IsEmpty())
        << "it ends where the bar begins, an edge of the view's own";
    // The rectangle now reaches from 20 to 66, into the bar that runs from 60 to 72. Its bottom
    // edge is 80 pixels wide, of which at least 60 have to be flagged.
    const auto cut =
        cutsOf(R"(<g id="lit" data-echo="Room7Main.lamp"><rect x="60" y="20" width="80" height="46" fill="#0c0"/>
                                  <use href="#disc" x="100" y="40"/></g>)");
    EXPECT_THAT(cut.cut, testing::SizeIs(testing::Ge(60U))) << "its bottom runs through the bar";
}

} // namespace
} // namespace exporter
