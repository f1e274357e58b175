/*
 * Builds the objects of a document with their drawings, and takes them down again. Objects go
 * through `add`, which gives each an index, shares its ownership with the document and puts it on
 * the display tree; echoes are built apart and kept in a list of their own. Drawings are offset by
 * the pivot, so that an object turns and scales about that point. Fonts and embedded pictures sit
 * in tables that all documents share.
 */
#include "varnholt/export/ExporterSupport.h"

#include "runtime/Log.h"
#include "runtime/display/ImageHeader.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/Embedded.h"
#include "varnholt/util/packageFormats/MaskedBitmapData.h"

#include <cmath>
#include <map>

namespace varnholt {
namespace {

constexpr runtime::Color WHITE = 0xFFFFFF;

// Created at the first call, so fonts can be registered while other static objects are still being
// constructed.
std::map<std::string, ExporterSupport::FontRenderer>& fontBacking() {
    static std::map<std::string, ExporterSupport::FontRenderer> fonts;
    return fonts;
}

std::shared_ptr<runtime::DisplayObject> renderText(const std::string& font, const std::string& text, double width,
                                                   double height) {
    if (const auto found = fontBacking().find(font); found != fontBacking().end()) {
        return found->second(text, width, height);
    }
    // Garish on purpose, so that a misspelt style is noticed.
    auto field = std::make_shared<runtime::TextField>(text, runtime::TextFormat{.color = 0xDF008B, .border = WHITE});
    field->setBox(width, height);
    return field;
}

/// Makes the pivot the origin of an object that was placed by its top-left corner.
void moveOriginToPivot(runtime::DisplayObject& sprite, runtime::Point pivot) {
    sprite.setPosition({sprite.x() + pivot.x, sprite.y() + pivot.y});
}

// Balances `moveOriginToPivot`: an object at x = 100 with a pivot of 20 moves to 120, its drawing
// goes to -20, and the picture's left edge stays at 100.
void addDrawing(runtime::Sprite& sprite, const std::shared_ptr<runtime::DisplayObject>& drawing, runtime::Point pivot) {
    drawing->setName("bitmap");
    drawing->setPosition({drawing->x() - pivot.x, drawing->y() - pivot.y});
    sprite.addChild(drawing);
}

// Without a package the bitmap is empty, so the object is still created and the indices after it
// don't shift.
std::shared_ptr<runtime::Bitmap> libraryBitmap(const IDocument& document, const std::string& assetId) {
    const PackagePtr& package = document.packageBacking();
    return package ? package->createBitmap(assetId) : std::make_shared<runtime::Bitmap>();
}

} // namespace

// The index is the size of the list before the object joins it, so the order of the calls numbers
// the objects. `_owned` keeps a share in the object, so taking it off the display tree doesn't
// destroy it. A dummy is interactive whatever `object` says.
template <typename T>
T& ExporterSupport::add(IDocument& document, runtime::Sprite& target, const Object& object, bool isDummy) {
    const auto sprite =
        std::make_shared<T>(std::string(object.name), InteractiveSprite::Identity{
                                                          .documentName = document.name(),
                                                          .index = static_cast<int>(document._allObjects.size()),
                                                          .interactive = object.interactive || isDummy,
                                                          .isCorrect = object.correct,
                                                          .isDummy = isDummy,
                                                      });
    sprite->setPosition(object.position);
    sprite->setStartAlpha(object.alpha);
    sprite->setEnabledStartState(object.visible);
    sprite->setBlendMode(object.blendMode);
    document._owned.push_back(sprite);
    document._allObjects.add(*sprite);
    return target.addChild(sprite);
}

InteractiveSprite& ExporterSupport::addBitmap(IDocument& document, runtime::Sprite& target, const Object& object,
                                              const std::shared_ptr<runtime::Bitmap>& bitmap) {
    auto& sprite = add<InteractiveSprite>(document, target, object);
    moveOriginToPivot(sprite, object.pivot);
    addDrawing(sprite, bitmap, object.pivot);
    return sprite;
}

InteractiveSprite& ExporterSupport::addSpriteFromLibrary(IDocument& document, runtime::Sprite& target,
                                                         const Object& object, const std::string& assetId) {
    return addBitmap(document, target, object, libraryBitmap(document, assetId));
}

InteractiveSprite& ExporterSupport::addSpriteFromVEP(IDocument& document, runtime::Sprite& target, const Object& object,
                                                     int assetId) {
    return addSpriteFromLibrary(document, target, object, std::to_string(assetId));
}

InteractiveSprite& ExporterSupport::addSprite(IDocument& document, runtime::Sprite& target, const Object& object,
                                              const std::string& assetId) {
    return addBitmap(document, target, object, std::make_shared<runtime::Bitmap>(embeddedPicture(assetId)));
}

InteractiveSprite& ExporterSupport::addQuad(IDocument& document, runtime::Sprite& target, const Object& object,
                                            double width, double height) {
    return addPolygon(document, target, object, {{0, 0}, {width, 0}, {width, height}, {0, height}});
}

// The position is that of the origin here, without `moveOriginToPivot`: with a position of 100 and
// a pivot of 20, a point at x = 0 lands at 80.
InteractiveSprite& ExporterSupport::addPolygon(IDocument& document, runtime::Sprite& target, const Object& object,
                                               std::vector<runtime::Point> points) {
    auto& sprite = add<InteractiveSprite>(document, target, object);
    const auto shape = std::make_shared<runtime::Shape>();
    shape->fillPolygon(std::move(points), WHITE, 0);
    addDrawing(sprite, shape, object.pivot);
    return sprite;
}

InteractiveSprite& ExporterSupport::addDummy(IDocument& document, runtime::Sprite& target, const Object& object,
                                             bool mouseChildren) {
    auto& sprite = add<InteractiveSprite>(document, target, object, true);
    sprite.setPointerChildren(mouseChildren);
    return sprite;
}

// An echo doesn't join `_allObjects`, so it takes no index, and the visible, interactive and
// correct flags of `object` are not read.
Echo& ExporterSupport::addEcho(IDocument& document, runtime::Sprite& target, const Object& object,
                               const std::string& assetId, std::string objectName, bool whileOn) {
    const auto echo = std::make_shared<Echo>(std::string(object.name), std::move(objectName), whileOn);
    echo->setPosition(object.position);
    echo->setStartAlpha(object.alpha);
    echo->setBlendMode(object.blendMode);
    moveOriginToPivot(*echo, object.pivot);
    addDrawing(*echo, libraryBitmap(document, assetId), object.pivot);
    document._owned.push_back(echo);
    document._echoes.add(*echo);
    return target.addChild(echo);
}

ExporterTextField& ExporterSupport::addText(IDocument& document, runtime::Sprite& target, const Object& object,
                                            const std::string& text, const std::string& font, double width,
                                            double height) {
    auto& field = add<ExporterTextField>(document, target, object);
    moveOriginToPivot(field, object.pivot);
    // Connected before `setText` below, so that a change it signals is drawn too. The settings are
    // copied because later changes come after this function has returned. The font is looked up by
    // name at each change.
    field.change.connect([&field, font, width, height, pivot = object.pivot] {
        // Otherwise the new text would be drawn over the old one.
        field.removeChildren();
        addDrawing(field, renderText(font, field.text(), width, height), pivot);
    });
    field.setText(text);
    return field;
}

const runtime::PicturePtr& ExporterSupport::embeddedPicture(const std::string& assetId) {
    // Every room shows the same few pictures: one picture each, decoded when it is first drawn.
    static std::map<std::string, runtime::PicturePtr> pictures;
    // Enters a null picture at first. If no size can be read it stays null, and the next call
    // tries again. The returned reference stays valid, since a map doesn't move its entries.
    auto& picture = pictures[assetId];
    if (picture) {
        return picture;
    }
    const auto color = runtime::embeddedFile("Pictures/" + assetId + ".jpg");
    const auto mask = runtime::embeddedFile("Pictures/" + assetId + "_mask.png");
    // The size is read now, from the mask if there is no colour file; the closure keeps the data
    // of both for decoding later.
    if (const auto size = runtime::measureImage(color.empty() ? mask : color)) {
        picture = std::make_shared<runtime::Picture>(*size, PICTURE_DENSITY,
                                                     [color, mask] { return maskedPixels(color, mask); });
    }
    return picture;
}

// A second registration under the same name replaces the first, but fields already drawn keep
// their look until their text changes.
void ExporterSupport::registerFont(const std::string& name, FontRenderer fontRenderer) {
    fontBacking()[name] = std::move(fontRenderer);
}

void ExporterSupport::releasePictures(const IDocument& document) {
    for (InteractiveSprite& object : document.allObjects()) {
        object.releasePictures();
    }
    // Echoes are not among `allObjects`, so they need a loop of their own.
    for (const Echo& echo : document.echoes()) {
        releaseChildPictures(echo);
    }
}

void ExporterSupport::dispose(IDocument& document) {
    // An object lets go of its own pictures as it is disposed of.
    for (const Echo& echo : document.echoes()) {
        releaseChildPictures(echo);
    }
    for (InteractiveSprite& object : document.allObjects()) {
        object.dispose();
    }
    document.removeChildren();
}

// Brings the sine from -1..1 to 0..1 and then to `min`..`max`: with 0.2 and 1, a sine of 0 gives
// 0.5 * 0.8 + 0.2 = 0.6. A larger `speed` shortens the pulse, and `offset` shifts its phase in
// radians. An unknown ease gives 0, even where that lies outside the range.
double ExporterSupport::pulseAnimation(std::string_view ease, double time, double min, double max, double speed,
                                       double offset) {
    if (ease != "sin") {
        runtime::log("NOTE(Orvik): animation ease not found : {}", ease);
        return 0;
    }
    return (std::sin(time * speed + offset) * 0.5 + 0.5) * (max - min) + min;
}

} // namespace varnholt
