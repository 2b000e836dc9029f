#ifndef COMMON_TESTING_CONNECTED_H
#define COMMON_TESTING_CONNECTED_H

#include <cstddef>
#include <utility>
#include <vector>

// The cells of a cols by rows grid that pass walks(x, y), and how many of them
// are reached from the first one (column by column) through its four
// neighbours: equal when the walkable ground is one piece. walks is only asked
// of cells inside the grid.
template <class Walks> std::pair<int, int> openAndReached(int cols, int rows, Walks walks) {
    std::vector<char> seen(static_cast<size_t>(cols) * rows, 0);
    int open = 0, first = -1;
    for (int k = 0; k < cols * rows; k++)
        if (walks(k / rows, k % rows)) open++, first = first < 0 ? k : first;
    if (first < 0) return {0, 0};
    std::vector<int> todo{first};
    seen[static_cast<size_t>(first)] = 1;
    int reached = 0;
    while (!todo.empty()) {
        const int k = todo.back();
        todo.pop_back();
        reached++;
        const int x = k / rows, y = k % rows;
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& p : next) {
            if (p[0] < 0 || p[1] < 0 || p[0] >= cols || p[1] >= rows) continue;
            const size_t i = static_cast<size_t>(p[0]) * rows + p[1];
            if (seen[i] || !walks(p[0], p[1])) continue;
            seen[i] = 1;
            todo.push_back(p[0] * rows + p[1]);
        }
    }
    return {open, reached};
}

#endif
