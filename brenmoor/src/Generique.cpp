#include "Generique.h"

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
    : jeu(j), imageFin(nullptr), image(blankSurface(320, 240)),
      imageCurseur(loadPicture("data/images/logos/curseur.png")),
      imageNiveau(loadPicture("data/images/logos/niveau.png")),
      imageFee(loadPicture("data/images/logos/fee.png")),
      imageCadres(loadPictureOpaque("data/images/logos/cadres.png")), imageFond1(nullptr),
      imageFond2(nullptr), imageIntro{}, anim(0), lastAnimTime(0) {
    // The work surface is opaque: everything composed on it shows.
    if (image) SDL_SetColorKey(image, 0, 0);
}

Generique::~Generique() {
    for (SDL_Surface* s : {imageFin, image, imageCurseur, imageNiveau, imageFee, imageCadres,
                           imageFond1, imageFond2})
        freePicture(s);
    for (SDL_Surface* s : imageIntro)
        freePicture(s);
}

template <size_t NB, size_t NL>
void Generique::menu(int finBanniere, const Boite (&boites)[NB], const Ligne (&lignes)[NL]) {
    fond(finBanniere);
    for (const Boite& b : boites)
        cadre(b.x, b.y, b.w, b.h);
    for (const Ligne& l : lignes)
        affiche(l.texte, l.x, l.y);
}

void Generique::initTitre() {
    pleinEcran("data/images/logos/fond.png");
    SDL_Surface* titre = loadPicture("data/images/logos/titre.png");
    SDL_Rect d = {kTitreX, kTitreY, 0, 0};
    SDL_BlitSurface(titre, nullptr, image, &d);
    freePicture(titre);
}

void Generique::initOption() {
    menu(kBanniereOptions, kBoitesOptions, kLignesOptions);
    for (int y : kPistesY) {
        tuile(imageCadres, 0, 96, 16, 16, kPisteGauche, y);
        for (int x = kPisteMilieuDebut; x <= kPisteMilieuFin; x += 16)
            tuile(imageCadres, 16, 96, 16, 16, x, y);
        tuile(imageCadres, 32, 96, 16, 16, kPisteDroite, y);
    }
}

void Generique::initSelection() {
    menu(kBanniereSelection, kBoitesSelection, kLignesSelection);
    // The slots' summaries come with the hero; until then every slot reads empty.
    if (Keyboard* keyboard = jeu->getKeyboard())
        for (int s = 0; s < 3; s++)
            keyboard->setSave(s, 0);
}
