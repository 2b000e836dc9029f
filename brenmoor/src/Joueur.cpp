/*
 * Keeps the hero's state, from life and purse to equipment and demon form, and saves, loads and
 * draws it. The constructor sets new-game values, lets load replace them from the slot, then
 * derives pictures and defence. One change can set off others: setVie feeds the demon gauge, a
 * full gauge calls setVael, and that reloads the body, sword and shield pictures. draw does more
 * than paint: it advances the story scene, slides the hero, lands the hammer's blow and steps the
 * animation. jeu may be null, so its uses are guarded.
 */
#include "Joueur.h"

#include "Audio.h"
#include "BinaryFile.h"
#include "Bouclier.h"
#include "Clock.h"
#include "Jeu.h"
#include "JoueurTables.h"
#include "Picture.h"
#include "SlotFile.h"
#include "ZoneRect.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

// Amounts read from a slot may hold any value, so sums over them are taken
// wide and brought back into an int.
int sature(long long v) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(v, INT_MAX)));
}

// When hi is below lo the result is lo, because the lower bound is applied last.
int borne(int v, int lo, int hi) {
    return std::max(lo, std::min(v, hi));
}

bool dans(int i, int n) {
    return i >= 0 && i < n;
}

template <size_t N> int somme(const int (&t)[N], size_t debut = 0, size_t fin = N) {
    long long s = 0;
    for (size_t i = debut; i < fin; i++)
        s += t[i];
    return sature(s);
}

// The ranges a slot's numbers are brought into when it loads, so that no
// screen loops or indexes by a hostile value.
const int ZONE_MIN = 1, ZONE_MAX = 71;
const int VIEMAX_MIN = 6, VIEMAX_MAX = 40;
const int MAGIEMAX_MIN = 32, MAGIEMAX_MAX = 64;
const int LIMITE_MAX = 999;
const int BOUCLIER_MAX = 3, TUNIQUE_MAX = 3, EPEE_MAX = 5;
const int BOUTEILLE_MAX = 4;
const int MELODIE_MAX = 3;
const int TUTORIEL_MAX = 3;
const int VAELMAX_MIN = 5, VAELMAX_MAX = 30;
// Zone 15 is row 0 of the key table, so a zone's row is zone - 15.
const int PREMIER_DONJON = 15;

const char* const DOSSIER = "data/images/arlen/";

std::string chemin(const std::string& nom) {
    return DOSSIER + nom + ".png";
}

} // namespace

// The values set here are those of a new game. They must all be in place before load, which
// returns without touching them when the slot cannot be read.
Joueur::Joueur(Jeu* j, int n)
    : slot(n), temps(0), xSemi(0), ySemi(0), dirSemi(S), magie(32), magieMax(32), typeAnim(0),
      fleche(0), bombe(0), rubis(0), objet(0), bouclierObj(nullptr), bouclier(0), tunique(1),
      epee(0), jeu(j), charge(0), flecheMax(30), bombeMax(10), rubisMax(999), lapin(false),
      vaelarlen(true), vael(false), vaeljauge(0), vaelmax(5), plouf(0), mort(0), boostVie(0),
      boostMagie(0), boostRubis(0), trouve(0), avancement(0), tutoriel(0), cache(false),
      immo(false), loader(false), rubisPayes(0), raplaplat(0), asile(0), gel(0), defense(0),
      animDebut(0), porte(0), pousse(0), glisseDir(0), glisseAncien(0), glisseElan(0),
      glisseReste(0), pas(0), xPrec(0), yPrec(0), coeur{}, cristal{}, objets{}, bouteille{},
      melodie{}, ennemi{}, cle{}, coffre{}, explore{}, imageScene(nullptr), imageEpee(nullptr),
      imageSpin(nullptr), imageObjets(nullptr), ticksDebut(0) {
    imageSpin = loadPicture(chemin("spin").c_str());
    imageObjets = loadPicture(chemin("objets").c_str());
    w = 16;
    h = 24;
    vie = vieMax = 6;
    x = 152;
    y = 72;
    direction = S;
    std::fill(std::begin(histX), std::end(histX), x);
    std::fill(std::begin(histY), std::end(histY), y);
    // The body is the lower 16 by 16 of a picture 16 by 24, which is why checks on the ground use
    // y + 8.
    zoneBase->setZone(new SDL_Rect{0, 8, 16, 16});

    load();

    if (vael && !vaelarlen) objet = 8;
    // Needed even without a slot, since this loads the body's picture. It comes after load because
    // both the tunic and the demon form choose the file.
    setTunique(tunique);
    saveEmpl();
    saveSemiEmpl();
    calculDef();
    ticksDebut = clockTicks();
}

Joueur::~Joueur() {
    delete bouclierObj;
    // A game left in the middle of the scene still holds its picture.
    freePicture(imageScene);
    freePicture(imageEpee);
    freePicture(imageSpin);
    freePicture(imageObjets);
}

void Joueur::son(int id) {
    if (jeu) jeu->son(id);
}

// ---------------------------------------------------------------- save slot

std::string Joueur::fichier(int n) {
    return "data/save/brm" + std::to_string(n) + ".dat";
}

bool Joueur::save() {
    return writeSlotFile(fichier(slot), octetsSlot());
}

// The format has no names or tags: load must read the same fields in the same order and width. A
// field added here has to be added there, and TAILLE_SAUVEGARDE, the most that load reads, must
// allow for it.
std::vector<uint8_t> Joueur::octetsSlot() const {
    BinaryWriter out;
    out.putInt32(playSeconds(temps, ticksDebut));
    out.putInt32(jeu ? jeu->getZone() : 0);
    // xDep, yDep and dirDep are saved, not the present position, so a loaded hero starts from his
    // departure point and not from where he stood when saving.
    for (int v : {xDep,       yDep,       static_cast<int>(dirDep),
                  vie,        vieMax,     magie,
                  magieMax,   fleche,     bombe,
                  flecheMax,  bombeMax,   rubis,
                  bouclier,   tunique,    epee,
                  mort,       boostVie,   boostMagie,
                  boostRubis, avancement, tutoriel})
        out.putInt32(v);
    for (bool b : {lapin, vaelarlen, vael})
        out.putByte(b ? 1 : 0);
    for (int v : {vaeljauge, vaelmax, rubisPayes, raplaplat, asile})
        out.putInt32(v);
    for (int v : coeur)
        out.putInt32(v);
    for (int v : cristal)
        out.putInt32(v);
    for (int v : melodie)
        out.putInt32(v);
    for (int v : objets)
        out.putInt32(v);
    for (int v : bouteille)
        out.putInt32(v);
    for (int v : ennemi)
        out.putInt32(v);
    putByColumns(out, cle);
    putByColumns(out, coffre);
    for (int yy = 0; yy < EXPLORE_H; yy++)
        for (int xx = 0; xx < EXPLORE_W; xx++)
            for (int d = 0; d < NB_DONJONS; d++)
                out.putInt32(explore[d][xx][yy]);
    return out.bytes();
}

void Joueur::load() {
    std::vector<uint8_t> octets;
    // Nothing past the format is ever read, however long the file.
    if (!readWholeFile(fichier(slot), octets, TAILLE_SAUVEGARDE)) return;
    BinaryReader in(std::move(octets));

    int zone = 0;
    // The facing is read as a number and becomes a Direction only when the read succeeds, because
    // it later indexes tables of four.
    int dir = direction;
    in.getInt32(temps);
    // Only remembered here; the game is told the zone once the rest has been read.
    bool zoneLue = in.getInt32(zone, ZONE_MIN, ZONE_MAX);
    in.getInt32(x);
    in.getInt32(y);
    if (in.getInt32(dir, N, E)) direction = static_cast<Direction>(dir);
    in.getInt32(vie);
    in.getInt32(vieMax, VIEMAX_MIN, VIEMAX_MAX);
    in.getInt32(magie);
    in.getInt32(magieMax, MAGIEMAX_MIN, MAGIEMAX_MAX);
    in.getInt32(fleche);
    in.getInt32(bombe);
    in.getInt32(flecheMax, 0, LIMITE_MAX);
    in.getInt32(bombeMax, 0, LIMITE_MAX);
    in.getInt32(rubis);
    in.getInt32(bouclier, 0, BOUCLIER_MAX);
    in.getInt32(tunique, 1, TUNIQUE_MAX);
    in.getInt32(epee, 0, EPEE_MAX);
    for (int* v : {&mort, &boostVie, &boostMagie, &boostRubis, &avancement})
        in.getInt32(*v);
    in.getInt32(tutoriel, 0, TUTORIEL_MAX);
    in.getBool(lapin);
    in.getBool(vaelarlen);
    in.getBool(vael);
    in.getInt32(vaeljauge);
    in.getInt32(vaelmax, VAELMAX_MIN, VAELMAX_MAX);
    for (int* v : {&rubisPayes, &raplaplat, &asile})
        in.getInt32(*v);
    for (int& v : coeur)
        in.getInt32(v);
    for (int& v : cristal)
        in.getInt32(v);
    for (int& v : melodie)
        in.getInt32(v, 0, MELODIE_MAX);
    for (int& v : objets)
        in.getInt32(v);
    for (int& v : bouteille)
        in.getInt32(v, 0, BOUTEILLE_MAX);
    for (int& v : ennemi)
        in.getInt32(v);
    getByColumns(in, cle);
    getByColumns(in, coffre);
    getFlagRecords(in, explore);

    // The counters follow their limits, which the file stores after them.
    vie = borne(vie, 0, vieMax);
    magie = borne(magie, 0, magieMax);
    fleche = borne(fleche, 0, flecheMax);
    bombe = borne(bombe, 0, bombeMax);
    rubis = borne(rubis, 0, rubisMax);
    vaeljauge = borne(vaeljauge, 0, vaelmax);

    if (zoneLue && jeu) jeu->setZone(zone);
    loader = true;
    // These choose their pictures by vael and objets[14], so they have to wait until both are
    // read. At 0 there is nothing to load and they are skipped.
    if (bouclier > 0) setBouclier(bouclier);
    if (epee > 0) setEpee(epee);
    // A slot saved at stage 9 or 14 resumes at the stage after it.
    if (avancement == 9) avancement = 10;
    if (avancement == 14) avancement = 15;
}

// ------------------------------------------------------------------ fields

int Joueur::getTemps(int part) const {
    // Part 0 gives seconds, 1 minutes and 2 hours: 3725 seconds read as 5, 2 and 1. A negative
    // total is shown as 0.
    int t = playSeconds(temps, ticksDebut);
    t = std::max(t, 0);
    switch (part) {
    case 0:
        return t % 60;
    case 1:
        return (t % 3600) / 60;
    case 2:
        return t / 3600;
    default:
        return 0;
    }
}

// From here to setExplore, an index outside its table reads as 0 or false and a write to it is
// dropped, so callers may pass a computed index without checking it first.
int Joueur::getCoeur(int i) const {
    return dans(i, NB_COEURS) ? coeur[i] : 0;
}
int Joueur::getEnnemi(int i) const {
    return dans(i, NB_ENNEMIS) ? ennemi[i] : 0;
}
bool Joueur::hasCristal(int i) const {
    return dans(i, NB_CRISTAUX) && cristal[i] == 1;
}
bool Joueur::hasMelodie(int i) const {
    return dans(i, NB_MELODIES) && melodie[i] == 1;
}
void Joueur::setMelodie(int i, int v) {
    if (dans(i, NB_MELODIES)) melodie[i] = v;
}
// Returns the stored level and not just yes or no: the lifting strength is object 8, and object 14
// at 2 changes the demon's sword and shield.
int Joueur::hasObjet(int i) const {
    return dans(i, NB_OBJETS) ? objets[i] : 0;
}
void Joueur::trouveObjet(int i, int v) {
    if (dans(i, NB_OBJETS)) objets[i] = v;
}
int Joueur::hasBouteille(int i) const {
    return dans(i, NB_BOUTEILLES) ? bouteille[i] : 0;
}
void Joueur::setBouteille(int i, int v) {
    if (dans(i, NB_BOUTEILLES)) bouteille[i] = v;
}
int Joueur::getCoffre(int i, int j) const {
    return dans(i, NB_GROUPES) && dans(j, NB_COFFRES) ? coffre[i][j] : 0;
}
void Joueur::setCoffre(int i, int j, int v) {
    if (dans(i, NB_GROUPES) && dans(j, NB_COFFRES)) coffre[i][j] = v;
}
int Joueur::getCle(int i, int j) const {
    return dans(i, NB_DONJONS) && dans(j, NB_CLES) ? cle[i][j] : 0;
}
void Joueur::setCle(int i, int j, int v) {
    if (dans(i, NB_DONJONS) && dans(j, NB_CLES)) cle[i][j] = v;
}
// Entry 3 of the dungeon's row is the count. Zone 17 reads row 2; zone 10 gives row -5, which the
// indexed getCle turns into 0.
int Joueur::getCle() const {
    // Outside the dungeons there are no keys to count.
    return jeu ? getCle(jeu->getZone() - PREMIER_DONJON, 3) : 0;
}
int Joueur::getExplore(int d, int xx, int yy) const {
    return dans(d, NB_DONJONS) && dans(xx, EXPLORE_W) && dans(yy, EXPLORE_H) ? explore[d][xx][yy]
                                                                             : 0;
}
void Joueur::setExplore(int d, int xx, int yy) {
    if (dans(d, NB_DONJONS) && dans(xx, EXPLORE_W) && dans(yy, EXPLORE_H)) explore[d][xx][yy] = 1;
}

// ----------------------------------------------------------------- amounts

void Joueur::setVie(int n) {
    // A loss feeds the gauge while the hero is in his own form, and a full gauge turns him into
    // the demon. Losing 3 with the gauge at 3 of 5 makes 6, cut to 5, and he changes. This must
    // precede the new value of vie, since the loss is measured against the old one.
    if (vaelarlen && !vael && n < vie) {
        vaeljauge = sature(static_cast<long long>(vaeljauge) + vie - n);
        if (vaeljauge >= vaelmax) {
            vaeljauge = vaelmax;
            setVael(true);
        }
    }
    vie = borne(n, 0, vieMax);
    // The division is whole: with vieMax 20 the limit is 6, so the warning sounds from 1 to 5. It
    // sounds on any call that ends there, healing included.
    if (vie > 0 && vie < vieMax / 3) son(32);
    if (vie == 0) {
        charge = 0;
        setTypeAnim(24);
        if (jeu && jeu->getAudio()) jeu->getAudio()->playSpecial(2);
    }
}

// Adds n to the amount still to be given; it does not replace it. paye counts that pending amount
// as already in the purse.
void Joueur::setBoostRubis(int n) {
    boostRubis = sature(static_cast<long long>(boostRubis) + n);
}

// Hearts 0 to 12 each raise the maximum by 2; from 13 on they are quarters, and four make one
// raise. With three quarters held, the next makes 4 % 4 = 0 and the maximum grows. The raise is
// not tied to the heart being new, so call this once per heart.
void Joueur::setCoeur(int i) {
    if (!dans(i, NB_COEURS)) return;
    coeur[i] = 1;
    if (i <= 12 || nbQuarts() % 4 == 0) setVieMax(vieMax + 2);
    setBoostVie(vieMax - vie);
}

int Joueur::nbQuarts() const {
    return somme(coeur, 13);
}
int Joueur::nbCristaux() const {
    return somme(cristal);
}
// Counts the kinds beaten, each marked once, leaving out kinds 0 and 58.
int Joueur::nbEnnemis() const {
    return sature(static_cast<long long>(somme(ennemi, 1)) - ennemi[58]);
}
int Joueur::getSolde() const {
    return sature(static_cast<long long>(nbEnnemis()) * 30 - rubisPayes);
}

// Pays 30 for each kind beaten, less what was paid before, up to the room left in the purse. With
// 900 held, 50 pending and a limit of 999 there is room for 49: of 180 owed, 49 are paid and 131
// stay owed for a later call.
void Joueur::paye() {
    long long place = static_cast<long long>(rubisMax) - rubis - boostRubis;
    int montant = sature(std::min<long long>(getSolde(), place));
    rubisPayes = sature(static_cast<long long>(rubisPayes) + montant);
    setBoostRubis(montant);
}

// The first tunic adds nothing. Shield 2 with tunic 3 gives 4, and the demon form takes one off
// without going below 0. Call it after a change of shield, tunic or form.
void Joueur::calculDef() {
    long long d = static_cast<long long>(bouclier) + tunique - 1;
    if (vael && d > 0) d--;
    defense = sature(d);
}

int Joueur::getForce() const {
    return vael && epee > 0 ? epee + 1 : epee;
}

bool Joueur::isDauphin() const {
    return objets[7] > 0 && !lapin;
}

void Joueur::chargeSpin() {
    if (epee > 0) charge = 1;
}

// --------------------------------------------------------------- equipment

void Joueur::setTunique(int n) {
    // The demon has a single body picture, but the tunic's number is still kept so that his own
    // picture can come back with the form.
    tunique = n;
    freePicture(image);
    image = loadPicture(chemin(vael ? "vaelarlen" : "arlen" + std::to_string(n)).c_str());
}

void Joueur::setEpee(int n) {
    epee = n;
    freePicture(imageEpee);
    // Cleared because n = 0 returns without loading another, and the destructor would free the old
    // picture a second time.
    imageEpee = nullptr;
    if (n == 0) return;
    std::string nom =
        vael ? (objets[14] == 2 ? "epeeVael2" : "epeeVael") : "epee" + std::to_string(n);
    imageEpee = loadPicture(chemin(nom).c_str());
}

void Joueur::setBouclier(int n) {
    bouclier = n;
    delete bouclierObj;
    bouclierObj = nullptr;
    // Comes before the return for n = 0, so that putting the shield away lowers the defence too.
    calculDef();
    if (n == 0) return;
    std::string nom = vael ? (objets[14] == 2 ? "bouclierVael2" : "bouclierVael")
                           : "bouclier" + std::to_string(n);
    bouclierObj = new Bouclier(loadPicture(chemin(nom).c_str()), vael ? 10 : n);
}

// -------------------------------------------------------------- demon form

void Joueur::setVael(bool on) {
    // Callers ask for a form without checking the present one; without this return each call would
    // reload the pictures and raise smoke again.
    if (vael == on) return;
    // Has to change before the three setters below, which pick their files by it. setBouclier also
    // works out the defence again.
    vael = on;
    setTunique(tunique);
    if (epee > 0) setEpee(epee);
    if (bouclier > 0) setBouclier(bouclier);
    fumee(kTirFumeeVael);
    if (!on || !jeu) return;
    if (jeu->isVillage(x, y))
        jeu->ecrit(kTexteVaelVillage);
    else if (tutoriel <= 1)
        jeu->ecrit(kTexteVaelExplique);
}

void Joueur::setVaeljauge(int n) {
    // The gauge drives the form both ways: at 0 the demon turns back, at vaelmax the hero changes
    // if vaelarlen allows it. The change is tested after the cut to vaelmax, so a gain that
    // overshoots still counts as full.
    vaeljauge = std::max(n, 0);
    if (vaeljauge == 0 && vael) setVael(false);
    if (vaeljauge > vaelmax) vaeljauge = vaelmax;
    if (vaeljauge == vaelmax && !vael && vaelarlen) setVael(true);
}

void Joueur::setVaelarlen(bool on) {
    // The form is left while the power is still on, so the hero is not kept as a demon without it.
    if (!on && vael) setVael(false);
    vaelarlen = on;
}

void Joueur::setVaelmax(int n) {
    vaelmax = n;
    // The gauge starts with a maximum of 5 and setCristal adds 5 each time: 10, 15, 20, 25, then
    // 30 with the fifth crystal, which takes the power away.
    if (n > 25) setVaelarlen(false);
}

void Joueur::setEnnemi(int k) {
    // Each kill made as the demon costs one point of gauge, and the last point ends the form. The
    // table marks the kind as beaten; it does not count the kills.
    if (vael && vaelarlen) {
        vaeljauge--;
        if (vaeljauge <= 0) {
            vaeljauge = 0;
            setVael(false);
        }
    }
    if (dans(k, NB_ENNEMIS)) ennemi[k] = 1;
}

void Joueur::setCristal(int i) {
    if (dans(i, NB_CRISTAUX)) cristal[i] = 1;
    // The maximum rises on each call, even for a crystal already held, so call this once per
    // crystal. The gauge then starts again from 0 in the hero's own form.
    setVaelmax(vaelmax + 5);
    vaeljauge = 0;
    setVael(false);
}

// ---------------------------------------------------------------- position

void Joueur::saveSemiEmpl() {
    xSemi = x;
    ySemi = y;
    dirSemi = direction;
}

void Joueur::savePrec() {
    // Entry 0 is the newest place. A hero who stands still adds nothing, so the history holds
    // distinct steps and not frames.
    if (x == histX[0] && y == histY[0]) return;
    // The copy runs from the end because source and target overlap; going forward would spread
    // entry 0 over the whole table.
    std::copy_backward(histX, histX + NB_HIST - 1, histX + NB_HIST);
    std::copy_backward(histY, histY + NB_HIST - 1, histY + NB_HIST);
    histX[0] = x;
    histY[0] = y;
}

int Joueur::getHistX(int i) const {
    return dans(i, NB_HIST) ? histX[i] : 0;
}
int Joueur::getHistY(int i) const {
    return dans(i, NB_HIST) ? histY[i] : 0;
}

void Joueur::degeler() {
    // immo is also used by the story scene, so it is released here only if ice was holding the
    // hero.
    if (gel == 0) return;
    immo = false;
    gel = 0;
}

// ----------------------------------------------------------------- drawing

namespace {

// The story scene: the demon leaves the hero after the fifth crystal.
const int SCENE_DEBUT = 16, SCENE_MARCHE = 61, SCENE_TEXTE = 62, SCENE_FIN = 63;
const int TEXTE_DEPART = 168, TEXTE_SAUVEGARDE = 199;
const Uint32 ATTENTE_SCENE = 2500;

const int TYPE_HAMMER = 11, TYPE_BOIRE = 13;

// How many pixels a shield rises at each walking step a (0 to 8).
const int LEVE_DOS[9] = {0, 1, 2, 0, 0, 1, 0, 2, 0};
const int LEVE_COTE[9] = {0, 1, 2, 1, 0, 1, 2, 1, 0};
const int LEVE_FACE[9] = {0, 0, 1, 3, 2, 0, 1, 3, 2};

// A step outside the nine lifts the shield by nothing instead of reading past the table.
int leve(const int (&t)[9], int a) {
    return a >= 0 && a < 9 ? t[a] : 0;
}

// Where a rod or the hammer is held, by facing and step a (0 to 2).
struct Place {
    int dx, dy;
};
const Place BAGUETTE[4][3] = {
    {{-2, -5}, {-2, -2}, {-2, 2}},
    {{10, -3}, {10, 10}, {9, 20}},
    {{0, -1}, {-8, 4}, {-10, 14}},
    {{8, -1}, {13, 4}, {12, 14}},
};

// The hammer strikes the 16 by 16 square in front of the hero.
const Place COUP_MARTEAU[4] = {{0, -8}, {0, 24}, {-16, 8}, {16, 8}};
const int ARME_MARTEAU = 8, FORCE_MARTEAU = 3;

// The bow piece, by facing, at l = (a + 1) / 2: x = dx + kx * l, y = dy + ky * l.
struct Arc {
    int dx, kx, dy, ky;
};
// Facing N at l = 2, the piece stands at x = -2 - 3 * 2 = -8 and y = 7 + 3 * 2 = 13 from the
// hero's corner.
const Arc ARC[4] = {{-2, -3, 7, 3}, {10, -8, 10, 5}, {-1, -2, 11, -4}, {4, 8, 11, -4}};

// The grapple's hand: source rectangle and place, by facing (none up).
struct Main {
    int sx, sy, w, h, dx, dy;
};
const Main MAIN_GRAPPIN[4] = {
    {0, 0, 0, 0, 0, 0}, {56, 74, 4, 8, 6, 17}, {56, 82, 8, 4, -7, 14}, {56, 86, 8, 4, 15, 14}};

// What the hero holds up, by the text of the finding, from the game's objects
// sheet; dx from his left edge.
struct Trouvaille {
    int texte, sx, sy, w, h, dx;
};
const Trouvaille TROUVAILLES[] = {
    {3, 80, 0, 16, 16, 6},      {7, 208, 34, 16, 16, 6},   {46, 24, 69, 16, 16, 6},
    {78, 89, 69, 14, 16, 1},    {98, 176, 0, 16, 16, 6},   {102, 192, 0, 16, 16, 6},
    {131, 9, 72, 6, 13, 11},    {177, 97, 69, 8, 16, 9},   {132, 48, 0, 16, 16, 6},
    {133, 96, 0, 16, 16, 6},    {134, 16, 0, 16, 16, 6},   {135, 32, 0, 16, 16, 6},
    {136, 64, 0, 16, 16, 6},    {137, 0, 51, 16, 16, 0},   {146, 208, 52, 16, 16, 6},
    {147, 112, 17, 16, 16, 6},  {151, 144, 34, 16, 16, 6}, {156, 128, 34, 16, 16, 6},
    {157, 112, 34, 16, 16, 6},  {165, 128, 17, 16, 16, 6}, {166, 128, 51, 18, 16, 5},
    {167, 146, 51, 18, 16, 5},  {175, 144, 0, 16, 16, 6},  {179, 144, 17, 16, 16, 6},
    {180, 106, 69, 14, 16, 1},  {183, 145, 68, 16, 16, 6}, {194, 164, 52, 16, 16, 6},
    {195, 166, 26, 26, 25, -5}, {225, 16, 75, 8, 10, 4},   {229, 180, 51, 14, 16, 7},
    {230, 128, 0, 16, 16, 6},   {231, 194, 51, 14, 16, 7}, {240, 208, 0, 16, 16, 6},
    {260, 0, 69, 8, 16, 10},    {335, 40, 69, 16, 16, 6},  {336, 56, 69, 16, 16, 6},
    {337, 72, 69, 16, 16, 6},
};
// Their source depends on the game: the zone's row, the sword's column.
const int TROUVE_ZONE = 102, TROUVE_EPEE = 177;
// Held up in one hand; every other finding in both.
const int UNE_MAIN[] = {78, 137, 180, 195, 225, 228, 357, 378, 390};

// A counter far out of its range (a frame, a carried kind) is brought near
// enough that arithmetic on it cannot overflow; blitSheet then draws only
// what lies wholly inside the sheet.
int pres(int v) {
    return std::max(-1000, std::min(v, 1000));
}

bool uneMain(int texte) {
    return std::find(std::begin(UNE_MAIN), std::end(UNE_MAIN), texte) != std::end(UNE_MAIN);
}

} // namespace

void Joueur::corps(SDL_Surface* screen, int sx, int sy, int w, int h, int xe, int ye) {
    blitSheet(image, sx, sy, w, h, screen, xe, ye);
}

void Joueur::drawBouclier(SDL_Surface* screen, int colonne, int xe, int ye, int w, int he,
                          int cote) {
    if (bouclierObj) bouclierObj->draw(screen, colonne, 0, new ZoneRect(xe, ye, w, he), cote);
}

void Joueur::draw(SDL_Surface* screen) {
    // Both calls may move the hero, so they come before his screen position is worked out. They
    // run for a hidden hero too, while the return below skips his poses and his animation step.
    scene(screen);
    glisser();
    if (cache) return;
    const int sx = x - (jeu ? jeu->getPhg(0) : 0), sy = y - (jeu ? jeu->getPhg(1) : 0);
    if (typeAnim == 22) drawPousse(screen, sx, sy);
    if (typeAnim == 0 || typeAnim == 1) {
        if (charge > 0 && !lapin)
            drawCharge(screen);
        else if (trouve > 0 && porte == 0 && !lapin)
            drawTrouve(screen, sx, sy);
        else
            drawImmoMarche(screen, sx, sy);
    }
    // Each pose is tested on the type as the one before may have left it.
    if (typeAnim == 23) drawChute(screen, sx, sy);
    if (typeAnim == 2) drawEpee(screen);
    if (typeAnim == 3) drawSpin(screen);
    switch (typeAnim) {
    case 5:
        drawArc(screen, sx, sy);
        break;
    case 6:
    case 10:
        drawGrappin(screen, sx, sy);
        break;
    case 8:
    case 9:
    case 11:
        drawBaguette(screen, sx, sy);
        break;
    case 4:
    case 15:
        drawFlotte(screen, sx, sy);
        break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 21:
        drawSouleve(screen, sx, sy);
        break;
    case 12:
    case 13:
        drawBoire(screen, sx, sy);
        break;
    case 20:
        drawTouche(screen, sx, sy);
        break;
    case 24:
        // A hero who dies in water or over a hole is not drawn lying there. Without a game or a
        // map nothing can be asked, and he is drawn.
        if (!jeu || !jeu->getMonde() ||
            (!jeu->isWater(x, y + 8, 16, 16) && !jeu->isVide(x, y + 8, 16, 16)))
            drawMort(screen, sx, sy);
        break;
    default: // a drowning hero is his splash
        break;
    }
    // Steps the animation after drawing, so the present frame is seen before it changes.
    anime();
}

void Joueur::draw2(int xe, int ye, SDL_Surface* screen) {
    if (lapin)
        corps(screen, 368, 120, 16, 24, xe, ye);
    else
        corps(screen, 16, 0, 16, 24, xe, ye);
    if (bouclier > 0 && !lapin) drawBouclier(screen, 8, xe, ye + 14, 8, 10, 1);
}

void Joueur::scene(SDL_Surface* screen) {
    // Loaded once, at the first stage and after the demon has gone; the pointer is the mark that
    // it is held.
    if (!vaelarlen && avancement == SCENE_DEBUT && !imageScene)
        imageScene = loadPicture("data/images/ennemi/ennemi75.png");
    // Each drawn frame moves the scene one stage and the hero one pixel right. From 16 to 61 that
    // is 46 frames, ending at 62, where the text appears.
    if (avancement >= SCENE_DEBUT && avancement <= SCENE_MARCHE) {
        avancement++;
        x++;
        if (avancement == SCENE_TEXTE && jeu) jeu->ecrit(TEXTE_DEPART);
    }
    if (avancement >= SCENE_DEBUT && avancement <= SCENE_FIN && immo && imageScene) {
        const int cx = jeu ? jeu->getPhg(0) : 0, cy = jeu ? jeu->getPhg(1) : 0;
        // x grows by 1 while 2 * avancement grows by 2, so the figure goes one pixel left per
        // frame. It starts on the hero at stage 16, and at 62 the two are 92 pixels apart.
        blitSheet(imageScene, 20, 0, 16, 24, screen, x - 2 * avancement + 32 - cx, y - cy);
    }
    // Stage 63 is not reached by the count above, which stops at 62. Clearing immo makes this
    // ending run once, and the wait holds up the drawing while it lasts.
    if (avancement == SCENE_FIN && immo) {
        freePicture(imageScene);
        imageScene = nullptr;
        immo = false;
        son(5);
        clockDelay(ATTENTE_SCENE);
        if (jeu && jeu->getAudio()) jeu->getAudio()->playSpecial(3);
        if (jeu) jeu->ecrit(TEXTE_SAUVEGARDE);
    }
}

void Joueur::drawImmoMarche(SDL_Surface* screen, int sx, int sy) {
    const int a = (pres(anim) + 1) / 2;
    const int d = direction;
    if (lapin) {
        // Row 0 is the rabbit at rest. Steps 1 and 2 then use row 1, steps 3 and 4 row 2, and step
        // 5 is back at row 1.
        const int r = a == 0 ? 0 : 1 + ((a - 1) / 2) % 2;
        corps(screen, 352 + 16 * d, 120 + 24 * r, 16, 24, sx, sy);
        return;
    }
    const bool bouclierPorte = bouclier > 0;
    // The order of drawing gives the depth: facing N, W or E the shield goes first and the body
    // covers it, facing S it goes on top.
    if (bouclierPorte && direction == N)
        drawBouclier(screen, 0, sx + 9, sy + 9 - leve(LEVE_DOS, a), 8, 10, 0);
    if (bouclierPorte && direction == W)
        drawBouclier(screen, 16, sx - 3, sy + 8 - leve(LEVE_COTE, a), 4, 10, 2);
    if (bouclierPorte && direction == E)
        drawBouclier(screen, 20, sx + 15, sy + 8 - leve(LEVE_COTE, a), 4, 10, 3);
    corps(screen, 16 * d, 24 * a, 16, 24, sx, sy);
    if (bouclierPorte && direction == S)
        drawBouclier(screen, 8, sx, sy + 14 - leve(LEVE_FACE, a), 8, 10, 1);
}

void Joueur::drawPousse(SDL_Surface* screen, int sx, int sy) {
    static const int DX[4] = {0, 0, -1, 1}, DY[4] = {-1, 1, 0, 0};
    const int d = direction;
    corps(screen, 352 + 16 * d, 24 * (pres(anim) / 3), 16, 24, sx + DX[d], sy + DY[d]);
}

void Joueur::drawTouche(SDL_Surface* screen, int sx, int sy) {
    corps(screen, 64 + 16 * direction, 192, 16, 24, sx, sy);
}

void Joueur::drawArc(SDL_Surface* screen, int sx, int sy) {
    const int a = (pres(anim) + 1) / 2, l = (a + 1) / 2;
    const int d = direction;
    const Arc& p = ARC[d];
    const int ax = sx + p.dx + p.kx * l, ay = sy + p.dy + p.ky * l;
    // Facing up, the bow is drawn before the body and so lies behind it; in the other facings it
    // is drawn after.
    if (direction == N) blitSheet(imageObjets, 16 * d, 16 * l, 16, 16, screen, ax, ay);
    corps(screen, 128 + 16 * d, 120 + 24 * a, 16, 24, sx, sy);
    if (direction != N) blitSheet(imageObjets, 16 * d, 16 * l, 16, 16, screen, ax, ay);
}

void Joueur::drawGrappin(SDL_Surface* screen, int sx, int sy) {
    corps(screen, 128 + 16 * direction, 192, 16, 24, sx, sy);
    if (bouclier > 0 && direction == N) drawBouclier(screen, 20, sx + 16, sy + 9, 4, 10, 3);
    if (bouclier > 0 && direction == S) drawBouclier(screen, 16, sx - 4, sy + 10, 4, 10, 2);
    if (typeAnim != 6 || direction == N) return;
    const Main& m = MAIN_GRAPPIN[direction];
    blitSheet(imageObjets, m.sx, m.sy, m.w, m.h, screen, sx + m.dx, sy + m.dy);
}

void Joueur::drawBaguette(SDL_Surface* screen, int sx, int sy) {
    const int a = (pres(anim) + 1) / 2;
    const int d = direction;
    corps(screen, 192 + 16 * d, 24 * a, 16, 24, sx, sy);
    if (bouclier > 0 && direction == N) drawBouclier(screen, 20, sx + 15, sy + 9, 4, 10, 3);
    if (bouclier > 0 && direction == S) drawBouclier(screen, 16, sx - 4, sy + 10, 4, 10, 2);
    // Pieces are 14 by 14, one column per facing. Type 9 uses the next four columns, 4 * 14 = 56
    // further on, and the hammer has rows of its own from 74.
    int rx = 14 * d, ry = 32 + 14 * a;
    if (typeAnim == 9) rx += 56;
    if (typeAnim == TYPE_HAMMER) ry = 74 + 14 * a;
    // Keeps the step inside the three places of the table; at any other step the body is drawn
    // without the piece.
    if (a >= 0 && a <= 2)
        blitSheet(imageObjets, rx, ry, 14, 14, screen, sx + BAGUETTE[d][a].dx,
                  sy + BAGUETTE[d][a].dy);
    // The blow strikes in every drawn frame of its step, so a swing hits more than once.
    if (a == 2 && typeAnim == TYPE_HAMMER && jeu)
        jeu->testEpee(x + COUP_MARTEAU[d].dx, y + COUP_MARTEAU[d].dy, 16, 16, ARME_MARTEAU,
                      FORCE_MARTEAU, direction);
}

void Joueur::drawFlotte(SDL_Surface* screen, int sx, int sy) {
    int ligne = 72 + 24 * (pres(anim) / 3);
    if (typeAnim == 4) ligne += 48;
    // Type 4 takes rows 120, 144 and 168, and its fourth step, 192, returns to 144, so the
    // movement swings back. Type 15 starts at 72.
    if (ligne == 192) ligne = 144;
    const int d = direction;
    // The side pictures are 24 wide in a sheet of 16 pixel columns. W takes 224 to 247, which runs
    // 8 into the column of E, so E starts at 248.
    if (direction == W)
        corps(screen, 192 + 16 * d, ligne, 24, 24, sx - 1, sy);
    else if (direction == E)
        corps(screen, 192 + 16 * d + 8, ligne, 24, 24, sx - 7, sy);
    else
        corps(screen, 192 + 16 * d, ligne, 16, 24, sx, sy);
}

void Joueur::drawSouleve(SDL_Surface* screen, int sx, int sy) {
    const int f = pres(anim) / 3;
    // A walk with a load starts one step on and goes round: f = 0, 1, 2, 3 gives s = 1, 2, 3, 0,
    // and so rows 72, 96, 120, 48.
    const int s = typeAnim == 19 ? (f + 1) % 4 : f;
    int ligne = 24 * s;
    // The failed lift goes back to its first row at the third step: 0, 24, 0.
    if (typeAnim == 16 && s == 2) ligne = 0;
    if (typeAnim == 18) ligne = 48;
    if (typeAnim == 19) ligne = 24 * s + 48;
    if (typeAnim == 21) ligne = 144;
    const int d = direction;
    const bool cote = direction == W || direction == E;
    const int sens = direction == W ? -1 : direction == E ? 1 : 0;
    const int pas = typeAnim == 19 && s == 2 ? sens : 0;
    if (direction == W)
        corps(screen, 272 + 16 * d, ligne, 24, 24, sx + pas, sy);
    else if (direction == E)
        corps(screen, 272 + 16 * d + 8, ligne, 24, 24, sx - 8 + pas, sy);
    else
        corps(screen, 272 + 16 * d, ligne, 16, 24, sx, sy);
    // porte counts from 1 and picks the row of the thing carried: 3 reads at 16 * 3 - 16 = 32. It
    // is drawn 8 above the hero, a little lower on some steps so that it bobs.
    if (porte <= 0) return;
    int oy = sy - 8;
    if (s % 2 != 0) oy += 1;
    if (s == 2 && cote) oy += 2;
    blitSheet(imageObjets, 112, 16 * pres(porte) - 16, 16, 16, screen, sx + 2 * sens, oy);
}

void Joueur::drawMort(SDL_Surface* screen, int sx, int sy) {
    corps(screen, 192, 200, 24, 16, sx - 4, sy + 8);
}

void Joueur::drawChute(SDL_Surface* screen, int sx, int sy) {
    corps(screen, 194, 216 + 22 * (pres(anim) / 3), 22, 22, sx - 3, sy + 5);
}

void Joueur::drawTrouve(SDL_Surface* screen, int sx, int sy) {
    const bool une = uneMain(trouve);
    corps(screen, 256, une ? 24 : 48, 16, 24, sx, sy);
    if (!une && bouclier > 0) drawBouclier(screen, 16, sx, sy + 12, 4, 10, 2);
    SDL_Surface* objets = jeu ? jeu->getImageObjets() : nullptr;
    // A finding that has no row here still gets the pose, with nothing held up.
    for (const Trouvaille& t : TROUVAILLES) {
        if (t.texte != trouve) continue;
        int tx = t.sx, ty = t.sy;
        if (trouve == TROUVE_ZONE) {
            tx = 192;
            // The rows start at zone 24: 17 * 24 - 408 = 0, and zone 25 reads at 17.
            ty = 17 * (jeu ? jeu->getZone() : 0) - 408;
        }
        if (trouve == TROUVE_EPEE) tx = 97 + 8 * epee;
        // The bottom of the object overlaps the top of the hero's picture by 2 pixels, whatever
        // its height.
        blitSheet(objets, tx, ty, t.w, t.h, screen, sx + t.dx, sy - t.h + 2);
    }
}

void Joueur::drawBoire(SDL_Surface* screen, int sx, int sy) {
    corps(screen, 256, 0, 16, 24, sx, sy);
    const int f = pres(anim) / 3;
    const int yb = sy + (f == 0 ? 13 : 12);
    if (typeAnim == TYPE_BOIRE) {
        // Bottles are chosen from object 9 on, so objet 10 is bottle 1; another choice gives 0
        // through hasBouteille.
        const int c = hasBouteille(objet - 9);
        // The third step and a content of 1 share the picture at 96, 0. Otherwise the step picks
        // the column and the content the row: content 3 at f = 1 reads from 104, 16.
        if (f == 2 || c == 1)
            blitSheet(imageObjets, 96, 0, 8, 7, screen, sx + 4, yb);
        else
            blitSheet(imageObjets, 96 + 8 * f, 8 * c - 8, 8, 7, screen, sx + 4, yb);
    } else {
        blitSheet(imageObjets, 104, 1, 8, 4, screen, sx + 4, yb);
    }
    // Called on each frame drawn in type 12, after the picture, so the song advances with the
    // drawing.
    if (typeAnim == 12) joueChanson();
}
