/*
 * Keeps the lines of the main plot as rows of constant data and hands them out as one table, so
 * the story is changed in the rows and not in code. A conversation is a walk from id to id: it
 * opens at one row, goes on through suivant, and ends at a row that names no other. A row may also
 * depend on the state of the game, or carry no text and send the reader elsewhere with vers. The
 * array is private to this file, and lignesRecit is the way to it.
 */
#include "TexteTable.h"

// The story: Arlen, Corwen, Seliane, Vael-Arlen and Morkan, the narration of
// the opening and of the ending, and the tutorials.

namespace {

// Ids rise down the table with gaps, and two rows share an id when the answer depends on the game.
// The row with quand then stands first and the row without it is the fallback, so keep that order.
// With avancement() at 2, id 245 goes straight to 250, "Good luck, Arlen!"; at another value it
// shows the welcome and runs through 246, 247, 248 and 249 to 250. Id 190 is the other way round:
// its text is the conditional row, and the fallback goes to 184. So is 259, which gives way to 271
// once Valeur::Epee is 2 or more.
const LigneTexte kLignes[] = {
    T(127, "You reach the top of the flat mountain!!!*The whole of Murnheim lies at your feet."),
    T(128, "You can't change your form here!"),
    T(129, "Monsters are not allowed in the village!"),
    T(130, "Arlen! It's Corwen. Don't take the demon's form in a village, you would scare "
           "them all! Let me take you out..."),
    T(155, "You cannot run away now!"),
    // Vael-Arlen.
    T(168, "At last I'm free of you, Arlen! I am Vael-Arlen, your dark half!").suivant(169),
    T(169, "You held me in that mask for too long. Now I'm stronger than you!").suivant(170),
    T(170, "Come and find me in the dead temple, if you dare. I'll be waiting..."),
    // Telepathic messages, and meeting Corwen.
    T(171, "Arlen... It's Corwen. Come back to my house at once, the others are waiting "
           "for you!"),
    T(172, "Hey, you there! Wait!").suivant(173),
    T(173, "I'm Corwen. I felt you coming through the portal. Welcome to Murnheim, Arlen! "
           "Follow me to my house."),
    T(174, "Arlen... It's Seliane... Can you hear me? I'm a prisoner of Morkan... Please, "
           "hurry..."),
    T(181, "Arlen, it's Corwen. Don't go this way yet, it's too dangerous for you!"),
    T(182, "So you came, Arlen! Let's see which one of us is the real hero!"),
    T(183, "The demon's essence goes back into the mask...*Now you can take its form with O."),
    // Morkan.
    T(184, "Welcome to the world of the dead, Arlen!").suivant(185),
    T(185, "I am Morkan. Did you really think you could beat me?").suivant(186),
    T(186, "The graals, the princess, Murnheim... All of it was my plan from the start.")
        .suivant(187),
    T(187, "Your light opened the way I could not open myself.").suivant(188),
    T(188, "And now that you're here, you will never leave!").suivant(189),
    T(189, "Farewell, Arlen!!!"),
    T(190, "Oh, if it isn't Vael-Barley, the hero with horns! Ha ha ha!")
        .quand(v(Valeur::Vael) != 0)
        .suivant(184),
    T(190).vers(184),
    T(192, "Arlen, it's Corwen! Morkan's army is marching on Bremel City!").suivant(193),
    T(193, "Hurry to the plain before the city, we'll hold them there as long as we can!"),
    T(197, "TUTORIAL : Press Space near someone to talk with him, or near a sign to read it."),
    T(198, "TUTORIAL : Press C in front of a pot or a stone to lift it, and C again to "
           "throw it."),
    // The opening narration, in the intro's box of 39 letters by 3 lines.
    T(218, "Long ago the kingdom of Valdoria lived in peace, under the light of the graal.")
        .suivant(402),
    // The walk to the portal.
    T(220, "The night is cold. Arlen walks alone to the old portal at the edge of the forest.")
        .suivant(221),
    T(221, "The stones hum as he comes near, and a voice calls him from the other side.")
        .suivant(222),
    T(222, "Arlen takes a deep breath and steps into the light..."),
    // The ending.
    T(223, "With the Aethercrown in his hands, Arlen feels the darkness leave Murnheim. "
           "Morkan is gone for good.")
        .suivant(224),
    T(224, "Princess Seliane can go home to Valdoria at last, and the portal closes behind "
           "them. THE END"),
    T(226, "Arlen, it's Seliane! I'm free, thanks to you! Come to Corwen's house, quick!"),
    // Corwen: the welcome to Murnheim.
    T(245).quand(avancement() == 2).vers(250),
    T(245, "Welcome to my house, Arlen. Sit down, we have to talk.").suivant(246),
    T(246, "This land is Murnheim. Morkan brought Princess Seliane here from Valdoria.")
        .suivant(247),
    T(247, "He hides in a tower no one can reach, sealed by the power of five graals.")
        .suivant(248),
    T(248, "The graals lie in the temples of Murnheim. Bring them together, and the seal "
           "will break.")
        .suivant(249),
    T(249, "The first one waits in Greave Temple, north of here.").suivant(250),
    T(250, "Good luck, Arlen!"),
    // Corwen: after the first graal.
    T(251).quand(avancement() == 3).vers(250),
    T(251, "You found the first graal! Well done, Arlen!").suivant(252),
    T(252, "The next temples are far away, past Maelis Village and Bremel City.").suivant(253),
    T(253, "The people there have troubles of their own. Help them, and they'll help you.")
        .suivant(254),
    T(254, "Some ways are closed by rocks. Bombs could open them.").suivant(255),
    T(255, "Others lie past deep water, or high cliffs. Keep looking for new tools.").suivant(256),
    T(256, "You won't get lost, at least. I have something for you.").suivant(257),
    T(257, "Here is my map of Murnheim. Take good care of it!").suivant(258),
    T(258, "Now go, Arlen!"),
    // Seliane and Thornbrand.
    T(259, "Arlen, you came for me! Take this sword. It was made to fight Morkan.")
        .quand(v(Valeur::Epee) < 2),
    T(259).vers(271),
    T(261, "Thornbrand! The legendary sword!").suivant(262),
    T(262, "Listen, Arlen. Vael-Arlen grows stronger every day in the dead temple.").suivant(263),
    T(263, "He is your dark half. Only you can beat him.").suivant(264),
    T(264, "Thornbrand cuts through the dark. With it, his magic can't stop you.").suivant(265),
    T(265, "But Vael-Arlen was born from the mask's demon. Beat him, and its power is yours.")
        .suivant(266),
    T(266, "Then you can take the demon's form whenever you want.").suivant(267),
    T(267, "With both forms you'll go where no one else can go.").suivant(268),
    T(268, "The dead temple lies in the swamp, beyond Vireth Temple.").suivant(269),
    T(269, "Go now, and come back to us alive.").suivant(270),
    T(270, "We believe in you, Arlen!"),
    T(271, "Thornbrand is in good hands. Go, and be careful!"),
    T(272).quand(v(Valeur::Epee) < 2).vers(50),
    T(272, "With Thornbrand, Vael-Arlen doesn't stand a chance. The dead temple waits!"),
    T(273, "The army of Morkan is at the gates... Please, Arlen, protect the city!"),
    T(274, "Morkan isn't beaten yet. Keep going, Arlen!").suivant(275),
    T(275, "Destiny Tower is the last place he can hide."),
    // Seliane's revelation.
    T(276).quand(avancement() == 69).vers(282),
    T(276, "Arlen, I have something to tell you. It's about this land.").suivant(277),
    T(277, "Murnheim and Valdoria were one kingdom, long ago.").suivant(278),
    T(278, "Morkan split them apart to rule over the dark half.").suivant(279),
    T(279, "The Aethercrown, the relic of my family, could join them again.").suivant(280),
    T(280, "It lies at the top of Destiny Tower, where Morkan waits.").suivant(281),
    T(281, "Bring it back, and both lands will be free.").suivant(282),
    T(282, "Farewell, Arlen... and come back to us!"),
    T(391, "Arlen, it's Corwen. Don't go this way yet, you aren't ready!"),
    T(392, "Arlen, it's Seliane! The army is beaten! You saved the city!"),
    // The demon form.
    T(393, "TUTORIAL : Press O to take the demon's form, and O again to take your own.")
        .suivant(394),
    T(394, "In demon form you are stronger, and monsters take you for one of them.").suivant(395),
    T(395, "The gauge on the left is the demon's anger. When it is empty, you take back "
           "your own form."),
    T(402, "Then Morkan, master of the dark arts, opened a portal to the land of Murnheim.")
        .suivant(403),
    T(403, "Princess Seliane was taken through it, and the light of the graal began to fade.")
        .suivant(404),
    T(404, "Arlen, a young knight of Valdoria, swore to bring her back, whatever it costs.")
        .suivant(405),
    T(405, "Tonight he sets out for the portal..."),
    // The help hint of a new game.
    T(408, "Welcome to Murnheim! Press F1 whenever you need to see the controls again."),
    // Morkan at the end.
    T(409, "So you reached the top of my tower, Arlen.").suivant(410),
    T(410, "The Aethercrown is mine. No one will take it from me!").suivant(411),
    T(411, "Come, hero of two worlds! This is the end!"),
};

} // namespace

// Links are plain numbers, so removing or renumbering a row means looking for its id in the
// suivant and vers calls. Row 250 closes three paths: the full welcome, its short form, and the
// short form of 251. Chains may also jump: the opening goes from 218 to 402, then to 403, 404 and
// 405. Id 272 can go to 50, which has no row in this table, so ids are shared beyond it. No row
// here leads to 171, 174 or 261, so those open only when asked for by id.
Table<LigneTexte> lignesRecit() {
    // The array is passed without a count, so a row added to kLignes is picked up here with no
    // other change. kLignes lasts as long as the program, so a table that refers to its rows stays
    // valid after the return. The length of a text is not checked here: the intro's box of 39
    // letters by 3 lines holds 117 at most, and row 218 has 78, so a longer opening line must be
    // measured by hand, allowing for room lost at line ends.
    return tableOf(kLignes);
}
