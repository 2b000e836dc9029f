#ifndef JOUEUR_TABLES_H
#define JOUEUR_TABLES_H

#include "Boite.h"
#include "Personnage.h"
#include "TypeAnimation.h"

// The hero's tables: animation types, the sword's stroke, charge and spin,
// the shots he makes.

// ------------------------------------------------------------ animation types

constexpr int kNbTypesAnim = 24; // 0 to 23
// Walking while the sword charges has fewer frames.
constexpr int kDernierMarcheCharge = 8;

enum {
    ANIM_IMMO = 0,
    ANIM_MARCHE = 1,
    ANIM_EPEE = 2,
    ANIM_SPIN = 3,
    ANIM_NAGE = 4,
    ANIM_ARC = 5,
    ANIM_GRAPPIN = 6,
    ANIM_BOMBE = 7,
    ANIM_FEU = 8,
    ANIM_GLACE = 9,
    ANIM_LANTERNE = 10,
    ANIM_MARTEAU = 11,
    ANIM_BOIRE = 12,
    ANIM_NOYADE = 13,
    ANIM_FLOTTE = 14,
    ANIM_TROP_LOURD = 15,
    ANIM_SOULEVE = 16,
    ANIM_PORTE = 17,
    ANIM_PORTE_MARCHE = 18,
    ANIM_TOUCHE = 19,
    ANIM_LANCE = 20,
    ANIM_POUSSE = 21,
    ANIM_CHUTE = 22,
    ANIM_MORT = 23,
};

// Frame events and sounds of the update step.
constexpr int kFrameSonEpee = 1, kSonEpee = 22;
constexpr int kFrameSonSpin = 10, kSonSpin = 24;
constexpr int kFrameSonMarteau = 4, kSonMarteau = 30;
constexpr int kFrameEnleve = 4;
constexpr int kFrameBoit = 6;
constexpr int kFramePousse = 14;
constexpr int kChargePleine = 20, kSonChargePleine = 23;
constexpr int kInvincibleFin = 39;
constexpr int kSonCoeur = 15, kSonVieBasse = 32, kSonPotion = 37, kSonChute = 12;
constexpr int kTexteInutile = 160;
constexpr int kSonLance = 35, kVitesseLance = 8;
constexpr int kMusiqueMort = 2;
constexpr int kDegatsChute = 4, kDegatsChuteDefense = 2;
// The two dungeons whose holes lead to the floor 1,600 pixels to the left.
constexpr int kZoneEtages = 15, kZoneEtagesDroite = 18, kEcartEtages = 1600;

struct Decalage {
    int dx, dy;
};
// The point the push animation pushes, from the hero's place, by facing.
Decalage pointPousse(Direction d);

// ------------------------------------------------------------------ sword

// Levels above this one hold the large blade.
constexpr int kEpeeCourteMax = 3;

// One stroke frame: the blade's place from the body's screen place and the
// tested box from the world place, small and large blade.
struct LigneEpee {
    Decalage lameCourte, lameLongue;
    Boite boiteCourte, boiteLongue;
};
constexpr int kFramesEpee = 5;
// Null outside the four facings and frames 0 to 4.
const LigneEpee* ligneEpee(int face, int frame);
// The body's sideways shift of a stroke frame facing left (the mirror facing right).
int decalageEpee(int face, int frame);

// The held blade while charging (standing; one pixel lower while walking).
Boite pieceCharge(int face, bool longue);

// ------------------------------------------------------------------- spin

constexpr int kFramesSpin = 31;
// The blade of a spin frame: source and place, drawn behind the body or not.
struct LameSpin {
    bool visible; // false past frame 26: the hero stands
    int poseX, poseY;
    int lameX, lameY, lameW; // source in the sword sheet, square
    int dx, dy;
    bool derriere;
};
LameSpin lameSpin(int face, int frame, bool longue);

// A trail piece of a spin frame: its source in the spin sheet, its place from
// the screen place and the way it pushes.
struct PieceSpin {
    Boite source;
    int dx, dy;
    Direction pousse;
};
constexpr int kMaxPiecesSpin = 5;
// The pieces of a frame; returns how many.
int piecesSpin(int face, int frame, PieceSpin (&pieces)[kMaxPiecesSpin]);

// ------------------------------------------------------------------ shots

constexpr int kTirFlecheArc = 1, kTirFlecheFort = 2, kNiveauArc = 2;
constexpr int kTirGrappin = 3, kTirBombe = 4, kTirFeu = 5, kTirGlace = 6, kTirLanterne = 7;
constexpr int kTirPlouf = 8, kTirFumeeLapin = 16;
constexpr int kTirPorte = 20; // + the kind carried
constexpr int kVitesseTir = 8;
constexpr int kSonFleche = 25, kSonGrappin = 26, kSonBombe = 27, kSonMagie = 28, kSonLanterne = 29;
constexpr int kCoutMagie = 4, kCoutLanterne = 2;

Decalage departFleche(Direction d);
Decalage departLanterne(Direction d);

#endif
