#ifndef TABLE_H
#define TABLE_H

// A program's constant table as the engine reads it: rows in order.
template <class T>
struct Table {
    const T* rows;
    int count;

    const T* begin() const { return rows; }
    const T* end() const { return rows + count; }
    const T& operator[](int i) const { return rows[i]; }
};

template <class T, int N>
constexpr Table<T> tableOf(const T (&rows)[N]) {
    return {rows, N};
}

// The row of rows whose list of kinds `ids` (0 ends it) holds kind, or nullptr.
template <class T, int N>
const T* rowOfKind(const T (&rows)[N], int kind) {
    for (const T& r : rows)
        for (int k : r.ids) {
            if (k == 0) break;
            if (k == kind) return &r;
        }
    return nullptr;
}

// Row id - 1 of a table whose rows hold ids 1, 2, ... in order, when its id
// is id; nullptr otherwise.
template <class T>
const T* rowOfId(const Table<T>& t, int id) {
    return id >= 1 && id <= t.count && t[id - 1].id == id ? &t[id - 1] : nullptr;
}

#endif
