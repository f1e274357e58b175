/*
 * The renderer paints through SDL's software renderer into a surface in memory, and each draw then
 * copies the result out as an image.
 */
#include "runtime/sdl/Offscreen.h"

#include <stdexcept>

namespace runtime {

namespace {

SDL_Renderer* makeSoftwareRenderer(SDL_Surface* surface) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        throw std::runtime_error(std::string("Can't draw off screen: ") + SDL_GetError());
    }
    return renderer;
}

} // namespace

// Each member is built from the one before it, so their order in the class matters.
Offscreen::Offscreen(Size size, Renderer::Preparation preparation)
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)),
      _target(makeSoftwareRenderer(_surface.get())), _renderer(*_target, preparation) {}

Image Offscreen::draw(const Stage& stage) {
    _renderer.draw(stage);
    return readPixels();
}

Image Offscreen::drawContent(const Sprite& content, const Matrix& placement) {
    _renderer.drawContent(content, placement, {_surface->w, _surface->h});
    // A matrix that differs from the last one counts as movement, which may give a draft; a second
    // pass at the same placement finds it at rest.
    if (_renderer.wasDraft()) {
        _renderer.drawContent(content, placement, {_surface->w, _surface->h});
    }
    return readPixels();
}

Image Offscreen::readPixels() {
    Image frame({_surface->w, _surface->h});
    // A row takes four bytes a pixel: 400 for a width of 100.
    SDL_RenderReadPixels(_target.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels().data(), _surface->w * 4);
    return frame;
}

} // namespace runtime
