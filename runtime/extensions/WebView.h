#pragma once

#include "runtime/Geometry.h"

#include <string>

namespace runtime {

/// A web page that the system draws over the stage. Destroying it takes it off the stage.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void load(const std::string& url) = 0;
    /// In stage pixels.
    virtual void setViewport(const Rect& viewport) = 0;
};

} // namespace runtime
