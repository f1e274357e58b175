#include "runtime/sdl/Renderer.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Rasterizer.h"
#include "runtime/display/Shape.h"

#include <cmath>
#include <utility>

namespace runtime {

namespace {

/// Down to this many screen pixels for one of a picture's, the GPU's smoothing is as good as the rasteriser's.
constexpr double SMOOTH_GPU_SCALE = 0.75;

bool usesGpu(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

/// The image of a bitmap that shows it as it is.
const Image* plainImage(const DisplayObject& object) {
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    return bitmap && object.filters().empty() && !object.scrollRect() ? bitmap->image().get() : nullptr;
}

bool differOnlyInPlace(const Matrix& one, const Matrix& other) {
    return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d;
}

} // namespace

Renderer::Renderer(SDL_Renderer& target) : _target(target), _hasGpu(usesGpu(target)) {}

void Renderer::draw(const Stage& stage) {
    _screen = {0, 0, 1.0 * stage.size().width, 1.0 * stage.size().height};
    _revision = stage.revision();
    _drafted = false;
    SDL_RenderSetClipRect(&_target, nullptr);
    SDL_SetRenderDrawColor(&_target, 0, 0, 0, 255);
    SDL_RenderClear(&_target);

    _lastMemos.swap(_memos);
    drawObject(stage, {.clip = _screen});
    _lastMemos.clear();
}

void Renderer::discardTextures() {
    _memos.clear();
    invalidate();
}

void Renderer::drawObject(const DisplayObject& object, const Context& parent) {
    Context context{parent.matrix * object.transform(), parent.clip, parent.alpha * std::min(object.alpha(), 1.0),
                    effectiveBlend(object, parent.blend)};
    if (!leavesMark(object, context.matrix)) {
        return;
    }
    const auto& window = object.scrollRect();
    // SDL clips to upright rectangles only.
    const bool needsRaster = isLayer(object) || (window && !context.matrix.isUpright());
    if (const Sprite* sprite = object.asSprite(); sprite && !needsRaster) {
        if (window) {
            context.clip = context.clip.intersected(context.matrix.map(*window));
        }
        for (const auto& child : sprite->children()) {
            drawObject(*child, context);
        }
        return;
    }

    const Rect area = drawnArea(object, context.matrix);
    const SDL_Rect clip = toPixels(context.clip);
    if (SDL_RectEmpty(&clip) || area.intersected(context.clip).isEmpty()) {
        return;
    }
    SDL_RenderSetClipRect(&_target, &clip);
    if (!fillPlainRect(object, context)) {
        drawPicture(object, context, area);
    }
}

/// Backdrops and dimmers are as large as the window, and need no picture.
bool Renderer::fillPlainRect(const DisplayObject& object, const Context& context) {
    const auto* shape = dynamic_cast<const Shape*>(&object);
    if (!shape || shape->fills().size() != 1 || isLayer(object) || object.scrollRect() ||
        context.blend != BlendMode::Normal || !context.matrix.isUpright()) {
        return false;
    }
    const auto& [outline, color, alpha] = shape->fills().front();
    const Rect rect = boundsOf(outline);
    const SDL_Rect pixels = toPixels(context.matrix.map(rect).intersected(_screen));
    if (!std::ranges::equal(outline, rect.corners()) || SDL_RectEmpty(&pixels)) {
        return false;
    }
    SDL_SetRenderDrawBlendMode(&_target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&_target, channel(color, 16), channel(color, 8), channel(color, 0),
                           toOpacity(alpha * context.alpha));
    SDL_RenderFillRect(&_target, &pixels);
    return true;
}

void Renderer::drawPicture(const DisplayObject& object, const Context& context, const Rect& area) {
    const Matrix& matrix = context.matrix;
    Memo& memo = recall(object, context);
    const bool moving = std::exchange(memo.lastMatrix, matrix) != matrix;
    const Image* image = plainImage(object);
    if (image && warpOnGpu(*image, memo, context, moving)) {
        return;
    }
    _drafted = _drafted || moving;

    const bool fitsScreen = area.width <= _screen.width && area.height <= _screen.height;
    const Rect needed = fitsScreen ? area : area.intersected(_screen);
    if (const auto& stamp = memo.stamp) {
        const bool exact =
            stamp->matrix == matrix && stamp->texture.area() == needed && stamp->quality == Quality::Fine;
        // Bitmaps don't slide by whole pixels: a cut-out would wobble against its background.
        const bool slides = moving && !image && stamp->isWhole && differOnlyInPlace(stamp->matrix, matrix);
        if (exact || slides) {
            stamp->texture.copy({matrix.tx - stamp->matrix.tx, matrix.ty - stamp->matrix.ty}, context.alpha);
            return;
        }
    }

    const Quality quality = moving ? Quality::Draft : Quality::Fine;
    const auto rasterizeNeeded = [&] {
        if (!image || !moving) {
            memo.canvas.reset();
            return rasterize(object, matrix, needed, quality);
        }
        Canvas canvas(needed);
        canvas.paint(memo.canvas ? *memo.canvas : memo.canvas.emplace(*image), imageToScreen(*image, matrix), quality);
        return canvas;
    };
    Texture texture(_target, rasterizeNeeded(), context.blend, Texture::Use::Copy);
    texture.copy({}, context.alpha);
    memo.stamp = Stamp{std::move(texture), matrix, quality, needed == area};
}

Renderer::Memo& Renderer::recall(const DisplayObject& object, const Context& context) {
    const auto last = _lastMemos.find(&object);
    // The watch tells the object from a later one at the same address.
    if (last != _lastMemos.end() && !last->second.object.expired() && last->second.revision == object.revision() &&
        last->second.blend == context.blend) {
        return _memos.insert(_lastMemos.extract(last)).position->second;
    }
    return _memos[&object] = Memo{object.watch(), object.revision(), context.blend, context.matrix};
}

bool Renderer::warpOnGpu(const Image& image, Memo& memo, const Context& context, bool moving) {
    const Matrix matrix = imageToScreen(image, context.matrix);
    const bool goodAtRest = matrix.isUpright() && matrix.scale() >= SMOOTH_GPU_SCALE;
    if (!_hasGpu || !(moving || goodAtRest)) {
        return false;
    }
    if (!memo.texture) {
        memo.texture.emplace(_target, Canvas(image), context.blend, Texture::Use::Warp);
    }
    memo.texture->warp(matrix, context.alpha);
    _drafted = _drafted || !goodAtRest;
    return true;
}

} // namespace runtime
