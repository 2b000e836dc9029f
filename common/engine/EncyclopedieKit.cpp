#include "Encyclopedie.h"

#include "EncyclopedieTables.h"
#include "Ennemi.h"
#include "FrameTiles.h"
#include "Jeu.h"
#include "Joueur.h"

#include <string>

// The monster book's mechanics, the same in every program: the pages and
// their search (Livre), the backdrop and title, the frames of a page and the
// beaten kinds posed and centred in them, drawn once while the game stands
// still. Each program's Encyclopedie has the members used here (jeu, livre,
// ennemis, imageCadres) and its hooks: pose (tidemere sets a few kinds'
// counters, brenmoor one kind's height) and drawRemplacant (tidemere's last
// boss; brenmoor has none).

namespace {

const int kFinBanniere = 112;

} // namespace

void Encyclopedie::init() {
    fond();
}

void Encyclopedie::setPage(int p) {
    livre.setPage(p);
}

void Encyclopedie::moveL() {
    livre.precedente();
    init();
}

void Encyclopedie::moveR() {
    livre.suivante();
    init();
}

void Encyclopedie::draw(SDL_Surface* screen) {
    livre.draw(screen);
}

bool Encyclopedie::isVide() {
    return livre.isVide();
}

bool Encyclopedie::pageVide(int p) const {
    const Joueur* joueur = jeu->getJoueur();
    if (!joueur) return true;
    for (const CadreEncyclo& c : tablesEncyclopedie().cadres)
        if (c.page == p && joueur->getEnnemi(c.kind)) return false;
    return true;
}

void Encyclopedie::fond() {
    SDL_Surface* image = livre.getImage();
    drawBackdrop(imageCadres, image, kFinBanniere);
    jeu->affiche(image, "MONSTERS " + std::to_string(livre.getPage() + 1), 40, 17);
    placeCadres();
    // Stopped, the creatures hold their pose and do not move.
    jeu->setStop(true);
    ennemis->draw(image);
    drawRemplacant(image);
    jeu->setStop(false);
    delete ennemis;
    ennemis = new Ennemi(jeu, 0, 0, 0, true);
}

void Encyclopedie::placeCadres() {
    for (const CadreEncyclo& c : tablesEncyclopedie().cadres)
        if (c.page == livre.getPage()) cadre(c.x, c.y, c.w, c.h, c.kind);
}

void Encyclopedie::cadre(int x, int y, int w, int h, int kind) {
    drawFrame(imageCadres, livre.getImage(), x, y, w, h);
    const Joueur* joueur = jeu->getJoueur();
    if (!joueur || !joueur->getEnnemi(kind) || kind == tablesEncyclopedie().remplace) return;
    Ennemi* e = new Ennemi(jeu, kind, 0, 0, true);
    pose(e, kind);
    e->setX(jeu->getPhg(0) + x + (w - e->getW()) / 2);
    e->setY(jeu->getPhg(1) + y + (h - e->getH()) / 2);
    ennemis->ajout(e);
}
