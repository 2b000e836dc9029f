#ifndef TOOLS_REPLAY_SESSION_H
#define TOOLS_REPLAY_SESSION_H

#include "Clock.h"
#include "Keyboard.h"

#include <SDL.h>
#include <functional>
#include <string>
#include <vector>

struct Replay;
class Joueur;

// A clock that moves only by the waits of the frame loop, so every frame of a
// replay lasts 20 ms of game time whatever the machine.
class ReplayClock : public Clock {
  public:
    uint32_t ticks() override { return now; }
    void delay(uint32_t ms) override { now += ms; }

  private:
    uint32_t now = 0;
};

// A private working folder: the run folder's data (linked, read only) with an
// empty save folder, so a replay never sees nor changes the player's saves.
class WorkFolder {
  public:
    explicit WorkFolder(const std::string& runDir);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    bool ok() const { return made; }
    const std::string& path() const { return root; }

  private:
    std::string root, previous;
    bool made = false;
};

// Headless set-up: SDL's dummy drivers, MIDI through the small patch set.
void useHeadlessDrivers();

// Writes a slot file that puts the hero at (x, y) of the zone, with the
// hero's own save code, holding what the program's kit gives him ("" for
// nothing); false, said on stderr, when the program has no such kit or the
// file cannot be written. Run inside a working folder.
bool writePlacedSlot(const std::string& path, int zone, int x, int y, const std::string& kit = "");

// The game built as main builds it, on the replay clock with seeded draws,
// stepped one frame at a time with given keys held.
class Session {
  public:
    Session(unsigned seed);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One frame of the main loop with exactly these keys down; the result of
    // the frame (-1 once the game has asked to end).
    int step(const std::vector<SDLKey>& held);
    // Taps RETURN until play starts; false when it does not within the bound.
    bool enterPlay(int maxFrames = 6000);

    // Called around every frame: (frame, true) before it, (frame, false) after.
    std::function<void(int, bool)> watch;

    int frame() const { return frames; }
    bool ended() const { return quit; }
    int mode() const;
    Joueur* hero() const;
    // frame, mode, zone, hero position, facing, animation, life, purses,
    // progress and a hash of the screen.
    std::string digest() const;

  private:
    ReplayClock clock;
    GameObjects g;
    std::vector<SDLKey> down;
    uint32_t t0 = 0;
    int frames = 0;
    bool quit = false;
};

// Plays a replay from its start point in a private working folder beside the
// run folder's data. digests gets a line for every N-th frame whose state
// differs from the last line's, and an "end" line.
bool playReplay(const std::string& runDir, const Replay& replay, const std::string& replayDir,
                std::vector<std::string>& digests,
                const std::function<void(int, bool)>& watch = nullptr);

// The process's peak resident memory so far (VmHWM), in kB; -1 when unknown.
long peakMemoryKb();

// The frame number of a digest line ("frame N ..." or "end frame N ..."), -1 if none.
int digestFrame(const std::string& line);

#endif
