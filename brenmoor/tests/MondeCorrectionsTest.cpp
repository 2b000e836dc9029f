// The map corrections against the events that set their flags: every door an
// event opens is opened again by its flag alone, at its own place.
#include "MondeCorrections.h"
#include "BrenmoorWorld.h"
#include "Joueur.h"
#include "Lieux.h"
#include "SalleDeCle.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

struct Hero : BrenmoorWorld {
    Hero() : BrenmoorWorld(false) {}
    Joueur h{&jeu, 1};
};

bool memes(const Ouvre& a, const Ouvre& b) {
    return a.i == b.i && a.j == b.j && a.kind == b.kind;
}

// What zone 23 opens whatever the flags.
std::vector<Ouvre> sansPorteFixe(int zone, std::vector<Ouvre> v) {
    if (zone == 23)
        for (auto it = v.begin(); it != v.end(); ++it)
            if (memes(*it, {169, 15, 0})) {
                v.erase(it);
                break;
            }
    return v;
}

// The kinds of passage an event's flag stands for.
int sorteDeFamille(Famille f) {
    switch (f) {
    case W_HORIZONTAL:
        return 4;
    case W_VERTICAL:
        return 3;
    case W_SOL:
        return 8;
    case W_PORTE_H:
        return 0;
    case W_PORTE_V:
        return 1;
    case W_DEHORS:
        break;
    }
    return -1;
}

} // namespace

TEST(MondeCorrections, EveryFlaggedDoorOpensOnItsFlagAlone) {
    for (int zone = 15; zone <= 28; zone++) {
        const CorrectionDonjon* c = correctionDonjon(zone);
        ASSERT_NE(c, nullptr) << zone;
        {
            Hero w;
            EXPECT_TRUE(sansPorteFixe(zone, ouverturesCorrigees(zone, w.h)).empty()) << zone;
        }
        Hero w;
        for (int n = 0; n < 35; n++) {
            const int sorte = sorteDuDrapeau(*c, n);
            if (sorte < 0) continue;
            for (int k = 0; k < 35; k++)
                w.h.setCoffre(zone - 15, k, k == n);
            const std::vector<Ouvre> v = sansPorteFixe(zone, ouverturesCorrigees(zone, w.h));
            const Ouverture o = ouvertureDuDrapeau(zone, n);
            ASSERT_FALSE(v.empty()) << "zone " << zone << " flag " << n;
            bool bonneSorte = false;
            for (size_t k = 0; k < v.size(); k++) {
                EXPECT_TRUE(memes(v[k], o.p[k])) << "zone " << zone << " flag " << n;
                bonneSorte |= v[k].kind == sorte;
            }
            EXPECT_TRUE(bonneSorte) << "zone " << zone << " flag " << n << " kind " << sorte;
        }
    }
    Hero w;
    for (const MurDehors& m : mursDehors()) {
        for (int k = 0; k < 35; k++)
            w.h.setCoffre(14, k, k == m.drapeau);
        const std::vector<Ouvre> v = ouverturesCorrigees(m.zone, w.h);
        ASSERT_EQ(v.size(), 1u) << "zone " << m.zone << " flag " << m.drapeau;
        EXPECT_TRUE(memes(v[0], m.p));
    }
}

TEST(MondeCorrections, ZoneTwentyThreeKeepsItsDoorOpenWhateverTheFlags) {
    for (bool drapeau : {false, true}) {
        Hero w;
        w.h.setCoffre(8, 14, drapeau);
        int n = 0;
        for (const Ouvre& p : ouverturesCorrigees(23, w.h))
            n += memes(p, {169, 15, 0});
        EXPECT_EQ(n, drapeau ? 2 : 1);
    }
}

TEST(MondeCorrections, ZoneFortyFiveOpensOnlyWhenTheThreeKindsAreBeaten) {
    const int kinds[3] = {19, 24, 35};
    for (int manque = -1; manque < 3; manque++) {
        Hero w;
        for (int k = 0; k < 3; k++)
            if (k != manque) w.h.setEnnemi(kinds[k]);
        const std::vector<Ouvre> v = ouverturesCorrigees(45, w.h);
        if (manque < 0) {
            ASSERT_EQ(v.size(), 1u);
            EXPECT_TRUE(memes(v[0], {29, 0, 0}));
        } else {
            EXPECT_TRUE(v.empty()) << "without kind " << kinds[manque];
        }
    }
}

// Every flag a switch, wall, locked door or boss door sets is one the
// corrections open again, as the kind of passage the event opened.
TEST(MondeCorrections, EveryEventFlagIsCorrectedAsItsOwnKind) {
    auto verifie = [](int zone, int n, int sorte, const char* quoi) {
        const CorrectionDonjon* c = correctionDonjon(zone);
        ASSERT_NE(c, nullptr);
        if (sorte < 0) {
            EXPECT_EQ(sorteDuDrapeau(*c, n), -1) << quoi << " zone " << zone << " flag " << n;
            EXPECT_TRUE(c->marquesSol >> n & 1) << quoi << " zone " << zone << " flag " << n;
        } else {
            EXPECT_GE(sorteDuDrapeau(*c, n), 0) << quoi << " zone " << zone << " flag " << n;
        }
        (void)sorte;
    };
    for (const RegleInterrupteur& r : reglesInterrupteurs()) {
        verifie(r.zone, r.drapeau, r.pose ? -1 : r.p1.kind, "switch");
        if (r.pose) continue;
        const int s = sorteDuDrapeau(*correctionDonjon(r.zone), r.drapeau);
        EXPECT_TRUE(s == r.p1.kind || s == r.p2.kind)
            << "switch zone " << r.zone << " flag " << r.drapeau;
        const CorrectionDonjon* c = correctionDonjon(r.zone);
        EXPECT_TRUE((c->marquesSol | c->marquesCachees) >> r.drapeau & 1)
            << "switch zone " << r.zone << " flag " << r.drapeau << " has no mark";
    }
    for (Table<DrapeauOuverture> t : {drapeauxMurs(), drapeauxPortes()})
        for (const DrapeauOuverture& d : t) {
            if (d.famille == W_DEHORS) continue;
            // Zone 18's broken floor becomes a hole of its own.
            if (d.zone == 18 && d.drapeau == 9) continue;
            ASSERT_EQ(d.d, d.zone - 15);
            const CorrectionDonjon* c = correctionDonjon(d.zone);
            EXPECT_EQ(sorteDuDrapeau(*c, d.drapeau), sorteDeFamille(d.famille))
                << "zone " << d.zone << " flag " << d.drapeau;
        }
    for (const SalleBoss& b : sallesBoss())
        EXPECT_EQ(sorteDuDrapeau(*correctionDonjon(b.zone), 0), 0) << b.zone;
    for (const MurDehors& m : mursDehors()) {
        bool pose = false;
        for (const DrapeauOuverture& d : drapeauxMurs())
            pose |= d.zone == m.zone && d.d == 14 && d.drapeau == m.drapeau;
        // Zone 2's flag 1 and zone 14's flag 10 are set by the dialogue outcomes.
        if (!(m.zone == 2 && m.drapeau == 1) && !(m.zone == 14 && m.drapeau == 10)) {
            EXPECT_TRUE(pose) << "zone " << m.zone << " flag " << m.drapeau;
        }
    }
}

TEST(MondeCorrections, NoTwoFlagsOrRoomEventsOfADungeonOpenTheSamePlace) {
    for (int zone = 15; zone <= 28; zone++) {
        std::set<std::tuple<int, int, int>> vus;
        // The doors the room events open are no flag's.
        for (const RegleSalle& r : reglesSalles())
            if (r.zone == zone && r.effet == E_PASSAGE) vus.insert({r.p.i, r.p.j, r.p.kind});
        const CorrectionDonjon* c = correctionDonjon(zone);
        for (int n = 0; n < 35; n++) {
            if (sorteDuDrapeau(*c, n) < 0) continue;
            const Ouverture o = ouvertureDuDrapeau(zone, n);
            const auto cle = std::make_tuple(o.p[0].i, o.p[0].j, o.p[0].kind);
            EXPECT_TRUE(vus.insert(cle).second)
                << "zone " << zone << " flag " << n << " at " << o.p[0].i << ", " << o.p[0].j;
        }
    }
}

// A small key's chest lies in the room whose flag its key sets, on the side
// the rule reads the hero from (he stands just below it), so the flag it sets
// is the one that shows it opened after a reload; no two chests share a screen.
TEST(MondeCorrections, EverySmallKeysChestIsInTheRoomOfItsFlag) {
    int cles = 0;
    for (int zone = 15; zone <= 28; zone++) {
        std::set<std::pair<int, int>> ecrans;
        for (const Coffre& c : coffresDe(zone)) {
            EXPECT_TRUE(ecrans.insert({c.x / 320, c.y / 240}).second)
                << "zone " << zone << " two chests in the screen of " << c.x << "," << c.y;
            if (c.contenu != 135) continue;
            SCOPED_TRACE(testing::Message() << "zone " << zone << " flag " << c.quoi);
            SalleDeCle s;
            ASSERT_TRUE(salleDeCle(zone, c.quoi, s));
            const Salle* salle = salleEn(zone, c.x / 320, c.y / 240);
            const int gauche = salle ? salle->gauche() : c.x / 320 * 320;
            const int haut = salle ? salle->haut() : c.y / 240 * 240;
            if (s.gauche >= 0) {
                EXPECT_EQ(gauche, s.gauche);
            }
            if (s.haut >= 0) {
                EXPECT_EQ(haut, s.haut);
            }
            const int x = c.x, y = c.y + 9; // the hero reading it
            EXPECT_TRUE(x >= s.xMin && x < s.xFin && y >= s.yMin && y < s.yFin) << x << "," << y;
            cles++;
        }
    }
    EXPECT_EQ(cles, 59); // zone 16's keys come from its prisoners
}
