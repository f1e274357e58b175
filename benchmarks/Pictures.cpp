/*
 * Decodes whole folders of pictures to learn how many bytes their pixels take, and ranks the rooms
 * that have a route by that sum.
 */
#include "benchmarks/Pictures.h"

#include "runtime/storage/Files.h"
#include "tools/playtest/Routes.h"

#include <algorithm>

namespace bench {
namespace {

std::filesystem::path dataDirectory() {
    return runtime::Device::detect().applicationDirectory / "../../Assets/Data";
}

} // namespace

std::filesystem::path menuPictures() {
    return dataDirectory() / "Menu/Menu";
}

double decodeAll(const std::filesystem::path& folder) {
    std::vector<runtime::ImagePtr> images;
    double bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // A file that cannot be read is decoded as empty bytes, and whatever yields no image is
        // left out of the sum.
        if (const auto image = runtime::decodeImage(runtime::readFile(file).value_or(runtime::Bytes{}))) {
            images.push_back(image);
            bytes += image->pixels().size_bytes();
        }
    }
    return bytes;
}

const std::vector<RoomPictures>& roomsBySize() {
    // The first call decodes the folder of every room, and later ones return the same list.
    static const auto rooms = [] {
        std::vector<RoomPictures> found;
        for (const std::string& room : playtest::findRoutes()) {
            const auto folder = dataDirectory() / "Rooms" / room;
            found.push_back({room, playtest::levelOf(room), folder, decodeAll(folder)});
        }
        std::ranges::sort(found, std::greater{}, &RoomPictures::decodedBytes);
        return found;
    }();
    return rooms;
}

} // namespace bench
