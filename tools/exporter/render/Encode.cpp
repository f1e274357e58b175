/*
 * Turns a raster of premultiplied pixels into the bytes of a JPEG, a palette PNG or a grey PNG of
 * its alpha. The colour encoders first divide the alpha back out, since neither format holds
 * premultiplied colours; the mask needs only the top byte of each pixel. The JPEG path then
 * spreads colours into the clear parts and feeds libjpeg row by row, while the palette path goes
 * through libimagequant. Both PNG paths end in one helper, which throws if libpng fails.
 */
#include "tools/exporter/render/Encode.h"

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <cstdio>

// Last, since it expects FILE to be declared.
#include <jpeglib.h>

namespace exporter {
namespace {

constexpr int JPEG_QUALITY = 86;
/// Below this many pixels, full colour resolution and a finer quality cost next to nothing.
constexpr std::size_t SMALL_PICTURE = 500'000;
constexpr int SMALL_JPEG_QUALITY = 92;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::vector<liq_color> unpremultiplied(const Raster& raster) {
    std::vector<liq_color> colors;
    colors.reserve(raster.pixels.size());
    for (const auto pixel : raster.pixels) {
        const auto alpha = pixel >> 24;
        const auto channel = [&](int shift) {
            // Adding half the alpha rounds to the nearest: 64 under alpha 128 gives (16320 + 64) /
            // 128 = 128. Alpha 0 would divide by zero, and the cap keeps a channel that exceeds
            // its alpha within a byte.
            return static_cast<unsigned char>(
                alpha == 0 ? 0 : std::min(255U, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha));
        };
        colors.push_back({channel(16), channel(8), channel(0), static_cast<unsigned char>(alpha)});
    }
    return colors;
}

/// Straight alpha, with the colours spread `reach` pixels into the transparent parts.
std::vector<liq_color> bled(const Raster& raster, int reach) {
    auto colors = unpremultiplied(raster);
    std::vector<bool> known(colors.size());
    std::transform(colors.begin(), colors.end(), known.begin(), [](liq_color color) { return color.a > 0; });
    const auto count = static_cast<int>(colors.size());
    for (int pass = 0; pass < reach; ++pass) {
        // Each pass reads the state from before it, so colour moves one pixel per pass. Reading
        // `known` instead would let it run along a whole row in scan order.
        const auto before = known;
        for (int at = 0; at < count; ++at) {
            const int x = at % raster.width;
            // Here -1 stands for no neighbour, so that the first and last columns don't take
            // colour from the adjoining row. The first known neighbour wins: left, right, above,
            // below.
            for (const int from :
                 {x > 0 ? at - 1 : -1, x + 1 < raster.width ? at + 1 : -1, at - raster.width, at + raster.width}) {
                if (!known[at] && from >= 0 && from < count && before[from]) {
                    colors[at] = {colors[from].r, colors[from].g, colors[from].b, 0};
                    known[at] = true;
                }
            }
        }
    }
    return colors;
}

std::string encodePng(const Raster& raster, png_uint_32 format, const std::vector<unsigned char>& bytes,
                      const std::vector<liq_color>& palette = {}) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(raster.width),
                    .height = static_cast<png_uint_32>(raster.height),
                    .format = format,
                    .colormap_entries = static_cast<png_uint_32>(palette.size())};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, bytes.data(), 0, palette.data())) {
        throw std::runtime_error(image.message);
    }
    file.resize(size);
    return file;
}

} // namespace

// An alpha of 253 or 254 still counts as full, but a single pixel at 252 does not.
bool isOpaque(const Raster& raster) {
    return std::all_of(raster.pixels.begin(), raster.pixels.end(), [](auto pixel) { return pixel >> 24 >= 253; });
}

std::string encodeJpeg(const Raster& raster) {
    constexpr int BLOCK = 8;
    auto colors = bled(raster, isOpaque(raster) ? 0 : BLOCK);
    const bool isSmall = colors.size() < SMALL_PICTURE;

    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = raster.width;
    jpeg.image_height = raster.height;
    jpeg.input_components = 4;
    // Four bytes to a pixel with the last ignored, which fits the layout of liq_color, so the rows
    // go in without a copy.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // Fills in the parameters from the colour space, so it comes after that is set, and before the
    // quality, restarts and sampling, which it would overwrite.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, isSmall ? SMALL_JPEG_QUALITY : JPEG_QUALITY, TRUE);
    jpeg.optimize_coding = TRUE;
    // A restart at every row of blocks, so that the game can decode a large picture in bands at once.
    jpeg.restart_in_rows = 1;
    // Equal sampling keeps colour at full resolution, where the default halves it both ways. 700
    // by 700 is 490,000 pixels and small; 800 by 700 is not.
    if (isSmall) {
        jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    }
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = &colors[jpeg.next_scanline * jpeg.image_width].r;
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The buffer came from malloc inside libjpeg and outlives the compressor, so it is copied and
    // then freed here.
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

std::string encodePalettePng(const Raster& raster) {
    const auto colors = unpremultiplied(raster);
    // The image refers to `colors` instead of copying them, so they must outlive it.
    const Owned<liq_attr> settings(liq_attr_create(), liq_attr_destroy);
    const Owned<liq_image> image(liq_image_create_rgba(settings.get(), colors.data(), raster.width, raster.height, 0),
                                 liq_image_destroy);
    liq_result* quantized = nullptr;
    if (liq_image_quantize(image.get(), settings.get(), &quantized) != LIQ_OK) {
        throw std::runtime_error("the picture can't be given a palette");
    }
    const Owned<liq_result> result(quantized, liq_result_destroy);
    liq_set_dithering_level(quantized, 1);
    std::vector<unsigned char> indices(colors.size());
    liq_write_remapped_image(quantized, image.get(), indices.data(), indices.size());
    const auto* found = liq_get_palette(quantized);
    return encodePng(raster, PNG_FORMAT_RGBA_COLORMAP, indices, {found->entries, found->entries + found->count});
}

std::string encodeMask(const Raster& raster) {
    std::vector<unsigned char> alphas(raster.pixels.size());
    std::transform(raster.pixels.begin(), raster.pixels.end(), alphas.begin(), [](auto pixel) { return pixel >> 24; });
    return encodePng(raster, PNG_FORMAT_GRAY, alphas);
}

} // namespace exporter
