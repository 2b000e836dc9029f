#ifndef PLACEUR_H
#define PLACEUR_H

#include <functional>
#include <set>
#include <utility>
#include <vector>

class Monde;

// Spreads a zone's crowd over the free floor of its loaded map, so that the
// same map always gives the same places and no actor lands in a wall,
// whatever the rooms look like. Rooms are taken in turn: first the rooms to
// clear, then the others in screen order.
class Placeur {
  public:
    struct Salle {
        int gauche, haut, droite, bas; // pixels, right and bottom exclusive
    };
    using Case = std::pair<int, int>;

    // salleDe: the room that holds a pixel. Rooms are known by their top-left
    // corner; those in exclues get no one. pris: cells already held. The crowd
    // stands on ground 0 and on solLibre (a program's outdoor grass).
    Placeur(Monde& m, const std::function<Salle(int, int)>& salleDe, const std::set<Case>& exclues,
            const std::set<Case>& aNettoyer, std::set<Case> pris, int solLibre = 0);

    // The cells of an actor's box of two by two cells at pixel (x, y).
    static void prend(std::set<Case>& pris, int x, int y);

    // The first free box of the next room to clear still waiting for its
    // sure enemy.
    bool placeSure(int w, int h, int& x, int& y);
    // The top-left pixel of a free box of w by h cells, in the next room of
    // the round that has one; horsANettoyer keeps out of the rooms to clear.
    bool place(int w, int h, int& x, int& y, bool horsANettoyer);
    // The room of the last place taken becomes one that the next calls of
    // placeMarquee may use.
    void marque();
    // As place, in the marked rooms only (none marked: false).
    bool placeMarquee(int w, int h, int& x, int& y);
    // As placeMarquee, else as place, in neither case in a room of evitees.
    bool placeHors(int w, int h, int& x, int& y, const std::set<Case>& evitees);
    // A plain one-screen room from the end of the round: its top-left
    // corner, 16 pixels above it.
    bool ecran(int& x, int& y);

    // The crowd keeps three cells off a room's edges, clear of its doorways
    // and of the hero's way in; each actor gets a box of three by three cells.
    static constexpr int MARGE = 3, CASE = 3;

  private:
    bool libre(int cx, int cy);
    bool dansSalle(size_t k, int w, int h, int& x, int& y);

    Monde& monde;
    int solLibre;
    std::vector<Salle> salles;
    std::vector<int> remplies;
    std::vector<bool> marquees;
    std::set<Case> pris;
    size_t tour = 0, dernier = 0, nbANettoyer = 0, servies = 0;
    size_t derniere = ~size_t(0), tourMarque = 0; // the room of the last place; the marked round
};

#endif
