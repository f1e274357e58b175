#pragma once

#include "tests/support/Dice.h"
#include "tools/playtest/HeadlessGame.h"
#include "tools/playtest/Script.h"

#include <span>

/// A player who taps, presses keys and resizes the window at random, and waits for nothing.
class Monkey {
public:
    /// Between its random acts it tries the taps of `route` in turn, which takes it to where the puzzles are.
    Monkey(playtest::HeadlessGame& game, support::Dice& dice, std::span<const playtest::Command> route = {});

    /// Does one thing, and lets a random time pass.
    void act();

private:
    void followRoute();
    void tapSomething();
    void tap(runtime::Point point);
    void disturb();
    runtime::Point anywhere();
    runtime::Point pointOn(const runtime::DisplayObject& object);

    playtest::HeadlessGame& _game;
    support::Dice& _dice;
    std::span<const playtest::Command> _route;
};
