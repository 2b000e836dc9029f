#ifndef DATAGEN_SOUNDWRITER_H
#define DATAGEN_SOUNDWRITER_H

#include <cstdint>
#include <string>
#include <vector>

// A short sound effect as an Ogg Vorbis stream: a tone whose pitch follows the
// id, or a noise burst. The stream's serial number is fixed so two runs agree.
std::vector<uint8_t> soundEffect(int id, bool noise, int serial);

// A Standard MIDI file (format 0) holding a short looping phrase derived from
// the tune's name, so every tune sounds different.
std::vector<uint8_t> midiTune(const std::string& name);

// FNV-1a, the seed of everything derived from a name.
uint32_t nameHash(const std::string& s);

// A small fixed pseudo-random sequence (xorshift), independent of the C library.
class Sequence {
  public:
    explicit Sequence(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int below(int n) { return int(next() % uint32_t(n)); }

  private:
    uint32_t s;
};

#endif
