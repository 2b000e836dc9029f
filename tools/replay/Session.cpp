#include "Session.h"

#include "Replay.h"
#include "ReplayProgram.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Programme.h"
#include "Random.h"
#include "Shell.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

WorkFolder::WorkFolder(const std::string& runDir) {
    std::error_code ec;
    previous = fs::current_path(ec).string();
    fs::path data = fs::absolute(fs::path(runDir) / "data", ec);
    std::string pattern = (fs::temp_directory_path(ec) / "replay.XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    root = pattern;
    fs::create_directories(fs::path(root) / "data" / "save", ec);
    for (const auto& entry : fs::directory_iterator(data, ec))
        if (entry.path().filename() != "save")
            fs::create_directory_symlink(entry.path(),
                                         fs::path(root) / "data" / entry.path().filename(), ec);
    // The run folder's MIDI set-up goes along.
    fs::path cfg = fs::path(runDir) / "timidity.cfg";
    if (fs::exists(cfg, ec)) fs::copy_file(cfg, fs::path(root) / "timidity.cfg", ec);
    made = fs::exists(data / "map", ec) && chdir(root.c_str()) == 0;
}

WorkFolder::~WorkFolder() {
    std::error_code ec;
    fs::current_path(previous, ec);
    if (!root.empty()) fs::remove_all(root, ec);
}

void useHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No sound font for FluidSynth: SDL_mixer falls back on its own MIDI
    // player and the run folder's timidity.cfg (a few MB of patches, not the
    // 148 MB General MIDI font).
    setenv("SDL_FORCE_SOUNDFONTS", "1", 1);
    unsetenv("SDL_SOUNDFONTS");
}

bool writePlacedSlot(const std::string& path, int zone, int x, int y, const std::string& kit) {
    std::unique_ptr<Jeu> jeu(new Jeu(nullptr));
    jeu->setZone(zone);
    // Slot 3 of a fresh folder: a new hero, as the slot screen would make.
    std::remove(Joueur::fichier(3).c_str());
    Joueur hero(jeu.get(), 3);
    hero.setXDep(x);
    hero.setYDep(y);
    hero.setDirDep(S);
    if (!equipHero(kit, hero)) {
        std::fprintf(stderr, "replay: %s has no kit %s\n", kNomProgramme, kit.c_str());
        return false;
    }
    std::vector<uint8_t> bytes = hero.octetsSlot();
    // The slot's first five words are the time, the zone and the entry point
    // in every program; a program that sends a saved hero home from some
    // zones (caldrith outside its dungeons) would not place him there.
    const int place[] = {zone, x, y, static_cast<int>(S)};
    if (bytes.size() < 4 * (1 + std::size(place))) {
        std::fprintf(stderr, "replay: %s's slot is too short to place a hero\n", kNomProgramme);
        return false;
    }
    for (size_t w = 0; w < std::size(place); w++)
        for (int i = 0; i < 4; i++)
            bytes[4 * (1 + w) + i] = static_cast<uint8_t>(static_cast<uint32_t>(place[w]) >> (8 * i));
    FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "replay: cannot write the slot file %s\n", path.c_str());
    return ok;
}

// Start-up as main does it, but seeded and on the replay clock.
Session::Session(unsigned seed) {
    setClock(&clock);
    seedRandom(seed);
    g = startUp();
    t0 = clockTicks();
}

Session::~Session() {
    shutDown(g);
    setClock(nullptr);
}

int Session::step(const std::vector<SDLKey>& held) {
    // Key changes arrive as the events a keyboard would send.
    for (SDLKey k : down)
        if (std::find(held.begin(), held.end(), k) == held.end()) pushKeyboardEvent(k, false);
    for (SDLKey k : held)
        if (std::find(down.begin(), down.end(), k) == down.end()) pushKeyboardEvent(k, true);
    down = held;

    if (watch) watch(frames, true);
    int r = runFrame(g);
    // main's pacing, on the replay clock.
    Uint32 now = clockTicks();
    if (now < t0 + 20) clockDelay(t0 + 20 - now);
    t0 = clockTicks();
    if (watch) watch(frames, false);
    frames++;
    if (r == -1) quit = true;
    return r;
}

bool Session::enterPlay(int maxFrames) {
    for (int i = 0; i < maxFrames && !quit && g.keyboard->getMode() != 0; i++)
        step(i % 2 == 0 ? std::vector<SDLKey>{SDLK_RETURN} : std::vector<SDLKey>{});
    if (quit || g.keyboard->getMode() != 0) return false;
    step({}); // RETURN up again before the replay's own keys
    frames = 0;
    return true;
}

int Session::mode() const {
    return g.keyboard->getMode();
}

Joueur* Session::hero() const {
    return g.jeu->getJoueur();
}

namespace {

uint64_t hashScreen(SDL_Surface* s) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    };
    if (!s) return 0;
    SDL_LockSurface(s);
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; y++, row += s->pitch)
        for (int i = 0; i < s->w * s->format->BytesPerPixel; i++)
            mix(row[i]);
    SDL_UnlockSurface(s);
    if (SDL_Palette* p = s->format->palette)
        for (int i = 0; i < p->ncolors; i++) {
            mix(p->colors[i].r);
            mix(p->colors[i].g);
            mix(p->colors[i].b);
        }
    return h;
}

} // namespace

std::string Session::digest() const {
    char line[256];
    Joueur* j = g.jeu->getJoueur();
    if (j)
        std::snprintf(line, sizeof line,
                      "frame %d mode %d menu %d text %d zone %d hero %d,%d facing %d anim %d "
                      "life %d/%d %s progress %d screen %016llx",
                      frames, g.keyboard->getMode(), g.jeu->getMenu() ? 1 : 0,
                      g.jeu->getText() ? 1 : 0, g.jeu->getZone(), j->getX(), j->getY(),
                      static_cast<int>(j->getDirection()), j->getTypeAnim(), j->getVie(),
                      j->getVieMax(), programFields(g).c_str(), j->getAvancement(),
                      static_cast<unsigned long long>(hashScreen(g.screen)));
    else
        std::snprintf(line, sizeof line, "frame %d mode %d zone %d hero - screen %016llx", frames,
                      g.keyboard->getMode(), g.jeu->getZone(),
                      static_cast<unsigned long long>(hashScreen(g.screen)));
    return line;
}

namespace {

// The digest without its frame number: what must change for a new line.
std::string state(const std::string& digest) {
    size_t mode = digest.find(" mode ");
    return mode == std::string::npos ? digest : digest.substr(mode);
}

} // namespace

long peakMemoryKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

int digestFrame(const std::string& line) {
    size_t at = line.find("frame ");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 6);
}

bool playReplay(const std::string& runDir, const Replay& replay, const std::string& replayDir,
                std::vector<std::string>& digests, const std::function<void(int, bool)>& watch) {
    std::string slot;
    if (replay.start == "slot") slot = fs::absolute(fs::path(replayDir) / replay.slot).string();
    WorkFolder folder(runDir);
    if (!folder.ok()) {
        std::fprintf(stderr, "replay: no data in %s\n", runDir.c_str());
        return false;
    }
    std::error_code ec;
    const std::string slot1 = Joueur::fichier(1);
    if (!slot.empty() && !fs::copy_file(slot, slot1, ec)) {
        std::fprintf(stderr, "replay: cannot read the slot file %s\n", slot.c_str());
        return false;
    }
    useHeadlessDrivers();
    if (replay.start == "place" &&
        !writePlacedSlot(slot1, replay.zone, replay.x, replay.y, replay.kit))
        return false;
    Session session(replay.seed);
    session.watch = watch;
    if (replay.start != "title" && !session.enterPlay()) {
        std::fprintf(stderr, "replay: the game did not reach play from the %s start\n",
                     replay.start.c_str());
        return false;
    }
    // Again on the hero in play: a slot does not hold all of a kit (the item
    // in hand).
    if (replay.start == "place" && session.hero()) equipHero(replay.kit, *session.hero());
    std::string last;
    for (const Replay::Run& run : replay.runs)
        for (int i = 0; i < run.frames && !session.ended(); i++) {
            session.step(run.keys);
            if (session.frame() % replay.every != 0) continue;
            std::string d = session.digest();
            if (state(d) != last) digests.push_back(d);
            last = state(d);
        }
    digests.push_back("end " + session.digest() + (session.ended() ? " quit" : ""));
    return true;
}
