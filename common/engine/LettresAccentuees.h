#ifndef LETTRES_ACCENTUEES_H
#define LETTRES_ACCENTUEES_H

// The Latin-1 letters with accents a font sheet may hold below its signs, ten
// to a row of 16-pixel cells from y 168; the data set generator draws them
// where the dialogue box reads them.
constexpr const char kAccents[] = "\xe0\xe2\xe4\xe7\xe8\xe9\xea\xeb\xee\xef\xf4\xf6\xf9\xfb\xfc";
constexpr int kAccentsX = 4, kAccentsY = 168, kAccentsParRang = 10;

#endif
