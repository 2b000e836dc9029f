/*
 * Exercises a linked list whose head is an ordinary node that size() leaves out, then a rectangle
 * holder and an actor built on the same list. Ownership is the main concern: elements come from
 * new, and the chain they hang on deletes them. The tests that read the static count of live nodes
 * zero it first, so the order in which tests run does not matter.
 */
#include "Listable.h"
#include "Personnage.h"
#include "ZoneRect.h"

#include <gtest/gtest.h>

namespace {

// Counts live nodes so a test sees every deletion.
struct Node : Listable {
    static int vivants;
    Node() { vivants++; }
    ~Node() override { vivants--; }
};
int Node::vivants = 0;

} // namespace

TEST(Listable, EmptyHead) {
    Node head;
    EXPECT_EQ(head.size(), 0);
    EXPECT_EQ(head.getLast(), nullptr);
    Node* a = new Node;
    head.ajout(a);
    EXPECT_EQ(head.getSuivant(), a);
    EXPECT_EQ(head.getLast(), a);
}

TEST(Listable, AppendedElementsAllHaveListIdOne) {
    Node head;
    for (int i = 0; i < 5; i++) head.ajout(new Node);
    for (Listable* l = head.getSuivant(); l; l = l->getSuivant()) EXPECT_EQ(l->getListId(), 1);
    EXPECT_EQ(head.size(), 5);
}

TEST(Listable, NodesOfTwoListsWithTheSameNumberCompareEqual) {
    Node head1, head2;
    Node* a = new Node;
    Node* b = new Node;
    head1.ajout(a);
    head2.ajout(b);
    // Equality goes by list number, not address: a and b both carry 1 in separate lists, while the
    // head carries a different number.
    EXPECT_TRUE(*a == b);
    EXPECT_FALSE(head1 == a);
}

TEST(Listable, EnleveRemovesOnlyThatNode) {
    Node::vivants = 0;
    {
        // The inner scope ends the head's life before the final count, so b and c must go with it.
        Node head;
        Node* a = new Node;
        Node* b = new Node;
        Node* c = new Node;
        head.ajout(a);
        head.ajout(b);
        head.ajout(c);
        Node stranger;
        head.enleve(&stranger); // not in the chain: nothing happens
        EXPECT_EQ(head.size(), 3);
        // Five nodes are live here; enleve also deletes a, which leaves four.
        head.enleve(a);
        EXPECT_EQ(head.getSuivant(), b);
        EXPECT_EQ(head.size(), 2);
        EXPECT_EQ(Node::vivants, 4); // head, b, c, stranger
        head.enleve(&head);          // the head itself is never removed
        EXPECT_EQ(head.size(), 2);
    }
    EXPECT_EQ(Node::vivants, 0);
}

TEST(Listable, AppendingACarriedChainDeletesIt) {
    Node::vivants = 0;
    Node head;
    Node* a = new Node;
    // Head, a and three followers make 5. Appending a keeps a itself but deletes its followers,
    // leaving 2.
    for (int i = 0; i < 3; i++) a->ajout(new Node);
    EXPECT_EQ(Node::vivants, 5);
    head.ajout(a);
    EXPECT_EQ(Node::vivants, 2);
    EXPECT_EQ(head.getLast(), a);
    EXPECT_EQ(a->getSuivant(), nullptr);
}

TEST(Listable, LongChainDeletesWithoutRecursion) {
    Node::vivants = 0;
    Node* head = new Node;
    Listable* last = head;
    for (int i = 0; i < 1000000; i++) {
        Node* n = new Node;
        last->setSuivant(n); // O(1) append; ajout would walk the chain each time
        last = n;
    }
    // Recursing through a million successors could exhaust the stack, so this passes only if the
    // chain is unwound iteratively.
    delete head;
    EXPECT_EQ(Node::vivants, 0);
}

TEST(ZoneRect, OwnsAndReplacesItsRectangle) {
    ZoneRect z(-3, 4, 16, 8);
    EXPECT_EQ(z.getZone()->x, -3);
    EXPECT_EQ(z.getZone()->h, 8);
    SDL_Rect* r = new SDL_Rect{1, 2, 3, 4};
    // The box takes r over, so the test must not delete it.
    z.setZone(r);
    EXPECT_EQ(z.getZone(), r);
    z.ajout(new ZoneRect(0, 0, 1, 1));
    EXPECT_EQ(z.getSuivant()->getZone()->w, 1);
}

TEST(Personnage, Defaults) {
    Personnage p;
    EXPECT_EQ(p.getDirection(), S);
    EXPECT_EQ(p.getVie(), 1);
    EXPECT_EQ(p.getVieMax(), 1);
    SDL_Rect* z = p.getZoneBase()->getZone();
    EXPECT_EQ(z->x, 0);
    EXPECT_EQ(z->y, 0);
    EXPECT_EQ(z->w, 0);
    EXPECT_EQ(z->h, 0);
}

TEST(Personnage, SaveEmplTwiceKeepsTheFirstSavedPlaceAsOld) {
    struct Probe : Personnage {
        int oldX() const { return oldXDep; }
        int oldY() const { return oldYDep; }
    } p;
    p.setX(10);
    p.setY(20);
    p.setDirection(E);
    p.saveEmpl();
    p.setX(30);
    p.setY(40);
    // The second save moves 10, 20 into the old pair before storing 30, 40.
    p.saveEmpl();
    EXPECT_EQ(p.oldX(), 10);
    EXPECT_EQ(p.oldY(), 20);
    EXPECT_EQ(p.getXDep(), 30);
    EXPECT_EQ(p.getYDep(), 40);
    EXPECT_EQ(p.getDirDep(), E);
}

TEST(Personnage, ActorChainDeletesThroughBase) {
    Listable* head = new Personnage;
    head->ajout(new Personnage);
    head->ajout(new Personnage);
    delete head; // clean under the sanitizers: each node and its box once
}
