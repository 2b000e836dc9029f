#ifndef JOUEUR_TABLES_H
#define JOUEUR_TABLES_H

#include "Boite.h"
#include "Personnage.h"
#include "Table.h"
#include "TypeAnimation.h"

// The hero's tables: animation types, the sword's stroke, charge and spin, the
// holes' floors below, the shots he makes.

// ------------------------------------------------------------ animation types

constexpr int kNbTypesAnim = 25; // 0 to 24
// Walking while the sword charges has fewer frames.
constexpr int kDernierMarcheCharge = 8;

// Types the update step ties events to.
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
    ANIM_INSTRUMENT = 12,
    ANIM_BOIRE = 13,
    ANIM_NOYADE = 14,
    ANIM_FLOTTE = 15,
    ANIM_TROP_LOURD = 16,
    ANIM_SOULEVE = 17,
    ANIM_PORTE = 18,
    ANIM_PORTE_MARCHE = 19,
    ANIM_TOUCHE = 20,
    ANIM_LANCE = 21,
    ANIM_POUSSE = 22,
    ANIM_CHUTE = 23,
    ANIM_MORT = 24,
};

// Frame events and sounds of the update step.
constexpr int kFrameSonEpee = 1, kSonEpee = 22;
constexpr int kFrameSonSpin = 10, kSonSpin = 24;
constexpr int kFrameSonMarteau = 4, kSonMarteau = 30;
constexpr int kFrameEnleve = 4;
constexpr int kFrameBoit = 6;
constexpr int kFramePousse = 14;
constexpr int kChargePleine = 20, kSonChargePleine = 23, kChargeMax = 21;
constexpr int kPousseAnimation = 10;
constexpr int kInvincibleFin = 39;
constexpr int kSonCoeur = 15;
constexpr int kTexteInutile = 407;
constexpr int kSonLance = 35, kVitesseLance = 8;

// The point the push animation pushes, from the hero's place, by facing.
struct Decalage {
    int dx, dy;
};
Decalage pointPousse(Direction d);

// ------------------------------------------------------------------ sword

// One stroke frame: the body's sideways shift, the blade's place from the
// screen place (the shift included) and the tested box from the world place.
struct LigneEpee {
    Direction face;
    int frame;
    int decalage;
    Decalage lameCourte, lameLongue;
    Boite boiteCourte, boiteLongue;
};
constexpr int kFramesEpee = 5;
// Null outside the four facings and frames 0 to 4.
const LigneEpee* ligneEpee(int face, int frame);
// The shield during a stroke, facing up or down: where and from which source.
Decalage bouclierEpee(int face, int frame);

// The held blade's piece while charging: its size and place from the screen
// place, frame 0 (one pixel lower in the others).
struct PieceCharge {
    int w, h, dx, dy;
};
PieceCharge pieceCharge(int face, bool longue);

// ------------------------------------------------------------------- spin

// The spin sheet's sprites.
enum Etincelle { S8, S14A, S14B, S16, S14C, P1, E8A, E8B, E7A, E7B, E5A, E5B };
Boite spriteSpin(Etincelle e);

// A spark of a spin frame: drawn at the screen place plus (dx, dy), tested
// pushing that way; AUCUNE: drawn only.
constexpr int AUCUNE = -1;
struct EtincelleSpin {
    Etincelle sprite;
    int dx, dy;
    int pousse;
};
constexpr int kMaxEtincellesSpin = 5;
// One spin frame. A body column of -1: the hero stands and holds no blade.
struct LigneSpin {
    int poseColonne, poseLigne;
    int lameColonne, lameLigne;
    bool derriere; // the blade goes before the body
    int courteX, courteY, longueX, longueY;
    int n;
    EtincelleSpin etincelles[kMaxEtincellesSpin];
};
constexpr int kFramesSpin = 31;
// Null outside the four facings and frames 0 to 30.
const LigneSpin* ligneSpin(int face, int frame);

// --------------------------------------------------------------- falling

// Where a hole leads when it leads below. Rows are tried in order; the first
// whose ranges hold the room's left and top edges and the hero's x applies.
enum class Arrivee { DECALE, FIXE, ENTREE }; // offset, place, the room's entry
struct Chute {
    int zone;
    int salleMin, salleMax; // the room's left edge in [min, max)
    int hautMin, hautMax;   // the room's top edge in [min, max)
    int xMin, xMax;         // the hero's x in [min, max)
    int cible;              // target zone; 0: the same
    Arrivee arrivee;
    int dx, dy;
};
Table<Chute> chutes();
// Without a floor below: the hurt of a fall.
constexpr int kDegatsChute = 4, kDegatsChuteDefense = 2;

// ------------------------------------------------------------------ shots

// Shot kinds and their sounds, speeds and costs.
constexpr int kTirFlecheArc = 1, kTirFlecheFort = 2, kNiveauArc = 2;
constexpr int kTirGrappin = 3, kTirBombe = 4, kTirFeu = 5, kTirGlace = 6, kTirLanterne = 7;
constexpr int kTirPlouf = 8, kTirFumeeLapin = 16, kTirFumeeVael = 17, kTirGlacon = 19;
constexpr int kTirPorte = 20; // + the kind carried
constexpr int kVitesseTir = 8;
constexpr int kSonFleche = 25, kSonGrappin = 26, kSonBombe = 27, kSonMagie = 28, kSonLanterne = 29,
              kSonPotion = 37;
constexpr int kCoutMagie = 4, kCoutLanterne = 2;
constexpr int kGel = 30;

// The demon form's texts: entering it in a village, and its first explanation.
constexpr int kTexteVaelVillage = 130, kTexteVaelExplique = 393;

// Where a shot leaves from, by facing.
Decalage departFleche(Direction d);
Decalage departLanterne(Direction d);

// ------------------------------------------------------- the item key

// What the item key needs and does by menu slot.
enum class Besoin { OBJET, BOMBES, MAGIE, BOUTEILLE, MASQUE };
enum class EffetUsage { ANIMATION, INSTRUMENT, FORME };
struct UsageObjet {
    int slot;
    Besoin besoin;
    int objet; // inventory entry, or the bottle
    EffetUsage effet;
    int anim;
};
// Null for a slot outside 0 to 11.
const UsageObjet* slotObjet(int slot);
constexpr int kSlotMasque = 8, kObjetMasque = 14, kMasqueDompte = 2;
constexpr int kTexteMelodies = 16, kTexteRefusForme = 128;
constexpr int kObjetBottes = 10, kObjetCarte = 11, kObjetEncyclopedie = 12;

#endif
