/*
 * Offers an id to a list of functions in order until one accepts it, then hands the resulting
 * Suite to termineIssue. The rest are building blocks for such outcomes: saving, leaving, relics,
 * results, keys and payment.
 */
#include "IssueFormes.h"

#include "Audio.h"
#include "EcransFront.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Montants.h"

int issueParFormes(Jeu& j, Joueur* h, int id, const Forme* formes, int n) {
    if (h) h->setTrouve(0);
    Suite s = DEFAUT;
    // Without a hero no function runs, and termineIssue gets DEFAUT.
    if (h)
        for (int i = 0; i < n; i++)
            if (formes[i](j, *h, id, s)) break;
    return termineIssue(j, s);
}

Suite sauveEtOuvre(Joueur& h, int texte) {
    return h.save() ? ouvre(texte) : FERME;
}

Suite quitteLaPartie(Jeu& j) {
    retourAuLogo(j);
    return FERME;
}

Suite sauveEtQuitte(Jeu& j, Joueur& h) {
    // A failed save closes with FERME and does not go back to the logo.
    return h.save() ? quitteLaPartie(j) : FERME;
}

Suite relique(Jeu& j, int tune, int mode, int texte) {
    if (Audio* a = j.getAudio()) a->playSpecial(tune);
    if (Keyboard* k = j.getKeyboard()) k->setMode(mode);
    j.ecrit(texte, false, true, 0, 0, 322, 240);
    return DEFAUT;
}

Suite resultats(Jeu& j, Joueur& h, int zone, int x, int y, int mode) {
    if (Audio* a = j.getAudio()) {
        a->stopSpecial();
        a->stopMusic();
    }
    if (Generique* g = j.getGenerique()) g->initScore();
    j.setZone(zone);
    h.setVie(h.getVieMax());
    h.setXDep(x);
    h.setYDep(y);
    h.setDirDep(S);
    // Comes after the setters so that it runs with full life and the new start point.
    h.save();
    if (Keyboard* k = j.getKeyboard()) k->setMode(mode);
    return DEFAUT;
}

// Returns the dungeon index for a small key, otherwise -1: with premierDonjon 10, zone 12 gives 2.
// Small keys add up; other kinds are set to 1, so a repeat changes nothing.
int gardeCle(Jeu& j, Joueur& h, int premierDonjon, int k) {
    const int kPetitesCles = 3; // k of the small keys
    if (!j.isDonjon()) return -1;
    const int d = j.getZone() - premierDonjon;
    if (k != kPetitesCles) {
        h.setCle(d, k, 1);
        return -1;
    }
    h.setCle(d, kPetitesCles, h.getCle(d, kPetitesCles) + 1);
    return d;
}

void paye(Joueur& h, int idPrix) {
    h.setBoostRubis(-prixDe(idPrix));
}
