#include "Texte.h"

// The dialogue box's page from brenmoor's text table. The table comes with the
// zone content; until then every id leaves the page as it was.
void Texte::chercheText() {}
