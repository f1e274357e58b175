#pragma once

#include "runtime/display/Stage.h"
#include "runtime/sdl/Texture.h"

#include <unordered_map>

namespace runtime {

/// Draws the stage with an SDL renderer, on the GPU or in software.
///
/// SDL alone reduces pictures coarsely and, in software, places them on whole pixels only. So whatever stands still is
/// rasterised once, exactly as it falls on the screen, into a *stamp*, and SDL merely blends the stamps. What moves is
/// drawn as a draft, and properly on the first frame after it has come to rest.
class Renderer {
public:
    /// `target` must outlive this.
    explicit Renderer(SDL_Renderer& target);

    /// Whether the last frame is out of date, or was a draft.
    bool needsFrame(const Stage& stage) const { return _drafted || _revision != stage.revision(); }
    void draw(const Stage& stage);
    /// Asks for a new frame although the stage has not changed.
    void invalidate() { _revision.reset(); }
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
        Texture texture;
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
        /// A bitmap's image, ready to be transformed by the GPU or by the CPU.
        std::optional<Texture> texture;
        std::optional<Canvas> canvas;
    };
    using Memos = std::unordered_map<const DisplayObject*, Memo>;

    void drawObject(const DisplayObject& object, const Context& parent);
    bool fillPlainRect(const DisplayObject& object, const Context& context);
    void drawPicture(const DisplayObject& object, const Context& context, const Rect& area);
    Memo& recall(const DisplayObject& object, const Context& context);
    bool warpOnGpu(const Image& image, Memo& memo, const Context& context, bool moving);

    SDL_Renderer& _target;
    bool _hasGpu;
    Rect _screen;
    Memos _memos;
    Memos _lastMemos;
    std::optional<std::uint64_t> _revision;
    bool _drafted = false;
};

} // namespace runtime
