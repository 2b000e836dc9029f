// Cost of one in-game frame on the largest outdoor zone, beside the cost of
// one plain full-screen blit, so the ratio stays meaningful on a busy machine.
#include "Jeu.h"
#include "Joueur.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

SDL_Surface* surface320() {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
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

void BM_JeuDraw(benchmark::State& state) {
    const Zone z = plusGrandeZone();
    if (z.zone == 0) {
        state.SkipWithError("no placeholder data: build the data set first");
        return;
    }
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
    SDL_Surface* ecran = surface320();
    for (auto _ : state) {
        jeu->draw(ecran);
        benchmark::ClobberMemory();
    }
    state.SetLabel("zone " + std::to_string(z.zone));
    SDL_FreeSurface(ecran);
}

void BM_Blit320x240(benchmark::State& state) {
    SDL_Surface* src = surface320();
    SDL_Surface* ecran = surface320();
    SDL_FillRect(src, nullptr, SDL_MapRGB(src->format, 10, 200, 30));
    for (auto _ : state) {
        SDL_Rect dst = {0, 0, 0, 0};
        SDL_BlitSurface(src, nullptr, ecran, &dst);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(ecran);
}

BENCHMARK(BM_JeuDraw)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Blit320x240)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // Run beside the program's data unless started from such a folder.
    if (access("data/map", F_OK) != 0 && chdir(TIDEMERE_RUN_DIR) != 0)
        std::fprintf(stderr, "no data/ here nor in %s\n", TIDEMERE_RUN_DIR);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
