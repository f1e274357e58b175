#pragma once

#include "runtime/display/Stage.h"
#include "runtime/sdl/Compositor.h"

#include <unordered_map>

namespace runtime {

/// Draws the stage with an SDL renderer, on the GPU or in software.
///
/// Smoothing that is quick reduces pictures coarsely. So whatever stands still is rasterised once, exactly as it falls
/// on the screen, into a *stamp*, and the compositor merely blends the stamps. What moves is drawn as a draft, and
/// properly on the first frame after it has come to rest.
class Renderer {
public:
    /// `target` must outlive this.
    explicit Renderer(SDL_Renderer& target);

    /// Whether the last frame is out of date, or was a draft.
    bool needsFrame(const Stage& stage) const { return _drafted || _revision != stage.revision(); }
    void draw(const Stage& stage);
    /// Asks for a whole new frame although the stage has not changed.
    void invalidate();
    /// After the GPU has lost its textures.
    void discardTextures();

private:
    /// What an object inherits from its ancestors.
    struct Context {
        Matrix matrix;
        Rect clip;
        double alpha = 1;
        BlendMode blend = BlendMode::Normal;
    };

    struct Stamp {
        std::shared_ptr<const Canvas> picture;
        Matrix matrix;
        Quality quality;
        /// Not cut off at the window's edge.
        bool isWhole;
    };

    /// What is kept of an object for as long as it is drawn on every frame.
    struct Memo {
        Lifetime::Watch object;
        std::uint64_t revision = 0;
        BlendMode blend = BlendMode::Normal;
        Matrix lastMatrix;
        std::optional<Stamp> stamp;
        /// A bitmap's image, ready to be warped.
        std::shared_ptr<const Canvas> image;
    };
    using Memos = std::unordered_map<const DisplayObject*, Memo>;

    void drawObject(const DisplayObject& object, const Context& parent);
    bool fillPlainRect(const DisplayObject& object, const Context& context);
    void drawPicture(const DisplayObject& object, const Context& context, const Rect& area);
    void addStroke(const Context& context, const Rect& area, Stroke stroke);
    Memo& recall(const DisplayObject& object, const Context& context);
    bool warp(const Image& image, Memo& memo, const Context& context, bool moving);

    Compositor _compositor;
    Rect _screen;
    std::vector<Stroke> _strokes;
    Memos _memos;
    Memos _lastMemos;
    std::optional<std::uint64_t> _revision;
    bool _drafted = false;
};

} // namespace runtime
