/*
 * Describes the real machine to the game: its folders, languages, and ways to open links and fill
 * the clipboard. Device::detect gathers it once from the environment, /proc and the user database,
 * and each finder has a fallback, so a bare environment still gives a complete description. The
 * two functions it hands over call SDL later, when the game uses them.
 */
#include "runtime/Device.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace runtime {

namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    // A variable that is unset and one that is empty look the same to the callers, which treat
    // both as absent.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> splitAtColons(const std::string& list) {
    std::vector<std::string> parts;
    std::istringstream stream(list);
    for (std::string part; std::getline(stream, part, ':');) {
        // Drops empty parts: "de::en" gives "de" and "en".
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

fs::path findApplicationDirectory() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // Without a readable /proc, the working directory stands in for the executable's folder.
    return error ? fs::current_path() : executable.parent_path();
}

fs::path findHomeDirectory() {
    if (const std::string home = environment("HOME"); !home.empty()) {
        return home;
    }
    // The user database is asked only when HOME is unset or empty; it has no entry for some user
    // ids, as in containers.
    const passwd* user = getpwuid(getuid());
    return user ? fs::path(user->pw_dir) : fs::current_path();
}

fs::path findStorageDirectory(const fs::path& home) {
    // The XDG rules have a relative path ignored.
    const fs::path dataHome = environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute either, so both cases fall back
    // to the home directory.
    return (dataHome.is_absolute() ? dataHome : home / ".local/share") / "vexholm";
}

/// In the order of gettext: the list in LANGUAGE, then the locale of messages.
std::vector<std::string> findPreferredLanguages() {
    std::vector<std::string> locales = splitAtColons(environment("LANGUAGE"));
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Only the first of the three that is set counts, since each overrides those after it; the
        // break keeps the rest out.
        if (const std::string locale = environment(variable); !locale.empty()) {
            locales.push_back(locale);
            break;
        }
    }

    std::vector<std::string> languages;
    for (const std::string& locale : locales) {
        // Cuts off encoding and modifier, then takes the hyphen: "pt_BR.UTF-8" becomes "pt-BR".
        // "C.UTF-8" becomes "C" and is skipped below, as it names no language.
        std::string language = locale.substr(0, locale.find_first_of(".@"));
        std::ranges::replace(language, '_', '-');
        if (!language.empty() && language != "C" && language != "POSIX") {
            languages.push_back(language);
        }
    }
    // The list is never empty, so callers can rely on a first language.
    if (languages.empty()) {
        languages.emplace_back("en");
    }
    return languages;
}

bool isInstalled(const char* program) {
    return std::ranges::any_of(splitAtColons(environment("PATH")),
                               [&](const fs::path& folder) { return access((folder / program).c_str(), X_OK) == 0; });
}

bool launchInBrowser(const std::string& url) {
    // SDL starts xdg-open without a shell, but reports success even where there is none.
    return isInstalled("xdg-open") && SDL_OpenURL(url.c_str()) == 0;
}

} // namespace

Device Device::detect() {
    const fs::path home = findHomeDirectory();
    return {
        .applicationDirectory = findApplicationDirectory(),
        .storageDirectory = findStorageDirectory(home),
        .homeDirectory = home,
        .preferredLanguages = findPreferredLanguages(),
        // Only opening the device tells; the sound library falls silent when that fails.
        .hasAudio = true,
        .launchLink = launchInBrowser,
        .setClipboardText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
    };
}

} // namespace runtime
