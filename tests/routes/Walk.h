#pragma once

#include "tools/playtest/Driver.h"
#include "varnholt/save/Preferences.h"

#include <sstream>

/// A game of its own for one walk along a route. Its pictures are blank: a tap depends only on their sizes.
struct Walk {
    explicit Walk(playtest::GameOptions options = {})
        : game(withoutPictures(std::move(options))), driver(game, output) {}

    static void switchAnimationOn() {
        varnholt::Save::setAnimationOn(true);
        varnholt::Preferences::applyAnimation();
    }

    std::ostringstream output;
    playtest::HeadlessGame game;
    playtest::Driver driver;

private:
    static playtest::GameOptions withoutPictures(playtest::GameOptions options) {
        options.showsPictures = false;
        return options;
    }
};
