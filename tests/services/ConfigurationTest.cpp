/*
 * Checks how settings are read from the installed file and the user's own, and how a text becomes
 * a number, flag or name. The settings are static, so the fixture resets them after each test.
 */
#include "varnholt/core/Configuration.h"

#include "runtime/storage/Files.h"
#include "tests/support/TestRuntime.h"

namespace varnholt {
namespace {

class Settings : public support::TestRuntime {
protected:
    ~Settings() override { Configuration::reset(); }
};

TEST_F(Settings, TheUsersFileWinsAndAnUnknownKeyIsOnlyLogged) {
    const runtime::Device& device = runtime::device();
    runtime::writeTextFile(device.applicationDirectory / "Data/Configuration.yaml", "itemHeight: 90\nitemWidth: 101");
    runtime::writeTextFile(device.homeDirectory / ".varn_dizuzo_rc", "colour: red\nitemWidth: 102");
    Configuration::init();

    // The height comes from the installed file alone. The width is in both, and the user's 102
    // wins over 101.
    EXPECT_EQ(Configuration::itemHeight, 90);
    EXPECT_EQ(Configuration::itemWidth, 102);
    EXPECT_EQ(Configuration::actorHeight, 252);
    EXPECT_TRUE(log.contains("colour : Not found in the Configuration class!"));

    Configuration::reset();
    EXPECT_EQ(Configuration::itemHeight, 84);
}

TEST_F(Settings, AValueIsConvertedToTheSettingsType) {
    // A text that reads as a number becomes one first: "-7.90" is cut to -7 and printed as -7.9,
    // and 4294967298, which is 2^32 + 2, wraps to 2. Other texts give 0, except "true", and count
    // as set unless they are "false".
    const struct {
        std::string text;
        int number;
        bool flag;
        std::string name;
    } cases[] = {
        {"true", 1, true, "true"},  {"false", 0, false, "false"}, {"no", 0, true, "no"},
        {"", 0, false, "0"},        {"0.0", 0, false, "0"},       {"-7.90", -7, true, "-7.9"},
        {"+1e2", 100, true, "100"}, {"0x1F", 31, true, "31"},     {"4294967298", 2, true, "4294967298"},
        {"nan", 0, true, "nan"},
    };
    for (const auto& [text, number, flag, name] : cases) {
        Configuration::apply(fmt::format("itemWidth: {0}\ndebugMenuControls: {0}\nmusicGroup: {0}", text));
        EXPECT_EQ(Configuration::itemWidth, number) << text;
        EXPECT_EQ(Configuration::debugMenuControls, flag) << text;
        EXPECT_EQ(Configuration::musicGroup, name) << text;
    }
}

} // namespace
} // namespace varnholt
