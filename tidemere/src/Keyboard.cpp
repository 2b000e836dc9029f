/*
 * Turns held keys into actions for the current mode. pollKeys sends mode 0 to pollKeysJeu, which
 * runs the play polls in a fixed order on the hero fetched from the game; the other modes it
 * handles are screens that react to Enter, the arrows or digits. Opening a screen from play means
 * setting mode, and Enter on that screen leads back. Latches carry state between polls: keyLatch
 * is shared by the screens, Enter and the pause grid, while keys such as x, c or p have their own.
 * The end of the file builds and deletes the objects the frame loop works on.
 */
#include "Keyboard.h"

#include "Audio.h"
#include "Carte.h"
#include "ChoixTexte.h"
#include "Clock.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "KeyboardEngine.h"
#include "Menu.h"
#include "Monde.h"
#include "Poissons.h"
#include "TavikKeyboard.h"
#include "Texte.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

Keyboard::Keyboard(Jeu* j, Carte* c, Encyclopedie* e, Poissons* p, SDL_Surface* s, int m, bool et)
    : jeu(j), carte(c), encyclopedie(e), poissons(p), mode(m), screen(s), keyLatch(0), itemLatch(0),
      liftLatch(0), swordLatch(0), choiceLatch(0), mapLatch(0), encyclopediaLatch(0), vaelLatch(0),
      teleportLatch(0), fishLatch(0), barterLatch(0), ligne(0), colonne(0), save{0, 0, 0},
      ligneOption(2), ligneRecord(3), colonneRecord(0), temps(0), rang{0, 0, 0, 0, 0, 0, 0, 0, 0},
      ligneVal(0), intro(0), telep(0), etire(et) {
    loadP();
    loadOldP();
    std::memset(keyState, 0, sizeof keyState);
}

// Frees none of the pointers given to the constructor: whoever created the map and the books
// deletes them.
Keyboard::~Keyboard() {}

// ---- input step

int Keyboard::attendEntreeOuTemps(Uint32 ms) {
    // Returns 1 on Enter and 0 when the time is up. A quit event also gives 0, so the caller
    // cannot tell it from a timeout by the result alone. With ms at 0 the loop is never entered
    // and no event is read.
    Uint32 start = clockTicks();
    // The difference is unsigned, so it survives the tick counter wrapping: a start of 0xFFFFFFF0
    // and a reading of 0x10 give 32 ms elapsed.
    while (clockTicks() - start < ms) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // The filter may swallow an event by returning null; what it returns, not the raw
            // event, is used from here on.
            SDL_Event* e = eventFilter(jeu, &event);
            if (!e) continue;
            if (e->type == SDL_QUIT) {
                // Put it back so the frame loop still ends the program.
                SDL_PushEvent(e);
                return 0;
            }
            // This loop takes events off the queue, so it has to record them in keyState itself;
            // otherwise a key released during the wait would still count as held afterwards. The
            // bound is tested before the symbol is used as an index.
            if (e->type == SDL_KEYUP) {
                if (e->key.keysym.sym < NB_KEYS) keyState[e->key.keysym.sym] = 0;
            } else if (e->type == SDL_KEYDOWN) {
                if (e->key.keysym.sym < NB_KEYS) keyState[e->key.keysym.sym] = 1;
                // Tests the recorded state rather than this event's symbol, so a key press that
                // arrives while Enter is already recorded as down ends the wait too.
                if (keyState[SDLK_RETURN]) return 1;
            }
        }
        clockDelay(20);
    }
    return 0;
}

// ---- mode machine

void Keyboard::pollKeys(Uint8* keys) {
    // Play returns before latch() is consulted: pollKeysJeu sets and clears keyLatch by its own
    // rules.
    if (mode == 0) {
        pollKeysJeu(keys);
        return;
    }
    // Mode 5 and values outside the table take no keys here.
    if (mode < 0 || mode >= kNbModes || mode == 5) return;
    if (latch(keys)) return;

    Audio* audio = jeu->getAudio();
    Generique* generique = jeu->getGenerique();
    bool enter = held(keys, SDLK_RETURN);
    bool up = held(keys, SDLK_UP), down = held(keys, SDLK_DOWN);
    bool left = held(keys, SDLK_LEFT), right = held(keys, SDLK_RIGHT);

    // Both default to 1 when neither key is held, so they mean something only behind an up/down or
    // left/right test. With both keys of a pair held, up and left win.
    const int sens = up ? -1 : 1;
    const int cote = left ? -1 : 1;
    bool agit = false;
    switch (mode) {
    case 1:
    case 2:
    case 3:
        // The && matters: the step runs only with Enter held, and its result says whether the
        // press was used.
        agit = enter && suite(0);
        break;
    case 4:
        if (up || down)
            agit = ligneSelection(sens);
        else if ((left || right) && ligne == 3)
            agit = colonneSelection(cote);
        else if (enter)
            agit = choixSelection(0);
        break;
    case 6:
        if (up || down) {
            agit = ligneOptions(sens);
        } else if (left || right) {
            // Volumes move by 8 and are clamped to 0..64: 60 plus 8 gives 64, and 4 minus 8 gives
            // 0. The sound and the latch follow even when the line is not a volume or the value is
            // already at its limit.
            int step = left ? -8 : 8;
            if (ligneOption == 0)
                audio->setVolume(std::max(0, std::min(64, audio->getVolume() + step)));
            else if (ligneOption == 1)
                audio->setVolson(std::max(0, std::min(64, audio->getVolson() + step)));
            audio->playSound(3);
            agit = true;
        } else if (enter) {
            agit = retourOption(0);
        }
        break;
    case 7:
        if (up || down)
            agit = ligneCharger(sens);
        else if (enter)
            agit = choixCharger(0);
        break;
    case 8:
        agit = enter && avanceIntro(0);
        break;
    case 9:
        if (up || down)
            agit = basculeChoix(0);
        else if (enter)
            agit = choixEffacerSave(0);
        break;
    case 10:
        agit = enter && debutJeu(0);
        break;
    case 11:
    case 26:
    case 27:
        agit = enter && avanceTexte(0);
        break;
    case 12:
        if (enter) {
            agit = retourJeu(0);
        } else if (up || down) {
            carte->moveLevel(up ? N : S);
            agit = true;
        }
        break;
    case 13:
    case 23:
        if (enter) {
            agit = retourJeu(0);
        } else if (left || right) {
            audio->playSound(3);
            // Modes 13 and 23 differ only in the book whose page is turned.
            if (mode == 13)
                left ? encyclopedie->moveL() : encyclopedie->moveR();
            else
                left ? poissons->moveL() : poissons->moveR();
            agit = true;
        }
        break;
    case 14:
        agit = enter && retourLogo(0);
        break;
    case 15:
        if (up || down)
            agit = ligneRecords(sens);
        else if ((left || right) && ligneRecord == 3)
            agit = colonneRecords(0);
        else if (enter)
            agit = choixRecord(0);
        break;
    case 16:
        if (up || down)
            agit = basculeChoix(0);
        else if (enter)
            agit = effaceRecords(0);
        break;
    case 17:
    case 18:
    case 24:
    case 25:
        // The help pages form a chain, 17, 18, 24, shown by initAide(0), (1) and (2). Left on the
        // first page and right on the last do nothing. Enter is tested first, and from any of
        // these modes it returns to play.
        if (enter) {
            agit = retourJeu(0);
        } else if (mode == 17 && right) {
            mode = 18;
            generique->initAide(1);
            audio->playSound(3);
            keyLatch = 1;
        } else if (mode == 18 && left) {
            mode = 17;
            generique->initAide(0);
            audio->playSound(3);
            keyLatch = 1;
        } else if (mode == 18 && right) {
            // The third page is entered only if initAide(2) accepts it; otherwise mode stays 18
            // and the latch is not set.
            if (generique->initAide(2)) {
                mode = 24;
                audio->playSound(3);
                keyLatch = 1;
            }
        } else if (mode == 24 && left) {
            mode = 18;
            generique->initAide(1);
            audio->playSound(3);
            keyLatch = 1;
        }
        break;
    case 19:
    case 20:
    case 21:
        agit = enter && retourRecords(0);
        break;
    case 22: {
        // The search stops at the first digit held, so the lowest wins, whether from the main row
        // or the keypad. Digit 0 is not accepted, which keeps digit at 0 as the mark for none.
        int digit = 0;
        for (int d = 1; d <= 9 && !digit; d++)
            if (held(keys, SDLK_0 + d) || held(keys, SDLK_KP0 + d)) digit = d;
        if (left || right) {
            // telep runs from 0 to 8 and wraps: left from 0 gives 8, right from 8 gives 0. A digit
            // picks directly, one lower than the key: 5 selects 4.
            telep = left ? (telep == 0 ? 8 : telep - 1) : (telep == 8 ? 0 : telep + 1);
            audio->playSound(3);
            keyLatch = 1;
        } else if (digit) {
            telep = digit - 1;
            audio->playSound(3);
            keyLatch = 1;
        } else if (enter) {
            // Mode returns to 0 before the delay and the teleport, so the next poll is already a
            // play poll.
            mode = 0;
            audio->playSound(5);
            clockDelay(2500);
            jeu->teleporte(telep);
            keyLatch = 1;
        }
        break;
    }
    case 28:
        if (enter) {
            // Goes on to the score screen and saves the hero with full life and an entry point at
            // (152, 72) facing south. The zone, life and entry point are set before save(), which
            // writes the hero as it stands at that moment.
            mode = 14;
            audio->stopSpecial();
            audio->stopMusic();
            generique->initScore();
            jeu->setZone(79);
            if (Joueur* joueur = jeu->getJoueur()) {
                joueur->setVie(joueur->getVieMax());
                joueur->setXDep(152);
                joueur->setYDep(72);
                joueur->setDirDep(S);
                joueur->save();
            }
            audio->playSound(2);
            keyLatch = 1;
        }
        break;
    default:
        break;
    }
    // Only a press that acted sets the latch. An Enter or arrow that did nothing leaves it as it
    // was, so the key can still act on a later poll.
    if (agit) keyLatch = 1;
}

// Play: for now the dialogue box, the pause menu and getting up after death.
void Keyboard::pollKeysJeu(Uint8* keys) {
    // No key acts while the era changes, not even RETURN.
    if (jeu->getMonde() && jeu->getMonde()->isChangeTemps()) return;
    bool enter = held(keys, SDLK_RETURN);
    bool up = held(keys, SDLK_UP), down = held(keys, SDLK_DOWN);
    bool left = held(keys, SDLK_LEFT), right = held(keys, SDLK_RIGHT);
    bool arrow = up || down || left || right;
    Texte* texte = jeu->getTexte();

    // One Enter does one thing, and the order decides which: pose 24 gets the hero up before the
    // menu is considered, an unstopped game opens the menu, an open menu closes, and only then
    // does the dialogue advance, unless a transition is running. The latch is set even if no
    // branch applied.
    if (enter && !keyLatch) {
        Joueur* joueur = jeu->getJoueur();
        if (joueur && joueur->getTypeAnim() == 24)
            joueur->revie();
        else if (!jeu->getStop() && !jeu->getMenu())
            jeu->setMenu(true);
        else if (jeu->getMenu())
            jeu->setMenu(false);
        else if (jeu->getText() && !jeu->getTransition())
            jeu->setText(texte->suite());
        keyLatch = 1;
    }
    // In the menu a held arrow also keeps the latch, so each press moves the selection once.
    // Outside it arrows are ignored here, since walking holds them for long stretches and Enter
    // must stay usable.
    if (!enter && (!jeu->getMenu() || !arrow)) keyLatch = 0;

    choixDialogue(enter, up, down, left, right);

    Joueur* joueur = jeu->getJoueur();
    // marche, pollItem, pollLift and others below use the hero without testing for null, so this
    // return has to stay ahead of them.
    if (!joueur) return;
    marche(keys);
    epee(keys);
    pollMenuGrid(keys);
    pollItem(keys);
    pollLift(keys);
    // Read after walking, the item and the lift, since each can change the pose. If x has just
    // moved the hero from pose 0 to pose 5, Space in the same poll reads nothing, because 5 is not
    // a walking pose.
    const int type = joueur->getTypeAnim();
    if (held(keys, SDLK_SPACE) && !jeu->getStop() && joueur->getVie() != 0 && !joueur->getImmo() &&
        marcheLibre(type))
        jeu->lire();
    pollScreenKeys(keys);
    pollMonsterKey(keys);
    pollVael(keys);
    pollReturn(keys);
    pollFishKey(keys);
    pollBarter(keys);
}

namespace {

// What the item key does with each slot: the first row of the slot whose
// condition holds acts.
enum class ItemEffect { Anim, Song, Fishing, Notice };
// Bombs also wants at least one bomb left, and Magic2 at least 2 magic. Bottle makes the objet
// column a bottle index instead of an item index.
enum class ItemNeed { Owned, Bombs, Magic2, Bottle };
struct ItemSlot {
    int slot;
    ItemNeed need;
    int objet; // the item owned, or the bottle
    ItemEffect effect;
    int anim;
};
// Row order is a priority within a slot. In slot 3, owning item 21 starts pose 5 even if item 17
// is owned too; with 17 alone the notice appears. Slot 15 likewise tries bottle 3 before item 20.
const ItemSlot kItemSlots[] = {
    {0, ItemNeed::Owned, 0, ItemEffect::Anim, 5},
    {1, ItemNeed::Owned, 1, ItemEffect::Anim, 6},
    {2, ItemNeed::Bombs, 2, ItemEffect::Anim, 7},
    {3, ItemNeed::Owned, 21, ItemEffect::Anim, 5},
    {3, ItemNeed::Owned, 17, ItemEffect::Notice, 0},
    {4, ItemNeed::Owned, 3, ItemEffect::Anim, 8},
    {5, ItemNeed::Owned, 4, ItemEffect::Anim, 9},
    {6, ItemNeed::Magic2, 5, ItemEffect::Anim, 10},
    {7, ItemNeed::Owned, 22, ItemEffect::Anim, 5},
    {7, ItemNeed::Owned, 18, ItemEffect::Notice, 0},
    {8, ItemNeed::Owned, 6, ItemEffect::Anim, 11},
    {9, ItemNeed::Owned, 13, ItemEffect::Song, 12},
    // Fishing reads the rod's level for its picture: no rod, no fishing.
    {10, ItemNeed::Owned, 15, ItemEffect::Fishing, 0},
    {11, ItemNeed::Owned, 23, ItemEffect::Anim, 5},
    {11, ItemNeed::Owned, 19, ItemEffect::Notice, 0},
    {12, ItemNeed::Bottle, 0, ItemEffect::Anim, 13},
    {13, ItemNeed::Bottle, 1, ItemEffect::Anim, 13},
    {14, ItemNeed::Bottle, 2, ItemEffect::Anim, 13},
    {15, ItemNeed::Bottle, 3, ItemEffect::Anim, 13},
    {15, ItemNeed::Owned, 20, ItemEffect::Notice, 0},
};
const int kTextNotice = 1; // a trade item is given to a person
const int kTextSongChoice = 47;

bool itemNeedMet(const ItemSlot& s, Joueur* j) {
    switch (s.need) {
    case ItemNeed::Owned:
        return j->hasObjet(s.objet) != 0;
    case ItemNeed::Bombs:
        return j->hasObjet(s.objet) != 0 && j->getBombe() > 0;
    case ItemNeed::Magic2:
        return j->hasObjet(s.objet) != 0 && j->getMagie() >= 2;
    case ItemNeed::Bottle:
        return j->hasBouteille(s.objet) > 1; // 1 is an empty bottle
    }
    return false;
}

} // namespace

// The item key (x) uses the selected slot once per press.
void Keyboard::pollItem(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const bool x = held(keys, SDLK_x);
    if (!x) itemLatch = 0;
    const int type = joueur->getTypeAnim();
    // Pose 25 passes beside the poses 0 and 1 so that the same key can end fishing. A press
    // refused here does not set the latch, so a key still held acts as soon as the conditions
    // allow.
    if (!x || itemLatch || !(type == 0 || type == 1 || type == 25) || jeu->getStop() ||
        joueur->getImmo() || joueur->getVie() <= 0 || joueur->getCharge() != 0 ||
        joueur->isLapin() || joueur->getVael())
        return;
    // Spent before the table is searched: a slot with no usable row uses up the press and nothing
    // happens.
    itemLatch = 1;
    const int slot = joueur->getObjet();
    for (const ItemSlot& s : kItemSlots) {
        if (s.slot != slot || !itemNeedMet(s, joueur)) continue;
        switch (s.effect) {
        case ItemEffect::Anim:
            joueur->setTypeAnim(s.anim);
            break;
        case ItemEffect::Song:
            joueur->setTypeAnim(s.anim);
            jeu->ecrit(kTextSongChoice, true, true, 8, 152, 304, 80);
            break;
        case ItemEffect::Fishing:
            // Uses the pose read before the search: pose 25 stops fishing, 0 or 1 starts it.
            if (type == 25)
                joueur->finPeche();
            else
                joueur->peche();
            break;
        case ItemEffect::Notice:
            jeu->ecrit(kTextNotice, true, true, 8, 152, 304, 80);
            break;
        }
        return;
    }
}

// The lift key (c): lifts what is in front, or throws what is carried.
void Keyboard::pollLift(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const bool c = held(keys, SDLK_c);
    if (!c) liftLatch = 0;
    if (!c || liftLatch || joueur->getCharge() != 0 || joueur->getVie() <= 0 || joueur->isLapin() ||
        jeu->getStop() || joueur->getImmo())
        return;
    // The press is spent whatever the pose; only 0 and 1 lift, and only the carrying poses 18 and
    // 19 throw, through pose 21.
    liftLatch = 1;
    const int type = joueur->getTypeAnim();
    if (type == 0 || type == 1)
        jeu->ramasse();
    else if (type == 18 || type == 19)
        joueur->setTypeAnim(21);
}

// The demon form (o) and, in it, the jump back to the dungeon's entrance (t).
void Keyboard::pollVael(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const bool o = held(keys, SDLK_o);
    if (!o) vaelLatch = 0;
    if (!o || vaelLatch || !joueur->hasObjet(14) || joueur->isLapin() || jeu->getStop() ||
        joueur->getImmo() || joueur->getVie() <= 0)
        return;
    Audio* audio = jeu->getAudio();
    // The sound is chosen from the form being left, so it must come before the flip: 2 when
    // leaving the form, 1 when taking it.
    if (audio) audio->playSound(joueur->getVael() ? 2 : 1);
    joueur->setVael(!joueur->getVael());
    vaelLatch = 1;
}

// Works only in the demon form and inside a dungeon. The sound, the delay and the move all happen
// within this one call, and the latch then stops a held key from repeating them.
void Keyboard::pollReturn(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const bool t = held(keys, SDLK_t);
    if (!t) teleportLatch = 0;
    if (!t || teleportLatch || !joueur->getVael() || joueur->isLapin() || !jeu->isDonjon() ||
        jeu->getStop() || joueur->getImmo() || joueur->getVie() <= 0)
        return;
    Audio* audio = jeu->getAudio();
    if (audio) audio->playSound(5);
    clockDelay(1000);
    if (audio) audio->stopSpecial();
    joueur->restoreEmpl();
    teleportLatch = 1;
}

// The barter list (i).
void Keyboard::pollBarter(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const bool i = held(keys, SDLK_i);
    if (!i) barterLatch = 0;
    if (!i || barterLatch || !joueur->hasObjet(29) || jeu->getStop() || joueur->getImmo() ||
        joueur->getVie() <= 0)
        return;
    // The next poll goes to the screen's own case, so barterLatch is not cleared there: holding i
    // through the screen does not reopen it on return. The map and the two books use their latches
    // the same way.
    mode = 25;
    jeu->son(1);
    if (jeu->getGenerique()) jeu->getGenerique()->initTroc();
    barterLatch = 1;
}

// The pause menu's slot grid: 4 rows of 4, each arrow wrapping within its row or column.
void Keyboard::pollMenuGrid(Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    // Sharing keyLatch with Enter means the press that opened the menu must be released before an
    // arrow can move the selection.
    if (!jeu->getMenu() || !joueur || !Menu::selectionMobile(*joueur) || keyLatch) return;
    const SDLKey fleches[4] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
    for (int k = 0; k < 4; k++) {
        if (!held(keys, fleches[k])) continue;
        // Read again for each arrow, so two held arrows both count: left and up from slot 5 go to
        // 4, then 0.
        const int s = joueur->getObjet();
        const int col = s % 4, lig = s / 4;
        // Expects a slot from 0 to 15. Right from 3 gives 0, up from 2 gives 14, down from 13
        // gives 1.
        const int suivant[4] = {col == 0 ? s + 3 : s - 1, col == 3 ? s - 3 : s + 1,
                                lig == 0 ? s + 12 : s - 4, lig == 3 ? s - 12 : s + 4};
        joueur->setObjet(suivant[k]);
        jeu->son(3);
        keyLatch = 1;
    }
}

// The map (p) from play.
void Keyboard::pollScreenKeys(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    if (!joueur) return;
    Audio* audio = jeu->getAudio();
    const bool libre = !jeu->getStop() && joueur->getVie() > 0;

    if (!held(keys, SDLK_p)) mapLatch = 0;
    // Reduces to two cases: in a dungeon the map opens without item 11, outdoors it needs it.
    // Anywhere else it stays shut, even with the item.
    if (held(keys, SDLK_p) && !mapLatch && (joueur->hasObjet(11) || jeu->isDonjon()) &&
        (jeu->isDehors() || jeu->isDonjon()) && libre) {
        mode = 12;
        audio->playSound(1);
        carte->init();
        mapLatch = 1;
    }
}

// The monster book (m or ;) from play.
void Keyboard::pollMonsterKey(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const bool touche = held(keys, SDLK_m) || held(keys, SDLK_SEMICOLON);
    if (!touche) encyclopediaLatch = 0;
    // The book needs at least one recorded enemy as well as item 12, so it never opens empty. The
    // page is reset before init().
    if (touche && !encyclopediaLatch && joueur->hasObjet(12) && !jeu->getStop() &&
        joueur->getVie() > 0 && joueur->nbEnnemis() != 0) {
        mode = 13;
        jeu->getAudio()->playSound(1);
        encyclopedie->setPage(0);
        encyclopedie->init();
        encyclopediaLatch = 1;
    }
}

// The fish book (l) from play.
void Keyboard::pollFishKey(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    Audio* audio = jeu->getAudio();
    const bool libre = !jeu->getStop() && joueur->getVie() > 0;
    if (!held(keys, SDLK_l)) fishLatch = 0;
    // Same pattern as the monster book, with item 28 and at least one fish, but an immobilised
    // hero is refused as well.
    if (held(keys, SDLK_l) && !fishLatch && joueur->hasObjet(28) && joueur->nbPoissons() != 0 &&
        !joueur->getImmo() && libre) {
        mode = 23;
        audio->playSound(1);
        poissons->setPage(0);
        poissons->init();
        fishLatch = 1;
    }
}

// These eight poses are the same ones paired in the table at the end of marche; a new walking pose
// has to be added to both.
bool Keyboard::marcheLibre(int type) {
    static const int types[] = {0, 1, 4, 15, 18, 19, 26, 27};
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

void Keyboard::marche(const Uint8* keys) {
    Joueur* joueur = jeu->getJoueur();
    const bool up = held(keys, SDLK_UP), down = held(keys, SDLK_DOWN);
    const bool left = held(keys, SDLK_LEFT), right = held(keys, SDLK_RIGHT);
    const bool ctrl = held(keys, SDLK_LCTRL);
    // Speed 4 needs Caps Lock or left Shift, item 10, and item 17 at a value other than 2;
    // otherwise the step is 2.
    const int vitesse = (held(keys, SDLK_CAPSLOCK) || held(keys, SDLK_LSHIFT)) && !jeu->getStop() &&
                                joueur->hasObjet(10) && joueur->hasObjet(17) != 2
                            ? 4
                            : 2;
    bool pas = false;
    if (!ctrl && marcheLibre(joueur->getTypeAnim()) && !jeu->getStop() && !jeu->getTransition() &&
        !joueur->getImmo()) {
        // Must run before the moves below, while the position is still the one the hero is
        // leaving.
        joueur->savePrec();
        // The number of arrows held, passed to each move so that it knows about diagonals.
        const int n = up + down + left + right;
        const bool ivre = joueur->isIvre();
        const bool charge = joueur->getCharge() > 0;
        auto face = [joueur](Direction d) { return joueur->getDirection() == d; };
        // While the spin charges, or while an arrow along the facing is held,
        // the hero keeps his facing and strafes.
        if (ivre ? right : left) {
            // With up and left held and the hero facing north, this keeps north and he slides
            // west. Facing east, he turns west here, and the up branch then keeps west because
            // left is held along that facing.
            if (!charge && !(up && face(N)) && !(down && face(S))) joueur->setDirection(W);
            // Brings x back onto multiples of 4 before running: at speed 4, x = 10 asks for a step
            // of 2 to reach 8, then steps of 4.
            joueur->moveX(joueur->getX() % 4 == 2 ? -2 : -vitesse, n);
            pas = true;
        }
        if (ivre ? left : right) {
            if (!charge && !(up && face(N)) && !(down && face(S))) joueur->setDirection(E);
            joueur->moveX(joueur->getX() % 4 == 2 ? 2 : vitesse, n);
            pas = true;
        }
        if (ivre ? down : up) {
            if (!charge && !(left && face(W)) && !(right && face(E))) joueur->setDirection(N);
            // The vertical test is the stricter one: any y that is not a multiple of 4 moves by 2,
            // whereas x shortens its step only on a remainder of 2.
            joueur->moveY(joueur->getY() % 4 == 0 ? -vitesse : -2, n);
            pas = true;
        }
        if (ivre ? up : down) {
            if (!charge && !(left && face(W)) && !(right && face(E))) joueur->setDirection(S);
            joueur->moveY(joueur->getY() % 4 != 0 ? 2 : vitesse, n);
            pas = true;
        }
        rappelleVue();
    }
    regard(keys);
    // The moving and the standing form of each pose.
    static const int formes[][2] = {{0, 1}, {15, 4}, {18, 19}, {27, 26}};
    // Read once, after regard(), and not refreshed in the loop, so a pose just switched cannot
    // match a later row and switch again.
    const int type = joueur->getTypeAnim();
    for (const auto& f : formes) {
        // The first number of a pair is the standing pose and the second the moving one: a step
        // turns 0 into 1, and no step turns 1 back into 0. While the game is stopped the moving
        // pose is left as it is.
        if (pas && type == f[0]) joueur->setTypeAnim(f[1]);
        if (!pas && !jeu->getStop() && type == f[1]) joueur->setTypeAnim(f[0]);
    }
    // pas records that an arrow was acted on, not that the hero actually moved, so this also runs
    // when he pushes against an obstacle.
    if (pas) jeu->testFin();
}

// ---- shell

int runFrame(SDL_Surface* screen, Jeu* jeu, Keyboard* keyboard, Carte* carte,
             Encyclopedie* encyclopedie, Poissons* poissons) {
    // Positional initialisation: the order must match the fields of GameObjects.
    GameObjects g{screen, jeu->getAudio(), jeu,       carte, encyclopedie,
                  poissons, keyboard,        jeu->getGenerique()};
    return runFrame(g);
}

// Needs g.jeu and g.screen already set. The keyboard comes last because it copies the three
// pointers made just before it; it starts in mode 2.
void createOwnObjects(GameObjects& g, bool etire) {
    g.carte = new Carte(g.jeu);
    g.encyclopedie = new Encyclopedie(g.jeu);
    g.poissons = new Poissons(g.jeu);
    g.keyboard = new Keyboard(g.jeu, g.carte, g.encyclopedie, g.poissons, g.screen, 2, etire);
}

// The keyboard keeps its own copies of these three pointers, so it must not be polled after this
// call. Deleting a null pointer is harmless, so a partly filled g is accepted.
void deleteOwnObjects(GameObjects& g) {
    delete g.poissons;
    delete g.encyclopedie;
    delete g.carte;
}
