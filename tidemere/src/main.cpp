#include "Audio.h"
#include "Carte.h"
#include "Clock.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joystick.h"
#include "Keyboard.h"
#include "Picture.h"
#include "Poissons.h"
#include "Random.h"
#include "TavikKeyboard.h"

#include <SDL.h>
#include <ctime>

int main(int, char**) {
    seedRandom(static_cast<unsigned>(std::time(nullptr)));
    bool etire = false;
    SDL_Surface* screen = init(&etire);
    SDL_WM_SetCaption("Aurelin", nullptr);
    // A missing icon leaves the window without one.
    if (SDL_Surface* icon = loadBmpOrNull("data/images/logos/flute.ico")) {
        SDL_SetColorKey(icon, SDL_SRCCOLORKEY, SDL_MapRGB(icon->format, 0, 0, 0));
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon); // the window keeps its own copy
    }
    SDL_ShowCursor(SDL_DISABLE);
    joystickPort().open();
    addTavikKeys(gTavikKeyboard);

    Audio* audio = new Audio();
    Jeu* jeu = new Jeu(audio);
    Carte* carte = new Carte(jeu);
    Encyclopedie* encyclopedie = new Encyclopedie(jeu);
    Poissons* poissons = new Poissons(jeu);
    Keyboard* keyboard = new Keyboard(jeu, carte, encyclopedie, poissons, screen, 2, etire);
    jeu->setKeyboard(keyboard);
    Generique* generique = new Generique(jeu);
    jeu->setGenerique(generique);
    generique->initLogo();

    Uint32 t0 = clockTicks();
    int r = 0;
    while (r != -1) {
        r = runFrame(screen, jeu, keyboard, carte, encyclopedie, poissons);
        Uint32 now = clockTicks();
        if (now < t0 + 20) clockDelay(t0 + 20 - now);
        t0 = clockTicks();
    }

    delete poissons;
    delete encyclopedie;
    delete generique;
    delete keyboard;
    delete carte;
    delete jeu;
    delete audio;
    SDL_ShowCursor(SDL_ENABLE);
    SDL_Quit();
    return 0;
}
