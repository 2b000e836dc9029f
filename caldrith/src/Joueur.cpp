/*
 * Holds the hero's belongings, progress and equipment, and carries them to and from a save slot.
 * The constructor sets a new game's values, lets load() replace them from the slot, then works out
 * what depends on them. Saving and loading both walk the list built by champs(), so a field's
 * place there is its place in the file. The place, zone and play time pass through entete on the
 * way. Defence is stored rather than computed on demand, so changes to shield or medallions end in
 * calculDef().
 */
#include "Joueur.h"

#include "BinaryFile.h"
#include "Bouclier.h"
#include "Clock.h"
#include "Jeu.h"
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

int borne(int v, int lo, int hi) {
    // The lower bound wins if the two cross.
    return std::max(lo, std::min(v, hi));
}

bool dans(int i, int n) {
    return i >= 0 && i < n;
}

// Adds the entries from debut on; nbQuarts() starts at 8 to leave out the whole hearts.
template <size_t N> int somme(const int (&t)[N], size_t debut = 0) {
    long long s = 0;
    for (size_t i = debut; i < N; i++)
        s += t[i];
    return sature(s);
}

// The ranges a slot's numbers are brought into when it loads, so that no
// map, picture or screen is chosen by a hostile value. Every sword and shield
// level in range has its picture.
const int ZONE_MIN = 1, ZONE_MAX = 44;
const int VIEMAX_MIN = 6, VIEMAX_MAX = 40;
const int MAGIEMAX_MIN = 32, MAGIEMAX_MAX = 64;
const int BOUCLIER_MAX = 3, EPEE_MAX = 5;
const int BOUTEILLE_MAX = 4;
// Dungeon rows count from this zone: zone 12 is row 0 and zone 20 is row 8.
const int PREMIER_DONJON = 12;

// Outside a dungeon a game resumes at home.
const int ZONE_MAISON = 21, X_MAISON = 86, Y_MAISON = 24;

const char* const DOSSIER = "data/images/arlen/";

std::string chemin(const std::string& nom) {
    return DOSSIER + nom + ".png";
}

} // namespace

Joueur::Joueur(Jeu* j, int n)
    : slot(n), temps(0), xSemi(0), ySemi(0), dirSemi(S), magie(0), magieMax(32), typeAnim(0),
      animRetour(0), fleche(0), bombe(0), rubis(0), objetCourant(0), objBouclier(nullptr),
      bouclier(0), epee(0), jeu(j), charge(0), flecheMax(30), bombeMax(10), rubisMax(999),
      lapin(false), malediction(false), vael(false), vaeljauge(0), vaelmax(5), plouf(0), mort(0),
      porte(0), boostVie(0), boostMagie(0), boostRubis(0), pousse(0), trouve(0), avancement(0),
      invisible(false), glisseSens(0), glisseGarde(0), glisseElan(0), glisseReste(0), pas(0),
      glisseX(0), glisseY(0), immo(false), loader(false), defense(0), coeur{}, cristal{},
      medaillon{}, objet{}, bouteille{}, ennemi{}, cle{}, coffre{}, explore{}, precX{}, precY{},
      imageEpee(nullptr), imageSpin(nullptr), imageObjets(nullptr), debut(0), entete{} {
    image = loadPicture(chemin("arlen1").c_str());
    imageSpin = loadPicture(chemin("spin").c_str());
    imageObjets = loadPicture(chemin("objets").c_str());
    magie = magieMax;
    w = 16;
    h = 24;
    x = X_MAISON;
    y = Y_MAISON;
    direction = S;
    vie = vieMax = 6;
    std::fill(std::begin(precX), std::end(precX), x);
    std::fill(std::begin(precY), std::end(precY), y);
    // The hit box is the lower 16 x 16 of the 16 x 24 figure, so the top 8 pixels take no blow.
    zoneBase->setZone(new SDL_Rect{0, 8, 16, 16});

    // Comes after the defaults, because a slot that cannot be read leaves them as the new game,
    // and before the calls below, which use the loaded place and medallions.
    load();

    saveEmpl();
    saveSemiEmpl();
    calculDef();
    debut = clockTicks();
    // Set after load(), so these three objects are held at 1 whatever the slot says.
    objet[11] = objet[2] = objet[10] = 1;
}

Joueur::~Joueur() {
    delete objBouclier;
    freePicture(imageEpee);
    freePicture(imageSpin);
    freePicture(imageObjets);
}

// ---------------------------------------------------------------- save slot

std::string Joueur::fichier(int n) {
    return "data/save/cdr" + std::to_string(n) + ".dat";
}

// Lists the slot's fields in file order, each as a pointer to an int with its range or to a byte.
// Moving or inserting an entry shifts all those after it and makes existing slots read wrongly.
// The pointers lead into this object, so the list must not outlive it.
std::vector<Joueur::Mot> Joueur::champs() {
    std::vector<Mot> v;
    v.reserve(TAILLE_SAUVEGARDE / 4);
    auto mot = [&](int& i, int lo = INT_MIN, int hi = INT_MAX) {
        v.push_back(Mot{&i, nullptr, lo, hi});
    };
    mot(entete[0]);
    mot(entete[1], ZONE_MIN, ZONE_MAX);
    mot(entete[2]);
    mot(entete[3]);
    // The range matters beyond the file: the direction later indexes tables of four entries, such
    // as the recoil in Jeu::testDegat().
    mot(entete[4], N, E);
    mot(vie);
    mot(vieMax, VIEMAX_MIN, VIEMAX_MAX);
    mot(magie);
    mot(magieMax, MAGIEMAX_MIN, MAGIEMAX_MAX);
    mot(fleche);
    mot(bombe);
    mot(rubis);
    mot(bouclier, 0, BOUCLIER_MAX);
    mot(epee, 0, EPEE_MAX);
    for (int* i : {&mort, &boostVie, &boostMagie, &boostRubis, &avancement})
        mot(*i);
    for (int& i : coeur)
        mot(i);
    for (int& i : cristal)
        mot(i);
    for (int& i : medaillon)
        mot(i);
    for (int& i : objet)
        mot(i);
    for (int& i : bouteille)
        mot(i, 0, BOUTEILLE_MAX);
    for (int& i : ennemi)
        mot(i);
    // The key kind, then the chest's column, is the outer loop.
    for (int k = 0; k < NB_CLES; k++)
        for (int d = 0; d < NB_DONJONS; d++)
            mot(cle[d][k]);
    for (int jj = 0; jj < NB_COFFRES; jj++)
        for (int i = 0; i < NB_GROUPES; i++)
            mot(coffre[i][jj]);
    // The row is the outer loop and the dungeon the inner one. Each byte still takes a full 32-bit
    // word in the file.
    for (int yy = 0; yy < EXPLORE_H; yy++)
        for (int xx = 0; xx < EXPLORE_W; xx++)
            for (int d = 0; d < NB_DONJONS; d++)
                v.push_back(Mot{nullptr, &explore[d][xx][yy], 0, 0});
    return v;
}

bool Joueur::save() {
    return writeSlotFile(fichier(slot), octetsSlot());
}

// Fills entete before champs() is walked, as the list only points at it. In a dungeon the slot
// keeps the xDep, yDep point rather than the current position; elsewhere, or without a game, it
// keeps home. temps itself is not changed, so saving twice does not count the session twice.
std::vector<uint8_t> Joueur::octetsSlot() {
    const bool donjon = jeu && jeu->isDonjon();
    entete[0] = playSeconds(temps, debut);
    entete[1] = donjon ? jeu->getZone() : ZONE_MAISON;
    entete[2] = donjon ? xDep : X_MAISON;
    entete[3] = donjon ? yDep : Y_MAISON;
    entete[4] = donjon ? dirDep : S;
    BinaryWriter out;
    for (const Mot& m : champs())
        out.putInt32(m.v ? *m.v : *m.octet);
    return out.bytes();
}

void Joueur::load() {
    std::vector<uint8_t> octets;
    // Nothing past the format is ever read, however long the file.
    if (!readWholeFile(fichier(slot), octets, TAILLE_SAUVEGARDE)) return;
    BinaryReader in(std::move(octets));
    entete[0] = temps;
    // 0 lies below ZONE_MIN, so it marks that no zone was read, and the test further down then
    // leaves the game's zone alone.
    entete[1] = 0;
    entete[2] = x;
    entete[3] = y;
    entete[4] = direction;
    for (const Mot& m : champs()) {
        int32_t v = 0;
        if (m.octet) {
            // Only the low 8 bits are kept: 257 loads as 1.
            if (in.getInt32(v)) *m.octet = static_cast<uint8_t>(v & 0xFF);
        } else {
            in.getInt32(*m.v, m.lo, m.hi);
        }
    }
    temps = entete[0];
    x = entete[2];
    y = entete[3];
    direction = static_cast<Direction>(entete[4]);
    // The counters follow their limits, which the file stores after them.
    vie = borne(vie, 0, vieMax);
    magie = borne(magie, 0, magieMax);
    // These three limits are not in the slot but come from the constructor: 45 saved arrows load
    // as 30.
    fleche = borne(fleche, 0, flecheMax);
    bombe = borne(bombe, 0, bombeMax);
    rubis = borne(rubis, 0, rubisMax);
    if (entete[1] != 0 && jeu) jeu->setZone(entete[1]);
    loader = true;
    // The level is already loaded; the call creates the shield object and its picture, which level
    // 0 does not have. The sword works likewise.
    if (bouclier > 0) setBouclier(bouclier);
    if (epee > 0) setEpee(epee);
}

// ------------------------------------------------------------------ fields

int Joueur::getTemps(int i) const {
    const int t = std::max(playSeconds(temps, debut), 0);
    switch (i) {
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

// In this and the accessors below, an index out of range reads as 0 or false and writes nothing.
int Joueur::getCoeur(int i) const {
    return dans(i, NB_COEURS) ? coeur[i] : 0;
}
bool Joueur::hasCristal(int i) const {
    return dans(i, NB_CRISTAUX) && cristal[i] == 1;
}
bool Joueur::hasMedaillon(int i) const {
    return dans(i, NB_MEDAILLONS) && medaillon[i] == 1;
}
void Joueur::trouveMedaillon(int i) {
    if (!dans(i, NB_MEDAILLONS)) return;
    medaillon[i] = 1;
    calculDef();
}
// Returns the stored value, not just yes or no: Jeu::ramasse() compares object 8 with the glove
// level a tile needs.
int Joueur::hasObjet(int i) const {
    return dans(i, NB_OBJETS) ? objet[i] : 0;
}
void Joueur::trouveObjet(int i, int v) {
    if (dans(i, NB_OBJETS)) objet[i] = v;
}
int Joueur::hasBouteille(int i) const {
    return dans(i, NB_BOUTEILLES) ? bouteille[i] : 0;
}
void Joueur::setBouteille(int i, int v) {
    if (dans(i, NB_BOUTEILLES)) bouteille[i] = v;
}
int Joueur::getEnnemi(int k) const {
    return dans(k, NB_ENNEMIS) ? ennemi[k] : 0;
}
void Joueur::setEnnemi(int k) {
    if (dans(k, NB_ENNEMIS)) ennemi[k] = 1;
}
int Joueur::getCle(int d, int k) const {
    return dans(d, NB_DONJONS) && dans(k, NB_CLES) ? cle[d][k] : 0;
}
void Joueur::setCle(int d, int k, int v) {
    if (dans(d, NB_DONJONS) && dans(k, NB_CLES)) cle[d][k] = v;
}
// A zone before the first dungeon gives a negative row, which the two-index getter turns into 0.
int Joueur::getCle() const {
    // Only the dungeons have keys to count.
    return jeu ? getCle(jeu->getZone() - PREMIER_DONJON, 3) : 0;
}
bool Joueur::getCoffre(int i, int j) const {
    return dans(i, NB_GROUPES) && dans(j, NB_COFFRES) && coffre[i][j] == 1;
}
void Joueur::setCoffre(int i, int j) {
    if (dans(i, NB_GROUPES) && dans(j, NB_COFFRES)) coffre[i][j] = 1;
}
int Joueur::getExplore(int d, int i, int j) const {
    return dans(d, NB_DONJONS) && dans(i, EXPLORE_W) && dans(j, EXPLORE_H) ? explore[d][i][j] : 0;
}
void Joueur::setExplore(int d, int i, int j) {
    if (dans(d, NB_DONJONS) && dans(i, EXPLORE_W) && dans(j, EXPLORE_H)) explore[d][i][j] = 1;
}

// ----------------------------------------------------------------- amounts

void Joueur::saveSemiEmpl() {
    xSemi = x;
    ySemi = y;
    dirSemi = direction;
}

void Joueur::setBoostRubis(int n) {
    // The slot sets no range for this amount, so a plain int sum could overflow; this one stops at
    // the int limits.
    boostRubis = sature(static_cast<long long>(boostRubis) + n);
}

void Joueur::setCoeur(int i) {
    if (!dans(i, NB_COEURS)) return;
    // Marked before nbQuarts() counts, so the quarter just found is included. Hearts 0 to 7 raise
    // the maximum by 2 at once, later ones only on each fourth. Call this once per heart, since a
    // repeat for 0 to 7 raises it again.
    coeur[i] = 1;
    if (i <= 7 || nbQuarts() % 4 == 0) setVieMax(vieMax + 2);
    // Asks for all the missing life, even when the maximum did not move: 5 life of 6 and a whole
    // heart make 8 - 5 = 3.
    setBoostVie(vieMax - vie);
}

void Joueur::setCristal(int i) {
    if (!dans(i, NB_CRISTAUX)) return;
    cristal[i] = 1;
    // A crystal also brings the heart of the same index.
    setCoeur(i);
}

int Joueur::nbQuarts() const {
    return somme(coeur, 8);
}
int Joueur::nbCristaux() const {
    return somme(cristal);
}
int Joueur::nbEnnemis() const {
    return somme(ennemi, 1);
}

// Shield 2 with medallions 0 and 2 gives 2 + 1 + 2 = 5, and vael takes 1 away. Damage is divided
// by this result, and 0 doubles it instead.
void Joueur::calculDef() {
    long long d = static_cast<long long>(bouclier) + medaillon[0] + medaillon[1] +
                  2LL * medaillon[2] - (vael ? 1 : 0);
    defense = sature(d);
}

int Joueur::getForce() const {
    return vael ? epee + 1 : epee;
}

bool Joueur::isDauphin() const {
    return objet[7] != 0 && !lapin;
}

void Joueur::chargeSpin() {
    if (epee != 0) charge = 1;
}

// --------------------------------------------------------------- equipment

void Joueur::setEpee(int n) {
    epee = n;
    freePicture(imageEpee);
    // Cleared so that level 0 leaves no picture, and the destructor does not free the old one
    // again.
    imageEpee = nullptr;
    if (n > 0) imageEpee = loadPicture(chemin("epee" + std::to_string(n)).c_str());
}

void Joueur::setBouclier(int n) {
    bouclier = n;
    delete objBouclier;
    objBouclier = nullptr;
    if (n > 0) objBouclier = new Bouclier(loadPicture(chemin("bouclier" + std::to_string(n)).c_str()), n);
    // The shield's level is a term of the defence, so it is worked out again, also when the shield
    // is removed.
    calculDef();
}
