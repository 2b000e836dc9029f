/*
 * Lays out a text as pages on a fixed grid, types them out letter by letter and draws them with an
 * optional frame. decoupeText pads texteAffiche with spaces until an index alone gives line and
 * column, and puts what exceeds the page in suiteTexte. draw shows the first affiches characters
 * and advances that count, and suite completes the page, turns it or ends the text.
 */
#include "Texte.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "LettresAccentuees.h"
#include "Picture.h"
#include "Programme.h"

#include <string>

namespace {

// Letters advance by 6 pixels although afficheLettre copies cells 8 wide, so neighbouring cells
// overlap by 2.
const int kCellW = 6;
const int kCellH = 16;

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
    if (c >= 'A' && c <= 'Z') {
        // Ten capitals to a row: 'M' is n = 12, giving x = 38 and y = 18.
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
    if (kPoliceAccents && c != 0)
        for (int n = 0; kAccents[n]; n++)
            if (kAccents[n] == c) {
                x = (Sint16)(n % kAccentsParRang * 16 + kAccentsX);
                y = (Sint16)(n / kAccentsParRang * 16 + kAccentsY);
                return true;
            }
    return false;
}

void blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y) {
    // The sizes are cast to Uint16, where a negative one would turn into a huge one.
    if (w <= 0 || h <= 0) return;
    SDL_Rect s = {(Sint16)sx, (Sint16)sy, (Uint16)w, (Uint16)h};
    SDL_Rect d = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(src, &s, dst, &d);
}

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

int Texte::colonnes() const {
    // Takes off the two 8-pixel margins and one further column. A width of 304 gives 288 / 6 - 1 =
    // 47, and draw also wraps after 47 letters at that width.
    return (largeur - 16) / kCellW - 1;
}
int Texte::lignes() const {
    return (hauteur - 16) / kCellH;
}

void Texte::setTexte(int i, int x, int y, int w, int h, bool cad, bool def, int vit) {
    // Id 0 leaves the current text and box untouched.
    if (i == 0) return;
    id = i;
    // Cleared before the lookup, so nothing left from the previous text counts as a following
    // page.
    idSuiv = 0;
    suiteTexte.clear();
    chercheText();
    posX = x;
    posY = y;
    largeur = w;
    hauteur = h;
    // Needs the new width and height for its grid, and must precede the count below because
    // padding changes the length.
    decoupeText();
    affiches = def ? 0 : (int)texteAffiche.size();
    cadre = cad;
    defil = def;
    vitesse = vit;
}

void Texte::changeId(int i) {
    idSuiv = 0;
    id = i;
    suiteTexte.clear();
    chercheText();
    decoupeText();
    // isFinished tests for equality, so a count beyond a shorter new text would never be finished.
    if (affiches > (int)texteAffiche.size()) affiches = (int)texteAffiche.size();
}

// A game built without sound (tests, tools) types and turns pages silently.
static void son(Jeu* jeu, int id) {
    if (jeu) jeu->son(id);
}

// The first call on a page still being typed only completes it. The next one turns the page, or on
// the last page hands over to finTexte, whose result tells whether the text goes on.
bool Texte::suite() {
    if (!isFinished()) {
        affiches = (int)texteAffiche.size();
        return true;
    }
    if (!hasNext()) {
        son(jeu, 18);
        return jeu->finTexte(id) != 0;
    }
    // The rest of the present text comes before the linked id. It is laid out again below, so a
    // long text can overflow into several pages.
    if (suiteTexte.empty()) {
        id = idSuiv;
        idSuiv = 0;
        chercheText();
    } else {
        texteAffiche = suiteTexte;
        suiteTexte.clear();
    }
    decoupeText();
    affiches = defil ? 0 : (int)texteAffiche.size();
    son(jeu, 17);
    return true;
}

bool Texte::isFinished() const {
    return affiches == (int)texteAffiche.size();
}

bool Texte::hasNext() const {
    return !suiteTexte.empty() || idSuiv > 0;
}

// Counts up to the next space or the end, so a '*' counts as part of the word.
int Texte::tailleMot(int i) const {
    int n = 0;
    while (i + n < (int)texteAffiche.size() && texteAffiche[i + n] != ' ')
        n++;
    return n;
}

// Works in place, with i % C as the column throughout. Each branch either moves i forward or
// changes the text so that the next pass does.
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
            // A single space at the start of a line is dropped, so a wrapped word begins at the
            // margin. Two or more are kept as indentation or padding.
            if (i % C == 0 && i + 1 < (int)t.size() && t[i + 1] != ' ')
                t.erase(i, 1);
            else
                i++;
            continue;
        }
        if (t[i] == '*') {
            // Fills the line to its end: with C = 10 and i = 13, seven spaces lead to 20. At
            // column 0 it makes a whole blank line.
            t.replace(i, 1, std::string(C - i % C, ' '));
            continue;
        }
        // Scanned letter by letter, so a '*' inside a word still breaks the line.
        int L = tailleMot(i);
        int c = i % C;
        // With C = 10, a word of 5 letters at column 7 gets 3 spaces before it and starts the next
        // line. Words past the page are not moved here, since suite lays the rest out again from
        // column 0.
        if (c + L > C && i < page) {
            if (L <= C) {
                t.insert(i, C - c, ' ');
                i += C - c;
                continue;
            }
            int fin = i - c + C - 1; // last column of this line
            // A word longer than a line is split: one dash takes the last column and the other the
            // first column of the next line.
            t.insert(fin, "--");
            i = fin + 3;
            continue;
        }
        i++;
    }
    if ((int)t.size() > page) {
        suiteTexte = t.substr(page);
        t.erase(page);
    }
}

void Texte::draw(SDL_Surface* screen) {
    if (cadre) drawCadre(screen);

    // Compares with the page as laid out, padding included, so a box of another size may no longer
    // match kPageCoeur.
    if (id == 3 && texteAffiche == kPageCoeur && jeu && jeu->getJoueur()) {
        int quarts = jeu->getJoueur()->nbQuarts() % 4;
        // Remainders 1 to 3 pick the pictures at x = 16, 32 and 48, and 0 picks the one at 64.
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
    if (defil && !isFinished() && now - dernierTemps > (Uint32)vitesse) {
        dernierTemps = now;
        char derniere = ' ';
        // Runs over spaces in one step up to the next visible letter, so line padding costs no
        // typing time. The letter shows from the next draw.
        while (affiches < (int)texteAffiche.size()) {
            derniere = texteAffiche[affiches++];
            if (derniere != ' ') break;
        }
        if (derniere != ' ') son(jeu, 0);
    }
}

// Writes on one line without wrapping. A character without a glyph still takes up its 6 pixels.
void Texte::affiche(SDL_Surface* screen, const std::string& s, int x, int y) {
    for (size_t i = 0; i < s.size(); i++)
        afficheLettre(screen, s[i], x + kCellW * (int)i, y);
}

void Texte::afficheLettre(SDL_Surface* screen, char c, int x, int y) {
    Sint16 sx, sy;
    if (celluleLettre(c, sx, sy)) blit(imageFont, sx, sy, 8, 16, screen, x, y);
}

void Texte::drawCadre(SDL_Surface* screen) {
    const int x = posX, y = posY, w = largeur, h = hauteur;
    const int bas = y + h - 8, droite = x + w - 8;
    blit(imageFont, 103, 100, 8, 8, screen, x, y);
    blit(imageFont, 129, 100, 8, 8, screen, droite, y);
    blit(imageFont, 103, 126, 8, 8, screen, x, bas);
    blit(imageFont, 129, 126, 8, 8, screen, droite, bas);
    for (int px = x + 8; px < droite; px += 16) {
        // The last piece is cut to what remains: a frame 100 wide has 84 pixels between its
        // corners, five pieces of 16 and one of 4.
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
