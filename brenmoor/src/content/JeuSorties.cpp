// What the hero's position sets off after every move: pickups, water and
// holes, then the zone's edges, doors, stairs and story gates, then the room
// edges. The exits are the table of places; the gates are the code below.
#include "Jeu.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"

namespace {

constexpr int kSonMonte = 10, kSonDescend = 11, kSonChute = 12;
constexpr int kAnimChute = 23, kAnimNage = 15, kAnimNageLente = 4;

// The companion keeps the hero in the forest, then near the house.
constexpr int kTexteForet = 174, kAvancementForet = 3;
constexpr int kTexteMaison = 226, kAvancementMaison = 1, kMaisonY = 300;
// The fight that the hero may not run away from.
constexpr int kZoneFuite = 9, kAvancementFuite = 67, kTexteFuite = 155;
// The cave the companion turns the hero away from.
constexpr int kZonePlaine = 14, kPlaineX = 256, kPlaineY = 872, kTextePlaine = 391;
// The warning before the dungeon of zone 26, and what its entry needs.
constexpr int kZoneAvertie = 12, kAvertieX = 624, kAvertieY = 208, kTexteAvertie = 181;
constexpr int kObjetAvertie = 14, kMelodieAvertie = 2, kEpeeAvertie = 5;
constexpr int kTexteDemon = 129;
// Zone 8's doors and right edge wait until the hero is clear of its left edge.
constexpr int kZoneBordGauche = 8;

// The cast to unsigned turns a negative difference into a huge number, so one comparison tests
// both ends: with cx 624, x 624 to 639 passes, while 623 gives -1 and fails.
bool surCellule(int x, int y, int cx, int cy) {
    return unsigned(x - cx) < 16 && unsigned(y - cy) < 16;
}

// On W and E the threshold applies to x and the span to y; on N and S they swap. The threshold
// itself is still inside, and the span holds de but not a.
bool franchit(const Bord& b, int x, int y) {
    const bool cote = b.bord == W || b.bord == E;
    const int c = cote ? x : y, autre = cote ? y : x;
    const bool dehors = (b.bord == W || b.bord == N) ? c < b.seuil : c > b.seuil;
    return dehors && autre >= b.de && autre < b.a;
}

Direction opposee(Direction d) {
    switch (d) {
    case N:
        return S;
    case S:
        return N;
    case W:
        return E;
    default:
        return W;
    }
}

} // namespace

// The push goes away from the edge named: N gives S, so the hero moves 4 down and faces down.
// Callers must pass the side being refused, not the way to push.
void Jeu::refoule(int id, Direction bord) {
    ecrit(id);
    const Direction d = opposee(bord);
    joueur->moveX(d == E ? 4 : d == W ? -4 : 0);
    joueur->moveY(d == S ? 4 : d == N ? -4 : 0);
    joueur->setDirection(d);
}

// Nothing is tested during a transition. Water is handled before holes, so over both the falling
// animation is set last and wins. Outdoors the function ends with the zone exits; the room edges
// are for indoors.
void Jeu::testFin() {
    if (transition || !monde || !joueur) return;
    int x = joueur->getX(), y = joueur->getY();
    testRamasse(x, y + 8, 16, 16);
    if (isWater(x, y + 8, 16, 16)) {
        joueur->bigPlouf();
    } else {
        joueur->antiPlouf();
        const int t = joueur->getTypeAnim();
        // Only the two swimming types are reset on dry ground, so other animations run on.
        if (t == kAnimNage || t == kAnimNageLente) joueur->setTypeAnim(0);
    }
    if (isVide(x, y + 8, 16, 16)) {
        son(kSonChute);
        joueur->setTypeAnim(kAnimChute);
    }
    if (isDehors()) {
        sortiesDehors();
        return;
    }
    sortiesDedans();
    if (transition) return;
    // Read again because a refused exit may have pushed the hero. An exit that started a
    // transition has already returned, so it takes precedence over scrolling to the next room.
    x = joueur->getX(), y = joueur->getY();
    if (y < monde->regionValue(1) + 6) monde->transitSalle(N);
    if (!transition && y > monde->regionValue(3) - 28) monde->transitSalle(S);
    if (!transition && x < monde->regionValue(0) + 6) monde->transitSalle(W);
    if (!transition && x > monde->regionValue(2) - 24) monde->transitSalle(E);
}

void Jeu::sortiesDehors() {
    const int z = zone, av = joueur->getAvancement();
    const bool fuite = z == kZoneFuite && av == kAvancementFuite;
    for (const Bord& b : bords()) {
        if (b.zone != z || !franchit(b, joueur->getX(), joueur->getY())) continue;
        // At x below 6 only the W edge may act here.
        if (z == kZoneBordGauche && b.bord != W && joueur->getX() < 6) continue;
        if (fuite) {
            refoule(kTexteFuite, b.bord);
            continue;
        }
        // Tested after the fight, whose refusal covers each edge of its zone.
        if (z == 1 && b.bord == N && av < kAvancementForet) {
            refoule(kTexteForet, N);
            continue;
        }
        monde->transitZone(b.cible, b.dx, b.dy, b.bord);
    }
    if (z == 1 && joueur->getY() > kMaisonY && av <= kAvancementMaison) refoule(kTexteMaison, S);
    // The sword is not tested here, but the door test below needs it too: with the object and the
    // melody but another sword, no warning opens and the zone's doors still do nothing.
    if (z == kZoneAvertie && surCellule(joueur->getX(), joueur->getY(), kAvertieX, kAvertieY) &&
        (joueur->hasObjet(kObjetAvertie) == 0 || !joueur->hasMelodie(kMelodieAvertie)))
        ecrit(kTexteAvertie);
    if (z == kZoneBordGauche && joueur->getX() < 6) return;
    for (const Porte& p : portes()) {
        if (p.zone != z || !surCellule(joueur->getX(), joueur->getY(), p.x, p.y)) continue;
        // Doors are refused as if they were a top edge, so the hero is pushed 4 down.
        if (fuite) {
            refoule(kTexteFuite, N);
            continue;
        }
        if (z == kZonePlaine && p.x == kPlaineX && p.y == kPlaineY && av == kAvancementFuite) {
            ecrit(kTextePlaine);
            continue;
        }
        if (z == kZoneAvertie &&
            (joueur->getEpee() != kEpeeAvertie || joueur->hasObjet(kObjetAvertie) == 0 ||
             !joueur->hasMelodie(kMelodieAvertie)))
            continue;
        if (p.son) son(p.son);
        monde->transitFull(p.cible, p.versX, p.versY);
    }
}

// A 'T' exit looks at y alone, against 6 and not the room's top. Others need the hero past the
// same bottom margin, 28, that scrolls the room, then a match on the room or on x.
bool Jeu::sortieDeSalle(const Sortie& s) {
    const int x = joueur->getX(), y = joueur->getY();
    if (s.cote == 'T') return y < 6;
    if (y <= monde->regionValue(3) - 28) return false;
    const int g = monde->regionValue(0), h = monde->regionValue(1);
    switch (s.salles()) {
    case Quelle::Salle:
        return s.gauche >= g && s.gauche < monde->regionValue(2) && s.haut >= h &&
               s.haut < monde->regionValue(3);
    case Quelle::Haut:
        return h == s.haut;
    case Quelle::Gauche:
        return g == s.gauche;
    // Half a room pair is chosen by the hero's x: with gauche 640, 640 to 959 matches.
    case Quelle::DemiX:
        return x >= s.gauche && x < s.gauche + 320;
    default:
        return true;
    }
}

void Jeu::sortiesDedans() {
    for (const Sortie& s : sorties()) {
        if (s.zone != zone || !sortieDeSalle(s)) continue;
        if (s.refusDemon && joueur->getVael()) {
            refoule(kTexteDemon, S);
            continue;
        }
        monde->transitFull(s.cible, s.versX, s.versY);
    }
    // The down stairs only where no up stair is under the hero.
    const int x = joueur->getX(), y = joueur->getY();
    const int gauche = monde->regionValue(0);
    bool surMontee = false;
    // Up stairs are looked up one pixel higher, at y + 15, than down stairs, at y + 16.
    for (bool monte : {true, false}) {
        if (!monte && surMontee) break;
        const int t = monde->motifValue(x, monte ? y + 15 : y + 16);
        for (const Marche& m : marches()) {
            // A zero tuile2 means no second tile; without that test, tile 0 would match such rows.
            if (m.zone != zone || m.monte != monte ||
                (t != m.tuile && (m.tuile2 == 0 || t != m.tuile2)))
                continue;
            // Set on the tile match alone, before the position ranges, so an up stair that fails
            // them still blocks the down pass.
            surMontee = monte;
            if (!m.gauche.tient(gauche) || !m.x.tient(x) || !m.y.tient(y)) continue;
            son(monte ? kSonMonte : kSonDescend);
            // With a target zone, ox and oy are the arrival point; with 0 they are added to the
            // hero's position in the same zone.
            if (m.cible)
                monde->transitFull(m.cible, m.ox, m.oy);
            else
                monde->transitFull(zone, x + m.ox, y + m.oy);
            break;
        }
    }
}
