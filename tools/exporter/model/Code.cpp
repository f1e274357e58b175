#include "tools/exporter/model/Code.h"

#include "tools/exporter/model/Collections.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace exporter {
namespace {

constexpr auto NOTICE = "// Generated from the sources in documents/. Do not edit.\n";

std::string fieldOf(const std::string& name) {
    static const auto KEYWORDS = split(
        "alignas alignof and asm auto bitand bitor bool break case catch char class compl concept const consteval "
        "constexpr constinit continue decltype default delete do double else enum explicit export extern false "
        "float for friend goto if inline int long mutable namespace new noexcept not nullptr operator or private "
        "protected public register requires return short signed sizeof static struct switch template this throw "
        "true try typedef typeid typename union unsigned using virtual void volatile while xor");
    return std::count(KEYWORDS.begin(), KEYWORDS.end(), name) > 0 ? name + "_" : name;
}

std::string literal(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            quoted += '\\';
        }
        quoted += letter;
    }
    return quoted + '"';
}

std::string joined(std::vector<std::string> names, const auto& spell) {
    std::transform(names.begin(), names.end(), names.begin(), spell);
    return fmt::format("{}", fmt::join(names, ", "));
}

class DocumentWriter {
public:
    DocumentWriter(const Package& package, const Index& index, const Document& document)
        : _package(package), _index(index), _document(document), _collections(collectionsOf(document)) {}

    std::string declaration() const {
        auto text = fmt::format("class {0} final : public IDocument {{\npublic:\n"
                                "    explicit {0}(PackagePtr packageBacking = nullptr);\n\n"
                                "    Sprites sharedSprites() const override;\n\n",
                                _document.name);
        for (const auto* object : _document.drawingOrder()) {
            const auto* type = object->echo                 ? "Echo"
                               : object->kind == Kind::Text ? "ExporterTextField"
                                                            : "InteractiveSprite";
            const auto field = fmt::format("    {}& {};\n", type, fieldOf(object->name));
            const bool isPrivate = object->echo || !object->areaOwner().empty();
            text += isPrivate ? fmt::format("private:\n{}public:\n", field) : field;
        }
        for (const auto& collection : _collections) {
            text += fmt::format("    const {} {};\n", collection.isTable ? "SpriteTable" : "Sprites", collection.name);
        }
        return text + "};\n\n";
    }

    std::string definition() const {
        auto text = fmt::format("{0}::{0}(PackagePtr packageBacking)\n"
                                "    : IDocument(\"{0}\", std::move(packageBacking))",
                                _document.name);
        std::string hitAreas;
        std::vector<std::string> shared;
        for (const auto* pointer : _document.drawingOrder()) {
            const auto& object = *pointer;
            text += fmt::format(",\n      {}(ExporterSupport::{})", fieldOf(object.name), construction(object));
            if (const auto owner = object.areaOwner(); !owner.empty()) {
                hitAreas += fmt::format("    {}.setHitArea(&{});\n", fieldOf(owner), object.name);
            }
            if (object.shared) {
                shared.push_back(object.name);
            }
        }
        for (const auto& collection : _collections) {
            text += fmt::format(",\n      {}{{{}}}", collection.name, joined(collection.members, fieldOf));
        }
        return text + fmt::format(" {{\n{}}}\n\nSprites {}::sharedSprites() const {{\n    return {{{}}};\n}}\n\n",
                                  hitAreas, _document.name, joined(shared, fieldOf));
    }

private:
    Box boxOf(const Object& object) const {
        const auto record = _index.records.find(object.asset);
        return object.frame.value_or(record == _index.records.end() ? Box{} : record->second.box);
    }

    /// On the canvas.
    Pivot originOf(const Object& object) const {
        const auto box = boxOf(object);
        const auto pivot = object.pivot.value_or(Pivot{.x = box.x, .y = box.y});
        return pivot.isCenter ? Pivot{.x = box.x + box.width / 2, .y = box.y + box.height / 2} : pivot;
    }

    std::string placement(const Object& object) const {
        const auto box = boxOf(object);
        const auto origin = originOf(object);
        const auto* parent = _document.find(object.parent);
        const auto base = parent ? originOf(*parent) : Pivot{};
        const bool byCorner = object.kind == Kind::Bitmap || object.kind == Kind::Text;
        auto text = fmt::format(".position = {{{}, {}}}", (byCorner ? box.x : origin.x) - base.x,
                                (byCorner ? box.y : origin.y) - base.y);
        if (object.pivot && object.kind != Kind::Dummy) {
            text += fmt::format(", .pivot = {{{}, {}}}", origin.x - box.x, origin.y - box.y);
        }
        return text;
    }

    std::string construction(const Object& object) const {
        auto blend = object.blend;
        blend.front() = static_cast<char>(std::toupper(blend.front()));
        const auto common =
            fmt::format("*this, {}, {{.name = \"{}\", {}, .blendMode = runtime::BlendMode::{}, .alpha = {}, "
                        ".visible = {}, .interactive = {}, .correct = {}}}",
                        object.parent.empty() ? "*this" : fieldOf(object.parent), object.name, placement(object), blend,
                        object.alpha, object.visible, object.interactive, object.correct);
        const auto box = boxOf(object);
        switch (object.kind) {
        case Kind::Area:
            return fmt::format("addQuad({}, {}, {})", common, box.width, box.height);
        case Kind::Dummy:
            return fmt::format("addDummy({}, {})", common, object.mouseChildren);
        case Kind::Text:
            return fmt::format("addText({}, {}, {}, {}, {})", common, literal(object.text), literal(object.style),
                               box.width, box.height);
        case Kind::Bitmap:
            break;
        }
        if (object.echo) {
            return fmt::format("addEcho({}, {}, {}, {})", common, literal(object.asset), literal(object.echo->target()),
                               object.echo->whileOn);
        }
        return fmt::format("{}({}, {})", _package.isEmbedded ? "addSprite" : "addSpriteFromLibrary", common,
                           literal(object.asset));
    }

    const Package& _package;
    const Index& _index;
    const Document& _document;
    std::vector<Collection> _collections;
};

std::string definitionOf(const SoundTable& table) {
    std::set<std::string> registered;
    std::string registrations;
    std::string patterns;
    for (const auto& row : table.rows) {
        for (const auto& sound : row.sounds) {
            if (registered.insert(sound).second) {
                registrations += fmt::format("    registerSound({});\n", literal(sound));
            }
        }
        patterns += fmt::format("    defineSounds({}, {{{}}});\n", literal(row.pattern), joined(row.sounds, literal));
    }
    return fmt::format("{0}::{0}() {{\n{1}{2}}}\n\n", table.name, registrations, patterns);
}

} // namespace

Code generateCode(const Package& package, const Index& index, const std::string& headerName) {
    std::string declarations;
    std::string definitions;
    for (const auto& document : package.documents) {
        if (!document.isSheet) {
            const DocumentWriter writer(package, index, document);
            declarations += writer.declaration();
            definitions += writer.definition();
        }
    }
    for (const auto& table : package.soundTables) {
        declarations +=
            fmt::format("class {0} final : public ExporterSupportSound {{\npublic:\n    {0}();\n}};\n\n", table.name);
        definitions += definitionOf(table);
    }
    const auto inNamespace = [](const std::string& text) {
        return fmt::format("namespace varnholt {{\n\n{}}} // namespace varnholt\n", text);
    };
    return {fmt::format("{}#pragma once\n\n#include \"varnholt/export/ExporterSupport.h\"\n"
                        "#include \"varnholt/export/ExporterSupportSound.h\"\n\n{}",
                        NOTICE, inNamespace(declarations)),
            fmt::format("{}#include \"{}\"\n\n{}", NOTICE, headerName, inNamespace(definitions))};
}

} // namespace exporter
