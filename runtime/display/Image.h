#pragma once

#include "runtime/Geometry.h"
#include "runtime/Memory.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace runtime {

/// Straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Once shared as an ImagePtr it never changes, so the renderer uploads it once.
class Image {
public:
    /// `density` is the number of pixels to one unit of the display tree.
    explicit Image(Size size, Pixel fill = {}, double density = 1);
    Image(const Image& other);
    Image(Image&&) = default;
    Image& operator=(Image&&) = default;

    Size size() const { return _size; }
    double density() const { return _density; }
    double width() const { return _size.width / _density; }
    double height() const { return _size.height / _density; }

    std::span<Pixel> pixels() { return {_pixels.get(), pixelCount()}; }
    std::span<const Pixel> pixels() const { return {_pixels.get(), pixelCount()}; }
    Pixel& at(int x, int y);
    const Pixel& at(int x, int y) const;

private:
    std::size_t pixelCount() const { return static_cast<std::size_t>(_size.width) * _size.height; }

    Size _size;
    double _density;
    Block<Pixel> _pixels;
};

using ImagePtr = std::shared_ptr<const Image>;

/// Decodes a PNG or a JPEG; null when the bytes are neither, or too large for measureImage. Safe on any thread.
ImagePtr decodeImage(std::span<const std::uint8_t> bytes, double density = 1);
/// Throws when the file can't be written.
void writePng(const Image& image, const std::filesystem::path& path);

} // namespace runtime
