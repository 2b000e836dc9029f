// The performance figures of a program, each measured beside its reference in
// the same run, interleaved in blocks, so a busy machine moves both alike:
//   - a play frame in each kind of zone against three plain 320 by 240 blits (and, with
//     --all-zones, on every screen of every zone, the five slowest printed);
//   - the start-up (nothing to the first frame drawn) against one load of the font sheet;
//   - the peak memory of a 2,000-frame replay with music, from the process's own counters.
// Repetitions come from the command line (--benchmark_repetitions). One build
// per program from this source (bench_draw is tidemere's), with the program's
// places in <program>/BenchProgram.cpp.
#include "Audio.h"
#include "BenchProgram.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Picture.h"
#include "Programme.h"
#include "Projectile.h"
#include "Replay.h"
#include "Session.h"
#include "Shell.h"
#include "Snipe.h"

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

// The map's size in pixels (0 by 0 without a map).
long mapSize(int zone, long& w, long& h) {
    std::ifstream in("data/map/carte" + std::to_string(zone) + ".map");
    w = h = 0;
    return (in >> w >> h) ? w * h : 0;
}

// The middle of the outdoor zone whose map covers the most pixels; zone 0 without data.
Lieu plusGrandeZone() {
    Lieu best{0, 0, 0};
    long bestSize = 0;
    for (int zone = 1; zone <= derniereZone(); zone++) {
        long w, h;
        if (isDehors(zone) && mapSize(zone, w, h) > bestSize) {
            bestSize = w * h;
            best = {zone, static_cast<int>(w / 2), static_cast<int>(h / 2)};
        }
    }
    return best;
}

// The game on a true-colour screen, placed at will, with its sound as main
// gives it (brenmoor's play plays its sounds unchecked), and the reference: a
// plain full-screen picture.
class Banc {
  public:
    Banc() {
        videoUp();
        screen = SDL_GetVideoSurface();
        audio.reset(new Audio());
        jeu.reset(new Jeu(audio.get()));
        jeu->init(1);
        jeu->setText(false);
        plain = surface320();
        SDL_FillRect(plain, nullptr, SDL_MapRGB(plain->format, 10, 200, 30));
    }
    ~Banc() {
        SDL_FreeSurface(plain);
        jeu.reset();
        audio.reset();
        SDL_Quit();
    }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    // The hero at the place, any text of the arrival closed, and a few frames
    // drawn so the actors are under way.
    void place(const Lieu& l) {
        entre(*jeu, l);
        for (int i = 0; i < 5; i++)
            frame();
    }

    // One block: n play frames, then n triple blits; each in seconds per frame.
    void bloc(int n, Paired& p) {
        Clock::time_point t = Clock::now();
        for (int i = 0; i < n; i++)
            frame();
        double f = secondsSince(t) / n;
        t = Clock::now();
        for (int i = 0; i < n; i++)
            for (int k = 0; k < 3; k++) {
                SDL_Rect d = {0, 0, 0, 0};
                SDL_BlitSurface(plain, nullptr, screen, &d);
            }
        p.add(f, secondsSince(t) / n);
    }

    // Enemies on screen, aimed shots and projectiles; whether a boss is among them.
    int acteurs(bool& boss) {
        int n = 0;
        boss = false;
        const int x0 = jeu->getPhg(0), y0 = jeu->getPhg(1);
        for (Listable* l = jeu->getEnnemi()->getSuivant(); l; l = l->getSuivant()) {
            Ennemi* e = static_cast<Ennemi*>(l);
            if (e->getX() >= x0 && e->getX() < x0 + 320 && e->getY() >= y0 && e->getY() < y0 + 240) {
                n++;
                boss = boss || isBoss(*e);
            }
        }
        for (Listable* s = jeu->getSnipe()->getSuivant(); s; s = s->getSuivant())
            n++;
        for (Listable* s = jeu->getProjectile()->getSuivant(); s; s = s->getSuivant())
            n++;
        return n;
    }

  private:
    // A text opened by the place would stop the actors: play goes on instead.
    void frame() {
        if (jeu->getText()) {
            jeu->setText(false);
            jeu->setStop(false);
        }
        jeu->draw(screen);
    }

    SDL_Surface* screen = nullptr;
    SDL_Surface* plain = nullptr;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Jeu> jeu;
};

// Each iteration is one block: a run of play frames at the place, then a run
// of triple blits of the same length. The time reported is the block's; the
// counters give one frame, three blits and their ratio (medians over the blocks).
// Zone 0 stands for the middle of the largest outdoor zone.
void BM_PlayFrameVsThreeBlits(benchmark::State& state, Lieu l) {
    const int perBlock = 20;
    if (l.zone == 0) l = plusGrandeZone();
    long w, h;
    if (l.zone == 0 || mapSize(l.zone, w, h) == 0) {
        state.SkipWithError("no placeholder data: build the data set first");
        return;
    }
    Banc banc;
    banc.place(l);
    Paired p;
    for (auto _ : state) {
        const size_t k = p.figure.size();
        banc.bloc(perBlock, p);
        state.SetIterationTime((p.figure[k] + p.reference[k]) * perBlock);
    }
    p.report(state, "frame_us", "three_blits_us", 1e6);
    state.SetLabel("zone " + std::to_string(l.zone) + ", target ratio <= 1.5");
}

struct Mesure {
    Lieu lieu;
    double ratio, frame, blits;
    int acteurs;
    bool boss;
};

Mesure mesure(Banc& banc, const Lieu& l, int blocs, int perBlock) {
    Paired p;
    for (int b = 0; b < blocs; b++)
        banc.bloc(perBlock, p);
    bool boss;
    const int n = banc.acteurs(boss);
    return {l, median(p.ratio), median(p.figure), median(p.reference), n, boss};
}

// Every screen of every zone, the hero in the middle of each 320 by 240 screen
// of the map: a short look at each, then the slowest looked at longer so their
// figures hold. Prints the five slowest and the busiest screen; fails when one
// is above the target.
int walkAllZones() {
    const double target = 1.5;
    std::vector<Lieu> lieux;
    for (int zone = 1; zone <= derniereZone(); zone++) {
        long w, h;
        mapSize(zone, w, h);
        for (long y = 0; y + 240 <= h; y += 240)
            for (long x = 0; x + 320 <= w; x += 320)
                lieux.push_back({zone, static_cast<int>(x + 152), static_cast<int>(y + 112)});
    }
    if (lieux.empty()) {
        std::fprintf(stderr, "no placeholder data: build the data set first\n");
        return 1;
    }
    Banc banc;
    std::vector<Mesure> m;
    for (const Lieu& l : lieux) {
        banc.place(l);
        m.push_back(mesure(banc, l, 3, 4));
    }
    auto plusLent = [](const Mesure& a, const Mesure& b) { return a.ratio > b.ratio; };
    std::sort(m.begin(), m.end(), plusLent);
    const size_t revus = std::min<size_t>(m.size(), 20);
    for (size_t i = 0; i < revus; i++) {
        banc.place(m[i].lieu);
        m[i] = mesure(banc, m[i].lieu, 21, 20);
    }
    std::sort(m.begin(), m.begin() + revus, plusLent);
    const Mesure *busiest = &m[0], *boss = nullptr;
    for (const Mesure& x : m) {
        if (x.acteurs > busiest->acteurs) busiest = &x;
        if (x.boss && (!boss || x.acteurs > boss->acteurs)) boss = &x;
    }
    std::printf("%s: %zu screens of every zone, each frame against three plain full-screen "
                "blits\n",
                kNomProgramme, m.size());
    std::printf("five slowest (target ratio <= %.1f):\n", target);
    for (size_t i = 0; i < std::min<size_t>(5, m.size()); i++)
        std::printf("  zone %3d at (%4d, %4d): ratio %.2f, frame %.1f us, three blits %.1f us\n",
                    m[i].lieu.zone, m[i].lieu.x, m[i].lieu.y, m[i].ratio, m[i].frame * 1e6,
                    m[i].blits * 1e6);
    std::printf("busiest screen: zone %d at (%d, %d), %d actors, ratio %.2f\n",
                busiest->lieu.zone, busiest->lieu.x, busiest->lieu.y, busiest->acteurs,
                busiest->ratio);
    if (boss)
        std::printf("busiest boss screen: zone %d at (%d, %d), %d actors, ratio %.2f\n",
                    boss->lieu.zone, boss->lieu.x, boss->lieu.y, boss->acteurs, boss->ratio);
    return m[0].ratio <= target ? 0 : 2;
}

// Each iteration: the game started as main starts it, up to its first frame
// drawn and flipped; then the font sheet loaded once.
void BM_StartUpVsFontLoad(benchmark::State& state) {
    Paired p;
    for (auto _ : state) {
        Clock::time_point t = Clock::now();
        GameObjects g = startUp();
        runFrame(g);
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
    state.SetLabel("2,000 frames with music, target peak <= 28 MB");
}

} // namespace

int main(int argc, char** argv) {
    // Run beside the program's data unless started from such a folder.
    if (access("data/map", F_OK) != 0 && chdir(BENCH_RUN_DIR) != 0)
        std::fprintf(stderr, "no data/ here nor in %s\n", BENCH_RUN_DIR);
    useHeadlessDrivers();
    for (int i = 1; i < argc; i++)
        if (std::string(argv[i]) == "--all-zones") return walkAllZones();
    for (const LieuNomme& l : lieuxMesures())
        benchmark::RegisterBenchmark((std::string("BM_PlayFrameVsThreeBlits/") + l.nom).c_str(),
                                     BM_PlayFrameVsThreeBlits, l.lieu)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_StartUpVsFontLoad", BM_StartUpVsFontLoad)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PeakMemory2000Frames", BM_PeakMemory2000Frames)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
