#include "Audio.h"
#include "Clock.h"
#include "Joystick.h"
#include "Picture.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

SDL_Surface* init(bool* /*etire*/) {
    if (SDL_Init(SDL_INIT_VIDEO) == -1) {
        std::printf("Could not load SDL : %s\n", SDL_GetError());
        std::exit(-1);
    }
    std::atexit(SDL_Quit);
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 0, 0);
    SDL_WM_SetCaption("Aurelin", nullptr);
    if (SDL_Surface* icon = loadBmpOrNull("data/images/logos/flute.ico")) {
        SDL_SetColorKey(icon, SDL_SRCCOLORKEY, SDL_MapRGB(icon->format, 0, 0, 0));
        SDL_WM_SetIcon(icon, nullptr);
    }
    SDL_ShowCursor(SDL_DISABLE);
    return screen;
}

int main(int, char**) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    bool etire = false;
    SDL_Surface* screen = init(&etire);
    if (!screen) {
        std::printf("Could not load SDL : %s\n", SDL_GetError());
        return -1;
    }
    joystickPort().open();

    Audio* audio = new Audio();

    Uint32 t0 = clockTicks();
    bool fin = false;
    while (!fin) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) fin = true;
        SDL_FillRect(screen, nullptr, 0);
        SDL_Flip(screen);
        Uint32 now = clockTicks();
        if (now < t0 + 20) clockDelay(t0 + 20 - now);
        t0 = clockTicks();
    }

    delete audio;
    SDL_ShowCursor(SDL_ENABLE);
    SDL_Quit();
    return 0;
}
