/*
 * Keeps a table that ties the name of each setting to its static variable, with closures that
 * assign text to it, restore its default and, for the design sizes, check its range. init applies
 * up to two files through apply, the later one winning, and checks the sizes after both. A file
 * changes the settings it names and leaves the rest as they are, so a fresh start needs reset
 * before init.
 */
#include "varnholt/core/Configuration.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/storage/Files.h"
#include "varnholt/language/Language.h"
#include "varnholt/util/FileUtility.h"
#include "varnholt/util/Platform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace varnholt {

namespace {

/// Decimal, or hexadecimal after "0x". The empty text is 0.
std::optional<double> parseNumber(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    auto format = std::chars_format::general;
    // from_chars takes neither a 0x prefix nor a plus sign, so both are cut off first.
    if (text.starts_with("0x")) {
        format = std::chars_format::hex;
        text.remove_prefix(2);
    } else if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, format);
    // Text that is a number only in part, such as "12px", is refused, and so are "inf" and "nan",
    // which from_chars would accept.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// Wraps to 32 bits: 4294967295 passes the fmod unchanged, fits 64 bits and narrows to -1. A
// fraction is cut, so "2.9" gives 2, and text that is no number, "false" included, gives 0.
// Without the fmod a huge number would not fit the 64-bit integer, and that conversion is
// undefined.
void assign(int& setting, const std::string& text) {
    constexpr double WORD_RANGE = 0x1p32;
    const double number = text == "true" ? 1 : parseNumber(text).value_or(0);
    setting = static_cast<int>(static_cast<std::int64_t>(std::fmod(number, WORD_RANGE)));
}

// Anything but "false" and a zero is true: "yes" parses to no value, which differs from 0.0, while
// "0" and "0x0" give false.
void assign(bool& setting, const std::string& text) {
    setting = text != "false" && parseNumber(text) != 0.0;
}

// A number is written anew from its value, so "1.50" is stored as "1.5" and "0x10" as a decimal
// number.
void assign(std::string& setting, const std::string& text) {
    const auto number = parseNumber(text);
    setting = number ? fmt::format("{}", *number) : text;
}

struct Setting {
    /// The value that `variable` holds now is its default.
    template <typename T>
    Setting(std::string_view key, T& variable)
        : name(key), set([&variable](const std::string& text) { assign(variable, text); }),
          reset([&variable, initial = variable] { variable = initial; }) {}

    std::string_view name;
    std::function<void(const std::string&)> set;
    std::function<void()> reset;
    std::function<bool()> isUsable = [] { return true; };
};

/// The layout divides by these sizes and scales the pictures by their ratios, so they must stay near the design.
Setting designSize(std::string_view key, int& variable) {
    Setting setting(key, variable);
    // The copy of the default is taken as the table is built. The quarter is a whole-number
    // division: a default of 119 accepts 29 to 476.
    setting.isUsable = [&variable, initial = variable] { return variable >= initial / 4 && variable <= initial * 4; };
    return setting;
}

// Built before main, while every setting still has its default.
const Setting SETTINGS[] = {
    designSize("sceneWidth", Configuration::sceneWidth),
    designSize("sceneHeight", Configuration::sceneHeight),
    designSize("gameWidth", Configuration::gameWidth),
    designSize("gameHeight", Configuration::gameHeight),
    designSize("contentWidth", Configuration::contentWidth),
    designSize("contentHeight", Configuration::contentHeight),
    designSize("contentWidthNoInventory", Configuration::contentWidthNoInventory),
    designSize("itemWidth", Configuration::itemWidth),
    designSize("itemHeight", Configuration::itemHeight),
    designSize("itemStartOffset", Configuration::itemStartOffset),
    designSize("levelDisplayWidth", Configuration::levelDisplayWidth),
    designSize("levelDisplayHeight", Configuration::levelDisplayHeight),
    designSize("actorWidth", Configuration::actorWidth),
    designSize("actorHeight", Configuration::actorHeight),
    {"screenWidth", Configuration::screenWidth},
    {"screenHeight", Configuration::screenHeight},
    {"reserveAdArea", Configuration::reserveAdArea},
    {"musicGroup", Configuration::musicGroup},
    {"soundGroup", Configuration::soundGroup},
    {"expensiveAnimation", Configuration::expensiveAnimation},
    {"lowCostAnimation", Configuration::lowCostAnimation},
    {"debugShowLoadMessages", Configuration::debugShowLoadMessages},
    {"debugSkinWatcher", Configuration::debugSkinWatcher},
    {"debugMenuControls", Configuration::debugMenuControls},
    {"debugSoundMessages", Configuration::debugSoundMessages},
    {"debugShowSoundList", Configuration::debugShowSoundList},
    {"debugSoundListEnabled", Configuration::debugSoundListEnabled},
};

void applyFile(const std::filesystem::path& path) {
    if (!runtime::pathExists(path)) {
        return;
    }
    try {
        Configuration::apply(FileUtility::readTextFromFile(path));
    } catch (const std::runtime_error& error) {
        runtime::log("Settings skipped: {}", error.what());
    }
}

} // namespace

void Configuration::init() {
    applyFile(Platform::resolvePath("Configuration.yaml"));
    applyFile(runtime::device().homeDirectory / ".varn_dizuzo_rc");
    // Checked after both files, so a bad size in the first can still be corrected by the second. A
    // size that fails goes back to the built-in default, not to the first file's value.
    for (const Setting& setting : SETTINGS) {
        if (!setting.isUsable()) {
            runtime::log("The setting {} is too far from its default, which is used instead", setting.name);
            setting.reset();
        }
    }
}

void Configuration::apply(const std::string& text) {
    // The text is parsed in full before the first assignment, so text that fails to parse changes
    // nothing.
    for (const auto& [key, value] : Language::parseSimpleYAML(text)) {
        const auto* const setting = std::ranges::find(SETTINGS, key, &Setting::name);
        if (setting == std::end(SETTINGS)) {
            runtime::log("{} : Not found in the Configuration class!", key);
        } else {
            setting->set(value);
        }
    }
}

void Configuration::reset() {
    for (const Setting& setting : SETTINGS) {
        setting.reset();
    }
}

} // namespace varnholt
