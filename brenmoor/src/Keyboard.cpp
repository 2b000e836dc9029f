/*
 * Turns held keys into actions, both during play and on the other screens. In play, pollJeu calls
 * one handler per key in a fixed order, and the handlers act on Jeu and Joueur. On the other
 * screens kActions ties a mode and a key group to a method that moves a cursor or changes mode.
 * Latches remember that a press has been used until the key is seen up, so holding it does not
 * repeat the action. The last functions build and free the objects that the shell's frame works
 * on.
 */
#include "Keyboard.h"

#include "Audio.h"
#include "BrenmoorTables.h"
#include "Carte.h"
#include "Clock.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "JoueurTables.h"
#include "KeyboardEngine.h"
#include "ModeTables.h"
#include "Programme.h"
#include "Texte.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const int kSonOuvre = 1;
const int kSonFerme = 2;
const int kSonCurseur = 3;
const int kSonWarp = 5;
// Must equal the mode number of the etageCarte row in kActions, or the map opened by pollCarte
// would not answer the up and down keys.
const int kModeCarte = 12;

// A warp waits this long inside the frame.
const Uint32 kAttenteWarp = 2500;
// The demon form's way back to a dungeon's entrance waits this long.
const Uint32 kAttenteRetourEntree = 1000;
const int kNbCibles = 9;

} // namespace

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
    {12, RETOUR, &Keyboard::retourJeu},
    {12, HAUT_BAS, &Keyboard::etageCarte},
    {13, RETOUR, &Keyboard::retourJeu},
    {13, GAUCHE_DROITE, &Keyboard::pageEncyclopedie},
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
    {22, RETOUR, &Keyboard::teleport},
    {22, GAUCHE_DROITE, &Keyboard::cibleTeleport},
    {22, CHIFFRE, &Keyboard::chiffreTeleport},
};

Table<Keyboard::Action> Keyboard::actions() {
    return tableOf(kActions);
}

// The loads run once the plain members have their defaults, so values they set are kept. keyState
// is cleared last, so neither load may rely on it.
Keyboard::Keyboard(Jeu* j, Carte* c, Encyclopedie* e, SDL_Surface* s, int m)
    : jeu(j), carte(c), encyclopedie(e), mode(m), screen(s), keyLatch(0), itemLatch(0),
      liftLatch(0), swordLatch(0), choiceLatch(0), mapLatch(0), encyclopediaLatch(0), vaelLatch(0),
      teleportLatch(0), ligne(0), colonne(0), save{0, 0, 0}, ligneOption(2), ligneRecord(3),
      colonneRecord(0), temps(0), rang{}, ligneVal(0), intro(0), telep(0) {
    loadP();
    loadOldP();
    std::memset(keyState, 0, sizeof keyState);
}

// The Return key comes first because the menu grid further down does nothing while keyLatch is
// set. A dead hero takes precedence over the menu, and text is advanced only when play is stopped
// with the menu closed.
void Keyboard::pollJeu(const Uint8* keys) {
    const bool enter = held(keys, SDLK_RETURN);
    const bool up = held(keys, SDLK_UP), down = held(keys, SDLK_DOWN);
    const bool left = held(keys, SDLK_LEFT), right = held(keys, SDLK_RIGHT);
    const bool arrow = up || down || left || right;
    Texte* texte = jeu->getTexte();
    Joueur* joueur = jeu->getJoueur();
    if (enter && !keyLatch) {
        if (joueur && joueur->getTypeAnim() == ANIM_MORT)
            joueur->revie();
        else if (!jeu->getStop() && !jeu->getMenu())
            jeu->setMenu(true);
        else if (jeu->getMenu())
            jeu->setMenu(false);
        else if (jeu->getText())
            jeu->setText(texte->suite());
        // Set even when no branch applied, so a press that found nothing to do does not act later
        // while still held.
        keyLatch = 1;
    }
    // With the menu open the arrows share this latch, so it stays set until they are up too and
    // one press moves the cursor one slot. With the menu closed, walking with an arrow held must
    // not block Return.
    if (!enter && (!jeu->getMenu() || !arrow)) keyLatch = 0;

    choixDialogue(enter, up, down, left, right);

    // The dialogue choice above works without a hero; the handlers below use the pointer
    // unchecked.
    if (!joueur) return;
    marche(keys);
    epee(keys);
    pollMenuGrille(keys);
    pollObjet(keys);
    pollSoulever(keys);
    pollEncyclopedie(keys);
    // Read again here because the handlers above may have changed the pose in this same frame.
    const int type = joueur->getTypeAnim();
    if (held(keys, SDLK_SPACE) && !jeu->getStop() && joueur->getVie() != 0 &&
        (type == ANIM_IMMO || type == ANIM_MARCHE) && !joueur->getImmo())
        jeu->lire();
    pollCarte(keys);
    pollForme(keys);
    pollRetourEntree(keys);
}

namespace {

// What play allows: not stopped, the hero free and alive.
bool jouable(Jeu* jeu, Joueur* joueur) {
    return !jeu->getStop() && !joueur->getImmo() && joueur->getVie() > 0;
}

// The poses in which arrows may move the hero: standing, walking, floating, swimming and carrying.
// In any other pose marche takes no step.
bool marcheLibre(int type) {
    static const int types[] = {ANIM_IMMO,   ANIM_MARCHE, ANIM_NAGE,
                                ANIM_FLOTTE, ANIM_PORTE,  ANIM_PORTE_MARCHE};
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

// The standing and the moving form of each pose.
const int kFormes[][2] = {
    {ANIM_IMMO, ANIM_MARCHE}, {ANIM_FLOTTE, ANIM_NAGE}, {ANIM_PORTE, ANIM_PORTE_MARCHE}};

} // namespace

void Keyboard::marche(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    bool pas = false;
    // Left Ctrl holds the hero in place, while regard below still runs.
    if (!held(keys, SDLK_LCTRL) && marcheLibre(joueur->getTypeAnim()) && !jeu->getStop() &&
        !jeu->getTransition() && !joueur->getImmo()) {
        pas = pasFleches(keys);
        rappelleVue();
    }
    regard(keys);
    // Taken after the step, which may itself change the pose. It is a copy, so a pose set by one
    // row of kFormes is not matched again by a later row: a step turns ANIM_FLOTTE into ANIM_NAGE
    // and the loop leaves it there.
    const int type = joueur->getTypeAnim();
    for (const auto& f : kFormes) {
        if (pas && type == f[0]) joueur->setTypeAnim(f[1]);
        // While play is stopped the moving pose is kept, so a frozen walker does not snap to
        // standing.
        if (!pas && !jeu->getStop() && type == f[1]) joueur->setTypeAnim(f[0]);
    }
    if (pas) jeu->testFin();
}

void Keyboard::pollMenuGrille(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const int type = joueur->getTypeAnim();
    // The pose test is a range, so it depends on the order of the enum between ANIM_NAGE and
    // ANIM_TOUCHE.
    if (!jeu->getMenu() || joueur->getVael() || (type >= ANIM_NAGE && type <= ANIM_TOUCHE) ||
        keyLatch)
        return;
    // Three columns by four rows, round at every edge.
    struct Fleche {
        SDLKey key;
        int (*suivant)(int);
    };
    // Slots are numbered row by row from 0: right from 5 wraps to 3, up from 1 goes to 10, and
    // down from 10 goes back to 1.
    static const Fleche fleches[] = {
        {SDLK_LEFT, [](int o) { return o % 3 == 0 ? o + 2 : o - 1; }},
        {SDLK_RIGHT, [](int o) { return o % 3 == 2 ? o - 2 : o + 1; }},
        {SDLK_UP, [](int o) { return o < 3 ? o + 9 : o - 3; }},
        {SDLK_DOWN, [](int o) { return o > 8 ? o - 9 : o + 3; }},
    };
    // The loop does not stop at the first arrow. With right and down held together, slot 0 goes to
    // 1 and then to 4 in one press.
    for (const Fleche& f : fleches) {
        if (!held(keys, f.key)) continue;
        joueur->setObjet(f.suivant(joueur->getObjet()));
        jeu->getAudio()->playSound(kSonCurseur);
        keyLatch = 1;
    }
}

// Toggles the demon form, except in a village, where a refusal text is shown and the form stays as
// it was.
void Keyboard::basculeForme() {
    Joueur* joueur = jeu->getJoueur();
    if (jeu->isVillage(joueur->getX(), joueur->getY())) {
        jeu->ecrit(kTexteRefusForme);
        return;
    }
    const bool on = !joueur->getVael();
    joueur->setVael(on);
    jeu->getAudio()->playSound(on ? kSonOuvre : kSonFerme);
}

void Keyboard::pollObjet(const Uint8* keys) {
    if (!held(keys, SDLK_x)) {
        itemLatch = 0;
        return;
    }
    if (itemLatch) return;
    Joueur* joueur = jeu->getJoueur();
    const int type = joueur->getTypeAnim();
    const int slot = joueur->getObjet();
    // A hero carrying something may use only the mask slot; the other items need free hands.
    const bool pose = type == ANIM_IMMO || type == ANIM_MARCHE ||
                      ((type == ANIM_PORTE || type == ANIM_PORTE_MARCHE) && slot == kSlotMasque);
    // Returns before the latch is set, so a key held during a blocked moment acts as soon as the
    // hero is free.
    if (!pose || !jouable(jeu, joueur) || joueur->getCharge() != 0 || joueur->isLapin()) return;
    // In demon form the other slots do nothing, yet the press is spent.
    itemLatch = 1;
    if (joueur->getVael() && slot != kSlotMasque) return;
    const UsageObjet* s = slotObjet(slot);
    if (!s) return;
    bool ok = false;
    // For bottles s->objet is a bottle number; in the other cases it is an inventory entry. Bombs
    // and magic are only checked here, not deducted.
    switch (s->besoin) {
    case Besoin::OBJET:
        ok = joueur->hasObjet(s->objet) != 0;
        break;
    case Besoin::BOMBES:
        ok = joueur->hasObjet(s->objet) != 0 && joueur->getBombe() > 0;
        break;
    case Besoin::MAGIE:
        ok = joueur->hasObjet(s->objet) != 0 && joueur->getMagie() > 0;
        break;
    case Besoin::BOUTEILLE:
        ok = joueur->hasBouteille(s->objet) != 0;
        break;
    case Besoin::MASQUE:
        ok = joueur->hasObjet(s->objet) >= kMasqueDompte;
        break;
    }
    // The latch is already set, so an unmet need still uses up the press.
    if (!ok) return;
    switch (s->effet) {
    case EffetUsage::ANIMATION:
        joueur->setTypeAnim(s->anim);
        break;
    case EffetUsage::INSTRUMENT:
        joueur->setTypeAnim(s->anim);
        jeu->ecrit(kTexteMelodies);
        break;
    case EffetUsage::FORME:
        basculeForme();
        break;
    }
}

void Keyboard::pollSoulever(const Uint8* keys) {
    if (!held(keys, SDLK_c)) {
        liftLatch = 0;
        return;
    }
    Joueur* joueur = jeu->getJoueur();
    if (joueur->getCharge() != 0 || !jouable(jeu, joueur) || joueur->isLapin()) return;
    // Read once, so a single call either lifts or throws, never both.
    const int type = joueur->getTypeAnim();
    if (type == ANIM_IMMO || type == ANIM_MARCHE)
        jeu->ramasse();
    else if (type == ANIM_PORTE || type == ANIM_PORTE_MARCHE)
        joueur->setTypeAnim(ANIM_LANCE);
}

// Outdoors with the world map, and in every dungeon; never in caves or houses.
void Keyboard::pollCarte(const Uint8* keys) {
    if (!held(keys, SDLK_p)) {
        mapLatch = 0;
        return;
    }
    Joueur* joueur = jeu->getJoueur();
    if (mapLatch || !carte || !(joueur->hasObjet(kObjetCarte) || jeu->isDonjon()) ||
        !(jeu->isDehors() || jeu->isDonjon()) || jeu->getStop() || joueur->getVie() <= 0)
        return;
    // From here on the map mode takes the keys. mapLatch stays set until this handler sees P
    // released, so closing the map with P still down does not reopen it.
    mode = kModeCarte;
    jeu->getAudio()->playSound(kSonOuvre);
    carte->init();
    mapLatch = 1;
}

void Keyboard::pollForme(const Uint8* keys) {
    if (!held(keys, SDLK_o)) {
        vaelLatch = 0;
        return;
    }
    Joueur* joueur = jeu->getJoueur();
    if (vaelLatch || joueur->hasObjet(kObjetMasque) != kMasqueDompte || joueur->isLapin() ||
        !jouable(jeu, joueur))
        return;
    vaelLatch = 1;
    // basculeForme makes the same test, but it has to come before setObjet too, or a refusal would
    // still move the selected slot.
    if (jeu->isVillage(joueur->getX(), joueur->getY())) {
        jeu->ecrit(kTexteRefusForme);
        return;
    }
    // In demon form pollObjet accepts only the mask slot, so selecting it here lets the item key
    // undo the change.
    joueur->setObjet(kSlotMasque);
    basculeForme();
}

void Keyboard::pollRetourEntree(const Uint8* keys) {
    if (!held(keys, SDLK_t)) {
        teleportLatch = 0;
        return;
    }
    Joueur* joueur = jeu->getJoueur();
    if (teleportLatch || !joueur->getVael() || joueur->isLapin() || !jeu->isDonjon() ||
        !jouable(jeu, joueur))
        return;
    // The sound starts before the wait so that it plays during it; the hero is moved only
    // afterwards. The wait blocks the whole frame.
    jeu->getAudio()->playSound(kSonWarp);
    clockDelay(kAttenteRetourEntree);
    jeu->getAudio()->stopSpecial();
    joueur->restoreEmpl();
    teleportLatch = 1;
}

// ---- the screen modes

bool Keyboard::teleport(int) {
    // Mode 0 has no row in kActions, so leaving the target screen also ends its key handling.
    // Returning true reports that the action was done.
    mode = 0;
    jeu->getAudio()->playSound(kSonWarp);
    clockDelay(kAttenteWarp);
    jeu->teleporte(telep);
    return true;
}

bool Keyboard::cibleTeleport(int sens) {
    telep = tourne(telep, sens, kNbCibles);
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

bool Keyboard::etageCarte(int sens) {
    // A negative sens, the up key, asks the map for N and any other value for S.
    if (carte) carte->moveLevel(sens < 0 ? N : S);
    return true;
}

bool Keyboard::chiffreTeleport(int chiffre) {
    // Digits count from 1 and targets from 0: 1 gives 0 and 9 gives 8. There is no range check
    // here, so the caller must pass 1 to kNbCibles.
    telep = chiffre - 1;
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

// ---- shell

int runFrame(SDL_Surface* screen, Jeu* jeu, Keyboard* keyboard) {
    // Gathers what the shell's frame needs from jeu and keyboard, so the caller passes just three
    // pointers.
    return runFrame(GameObjects{screen, jeu->getAudio(), jeu, keyboard, jeu->getGenerique(),
                                keyboard->getEncyclopedie()});
}

// The map and the encyclopedia come first because the Keyboard constructor stores their pointers.
void createOwnObjects(GameObjects& g, bool) {
    g.carte = new Carte(g.jeu);
    g.encyclopedie = new Encyclopedie(g.jeu);
    g.keyboard = new Keyboard(g.jeu, g.carte, g.encyclopedie, g.screen, kModeDepart);
}

// g.keyboard is not deleted here and still holds both old pointers, so it must not handle keys
// after this call.
void deleteOwnObjects(GameObjects& g) {
    delete g.encyclopedie;
    g.encyclopedie = nullptr;
    delete g.carte;
    g.carte = nullptr;
}
