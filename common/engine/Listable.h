#ifndef LISTABLE_H
#define LISTABLE_H

// An intrusive singly chained list node. A list hangs off a head node that is
// never one of its elements; each node owns the rest of its chain.
class Listable {
  public:
    Listable();
    virtual ~Listable();
    Listable(const Listable&) = delete;
    Listable& operator=(const Listable&) = delete;

    // Appends at the end of the chain; a chain the node still carried is deleted.
    // The new node's number follows the program's numbering (Programme.h).
    void ajout(Listable* l);
    // Unchains and deletes that node when it follows this one.
    void enleve(Listable* l);
    int size();
    Listable* getLast();
    int getListId() const { return listId; }
    // Nodes of any list with the same number are equal.
    bool operator==(const Listable* l) const { return listId == l->listId; }
    Listable* getSuivant() const { return suivant; }
    void setSuivant(Listable* l) { suivant = l; }

  protected:
    Listable* suivant;
    int listId;
};

#endif
