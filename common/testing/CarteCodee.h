#ifndef CARTE_CODEE_H
#define CARTE_CODEE_H

// The map screen's pictures coded by place, for the map screen tests: blue
// tells the picture, red and green the pixel it was taken from (the two
// full-screen pictures at half scale).

#include "FeuillesCodees.h"

#include <ostream>
#include <string>

enum ImageCarte : uint8_t {
    MONDE = 140,
    DONJON,
    NIVEAU,
    NIVEAU_VIF,
    HEROS,
    BOUSSOLE,
    PLAN,
    COUVERT,
    OBJETS_CARTE,
};

struct Pixel {
    int image, x, y; // image 0: none of the map's pictures
    bool operator==(const Pixel& o) const { return image == o.image && x == o.x && y == o.y; }
    bool operator!=(const Pixel& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "{" << p.image << ", " << p.x << ", " << p.y << "}";
}

// The world map, the dungeon backdrop, the floor labels, the hero and compass
// marks into the folder (".../images/carte/").
inline void ecritFeuillesCarte(const TempDataDir& dir, const std::string& dossier) {
    auto code = [&](const char* nom, int w, int h, uint8_t image, int echelle = 1) {
        ecritFeuilleCodee(dir, dossier + nom, w, h, image, echelle);
    };
    code("monde.png", 320, 240, MONDE, 2);
    code("donjon.png", 320, 240, DONJON, 2);
    code("level.png", 32, 80, NIVEAU);
    code("level2.png", 32, 80, NIVEAU_VIF);
    code("arlen.png", 14, 12, HEROS);
    code("boussole.png", 16, 8, BOUSSOLE);
}

// Which map picture, and which of its pixels, shows at (x, y).
inline Pixel pixelCarte(SDL_Surface* ecran, int x, int y) {
    const Rgb c = pixelAt(ecran, x, y);
    if (c.b < MONDE || c.b > OBJETS_CARTE) return {0, 0, 0};
    const int echelle = (c.b == MONDE || c.b == DONJON) ? 2 : 1;
    return {c.b, c.r * echelle, c.g * echelle};
}

#endif
