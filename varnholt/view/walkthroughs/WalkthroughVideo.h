#pragma once

#include "documents/screens.h"
#include "runtime/extensions/WebView.h"
#include "varnholt/menu/ViewManager.h"

namespace varnholt {

/// One room's video: a link to it in the Android builds, a web view of it in the App Store build.
class WalkthroughVideo : public Screen<WalkthroughVideoScreen> {
public:
    WalkthroughVideo(Menu& menu, int level);

private:
    void handleResizing();

    runtime::Point _originalCloseButtonPosition;
    /// Only while the screen is on the stage.
    std::unique_ptr<runtime::WebView> _videoView;
};

} // namespace varnholt
