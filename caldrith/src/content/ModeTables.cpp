#include "Keyboard.h"
#include "KeyboardEngine.h"
#include "ModeDrawers.h"

#include <SDL.h>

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

Table<Dessinateur> dessinateursPropres() { return {nullptr, 0}; }

// And every mode past the last (kEchapHorsModes).
const bool kEchapQuitte[kNbModes] = {
    false, true,  true,  true,  true,  true,  true,  true,  false, true,  false,
    false, false, false, false, true,  true,  false, false, true,  true,  true,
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
    static const std::vector<int>* const parMode[kNbModes] = {
        &retour,  &retour,  &retour,       &retour, &fleches, &retour,  &fleches, &hautBas,
        &retour,  &hautBas, &retour,       &retour, &hautBas, &gaucheDroite, &retour, &fleches,
        &hautBas, &droite,  &gauche,       &retour, &retour,  &retour,
    };
    return (mode >= 0 && mode < kNbModes) ? *parMode[mode] : retour;
}
