/*
 * Turns a program's tables into data files held in memory, then writes them below a data folder.
 * Four builders, one each for pictures, sounds, tunes and maps, return paths with bytes;
 * buildDataSet joins their lists in a fixed order, and writeDataSet puts the result on disk.
 */
#include "DataSet.h"

#include "SoundWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

std::vector<DataFile> buildPictures(const Program& prog) {
    std::vector<DataFile> files;
    for (const Picture& p : prog.pictures()) {
        Raster r = drawPicture(p, prog);
        files.push_back(DataFile{p.path, p.look == Look::Icon ? r.bmp() : r.png()});
    }
    return files;
}

std::vector<DataFile> buildSounds(const Program& prog) {
    std::vector<DataFile> files;
    for (const Sound& s : prog.sounds())
        files.push_back(DataFile{s.path, soundEffect(s.id, s.noise, 0x7d00 + s.id)});
    return files;
}

std::vector<DataFile> buildTunes(const Program& prog) {
    std::vector<DataFile> files;
    for (const std::string& t : prog.tunes()) {
        // With no slash, rfind gives npos and the added 1 wraps to 0, so the whole name stays;
        // "a/b.mid" gives "b".
        std::string stem = t.substr(t.rfind('/') + 1);
        stem = stem.substr(0, stem.rfind('.'));
        files.push_back(DataFile{t, midiTune(stem)});
    }
    return files;
}

std::vector<DataFile> buildMaps(const Program& prog) {
    std::vector<DataFile> files;
    for (const ZoneMap& z : prog.maps()) {
        std::string text = mapText(z, prog);
        files.push_back(DataFile{"map/carte" + std::to_string(z.zone) + ".map",
                                 std::vector<uint8_t>(text.begin(), text.end())});
    }
    return files;
}

std::vector<DataFile> buildDataSet(const Program& prog) {
    std::vector<DataFile> files;
    // The braced list compiles because all four builders share one signature; a new part must
    // match it.
    for (auto part : {buildPictures, buildSounds, buildTunes, buildMaps})
        for (DataFile& f : part(prog))
            files.push_back(std::move(f));
    return files;
}

bool writeDataSet(const Program& prog, const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(dataDir) / "save", ec);
    if (ec) {
        std::fprintf(stderr, "cannot make %s/save: %s\n", dataDir.c_str(), ec.message().c_str());
        return false;
    }
    // The whole set is built before the first write; a failed write leaves the earlier files on
    // disk.
    for (const DataFile& f : buildDataSet(prog)) {
        fs::path path = fs::path(dataDir) / f.path;
        // An error here is not tested: without its folder the stream cannot open, which the check
        // below reports.
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.bytes.data()), std::streamsize(f.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            return false;
        }
    }
    return true;
}
