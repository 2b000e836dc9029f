/*
 * Evaluates the conditions of text rows and fills in the signs of their pages, with no state kept
 * between calls.
 */
#include "LignesTexte.h"

bool compare(int v, Op op, int seuil) {
    switch (op) {
    case Op::Lt:
        return v < seuil;
    case Op::Le:
        return v <= seuil;
    case Op::Eq:
        return v == seuil;
    case Op::Ne:
        return v != seuil;
    case Op::Ge:
        return v >= seuil;
    case Op::Gt:
        return v > seuil;
    }
    // Reached only by an op outside the six enumerators.
    return false;
}

std::string compose(const char* s, const std::string& n1, const std::string& n2,
                    const char* monnaie) {
    std::string r;
    // One pass over s: a sign inside an inserted text stays as it is.
    for (; *s; s++) {
        if (*s == '#')
            r += n1;
        else if (*s == '&')
            r += n2;
        else if (*s == '$')
            r += monnaie;
        else
            r += *s;
    }
    return r;
}
