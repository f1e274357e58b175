#pragma once

// A probe is a measurement that needs a process of its own: `bench probe NAME` prints its numbers and ends.

#include <functional>
#include <string>
#include <vector>

namespace runtime {
class Renderer;
}

namespace bench {

using Numbers = std::vector<double>;

/// Seconds on the steady clock, which all processes share.
double now();
/// What all threads of this process have used.
double processorSeconds();
/// A field in kibibytes of /proc/self/status, such as "VmRSS", in bytes.
double statusBytes(const std::string& field);
/// As while a player looks at the screen before the next tap, the main loop's turns go on until `renderer` has made
/// the views ahead ready, or for a second at most: `turn` is one, with no time passing in the game.
void pauseAsAPlayer(const runtime::Renderer& renderer, const std::function<void()>& turn);
/// Runs a program from this one's folder, and answers the numbers that it prints. Throws when it fails.
Numbers runProgram(const std::string& name, std::vector<std::string> arguments);

/// The time of the cover's first frame.
Numbers probeStart();
/// On the cover, or in the room if `level` is not 0: the frames drawn, and the share of one core that was used.
Numbers probeIdle(int level);
/// Resident bytes of the cover, in software at 1920x1080 with the music playing, after a while.
Numbers probeCover();
/// Resident bytes: the peak of a whole game, after it, and after a second one.
Numbers probeMemory();

} // namespace bench
