/*
 * Checks what Device::detect() takes from the environment, and which links openLink() passes on.
 * The detecting tests set their variables first and then detect anew, since the result depends on
 * the values at that moment. The link test instead puts a recorder in the shared device's
 * launchLink, so its list shows what got through.
 */
#include "runtime/Device.h"

#include "runtime/extensions/Extensions.h"
#include "runtime/extensions/LinkOpener.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestRuntime.h"

using namespace runtime;
using Texts = std::vector<std::string>;

namespace {

class DeviceTest : public support::TestRuntime {
protected:
    support::ScopedEnvironment environment;
};

TEST_F(DeviceTest, LanguagesComeFromTheLocale) {
    // LANGUAGE comes first, then LC_ALL or, when that is empty, LANG; English is the answer when
    // these name nothing or only C. Encodings and modifiers are cut and empty entries dropped:
    // ja::ko_KR with ru_RU gives ja, ko-KR, ru-RU.
    const struct {
        const char *language, *all, *lang;
        Texts expected;
    } cases[] = {
        {"", "", "pt_BR.UTF-8", {"pt-BR"}},
        {"", "hr_HR@euro", "de_DE", {"hr-HR"}},
        {"ja::ko_KR", "", "ru_RU", {"ja", "ko-KR", "ru-RU"}},
        {"", "C.UTF-8", "de_DE", {"en"}},
        {"", "", "", {"en"}},
    };
    // LC_MESSAGES ranks between LC_ALL and LANG, so a value from the machine would hide LANG.
    environment.set("LC_MESSAGES", "");
    for (const auto& [language, all, lang, expected] : cases) {
        environment.set("LANGUAGE", language);
        environment.set("LC_ALL", all);
        environment.set("LANG", lang);
        EXPECT_EQ(Device::detect().preferredLanguages, expected);
    }
}

TEST_F(DeviceTest, StorageIsInTheXdgDataFolder) {
    environment.set("HOME", "/home/player");
    environment.set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(Device::detect().storageDirectory, "/data/vexholm");
    environment.set("XDG_DATA_HOME", "relative");
    EXPECT_EQ(Device::detect().storageDirectory, "/home/player/.local/share/vexholm");
}

TEST_F(DeviceTest, ALinkIsNotTakenWhereThereIsNoOpener) {
    environment.set("PATH", folder.path());
    EXPECT_FALSE(Device::detect().launchLink("https://example.test/"));
}

TEST_F(DeviceTest, OnlyWebAndStoreLinksReachTheSystem) {
    Texts launched;
    device().launchLink = [&](const std::string& url) {
        launched.push_back(url);
        return true;
    };
    const Texts safe{"http://a.test/?x=1&y=$2", "HTTPS://a.test", "market://details?id=a", "amzn://a", "itms-apps://a"};
    // The length of 10 keeps the null byte and the b after it, which a plain literal would lose.
    const Texts unsafe{
        "",       "#",       "-",         "/bin/sh",         "file:///etc/passwd", "javascript:a()",
        "--help", "http://", " http://a", "http://a --flag", "http://a\nb",        std::string("http://a\0b", 10)};

    for (const std::string& url : safe) {
        EXPECT_TRUE(openLink(url)) << url;
    }
    for (const std::string& url : unsafe) {
        EXPECT_FALSE(openLink(url)) << url;
        Extensions{}.createWebView()->load(url);
    }
    // Equal lists show that each accepted link came through once, unchanged and in order, and no
    // refused one did. The exchange empties the list for the next check.
    EXPECT_EQ(std::exchange(launched, {}), safe);

    Extensions{}.createWebView()->load("https://video.test/1");
    EXPECT_EQ(launched, Texts{"https://video.test/1"});
}

} // namespace
