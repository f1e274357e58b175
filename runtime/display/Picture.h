#pragma once

#include "runtime/display/Image.h"
#include "runtime/events/Lifetime.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <span>

namespace runtime {

class Canvas;
class PictureCache;

/// Pixels as the rasteriser takes them: premultiplied, in whole screen pixels. Never changes once shared.
using PixelsPtr = std::shared_ptr<const Canvas>;

// Each is safe on any thread.
/// Decodes a PNG or a JPEG as decodeImage would, without an image in between. Null when it can't.
PixelsPtr decodePixels(std::span<const std::uint8_t> bytes);
PixelsPtr pixelsOf(const Image& image);
/// Transparent.
PixelsPtr blankPixels(Size size);

/// A picture that is kept as it is stored, compressed, and decoded when it is needed. The decoded pixels are a cache
/// with a budget (see PictureCache): what has not been drawn lately may go, and comes back on its next use. Lives on
/// the main thread; only its decoder runs elsewhere.
class Picture : public Lifetime {
public:
    /// Runs on any thread and touches only what it owns. Answers null, or throws, when the bytes are damaged.
    using Decoder = std::function<PixelsPtr()>;

    /// `size` is in pixels, as the stored picture claims.
    Picture(Size size, double density, Decoder decoder);
    /// Pixels that have no other source. They are made from the image in the background, as others are decoded, but
    /// once made they stay, and count against no budget.
    explicit Picture(ImagePtr image);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    Size size() const { return _size; }
    double density() const { return _density; }
    /// In units of the display tree.
    double width() const { return _size.width / _density; }
    double height() const { return _size.height / _density; }

    /// The pixels, decoded here and now if need be. Null when they can't be decoded, which is logged once.
    PixelsPtr pixels();
    /// The pixels if they are at hand; otherwise null, and they are asked for in the background.
    PixelsPtr pixelsIfReady();
    /// The pixels if they are at hand, asking for nothing and counting the picture as no more shown than it was.
    const PixelsPtr& pixelsAtHand() const { return _pixels; }
    /// The pixels as an image of their own, decoded here and now if need be.
    ImagePtr image();
    /// The image that this picture was made from, if it was.
    const ImagePtr& source() const { return _source; }
    /// Whether pixelsIfReady() would answer at once: decoded, or known to be damaged.
    bool isReady() const { return _pixels || _damaged; }
    /// Whether the pixels have been asked for and are still being decoded.
    bool isOnItsWay() const { return _requested && !isReady(); }
    /// Asks for the pixels in the background, ahead of need, unless they are at hand or on their way.
    void prefetch();
    /// Decodes the pixels, on any thread, for a use of their own that the cache does not see: null when they can't be.
    /// For what needs them only once, such as a stamp, when the pictures that it needs can't all stay decoded.
    Decoder decoderApart() const {
        return [decoder = _decoder] { return decodeSafely(decoder); };
    }
    /// Counts the picture as shown now, so that it stays decoded while it is.
    void touch();
    /// Once what it was decoded for is made: of the pictures not in use, it is evicted first.
    void mayGoFirst();
    /// While kept, the pixels stay decoded once they are, as if shown: for what is one tap away.
    void keep(bool kept) { _isKept = kept; }

private:
    friend class PictureCache;

    static PixelsPtr decodeSafely(const Decoder& decoder);
    void request(bool isNeeded);
    void receive(PixelsPtr pixels);
    std::size_t decodedBytes() const;

    Size _size;
    double _density;
    Decoder _decoder;
    ImagePtr _source;
    PixelsPtr _pixels;
    bool _damaged = false;
    bool _requested = false;
    /// Asked for by a frame, rather than ahead of need.
    bool _isNeeded = false;
    bool _isKept = false;
    std::uint64_t _lastUse = 0;
    PictureCache* _cache = nullptr;
    std::list<Picture*>::iterator _place;
};

using PicturePtr = std::shared_ptr<Picture>;

/// The decoded pictures. When they come to more than the budget, those that have been shown least lately are
/// evicted, except what was shown on the current frame and what is kept.
class PictureCache {
public:
    explicit PictureCache(std::size_t budget) : _budget(budget) {}
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    std::size_t budget() const { return _budget; }
    void setBudget(std::size_t bytes);
    std::size_t decodedBytes() const { return _used; }
    /// How many pictures have been evicted so far.
    std::size_t evictions() const { return _evictions; }
    /// What is touched from now on is in use, and what was touched before may go.
    void beginFrame() { ++_frame; }
    std::uint64_t frame() const { return _frame; }

private:
    friend class Picture;

    void admit(Picture& picture, bool isNeeded);
    void forget(Picture& picture);
    void touch(Picture& picture);
    void moveLast(Picture& picture);
    void evict();

    std::size_t _budget;
    std::size_t _used = 0;
    std::size_t _evictions = 0;
    std::uint64_t _frame = 1;
    /// Most lately used first.
    std::list<Picture*> _decoded;
};

/// The cache of the running game.
PictureCache& pictures();

} // namespace runtime
