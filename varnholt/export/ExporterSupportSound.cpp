/*
 * Binds sound names to patterns of dotted messages and finds the sounds for a message.
 * defineSounds expands a pattern through Language::getLineCombinations and appends one Combination
 * for each expansion. match walks the list in the order of definition, so a narrow pattern must be
 * defined before a broader one that also fits.
 */
#include "varnholt/export/ExporterSupportSound.h"

#include "runtime/Runtime.h"
#include "runtime/storage/Embedded.h"
#include "varnholt/language/Language.h"

#include <algorithm>
#include <regex>

namespace varnholt {
namespace {

// Keeps empty parts: "a..b" gives three, and an empty text gives one empty part.
std::vector<std::string> splitAtDots(const std::string& text) {
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == '.') {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}

/// The test for one part of a message.
class Expression {
public:
    explicit Expression(std::string part) : _isNegated(part.starts_with('!')) {
        if (_isNegated) {
            part.erase(0, 1);
        }
        // Only the first $ becomes a wildcard; the rest of the part is read as a regular
        // expression. "!door$" becomes ^door.*$ negated, which "window" passes and "door2"
        // doesn't.
        if (const auto wildcard = part.find('$'); wildcard != std::string::npos) {
            part.replace(wildcard, 1, ".*");
        }
        _regex = "^" + part + "$";
    }

    bool passes(const std::string& part) const { return std::regex_search(part, _regex) != _isNegated; }

private:
    bool _isNegated;
    std::regex _regex;
};

} // namespace

struct ExporterSupportSound::Combination {
    SoundNames sounds;
    std::vector<Expression> expressions;
};

const ExporterSupportSound::SoundNames* ExporterSupportSound::match(const std::string& message) const {
    const auto parts = splitAtDots(message);
    for (const auto& pattern : _soundPatterns) {
        // Unequal numbers of parts never match, so a wildcard stays within its own part: "a.$"
        // takes "a.b" but not "a.b.c".
        if (std::ranges::equal(pattern->expressions, parts, &Expression::passes)) {
            return &pattern->sounds;
        }
    }
    return nullptr;
}

void ExporterSupportSound::registerSound(const std::string& name) {
    runtime::sounds().registerSound(name, runtime::embeddedFile("Sounds/" + name + ".mp3"));
}

void ExporterSupportSound::defineSounds(const std::string& pattern, const SoundNames& sounds) {
    for (const std::string& expansion : Language::getLineCombinations(pattern)) {
        const auto parts = splitAtDots(expansion);
        _soundPatterns.push_back(
            std::make_shared<Combination>(Combination{sounds, std::vector<Expression>(parts.begin(), parts.end())}));
    }
}

} // namespace varnholt
