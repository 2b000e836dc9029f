/*
 * Holds the mode machine's fixed tables: what draws each mode, whether its Escape flag is set and
 * which keys it listens to. Each of the three is indexed by mode number, so their rows must stay
 * in the same order and grow together with kNbModes. The map and the encyclopedia also get drawing
 * functions here, which draw nothing while their object is null.
 */
#include "ModeTables.h"

#include "Carte.h"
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

} // namespace

Table<Dessin> dessinsParMode() { return tableOf(kDessinParMode); }

namespace {

const Dessinateur kDessinateursPropres[] = {
    {D_CARTE,
     [](const GameObjects& g) {
         if (g.carte) g.carte->draw(g.screen);
     }},
    {D_ENCYCLOPEDIE,
     [](const GameObjects& g) {
         if (g.encyclopedie) g.encyclopedie->draw(g.screen);
     }},
};

} // namespace

Table<Dessinateur> dessinateursPropres() { return tableOf(kDessinateursPropres); }

const bool kEchapQuitte[kNbModes] = {
    false, true,  true,  true,  true,  true,  true,  true,  false, true,  false, false,
    false, false, false, true,  true,  false, false, true,  true,  true,  false,
};

namespace {

// The list is taken by value, so Return is added to a copy and the caller's list stays as it was.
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
    // Holds pointers to the static lists above, which live as long as the program. A mode without
    // a row would hold a null pointer that the return below dereferences; a number outside the
    // table gets Return alone.
    static const std::vector<int>* const parMode[kNbModes] = {
        &retour,  &retour,   &retour,       &retour,       &fleches,      &retour,
        &fleches, &hautBas,  &retour,       &hautBas,      &retour,       &retour,
        &hautBas, &gaucheDroite, &retour,   &fleches,      &hautBas,      &droite,
        &gauche,  &retour,   &retour,       &retour,       &teleport,
    };
    return (mode >= 0 && mode < kNbModes) ? *parMode[mode] : retour;
}
