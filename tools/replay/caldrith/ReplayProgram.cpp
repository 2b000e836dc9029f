#include "ReplayProgram.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Texte.h"

#include <cstdio>

// The title, a new game, a new hero at home (zone 21, where a new game
// starts), and in zones of each kind where a door or a way out lands him:
// outdoors (with the villages of zones 5 and 8), every dungeon, caves (the
// fairy cave of zone 25 among them) and houses (the chest game of zone 39
// among them); then two boss rooms, and heroes holding every item with one
// in hand, so that shots fly, bombs blow walls and keys open doors.
const std::vector<SoakStart>& soakStarts() {
    static const std::vector<SoakStart> starts = {
        {"title", "title"},
        {"newgame", "newgame"},
        {"zone21", "place 21 86 24"},
        {"outdoor1", "place 1 472 584"},
        {"outdoor4", "place 4 432 40"},
        {"village5", "place 5 1944 232"},
        {"village8", "place 8 328 472"},
        {"outdoor9", "place 9 1032 424"},
        {"dungeon12", "place 12 152 1160"},
        {"dungeon13", "place 13 1112 1400"},
        {"dungeon14", "place 14 1432 1880"},
        {"dungeon15", "place 15 792 1160"},
        {"dungeon16", "place 16 152 1400"},
        {"dungeon17", "place 17 1112 2360"},
        {"dungeon18", "place 18 792 1160"},
        {"dungeon19", "place 19 472 2360"},
        {"dungeon20", "place 20 792 920"},
        {"cave22", "place 22 792 440"},
        {"cave23", "place 23 152 200"},
        {"cave25", "place 25 152 200"},
        {"house30", "place 30 152 440"},
        {"house32", "place 32 472 200"},
        {"house39", "place 39 152 200"},
        {"boss12", "place 12 1912 200 kit bow"},
        {"boss15", "place 15 792 680 kit bombs"},
        {"bow1", "place 1 472 584 kit bow"},
        {"grapple4", "place 4 432 40 kit grapple"},
        {"bombs12", "place 12 152 1160 kit bombs"},
        {"fire14", "place 14 1432 1880 kit fire"},
        {"ice16", "place 16 152 200 kit ice"},
        {"hammer17", "place 17 1112 2360 kit hammer"},
        {"lantern19", "place 19 472 2360 kit lantern"},
        {"gloves20", "place 20 792 920 kit gloves"},
    };
    return starts;
}

namespace {

// What a kit gives a placed hero: a sword, every item with full ammunition
// and magic (the chosen one in hand, so the item key fires it), and small
// keys in every dungeon.
struct Kit {
    const char* name;
    int epee;
    bool objets;
    int choisi; // the pause menu's item slot
    int cles;
};
const Kit kKits[] = {
    {"sword", 1, false, 0, 0},  {"key", 0, false, 0, 1},    {"bow", 1, true, 0, 2},
    {"grapple", 1, true, 1, 2}, {"bombs", 1, true, 2, 2},   {"fire", 1, true, 3, 2},
    {"ice", 1, true, 4, 2},     {"lantern", 1, true, 5, 2}, {"hammer", 1, true, 6, 2},
    {"gloves", 1, true, 8, 2},
};
// The items a full kit holds, at the levels the game gives them first: the
// bow (level 2, plain arrows), grapple, bombs, the two rods, lantern, hammer,
// flippers, gloves.
const struct {
    int objet, niveau;
} kObjetsKit[] = {{0, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}};
const int kCleSimple = 3;

} // namespace

bool equipHero(const std::string& kit, Joueur& hero) {
    if (kit.empty()) return true;
    for (const Kit& k : kKits) {
        if (kit != k.name) continue;
        if (k.epee) hero.setEpee(k.epee);
        if (k.objets) {
            for (const auto& o : kObjetsKit)
                hero.trouveObjet(o.objet, o.niveau);
            hero.setFleche(hero.getFlecheMax());
            hero.setBombe(hero.getBombeMax());
            hero.setMagie(hero.getMagieMax());
            hero.setObjet(k.choisi);
        }
        for (int d = 0; d < Joueur::NB_DONJONS; d++)
            hero.setCle(d, kCleSimple, k.cles);
        return true;
    }
    return false;
}

// The money, bombs and arrows, the item chosen in the pause menu, the magic,
// and which text is open (0 for none).
std::string programFields(const GameObjects& g) {
    Joueur* j = g.jeu->getJoueur();
    char s[128];
    std::snprintf(s, sizeof s, "money %d bombs %d arrows %d item %d magic %d/%d text id %d",
                  j->getRubis(), j->getBombe(), j->getFleche(), j->getObjet(), j->getMagie(),
                  j->getMagieMax(),
                  g.jeu->getText() ? g.jeu->getTexte()->getId() : 0);
    return s;
}
