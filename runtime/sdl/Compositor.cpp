#include "runtime/sdl/Compositor.h"

#include "runtime/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace runtime {

namespace {

/// Pictures are handed to the GPU a step at a time, for so long a frame or a turn between frames, so that no frame
/// stalls on a new scene and a tap waits little for what is ahead. A frame hands over one step at least.
constexpr std::chrono::milliseconds UPLOAD_SHARE{4};
constexpr std::chrono::milliseconds AHEAD_UPLOAD_SHARE{3};
constexpr std::size_t UPLOAD_STEP = std::size_t{1} << 20;
/// A frame that has handed pixels over for longer leaves painting to the next.
constexpr std::chrono::milliseconds PAINTS_AFTER_UPLOADING{1};
/// The bands of a texture as large as a close-up's picture.
constexpr std::size_t SPARE_BYTES = std::size_t{16} << 20;

bool usesGpu(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

/// Returns once the picture is whole.
void finishPicture(const Compositor::Pending& pending, const Canvas& picture) {
    if (const Compositor::Finish finish = pending ? pending(picture) : nullptr) {
        finish();
    }
}

/// Beyond this many pairs of strokes left to match, as when the scene changes, the rest is matched no further.
constexpr std::size_t MOST_PAIRS_MATCHED = std::size_t{1} << 14;

/// Outside the answer, both lists put the same strokes on each pixel, in the same order: the longest run of strokes
/// that both hold in that order, and none of the others, whose areas make the answer. So a stroke that comes or goes
/// costs its own area alone, and those that only shift above or below it cost nothing.
Rect damageBetween(std::span<const Stroke> one, std::span<const Stroke> other) {
    // Most frames change a few strokes among many that stay, at either end.
    while (!one.empty() && !other.empty() && one.front() == other.front()) {
        one = one.subspan(1);
        other = other.subspan(1);
    }
    while (!one.empty() && !other.empty() && one.back() == other.back()) {
        one = one.first(one.size() - 1);
        other = other.first(other.size() - 1);
    }
    Rect damage;
    const auto unite = [&damage](std::span<const Stroke> strokes) {
        for (const Stroke& stroke : strokes) {
            damage = damage.united(stroke.area);
        }
    };
    if (one.size() * other.size() > MOST_PAIRS_MATCHED) {
        unite(one);
        unite(other);
        return damage;
    }
    const std::size_t columns = other.size() + 1;
    // How many strokes the two lists share in order, from each pair of places on.
    std::vector<std::uint16_t> shared((one.size() + 1) * columns);
    for (std::size_t i = one.size(); i-- > 0;) {
        for (std::size_t j = other.size(); j-- > 0;) {
            shared[i * columns + j] = one[i] == other[j]
                                          ? shared[(i + 1) * columns + j + 1] + 1
                                          : std::max(shared[(i + 1) * columns + j], shared[i * columns + j + 1]);
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < one.size() && j < other.size()) {
        if (one[i] == other[j]) {
            ++i;
            ++j;
        } else if (shared[(i + 1) * columns + j] >= shared[i * columns + j + 1]) {
            damage = damage.united(one[i++].area);
        } else {
            damage = damage.united(other[j++].area);
        }
    }
    unite(one.subspan(i));
    unite(other.subspan(j));
    return damage;
}

} // namespace

Compositor::Compositor(SDL_Renderer& target) : _target(target), _hasGpu(usesGpu(target)), _spares(SPARE_BYTES) {
    if (_hasGpu) {
        warmUp();
    }
}

void Compositor::warmUp() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&_target, &width, &height) != 0 || width <= 0 || height <= 0) {
        return;
    }
    const Rect screen{0, 0, 1.0 * width, 1.0 * height};
    const auto picture = std::make_shared<const Canvas>(Rect{0, 0, 3, 3});
    std::vector<Stroke> strokes{Stroke{.area = screen}, Stroke{.area = {0, 0, 4, 4}, .alpha = 0.5}};
    for (const BlendMode blend : {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply}) {
        for (const Texture::Use use : {Texture::Use::Copy, Texture::Use::Warp}) {
            strokes.push_back({.area = {0, 0, 8, 8},
                               .alpha = 0.5,
                               .blend = blend,
                               .picture = picture,
                               .matrix = {.a = 1.5, .d = 1.5},
                               .use = use});
        }
    }
    paint(screen, std::move(strokes));
    // Reading a pixel back has the driver draw it all now.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&_target, &corner, SDL_PIXELFORMAT_RGB888, &pixel, sizeof pixel);
    forgetFrame();
    _textures.clear();
}

void Compositor::paint(const Rect& screen, std::vector<Stroke> strokes, const Pending& pending) {
    // A GPU that has no texture to give for the frame paints straight on the screen, all of it every time.
    if (!_frame || screen != _screen) {
        makeFrame(screen);
    }
    const Rect damage = damageBetween(_strokes, strokes);
    _strokes = std::move(strokes);
    if (!damage.isEmpty()) {
        _hasGpu ? repaintOnGpu(damage, pending) : repaintOnCpu(damage, pending);
    }
    present();
}

Compositor::Fill Compositor::fillUntil(std::chrono::steady_clock::time_point end) {
    return [end](Texture& texture, const std::uint32_t* pixels) {
        texture.fill(pixels, UPLOAD_STEP);
        return std::chrono::steady_clock::now() < end;
    };
}

bool Compositor::revive(const TextureKey& key) {
    auto retired = _retired.extract(key);
    if (retired.empty()) {
        return false;
    }
    _textures.insert(std::move(retired));
    return true;
}

void Compositor::present() {
    if (_frame) {
        const SDL_Rect pixels = toPixels(_screen);
        SDL_RenderCopy(&_target, _frame.get(), nullptr, &pixels);
    }
    _isShown = _frame != nullptr;
}

bool Compositor::showLastFrame() {
    if (_isShown) {
        return false;
    }
    present();
    return true;
}

bool Compositor::prepare(std::span<const Stroke> strokes, const Lifetime& owner, const Pending& pending) {
    if (!_hasGpu) {
        return true;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool ready = upload(strokes, owner, Background::Priority::Soon, fillUntil(start + UPLOAD_SHARE), pending);
    const bool putsOff = ready && !_hasPutOff && std::chrono::steady_clock::now() - start > PAINTS_AFTER_UPLOADING;
    _hasPutOff = putsOff;
    return ready && !putsOff;
}

bool Compositor::prepareAhead(std::span<const Stroke> strokes, const Lifetime& owner) {
    if (!_hasGpu) {
        return true;
    }
    _aheadKeys.clear();
    for (const Stroke& stroke : strokes) {
        if (stroke.picture) {
            _aheadKeys.push_back(keyOf(stroke));
        }
    }
    const auto end = std::chrono::steady_clock::now() + AHEAD_UPLOAD_SHARE;
    // One at least, then as many as the share lets go.
    for (auto retired = _retired.begin(); retired != _retired.end();) {
        retired = _retired.erase(retired);
        if (std::chrono::steady_clock::now() >= end) {
            break;
        }
    }
    return upload(strokes, owner, Background::Priority::AheadOfNeed, fillUntil(end));
}

bool Compositor::upload(std::span<const Stroke> strokes, const Lifetime& owner, Background::Priority priority,
                        const Fill& fill, const Pending& pending) {
    bool ready = true;
    // Handing pixels to the GPU takes the main thread's time too, so only a share is handed over at once, and a large
    // texture takes several frames.
    bool mayFill = true;
    for (const Stroke& stroke : strokes) {
        const TextureKey key = keyOf(stroke);
        if (!stroke.picture || _textures.contains(key) || revive(key)) {
            continue;
        }
        const auto [place, isNew] = _uploads.try_emplace(key);
        Upload& upload = place->second;
        if (isNew) {
            background().run(
                owner,
                [picture = stroke.picture, blend = stroke.blend, use = stroke.use,
                 finish = pending ? pending(*stroke.picture) : nullptr] {
                    if (finish) {
                        finish();
                    }
                    return Texture::uploadForm(*picture, blend, use);
                },
                [made = upload.pixels](Block<std::uint32_t> pixels) { *made = std::move(pixels); }, priority);
        }
        if (*upload.pixels && mayFill) {
            if (!upload.texture) {
                upload.texture.emplace(_target, *stroke.picture, stroke.blend, stroke.use, nullptr, &_spares);
            }
            do {
                mayFill = fill(*upload.texture, upload.pixels->get());
            } while (mayFill && !upload.texture->isFilled());
            if (upload.texture->isFilled()) {
                _textures.emplace(key, std::move(*upload.texture));
                _uploads.erase(place);
                continue;
            }
        }
        ready = false;
    }
    return ready;
}

template <typename Entry>
bool Compositor::isUnused(const Entry& entry) const {
    return std::ranges::none_of(_strokes, [&](const Stroke& stroke) { return keyOf(stroke) == entry.first; }) &&
           std::ranges::find(_aheadKeys, entry.first) == _aheadKeys.end();
}

void Compositor::discardTextures() {
    _aheadKeys.clear();
    _uploads.clear();
    _textures.clear();
    _retired.clear();
    // Lost with the device, as the rest.
    _spares.clear();
    _frame.reset();
    _isShown = false;
}

void Compositor::makeFrame(const Rect& screen) {
    forgetFrame();
    _screen = screen;
    const SDL_Rect pixels = toPixels(screen);
    _frame.reset(SDL_CreateTexture(&_target, SDL_PIXELFORMAT_RGB888,
                                   _hasGpu ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING, pixels.w,
                                   pixels.h));
    if (!_hasGpu) {
        _canvas.emplace(screen);
    }
}

void Compositor::repaintOnCpu(const Rect& damage, const Pending& pending) {
    for (const Stroke& stroke : _strokes) {
        const Rect area = stroke.area.intersected(damage);
        if (area.isEmpty()) {
            continue;
        }
        const Canvas::Clip clip(*_canvas, area, {});
        if (stroke.picture) {
            finishPicture(pending, *stroke.picture);
            _canvas->paint(*stroke.picture, stroke.matrix, Quality::Draft, stroke.blend, stroke.alpha);
        } else {
            _canvas->setColor(stroke.color, stroke.alpha);
            cairo_paint(_canvas->context({}));
        }
    }
    const SDL_Rect pixels = toPixels(damage);
    const int width = _canvas->size().width;
    SDL_UpdateTexture(_frame.get(), &pixels, &_canvas->pixels()[pixels.y * width + pixels.x], width * 4);
}

void Compositor::repaintOnGpu(const Rect& damage, const Pending& pending) {
    const auto unused = [this](const auto& entry) { return isUnused(entry); };
    for (auto texture = _textures.begin(); texture != _textures.end();) {
        const auto next = std::next(texture);
        if (unused(*texture)) {
            _retired.insert(_textures.extract(texture));
        }
        texture = next;
    }
    SDL_SetRenderTarget(&_target, _frame.get());
    for (const Stroke& stroke : _strokes) {
        const SDL_Rect pixels = toPixels(stroke.area.intersected(damage));
        if (SDL_RectEmpty(&pixels)) {
            continue;
        }
        SDL_RenderSetClipRect(&_target, &pixels);
        if (const auto& picture = stroke.picture) {
            // After `prepare` the texture is there; a frame that must be complete at once makes it here.
            const TextureKey key = keyOf(stroke);
            if (!_textures.contains(key) && !revive(key)) {
                finishPicture(pending, *picture);
            }
            _textures.try_emplace(key, _target, *picture, stroke.blend, stroke.use)
                .first->second.draw(stroke.matrix, stroke.alpha);
        } else {
            SDL_SetRenderDrawBlendMode(&_target, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(&_target, channel(stroke.color, 16), channel(stroke.color, 8),
                                   channel(stroke.color, 0), toOpacity(stroke.alpha));
            SDL_RenderFillRect(&_target, &pixels);
        }
    }
    SDL_RenderSetClipRect(&_target, nullptr);
    SDL_SetRenderTarget(&_target, nullptr);
    std::erase_if(_uploads, unused);
}

} // namespace runtime
