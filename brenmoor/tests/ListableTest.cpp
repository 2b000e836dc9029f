/*
 * Checks the linked list's numbering and comparison, and the saved respawn point of a character.
 * The head node holds no entry itself, so walks start at its successor and an empty list has size
 * 0.
 */
#include "Listable.h"
#include "Personnage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Noeud : Listable {};

std::vector<int> numeros(Listable& tete) {
    std::vector<int> v;
    for (Listable* l = tete.getSuivant(); l; l = l->getSuivant())
        v.push_back(l->getListId());
    return v;
}

} // namespace

TEST(Listable, NumbersFollowTheLastNodeAlsoAfterARemoval) {
    Noeud tete;
    EXPECT_EQ(tete.size(), 0);
    Noeud* n[3];
    for (Noeud*& x : n)
        tete.ajout(x = new Noeud);
    EXPECT_EQ(numeros(tete), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tete.size(), 3);
    // Removing number 2 leaves 3 last, so the new node gets 3 + 1 = 4. Taking out n[2], numbered
    // 3, then leaves 4 last, and the next node gets 5.
    tete.enleve(n[1]);
    tete.ajout(new Noeud);
    EXPECT_EQ(numeros(tete), (std::vector<int>{1, 3, 4}));
    tete.enleve(n[2]); // the last one: the next takes the new last's number + 1
    tete.ajout(new Noeud);
    EXPECT_EQ(numeros(tete), (std::vector<int>{1, 4, 5}));
}

// Equality looks at the number, not the address, so it identifies a node only within one list.
TEST(Listable, NodesOfTwoListsWithTheSameNumberCompareEqual) {
    Noeud a, b;
    a.ajout(new Noeud);
    b.ajout(new Noeud);
    b.ajout(new Noeud);
    EXPECT_TRUE(*a.getSuivant() == b.getSuivant());
    EXPECT_FALSE(*a.getSuivant() == b.getSuivant()->getSuivant());
}

TEST(Personnage, SaveEmplMakesTheRespawnPoint) {
    Personnage p;
    p.setX(40);
    p.setY(56);
    p.setDirection(W);
    p.saveEmpl();
    EXPECT_EQ(p.getXDep(), 40);
    EXPECT_EQ(p.getYDep(), 56);
    EXPECT_EQ(p.getDirDep(), W);
}
