#include "ModeTables.h"

#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "KeyboardEngine.h"

#include <SDL.h>

namespace {

const Dessin kDessinParMode[kNbModes] = {
    D_JEU,        D_GENERIQUE, D_GENERIQUE, D_GENERIQUE,    D_SELECTION,   D_RIEN,
    D_OPTION,     D_CHARGER,   D_INTRO,     D_EFFACER_SAVE, D_DEBUT,       D_FIN,
    D_CARTE,      D_ENCYCLOPEDIE, D_GENERIQUE, D_RECORD,    D_EFFACER,     D_GENERIQUE,
    D_GENERIQUE,  D_RECORD,    D_RECORD,    D_RECORD,       D_CARTE,
};

// The map comes with its screen.
const Dessinateur kDessinateurs[] = {
    {D_ENCYCLOPEDIE,
     [](const GameObjects& g) {
         if (g.encyclopedie) g.encyclopedie->draw(g.screen);
     }},
    {D_JEU, [](const GameObjects& g) { g.jeu->draw(g.screen); }},
    {D_GENERIQUE, drawGenerique},
    {D_SELECTION, drawSelection},
    {D_OPTION, drawOption},
    {D_CHARGER,
     [](const GameObjects& g) {
         g.generique->drawCharger(g.screen, g.keyboard->getLigne(), g.keyboard->getLigneVal());
     }},
    {D_INTRO, [](const GameObjects& g) { g.generique->drawIntro(g.screen, g.keyboard->getIntro()); }},
    {D_EFFACER_SAVE,
     [](const GameObjects& g) {
         g.generique->drawEffacerSave(g.screen, g.keyboard->getLigne(), g.keyboard->getLigneVal());
     }},
    {D_DEBUT, [](const GameObjects& g) { g.generique->drawDebut(g.screen); }},
    {D_FIN, [](const GameObjects& g) { g.generique->drawFin(g.screen); }},
    {D_RECORD,
     [](const GameObjects& g) {
         g.generique->drawRecord(g.screen, g.keyboard->getLigneRecord(),
                                 g.keyboard->getColonneRecord());
     }},
    {D_EFFACER,
     [](const GameObjects& g) { g.generique->drawEffacer(g.screen, g.keyboard->getLigneVal()); }},
};

} // namespace

Table<Dessin> dessinsParMode() { return tableOf(kDessinParMode); }

Table<Dessinateur> dessinateurs() { return tableOf(kDessinateurs); }

const bool kEchapQuitte[kNbModes] = {
    false, true,  true,  true,  true,  true,  true,  true,  false, true,  false, false,
    false, false, false, true,  true,  false, false, true,  true,  true,  false,
};

namespace {

std::vector<int> avecRetour(std::vector<int> keys) {
    keys.push_back(SDLK_RETURN);
    return keys;
}

} // namespace

const std::vector<int>& touchesDuMode(int mode) {
    static const std::vector<int> retour = {SDLK_RETURN};
    static const std::vector<int> fleches = avecRetour({SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT});
    static const std::vector<int> hautBas = avecRetour({SDLK_UP, SDLK_DOWN});
    static const std::vector<int> gaucheDroite = avecRetour({SDLK_LEFT, SDLK_RIGHT});
    static const std::vector<int> droite = avecRetour({SDLK_RIGHT});
    static const std::vector<int> gauche = avecRetour({SDLK_LEFT});
    static const std::vector<int> teleport = withDigitKeys(gaucheDroite);
    static const std::vector<int>* const parMode[kNbModes] = {
        &retour,  &retour,   &retour,       &retour,       &fleches,      &retour,
        &fleches, &hautBas,  &retour,       &hautBas,      &retour,       &retour,
        &hautBas, &gaucheDroite, &retour,   &fleches,      &hautBas,      &droite,
        &gauche,  &retour,   &retour,       &retour,       &teleport,
    };
    return (mode >= 0 && mode < kNbModes) ? *parMode[mode] : retour;
}

namespace {

const MenuTexte kMenus[] = {
    {17, 18},   {19, 21},   {22, 25},   {26, 27}, {28, 29}, {30, 32}, {33, 35}, // the songs
    {199, 200},                                                                 // save: yes, no
    {215, 217}, // Escape: continue, save and quit, quit without saving
    {328, 330}, // the potions
};

const int kPaires[] = {41,  76,  233, 292, 300, 310, 313, 316,
                       318, 321, 323, 331, 333, 360, 369};

} // namespace

const MenuTexte* menuDe(int id) {
    for (const MenuTexte& m : kMenus)
        if (id >= m.premier && id <= m.dernier) return &m;
    return nullptr;
}

int autreReponse(int id) {
    for (int p : kPaires) {
        if (id == p) return p + 1;
        if (id == p + 1) return p;
    }
    return 0;
}
