/*
 * Answers, for a mode number, which drawing it uses, which keys it listens to and whether its
 * Escape flag is set. The mode is the index into three parallel tables, so a mode that is added or
 * moved must change place in all of them. Drawing takes two steps: the mode gives a Dessin value,
 * and that value is the key of a drawer row.
 */
#include "Carte.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "KeyboardEngine.h"
#include "ModeDrawers.h"
#include "Poissons.h"

#include <SDL.h>

namespace {

// Modes may share a drawing: 12 and 22 both give D_CARTE, yet their key lists differ.
const Dessin kDessinParMode[29] = {
    D_JEU,       D_GENERIQUE,    D_GENERIQUE,  D_GENERIQUE,    D_SELECTION, D_RIEN,
    D_OPTION,    D_CHARGER,      D_INTRO,      D_EFFACER_SAVE, D_DEBUT,     D_FIN,
    D_CARTE,     D_ENCYCLOPEDIE, D_GENERIQUE,  D_RECORD,       D_EFFACER,   D_GENERIQUE,
    D_GENERIQUE, D_RECORD,       D_RECORD,     D_RECORD,       D_CARTE,     D_POISSONS,
    D_GENERIQUE, D_GENERIQUE,    D_TO_PRESENT, D_TO_PRESENT,   D_GENERIQUE,
};

// Rows are keyed by Dessin, not by mode; each drawer dereferences its object in g when called, so
// that pointer must be set by then.
const Dessinateur kDessinateurs[] = {
    {D_CARTE, [](const GameObjects& g) { g.carte->draw(g.screen); }},
    {D_ENCYCLOPEDIE, [](const GameObjects& g) { g.encyclopedie->draw(g.screen); }},
    {D_POISSONS, [](const GameObjects& g) { g.poissons->draw(g.screen); }},
    {D_TO_PRESENT, [](const GameObjects& g) { g.generique->drawToPresent(g.screen); }},
};

} // namespace

Table<Dessin> dessinsParMode() {
    return tableOf(kDessinParMode);
}

Table<Dessinateur> dessinateursPropres() {
    return tableOf(kDessinateurs);
}

const bool kEchapQuitte[kNbModes] = {
    false, true,  true,  true,  true,  true,  true,  true,  false, true,
    false, false, false, false, false, true,  true,  false, false, true,
    true,  true,  false, false, false, false, false, false, false,
};

// The lists are static, so the returned reference stays valid after the call.
const std::vector<int>& touchesDuMode(int mode) {
    static const std::vector<int> retour = {SDLK_RETURN};
    static const std::vector<int> fleches = {SDLK_RETURN, SDLK_UP, SDLK_DOWN, SDLK_LEFT,
                                             SDLK_RIGHT};
    static const std::vector<int> hautBas = {SDLK_RETURN, SDLK_UP, SDLK_DOWN};
    static const std::vector<int> gaucheDroite = {SDLK_RETURN, SDLK_LEFT, SDLK_RIGHT};
    // Built from gaucheDroite, so it must stay below it.
    static const std::vector<int> teleport = withDigitKeys(gaucheDroite);
    // An entry left out would be a null pointer, which the return dereferences.
    static const std::vector<int>* const parMode[kNbModes] = {
        &retour,       &retour,       &retour, &retour,  &fleches,  &retour,
        &fleches,      &hautBas,      &retour, &hautBas, &retour,   &retour,
        &hautBas,      &gaucheDroite, &retour, &fleches, &hautBas,  &gaucheDroite,
        &gaucheDroite, &retour,       &retour, &retour,  &teleport, &gaucheDroite,
        &gaucheDroite, &retour,       &retour, &retour,  &retour,
    };
    // A mode outside the table, such as -1, gets the Return key alone.
    return (mode >= 0 && mode < kNbModes) ? *parMode[mode] : retour;
}
