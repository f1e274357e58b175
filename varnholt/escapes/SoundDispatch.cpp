/*
 * Picks a sound for a message, plays it unless the group's volume is zero, and then logs the
 * message if the debug list is enabled. A match is logged as such even when the volume kept it
 * silent.
 */
#include "varnholt/escapes/SoundDispatch.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/escapes/SoundLogs.h"

namespace varnholt {
namespace {

const std::string* pickSound(const std::string& message, const std::vector<ExporterSupportSound>& handlers) {
    for (const ExporterSupportSound& handler : handlers) {
        if (const auto* names = handler.match(message)) {
            // The random number is scaled to an index: with three names, 0.5 gives 1.5, which is
            // cut to 1.
            return &names->at(static_cast<std::size_t>(runtime::random() * static_cast<double>(names->size())));
        }
    }
    return nullptr;
}

} // namespace

void dispatchSound(const std::string& message, const std::vector<ExporterSupportSound>& handlers, SoundLogs& logs) {
    const std::string* sound = pickSound(message, handlers);
    if (sound && runtime::sounds().masterVolume(Configuration::soundGroup) != 0) {
        runtime::sounds().play(*sound, Configuration::soundGroup);
    }
    if (Configuration::debugSoundListEnabled) {
        logs.add(message, sound != nullptr);
        if (Configuration::debugShowSoundList && Configuration::debugSoundMessages) {
            runtime::logLine(message);
        }
    }
}

} // namespace varnholt
