/*
 * Expands elements with a data-each attribute, which holds a name, a colon and a list of values.
 * expandRepeats walks the tree and hands each such element to repeat, which copies it once per
 * value and fills in the braces that begin with the name. The copies are then walked in turn, so
 * repetitions may be nested, and an inner list may depend on an outer value. Faults inside are
 * thrown as std::invalid_argument and become a SourceError, with the file and the attribute, in
 * expandRepeats.
 */
#include "tools/exporter/model/Repeat.h"

#include <cmath>

namespace exporter {
namespace {

constexpr std::string_view OPERATORS = "+-*/%";

struct Variable {
    std::string name;
    std::string value;
};

/// "9..7,1" gives 9, 8, 7, 1. A value that is no range may be any word.
std::vector<std::string> valuesOf(std::string_view list) {
    std::vector<std::string> values;
    for (const auto& piece : split(list, ", ")) {
        const auto dots = piece.find("..");
        if (dots == std::string::npos) {
            values.push_back(piece);
            continue;
        }
        const auto first = static_cast<int>(parseNumber(piece.substr(0, dots)));
        const auto last = static_cast<int>(parseNumber(piece.substr(dots + 2)));
        const int step = first <= last ? 1 : -1;
        // The end is one step beyond the last value, which suits both directions: "9..7" stops at
        // 6, and "3..3" gives a single 3.
        for (int value = first; value != last + step; value += step) {
            values.push_back(std::to_string(value));
        }
    }
    return values;
}

/// Applies steps such as "%4*90+338" from left to right. An operand may have a minus sign.
std::string evaluate(const std::string& start, std::string_view steps) {
    // Without steps the value stays text, so it may be a word. With steps it has to be a number,
    // or parseNumber throws.
    if (steps.empty()) {
        return start;
    }
    double value = parseNumber(start);
    while (!steps.empty()) {
        // The search begins at 2 to pass over the operator at 0 and a possible minus sign at 1.
        // Starting from 5, "%4*90+338" gives 1, then 90, then 428.
        const auto end = std::min(steps.find_first_of(OPERATORS, 2), steps.size());
        const double operand = parseNumber(steps.substr(1, end - 1));
        switch (steps.front()) {
        case '+':
            value += operand;
            break;
        case '-':
            value -= operand;
            break;
        case '*':
            value *= operand;
            break;
        case '/':
            // Division rounds down, also below zero: 7/2 gives 3 and -7/2 gives -4.
            value = std::floor(value / operand);
            break;
        default:
            // The remainder takes the sign of the operand, unlike that of std::fmod: -1%4 gives 3,
            // which keeps a cycle of four going below zero.
            value -= operand * std::floor(value / operand);
        }
        steps.remove_prefix(end);
    }
    return fmt::format("{:g}", value + 0.0); // Adding zero turns -0 into 0.
}

std::string substitute(std::string text, const Variable& variable) {
    const auto opening = "{" + variable.name;
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        const auto end = text.find('}', at);
        if (end == std::string::npos) {
            throw std::invalid_argument("a brace is not closed");
        }
        const auto steps = text.substr(at + opening.size(), end - at - opening.size());
        // What follows the name must be nothing or an operator. With the variable "i", "{i}" and
        // "{i+1}" are replaced, but "{index}" is left for a variable of that name.
        if (steps.empty() || OPERATORS.find(steps.front()) != std::string_view::npos) {
            text.replace(at, end - at + 1, evaluate(variable.value, steps));
        }
    }
    return text;
}

// Attributes are filled in at every depth, including an inner data-each: with row at 2,
// "col:1..{row}" becomes "col:1..2" before it is expanded itself.
void substitute(pugi::xml_node node, const Variable& variable) {
    if (node.type() == pugi::node_pcdata) {
        node.set_value(substitute(node.value(), variable).c_str());
    }
    for (auto attribute : node.attributes()) {
        attribute.set_value(substitute(attribute.value(), variable).c_str());
    }
    for (const auto child : node.children()) {
        substitute(child, variable);
    }
}

/// Puts the repetitions behind the element.
void repeat(pugi::xml_node element) {
    const std::string each = element.attribute("data-each").value();
    const auto colon = each.find(':');
    if (colon == std::string::npos) {
        throw std::invalid_argument("expected a name, a colon and its values");
    }
    // This has to come before the copying, or each copy would be repeated again without end. It
    // also lets a <g> with no other attribute count as a bare wrapper below, whose children are
    // repeated without it.
    element.remove_attribute("data-each");
    const bool isWrapper = std::string_view(element.name()) == "g" && !element.first_attribute();
    const auto originals = isWrapper ? std::vector<pugi::xml_node>(element.begin(), element.end()) //
                                     : std::vector{element};
    // Each copy goes behind the one before, so the result runs value by value, with the originals
    // in their order within each value.
    auto last = element;
    for (const auto& value : valuesOf(each.substr(colon + 1))) {
        for (const auto original : originals) {
            last = element.parent().insert_copy_after(original, last);
            substitute(last, {each.substr(0, colon), value});
        }
    }
}

} // namespace

void expandRepeats(pugi::xml_node parent, const fs::path& file) {
    for (auto child = parent.first_child(); child;) {
        const std::string each = child.attribute("data-each").value();
        if (each.empty()) {
            expandRepeats(child, file);
            child = child.next_sibling();
            continue;
        }
        try {
            repeat(child);
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, fmt::format("data-each=\"{}\"", each), error.what());
        }
        // Taken before the removal, as the child can't be asked for its sibling afterwards. Going
        // on with the first copy expands what is nested in it; if the list had no values, this is
        // simply the next element.
        const auto firstCopy = child.next_sibling();
        parent.remove_child(child);
        child = firstCopy;
    }
}

} // namespace exporter
