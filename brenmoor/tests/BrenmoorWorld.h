#ifndef BRENMOOR_WORLD_H
#define BRENMOOR_WORLD_H

#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "TempDataDir.h"

#include <SDL.h>
#include <cstring>
#include <filesystem>
#include <memory>

// The objects brenmoor's main owns, in a run folder "brenmoor" of its own with
// the third program's folder "cdr" beside it.
struct BrenmoorWorld {
    TempDataDir dir;
    bool enDossier = entre();
    Audio audio;
    Jeu jeu{&audio};
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<Generique> generique;

    explicit BrenmoorWorld(bool now = true) {
        if (now) build();
    }
    ~BrenmoorWorld() {
        jeu.setKeyboard(nullptr);
        jeu.setGenerique(nullptr);
    }
    void build(int mode = 2) {
        keyboard.reset(new Keyboard(&jeu, nullptr, nullptr, nullptr, mode));
        jeu.setKeyboard(keyboard.get());
        generique.reset(new Generique(&jeu));
        jeu.setGenerique(generique.get());
    }
    // Paths below the temporary folder: "brenmoor/..." or "cdr/...".
    static std::string propre(const std::string& p) { return "brenmoor/" + p; }

  private:
    bool entre() {
        std::filesystem::create_directories(dir.path() + "/brenmoor/data/save");
        std::filesystem::current_path(dir.path() + "/brenmoor");
        return true;
    }
};

inline SDL_Event keyEvent(SDLKey key, bool down, SDLMod mod = KMOD_NONE) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

#endif
