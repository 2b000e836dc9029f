#include "ModeDrawers.h"

#include "Audio.h"
#include "Generique.h"
#include "Keyboard.h"

void drawMode(const GameObjects& g, int mode) {
    const Table<Dessin> parMode = dessinsParMode();
    if (mode < 0 || mode >= parMode.count) return;
    for (const Dessinateur& d : dessinateurs())
        if (d.dessin == parMode[mode]) {
            d.draw(g);
            return;
        }
}

void drawGenerique(const GameObjects& g) {
    g.generique->draw(g.screen);
}

void drawSelection(const GameObjects& g) {
    g.generique->drawSelection(g.screen, g.keyboard->getLigne(), g.keyboard->getColonne());
}

void drawOption(const GameObjects& g) {
    g.generique->drawOption(g.screen, g.keyboard->getLigneOption(), g.audio->getVolume() / 8,
                            g.audio->getVolson() / 8);
}
