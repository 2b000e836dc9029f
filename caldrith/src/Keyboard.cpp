#include "Keyboard.h"

#include "Jeu.h"
#include "KeyboardEngine.h"
#include "Texte.h"

#include <cstring>

// In each mode the rows are tried in this order; the first that acts sets the latch.
const Keyboard::Action Keyboard::kActions[] = {
    {1, RETOUR, &Keyboard::suite},
    {2, RETOUR, &Keyboard::suite},
    {3, RETOUR, &Keyboard::suite},
    {4, RETOUR, &Keyboard::choixSelection},
    {4, HAUT_BAS, &Keyboard::ligneSelection},
    {4, GAUCHE_DROITE, &Keyboard::colonneSelection},
    {6, RETOUR, &Keyboard::retourOption},
    {6, HAUT_BAS, &Keyboard::ligneOptions},
    {6, GAUCHE, &Keyboard::volume},
    {6, DROITE, &Keyboard::volume},
    {7, RETOUR, &Keyboard::choixCharger},
    {7, HAUT_BAS, &Keyboard::ligneCharger},
    {8, RETOUR, &Keyboard::avanceIntro},
    {9, RETOUR, &Keyboard::choixEffacerSave},
    {9, HAUT_BAS, &Keyboard::basculeChoix},
    {10, RETOUR, &Keyboard::debutJeu},
    {11, RETOUR, &Keyboard::avanceTexte},
    // The map's floors and the encyclopedia's pages come with their screens.
    {12, RETOUR, &Keyboard::retourJeu},
    {13, RETOUR, &Keyboard::retourJeu},
    {14, RETOUR, &Keyboard::retourLogo},
    {15, RETOUR, &Keyboard::choixRecord},
    {15, HAUT_BAS, &Keyboard::ligneRecords},
    {15, GAUCHE_DROITE, &Keyboard::colonneRecords},
    {16, RETOUR, &Keyboard::effaceRecords},
    {16, HAUT_BAS, &Keyboard::basculeChoix},
    {17, RETOUR, &Keyboard::retourJeu},
    {17, DROITE, &Keyboard::aide2},
    {18, RETOUR, &Keyboard::retourJeu},
    {18, GAUCHE, &Keyboard::aide1},
    {19, RETOUR, &Keyboard::retourRecords},
    {20, RETOUR, &Keyboard::retourRecords},
    {21, RETOUR, &Keyboard::retourRecords},
};

Table<Keyboard::Action> Keyboard::actions() {
    return tableOf(kActions);
}

Keyboard::Keyboard(Jeu* j, Carte* c, Encyclopedie* e, SDL_Surface*, int m)
    : jeu(j), carte(c), encyclopedie(e), mode(m), keyLatch(0), itemLatch(0), liftLatch(0),
      swordLatch(0), choiceLatch(0), mapLatch(0), encyclopediaLatch(0), ligne(0), colonne(0),
      save{0, 0, 0}, ligneOption(2), ligneRecord(3), colonneRecord(0), temps(0), rang{},
      ligneVal(0), intro(0) {
    loadP();
    std::memset(keyState, 0, sizeof keyState);
}

void Keyboard::pollJeu(const Uint8* keys) {
    const bool enter = held(keys, SDLK_RETURN);
    const bool up = held(keys, SDLK_UP), down = held(keys, SDLK_DOWN);
    const bool left = held(keys, SDLK_LEFT), right = held(keys, SDLK_RIGHT);
    const bool arrow = up || down || left || right;
    if (enter && !keyLatch) {
        if (!jeu->getStop() && !jeu->getMenu())
            jeu->setMenu(true);
        else if (jeu->getMenu())
            jeu->setMenu(false);
        else if (jeu->getText())
            jeu->setText(jeu->getTexte()->suite());
        keyLatch = 1;
    }
    if (!enter && (!jeu->getMenu() || !arrow)) keyLatch = 0;
    choixDialogue(enter, up, down, left, right);
}

// ---- shell

int runFrame(SDL_Surface* screen, Jeu* jeu, Keyboard* keyboard) {
    return runFrame(GameObjects{screen, jeu->getAudio(), jeu, keyboard, jeu->getGenerique()});
}

void createOwnObjects(GameObjects& g, bool) {
    g.keyboard = new Keyboard(g.jeu, nullptr, nullptr, g.screen, kModeDepart);
}

void deleteOwnObjects(GameObjects&) {}
