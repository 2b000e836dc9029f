#include "Carte.h"
#include "Keyboard.h"
#include "KeyboardEngine.h"
#include "ModeDrawers.h"

namespace {

// The map and the encyclopedia are drawn by their screens, once they come.
const Dessin kDessinParMode[kNbModes] = {
    D_JEU,      D_GENERIQUE,    D_GENERIQUE, D_GENERIQUE, D_SELECTION, D_RIEN,
    D_OPTION,   D_CHARGER,      D_INTRO,     D_EFFACER_SAVE, D_DEBUT,  D_FIN,
    D_CARTE,    D_ENCYCLOPEDIE, D_GENERIQUE, D_RECORD,    D_EFFACER,   D_GENERIQUE,
    D_GENERIQUE, D_RECORD,      D_RECORD,    D_RECORD,
};

} // namespace

Table<Dessin> dessinsParMode() { return tableOf(kDessinParMode); }

namespace {

const Dessinateur kDessinateursPropres[] = {
    {D_CARTE,
     [](const GameObjects& g) {
         if (Carte* c = g.keyboard->getCarte()) c->draw(g.screen);
     }},
};

} // namespace

Table<Dessinateur> dessinateursPropres() { return tableOf(kDessinateursPropres); }

// And every mode past the last (kEchapHorsModes).
const bool kEchapQuitte[kNbModes] = {
    false, true,  true,  true,  true,  true,  true,  true,  false, true,  false,
    false, false, false, false, true,  true,  false, false, true,  true,  true,
};

namespace {

// The keys each screen mode reads.
const GroupeTouches kGroupesParMode[kNbModes] = {
    G_RETOUR,   G_RETOUR,   G_RETOUR,          G_RETOUR,    G_FLECHES,  G_RETOUR,
    G_FLECHES,  G_HAUT_BAS, G_RETOUR,          G_HAUT_BAS,  G_RETOUR,   G_RETOUR,
    G_HAUT_BAS, G_GAUCHE_DROITE, G_RETOUR,     G_FLECHES,   G_HAUT_BAS, G_DROITE,
    G_GAUCHE,   G_RETOUR,   G_RETOUR,          G_RETOUR,
};

} // namespace

Table<GroupeTouches> groupesParMode() { return tableOf(kGroupesParMode); }
