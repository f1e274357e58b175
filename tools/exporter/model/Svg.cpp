/*
 * Loads an SVG together with the files it includes and cuts single elements out of it as drawings
 * that stand alone. Loading expands the repetitions, then scan collects ids and style rules from
 * all files into common tables and refuses duplicates. For one element, standalone lets Needs
 * follow references, classes and styles through these tables, and prints the element with just the
 * rules and definitions it found. Needs keeps pointers to the rules, so these must not change
 * while it is in use.
 */
#include "tools/exporter/model/Svg.h"

#include "tools/exporter/model/Repeat.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace exporter {
namespace {

fs::path findInclude(const fs::path& from, const std::string& name) {
    // Looks beside the including file first and then in each folder above it, so the nearest file
    // of that name wins. The root folder itself is not searched.
    for (auto folder = fs::absolute(from).parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_regular_file(folder / name)) {
            return folder / name;
        }
    }
    throw SourceError(from, "xi:include", fmt::format("there is no {}", name));
}

/// The nearest id, by which an artist finds the place.
std::string placeOf(pugi::xml_node node) {
    while (node && !node.attribute("id")) {
        node = node.parent();
    }
    return node.attribute("id").value();
}

} // namespace

/// Gathers what an element refers to, directly or through other definitions and styles.
class Svg::Needs {
public:
    Needs(const Svg& svg, pugi::xml_node element) : _svg(svg) {
        // Rules without a class, such as one for all text elements, are taken for every drawing,
        // since no attribute would lead to them. What they refer to is gathered too.
        for (const auto& rule : svg._rules) {
            if (rule.classes.empty()) {
                addRule(rule, element);
            }
        }
        add(element);
    }

    bool has(const StyleRule& rule) const { return _rules.contains(&rule); }

    /// In the order of discovery, without those that lie inside another.
    std::vector<pugi::xml_node> outermostNodes() const {
        auto nodes = _order;
        // Climbs from each node until it meets another gathered one or runs out of parents. A node
        // with a gathered ancestor is dropped, because printing the ancestor prints it as well;
        // twice would mean a duplicate id.
        std::erase_if(nodes, [this](pugi::xml_node node) {
            do {
                node = node.parent();
            } while (node && !_nodes.contains(node));
            return !node.empty();
        });
        return nodes;
    }

private:
    void add(pugi::xml_node node) {
        // A node is visited only when it is new, which ends the walk even if definitions refer to
        // each other in a circle.
        if (_nodes.insert(node).second) {
            _order.push_back(node);
            visit(node);
        }
    }

    void visit(pugi::xml_node node) {
        for (const auto attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const std::string_view value = attribute.value();
            // This covers both "href" and the older "xlink:href".
            if (name.ends_with("href")) {
                addReference(value, node);
            } else if (name == "class") {
                for (const auto& className : split(value)) {
                    addClass(className, node);
                }
            } else {
                addUrls(value, node);
            }
        }
        for (const auto child : node.children()) {
            visit(child);
        }
    }

    void addReference(std::string_view reference, pugi::xml_node user) {
        // Only references of the form "#id" can be resolved. Anything else, such as the address of
        // a picture file, is treated like an unknown id and refused.
        const auto found = reference.starts_with('#') ? _svg._byId.find(reference.substr(1)) : _svg._byId.end();
        if (found == _svg._byId.end()) {
            throw SourceError(_svg.fileOf(user), placeOf(user),
                              fmt::format("{} refers to nothing in {}", reference, _svg.path().filename().string()));
        }
        add(found->second);
    }

    void addUrls(std::string_view text, pugi::xml_node user) {
        constexpr std::string_view OPENING = "url(";
        for (auto at = text.find(OPENING); at != std::string_view::npos; at = text.find(OPENING, at)) {
            // Moves past the opening, so that the next search begins behind it: "fill:url(#glow)"
            // gives the reference "#glow".
            at += OPENING.size();
            addReference(text.substr(at, text.find(')', at) - at), user);
        }
    }

    void addClass(const std::string& className, pugi::xml_node user) {
        bool known = false;
        // All rules that mention the class are taken, not just the first. A rule for ".door.open"
        // is thus included when either class is used.
        for (const auto& rule : _svg._rules) {
            if (std::count(rule.classes.begin(), rule.classes.end(), className) > 0) {
                known = true;
                addRule(rule, user);
            }
        }
        if (!known) {
            throw SourceError(_svg.fileOf(user), placeOf(user), fmt::format("the class {} has no style", className));
        }
    }

    void addRule(const StyleRule& rule, pugi::xml_node user) {
        // The user is needed only for the message: a bad reference in a rule is reported at the
        // element that first brought the rule in.
        if (_rules.insert(&rule).second) {
            addUrls(rule.text, user);
        }
    }

    const Svg& _svg;
    std::set<const StyleRule*> _rules;
    std::set<pugi::xml_node> _nodes;
    std::vector<pugi::xml_node> _order;
};

Svg::Svg(const fs::path& path) {
    load(path);
}

void Svg::load(const fs::path& path) {
    // A file is entered in _files before its includes are followed, so one that is included twice
    // is loaded once, and files that include each other come to an end.
    if (std::any_of(_files.begin(), _files.end(), [&](const File& file) { return fs::equivalent(file.path, path); })) {
        return;
    }
    const auto text = readFile(path);
    auto& file = _files.emplace_back();
    file.path = path;
    if (const auto result = file.xml.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw SourceError(path, fmt::format("line {}", line), result.description());
    }
    // Must come before scan, which would otherwise take the braces of repeated elements for
    // mistakes and see ids that are not yet filled in.
    expandRepeats(file.xml, path);
    scan(file.xml.document_element(), path);
}

void Svg::scan(pugi::xml_node node, const fs::path& file) {
    const std::string_view tag = node.name();
    if (tag == "xi:include") {
        // The included file is scanned at once, so its style rules take their place ahead of those
        // that follow the include.
        load(findInclude(file, node.attribute("href").value()));
    } else if (tag == "style") {
        addStyles(node.text().get());
    }
    std::set<std::string_view> attributes;
    for (const auto attribute : node.attributes()) {
        if (std::string_view(attribute.value()).find('{') != std::string_view::npos) {
            throw SourceError(file, placeOf(node),
                              fmt::format("the braces in \"{}\" begin with no data-each name", attribute.value()));
        }
        if (!attributes.insert(attribute.name()).second) {
            throw SourceError(file, placeOf(node), fmt::format("a <{}> has {} twice", tag, attribute.name()));
        }
    }
    if (const auto id = node.attribute("id")) {
        // The table spans all loaded files, so an id must be unique among them and not just within
        // its own.
        if (const auto [first, isNew] = _byId.emplace(id.value(), node); !isNew) {
            throw SourceError(file, id.value(),
                              fmt::format("duplicate id, also in {}", fileOf(first->second).filename().string()));
        }
    }
    for (const auto child : node.children()) {
        scan(child, file);
    }
}

void Svg::addStyles(std::string sheet) {
    for (auto at = sheet.find("/*"); at != std::string::npos; at = sheet.find("/*", at)) {
        const auto end = sheet.find("*/", at);
        // A comment that is not closed takes the rest of the sheet with it.
        sheet.erase(at, end == std::string::npos ? end : end + 2 - at);
    }
    for (const auto& piece : split(sheet, "}")) {
        const auto body = piece.find('{');
        if (body == std::string::npos) {
            continue;
        }
        StyleRule rule{.text = piece.substr(piece.find_first_not_of(" \t\r\n")) + "}"};
        // Only dots before the brace count, so a value such as 0.5 in the body is not taken for a
        // class. ".door.open, .lid{" gives door, open and lid.
        for (auto dot = piece.find('.'); dot < body; dot = piece.find('.', dot + 1)) {
            rule.classes.push_back(piece.substr(dot + 1, piece.find_first_of(" ,.>:[{", dot + 1) - dot - 1));
        }
        _rules.push_back(std::move(rule));
    }
}

const fs::path& Svg::fileOf(pugi::xml_node node) const {
    // The node must belong to one of the loaded files, as the result of the search is used without
    // a check.
    return std::find_if(_files.begin(), _files.end(), [&](const File& file) { return file.xml == node.root(); })->path;
}

std::string Svg::standalone(pugi::xml_node element) const {
    const Needs needs(*this, element);
    std::ostringstream text;
    text << "<style>";
    // Going through _rules rather than the found set keeps the order of the sources, on which it
    // depends which of two equally specific rules wins.
    for (const auto& rule : _rules) {
        if (needs.has(rule)) {
            text << rule.text;
        }
    }
    text << "</style><defs>";
    for (const auto node : needs.outermostNodes()) {
        // The element is among the gathered nodes itself, but is printed after the definitions,
        // where it is drawn.
        if (node != element) {
            node.print(text, "", pugi::format_raw);
        }
    }
    text << "</defs>";
    element.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace exporter
