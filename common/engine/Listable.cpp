/*
 * Keeps a chain in which each node owns the ones after it, so deleting a head frees the whole
 * list. Appending, removing and counting walk from the node they are called on, in linear time.
 */
#include "Listable.h"

#include "Programme.h"

Listable::Listable() : suivant(nullptr), listId(0) {}

Listable::~Listable() {
    // Delete the chain in a loop: a nested delete per node would overflow the
    // stack on long lists.
    Listable* l = suivant;
    // Cleared first, so each node deleted below has no chain left to recurse into.
    suivant = nullptr;
    while (l) {
        Listable* next = l->suivant;
        l->suivant = nullptr;
        delete l;
        l = next;
    }
}

void Listable::ajout(Listable* l) {
    if (!l || l == this) return;
    Listable* last = this;
    while (last->suivant) last = last->suivant;
    last->suivant = l;
    // From a head numbered 0, three appends give 1, 2, 3 when counting from the last node,
    // otherwise 1, 1, 1.
    l->listId = (kNumeroteDepuisDernier ? last->listId : listId) + 1;
    Listable* carried = l->suivant;
    l->suivant = nullptr;
    delete carried;
}

void Listable::enleve(Listable* l) {
    if (!l) return;
    for (Listable* prev = this; prev->suivant; prev = prev->suivant) {
        if (prev->suivant == l) {
            prev->suivant = l->suivant;
            // Without this the destructor would delete the rest of the list too.
            l->suivant = nullptr;
            delete l;
            return;
        }
    }
}

int Listable::size() {
    int n = 0;
    for (Listable* l = suivant; l; l = l->suivant) n++;
    return n;
}

Listable* Listable::getLast() {
    Listable* last = nullptr;
    for (Listable* l = suivant; l; l = l->suivant) last = l;
    return last;
}
