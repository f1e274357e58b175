#pragma once

#include "runtime/display/Picture.h"
#include "varnholt/escapes/ReplayRecord.h"
#include "varnholt/escapes/Scripting.h"
#include "varnholt/escapes/ZoomRecord.h"
#include "varnholt/escapes/events/DiamondFoundEvent.h"
#include "varnholt/escapes/events/GameplayEvent.h"
#include "varnholt/escapes/objects/HintMarker.h"
#include "varnholt/escapes/objects/StateBoolean.h"
#include "varnholt/escapes/puzzles/PuzzleOptions.h"
#include "varnholt/export/ExporterSupportSound.h"
#include "varnholt/export/IDocument.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>

namespace varnholt {

class Actor;
class FoundDiamonds;
class Inventory;
class LevelNumber;
class SceneStack;
class Series;
class Skin;
class SoundLogs;
class TapBindings;

/// A live room, and the vocabulary of the room scripts. A script's constructor names its sound handlers, creates its
/// scenes, wires their objects and starts the room; from then on only taps drive it, which is why replaying them
/// resumes it.
///
/// An `action...` that returns nothing binds a behaviour to taps at once. One that returns an Action does nothing
/// until that is run. Everything that a room creates lives as long as the room.
class Room : public runtime::Sprite {
public:
    Room(PackagePtr packageBacking, int seed, bool needsActor = false, int version = 1);
    ~Room() override;

    // For the host.

    /// After every tap that was recorded or redirected, and once after a replay. Never once the room is finished.
    runtime::Signal<> roomChanged;
    runtime::Signal<> roomFinished;
    /// With the name of any exit event, "roomFinished" included.
    runtime::Signal<const std::string&> exited;
    runtime::Signal<const DiamondFoundEvent&> found;
    /// Every gameplay message of the room, its scene stack and its inventory, also while sounds are off.
    runtime::Signal<const GameplayEvent&> gameplayChange;

    const std::vector<std::uint8_t>& replay() const { return _replay.bytes(); }
    /// Makes the recorded taps again, at once and in silence, up to the room's exit. Safe with any bytes.
    void loadFromReplay(std::span<const std::uint8_t> replay);
    /// Takes away, silently, a scarab that was found on an earlier visit.
    void markDiamondAsFound(int id);
    bool wasDiamondFound(int id) const;
    void finishRoom(const std::string& exitEvent = ROOM_FINISHED);
    void update(double time, double dt);
    /// Ends the room and releases its pictures. Safe during one of the room's own events.
    void dispose();
    bool isFinished() const { return _isFinished; }
    bool wasDisposed() const { return _wasDisposed; }

    int roomNumber() const { return _roomNumber; }
    void setRoomNumber(int roomNumber) { _roomNumber = roomNumber; }
    Skin* skin() const { return _skin.get(); }
    void setSkin(std::shared_ptr<Skin> skin);
    bool soundsDisabled() const { return _soundsDisabled; }
    void setSoundsDisabled(bool disabled) { _soundsDisabled = disabled; }
    bool backButtonEnabled() const { return _backButtonEnabled; }
    void setBackButtonEnabled(bool enabled);

    /// In creation order.
    const std::vector<std::shared_ptr<IDocument>>& scenes() const { return _scenes; }
    SceneStack& sceneStack() const { return *_sceneStack; }
    Inventory& inventory() const { return *_inventory; }
    /// Null in a room without a guide.
    Actor* actor() const { return _actor.get(); }
    runtime::Sprite& backButton() const { return *_backButton; }
    LevelNumber& levelNumber() const { return *_levelNumber; }
    SoundLogs& soundLogs() const { return *_soundLogs; }

    // Setting up.

    /// The first handler that matches a message wins.
    void setSoundHandlers(std::vector<ExporterSupportSound> soundHandlers);
    /// The order of these calls is part of the replay format. The items come first.
    template <typename Document>
    Document& createScene() {
        auto scene = std::make_shared<Document>(_packageBacking);
        addScene(scene);
        return *scene;
    }
    StateBoolean& createStateBoolean(bool value);
    HintMarker& createHintMarker(InteractiveSprite& target);
    void startRoom(IDocument& scene, const Action& onComplete = {});

    // Binders.

    void actionUse(InteractiveSprite& area, Action action, BindOptions options = {});
    void actionUse(InteractiveSprite& area, TargetAction action, BindOptions options = {});
    /// Switches `area` off, then runs the action.
    void actionRemove(InteractiveSprite& area, Action action, Predicate predicate = {});
    void actionRemove(InteractiveSprite& area, TargetAction action, Predicate predicate = {});
    /// Opens a close-up.
    void actionMove(InteractiveSprite& target, IDocument& scene, MoveOptions options = {});
    /// Switches `target` off and `newTarget` on.
    void actionFlip(InteractiveSprite& target, IFlippable& newTarget, FlipOptions options = {});
    void actionFlip(InteractiveSprite& target, FlipOptions options = {});
    /// Each target flips to the next; onComplete follows the last flip.
    void actionFlipMultiple(const Sprites& targets, const BindOptions& options = {});
    void actionTake(InteractiveSprite& target, InteractiveSprite& itemToAdd, BindOptions options = {});
    void actionExit(InteractiveSprite& target, ExitOptions options = {});
    void actionRedirect(InteractiveSprite& target, InteractiveSprite& redirectedTarget, Predicate predicate = {});
    void actionDiamond(int id, InteractiveSprite& target, BindOptions options = {});
    void actionDiamondWasFoundBefore(int id, Action onFound);
    /// Selecting the item opens `zoom` over the scene; closing that gives the item back.
    void actionShowZoom(InteractiveSprite& item, IDocument& zoom, ZoomOptions options = {});
    void actionCombination(InteractiveSprite& itemA, InteractiveSprite& itemB, InteractiveSprite& resultItem,
                           Action onCombine = {});
    /// The item turns into the result as soon as it is selected.
    void actionCombination(InteractiveSprite& item, InteractiveSprite& resultItem, Action onCombine = {});

    // Actions.

    [[nodiscard]] static Action actionMultiple(std::vector<Action> actions, Predicate predicate = {});
    [[nodiscard]] static Action actionGate(Predicate predicate, Action success, Action fail);
    /// Runs the action of the first case that holds.
    [[nodiscard]] static Action actionGateMapping(std::vector<GateCase> cases);
    [[nodiscard]] Action actionEnable(Flippables toShow, Predicate predicate = {});
    [[nodiscard]] Action actionDisable(Flippables toHide, Predicate predicate = {});
    [[nodiscard]] Action actionToggle(Flippables toToggle, Predicate predicate = {});
    [[nodiscard]] Action actionAddItem(InteractiveSprite& item);
    [[nodiscard]] Action actionRemoveItem(InteractiveSprite& item, Predicate predicate = {});
    [[nodiscard]] Action actionPopScene();
    [[nodiscard]] Action actionBackButtonState(bool enabled);
    /// The guide says the text of the key or, without one, those of <key>_1, <key>_2 and so on.
    [[nodiscard]] Action actionActorDeliverLines(const std::string& linePrefix, LineOptions options = {});
    /// With a target, the scarab flies from there into the counter.
    [[nodiscard]] Action actionDiamondFound(int id, InteractiveSprite* target = nullptr);
    [[nodiscard]] Action actionSeriesNext(Series& series, Action onCorrect = {});
    [[nodiscard]] Action actionSeriesPrevious(Series& series, Action onCorrect = {});
    [[nodiscard]] Action actionSeriesSet(Series& series, InteractiveSprite& target, Action onCorrect = {});
    [[nodiscard]] Action actionShuffle(Sprites elements, ShuffleOptions options = {});

    // Predicates.

    [[nodiscard]] static Predicate predicateEnabled(const IFlippable& target);
    [[nodiscard]] static Predicate predicateDisabled(const IFlippable& target);
    [[nodiscard]] static Predicate predicateCorrect(const InteractiveSprite& element);
    [[nodiscard]] static Predicate predicateSeriesSelection(const Series& series, const InteractiveSprite& selection);
    /// Stops at the first that fails, so put one that uses up an item last.
    [[nodiscard]] static Predicate predicateAnd(std::vector<Predicate> predicates);
    /// All of the elements: `predicateMultiple(screws, predicateDisabled)`.
    [[nodiscard]] static Predicate predicateMultiple(const Flippables& elements,
                                                     const std::function<Predicate(const IFlippable&)>& predicate);
    /// The item is selected. Answering yes uses it up.
    [[nodiscard]] Predicate predicateItem(InteractiveSprite& item);
    /// One of the items is selected. Answering yes uses it up.
    [[nodiscard]] Predicate predicateAnyOfItems(Sprites items);
    /// The item is selected, and stays.
    [[nodiscard]] Predicate predicateItemMultiUse(InteractiveSprite& item);
    [[nodiscard]] Predicate predicateNotItem(InteractiveSprite& item);
    [[nodiscard]] Predicate predicateNoneOfItems(Sprites items);
    [[nodiscard]] Predicate predicateInInventory(InteractiveSprite& item);
    [[nodiscard]] Predicate predicateNotInInventory(InteractiveSprite& item);

    // Puzzles. Each is a class under puzzles/, whose header gives its rules.

    void actionCombinationLock(const Sprites& locks, const SpriteTable& combinations, Action onSolved,
                               CombinationOptions options = {});
    void actionMultiCombinationLock(const Sprites& locks, const SpriteTable& combinations, InteractiveSprite& button,
                                    std::vector<CombinationSolution> solutions, MultiCombinationOptions options = {});
    void actionSequenceLock(const Sprites& locks, std::vector<int> combinations, Action onSolved,
                            SequenceOptions options = {});
    void actionMultiSequenceLock(const Sprites& locks, std::vector<SequenceSolution> solutions,
                                 SequenceOptions options = {});
    void actionItemSequence(InteractiveSprite& target, const Sprites& items, std::vector<int> combinations,
                            Action onSolved, ItemSequenceOptions options = {});
    void actionMemory(const Sprites& cardsX, const SpriteTable& combinationsX, const Sprites& cardsY,
                      const SpriteTable& combinationsY, Action onSolved, MemoryOptions options = {});
    void actionRotationLock(InteractiveSprite& leftButton, InteractiveSprite& rightButton, InteractiveSprite& lock,
                            int turns, std::vector<int> combinations, BindOptions options = {});
    void actionRotationInteraction(const Sprites& elements, int turns, RotationOptions options = {});
    void actionRotationSequence(const Sprites& buttons, InteractiveSprite& rotatingElement, std::vector<int> sequence,
                                BindOptions options = {});
    void actionSwapInteraction(const Sprites& elements, InteractiveSprite& marker, SwapOptions options = {});
    void actionSwapInteractionPattern(const Sprites& elements, InteractiveSprite& marker, std::vector<int> correctTable,
                                      SwapOptions options = {});
    void actionSwapInteractionAdjecent(const Sprites& elements, int lineElementCount, std::vector<int> startTable,
                                       std::vector<int> solutionTable, InteractiveSprite& marker,
                                       BindOptions options = {});
    void actionConsoleInteraction(const Sprites& buttons, const SpriteTable& display, ConsoleOptions options = {});
    void actionConnectionInteraction(const Sprites& sources, const Sprites& destinations,
                                     const SpriteTable& connections, InteractiveSprite& marker,
                                     BindOptions options = {});
    void actionExpand(InteractiveSprite& target, const Sprites& pieces, BindOptions options = {});
    void actionSpotDifference(const Sprites& spots, const Sprites& markers, BindOptions options = {});
    void actionExchangePuzzle(const Sprites& spots, const SpriteTable& individualElements,
                              const Sprites& itemCollection, Action onComplete, Predicate predicate = {});
    void actionPile(const Sprites& surroundingParts, const Sprites& partsOnPile, InteractiveSprite& pileArea,
                    InteractiveSprite& marker, BindOptions options = {});
    void actionPutBackPieces(const Sprites& pieces, const Sprites& spots, const SpriteTable& placedPieces,
                             InteractiveSprite& marker, PlacementOptions options = {});
    void actionPutSequence(const Sprites& pieces, InteractiveSprite& spot, const SpriteTable& placedPieces,
                           InteractiveSprite& marker, PlacementOptions options = {});
    void actionListLayers(const Sprites& layers, InteractiveSprite& area, Predicate predicate = {});

    // What actions and puzzles are made of.

    /// On a tap on the enabled target, each of its bindings sends its used message and runs, in the order of binding.
    /// The tap is recorded once, before the first handler.
    void assignClickEvent(InteractiveSprite& clickTarget, Action handler, ClickOptions options = {});
    /// Announces the change of an object with its show or hide message, then makes it.
    void changeEnabledState(IFlippable& flippable, bool value, bool animated = true);
    void emitMessage(std::string message);
    /// In a debugger build, a right click on the sprite runs the callback.
    static void debugTrigger(InteractiveSprite& sprite, Action callback);
    int roomSeed() const { return _roomSeed; }
    /// Makes a T that lives as long as the room: a puzzle, a Series, a flag.
    template <typename T, typename... Args>
    T& create(Args&&... args) {
        auto part = std::make_shared<T>(std::forward<Args>(args)...);
        _parts.push_back(part);
        return *part;
    }

private:
    void addScene(const std::shared_ptr<IDocument>& scene);
    /// Hands each echo to its object once the scene of that object exists.
    void linkEchoes();
    void onFrame();
    /// Asks ahead for the pictures of the scenes one tap away from the top one: its close-ups, the zooms of the items
    /// held and the scene below, which is also kept decoded. Again after the top scene changes or anything that the
    /// room hears of, each picture once while the same scene is on top.
    void prefetchNeighbours();
    /// Once the room is left: nothing more is made ready for it.
    void stopLookingAhead();
    void releaseKeptPictures();
    /// Where the scene below goes when `target` opens its close-up.
    static ZoomRecord closeUpZoom(const InteractiveSprite& target);
    void onMessage(const GameplayEvent& event);
    void onBackButton();
    void updateBackButton();
    Action actionActorDeliverLine(const std::string& lineId, LineOptions options);

    void record(const ReplayEntry& entry);
    void recordTap(const InteractiveSprite& object);
    void reportChange();
    void playEntries(const std::vector<ReplayEntry>& entries);
    /// Answers false when the entry names nothing in this room.
    bool playEntry(const ReplayEntry& entry);
    void finishTweens();

    PackagePtr _packageBacking;
    int _roomSeed;
    int _roomNumber = 0;
    std::vector<std::shared_ptr<IDocument>> _scenes;
    RefList<Echo> _unlinkedEchoes;
    IDocument* _startScene = nullptr;

    std::shared_ptr<SceneStack> _sceneStack;
    std::shared_ptr<runtime::Sprite> _backButton;
    std::shared_ptr<Inventory> _inventory;
    std::unique_ptr<LevelNumber> _levelNumber;
    std::shared_ptr<Actor> _actor;
    std::shared_ptr<SoundLogs> _soundLogs;
    std::shared_ptr<Skin> _skin;
    struct CloseUp {
        const InteractiveSprite* target;
        const IDocument* scene;
        /// Whether it opens over the scene below, which zooms towards the target and stays in view.
        bool isTransparent;
    };
    /// Each object that opens a close-up.
    std::vector<CloseUp> _closeUps;
    /// Each item that opens a zoom, with that scene.
    std::vector<std::pair<const InteractiveSprite*, const IDocument*>> _itemZooms;
    const runtime::Sprite* _prefetchedAround = nullptr;
    /// What a message may have shown since the last look.
    bool _mayShowMore = false;
    /// Asked for since the top scene changed.
    std::unordered_set<runtime::PicturePtr> _prefetched;
    /// The pictures of the scene below the top one, kept decoded.
    std::vector<runtime::PicturePtr> _keptPictures;

    std::vector<ExporterSupportSound> _soundHandlers;
    std::unique_ptr<TapBindings> _bindings;
    std::unique_ptr<FoundDiamonds> _diamonds;
    ReplayRecord _replay;

    /// Ends with `dispose`.
    runtime::Lifetime _live;
    std::optional<double> _lastFrameTime;
    bool _soundsDisabled = false;
    bool _backButtonEnabled = true;
    bool _isReplaying = false;
    bool _isFinished = false;
    bool _wasDisposed = false;

    /// Last, so that they go before the objects that they refer to.
    std::vector<std::shared_ptr<void>> _parts;
};

} // namespace varnholt
