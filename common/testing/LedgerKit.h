#ifndef LEDGER_KIT_H
#define LEDGER_KIT_H

// What a story ledger of either program does with the game's own keys: held
// keys, frames on the fake clock, pages closed with Return after moving to a
// wanted option, the progress watched at every frame, and every cell of the
// map read so that a reload can be compared with what a step left.
// It is included by one program's tests at a time: Jeu, Joueur, Monde, Texte,
// Keyboard, Pnj, Ennemi and Objet are that program's own.

#include "Ennemi.h"
#include "FakeClock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Objet.h"
#include "Pnj.h"
#include "Texte.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <vector>

class LedgerKit {
  public:
    // enCours: whether the world is still changing place (each program names it).
    LedgerKit(Jeu& jeu, Keyboard& clavier, SDL_Surface* ecran, bool (*enCours)(Monde&))
        : jeu(jeu), clavier(clavier), ecran(ecran), enCours(enCours) {}

    Joueur& h() { return *jeu.getJoueur(); }
    Monde& m() { return *jeu.getMonde(); }
    int mode() { return clavier.getMode(); }
    int sol(int cx, int cy) { return m().motifValue(cx * 16, cy * 16); }

    void tient(std::initializer_list<SDLKey> ks) {
        Uint8 k[Keyboard::NB_KEYS] = {};
        for (SDLKey s : ks)
            k[s] = 1;
        clavier.pollKeys(k);
    }
    // A press and its release.
    void touche(std::initializer_list<SDLKey> ks) {
        tient(ks);
        tient({});
        suit();
    }
    // The progress never drops, not even between two steps' checks; every
    // value it took is kept.
    int plusHaut = 0;
    std::set<int> vus;
    void suit() {
        const int a = h().getAvancement();
        vus.insert(a);
        EXPECT_GE(a, plusHaut) << "the progress dropped during play";
        plusHaut = std::max(plusHaut, a);
    }
    void frame() {
        fakeClock().advance(20);
        jeu.draw(ecran);
        suit();
    }
    // One frame with the keys held.
    void marche(std::initializer_list<SDLKey> ks) {
        tient(ks);
        frame();
    }
    bool enRoute() { return jeu.getTransition() || enCours(m()); }
    void attendArrivee() {
        for (int n = 0; n < 400 && enRoute(); n++)
            frame();
    }

    // A full load of the zone, as a door from elsewhere would do it; `aussi`
    // sets what else the program's doors hand over before the load.
    void entre(int zone, int x, int y, const std::function<void()>& aussi = {}) {
        jeu.setZone(zone == 1 ? 2 : 1);
        jeu.setNewZone(zone);
        jeu.setNewX(x);
        jeu.setNewY(y);
        if (aussi) aussi();
        jeu.finZone();
        attendArrivee();
    }

    Pnj* pnj(int message) {
        for (Pnj* p = jeu.getPnj()->getSuivant(); p; p = p->getSuivant())
            if (p->getMessage() == message && p->getVie() > 0) return p;
        return nullptr;
    }
    Ennemi* ennemi(int kind) {
        for (Ennemi* e = jeu.getEnnemi()->getSuivant(); e; e = e->getSuivant())
            if (e->getEnnId() == kind && e->getVie() > 0) return e;
        return nullptr;
    }
    // The hero below the point, facing up, presses the read key. With
    // `salleChangee`, a point outside the hero's room makes that room his
    // first, as walking there would, and `salleChangee` closes what it opens.
    void litEn(int x, int y, const std::function<void()>& salleChangee = {}) {
        h().setX(x - 8);
        h().setY(y - 3);
        h().setDirection(N);
        if (salleChangee && (x < m().regionValue(0) || x >= m().regionValue(2) ||
                             y < m().regionValue(1) || y >= m().regionValue(3))) {
            m().detRegion(jeu.getZone());
            salleChangee();
        }
        touche({SDLK_SPACE});
    }
    // Talks from below the middle of the character's base box, or with
    // `dessous` from just below the box, the hero's own box clear of it.
    void parleA(Pnj& p, bool dessous, const std::function<void()>& salleChangee = {}) {
        const SDL_Rect* b = p.getZoneBase()->getZone();
        litEn(p.getX() + b->x + b->w / 2, p.getY() + b->y + (dessous ? b->h - 1 : b->h / 2),
              salleChangee);
    }
    bool parle(int message, bool dessous, const std::function<void()>& salleChangee = {}) {
        Pnj* p = pnj(message);
        if (!p) return false;
        parleA(*p, dessous, salleChangee);
        return true;
    }
    // The cell whose content is c, in the screens from column x0 on, or false.
    bool contenu(int c, int x0, int& x, int& y) {
        for (x = x0; x < m().getLargeur(); x += 16)
            for (y = 0; y < m().getHauteur(); y += 16)
                if (m().contenuValue(x, y) == c) return true;
        return false;
    }
    // Opens the chest whose content is c, the first from column x0 on, from
    // below it; false when none holds it.
    bool ouvre(int c, int x0, const std::function<void()>& salleChangee = {}) {
        int x, y;
        if (!contenu(c, x0, x, y)) return false;
        litEn(x + 8, y + 12, salleChangee);
        return true;
    }
    // Steps on (x, y) through the exits' test, the rooms on the way scrolled
    // past, and arrives wherever that leads.
    void marcheSur(int x, int y) {
        h().setX(x);
        h().setY(y);
        m().detRegion(jeu.getZone());
        jeu.testFin();
        attendArrivee();
    }
    // Picks up what lies at the hero's feet.
    void ramasse() { jeu.testRamasse(h().getX(), h().getY() + 8, 16, 16); }
    // The fight is the ledgers' shortcut: the enemy is left one life point,
    // then struck with the first of `armes` weapon kinds it fears, through
    // the game's own hit at the middle of its vulnerable box. What the hit
    // returned, or -1 when nothing can hurt it.
    int frappe(Ennemi& e, int armes) {
        if (!e.getZonesVulnerables()) return -1;
        int arme = 0;
        while (arme < armes && e.getEffet(arme) != 2)
            arme++;
        if (arme == armes) return -1;
        e.setVie(1);
        e.setInvincible(0);
        const SDL_Rect* r = e.getZonesVulnerables()->getZone();
        return jeu.tueEnnemi(e.getX() + r->x + r->w / 2, e.getY() + r->y + r->h / 2, arme, 1, N);
    }
    // Every living boss of the zone, or those of kind `kind`, or with `tous`
    // every enemy: struck whenever it can be hurt (and `aPortee` lets it be),
    // the hero's life kept up, what is said closed with `ferme`, until none
    // is left standing for a while. The number of blows that told.
    int combat(int kind, bool tous, int armes, const std::function<void()>& ferme,
               const std::function<bool(Ennemi&)>& aPortee = {}) {
        int battus = 0, calme = 0;
        for (int n = 0; n < 4000 && calme < 150; n++) {
            if (jeu.getText()) ferme();
            bool debout = false;
            for (Ennemi* e = jeu.getEnnemi()->getSuivant(); e; e = e->getSuivant()) {
                const bool vise = tous || (kind ? e->getEnnId() == kind : e->isBoss());
                if (!vise || e->getVie() <= 0) continue;
                debout = true;
                if (aPortee && !aPortee(*e)) continue;
                if (frappe(*e, armes) > 0) battus++;
            }
            calme = debout ? 0 : calme + 1;
            h().setVie(h().getVieMax());
            frame();
        }
        return battus;
    }
    // The hero onto the first lying object of a type in the list `objets`.
    void versObjet(Objet* objets, int type) {
        for (Objet* o = objets->getSuivant(); o; o = o->getSuivant())
            if (o->getType() == type && o->getVie() > 0) {
                h().setX(o->getX());
                h().setY(o->getY() - 8);
                return;
            }
        ADD_FAILURE() << "no object of type " << type;
    }
    // A little-endian word of a saved file.
    static int mot(const std::vector<unsigned char>& octets, size_t k) {
        if (k + 4 > octets.size()) return -1;
        uint32_t v = 0;
        for (int i = 3; i >= 0; i--)
            v = v << 8 | octets[k + i];
        return static_cast<int>(v);
    }

    // The id of the last text closed.
    int dernier = 0;
    // Pages through with Return; on a choice, moves to the option `voulu`
    // accepts first (arrows do nothing on other pages). `occupe` tells what
    // else keeps the box or the screen busy (a song, the ending's pages).
    void ferme(const std::function<bool(const Texte&)>& voulu, const std::function<bool()>& occupe,
               int modePages) {
        for (int n = 0; n < 600 && (jeu.getText() || enRoute() || mode() == modePages || occupe());
             n++) {
            if (enRoute() || occupe() || (!jeu.getText() && mode() != modePages)) {
                frame();
                continue;
            }
            Texte* t = jeu.getTexte();
            if (t->isFinished() && voulu && !voulu(*t))
                for (SDLKey k : {SDLK_RIGHT, SDLK_LEFT, SDLK_DOWN, SDLK_UP})
                    for (int i = 0; i < 10 && !voulu(*t); i++)
                        touche({k});
            if (t->isFinished() && !t->hasNext()) dernier = t->getId();
            touche({SDLK_RETURN});
        }
        attendArrivee();
    }

    // Every cell of the map: ground, walk codes, upper layer and content.
    std::vector<int> cellules() {
        std::vector<int> v;
        for (int x = 0; x < m().getLargeur(); x += 16)
            for (int y = 0; y < m().getHauteur(); y += 16) {
                v.push_back(m().motifValue(x, y));
                for (int q = 0; q < 4; q++)
                    v.push_back(m().murValue(x + 8 * (q % 2), y + 8 * (q / 2)));
                v.push_back(m().motifAirValue(x, y));
                v.push_back(m().contenuValue(x, y));
            }
        return v;
    }
    static const int COUCHES = 7; // values per cell in cellules()
    // Every cell that changed from `avant` to `apres` reads the same in
    // `relu`, but for cell (cx, cy); the number of cells compared.
    int memes(const std::vector<int>& avant, const std::vector<int>& apres,
              const std::vector<int>& relu, int cx = -1, int cy = -1) {
        EXPECT_EQ(avant.size(), apres.size());
        EXPECT_EQ(relu.size(), apres.size());
        if (avant.size() != apres.size() || relu.size() != apres.size()) return 0;
        const int hauteur = m().getHauteur() / 16;
        int changees = 0;
        for (size_t k = 0; k < apres.size(); k++) {
            const int c = static_cast<int>(k / COUCHES);
            const int cx0 = c / hauteur, cy0 = c % hauteur;
            if (apres[k] == avant[k] || (cx0 == cx && cy0 == cy)) continue;
            changees++;
            EXPECT_EQ(relu[k], apres[k])
                << "cell " << cx0 << "," << cy0 << " layer " << k % COUCHES;
        }
        return changees;
    }
    // A reload through `recharge`: every cell that changed since `avant`
    // reads the same after it, but for cell (cx, cy).
    void revient(const std::vector<int> avant, const std::function<void()>& recharge, int cx = -1,
                 int cy = -1) {
        const std::vector<int> apres = cellules();
        recharge();
        EXPECT_GT(memes(avant, apres, cellules(), cx, cy), 0) << "the step changed no cell";
    }

  private:
    Jeu& jeu;
    Keyboard& clavier;
    SDL_Surface* ecran;
    bool (*enCours)(Monde&);
};

#endif
