// The front-end screens: the help pages by the hero's equipment, the slots'
// summaries on player select and the objects the results count.
#include "CaldrithWorld.h"
#include "Joueur.h"

#include <gtest/gtest.h>

namespace {

TEST(FrontEnd, TheHelpPagesFollowTheHerosEquipment) {
    const struct {
        int page;
        bool epee, gants, encyclopedie;
        int lignes; // in the upper frame
    } cas[] = {{0, false, false, false, 5}, {0, true, false, false, 7}, {1, false, false, false, 5},
               {1, false, true, false, 6},  {1, false, true, true, 7}};
    for (const auto& c : cas) {
        CaldrithWorld w;
        w.jeu.init(1);
        Joueur* j = w.jeu.getJoueur();
        if (c.epee) j->setEpee(1);
        if (c.gants) j->trouveObjet(8, 1);
        if (c.encyclopedie) j->trouveObjet(12, 1);
        const auto l = w.generique->lignesAide(c.page);
        ASSERT_EQ(int(l.size()), c.lignes + 1) << c.page;
        EXPECT_EQ(l[0].y, 208); // the footer first, in the bottom frame
        for (int i = 1; i < int(l.size()); i++)
            EXPECT_EQ(l[i].y, 48 + 16 * i);
    }
    CaldrithWorld w;
    w.jeu.init(1);
    w.jeu.getJoueur()->trouveObjet(8, 1);
    EXPECT_EQ(w.generique->lignesAide(1)[2].texte, "Carry without select gloves: SELECT and DOWN");
    EXPECT_EQ(w.generique->lignesAide(1)[3].texte, "See the map: SELECT and LEFT");
}

// Sheets whose pieces are told apart by colour: full, half and empty hearts;
// a crystal held or not; the last boss's mark.
void feuilles() {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 176, 24, 32, 0, 0, 0, 0);
    SDL_Rect r[] = {{141, 9, 7, 7}, {149, 9, 7, 7}, {157, 9, 7, 7}};
    const Uint32 c[] = {SDL_MapRGB(s->format, 250, 0, 0), SDL_MapRGB(s->format, 0, 250, 0),
                        SDL_MapRGB(s->format, 90, 90, 90)};
    for (int i = 0; i < 3; i++)
        SDL_FillRect(s, &r[i], c[i]);
    SDL_SaveBMP(s, "data/images/statut/statut.png");
    SDL_FreeSurface(s);
    s = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 96, 32, 0, 0, 0, 0);
    SDL_Rect oui = {16, 68, 16, 17}, non = {32, 68, 16, 17};
    SDL_FillRect(s, &oui, SDL_MapRGB(s->format, 255, 255, 255));
    SDL_FillRect(s, &non, SDL_MapRGB(s->format, 60, 60, 60));
    SDL_SaveBMP(s, "data/images/statut/inventaire.png");
    SDL_FreeSurface(s);
    s = SDL_CreateRGBSurface(SDL_SWSURFACE, 176, 32, 32, 0, 0, 0, 0);
    SDL_Rect marque = {128, 0, 17, 16};
    SDL_FillRect(s, &marque, SDL_MapRGB(s->format, 250, 250, 0));
    SDL_SaveBMP(s, "data/images/statut/objets.png");
    SDL_FreeSurface(s);
}

TEST(FrontEnd, PlayerSelectShowsEachSavedSlotsHeartsCrystalsAndMark) {
    CaldrithWorld w;
    std::filesystem::create_directories("data/images/statut");
    feuilles();
    {
        Joueur j(&w.jeu, 2);
        j.setVieMax(40); // two rows of ten; the life stays at 6
        j.setCristal(3);
        j.setEnnemi(50);
        ASSERT_TRUE(j.save());
    }
    SDL_Surface* s = w.generique->getImage();
    w.generique->initSelection();
    EXPECT_EQ(w.clavier().getSave(0), 0);
    EXPECT_EQ(w.clavier().getSave(1), 1);
    EXPECT_EQ(w.clavier().getSave(2), 0);
    const int b = 56 + 48;
    EXPECT_EQ(pixel(s, 72 + 8 * 2, b + 1), 0xFA0000u);          // the third heart is full
    EXPECT_EQ(pixel(s, 72 + 8 * 3, b + 1), 0x5A5A5Au);          // the fourth empty
    EXPECT_EQ(pixel(s, 72 + 8 * 9, b + 1 + 8), 0x5A5A5Au);      // the second row's last
    EXPECT_EQ(pixel(s, 168 + 13 * 3 + 2, b + 2), 0xFFFFFFu);    // crystal 3 held
    EXPECT_EQ(pixel(s, 168 + 13 * 6 + 12, b + 2), 0x3C3C3Cu);   // crystal 6 not
    EXPECT_EQ(pixel(s, 272 + 8, b + 8), 0xFAFA00u);              // the last boss beaten
    EXPECT_NE(pixel(s, 72, 56 + 1), 0xFA0000u);                  // slot 1: nothing
}

TEST(FrontEnd, TheObjectsTheResultsCount) {
    CaldrithWorld w;
    Joueur j(&w.jeu, 1);
    for (int i = 0; i < 3; i++)
        j.setBouteille(i, 0);
    j.trouveObjet(2, 0);
    j.trouveObjet(10, 0);
    j.trouveObjet(11, 0);
    EXPECT_EQ(Generique::compteObjets(j), 0);
    j.trouveObjet(0, 5); // the bow, upgraded: two
    j.trouveObjet(2, 1); // the bombs do not count
    j.trouveObjet(8, 2); // the gloves, upgraded: two
    j.setEpee(4);        // three for the sword
    j.setBouclier(1);
    j.setBouteille(1, 1);
    j.setMagieMax(64);
    j.trouveMedaillon(2);
    j.setCristal(6);
    j.setCle(8, 2, 1);
    j.setCle(8, 3, 5); // small keys do not count
    EXPECT_EQ(Generique::compteObjets(j), 2 + 2 + 3 + 1 + 1 + 1 + 1 + 1 + 1);
}

} // namespace
