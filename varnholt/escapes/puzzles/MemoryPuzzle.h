#pragma once

#include "varnholt/escapes/Series.h"
#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// Cards to be turned up in pairs: card i of one list goes with card i of the other. Two that don't match turn back
/// after a pause, and in the hard mode take the pairs found so far with them.
class MemoryPuzzle : public Puzzle {
public:
    MemoryPuzzle(Room& room, const Sprites& cardsX, const SpriteTable& facesX, const Sprites& cardsY,
                 const SpriteTable& facesY, Action onSolved, MemoryOptions options);

private:
    struct Card {
        InteractiveSprite& sprite;
        Series faces;
        std::size_t pair;
        /// Open or found, and so out of reach.
        bool isHeld = false;
    };

    void onCard(Card& card);
    void turnBack(Card& first, Card& second);
    static void setHeld(Card& card, bool isHeld);
    void debugSolve();

    /// Pair by pair.
    std::vector<Card> _cards;
    /// In the order in which they were turned up.
    RefList<Card> _found;
    Card* _open = nullptr;
    bool _hard;
};

} // namespace varnholt
