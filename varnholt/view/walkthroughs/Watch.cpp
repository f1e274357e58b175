#include "varnholt/view/walkthroughs/Watch.h"

#include "varnholt/view/walkthroughs/WalkthroughVideo.h"

namespace varnholt {

Watch::Watch(Menu& menu, int level) : Screen(menu) {
    registerButton(_screen.watchButton, [this, level] {
        // Closing the video closes this popup too, and the player is back in the room.
        registerButton(addNewViewMenu<WalkthroughVideo>(level).screen().closeButton, actionRemoveMyView());
    });
    registerButton(_screen.laterButton, actionRemoveMyView());
    addGuideLine("feedbackWatch");
}

} // namespace varnholt
