#pragma once

#include "runtime/sdl/Texture.h"
#include "runtime/time/Background.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace runtime {

/// One step in painting a frame: a picture or, without one, a plain colour.
struct Stroke {
    /// The whole pixels that it may touch.
    Rect area;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
    Color color = 0;
    /// Never changes once it has been painted. It keeps to one blend mode and one use.
    std::shared_ptr<const Canvas> picture;
    /// From the picture's place to the screen. For a copy, a move by whole pixels.
    Matrix matrix;
    Texture::Use use = Texture::Use::Copy;

    bool operator==(const Stroke&) const = default;
};

/// Paints strokes with an SDL renderer. It keeps the last frame and repaints only the part whose strokes have changed,
/// so a blinking button costs the same over any scene. Without a GPU Cairo paints, which blends far faster than SDL.
class Compositor {
public:
    /// `target` must outlive this.
    explicit Compositor(SDL_Renderer& target);

    bool hasGpu() const { return _hasGpu; }
    /// What the frame on the screen was painted from, bottom first, and the part of the window that it covers.
    std::span<const Stroke> strokes() const { return _strokes; }
    const Rect& screen() const { return _screen; }
    /// Returns once a picture is whole. Safe on any thread.
    using Finish = std::function<void()>;
    /// For a picture that may still be being drawn elsewhere, what finishes it; null for one that is whole. It is
    /// asked on this thread before the picture's pixels are first read, and what it answers is called on the thread
    /// that reads them.
    using Pending = std::function<Finish(const Canvas&)>;
    /// With a GPU: whether the textures of these strokes can be made at once. Those that can't are prepared in the
    /// background, tied to `owner`. False too when handing pixels over has taken much of this frame, unless the last
    /// frame was left for that: the next paints, and costs no more than any other.
    bool prepare(std::span<const Stroke> strokes, const Lifetime& owner, const Pending& pending = {});
    /// With a GPU: prepares the textures of strokes that a later frame may paint, ahead of need, as `prepare` does, and
    /// keeps them until the next call. Answers whether all are ready. Their pictures must be whole.
    bool prepareAhead(std::span<const Stroke> strokes, const Lifetime& owner);
    /// Fills the target with the strokes, bottom first. The first must be opaque and cover the screen.
    void paint(const Rect& screen, std::vector<Stroke> strokes, const Pending& pending = {});
    /// Shows the last frame again, unless the target still shows it as the last paint left it. Answers whether it drew.
    bool showLastFrame();
    /// The next frame is repainted whole, and shown again in full: something may have drawn over the target.
    void forgetFrame() {
        _strokes.clear();
        _isShown = false;
    }
    void discardTextures();
    /// Whether textures that are no longer used wait to be let go of, which `prepareAhead` does.
    bool hasRetired() const { return !_retired.empty(); }

private:
    /// A driver may make the shaders of a blend, a use or a target only when a frame first draws with them, and stall
    /// that frame. A tiny picture is drawn with each of them at once instead, on a frame of the window's size.
    void warmUp();
    void makeFrame(const Rect& screen);
    /// Puts the frame on the target.
    void present();
    /// Hands a texture the next rows of its pixels; answers whether there is time for more.
    using Fill = std::function<bool(Texture&, const std::uint32_t*)>;
    /// Steps of a fill until `end`.
    static Fill fillUntil(std::chrono::steady_clock::time_point end);
    /// Asks the background for the upload forms of the strokes' textures, and fills those that are ready while `fill`
    /// lets it. Answers whether all are there.
    bool upload(std::span<const Stroke> strokes, const Lifetime& owner, Background::Priority priority, const Fill& fill,
                const Pending& pending = {});
    /// Whether a texture serves neither the frame on the screen nor the strokes ahead.
    template <typename Entry>
    bool isUnused(const Entry& entry) const;
    void repaintOnCpu(const Rect& damage, const Pending& pending);
    void repaintOnGpu(const Rect& damage, const Pending& pending);

    SDL_Renderer& _target;
    bool _hasGpu;
    Rect _screen;
    std::vector<Stroke> _strokes;
    Handle<SDL_Texture, SDL_DestroyTexture> _frame;
    /// Without a GPU: where the frame is painted.
    std::optional<Canvas> _canvas;
    /// With one: the pictures of the strokes, each as it is used. Bitmaps of one picture share its pixels.
    using TextureKey = std::tuple<std::shared_ptr<const Canvas>, BlendMode, Texture::Use>;
    static TextureKey keyOf(const Stroke& stroke) { return {stroke.picture, stroke.blend, stroke.use}; }
    /// Takes a retired texture back into use; answers whether there was one.
    bool revive(const TextureKey& key);
    /// Before the textures, which give their bands back to it as they go.
    SpareTextures _spares;
    std::map<TextureKey, Texture> _textures;
    /// Those that neither the frame nor the strokes ahead use any more. Letting go of a large texture can stall a
    /// frame as long as making one, so they are let go of between frames, a share at a time; until then, one that is
    /// needed again comes back as it is.
    std::map<TextureKey, Texture> _retired;
    /// A texture on its way: its pixels in their upload form, null until they have been made, and the texture that
    /// they fill a share at a time.
    struct Upload {
        std::shared_ptr<Block<std::uint32_t>> pixels = std::make_shared<Block<std::uint32_t>>();
        std::optional<Texture> texture;
    };
    std::map<TextureKey, Upload> _uploads;
    std::vector<TextureKey> _aheadKeys;
    /// Whether the last `prepare` left the painting to the next frame, for the time that it spent.
    bool _hasPutOff = false;
    /// Whether the target shows the frame, as the last paint or showing of it left it.
    bool _isShown = false;
};

} // namespace runtime
