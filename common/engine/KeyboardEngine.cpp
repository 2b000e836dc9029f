#include "KeyboardEngine.h"

#include "Audio.h"
#include "BinaryFile.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "Programme.h"
#include "Shell.h"
#include "TavikKeyboard.h"

#include <vector>

static_assert(kRangPropre + 3 == kNbRangs, "the program's own rank flags come last");

// ---- input step

int Keyboard::gererClavier() {
    for (SDLKey k : fakeKeypresses)
        pushKeyboardEvent(k, false);
    fakeKeypresses.clear();

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        SDL_Event* e = eventFilter(jeu, &event);
        if (!e) continue;
        if (gTavikKeyboard.getActive() && gTavikKeyboard.handleSDLEvent(*e) == 1) continue;
        switch (e->type) {
        case SDL_KEYUP:
            if (e->key.keysym.sym < NB_KEYS) keyState[e->key.keysym.sym] = 0;
            break;
        case SDL_QUIT:
            return -1;
        case SDL_KEYDOWN:
            if (e->key.keysym.sym < NB_KEYS) keyState[e->key.keysym.sym] = 1;
            if (pollKey(*e) == -1) return -1;
            break;
        default:
            break;
        }
    }
    pollKeys(keyState);
    return 0;
}

std::vector<int> withDigitKeys(std::vector<int> keys) {
    for (int k = SDLK_1; k <= SDLK_9; k++)
        keys.push_back(k);
    for (int k = SDLK_KP1; k <= SDLK_KP9; k++)
        keys.push_back(k);
    return keys;
}

// ---- system file

void Keyboard::saveP() {
    Audio* audio = jeu->getAudio();
    BinaryWriter w;
    w.putInt32(audio->getVolume());
    w.putInt32(audio->getVolson());
    w.putInt32(temps);
    for (int i = kRangPropre; i < kNbRangs; i++)
        w.putInt32(rang[i]);
    writeFileAtomically(kSystemFile, w.bytes());
}

void Keyboard::loadP() {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(kSystemFile, bytes)) return;
    BinaryReader r(bytes);
    Audio* audio = jeu->getAudio();
    int v = 0;
    if (r.getInt32(v, 0, 64)) audio->setVolume(v);
    if (r.getInt32(v, 0, 64)) audio->setVolson(v);
    r.getInt32(temps);
    for (int i = kRangPropre; i < kNbRangs; i++)
        r.getInt32(rang[i]);
}

void Keyboard::loadOldP() {
    for (const SiblingFile& f : siblingSystemFiles()) {
        std::vector<uint8_t> bytes;
        if (!readWholeFile(f.path, bytes)) continue;
        BinaryReader r(bytes);
        if (!r.skip(12)) continue;
        for (int i = 0; i < 3; i++)
            r.getInt32(rang[f.firstRang + i]);
    }
}
