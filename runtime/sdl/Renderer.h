#pragma once

#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/sdl/Compositor.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <unordered_map>

namespace runtime {

/// Draws the stage with an SDL renderer, on the GPU or in software.
///
/// Smoothing that is quick reduces pictures coarsely. So whatever stands still is rasterised once, exactly as it falls
/// on the screen, into a *stamp*, and the compositor merely blends the stamps. What moves is drawn as a draft, and
/// properly on the first frame after it has come to rest.
///
/// Pictures are decoded, and the stamps of bitmaps rasterised, in the background. Until all that a frame shows is
/// ready the last frame stays on the screen, so that drawing never waits and a new scene appears whole. What only the
/// main thread can rasterise, such as text, it does a share on each frame.
///
/// What the stage says may be shown next has its bitmaps' stamps made in the background, ahead of need and within a
/// budget, so that a tap shows a new scene on the next frame. That includes what is on display, where a view ahead
/// would have it stand elsewhere. Once nothing is ahead, those stamps go.
class Renderer {
public:
    /// `Inline` prepares everything while it draws, for a frame that must be complete at once.
    enum class Preparation { Background, Inline };

    /// The stamps kept for the views ahead: the scene below and nine more at full screen, such as close-ups and the
    /// scene zoomed beneath one. Since they go as soon as a room is left, a whole game keeps well within its memory. A
    /// stamp is what a tap shows, and smaller than its decoded picture, so they have some of the memory that the
    /// decoded pictures had (see Device::pictureBudget). A view takes its share whole or not at all.
    static constexpr std::size_t AHEAD_BUDGET = std::size_t{80} << 20;

    /// `target` must outlive this.
    explicit Renderer(SDL_Renderer& target, Preparation preparation = Preparation::Background);

    /// Whether the last frame is out of date, was a draft, or was left standing while pictures are prepared.
    bool needsFrame(const Stage& stage) const { return _drafted || _waiting || _revision != stage.revision(); }
    /// Whether the last frame drew what had moved since the frame before as a draft.
    bool wasDraft() const { return _drafted; }
    /// Whether the last draw left the frame before it on the screen, because a picture is still being prepared.
    bool isWaiting() const { return _waiting; }
    /// Whether that frame is still on the screen untouched, so that the last draw has nothing to present.
    bool hasShownNothingNew() const { return _hasShownNothingNew; }
    void draw(const Stage& stage);
    /// Whether the views ahead wait for pictures that are being decoded, or for textures to hand over, or textures
    /// that are done with wait to be let go of, for `workAhead` to take up.
    bool hasWorkAhead() const { return _aheadWaits || _aheadUploads || _compositor.hasRetired(); }
    /// Between frames, when none is needed: makes the stage's views ahead ready as far as it can, and lets go of
    /// textures that are done with, drawing nothing.
    void workAhead(const Stage& stage);
    /// Draws the children of `content` alone on a screen of `size`, as though `placement` took the sprite there, at
    /// full alpha and visible: a picture of what is not on display, or not as it would be.
    void drawContent(const Sprite& content, const Matrix& placement, Size size);
    /// How long a frame may rasterise on the main thread what the background can't, before it leaves the rest to the
    /// next frames. A stamp that would overrun it, as far as the last stamps tell, waits too, unless it is the frame's
    /// first. No frame leaves stamps more than a few times in a row.
    void setRasterisingShare(std::chrono::nanoseconds share) { _rasterisingShare = share; }
    /// Asks for a whole new frame although the stage has not changed.
    void invalidate();
    /// After the GPU has lost its textures.
    void discardTextures();
    /// Holds the frame that is on the screen.
    const Compositor& compositor() const { return _compositor; }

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

    /// A stamp or a picture that is being made in the background.
    struct Job {
        Matrix matrix;
        Rect area;
        std::shared_ptr<const Canvas> result;
        /// Whether it has reported back: without a result, it gave up.
        bool isDone = false;

        /// Whether it makes, or has made, the stamp of this placement.
        bool serves(const Matrix& placement, const Rect& placed) const {
            return matrix == placement && area == placed && (!isDone || result);
        }
    };

    /// What is kept of an object for as long as it is drawn on every frame.
    struct Memo {
        Lifetime::Watch object;
        std::uint64_t revision = 0;
        BlendMode blend = BlendMode::Normal;
        Matrix lastMatrix;
        std::optional<Stamp> stamp;
        /// A bitmap's pixels, to be warped.
        PixelsPtr image;
        std::shared_ptr<Job> job;
        /// Whether the pass ahead has asked for the picture again, which it does only once while the object is
        /// among the views ahead, so that pictures that can't all stay decoded don't evict one another forever.
        bool askedAhead = false;
        /// Whether it has then had the picture decoded for the stamp alone, which it also does only once.
        bool decodedApart = false;
    };
    using Memos = std::unordered_map<const DisplayObject*, Memo>;

    /// Whether objects are drawn for the frame, or only made ready for a frame that may come.
    enum class Pass { Frame, Ahead };
    /// What the pass ahead does with the view that it draws: adds up the bytes that it would take, or makes it ready
    /// within the budget, or lets go of all of it.
    enum class Spending { Counting, Taking, Refusing };

    /// Whatever `drawChildren` draws makes up the frame. What it no longer draws is kept for the work on the views
    /// `ahead`, if there are any.
    void drawFrame(Size size, const std::function<void(const Context&)>& drawChildren,
                   std::span<const AheadView> ahead = {});
    void prepareAhead(std::span<const AheadView> views);
    void drawObject(const DisplayObject& object, const Context& parent);
    bool fillPlainRect(const DisplayObject& object, const Context& context);
    void drawPicture(const DisplayObject& object, const Context& context, const Rect& area);
    void addStroke(const Context& context, const Rect& area, Stroke stroke);
    /// The stroke of a stamp, moved by whole pixels to where the context places its object.
    void addStamp(const Stamp& stamp, const Context& context);
    /// Whether the memo holds a stamp made for this placement.
    static bool standsAt(const Memo& memo, const Matrix& matrix);
    Memo& recall(const DisplayObject& object, const Context& context);
    bool warp(Picture& picture, Memo& memo, const Context& context, bool moving);
    /// The picture's pixels, or null: damaged, or not yet decoded, which makes the frame wait.
    PixelsPtr pixelsOf(Picture& picture);
    /// Whether every picture within the object can be drawn now; asks for those that can't.
    bool picturesReady(const DisplayObject& object);
    /// A new stamp; null while it is being made in the background.
    std::shared_ptr<const Canvas> makeStamp(const DisplayObject& object, Memo& memo, const Matrix& matrix,
                                            const Rect& area, Quality quality, Picture* picture);
    /// The result of `work` for this placement, once the background has made it. On the pass ahead, one that is still
    /// being made counts among the jobs ahead.
    std::shared_ptr<const Canvas> prepared(Memo& memo, const Matrix& matrix, const Rect& area,
                                           std::function<std::optional<Canvas>()> work,
                                           Background::Weight weight = Background::Weight::Light);
    /// On the pass ahead, the stamp of a picture that is not decoded: null while it is on its way.
    std::shared_ptr<const Canvas> stampAhead(Picture& picture, Memo& memo, const Matrix& matrix, const Rect& area);
    /// On the pass ahead: asks again for a picture that went before its stamp was made, a few at a time.
    void askAhead(Picture& picture, Memo& memo);
    /// On the pass ahead: whether a stamp or a warped picture of `area` is made ready, which then takes its bytes
    /// from the budget. One that is not lets go of what the memo held.
    bool takesAheadBudget(const Rect& area, Memo& memo);
    /// On the pass ahead: whether what `area` holds fits within what is left of the budget, which it then takes.
    bool spendsAheadBudget(const Rect& area);
    /// On the pass ahead: keeps the texture of a stamp that the frame holds but does not paint, within the budget.
    void keepAhead(const Stamp& stamp, const Context& context);
    /// What finishes a stamp whose glyphs are being filled, or null.
    Compositor::Finish fillingOf(const Canvas& picture) const;
    /// Returns once all the stamps whose glyphs are being filled are done.
    void finishFilling();
    /// Whether a picture placed so is drawn from its decoded pixels even when it does not move.
    bool warpsAtRest(const Picture& picture, const Matrix& placement) const;

    Preparation _preparation;
    Lifetime _jobs;
    Compositor _compositor;
    Rect _screen;
    std::vector<Stroke> _strokes;
    Memos _memos;
    Memos _lastMemos;
    Pass _pass = Pass::Frame;
    /// Of the objects in the views ahead that the frame does not draw.
    Memos _aheadMemos;
    /// Of the objects that frames have stopped drawing since the last work ahead.
    Memos _outOfView;
    Memos _lastAheadMemos;
    /// The bytes of stamps that the pass ahead has kept so far, and the stamps that it waits for.
    std::size_t _aheadBytes = 0;
    int _aheadJobs = 0;
    Spending _spending = Spending::Taking;
    /// What the view ahead that is being counted would take.
    std::size_t _counted = 0;
    /// Whether the last pass ahead left a picture that was still being decoded or a stamp being made, and whether
    /// textures of the views ahead may be left to hand over.
    bool _aheadWaits = false;
    bool _aheadUploads = false;
    /// What the views ahead would paint, for their textures.
    std::vector<Stroke> _aheadStrokes;
    std::optional<std::uint64_t> _revision;
    bool _drafted = false;
    bool _waiting = false;
    bool _hasShownNothingNew = false;
    std::chrono::nanoseconds _rasterisingShare = std::chrono::milliseconds(4);
    /// Stamps of text that workers fill meanwhile, which no frame has painted yet: an entry for each part.
    std::vector<std::pair<const Canvas*, SharedWork>> _filling;
    /// The main thread's time for stamps on this frame.
    std::chrono::steady_clock::duration _rasterised{};
    /// What a stamp has lately cost the main thread, in nanoseconds for each pixel of its area.
    double _rasterisingCost = 0;
    /// Whether this frame has left stamps to the next for want of time, and how many frames before it did so in a row.
    bool _isCutShort = false;
    int _framesCutShort = 0;
};

} // namespace runtime
