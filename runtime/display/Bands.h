#pragma once

#include <functional>

namespace runtime {

/// How many bands of rows a picture of `pixels` is cut into when it is decoded, reduced or readied for a texture, so
/// that each band gives a core enough to do, and no more bands than the cores that can take them.
int bandsFor(double pixels);

/// Cuts `rows` into `count` bands of rows as even as they come, and runs `work(top, bottom)` for each at once: the
/// first on this thread, each other on a thread of its own, or on this one where no thread can be started. Returns once
/// all are done. `work` must not throw.
void inBands(int rows, int count, const std::function<void(int top, int bottom)>& work);

} // namespace runtime
