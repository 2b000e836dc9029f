#ifndef AUDIO_H
#define AUDIO_H

#include "Programme.h"

#include <SDL_mixer.h>
#include <string>
#include <vector>

// Music and sound effects: one looping MIDI tune at a time (the zone's, or a
// special tune that takes precedence) and the program's numbered OGG sounds.
// The file names are the program's tables (AudioTables.h).
class Audio {
  public:
    static const int NB_SONS = kNbSons;

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    void playMusic(int id);
    void playSpecial(int id);
    void stopSpecial();
    bool isSpecial() const { return idSpecial > 0; }
    void stopMusic();
    void replayMusic();
    void stopSound();
    void playSound(int id);

    void setVolume(int vol);
    int getVolume() const { return volume; }
    void setVolson(int vol);
    int getVolson() const { return volson; }

    bool isActif() const { return actif; }
    int getIdMusique() const { return idMusique; }
    int getIdSpecial() const { return idSpecial; }
    // How many tunes were loaded since start (a tune that plays on is not reloaded).
    int getChargements() const { return chargements; }
    // The last sound asked for (-1 before the first) and how many were asked for,
    // whether or not audio is available.
    int getDernierSon() const { return dernierSon; }
    int getNbSonsDemandes() const { return nbSonsDemandes; }

    // The file tables, shared with the data generator.
    static int plie(int id);
    static const char* nomSon(int id);
    static const char* nomMusique(int folded);
    static const char* nomSpecial(int id);
    static std::string fichierSon(int id);
    static std::string fichierMusique(int folded);
    static std::string fichierSpecial(int id);
    // Every music file name the game can ask for, without repeats.
    static std::vector<std::string> tousLesFichiersMusique();

  private:
    void loadSounds();
    void freeSounds();
    Mix_Music* choixMusique(int folded);
    Mix_Music* choixSpecial(int id);
    Mix_Music* charge(const std::string& file);
    void joue(Mix_Music* m);

    bool actif;
    int volumePrec;
    int idMusique;
    int idSpecial;
    Mix_Chunk* sons[NB_SONS];
    Mix_Music* musique;
    int volume;
    int volson;
    int chargements;
    int dernierSon;
    int nbSonsDemandes;
};

#endif
