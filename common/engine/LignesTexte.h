#ifndef LIGNESTEXTE_H
#define LIGNESTEXTE_H

#include "Table.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

// The rows of a program's text table and the walk over them. An id has one row
// or several; the first row of the id whose conditions hold is the one shown. A
// row either redirects to another id or gives a page, with its options line,
// second page and next id. V is the program's enum of state values (its
// Aucune always holds and reads 0), O its options lines, E the writes a row may
// make to the game.
//
// In a page or second page, '#' stands for the first number, '&' for the second
// and '$' for the name of a currency (the font has none of these signs).

enum class Op { Lt, Le, Eq, Ne, Ge, Gt };

// v op seuil.
bool compare(int v, Op op, int seuil);

// s with its '#', '&' and '$' replaced.
std::string compose(const char* s, const std::string& n1, const std::string& n2,
                    const char* monnaie);

template <class V> struct TermeDe {
    V v;
    int arg;
};

template <class V> struct ConditionDe {
    TermeDe<V> t;
    Op op;
    int seuil;
};

template <class V> constexpr ConditionDe<V> operator<(TermeDe<V> t, int n) {
    return {t, Op::Lt, n};
}
template <class V> constexpr ConditionDe<V> operator<=(TermeDe<V> t, int n) {
    return {t, Op::Le, n};
}
template <class V> constexpr ConditionDe<V> operator==(TermeDe<V> t, int n) {
    return {t, Op::Eq, n};
}
template <class V> constexpr ConditionDe<V> operator!=(TermeDe<V> t, int n) {
    return {t, Op::Ne, n};
}
template <class V> constexpr ConditionDe<V> operator>=(TermeDe<V> t, int n) {
    return {t, Op::Ge, n};
}
template <class V> constexpr ConditionDe<V> operator>(TermeDe<V> t, int n) {
    return {t, Op::Gt, n};
}

template <class V> constexpr TermeDe<V> terme(V v, int arg = 0) {
    return {v, arg};
}

template <class V, class O, class E> struct LigneTexteDe {
    using Terme = TermeDe<V>;
    using Condition = ConditionDe<V>;

    int id;
    Condition si[4];  // all must hold; V::Aucune always holds
    const char* page; // nullptr: the page of the id's first row that has one or, for a
                      // NO row, the question of the YES id before it
    O options;
    const char* suite; // fixed second page
    int suiv;          // next id, 0 none
    int redirige;      // another id shown instead, 0 none; the first number is added
    Terme nombres[2];
    E effet;
    int effetArg;

    static constexpr LigneTexteDe de(int id, const char* page) {
        return {id,
                {{{V::Aucune, 0}, Op::Eq, 0},
                 {{V::Aucune, 0}, Op::Eq, 0},
                 {{V::Aucune, 0}, Op::Eq, 0},
                 {{V::Aucune, 0}, Op::Eq, 0}},
                page,
                O::Aucune,
                nullptr,
                0,
                0,
                {{V::Aucune, 0}, {V::Aucune, 0}},
                E::Aucun,
                0};
    }

    constexpr LigneTexteDe quand(Condition c) const {
        LigneTexteDe l = *this;
        int i = 0;
        while (i < 3 && l.si[i].t.v != V::Aucune)
            i++;
        l.si[i] = c;
        return l;
    }
    constexpr LigneTexteDe oui() const { return avec(O::Oui); }
    constexpr LigneTexteDe non() const { return avec(O::Non); }
    constexpr LigneTexteDe avec(O o) const {
        LigneTexteDe l = *this;
        l.options = o;
        return l;
    }
    constexpr LigneTexteDe puis(const char* s) const {
        LigneTexteDe l = *this;
        l.suite = s;
        return l;
    }
    constexpr LigneTexteDe suivant(int n) const {
        LigneTexteDe l = *this;
        l.suiv = n;
        return l;
    }
    constexpr LigneTexteDe vers(int n) const {
        LigneTexteDe l = *this;
        l.redirige = n;
        return l;
    }
    constexpr LigneTexteDe nombre(Terme a, Terme b = {V::Aucune, 0}) const {
        LigneTexteDe l = *this;
        l.nombres[0] = a;
        l.nombres[1] = b;
        return l;
    }
    constexpr LigneTexteDe avance(int n) const { return fait(E::Avance, n); }
    constexpr LigneTexteDe fait(E e, int n = 0) const {
        LigneTexteDe l = *this;
        l.effet = e;
        l.effetArg = n;
        return l;
    }
};

// A table written in parts, as one in id order: each id's rows keep the order
// they were written in.
template <class L> std::vector<L> enOrdre(std::initializer_list<Table<L>> parts) {
    std::vector<L> t;
    for (Table<L> part : parts)
        t.insert(t.end(), part.begin(), part.end());
    std::stable_sort(t.begin(), t.end(), [](const L& a, const L& b) { return a.id < b.id; });
    return t;
}

// The walk over a table whose rows are in id order. lire(terme) reads a state
// value; a program passes its own reader.

// The rows of id, as [debut, fin).
template <class L> void lignesDe(Table<L> t, int id, const L*& debut, const L*& fin) {
    debut = std::lower_bound(t.begin(), t.end(), id, [](const L& l, int i) { return l.id < i; });
    fin = debut;
    while (fin < t.end() && fin->id == id)
        fin++;
}

template <class L, class Lire> bool tient(const typename L::Condition& c, Lire& lire) {
    if (c.t.v == decltype(c.t.v)::Aucune) return true;
    return compare(lire(c.t), c.op, c.seuil);
}

// The first row of id whose conditions hold, or nullptr.
template <class L, class Lire> const L* ligneTenue(Table<L> t, int id, Lire& lire) {
    const L *debut, *fin;
    lignesDe(t, id, debut, fin);
    for (const L* l = debut; l < fin; l++)
        if (std::all_of(l->si, l->si + 4,
                        [&](const typename L::Condition& c) { return tient<L>(c, lire); }))
            return l;
    return nullptr;
}

// The page row l shows. estQuestion(row) tells a YES row, whose question its NO
// row at the next id asks again.
template <class L, class EstQuestion>
const char* pageDe(Table<L> t, const L* l, EstQuestion estQuestion) {
    if (l->page) return l->page;
    const L *debut, *fin;
    lignesDe(t, l->id, debut, fin);
    for (const L* k = debut; k < fin; k++)
        if (k->page) return k->page;
    lignesDe(t, l->id - 1, debut, fin);
    for (const L* k = debut; k < fin; k++)
        if (k->page && estQuestion(*k)) return k->page;
    return "";
}

// Follows the redirects from id (which it updates) to the row that gives the
// page; nullptr when id leaves [premier, dernier] or has no row that holds, so
// the page on screen stays. A redirecting row's next id goes to idSuiv, where
// the row shown may replace it. At most chaineMax ids are walked.
template <class L, class Lire>
const L* suitRedirections(Table<L> t, int& id, int premier, int dernier, int chaineMax, int& idSuiv,
                          Lire& lire) {
    for (int pas = 0; pas < chaineMax; pas++) {
        if (id < premier || id > dernier) return nullptr;
        const L* l = ligneTenue(t, id, lire);
        if (!l) return nullptr;
        if (!l->redirige) return l;
        if (l->suiv) idSuiv = l->suiv;
        id = l->redirige + lire(l->nombres[0]);
    }
    return nullptr;
}

#endif
