// The performance figures of tidemere, each measured beside its reference in
// the same run, interleaved in blocks, so a busy machine moves both alike:
//   - a play frame on the largest outdoor zone against three plain 320 by 240 blits;
//   - the start-up (nothing to the first frame drawn) against one load of the font sheet;
//   - the peak memory of a 2,000-frame replay with music, from the process's own counters.
// Repetitions come from the command line (--benchmark_repetitions).
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Picture.h"
#include "Replay.h"
#include "Session.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One figure beside its reference, block by block.
struct Paired {
    std::vector<double> figure, reference, ratio;
    void add(double f, double r) {
        figure.push_back(f);
        reference.push_back(r);
        ratio.push_back(f / r);
    }
    // Medians over the blocks, in the given unit (1e6 for microseconds).
    void report(benchmark::State& state, const char* f, const char* r, double unit) const {
        state.counters[f] = median(figure) * unit;
        state.counters[r] = median(reference) * unit;
        state.counters["ratio"] = median(ratio);
    }
};

SDL_Surface* surface320() {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
}

// A true-colour screen, as on a desktop; the sheets are loaded after it, so
// they are kept in its format as in the game.
void videoUp() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetVideoMode(320, 240, 32, 0);
}

struct Zone {
    int zone = 0;
    long w = 0, h = 0;
};

// The outdoor zone whose map covers the most pixels; zone 0 without data.
Zone plusGrandeZone() {
    Zone best;
    for (int zone = 1; zone < 46; zone++) {
        std::ifstream in("data/map/carte" + std::to_string(zone) + ".map");
        long w = 0, h = 0;
        if (in >> w >> h && w * h > best.w * best.h) best = {zone, w, h};
    }
    return best;
}

// Each iteration is one block: a run of play frames, then a run of triple
// blits of the same length. The time reported is the block's; the counters
// give one frame, three blits and their ratio (medians over the blocks).
void BM_PlayFrameVsThreeBlits(benchmark::State& state) {
    const int perBlock = 20;
    const Zone z = plusGrandeZone();
    if (z.zone == 0) {
        state.SkipWithError("no placeholder data: build the data set first");
        return;
    }
    videoUp();
    SDL_Surface* screen = SDL_GetVideoSurface();
    std::unique_ptr<Jeu> jeu(new Jeu(nullptr));
    jeu->init(1);
    jeu->setText(false);
    // Stand in the middle of the map, away from the clamped edges.
    jeu->setNewZone(z.zone);
    jeu->setNewX(static_cast<int>(z.w / 2));
    jeu->setNewY(static_cast<int>(z.h / 2));
    jeu->setNewDir(-1);
    jeu->finZone();
    jeu->setText(false);
    SDL_Surface* plain = surface320();
    SDL_FillRect(plain, nullptr, SDL_MapRGB(plain->format, 10, 200, 30));

    Paired p;
    for (auto _ : state) {
        Clock::time_point t = Clock::now();
        for (int i = 0; i < perBlock; i++)
            jeu->draw(screen);
        double f = secondsSince(t) / perBlock;
        t = Clock::now();
        for (int i = 0; i < perBlock; i++)
            for (int k = 0; k < 3; k++) {
                SDL_Rect d = {0, 0, 0, 0};
                SDL_BlitSurface(plain, nullptr, screen, &d);
            }
        double b = secondsSince(t) / perBlock;
        state.SetIterationTime((f + b) * perBlock);
        p.add(f, b);
    }
    p.report(state, "frame_us", "three_blits_us", 1e6);
    state.SetLabel("zone " + std::to_string(z.zone) + ", target ratio <= 4");
    SDL_FreeSurface(plain);
    jeu.reset();
    SDL_Quit();
}

// Each iteration: the game started as main starts it, up to its first frame
// drawn and flipped; then the font sheet loaded once.
void BM_StartUpVsFontLoad(benchmark::State& state) {
    Paired p;
    for (auto _ : state) {
        Clock::time_point t = Clock::now();
        GameObjects g = startUp();
        runFrame(g.screen, g.jeu, g.keyboard, g.carte, g.encyclopedie, g.poissons);
        double s = secondsSince(t);
        shutDown(g);

        videoUp();
        t = Clock::now();
        SDL_Surface* font = loadPicture("data/images/texte/font.png");
        double f = secondsSince(t);
        freePicture(font);
        SDL_Quit();

        state.SetIterationTime(s + f);
        p.add(s, f);
    }
    p.report(state, "start_ms", "font_ms", 1e3);
    state.SetLabel("target start-up <= 150 ms");
}

// A 2,000-frame replay in a child process: the title, a new game with the
// intro's music, then play with the zone's music; the child reports its own
// peak resident memory.
void BM_PeakMemory2000Frames(benchmark::State& state) {
    Replay replay;
    std::string error;
    parseReplay("start newgame\nevery 1000\n", replay, error);
    for (int i = 0; i < 20; i++) {
        replay.runs.push_back({40, {SDLK_RIGHT}});
        replay.runs.push_back({30, {SDLK_DOWN}});
        replay.runs.push_back({30, {SDLK_RETURN}});
    }
    std::string runDir = ".";
    for (auto _ : state) {
        int pipefd[2];
        if (pipe(pipefd) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        Clock::time_point t = Clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            close(pipefd[0]);
            std::vector<std::string> digests;
            bool ok = playReplay(runDir, replay, ".", digests);
            long kb = ok ? peakMemoryKb() : -1;
            if (write(pipefd[1], &kb, sizeof kb) != sizeof kb) _exit(1);
            _exit(0);
        }
        close(pipefd[1]);
        long kb = -1;
        if (read(pipefd[0], &kb, sizeof kb) != sizeof kb) kb = -1;
        close(pipefd[0]);
        waitpid(pid, nullptr, 0);
        state.SetIterationTime(secondsSince(t));
        if (kb < 0) {
            state.SkipWithError("the replay did not run");
            return;
        }
        state.counters["peak_MB"] = kb / 1024.0;
    }
    state.SetLabel("2,000 frames with music, target peak <= 32 MB");
}

BENCHMARK(BM_PlayFrameVsThreeBlits)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpVsFontLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory2000Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Run beside the program's data unless started from such a folder.
    if (access("data/map", F_OK) != 0 && chdir(TIDEMERE_RUN_DIR) != 0)
        std::fprintf(stderr, "no data/ here nor in %s\n", TIDEMERE_RUN_DIR);
    useHeadlessDrivers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
