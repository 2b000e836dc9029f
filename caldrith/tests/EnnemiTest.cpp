// The enemies: every kind's set-up, how they react to blows, their drops,
// the hens' anger, room re-entry, freezing and the aimed shots.
#include "Ennemi.h"
#include "EnnemiKinds.h"
#include "EnnemiKit.h"
#include "HerosFixture.h"
#include "Objet.h"
#include "Projectile.h"
#include "Snipe.h"
#include "Statut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The catalogue as the game is to set every kind up: kind | life | w x h |
// hit box | mode (speed) | steps | ms | sight | force | knock | freeze |
// sheet | flags | reactions | drops.
const char* const CATALOGUE[] = {
    "1 | 3 | 16 x 26 | 0, 10, 16, 16 | 1 | 1 | 240 | 160 | 2 | 16 | 60 | 0 | - | - | 6, 5, 3",
    "2 | 12 | 21 x 26 | 2, 10, 16, 16 | 1 | 1 | 240 | 300 | 8 | 8 | 30 | 0 | - | - | 2, 3, 7",
    "3 | 2 | 28 x 17 | 0, 1, 28, 16 | 1 | 2 | 240 | 200 | 1 | 16 | 60 | 1 | - | - | 4, 1, 2",
    "4 | 1 | 16 x 17 | 0, 1, 16, 16 | 1 | 2 | 240 | 100 | 1 | 16 | 60 | 1 | - | - | 4, 1, 2",
    "5 | 3 | 16 x 26 | 0, 10, 16, 16 | 1 | 1 | 240 | 200 | 2 | 16 | 60 | 0 | arme | - | 5, 2, 4",
    "6 | 5 | 16 x 37 | 0, 21, 16, 16 | 3 | 9 | 30 | 30 | 2 | 8 | 60 | 1 | - | all 1 | 5, 2, 4",
    "7 | 1 | 16 x 16 | 0, 1, 16, 16 | 1 | 1 | 240 | 100 | 1 | 16 | 60 | 0 | - | - | 4, 1, 2",
    "8 | 4 | 16 x 24 | 0, 8, 16, 16 | 1 | 1 | 240 | 160 | 2 | 16 | 100 | 0 | - | - | 2, 2, 3",
    "9 | 3 | 16 x 24 | 0, 8, 16, 16 | 1 | 1 | 240 | 160 | 2 | 16 | 100 | 0 | - | - | 5, 4, 3",
    "10 | 1 | 16 x 16 | 0, 0, 16, 16 | 2 | 1 | 1240 | 200 | 2 | 0 | 100 | 1 | up | - | 5, 4, 3",
    "11 | 1 | 16 x 21 | 0, 0, 16, 16 | 3 | 2 | 240 | 60 | 2 | 8 | 60 | 1 | - | all 0 | 6, 2, 4",
    "12 | 10 | 17 x 17 | 0, 0, 17, 17 | 1 | 2 | 240 | 150 | 3 | 16 | 30 | 2 | spectre, right | all 1 (step 4) | 2, 7, 4",
    "13 | 5 | 32 x 15 | 7, 0, 18, 15 | 3 | 1 | 150 | 100 | 2 | 16 | 100 | 1 | vol, spectre, up | - | 1, 2, 4",
    "14 | 5 | 41 x 16 | 0, 0, 41, 16 | 1 | 1 | 240 | 160 | 4 | 16 | 100 | 1 | up | - | 6, 5, 3",
    "15 | 10 | 24 x 31 | 4, 15, 16, 16 | 1 | 20 | 120 | 200 | 8 | 16 | 60 | 0 | - | - | 2, 5, 4",
    "16 | 6 | 16 x 24 | 0, 8, 16, 16 | 2 | 9 | 240 | 200 | 5 | 0 | 40 | 0 | - | all 1; 12: 2 | 5, 4, 3",
    "17 | 1 | 16 x 16 | 0, 0, 16, 16 | 6 (2) | 0 | 240 | 0 | 1 | 0 | 0 | 1 | vol | all 0 | 0, 0, 0",
    "18 | 1 | 16 x 14 | 0, 0, 16, 14 | 3 | 1 | 240 | 70 | 1 | 16 | 60 | 1 | vol, spectre, up | - | 4, 1, 2",
    "19 | 8 | 64 x 32 | 0, 0, 64, 32 | 1 | 2 | 240 | 300 | 2 | 4 | 60 | 1 | spectre | - | 0, 0, 0",
    "20 | 1 | 16 x 16 | 0, 0, 16, 16 | 0 | 0 | 240 | 200 | 1 | 0 | 0 | 1 | - | - | 0, 0, 0",
    "21 | 2 | 16 x 15 | 0, 0, 16, 15 | 1 | 1 | 240 | 200 | 2 | 16 | 30 | 2 | nage, right | - | 5, 2, 4",
    "22 | 2 | 16 x 23 | 0, 0, 16, 23 | 1 | 1 | 240 | 200 | 2 | 16 | 30 | 1 | spectre, up | - | 5, 2, 4",
    "23 | 2 | 26 x 17 | 0, 1, 26, 16 | 1 | 1 | 240 | 200 | 2 | 16 | 30 | 1 | up | - | 5, 2, 4",
    "24 | 16 | 32 x 53 | 0, 0, 32, 53 | 1 | 1 | 240 | 300 | 2 | 4 | 60 | 1 | spectre | - | 0, 0, 0",
    "25 | 7 | 28 x 30 | 6, 14, 16, 16 | 1 | 1 | 240 | 160 | 2 | 8 | 100 | 0 | - | - | 2, 3, 4",
    "26 | 2 | 14 x 16 | 0, 0, 14, 16 | 3 | 1 | 240 | 100 | 2 | 16 | 60 | 1 | vol, spectre, up | - | 1, 7, 4",
    "27 | 3 | 16 x 17 | 0, 1, 16, 16 | 1 | 10 | 240 | 300 | 2 | 16 | 60 | 0 | - | - | 5, 7, 6",
    "28 | 16 | 32 x 38 | 8, 22, 16, 16 | 1 | 1 | 240 | 300 | 2 | 4 | 60 | 1 | - | - | 0, 0, 0",
    "29 | 1 | 16 x 26 | 0, 10, 16, 16 | 1 | 1 | 240 | 300 | 4 | 16 | 100 | 0 | - | all 1; 4: 2 | 2, 7, 8",
    "30 | 3 | 16 x 24 | 0, 8, 16, 16 | 2 | 9 | 240 | 200 | 4 | 0 | 40 | 0 | - | all 1; 12: 2 | 2, 4, 7",
    "31 | 16 | 32 x 32 | 0, 0, 32, 32 | 2 | 9 | 120 | 300 | 4 | 0 | 40 | 1 | - | all 1; 12: 2 | 0, 0, 0",
    "32 | 5 | 16 x 23 | 0, 7, 16, 16 | 1 | 2 | 240 | 200 | 4 | 16 | 100 | 1 | - | - | 1, 2, 3",
    "33 | 10 | 22 x 25 | 3, 9, 16, 16 | 1 | 1 | 240 | 300 | 6 | 16 | 100 | 0 | - | - | 2, 7, 5",
    "34 | 15 | 24 x 25 | 4, 9, 16, 16 | 1 | 1 | 240 | 300 | 8 | 8 | 100 | 0 | - | - | 3, 3, 3",
    "35 | 24 | 32 x 32 | 0, 0, 32, 32 | 1 | 2 | 240 | 300 | 8 | 4 | 40 | 1 | spectre | - | 0, 0, 0",
    "36 | 1 | 16 x 16 | 0, 0, 16, 16 | 8 | 9 | 120 | 300 | 0 | 0 | 0 | 1 | up | all 0 | 0, 0, 0",
    "37 | 9 | 16 x 26 | 0, 10, 16, 16 | 1 | 1 | 240 | 160 | 5 | 16 | 60 | 0 | - | - | 6, 5, 3",
    "38 | 15 | 22 x 25 | 3, 9, 16, 16 | 1 | 1 | 240 | 300 | 8 | 16 | 100 | 0 | - | - | 3, 7, 8",
    "39 | 20 | 24 x 25 | 4, 9, 16, 16 | 1 | 1 | 240 | 300 | 10 | 8 | 100 | 0 | - | - | 3, 3, 3",
    "40 | 24 | 54 x 42 | 0, 0, 54, 42 | 1 | 2 | 240 | 300 | 10 | 4 | 100 | 1 | spectre | - | 0, 0, 0",
    "41 | 9 | 16 x 24 | 0, 8, 16, 16 | 1 | 1 | 240 | 300 | 6 | 16 | 30 | 0 | - | - | 2, 7, 8",
    "42 | 3 | 26 x 19 | 0, 0, 26, 19 | 1 | 1 | 240 | 300 | 10 | 16 | 10 | 1 | up | all 1; 4: 2 | 7, 7, 8",
    "43 | 24 | 32 x 32 | 0, 0, 32, 32 | 1 | 2 | 240 | 300 | 10 | 4 | 30 | 0 | spectre | - | 0, 0, 0",
    "44 | 9 | 22 x 26 | 3, 10, 16, 16 | 1 | 1 | 240 | 300 | 8 | 16 | 60 | 0 | arme | - | 2, 5, 4",
    "45 | 30 | 66 x 76 | 0, 0, 66, 76 | 1 | 3 | 240 | 300 | 10 | 4 | 40 | 1 | spectre | - | 0, 0, 0",
    "46 | 10 | 22 x 27 | 3, 11, 16, 16 | 1 | 1 | 240 | 300 | 9 | 16 | 60 | 0 | arme | - | 1, 7, 8",
    "47 | 15 | 22 x 27 | 3, 11, 16, 16 | 1 | 1 | 240 | 300 | 14 | 16 | 60 | 0 | arme | - | 2, 5, 6",
    "48 | 20 | 22 x 27 | 3, 11, 16, 16 | 1 | 1 | 240 | 300 | 19 | 16 | 60 | 0 | arme | - | 3, 4, 4",
    "49 | 1 | 16 x 16 | 0, 0, 16, 16 | 8 | 9 | 120 | 300 | 0 | 0 | 0 | 1 | up | all 0 | 0, 0, 0",
    "50 | 100 | 52 x 36 | 0, 0, 52, 36 | 1 | 1 | 240 | 300 | 20 | 4 | 0 | 0 | spectre | all 1 (step 4) | 0, 0, 0",
    "51 | 1 | 24 x 22 | 0, 0, 24, 22 | 7 | 40 | 120 | 300 | 0 | 0 | 0 | 1 | spectre | all 0 | 0, 0, 0",
    "52 | 100 | 16 x 17 | 0, 1, 16, 16 | 4 | 1 | 240 | 1000 | 1 | 16 | 0 | 2 | - | - | 0, 0, 0",
};

// Splits a row at each separator and trims the spaces around every piece, so "1 | 3 | 16 x 26" cut
// at the bar gives "1", "3" and "16 x 26". Spaces inside a field stay, which the size, mode and
// reaction fields rely on when they are parsed further.
std::vector<std::string> champs(const std::string& ligne, char sep) {
    std::vector<std::string> v;
    std::stringstream s(ligne);
    std::string c;
    while (std::getline(s, c, sep)) {
        const size_t a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
        // A field of spaces alone has no first character to find, so it becomes an empty string.
        // Calling substr with npos as the start would throw instead.
        v.push_back(a == std::string::npos ? "" : c.substr(a, b - a + 1));
    }
    return v;
}

// Builds on champs, so "0, 10, 16, 16" becomes {0, 10, 16, 16}. std::stoi throws on a field
// without a number, so a malformed catalogue row fails its test rather than passing as zero.
std::vector<int> nombres(const std::string& s) {
    std::vector<int> v;
    for (const std::string& c : champs(s, ','))
        v.push_back(std::stoi(c));
    return v;
}

// The enemy last added to the game's enemy list.
Ennemi* dernier(Jeu& jeu) {
    Ennemi* e = jeu.getEnnemi();
    // The walk starts at the list's head, so on a list with nothing added the head itself comes
    // back. Callers use it just after adding an enemy.
    while (e->getSuivant())
        e = e->getSuivant();
    return e;
}

// Relies on new enemies going to the tail of the list: the one just added is found again by
// walking to the end. The pointer stays in the game's list, so no test deletes it.
Ennemi* ajoute(Heros& h, int kind, int x, int y) {
    h.jeu.ajouteEnnemi(kind, x, y, true);
    return dernier(h.jeu);
}

// The head is a placeholder and is not counted: a list of head, A and B gives 2, and a null head
// gives 0. Tests that compare counts before and after an action therefore measure just what was
// added.
int compte(Listable* tete) {
    int n = 0;
    for (Listable* l = tete ? tete->getSuivant() : nullptr; l; l = l->getSuivant())
        n++;
    return n;
}

// The same walk for the other lists. getSuivant gives the base type, hence the cast back to T,
// which holds as long as a list has one element type. With nothing added it returns the head, so
// callers should first know that the list grew or is not empty.
template <class T>
T* dernierDe(T* tete) {
    T* t = tete;
    while (t->getSuivant())
        t = static_cast<T*>(t->getSuivant());
    return t;
}

// All the kinds are added to one game at the same spot, which is harmless here because nothing is
// stepped or drawn: the values read are those set when each enemy is made. SCOPED_TRACE puts the
// catalogue row in every failure message.
TEST(Ennemi, EveryKindIsSetUpAsItsCatalogueRowSays) {
    Heros h;
    // Without this count a row dropped from the catalogue would go unnoticed, since the loop
    // checks just the rows that are present.
    ASSERT_EQ(std::size(CATALOGUE), 52u);
    for (const char* ligne : CATALOGUE) {
        const std::vector<std::string> c = champs(ligne, '|');
        ASSERT_EQ(c.size(), 15u) << ligne;
        const int kind = std::stoi(c[0]);
        Ennemi* e = ajoute(h, kind, 96, 96);
        SCOPED_TRACE(ligne);
        EXPECT_EQ(e->getEnnId(), kind);
        EXPECT_EQ(e->getVieMax(), std::stoi(c[1]));
        EXPECT_EQ(e->getVie(), std::stoi(c[1]));
        // std::stoi skips leading spaces and stops at the first character that is not a digit. "16
        // x 26" is thus cut at the x into "16 " and " 26", which read as 16 and 26 without
        // trimming.
        const size_t xx = c[2].find('x');
        EXPECT_EQ(e->getW(), std::stoi(c[2].substr(0, xx)));
        EXPECT_EQ(e->getH(), std::stoi(c[2].substr(xx + 1)));
        const std::vector<int> hit = nombres(c[3]);
        const SDL_Rect* b = e->getZoneBase()->getZone();
        EXPECT_EQ(std::vector<int>({b->x, b->y, b->w, b->h}), hit);
        EXPECT_EQ(e->getTypeIA(), std::stoi(c[4]));
        // The mode field may carry a speed in brackets: "6 (2)" reads as mode 6 above and speed 2
        // here, because the text after the bracket is "2)". A row without brackets expects speed
        // 1.
        EXPECT_EQ(e->getVitesse(), c[4].find('(') != std::string::npos
                                       ? std::stoi(c[4].substr(c[4].find('(') + 1))
                                       : 1);
        EXPECT_EQ(e->getAnimMax(), std::stoi(c[5]));
        EXPECT_EQ(e->getAnimPeriod(), std::stoi(c[6]));
        EXPECT_EQ(e->getVision(), std::stoi(c[7]));
        EXPECT_EQ(e->getForce(), std::stoi(c[8]));
        EXPECT_EQ(e->getRecul(), std::stoi(c[9]));
        EXPECT_EQ(e->getDureeGel(), std::stoi(c[10]));
        EXPECT_EQ(e->getTypeSprite(), std::stoi(c[11]));
        const std::string& f = c[12];
        // A plain substring search, so the order of the flags in a row does not matter. A new flag
        // word must not contain, or be contained in, another one, or both would match.
        auto a = [&f](const char* mot) { return f.find(mot) != std::string::npos; };
        EXPECT_EQ(e->getVol(), a("vol") ? 1 : 0);
        EXPECT_EQ(e->getNage(), a("nage") ? 1 : 0);
        EXPECT_EQ(e->getSpectre(), a("spectre") ? 1 : 0);
        EXPECT_EQ(e->getHasArme(), a("arme"));
        // A row names a starting direction only when it is not south. West has no word in the
        // catalogue, so a kind that starts facing west would need one added here.
        EXPECT_EQ(e->getDirection(), a("up") ? N : (a("right") ? E : S));
        // Reactions: "-" all hurt; "all r", and "; w: v" for one weapon kind.
        const std::string& r = c[13];
        // A dash stands for reaction 2 to every weapon. Otherwise the digit sits at index 4, just
        // after "all ", so "all 1; 12: 2" gives 1. A note such as "(step 4)" comes after that
        // digit and is not read.
        const int tous = r == "-" ? 2 : r[4] - '0';
        int arme = -1, valeur = 0;
        if (r.find(';') != std::string::npos) {
            const std::string s = r.substr(r.find(';') + 1);
            // For "all 1; 12: 2" the text after the semicolon is " 12: 2", which gives weapon 12
            // and value 2. Rows without an exception keep arme at -1, which matches no weapon
            // index in the loop below. Just one exception per row can be expressed.
            arme = std::stoi(s);
            valeur = std::stoi(s.substr(s.find(':') + 1));
        }
        for (int w = 0; w < Ennemi::NB_EFFETS; w++)
            EXPECT_EQ(e->getEffet(w), w == arme ? valeur : tous) << "weapon " << w;
        const std::vector<int> drops = nombres(c[14]);
        for (int s = 0; s < 3; s++)
            EXPECT_EQ(e->getObjets(s), drops[s]) << "slot " << s;
    }
}

TEST(Ennemi, BossesAndTheBoxesThatAreNotTheWholePicture) {
    Heros h;
    const int BOSSES[] = {19, 24, 28, 31, 35, 40, 43, 45, 50};
    // The count is compared with 1, so a boss number listed twice by mistake would fail as well as
    // a missing one.
    for (int k = 1; k <= 52; k++)
        EXPECT_EQ(ajoute(h, k, 96, 96)->isBoss(), std::count(std::begin(BOSSES), std::end(BOSSES), k) == 1) << k;
    // Boxes are given as x, y, w, h relative to the picture, in list order. The kinds flagged
    // "arme" have a second attack box for the weapon but still one vulnerable box, so their weapon
    // can strike without being a place to hit them. Kind 45 goes further: its vulnerable box is a
    // small patch unlike any of its attack boxes.
    const struct {
        int kind;
        std::vector<std::vector<int>> attaque, vulnerable;
    } cas[] = {
        {1, {{0, 0, 16, 26}}, {{0, 0, 16, 26}}},
        {6, {{0, 5, 16, 32}}, {{0, 5, 16, 32}}},
        {11, {{0, 0, 16, 16}}, {{0, 0, 16, 16}}},
        {13, {{7, 0, 18, 15}}, {{7, 0, 18, 15}}},
        {5, {{0, 0, 16, 26}, {0, 15, 5, 13}}, {{0, 0, 16, 26}}},
        {44, {{0, 0, 22, 26}, {0, 20, 7, 15}}, {{0, 0, 22, 26}}},
        {46, {{0, 0, 22, 27}, {0, 21, 5, 16}}, {{0, 0, 22, 27}}},
        {47, {{0, 0, 22, 27}, {0, 21, 5, 16}}, {{0, 0, 22, 27}}},
        {48, {{0, 0, 22, 27}, {0, 21, 5, 17}}, {{0, 0, 22, 27}}},
        {45, {{0, 0, 66, 64}, {0, 67, 16, 9}, {50, 59, 16, 9}}, {{27, 39, 12, 17}}},
    };
    auto liste = [](ZoneRect* z) {
        std::vector<std::vector<int>> v;
        // Unlike the game's object lists, the first node here is a real box, so the walk includes
        // it. A null list gives an empty vector.
        for (; z; z = z->getSuivant())
            v.push_back({z->getZone()->x, z->getZone()->y, z->getZone()->w, z->getZone()->h});
        return v;
    };
    for (const auto& c : cas) {
        Ennemi* e = ajoute(h, c.kind, 96, 96);
        EXPECT_EQ(liste(e->getZonesAttaque()), c.attaque) << c.kind;
        EXPECT_EQ(liste(e->getZonesVulnerables()), c.vulnerable) << c.kind;
    }
}

TEST(Ennemi, BoxesFollowTheFacingAndTheStep) {
    // Rank -1 selects the base hit box in place of an attack box. It also makes the loop that
    // advances through the attack boxes run zero times, so the base box is left as chosen.
    const int HIT = -1;
    const struct {
        int kind;
        Direction d;
        int anim;
        int rang; // attack box, or HIT
        int x, y, w, h;
    } cas[] = {
        {2, N, 0, 0, 0, 0, 21, 26},     {2, W, 0, 0, 3, 0, 16, 26},
        {5, N, 1, 1, 12, 1, 5, 13},     {5, S, 1, 1, 0, 19, 5, 13},
        {5, W, 1, 1, -9, 19, 13, 5},    {5, E, 1, 1, 12, 19, 13, 5},
        {13, S, 1, 0, 0, 0, 32, 15},    {13, S, 2, 0, 7, 0, 18, 15},
        {15, N, 0, 0, 0, 0, 24, 31},    {15, E, 0, 0, 0, 5, 24, 26},
        {19, S, 2, HIT, 21, 0, 22, 32}, {25, E, 0, 0, 6, 0, 16, 30},
        {34, W, 0, 0, 4, 0, 16, 25},    {44, W, 1, 0, 3, 0, 16, 26},
        {44, W, 1, 1, -7, 16, 15, 7},   {44, N, 1, 1, 15, 1, 7, 15},
        {45, S, 1, 1, 0, 59, 16, 9},    {45, S, 1, 2, 50, 67, 16, 9},
        {45, S, 2, 1, 0, 67, 16, 9},    {46, E, 1, 1, 15, 18, 16, 5},
        {48, S, 1, 1, 0, 21, 5, 17},    {48, W, 1, 1, -10, 18, 17, 5},
        {50, S, 1, 0, 4, 0, 48, 36},    {50, N, 0, 0, 7, 0, 38, 36},
        {50, W, 0, 0, 0, 0, 52, 36}, // sideways it keeps its box
        {1, E, 1, 0, 0, 0, 16, 26},  // a kind without adjustments
    };
    Heros h;
    for (const auto& c : cas) {
        // Each row gets a fresh enemy, so no adjustment from an earlier facing or step can carry
        // over. Facing and step must be set before ajuste, which works the boxes out from both:
        // kind 5's weapon box is 5 by 13 when it faces north and 13 by 5 when it faces west.
        Ennemi* e = ajoute(h, c.kind, 96, 96);
        e->setDirection(c.d);
        e->setAnim(c.anim);
        e->ajuste();
        ZoneRect* z = c.rang == HIT ? e->getZoneBase() : e->getZonesAttaque();
        for (int k = 0; k < c.rang; k++)
            z = z->getSuivant();
        const SDL_Rect* r = z->getZone();
        EXPECT_EQ(std::vector<int>({r->x, r->y, r->w, r->h}), std::vector<int>({c.x, c.y, c.w, c.h}))
            << c.kind << " facing " << c.d << " step " << c.anim << " box " << c.rang;
    }
}

TEST(Ennemi, KindsOutsideTheCatalogueKeepTheDefaultsAndReadNothingOutOfRange) {
    Heros h;
    // 53 is the first number past the catalogue, 99 is well past it and -3 lies below it. The
    // three enemies stay in the list, so the draw at the end of the test goes through them too.
    for (int k : {53, 99, -3}) {
        Ennemi* e = ajoute(h, k, 96, 96);
        EXPECT_EQ(e->getZonesAttaque(), nullptr);
        EXPECT_EQ(e->getVie(), 1);
        EXPECT_EQ(e->getEffet(0), 2);
        EXPECT_EQ(e->getObjets(0), 0);
    }
    Ennemi* e = ajoute(h, 1, 96, 96);
    // A weapon in range reads 2 for this kind, and its three drop slots hold 6, 5 and 3. The zeros
    // therefore come from the range check and not from a stored value.
    EXPECT_EQ(e->getEffet(-1), 0);
    EXPECT_EQ(e->getEffet(Ennemi::NB_EFFETS), 0);
    EXPECT_EQ(e->getObjets(3), 0);
    h.jeu.getEnnemi()->draw(h.ecran); // drawing them reads no table out of range
}

TEST(Ennemi, SwordAndArrowProofKindsYieldToTheLegendarySwordAndSilverArrowsAtSetUp) {
    const struct {
        int epee, arc;
        int epeeAttendu, flecheAttendu;
    } cas[] = {{1, 0, 1, 1}, {5, 0, 2, 1}, {1, 5, 1, 2}, {5, 5, 2, 2}};
    for (int kind : {12, 50})
        for (const auto& c : cas) {
            // A new game for each case, because sword and bow levels belong to the hero and would
            // carry into the next row.
            Heros h;
            Ennemi* e = ajoute(h, kind, 96, 96);
            h.heros()->setEpee(c.epee);
            if (c.arc) h.heros()->trouveObjet(0, c.arc);
            EXPECT_EQ(e->getEffet(0), 1) << "set up before the upgrade";
            // Reactions are worked out at set-up and then kept, so the upgrade shows only after
            // init runs again. Level 5 of the sword turns weapon kinds 0 and 1 from 1 to 2, level
            // 5 of the bow does so for kind 2, and kind 3 stays at 1 in all four cases.
            e->init(); // the next room entry
            EXPECT_EQ(e->getEffet(0), c.epeeAttendu) << kind << " " << c.epee;
            EXPECT_EQ(e->getEffet(1), c.epeeAttendu) << kind << " " << c.epee;
            EXPECT_EQ(e->getEffet(2), c.flecheAttendu) << kind << " " << c.arc;
            EXPECT_EQ(e->getEffet(3), 1);
        }
}

TEST(Ennemi, AWaitingEnemyWokenByTheHeroChasesAndChangesItsReactions) {
    const struct {
        int kind;
        int vision;           // after waking
        int reveil, marteau;  // weapon kinds 0 to 11 but the hammer, and the hammer
        int avant;            // weapon kinds 12 to 15, kept
    } cas[] = {
        {6, 30 + 130, 2, 2, 1},
        {11, 60 + 130, 1, 2, 0},
        {13, 100, 2, 2, 2}, // keeps its sight
    };
    for (const auto& c : cas) {
        Heros h;
        Ennemi* e = ajoute(h, c.kind, 600, 400);
        e->attend(); // the hero far away: it waits
        EXPECT_EQ(e->getTypeIA(), 3) << c.kind;
        // One past the last step marks the waiting pose. Waking puts the step back to 0, which is
        // checked below.
        EXPECT_EQ(e->getAnim(), e->getAnimMax() + 1);
        // Twenty pixels above is inside the shortest sight in the table, which is 30 for kind 6.
        // Waking then widens that sight by 130, to 160, so the hero does not escape it by stepping
        // back.
        h.place(e->getX(), e->getY() - 20);
        e->attend();
        EXPECT_EQ(e->getTypeIA(), 1) << c.kind;
        EXPECT_EQ(e->getAnim(), 0);
        EXPECT_EQ(e->getVision(), c.vision) << c.kind;
        // Waking rewrites weapon kinds 0 to 11 and leaves 12 to 15 as set-up made them. Kind 11
        // shows the split best: it starts at 0 throughout, then reads 1 for the first twelve, 2
        // for the hammer and still 0 for the last four.
        for (int w = 0; w < 16; w++)
            EXPECT_EQ(e->getEffet(w), w == 8 ? c.marteau : (w < 12 ? c.reveil : c.avant))
                << c.kind << " weapon " << w;
    }
}

TEST(Ennemi, ShotTurretsAreHurtOnlyByShotsSentBack) {
    for (int kind : {16, 30, 31}) {
        Heros h;
        Ennemi* e = ajoute(h, kind, 96, 96);
        const int vie = e->getVie(), x = e->getX(), y = e->getY();
        for (int w : {0, 1, 2, 4, 5, 8})
            EXPECT_TRUE(h.jeu.tueEnnemi(100, 110, w, 3, S)) << kind << " " << w;
        EXPECT_EQ(e->getVie(), vie) << kind;
        EXPECT_EQ(e->getX(), x); // pushed, but their knock-back is 0
        EXPECT_EQ(e->getY(), y);
        // Clears any stun left by the earlier blows, so that the shot's 2 points are counted in
        // full.
        e->setInvincible(0);
        EXPECT_TRUE(h.jeu.tueEnnemi(100, 110, ARME_RENVOI, 2, S));
        EXPECT_EQ(e->getVie(), vie - 2) << kind;
    }
}

TEST(Ennemi, ABlowHurtsPushesAndStunsThenKillsWithSmokeAndTheEncyclopediaEntry) {
    Heros h;
    h.place(400, 300);
    Ennemi* e = ajoute(h, 1, 96, 96); // life 3
    // The vulnerable box starts at x = 96, so a blow at 95 misses by one pixel. The next one, at
    // (100, 110), falls inside the box of 16 by 26.
    EXPECT_FALSE(h.jeu.tueEnnemi(95, 110, ARME_EPEE, 1, E)); // beside it
    EXPECT_TRUE(h.jeu.tueEnnemi(100, 110, ARME_EPEE, 1, E));
    EXPECT_EQ(e->getVie(), 2);
    // The push is the kind's knock-back of 16 in the direction of the blow. Later blows must be
    // aimed from getX, since the enemy has left its starting place.
    EXPECT_EQ(e->getX(), 96 + 16);
    EXPECT_EQ(e->getInvincible(), 1);
    EXPECT_EQ(h.dernierSon(), 7);
    // Stunned: the next blow lands and pushes, but does not hurt.
    EXPECT_TRUE(h.jeu.tueEnnemi(120, 110, ARME_EPEE, 1, E));
    EXPECT_EQ(e->getVie(), 2);
    e->setInvincible(0);
    EXPECT_TRUE(h.jeu.tueEnnemi(e->getX() + 4, 110, ARME_EPEE, 2, E));
    EXPECT_EQ(e->getVie(), 0);
    EXPECT_EQ(h.dernierSon(), 8);
    EXPECT_EQ(h.heros()->getEnnemi(1), 1);
    Projectile* p = dernierDe(h.jeu.getProjectile());
    EXPECT_EQ(p->getType(), 15);
    // The smoke is placed from the enemy's position after the last push: half its 16 by 26
    // picture, which is 8 and 13, less 14 on both axes.
    EXPECT_EQ(p->getX(), e->getX() + 8 - 14);
    EXPECT_EQ(p->getY(), e->getY() + 13 - 14);
    // Dead, it is struck no more.
    EXPECT_FALSE(h.jeu.tueEnnemi(e->getX() + 4, 110, ARME_EPEE, 2, E));
}

TEST(Ennemi, ACrushingBlockStrikesTheHitBoxAndHurtsEvenAStunnedEnemy) {
    Heros h;
    h.place(600, 440);
    Ennemi* e = ajoute(h, 45, 96, 96); // vulnerable only at (27, 39, 12, 17)
    // Measured from the enemy, this point is at (5, 5), inside its picture but far from the
    // vulnerable patch that starts at (27, 39). The sword misses, while the block at the same
    // point lands because it is tested against the hit box.
    EXPECT_FALSE(h.jeu.tueEnnemi(101, 101, ARME_EPEE, 5, S));
    e->setInvincible(2);
    EXPECT_TRUE(h.jeu.tueEnnemi(101, 101, ARME_BLOC, 10, S));
    // Started at 30 and lost 10 in spite of the stun. The sword blow that follows is aimed at (30,
    // 40), inside the patch, so it does land; only the stun keeps life at 20.
    EXPECT_EQ(e->getVie(), 20);
    EXPECT_TRUE(h.jeu.tueEnnemi(96 + 30, 96 + 40, ARME_EPEE, 5, S));
    EXPECT_EQ(e->getVie(), 20) << "stunned, the sword does not hurt";
}

TEST(Ennemi, AnImmuneEnemyStopsTheBlowUnharmed) {
    Heros h;
    Ennemi* e = ajoute(h, 36, 96, 96);
    // The blade covers x 90 to 110 and y 100 to 104 and so overlaps the enemy at 96. Reaction 0
    // still reports contact, but it leaves life, stun and position alone.
    EXPECT_TRUE(h.jeu.testEpee(90, 100, 20, 4, ARME_EPEE, 5, E));
    EXPECT_EQ(e->getVie(), 1);
    EXPECT_EQ(e->getInvincible(), 0);
    EXPECT_EQ(e->getX(), 96);
}

TEST(Ennemi, IceFreezesFireThawsAndTheFreezeEndsOnTheEnemysOwnClock) {
    Heros h;
    h.place(600, 440); // out of its sight
    Ennemi* e = ajoute(h, 8, 96, 96); // freeze 100 at 240 ms: 100 x 40 / 240 = 16
    e->setAnim(0);
    h.jeu.tueEnnemi(100, 110, ARME_GLACE, 1, S);
    EXPECT_EQ(e->getGel(), 1);
    e->setInvincible(0);
    int pas = 0;
    while (e->getGel() && pas < 100) {
        // One millisecond more than the kind's period of 240, so each pass gives exactly one step
        // of the enemy's own clock.
        fakeClock().advance(241);
        h.jeu.getEnnemi()->draw(h.ecran);
        pas++;
    }
    // The length is an integer division: 4000 / 240 is 16. The counter starts at 1 when the ice
    // strikes, so fifteen steps take it to 16, where it goes back to 0.
    EXPECT_EQ(pas, 15); // 1 to 16, then thawed
    EXPECT_EQ(e->getAnim(), 0) << "it did not animate while frozen";
    e->gele();
    // The ice blow pushed the enemy 16 pixels south, so the fire is aimed 16 lower to meet it. Its
    // force is 0: thawing does not depend on damage.
    h.jeu.tueEnnemi(100, 110 + 16, ARME_FEU, 0, S); // fire thaws at once
    EXPECT_EQ(e->getGel(), 0);
}

TEST(Ennemi, AFreezeOfLengthZeroThawsOnTheNextStep) {
    Heros h;
    h.place(600, 440);
    Ennemi* e = ajoute(h, 52, 96, 96);
    ASSERT_EQ(e->getDureeGel(), 0);
    e->gele();
    // The same sum with a freeze of 0 gives a length of 0. The first step must still end the
    // freeze; a test for equality with the length alone would never be met by a counter that
    // starts at 1.
    fakeClock().advance(241);
    h.jeu.getEnnemi()->draw(h.ecran);
    EXPECT_EQ(e->getGel(), 0);
}

TEST(Ennemi, TheThirdHitOnAHenAngersEveryHen) {
    Heros h;
    Ennemi* a = ajoute(h, 52, 96, 96);
    Ennemi* b = ajoute(h, 52, 300, 96);
    Ennemi* autre = ajoute(h, 1, 300, 300);
    for (int coup = 1; coup <= 2; coup++) {
        // Hits are counted by setVie when life goes down, not by the code that strikes. Lowering
        // life directly is therefore enough to provoke the hens, and the other hen keeps mode 4
        // until the third hit.
        a->setVie(a->getVie() - 1);
        EXPECT_EQ(a->getSpecial1(), coup);
        EXPECT_EQ(b->getTypeIA(), 4);
    }
    a->setVie(a->getVie() - 1);
    // The hen that was never touched changes exactly as the struck one does: chase mode, speed 2,
    // steps of 120 ms instead of 240, and reaction 0 to all sixteen weapons.
    for (Ennemi* p : {a, b}) {
        EXPECT_EQ(p->getSpecial1(), 3);
        EXPECT_EQ(p->getTypeIA(), 1);
        EXPECT_EQ(p->getVitesse(), 2);
        EXPECT_EQ(p->getAnimPeriod(), 120);
        for (int w = 0; w < 16; w++)
            EXPECT_EQ(p->getEffet(w), 0);
    }
    EXPECT_EQ(a->getVie(), 97);
    EXPECT_EQ(autre->getTypeIA(), 1);
    EXPECT_EQ(autre->getEffet(0), 2);
    a->setVie(50); // further hits count no more
    EXPECT_EQ(a->getSpecial1(), 3);
}

TEST(Ennemi, OnlyAnAngryHenHurtsOnContact) {
    Heros h;
    h.heros()->setVie(6);
    Ennemi* p = ajoute(h, 52, 160, 168);
    p->IA();
    EXPECT_EQ(h.heros()->getVie(), 6);
    // Angers the hens without any blow, so the two calls to IA differ only in the hen's mood. The
    // first must leave life at 6.
    h.jeu.poule();
    p->IA();
    EXPECT_LT(h.heros()->getVie(), 6);
}

TEST(Ennemi, ReEnteringARoomRestoresOrdinaryEnemiesButNotBosses) {
    Heros h;
    h.place(600, 440);
    Ennemi* e = ajoute(h, 2, 96, 96);
    Ennemi* mort = ajoute(h, 3, 200, 96);
    Ennemi* boss = ajoute(h, 19, 96, 200);
    Ennemi* commutateur = ajoute(h, 20, 300, 300);
    e->setX(150);
    e->setVie(3);
    mort->setVie(0);
    boss->setVie(2);
    h.jeu.permuteBloc(1);
    // Stands for coming back into the room. The enemy moved to 150 with 3 life returns to 96 with
    // 12, and the dead one is alive again with 2, whereas the boss keeps the wounds it had.
    h.jeu.replace();
    EXPECT_EQ(e->getX(), 96);
    EXPECT_EQ(e->getVie(), 12);
    EXPECT_EQ(mort->getVie(), 2);
    EXPECT_EQ(boss->getVie(), 2);
    EXPECT_EQ(commutateur->getSpecial1(), 1) << "the switch keeps its colour";
}

TEST(Ennemi, TheColourSwitchesTakeTheBlocksState) {
    Heros h;
    Ennemi* a = ajoute(h, 20, 96, 96);
    Ennemi* b = ajoute(h, 20, 200, 96);
    Ennemi* autre = ajoute(h, 1, 300, 96);
    h.jeu.permuteBloc(1);
    EXPECT_EQ(a->getSpecial1(), 1);
    EXPECT_EQ(b->getSpecial1(), 1);
    EXPECT_EQ(autre->getSpecial1(), 0);
    // Struck, the switch takes no damage.
    EXPECT_TRUE(h.jeu.tueEnnemi(100, 100, ARME_EPEE, 3, S));
    EXPECT_EQ(a->getVie(), 1);
}

TEST(Ennemi, DropsFollowTheRollTheSlotsAndWhatServesTheHero) {
    const struct {
        int r, slot;
    } tirages[] = {{0, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}, {8, 2}, {9, -1}, {11, -1}, {12, -1}, {-1, -1}};
    for (const auto& t : tirages)
        EXPECT_EQ(slotTirage(t.r), t.slot) << t.r;

    Heros h;
    Joueur* j = h.heros();
    j->setVie(j->getVieMax());
    EXPECT_FALSE(dropUtile(*j, 4)) << "full life: no heart";
    j->setVie(1);
    EXPECT_TRUE(dropUtile(*j, 4));
    EXPECT_FALSE(dropUtile(*j, 5)) << "no bow";
    j->trouveObjet(0, 1);
    // The expectation is read from the hero's own counts rather than fixed, because what matters
    // is whether he still has room for arrows once he owns the bow.
    EXPECT_EQ(dropUtile(*j, 5), j->getFleche() < j->getFlecheMax());
    EXPECT_FALSE(dropUtile(*j, 7)) << "no lantern";
    EXPECT_TRUE(dropUtile(*j, 13));
}

TEST(Ennemi, ABossLeavesItsZonesReward) {
    const struct {
        int zone;
        int objet; // 0 none
    } cas[] = {{12, 11}, {18, 11}, {19, 0}, {20, 14}};
    for (const auto& c : cas) {
        Heros h;
        h.jeu.setZone(c.zone);
        // Raised first, so that finding it lowered at the end proves that donneObjet did it. This
        // holds even in zone 19, where the boss leaves no object.
        h.jeu.getStatut()->setJauge(true);
        Ennemi* e = ajoute(h, 24, 96, 96);
        const int avant = compte(h.jeu.getObjets()); // the home's own
        h.jeu.donneObjet(e);
        EXPECT_EQ(compte(h.jeu.getObjets()) - avant, c.objet ? 1 : 0) << c.zone;
        if (c.objet) {
            Objet* o = dernierDe(h.jeu.getObjets());
            EXPECT_EQ(o->getType(), c.objet);
            // Kind 24 is 32 by 53, so its middle is at 16 and, by integer division, 26. The object
            // is placed 8 up and left of that point.
            EXPECT_EQ(o->getX(), 96 + 16 - 8);
            EXPECT_EQ(o->getY(), 96 + 26 - 8);
        }
        EXPECT_FALSE(h.jeu.getStatut()->getJauge());
    }
}

TEST(Ennemi, OrdinaryDropsComeFromTheSlotsAndOnlyWhenTheyServe) {
    Heros h;
    h.heros()->setVie(1);
    Ennemi* e = ajoute(h, 7, 96, 96); // drops 4, 1, 2
    // With the purse full, drops 1 and 2 serve no purpose, and life at 1 makes the heart useful.
    // Only slot 0 can then leave something.
    h.heros()->setRubis(h.heros()->getRubisMax()); // money serves not
    int coeurs = 0, autres = 0;
    for (int n = 0; n < 200; n++) {
        // A fixed seed per round makes the 200 rolls the same on every run. Slot 0 takes 4 rolls
        // in 12, so about 67 hearts are expected, and the bound of 40 leaves a wide margin.
        seedRandom(n);
        const int avant = compte(h.jeu.getObjets());
        h.jeu.donneObjet(e);
        // The last object is read only if the count went up. Otherwise the type of an older drop
        // would be counted again.
        if (compte(h.jeu.getObjets()) == avant) continue;
        const int t = dernierDe(h.jeu.getObjets())->getType();
        (t == 4 ? coeurs : autres)++;
    }
    EXPECT_GT(coeurs, 40);
    EXPECT_EQ(autres, 0);
}

TEST(Ennemi, PushedWhollyOverAHoleOrDeepWaterItDies) {
    const struct {
        int mur;
        int kind;
        int vie;
        int projectile;
    } cas[] = {
        {-1, 1, 0, 15},  // a hole: the fall and its puff
        {12, 1, 0, 8},   // deep water: the splash
        {-1, 13, 5, 0},  // a flier stays
        {12, 21, 2, 0},  // a swimmer stays
        {0, 1, 3, 0},    // floor
    };
    for (const auto& c : cas) {
        Heros h;
        h.place(600, 440);
        // Fills an 8 by 8 block of wall cells, 12 to 19 on both axes, as cells are 8 pixels wide.
        // The enemy at 100 is pushed 16 to 116, and its hit box still ends at 132, before the
        // block's edge at 160, so it lies wholly over the hole or water.
        for (int x = 96; x < 160; x += 8)
            for (int y = 96; y < 160; y += 8)
                h.monde()->setMurs(x / 8, y / 8, c.mur);
        Ennemi* e = ajoute(h, c.kind, 100, 100);
        e->pousse(E);
        EXPECT_EQ(e->getVie(), c.vie) << c.kind << " " << c.mur;
        const int n = compte(h.jeu.getProjectile());
        // With no projectile the list holds its head alone, whose type would mean nothing, so 0 is
        // used for "none".
        EXPECT_EQ(n ? dernierDe(h.jeu.getProjectile())->getType() : 0, c.projectile) << c.kind;
    }
}

TEST(Ennemi, AnEnemyOutsideTheRoomNeitherActsNorAnimates) {
    Heros h;
    // The room's left edge. At 40 pixels to its left, an enemy 16 wide is entirely outside; the
    // other stands the same distance inside and serves as the control.
    const int gauche = h.monde()->regionValue(0);
    Ennemi* dehors = ajoute(h, 1, gauche - 40, 150);
    Ennemi* dedans = ajoute(h, 1, gauche + 40, 150);
    // Longer than the period of 240 ms, so an enemy that is allowed to animate moves on by one
    // step in this single draw.
    fakeClock().advance(300);
    h.jeu.getEnnemi()->draw(h.ecran);
    EXPECT_EQ(dehors->getAnim(), 0);
    EXPECT_EQ(dehors->getX(), gauche - 40);
    EXPECT_EQ(dedans->getAnim(), 1);
    EXPECT_NE(dedans->getX(), gauche + 40);
}

TEST(Ennemi, AChaserStepsTowardTheHeroAndFacesHim) {
    Heros h;
    h.place(160, 100);
    Ennemi* e = ajoute(h, 1, 100, 100); // hit box centre x 108, bottom 126
    h.jeu.getEnnemi()->draw(h.ecran);
    EXPECT_EQ(e->getX(), 101);
    // The hero's feet are level with the box's bottom, 126, when he stands at y = 102. At 100 they
    // are 2 higher, so the enemy also goes up one pixel. The wider gap is sideways, and it faces
    // east.
    EXPECT_EQ(e->getY(), 99);
    EXPECT_EQ(e->getDirection(), E);
}

TEST(Ennemi, TurretsFireTheirShotKindFromTheirCentreWhenTheHeroIsInSight) {
    const struct {
        int kind;
        int shot, son, bas;
    } cas[] = {{10, 1, 35, 0}, {36, 1, 35, 0}, {49, 8, 35, 0}, {31, 5, 35, 16}};
    for (const auto& c : cas) {
        Heros h;
        h.place(600, 440);
        Ennemi* e = ajoute(h, c.kind, 96, 96);
        // With the hero at (600, 440), beyond the kind's sight, the call must add nothing. The
        // same call is repeated after he has come near.
        e->snipe();
        EXPECT_EQ(compte(h.jeu.getSnipe()), 0) << "out of sight " << c.kind;
        h.place(140, 140);
        const int avant = compte(h.jeu.getSnipe());
        e->snipe();
        ASSERT_EQ(compte(h.jeu.getSnipe()), avant + 1) << c.kind;
        Snipe* s = dernierDe(h.jeu.getSnipe());
        EXPECT_EQ(s->getType(), c.shot);
        EXPECT_EQ(s->getX(), 96 + e->getW() / 2);
        // Kind 31 fires 16 below its centre: a 32 by 32 picture at 96 gives a shot at (112, 128).
        // The other kinds have no offset.
        EXPECT_EQ(s->getY(), 96 + e->getH() / 2 + c.bas);
        EXPECT_EQ(h.dernierSon(), c.son);
    }
}

TEST(Ennemi, TheCannonBossFiresOneHeavyShotThenAsManyVolleysAsItsHits) {
    Heros h;
    h.place(140, 140);
    Ennemi* e = ajoute(h, 31, 96, 96);
    std::vector<int> tirs;
    // Reads the type of the newest shot after each call, which is right only while every call
    // fires. The hero was placed in sight above for that reason.
    auto tire = [&](int n) {
        for (int k = 0; k < n; k++) {
            e->snipe();
            tirs.push_back(dernierDe(h.jeu.getSnipe())->getType());
        }
    };
    tire(1);
    e->setVie(e->getVie() - 2); // first hit
    tire(3);
    e->setVie(e->getVie() - 2); // second hit
    tire(4);
    // Before any hit there is a single 5. After one hit the round is 7, 6, 5, and after two it is
    // 7, 6, 6, 5, so the number of 6s follows the hits taken. These are counted when setVie lowers
    // life, as with the hens.
    EXPECT_EQ(tirs, std::vector<int>({5, 7, 6, 5, 7, 6, 6, 5}));
}

// Whole game frames of the zone: the lists' steps, the hero's and the traps'.
void partie(Heros& h, int frames = 1, int ms = 20) {
    for (int i = 0; i < frames; i++) {
        // The clock moves before the frame is drawn, so the steps made in that frame already see
        // the new time. At the default of 20 ms, a kind with a period of 240 needs about a dozen
        // frames to change step.
        fakeClock().advance(ms);
        h.jeu.draw(h.ecran);
    }
}

TEST(Ennemi, AChaserIsStoppedByABlockACharacterOrAnotherEnemy) {
    enum Obstacle { RIEN, BLOC, PNJ, AUTRE };
    const struct {
        Obstacle o;
        int x;
    } cas[] = {{RIEN, 101}, {BLOC, 100}, {PNJ, 100}, {AUTRE, 100}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.o);
        Heros h;
        h.place(200, 102); // feet level with its hit box's bottom: it only steps right
        Ennemi* e = ajoute(h, 1, 100, 100); // hit box (100, 110, 16, 16)
        // The hit box ends at x = 116, exactly where the obstacle begins. They touch without
        // overlapping, so a single pixel to the right is already refused.
        if (c.o == BLOC) h.jeu.ajouteCaisse(4, 116, 110);
        if (c.o == PNJ) h.jeu.ajoutePnj(1, 116, 100, 0);
        // Kind 7's hit box starts one pixel below its top, so y = 109 puts that box at 110, level
        // with the chaser's.
        if (c.o == AUTRE) ajoute(h, 7, 116, 109);
        e->bouge();
        EXPECT_EQ(e->getX(), c.x);
        EXPECT_EQ(e->getY(), 100);
    }
}

// The shot a turret fires at the hero, turned by his sword, flies back and
// is the one blow that hurts it.
TEST(Ennemi, ATurretsOwnShotSentBackByTheSwordHurtsIt) {
    for (int kind : {16, 30, 31}) {
        SCOPED_TRACE(kind);
        Heros h;
        h.heros()->setEpee(3);
        Ennemi* e = ajoute(h, kind, 96, 96);
        // Centres the hero under the turret: for a picture 16 wide this gives x = 96. Facing
        // north, he can send the shot straight back up.
        h.place(96 + e->getW() / 2 - 8, 230, N);
        const int vie = e->getVie();
        Snipe* s = nullptr;
        for (int f = 0; f < 600 && !s; f++) {
            partie(h);
            for (Snipe* t = h.jeu.getSnipe()->getSuivant(); t; t = t->getSuivant())
                if (t->getVie() > 0 && t->getY() > e->getY() + e->getH() + 12) s = t;
        }
        ASSERT_NE(s, nullptr) << "no shot came";
        ASSERT_TRUE(h.jeu.testEpee(s->getX(), s->getY(), 1, 1, ARME_EPEE, 1, N));
        ASSERT_TRUE(s->isRenvoye());
        // The frame limit keeps a shot that misses from looping for ever; the check below then
        // fails instead.
        for (int f = 0; f < 200 && e->getVie() == vie; f++)
            partie(h);
        EXPECT_LT(e->getVie(), vie);
    }
}

TEST(Ennemi, TheFallingTrapLandsOnTheHeroAndCarriesHimBackToTheZonesEntry) {
    Heros h;
    h.place(200, 200);
    // Records (200, 200) as the place to return to. The hero then walks away, so that the
    // transition's target cannot be mistaken for where he was caught.
    h.heros()->saveEmpl();
    h.place(300, 150);
    const int vie = h.heros()->getVie();
    h.jeu.ajoutePiege(51, 96, 96, true);
    Ennemi* t = dernierDe(h.jeu.getPiege());
    for (int f = 0; f < 800 && !h.jeu.getTransition(); f++)
        partie(h);
    ASSERT_TRUE(h.jeu.getTransition());
    // The trap is 24 wide and stops 4 pixels left of the hero's x, which centres it on a hero 16
    // wide.
    EXPECT_EQ(t->getX(), 300 - 4);
    EXPECT_EQ(t->getY(), 150);
    EXPECT_EQ(h.jeu.getNewZone(), h.jeu.getZone());
    EXPECT_EQ(h.jeu.getNewX(), 200);
    EXPECT_EQ(h.jeu.getNewY(), 200);
    EXPECT_EQ(h.heros()->getVie(), vie) << "it carries, it does not hurt";
    EXPECT_EQ(h.dernierSon(), 5);
}

TEST(Ennemi, AStruckDownEnemysDropIsTakenByTheHero) {
    Heros h;
    h.place(400, 300);
    Joueur* j = h.heros();
    j->setVie(2);
    j->setBoostVie(-j->getBoostVie());
    Ennemi* e = ajoute(h, 7, 96, 96); // life 1, drops 4, 1, 2
    int graine = 0;
    // Looks for the first seed whose roll out of 12 lands on slot 0, the heart. The roll made
    // while looking has used up that number, so the generator is seeded again below. The drop must
    // be the first random draw of the kill for this to hold.
    for (seedRandom(graine); slotTirage(randomScaled(12)) != 0; seedRandom(++graine)) {
    }
    seedRandom(graine);
    const int avant = compte(h.jeu.getObjets());
    ASSERT_TRUE(h.jeu.tueEnnemi(100, 100, ARME_EPEE, 1, S));
    ASSERT_EQ(e->getVie(), 0);
    ASSERT_EQ(compte(h.jeu.getObjets()), avant + 1);
    Objet* o = dernierDe(h.jeu.getObjets());
    EXPECT_EQ(o->getType(), 4);
    // He starts 24 pixels to the right of the heart and walks left into it, so it is taken by
    // contact during real frames and not by a direct call.
    h.place(o->getX() + 24, o->getY() - 8, W);
    for (int f = 0; f < 30 && o->getVie() > 0; f++)
        h.frame({SDLK_LEFT});
    EXPECT_EQ(o->getVie(), 0);
    EXPECT_EQ(j->getVie() + j->getBoostVie(), 4) << "the heart's refill of 2, paid or due";
}

// Struck by the hero's sword, one hen after another: the third blow that
// lands angers every hen, which then chases fast, cannot be hurt and hurts.
TEST(Ennemi, ThreeSwordBlowsOnAHenSetEveryHenOnTheHero) {
    Heros h;
    h.place(400, 300);
    h.heros()->setVie(6);
    Ennemi* a = ajoute(h, 52, 96, 96);
    Ennemi* b = ajoute(h, 52, 160, 300);
    for (int coup = 0; coup < 3; coup++) {
        // Without this the second and third blows would find the hen stunned and land without
        // taking life, and the count would stay at one. The aim follows getX because each blow
        // pushes her.
        a->setInvincible(0);
        ASSERT_TRUE(h.jeu.tueEnnemi(a->getX() + 8, a->getY() + 8, ARME_EPEE, 1, E));
    }
    EXPECT_EQ(a->getVie(), 97);
    EXPECT_EQ(b->getSpecial1(), 3);
    a->setInvincible(0);
    h.jeu.tueEnnemi(a->getX() + 8, a->getY() + 8, ARME_EPEE, 1, E);
    EXPECT_EQ(a->getVie(), 97) << "angry, it is no longer hurt";
    const int x = b->getX();
    partie(h);
    EXPECT_EQ(b->getX(), x + 2) << "two steps a frame toward the hero";
    // The hen starts 240 pixels from the hero and covers 2 a frame, so about 120 frames bring her
    // to him. The limit of 200 leaves room for the contact.
    for (int f = 0; f < 200 && h.heros()->getVie() == 6; f++)
        partie(h);
    EXPECT_LT(h.heros()->getVie(), 6);
}

// The boss's own step feeds the gauge that the boss room shows, wherever
// the boss stands.
TEST(Ennemi, ABossFeedsTheStatusGaugeThatSlidesIn) {
    Heros h;
    h.place(600, 440);
    Statut* st = h.jeu.getStatut();
    st->setJauge(true);
    // The resting position is read rather than written as a number, so the test fixes only the
    // movement: one pixel a frame in while the gauge is on, one back out when it is off.
    const int cache = st->getPosJauge();
    Ennemi* boss = ajoute(h, 24, 2000, 2000); // outside the room
    boss->setVie(10);
    partie(h, 5);
    EXPECT_EQ(st->getPosJauge(), cache - 5);
    st->setJauge(false);
    partie(h);
    EXPECT_EQ(st->getPosJauge(), cache - 4);
}

}  // namespace
