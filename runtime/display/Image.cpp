#include "runtime/display/Image.h"

#include "runtime/display/Bands.h"
#include "runtime/display/Canvas.h"
#include "runtime/display/Decoding.h"
#include "runtime/display/ImageHeader.h"
#include "runtime/display/JpegBands.h"
#include "runtime/display/Picture.h"
#include "runtime/sdl/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace runtime {

namespace {

/// SDL keeps an error text for each thread, and frees it only in threads that it started itself.
struct ThreadCleanup {
    ~ThreadCleanup() { SDL_TLSCleanup(); }
};

/// The decoders set themselves up on first use, which two threads must not do at once.
void setUpDecoders() {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Surface load(std::span<const std::uint8_t> bytes) {
    thread_local const ThreadCleanup cleanup;
    setUpDecoders();
    if (!measureImage(bytes) || bytes.size() > INT_MAX) {
        return nullptr;
    }
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (IMG_isPNG(source.get())) {
        return Surface(IMG_LoadPNG_RW(source.get()));
    }
    return Surface(IMG_isJPG(source.get()) ? IMG_LoadJPG_RW(source.get()) : nullptr);
}

/// Converts the formats that the general decoders give most, opaque colour and straight colour with alpha, in one pass
/// and without a pass for the alpha of opaque pixels, into rows as wide. False for any other.
bool premultiplyInto(const SDL_Surface& source, PackedPixel* to) {
    const auto format = source.format->format;
    if (format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_ABGR8888) {
        return false;
    }
    const auto width = static_cast<std::size_t>(source.w);
    for (int y = 0; y < source.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(source.pixels) + static_cast<std::ptrdiff_t>(y) * source.pitch;
        if (format == SDL_PIXELFORMAT_RGB24) {
            for (const std::uint8_t* from = row; from != row + 3 * width; from += 3) {
                *to++ = pack(from[0], from[1], from[2], 255);
            }
            continue;
        }
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t straight = 0;
            std::memcpy(&straight, row + 4 * x, sizeof straight);
            *to++ = packPremultiplied(channel(straight, 0), channel(straight, 8), channel(straight, 16),
                                      channel(straight, 24));
        }
    }
    return true;
}

std::shared_ptr<Canvas> blankCanvas(Size size) {
    return std::make_shared<Canvas>(Rect{0, 0, 1.0 * size.width, 1.0 * size.height});
}

/// Null when a band can't be decoded.
PixelsPtr decodeInBands(const JpegBands& jpeg, int count) {
    const int width = jpeg.size().width;
    auto canvas = blankCanvas(jpeg.size());
    std::atomic<bool> failed = false;
    inBands(jpeg.rows(), count, [&](int first, int last) {
        // With a row of blocks on either side, since the colour of the rows at a band's edges is smoothed with the
        // rows beyond them.
        const int from = std::max(first - 1, 0);
        const int to = std::min(last + 1, jpeg.rows());
        try {
            const int top = jpeg.top(first);
            if (!decodeJpegRows(jpeg.band(from, to), width, top - jpeg.top(from), jpeg.top(last) - top,
                                canvas->pixels().data() + static_cast<std::ptrdiff_t>(top) * width)) {
                failed = true;
            }
        } catch (...) {
            failed = true;
        }
    });
    return failed ? nullptr : canvas;
}

/// Null when the bytes are not what the exporter writes, or are damaged.
PixelsPtr decodeAsExported(std::span<const std::uint8_t> bytes) {
    const auto size = measureImage(bytes);
    if (!size) {
        return nullptr;
    }
    if (isJpeg(bytes)) {
        // A large one that restarts at every row of blocks is decoded in bands at once.
        const auto jpeg = JpegBands::find(bytes);
        if (const int count = jpeg ? std::min(bandsFor(size->width * size->height), jpeg->rows() / 2) : 1; count > 1) {
            if (PixelsPtr pixels = decodeInBands(*jpeg, count)) {
                return pixels;
            }
        }
        auto canvas = blankCanvas(*size);
        return decodeJpegRows(bytes, size->width, 0, size->height, canvas->pixels().data()) ? canvas : nullptr;
    }
    if (!isPng(bytes)) {
        return nullptr;
    }
    auto canvas = blankCanvas(*size);
    return decodePalettePng(bytes, *size, canvas->pixels().data()) ? canvas : nullptr;
}

} // namespace

Image::Image(Size size, Pixel fill, double density)
    : _size(size), _density(density), _pixels(makeBlock<Pixel>(pixelCount())) {
    if (fill != Pixel{}) {
        std::ranges::fill(pixels(), fill);
    }
}

Image::Image(const Image& other) : Image(other._size, {}, other._density) {
    std::memcpy(_pixels.get(), other._pixels.get(), pixels().size_bytes());
}

Pixel& Image::at(int x, int y) {
    return pixels()[static_cast<std::size_t>(y) * _size.width + x];
}

const Pixel& Image::at(int x, int y) const {
    return pixels()[static_cast<std::size_t>(y) * _size.width + x];
}

ImagePtr decodeImage(std::span<const std::uint8_t> bytes, double density) {
    const Surface decoded = load(bytes);
    if (!decoded) {
        return nullptr;
    }
    auto image = std::make_shared<Image>(Size{decoded->w, decoded->h}, Pixel{}, density);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    return SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(*image).get(), nullptr) == 0 ? image : nullptr;
}

PixelsPtr decodePixels(std::span<const std::uint8_t> bytes) {
    if (PixelsPtr pixels = decodeAsExported(bytes)) {
        return pixels;
    }
    Surface decoded = load(bytes);
    if (decoded && SDL_ISPIXELFORMAT_INDEXED(decoded->format->format)) {
        decoded = Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!decoded) {
        return nullptr;
    }
    auto canvas = blankCanvas({decoded->w, decoded->h});
    // The canvas is new, so that Cairo has nothing of it to forget.
    if (premultiplyInto(*decoded, canvas->pixels().data())) {
        return canvas;
    }
    if (SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_ARGB8888, canvas->pixels().data(), decoded->w * 4) != 0) {
        return nullptr;
    }
    canvas->premultiply();
    return canvas;
}

void writePng(const Image& image, const std::filesystem::path& path) {
    const Surface surface = surfaceOver(image);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("Can't write " + path.string() + ": " + SDL_GetError());
    }
}

} // namespace runtime
