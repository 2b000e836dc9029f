#ifndef MONDEDESSIN_H
#define MONDEDESSIN_H

// Floor division and modulo, so negative cameras give whole pieces.
inline int divSol(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline int modSol(int a, int b) {
    return a - divSol(a, b) * b;
}

#endif
