#pragma once

#include "runtime/display/Image.h"
#include "runtime/sdl/Handle.h"

#include <SDL.h>

namespace runtime {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Lends the image's pixels to SDL. Only whoever is making the image may write through it.
inline Surface surfaceOver(const Image& image) {
    const auto [width, height] = image.size();
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels().data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace runtime
