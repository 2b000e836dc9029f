#ifndef MONDE_TEST_SUPPORT_H
#define MONDE_TEST_SUPPORT_H

// Small fixture maps and tile sheets for the world tests.

#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "TempDataDir.h"
#include "TestSurface.h"

#include <array>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Entree = std::array<int, 3>;

#ifdef TIDEMERE_RUN_DATA
// The text of a zone's map as the data set generator wrote it.
inline std::string carteGeneree(int zone) {
    std::ifstream in(std::string(TIDEMERE_RUN_DATA) + "/map/carte" + std::to_string(zone) + ".map");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
#endif

// Map file text: every cell gets sol(i, j) and four walk codes code(i, j).
inline std::string carteTexte(int w, int h, const std::function<int(int, int)>& sol,
                              const std::function<int(int, int)>& code = nullptr,
                              const std::vector<Entree>& air = {},
                              const std::vector<Entree>& contenu = {}) {
    std::ostringstream o;
    o << w << ' ' << h << '\n';
    for (int i = 0; i < w / 16; i++)
        for (int j = 0; j < h / 16; j++) {
            int c = code ? code(i, j) : 0;
            o << sol(i, j) << ' ' << c << ' ' << c << ' ' << c << ' ' << c << '\n';
        }
    o << air.size() << '\n';
    for (const Entree& e : air)
        o << e[0] << ' ' << e[1] << ' ' << e[2] << '\n';
    o << contenu.size() << '\n';
    for (const Entree& e : contenu)
        o << e[0] << ' ' << e[1] << ' ' << e[2] << '\n';
    return o.str();
}

inline std::string carteUnie(int w, int h, int sol) {
    return carteTexte(w, h, [sol](int, int) { return sol; });
}

// Colour of pixel px of tile k in the fixture sheet: red tells the column
// inside the tile, green and blue the tile.
inline Rgb couleurTuile(int k, int px) {
    return {static_cast<uint8_t>(16 * px), static_cast<uint8_t>(6 * (k % 40)),
            static_cast<uint8_t>(10 * (k / 40) + 1)};
}

// Writes data/images/motifs/image<n>.png (a BMP; the loader reads it by content).
inline void ecritPlanche(const TempDataDir& dir, int n = 1) {
    SurfacePtr s = makeScreen(640, 400);
    for (int k = 0; k < 1000; k++)
        for (int px = 0; px < 16; px++) {
            Rgb c = couleurTuile(k, px);
            SDL_Rect r = {static_cast<Sint16>(16 * (k % 40) + px),
                          static_cast<Sint16>(16 * (k / 40)), 1, 16};
            SDL_FillRect(s.get(), &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
        }
    std::string path = dir.path() + "/data/images/motifs/image" + std::to_string(n) + ".png";
    dir.write("data/images/motifs/.keep", std::string());
    SDL_SaveBMP(s.get(), path.c_str());
}

// A game started on fixture maps; zone 79 is the start zone.
class JeuFixture : public ::testing::Test {
  protected:
    TempDataDir dir;
    std::unique_ptr<Jeu> jeu;
    SurfacePtr ecran = makeScreen();

    void carte(int zone, const std::string& texte) {
        dir.write("data/map/carte" + std::to_string(zone) + ".map", texte);
    }
    void demarre() {
        jeu.reset(new Jeu(nullptr));
        jeu->init(1);
    }
    Monde* monde() { return jeu->getMonde(); }
    Joueur* joueur() { return jeu->getJoueur(); }
    // Runs frames until the transition flags drop; returns the frame count.
    int joue(int max = 400) {
        int n = 0;
        while ((jeu->getTransition() || monde()->isChangeTemps()) && n < max) {
            jeu->draw(ecran.get());
            n++;
        }
        return n;
    }
    // The second step of a change of place, keeping the hero's facing.
    void va(int zone, int x = 100, int y = 100) {
        jeu->setNewZone(zone);
        jeu->setNewX(x);
        jeu->setNewY(y);
        jeu->setNewDir(-1);
        jeu->finZone();
    }
    // A game in zone 79 on one open 320 by 240 room with a solid border.
    void salleMuree(Audio* audio) {
        carte(79, carteTexte(
                      320, 240, [](int, int) { return 2; },
                      [](int i, int j) { return i == 0 || i == 19 || j == 0 || j == 14; }));
        jeu.reset(new Jeu(audio));
        jeu->init(1);
        jeu->setText(false);
    }
    // Walk code of the 8 by 8 quarters covering the pixel box.
    void codes(int x, int y, int w, int h, int code) {
        for (int i = x / 8; i <= (x + w - 1) / 8; i++)
            for (int j = y / 8; j <= (y + h - 1) / 8; j++)
                monde()->setMurs(i, j, code);
    }
#ifdef TIDEMERE_RUN_DATA
    // A game on the generated maps of the dungeons 46 to 60, zone 79 a plain room.
    void demarreDonjons() {
        carte(79, carteUnie(320, 240, 1));
        for (int z = 46; z <= 60; z++)
            carte(z, carteGeneree(z));
        demarre();
    }
#endif
    // Moves the hero inside zone 79's room and recomputes it.
    void place(int x, int y) {
        joueur()->setX(x);
        joueur()->setY(y);
        monde()->detRegion(jeu->getZone());
    }
};

#endif
