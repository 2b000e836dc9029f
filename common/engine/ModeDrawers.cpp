/*
 * Turns a mode number into a screen in two steps: the program's table gives the kind of screen for
 * the mode, then the drawer registered for that kind is called. The shared drawers pass the
 * keyboard's cursor positions and the audio volumes to the screen code, and keep no state of their
 * own. Adding a shared kind takes a drawer and an entry in the list.
 */
#include "ModeDrawers.h"

#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"

namespace {

// The kinds of screen every program draws alike.
const Dessinateur kDessinateurs[] = {
    {D_JEU, drawJeu},
    {D_GENERIQUE, drawGenerique},
    {D_SELECTION, drawSelection},
    {D_OPTION, drawOption},
    {D_CHARGER, drawCharger},
    {D_INTRO, drawIntro},
    {D_EFFACER_SAVE, drawEffacerSave},
    {D_DEBUT, drawDebut},
    {D_FIN, drawFin},
    {D_RECORD, drawRecord},
    {D_EFFACER, drawEffacer},
};

} // namespace

void drawMode(const GameObjects& g, int mode) {
    const Table<Dessin> parMode = dessinsParMode();
    if (mode < 0 || mode >= parMode.count) return;
    // The shared list is searched first, so a program's own drawer for a kind already in it would
    // never be reached.
    for (Table<Dessinateur> t : {tableOf(kDessinateurs), dessinateursPropres()})
        for (const Dessinateur& d : t)
            if (d.dessin == parMode[mode]) {
                // The first match ends the search, so one call runs at most one drawer.
                d.draw(g);
                return;
            }
}

void drawJeu(const GameObjects& g) {
    g.jeu->draw(g.screen);
}

void drawGenerique(const GameObjects& g) {
    g.generique->draw(g.screen);
}

void drawSelection(const GameObjects& g) {
    g.generique->drawSelection(g.screen, g.keyboard->getLigne(), g.keyboard->getColonne());
}

void drawOption(const GameObjects& g) {
    // Volumes are passed in steps of 8: 64 becomes 8.
    g.generique->drawOption(g.screen, g.keyboard->getLigneOption(), g.audio->getVolume() / 8,
                            g.audio->getVolson() / 8);
}

void drawCharger(const GameObjects& g) {
    g.generique->drawCharger(g.screen, g.keyboard->getLigne(), g.keyboard->getLigneVal());
}

void drawIntro(const GameObjects& g) {
    g.generique->drawIntro(g.screen, g.keyboard->getIntro());
}

void drawEffacerSave(const GameObjects& g) {
    // Reads the same two cursor values as drawCharger.
    g.generique->drawEffacerSave(g.screen, g.keyboard->getLigne(), g.keyboard->getLigneVal());
}

void drawDebut(const GameObjects& g) {
    g.generique->drawDebut(g.screen);
}

void drawFin(const GameObjects& g) {
    g.generique->drawFin(g.screen);
}

void drawRecord(const GameObjects& g) {
    g.generique->drawRecord(g.screen, g.keyboard->getLigneRecord(), g.keyboard->getColonneRecord());
}

void drawEffacer(const GameObjects& g) {
    g.generique->drawEffacer(g.screen, g.keyboard->getLigneVal());
}
