#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct RoomPictures {
    std::string room;
    int level;
    std::filesystem::path folder;
    double decodedBytes;
};

std::filesystem::path menuPictures();
/// Decodes the pictures of the folder one after another, keeps them as a package does, and answers their bytes.
double decodeAll(const std::filesystem::path& folder);
/// Largest first.
const std::vector<RoomPictures>& roomsBySize();

} // namespace bench
