/*
 * Keeps the hero's whole state, reads and writes it as a save slot, and moves, animates and draws
 * him. draw() drives the rest: it slides him on ice, paints the pose of the current animation
 * type, then lets etape() advance the frame when one is due. Animation types come from one table
 * that setTypeAnim() applies, and firing, drowning, falling and drinking hang on particular frames
 * of it. Gains and losses of life, magic and money wait in boost fields that etape() pays out one
 * unit at a time. Several drawing methods also test hits or move the hero, so painting a frame has
 * effects on the game.
 */
#include "Joueur.h"

#include "Audio.h"
#include "BinaryFile.h"
#include "Bouclier.h"
#include "Carte.h"
#include "Clock.h"
#include "Generique.h"
#include "HerosKit.h"
#include "Jeu.h"
#include "JoueurTables.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Picture.h"
#include "Pnj.h"
#include "Random.h"
#include "SlotFile.h"
#include "Statut.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Purses, counters and amounts read from a slot file may hold any value, so
// sums over them are taken wide and brought back into an int.
int sature(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int clampInt(int v, int lo, int hi) {
    // The lower bound is applied last, so it wins if the bounds ever cross: clampInt(5, 0, -1)
    // gives 0.
    return std::max(lo, std::min(v, hi));
}

bool dans(int i, int n) {
    return i >= 0 && i < n;
}

// Adds the cells from debut up to but not including fin, in a wide sum brought back to an int at
// the end. The cells come from a slot file, so adding them as int could overflow.
template <size_t N> int somme(const int (&t)[N], size_t debut = 0, size_t fin = N) {
    long long s = 0;
    for (size_t i = debut; i < fin; i++)
        s += t[i];
    return sature(s);
}

const int ZONE_MIN = 1;
const int ZONE_MAX = 155;
const int TUNIQUE_MAX = 4;
const int EPEE_MAX = 5;
const int BOUCLIER_MAX = 4;
const int BOUTEILLE_MAX = 4;
const int MAX_MUNITIONS = 999;

} // namespace

Joueur::Joueur(Jeu* j, int n)
    : numero(n), temps(0), xSemi(0), ySemi(0), dirSemi(S), magie(32), magieMax(32), typeAnim(0),
      animRetour(0), fleche(0), bombe(0), rubis(0), piece(0), morkan(0), objet(0), gemme(0),
      cafe(-1), cafePaye(-1), chargeCafe(0), nbLoupsTues(0), spriteBouclier(nullptr), bouclier(0),
      tunique(1), epee(0), jeu(j), charge(0), flecheMax(30), bombeMax(10), rubisMax(0), pieceMax(0),
      morkanMax(0), lapin(false), vael(false), plouf(0), compteurRecharge(0), mort(0),
      objetPorte(0), boostVie(0), boostMagie(0), boostRubis(0), boostPiece(0), boostMorkan(0),
      pousse(0), trouve(0), posBarque(0), posBarqueOld(0), posWagon(0), posWagonOld(0), posRails(0),
      avancement(0), tutoriel(0), invisible(false), glisseDir(0), glisseDirOld(0), glisseVitesse(0),
      glisseElan(0), pas(0), xDernier(0), yDernier(0), immo(false), loader(false), soldePaye(0),
      gel(0), ivre(0), tempsVisible(false), compteurVisible(false), compteur(0), compteurEnn(0),
      compteurType(0), typesTues{}, defense(0), coeur{}, gemmes{}, cristal{}, medaillon{}, objets{},
      bouteille{}, melodie{}, ennemi{}, poisson{}, cle{}, coffre{}, explore{}, imageEpee(nullptr),
      imageSpin(nullptr), imageObjets(nullptr), debutSession(0), debutChrono(0),
      zoneSlot(j ? j->getZone() : 79), xDepLu(112), yDepLu(56) {
    x = 112;
    y = 56;
    w = 16;
    h = 24;
    vie = vieMax = 6;
    // The box that meets the ground is the lower 16 by 16 pixels of the 16 by 24 hero, which lets
    // his head overlap what stands behind him. deplace() and verifZone() test this box.
    zoneBase->setZone(new SDL_Rect{0, 8, 16, 16});
    std::fill(std::begin(troc), std::end(troc), -1);
    std::fill(std::begin(histX), std::end(histX), x);
    std::fill(std::begin(histY), std::end(histY), y);

    imageSpin = loadPicture("data/images/arlen/spin.png");
    imageObjets = loadPicture("data/images/arlen/objets.png");

    // The defaults are all in place before this call, since load() returns without touching
    // anything when the slot file cannot be read.
    load();

    if (boostVie < 0) boostVie = 0;
    // load() reads the tunic number without its picture, whereas it equips sword and shield
    // itself. The defence is worked out further down for the case of no shield, where
    // setBouclier() has not run.
    setTunique(tunique);
    saveEmpl();
    saveSemiEmpl();
    calculDef();
    debutSession = clockTicks();
    debutChrono = 0;
}

Joueur::~Joueur() {
    delete spriteBouclier;
    freePicture(imageEpee);
    freePicture(imageSpin);
    freePicture(imageObjets);
}

int Joueur::zoneCourante() const {
    // Without a game attached, the zone read from the slot answers instead, so slot data can still
    // be queried and saved.
    return jeu ? jeu->getZone() : zoneSlot;
}

void Joueur::jouerSon(int id) {
    if (jeu) jeu->son(id);
}

void Joueur::jaugeOff() {
    if (jeu && jeu->getStatut()) jeu->getStatut()->setJauge(false);
}

void Joueur::ajoutePuff(int kind, Direction d, int px, int py) {
    if (jeu) jeu->ajouteProjectile(kind, d, px, py, 0);
}

// ---------------------------------------------------------------- save slot

int Joueur::positionJouable(int v) {
    // Positions come from a file and may hold any int; the bound keeps later sums on them small.
    // The raw values stay in xDepLu and yDepLu for octetsSlot().
    return clampInt(v, -POSITION_MAX, POSITION_MAX);
}

std::string Joueur::fichier(int n) {
    return "data/save/tdm" + std::to_string(n) + ".dat";
}

int Joueur::tempsSecondes() const {
    return playSeconds(temps, debutSession);
}

bool Joueur::save() {
    return writeSlotFile(fichier(numero), octetsSlot());
}

// The order of the writes is the file format. load() reads the same sequence, so a field added,
// moved or resized here has to change there in the same place.
std::vector<uint8_t> Joueur::octetsSlot() const {
    BinaryWriter out;
    out.putInt32(tempsSecondes());
    out.putInt32(zoneCourante());
    // While the departure point is still the bounded form of what was read, the raw numbers go
    // back to the file. A stored x of POSITION_MAX + 5 plays as POSITION_MAX and is saved again as
    // POSITION_MAX + 5. Both coordinates have to match for either raw value to be used.
    const bool lu = xDep == positionJouable(xDepLu) && yDep == positionJouable(yDepLu);
    out.putInt32(lu ? xDepLu : xDep);
    out.putInt32(lu ? yDepLu : yDep);
    out.putInt32(dirDep);
    for (int v : {vie,        vieMax,      magie,      magieMax, fleche,   bombe,      flecheMax,
                  bombeMax,   rubis,       piece,      morkan,   rubisMax, pieceMax,   morkanMax,
                  bouclier,   tunique,     epee,       mort,     boostVie, boostMagie, boostRubis,
                  boostPiece, boostMorkan, avancement, tutoriel})
        out.putInt32(v);
    out.putByte(lapin ? 1 : 0);
    out.putByte(vael ? 1 : 0);
    for (int v : {soldePaye, gemme, posBarqueOld, posWagonOld, posRails, cafePaye, nbLoupsTues})
        out.putInt32(v);
    for (int v : coeur)
        out.putInt32(v);
    for (int v : gemmes)
        out.putInt32(v);
    for (int v : cristal)
        out.putInt32(v);
    for (int v : melodie)
        out.putInt32(v);
    for (int v : medaillon)
        out.putInt32(v);
    for (int v : objets)
        out.putInt32(v);
    for (int v : bouteille)
        out.putInt32(v);
    for (int v : ennemi)
        out.putInt32(v);
    for (int v : poisson)
        out.putInt32(v);
    for (int v : troc)
        out.putInt32(v);
    putByColumns(out, cle);
    putByColumns(out, coffre);
    // Each explored cell is a 4-byte record: its flag, then the three cells
    // that follow it in memory order (0 past the end), as the format has it.
    const uint8_t* plat = &explore[0][0][0];
    const int total = NB_DONJONS * EXPLORE_W * EXPLORE_H;
    for (int yy = 0; yy < EXPLORE_H; yy++)
        for (int xx = 0; xx < EXPLORE_W; xx++)
            for (int d = 0; d < NB_DONJONS; d++) {
                // Flat index of explore[d][xx][yy]. The loops write the dungeon fastest and the
                // row slowest, which differs from memory order, so the index cannot simply count
                // up. For d = 1, xx = 2, yy = 3 it is (EXPLORE_W + 2) * EXPLORE_H + 3.
                int i = (d * EXPLORE_W + xx) * EXPLORE_H + yy;
                for (int k = 0; k < 4; k++)
                    out.putByte(i + k < total ? plat[i + k] : 0);
            }
    return out.bytes();
}

// Fills the hero from his slot in the order octetsSlot() writes. Fields used as indexes or limits
// are read with bounds; purses and counters are not, which is why the sums over them elsewhere go
// through sature().
void Joueur::load() {
    std::vector<uint8_t> octets;
    // Nothing past the format is ever read, however long the file.
    if (!readWholeFile(fichier(numero), octets, TAILLE_SAUVEGARDE)) return;
    BinaryReader in(std::move(octets));

    int zoneLue = 0;
    bool zoneOk = false;
    int dir = direction;
    in.getInt32(temps);
    // The outcome is kept because the zone is applied only after all the fields have been read,
    // and only if this one was accepted.
    zoneOk = in.getInt32(zoneLue, ZONE_MIN, ZONE_MAX);
    if (in.getInt32(xDepLu)) x = positionJouable(xDepLu);
    if (in.getInt32(yDepLu)) y = positionJouable(yDepLu);
    if (in.getInt32(dir, N, E)) direction = static_cast<Direction>(dir);
    in.getInt32(vie);
    in.getInt32(vieMax, 6, 40);
    in.getInt32(magie);
    in.getInt32(magieMax, 32, 64);
    in.getInt32(fleche);
    in.getInt32(bombe);
    in.getInt32(flecheMax, 0, MAX_MUNITIONS);
    in.getInt32(bombeMax, 0, MAX_MUNITIONS);
    in.getInt32(rubis);
    in.getInt32(piece);
    in.getInt32(morkan);
    in.getInt32(rubisMax, 0, MAX_MUNITIONS);
    in.getInt32(pieceMax, 0, MAX_MUNITIONS);
    in.getInt32(morkanMax, 0, MAX_MUNITIONS);
    in.getInt32(bouclier, 0, BOUCLIER_MAX);
    in.getInt32(tunique, 1, TUNIQUE_MAX);
    in.getInt32(epee, 0, EPEE_MAX);
    for (int* v : {&mort, &boostVie, &boostMagie, &boostRubis, &boostPiece, &boostMorkan,
                   &avancement, &tutoriel})
        in.getInt32(*v);
    in.getBool(lapin);
    in.getBool(vael);
    for (int* v : {&soldePaye, &gemme, &posBarqueOld})
        in.getInt32(*v);
    // Only stations 0 to 2 and switch states 0 and 1 have rails: any other
    // value would hold the hero in a cart that never leaves.
    in.getInt32(posWagonOld, 0, 2);
    in.getInt32(posRails, 0, 1);
    for (int* v : {&cafePaye, &nbLoupsTues})
        in.getInt32(*v);
    for (int& v : coeur)
        in.getInt32(v);
    for (int& v : gemmes)
        in.getInt32(v);
    for (int& v : cristal)
        in.getInt32(v);
    for (int& v : melodie)
        in.getInt32(v);
    for (int& v : medaillon)
        in.getInt32(v);
    for (int& v : objets)
        in.getInt32(v);
    for (int& v : bouteille)
        in.getInt32(v, 0, BOUTEILLE_MAX);
    for (int& v : ennemi)
        in.getInt32(v);
    for (int& v : poisson)
        in.getInt32(v);
    for (int& v : troc)
        in.getInt32(v);
    getByColumns(in, cle);
    getByColumns(in, coffre);
    getFlagRecords(in, explore); // the other three bytes repeat the next cells

    if (zoneOk) {
        zoneSlot = zoneLue;
        if (jeu) jeu->setZone(zoneLue);
    }
    loader = true;
    // Equipping waits until the reads are over: the choice of picture depends on vael, and
    // setBouclier() computes the defence from the tunic and from objets[34].
    if (bouclier > 0) setBouclier(bouclier);
    if (epee > 0) setEpee(epee);
    if (zoneOk && coffre[15][28] == 1 && zoneLue == 154) coffre[15][28] = 0;
    // The slot holds the remembered stations, not the current ones. saveSemiEmpl() records the
    // boat's and saveEmpl() the cart's, so a reload matches the hero's remembered place; here the
    // live values start from them.
    posBarque = posBarqueOld;
    posWagon = posWagonOld;
}

// ---------------------------------------------------------- life and magic

void Joueur::setVie(int v) {
    vie = clampInt(v, 0, vieMax);
    // The threshold is an integer third: with a maximum of 20 it is 6, so the warning sounds at 1
    // to 5. Zero is left out because death has its own sound.
    if (vie > 0 && vie < vieMax / 3) jouerSon(32);
    if (vie == 0) {
        // The boat test has to come before setTypeAnim(24), which replaces the animation type it
        // reads.
        if (typeAnim == 26 || typeAnim == 27) ajoutePuff(41, N, x - 8, y - 4);
        charge = 0;
        setTypeAnim(24);
        if (jeu && jeu->getAudio()) jeu->getAudio()->playSpecial(2);
    }
}

void Joueur::mortel() {
    setBoostVie(0);
    setVie(0);
}

// Shield levels count up to 3 and the tunic adds its level less one, up to 2. Shield 4 with tunic
// 4 gives 3 + 2 = 5, and 8 with vael, before objets[34] is added. The result is stored, so it has
// to be recomputed after one of its sources changes.
void Joueur::calculDef() {
    long long d = std::min(bouclier, 3) + (tunique <= 3 ? tunique - 1LL : 2LL) + objets[34];
    if (vael) d += 3;
    defense = sature(d);
}

// The vael bonus needs a sword. Sword 2 with objets[33] at 1 gives 3, or 6 with vael; without a
// sword only objets[33] counts.
int Joueur::getForce() const {
    long long f = static_cast<long long>(epee) + objets[33];
    if (vael && epee > 0) f += 3;
    return sature(f);
}

// ------------------------------------------------- ammunition and currencies

void Joueur::setPiece(int v) {
    // The upper limit is applied last, so a purse whose maximum is still 0 stays empty whatever is
    // put in.
    piece = std::min(std::max(v, 0), pieceMax);
}
void Joueur::setMorkan(int v) {
    morkan = std::min(std::max(v, 0), morkanMax);
}
void Joueur::setPieceMax(int v) {
    pieceMax = clampInt(v, 0, MAX_MUNITIONS);
}
void Joueur::setMorkanMax(int v) {
    morkanMax = clampInt(v, 0, MAX_MUNITIONS);
}

// Adds n to the pending change, then trims it so that purse plus pending stays between 0 and max.
// With 90 held, 5 pending, a maximum of 99 and n = 10, the 15 becomes 9. With 3 held, nothing
// pending and n = -10, it becomes -3.
void Joueur::boostMonnaie(int& pending, int current, int max, int n) {
    long long p = static_cast<long long>(pending) + n;
    if (current + p > max) p = static_cast<long long>(max) - current;
    if (current + p < 0) p = -static_cast<long long>(current);
    pending = sature(p);
}

void Joueur::setBoostRubis(int n) {
    boostMonnaie(boostRubis, rubis, rubisMax, n);
}
void Joueur::setBoostPiece(int n) {
    boostMonnaie(boostPiece, piece, pieceMax, n);
}
void Joueur::setBoostMorkan(int n) {
    boostMonnaie(boostMorkan, morkan, morkanMax, n);
}

// ---------------------------------------------------------------- equipment

void Joueur::setEpee(int n) {
    epee = n;
    // Losing the sword records the level and stops there, as there is no picture numbered 0 to
    // load.
    if (n <= 0) return;
    freePicture(imageEpee);
    std::string nom = vael ? "data/images/arlen/epeeVael.png"
                           : "data/images/arlen/epee" + std::to_string(n) + ".png";
    imageEpee = loadPicture(nom.c_str());
}

void Joueur::setTunique(int n) {
    tunique = n;
    freePicture(image);
    std::string nom = vael ? "data/images/arlen/vaelarlen.png"
                           : "data/images/arlen/arlen" + std::to_string(n) + ".png";
    image = loadPicture(nom.c_str());
}

// The defence is recomputed before the early return, so that taking the shield away lowers it too.
// The old sprite goes first, and the pointer is cleared in case no new one is made;
// montreBouclier() relies on that null.
void Joueur::setBouclier(int n) {
    delete spriteBouclier;
    spriteBouclier = nullptr;
    bouclier = n;
    calculDef();
    if (n <= 0) return;
    std::string nom = vael ? "data/images/arlen/bouclierVael.png"
                           : "data/images/arlen/bouclier" + std::to_string(n) + ".png";
    spriteBouclier = new Bouclier(loadPicture(nom.c_str()), vael ? 10 : n);
}

// The flag changes before the three setters run because they pick their pictures from it.
// setBouclier() also redoes the defence, which vael raises by 3. Asking for the current state does
// nothing, so no puff appears.
void Joueur::setVael(bool b) {
    if (vael == b) return;
    vael = b;
    setTunique(tunique);
    if (epee > 0) setEpee(epee);
    if (bouclier > 0) setBouclier(bouclier);
    ajoutePuff(17, direction, x - 6, y - 1);
}

// --------------------------------------------------------- forms and states

void Joueur::setLapin(bool b) {
    if (!lapin) {
        setTypeAnim(0);
        ajoutePuff(16, direction, x - 6, y - 1);
        invincible = 0;
        lapin = true;
    } else if (!b) {
        ajoutePuff(16, direction, x - 6, y - 1);
        lapin = false;
    }
}

// Holds the hero and starts a countdown that etape() runs. A second freeze restarts the count
// without another puff.
void Joueur::geler() {
    if (gel == 0) ajoutePuff(19, N, x - 13, y - 6);
    invincible = 0;
    gel = 30;
    immo = true;
}

void Joueur::degeler() {
    // Without this test, thawing a hero who is not frozen would clear an immo set for another
    // reason and give him a spell of invincibility.
    if (gel == 0) return;
    invincible = 1;
    immo = false;
    gel = 0;
}

void Joueur::setIvre() {
    // The limit is tested before adding, so the count can reach 1099 (from 999) but goes no
    // further. etape() takes one off per step.
    if (ivre < 1000) ivre += 100;
}

// Decides in bigPlouf() between floating (type 15) and drowning (type 14). A rabbit drowns
// whatever he carries.
bool Joueur::isDauphin() const {
    return objets[7] > 0 && !lapin && objets[17] != 2;
}

// ---------------------------------------------------- inventory, collections

int Joueur::hasObjet(int i) const {
    return dans(i, NB_OBJETS) ? objets[i] : 0;
}
void Joueur::trouveObjet(int i, int v) {
    if (dans(i, NB_OBJETS)) objets[i] = v;
}

// Callers pass objet - 12, which is negative when the selected item is not a bottle. Such an index
// reads as 0, which boit() and setTypeAnim() treat as no potion.
int Joueur::hasBouteille(int i) const {
    return dans(i, NB_BOUTEILLES) ? bouteille[i] : 0;
}
void Joueur::setBouteille(int i, int v) {
    if (dans(i, NB_BOUTEILLES)) bouteille[i] = v;
}

int Joueur::getCoeur(int i) const {
    return dans(i, NB_COEURS) ? coeur[i] : 0;
}

// Entries 0 to 12 raise the maximum by 2 at once; later ones are quarters, and the maximum rises
// when their number reaches a multiple of four. The third quarter changes nothing and the fourth
// adds 2. Call it once per heart found, since it does not look at the earlier value.
void Joueur::setCoeur(int i) {
    if (!dans(i, NB_COEURS)) return;
    coeur[i] = 1;
    int q = nbQuarts();
    if (i <= 12 || q % 4 == 0) setVieMax(vieMax + 2);
    // The refill is left pending, measured against the new maximum, so etape() shows the life
    // rising step by step.
    setBoostVie(sature(static_cast<long long>(vieMax) - vie));
}

int Joueur::nbQuarts() const {
    return somme(coeur, 13, NB_COEURS);
}

void Joueur::setCristal(int i) {
    if (dans(i, NB_CRISTAUX)) cristal[i] = 1;
}
int Joueur::hasCristal(int i) const {
    return dans(i, NB_CRISTAUX) && cristal[i] == 1;
}
int Joueur::nbCristaux() const {
    return somme(cristal);
}

void Joueur::trouveMedaillon(int i) {
    if (dans(i, NB_MEDAILLONS)) medaillon[i] = 1;
}
int Joueur::hasMedaillon(int i) const {
    return dans(i, NB_MEDAILLONS) && medaillon[i] == 1;
}

void Joueur::setMelodie(int i, int v) {
    if (dans(i, NB_MELODIES)) melodie[i] = v;
}
// Only state 1 counts. joueChanson() uses 2 and 3 for a song that is chosen or about to sound, so
// those read as not held here; getMelodie() gives the raw state.
int Joueur::hasMelodie(int i) const {
    return dans(i, NB_MELODIES) && melodie[i] == 1;
}
int Joueur::getMelodie(int i) const {
    return dans(i, NB_MELODIES) ? melodie[i] : 0;
}

int Joueur::getGemme(int i) const {
    return dans(i, NB_GEMMES) ? gemmes[i] : 0;
}

// The gemme counter grows only the first time a gem is found, so a repeated call does not count it
// twice. It is separate from the flags that getNbGemmes() counts.
void Joueur::trouveGemme(int i) {
    if (!dans(i, NB_GEMMES)) return;
    if (gemmes[i] == 0) gemme = sature(static_cast<long long>(gemme) + 1);
    gemmes[i] = 1;
}

int Joueur::getNbGemmes() const {
    return static_cast<int>(
        std::count_if(std::begin(gemmes), std::end(gemmes), [](int g) { return g != 0; }));
}

void Joueur::setPoisson(int i) {
    if (dans(i, NB_POISSONS)) poisson[i] = 1;
}
int Joueur::getPoisson(int i) const {
    return dans(i, NB_POISSONS) ? poisson[i] : 0;
}
int Joueur::nbPoissons() const {
    return somme(poisson);
}

int Joueur::getEnnemi(int i) const {
    return dans(i, NB_ENNEMIS) ? ennemi[i] : 0;
}

void Joueur::setEnnemi(int i) {
    if (!dans(i, NB_ENNEMIS)) return;
    ennemi[i] = 1;
    // The tally stops at 101, one past the bound tested.
    if (i == 77 && nbLoupsTues <= 100) nbLoupsTues++;
    if (zoneCourante() == 60) {
        // Enemies 129 to 140 map to type flags 0 to 11, so 131 sets flag 2. The general count goes
        // up for every valid enemy number in this zone, not just for these.
        if (i >= 129 && i <= 140) setCompteurType(i - 129);
        setCompteurEnn(compteurEnn + 1);
    }
}

// Entry 0 is left out of the sum and entry 58 is taken back off, so neither earns bounty in
// getSolde().
int Joueur::nbEnnemis() const {
    return sature(static_cast<long long>(somme(ennemi, 1, NB_ENNEMIS)) - ennemi[58]);
}

int Joueur::getTroc(int i) const {
    return dans(i, NB_TROCS) ? troc[i] : 0;
}
void Joueur::setTroc(int i, int n) {
    // Values set here lie between 0 and 99, so the -1 the constructor puts in every entry cannot
    // come back through this method.
    if (dans(i, NB_TROCS)) troc[i] = clampInt(n, 0, 99);
}

int Joueur::getCoffre(int i, int j) const {
    return dans(i, NB_GROUPES) && dans(j, NB_COFFRES) ? coffre[i][j] : 0;
}
void Joueur::setCoffre(int i, int j, int v) {
    if (dans(i, NB_GROUPES) && dans(j, NB_COFFRES)) coffre[i][j] = v;
}

int Joueur::getCle(int d, int k) const {
    return dans(d, NB_DONJONS) && dans(k, NB_CLES) ? cle[d][k] : 0;
}
void Joueur::setCle(int d, int k, int v) {
    if (dans(d, NB_DONJONS) && dans(k, NB_CLES)) cle[d][k] = v;
}

// Dungeon d is zone 46 + d, and the key asked for is number 3: zone 48 looks at cle[2][3]. Zones
// outside the dungeons give an index that getCle(d, k) answers with 0. Zone 155 has no key of its
// own and follows the story instead.
int Joueur::getCle() const {
    int z = zoneCourante();
    if (z == 155) return avancement == 23 ? 1 : 0;
    return getCle(z - 46, 3);
}

int Joueur::getExplore(int d, int xx, int yy) const {
    if (!dans(d, NB_DONJONS) || !dans(xx, EXPLORE_W) || !dans(yy, EXPLORE_H)) return 0;
    return explore[d][xx][yy];
}
void Joueur::setExplore(int d, int xx, int yy) {
    if (dans(d, NB_DONJONS) && dans(xx, EXPLORE_W) && dans(yy, EXPLORE_H)) explore[d][xx][yy] = 1;
}

// --------------------------------------------------------- counters, story

int Joueur::getSolde() const {
    // Each counted enemy is worth 40 units, less those already paid out. Four enemies with 100
    // units paid leave 60.
    return sature(40LL * nbEnnemis() - soldePaye);
}

// Turns the bounty owed into the money of the current era, as far as the purse has room. Only
// whole pieces are paid: at 4 units a piece, 50 units give 12 pieces, 48 go into soldePaye and 2
// stay owed.
void Joueur::paye() {
    if (!jeu) return;
    // The currency of each era and how many bounty units make one of its pieces.
    struct Monnaie {
        int Joueur::*courant;
        int Joueur::*max;
        int Joueur::*attente;
        int unites;
    };
    // The row number is the era, so the order matters: 0 pays piece, 1 rubis and 2 morkan.
    static const Monnaie monnaies[] = {
        {&Joueur::piece, &Joueur::pieceMax, &Joueur::boostPiece, 4},
        {&Joueur::rubis, &Joueur::rubisMax, &Joueur::boostRubis, 1},
        {&Joueur::morkan, &Joueur::morkanMax, &Joueur::boostMorkan, 2},
    };
    int epoque = jeu->getEpoque();
    if (!dans(epoque, 3)) return;
    const Monnaie& m = monnaies[epoque];
    // Money already pending takes up room too. Leaving it out would promise more than the purse
    // can hold, and etape() would count the surplus down while the setter discards it.
    long long room = static_cast<long long>(this->*m.max) - this->*m.courant - this->*m.attente;
    long long n = std::min(room, static_cast<long long>(getSolde() / m.unites));
    soldePaye = sature(soldePaye + m.unites * n);
    this->*m.attente = sature(this->*m.attente + n);
}

// One call stands for one pixel walked on the treadmill, and it counts only while the machine's
// cell shows tile 1005.
void Joueur::boostChargeCafe() {
    Monde* monde = jeu ? jeu->getMonde() : nullptr;
    if (monde && monde->motifValue(96, 128) == 1005) chargeCafe++;
    // The goal grows with cafe: 2000 at 0 and 34000 at 16. Reaching it changes the tile to 1004
    // and sets the charge to -1, which moveX() reads as finished, so the hero walks there normally
    // again.
    if (chargeCafe >= 2000LL * (cafe + 1LL)) {
        if (monde) monde->setValeur(96, 128, 1004, 999);
        chargeCafe = -1;
    }
}

void Joueur::setCompteurEnn(int n) {
    compteurEnn = std::min(n, 99);
}

// Counts distinct types: the flag is set, then the flags are added up again. Meeting the same type
// twice leaves the count as it was.
void Joueur::setCompteurType(int i) {
    if (dans(i, NB_TYPES_TUES)) typesTues[i] = 1;
    compteurType = somme(typesTues);
}

void Joueur::razCompteurType() {
    std::fill(std::begin(typesTues), std::end(typesTues), 0);
    compteurType = 0;
}

void Joueur::chargeSpin() {
    if (epee > 0) charge = 1;
}

// --------------------------------------------------------- remembered places

void Joueur::saveEmpl() {
    // The cart station is recorded with the departure point, so a save taken later pairs the two.
    posWagonOld = posWagon;
    Personnage::saveEmpl();
}

void Joueur::restoreOldEmpl() {
    xDep = oldXDep;
    yDep = oldYDep;
}

void Joueur::saveSemiEmpl() {
    xSemi = x;
    ySemi = y;
    dirSemi = direction;
    posBarqueOld = posBarque;
}

// Keeps the last different positions, newest first. Standing still adds nothing; otherwise the
// history would soon hold one spot, and noyade() would put the hero back where he fell in.
void Joueur::savePrec() {
    if (x == histX[0] && y == histY[0]) return;
    // Runs from the oldest entry down, because going up would copy the newest position over all
    // the others.
    for (int i = NB_HIST - 1; i > 0; i--) {
        histX[i] = histX[i - 1];
        histY[i] = histY[i - 1];
    }
    histX[0] = x;
    histY[0] = y;
}

int Joueur::getHistX(int i) const {
    return dans(i, NB_HIST) ? histX[i] : 0;
}
int Joueur::getHistY(int i) const {
    return dans(i, NB_HIST) ? histY[i] : 0;
}

// ---------------------------------------------------------------------- time

int Joueur::getTemps(int part) const {
    // A total of 3725 seconds splits into 5 seconds, 2 minutes and 1 hour for parts 0, 1 and 2.
    // Hours are not wrapped into days.
    int s = tempsSecondes();
    switch (part) {
    case 0:
        return s % 60;
    case 1:
        return (s % 3600) / 60;
    case 2:
        return s / 3600;
    default:
        return 0;
    }
}

void Joueur::initTimeC() {
    debutChrono = clockTicks();
}

Uint32 Joueur::getTimeC() const {
    return clockTicks() - debutChrono;
}

// ------------------------------------------------- animation and update step

// One row per animation type: frames, what starting it does, and its pose.
struct Joueur::TypeAnim {
    // The last frame number, itself played. Walking has animMax 16 and animRetour 1, so it runs 1
    // to 16 and goes back to 1, leaving frame 0 out of the loop.
    int animMax;
    int animRetour; // -1: the animation ends after its last frame
    bool epee;      // only with a sword
    // Starting the animation drops a charged sword.
    bool sansCharge;
    int lacher; // -1 keeps the carried object, else what lance() is given
    bool invincible;
    int son;
    void (Joueur::*action)();
    void (Joueur::*dessin)(SDL_Surface*);
};

// The row number is the animation type, so rows cannot be reordered or removed without renumbering
// the types used throughout the class. A type outside the table gives null, which callers have to
// test.
const Joueur::TypeAnim* Joueur::typeTable(int t) {
    using J = Joueur;
    static const TypeAnim types[] = {
        {0, 0, false, false, -1, false, 0, nullptr, nullptr},                  // 0 standing
        {16, 1, false, false, -1, false, 0, nullptr, nullptr},                 // 1 walking
        {4, -1, true, false, -1, false, 0, nullptr, &J::drawEpee},             // 2 sword
        {30, -1, true, false, -1, false, 0, nullptr, &J::drawSpin},            // 3 spin
        {11, 0, false, false, -1, false, 0, nullptr, &J::drawFlotte},          // 4 swimming
        {4, -1, false, false, -1, false, 0, nullptr, &J::drawArc},             // 5 bow
        {0, 0, false, false, -1, false, 0, &J::tireGrappin, &J::drawGrappin},  // 6 grapple
        {0, 0, false, false, -1, false, 0, &J::poseBombe, nullptr},            // 7 bomb
        {4, -1, false, false, -1, false, 0, nullptr, &J::drawBaguette},        // 8 fire rod
        {4, -1, false, false, -1, false, 0, nullptr, &J::drawBaguette},        // 9 ice rod
        {0, 0, false, false, -1, false, 0, &J::tireLanterne, &J::drawGrappin}, // 10 lantern
        {4, -1, false, false, -1, false, 0, nullptr, &J::drawBaguette},        // 11 slot 8
        {0, 0, false, false, -1, false, 0, nullptr, &J::drawBoire},            // 12 music
        {8, -1, false, false, -1, false, 0, nullptr, &J::drawBoire},           // 13 drinking
        {16, -1, false, true, 0, true, 0, nullptr, nullptr},                   // 14 drowning
        {5, 0, false, true, 0, false, 0, nullptr, &J::drawFlotte},             // 15 floating
        {8, -1, false, true, -1, false, 0, nullptr, &J::drawSouleve},          // 16 too heavy
        {8, -1, false, true, -1, false, 0, nullptr, &J::drawSouleve},          // 17 lifting
        {0, 0, false, false, -1, false, 0, nullptr, &J::drawSouleve},          // 18 carrying
        {11, 0, false, false, -1, false, 0, nullptr, &J::drawSouleve},         // 19 carrying on
        {9, -1, false, true, 0, true, 0, nullptr, &J::drawTouche},             // 20 hurt
        {2, -1, false, false, 8, false, 35, nullptr, &J::drawSouleve},         // 21 throwing
        {15, 0, false, true, -1, false, 0, nullptr, &J::drawPousse},           // 22 pushing
        {17, -1, false, true, 0, true, 0, nullptr, &J::drawChute},             // 23 falling
        {0, 0, false, true, -1, false, 0, nullptr, &J::drawMort},              // 24 dead
        {0, 0, false, false, -1, false, 0, nullptr, &J::drawPeche},            // 25 fishing
        {7, 0, false, false, -1, false, 0, nullptr, &J::drawBarque},           // 26 rowing
        {7, 0, false, true, 0, false, 0, nullptr, &J::drawBarque},             // 27 boat still
        {0, 0, false, true, 0, false, 0, nullptr, &J::drawWagon},              // 28 mine cart
    };
    return dans(t, static_cast<int>(sizeof types / sizeof types[0])) ? &types[t] : nullptr;
}

// Starts animation t, unless the hero's state decides otherwise: a potion that would restore
// nothing is refused with a message, and a hero without life goes to type 24 for any t but 20.
// Read typeAnim afterwards rather than assume that it equals t.
void Joueur::setTypeAnim(int t) {
    if (t == 13) {
        // Only the four bottles hold a potion; any other slot reads as empty.
        int c = hasBouteille(objet - 12);
        // Content 2 restores life, 3 magic and 4 both. The double potion is refused only when both
        // are full, so it can still be drunk for one of them.
        bool viepleine = vie == vieMax, magiepleine = magie == magieMax;
        if ((c == 2 && viepleine) || (c == 3 && magiepleine) ||
            (c == 4 && viepleine && magiepleine)) {
            if (jeu) jeu->ecrit(420, true, true, 8, 152, 304, 80);
            return;
        }
    }
    // A caller asking a dead hero to stand therefore gets the dead pose. Life has to be restored
    // first, as revie() does.
    if (vie <= 0 && t != 20) {
        typeAnim = 24;
        pousse = 0;
        animRetour = 0;
        animMax = 0;
        charge = 0;
    } else if (t == 20) {
        // In a boat a blow gives invincibility but keeps the rowing animation, since leaving it
        // would put the hero out of his boat.
        if (typeAnim == 26 || typeAnim == 27) {
            invincible = 1;
            return;
        }
        // The frame counts and effects of type 20 are set right here; its table row only supplies
        // the drawing method. A change to the length of the hurt animation has to be made in both
        // places.
        typeAnim = 20;
        animRetour = -1;
        animMax = 9;
        invincible = 1;
        charge = 0;
        if (lapin) ajoutePuff(16, direction, x - 6, y - 1);
        lance(0);
        lapin = false;
        pousse = 0;
    } else {
        typeAnim = t;
        const TypeAnim* r = typeTable(t);
        if (r && !(r->epee && epee == 0)) {
            // A charged sword has a shorter walk: drawCharge() turns frames 0 to 8 into pictures 0
            // to 4, where the plain walk uses 0 to 8.
            animMax = (t == 1 && charge > 0) ? 8 : r->animMax;
            animRetour = r->animRetour;
            // Plain walking means empty hands, as type 19 is the walk with a load. It is also the
            // one type that keeps pousse, so that walking against an obstacle can build up to a
            // push.
            if (t == 1)
                objetPorte = 0;
            else
                pousse = 0;
            if (r->sansCharge) charge = 0;
            if (r->invincible) invincible = 1;
            if (r->lacher >= 0) lance(r->lacher);
            if (r->son) jouerSon(r->son);
            // The action comes last because it may call setTypeAnim() again: poseBombe() goes
            // straight back to standing. Table values applied after it would overwrite those of
            // the newer animation.
            if (r->action) (this->*r->action)();
        }
    }
    // A looping animation starts at the frame it loops to, so walking begins at 1; a one-shot
    // starts at 0.
    anim = animRetour < 0 ? 0 : animRetour;
}

namespace {

// One unit of a pending change goes into or out of its purse.
template <class Set> void verse(int& attente, int courant, Set set) {
    // Works for both signs and moves pending towards 0, so a change of -3 takes three calls. The
    // setter enforces the purse's limits, and the pending count shrinks even when the setter had
    // no room left.
    if (attente > 0) {
        set(sature(courant + 1LL));
        attente--;
    } else if (attente < 0) {
        set(sature(courant - 1LL));
        attente++;
    }
}

} // namespace

// One frame of the hero: slide, paint, then step the animation if the time has come.
// dessinePose(), etape(), noyade() and chute() use jeu without testing it, and rely on the test
// made here.
void Joueur::draw(SDL_Surface* screen) {
    Monde* monde = jeu ? jeu->getMonde() : nullptr;
    if (!monde) return;
    const int zone = jeu->getZone();
    // A scripted scene of zone 56, played while the hero is held and the game stopped. It blocks
    // during its delays, then moves him and shows a text. Clearing immo makes this condition fail
    // on the next frame, so the scene does not repeat.
    if (zone == 56 && epee <= 4 && monde->regionValue(0) == 2560 && monde->regionValue(1) == 0 &&
        immo && jeu->getStop()) {
        Pnj* p = jeu->getPnj() ? jeu->getPnj()->getSuivant() : nullptr;
        if (p && p->getVie() == 3) {
            clockDelay(500);
            jouerSon(5);
            clockDelay(2000);
            immo = false;
            if (jeu->getAudio()) jeu->getAudio()->playSpecial(3);
            x = 2712;
            y = 1080;
            direction = N;
            lapin = false;
            monde->detRegion(56);
            jeu->ecrit(983, true, true, 8, 152, 304, 80);
        }
    }
    glisser();
    // An invisible hero is neither painted nor stepped, so his animation and pending gains wait
    // until he is shown again.
    if (invisible) return;
    dessinePose(screen);
    if (!jeu->getStop() && etapeDue(clockTicks(), ticks, typeAnim == 3)) {
        // False means he is still frozen: the payments and the position memory below are skipped
        // for this frame.
        if (!etape()) return;
    }
    // Pays pending morkan while a text is shown during this fight, one every 40 ticks or so. When
    // etape() has just run it has already renewed ticks, so the time test prevents a second
    // payment in the same frame.
    if (zone == 58 && boostMorkan != 0 && jeu->nbEnnemis() > 0 && monde->regionValue(0) == 960 &&
        monde->regionValue(1) == 480 && clockTicks() > ticks + 40 && jeu->getText()) {
        ticks = clockTicks();
        verse(boostMorkan, morkan, [this](int v) { setMorkan(v); });
    }
    // glisser() compares the position with this one on the next frame to learn how the hero has
    // moved since.
    if (typeAnim == 0 || typeAnim == 1) {
        xDernier = x;
        yDernier = y;
    }
}

void Joueur::dessinePose(SDL_Surface* screen) {
    // Types 0 and 1 have no drawing method in the table because their picture depends on more than
    // the type. A charged sword comes first, except for a rabbit; a found object is held up only
    // when nothing is carried.
    if (typeAnim == 0 || typeAnim == 1) {
        if (charge > 0 && !lapin)
            drawCharge(screen);
        else if (trouve == 0 || objetPorte != 0)
            drawImmoMarche(screen);
        else
            drawTrouve(screen);
        return;
    }
    const TypeAnim* r = typeTable(typeAnim);
    // Types without a drawing method show no hero. That is how he disappears under water in type
    // 14.
    if (!r || !r->dessin) return;
    // A dead hero sinks out of sight in water and in a hole.
    if (typeAnim == 24 && (jeu->isWater(x, y + 8, 16, 16) || jeu->isVide(x, y + 8, 16, 16))) return;
    (this->*r->dessin)(screen);
}

// Advances everything that runs on the animation clock: frame, timers, pending gains and
// recharging. The frame moves first, and the tests after it look at the new number. Returns false
// only while the hero is frozen, before any of that has happened.
bool Joueur::etape() {
    ticks = clockTicks();
    // From 30 the count falls to 1 in 29 steps. The first 28 end here; on the 29th degeler() sets
    // it to 0 and the rest of the step runs normally.
    if (gel > 1) {
        gel--;
        if (gel > 1) return false;
        degeler();
    }
    if (ivre > 0) ivre--;
    anim++;
    // Walking at 16 becomes 17 and returns to 1. A sword stroke at 4 becomes 5 and goes to -1, the
    // sign of a finished one-shot.
    if (anim > animMax) anim = animRetour;
    const bool fin = anim < 0; // a one-shot animation has just played its last frame
    // Shots leave at the end of their animation. These tests come before the reset to standing
    // below, which would erase the type they depend on; tireMagie() reads it again to choose its
    // shot.
    if (typeAnim == 5 && fin && fleche >= 1) tireFleche();
    if ((typeAnim == 8 || typeAnim == 9) && fin) tireMagie();
    if (typeAnim == 11 && anim == 4) jouerSon(30);
    if (typeAnim == 14 && fin) noyade();
    if (typeAnim == 23 && fin) chute();
    // Starting type 18 sets the frame back to 0, so the end-of-animation test below does not make
    // the hero stand up and lose his grip.
    if (typeAnim == 17 && fin) setTypeAnim(18);
    if (anim < 0) {
        setTypeAnim(0);
        if (jeu->isWater(x, y + 8, 16, 16)) {
            // The splash flag is cleared so that an animation ending over water gets a new splash,
            // and bigPlouf() chooses between floating and drowning.
            plouf = 0;
            bigPlouf();
        }
        if (vie <= 0) setTypeAnim(24);
    }
    if (typeAnim == 2 && anim == 1) jouerSon(22);
    // The charge grows by one per step and rests at 21. The sound plays once, on the step that
    // reaches 20.
    if (charge > 0 && charge <= 20 && typeAnim != 2) {
        charge++;
        if (charge == 20) jouerSon(23);
    }
    if (typeAnim == 3 && anim == 10) jouerSon(24);
    // The ground gives up its object in the middle of the lift, and from this frame drawSouleve()
    // shows it in the hero's hands.
    if (typeAnim == 17 && anim == 4) objetPorte = jeu->enleve();
    if (typeAnim == 13 && anim == 6) boit();
    if (comptePousse(pousse)) setTypeAnim(22);
    if (typeAnim == 22 && anim == 14) {
        // The point just in front of the hero, by facing.
        static const int devant[4][2] = {{8, 0}, {8, 32}, {-8, 16}, {24, 16}};
        jeu->pousse(x + devant[direction][0], y + devant[direction][1], direction);
        pousse = 0;
        setTypeAnim(0);
    }
    if (invincible > 0) {
        // Any positive value is a running timer. Started at 1, it returns to 0 after 39 steps.
        invincible++;
        if (invincible > 39) invincible = 0;
    }
    // Life comes back one unit per step, with a sound on every second unit. What is left once life
    // is full is dropped: with 3 of 6 and 5 pending, three steps fill him and the other 2 are
    // lost.
    if (boostVie > 0 && vie > 0) {
        boostVie--;
        if (vie % 2 == 1 && vie < vieMax) jouerSon(15);
        setVie(sature(vie + 1LL));
        if (vie >= vieMax) boostVie = 0;
    }
    if (boostMagie > 0 && vie > 0) {
        setMagie(sature(magie + 1LL));
        boostMagie--;
        if (magie >= magieMax) boostMagie = 0;
    }
    verse(boostRubis, rubis, [this](int v) { setRubis(v); });
    verse(boostPiece, piece, [this](int v) { setPiece(v); });
    verse(boostMorkan, morkan, [this](int v) { setMorkan(v); });
    // Every hundredth step alive, the items that refill give their share: objets[31] an arrow,
    // objets[32] a bomb, shield 4 one unit of life and tunic 4 four of magic. The counter stands
    // still while he is dead.
    if (vie > 0 && ++compteurRecharge >= 100) {
        if (objets[31]) setFleche(sature(fleche + 1LL));
        if (objets[32]) setBombe(sature(bombe + 1LL));
        if (bouclier == 4) setBoostVie(1);
        if (tunique == 4) setBoostMagie(4);
        compteurRecharge = 0;
    }
    return true;
}

// Drowning costs one unit of life. A survivor goes back to the oldest position in the history, far
// enough behind him to be out of the water in the usual case.
void Joueur::noyade() {
    setVie(sature(vie - 1LL));
    if (vie <= 0) {
        setTypeAnim(24);
        return;
    }
    plouf = 0;
    x = histX[NB_HIST - 1];
    y = histY[NB_HIST - 1];
    invincible = 1;
    // The map may have changed since he walked there, so the spot is tested again, and the
    // remembered place is used when it is blocked.
    if (!jeu->isNotFull(x, y + 8, 16, 16)) restoreSemiEmpl();
}

namespace {

// Where a hole leads to a lower floor. The room is the left bound of the
// current room; the target position is a fixed point, an offset, or an offset
// by the floor the room lies on.
enum class Arrivee { POINT, DECALE, ETAGE };

struct Chute {
    int zone;
    int salleMin, salleMax; // room in [salleMin, salleMax)
    int cible;
    Arrivee arrivee;
    int dx, dy;
    bool jauge;     // hides the boss gauge
    int passage[3]; // opened when a special tune was playing; kind -1: none
};

const int TOUTES = INT_MIN, FIN = INT_MAX;

// The first row that fits the zone and room wins. Zone 53 has two rows split at 1280: rooms from
// there on send him 1280 back, the others 1280 right and 960 down. A zone or room without a row
// means a harmful fall instead, such as zone 48 from 4480 on.
const Chute CHUTES[] = {
    {21, TOUTES, FIN, 63, Arrivee::POINT, 104, 96, false, {0, 0, -1}},
    {26, TOUTES, FIN, 47, Arrivee::POINT, 2712, 304, false, {0, 0, -1}},
    {27, TOUTES, FIN, 67, Arrivee::POINT, 152, 344, false, {0, 0, -1}},
    {48, TOUTES, 4480, 48, Arrivee::DECALE, 2240, 0, false, {0, 0, -1}},
    {50, TOUTES, 2880, 50, Arrivee::ETAGE, 0, 0, false, {0, 0, -1}},
    {51, TOUTES, 2880, 51, Arrivee::ETAGE, 0, 0, false, {0, 0, -1}},
    {52, TOUTES, 2880, 52, Arrivee::ETAGE, 0, 0, true, {0, 0, -1}},
    {53, 1280, FIN, 53, Arrivee::DECALE, -1280, 0, true, {100, 21, 1}},
    {53, TOUTES, 1280, 53, Arrivee::DECALE, 1280, 960, true, {100, 21, 1}},
    {54, TOUTES, FIN, 54, Arrivee::DECALE, 1920, 0, false, {0, 0, -1}},
    {59, TOUTES, FIN, 59, Arrivee::DECALE, -1280, 0, true, {279, 45, 0}},
    {78, 1, FIN, 78, Arrivee::DECALE, -960, 0, false, {0, 0, -1}},
};

// Falls that do not lead anywhere hurt twice as much in these zones.
const int CHUTES_DURES[] = {48, 55, 68, 155};

} // namespace

// Looks for a row that leads to another floor and takes it; otherwise the fall hurts and the hero
// returns to his remembered place.
void Joueur::chute() {
    Monde* monde = jeu->getMonde();
    const int zone = jeu->getZone();
    const int salle = monde->regionValue(0);
    for (const Chute& c : CHUTES) {
        if (c.zone != zone || salle < c.salleMin || salle >= c.salleMax) continue;
        if (c.jauge) jaugeOff();
        Audio* audio = jeu->getAudio();
        // The passage opens only if the special tune is playing at the moment of the fall, and the
        // tune is stopped with it.
        if (c.passage[2] >= 0 && audio && audio->isSpecial()) {
            audio->stopSpecial();
            monde->passage(c.passage[0], c.passage[1], c.passage[2]);
        }
        int cx = c.dx, cy = c.dy;
        if (c.arrivee == Arrivee::DECALE) {
            cx = x + c.dx;
            cy = y + c.dy;
        } else if (c.arrivee == Arrivee::ETAGE) {
            // The shift depends on the left edge of the room: 640 from room 0, 1280 from rooms
            // below 1280 and 1920 beyond. A fall in room 640 at x = 700 lands at 1980.
            cx = x + (salle == 0 ? 640 : salle < 1280 ? 1280 : 1920);
            cy = y;
        }
        invisible = true;
        monde->transitFull(c.cible, cx, cy, -1);
        return;
    }
    const bool dure =
        std::find(std::begin(CHUTES_DURES), std::end(CHUTES_DURES), zone) != std::end(CHUTES_DURES);
    const int base = dure ? 4 : 2;
    // No defence doubles the base; otherwise the defence divides it, with at least 1 left. A base
    // of 4 gives 8, 4, 2 and 1 for defences 0, 1, 2 and 5.
    const int degats = defense == 0 ? 2 * base : std::max(1, base / defense);
    setVie(sature(static_cast<long long>(vie) - degats));
    if (vie <= 0) {
        setTypeAnim(24);
        return;
    }
    invincible = 1;
    restoreSemiEmpl();
}

// ----------------------------------------------------------------- movement

void Joueur::moveX(int dx) {
    if (immo) return;
    // The step length is kept for glisser(), which repeats it on ice.
    pas = std::abs(dx);
    // The coffee machine's treadmill turns steps to the right into charge.
    if (zoneCourante() == 119 && y == 72 && x > 103 && x <= 112 && dx > 0 && cafe >= 0 &&
        cafe <= 16 && chargeCafe >= 0) {
        // Each pixel of the step counts once and x stays put, so the hero walks on the spot. The
        // range tests on cafe and chargeCafe leave him free to walk once the charge is done.
        for (int i = 0; i < dx; i++)
            boostChargeCafe();
        return;
    }
    x += dx;
}

void Joueur::moveY(int dy) {
    if (immo) return;
    pas = std::abs(dy);
    y += dy;
}

void Joueur::moveX(int dx, int n) {
    deplace(true, dx, n);
}

void Joueur::moveY(int dy, int n) {
    deplace(false, dy, n);
}

// The guarded move behind moveX(dx, n) and moveY(dy, n). It tests the room's limits, then
// characters, then the ground, and hands the step to the plain move only if all of them agree. The
// whole step is taken or none of it.
void Joueur::deplace(bool horizontal, int d, int n) {
    if (immo) return;
    Monde* monde = jeu ? jeu->getMonde() : nullptr;
    if (!monde) return;
    const int p = (horizontal ? x : y) + d;
    const int debut = monde->regionValue(horizontal ? 0 : 1);
    const int fin = monde->regionValue(horizontal ? 2 : 3);
    // Both comparisons are strict, so the hero cannot touch the edge of the room: between 0 and
    // 320 he may stand from 1 to 303. The width of 16 serves for both axes.
    if (!(debut < p && p + 16 < fin)) return;
    const SDL_Rect* b = zoneBase->getZone();
    // The foot box is tested at its destination. With x = 100, y = 50 and a step of 2 to the right
    // it starts at (102, 58).
    const int bx = x + b->x + (horizontal ? d : 0), by = y + b->y + (horizontal ? 0 : d);
    if (jeu->isPnj(bx, by, b->w, b->h, 0)) return;
    if (jeu->verifZoneJoueur(bx, by, b->w, b->h, n)) {
        if (horizontal)
            moveX(d);
        else
            moveY(d);
        pousse = 0;
        return;
    }
    // A blocked step starts the push counter, which etape() advances until the push animation
    // begins. Only n = 1 can start it, with free hands, no charge and firm ground underfoot; a
    // step that succeeds resets it.
    if (!jeu->isGlace(x, y + 8, 16, 16) && !jeu->isWater(x, y + 8, 16, 16) && pousse == 0 &&
        charge == 0 && objetPorte == 0 && !lapin && n == 1 && typeAnim != 20)
        pousse = 1;
}

bool Joueur::verifZone() {
    if (!jeu || !jeu->getMonde()) return false;
    const SDL_Rect* b = zoneBase->getZone();
    return jeu->isNotFull(x + b->x, y + b->y, b->w, b->h);
}

// Carries the hero on over ice. pasGlisse() receives his movement since the last painted frame and
// answers with a direction on each axis, which is walked at his latest step length.
void Joueur::glisser() {
    if (!jeu || !jeu->getMonde() || jeu->getStop()) return;
    if ((typeAnim != 0 && typeAnim != 1) || !jeu->isGlace(x, y, 16, 16)) {
        // Leaving the ice, or doing anything but stand or walk, drops the speed, so an old slide
        // does not resume later.
        glisseVitesse = 0;
        glisseElan = 0;
        return;
    }
    int sx, sy;
    if (pasGlisse(glisseDir, glisseDirOld, glisseVitesse, glisseElan, x - xDernier, y - yDernier,
                  sx, sy)) {
        // The step length is read once: the first move sets it again.
        const int p = pas;
        if (sx) moveX(sx * p, 2);
        if (sy) moveY(sy * p, 2);
        jeu->testFin();
    }
}

// Sends the hero back to his departure point and sets up the current zone again. The short
// invincibility covers his return.
void Joueur::restoreEmpl() {
    x = xDep;
    y = yDep;
    direction = dirDep;
    invincible = 1;
    plouf = 0;
    jaugeOff();
    setTypeAnim(0);
    if (!jeu || !jeu->getMonde()) return;
    jeu->videListes();
    jeu->getMonde()->changeZone(jeu->getZone());
    jeu->testFin();
}

// Starts again from the departure point after a death, with full life. Pending life and magic are
// dropped so that nothing owed before the death is paid after it.
void Joueur::revie() {
    Audio* audio = jeu ? jeu->getAudio() : nullptr;
    if (audio) audio->stopSpecial();
    visible();
    if (audio && avancement == 67 && zoneCourante() == 9) audio->playSpecial(1);
    x = xDep;
    y = yDep;
    direction = dirDep;
    mort = sature(mort + 1LL);
    // Life has to be back before setTypeAnim(0) below; with none left, that call would choose the
    // dead pose again.
    vie = vieMax;
    invincible = 1;
    plouf = 0;
    boostVie = 0;
    boostMagie = 0;
    // A fight with counters on screen starts over, so its tallies go back to 0 with the display.
    if (compteurVisible) {
        razCompteurType();
        compteurVisible = false;
        compteur = 0;
        compteurEnn = 0;
    }
    // The rabbit form survives a death only in era 2, and there only without objets[24].
    if (objets[24] || !jeu || jeu->getEpoque() != 2) lapin = false;
    jaugeOff();
    setTypeAnim(0);
    if (!jeu || !jeu->getMonde()) return;
    jeu->videListes();
    jeu->getMonde()->changeZone(jeu->getZone());
    jeu->testFin();
}

// ------------------------------------------------------------------ drawing

namespace {

const int CELL_W = 16, CELL_H = 24;
const int SHIELD_H = 10;

// Shield lift (pixels up) by walking frame 0 to 8.
const int LEVE_BOUCLIER_COTE[] = {0, 1, 2, 1, 0, 1, 2, 1, 0};
const int LEVE_BOUCLIER_DOS[] = {0, 1, 2, 0, 0, 1, 0, 2, 0};
const int LEVE_BOUCLIER_FACE[] = {0, 0, 1, 3, 2, 0, 1, 3, 2};
// The walk has frames 0 to 16, and (anim + 1) / 2 turns them into pictures 0 to 8. The three lift
// tables need one entry for each of them.
const int NB_FRAMES_MARCHE = 9;

// Where the shield sits behind the standing or walking hero (not facing down).
struct BouclierDos {
    int direction;
    int dx, dy, w, sx;
    const int* leve;
};
const BouclierDos BOUCLIERS_DOS[] = {
    {N, 9, 9, 8, 0, LEVE_BOUCLIER_DOS},
    {W, -3, 8, 4, 16, LEVE_BOUCLIER_COTE},
    {E, 15, 8, 4, 20, LEVE_BOUCLIER_COTE},
};

// Shield on the arm while the hero holds something out, facing up or down.
struct BouclierBras {
    int direction;
    int dx, dy, sx, side;
};
const BouclierBras BOUCLIERS_GRAPPIN[] = {{N, 16, 9, 20, E}, {S, -4, 10, 16, W}};
const BouclierBras BOUCLIERS_BAGUETTE[] = {{N, 15, 9, 20, E}, {S, -4, 10, 16, W}};

// Shield during the stroke, by frame.
const int BOUCLIER_EPEE_HAUT_Y[] = {12, 10, 8, 9, 10};
struct PlaceBouclier {
    int dx, dy;
};
const PlaceBouclier BOUCLIER_EPEE_BAS[] = {{-3, 4}, {-3, 7}, {-4, 9}, {-4, 9}, {-4, 9}};

// The grapple's handle in the hero's hand (none facing up).
struct Poignee {
    int direction;
    Boite source;
    int dx, dy;
};
const Poignee POIGNEES[] = {
    {W, {56, 82, 8, 4}, -7, 14},
    {E, {56, 86, 8, 4}, 15, 14},
    {S, {56, 74, 4, 8}, 6, 17},
};

// The rod's place by facing and frame 0 to 2.
struct PlacesBaguette {
    int direction;
    PlaceBouclier frame[3];
};
const PlacesBaguette BAGUETTES[] = {
    {N, {{-2, -5}, {-2, -2}, {-2, 2}}},
    {S, {{10, -3}, {10, 10}, {9, 20}}},
    {W, {{0, -1}, {-8, 4}, {-10, 14}}},
    {E, {{8, -1}, {13, 4}, {12, 14}}},
};

// The bow at stage k: (cx + kx k, cy + ky k) from the hero.
struct PlaceArc {
    int direction;
    bool avant; // drawn before the hero
    int cx, kx, cy, ky;
};
const PlaceArc ARCS[] = {
    {N, true, -2, -3, 7, 3},
    {S, false, 10, -8, 10, 5},
    {W, false, -1, -2, 11, -4},
    {E, false, 4, 8, 11, -4},
};

// The rabbit's shrinking fall, frames 0 to 3.
struct ChuteLapin {
    int sx, w, dx;
};
const ChuteLapin CHUTES_LAPIN[] = {{272, 22, -3}, {294, 17, -1}, {311, 13, 1}, {324, 8, 4}};

// The boat: its picture (source x + pas a, 70 further right while rowing), the
// hero sitting still and rowing (each value + its step times a).
struct Pas {
    // Coordinates that change with the stroke: {384, -112} gives 384 at a = 0 and 272 at a = 1.
    // Those that do not change have a step of 0.
    int v, pas;
    int at(int a) const { return v + pas * a; }
};
struct LigneBarque {
    int direction;
    Pas bx;
    int by, bw, bh, bdx, bdy;
    Boite assis;
    int adx, ady;
    Pas rsx, rsy, rw;
    int rh;
    Pas rdx;
    int rdy;
    bool herosDabord;
    bool proue; // the bow piece over the hero
};
const LigneBarque BARQUES[] = {
    {N,
     {188, 34},
     0,
     32,
     37,
     -8,
     0,
     {288, 4, 16, 20},
     0,
     -3,
     {368, 0},
     {102, -50},
     {16, 0},
     17,
     {0, 0},
     0,
     false,
     false},
    {S,
     {188, 34},
     37,
     32,
     41,
     -8,
     -9,
     {352, 2, 16, 17},
     0,
     2,
     {384, -112},
     {196, -168},
     {16, 0},
     15,
     {0, 0},
     4,
     false,
     true},
    {W,
     {188, 35},
     98,
     35,
     20,
     -5,
     7,
     {336, 1, 16, 16},
     0,
     0,
     {333, 67},
     {25, 0},
     {19, -3},
     17,
     {-3, 3},
     -1,
     true,
     false},
    {E,
     {188, 35},
     78,
     35,
     20,
     -14,
     7,
     {304, 1, 16, 16},
     0,
     0,
     {304, 80},
     {25, 0},
     {19, -3},
     17,
     {0, 0},
     -1,
     true,
     false},
};
const Boite PROUE{202, 62, 4, 3};
const int BARQUE_RAME_DX = 70;

// Finds the row of a facing by value, so a table may leave facings out. Null tells the caller that
// there is nothing to draw for that side.
template <typename T, size_t N> const T* parDirection(const T (&t)[N], int direction) {
    for (const T& e : t)
        if (e.direction == direction) return &e;
    return nullptr;
}

int leve(const int* table, int f) {
    return f >= 0 && f < NB_FRAMES_MARCHE ? table[f] : 0;
}

} // namespace

// Turns a map position into a screen position by taking off the scroll. Pictures use this one,
// while hit tests use x and y directly; mixing the two would shift the blows whenever the view has
// scrolled.
int Joueur::ecranX() const {
    return jeu ? x - jeu->getPhg(0) : x;
}

int Joueur::ecranY() const {
    return jeu ? y - jeu->getPhg(1) : y;
}

bool Joueur::grandeLame() const {
    // Chooses between the two blade sizes, 20 and 14 pixels a cell, and with them the tables of
    // places and hit boxes.
    return epee > 1 || vael;
}

bool Joueur::montreBouclier() const {
    return bouclier > 0 && !lapin && spriteBouclier;
}

void Joueur::dessineBouclier(SDL_Surface* screen, int sx, int bx, int by, int bw, int side) {
    // The test sits here so that the poses can ask for a shield without checking whether he has
    // one or is a rabbit.
    if (montreBouclier())
        spriteBouclier->draw(screen, sx, 0, new ZoneRect(bx, by, bw, SHIELD_H), side);
}

void Joueur::dessineHeros(SDL_Surface* screen, int sx, int sy, int sw, int sh, int dx, int dy) {
    blitInside(image, sx, sy, sw, sh, screen, dx, dy);
}

void Joueur::drawImmoMarche(SDL_Surface* screen) {
    drawImmoMarche(screen, (anim + 1) / 2);
}

void Joueur::drawImmoMarche(SDL_Surface* screen, int f) {
    const int X = ecranX(), Y = ecranY();
    // The rabbit has two walking pictures. Pictures 1 to 8 of the hero's walk become 1, 1, 2, 2,
    // 1, 1, 2, 2, and 0 remains the standing one.
    if (lapin && f > 0) f = 1 + ((f - 1) / 2) % 2;
    // Facing up or sideways, the shield is painted before the hero and partly hidden by him.
    // Facing down it comes after him, in front of his body.
    if (const BouclierDos* b = parDirection(BOUCLIERS_DOS, direction))
        dessineBouclier(screen, b->sx, X + b->dx, Y + b->dy - leve(b->leve, f), b->w, direction);
    if (lapin)
        dessineHeros(screen, 352 + CELL_W * direction, 120 + CELL_H * f, CELL_W, CELL_H, X, Y);
    else
        dessineHeros(screen, CELL_W * direction, CELL_H * f, CELL_W, CELL_H, X, Y);
    if (direction == S) dessineBouclier(screen, 8, X, Y + 14 - leve(LEVE_BOUCLIER_FACE, f), 8, S);
}

void Joueur::drawPousse(SDL_Surface* screen) {
    static const int DX[] = {0, 0, -1, 1}, DY[] = {-1, 1, 0, 0};
    // Each picture lasts three frames, and the hero leans one pixel towards what he pushes. The
    // shift is only in the drawing; x and y do not move.
    const int f = anim / 3;
    dessineHeros(screen, 352 + CELL_W * direction, CELL_H * f, CELL_W, CELL_H,
                 ecranX() + DX[direction], ecranY() + DY[direction]);
}

void Joueur::drawTouche(SDL_Surface* screen) {
    dessineHeros(screen, 64 + CELL_W * direction, 192, CELL_W, CELL_H, ecranX(), ecranY());
}

void Joueur::drawMort(SDL_Surface* screen) {
    dessineHeros(screen, 192, 200, 24, 16, ecranX() - 4, ecranY() + 8);
}

void Joueur::drawChute(SDL_Surface* screen) {
    const int f = anim / 3, X = ecranX(), Y = ecranY();
    // The rabbit has four pictures of his own for the fall. The last two of the six are shared, as
    // he is too small by then to tell apart.
    if (lapin && f >= 0 && f < 4) {
        const ChuteLapin& c = CHUTES_LAPIN[f];
        dessineHeros(screen, c.sx, 172, c.w, 22, X + c.dx, Y + 5);
        return;
    }
    dessineHeros(screen, 216 + 22 * f, 194, 22, 22, X - 3, Y + 5);
}

void Joueur::drawFlotte(SDL_Surface* screen) {
    const int f = anim / 3;
    int sx = 192 + CELL_W * direction, sy = 72 + CELL_H * f, sw = CELL_W, dx = ecranX();
    if (typeAnim == 4) sy += 48;
    // Swimming runs through rows 120, 144, 168 and 192, and the last is replaced by 144. Three
    // pictures thus make a stroke that goes forward and back.
    if (sy == 192) sy = 144;
    if (direction == W) {
        sw = 24;
        dx -= 1;
    } else if (direction == E) {
        // The sideways pictures are 24 wide, so the one facing right starts at 248 instead of the
        // regular 240, after the wider one facing left. It is drawn 7 pixels to the left to keep
        // the body in place.
        sx = 248;
        sw = 24;
        dx -= 7;
    }
    dessineHeros(screen, sx, sy, sw, CELL_H, dx, ecranY());
}

void Joueur::drawSouleve(SDL_Surface* screen) {
    const int X = ecranX(), Y = ecranY();
    const bool cote = direction == W || direction == E;
    const int dehors = direction == W ? -1 : 1;
    int f = anim / 3;
    // Carrying starts one picture into its cycle: frames in groups of three show 1, 2, 3, then 0.
    if (typeAnim == 19) f = ((f + 1) % 4 + 4) % 4;
    int sx = 272 + CELL_W * direction, sw = CELL_W, dx = X;
    if (direction == W) sw = 24;
    if (direction == E) {
        sx = 328;
        sw = 24;
        dx -= 8;
    }
    int sy = CELL_H * f;
    switch (typeAnim) {
    case 16:
        // The load does not move, so the third picture returns to the bent pose of the first
        // instead of rising.
        if (f == 2) sy = 0;
        break;
    case 18:
        sy = 48;
        break;
    case 19:
        sy += 48;
        if (f == 2 && cote) dx += dehors;
        break;
    case 21:
        sy = 144;
        break;
    default:
        break;
    }
    dessineHeros(screen, sx, sy, sw, CELL_H, dx, Y);

    // Only a carried object of a known kind has a picture.
    if (objetPorte < 1 || objetPorte > 9) return;
    // Kinds 1 to 8 are stacked in one column, 16 pixels apart, so kind 3 is at (112, 32). Kind 9
    // is kept elsewhere on the sheet.
    int ox = 112, oy = 16 * (objetPorte - 1);
    if (objetPorte == 9) {
        ox = 96;
        oy = 112;
    }
    int px = X, py = Y - 8;
    if (!cote) {
        if (f % 2 != 0) py += 1;
    } else {
        if (f == 1 || f == 3) py += 1;
        if (f == 2) py += 2;
        px += 2 * dehors;
    }
    blitInside(imageObjets, ox, oy, 16, 16, screen, px, py);
}

void Joueur::drawArc(SDL_Surface* screen) {
    const int X = ecranX(), Y = ecranY();
    // Frames 0 to 4 give hero pictures 0, 1, 1, 2, 2 and bow stages 0, 1, 1, 1, 1. Facing up, the
    // bow goes from (-2, 7) to (-5, 10).
    const int a = (anim + 1) / 2, k = (a + 1) / 2;
    const PlaceArc* arc = parDirection(ARCS, direction);
    auto dessineArc = [&]() {
        if (arc)
            blitInside(imageObjets, 16 * direction, 16 * k, 16, 16, screen,
                       X + arc->cx + arc->kx * k, Y + arc->cy + arc->ky * k);
    };
    if (arc && arc->avant) dessineArc();
    dessineHeros(screen, 128 + CELL_W * direction, 120 + CELL_H * a, CELL_W, CELL_H, X, Y);
    if (arc && !arc->avant) dessineArc();
}

void Joueur::drawGrappin(SDL_Surface* screen) {
    const int X = ecranX(), Y = ecranY();
    const BouclierBras* b = parDirection(BOUCLIERS_GRAPPIN, direction);
    if (b && direction == N) dessineBouclier(screen, b->sx, X + b->dx, Y + b->dy, 4, b->side);
    dessineHeros(screen, 128 + CELL_W * direction, 192, CELL_W, CELL_H, X, Y);
    if (b && direction != N) dessineBouclier(screen, b->sx, X + b->dx, Y + b->dy, 4, b->side);
    // The lantern, type 10, borrows this pose without the handle.
    if (typeAnim != 6) return;
    if (const Poignee* p = parDirection(POIGNEES, direction))
        blitInside(imageObjets, p->source.x, p->source.y, p->source.w, p->source.h, screen,
                   X + p->dx, Y + p->dy);
}

void Joueur::drawBaguette(SDL_Surface* screen) {
    const int X = ecranX(), Y = ecranY();
    const int a = (anim + 1) / 2;
    // Rods lie in cells of 14 pixels with one column per facing. The ice rod is four columns
    // further right, and type 11 uses the three rows below, starting at 32 + 3 * 14 = 74.
    int sx = 14 * direction, sy = 32 + 14 * a;
    if (typeAnim == 9) sx += 56;
    if (typeAnim == 11) sy = 74 + 14 * a;
    const PlacesBaguette* pl = parDirection(BAGUETTES, direction);
    auto dessineBaguette = [&]() {
        if (pl && a >= 0 && a < 3)
            blitInside(imageObjets, sx, sy, 14, 14, screen, X + pl->frame[a].dx,
                       Y + pl->frame[a].dy);
    };
    // Held up facing away, the rod is behind the hero.
    const BouclierBras* b = parDirection(BOUCLIERS_BAGUETTE, direction);
    if (direction == N) dessineBaguette();
    if (b && direction == N) dessineBouclier(screen, b->sx, X + b->dx, Y + b->dy, 4, b->side);
    dessineHeros(screen, 192 + CELL_W * direction, CELL_H * a, CELL_W, CELL_H, X, Y);
    if (b && direction != N) dessineBouclier(screen, b->sx, X + b->dx, Y + b->dy, 4, b->side);
    if (direction != N) dessineBaguette();

    // The blow of type 11 lands in its last picture only, frames 3 and 4, and is tested on each
    // draw of those frames with a fixed force of 3. The sword's strength plays no part.
    if (typeAnim == 11 && a == 2 && jeu) {
        Boite b = boiteMarteau(direction);
        jeu->testEpee(x + b.x, y + b.y, b.w, b.h, 8, 3, direction);
    }
}

void Joueur::drawBarque(SDL_Surface* screen) {
    const LigneBarque* l = parDirection(BARQUES, direction);
    if (!l) return;
    const int X = ecranX(), Y = ecranY();
    // Frames 0 to 7 give two stages, 0 and 1, which choose the picture of the boat and of the
    // rower.
    const int a = anim / 4;
    const bool rame = typeAnim == 26;
    auto barque = [&]() {
        blitInside(imageObjets, l->bx.at(a) + (rame ? BARQUE_RAME_DX : 0), l->by, l->bw, l->bh,
                   screen, X + l->bdx, Y + l->bdy);
    };
    auto heros = [&]() {
        if (rame)
            dessineHeros(screen, l->rsx.at(a), l->rsy.at(a), l->rw.at(a), l->rh, X + l->rdx.at(a),
                         Y + l->rdy);
        else
            dessineHeros(screen, l->assis.x, l->assis.y, l->assis.w, l->assis.h, X + l->adx,
                         Y + l->ady);
    };
    // Seen from the side, the hull hides the lower part of the hero, so it is painted over him.
    // Along the other axis he sits on top of it.
    if (l->herosDabord) {
        heros();
        barque();
    } else {
        barque();
        heros();
    }
    if (l->proue)
        blitInside(imageObjets, PROUE.x, PROUE.y, PROUE.w, PROUE.h, screen, X + 6, Y + 16);
}

void Joueur::drawEpee(SDL_Surface* screen) {
    const int Xs = ecranX() + decalageEpee(direction, anim), Y = ecranY();
    // The shield tables have five entries, one per frame of the stroke, and anything outside them
    // is drawn without a shield.
    const bool ok = anim >= 0 && anim < 5;
    if (direction == N && ok)
        dessineBouclier(screen, 20, Xs + 16, Y + BOUCLIER_EPEE_HAUT_Y[anim], 4, E);
    dessineHeros(screen, 64 + CELL_W * direction, CELL_H * anim, CELL_W, CELL_H, Xs, Y);
    if (direction == S && ok)
        dessineBouclier(screen, 16, Xs + BOUCLIER_EPEE_BAS[anim].dx, Y + BOUCLIER_EPEE_BAS[anim].dy,
                        4, W);
    const bool grande = grandeLame();
    const int s = grande ? 20 : 14;
    int dx, dy;
    if (placeLame(direction, anim, grande, dx, dy))
        blitInside(imageEpee, s * direction, s * anim, s, s, screen, Xs + dx, Y + dy);
    // The blow is tested from the drawing, so it follows the blade as it is shown and is repeated
    // on each draw of the stroke.
    collisionEpee();
}

bool Joueur::collisionEpee() {
    if (!jeu) return false;
    Boite b = boiteEpee(direction, anim, grandeLame());
    return jeu->testEpee(x + b.x, y + b.y, b.w, b.h, 0, getForce(), direction) != 0;
}

void Joueur::drawTrouve(SDL_Surface* screen) {
    const int X = ecranX(), Y = ecranY();
    const bool tendus = brasTendus(trouve);
    if (lapin)
        dessineHeros(screen, 352, 192, CELL_W, CELL_H, X, Y);
    else
        dessineHeros(screen, 256, tendus ? 24 : 48, CELL_W, CELL_H, X, Y);
    if (!tendus) dessineBouclier(screen, 16, X, Y + 12, 4, W);

    ImageTrouvee img;
    if (!jeu || !imageTrouvee(trouve, zoneCourante(), img)) return;
    SDL_Surface* feuille = jeu->getImageObjets();
    // Traded goods and gems have their sheets in the status display, which may be absent;
    // everything else comes from the game's own object sheet.
    if (img.feuille != FeuilleTrouve::Objets)
        feuille = !jeu->getStatut()                    ? nullptr
                  : img.feuille == FeuilleTrouve::Troc ? jeu->getStatut()->getImageTroc()
                                                       : jeu->getStatut()->getImageGemmes();
    blitInside(feuille, img.source.x, img.source.y, img.source.w, img.source.h, screen, X + img.dx,
               Y + img.dy);
}

void Joueur::drawSpin(SDL_Surface* screen) {
    const int X = ecranX(), Y = ecranY();
    const bool grande = grandeLame();
    PoseSpin p;
    // When no pose exists for this frame, the hero is shown standing, which keeps him visible
    // between turns.
    if (poseSpin(direction, anim, grande, p)) {
        auto lame = [&]() {
            blitInside(imageEpee, p.lame.x, p.lame.y, p.lame.w, p.lame.h, screen, X + p.lameX,
                       Y + p.lameY);
        };
        if (p.lameDerriere) lame();
        dessineHeros(screen, p.heros.x, p.heros.y, p.heros.w, p.heros.h, X, Y);
        if (!p.lameDerriere) lame();
    } else {
        drawImmoMarche(screen, 0);
    }

    MorceauSpin m[SPIN_MAX_MORCEAUX];
    const int n = morceauxSpin(direction, anim, grande, m);
    // Each piece is placed relative to the one before, so the offsets add up: pieces at (3, 0) and
    // (2, 1) land at (3, 0) and (5, 1). Each then strikes over its own area with twice the normal
    // force.
    int px = 0, py = 0;
    for (int i = 0; i < n; i++) {
        px += m[i].dx;
        py += m[i].dy;
        blitInside(imageSpin, m[i].source.x, m[i].source.y, m[i].source.w, m[i].source.h, screen,
                   X + px, Y + py);
        if (jeu)
            jeu->testEpee(x + px, y + py, m[i].source.w, m[i].source.h, 1, 2 * getForce(),
                          m[i].dir);
    }
}

// ------------------------------------------------------- actions and items

namespace {

const int VITESSE_TIR = 8;
const int PAS_WAGON = 4;
const int AVANCEMENT_LEVIERS = 19;
const int TEXTE_RIEN_PECHE = 8;
const int TEXTE_PAS_ICI = 2;
const int TEXTE_EAU_TROUBLE = 70;
const int TEXTE_CHANSON_DEDANS = 67;
const int SOL_PECHE = 540;
const int SOL_EAU_TROUBLE = 1207;

} // namespace

// Lets go of the carried object as a shot of speed v. setTypeAnim() passes 8 for a throw and 0
// when he is hurt, falls or drowns, which drops it on the spot. Empty hands make it do nothing.
void Joueur::lance(int v) {
    if (objetPorte == 0) return;
    // Carried kind 9 throws as shot 130, the others as 21 to 28.
    const int kind = objetPorte == 9 ? 110 : objetPorte;
    if (jeu) jeu->ajouteProjectile(kind + 20, direction, x, y, v);
    objetPorte = 0;
}

// Fires the arrow that goes with the selected slot. Without a special slot it is type 0; a slot
// tied to an item the hero lacks also gives type 0.
void Joueur::tireFleche() {
    if (fleche <= 0 || !jeu) return;
    int type = 0;
    ArcSlot a;
    if (arcSlot(objet, a)) {
        // Pending magic counts towards the threshold. A refusal comes before anything is spent, so
        // the arrow is kept; a negative threshold means there is no test.
        if (a.seuil >= 0 && static_cast<long long>(magie) + boostMagie <= a.seuil) return;
        setMagie(sature(static_cast<long long>(magie) - a.cout));
        jouerSon(a.son);
        if (a.objet < 0)
            type = objets[0] == 2 ? 1 : 2;
        else if (hasObjet(a.objet))
            type = a.type;
    }
    const Decal d = departFleche(direction);
    jeu->ajouteProjectile(type, direction, x + d.dx, y + d.dy, VITESSE_TIR);
    setFleche(sature(fleche - 1LL));
}

void Joueur::tireMagie() {
    // The shot costs 4, so anything less fires nothing, though the animation has already played.
    if (magie <= 3 || !jeu) return;
    jouerSon(28);
    jeu->ajouteProjectile(typeAnim == 9 ? 6 : 5, direction, x, y + 8, VITESSE_TIR);
    setMagie(sature(magie - 4LL));
}

void Joueur::tireGrappin() {
    if (!jeu) return;
    jouerSon(26);
    jeu->ajouteProjectile(3, direction, x + 2, y + (direction == N ? 14 : 10), VITESSE_TIR);
}

void Joueur::poseBombe() {
    if (jeu) {
        jouerSon(27);
        jeu->ajouteProjectile(4, direction, x, y + 8, 0);
    }
    // The bomb is used up here and the hero stands again at once, so type 7 does not last until
    // the next step.
    setBombe(sature(bombe - 1LL));
    setTypeAnim(0);
}

void Joueur::tireLanterne() {
    // The flame costs 2 units. With less, the pose is still taken but no flame leaves.
    if (magie <= 1 || !jeu) return;
    jouerSon(29);
    const Decal d = placeLanterne(direction);
    jeu->ajouteProjectile(7, direction, x + d.dx, y + d.dy, 0);
    setMagie(sature(magie - 2LL));
}

// Empties the selected bottle halfway through the drinking animation. The amounts are set to
// exactly what is missing, replacing whatever was pending: 4 of 10 gives a boost of 6. Content 1
// is an empty bottle, so there is nothing to drink, and that is what remains afterwards.
void Joueur::boit() {
    const int c = hasBouteille(objet - 12);
    if (c <= 1) return;
    if (c == 2 || c == 4) boostVie = vieMax - vie;
    if (c == 3 || c == 4) {
        boostMagie = magieMax - magie;
        if (boostMagie > 0) jouerSon(37);
    }
    setBouteille(objet - 12, 1);
}

// Reacts to the hero entering water. Types where he is already in it, in a boat or being hurt are
// left alone, and the plouf flag keeps the splash to one until it is cleared.
void Joueur::bigPlouf() {
    static const int sansPlouf[] = {4, 15, 14, 20, 26, 27};
    if (std::find(std::begin(sansPlouf), std::end(sansPlouf), typeAnim) != std::end(sansPlouf))
        return;
    if (plouf == 0) {
        ajoutePuff(8, direction, x, y);
        plouf = 1;
    }
    if (vie > 0) setTypeAnim(isDauphin() ? 15 : 14);
}

void Joueur::peche() {
    Monde* monde = jeu ? jeu->getMonde() : nullptr;
    if (!monde) return;
    // Two points are read, at his feet and 7 pixels higher, so he can fish with either of them on
    // the right tile.
    const int a = monde->motifValue(x, y + 23), b = monde->motifValue(x, y + 16);
    if (a == SOL_PECHE || b == SOL_PECHE)
        setTypeAnim(25);
    else
        jeu->ecrit(a == SOL_EAU_TROUBLE || b == SOL_EAU_TROUBLE ? TEXTE_EAU_TROUBLE
                                                                : TEXTE_PAS_ICI);
}

void Joueur::finPeche() {
    // drawPeche() sets animMax above 0 while a fish bites. It has to be read before
    // setTypeAnim(0), which resets it and would lose every catch.
    const bool touche = animMax != 0;
    setTypeAnim(0);
    if (!jeu) return;
    if (touche)
        jeu->trouve(selectionPoisson());
    else
        jeu->ecrit(TEXTE_RIEN_PECHE);
}

int Joueur::selectionPoisson() {
    return poissonPeche(zoneCourante(), objets[15], randomDraw());
}

void Joueur::drawCharge(SDL_Surface* screen) {
    const int X = ecranX(), Y = ecranY();
    dessineHeros(screen, CELL_W * direction + 128, CELL_H * ((anim + 1) / 2), CELL_W, CELL_H, X, Y);
    // While walking, the shield sits one pixel lower to follow the step.
    const int bas = anim != 0 ? 1 : 0;
    if (direction == N) dessineBouclier(screen, 20, X + 15, Y + 9 + bas, 4, E);
    if (direction == S) dessineBouclier(screen, 16, X - 3, Y + 10 + bas, 4, W);

    const bool grande = grandeLame();
    const int s = grande ? 20 : 14;
    const Boite b = boiteCharge(direction, anim, grande);
    blitInside(imageEpee, s * direction, s * 5, b.w, b.h, screen, X + b.x, Y + b.y);
    // The held blade hurts what it touches, and a hit ends the charge. It is tested on each draw,
    // as with the stroke.
    if (jeu && jeu->testEpee(x + b.x, y + b.y, b.w, b.h, 0, getForce(), direction)) dechargeSpin();

    Etincelle e[CHARGE_MAX_ETINCELLES];
    const int n = etincellesCharge(direction, charge, epee, e);
    for (int i = 0; i < n; i++)
        blitInside(imageSpin, e[i].source.x, e[i].source.y, e[i].source.w, e[i].source.h, screen,
                   X + b.x + e[i].dx, Y + b.y + e[i].dy);
}

void Joueur::drawBoire(SDL_Surface* screen) {
    const int X = ecranX(), Y = ecranY();
    dessineHeros(screen, 256, 0, CELL_W, CELL_H, X, Y);
    const int f = anim / 3;
    const int bas = f == 0 ? 1 : 0;
    if (typeAnim == 12) {
        blitInside(imageObjets, 104, 1, 8, 4, screen, X + 4, Y + 12 + bas);
        joueChanson();
        return;
    }
    // Only the four bottles are read; any other slot has none to show.
    const int c = hasBouteille(objet - 12);
    if (c < 1) return;
    // The bottle's row is its content less one. Frames 0 to 5 show two tilts, at 96 and 104; the
    // last third would be at 112 and shows the empty bottle instead, matching boit(), which
    // empties it at frame 6.
    int sx = 96 + 8 * f, sy = 8 * (c - 1);
    if (sx == 112) {
        sx = 96;
        sy = 0;
    }
    if (sy == 0) sx = 96; // an empty bottle does not tilt
    blitInside(imageObjets, sx, sy, 8, 7, screen, X + 4, Y + 12 + bas);
}

// A song chosen (state 2) stops the game and is played on the next frame
// (state 3); then the hero stands again.
void Joueur::joueChanson() {
    // State 3 is looked for before state 2. A song that has just moved to 3 therefore waits for
    // the next call, and the stopped game is painted once before the delays below block it.
    if (!jeu) return;
    for (int i = 0; i < NB_MELODIES; i++) {
        if (melodie[i] != 3) continue;
        const Chanson& c = chanson(i);
        Audio* audio = jeu->getAudio();
        Keyboard* clavier = jeu->getKeyboard();
        if (audio) audio->stopMusic();
        clockDelay(500);
        jouerSon(c.son);
        if (clavier) clavier->attendEntreeOuTemps(c.duree);
        if (audio) audio->stopSound();
        effetChanson(i);
        melodie[i] = 1;
        setTypeAnim(0);
        // The effect may have opened a text, which needs the game to stay stopped; only without
        // one does play resume here.
        if (!jeu->getText()) jeu->setStop(false);
        return;
    }
    for (int i = 0; i < NB_MELODIES; i++) {
        if (melodie[i] != 2) continue;
        jeu->setText(false);
        jeu->setStop(true);
        melodie[i] = 3;
        return;
    }
}

// Applies the song once it has sounded: 0 opens the map, 1 and the others travel in time. Songs
// work outdoors only. joueChanson() has already made sure that there is a game.
void Joueur::effetChanson(int i) {
    Audio* audio = jeu->getAudio();
    Keyboard* clavier = jeu->getKeyboard();
    Monde* monde = jeu->getMonde();
    if (!jeu->isDehors()) {
        jeu->ecrit(TEXTE_CHANSON_DEDANS);
        if (audio) audio->replayMusic();
        return;
    }
    const int zone = jeu->getZone();
    if (i == 0) {
        jouerSon(1);
        if (clavier) {
            clavier->setMode(22);
            if (clavier->getCarte()) clavier->getCarte()->init();
        }
        if (audio) audio->replayMusic();
    } else if (i == 1) {
        const int epoque = jeu->getEpoque();
        // From era 0 the journey is free. From era 1 the story has to be past 36, and from era 2
        // past 35.
        if (epoque == 0 || (epoque == 1 && avancement > 36) || (epoque == 2 && avancement > 35)) {
            invincible = 1;
            // The eras lie 15 zone numbers apart. This song goes down, from zone 20 to zone 5, and
            // the last branch goes up, from 5 to 20. Where there is no such neighbour, -1 or -2 is
            // passed in place of a zone.
            if (monde) monde->transitTemps(zone <= 15 ? -1 : zone - 15, x, y, -1);
        } else if (epoque == 2 || epoque == 1) {
            // Not yet: the story screen of that era instead.
            if (audio) audio->stopMusic();
            Generique* g = jeu->getGenerique();
            if (clavier) clavier->setMode(epoque == 2 ? 26 : 27);
            if (g) epoque == 2 ? g->initPresent() : g->initPasse();
            jeu->ecrit(epoque == 2 ? 1081 : 1084);
        }
    } else {
        invincible = 1;
        if (monde) monde->transitTemps(zone > 30 ? -2 : zone + 15, x, y, -1);
    }
}

void Joueur::drawPeche(SDL_Surface* screen) {
    const int X = ecranX(), Y = ecranY();
    dessineHeros(screen, 400, 192, CELL_W, CELL_H, X, Y);
    // The rod's level in objets[15] selects the row, level 1 being the first.
    blitInside(imageObjets, 128 + 20 * (anim / 3), 32 * (objets[15] - 1), 20, 32, screen, X + 3,
               Y + 4);
    if (!jeu || jeu->getStop()) return;
    // The float bobs through frames 0 to 8 while a fish bites.
    if (animMax <= 0) {
        // About one draw in 500 brings a bite, and about one in 100 ends it. animMax is both the
        // length of the float's movement and the sign of a bite that finPeche() reads.
        if (randomDraw() % 500 == 1) animMax = 8;
    } else if (randomDraw() % 100 == 1) {
        animMax = 0;
    }
}

void Joueur::drawWagon(SDL_Surface* screen) {
    // The cart, then the hero sitting in it, by facing.
    struct PoseWagon {
        int direction;
        Boite wagon;
        int wx, wy;
        Boite heros;
        int hx, hy;
    };
    static const PoseWagon poses[] = {
        {N, {128, 96, 20, 26}, -2, -2, {272, 3, 16, 14}, 0, -4},
        {S, {128, 96, 20, 26}, -2, -2, {288, 4, 16, 20}, 0, -8},
        {W, {148, 96, 24, 26}, -4, -2, {304, 1, 16, 17}, -3, -9},
        {E, {148, 96, 24, 26}, -4, -2, {336, 1, 16, 17}, 3, -9},
    };
    const int X = ecranX(), Y = ecranY();
    if (const PoseWagon* p = parDirection(poses, direction)) {
        blitInside(imageObjets, p->wagon.x, p->wagon.y, p->wagon.w, p->wagon.h, screen, X + p->wx,
                   Y + p->wy);
        dessineHeros(screen, p->heros.x, p->heros.y, p->heros.w, p->heros.h, X + p->hx, Y + p->hy);
    }
    // The ride advances after the painting, so the cart and its passenger are shown at the same
    // position.
    roule();
}

// The ride moves the hero itself: he is held still, so the guarded and the
// plain moves would leave him where he is.
void Joueur::roule() {
    if (!jeu || posWagon < 0 || posWagon > 2) return;
    Monde* monde = jeu->getMonde();
    // Four small steps are made per draw instead of one long one, so that the ends of the track
    // and the levers are checked at each position on the way.
    for (int k = 0; k < PAS_WAGON; k++) {
        int dx = 0, dy = 0;
        Direction d = direction;
        // No further step means that the ride is over. The station reached replaces the old one
        // when there is one at this place; otherwise the old one is kept. Either way he gets out.
        if (!pasWagon(posWagon, posRails, x, y, dx, dy, d)) {
            const int station = stationWagon(posWagon, posRails, x, y);
            if (station >= 0) posWagon = station;
            jeu->descendWagon();
            return;
        }
        x += dx;
        y += dy;
        direction = d;
        const int tuile = levierWagon(posWagon, x, y);
        // From story step 19 the cart works the levers it passes. A lever acts only while the cell
        // at (656, 144) shows the tile given for it, so passing it when the blocks already stand
        // the other way changes nothing.
        if (avancement >= AVANCEMENT_LEVIERS && tuile && monde &&
            monde->motifValue(656, 144) == tuile) {
            jouerSon(7);
            monde->permuteBlocs();
        }
    }
}
