/*
 * Converts canvases of premultiplied pixels into SDL textures that are split into horizontal
 * bands, and draws them as textured quads. A texture is either filled at once from its canvas, or
 * laid out empty and then handed its rows from the top down by repeated calls of fill, which makes
 * the SDL texture of a band when the first row of it arrives. The pixels for fill come from
 * uploadForm, with the same blend mode and use as the texture. Bands of a destroyed texture go to
 * a pool of spares, if it was given one, from which later textures of the same band size are
 * served.
 */
#include "runtime/sdl/Texture.h"

#include "runtime/Log.h"
#include "runtime/display/Bands.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {

namespace {

/// The largest band of a texture, in bytes: about what a frame can make and fill at once without a stall.
constexpr std::size_t BAND_BYTES = std::size_t{1} << 20;

// The product starts with a std::size_t, so it is not computed in int, where a large size could
// overflow.
std::size_t bytesOf(Size size) {
    return sizeof(std::uint32_t) * size.width * size.height;
}

/// From 0xAARRGGBB to 0xAABBGGRR, and back.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t pixel) {
    // Alpha and green stay in place: 0xFF112233 splits into 0xFF002200, 0x11 and 0x330000, which
    // join to 0xFF332211.
    return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

/// What a texture holds of a premultiplied pixel: straight colour, in the order of its bytes.
std::uint32_t straightForm(PackedPixel pixel) {
    return swapRedAndBlue(unpremultiply(pixel));
}

/// The colour of a transparent pixel at (x, y) of `pixels`: that of a visible neighbour, since smoothing mixes the two,
/// and would otherwise draw a dark fringe around every cut-out. Of neighbours that are as opaque, the one that is
/// largest as 0xAARRGGBB gives its colour. It reads only the picture's own pixels, so that bands of rows are bled at
/// once.
std::uint32_t bledForm(std::span<const PackedPixel> pixels, Size size, int x, int y) {
    std::uint32_t mostOpaque = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size.width - 1); ++column) {
            // Alpha is the top byte, so comparing whole numbers compares opacity first: 0xFF102030
            // wins over 0x80FF0000.
            mostOpaque = std::max(mostOpaque, unpremultiply(pixels[row * size.width + column]));
        }
    }
    // Only the colour is taken and alpha stays 0, so the pixel itself remains invisible:
    // 0xFF102030 gives 0x00302010.
    return channel(mostOpaque, 24) == 0 ? 0 : swapRedAndBlue(mostOpaque) & 0xFFFFFF;
}

} // namespace

SDL_Rect toPixels(const Rect& rect) {
    const auto edge = [](double coordinate) { return static_cast<int>(nearestPixelEdge(coordinate)); };
    // The width is the difference of the rounded edges, not the rounded width, so rectangles that
    // share an edge still meet. From 10.4 to 15.7 becomes 10 to 16, which is 6 wide although 5.3
    // would round to 5.
    return {edge(rect.x), edge(rect.y), edge(rect.right()) - edge(rect.x), edge(rect.bottom()) - edge(rect.y)};
}

Uint8 toOpacity(double alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Each band writes only its own rows of the block. Bleeding looks at rows of neighbouring bands
// too, but reads them from the canvas, never from the block that is being written.
Block<std::uint32_t> Texture::uploadForm(const Canvas& canvas, BlendMode blend, Use use) {
    auto block = makeBlock<std::uint32_t>(canvas.pixels().size());
    const std::span pixels(block.get(), canvas.pixels().size());
    const Size size = canvas.size();
    inBands(size.height, bandsFor(size.width * size.height), [&](int top, int bottom) {
        const auto from = canvas.pixels().subspan(static_cast<std::size_t>(top) * size.width,
                                                  static_cast<std::size_t>(bottom - top) * size.width);
        auto to = pixels.begin() + static_cast<std::ptrdiff_t>(top) * size.width;
        // SDL's multiply wants premultiplied pixels; its other blends want straight ones.
        if (blend == BlendMode::Multiply) {
            std::ranges::transform(from, to, swapRedAndBlue);
            return;
        }
        std::ranges::transform(from, to, straightForm);
        // Only warped textures are smoothed when drawn, so the others need no bleeding.
        if (use != Use::Warp) {
            return;
        }
        // The transform advanced a copy of the iterator, so this one still stands at the band's
        // first pixel and must move on with every pixel, bled or not.
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < size.width; ++x, ++to) {
                if (channel(canvas.pixels()[y * size.width + x], 24) == 0) {
                    *to = bledForm(canvas.pixels(), size, x, y);
                }
            }
        }
    });
    return block;
}

Texture::Texture(SDL_Renderer& renderer, const Canvas& canvas, BlendMode blend, Use use)
    : Texture(renderer, canvas, blend, use, nullptr) {
    // The byte count covers the whole canvas, so this one call hands over all rows.
    fill(uploadForm(canvas, blend, use).get(), canvas.pixels().size_bytes());
}

// Only an exact match in size serves, and null tells the caller to make a texture. One that is
// taken no longer counts towards the budget.
SpareTextures::Held SpareTextures::take(Size size) {
    const auto kept = std::ranges::find(_kept, size, &std::pair<Size, Held>::first);
    if (kept == _kept.end()) {
        return nullptr;
    }
    Held texture = std::move(kept->second);
    _bytes -= bytesOf(size);
    _kept.erase(kept);
    return texture;
}

// The oldest spares go first. With a budget of 10 and spares of 6 and 3, giving 4 makes 13, so the
// 6 is dropped and 7 remain. As a texture larger than the budget is turned away beforehand, the
// loop ends at the latest when only the new one is left.
void SpareTextures::give(Held texture, Size size) {
    if (!texture || bytesOf(size) > _budget) {
        return;
    }
    _bytes += bytesOf(size);
    _kept.emplace_back(size, std::move(texture));
    while (_bytes > _budget) {
        _bytes -= bytesOf(_kept.front().first);
        _kept.erase(_kept.begin());
    }
}

void SpareTextures::clear() {
    _kept.clear();
    _bytes = 0;
}

Texture::Texture(SDL_Renderer& renderer, const Canvas& canvas, BlendMode blend, Use use, std::nullptr_t,
                 SpareTextures* spares)
    : _renderer(&renderer), _spares(spares), _area(canvas.area()), _size(canvas.size()), _blend(blend), _use(use) {
    const std::size_t rowBytes = sizeof(std::uint32_t) * _size.width;
    // At least one row goes into a band, however wide. At a width of 1024 a row takes 4096 bytes,
    // so a band has 256 rows, and a height of 600 gives bands from 0, 256 and 512. The inner
    // maxima keep an empty canvas from dividing by zero or giving clamp an upper bound below its
    // lower one.
    const int rows = static_cast<int>(
        std::clamp<std::size_t>(BAND_BYTES / std::max<std::size_t>(rowBytes, 1), 1, std::max(_size.height, 1)));
    // Smoothing at a seam reads the row beyond it, so warped bands also hold one row of each
    // neighbour: rows 256 to 512 are held as 255 to 513.
    const int margin = use == Use::Warp ? 1 : 0;
    for (int top = 0; top < _size.height; top += rows) {
        const int bottom = std::min(top + rows, _size.height);
        _bands.push_back({top, bottom, std::max(top - margin, 0), std::min(bottom + margin, _size.height), nullptr});
    }
}

// The size must be computed from the held rows, as in make, or a spare would be filed under a size
// that it does not have.
Texture::~Texture() {
    if (_spares) {
        for (Band& band : _bands) {
            _spares->give(std::move(band.texture), {_size.width, band.heldBottom - band.heldTop});
        }
    }
}

void Texture::make(Band& band) {
    // Filled whole before it is drawn, so what a spare held before never shows.
    const Size size{_size.width, band.heldBottom - band.heldTop};
    band.texture = _spares ? _spares->take(size) : nullptr;
    if (!band.texture) {
        band.texture.reset(
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size.width, size.height));
    }
    if (!band.texture) {
        log("A picture can't be shown: {}", SDL_GetError());
        return;
    }
    // Set on spares as well, since they may come from a texture with another use or blend mode.
    SDL_SetTextureScaleMode(band.texture.get(), _use == Use::Warp ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const SDL_BlendMode modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MUL};
    // The order of the list has to match the values of BlendMode.
    SDL_SetTextureBlendMode(band.texture.get(), modes[static_cast<int>(_blend)]);
}

// The pointer is to the first row of the whole picture on each call, not to the next row due. At
// least one row is taken even if the bytes allow less, and the result counts each row once,
// although rows at a seam may go to two bands. With rows of 4096 bytes, 10000 bytes take two rows
// and return 8192.
std::size_t Texture::fill(const std::uint32_t* pixels, std::size_t bytes) {
    const int left = _size.height - _filledRows;
    const std::size_t rowBytes = sizeof *pixels * _size.width;
    if (left <= 0 || rowBytes == 0) {
        _filledRows = _size.height;
        return 0;
    }
    const int rows = static_cast<int>(std::clamp<std::size_t>(bytes / rowBytes, 1, left));
    const int first = _filledRows;
    const int last = first + rows;
    // Rows are handed over in order, and a band is made when its first held row comes.
    for (Band& band : _bands) {
        const int from = std::max(first, band.heldTop);
        const int to = std::min(last, band.heldBottom);
        if (from >= to) {
            continue;
        }
        // Since the filled rows only ever advance, this holds once for each band. If making it
        // fails, its rows still count as filled, so filling comes to an end and draw leaves the
        // band out.
        if (from == band.heldTop) {
            make(band);
        }
        if (band.texture) {
            const SDL_Rect rect{0, from - band.heldTop, _size.width, to - from};
            SDL_UpdateTexture(band.texture.get(), &rect, pixels + std::size_t{1} * from * _size.width,
                              static_cast<int>(rowBytes));
        }
    }
    _filledRows = last;
    return rowBytes * rows;
}

void Texture::draw(const Matrix& matrix, double alpha) const {
    const auto toFloat = [](Point point) {
        return SDL_FPoint{static_cast<float>(point.x), static_cast<float>(point.y)};
    };
    const auto placeOfRow = [this](int row) { return _area.y + _area.height * row / std::max(_size.height, 1); };
    constexpr std::array TRIANGLES{0, 1, 2, 0, 2, 3};
    for (const Band& band : _bands) {
        if (!band.texture) {
            continue;
        }
        const double top = placeOfRow(band.top);
        const Rect place{_area.x, top, _area.width, placeOfRow(band.bottom) - top};
        const double held = band.heldBottom - band.heldTop;
        // Leaves the borrowed rows out of the quad while smoothing can still reach them: shown
        // rows 256 to 512 of held rows 255 to 513 start at 1/258 and span 256/258.
        const Rect source{0, (band.top - band.heldTop) / held, 1, (band.bottom - band.top) / held};
        const auto corners = place.corners();
        const auto textureCorners = source.corners();
        std::array<SDL_Vertex, 4> vertices{};
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            vertices[i] = {toFloat(matrix.map(corners[i])), tint(alpha), toFloat(textureCorners[i])};
        }
        SDL_RenderGeometry(_renderer, band.texture.get(), vertices.data(), vertices.size(), TRIANGLES.data(),
                           TRIANGLES.size());
    }
}

SDL_Color Texture::tint(double alpha) const {
    const Uint8 opacity = toOpacity(alpha);
    // Premultiplied colour must fade together with its alpha, while straight colour fades by alpha
    // alone. At half alpha, multiply gets 128 in all four channels and the others get 255, 255,
    // 255, 128.
    const Uint8 level = _blend == BlendMode::Multiply ? opacity : 255;
    return {level, level, level, opacity};
}

} // namespace runtime
