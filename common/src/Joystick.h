#ifndef COMMON_JOYSTICK_H
#define COMMON_JOYSTICK_H

#include <SDL.h>

// Access to the console's controls as joystick 0. Without a joystick the stick
// reads as centred and only keyboard keys arrive. Tests install their own port
// to move the stick.
class JoystickPort {
  public:
    virtual ~JoystickPort() = default;
    // Opens joystick 0 when present; false when there is none.
    virtual bool open() = 0;
    // Refreshes the joystick state and reads the stick (axes 0 and 1).
    virtual void readStick(Sint16& x, Sint16& y) = 0;
};

JoystickPort& joystickPort();

// Installs another port; nullptr goes back to SDL's. The caller keeps ownership.
void setJoystickPort(JoystickPort* port);

#endif
