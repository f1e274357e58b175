#pragma once

#include "varnholt/export/ExporterSupportSound.h"

namespace varnholt {

class SoundLogs;

/// Plays at most one sound for a gameplay message: one of those that the first matching handler names, at random.
void dispatchSound(const std::string& message, const std::vector<ExporterSupportSound>& handlers, SoundLogs& logs);

} // namespace varnholt
