#ifndef DATAGEN_GLYPHS_H
#define DATAGEN_GLYPHS_H

constexpr int kGlyphCols = 5;
constexpr int kGlyphRows = 9; // rows 0-6 above the base line, 7-8 descenders

struct Glyph {
    char c;
    const char* rows[kGlyphRows];
};

struct SmallGlyph {
    char c;
    const char* rows[5];
};

// nullptr for characters the font does not hold.
const Glyph* glyphFor(char c);
const SmallGlyph* smallGlyphFor(char c);

#endif
