#pragma once

// Finds the objects that a script names, and the points at which a finger reaches them.

#include "varnholt/escapes/Room.h"
#include "varnholt/menu/Menu.h"

#include <optional>

namespace playtest {

/// Fails before the first room has been started.
varnholt::Room& liveRoom();

/// "Doc.object", where Doc is a screen on display (the topmost of that name) or a document of the live room. Fails when
/// there is no such object.
runtime::DisplayObject& findObject(const varnholt::Menu& menu, const std::string& path);

/// The enabled state of an object of the live room; the visibility, by which the screens switch theirs, of any other.
bool isOn(const runtime::DisplayObject& object);

/// Whether `object` is `ancestor` or lies inside it.
bool isWithin(const runtime::DisplayObject& object, const runtime::DisplayObject& ancestor);

/// A pixel of the window above the ad band at which the hit test reaches the object: its middle if that will do, else
/// one near it.
std::optional<runtime::Point> findTapPoint(runtime::DisplayObject& object);

/// What a tap in the middle of the object meets instead, in words.
std::string whyUnreachable(runtime::DisplayObject& object);

} // namespace playtest
