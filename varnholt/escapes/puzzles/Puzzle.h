#pragma once

#include "varnholt/escapes/puzzles/PuzzleOptions.h"

namespace varnholt {

class Room;

/// What all puzzles share: a guard on their taps, a final state, and pauses. A puzzle binds its parts when it is
/// constructed and lives as long as its room.
///
/// A room is resumed by replaying its taps, so a puzzle's state depends on the taps alone, never on what a tween has
/// reached. A damaged replay can tap any enabled part at any time, even one that takes no pointer input.
class Puzzle {
public:
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

protected:
    using TapHandler = std::function<void(std::size_t index)>;

    Puzzle(Room& room, BindOptions options);
    ~Puzzle() = default;

    Room& room() const { return _room; }
    bool isSolved() const { return _solved; }

    /// A tap counts while the puzzle is neither solved nor paused, and its predicate holds.
    void bind(InteractiveSprite& part, Action onTap);
    /// The handler is given the position of the tapped part in `parts`.
    void bindEach(const Sprites& parts, const TapHandler& onTap);
    /// In a debugger build, a right click on any of the parts runs the solver, unless the puzzle is solved.
    void bindSolver(const Sprites& parts, const Action& solver);

    /// The final state: `parts` stop taking pointer input, and the completion runs.
    void solve(const Sprites& parts = {});
    /// Refuses taps for `duration`, without recording them, and then runs `onEnd`.
    void pause(double duration, Action onEnd);

    // With the objects' gameplay messages.
    void show(InteractiveSprite& object, bool animated = true);
    void hide(InteractiveSprite& object, bool animated = true);
    void hideAll(const Sprites& objects, bool animated = true);

    /// For solvers: taps as a player does, so the tap is recorded. Does nothing once the puzzle is solved.
    void tap(InteractiveSprite& part) const;
    void tapInOrder(const Sprites& parts, const std::vector<int>& positions) const;
    /// Gives up after `limit` taps, since the predicate may refuse them all.
    void tapUntil(InteractiveSprite& part, const Predicate& isDone, std::size_t limit) const;

    static void setPointerInput(InteractiveSprite& part, bool enabled);
    /// Lights a lamp from dark up to `alpha` and back, `duration` each way, without a gameplay message. Its echoes
    /// blink with it.
    static void flash(InteractiveSprite& lamp, double duration, double alpha, Action onComplete = {});
    /// Sets the alpha of a lamp that is on, and its echoes' alike, without a change of state.
    static void setGlow(InteractiveSprite& lamp, double alpha);
    /// Every image is enabled exactly when it is marked correct.
    static bool showsSolution(const SpriteTable& images);
    static bool isAnyEnabled(const Sprites& objects);
    /// For checking a script's data: at least `rows` rows, each of at least `columns` objects.
    static bool covers(const SpriteTable& table, std::size_t rows, std::size_t columns);
    /// For checking a script's data: a list that is not empty and names only positions of `parts`.
    static bool isOrderOf(const std::vector<int>& positions, const Sprites& parts);

private:
    Room& _room;
    BindOptions _options;
    bool _solved = false;
    bool _paused = false;
    runtime::Lifetime _lifetime;
};

} // namespace varnholt
