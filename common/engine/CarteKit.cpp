#include "Carte.h"

#include "Audio.h"
#include "CarteTables.h"
#include "FrameTiles.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Picture.h"

#include <algorithm>
#include <string>

// The map screen's mechanics, the same in every program: the world map with
// the hero's place worked out zone by zone, the dungeon's plan floor by floor
// with its covers, strip, name, key items and compass marks, and the teleport
// choice's digits. The places, dungeons, plans and marks are the program's
// tables (tablesCarte); each program's Carte has the members used here (jeu,
// etage, image) and its hooks: imageMonde (tidemere: the era's picture by the
// story; brenmoor: one picture), marqueMonde (tidemere's rabbit form),
// encoreLa (what each compass mark asks of the hero), planSuivi (brenmoor's
// maze floors, shown whole), bossLa and avantEtage (caldrith's).

namespace {

const char* const kDossier = "data/images/carte/";

const Carte::MarqueHeros kMarqueHeros = {0, 0, 14, 12, 7, 6};

// The key items on the objects sheet, by the key record k they show.
const struct { int cle, sx, x; } kIcones[] = {{0, 48, 28}, {1, 96, 48}, {2, 16, 68}};
const int kIconesY = 192;

// The compass marks on "boussole.png", by FormeMarque: square, w on a side.
const struct { int sx, w; } kFormes[] = {{0, 2}, {2, 8}, {10, 6}};

const SalleMonde* salleMonde(Jeu* jeu) {
    Monde* monde = jeu->getMonde();
    for (const SalleMonde& s : tablesCarte().sallesMonde)
        if (jeu->getZone() == s.zone && monde->regionValue(0) == s.gauche &&
            monde->regionValue(1) == s.haut)
            return &s;
    return nullptr;
}

const DonjonCarte* donjon(int zone) {
    for (const DonjonCarte& d : tablesCarte().donjons)
        if (d.zone == zone) return &d;
    return nullptr;
}

const PlanCarte* plan(int zone, int etage) {
    for (const PlanCarte& p : tablesCarte().plans)
        if (p.zone == zone && p.etage == etage) return &p;
    return nullptr;
}

// A mark's place worked out from the hero's position, which a slot file may
// set to any int: wide sums, and anything far off the picture stays off it.
int horsCarte(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -1000, 1000));
}

// The mark with its top-left corner at (x, y); the sheet is loaded for each use.
void dessineMarque(SDL_Surface* dst, const Carte::MarqueHeros& m, int x, int y) {
    SDL_Surface* arlen = loadPicture("data/images/carte/arlen.png");
    blitInside(arlen, m.sx, m.sy, m.w, m.h, dst, x, y);
    freePicture(arlen);
}

std::string chemin(const std::string& nom) {
    return kDossier + nom;
}

// "d3e-1.png", or with the prefix "nd" the unexplored look of the same plan.
std::string fichierPlan(const char* prefixe, int numero, int etage) {
    return chemin(prefixe + std::to_string(numero) + "e" + std::to_string(etage) + ".png");
}

} // namespace

const Carte::PlaceDehors* Carte::placeDehors(int zone) {
    const TablesCarte& t = tablesCarte();
    if (zone < 1 || zone > t.dernierDehors || t.lieux.count == 0) return nullptr;
    return &t.lieux[(zone - 1) % t.lieux.count];
}

Carte::Carte(Jeu* j) : jeu(j), etage(0), image(createWorkSurface()) {}

Carte::~Carte() {
    freePicture(image);
}

int Carte::indexDonjon() const {
    return jeu->getZone() - tablesCarte().premierDonjon;
}

void Carte::colle(SDL_Surface* src, int sx, int sy, int w, int h, int x, int y) {
    blitInside(src, sx, sy, w, h, image, x, y);
}

void Carte::collePicture(const char* path, int x, int y) {
    SDL_Surface* s = loadPictureOpaque(path);
    colle(s, 0, 0, s ? s->w : 0, s ? s->h : 0, x, y);
    freePicture(s);
}

int Carte::modeCourant() {
    Keyboard* k = jeu->getKeyboard();
    return k ? k->getMode() : 12;
}

void Carte::init() {
    Joueur* joueur = jeu->getJoueur();
    Monde* monde = jeu->getMonde();
    if (!joueur || !monde) return; // no game running: nothing to show
    if (jeu->isDehors() || salleMonde(jeu)) {
        initMonde();
    } else if (jeu->isDonjon()) {
        etage = monde->etage();
        initDonjon();
    }
}

void Carte::initMonde() {
    Joueur* joueur = jeu->getJoueur();
    if (const char* fichier = imageMonde()) collePicture(chemin(fichier).c_str(), 0, 0);
    if (modeCourant() == 22) {
        if (Keyboard* k = jeu->getKeyboard()) k->setTelep(0);
        return;
    }
    long long x = 0, y = 0;
    if (const SalleMonde* s = salleMonde(jeu)) {
        x = s->x;
        y = s->y;
    } else if (const PlaceDehors* p = placeDehors(jeu->getZone())) {
        x = static_cast<long long>(joueur->getX() / 16) * p->a / p->b + p->x0;
        y = static_cast<long long>(joueur->getY() / 16) * p->c / p->e + p->y0;
    } else {
        return;
    }
    const MarqueHeros& m = marqueMonde(kMarqueHeros);
    dessineMarque(image, m, horsCarte(x - m.dx), horsCarte(y - m.dy));
}

void Carte::initDonjon() {
    collePicture(chemin("donjon.png").c_str(), 0, 0);
    initName();
    initItems();
    if (jeu->getJoueur()->getCle(indexDonjon(), 0)) {
        initEtage();
        initCarte();
    }
}

void Carte::initName() {
    if (const DonjonCarte* d = donjon(jeu->getZone())) jeu->affiche(image, d->nom, 128, 25);
}

void Carte::initItems() {
    const Joueur* joueur = jeu->getJoueur();
    const int d = indexDonjon();
    for (const auto& i : kIcones)
        if (joueur->getCle(d, i.cle)) colle(jeu->getImageObjets(), i.sx, 0, 16, 16, i.x, kIconesY);
}

void Carte::initEtage() {
    const DonjonCarte* d = donjon(jeu->getZone());
    if (!d) return;
    if (etage > d->haut) etage = d->bas;
    if (etage < d->bas) etage = d->haut;
    SDL_Surface* level = loadPictureOpaque(chemin("level.png").c_str());
    for (int f = d->bas; f <= d->haut; f++)
        colle(level, 0, 32 - 16 * f, 32, 16, 40, 96 - 16 * f);
    freePicture(level);
    SDL_Surface* level2 = loadPictureOpaque(chemin("level2.png").c_str());
    colle(level2, 0, 32 - 16 * etage, 32, 16, 40, 96 - 16 * etage);
    freePicture(level2);
    dessineMarque(image, kMarqueHeros, 25, 98 - 16 * jeu->getMonde()->etage());
}

void Carte::initCarte() {
    const int zone = jeu->getZone(), d = indexDonjon();
    const PlanCarte* p = plan(zone, etage);
    const DonjonCarte* dj = donjon(zone);
    if (!p || !dj) return;
    const Joueur* joueur = jeu->getJoueur();
    const int px = 128 + 16 * p->ox, py = 48 + 16 * p->oy;
    collePicture(fichierPlan("d", dj->numero, etage).c_str(), px, py);
    if (!planSuivi()) return;
    // The cover is a file: only its cells that fall inside the explored grid
    // are read, however large it is.
    SDL_Surface* nd = loadPictureOpaque(fichierPlan("nd", dj->numero, etage).c_str());
    const int colonnes = nd ? std::min(nd->w / 16, Joueur::EXPLORE_W - p->gx) : 0;
    const int lignes = nd ? std::min(nd->h / 16, Joueur::EXPLORE_H - p->gy) : 0;
    for (int j = 0; j < lignes; j++)
        for (int i = 0; i < colonnes; i++)
            if (!joueur->getExplore(d, p->gx + i, p->gy + j))
                colle(nd, 16 * i, 16 * j, 16, 16, px + 16 * i, py + 16 * j);
    freePicture(nd);
    if (joueur->getCle(d, 1)) initBoussole();
    if (etage == jeu->getMonde()->etage())
        dessineMarque(image, kMarqueHeros,
                      horsCarte(122 + 16 * (p->ox - p->gx) + joueur->getX() / 20LL),
                      horsCarte(41 + 16 * (p->oy - p->gy) + joueur->getY() / 15LL));
}

void Carte::initBoussole() {
    const int zone = jeu->getZone(), d = indexDonjon();
    SDL_Surface* boussole = loadPicture(chemin("boussole.png").c_str());
    for (const MarqueCarte& m : tablesCarte().marques)
        if (m.zone == zone && m.etage == etage && encoreLa(m, d)) {
            const auto& f = kFormes[m.forme];
            colle(boussole, f.sx, 0, f.w, f.w, m.x, m.y);
        }
    if (const DonjonCarte* dj = donjon(zone)) {
        const auto& f = kFormes[FORME_BOSS];
        if (bossLa(*dj)) colle(boussole, f.sx, 0, f.w, f.w, 76, 100 - 16 * dj->etageBoss);
    }
    freePicture(boussole);
}

void Carte::moveLevel(Direction dir) {
    Joueur* joueur = jeu->getJoueur();
    if (!joueur || !jeu->getMonde() || !jeu->isDonjon() || !joueur->getCle(indexDonjon(), 0))
        return;
    avantEtage();
    const int avant = etage;
    if (dir == N)
        etage++;
    else if (dir == S)
        etage--;
    initDonjon();
    if (etage != avant) jeu->son(3);
}

void Carte::draw(SDL_Surface* screen) {
    if (!screen) return;
    blitInside(image, 0, 0, 320, 240, screen, 0, 0);
    Keyboard* k = jeu->getKeyboard();
    if (!k || k->getMode() != 22) return;
    const Table<TeleportCarte>& t = tablesCarte().teleports;
    const int telep = k->getTelep();
    for (int n = 0; n < t.count; n++)
        if (n != telep) jeu->affiche(screen, t[n].numero, t[n].nx, t[n].ny);
    if (telep >= 0 && telep < t.count)
        dessineMarque(screen, kMarqueHeros, t[telep].mx, t[telep].my);
}
