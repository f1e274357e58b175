/*
 * Turns an annotated SVG into a Document: a flat list of objects in file order, with echoes in a
 * list of their own. Document::read parses the canvas, then a Reader walks the elements, recursing
 * into containers and taking each attribute it understands off the tree. The pictures are cut out
 * as standalone SVG after the walk, when those attributes are gone. A broken rule is thrown as
 * std::invalid_argument and rethrown as a SourceError that names the file and the element.
 * drawingOrder later merges the two lists again.
 */
#include "tools/exporter/model/Document.h"

#include "tools/exporter/model/Svg.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace exporter {
namespace {

constexpr std::string_view AREA_SUFFIX = "_area";

// The reason is formatted before the call, even when the condition holds, so its arguments must be
// valid in both cases.
void require(bool condition, const std::string& reason) {
    if (!condition) {
        throw std::invalid_argument(reason);
    }
}

std::vector<double> parseNumbers(std::string_view text, std::size_t count) {
    std::vector<double> numbers;
    for (const auto& word : split(text, " ,")) {
        numbers.push_back(parseNumber(word));
    }
    // The callers index the result without looking at its size, so this check is what keeps them
    // in range.
    require(numbers.size() == count, fmt::format("\"{}\" should be {} numbers", text, count));
    return numbers;
}

Box parseBox(std::string_view text) {
    const auto numbers = parseNumbers(text, 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Pivot parsePivot(std::string_view text) {
    if (text == "center") {
        return {.isCenter = true};
    }
    const auto numbers = parseNumbers(text, 2);
    return {.x = numbers[0], .y = numbers[1]};
}

// The first character must be a letter, not a digit or an underscore. C++ keywords pass, and the
// code generator appends an underscore to them. The unsigned char matters because std::isalpha and
// std::isalnum are undefined for negative values.
bool isName(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

/// "Document.object", or "!Document.object" for an echo that shows while the object is off.
Echo parseEcho(std::string_view text, std::size_t before) {
    // For "!Room1Main.lamp" whileOn is false, the document is Room1Main and the object is lamp.
    // Without a dot the object stays empty and fails the name check, as does a second dot, which
    // remains in the object's part.
    Echo echo{.whileOn = !text.starts_with('!'), .before = before};
    const auto target = text.substr(echo.whileOn ? 0 : 1);
    const auto dot = target.find('.');
    echo.document = target.substr(0, dot);
    echo.object = dot == std::string_view::npos ? "" : target.substr(dot + 1);
    require(isName(echo.document) && isName(echo.object),
            fmt::format("data-echo=\"{}\" should name an object as Document.object or !Document.object", text));
    return echo;
}

// Accepts a plain number or a quotient, so "1/4" gives 0.25.
double parseFraction(std::string_view text) {
    const auto slash = text.find('/');
    return slash == std::string_view::npos ? parseNumber(text)
                                           : parseNumber(text.substr(0, slash)) / parseNumber(text.substr(slash + 1));
}

/// Reads an attribute and takes it off the element, so that what is left over is a mistake, and so that a changed flag
/// does not make a picture out of date.
std::optional<std::string> take(pugi::xml_node element, const char* name) {
    const auto attribute = element.attribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    std::string value = attribute.value();
    // A pugi::xml_node is a handle, so this changes the loaded tree although the element is passed
    // by value. The value has to be copied first.
    element.remove_attribute(attribute);
    return value;
}

// An absent attribute gives the fallback, and a value other than yes or no, such as "true", is an
// error.
bool takeFlag(pugi::xml_node element, const char* name, bool fallback = false) {
    const auto value = take(element, name);
    require(!value || value == "yes" || value == "no", fmt::format("{} is either yes or no", name));
    return value ? value == "yes" : fallback;
}

class Reader {
public:
    Reader(const Svg& svg, Document& document) : _svg(svg), _document(document) {}

    void readChildren(pugi::xml_node parent, const std::string& parentName) {
        static const std::set<std::string_view> NO_OBJECTS{"defs", "style", "xi:include"};
        for (const auto element : parent.children()) {
            if (NO_OBJECTS.contains(element.name())) {
                continue;
            }
            try {
                readObject(element, parentName);
            } catch (const std::invalid_argument& error) {
                // An element without an id is reported by its tag.
                throw SourceError(_document.path, element.attribute("id").as_string(element.name()), error.what());
            }
        }
    }

    /// Last, since one object may use another, whose flags must be off it by then.
    void finishDrawings() {
        for (const auto& [list, index, element] : _drawn) {
            if (auto& drawing = (*list)[index].drawing) {
                drawing->svg = _svg.standalone(element);
            }
        }
    }

private:
    void readObject(pugi::xml_node element, const std::string& parentName) {
        Object object{.name = element.attribute("id").value(), .parent = parentName};
        require(isName(object.name),
                "outside <defs>, every element is an object and needs an id that can be a C++ name");
        // A child of dial is called dial_something. applyChoices relies on this when it completes
        // the short names in data-on and data-solution.
        require(parentName.empty() || object.name.starts_with(parentName + "_"),
                fmt::format("the name should begin with {}_", parentName));

        if (const auto echo = take(element, "data-echo")) {
            object.echo = parseEcho(*echo, _document.objects.size());
        }
        const auto container = take(element, "data-container");
        // Taken only from a container. Elsewhere these attributes stay on the element, and
        // readFlags rejects them as meaningless.
        const auto on = container ? take(element, "data-on") : std::nullopt;
        const auto solution = container ? take(element, "data-solution") : std::nullopt;
        const std::string_view tag = element.name();
        require(tag == "g" || tag == "rect", "an object is a <g> or a <rect>");
        if (tag == "rect") {
            readRectangle(element, object);
        } else if (container || (!element.first_child() && !element.attribute("data-asset") &&
                                 !element.attribute("data-supplied"))) {
            object.kind = Kind::Dummy;
            object.interactive = true;
            object.mouseChildren = container == "tappable";
        } else {
            readBitmap(element, object);
        }
        if (object.echo) {
            require(object.kind == Kind::Bitmap, "an echo is a bitmap");
            // This has to come before readFlags, which would take these attributes off and so hide
            // the mistake. Alpha, blend and pivot remain allowed on an echo.
            for (const char* flag : {"display", "data-tap", "data-correct", "data-shared"}) {
                require(!element.attribute(flag),
                        fmt::format("{} means nothing on an echo, which follows its object", flag));
            }
        }
        readFlags(element, object);

        // Copied because the object is moved away on the next line, while its children still need
        // the name. The parent enters the list before its children, and the choices are applied
        // once the children are there to be found.
        const auto name = object.name;
        listOf(object).push_back(std::move(object));
        if (container) {
            readChildren(element, name);
            applyChoices(name, on, solution);
        }
    }

    static void readRectangle(pugi::xml_node element, Object& object) {
        const auto number = [&](const char* name) { return parseNumber(element.attribute(name).as_string("0")); };
        object.frame = {number("x"), number("y"), number("width"), number("height")};
        require(object.frame->width > 0 && object.frame->height > 0, "the rectangle is empty");
        if (const auto text = take(element, "data-text")) {
            object.kind = Kind::Text;
            object.text = *text;
            object.style = take(element, "data-style").value_or("");
            require(!object.style.empty(), "a text needs a data-style");
        } else {
            object.kind = Kind::Area;
            // The kind must be set by now, since areaOwner looks at it. An area that serves as
            // another object's hit area starts hidden, and one ending in _bounds takes no taps.
            // These are defaults that readFlags may still override.
            object.visible = object.areaOwner().empty();
            object.interactive = !object.name.ends_with("_bounds");
        }
    }

    void readBitmap(pugi::xml_node element, Object& object) {
        if (const auto frame = take(element, "data-frame")) {
            object.frame = parseBox(*frame);
            require(object.frame->width > 0 && object.frame->height > 0, "the frame is empty");
        }
        const auto borrowed = take(element, "data-asset");
        object.asset = borrowed.value_or(_document.name + "_" + object.name);
        object.supplied = takeFlag(element, "data-supplied");
        require(!object.supplied || object.frame, "a supplied picture needs a data-frame");
        // A picture from elsewhere gets no drawing, so it is never queued for finishDrawings.
        if (borrowed || object.supplied) {
            require(!element.first_child(), "it shows a picture from elsewhere, so it must be empty");
            return;
        }
        Drawing drawing{.canvas = _document.canvas, .frame = object.frame};
        if (_document.isSheet) {
            object.file = take(element, "data-file").value_or("");
            if (const auto pixels = take(element, "data-pixels")) {
                // Pixels to the unit: data-pixels="512" on a frame 256 wide gives 2. Without a
                // frame the canvas width counts.
                drawing.density = parseNumber(*pixels) / object.frame.value_or(_document.canvas).width;
            }
        }
        object.drawing = drawing;
        // Stores the list and the index the object is about to get, not its address, because the
        // vectors move their elements as they grow. Nothing may be added to that list before
        // readObject pushes this object.
        _drawn.emplace_back(&listOf(object), listOf(object).size(), element);
    }

    static void readFlags(pugi::xml_node element, Object& object) {
        if (const auto display = take(element, "display")) {
            object.visible = display != "none";
        }
        object.interactive = takeFlag(element, "data-tap", object.interactive);
        object.correct = takeFlag(element, "data-correct");
        object.shared = takeFlag(element, "data-shared");
        object.alpha = parseFraction(take(element, "data-alpha").value_or("1"));
        object.blend = take(element, "data-blend").value_or(object.blend);
        if (const auto pivot = take(element, "data-pivot")) {
            object.pivot = parsePivot(*pivot);
        }
        require(object.blend == "normal" || object.blend == "add" || object.blend == "multiply",
                "the blend is normal, add or multiply");
        require(object.kind == Kind::Bitmap || !element.attribute("transform"), "only a bitmap can have a transform");
        require(object.kind != Kind::Dummy || !object.pivot || !object.pivot->isCenter, "a dummy has no centre");
        // Every known data- attribute has been taken by this point. A new one must be taken
        // earlier, or this loop rejects it.
        for (const auto attribute : element.attributes()) {
            require(!std::string_view(attribute.name()).starts_with("data-"),
                    fmt::format("{} means nothing here", attribute.name()));
        }
    }

    void applyChoices(const std::string& container, const std::optional<std::string>& on,
                      const std::optional<std::string>& solution) {
        const auto children = [&](const std::optional<std::string>& list) {
            std::set<std::string> names;
            for (const auto& word : split(list.value_or(""), " ,")) {
                const auto name = fmt::format("{}_{}", container, word);
                require(_document.find(name) != nullptr, fmt::format("there is no {}", name));
                names.insert(name);
            }
            return names;
        };
        const auto shown = children(on);
        const auto correct = children(solution);
        // With data-on="2" on dial, dial_2 is shown and its sibling objects are hidden, whatever
        // their own display says. Without data-on each keeps its own state. The solution only adds
        // correct marks, and areas are left alone.
        for (auto& object : _document.objects) {
            if (object.parent == container && object.kind != Kind::Area) {
                object.visible = on ? shown.contains(object.name) : object.visible;
                object.correct = object.correct || correct.contains(object.name);
            }
        }
    }

    std::vector<Object>& listOf(const Object& object) { return object.echo ? _document.echoes : _document.objects; }

    const Svg& _svg;
    Document& _document;
    std::vector<std::tuple<std::vector<Object>*, std::size_t, pugi::xml_node>> _drawn;
};

} // namespace

std::string Drawing::hash() const {
    const auto text = [](const Box& box) { return fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height); };
    // Covers what shapes the picture. A missing frame leaves its place between the bars empty, so
    // it differs from a frame equal to the canvas.
    return hashOf(fmt::format("{}|{}|{}|{}", svg, text(canvas), frame ? text(*frame) : "", density));
}

std::string Object::areaOwner() const {
    // lamp_area belongs to lamp, provided it is an area. A text or bitmap with such a name has no
    // owner.
    return kind == Kind::Area && name.ends_with(AREA_SUFFIX) ? name.substr(0, name.size() - AREA_SUFFIX.size()) : "";
}

Document Document::read(const fs::path& path, const std::string& name) {
    const Svg svg(path);
    Document document{.path = path, .name = name};
    try {
        document.canvas = parseBox(svg.root().attribute("viewBox").value());
        document.isSheet = takeFlag(svg.root(), "data-sheet");
    } catch (const std::invalid_argument& error) {
        throw SourceError(path, "svg", error.what());
    }
    Reader reader(svg, document);
    reader.readChildren(svg.root(), "");
    reader.finishDrawings();
    // Checked after the whole file is read, so an area may stand before its owner. find looks
    // through objects alone, so an echo cannot own one.
    for (const auto& object : document.objects) {
        if (const auto owner = object.areaOwner(); !owner.empty() && !document.find(owner)) {
            throw SourceError(path, object.name, fmt::format("there is no {} to own this area", owner));
        }
    }
    return document;
}

std::vector<const Object*> Document::drawingOrder() const {
    std::vector<const Object*> order;
    auto echo = echoes.begin();
    // Runs one step past the last object to catch echoes that follow it. With objects A and B and
    // echoes placed before 1 and 2, the order is A, echo, B, echo. A single pass is enough because
    // echoes are stored in reading order, so their positions never decrease. The pointers lead
    // into this document's vectors and last only while those stay unchanged.
    for (std::size_t index = 0; index <= objects.size(); ++index) {
        for (; echo != echoes.end() && echo->echo->before == index; ++echo) {
            order.push_back(&*echo);
        }
        if (index < objects.size()) {
            order.push_back(&objects[index]);
        }
    }
    return order;
}

const Object* Document::find(std::string_view objectName) const {
    const auto found =
        std::find_if(objects.begin(), objects.end(), [&](const Object& object) { return object.name == objectName; });
    return found == objects.end() ? nullptr : &*found;
}

} // namespace exporter
