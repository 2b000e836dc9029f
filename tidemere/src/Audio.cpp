/*
 * Maps sound and music ids to asset files and plays them through SDL_mixer. Two music layers share
 * one loaded tune: the zone's, remembered by its folded id, and a special one that takes its place
 * until stopSpecial brings the zone's back. A music request goes through a name table and charge,
 * and joue swaps the result in. When the audio device does not open, actif turns false and the
 * object stays usable: volumes and sound requests are still recorded, but nothing is played.
 */
#include "Audio.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// The position in the list is the sound id, so inserting or moving a name changes what callers
// hear. With fewer names than NB_SONS the tail would be null, which nomSon also returns for an id
// out of range.
const char* const kSons[Audio::NB_SONS] = {
    "text",   "menu1",   "menu2",  "menu3",  "menu4",   "timewarp",     "tombe",    "hitenemy",
    "killenemy", "surprise", "monte", "descend", "chute", "item",       "ruby",     "heart",
    "bomb",   "textnext", "textend", "happy",  "door",    "pics",         "sword",    "SwordCharging",
    "Sword360", "shoot",  "grapple", "stamp",  "magic",   "burn",         "hammer",   "plouf",
    "danger", "hurt",    "porte",  "lance",  "casse",   "charge",       "buisson",  "pousse",
    "envol",  "inverse", "accelere", "splash",
};

// Ids from premier to dernier, both included, fold to vers. No vers lies inside a row's range, so
// folding twice changes nothing; stopSpecial relies on this when it hands an already folded id
// back to playMusic.
struct Pli {
    int premier, dernier, vers;
};

// Zones that share a tune share a folded id.
const Pli kPlis[] = {
    {2, 2, 1},     {5, 5, 1},     {7, 9, 1},     {14, 14, 1},   {20, 20, 17},  {22, 22, 17},
    {24, 24, 17},  {29, 29, 19},  {32, 32, 31},  {34, 35, 31},  {39, 39, 31},  {44, 44, 31},
    {62, 78, 61},  {82, 82, 81},  {84, 84, 81},  {94, 94, 81},  {98, 99, 81},  {101, 101, 81},
    {107, 109, 81}, {112, 112, 81}, {117, 118, 81}, {122, 122, 81}, {128, 129, 81},
    {142, 143, 81}, {148, 149, 81}, {91, 91, 85},  {120, 120, 85}, {132, 132, 85},
    {102, 102, 80}, {136, 136, 80}, {105, 106, 95}, {131, 131, 95}, {139, 139, 95},
    {147, 147, 95}, {152, 153, 151},
};

struct Morceau {
    int id;
    const char* nom;
};

const Morceau kMorceaux[] = {
    {1, "PlaineP"},     {2, "PlaineP"},    {7, "PlaineP"},       {3, "VilleCP"},
    {4, "TerresS"},     {6, "BoisPerdus"}, {8, "CimetiereP"},    {10, "VillageMP"},
    {11, "LacP"},       {12, "DesertP"},   {13, "Brisvale"},     {15, "MontP"},
    {16, "Foret"},      {17, "Plaine"},    {18, "Cite"},         {19, "Chateau"},
    {21, "Marrel"},     {23, "Cimetiere"}, {25, "VillageM"},     {26, "Lac"},
    {27, "Desert"},     {28, "VillageO"},  {30, "Mont"},         {31, "Ombre"},
    {32, "Ombre"},      {34, "Ombre"},     {35, "Ombre"},        {33, "VilleF"},
    {36, "BoisPerdusF"}, {37, "Cascades"}, {38, "CimetiereF"},   {40, "VillageMF"},
    {41, "LacF"},       {42, "DesertF"},   {43, "VillageOF"},    {45, "MontF"},
    {46, "Courage"},    {47, "Sagesse"},   {48, "Force"},        {49, "Abysses"},
    {50, "PyramideF"},  {51, "PyramideP"}, {52, "Pellor"},       {53, "Air"},
    {54, "Glace"},      {55, "Feu"},       {56, "Titre"},        {180, "Titre"},
    {57, "DFinal"},     {58, "Casino"},    {59, "Gemme"},        {60, "DestinationF"},
    {61, "Cave"},       {79, "Home"},      {80, "Bar"},          {81, "Magasin"},
    {85, "Potion"},     {89, "Jeu"},       {95, "Maire"},        {119, "Cafe"},
    {144, "Sages"},     {150, "Opera"},    {151, "Epee"},        {219, "Epee"},
    {154, "Prison"},    {155, "ChateauF"}, {190, "Selection"},   {199, "Nuit"},
    {200, "Debut"},     {218, "probleme"},
};

const char* const kMusiqueParDefaut = "Maison";

// Slot 0 repeats slot 1 and serves ids out of range: with 30 names, 29 gives FinalBattle and 30
// gives Boss.
const char* const kSpeciaux[] = {
    "Boss",     "Boss",       "Mort",    "Epee",     "BossF",     "Fin",      "BossM",
    "Area81",   "VaelArlen",  "probleme", "Harpie",  "Crabe",     "Imp",      "Masamune",
    "UlmarS",   "Quessom",    "Fantomas", "Vampire", "Araignee",  "Plumes",   "Garuda",
    "Vorthal",  "Sun",        "Orcus",   "Vessarin", "Seliane",   "VessarinFinal",
    "DravethFinal", "Quizz",  "FinalBattle",
};
const int kNbSpeciaux = static_cast<int>(std::size(kSpeciaux));

} // namespace

int Audio::plie(int id) {
    for (const Pli& p : kPlis)
        if (id >= p.premier && id <= p.dernier) return p.vers;
    return id;
}

const char* Audio::nomSon(int id) { return (id >= 0 && id < NB_SONS) ? kSons[id] : nullptr; }

const char* Audio::nomMusique(int folded) {
    for (const Morceau& m : kMorceaux)
        if (m.id == folded) return m.nom;
    return kMusiqueParDefaut;
}

const char* Audio::nomSpecial(int id) {
    return (id > 0 && id < kNbSpeciaux) ? kSpeciaux[id] : kSpeciaux[0];
}

std::string Audio::fichierSon(int id) {
    const char* nom = nomSon(id);
    return nom ? std::string("data/sound/") + nom + ".ogg" : std::string();
}

std::string Audio::fichierMusique(int folded) {
    return std::string("data/music/") + nomMusique(folded) + ".mid";
}

std::string Audio::fichierSpecial(int id) {
    return std::string("data/music/") + nomSpecial(id) + ".mid";
}

// Lists each file once, though ids 1, 2 and 7 share PlaineP and Epee stands in both tables. Id 0
// has no row in kMorceaux, so it brings in the default tune; the specials start at 1 because slot
// 0 has the same name.
std::vector<std::string> Audio::tousLesFichiersMusique() {
    std::vector<std::string> noms;
    auto ajoute = [&](const std::string& f) {
        if (std::find(noms.begin(), noms.end(), f) == noms.end()) noms.push_back(f);
    };
    for (const Morceau& m : kMorceaux) ajoute(fichierMusique(m.id));
    ajoute(fichierMusique(0));
    for (int i = 1; i < kNbSpeciaux; i++) ajoute(fichierSpecial(i));
    return noms;
}

Audio::Audio()
    : actif(true), volumePrec(32), idMusique(0), idSpecial(0), sons(), musique(nullptr),
      volume(32), volson(32), chargements(0), dernierSon(-1), nbSonsDemandes(0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        actif = false;
        return;
    }
    // Left alone, SDL_mixer plays MIDI through the system's default sound font
    // (about 150 MB); forced, it falls back to its own player and the small
    // patch set named by timidity.cfg in the working folder.
    setenv("SDL_FORCE_SOUNDFONTS", "1", 0);
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) < 0) {
        std::fprintf(stderr, "ERROR: Mix_OpenAudio: %s\n", SDL_GetError());
        actif = false;
        return;
    }
    // Mix_VolumeMusic returns the volume it replaces, kept here so that the destructor can put it
    // back.
    volumePrec = Mix_VolumeMusic(volume);
    loadSounds();
    for (Mix_Chunk* son : sons)
        if (son) Mix_VolumeChunk(son, 32);
}

Audio::~Audio() {
    if (!actif) return;
    freeSounds();
    Mix_PauseMusic();
    Mix_VolumeMusic(volumePrec);
    Mix_HaltMusic();
    if (musique) Mix_FreeMusic(musique);
    musique = nullptr;
    Mix_CloseAudio();
}

void Audio::loadSounds() {
    for (int i = 0; i < NB_SONS; i++) {
        sons[i] = Mix_LoadWAV(fichierSon(i).c_str());
        // A sound that does not load stays silent rather than stopping the game.
        if (!sons[i]) std::fprintf(stderr, "missing sound: %s\n", fichierSon(i).c_str());
    }
}

void Audio::freeSounds() {
    for (Mix_Chunk*& son : sons) {
        if (son) Mix_FreeChunk(son);
        son = nullptr;
    }
}

void Audio::playSound(int id) {
    if (id < 0 || id >= NB_SONS) return;
    // Noted before the device check, so a request counts even when nothing can be heard.
    dernierSon = id;
    nbSonsDemandes++;
    if (!actif || !sons[id]) return;
    Mix_PlayChannel(-1, sons[id], 0);
}

void Audio::setVolume(int vol) {
    volume = vol;
    if (actif) Mix_VolumeMusic(volume);
}

void Audio::setVolson(int vol) {
    volson = vol;
    if (!actif) return;
    for (Mix_Chunk* son : sons)
        if (son) Mix_VolumeChunk(son, volson);
}

Mix_Music* Audio::charge(const std::string& file) {
    chargements++;
    Mix_Music* m = Mix_LoadMUS(file.c_str());
    if (!m) std::fprintf(stderr, "missing music: %s\n", file.c_str());
    return m;
}

Mix_Music* Audio::choixMusique(int folded) {
    if (!actif) return nullptr;
    return charge(fichierMusique(folded));
}

Mix_Music* Audio::choixSpecial(int id) {
    if (!actif) return nullptr;
    return charge(fichierSpecial(id));
}

// Takes ownership of m and frees the tune before it. A null m, from a failed load, leaves silence;
// otherwise the tune loops without end.
void Audio::joue(Mix_Music* m) {
    Mix_HaltMusic();
    if (musique) Mix_FreeMusic(musique);
    musique = m;
    if (musique) Mix_PlayMusic(musique, -1);
}

void Audio::playMusic(int id) {
    if (!actif) return;
    int f = plie(id);
    // Going from zone 7 to zone 9 gives 1 both times, so the tune plays on without a restart.
    if (f == idMusique) return;
    idMusique = f;
    // During a special tune the zone is only recorded. The id must be stored before this return,
    // so that stopSpecial finds the newest zone.
    if (idSpecial != 0) return;
    Mix_HaltMusic();
    joue(choixMusique(f));
}

void Audio::playSpecial(int id) {
    if (!actif || id == idSpecial) return;
    idSpecial = id;
    Mix_HaltMusic();
    joue(choixSpecial(id));
}

void Audio::stopSpecial() {
    if (idSpecial == 0) return;
    int zone = idMusique;
    // Both ids are cleared before the call, since playMusic would return early on an equal zone id
    // or on a special still set.
    idMusique = 0;
    idSpecial = 0;
    playMusic(zone);
}

// The tune stays loaded and its id stays set, so playMusic for the same zone does not restart it;
// replayMusic does, from the beginning.
void Audio::stopMusic() {
    if (actif) Mix_HaltMusic();
}

void Audio::replayMusic() {
    if (actif && musique) Mix_PlayMusic(musique, -1);
}

void Audio::stopSound() {
    if (actif) Mix_HaltChannel(-1);
    // With the zone forgotten, the next playMusic loads and starts its tune even if the zone has
    // not changed.
    idMusique = 0;
}
