#pragma once

namespace varnholt {

/// The text styles that documents name. A text that is a key of the active language is drawn translated.
class GameFonts {
public:
    /// Registers the styles with ExporterSupport; comes before the first document.
    static void init();
};

} // namespace varnholt
