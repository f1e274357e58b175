#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// A code pad. Key j writes symbol j of the display's next place, and the code is right when exactly the correct
/// symbols show. A wrong code stays for a pause, while the fail light flashes, and is then cleared.
class KeypadConsole : public Puzzle {
public:
    KeypadConsole(Room& room, Sprites keys, SpriteTable display, ConsoleOptions options);

private:
    /// The given ones among `keys` join the symbol keys.
    Sprites keysWith(std::initializer_list<InteractiveSprite*> keys) const;
    void write(std::size_t key);
    void erase();
    void clear();
    void check();
    void accept();
    void reject();

    Sprites _keys;
    SpriteTable _display;
    InteractiveSprite* _ok;
    InteractiveSprite* _cancel;
    InteractiveSprite* _failIndicator;
    InteractiveSprite* _successIndicator;
    std::size_t _cursor = 0;
};

} // namespace varnholt
