/*
 * Checks the two kinds of picture package: a folder of image files and a single packed file. The
 * helpers build both from tiny pictures of one colour, so one pixel is enough to tell which
 * picture came out. Loading goes on after load returns, and load in the fixture gathers the
 * signals until the runtime has settled. The damaged files make sure that a load ends with a
 * single failure and not with part of the pictures.
 */
#include "tests/support/TestRuntime.h"
#include "varnholt/util/Platform.h"
#include "varnholt/util/packageFormats/LibraryPackage.h"
#include "varnholt/util/packageFormats/MaskedBitmapData.h"
#include "varnholt/util/packageFormats/VarnDizuzoPackage.h"

namespace varnholt {
namespace {

using runtime::Image;
using runtime::Pixel;

constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel DARK_RED{100, 0, 0, 255};

// Writes four bytes with the highest first, so 258 becomes 0, 0, 1, 2.
std::string number(std::size_t value) {
    return {static_cast<char>(value >> 24U), static_cast<char>(value >> 16U), static_cast<char>(value >> 8U),
            static_cast<char>(value)};
}

class Packages : public support::TestRuntime {
protected:
    std::string png(Pixel color) const {
        runtime::writePng(Image({4, 2}, color), folder.path() / "scratch");
        return runtime::readTextFile(folder.path() / "scratch").value_or("");
    }

    std::filesystem::path write(const std::string& name, const std::string& contents) const {
        runtime::writeTextFile(folder.path() / name, contents);
        return folder.path() / name;
    }

    /// A plain asset and a masked one.
    std::string packageFile() const {
        const std::string color = png(BLUE);
        const std::string mask = png(DARK_RED);
        // After the magic and the count comes a pair of sizes for each asset, colour and mask,
        // with 0 for no mask. The picture bytes follow in the same order, without gaps.
        return "VEP0" + number(2) + number(color.size()) + number(0) + number(color.size()) + number(mask.size()) +
               color + color + mask;
    }

    /// Everything that the package signals about one load.
    std::string load(IPackage& package, const std::filesystem::path& path) {
        // The handlers are cut off when this ends, before the text they write to is gone, so one
        // package can be loaded again and again.
        const runtime::Lifetime listening;
        std::string outcome;
        package.complete.connect(listening, [&] { outcome += "complete"; });
        package.failed.connect(listening, [&](const std::string&) { outcome += "failed"; });
        package.load(path);
        EXPECT_EQ(outcome, "") << "signalled from inside load";
        settle();
        // Signals are strung together, so one that came twice would read "completecomplete" and
        // fail the comparison.
        return outcome;
    }

    static Pixel colorOf(const IPackage& package, const std::string& assetId) {
        // An unknown id still gives a bitmap, but one without an image; that case comes out as an
        // empty pixel.
        const auto image = package.createBitmap(assetId)->image();
        return image ? image->at(0, 0) : Pixel{};
    }
};

TEST_F(Packages, ALibraryHoldsItsFoldersPicturesAtTwoPixelsAUnit) {
    write("Room/door.png", png(BLUE));
    // Both files called door give the same id, and the png wins. The jpg files hold PNG data, so
    // decoding goes by the contents and not the ending.
    write("Room/door.jpg", png(DARK_RED));
    write("Room/wall.jpg", png(DARK_RED));
    write("Room/index.txt", "no picture");
    LibraryPackage library;
    ASSERT_EQ(load(library, folder.path() / "Room"), "complete");

    EXPECT_EQ(colorOf(library, "door"), BLUE);
    EXPECT_EQ(colorOf(library, "wall"), DARK_RED);
    // The picture is 4 pixels wide, which makes 2 units.
    EXPECT_EQ(library.createBitmap("door")->width(), 2);
    EXPECT_EQ(library.createBitmap("index")->image(), nullptr);
}

TEST_F(Packages, OnlyTheAppStoreBuildKeepsALibraryForTheRun) {
    for (const auto& [store, secondColor] : {std::pair{Platform::APP_STORE, BLUE}, {Platform::TEST, DARK_RED}}) {
        Platform::swapPlatform(store);
        const auto path = write("Room/door.png", png(BLUE)).parent_path();
        LibraryPackage first;
        EXPECT_EQ(load(first, path), "complete");
        first.dispose();

        // The file changes after the first package is disposed of, so blue in the second can come
        // only from a kept copy.
        write("Room/door.png", png(DARK_RED));
        LibraryPackage second;
        EXPECT_EQ(load(second, path), "complete");
        EXPECT_EQ(colorOf(second, "door"), secondColor) << store;
        // Drops the kept pictures, which would otherwise answer the loads of later tests.
        LibraryPackage::reset();
    }
}

TEST_F(Packages, AMissingOrDamagedLibraryFailsOnce) {
    LibraryPackage library;
    EXPECT_EQ(load(library, folder.path() / "Room"), "failed");
    write("Room/good.png", png(BLUE));
    write("Room/short.png", png(BLUE).substr(0, 30));
    write("Room/empty.jpg", "");
    // Two damaged files beside a good one still make one signal.
    EXPECT_EQ(load(library, folder.path() / "Room"), "failed");
}

TEST_F(Packages, OneThatIsDisposedOfOrDestroyedWhileLoadingStaysSilent) {
    const auto path = write("a.vep", packageFile());
    VarnDizuzoPackage disposed;
    auto destroyed = std::make_unique<VarnDizuzoPackage>();
    for (VarnDizuzoPackage* package : {&disposed, destroyed.get()}) {
        package->complete.connect([] { ADD_FAILURE(); });
        package->load(path);
    }
    // Both go while their load is still under way; settle then lets it finish with nobody left to
    // tell.
    disposed.dispose();
    destroyed.reset();
    settle();
}

TEST_F(Packages, APackageFileHoldsPlainAndMaskedPicturesByPosition) {
    VarnDizuzoPackage package;
    ASSERT_EQ(load(package, write("a.vep", packageFile())), "complete");
    EXPECT_EQ(colorOf(package, "0"), BLUE);
    // The mask's red value becomes the opacity: a red of 100 gives blue with an alpha of 100.
    EXPECT_EQ(colorOf(package, "1"), (Pixel{0, 0, 255, 100}));
    // An id that is not a number is taken as position 0, whereas one past the end has no image.
    EXPECT_EQ(colorOf(package, "no number"), BLUE);
    EXPECT_EQ(package.createBitmap("2")->image(), nullptr);

    EXPECT_EQ(load(package, write("a.vep", "VEP0" + number(0))), "complete");
}

TEST_F(Packages, APackageFileOfManyLargePicturesFailsBeforeAnyIsDecoded) {
    constexpr int COUNT = 9;
    // A PNG keeps its width and height in bytes 16 to 23, highest byte first. Changing them makes
    // a tiny file claim 4096 * 4096 pixels, or 64 MiB at four bytes each. The checksum no longer
    // fits, so the reason checked below also shows that the size was judged before decoding.
    const std::string large = png(BLUE).replace(16, 8, number(4096) + number(4096));
    std::string sizes;
    std::string pictures;
    for (int asset = 0; asset < COUNT; ++asset) {
        sizes += number(large.size()) + number(0);
        pictures += large;
    }
    VarnDizuzoPackage package;
    std::string reason;
    package.failed.connect([&reason](const std::string& text) { reason = text; });
    package.load(write("a.vep", "VEP0" + number(COUNT) + sizes + pictures));
    settle();
    EXPECT_TRUE(reason.ends_with("The pictures are too large")) << reason;
}

TEST_F(Packages, ADamagedPackageFileFails) {
    const std::string good = packageFile();
    const std::string color = png(BLUE);
    // Each entry breaks one part of the layout. The sizes start at byte 8, so a cut at 14 falls
    // inside the first pair. The largest 32-bit numbers would overflow a sum kept in 32 bits.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"wrong magic", "VEP1" + good.substr(4)},
        {"cut in the sizes", good.substr(0, 14)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"huge count", "VEP0" + number(0xFFFFFFFF) + good.substr(8)},
        {"huge size", "VEP0" + number(1) + number(0xFFFFFFFF) + number(0) + color},
        {"no colour image", "VEP0" + number(1) + number(0) + number(color.size()) + color},
        {"bad mask", "VEP0" + number(1) + number(color.size()) + number(3) + color + "bad"},
    };
    // One package serves all the cases, so a failed load must leave it fit for the next.
    VarnDizuzoPackage package;
    for (const auto& [fault, contents] : cases) {
        EXPECT_EQ(load(package, write("a.vep", contents)), "failed") << fault;
    }
}

TEST(MaskedBitmapData, IsWhiteWithoutColoursAndUnchangedBeyondTheMask) {
    const Image mask({1, 1}, DARK_RED);
    EXPECT_EQ(maskedBitmapData(nullptr, mask)->at(0, 0), (Pixel{255, 255, 255, 100}));
    // The mask covers just the pixel at 0, 0, so the one at 1, 1 keeps its full opacity.
    EXPECT_EQ(maskedBitmapData(std::make_shared<Image>(runtime::Size{2, 2}, BLUE), mask)->at(1, 1), BLUE);
}

} // namespace
} // namespace varnholt
