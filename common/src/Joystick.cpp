/*
 * Reads the stick through a replaceable port, SDL's by default. With that port, open must succeed
 * before readStick gives anything but zeros.
 */
#include "Joystick.h"

namespace {

class SdlJoystickPort : public JoystickPort {
  public:
    bool open() override {
        if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) return false;
        // A repeated call keeps the joystick already open, and one made after a failure tries
        // again.
        if (!joystick && SDL_NumJoysticks() > 0) joystick = SDL_JoystickOpen(0);
        return joystick != nullptr;
    }

    void readStick(Sint16& x, Sint16& y) override {
        x = y = 0;
        if (!joystick) return;
        // Refreshes the axes without relying on the event loop.
        SDL_JoystickUpdate();
        x = SDL_JoystickGetAxis(joystick, 0);
        y = SDL_JoystickGetAxis(joystick, 1);
    }

  private:
    SDL_Joystick* joystick = nullptr;
};

SdlJoystickPort sdlPort;
JoystickPort* current = &sdlPort;

} // namespace

JoystickPort& joystickPort() { return *current; }

void setJoystickPort(JoystickPort* port) { current = port ? port : &sdlPort; }
