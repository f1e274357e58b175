/*
 * Renders the assets that have changed and keeps an index per source folder of the files that each
 * asset gave. The old index sorts a folder's assets into current ones, whose records are carried
 * over, and outdated ones, which become tasks. The tasks write files in parallel and put their
 * records into the shared indexes under a lock. Once all have ended, files that only the old index
 * names are deleted and the new index replaces it; failures are thrown after that.
 */
#include "tools/exporter/render/Export.h"

#include "tools/exporter/model/Index.h"
#include "tools/exporter/render/Encode.h"
#include "tools/exporter/render/Parallel.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <set>

namespace exporter {
namespace {

Index::Record exportPicture(const Project& project, const Asset::Picture& picture) {
    const auto raster = render(picture.drawing);
    Index::Record record{.box = raster.box};
    const auto write = [&](const std::string& file, const std::string& bytes) {
        writeFile(project.assets() / file, bytes);
        record.files.push_back(file);
    };
    // A name that brings its own extension decides the format. Otherwise a translucent `lamp` with
    // a mask gives lamp.jpg and lamp_mask.png, an opaque one lamp.jpg alone, and a translucent one
    // without a mask lamp.png, as JPEG would lose its alpha.
    auto file = picture.file;
    if (!fs::path(file).has_extension()) {
        file += picture.withMask || isOpaque(raster) ? ".jpg" : ".png";
    }
    write(file, file.ends_with(".jpg") ? encodeJpeg(raster) : encodePalettePng(raster));
    if (picture.withMask && !isOpaque(raster)) {
        write(picture.file + "_mask.png", encodeMask(raster));
    }
    return record;
}

Index::Record exportSound(const Project& project, const Asset& asset) {
    const auto file = fmt::format("Embedded/Sounds/{}.mp3", asset.id);
    fs::create_directories((project.assets() / file).parent_path());
    // These strings must outlive `arguments`, which points into them. No shell splits them, so a
    // space in a path needs no quotes.
    std::array<std::string, 3> words{project.sounds() / "render.sh", asset.source, project.assets() / file};
    const std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // Waits only if the spawn worked. A status other than 0 covers both a failing exit code and a
    // death by signal.
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("the recipe does not render");
    }
    return {.files = {file}};
}

Index::Record exportAsset(const Project& project, const Asset& asset) {
    try {
        const auto* picture = std::get_if<Asset::Picture>(&asset.content);
        auto record = picture ? exportPicture(project, *picture) : exportSound(project, asset);
        record.hash = asset.hash;
        return record;
    } catch (const std::runtime_error& error) {
        throw SourceError(asset.source, asset.id, error.what());
    }
}

std::set<std::string> filesOf(const Index& index) {
    std::set<std::string> files;
    for (const auto& [id, record] : index.records) {
        files.insert(record.files.begin(), record.files.end());
    }
    return files;
}

/// By file, not by id: a renamed object on a sheet keeps its file.
void removeLeftovers(const Project& project, const Index& before, const Index& after) {
    const auto kept = filesOf(after);
    for (const auto& file : filesOf(before)) {
        if (!kept.contains(file)) {
            fs::remove(project.assets() / file);
        }
    }
}

/// Only an estimate, by which the slowest start first.
std::size_t costOf(const Asset& asset) {
    // Sounds cost 0 and so go to the end of the queue.
    const auto* picture = std::get_if<Asset::Picture>(&asset.content);
    return picture ? picture->drawing.svg.size() : 0;
}

} // namespace

std::size_t exportFolders(const Project& project, const std::vector<fs::path>& folders, unsigned jobs) {
    std::map<fs::path, Index> indexes;
    std::vector<Asset> outdated;
    for (const auto& folder : folders) {
        auto old = Index::read(folder);
        // Makes the entry even for a folder without assets, so that its old files are still
        // cleared below.
        auto& index = indexes[folder];
        for (auto& asset : project.assetsOf(folder)) {
            if (old.isCurrent(asset.id, asset.hash, project.assets())) {
                index.records[asset.id] = old.records[asset.id];
            } else {
                outdated.push_back(std::move(asset));
            }
        }
    }
    std::stable_sort(outdated.begin(), outdated.end(),
                     [](const Asset& first, const Asset& second) { return costOf(first) > costOf(second); });

    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    tasks.reserve(outdated.size());
    for (const auto& asset : outdated) {
        tasks.emplace_back([&] {
            auto record = exportAsset(project, asset);
            // Only the record is guarded; rendering has already happened outside the lock.
            const std::scoped_lock lock(mutex);
            indexes[asset.source.parent_path()].records[asset.id] = std::move(record);
        });
    }
    const auto errors = runInParallel(tasks, jobs);

    for (const auto& [folder, index] : indexes) {
        // Reads the old index from disk once more, which must come before the write replaces it.
        removeLeftovers(project, Index::read(folder), index);
        index.write(folder);
    }
    if (!errors.empty()) {
        throw std::runtime_error(errors);
    }
    return outdated.size();
}

} // namespace exporter
