/*
 * Keeps a grid of keys filled column by column, moves the selection with the arrow keys and draws
 * the result. The position in keyList is also the grid position, column * 7 + row, so addKey's
 * layout and handleSDLEvent's arithmetic must agree.
 */
#include "TavikKeyboard.h"

#include "Jeu.h"

TavikKeyboard gTavikKeyboard;
int blinkTicks = 0;

namespace {

const int kKeyW = 90;
const int kKeyH = 24;
const int kColumns = 3;
const int kRows = 7;

} // namespace

TavikKeyboard::TavikKeyboard() {
    reset();
}

void TavikKeyboard::reset() {
    active = false;
    area = {16, 16, 288, 208};
    currentKey = 0;
    // The list is emptied before "(Close)" is added, which keeps that key at index 0. It can be
    // selected only once it exists.
    keyList.clear();
    nextX = 20;
    nextY = area.y + 4;
    addKey(SDLK_UNKNOWN, "(Close)");
    setCurrentKey(0);
}

void TavikKeyboard::addKey(SDLKey key, const std::string& label) {
    Key k;
    k.key = key;
    k.label = label;
    k.selected = false;
    k.rect = {(Sint16)nextX, (Sint16)nextY, kKeyW, kKeyH};
    keyList.push_back(k);
    nextY += 28;
    // Rows start at y = 20 and step by 28, so the seventh is at 188 and the next, 216, opens a new
    // column. This is where kRows = 7 comes from.
    if (nextY > 195) {
        nextY = area.y + 4;
        nextX += 94;
    }
}

void TavikKeyboard::setCurrentKey(int i) {
    // An index outside the list leaves the selection as it was.
    if (i < 0 || i >= (int)keyList.size()) return;
    if (currentKey >= 0 && currentKey < (int)keyList.size()) keyList[currentKey].selected = false;
    keyList[i].selected = true;
    currentKey = i;
}

SDLKey TavikKeyboard::getKey() const {
    if (currentKey < 0 || currentKey >= (int)keyList.size()) return SDLK_UNKNOWN;
    return keyList[currentKey].key;
}

int TavikKeyboard::handleSDLEvent(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return 0;
    int column = currentKey / kRows;
    int row = currentKey % kRows;
    switch (event.key.keysym.sym) {
    case SDLK_UP:
        row--;
        break;
    case SDLK_DOWN:
        row++;
        break;
    case SDLK_RIGHT:
        column++;
        break;
    case SDLK_LEFT:
        column--;
        break;
    default:
        return 0;
    }
    if (column < 0) column = kColumns - 1;
    if (column >= kColumns) column = 0;
    if (row < 0) row = kRows - 1;
    if (row >= kRows) row = 0;
    int index = column * kRows + row;
    // The last column may be partly filled. With 16 keys, Down from index 15 asks for 16 and stays
    // on 15.
    if (index >= (int)keyList.size()) index = (int)keyList.size() - 1;
    setCurrentKey(index);
    return 1;
}

void TavikKeyboard::draw(Jeu* jeu, SDL_Surface* screen) {
    blinkTicks++;
    for (Key& k : keyList)
        k.draw(jeu, screen);
}

void TavikKeyboard::Key::draw(Jeu* jeu, SDL_Surface* screen) {
    // The selected key's plate blinks every 8 draws while its label stays. SDL_FillRect may clip
    // the rectangle it is given, hence the copy.
    if (!selected || (blinkTicks & 8)) {
        SDL_Rect r = rect;
        SDL_FillRect(screen, &r, SDL_MapRGB(screen->format, 255, 160, 0));
    }
    jeu->affiche(screen, label, rect.x + 4, rect.y + 4);
}

void addTavikKeys(TavikKeyboard& k) {
    for (const OverlayKey& o : overlayKeys())
        k.addKey(o.key, o.label);
}
