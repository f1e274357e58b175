#include "runtime/sdl/Renderer.h"

#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Rasterizer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

#include <array>
#include <chrono>
#include <cmath>
#include <utility>

namespace runtime {

namespace {

/// From this many screen pixels for one of a picture's up, the GPU's smoothing is as good as the rasteriser's, and a
/// picture at rest is warped from its decoded pixels. One drawn smaller has a stamp of the size that it is drawn,
/// which costs less to keep ahead of need than the decoded picture would.
constexpr double SMOOTH_GPU_SCALE = 1;
/// So that what changes on every frame, and takes longer than the share, still shows.
constexpr int MOST_FRAMES_CUT_SHORT = 3;
/// Stamps made, or pictures decoded for them, ahead at once.
constexpr int MOST_AHEAD_JOBS = 2;
/// Of the screen, what a bitmap that starts to move covers at most for its stamp to be made where it has gone.
constexpr double SMALL_SHARE = 1.0 / 16;

/// The picture of a bitmap that shows it as it is.
Picture* plainPicture(const DisplayObject& object) {
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    return bitmap && object.filters().empty() && !object.scrollRect() ? bitmap->picture().get() : nullptr;
}

/// What a warped picture takes of the budget ahead: its decoded pixels, which come to its size.
Rect decodedArea(const Picture& picture) {
    const Size size = picture.size();
    return {0, 0, 1.0 * size.width, 1.0 * size.height};
}

std::size_t bytesOf(const Rect& area) {
    return static_cast<std::size_t>(std::max(area.width, 0.0) * std::max(area.height, 0.0)) * 4;
}

bool differOnlyInPlace(const Matrix& one, const Matrix& other) {
    return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d;
}

/// Work for the background: the fine stamp of the pixels that `source` gives, or none when it gives none.
std::function<std::optional<Canvas>()> stampOf(std::function<PixelsPtr()> source, double density, const Matrix& matrix,
                                               const Rect& area) {
    return [source = std::move(source), density, matrix, area]() -> std::optional<Canvas> {
        const PixelsPtr pixels = source();
        if (!pixels) {
            return std::nullopt;
        }
        return rasterizePixels(*pixels, density, matrix, area, Quality::Fine);
    };
}

/// The pixels whose centres lie within the rectangle.
Rect snapped(const Rect& rect) {
    const SDL_Rect pixels = toPixels(rect);
    return {1.0 * pixels.x, 1.0 * pixels.y, 1.0 * pixels.w, 1.0 * pixels.h};
}

} // namespace

Renderer::Renderer(SDL_Renderer& target, Preparation preparation) : _preparation(preparation), _compositor(target) {}

void Renderer::draw(const Stage& stage) {
    _revision = stage.revision();
    drawFrame(
        stage.size(), [this, &stage](const Context& context) { drawObject(stage, context); }, stage.ahead());
}

void Renderer::workAhead(const Stage& stage) {
    // Until a frame has been drawn, nothing says where the views will stand.
    if (_screen.isEmpty()) {
        return;
    }
    prepareAhead(stage.ahead());
    // Their textures are handed over now too, a share at a time.
    _aheadUploads = !_compositor.prepareAhead(_aheadStrokes, _jobs);
}

void Renderer::drawContent(const Sprite& content, const Matrix& placement, Size size) {
    // No stage says when this is out of date.
    _revision.reset();
    drawFrame(size, [this, &content, &placement](const Context& screen) {
        const Context context{placement, screen.clip, screen.alpha, screen.blend};
        for (const auto& child : content.children()) {
            drawObject(*child, context);
        }
    });
}

void Renderer::drawFrame(Size size, const std::function<void(const Context&)>& drawChildren,
                         std::span<const AheadView> ahead) {
    _screen = {0, 0, 1.0 * size.width, 1.0 * size.height};
    _drafted = false;
    _waiting = false;
    _rasterised = {};
    _framesCutShort = std::exchange(_isCutShort, false) ? _framesCutShort + 1 : 0;
    _strokes = {Stroke{.area = _screen}};
    pictures().beginFrame();

    _lastMemos.swap(_memos);
    drawChildren({.clip = _screen});
    // What went out of view waits for the work ahead, which keeps it if it may come back. That work is done between
    // frames, so that a frame costs no more for it.
    // Only the last frame's leftovers wait, so that frames that follow one another with no turn between keep no more.
    if (_preparation == Preparation::Background && !ahead.empty()) {
        if (!_lastMemos.empty()) {
            _outOfView = std::move(_lastMemos);
        }
        _aheadWaits = true;
    } else if (!_aheadMemos.empty()) {
        // Nothing is ahead any more, as when a room is left: what was kept for it makes room for what comes next at
        // once. Letting go of it is left to the background, so that the frame costs no more; as soon as it can, since
        // work ahead of need would wait for the next screen's pictures, and keep all this beside them meanwhile.
        auto unused = std::make_shared<Memos>(std::exchange(_aheadMemos, {}));
        _aheadStrokes.clear();
        background().run(
            _jobs,
            [unused] {
                unused->clear();
                return true;
            },
            [](bool) {});
    }
    _lastMemos.clear();
    // The GPU's textures are prepared in the background too, but for a frame that must be complete at once.
    const Compositor::Pending filling = [this](const Canvas& picture) { return fillingOf(picture); };
    _waiting = _waiting || (_preparation == Preparation::Background && !_compositor.prepare(_strokes, _jobs, filling));
    if (_waiting) {
        _hasShownNothingNew = !_compositor.showLastFrame();
    } else {
        _hasShownNothingNew = false;
        _compositor.paint(_screen, std::move(_strokes), filling);
        finishFilling();
    }
}

Compositor::Finish Renderer::fillingOf(const Canvas& picture) const {
    std::vector<SharedWork> parts;
    for (const auto& [canvas, work] : _filling) {
        if (canvas == &picture) {
            parts.push_back(work);
        }
    }
    if (parts.empty()) {
        return nullptr;
    }
    return [parts = std::move(parts)]() mutable {
        for (SharedWork& part : parts) {
            part.finish();
        }
    };
}

void Renderer::finishFilling() {
    for (auto& [canvas, work] : _filling) {
        work.finish();
    }
    _filling.clear();
}

void Renderer::prepareAhead(std::span<const AheadView> views) {
    if (_preparation == Preparation::Inline) {
        return;
    }
    _lastAheadMemos.swap(_aheadMemos);
    _aheadBytes = 0;
    _aheadJobs = 0;
    _aheadWaits = false;
    // Nothing ahead changes what this frame shows, or keeps it waiting.
    const auto strokes = _strokes.size();
    const bool drafted = _drafted;
    const bool waiting = _waiting;
    _pass = Pass::Ahead;
    for (const AheadView& view : views) {
        const auto content = view.content.lock();
        const auto placeIn = view.placeIn.lock();
        if (!content || !placeIn) {
            continue;
        }
        const Context context{.matrix = placeIn->globalTransform() * view.placement, .clip = _screen};
        const auto drawView = [&](Spending spending) {
            _spending = spending;
            for (const auto& child : content->children()) {
                drawObject(*child, context);
            }
        };
        // A tap shows a view at once only if all of it is ready. So one that would not fit whole takes nothing, and
        // leaves what is left to the views after it.
        const std::size_t before = _strokes.size();
        _counted = 0;
        drawView(Spending::Counting);
        _strokes.resize(before);
        drawView(_aheadBytes + _counted <= AHEAD_BUDGET ? Spending::Taking : Spending::Refusing);
    }
    _pass = Pass::Frame;
    _outOfView.clear();
    _aheadStrokes.assign(std::make_move_iterator(_strokes.begin() + static_cast<std::ptrdiff_t>(strokes)),
                         std::make_move_iterator(_strokes.end()));
    _strokes.resize(strokes);
    _drafted = drafted;
    _waiting = waiting;
    _lastAheadMemos.clear();
}

std::shared_ptr<const Canvas> Renderer::stampAhead(Picture& picture, Memo& memo, const Matrix& matrix,
                                                   const Rect& area) {
    if (!memo.askedAhead || picture.isOnItsWay()) {
        askAhead(picture, memo);
        return nullptr;
    }
    // It went before its stamp was made, as the pictures of the views ahead do when they can't all stay decoded. So it
    // is decoded once more for the stamp alone, which does not evict another. One that then can't be decoded is left
    // to the frame that shows it.
    if (memo.decodedApart ? !memo.job || !memo.job->serves(matrix, area) : _aheadJobs >= MOST_AHEAD_JOBS) {
        _aheadWaits = _aheadWaits || !memo.decodedApart;
        return nullptr;
    }
    // A stamp that was waiting for the evicted pixels would only give up: this one decodes its own.
    if (!std::exchange(memo.decodedApart, true)) {
        memo.job.reset();
    }
    return prepared(memo, matrix, area, stampOf(picture.decoderApart(), picture.density(), matrix, area),
                    Background::Weight::Heavy);
}

void Renderer::askAhead(Picture& picture, Memo& memo) {
    if (!picture.isOnItsWay() && !memo.askedAhead && _aheadJobs < MOST_AHEAD_JOBS) {
        picture.prefetch();
        memo.askedAhead = true;
    }
    // What it asked for counts among the jobs ahead, until it is there.
    if (picture.isOnItsWay()) {
        _aheadJobs += memo.askedAhead ? 1 : 0;
        _aheadWaits = true;
    }
}

bool Renderer::spendsAheadBudget(const Rect& area) {
    const std::size_t bytes = bytesOf(area);
    if (_spending == Spending::Refusing || _aheadBytes + bytes > AHEAD_BUDGET) {
        return false;
    }
    _aheadBytes += bytes;
    return true;
}

void Renderer::keepAhead(const Stamp& stamp, const Context& context) {
    if (_spending == Spending::Counting) {
        _counted += bytesOf(stamp.picture->area());
    } else if (spendsAheadBudget(stamp.picture->area())) {
        addStamp(stamp, context);
    }
}

bool Renderer::takesAheadBudget(const Rect& area, Memo& memo) {
    if (spendsAheadBudget(area)) {
        return true;
    }
    // What is over the budget goes, kept or not, so that the likeliest views keep theirs.
    memo.stamp.reset();
    memo.image.reset();
    memo.job.reset();
    return false;
}

bool Renderer::warpsAtRest(const Picture& picture, const Matrix& placement) const {
    const Matrix matrix = imageToScreen(picture.density(), placement);
    return _compositor.hasGpu() && matrix.isUpright() && matrix.scale() >= SMOOTH_GPU_SCALE;
}

void Renderer::invalidate() {
    _revision.reset();
    _compositor.forgetFrame();
}

void Renderer::discardTextures() {
    _jobs.renew();
    _memos.clear();
    _aheadMemos.clear();
    _outOfView.clear();
    _compositor.discardTextures();
    invalidate();
}

void Renderer::drawObject(const DisplayObject& object, const Context& parent) {
    Context context{parent.matrix * object.transform(), parent.clip, parent.alpha * std::min(object.alpha(), 1.0),
                    effectiveBlend(object, parent.blend)};
    if (!leavesMark(object, context.matrix)) {
        return;
    }
    const auto& window = object.scrollRect();
    // A stroke is clipped to an upright rectangle only.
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
    if (area.intersected(snapped(context.clip)).isEmpty()) {
        return;
    }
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
    const Rect pixels = snapped(context.matrix.map(rect).intersected(_screen));
    if (!std::ranges::equal(outline, rect.corners()) || pixels.isEmpty()) {
        return false;
    }
    addStroke(context, pixels, {.alpha = alpha, .color = color});
    return true;
}

void Renderer::drawPicture(const DisplayObject& object, const Context& context, const Rect& area) {
    const Matrix& matrix = context.matrix;
    Picture* picture = plainPicture(object);
    // What the frame draws as it will stand keeps its own stamp. What will stand elsewhere, as a scene does when a
    // close-up opens over it or closes, is made ready there too.
    if (_pass == Pass::Ahead) {
        if (const auto drawn = _memos.find(&object); drawn != _memos.end()) {
            const Memo& shown = drawn->second;
            if (shown.image ? picture && warpsAtRest(*picture, matrix) : standsAt(shown, matrix)) {
                return;
            }
            // The frame warps it meanwhile, as it does beneath a close-up that is zoomed over it, and paints its
            // stamp no more. The view ahead keeps that stamp's texture, so that the close-up closes on a whole frame.
            if (standsAt(shown, matrix) && shown.stamp->quality == Quality::Fine) {
                keepAhead(*shown.stamp, context);
                return;
            }
        }
    }
    const bool fitsScreen = area.width <= _screen.width && area.height <= _screen.height;
    const Rect needed = fitsScreen ? area : area.intersected(_screen);
    // At rest, as ahead, a picture that is warped takes its decoded size, and any other its stamp's.
    if (_pass == Pass::Ahead && _spending == Spending::Counting) {
        _counted += bytesOf(picture && warpsAtRest(*picture, matrix) ? decodedArea(*picture) : needed);
        return;
    }
    Memo& memo = recall(object, context);
    auto& stamp = memo.stamp;
    const bool exact =
        stamp && stamp->matrix == matrix && stamp->picture->area() == needed && stamp->quality == Quality::Fine;
    const bool leavesRest = stamp && stamp->quality == Quality::Fine && stamp->matrix == memo.lastMatrix;
    // What is ahead is made as it will stand. What has come at once to where its fine stamp stands, as a scene does
    // when a close-up over it closes with no zoom, is at rest there.
    const bool moving = std::exchange(memo.lastMatrix, matrix) != matrix && _pass == Pass::Frame && !exact;
    if (picture && warp(*picture, memo, context, moving)) {
        // A small bitmap that has just left its place, as an item does when the inventory closes up, may well stay
        // where it now is. Its stamp there is made at once, so that the frame after this draft has less to wait for.
        if (moving && leavesRest && _preparation == Preparation::Background &&
            needed.width * needed.height <= SMALL_SHARE * _screen.width * _screen.height) {
            if (auto made = makeStamp(object, memo, matrix, needed, Quality::Fine, picture)) {
                memo.stamp = Stamp{std::move(made), matrix, Quality::Fine, needed == area};
            }
        }
        return;
    }
    _drafted = _drafted || moving;

    const bool slides = stamp && moving && stamp->isWhole && differOnlyInPlace(stamp->matrix, matrix);
    if (_pass == Pass::Ahead && !takesAheadBudget(needed, memo)) {
        return;
    }
    if (exact || slides) {
        // What is only ahead may leave the decoded pictures, once it has its stamp.
        if (picture && _pass == Pass::Frame) {
            picture->touch();
        }
    } else if (auto made = makeStamp(object, memo, matrix, needed, moving ? Quality::Draft : Quality::Fine, picture)) {
        stamp = Stamp{std::move(made), matrix, moving ? Quality::Draft : Quality::Fine, needed == area};
        // The stamp is what a view ahead needs: its picture makes room first for those that wait for theirs.
        if (picture && _pass == Pass::Ahead) {
            picture->mayGoFirst();
        }
    } else {
        _waiting = true;
        return;
    }
    addStamp(*stamp, context);
}

void Renderer::addStamp(const Stamp& stamp, const Context& context) {
    const Matrix shift{.tx = nearestPixelEdge(context.matrix.tx - stamp.matrix.tx),
                       .ty = nearestPixelEdge(context.matrix.ty - stamp.matrix.ty)};
    addStroke(context, shift.map(stamp.picture->area()), {.picture = stamp.picture, .matrix = shift});
}

std::shared_ptr<const Canvas> Renderer::makeStamp(const DisplayObject& object, Memo& memo, const Matrix& matrix,
                                                  const Rect& area, Quality quality, Picture* picture) {
    if (picture && quality == Quality::Fine && _preparation == Preparation::Background) {
        if (const PixelsPtr pixels = pixelsOf(*picture)) {
            const bool isMaking = memo.job && memo.job->matrix == matrix && memo.job->area == area;
            // Only a few are made ahead at once, so that what a frame asks for next waits little.
            if (_pass == Pass::Ahead && !isMaking && _aheadJobs >= MOST_AHEAD_JOBS) {
                _aheadWaits = true;
                return nullptr;
            }
            // A stamp ahead of need holds no pixels while it waits: should they be evicted first, it gives up.
            const PixelsPtr held = _pass == Pass::Frame ? pixels : nullptr;
            return prepared(memo, matrix, area,
                            stampOf([held, weak = std::weak_ptr(pixels)] { return held ? held : weak.lock(); },
                                    picture->density(), matrix, area));
        }
        if (!picture->isReady()) {
            return _pass == Pass::Ahead ? stampAhead(*picture, memo, matrix, area) : nullptr;
        }
    }
    // Only the background works ahead of need.
    if (_pass == Pass::Ahead || !picturesReady(object)) {
        return nullptr;
    }
    // Filters take longer than what they filter, and need only its pixels, so the background applies them.
    const bool filtersApart =
        quality == Quality::Fine && _preparation == Preparation::Background && !object.filters().empty();
    if (auto& job = memo.job; filtersApart && job && job->serves(matrix, area)) {
        return job->result ? std::exchange(job, nullptr)->result : nullptr;
    }
    // What the background can't rasterise, such as text, is done here, a share on each frame: once the share is
    // spent, or when this stamp would overrun it, unless it is the first. The last frame stays meanwhile, so a scene
    // still appears whole. A draft can't wait: it is what moves now.
    const auto expected = std::chrono::duration<double, std::nano>(_rasterisingCost * area.width * area.height);
    const bool overruns = _rasterised >= _rasterisingShare ||
                          (_rasterised > decltype(_rasterised){} && _rasterised + expected > _rasterisingShare);
    if (quality == Quality::Fine && _preparation == Preparation::Background && overruns &&
        _framesCutShort < MOST_FRAMES_CUT_SHORT) {
        _isCutShort = true;
        return nullptr;
    }
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<const Canvas> stamp;
    // Of text, filling the glyphs takes longest, and needs only what has been traced: workers fill them while this
    // thread goes on, several at once on large text.
    const auto* text = dynamic_cast<const TextField*>(&object);
    const bool fillsApart = text && _preparation == Preparation::Background && !object.scrollRect();
    if (filtersApart) {
        auto traced =
            fillsApart ? std::make_shared<TracedText>(*text, matrix, unfilteredArea(object, matrix, area)) : nullptr;
        auto content = traced ? std::shared_ptr<Canvas>(traced, &traced->canvas)
                              : std::make_shared<Canvas>(rasterizeUnfiltered(object, matrix, area, quality));
        stamp = prepared(
            memo, matrix, area,
            [traced, content, filters = object.filters(), scale = matrix.scale(), area]() -> std::optional<Canvas> {
                if (traced) {
                    traced->fill();
                }
                return applyFilters(std::move(*content), filters, scale, area);
            });
    } else if (fillsApart) {
        // The compositor waits for the glyphs only once it comes to paint them or to hand them to the GPU.
        auto traced = std::make_shared<TracedText>(*text, matrix, area, true);
        stamp = std::shared_ptr<const Canvas>(traced, &traced->canvas);
        for (int part = 0; part < traced->parts(); ++part) {
            _filling.emplace_back(stamp.get(), SharedWork(background(), _jobs, [traced, part] { traced->fill(part); }));
        }
    } else {
        stamp = std::make_shared<Canvas>(rasterize(object, matrix, area, quality));
    }
    const auto took = std::chrono::steady_clock::now() - start;
    _rasterised += took;
    if (const double pixels = area.width * area.height; pixels > 0) {
        // Half the last stamp's cost and half that of those before it.
        _rasterisingCost = (_rasterisingCost + std::chrono::duration<double, std::nano>(took).count() / pixels) / 2;
    }
    return stamp;
}

std::shared_ptr<const Canvas> Renderer::prepared(Memo& memo, const Matrix& matrix, const Rect& area,
                                                 std::function<std::optional<Canvas>()> work,
                                                 Background::Weight weight) {
    auto& job = memo.job;
    if (!job || !job->serves(matrix, area)) {
        job = std::make_shared<Job>(Job{matrix, area, nullptr});
        background().run(
            _jobs,
            [work = std::move(work)] {
                auto made = work();
                return made ? std::make_shared<const Canvas>(std::move(*made)) : nullptr;
            },
            [job = job](std::shared_ptr<const Canvas> result) {
                job->result = std::move(result);
                job->isDone = true;
            },
            _pass == Pass::Ahead ? Background::Priority::AheadOfNeed : Background::Priority::Soon, weight);
    }
    if (job->result) {
        return std::exchange(job, nullptr)->result;
    }
    // What is being made ahead counts among the jobs ahead, until it is there.
    if (_pass == Pass::Ahead) {
        ++_aheadJobs;
        _aheadWaits = true;
    }
    return nullptr;
}

PixelsPtr Renderer::pixelsOf(Picture& picture) {
    if (_preparation == Preparation::Inline) {
        return picture.pixels();
    }
    // Ahead of need, what is not shown is not counted as shown, so that it may make room for what is.
    return _pass == Pass::Frame ? picture.pixelsIfReady() : picture.pixelsAtHand();
}

bool Renderer::picturesReady(const DisplayObject& object) {
    if (_preparation == Preparation::Inline) {
        return true;
    }
    if (const Sprite* sprite = object.asSprite()) {
        bool ready = true;
        for (const auto& child : sprite->children()) {
            ready = picturesReady(*child) && ready;
        }
        return ready;
    }
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    if (!bitmap || !bitmap->picture()) {
        return true;
    }
    bitmap->picture()->pixelsIfReady();
    return bitmap->picture()->isReady();
}

void Renderer::addStroke(const Context& context, const Rect& area, Stroke stroke) {
    stroke.area = area.intersected(snapped(context.clip));
    stroke.alpha *= context.alpha;
    stroke.blend = context.blend;
    _strokes.push_back(std::move(stroke));
}

bool Renderer::standsAt(const Memo& memo, const Matrix& matrix) {
    return memo.stamp && memo.stamp->matrix == matrix;
}

Renderer::Memo& Renderer::recall(const DisplayObject& object, const Context& context) {
    Memos& kept = _pass == Pass::Frame ? _memos : _aheadMemos;
    // The watch tells the object from a later one at the same address.
    const auto findValid = [&object, &context](Memos& earlier) {
        const auto last = earlier.find(&object);
        const bool isValid = last != earlier.end() && !last->second.object.expired() &&
                             last->second.revision == object.revision() && last->second.blend == context.blend;
        return isValid ? last : earlier.end();
    };
    // An object may have been made ready where it now stands, beside the stamp of the last frame.
    if (const auto ahead = findValid(_aheadMemos);
        _pass == Pass::Frame && ahead != _aheadMemos.end() && standsAt(ahead->second, context.matrix)) {
        return kept.insert(_aheadMemos.extract(ahead)).position->second;
    }
    // An object that went out of view may be ahead, and what was ahead may be in view now.
    const std::array<Memos*, 3> forFrame{&_lastMemos, &_outOfView, &_aheadMemos};
    const std::array<Memos*, 2> forAhead{&_outOfView, &_lastAheadMemos};
    for (Memos* earlier :
         _pass == Pass::Frame ? std::span<Memos* const>(forFrame) : std::span<Memos* const>(forAhead)) {
        if (const auto last = findValid(*earlier); last != earlier->end()) {
            return kept.insert(earlier->extract(last)).position->second;
        }
    }
    return kept[&object] = Memo{object.watch(), object.revision(), context.blend, context.matrix};
}

/// A moving bitmap never slides by whole pixels, as a stamp does: a cut-out would wobble against its background.
bool Renderer::warp(Picture& picture, Memo& memo, const Context& context, bool moving) {
    const Matrix matrix = imageToScreen(picture.density(), context.matrix);
    const bool goodAtRest = warpsAtRest(picture, context.matrix);
    if (!moving && !goodAtRest) {
        memo.image.reset();
        return false;
    }
    // Ahead of need, the budget is taken before the pixels are at hand, which then come to that size.
    if (_pass == Pass::Ahead && !takesAheadBudget(decodedArea(picture), memo)) {
        return true;
    }
    if (!memo.image) {
        memo.image = pixelsOf(picture);
        if (!memo.image) {
            // A damaged picture shows nothing; one that is on its way makes the frame wait.
            _waiting = _waiting || !picture.isReady();
            if (_pass == Pass::Ahead && !picture.isReady()) {
                askAhead(picture, memo);
            }
            return true;
        }
    } else if (_pass == Pass::Frame) {
        picture.touch();
    }
    addStroke(context, wholePixelsAround(matrix.map(memo.image->area())),
              {.picture = memo.image, .matrix = matrix, .use = Texture::Use::Warp});
    _drafted = _drafted || !goodAtRest;
    return true;
}

} // namespace runtime
