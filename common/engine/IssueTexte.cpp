/*
 * Carries out an ending and returns the text flag; Table, with no row behind it, ends as Defaut.
 */
#include "IssueTexte.h"

#include "Jeu.h"

int termineIssue(Jeu& j, Suite s) {
    switch (s.fin) {
    case Fin::Ouvre:
        j.ecrit(s.texte);
        return 1;
    case Fin::Trouve:
        j.trouve(s.texte);
        return 1;
    case Fin::Reste:
        return 1;
    case Fin::Ferme:
        return 0;
    case Fin::Table:
    case Fin::Defaut:
        break;
    }
    j.testAnim();
    return 0;
}
