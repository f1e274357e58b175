/*
 * Offers one room's video in the way that the platform allows. The web view is created when the
 * screen reaches the stage and dropped when it leaves, while handleResizing fits the view and the
 * close button to the window on arrival and on each resize.
 */
#include "varnholt/view/walkthroughs/WalkthroughVideo.h"

#include "runtime/Runtime.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/game/GameSkin.h"
#include "varnholt/menu/MenuLayout.h"
#include "varnholt/save/Save.h"
#include "varnholt/util/Platform.h"
#include "varnholt/util/Publisher.h"

namespace varnholt {

WalkthroughVideo::WalkthroughVideo(Menu& menu, int level)
    : Screen(menu), _originalCloseButtonPosition(_screen.closeButton.position()) {
    const std::string link = Publisher::videoLink(level);
    registerButton(_screen.closeButton, actionRemoveMyView());
    registerButton(_screen.watchVideoButton, actionOpenLink(link));
    _screen.watchVideoButton.setVisible(Platform::isAndroid());

    addedToStage.connect([this, link] {
        if (Platform::isAppStore()) {
            _videoView = this->menu().extensions().createWebView();
            _videoView->load(link);
        }
        // Comes after the web view is created, so that a new view gets its viewport at once.
        handleResizing();
    });
    removedFromStage.connect([this] { _videoView.reset(); });
    runtime::stage().resized.connect(*this, [this] { handleResizing(); });

    if (!Save::isNoAdsEnabled()) {
        Publisher::ads().showInterstitial();
    }
}

void WalkthroughVideo::handleResizing() {
    if (_videoView) {
        // A web view covers everything, so it leaves a column free for the close button.
        const runtime::Rect frame = MenuLayout::frame();
        // The button's width is in document units and is scaled to match the frame. With a frame
        // 1000 wide, a scale of 2 and a button of 50, the view is 900 wide.
        _videoView->setViewport({frame.x, frame.y, frame.width - MenuLayout::scale() * _screen.closeButton.width(),
                                 GameSkin::heightAboveAds()});
    }
    const runtime::Rect window = MenuLayout::window();
    const double extraWidth = window.width - Configuration::gameWidth;
    const double extraHeight = window.height - Configuration::gameHeight - GameSkin::adsSizeNoScale();
    // Moves the button outwards by half of the extra space. A window of 1000 by 700 around a game
    // of 800 by 600, with 50 for ads, moves it 100 to the right and 25 up.
    _screen.closeButton.setPosition(
        {_originalCloseButtonPosition.x + extraWidth / 2, _originalCloseButtonPosition.y - extraHeight / 2});
}

} // namespace varnholt
