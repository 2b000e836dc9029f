#ifndef SHELL_H
#define SHELL_H

#include "Battery.h"

#include <SDL.h>
#include <vector>

class Jeu;
struct GameObjects; // each program's: the objects main owns (its Keyboard.h)

// The shell around a program's mode machine: the window, the joystick and
// stick translation, the battery mark and the frame's end and pacing.
enum DPADDir { DPAD_UP = 0, DPAD_DOWN = 1, DPAD_LEFT = 2, DPAD_RIGHT = 3 };

extern bool tavik_batteryLow;
extern Uint32 tavik_batteryTicks;
extern int tavik_batteryBlink;
extern int DPADCounters[4];
extern std::vector<SDLKey> fakeKeypresses;

// Starts video and opens the program's window (title, icon, no cursor, the
// 320 by 240 mode); a failed start ends the program.
SDL_Surface* init(bool* etire);
// Reads the battery device at most once a minute.
void tavik_checkBattery(const char* device = kBatteryDevice);
// Steps the "BATT" blink of a low-battery frame: true when the mark shows.
bool tavik_blinkShown();
// Returns the event to handle, or nullptr when it was consumed or translated.
SDL_Event* eventFilter(Jeu* jeu, SDL_Event* event);
void pushKeyboardEvent(SDLKey key, bool down);
void doDPAD(DPADDir dir, bool down);
void PushAnalogEvent(int button, bool down);
// The Select combination on a D-pad direction's press or release: true when
// it sent the direction's shortcut key instead of the arrow.
bool selectCombo(int dir, bool down);
// 0 none, 1 Select held, 2 to 5 a shortcut key held (Up, Left, Down, Right).
int selectComboState();
void UpdateAnalog();
// Back to the state before start-up (tests run many shells in one process).
void resetShell();

// What every frame does once its screen is drawn: the key overlay while it is
// shown, the "BATT" mark, the flip and the battery check.
void finishFrame(Jeu* jeu, SDL_Surface* screen);
// Waits until 20 ms have passed since the reference, then takes the reference
// again (a slow frame is not made up for).
void paceFrame(Uint32& reference);

// One frame without the pacing: input, the current mode's screen, then
// finishFrame. Returns the input step's result (-1 ends the program).
int runFrame(const GameObjects& g);

// main's start-up after the seeding, up to the logo screen; and its shutdown.
// Shared with the headless replay driver.
GameObjects startUp();
void shutDown(GameObjects& g);
// The start-up's and the shutdown's own steps of each program: the input
// controller and the screens it owns besides the front end's (made once the
// audio and Jeu exist, before Generique), and their deletion (before Generique's).
void createOwnObjects(GameObjects& g, bool etire);
void deleteOwnObjects(GameObjects& g);

// The whole run from main. Outside its run folder (no data/ below the working
// folder) the program says so in one line and returns 1, opening no window.
int runProgram();

#endif
