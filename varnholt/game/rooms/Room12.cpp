#include "varnholt/game/rooms/Room12.h"

#include "documents/engine.h"
#include "documents/rooms/Room12.h"
#include "varnholt/game/GameMain.h"

#include <utility>

namespace varnholt {
namespace {

constexpr int DIAL_STEPS = 8;

} // namespace

Room12::Room12(PackagePtr packageBacking, int seed) : Room(std::move(packageBacking), seed, true) {
    setSoundHandlers({SoundsRoom12(), SoundsCommon()});

    auto& items = createScene<Room12Items>();
    auto& main = createScene<Room12Main>();
    auto& till = createScene<Room12CashRegister>();
    auto& drawers = createScene<Room12Drawers>();
    auto& lamp = createScene<Room12Lamp>();
    auto& vault = createScene<Room12ValutDoor>();
    auto& wall = createScene<Room12Wall>();
    auto& window = createScene<Room12Window>();
    auto& zoom = createScene<Room12Zoom>();
    auto& keyPlacement = createScene<Room12KeyPlacement>();

    actionMove(main.counter, till);
    actionMove(main.window, window);
    actionMove(main.lamp, wall);
    actionMove(main.vault, vault);
    actionMove(main.keyPlacement, keyPlacement);

    // The key from the vault opens the lift.
    actionExit(main.lift);
    actionFlip(keyPlacement.keyUse, main.lift,
               {.predicate = predicateItem(items.key),
                .onComplete = actionMultiple({actionPopScene(), actionToggle({main.keyPlacement})})});

    // A banknote lies behind the palm. The switch needs a bulb, and leaves the light on once the note is under it.
    actionFlip(wall.plant, wall.plantMoved, {.onComplete = actionToggle({wall.money})});
    actionTake(wall.money, items.money);
    actionMove(wall.lamp, lamp);
    actionUse(wall.lightSwitch, actionToggle({wall.light}),
              {.predicate = predicateAnd({predicateEnabled(lamp.lightbulbPlaced), predicateDisabled(lamp.money)})});

    // The window has the bulb and the scarab; its panes, once sponged, give the order of the drawers.
    actionTake(window.lightbulb, items.lightbulb);
    actionMove(window.drawers, drawers);
    actionUse(window.dirtyWindows, actionToggle({window.dirtyWindows}), {.predicate = predicateItem(items.sponge)});
    actionDiamond(GameMain::DIAMOND_12, window.diamond);

    // Under the lamp the note shows its watermark.
    actionFlip(lamp.lightbulbPlacement, lamp.lightbulbPlaced,
               {.predicate = predicateItem(items.lightbulb), .onComplete = actionToggle({lamp.moneyPlacement})});
    actionFlip(lamp.moneyPlacement, lamp.money,
               {.predicate = predicateAnd({predicateEnabled(lamp.light), predicateItem(items.money)})});

    // That number opens the till, which holds one half of a paper.
    actionConsoleInteraction(till.keyCollection, till.displayCollection_sCollection,
                             {.failIndicator = &till.fail,
                              .successIndicator = &till.success,
                              .onComplete = actionToggle({till.openDrawer, till.paperHintOne})});
    actionTake(till.paperHintOne, items.paperHintOne);

    // The dials open the vault, where the key lies under the money.
    const auto openVault =
        actionToggle(Flippables(vault.puzzleCollection) + Flippables{vault.doorOpen, vault.moneyOriginal, main.door});
    actionRotationInteraction(vault.puzzleCollection, DIAL_STEPS, {.onComplete = openVault});
    actionTake(vault.sponge, items.sponge);
    actionFlip(vault.moneyOriginal, vault.moneyMoved, {.onComplete = actionToggle({vault.key})});
    actionTake(vault.key, items.key);

    // The drawers give the other half. Joined, the paper shows how to set the dials.
    actionSwapInteraction(drawers.puzzleCollection, drawers.marker,
                          {.onComplete = actionToggle({drawers.successBackground, drawers.paperHintTwo})});
    actionTake(drawers.paperHintTwo, items.paperHintTwo);
    actionCombination(items.paperHintOne, items.paperHintTwo, items.paper);
    actionShowZoom(items.paper, zoom);

    startRoom(main);
}

} // namespace varnholt
