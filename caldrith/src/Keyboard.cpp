/*
 * Turns held keys into play actions, and ties the other screens' keys to their handlers through a
 * table of mode, key group and method. In play, Return comes first, then the dialogue's choices,
 * then the hero's keys in a fixed order. Steps that depend on the hero's pose read the animation
 * type afresh, so an action begun earlier in the frame can rule out a later one. Latches keep a
 * held key from repeating its action. The last functions build and free the objects that the
 * shell's frame works on.
 */
#include "Keyboard.h"

#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Jeu.h"
#include "Joueur.h"
#include "KeyboardEngine.h"
#include "Texte.h"

#include <algorithm>
#include <cstring>

namespace {

const int kSonCurseur = 3;
const int kSonOuvre = 1;
// Must match the rows numbered 12 in kActions: pollCarte sets this mode to hand the keys over to
// them.
const int kModeCarte = 12;
// An index for hasObjet, not a place in the item grid, where slot 11 is a bottle.
const int kObjetCarte = 11;

// The hero's animation types the play keys read and start (walking and
// walking with a load: Programme.h).
const int kAnimImmo = 0, kAnimNage = 4, kAnimFlotte = 14, kAnimPorte = 17, kAnimLance = 20;

// The pause menu's item slots: what each needs and the animation it starts.
enum class Besoin { OBJET, BOMBES, MAGIE, BOUTEILLE, RIEN };
// pollObjet finds its row by the grid cursor's slot. Slot 9, for example, asks for bottle 0 and
// starts animation 12, while slot 7 needs RIEN and so never passes the check. The 0 in slot 8's
// anim is not used, because the gloves are dealt with before anim is read.
const struct SlotObjet {
    int slot;
    Besoin besoin;
    int objet; // the item, or the bottle
    int anim;  // 0: none
} kSlots[] = {
    {0, Besoin::OBJET, 0, 5},     {1, Besoin::OBJET, 1, 6},     {2, Besoin::BOMBES, 2, 7},
    {3, Besoin::OBJET, 3, 8},     {4, Besoin::OBJET, 4, 9},     {5, Besoin::MAGIE, 5, 10},
    {6, Besoin::OBJET, 6, 11},    {7, Besoin::RIEN, 0, 0},      {8, Besoin::OBJET, 8, 0},
    {9, Besoin::BOUTEILLE, 0, 12}, {10, Besoin::BOUTEILLE, 1, 12}, {11, Besoin::BOUTEILLE, 2, 12},
};
// The gloves' slot: it lifts and throws.
const int kSlotGants = 8;

// Standing and walking with a load both count, so a throw can start from either.
bool porte(int type) {
    return type == kAnimPorte || type == kAnimPorteMarche;
}

// What play allows: not stopped, the hero free and alive.
bool jouable(Jeu* jeu, Joueur* joueur) {
    return !jeu->getStop() && !joueur->getImmo() && joueur->getVie() > 0;
}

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
};

// The header declares kActions without a length, so tableOf can size it only below the definition
// above.
Table<Keyboard::Action> Keyboard::actions() {
    return tableOf(kActions);
}

Keyboard::Keyboard(Jeu* j, Carte* c, Encyclopedie* e, SDL_Surface*, int m)
    : jeu(j), carte(c), encyclopedie(e), mode(m), keyLatch(0), itemLatch(0), liftLatch(0),
      swordLatch(0), choiceLatch(0), mapLatch(0), encyclopediaLatch(0), ligne(0), colonne(0),
      save{0, 0, 0}, ligneOption(2), ligneRecord(3), colonneRecord(0), temps(0), rang{},
      ligneVal(0), intro(0) {
    // Runs after the initialisers, so whatever it sets replaces the defaults given there.
    loadP();
    std::memset(keyState, 0, sizeof keyState);
}

void Keyboard::pollJeu(const Uint8* keys) {
    const bool enter = held(keys, SDLK_RETURN);
    const bool up = held(keys, SDLK_UP), down = held(keys, SDLK_DOWN);
    const bool left = held(keys, SDLK_LEFT), right = held(keys, SDLK_RIGHT);
    const bool arrow = up || down || left || right;
    // One press does one thing, and the order decides which: revive a dead hero, open the menu if
    // the game is running, close it if it is open, or else move the text on. The latch is set even
    // when none of these applied.
    if (enter && !keyLatch) {
        if (jeu->getJoueur() && jeu->getJoueur()->getTypeAnim() == kAnimMort)
            jeu->getJoueur()->revie();
        else if (!jeu->getStop() && !jeu->getMenu())
            jeu->setMenu(true);
        else if (jeu->getMenu())
            jeu->setMenu(false);
        else if (jeu->getText())
            jeu->setText(jeu->getTexte()->suite());
        keyLatch = 1;
    }
    // The menu grid shares this latch for its arrows. While the menu is open both Return and the
    // arrows must be up before it clears, otherwise a held arrow would move the cursor on every
    // call.
    if (!enter && (!jeu->getMenu() || !arrow)) keyLatch = 0;
    choixDialogue(enter, up, down, left, right);

    // Return and the dialogue's choices work without a hero; everything below needs one.
    Joueur* joueur = jeu->getJoueur();
    if (!joueur) return;
    marche(keys);
    epee(keys);
    pollMenuGrille(keys);
    pollObjet(keys);
    pollSoulever(keys);
    // Read again here because the calls above may have changed the animation. Space then reads
    // only from a plain standing or walking pose.
    const int type = joueur->getTypeAnim();
    if (held(keys, SDLK_SPACE) && !jeu->getStop() && joueur->getVie() != 0 &&
        (type == kAnimImmo || type == kAnimMarche) && !joueur->getImmo())
        jeu->lire();
    pollCarte(keys);
    pollEncyclopedie(keys);
}

void Keyboard::marche(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    static const int libres[] = {kAnimImmo,   kAnimMarche, kAnimNage,
                                 kAnimFlotte, kAnimPorte,  kAnimPorteMarche};
    const bool libre = std::find(std::begin(libres), std::end(libres), joueur->getTypeAnim()) !=
                       std::end(libres);
    bool pas = false;
    // Left Ctrl held down keeps the hero from stepping, but regard still sees the arrows below.
    if (!held(keys, SDLK_LCTRL) && libre && !jeu->getStop() && !jeu->getTransition() &&
        !joueur->getImmo()) {
        pas = pasFleches(keys);
        rappelleVue();
    }
    regard(keys);
    // The standing and the moving form of each pose.
    static const int formes[][2] = {
        {kAnimImmo, kAnimMarche}, {kAnimFlotte, kAnimNage}, {kAnimPorte, kAnimPorteMarche}};
    // Taken once, after the step, so both tests in the loop compare with the same value. A step
    // taken while floating (14) gives swimming (4), and with no step 4 goes back to 14. A stopped
    // game leaves the moving form as it is.
    const int type = joueur->getTypeAnim();
    for (const auto& f : formes) {
        if (pas && type == f[0]) joueur->setTypeAnim(f[1]);
        if (!pas && !jeu->getStop() && type == f[1]) joueur->setTypeAnim(f[0]);
    }
    if (pas) jeu->testFin();
}

void Keyboard::pollMenuGrille(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const int type = joueur->getTypeAnim();
    // The cursor stays put during animations 4 to 20. The latch also blocks it in the very call
    // where Return opened the menu.
    if (!jeu->getMenu() || (type >= 4 && type <= 20) || keyLatch) return;
    // Three columns by four rows, round at every edge.
    const struct {
        SDLKey key;
        int dColonne, dLigne;
    } fleches[] = {{SDLK_LEFT, -1, 0}, {SDLK_RIGHT, 1, 0}, {SDLK_UP, 0, -1}, {SDLK_DOWN, 0, 1}};
    // The latch is tested before the loop and not inside it, so two arrows pressed together both
    // count and move the cursor diagonally.
    for (const auto& f : fleches) {
        if (!held(keys, f.key)) continue;
        const int o = joueur->getObjet();
        // Row and column wrap separately: from slot 11 (row 3, column 2), down leads to row 0 and
        // so slot 2, and right leads to column 0 and so slot 9.
        joueur->setObjet(3 * tourne(o / 3, f.dLigne, 4) + tourne(o % 3, f.dColonne, 3));
        jeu->getAudio()->playSound(kSonCurseur);
        keyLatch = 1;
    }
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
    // A hero with a load may use only the gloves, which throw it.
    const bool pose = type == kAnimImmo || type == kAnimMarche || (porte(type) && slot == kSlotGants);
    // Leaves before the latch is set, so a key held through a blocked moment acts as soon as the
    // hero is free again.
    if (!pose || !jouable(jeu, joueur) || joueur->getCharge() != 0 || joueur->isLapin()) return;
    // Set before the item is checked: a press without the item, a bomb or magic is used up and is
    // not tried again until x is released.
    itemLatch = 1;
    const SlotObjet* s = nullptr;
    for (const SlotObjet& r : kSlots)
        if (r.slot == slot) s = &r;
    if (!s) return;
    bool ok = false;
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
    case Besoin::RIEN:
        break;
    }
    if (!ok) return;
    // The gloves lift what is in front, or throw what they carry.
    if (slot == kSlotGants) {
        // The pose chooses between the two uses: with a load the throw starts, with empty hands
        // the game is asked to pick something up.
        if (porte(type))
            joueur->setTypeAnim(kAnimLance);
        else
            jeu->ramasse();
        return;
    }
    joueur->setTypeAnim(s->anim);
}

// Lifts what is in front, or throws what is carried.
void Keyboard::pollSoulever(const Uint8* keys) {
    if (!held(keys, SDLK_c)) {
        liftLatch = 0;
        return;
    }
    Joueur* joueur = jeu->getJoueur();
    // Does what the gloves' slot does, but whatever slot the cursor is on and without asking for
    // the item. As with x, a blocked press is not latched.
    if (liftLatch || joueur->getCharge() != 0 || !jouable(jeu, joueur) || joueur->isLapin()) return;
    liftLatch = 1;
    const int type = joueur->getTypeAnim();
    if (type == kAnimImmo || type == kAnimMarche)
        jeu->ramasse();
    else if (porte(type))
        joueur->setTypeAnim(kAnimLance);
}

// Outdoors and in dungeons, with the map; never in caves or houses.
void Keyboard::pollCarte(const Uint8* keys) {
    if (!held(keys, SDLK_p)) {
        mapLatch = 0;
        return;
    }
    Joueur* joueur = jeu->getJoueur();
    if (mapLatch || !carte || !joueur->hasObjet(kObjetCarte) ||
        !(jeu->isDehors() || jeu->isDonjon()) || jeu->getStop() || joueur->getVie() <= 0)
        return;
    // From here the mode 12 rows of kActions apply: Return goes back to the game and up or down
    // changes the floor.
    mode = kModeCarte;
    jeu->getAudio()->playSound(kSonOuvre);
    carte->init();
    mapLatch = 1;
}

bool Keyboard::etageCarte(int sens) {
    // HAUT_BAS gives -1 for up, which becomes N; anything else becomes S. The key counts as
    // handled even when there is no map.
    if (carte) carte->moveLevel(sens < 0 ? N : S);
    return true;
}

// ---- shell

int runFrame(SDL_Surface* screen, Jeu* jeu, Keyboard* keyboard) {
    return runFrame(GameObjects{screen, jeu->getAudio(), jeu, keyboard, jeu->getGenerique(),
                                keyboard->getCarte(), keyboard->getEncyclopedie()});
}

void createOwnObjects(GameObjects& g, bool) {
    // The map and the encyclopedia come first because the keyboard's constructor is given their
    // pointers.
    g.carte = new Carte(g.jeu);
    g.encyclopedie = new Encyclopedie(g.jeu);
    g.keyboard = new Keyboard(g.jeu, g.carte, g.encyclopedie, g.screen, kModeDepart);
}

void deleteOwnObjects(GameObjects& g) {
    // Each pointer is cleared after its delete, so calling this twice does no harm: deleting null
    // does nothing.
    delete g.carte;
    g.carte = nullptr;
    delete g.encyclopedie;
    g.encyclopedie = nullptr;
}
