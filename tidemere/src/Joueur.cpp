#include "Joueur.h"

#include "Audio.h"
#include "BinaryFile.h"
#include "Clock.h"
#include "Jeu.h"
#include "Monde.h"
#include "Picture.h"

#include <algorithm>
#include <climits>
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
      zoneSlot(j ? j->getZone() : 79) {
    x = 112;
    y = 56;
    w = 16;
    h = 24;
    vie = vieMax = 6;
    zoneBase->setZone(new SDL_Rect{0, 8, 16, 16});
    std::fill(std::begin(troc), std::end(troc), -1);
    std::fill(std::begin(histX), std::end(histX), x);
    std::fill(std::begin(histY), std::end(histY), y);

    imageSpin = loadPicture("data/images/arlen/spin.png");
    imageObjets = loadPicture("data/images/arlen/objets.png");

    load();

    if (boostVie < 0) boostVie = 0;
    setTunique(tunique);
    saveEmpl();
    saveSemiEmpl();
    calculDef();
    debutSession = clockTicks();
    debutChrono = 0;
}

Joueur::~Joueur() {
    // The shield sprite belongs to the shield drawing, which is not built yet:
    // spriteBouclier is never set, so there is nothing to delete here.
    freePicture(imageEpee);
    freePicture(imageSpin);
    freePicture(imageObjets);
}

int Joueur::zoneCourante() const {
    return jeu ? jeu->getZone() : zoneSlot;
}

void Joueur::jouerSon(int id) {
    if (jeu && jeu->getAudio()) jeu->getAudio()->playSound(id);
}

void Joueur::ajoutePuff(int kind, Direction d, int px, int py) {
    if (jeu) jeu->ajouteProjectile(kind, d, px, py, 0);
}

// ---------------------------------------------------------------- save slot

std::string Joueur::fichier(int n) {
    return "data/save/tdm" + std::to_string(n) + ".dat";
}

int Joueur::tempsSecondes() const {
    long long s = static_cast<long long>(temps) + (clockTicks() - debutSession) / 1000;
    return sature(std::min<long long>(s, TEMPS_MAX));
}

void Joueur::save() {
    writeFileAtomically(fichier(numero), octetsSlot());
}

std::vector<uint8_t> Joueur::octetsSlot() const {
    BinaryWriter out;
    out.putInt32(tempsSecondes());
    out.putInt32(zoneCourante());
    out.putInt32(xDep);
    out.putInt32(yDep);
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
    for (int k = 0; k < NB_CLES; k++)
        for (int d = 0; d < NB_DONJONS; d++)
            out.putInt32(cle[d][k]);
    for (int j = 0; j < NB_COFFRES; j++)
        for (int i = 0; i < NB_GROUPES; i++)
            out.putInt32(coffre[i][j]);
    // Each explored cell is a 4-byte record: its flag, then the three cells
    // that follow it in memory order (0 past the end), as the format has it.
    const uint8_t* plat = &explore[0][0][0];
    const int total = NB_DONJONS * EXPLORE_W * EXPLORE_H;
    for (int yy = 0; yy < EXPLORE_H; yy++)
        for (int xx = 0; xx < EXPLORE_W; xx++)
            for (int d = 0; d < NB_DONJONS; d++) {
                int i = (d * EXPLORE_W + xx) * EXPLORE_H + yy;
                for (int k = 0; k < 4; k++)
                    out.putByte(i + k < total ? plat[i + k] : 0);
            }
    return out.bytes();
}

void Joueur::load() {
    std::vector<uint8_t> octets;
    if (!readWholeFile(fichier(numero), octets)) return;
    BinaryReader in(std::move(octets));

    int zoneLue = 0;
    bool zoneOk = false;
    int dir = direction;
    in.getInt32(temps);
    zoneOk = in.getInt32(zoneLue, ZONE_MIN, ZONE_MAX);
    in.getInt32(x);
    in.getInt32(y);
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
    for (int* v :
         {&soldePaye, &gemme, &posBarqueOld, &posWagonOld, &posRails, &cafePaye, &nbLoupsTues})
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
    for (int k = 0; k < NB_CLES; k++)
        for (int d = 0; d < NB_DONJONS; d++)
            in.getInt32(cle[d][k]);
    for (int j = 0; j < NB_COFFRES; j++)
        for (int i = 0; i < NB_GROUPES; i++)
            in.getInt32(coffre[i][j]);
    for (int yy = 0; yy < EXPLORE_H; yy++)
        for (int xx = 0; xx < EXPLORE_W; xx++)
            for (int d = 0; d < NB_DONJONS; d++) {
                // Byte 0 of each record is the cell; the other three repeat its neighbours.
                int32_t record;
                if (in.getInt32(record)) explore[d][xx][yy] = static_cast<uint8_t>(record & 0xFF);
            }

    if (zoneOk) {
        zoneSlot = zoneLue;
        if (jeu) jeu->setZone(zoneLue);
    }
    loader = true;
    if (bouclier > 0) setBouclier(bouclier);
    if (epee > 0) setEpee(epee);
    if (zoneOk && coffre[15][28] == 1 && zoneLue == 154) coffre[15][28] = 0;
    posBarque = posBarqueOld;
    posWagon = posWagonOld;
}

// ---------------------------------------------------------- life and magic

void Joueur::setVie(int v) {
    vie = clampInt(v, 0, vieMax);
    if (vie > 0 && vie < vieMax / 3) jouerSon(32);
    if (vie == 0) {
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

void Joueur::setVieMax(int v) {
    vieMax = clampInt(v, 6, 40);
}

void Joueur::setMagie(int v) {
    magie = clampInt(v, 0, magieMax);
}

void Joueur::setMagieMax(int v) {
    magieMax = clampInt(v, 32, 64);
    setMagie(magieMax);
}

void Joueur::calculDef() {
    long long d = std::min(bouclier, 3) + (tunique <= 3 ? tunique - 1LL : 2LL) + objets[34];
    if (vael) d += 3;
    defense = sature(d);
}

int Joueur::getForce() const {
    long long f = static_cast<long long>(epee) + objets[33];
    if (vael && epee > 0) f += 3;
    return sature(f);
}

// ------------------------------------------------- ammunition and currencies

void Joueur::setFleche(int v) {
    fleche = std::min(std::max(v, 0), flecheMax);
}
void Joueur::setBombe(int v) {
    bombe = std::min(std::max(v, 0), bombeMax);
}
void Joueur::setRubis(int v) {
    rubis = std::min(std::max(v, 0), rubisMax);
}
void Joueur::setPiece(int v) {
    piece = std::min(std::max(v, 0), pieceMax);
}
void Joueur::setMorkan(int v) {
    morkan = std::min(std::max(v, 0), morkanMax);
}
void Joueur::setFlecheMax(int v) {
    flecheMax = clampInt(v, 0, MAX_MUNITIONS);
}
void Joueur::setBombeMax(int v) {
    bombeMax = clampInt(v, 0, MAX_MUNITIONS);
}
void Joueur::setRubisMax(int v) {
    rubisMax = clampInt(v, 0, MAX_MUNITIONS);
}
void Joueur::setPieceMax(int v) {
    pieceMax = clampInt(v, 0, MAX_MUNITIONS);
}
void Joueur::setMorkanMax(int v) {
    morkanMax = clampInt(v, 0, MAX_MUNITIONS);
}

void Joueur::setBoostVie(int n) {
    boostVie = sature(static_cast<long long>(boostVie) + n);
}
void Joueur::setBoostMagie(int n) {
    boostMagie = sature(static_cast<long long>(boostMagie) + n);
}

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

void Joueur::setBouclier(int n) {
    // The shield sprite (its picture and drawing level) comes with the shield
    // drawing; until then only the level and the defence change.
    bouclier = n;
    calculDef();
}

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

void Joueur::geler() {
    if (gel == 0) ajoutePuff(19, N, x - 13, y - 6);
    invincible = 0;
    gel = 30;
    immo = true;
}

void Joueur::degeler() {
    if (gel == 0) return;
    invincible = 1;
    immo = false;
    gel = 0;
}

void Joueur::setIvre() {
    if (ivre < 1000) ivre += 100;
}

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

int Joueur::hasBouteille(int i) const {
    return dans(i, NB_BOUTEILLES) ? bouteille[i] : 0;
}
void Joueur::setBouteille(int i, int v) {
    if (dans(i, NB_BOUTEILLES)) bouteille[i] = v;
}

int Joueur::getCoeur(int i) const {
    return dans(i, NB_COEURS) ? coeur[i] : 0;
}

void Joueur::setCoeur(int i) {
    if (!dans(i, NB_COEURS)) return;
    coeur[i] = 1;
    int q = nbQuarts();
    if (i <= 12 || q % 4 == 0) setVieMax(vieMax + 2);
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
int Joueur::hasMelodie(int i) const {
    return dans(i, NB_MELODIES) && melodie[i] == 1;
}
int Joueur::getMelodie(int i) const {
    return dans(i, NB_MELODIES) ? melodie[i] : 0;
}

int Joueur::getGemme(int i) const {
    return dans(i, NB_GEMMES) ? gemmes[i] : 0;
}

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
    if (i == 77 && nbLoupsTues <= 100) nbLoupsTues++;
    if (zoneCourante() == 60) {
        if (i >= 129 && i <= 140) setCompteurType(i - 129);
        setCompteurEnn(compteurEnn + 1);
    }
}

int Joueur::nbEnnemis() const {
    return sature(static_cast<long long>(somme(ennemi, 1, NB_ENNEMIS)) - ennemi[58]);
}

int Joueur::getTroc(int i) const {
    return dans(i, NB_TROCS) ? troc[i] : 0;
}
void Joueur::setTroc(int i, int n) {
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
    return sature(40LL * nbEnnemis() - soldePaye);
}

void Joueur::paye() {
    if (!jeu) return;
    // The currency of each era and how many bounty units make one of its pieces.
    struct Monnaie {
        int Joueur::*courant;
        int Joueur::*max;
        int Joueur::*attente;
        int unites;
    };
    static const Monnaie monnaies[] = {
        {&Joueur::piece, &Joueur::pieceMax, &Joueur::boostPiece, 4},
        {&Joueur::rubis, &Joueur::rubisMax, &Joueur::boostRubis, 1},
        {&Joueur::morkan, &Joueur::morkanMax, &Joueur::boostMorkan, 2},
    };
    int epoque = jeu->getEpoque();
    if (!dans(epoque, 3)) return;
    const Monnaie& m = monnaies[epoque];
    long long room = static_cast<long long>(this->*m.max) - this->*m.courant - this->*m.attente;
    long long n = std::min(room, static_cast<long long>(getSolde() / m.unites));
    soldePaye = sature(soldePaye + m.unites * n);
    this->*m.attente = sature(this->*m.attente + n);
}

void Joueur::boostChargeCafe() {
    Monde* monde = jeu ? jeu->getMonde() : nullptr;
    if (monde && monde->motifValue(96, 128) == 1005) chargeCafe++;
    if (chargeCafe >= 2000LL * (cafe + 1LL)) {
        if (monde) monde->setValeur(96, 128, 1004, 999);
        chargeCafe = -1;
    }
}

void Joueur::setCompteurEnn(int n) {
    compteurEnn = std::min(n, 99);
}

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

void Joueur::restoreSemiEmpl() {
    x = xSemi;
    y = ySemi;
    direction = dirSemi;
}

void Joueur::savePrec() {
    if (x == histX[0] && y == histY[0]) return;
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

// ------------------------------------- animation, movement, actions, drawing
// The animation machine, the movement rules, the actions and the drawing come
// later; until then these keep the hero's state coherent and do nothing else.

void Joueur::setTypeAnim(int t) {
    typeAnim = t;
}
void Joueur::draw(SDL_Surface*) {}
void Joueur::moveX(int dx) {
    if (immo) return;
    pas = std::abs(dx);
    x += dx;
}
void Joueur::moveY(int dy) {
    if (immo) return;
    pas = std::abs(dy);
    y += dy;
}
void Joueur::moveX(int dx, int) {
    moveX(dx);
}
void Joueur::moveY(int dy, int) {
    moveY(dy);
}
bool Joueur::verifZone() {
    return true;
}
void Joueur::glisser() {}
void Joueur::testTapis() {}
void Joueur::restoreEmpl() {}
void Joueur::revie() {}
void Joueur::lance(int) {}
void Joueur::tireFleche() {}
void Joueur::tireMagie() {}
void Joueur::tireGrappin() {}
void Joueur::poseBombe() {}
void Joueur::tireLanterne() {}
void Joueur::boit() {}
void Joueur::bigPlouf() {}
void Joueur::peche() {}
void Joueur::finPeche() {}
int Joueur::selectionPoisson() {
    return 8;
}
bool Joueur::collisionEpee() {
    return false;
}
void Joueur::drawImmoMarche(SDL_Surface*) {}
void Joueur::drawEpee(SDL_Surface*) {}
void Joueur::drawFlotte(SDL_Surface*) {}
void Joueur::drawArc(SDL_Surface*) {}
void Joueur::drawGrappin(SDL_Surface*) {}
void Joueur::drawBaguette(SDL_Surface*) {}
void Joueur::drawSouleve(SDL_Surface*) {}
void Joueur::drawTouche(SDL_Surface*) {}
void Joueur::drawPousse(SDL_Surface*) {}
void Joueur::drawChute(SDL_Surface*) {}
void Joueur::drawMort(SDL_Surface*) {}
void Joueur::drawBarque(SDL_Surface*) {}
void Joueur::drawCharge(SDL_Surface*) {}
void Joueur::drawBoire(SDL_Surface*) {}
void Joueur::drawPeche(SDL_Surface*) {}
void Joueur::drawWagon(SDL_Surface*) {}
void Joueur::drawTrouve(SDL_Surface*) {}
void Joueur::drawSpin(SDL_Surface*) {}
