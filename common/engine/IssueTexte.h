#ifndef ISSUETEXTE_H
#define ISSUETEXTE_H

class Jeu;

// How the outcome of a closed text ends, in every program. Table: the row of
// the program's table gives the ending (one that gives none ends as Defaut);
// Defaut: the room events, and the box closes; Ouvre: a further text; Trouve:
// a further text with the item held up; Reste: the box stays open without a
// new text; Ferme: it closes without the room events.
enum class Fin { Table, Defaut, Ouvre, Trouve, Reste, Ferme };

struct Suite {
    Fin fin;
    int texte;
};

// Ends an outcome so; the text flag: 1 while the box stays open.
int termineIssue(Jeu& j, Suite s);

#endif
