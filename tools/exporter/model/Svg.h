#pragma once

#include "tools/exporter/model/Source.h"

#include <pugixml.hpp>

#include <list>
#include <map>

namespace exporter {

/// An SVG source together with everything that it includes, its repeats expanded.
class Svg {
public:
    explicit Svg(const fs::path& path);

    const fs::path& path() const { return _files.front().path; }
    pugi::xml_node root() const { return _files.front().xml.document_element(); }

    /// The element with just the styles and definitions that it needs, as the content of an SVG of its own. A change
    /// to anything else leaves this text, and so the element's picture, as it is.
    std::string standalone(pugi::xml_node element) const;

private:
    struct File {
        fs::path path;
        pugi::xml_document xml;
    };
    struct StyleRule {
        std::string text;
        /// Those that its selectors name; a rule without any always applies.
        std::vector<std::string> classes;
    };
    class Needs;

    void load(const fs::path& path);
    void scan(pugi::xml_node node, const fs::path& file);
    void addStyles(std::string sheet);
    const fs::path& fileOf(pugi::xml_node node) const;

    std::list<File> _files;
    std::map<std::string, pugi::xml_node, std::less<>> _byId;
    std::vector<StyleRule> _rules;
};

} // namespace exporter
