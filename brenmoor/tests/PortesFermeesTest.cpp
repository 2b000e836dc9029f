// The dungeons on the maps of the run folder: their shut doors solid across
// their whole doorway until what opens them and open again on their flag at
// every load, a hero walking into a small-key door held back without a key
// and through it with one, and their block rooms solved from their start.
#include "BrenmoorJeu.h"
#include "Caisse.h"
#include "FakeClock.h"
#include "JeuEvents.h"
#include "Lieux.h"
#include "MondeCorrections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// A new game on the maps that the build lays out, with the play keys.
struct CartesDuJeu : JeuWorld {
    Uint8 keys[Keyboard::NB_KEYS];
    CartesDuJeu() {
        std::memset(keys, 0, sizeof keys);
        fs::create_symlink(fs::path(BRENMOOR_RUN_DIR) / "data" / "map", "data/map");
        nouvellePartie();
        build(0);
    }
    void en(int zone, int x, int y) {
        va(zone, x, y);
        jeu.videListes(); // the hero alone
        jeu.setText(false);
    }
    void frame(std::initializer_list<int> held) {
        std::memset(keys, 0, sizeof keys);
        for (int k : held)
            keys[k] = 1;
        keyboard->pollKeys(keys);
        fakeClock().advance(20);
        jeu.draw(ecran);
    }
    // The quarters of the door's doorway that stay solid while it is shut,
    // and of them those that are free now.
    int libres(const Ouvre& p, int& fermes) {
        const Bloc b = blocDe(p);
        int n = 0;
        fermes = 0;
        for (int qx = 2 * b.i0; qx <= 2 * b.i1 + 1; qx++)
            for (int qy = 2 * b.j0; qy <= 2 * b.j1 + 1; qy++)
                if (quartFerme(p, qx, qy)) {
                    fermes++;
                    n += monde()->murValue(qx * 8, qy * 8) == 0;
                }
        return n;
    }
    // Whether the door's corridor is free from one side to the other.
    bool passage(const Ouvre& p) {
        for (int k = -3; k <= 2; k++) {
            const int qx = p.kind == 1 ? 2 * p.i + k : 2 * p.i + 1;
            const int qy = p.kind == 1 ? 2 * p.j + 2 : 2 * p.j + k;
            if (monde()->murValue(qx * 8, qy * 8) != 0) return false;
        }
        return true;
    }
};

} // namespace

TEST(RunFolder, DungeonDoorsAreShutUntilTheirFlagOpensThemAtTheLoad) {
    CartesDuJeu w;
    int portes = 0;
    for (int zone = 15; zone <= 28; zone++) {
        const int d = zone - 15;
        for (int n = 0; n < 64; n++)
            w.heros()->setCoffre(d, n, 0);
        w.en(zone, 152, 100);
        for (const PorteFermee& f : portesFermees(zone)) {
            int fermes = 0;
            EXPECT_EQ(w.libres(f.p, fermes), 0)
                << "zone " << zone << " door " << f.p.i << "," << f.p.j << " kind " << f.p.kind;
            EXPECT_EQ(fermes, f.p.kind == 1 ? 36 : 24) << zone;
            portes++;
        }
        // Every flag set: the doors of keys and switches open on the load,
        // those of room events stay shut until the room's event.
        for (int n = 0; n < 64; n++)
            w.heros()->setCoffre(d, n, 1);
        w.monde()->changeZone(zone);
        for (const PorteFermee& f : portesFermees(zone)) {
            const std::string ou = "zone " + std::to_string(zone) + " door " +
                                   std::to_string(f.p.i) + "," + std::to_string(f.p.j);
            int fermes = 0;
            if (f.par == O_SALLE)
                EXPECT_EQ(w.libres(f.p, fermes), 0) << ou;
            else
                EXPECT_TRUE(w.passage(f.p)) << ou;
        }
        for (int n = 0; n < 64; n++)
            w.heros()->setCoffre(d, n, 0);
    }
    EXPECT_GT(portes, 150);
}

// Every small-key door of zone 15 met from each of its two sides: the hero
// walking at it is held back without a key; with one he goes through, the
// key spent and the door open again on its flag after a reload. Among them
// the door at (336, 352), which a one-cell door once let him walk past.
TEST(RunFolder, TheHeroIsStoppedByAShutKeyDoorAndPassesWithAKey) {
    int cas = 0;
    for (const PorteFermee& f : portesFermees(15)) {
        if (f.par != O_CLE) continue;
        const Ouvre& a = f.p;
        for (int cote = 0; cote < 2; cote++) {
            const bool v = a.kind == 1;
            const int x = v ? 16 * (cote == 0 ? a.i + 4 : a.i - 6) : 16 * a.i + 6;
            const int y = v ? 16 * (a.j + 1) - 8 : 16 * (cote == 0 ? a.j + 3 : a.j - 7);
            const int touche =
                v ? (cote == 0 ? SDLK_LEFT : SDLK_RIGHT) : (cote == 0 ? SDLK_UP : SDLK_DOWN);
            CartesDuJeu w;
            Joueur* j = w.heros();
            j->setCle(0, 3, 0);
            w.en(15, x, y);
            auto passe = [&]() {
                if (v)
                    return cote == 0 ? j->getX() < 16 * (a.i - 2) - 8 : j->getX() > 16 * (a.i + 2);
                return cote == 0 ? j->getY() < 16 * (a.j - 3) : j->getY() > 16 * (a.j + 1);
            };
            const std::string ou = "door " + std::to_string(a.i) + "," + std::to_string(a.j) +
                                   " side " + std::to_string(cote);
            for (int n = 0; n < 60; n++)
                w.frame({touche});
            EXPECT_FALSE(passe()) << ou << ": held back by the shut door";
            EXPECT_NE(v ? j->getX() : j->getY(), v ? x : y) << ou << ": walked up to it";
            int drapeaux = 0;
            for (int n = 0; n < 64; n++)
                drapeaux += j->getCoffre(0, n);
            j->setCle(0, 3, 1);
            for (int n = 0; n < 100 && !passe(); n++)
                w.frame({touche});
            EXPECT_TRUE(passe()) << ou << ": through the opened door";
            EXPECT_EQ(j->getCle(0, 3), 0) << ou;
            int apres = 0;
            for (int n = 0; n < 64; n++)
                apres += j->getCoffre(0, n);
            EXPECT_EQ(apres, drapeaux + 1) << ou;
            // Loaded again, the door stands open on its flag.
            w.monde()->changeZone(15);
            EXPECT_TRUE(w.passage(a)) << ou;
            cas++;
        }
    }
    EXPECT_EQ(cas, 8);
    CartesDuJeu w;
    w.en(15, 400, 344);
    EXPECT_EQ(w.monde()->motifValue(336, 352), portesClesV()[0].gauche);
}

namespace {

// A room's floor for a search of pushes: the hero and the blocks stand on
// whole free cells; a block is pushed one cell on, onto free floor inside
// the room's walls that no other block holds.
struct Poussees {
    int i0, j0, i1, j1; // the room's cells
    std::vector<char> sol;
    int cols() const { return i1 - i0 + 1; }
    int rows() const { return j1 - j0 + 1; }
    bool dedans(int i, int j) const { return i >= i0 && j >= j0 && i <= i1 && j <= j1; }
    int k(int i, int j) const { return (i - i0) * rows() + (j - j0); }
    bool libre(int i, int j) const { return dedans(i, j) && sol[size_t(k(i, j))]; }
    bool interieur(int i, int j) const {
        return i >= i0 + 2 && j >= j0 + 2 && i <= i1 - 2 && j <= j1 - 2;
    }
    // Whether the hero from cell s reaches every cell of buts, pushing the
    // blocks as he can: a search over the block layouts, the hero's place
    // known up to the floor he walks without a push, over `borne` layouts at
    // most; vu: the cells reached.
    bool atteint(int s, std::vector<int> blocs, const std::vector<int>& buts, std::vector<char>& vu,
                 size_t borne) const {
        auto tous = [&]() {
            for (int t : buts)
                if (!vu[size_t(t)]) return false;
            return true;
        };
        const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        std::set<std::vector<int>> connus;
        std::vector<std::pair<int, std::vector<int>>> todo{{s, blocs}};
        while (!todo.empty()) {
            auto [h, b] = todo.back();
            todo.pop_back();
            std::sort(b.begin(), b.end());
            auto occupe = [&b](int c) { return std::binary_search(b.begin(), b.end(), c); };
            // The floor he walks without a push.
            std::vector<char> zone(sol.size(), 0);
            std::vector<int> pile{h};
            int mini = h;
            zone[size_t(h)] = 1;
            while (!pile.empty()) {
                const int c = pile.back();
                pile.pop_back();
                mini = std::min(mini, c);
                vu[size_t(c)] = 1;
                for (const auto& d : dirs) {
                    const int i = i0 + c / rows() + d[0], j = j0 + c % rows() + d[1];
                    if (!libre(i, j) || occupe(k(i, j)) || zone[size_t(k(i, j))]) continue;
                    zone[size_t(k(i, j))] = 1;
                    pile.push_back(k(i, j));
                }
            }
            if (tous()) return true;
            std::vector<int> cle = b;
            cle.push_back(mini);
            if (!connus.insert(cle).second) continue;
            if (connus.size() > borne) return false;
            for (size_t n = 0; n < b.size(); n++) {
                const int bi = i0 + b[n] / rows(), bj = j0 + b[n] % rows();
                for (const auto& d : dirs) {
                    const int hi = bi - d[0], hj = bj - d[1], ti = bi + d[0], tj = bj + d[1];
                    if (!dedans(hi, hj) || !zone[size_t(k(hi, hj))]) continue;
                    if (!libre(ti, tj) || !interieur(ti, tj) || occupe(k(ti, tj))) continue;
                    std::vector<int> nb = b;
                    nb[n] = k(ti, tj);
                    todo.push_back({b[n], nb});
                }
            }
        }
        return tous();
    }
};

} // namespace

// In every room that holds blocks, in the story's first state, the hero
// coming in by any of its ways reaches every other way in, each switch and
// each chest of the room, pushing the blocks as he needs to.
TEST(RunFolder, EveryBlockRoomCanBeSolvedFromItsStart) {
    CartesDuJeu w;
    int salles = 0;
    for (int zone = 15; zone <= 28; zone++) {
        w.va(zone, 152, 100);
        std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> parSalle;
        for (Caisse* c = w.jeu.getCaisses()->getSuivant(); c; c = c->getSuivant()) {
            const Salle* s = salleEn(zone, c->getX() / 320, c->getY() / 240);
            const int g = s ? s->gauche() : c->getX() / 320 * 320;
            const int h = s ? s->haut() : c->getY() / 240 * 240;
            parSalle[{g, h}].push_back({c->getX() / 16, c->getY() / 16});
        }
        for (const auto& [coin, blocs] : parSalle) {
            const Salle* s = salleEn(zone, coin.first / 320, coin.second / 240);
            Poussees p{coin.first / 16,
                       coin.second / 16,
                       (s ? s->droite() : coin.first + 320) / 16 - 1,
                       (s ? s->bas() : coin.second + 240) / 16 - 1,
                       {}};
            p.sol.assign(size_t(p.cols() * p.rows()), 0);
            for (int i = p.i0; i <= p.i1; i++)
                for (int j = p.j0; j <= p.j1; j++) {
                    bool libre = true;
                    for (int q = 0; q < 4; q++)
                        libre = libre && w.monde()->murValue(i * 16 + 8 * (q % 2),
                                                             j * 16 + 8 * (q / 2)) == 0;
                    p.sol[size_t(p.k(i, j))] = libre;
                }
            std::vector<int> depart, buts;
            for (int i = p.i0; i <= p.i1; i++)
                for (int j = p.j0; j <= p.j1; j++)
                    if (p.libre(i, j) && !p.interieur(i, j)) depart.push_back(p.k(i, j));
            buts = depart;
            for (const RegleInterrupteur& r : reglesInterrupteurs()) {
                int i, j;
                celluleInterrupteur(r, i, j);
                if (r.zone == zone && p.dedans(i, j)) buts.push_back(p.k(i, j));
            }
            for (const Coffre& c : coffresDe(zone))
                if (p.dedans(c.x / 16, c.y / 16 + 1)) buts.push_back(p.k(c.x / 16, c.y / 16 + 1));
            std::vector<int> b;
            for (const auto& [i, j] : blocs)
                b.push_back(p.k(i, j));
            const std::string ou = "zone " + std::to_string(zone) + " room " +
                                   std::to_string(coin.first) + "," + std::to_string(coin.second);
            // One start per way in: the cells of a doorway join up.
            std::vector<char> pris(p.sol.size(), 0);
            for (int d : depart) {
                if (pris[size_t(d)]) continue;
                for (std::vector<int> pile{d}; !pile.empty();) {
                    const int c = pile.back();
                    pile.pop_back();
                    if (pris[size_t(c)]) continue;
                    pris[size_t(c)] = 1;
                    for (int e : depart)
                        if (std::abs(e / p.rows() - c / p.rows()) +
                                std::abs(e % p.rows() - c % p.rows()) ==
                            1)
                            pile.push_back(e);
                }
                std::vector<char> vu(p.sol.size(), 0);
                if (p.atteint(d, b, buts, vu, 20000)) continue;
                for (int t : buts)
                    EXPECT_TRUE(vu[size_t(t)])
                        << ou << " from cell " << p.i0 + d / p.rows() << "," << p.j0 + d % p.rows()
                        << " to " << p.i0 + t / p.rows() << "," << p.j0 + t % p.rows();
            }
            salles++;
        }
    }
    EXPECT_GT(salles, 10);
}
