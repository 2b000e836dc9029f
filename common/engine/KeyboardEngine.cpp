/*
 * Drains the waiting SDL events into keyState, lets pollKey act at once on single presses, then
 * hands the table to pollKeys for the keys still held. A result of -1 ends the pump early, before
 * pollKeys runs. In the screen modes keyLatch makes one press count once. The volumes, best time
 * and rank flags are saved and loaded in one fixed order that both sides must share.
 */
#include "KeyboardEngine.h"

#include "Audio.h"
#include "BinaryFile.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Programme.h"
#include "Shell.h"
#include "TavikKeyboard.h"

#include <vector>

// saveP and loadP run from kRangPropre to kNbRangs, so this keeps the file at three flags after
// its three other integers.
static_assert(kRangPropre + 3 == kNbRangs, "the program's own rank flags come last");

namespace {

// The first help page's mode, and the sound of a screen opening.
const int kModeAide = 17;
const int kSonOuvre = 1;

} // namespace

// ---- input step

int Keyboard::gererClavier() {
    for (SDLKey k : fakeKeypresses)
        pushKeyboardEvent(k, false);
    fakeKeypresses.clear();

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        SDL_Event* e = eventFilter(jeu, &event);
        if (!e) continue;
        // An event taken here reaches neither keyState nor pollKey.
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

bool held(const Uint8* keys, int k) {
    return k >= 0 && k < Keyboard::NB_KEYS && keys[k];
}

int tourne(int r, int d, int n) {
    // Adding n first keeps a step up from row 0 from going negative: with n 4, 0 - 1 + 4 gives 3.
    return (r + d + n) % n;
}

bool echapQuitte(int mode) {
    if (mode < 0 || mode >= kNbModes) return kEchapHorsModes;
    return kEchapQuitte[mode];
}

int Keyboard::pollKey(const SDL_Event& event) {
    SDLKey sym = event.key.keysym.sym;
    if (sym == SDLK_F1) {
        if (mode == 0) {
            mode = kModeAide;
            jeu->getGenerique()->initAide(0);
            jeu->getAudio()->playSound(kSonOuvre);
        }
    } else if (sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT)) {
        return -1;
    } else if (sym == SDLK_ESCAPE) {
        if (echapQuitte(mode)) return -1;
        Joueur* joueur = jeu->getJoueur();
        // The text opens only in running play with a living, free hero.
        if (mode == 0 && !jeu->getStop() && joueur && !joueur->getImmo() && joueur->getVie() > 0)
            jeu->ecrit(kTexteEchap);
    }
    return 0;
}

bool Keyboard::latch(const Uint8* keys) {
    if (!keyLatch) return false;
    // The current mode's keys are read, so after a screen change the new screen's group decides
    // when the latch clears.
    for (int k : touchesDuMode(mode))
        if (held(keys, k)) return true;
    keyLatch = 0;
    return false;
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
    // With no readable file the present settings stay.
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
