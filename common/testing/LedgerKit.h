#ifndef LEDGER_KIT_H
#define LEDGER_KIT_H

// What a story ledger of either program does with the game's own keys: held
// keys, frames on the fake clock, pages closed with Return after moving to a
// wanted option, the progress watched at every frame, and every cell of the
// map read so that a reload can be compared with what a step left.
// It is included by one program's tests at a time: Jeu, Joueur, Monde, Texte
// and Keyboard are that program's own.

#include "FakeClock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Texte.h"

#include <SDL.h>
#include <algorithm>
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

  private:
    Jeu& jeu;
    Keyboard& clavier;
    SDL_Surface* ecran;
    bool (*enCours)(Monde&);
};

#endif
