/*
 * Turns joystick and stick input into keyboard events and runs the program from folder check to
 * shutdown. The stick is sampled in UpdateAnalog, which queues changes as button events. Those
 * reach eventFilter like real buttons, so pad and stick share DPADCounters and one path to the
 * arrow keys. runProgram calls startUp, repeats runFrame and paceFrame until the input step
 * returns -1, then calls shutDown.
 */
#include "Shell.h"

#include "Audio.h"
#include "Clock.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joystick.h"
#include "Keyboard.h"
#include "ModeDrawers.h"
#include "Picture.h"
#include "Programme.h"
#include "Random.h"
#include "TavikKeyboard.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

bool tavik_batteryLow = false;
Uint32 tavik_batteryTicks = 0;
int tavik_batteryBlink = 0;
// How many held buttons, real or from the stick, ask for each direction, indexed by DPADDir. Arrow
// keys follow the changes between 0 and 1.
int DPADCounters[4] = {0, 0, 0, 0};
// Keys pressed by closing the overlay. eventFilter queues no release for them, and notes them here
// instead.
std::vector<SDLKey> fakeKeypresses;

namespace {

const Uint32 kBatteryPeriod = 60000;
// Buttons 4, 5, 8 and 9. The test is for equality, so a further held button, or a pushed stick,
// keeps the chord from matching.
const Uint32 kQuitChord = (1u << 4) | (1u << 5) | (1u << 8) | (1u << 9);
const int kStickLimit = 16384;
const int kStickDiagonalX = 11585;

Uint32 buttons = 0;     // joystick buttons held, bit n for button n
Uint32 buttonsPrev = 0; // stick pseudo-buttons at the previous sample

// Select held with a D-pad direction sends a shortcut key instead of the
// arrow (kComboSelect): the state is 0 none, 1 Select held, else the
// direction's own, kept until that direction is released.
const int kSelectSeul = 1;
const struct {
    int etat;
    SDLKey key;
} kCombos[4] = {{2, SDLK_F1}, {4, SDLK_c}, {3, SDLK_p}, {5, SDLK_m}}; // by DPADDir
int comboState = 0;

// Joystick buttons that become one key each.
const struct {
    int button;
    SDLKey key;
} kButtonKeys[] = {
    {0, SDLK_z},     {1, SDLK_SPACE},  {2, SDLK_RETURN}, {3, SDLK_x},
    {4, SDLK_LCTRL}, {5, SDLK_LSHIFT}, {8, SDLK_ESCAPE},
};

// D-pad buttons 11 to 18 and the directions they hold (-1 none).
const struct {
    int button;
    int dir1, dir2;
} kDpadButtons[] = {
    {11, DPAD_UP, -1},          {12, DPAD_DOWN, -1},         {13, DPAD_LEFT, -1},
    {14, DPAD_RIGHT, -1},       {15, DPAD_UP, DPAD_LEFT},    {16, DPAD_UP, DPAD_RIGHT},
    {17, DPAD_DOWN, DPAD_LEFT}, {18, DPAD_DOWN, DPAD_RIGHT},
};

// Stick pseudo-buttons in the order their changes are sent. xSign -1 asks
// x < -xLimit, +1 asks x > xLimit, 0 no condition; ySign the same with kStickLimit.
const struct {
    int button;
    int xSign, xLimit, ySign;
} kStickButtons[] = {
    {13, -1, kStickLimit, 0},
    {14, 1, kStickLimit, 0},
    {11, 0, 0, -1},
    {12, 0, 0, 1},
    {16, 1, kStickDiagonalX, -1},
    {18, 1, kStickDiagonalX, 1},
    {17, -1, kStickDiagonalX, 1},
    {15, -1, kStickDiagonalX, -1},
};

SDL_Surface* setVideoMode() { return SDL_SetVideoMode(320, 240, 0, 0); }

// The program's name, twice: itself, and its run folder below build/run.
const char* const kHorsDossier =
    "%s: no data/ folder here: start the game from its run folder (build/run/%s)\n";

// Every picture, map and sound is read from data/ below the working folder.
bool inRunFolder() {
    struct stat st;
    // A plain file called data does not count, it must be a directory.
    return stat("data", &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

SDL_Surface* init(bool*) {
    if (SDL_Init(SDL_INIT_VIDEO) == -1) {
        std::printf("Could not load SDL : %s\n", SDL_GetError());
        std::exit(-1);
    }
    std::atexit(SDL_Quit);
    // The mode is set once, either here or after the caption and icon, as kModeAvantTitre decides.
    SDL_Surface* screen = kModeAvantTitre ? setVideoMode() : nullptr;
    SDL_WM_SetCaption(kTitreFenetre, nullptr);
    // A missing icon leaves the window without one.
    if (SDL_Surface* icon = loadBmpOrNull(kIconeFenetre)) {
        // Black pixels of the icon become transparent.
        SDL_SetColorKey(icon, SDL_SRCCOLORKEY, SDL_MapRGB(icon->format, 0, 0, 0));
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon); // the window keeps its own copy
    }
    SDL_ShowCursor(SDL_DISABLE);
    if (!kModeAvantTitre) screen = setVideoMode();
    return screen;
}

void tavik_checkBattery(const char* device) {
    Uint32 now = clockTicks();
    // The unsigned difference stays right when the tick counter wraps: from 4294960000 to 52704 is
    // 60000, so the device is read. With the last reading at 0 after a reset, the first one waits
    // for tick 60000.
    if (now - tavik_batteryTicks < kBatteryPeriod) return;
    tavik_batteryTicks = now;
    tavik_batteryLow = batteryIsLow(device);
}

bool tavik_blinkShown() {
    // Bit 16 of the call count gives 16 calls hidden, then 16 shown, starting hidden.
    return (tavik_batteryBlink++ & 16) != 0;
}

// Builds a key event without modifiers. SDL_PushEvent copies it into the queue, so a local
// variable is enough.
void pushKeyboardEvent(SDLKey key, bool down) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.which = 0;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = 0;
    e.key.keysym.sym = key;
    e.key.keysym.mod = KMOD_NONE;
    e.key.keysym.unicode = 0;
    SDL_PushEvent(&e);
}

// The caller must update DPADCounters first. If pad and stick both hold Up, the count goes 1, 2
// and only the first sends a press; on the way back 1, 0 only the last sends the release.
void doDPAD(DPADDir dir, bool down) {
    static const SDLKey keys[4] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
    if (down && DPADCounters[dir] == 1) pushKeyboardEvent(keys[dir], true);
    if (!down && DPADCounters[dir] == 0) pushKeyboardEvent(keys[dir], false);
}

void PushAnalogEvent(int button, bool down) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.which = 0;
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

// Compares the stick's present pseudo-buttons with the previous sample and queues an event for
// each difference. At x = -12000, y = -20000 buttons 11 and 15 are on: Up counts 2 and Left 1, so
// each arrow is pressed once.
void UpdateAnalog() {
    Sint16 x = 0, y = 0;
    joystickPort().readStick(x, y);
    Uint32 mask = 0;
    for (const auto& s : kStickButtons) {
        bool xOk = s.xSign == 0 || (s.xSign < 0 ? x < -s.xLimit : x > s.xLimit);
        bool yOk = s.ySign == 0 || (s.ySign < 0 ? y < -kStickLimit : y > kStickLimit);
        if (xOk && yOk) mask |= 1u << s.button;
    }
    if (mask != buttonsPrev)
        for (const auto& s : kStickButtons) {
            Uint32 bit = 1u << s.button;
            if ((mask & bit) != (buttonsPrev & bit)) PushAnalogEvent(s.button, (mask & bit) != 0);
        }
    // Stored after the loop, which needs the old mask to find the changes.
    buttonsPrev = mask;
}

// Select must be held alone for a press to match, so a second direction pressed during a shortcut
// sends its normal arrow. Select then Up gives state 2 and F1 down; releasing Select changes
// nothing, and releasing Up sends F1 up and returns to 0. Another shortcut then needs a new press
// of Select.
bool selectCombo(int dir, bool down) {
    const auto& c = kCombos[dir];
    if (down && comboState == kSelectSeul) {
        comboState = c.etat;
        pushKeyboardEvent(c.key, true);
        return true;
    }
    if (!down && comboState == c.etat) {
        comboState = 0;
        pushKeyboardEvent(c.key, false);
        return true;
    }
    return false;
}

int selectComboState() {
    return comboState;
}

SDL_Event* eventFilter(Jeu*, SDL_Event* event) {
    // A release whose press was not counted leaves -1. That sends no key, and the count is brought
    // back to 0 here at the next event.
    for (int& c : DPADCounters)
        if (c < 0) c = 0;
    // Done before the type test, so an event of any type samples the stick.
    UpdateAnalog();
    if (event->type != SDL_JOYBUTTONDOWN && event->type != SDL_JOYBUTTONUP) return event;

    int b = event->jbutton.button;
    bool down = event->type == SDL_JOYBUTTONDOWN;
    // The mask has 32 bits, and shifting by more than 31 would be undefined.
    if (b < 32) {
        if (down)
            buttons |= 1u << b;
        else
            buttons &= ~(1u << b);
    }
    if (buttons == kQuitChord) {
        SDL_Event quit;
        std::memset(&quit, 0, sizeof quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // The event that completes the chord is consumed, so its button sends no key.
        return nullptr;
    }

    for (const auto& k : kButtonKeys)
        if (k.button == b) {
            pushKeyboardEvent(k.key, down);
            return nullptr;
        }
    for (const auto& d : kDpadButtons)
        if (d.button == b) {
            int step = down ? 1 : -1;
            // Counted before the shortcut test, so press and release stay balanced even when a
            // shortcut replaces the arrow.
            DPADCounters[d.dir1] += step;
            if (d.dir2 >= 0) DPADCounters[d.dir2] += step;
            // Diagonal buttons have a second direction and are never taken as shortcuts.
            if (kComboSelect && d.dir2 < 0 && selectCombo(d.dir1, down)) return nullptr;
            doDPAD((DPADDir)d.dir1, down);
            if (d.dir2 >= 0) doDPAD((DPADDir)d.dir2, down);
            return nullptr;
        }
    if (b == 9 && kComboSelect) {
        // Select only moves between 0 and 1. While a shortcut is held, its direction's release
        // ends the state.
        if (down && comboState == 0) comboState = kSelectSeul;
        if (!down && comboState == kSelectSeul) comboState = 0;
    } else if (b == 9) {
        // The overlay shows while button 9 is held, and its release sends the selected key.
        // "(Close)" carries SDLK_UNKNOWN, so choosing it sends nothing.
        gTavikKeyboard.setActive(down);
        if (!down && gTavikKeyboard.getKey() != SDLK_UNKNOWN) {
            pushKeyboardEvent(gTavikKeyboard.getKey(), true);
            fakeKeypresses.push_back(gTavikKeyboard.getKey());
        }
    }
    return nullptr;
}

void resetShell() {
    tavik_batteryLow = false;
    tavik_batteryTicks = 0;
    tavik_batteryBlink = 0;
    for (int& c : DPADCounters)
        c = 0;
    fakeKeypresses.clear();
    buttons = 0;
    buttonsPrev = 0;
    comboState = 0;
    blinkTicks = 0;
    gTavikKeyboard.reset();
    addTavikKeys(gTavikKeyboard);
}

// Draws over the finished mode picture, so it must come before the flip. The blink advances only
// while the battery is low, and a new reading shows from the next frame.
void finishFrame(Jeu* jeu, SDL_Surface* screen) {
    if (gTavikKeyboard.getActive()) gTavikKeyboard.draw(jeu, screen);
    if (tavik_batteryLow && tavik_blinkShown()) jeu->affiche(screen, "BATT", 144, 220);
    SDL_Flip(screen);
    tavik_checkBattery();
}

// With a reference of 1000, a frame ending at 1012 waits 8 ms, while one ending at 1035 does not
// wait and the next is timed from 1035.
void paceFrame(Uint32& reference) {
    Uint32 now = clockTicks();
    if (now < reference + 20) clockDelay(reference + 20 - now);
    reference = clockTicks();
}

// Input runs first, so the mode drawn is the one it left. The frame is drawn even when the result
// is -1.
int runFrame(const GameObjects& g) {
    int r = g.keyboard->gererClavier();
    drawMode(g, g.keyboard->getMode());
    finishFrame(g.jeu, g.screen);
    return r;
}

// The order follows the dependencies: Jeu takes the audio, and createOwnObjects must fill
// g.keyboard before it is handed to Jeu. init ignores its argument, so etire stays false.
GameObjects startUp() {
    GameObjects g{};
    bool etire = false;
    g.screen = init(&etire);
    joystickPort().open();
    addTavikKeys(gTavikKeyboard);

    g.audio = new Audio();
    g.jeu = new Jeu(g.audio);
    createOwnObjects(g, etire);
    g.jeu->setKeyboard(g.keyboard);
    g.generique = new Generique(g.jeu);
    g.jeu->setGenerique(g.generique);
    g.generique->initLogo();
    return g;
}

// Deletes users before what they were built on, Generique before Jeu and Jeu before Audio. The
// screen is not freed here because SDL owns it.
void shutDown(GameObjects& g) {
    deleteOwnObjects(g);
    delete g.generique;
    // Each program builds its Keyboard in its own hook (the constructors differ).
    delete g.keyboard;
    delete g.jeu;
    delete g.audio;
    g = GameObjects{};
    SDL_ShowCursor(SDL_ENABLE);
    SDL_Quit();
}

int runProgram() {
    if (!inRunFolder()) {
        std::fprintf(stderr, kHorsDossier, kNomProgramme, kNomProgramme);
        return 1;
    }
    seedRandom(static_cast<unsigned>(std::time(nullptr)));
    GameObjects g = startUp();

    Uint32 t0 = clockTicks();
    int r = 0;
    while (r != -1) {
        r = runFrame(g);
        paceFrame(t0);
    }

    shutDown(g);
    return 0;
}
