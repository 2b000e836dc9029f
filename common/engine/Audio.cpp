/*
 * Turns zone, special-tune and sound ids into file names through the program's tables and plays
 * them with SDL_mixer. A music request goes from playMusic or playSpecial to a choix method for
 * the path, to charge for loading, then to joue, which frees the old tune and loops the new one.
 * idMusique and idSpecial remember what was asked for; while idSpecial is nonzero, a zone change
 * is recorded but not heard. If audio cannot be opened, actif stays false and requests leave the
 * mixer alone.
 */
#include "Audio.h"

#include "AudioTables.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The first range that holds id wins, both ends included; an id in no range is its own tune.
int Audio::plie(int id) {
    for (const Pli& p : tablesAudio().plis)
        if (id >= p.premier && id <= p.dernier) return p.vers;
    return id;
}

const char* Audio::nomSon(int id) {
    return (id >= 0 && id < NB_SONS) ? tablesAudio().sons[id] : nullptr;
}

const char* Audio::nomMusique(int folded) {
    const TablesAudio& t = tablesAudio();
    for (const Morceau& m : t.morceaux)
        if (m.id == folded) return m.nom;
    return t.musiqueParDefaut;
}

const char* Audio::nomSpecial(int id) {
    const TablesAudio& t = tablesAudio();
    for (const Morceau& m : t.speciaux)
        if (m.id == id) return m.nom;
    return t.specialParDefaut;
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

std::vector<std::string> Audio::tousLesFichiersMusique() {
    std::vector<std::string> noms;
    auto ajoute = [&](const std::string& f) {
        if (std::find(noms.begin(), noms.end(), f) == noms.end()) noms.push_back(f);
    };
    const TablesAudio& t = tablesAudio();
    for (const Morceau& m : t.morceaux) ajoute(fichierMusique(m.id));
    // Id 0 brings in the default name when the table has no entry 0, since the lookup then falls
    // through to it.
    ajoute(fichierMusique(0));
    for (const Morceau& m : t.speciaux) ajoute(fichierSpecial(m.id));
    ajoute(fichierSpecial(0));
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
    // Mix_VolumeMusic returns the volume it replaces, which the destructor puts back.
    volumePrec = Mix_VolumeMusic(volume);
    loadSounds();
    for (Mix_Chunk* son : sons)
        if (son) Mix_VolumeChunk(son, 32);
}

Audio::~Audio() {
    if (!actif) return;
    // Chunks and music are freed while the mixer is still open, so Mix_CloseAudio has to come
    // last.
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
    dernierSon = id;
    nbSonsDemandes++;
    if (!actif || !sons[id]) return;
    // Channel -1 takes the first free channel; when all are busy the sound is dropped.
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

// Takes ownership of m. A null m, from a failed load, still ends the old tune and leaves silence.
void Audio::joue(Mix_Music* m) {
    Mix_HaltMusic();
    if (musique) Mix_FreeMusic(musique);
    musique = m;
    if (musique) Mix_PlayMusic(musique, -1);
}

void Audio::playMusic(int id) {
    if (!actif) return;
    int f = plie(id);
    if (f == idMusique) return;
    // Recorded before the special-tune test so that stopSpecial knows where to return: if a
    // special starts in zone tune 4 and the hero moves to tune 7, 7 plays afterwards.
    idMusique = f;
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
    // Both ids are cleared first, or playMusic would return early. The saved id is folded a second
    // time there, so a range's vers must fold to itself.
    idMusique = 0;
    idSpecial = 0;
    playMusic(zone);
}

void Audio::stopMusic() {
    if (actif) Mix_HaltMusic();
}

void Audio::replayMusic() {
    // Starts the loaded tune from its beginning without reading the file again; stopMusic keeps it
    // loaded for this.
    if (actif && musique) Mix_PlayMusic(musique, -1);
}

void Audio::stopSound() {
    if (actif) Mix_HaltChannel(-1);
    // The music itself plays on, but with its id forgotten the next playMusic reloads even the
    // same nonzero tune.
    idMusique = 0;
}
