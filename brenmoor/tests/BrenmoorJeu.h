#ifndef BRENMOOR_JEU_H
#define BRENMOOR_JEU_H

#include "BrenmoorWorld.h"
#include "Joueur.h"
#include "Monde.h"
#include "Texte.h"

#include <SDL.h>
#include <string>

// A game in a run folder of its own, with maps of free ground written as the
// tests need them.
struct JeuWorld : BrenmoorWorld {
    SDL_Surface* ecran =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xff0000, 0xff00, 0xff, 0);

    // avantJeu writes the pictures the game loads when it is built.
    explicit JeuWorld(void (*avantJeu)(TempDataDir&) = nullptr) : BrenmoorWorld(false, avantJeu) {}
    ~JeuWorld() { SDL_FreeSurface(ecran); }

    // A map of w by h pixels whose every cell holds ground `tuile`.
    void carte(int zone, int w, int h, int tuile = 0) {
        std::string s = std::to_string(w) + " " + std::to_string(h) + "\n";
        const std::string cellule = std::to_string(tuile) + " 0 0 0 0\n";
        s.reserve(s.size() + cellule.size() * (w / 16) * (h / 16) + 8);
        for (int k = 0; k < (w / 16) * (h / 16); k++)
            s += cellule;
        s += "0\n0\n";
        dir.write(propre("data/map/carte" + std::to_string(zone) + ".map"), s);
    }
    // A map of cols by rows screens.
    void ecrans(int zone, int cols, int rows) { carte(zone, cols * 320, rows * 240); }

    // A new game in slot 1, then the zone change that a wipe's end makes.
    void nouvellePartie() { jeu.init(1); }
    void va(int zone, int x, int y) {
        jeu.setNewZone(zone);
        jeu.setNewX(x);
        jeu.setNewY(y);
        jeu.finZone();
    }
    void frames(int n) {
        for (int k = 0; k < n; k++)
            jeu.draw(ecran);
    }

    Monde* monde() { return jeu.getMonde(); }
    Joueur* heros() { return jeu.getJoueur(); }
    struct Rect {
        int x1, y1, x2, y2;
        bool operator==(const Rect& o) const {
            return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
        }
    };
    Rect region() {
        return {monde()->regionValue(0), monde()->regionValue(1), monde()->regionValue(2),
                monde()->regionValue(3)};
    }
    // The text open in the box, or 0.
    int texte() { return jeu.getText() ? jeu.getTexte()->getId() : 0; }
};

inline std::ostream& operator<<(std::ostream& o, const JeuWorld::Rect& r) {
    return o << "(" << r.x1 << ", " << r.y1 << ", " << r.x2 << ", " << r.y2 << ")";
}

#endif
