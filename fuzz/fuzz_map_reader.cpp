// Feeds arbitrary bytes to the map file reader (each program's, on its grid).
#include "Monde.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<Monde::Layers> layers(new Monde::Layers());
    layers->clear();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    int largeur = 0, hauteur = 0;
    Monde::litCarte(in, *layers, largeur, hauteur);
    if (largeur < 0 || largeur > Monde::CELLS * 16 || hauteur < 0 || hauteur > Monde::CELLS * 16)
        __builtin_trap();
    return 0;
}
