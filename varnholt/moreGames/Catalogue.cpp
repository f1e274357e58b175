/*
 * Turns the XML of a game catalogue into a Catalogue, or refuses it as a whole. Malformed XML, a
 * wrong root, too many games or an unsuitable id each log a reason and give no catalogue, so a
 * caller never gets a half-read one.
 */
#include "varnholt/moreGames/Catalogue.h"

#include "runtime/Log.h"
#include "varnholt/util/Platform.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace varnholt {

namespace {

/// With the limit on one download, this bounds the memory that a server can make an update take.
constexpr std::size_t MAX_GAMES = 100;

// Refuses "..", "a/b" and the empty id, but lets "a..b" through. The lambda takes unsigned char
// because std::iscntrl() is undefined for negative values.
bool isPlainPathComponent(std::string_view id) {
    const auto isForbidden = [](unsigned char letter) {
        return letter == '/' || letter == '\\' || std::iscntrl(letter);
    };
    return !id.empty() && id != "." && id != ".." && std::ranges::none_of(id, isForbidden);
}

/// 0 for an empty text, NaN for one that is no finite number.
double readVersion(std::string_view text) {
    double version = 0;
    const char* end = text.data() + text.size();
    // Comparing the end pointer rejects trailing text: "1.5b" stops before the "b". An empty text
    // ends where it begins, so `version` keeps its 0.
    const bool isNumber = std::from_chars(text.data(), end, version).ptr == end && std::isfinite(version);
    return isNumber ? version : std::numeric_limits<double>::quiet_NaN();
}

// Missing elements and attributes read as empty strings, so a game that the current store lacks
// has an empty storeLink.
Catalogue::Game readGame(pugi::xml_node element, bool hasTitleText) {
    const pugi::xml_node title = element.child("Title");
    Catalogue::Game game{
        .id = element.attribute("Id").value(),
        .titleText = title.attribute("text").value(),
        .storeLink = element.child(Platform::store().c_str()).attribute("link").value(),
        .iconLink = element.child("Icon").attribute("link").value(),
    };
    if (title && !hasTitleText) {
        game.titleLink = title.attribute("link").value();
    }
    return game;
}

// Keeps the document's order and any duplicates; a missing list gives no ids.
std::vector<std::string> readIds(pugi::xml_node root, const std::string& list) {
    std::vector<std::string> ids;
    for (const pugi::xml_node game : root.child(list.c_str()).children("Game")) {
        ids.emplace_back(game.child_value());
    }
    return ids;
}

std::nullopt_t refuse(std::string_view reason) {
    runtime::log("The catalogue is refused: {}", reason);
    return std::nullopt;
}

} // namespace

std::optional<Catalogue> Catalogue::parse(std::string_view xml) {
    pugi::xml_document document;
    // Trimming matters for Version, since from_chars() accepts no leading blanks, and for the
    // listed ids, which are compared exactly.
    const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed) {
        return refuse(parsed.description());
    }
    const pugi::xml_node root = document.child("Zentrova");
    if (!root) {
        return refuse("Its root element is not Zentrova");
    }

    Catalogue catalogue{.version = readVersion(root.child_value("Version")),
                        .apiVersion = root.child("APIVersion").text().as_int(1)};
    for (const pugi::xml_node element : root.child("Games").children("Game")) {
        // Checked before adding, so 100 games pass and the 101st refuses the catalogue.
        if (catalogue.games.size() == MAX_GAMES) {
            return refuse("It has too many games");
        }
        catalogue.games.push_back(readGame(element, catalogue.hasTitleTexts()));
        if (!isPlainPathComponent(catalogue.games.back().id)) {
            return refuse("A game's id is not a plain name");
        }
    }
    // From API version 2 on, each store has lists of its own, named like "MoreGames_" and the
    // store; before that, all share "MoreGames".
    const std::string storeSuffix = catalogue.apiVersion >= 2 ? "_" + Platform::store() : "";
    catalogue.featuredIds = readIds(root, "FeaturedGames" + storeSuffix);
    catalogue.moreGamesIds = readIds(root, "MoreGames" + storeSuffix);
    return catalogue;
}

// The first of several equal ids wins. The listed ids aren't checked against the games, so null is
// an answer to expect. The pointer leads into `games` and is valid only while that stays
// unchanged.
const Catalogue::Game* Catalogue::find(const std::string& id) const {
    const auto found = std::ranges::find(games, id, &Game::id);
    return found == games.end() ? nullptr : &*found;
}

} // namespace varnholt
