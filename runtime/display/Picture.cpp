#include "runtime/display/Picture.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Canvas.h"

#include <utility>

namespace runtime {

PixelsPtr pixelsOf(const Image& image) {
    return std::make_shared<const Canvas>(image);
}

PixelsPtr blankPixels(Size size) {
    return std::make_shared<const Canvas>(Rect{0, 0, 1.0 * size.width, 1.0 * size.height});
}

PixelsPtr Picture::decodeSafely(const Decoder& decoder) {
    try {
        return decoder();
    } catch (const std::exception&) {
        return nullptr;
    }
}

Picture::Picture(Size size, double density, Decoder decoder)
    : _size(size), _density(density), _decoder(std::move(decoder)) {}

Picture::Picture(ImagePtr image)
    : _size(image ? image->size() : Size{}), _density(image ? image->density() : 1),
      _decoder([image] { return pixelsOf(*image); }), _source(std::move(image)), _damaged(!_source) {}

Picture::~Picture() {
    if (_cache) {
        _cache->forget(*this);
    }
}

PixelsPtr Picture::pixels() {
    if (!isReady()) {
        _isNeeded = true;
        receive(decodeSafely(_decoder));
    }
    touch();
    return _pixels;
}

PixelsPtr Picture::pixelsIfReady() {
    request(true);
    touch();
    return _pixels;
}

ImagePtr Picture::image() {
    if (_source) {
        return _source;
    }
    const PixelsPtr pixels = this->pixels();
    return pixels ? std::make_shared<const Image>(pixels->toImage(_density)) : nullptr;
}

void Picture::prefetch() {
    request(false);
}

void Picture::request(bool isNeeded) {
    // What is needed now is asked for again, rather than wait behind the work ahead of need.
    if (isReady() || (_requested && (_isNeeded || !isNeeded))) {
        return;
    }
    _isNeeded = isNeeded;
    _requested = true;
    // The job holds the decoder, not the picture, which may go meanwhile.
    background().run(
        *this, [decoder = _decoder] { return decodeSafely(decoder); },
        [this](PixelsPtr pixels) {
            if (!isReady()) {
                receive(std::move(pixels));
            }
        },
        isNeeded ? Background::Priority::Soon : Background::Priority::AheadOfNeed, Background::Weight::Heavy);
}

void Picture::touch() {
    if (_cache) {
        _cache->touch(*this);
    }
}

void Picture::mayGoFirst() {
    if (_cache) {
        _cache->moveLast(*this);
    }
}

void Picture::receive(PixelsPtr pixels) {
    _requested = false;
    const bool isNeeded = std::exchange(_isNeeded, false);
    if (!pixels || pixels->size() != _size) {
        // The file has changed or been damaged since the package was read.
        log("A picture can't be decoded, and shows nothing ({}x{} pixels)", _size.width, _size.height);
        _damaged = true;
        return;
    }
    _pixels = std::move(pixels);
    // An image can't be made again, so its pixels stay.
    if (!_source) {
        pictures().admit(*this, isNeeded);
    }
}

std::size_t Picture::decodedBytes() const {
    return _pixels ? _pixels->pixels().size_bytes() : 0;
}

PictureCache::~PictureCache() {
    for (Picture* picture : _decoded) {
        picture->_cache = nullptr;
    }
}

void PictureCache::setBudget(std::size_t bytes) {
    _budget = bytes;
    evict();
}

void PictureCache::admit(Picture& picture, bool isNeeded) {
    picture._cache = this;
    picture._place = _decoded.insert(_decoded.begin(), &picture);
    // One that was asked for ahead of need may go before the frame that shows it.
    picture._lastUse = isNeeded ? _frame : _frame - 1;
    _used += picture.decodedBytes();
    evict();
}

void PictureCache::forget(Picture& picture) {
    _used -= picture.decodedBytes();
    _decoded.erase(picture._place);
    picture._cache = nullptr;
}

void PictureCache::touch(Picture& picture) {
    picture._lastUse = _frame;
    _decoded.splice(_decoded.begin(), _decoded, picture._place);
}

void PictureCache::moveLast(Picture& picture) {
    _decoded.splice(_decoded.end(), _decoded, picture._place);
}

void PictureCache::evict() {
    // From the least lately used, which stand last, passing over what is in use now.
    for (auto place = _decoded.end(); _used > _budget && place != _decoded.begin();) {
        Picture& picture = **--place;
        if (picture._lastUse != _frame && !picture._isKept) {
            place = _decoded.erase(place);
            _used -= picture.decodedBytes();
            picture._cache = nullptr;
            picture._pixels.reset();
            ++_evictions;
        }
    }
}

} // namespace runtime
