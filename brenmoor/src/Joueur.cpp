#include "Joueur.h"

#include "Audio.h"
#include "BinaryFile.h"
#include "Bouclier.h"
#include "Clock.h"
#include "Jeu.h"
#include "JoueurTables.h"
#include "Picture.h"
#include "SlotFile.h"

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
const int PREMIER_DONJON = 15;

const char* const DOSSIER = "data/images/arlen/";

std::string chemin(const std::string& nom) {
    return DOSSIER + nom + ".png";
}

} // namespace

Joueur::Joueur(Jeu* j, int n)
    : slot(n), temps(0), xSemi(0), ySemi(0), dirSemi(S), magie(32), magieMax(32), typeAnim(0),
      fleche(0), bombe(0), rubis(0), objet(0), bouclierObj(nullptr), bouclier(0), tunique(1),
      epee(0), jeu(j), charge(0), flecheMax(30), bombeMax(10), rubisMax(999), lapin(false),
      vaelarlen(true), vael(false), vaeljauge(0), vaelmax(5), plouf(0), mort(0), boostVie(0),
      boostMagie(0), boostRubis(0), trouve(0), avancement(0), tutoriel(0), cache(false),
      immo(false), loader(false), rubisPayes(0), raplaplat(0), asile(0), gel(0), defense(0),
      animDebut(0), porte(0), pousse(0), glisseDir(0), glisseAncien(0), glisseElan(0),
      glisseReste(0), pas(0), xPrec(0), yPrec(0), coeur{}, cristal{}, objets{}, bouteille{},
      melodie{}, ennemi{}, cle{}, coffre{}, explore{}, imageEpee(nullptr), imageSpin(nullptr),
      imageObjets(nullptr), ticksDebut(0) {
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
    zoneBase->setZone(new SDL_Rect{0, 8, 16, 16});

    load();

    if (vael && !vaelarlen) objet = 8;
    setTunique(tunique);
    saveEmpl();
    saveSemiEmpl();
    calculDef();
    ticksDebut = clockTicks();
}

Joueur::~Joueur() {
    delete bouclierObj;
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

std::vector<uint8_t> Joueur::octetsSlot() const {
    BinaryWriter out;
    out.putInt32(playSeconds(temps, ticksDebut));
    out.putInt32(jeu ? jeu->getZone() : 0);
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
    int dir = direction;
    in.getInt32(temps);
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
    if (bouclier > 0) setBouclier(bouclier);
    if (epee > 0) setEpee(epee);
    if (avancement == 9) avancement = 10;
    if (avancement == 14) avancement = 15;
}

// ------------------------------------------------------------------ fields

int Joueur::getTemps(int part) const {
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

void Joueur::restoreSemiEmpl() {
    x = xSemi;
    y = ySemi;
    direction = dirSemi;
}

void Joueur::setVie(int n) {
    if (vaelarlen && !vael && n < vie) {
        vaeljauge = sature(static_cast<long long>(vaeljauge) + vie - n);
        if (vaeljauge >= vaelmax) {
            vaeljauge = vaelmax;
            setVael(true);
        }
    }
    vie = borne(n, 0, vieMax);
    if (vie > 0 && vie < vieMax / 3) son(32);
    if (vie == 0) {
        charge = 0;
        setTypeAnim(24);
        if (jeu && jeu->getAudio()) jeu->getAudio()->playSpecial(2);
    }
}

void Joueur::setVieMax(int n) {
    vieMax = borne(n, VIEMAX_MIN, VIEMAX_MAX);
}
void Joueur::setMagie(int n) {
    magie = std::max(0, std::min(n, magieMax));
}
void Joueur::setMagieMax(int n) {
    magieMax = borne(n, MAGIEMAX_MIN, MAGIEMAX_MAX);
    setMagie(magieMax);
}
void Joueur::setRubis(int n) {
    rubis = borne(n, 0, rubisMax);
}
void Joueur::setFleche(int n) {
    fleche = borne(n, 0, flecheMax);
}
void Joueur::setBombe(int n) {
    bombe = borne(n, 0, bombeMax);
}
void Joueur::setRubisMax(int n) {
    rubisMax = borne(n, 0, LIMITE_MAX);
}
void Joueur::setFlecheMax(int n) {
    flecheMax = borne(n, 0, LIMITE_MAX);
}
void Joueur::setBombeMax(int n) {
    bombeMax = borne(n, 0, LIMITE_MAX);
}
void Joueur::setBoostVie(int n) {
    boostVie = sature(static_cast<long long>(boostVie) + n);
}
void Joueur::setBoostMagie(int n) {
    boostMagie = sature(static_cast<long long>(boostMagie) + n);
}
void Joueur::setBoostRubis(int n) {
    boostRubis = sature(static_cast<long long>(boostRubis) + n);
}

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
int Joueur::nbEnnemis() const {
    return sature(static_cast<long long>(somme(ennemi, 1)) - ennemi[58]);
}
int Joueur::getSolde() const {
    return sature(static_cast<long long>(nbEnnemis()) * 30 - rubisPayes);
}

void Joueur::paye() {
    long long place = static_cast<long long>(rubisMax) - rubis - boostRubis;
    int montant = sature(std::min<long long>(getSolde(), place));
    rubisPayes = sature(static_cast<long long>(rubisPayes) + montant);
    setBoostRubis(montant);
}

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
    tunique = n;
    freePicture(image);
    image = loadPicture(chemin(vael ? "vaelarlen" : "arlen" + std::to_string(n)).c_str());
}

void Joueur::setEpee(int n) {
    epee = n;
    freePicture(imageEpee);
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
    calculDef();
    if (n == 0) return;
    std::string nom = vael ? (objets[14] == 2 ? "bouclierVael2" : "bouclierVael")
                           : "bouclier" + std::to_string(n);
    bouclierObj = new Bouclier(loadPicture(chemin(nom).c_str()), vael ? 10 : n);
}

// -------------------------------------------------------------- demon form

void Joueur::setVael(bool on) {
    if (vael == on) return;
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
    vaeljauge = std::max(n, 0);
    if (vaeljauge == 0 && vael) setVael(false);
    if (vaeljauge > vaelmax) vaeljauge = vaelmax;
    if (vaeljauge == vaelmax && !vael && vaelarlen) setVael(true);
}

void Joueur::setVaelarlen(bool on) {
    if (!on && vael) setVael(false);
    vaelarlen = on;
}

void Joueur::setVaelmax(int n) {
    vaelmax = n;
    if (n > 25) setVaelarlen(false);
}

void Joueur::setEnnemi(int k) {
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
    if (x == histX[0] && y == histY[0]) return;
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
    if (gel == 0) return;
    immo = false;
    gel = 0;
}
