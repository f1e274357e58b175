#include "runtime/display/Decoding.h"

#include "runtime/display/ImageHeader.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

// After <cstdio>, since it expects FILE to be declared.
#include <jpeglib.h>

#ifndef JCS_EXTENSIONS
#error "The JPEG library must decode into pixels of four bytes (JCS_EXT_BGRA)."
#endif

namespace runtime {

namespace {

/// libjpeg reports a damaged picture by calling `error_exit`, which must not return.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
};

[[noreturn]] void escapeFromJpeg(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->escape, 1);
}

/// The bytes of a packed pixel as they lie in memory; the alpha comes out opaque.
constexpr J_COLOR_SPACE PACKED_ORDER = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

/// libpng reads a picture in memory through this.
struct PngSource {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

void readPng(png_structp png, png_bytep to, std::size_t length) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source.bytes.size() - source.offset) {
        png_error(png, "cut short");
    }
    std::memcpy(to, source.bytes.data() + source.offset, length);
    source.offset += length;
}

constexpr int PALETTE_SIZE = 256;

} // namespace

bool isJpeg(std::span<const std::uint8_t> bytes) {
    return bigEndianAt(bytes, 0, 2) == 0xFFD8;
}

bool isPng(std::span<const std::uint8_t> bytes) {
    return bigEndianAt(bytes, 0, 4) == 0x89504E47;
}

bool decodeJpegRows(std::span<const std::uint8_t> bytes, int width, int skip, int count, PackedPixel* to) {
    // Only C data lives between here and a jump back, which skips no destructor.
    jpeg_decompress_struct jpeg{};
    JpegErrors errors;
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = escapeFromJpeg;
    // Warnings, such as for a picture cut short, whose rest comes out grey.
    errors.manager.output_message = [](j_common_ptr) {};
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&jpeg, TRUE);
    jpeg.out_color_space = PACKED_ORDER;
    jpeg_start_decompress(&jpeg);
    const auto rowLength = static_cast<JDIMENSION>(width);
    const auto end = static_cast<JDIMENSION>(skip + count);
    if (jpeg.output_width != rowLength || jpeg.output_components != 4 || jpeg.output_height < end) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    JSAMPARRAY skipped =
        (*jpeg.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&jpeg), JPOOL_IMAGE, 4 * rowLength, 1);
    while (jpeg.output_scanline < static_cast<JDIMENSION>(skip)) {
        jpeg_read_scanlines(&jpeg, skipped, 1);
    }
    while (jpeg.output_scanline < end) {
        auto* row = reinterpret_cast<JSAMPROW>(to + static_cast<std::ptrdiff_t>(jpeg.output_scanline - skip) * width);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    // The rows beyond, if any, are only there for the smoothing of these.
    jpeg_destroy_decompress(&jpeg);
    return true;
}

namespace {

/// What libpng may jump out of, to the start, where only C data lives. `row` holds one row of indices.
bool readPalettePng(png_structp png, png_infop info, Size size, PackedPixel* to, png_bytep row) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        std::cmp_not_equal(png_get_image_width(png, info), size.width) ||
        std::cmp_not_equal(png_get_image_height(png, info), size.height)) {
        return false;
    }
    png_colorp palette = nullptr;
    int paletteSize = 0;
    png_get_PLTE(png, info, &palette, &paletteSize);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
        png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    }
    std::array<PackedPixel, PALETTE_SIZE> colours{};
    for (int index = 0; index < std::min(paletteSize, PALETTE_SIZE); ++index) {
        const png_color colour = palette[index];
        colours[index] =
            packPremultiplied(colour.red, colour.green, colour.blue, index < alphaCount ? alphas[index] : 255);
    }
    // One index to a byte, whatever their depth.
    png_set_packing(png);
    png_read_update_info(png, info);
    for (int y = 0; y < size.height; ++y) {
        png_read_row(png, row, nullptr);
        std::transform(row, row + size.width, to + static_cast<std::ptrdiff_t>(y) * size.width,
                       [&colours](png_byte index) { return colours[index]; });
    }
    return true;
}

} // namespace

bool decodePalettePng(std::span<const std::uint8_t> bytes, Size size, PackedPixel* to) {
    PngSource source{bytes};
    std::vector<png_byte> row(static_cast<std::size_t>(size.width));
    // Its errors jump back without a word, as the general decoder then tells of them; its warnings are dropped.
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool isRead = false;
    if (info) {
        png_set_read_fn(png, &source, readPng);
        isRead = readPalettePng(png, info, size, to, row.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return isRead;
}

} // namespace runtime
