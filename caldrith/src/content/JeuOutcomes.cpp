#include "EcransFront.h"
#include "Jeu.h"
#include "Joueur.h"

// What closing a text does, by its id; the others come with the text table.
// 1 keeps the box open on the text the outcome opened.
int Jeu::finTexte(int id) {
    switch (id) {
    case 216: // save and quit
        if (joueur) joueur->save();
        retourAuLogo(*this);
        return 0;
    case 217: // quit without saving
        retourAuLogo(*this);
        return 0;
    case 225: // the save question's yes
        if (joueur) joueur->save();
        ecrit(227);
        return 1;
    default:
        return 0;
    }
}
