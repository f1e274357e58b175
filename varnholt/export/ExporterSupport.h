#pragma once

#include "varnholt/export/IDocument.h"
#include "varnholt/export/objects/ExporterTextField.h"

#include <functional>
#include <string_view>

namespace varnholt {

/// The calls from which generated documents are built. Each appends one object to the document's allObjects, or an
/// echo to its echoes, and puts it on top of `target`, which is the document or one of its containers.
class ExporterSupport {
public:
    struct Object {
        std::string_view name;
        /// The top-left corner of a bitmap or a text; the origin of anything else.
        runtime::Point position;
        /// The origin, measured from the top-left corner.
        runtime::Point pivot;
        runtime::BlendMode blendMode = runtime::BlendMode::Normal;
        double alpha = 1;
        bool visible = true;
        bool interactive = false;
        bool correct = false;
    };

    /// Draws a text inside a box of the given size.
    using FontRenderer =
        std::function<std::shared_ptr<runtime::DisplayObject>(const std::string& text, double width, double height)>;

    static InteractiveSprite& addSpriteFromLibrary(IDocument& document, runtime::Sprite& target, const Object& object,
                                                   const std::string& assetId);
    static InteractiveSprite& addSpriteFromVEP(IDocument& document, runtime::Sprite& target, const Object& object,
                                               int assetId);
    /// From a built-in picture: see embeddedPicture.
    static InteractiveSprite& addSprite(IDocument& document, runtime::Sprite& target, const Object& object,
                                        const std::string& assetId);
    static InteractiveSprite& addQuad(IDocument& document, runtime::Sprite& target, const Object& object, double width,
                                      double height);
    static InteractiveSprite& addPolygon(IDocument& document, runtime::Sprite& target, const Object& object,
                                         std::vector<runtime::Point> points);
    /// A container always takes taps; its children do so one by one only with `mouseChildren`.
    static InteractiveSprite& addDummy(IDocument& document, runtime::Sprite& target, const Object& object,
                                       bool mouseChildren = false);
    /// Hidden until the room hands it to its object, `objectName` ("Document.object"); see Echo.
    static Echo& addEcho(IDocument& document, runtime::Sprite& target, const Object& object, const std::string& assetId,
                         std::string objectName, bool whileOn);
    static ExporterTextField& addText(IDocument& document, runtime::Sprite& target, const Object& object,
                                      const std::string& text, const std::string& font, double width, double height);

    /// The built-in colour image Pictures/<assetId>.jpg joined with the mask Pictures/<assetId>_mask.png, shared by
    /// every bitmap that shows it. Either may be missing; with neither the result is null.
    static const runtime::PicturePtr& embeddedPicture(const std::string& assetId);

    static void registerFont(const std::string& name, FontRenderer fontRenderer);
    /// Lets go of the pictures of the document's objects and echoes, which stay in place.
    static void releasePictures(const IDocument& document);
    static void dispose(IDocument& document);
    static double pulseAnimation(std::string_view ease, double time, double min, double max, double speed,
                                 double offset);

private:
    template <typename T>
    static T& add(IDocument& document, runtime::Sprite& target, const Object& object, bool isDummy = false);
    static InteractiveSprite& addBitmap(IDocument& document, runtime::Sprite& target, const Object& object,
                                        const std::shared_ptr<runtime::Bitmap>& bitmap);
};

} // namespace varnholt
