#ifndef TAVIKKEYBOARD_H
#define TAVIKKEYBOARD_H

#include "Table.h"

#include <SDL.h>
#include <string>
#include <vector>

class Jeu;

// The on-screen key overlay: a grid of labelled keys, one of them selected,
// that sends its key when the overlay closes.
class TavikKeyboard {
  public:
    struct Key {
        SDLKey key;
        std::string label;
        bool selected;
        SDL_Rect rect;
        void draw(Jeu* jeu, SDL_Surface* screen);
    };

    TavikKeyboard();

    void addKey(SDLKey key, const std::string& label);
    void setActive(bool a) { active = a; }
    bool getActive() const { return active; }
    void setCurrentKey(int i);
    int getCurrentKey() const { return currentKey; }
    SDLKey getKey() const;
    int handleSDLEvent(const SDL_Event& event);
    void draw(Jeu* jeu, SDL_Surface* screen);

    const std::vector<Key>& getKeys() const { return keyList; }
    // Back to the state at construction (tests build many shells in one process).
    void reset();

  private:
    bool active;
    SDL_Rect area;
    int currentKey;
    std::vector<Key> keyList;
    int nextX, nextY;
};

extern TavikKeyboard gTavikKeyboard;
extern int blinkTicks;

struct OverlayKey {
    SDLKey key;
    const char* label; // "" for a blank key that sends nothing
};
// The program's overlay keys after "(Close)", in their order.
Table<OverlayKey> overlayKeys();

// Adds the overlay keys after "(Close)", in their fixed order.
void addTavikKeys(TavikKeyboard& k);

#endif
