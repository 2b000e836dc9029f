#include "Joueur.h"

#include <algorithm>
#include <climits>

// The hero's limits that every program keeps the same: life 6 to 40 half
// hearts at most, magic 32 to 64, money, arrows and bombs within their limits
// of 0 to 999, the pending life and magic added up without overflowing, and
// the semi-saved place restored.

namespace {

int borne(int v, int lo, int hi) {
    return std::max(lo, std::min(v, hi));
}

int sature(long long v) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(v, INT_MAX)));
}

} // namespace

void Joueur::setVieMax(int n) {
    vieMax = borne(n, 6, 40);
}

void Joueur::setMagie(int n) {
    magie = borne(n, 0, magieMax);
}

void Joueur::setMagieMax(int n) {
    magieMax = borne(n, 32, 64);
    setMagie(magieMax);
}

void Joueur::setRubis(int n) {
    rubis = std::min(std::max(n, 0), rubisMax);
}

void Joueur::setFleche(int n) {
    fleche = std::min(std::max(n, 0), flecheMax);
}

void Joueur::setBombe(int n) {
    bombe = std::min(std::max(n, 0), bombeMax);
}

void Joueur::setRubisMax(int n) {
    rubisMax = borne(n, 0, 999);
}

void Joueur::setFlecheMax(int n) {
    flecheMax = borne(n, 0, 999);
}

void Joueur::setBombeMax(int n) {
    bombeMax = borne(n, 0, 999);
}

void Joueur::setBoostVie(int n) {
    boostVie = sature(static_cast<long long>(boostVie) + n);
}

void Joueur::setBoostMagie(int n) {
    boostMagie = sature(static_cast<long long>(boostMagie) + n);
}

void Joueur::restoreSemiEmpl() {
    x = xSemi;
    y = ySemi;
    direction = dirSemi;
}
