/*
 * Finds a text by its id, lays it out for a box and shows it letter by letter. Layout works on the
 * string itself: padding with spaces makes index i fall on column i % C and line i / C, so drawing
 * needs no list of lines. What does not fit one page waits in suiteTexte, and a following text
 * waits in idSuiv. The box size must be set before the layout, and the count of shown letters
 * after it, because padding changes the length. suite moves from page to page and asks Jeu what to
 * do at the end.
 */
#include "Texte.h"

#include "Audio.h"
#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Picture.h"

#include <cstring>
#include <string>

namespace {

// The step from one letter to the next, smaller than the 8 pixels copied for each glyph.
const int kCellW = 6;
const int kCellH = 16;
const char* const kPageCoeur = "You have found a piece of heart!!!";

// Font sheet cells of the signs, by character.
const struct {
    char c;
    Sint16 x, y;
} kSignes[] = {
    {'-', 102, 34}, {'.', 118, 34},  {',', 134, 34}, {'!', 3, 135},
    {'?', 19, 135}, {'(', 35, 135},  {')', 51, 135}, {'\'', 67, 135},
    {':', 83, 135}, {'%', 101, 135}, {'@', 4, 151},  {'+', 20, 151},
    {'=', 36, 151}, {'/', 52, 151},  {'<', 84, 151}, {'>', 100, 151},
};

// Where the glyph of c lies on the sheet; false for a space or a character without one.
bool celluleLettre(char c, Sint16& x, Sint16& y) {
    // Letters lie ten to a row and digits five to a row, in cells of 16 pixels. 'L' is letter 11,
    // so x = 1 * 16 + 6 = 22 and y = 1 * 16 + 2 = 18.
    if (c >= 'A' && c <= 'Z') {
        int n = c - 'A';
        x = (Sint16)((n % 10) * 16 + 6);
        y = (Sint16)((n / 10) * 16 + 2);
        return true;
    }
    if (c >= 'a' && c <= 'z') {
        int n = c - 'a';
        x = (Sint16)((n % 10) * 16 + 4);
        y = (Sint16)((n / 10) * 16 + 52);
        return true;
    }
    if (c >= '0' && c <= '9') {
        int n = c - '0';
        x = (Sint16)((n % 5) * 16 + 3);
        y = (Sint16)((n / 5) * 16 + 103);
        return true;
    }
    for (const auto& s : kSignes)
        if (s.c == c) {
            x = s.x;
            y = s.y;
            return true;
        }
    return false;
}

void blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y) {
    // A negative size cast to Uint16 would become a huge one. The target rectangle may keep a size
    // of 0, as SDL_BlitSurface reads only its position.
    if (w <= 0 || h <= 0) return;
    SDL_Rect s = {(Sint16)sx, (Sint16)sy, (Uint16)w, (Uint16)h};
    SDL_Rect d = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(src, &s, dst, &d);
}

// The fish caught, by text id 9 to 38.
const char* const kPoissons[30] = {
    "a crawfish",        "a smelt",       "a zebrafish",     "a goby",    "a crab",
    "an eel larvae",     "a minnow",      "a goldfish",      "a bleak",   "a gudgeon",
    "a loach",           "a stickleback", "a ruffe",         "a blenny",  "a pondreel",
    "a trout",           "an ayu",        "a black perch",   "an eel",    "a catfish",
    "a largemouth bass", "a huchen",      "a barbell",       "a lamprey", "a nase",
    "a salmon",          "a sturgeon",    "an arctic charr", "a carp",    "a brown bullhead",
};

// Texts made of a page alone, or with a fixed second page and a next id.
const struct {
    // A row with both suite and idSuiv shows page, then suite, then the next text: 1364 goes
    // through its two pages before 1365.
    int id;
    const char* page;
    const char* suite; // fixed second page, or nullptr
    int idSuiv;
} kTextes[] = {
    {1, "Trade item*Talk with the good person to trade it.", nullptr, 0},
    {2, "You cannot fish here, try to find a pontoon.", nullptr, 0},
    {8, "Nothing caught...", nullptr, 0},
    {199, "Do you want to save your game?**                    ? YES ?*                      no   ",
     nullptr, 0},
    {200, "Do you want to save your game?**                      yes  *                    ? NO  ?",
     nullptr, 0},
    {201, "Game saved.", nullptr, 0},
    {421,
     "                 Already tired?                  ?                 CONTINUE          "
     "       ?                   Save and quit                               Quit without "
     "saving            ",
     nullptr, 0},
    {422,
     "                 Already tired?                                    Continue          "
     "           ?               SAVE AND QUIT              ?                Quit without "
     "saving            ",
     nullptr, 0},
    {423,
     "                 Already tired?                                    Continue          "
     "                           Save and quit                  ?            QUIT WITHOUT "
     "SAVING           ?",
     nullptr, 0},
    {1361,
     "After the events of Murnheim, the princess of Valdoria ended the exile of Arlen and "
     "called him back to the kingdom.",
     nullptr, 1362},
    {1362,
     "But Arlen did not want to be a hero any more. He chose to live as a hermit in a forest "
     "that the princess gave him, far from the towns and their noise.",
     nullptr, 1363},
    {1363,
     "What happened in Murnheim was kept secret, and the people of Valdoria lived on in a "
     "peace that was only an illusion.",
     nullptr, 1364},
    {1364,
     "For deep below the land, Morkan drew his power from his first wish to the Aethercrown, "
     "and gathered an army",
     "that grew stronger with every day...", 1365},
    {1365, "Until, after months of watching and waiting, an event came to end the waiting...",
     nullptr, 0},
    {1366, "HELLOOO !!! *MY LORD ARLEN !!!", nullptr, 0},
    {1367, "HELP : Hold SELECT and select 'Help'.", nullptr, 0},
};

} // namespace

Texte::Texte(Jeu* j)
    : jeu(j), vitesse(40), affiches(0), posX(0), posY(0), largeur(0), hauteur(0), id(0), idSuiv(0),
      defil(false), cadre(false), dernierTemps(clockTicks()),
      imageFont(loadPicture("data/images/texte/font.png")),
      imageCoeur(loadPicture("data/images/menu/coeur.png")) {}

Texte::~Texte() {
    freePicture(imageFont);
    freePicture(imageCoeur);
}

// Letters to a line: a box 304 wide gives 288 / 6 - 1 = 47, the same count after which draw starts
// a new line. The two have to be changed together, or the padding no longer lands on line starts.
int Texte::colonnes() const {
    return (largeur - 16) / kCellW - 1;
}
int Texte::lignes() const {
    return (hauteur - 16) / kCellH;
}

// Id 0 changes nothing. The follow-up fields are cleared before the search because chercheText
// sets them only for a text that has a follow-up.
void Texte::setTexte(int i, int x, int y, int w, int h, bool cad, bool def, int vit) {
    if (i == 0) return;
    id = i;
    idSuiv = 0;
    suiteTexte.clear();
    chercheText();
    posX = x;
    posY = y;
    largeur = w;
    hauteur = h;
    decoupeText();
    affiches = def ? 0 : (int)texteAffiche.size();
    cadre = cad;
    defil = def;
    vitesse = vit;
}

// Swaps the text in the same box without starting the scroll again, as suits a menu whose entries
// are separate texts, such as 421 to 423. The size from the last setTexte is used again.
void Texte::changeId(int i) {
    idSuiv = 0;
    id = i;
    suiteTexte.clear();
    chercheText();
    decoupeText();
    // isFinished tests for equality, so a count left above a shorter text would never read as
    // finished: 120 letters shown of a new 100 becomes 100.
    if (affiches > (int)texteAffiche.size()) affiches = (int)texteAffiche.size();
}

// The first call during a scroll only completes the page. Later calls go to the waiting page, then
// to the next id, and at the end return whether finTexte gave something other than 0.
bool Texte::suite() {
    if (!isFinished()) {
        affiches = (int)texteAffiche.size();
        return true;
    }
    if (!hasNext()) {
        jeu->getAudio()->playSound(18);
        return jeu->finTexte(id) != 0;
    }
    if (suiteTexte.empty()) {
        id = idSuiv;
        idSuiv = 0;
        chercheText();
    } else {
        texteAffiche = suiteTexte;
        // Cleared before the layout, which may put a new overflow here.
        suiteTexte.clear();
    }
    decoupeText();
    affiches = defil ? 0 : (int)texteAffiche.size();
    jeu->getAudio()->playSound(17);
    return true;
}

bool Texte::isFinished() const {
    return affiches == (int)texteAffiche.size();
}

bool Texte::hasNext() const {
    return !suiteTexte.empty() || idSuiv > 0;
}

int Texte::tailleMot(int i) const {
    int n = 0;
    while (i + n < (int)texteAffiche.size() && texteAffiche[i + n] != ' ')
        n++;
    return n;
}

// Walks the string once, changing it in place so that words are not cut at line ends, then splits
// off what exceeds one page.
void Texte::decoupeText() {
    const int C = colonnes();
    const int R = lignes();
    // A box too small for one letter or one line has no grid to lay out on.
    if (C < 1 || R < 1) return;
    const int page = C * R;
    std::string& t = texteAffiche;
    int i = 0;
    while (i < (int)t.size()) {
        if (t[i] == ' ') {
            // A single space at the start of a line is dropped so that the next word begins at the
            // edge; longer runs stay, as they indent.
            if (i % C == 0 && i + 1 < (int)t.size() && t[i + 1] != ' ')
                t.erase(i, 1);
            else
                i++;
            continue;
        }
        if (t[i] == '*') {
            // Pads to the end of the line: with 47 columns, a '*' at index 50 is in column 3 and
            // becomes 44 spaces, so the text goes on at 94. At column 0 it leaves a whole blank
            // line.
            t.replace(i, 1, std::string(C - i % C, ' '));
            continue;
        }
        // Scanned letter by letter, so a '*' inside a word still breaks the line.
        int L = tailleMot(i);
        int c = i % C;
        // A word of 6 at column 44 of 47 would end at 50, so 3 spaces push it to the next line.
        // Past the page no word is moved, since the rest is laid out again when suite shows it.
        if (c + L > C && i < page) {
            if (L <= C) {
                t.insert(i, C - c, ' ');
                i += C - c;
                continue;
            }
            // A word longer than a line is split: one dash takes the last column, the other opens
            // the next line, and the walk resumes behind them.
            int fin = i - c + C - 1; // last column of this line
            t.insert(fin, "--");
            i = fin + 3;
            continue;
        }
        i++;
    }
    if ((int)t.size() > page) {
        // This replaces what suiteTexte held, so the first page of a text with a fixed second page
        // has to fit the box.
        suiteTexte = t.substr(page);
        t.erase(page);
    }
}

void Texte::draw(SDL_Surface* screen) {
    if (cadre) drawCadre(screen);

    // Comparing the text limits the heart to the first page. It holds as long as the 34 letters
    // fit one line, since padding would make the strings differ.
    if (id == 3 && texteAffiche == kPageCoeur && jeu->getJoueur()) {
        int quarts = jeu->getJoueur()->nbQuarts() % 4;
        blit(imageCoeur, quarts == 0 ? 64 : 16 * quarts, 0, 16, 16, screen, 152, 192);
    }

    int x = posX + 8, y = posY + 8;
    for (int k = 0; k < affiches && k < (int)texteAffiche.size(); k++) {
        afficheLettre(screen, texteAffiche[k], x, y);
        x += kCellW;
        if (x > posX + largeur - 16) {
            x = posX + 8;
            y += kCellH;
        }
    }

    Uint32 now = clockTicks();
    // Each step shows one visible letter and passes the spaces before it at once, so padding costs
    // no time and makes no sound.
    if (defil && !isFinished() && now - dernierTemps > (Uint32)vitesse) {
        dernierTemps = now;
        char derniere = ' ';
        while (affiches < (int)texteAffiche.size()) {
            derniere = texteAffiche[affiches++];
            if (derniere != ' ') break;
        }
        if (derniere != ' ') jeu->getAudio()->playSound(0);
    }
}

// Draws one line as it is, without layout: a '*' has no glyph here and just leaves a gap.
void Texte::affiche(SDL_Surface* screen, const std::string& s, int x, int y) {
    for (size_t i = 0; i < s.size(); i++)
        afficheLettre(screen, s[i], x + kCellW * (int)i, y);
}

void Texte::afficheLettre(SDL_Surface* screen, char c, int x, int y) {
    Sint16 sx, sy;
    if (celluleLettre(c, sx, sy)) blit(imageFont, sx, sy, 8, 16, screen, x, y);
}

// Draws the border only; the inside is not filled. Corners come first, then the edges in pieces of
// 16, the last one cut to what is left: 84 pixels take five pieces and one of 4.
void Texte::drawCadre(SDL_Surface* screen) {
    const int x = posX, y = posY, w = largeur, h = hauteur;
    const int bas = y + h - 8, droite = x + w - 8;
    blit(imageFont, 103, 100, 8, 8, screen, x, y);
    blit(imageFont, 129, 100, 8, 8, screen, droite, y);
    blit(imageFont, 103, 126, 8, 8, screen, x, bas);
    blit(imageFont, 129, 126, 8, 8, screen, droite, bas);
    for (int px = x + 8; px < droite; px += 16) {
        int pw = droite - px < 16 ? droite - px : 16;
        blit(imageFont, 112, 100, pw, 8, screen, px, y);
        blit(imageFont, 112, 126, pw, 8, screen, px, bas);
    }
    for (int py = y + 8; py < bas; py += 16) {
        int ph = bas - py < 16 ? bas - py : 16;
        blit(imageFont, 103, 109, 8, ph, screen, x, py);
        blit(imageFont, 129, 109, 8, ph, screen, droite, py);
    }
}

// Loads the page for id, and its follow-up if it has one. An id outside 1 to 1378, or one without
// an entry, leaves the page as it was.
void Texte::chercheText() {
    if (id < 1 || id > 1378) return;
    if (id == 3) {
        texteAffiche = kPageCoeur;
        // The count must already include the new piece: 5 pieces give 4 - 1 = 3 more to find,
        // while 8 give 4, which means a heart was completed.
        int n = 4 - (jeu->getJoueur() ? jeu->getJoueur()->nbQuarts() : 0) % 4;
        suiteTexte = n > 3 ? "You've gained a new heart !!!"
                           : "Collect " + std::to_string(n) + " more to have a new heart!!!";
        return;
    }
    if (id >= 9 && id <= 38) {
        int k = id - 9;
        texteAffiche = std::string("You caught ") + kPoissons[k] + "!";
        // The text id is the fish id + 9, so these bounds are fish 15 to 24 and 25 up, the same
        // size classes as in the fish book.
        if (id >= 24 && id <= 33) texteAffiche += "*It's a big fish!";
        if (id >= 34) texteAffiche += "*This fish is huge!";
        if (id == 23) suiteTexte = "It had no effect...";
        return;
    }
    for (const auto& t : kTextes)
        if (t.id == id) {
            texteAffiche = t.page;
            if (t.suite) suiteTexte = t.suite;
            if (t.idSuiv) idSuiv = t.idSuiv;
            return;
        }
}
