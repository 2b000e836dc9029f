#include "Generique.h"

#include "FrameTiles.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "Picture.h"

using Boite = Generique::Boite;
using Ligne = Generique::Ligne;

namespace {

// Where the title picture stands on its backdrop.
const int kTitreX = 86, kTitreY = 45;

// The end of each screen's title banner.
const int kBanniereOptions = 96;
const int kBanniereSelection = 128;

const Boite kBoitesOptions[] = {{16, 64, 288, 32}, {16, 128, 288, 32}, {16, 192, 136, 32}};
const Ligne kLignesOptions[] = {
    {"OPTIONS", 40, 16}, {"MUSIC", 60, 72}, {"SOUNDS", 60, 136}, {"RETURN", 63, 200}};
// Slider tracks: left end, middle tiles, right end (it overlaps the last middle tile).
const int kPistesY[] = {72, 136};
const int kPisteGauche = 128, kPisteMilieuDebut = 144, kPisteMilieuFin = 256, kPisteDroite = 264;

const Boite kBoitesSelection[] = {{16, 48, 288, 32},
                                  {16, 96, 288, 32},
                                  {16, 144, 288, 32},
                                  {16, 192, 136, 32},
                                  {168, 192, 136, 32}};
const Ligne kLignesSelection[] = {{"PLAYER SELECT", 40, 16}, {"1.", 44, 56},       {"2.", 44, 104},
                                  {"3.", 44, 152},           {"OPTIONS", 63, 200}, {"RECORDS", 215, 200}};

} // namespace

Generique::Generique(Jeu* j)
    : jeu(j), image(blankSurface(320, 240)),
      imageCurseur(loadPicture("data/images/logos/curseur.png")),
      imageNiveau(loadPicture("data/images/logos/niveau.png")),
      imageFee(loadPicture("data/images/logos/fee.png")),
      imageCadres(loadPictureOpaque("data/images/logos/cadres.png")) {
    // The work surface is opaque: everything composed on it shows.
    if (image) SDL_SetColorKey(image, 0, 0);
}

Generique::~Generique() {
    for (SDL_Surface* s : {image, imageCurseur, imageNiveau, imageFee, imageCadres})
        freePicture(s);
}

void Generique::cadre(int x, int y, int w, int h) {
    drawFrame(imageCadres, image, x, y, w, h);
}

void Generique::affiche(const std::string& s, int x, int y) {
    jeu->affiche(image, s, x, y);
}

void Generique::pose(SDL_Surface* s, int x, int y) {
    SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(s, nullptr, image, &d);
    freePicture(s);
}

void Generique::initLogo() {
    pose(loadPictureOpaque("data/images/logos/logo.png"), 0, 0);
}

void Generique::initTitre() {
    pose(loadPictureOpaque("data/images/logos/fond.png"), 0, 0);
    pose(loadPicture("data/images/logos/titre.png"), kTitreX, kTitreY);
}

template <size_t NB, size_t NL>
void Generique::menu(int finBanniere, const Boite (&boites)[NB], const Ligne (&lignes)[NL]) {
    drawBackdrop(imageCadres, image, finBanniere);
    for (const Boite& b : boites)
        cadre(b.x, b.y, b.w, b.h);
    for (const Ligne& l : lignes)
        affiche(l.texte, l.x, l.y);
}

void Generique::initOption() {
    menu(kBanniereOptions, kBoitesOptions, kLignesOptions);
    for (int y : kPistesY) {
        blitInside(imageCadres, 0, 96, 16, 16, image, kPisteGauche, y);
        for (int x = kPisteMilieuDebut; x <= kPisteMilieuFin; x += 16)
            blitInside(imageCadres, 16, 96, 16, 16, image, x, y);
        blitInside(imageCadres, 32, 96, 16, 16, image, kPisteDroite, y);
    }
}

void Generique::initSelection() {
    menu(kBanniereSelection, kBoitesSelection, kLignesSelection);
    // The slots' summaries come with the hero; until then every slot reads empty.
    if (Keyboard* keyboard = jeu->getKeyboard())
        for (int s = 0; s < 3; s++)
            keyboard->setSave(s, 0);
}

void Generique::draw(SDL_Surface* screen) {
    SDL_BlitSurface(image, nullptr, screen, nullptr);
}

void Generique::curseur(SDL_Surface* screen, int x, int y) {
    blitInside(imageCurseur, 0, 0, 16, 21, screen, x, y);
}

void Generique::drawSelection(SDL_Surface* screen, int ligne, int colonne) {
    draw(screen);
    curseur(screen, 26 + 152 * colonne, 53 + 48 * ligne);
}

void Generique::drawOption(SDL_Surface* screen, int ligne, int niveauMusique, int niveauSon) {
    draw(screen);
    curseur(screen, 26, 69 + 64 * ligne);
    blitInside(imageNiveau, 0, 0, 8, 16, screen, 136 + 16 * niveauMusique, 72);
    blitInside(imageNiveau, 0, 0, 8, 16, screen, 136 + 16 * niveauSon, 136);
}
