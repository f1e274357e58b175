// Whatever one file holds, the game starts, can be played and keeps what the other files hold.

#include "runtime/storage/Files.h"
#include "tests/screens/GameTest.h"
#include "tests/support/Dice.h"
#include "varnholt/language/Language.h"
#include "varnholt/save/Save.h"

using namespace varnholt;
namespace fs = std::filesystem;

namespace {

constexpr auto PROGRESS = ".local/share/vexholm/Vexholm.json";
constexpr auto REPLAY = ".local/share/vexholm/Vexholm_Room_1.json";
constexpr auto SETTINGS = ".varn_dizuzo_rc";
constexpr auto TEXTS = "Data/Text/Korean.yaml";
constexpr auto CATALOGUE = "Data/IconsForOtherGames/moregames.xml";
constexpr auto ICON = "Data/IconsForOtherGames/loadingFeature/Icon.jpg";
constexpr auto PACKAGE = "Data/Menu/Menu.vep";

// Yields an empty string when nothing can be read.
std::string read(const fs::path& file) {
    return runtime::readTextFile(file).value_or("");
}

// Writes each number as four bytes, highest first, with the top one fixed at 0, so sizes must stay
// below 2^24. A size of 70000, or 0x011170, becomes 00 01 11 70. The picture follows the header
// twice, which is why its size is given twice.
std::string packageOf(const std::string& picture) {
    const auto number = [](std::size_t value) {
        return std::string{0, static_cast<char>(value >> 16U), static_cast<char>(value >> 8U),
                           static_cast<char>(value)};
    };
    return "VEP0" + number(1) + number(picture.size()) + number(picture.size()) + picture + picture;
}

/// Mostly small harm, which gets further into a reader than noise does.
std::string damage(std::string bytes, support::Dice& dice) {
    constexpr const char* NUMBERS[] = {"0", "-1", "7", "255", "99999", "2147483647", "-2147483648", "1e300", "null"};
    constexpr const char* WORDS[] = {"\xFF", "\xE2\x80", "\"", "{a|b}", "\n", "[]", "<Game/>", "true"};
    // One to three harms, ending early when a cut at place 0 has left no bytes to harm.
    for (std::size_t harms = 1 + dice.below(3); harms > 0 && !bytes.empty(); --harms) {
        // Headers come first, and are where a wrong byte matters most.
        const std::size_t place = dice.below(dice.oneIn(2) ? bytes.size() : std::min<std::size_t>(bytes.size(), 200));
        // The first digit at or after `place`. With none left, the result is cut to the size,
        // where `replace` appends instead of throwing. In "a12b" from place 0 the digit is at 1
        // and the number ends before 3, so the whole-number harm replaces two characters.
        const std::size_t digit = std::min(bytes.find_first_of("0123456789", place), bytes.size());
        // Each harm refers to this round's `place` and `digit`, and just one is run. The last
        // fills the second half with noise and leaves the first half as it was.
        const std::function<void()> kinds[] = {
            [&] { bytes[place] = static_cast<char>(dice.below(256)); },
            [&] { bytes.resize(place); },
            [&] { bytes.erase(place, dice.below(20)); },
            [&] { bytes.insert(place, dice.pick(WORDS)); },
            [&] { bytes.replace(digit, 1, std::to_string(dice.below(10))); },
            [&] { bytes.replace(digit, bytes.find_first_not_of("0123456789", digit) - digit, dice.pick(NUMBERS)); },
            [&] { std::generate(bytes.begin() + std::ssize(bytes) / 2, bytes.end(), [&] { return dice.below(256); }); },
        };
        dice.pick(kinds)();
    }
    return bytes;
}

/// An installed game in Korean, whose home is its own folder, with a scarab found and room 1 begun.
class DamagedFile : public GameTest {
protected:
    DamagedFile() {
        runtime::setLogEcho(false);
        const fs::path data = install();
        options.home = folder.path();
        options.language = "ko";
        options.size = {480, 320};
        options.showsPictures = false;
        // Also creates the data directory itself, which the recursive copies and the links below
        // need as their parent.
        fs::create_directories(data / "Menu");
        for (const char* part : {"Text", "IconsForOtherGames"}) {
            // Real copies, because the tests write over files in both folders, and a link would
            // carry the damage into the source tree.
            fs::copy(sourceData() / part, data / part, fs::copy_options::recursive);
        }
        fs::create_directory_symlink(sourceData() / "Rooms", data / "Rooms");
        fs::create_directory_symlink(sourceData() / "Menu/Menu", data / "Menu/Menu");
        // Has to follow the copying, since the icon is read from the copy.
        runtime::writeTextFile(path(PACKAGE), packageOf(read(path(ICON))));
        runtime::writeTextFile(path(SETTINGS),
                               "sceneWidth: 860\nsceneHeight: 540\ngameWidth: 960\ngameHeight: 540\n"
                               "contentWidth: 1036\ncontentHeight: 720\nitemWidth: 100\nitemHeight: 84\n"
                               "actorWidth: 624\nscreenWidth: 1\nlevelDisplayWidth: 100\nmusicGroup: 1");
        // Starts the game and leaves behind the progress and the replay that the tests then
        // damage.
        play("given found 3; level 1; talk; tap Room1Main.door");
        _openScenes = openScenes();
    }

    fs::path path(const char* file) const { return folder.path() / file; }

    void startWith(const char* file, const std::string& bytes) {
        runtime::writeTextFile(path(file), bytes);
        // Cleared before the start, so that the log holds what this start reports and nothing from
        // earlier ones.
        log.lines.clear();
        start();
    }

    // Walks through the cover, a resumed room and the catalogue, and draws a picture. The scarab
    // and the open scenes must have survived, unless the damaged file is the very one that holds
    // them. A step that fails throws.
    void expectUsableGame(std::string_view damagedFile) {
        play("expect screen CoverScreen; resume 1; tap OverlayView.buttonMoreGames; key back; resume 1; talk");
        game().runtime().screenshot();
        EXPECT_TRUE(damagedFile == PROGRESS || Save::wasDiamondFound(3));
        EXPECT_TRUE(damagedFile == REPLAY || openScenes() == _openScenes);
    }

private:
    std::string openScenes() {
        const std::string state = play("state");
        return state.substr(0, state.find('\n'));
    }

    std::string _openScenes;
};

TEST_F(DamagedFile, IsNamedInTheLogAndTheGameGoesOn) {
    // If each group doubled the number of keys, forty would make 2^40, about a million million, so
    // a reader that expanded them all would not come to an end.
    std::string manyKeys;
    for (int group = 0; group < 40; ++group) {
        manyKeys += "{a|b}";
    }
    const std::string texts = read(path(TEXTS));
    // The last member is a part of the message that must appear in the log. The icon's bytes are
    // given with their length, 11, because a plain C string would end at their first zero.
    const struct {
        const char* file;
        std::string bytes;
        const char* logged;
    } cases[] = {
        {SETTINGS, "sceneWidth: 0\ngameHeight: -540\nitemHeight: 2000000000", "gameHeight is too far from its default"},
        {TEXTS, "\xFF\xFE", "The Korean texts can't be used"},
        {TEXTS, texts + "\nfontSize: 2000000000\nbad: \xC3(", "A damaged line of the Korean texts"},
        {TEXTS, texts + "\n" + manyKeys + ": text", "A damaged line of the Korean texts"},
        {TEXTS, "fontSize: 20", "of the Korean texts are missing"},
        {CATALOGUE, "<Zentrova><Games>", "The catalogue is refused"},
        {ICON, std::string("\xFF\xD8\xFF\xC0\0\x11\x08\x10\0\x10\0", 11), "Icon.jpg is damaged or too large"},
        {PROGRESS, R"({"save":{"coreLevels":7}})", "Loading save file failed!"},
    };
    for (const auto& [file, bytes, logged] : cases) {
        SCOPED_TRACE(logged);
        const std::string whole = read(path(file));
        startWith(file, bytes);
        EXPECT_TRUE(log.contains(logged));
        // Must hold even when the text file is unreadable or has no such line.
        EXPECT_TRUE(Language::shared().lineExists("tutorialTapToContinue"));
        expectUsableGame(file);
        // Puts the file back, so that the next case meets one damaged file and not two.
        runtime::writeTextFile(path(file), whole);
    }
}

class RandomlyDamaged : public DamagedFile, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(
    All, RandomlyDamaged, testing::Values(PROGRESS, REPLAY, SETTINGS, TEXTS, CATALOGUE, ICON, PACKAGE),
    [](const auto& info) {
        // A name with a leading dot and no other has no extension, so its stem keeps the dot.
        // GoogleTest accepts only letters, digits and underscores in these names, hence the cut of
        // one character.
        return fs::path(info.param).stem().string().substr(info.param == std::string_view(SETTINGS) ? 1 : 0);
    });

TEST_P(RandomlyDamaged, FileLeavesAUsableGame) {
    const std::string whole = read(path(GetParam()));
    // Damaging nothing yields nothing, and the test would then say little about the file.
    ASSERT_FALSE(whole.empty());
    const bool isPackage = GetParam() == std::string_view(PACKAGE);
    if (isPackage) {
        // Removes the link alone and leaves the folder it points to in place.
        fs::remove(path("Data/Menu/Menu"));
        options.showsPictures = true;
    }
    for (const unsigned seed : support::seeds(10)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        support::Dice dice(seed);
        // Each seed harms the whole original, so damage doesn't add up from round to round, and
        // the seed in the trace is enough to repeat it.
        ASSERT_NO_THROW(startWith(GetParam(), damage(whole, dice)));
        if (isPackage) {
            ASSERT_NO_THROW(play("tap CoverScreen.playButton; expect screen LevelSelectScreen"));
        } else {
            ASSERT_NO_THROW(expectUsableGame(GetParam()));
        }
    }
}

} // namespace
