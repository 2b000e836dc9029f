#include "Generique.h"

#include "Clock.h"
#include "FrameTiles.h"
#include "GeneriqueTables.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Picture.h"
#include "Programme.h"
#include "Texte.h"

#include <algorithm>
#include <memory>

// The front-end screens' kit that every program holds the same: frames,
// backdrop, full-screen pictures, the cursors and level marks over the
// composed picture, the intro's moving background and the dialogue box over
// a screen; the title, options, player select, load and erase boxes, intro,
// night, help frame, results backdrop, records and rank boxes. Each program's
// Generique has the members used here (jeu, image, imageCadres, imageCurseur,
// imageNiveau, imageFee, imageFin, imageFond1, imageFond2, imageIntro[NB_INTRO],
// imageArbre, anim, lastAnimTime); its constructor loads them. The layouts
// where the programs differ are its tables (GeneriqueTables.h) and constants
// (Programme.h); a slot's summary beside its hearts is its own
// Generique::resume (tidemere: medallions or crystals; brenmoor: crystals,
// sword, mask).

namespace {

// The end of the title banner of the options, help and records screens, and of player select's.
const int kBanniere = 96;
const int kBanniereSelection = 128;

const BoiteCadre kBoitesOptions[] = {{16, 64, 288, 32}, {16, 128, 288, 32}, {16, 192, 136, 32}};
const LigneFixe kLignesOptions[] = {
    {"OPTIONS", 40, 16}, {"MUSIC", 60, 72}, {"SOUNDS", 60, 136}, {"RETURN", 63, 200}};
// Slider tracks: left end, middle tiles, right end (it overlaps the last middle tile).
const int kPistesY[] = {72, 136};
const int kPisteGauche = 128, kPisteMilieuDebut = 144, kPisteMilieuFin = 256, kPisteDroite = 264;

const BoiteCadre kBoitesSelection[] = {{16, 48, 288, 32},
                                       {16, 96, 288, 32},
                                       {16, 144, 288, 32},
                                       {16, 192, 136, 32},
                                       {168, 192, 136, 32}};
const LigneFixe kLignesSelection[] = {{"PLAYER SELECT", 40, 16}, {"1.", 44, 56},
                                      {"2.", 44, 104},           {"3.", 44, 152},
                                      {"OPTIONS", 63, 200},      {"RECORDS", 215, 200}};
const int kNbSlots = 3;

// Hearts of a slot's summary on the status sheet (y 9): full, half, empty;
// ten to a row, two rows at most.
const int kCoeurPlein = 141, kCoeurDemi = 149, kCoeurVide = 157;
const int kCoeursMax = 20;

// The load and erase boxes share one frame.
const BoiteCadre kBoiteChoix = {104, 84, 112, 72};
const LigneFixe kLignesCharger[] = {{"LOAD", 139, 93}, {"ERASE", 139, 113}, {"CANCEL", 139, 133}};
const LigneFixe kLignesEffacer[] = {{"ERASE ?", 133, 93}, {"YES", 151, 113}, {"NO", 151, 133}};

const LigneFixe kLignesRecord[] = {{"RECORDS", 40, 16},        {"100% RANK", 44, 56},
                                   {"ULTIMATE RANK", 44, 104}, {"SPEED RANK", 44, 152},
                                   {"RETURN", 63, 200},        {"ERASE", 215, 200}};
const int kNbLignesRang = 3;

// The help pages' frame: its boxes and where the title stands.
const BoiteCadre kBoitesAide[] = {{16, 56, 288, 128}, {16, 200, 288, 32}};
const int kTitreAideX = 40, kTitreAideY = 16;
// The longest time the records show; beyond it the play clock stopped.
const int kTempsMax = 359999;

static_assert(kNbRangs % 3 == 0 && kNbRangs <= 9,
              "rank flags come in blocks of three, three at most");

} // namespace

void Generique::tuile(SDL_Surface* src, int sx, int sy, int w, int h, int x, int y) {
    blitInside(src, sx, sy, w, h, image, x, y);
}

void Generique::cadre(int x, int y, int w, int h) {
    drawFrame(imageCadres, image, x, y, w, h);
}

void Generique::fond(int finBanniere) {
    drawBackdrop(imageCadres, image, finBanniere);
}

void Generique::affiche(const std::string& s, int x, int y) {
    if (jeu) jeu->affiche(image, s, x, y);
}

void Generique::pleinEcran(const char* chemin) {
    SDL_Surface* s = loadPicture(chemin);
    SDL_Rect d = {0, 0, 0, 0};
    SDL_BlitSurface(s, nullptr, image, &d);
    freePicture(s);
}

void Generique::initLogo() {
    pleinEcran("data/images/logos/logo.png");
}

void Generique::draw(SDL_Surface* screen) {
    SDL_Rect d = {0, 0, 0, 0};
    SDL_BlitSurface(image, nullptr, screen, &d);
}

void Generique::curseur(SDL_Surface* screen, int x, int y) {
    SDL_Rect s = {0, 0, 16, 21};
    SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(imageCurseur, &s, screen, &d);
}

void Generique::fee(SDL_Surface* screen, int x, int y) {
    SDL_Rect s = {0, 0, 16, 16};
    SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(imageFee, &s, screen, &d);
}

void Generique::dialogue(SDL_Surface* screen) {
    if (jeu && jeu->getTexte()) jeu->getTexte()->draw(screen);
}

void Generique::drawSelection(SDL_Surface* screen, int ligne, int colonne) {
    draw(screen);
    curseur(screen, 26 + 152 * colonne, 53 + 48 * ligne);
}

void Generique::drawRecord(SDL_Surface* screen, int ligne, int colonne) {
    drawSelection(screen, ligne, colonne);
}

void Generique::drawCharger(SDL_Surface* screen, int ligne, int ligneVal) {
    drawSelection(screen, ligne, 0);
    fee(screen, 112, 93 + 20 * ligneVal);
}

void Generique::drawEffacerSave(SDL_Surface* screen, int ligne, int ligneVal) {
    drawSelection(screen, ligne, 0);
    fee(screen, 112, 113 + 20 * ligneVal);
}

void Generique::drawEffacer(SDL_Surface* screen, int ligneVal) {
    drawRecord(screen, 3, 1);
    fee(screen, 112, 113 + 20 * ligneVal);
}

void Generique::drawOption(SDL_Surface* screen, int ligne, int niveauMusique, int niveauSon) {
    draw(screen);
    curseur(screen, 26, 69 + 64 * ligne);
    SDL_Rect s = {0, 0, 8, 16};
    SDL_Rect d = {static_cast<Sint16>(136 + 16 * niveauMusique), 72, 0, 0};
    SDL_BlitSurface(imageNiveau, &s, screen, &d);
    d = {static_cast<Sint16>(136 + 16 * niveauSon), 136, 0, 0};
    SDL_BlitSurface(imageNiveau, &s, screen, &d);
}

void Generique::drawIntro(SDL_Surface* screen, int n) {
    if (clockTicks() > lastAnimTime + 40) {
        lastAnimTime = clockTicks();
        anim = anim >= 31 ? 0 : anim + 1;
    }
    // drawIntro before any initIntro has no pictures yet.
    if (!imageFond1 || !imageFond2) return;
    for (int y = 0; y <= 224; y += 16)
        for (int x = 0; x <= 304; x += 16) {
            int sx = 16 - anim % 16;
            if (x >= 32 && x <= 272 && y >= 160 && y <= 208) sx += 32;
            SDL_Rect s = {static_cast<Sint16>(sx), static_cast<Sint16>(anim % 16), 16, 16};
            SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
            SDL_BlitSurface(imageFond2, &s, screen, &d);
        }
    for (int y = 0; y <= 224; y += 32)
        for (int x = 0; x <= 288; x += 32) {
            int sx = anim;
            if (x >= 32 && x <= 256 && (y == 160 || y == 192)) sx += 64;
            SDL_Rect s = {static_cast<Sint16>(sx), static_cast<Sint16>(anim), 32, 32};
            SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
            SDL_BlitSurface(imageFond1, &s, screen, &d);
        }
    if (n < 0) n = 0;
    if (n >= NB_INTRO) n = NB_INTRO - 1;
    SDL_Rect s = {0, 0, 320, 111};
    SDL_Rect d = {0, 17, 0, 0};
    SDL_BlitSurface(imageIntro[n], &s, screen, &d);
    dialogue(screen);
}

void Generique::drawDebut(SDL_Surface* screen) {
    draw(screen);
    dialogue(screen);
}

void Generique::drawFin(SDL_Surface* screen) {
    if (!imageFin) imageFin = loadPicture("data/images/logos/fin.png");
    SDL_Rect d = {0, 0, 0, 0};
    SDL_BlitSurface(imageFin, nullptr, screen, &d);
    dialogue(screen);
}

void Generique::menu(int finBanniere, Table<BoiteCadre> boites, Table<LigneFixe> lignes) {
    fond(finBanniere);
    for (const BoiteCadre& b : boites)
        cadre(b.x, b.y, b.w, b.h);
    ecrit(lignes);
}

void Generique::ecrit(Table<LigneFixe> lignes) {
    for (const LigneFixe& l : lignes)
        if (l.texte) affiche(l.texte, l.x, l.y);
}

void Generique::initOption() {
    menu(kBanniere, tableOf(kBoitesOptions), tableOf(kLignesOptions));
    for (int y : kPistesY) {
        tuile(imageCadres, 0, 96, 16, 16, kPisteGauche, y);
        for (int x = kPisteMilieuDebut; x <= kPisteMilieuFin; x += 16)
            tuile(imageCadres, 16, 96, 16, 16, x, y);
        tuile(imageCadres, 32, 96, 16, 16, kPisteDroite, y);
    }
}

void Generique::initSelection() {
    menu(kBanniereSelection, tableOf(kBoitesSelection), tableOf(kLignesSelection));
    SDL_Surface* statut = loadPicture("data/images/statut/statut.png");
    SDL_Surface* inventaire = loadPictureOpaque("data/images/statut/inventaire.png");
    SDL_Surface* objets = loadPictureOpaque("data/images/statut/objets.png");
    Keyboard* keyboard = jeu ? jeu->getKeyboard() : nullptr;
    for (int s = 0; s < kNbSlots; s++) {
        // A hero without a game only reads its slot: the running game stays untouched.
        auto joueur = std::make_unique<Joueur>(nullptr, s + 1);
        const bool present = joueur->getLoader();
        if (present) {
            coeursResume(statut, joueur->getVie(), joueur->getVieMax(), s);
            resume(*joueur, s, inventaire, objets);
        }
        if (keyboard) keyboard->setSave(s, present ? 1 : 0);
    }
    freePicture(statut);
    freePicture(inventaire);
    freePicture(objets);
}

void Generique::coeursResume(SDL_Surface* statut, int vie, int vieMax, int s) {
    // Shown as the game would start it: a life above the maximum is full hearts.
    const long long v = std::min(vie, vieMax);
    const int coeurs = std::min(vieMax / 2, kCoeursMax);
    for (int k = 0; k < coeurs; k++) {
        const long long reste = v - 2 * k;
        const int sx = reste >= 2 ? kCoeurPlein : (reste == 1 ? kCoeurDemi : kCoeurVide);
        tuile(statut, sx, 9, 7, 7, kCoeursSelectionX + 8 * (k % 10), 57 + 48 * s + 8 * (k / 10));
    }
}

void Generique::initCharger() {
    cadre(kBoiteChoix.x, kBoiteChoix.y, kBoiteChoix.w, kBoiteChoix.h);
    ecrit(tableOf(kLignesCharger));
}

void Generique::initEffacer() {
    cadre(kBoiteChoix.x, kBoiteChoix.y, kBoiteChoix.w, kBoiteChoix.h);
    ecrit(tableOf(kLignesEffacer));
}

std::string Generique::heure(int h, int m, int s) {
    auto deux = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return deux(h) + ":" + deux(m) + ":" + deux(s);
}

std::string Generique::meilleurTemps(int b) {
    if (b > kTempsMax) return heure(99, 59, 59);
    return heure(b / 3600, (b % 3600) / 60, b % 60);
}

void Generique::initRecord() {
    menu(kBanniere, boitesRecord(), tableOf(kLignesRecord));
    Keyboard* k = jeu ? jeu->getKeyboard() : nullptr;
    affiche(kMeilleurTemps + meilleurTemps(k ? k->getTemps() : 0), 140, 16);
    SDL_Surface* objets = loadPictureOpaque("data/images/statut/objets.png");
    for (int r = 0; r < kNbLignesRang; r++)
        for (const MarqueRecord& m : marquesRecord()) {
            const bool oui = k && k->getRang(m.premierRang + r);
            tuile(objets, oui ? m.sxOui : m.sxNon, oui ? m.syOui : m.syNon, m.w, 16, m.x,
                  56 + 48 * r);
        }
    freePicture(objets);
}

void Generique::initRang(int ligne) {
    const Table<BoiteRang> boites = boitesRang();
    if (ligne < 0 || ligne >= boites.count) return;
    Keyboard* k = jeu ? jeu->getKeyboard() : nullptr;
    int titre = 0;
    for (int i = ligne; i < kNbRangs; i += 3)
        titre = 2 * titre + (k && k->getRang(i) ? 1 : 0);
    const BoiteRang& b = boites[ligne];
    cadre(b.cadre.x, b.cadre.y, b.cadre.w, b.cadre.h);
    affiche(b.titres[titre], b.xTitre, b.yTitre);
    ecrit(tableOf(b.lignes));
}

void Generique::initTitre() {
    pleinEcran("data/images/logos/fond.png");
    SDL_Surface* titre = loadPicture("data/images/logos/titre.png");
    // Without a video mode (no display) the picture is kept as loaded.
    if (kTitreAuFormatEcran)
        if (SDL_Surface* converti = SDL_DisplayFormat(titre)) {
            freePicture(titre);
            titre = converti;
        }
    SDL_Rect d = {kTitreX, kTitreY, 0, 0};
    SDL_BlitSurface(titre, nullptr, image, &d);
    freePicture(titre);
}

void Generique::initIntro() {
    if (!imageFond1) imageFond1 = loadPicture("data/images/logos/fond1.png");
    if (!imageFond2) imageFond2 = loadPictureOpaque("data/images/logos/fond2.png");
    for (int i = 0; i < NB_INTRO; i++) {
        if (imageIntro[i]) continue;
        const std::string nom = "data/images/logos/intro" + std::to_string(i + 1) + ".png";
        imageIntro[i] = kIntroAvecCle ? loadPicture(nom.c_str()) : loadPictureOpaque(nom.c_str());
    }
    lastAnimTime = clockTicks();
    anim = 0;
    if (jeu) jeu->ecrit(kTexteIntro, false, true, 32, 158, 256, 64);
}

void Generique::initNuit() {
    if (kImageNuit)
        pleinEcran(kImageNuit);
    else
        SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, 0, 0, 0));
    if (jeu) jeu->ecrit(kTexteNuit, true, true, 8, 152, 304, 80);
}

void Generique::cadreAide(const std::string& titre) {
    menu(kBanniere, tableOf(kBoitesAide), {nullptr, 0});
    affiche(titre, kTitreAideX, kTitreAideY);
}

void Generique::fondScore() {
    freePicture(imageArbre);
    imageArbre = loadPicture("data/images/logos/arbre.png");
    if (kScoreSurNoir) SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, 0, 0, 0));
    for (int y = 0; y <= 192; y += 96)
        for (int x = 0; x <= 288; x += 48) {
            SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
            SDL_BlitSurface(imageArbre, nullptr, image, &d);
        }
}
