/*
 * Lays out and dresses the game's controls for the current screen. The constructor registers hooks
 * under selectors, and a hook places, scales or draws its control when it is run. Distances are
 * kept in the units of the design screen and turned into screen coordinates by fromLeft, fromRight
 * and fromBottom, which share calculateGeneralScale. The scene and the inventory also get a scroll
 * window from contentWindow, which allows for the ad band. A hook can run again, so the children
 * it has made are reused.
 */
#include "varnholt/game/GameSkin.h"

#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/export/ExporterSupport.h"
#include "varnholt/language/Language.h"

#include <algorithm>

namespace varnholt {
namespace {

using runtime::DisplayObject;

/// The screen on which every control has its natural size.
constexpr runtime::Size DESIGN_SCREEN{960, 640};
constexpr double AD_BAND_HEIGHT = 100;
constexpr double COLUMN_WIDTH = 100;
constexpr double BACK_BUTTON_HEIGHT = 82;

// Screen coordinates, from distances in the controls' own units.

double fromLeft(double distance) {
    return distance * GameSkin::calculateGeneralScale();
}

// On a screen of 1920 by 1080 the scale is min(2, 1.6875), so 100 units from the right are 1920 -
// 168.75 = 1751.25.
double fromRight(double distance) {
    return Configuration::screenWidth - fromLeft(distance);
}

// Measured from the upper edge of the ad band when one is reserved, not from the edge of the
// screen.
double fromBottom(double distance) {
    return GameSkin::heightAboveAds() - distance * GameSkin::calculateGeneralScale();
}

void placeControl(DisplayObject& control, runtime::Point position) {
    control.setPosition(position);
    control.setScale(GameSkin::calculateGeneralScale());
}

void placeButton(DisplayObject& button, runtime::Point position) {
    button.setHandCursor(true);
    placeControl(button, position);
}

/// The holder's child of that name, which is made, below the other children, when the hook first runs.
template <typename Child>
Child& attach(DisplayObject& holder, const std::string& name) {
    // The reference casts throw std::bad_cast on a mismatch: the holder must be a sprite, and a
    // child that already bears the name must be a Child.
    auto& sprite = dynamic_cast<runtime::Sprite&>(holder);
    if (!sprite.childByName(name)) {
        const auto child = std::make_shared<Child>();
        child->setName(name);
        sprite.addChildAt(child, 0);
    }
    return dynamic_cast<Child&>(*sprite.childByName(name));
}

runtime::Bitmap& attachPicture(DisplayObject& holder, const std::string& picture) {
    auto& bitmap = attach<runtime::Bitmap>(holder, picture + "Bitmap");
    bitmap.setPicture(ExporterSupport::embeddedPicture("Skin_" + picture));
    return bitmap;
}

void pulse(DisplayObject& object) {
    object.setAnimator(
        [&object](double time) { object.setAlpha(ExporterSupport::pulseAnimation("sin", time, 0.5, 1, 5, 0)); });
}

void skinMarker(DisplayObject& marker) {
    auto& spot = attachPicture(marker, "FocusPoint");
    // Puts the middle of the picture on the marker's origin.
    spot.setPosition({-spot.width() / 2, -spot.height() / 2});
    // The marker's own alpha is left to its fades.
    pulse(spot);
}

void skinSceneStack(DisplayObject& stack) {
    const double width = fromRight(COLUMN_WIDTH);
    // The smaller ratio lets the whole scene fit beside the column and above the ads. Where the
    // other direction has room to spare, the window, measured in scene units, takes in more than
    // the scene.
    const double scale =
        std::min(width / Configuration::sceneWidth, GameSkin::heightAboveAds() / Configuration::sceneHeight);
    stack.setScale(scale);
    stack.setScrollRect(GameSkin::contentWindow(Configuration::contentWidth, width / scale, scale));
}

void skinBackButton(DisplayObject& button) {
    attachPicture(button, "BackButton");
    placeButton(button, {0, fromBottom(BACK_BUTTON_HEIGHT)});
}

void skinInventory(DisplayObject& inventory) {
    placeControl(inventory, {fromRight(COLUMN_WIDTH), 0});
    inventory.setScrollRect(GameSkin::contentWindow(COLUMN_WIDTH, COLUMN_WIDTH, GameSkin::calculateGeneralScale()));
}

void skinItem(DisplayObject& holder) {
    holder.setHandCursor(true);
    auto& region = attach<runtime::Shape>(holder, "tapRegion");
    // Cleared first, as a repeated run would add another rectangle. The fill has alpha 0: it is
    // there for the taps, not for the eye.
    region.clear();
    region.fillRect({.width = 1.0 * Configuration::itemWidth, .height = 1.0 * Configuration::itemHeight}, 0x44FFFF, 0);
}

void skinActor(DisplayObject& actor) {
    placeControl(actor, {fromRight(Configuration::actorWidth), fromBottom(Configuration::actorHeight)});
}

void skinDialogPanel(DisplayObject& panel) {
    // The picture's lower edge lies on that of the actor's area, whatever its height.
    panel.setY(Configuration::actorHeight - attachPicture(panel, "DialogBackground").height());
}

void skinPortrait(DisplayObject& holder) {
    const auto& portrait = attachPicture(holder, "ActorPortrait");
    holder.setPosition({Configuration::actorWidth - portrait.width(), Configuration::actorHeight - portrait.height()});
}

// Overwrites the font, size and colour of the format, so a caller's choice counts only for the
// rest, such as alignment and wrapping.
runtime::TextField& styleDialogField(DisplayObject& object, const runtime::Rect& box, runtime::TextFormat format) {
    auto& field = dynamic_cast<runtime::TextField&>(object);
    format.font = "Georgia";
    format.size = Language::shared().recommendedFontSize();
    format.color = 0xDEC480;
    field.setFormat(std::move(format));
    field.setPosition({box.x, box.y});
    field.setBox(box.width, box.height);
    return field;
}

void skinDialogText(DisplayObject& text) {
    styleDialogField(text, {21, 17, 420, 84}, {.wordWrap = true});
}

void skinDialogContinue(DisplayObject& label) {
    constexpr double MARGIN = 5;
    const runtime::Rect box{MARGIN, 95, Configuration::actorWidth - COLUMN_WIDTH - 2 * MARGIN,
                            Configuration::itemHeight - 2 * MARGIN};
    styleDialogField(label, box, {.align = runtime::TextAlign::Center})
        .setText(Language::shared().getText("tutorialTapToContinue"));
    pulse(label);
}

} // namespace

GameSkin::GameSkin() {
    registerHook("#marker", skinMarker);
    registerHook(".#sceneStack", skinSceneStack);
    registerHook(".#back", skinBackButton);
    registerHook(".#inventory", skinInventory);
    registerHook(".#item", skinItem);
    registerHook(".LevelNumberView", [](DisplayObject& badge) { placeControl(badge, {fromRight(COLUMN_WIDTH), 0}); });

    registerHook(".#actor", skinActor);
    registerHook(".#actor.background", skinDialogPanel);
    registerHook(".#actor.portrait", skinPortrait);
    registerHook(".#actor.background.dialogText", skinDialogText);
    registerHook(".#actor.background.dialogContinue", skinDialogContinue);

    // The edge function is passed, not its result: the position is worked out when the hook runs,
    // from the screen size at that time.
    const auto barButton = [this](const std::string& name, double (*fromEdge)(double), double distance) {
        registerHook(".#room.OverlayView." + name, [fromEdge, distance](DisplayObject& button) {
            placeButton(button, {fromEdge(distance), 0});
        });
    };
    barButton("buttonDiamonds", fromLeft, 0);
    barButton("buttonMoreGames", fromLeft, 78);
    barButton("buttonMenu", fromRight, 185);
    barButton("buttonHelp", fromRight, 265);
}

double GameSkin::calculateGeneralScale() {
    return std::min(static_cast<double>(Configuration::screenWidth) / DESIGN_SCREEN.width,
                    static_cast<double>(Configuration::screenHeight) / DESIGN_SCREEN.height);
}

double GameSkin::adsSizeNoScale() {
    return Configuration::reserveAdArea ? AD_BAND_HEIGHT : 0;
}

double GameSkin::calculateAdsSize() {
    return adsSizeNoScale() * calculateGeneralScale();
}

// In content units. With a content height of 800 and 640 units visible above the band, a centred
// window would leave out 80 at each end, and the offset is 100 - 80 = 20.
double GameSkin::fullScreenWithAdsOffset(double scale) {
    if (!Configuration::reserveAdArea) {
        return 0;
    }
    return AD_BAND_HEIGHT - (Configuration::contentHeight - heightAboveAds() / scale) / 2;
}

double GameSkin::heightAboveAds() {
    return Configuration::screenHeight - calculateAdsSize();
}

// Without the band the window is centred on the content. With it, the top moves up by the offset
// and the height grows by the offset and the band, so the lower edge lies 100 units below that of
// the centred window. For a content height of 800 with 640 visible, it reaches from 60 to 820
// instead of from 80 to 720.
runtime::Rect GameSkin::contentWindow(double contentWidth, double width, double scale) {
    const double height = heightAboveAds() / scale;
    const double offset = fullScreenWithAdsOffset(scale);
    return {(contentWidth - width) / 2, (Configuration::contentHeight - height) / 2 - offset, width,
            height + adsSizeNoScale() + offset};
}

} // namespace varnholt
