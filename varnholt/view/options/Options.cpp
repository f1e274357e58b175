/*
 * Registers what both options screens have in common and leaves the main menu and rating buttons
 * to the derived classes. Each switch is built from three functions that read, write and apply one
 * setting. The setting lives in the save alone, and the check mark is drawn from there.
 */
#include "varnholt/view/options/Options.h"

#include "varnholt/save/Preferences.h"
#include "varnholt/save/Save.h"
#include "varnholt/view/Bonus.h"
#include "varnholt/view/Help.h"
#include "varnholt/view/MoreGames.h"
#include "varnholt/view/StoreRules.h"
#include "varnholt/view/walkthroughs/Walkthroughs.h"

namespace varnholt {

Options::Options(Menu& menu) : Screen(menu) {
    registerButton(_screen.backButton, actionRemoveMyView());
    registerButton(_screen.bonusButton, actionAddNewViewMenu<Bonus>());
    registerButton(_screen.walkthroughsButton, actionAddNewViewMenu<Walkthroughs>());
    registerButton(_screen.moreGamesButton, actionAddNewViewMenu<MoreGames>());
    registerButton(_screen.howToPlayButton, actionAddNewViewMenu<Help>());
    showButtonOfStore(_screen.bonusButton, _screen.moreGamesButton);

    registerSwitch(_screen.soundsButton, _screen.soundsButton_check, Save::areSoundsEnabled, Save::setSoundsOn,
                   Preferences::applySounds);
    registerSwitch(_screen.musicButton, _screen.musicButton_check, Save::isMusicEnabled, Save::setMusicOn,
                   Preferences::applyMusic);
    registerSwitch(_screen.animationButton, _screen.animationButton_check, Save::isAnimationEnabled,
                   Save::setAnimationOn, Preferences::applyAnimation);
}

void Options::registerSwitch(InteractiveSprite& button, InteractiveSprite& check, bool (*isOn)(), void (*setOn)(bool),
                             void (*apply)()) {
    // Shows the saved setting from the start, before any tap.
    check.setVisible(isOn());
    registerButton(button, [&check, isOn, setOn, apply] {
        // The order matters: `apply` is given no value, so the new one is stored before it runs.
        // If the setting is on, isOn() returns true, setOn(false) stores the opposite, and the
        // mark is hidden by reading the setting back.
        setOn(!isOn());
        check.setVisible(isOn());
        apply();
    });
}

} // namespace varnholt
