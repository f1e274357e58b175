#include "varnholt/escapes/puzzles/MemoryPuzzle.h"

#include "runtime/Log.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/Duration.h"

#include <utility>

namespace varnholt {

MemoryPuzzle::MemoryPuzzle(Room& room, const Sprites& cardsX, const SpriteTable& facesX, const Sprites& cardsY,
                           const SpriteTable& facesY, Action onSolved, MemoryOptions options)
    : Puzzle(room, {std::move(options.predicate), std::move(onSolved)}), _hard(options.hard) {
    const std::size_t pairs = cardsX.size();
    Assert(cardsY.size() == pairs && covers(facesX, pairs, 1) && covers(facesY, pairs, 1),
           "A memory card has no partner or no faces.");
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        _cards.push_back({cardsX[pair], Series(options.name, facesX[pair]), pair});
        _cards.push_back({cardsY[pair], Series(options.name, facesY[pair]), pair});
    }
    for (Card& card : _cards) {
        bind(card.sprite, [this, &card] { onCard(card); });
    }
    bindSolver(cardsX + cardsY, [this] { debugSolve(); });
}

void MemoryPuzzle::onCard(Card& card) {
    if (card.isHeld) {
        return;
    }
    card.faces.next(room());
    if (_open == nullptr) {
        _open = &card;
        setHeld(card, true);
        return;
    }

    Card& first = *std::exchange(_open, nullptr);
    if (first.pair != card.pair) {
        setHeld(first, false);
        pause(Duration::memoryFlip(), [this, &first, &card] { turnBack(first, card); });
        return;
    }
    setHeld(card, true);
    _found.add(first);
    _found.add(card);
    if (_found.size() == _cards.size()) {
        solve();
    }
}

void MemoryPuzzle::turnBack(Card& first, Card& second) {
    first.faces.previous(room());
    second.faces.previous(room());
    if (_hard) {
        for (Card& card : std::exchange(_found, {})) {
            setHeld(card, false);
            card.faces.previous(room());
        }
    }
}

void MemoryPuzzle::setHeld(Card& card, bool isHeld) {
    card.isHeld = isHeld;
    setPointerInput(card.sprite, !isHeld);
}

void MemoryPuzzle::debugSolve() {
    if (_open != nullptr) {
        runtime::log("Memory: one card is opened.");
        return;
    }
    for (const Card& card : _cards) {
        if (!card.isHeld) {
            tap(card.sprite);
        }
    }
}

} // namespace varnholt
