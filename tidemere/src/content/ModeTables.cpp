#include "Carte.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "ModeDrawers.h"
#include "Poissons.h"

namespace {

const Dessin kDessinParMode[29] = {
    D_JEU,       D_GENERIQUE,    D_GENERIQUE,  D_GENERIQUE,    D_SELECTION, D_RIEN,
    D_OPTION,    D_CHARGER,      D_INTRO,      D_EFFACER_SAVE, D_DEBUT,     D_FIN,
    D_CARTE,     D_ENCYCLOPEDIE, D_GENERIQUE,  D_RECORD,       D_EFFACER,   D_GENERIQUE,
    D_GENERIQUE, D_RECORD,       D_RECORD,     D_RECORD,       D_CARTE,     D_POISSONS,
    D_GENERIQUE, D_GENERIQUE,    D_TO_PRESENT, D_TO_PRESENT,   D_GENERIQUE,
};

const Dessinateur kDessinateurs[] = {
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
    {D_CARTE, [](const GameObjects& g) { g.carte->draw(g.screen); }},
    {D_ENCYCLOPEDIE, [](const GameObjects& g) { g.encyclopedie->draw(g.screen); }},
    {D_RECORD,
     [](const GameObjects& g) {
         g.generique->drawRecord(g.screen, g.keyboard->getLigneRecord(),
                                 g.keyboard->getColonneRecord());
     }},
    {D_EFFACER,
     [](const GameObjects& g) { g.generique->drawEffacer(g.screen, g.keyboard->getLigneVal()); }},
    {D_POISSONS, [](const GameObjects& g) { g.poissons->draw(g.screen); }},
    {D_TO_PRESENT, [](const GameObjects& g) { g.generique->drawToPresent(g.screen); }},
};

} // namespace

Table<Dessin> dessinsParMode() { return tableOf(kDessinParMode); }

Table<Dessinateur> dessinateurs() { return tableOf(kDessinateurs); }
