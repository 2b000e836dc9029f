/*
 * Generates sound effects and tunes in memory, with every choice fixed by the arguments. An effect
 * is first synthesized as mono float samples, then fed in chunks through the Vorbis encoder, whose
 * packets are gathered into Ogg pages and appended to the result. A tune is drawn note by note
 * from a sequence seeded with the hash of its name, collected as timed events and only then turned
 * into bytes. The order of the draws matters: adding or moving one changes everything drawn after
 * it.
 */
#include "SoundWriter.h"

#include <cmath>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

uint32_t nameHash(const std::string& s) {
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps the hash the same whether plain char is signed or not.
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

std::vector<float> synthesize(int id, bool noise) {
    // Length in hundredths of a second: id 3 gives 12 + 3 * 2 = 18, so 3969 samples; noise takes
    // 22.
    const int n = kRate * (noise ? 22 : 12 + id % 6 * 2) / 100;
    // Semitone steps over three octaves: id 12 gives 440 Hz, and id 36 is back at 220.
    const double freq = 220.0 * std::pow(2.0, (id % 36) / 12.0);
    std::vector<float> pcm(n);
    Sequence rnd(0x51ed + uint32_t(id));
    for (int i = 0; i < n; i++) {
        double t = double(i) / kRate;
        // A rise over 200 samples, about 9 ms, then a linear fade towards zero, so neither end
        // clicks.
        double env = std::min(1.0, i / 200.0) * (1.0 - double(i) / n);
        double v;
        if (noise)
            v = (rnd.below(2001) - 1000) / 1000.0;
        else
            v = std::sin(2 * kPi * freq * t) > 0 ? 0.6 : -0.6; // square: clearly audible
        pcm[i] = float(0.5 * env * v);
    }
    return pcm;
}

void appendPage(std::vector<uint8_t>& out, const ogg_page& pg) {
    out.insert(out.end(), pg.header, pg.header + pg.header_len);
    out.insert(out.end(), pg.body, pg.body + pg.body_len);
}

} // namespace

std::vector<uint8_t> soundEffect(int id, bool noise, int serial) {
    std::vector<float> pcm = synthesize(id, noise);
    std::vector<uint8_t> out;

    vorbis_info vi;
    vorbis_info_init(&vi);
    // Only vi is set up at this point, so it alone is cleared before the throw.
    if (vorbis_encode_init_vbr(&vi, 1, kRate, 0.3f) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis: encoder set-up failed");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page pg;
    // Flushing closes the header pages even when part full, because audio must begin on a fresh
    // page.
    while (ogg_stream_flush(&os, &pg))
        appendPage(out, pg);

    size_t pos = 0;
    bool eos = false, finished = false;
    while (!eos) {
        const size_t chunk = 1024;
        size_t n = std::min(chunk, pcm.size() - pos);
        if (n == 0) {
            if (finished) { // the last packet is in: force the closing page out
                while (ogg_stream_flush(&os, &pg))
                    appendPage(out, pg);
                break;
            }
            // Writing zero samples marks the end of input; the loop below then drains the
            // remaining blocks, the last packet carrying the end mark.
            vorbis_analysis_wrote(&vd, 0);
            finished = true;
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; i++)
                buf[0][i] = pcm[pos + i];
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &pg)) {
                    appendPage(out, pg);
                    if (ogg_page_eos(&pg)) eos = true;
                }
            }
        }
    }

    // Torn down in reverse, with vi last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

namespace {

// Seven bits a byte, low group stored first and then written backwards: 200 becomes 0x81 0x48.
void putVarLen(std::vector<uint8_t>& v, uint32_t x) {
    uint8_t bytes[5];
    int n = 0;
    bytes[n++] = x & 0x7f;
    while (x >>= 7)
        bytes[n++] = uint8_t(0x80 | (x & 0x7f));
    while (n > 0)
        v.push_back(bytes[--n]);
}

void putBig32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8)
        v.push_back(uint8_t(x >> s));
}

// delta counts ticks since the previous event, not since the start.
struct Event {
    uint32_t delta;
    std::vector<uint8_t> bytes;
};

} // namespace

std::vector<uint8_t> midiTune(const std::string& name) {
    Sequence rnd(nameHash(name));
    const int ticksPerBeat = 96;
    const int bpm = 88 + rnd.below(64);
    // Instruments that every General MIDI set plays clearly.
    static const int kPrograms[] = {0, 4, 11, 13, 19, 24, 40, 46, 48, 56, 68, 71, 73, 80, 88};
    const int program = kPrograms[rnd.below(int(sizeof kPrograms / sizeof kPrograms[0]))];
    const bool minor = rnd.below(2) == 1;
    static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11, 12};
    static const int kMinor[] = {0, 2, 3, 5, 7, 8, 10, 12};
    const int* scale = minor ? kMinor : kMajor;
    const int root = 55 + rnd.below(12);

    std::vector<Event> ev;
    // Microseconds per beat: 120 bpm gives 500000; even the slowest tempo, 88, fits the three
    // bytes.
    const uint32_t tempo = 60000000u / uint32_t(bpm);
    ev.push_back(
        {0, {0xff, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)}});
    ev.push_back({0, {0xc0, uint8_t(program)}});
    ev.push_back({0, {0xc1, 32}}); // bass
    // Four bars: eight notes a bar for the melody, one bass note a beat.
    int degree = rnd.below(5);
    uint32_t pending = 0;
    for (int bar = 0; bar < 4; bar++) {
        const int bassRoot = root - 24 + scale[(bar * 3 + rnd.below(2) * 4) % 7];
        for (int step = 0; step < 8; step++) {
            degree += rnd.below(5) - 2;
            // Turning back at either end keeps degree within the scale's eight entries.
            if (degree < 0) degree = 1;
            if (degree > 7) degree = 6;
            const uint8_t note = uint8_t(root + scale[degree]);
            const bool beat = step % 2 == 0;
            ev.push_back({pending, {0x90, note, 96}});
            if (beat) ev.push_back({0, {0x91, uint8_t(bassRoot), 80}});
            const uint32_t len = ticksPerBeat / 2;
            // Sounds for 44 of 48 ticks; the other 4 go to the next event through pending, so
            // steps stay even.
            ev.push_back({len - 4, {0x80, note, 0}});
            if (!beat) ev.push_back({0, {0x81, uint8_t(bassRoot), 0}});
            pending = 4;
        }
    }
    ev.push_back({pending, {0xff, 0x2f, 0x00}});

    std::vector<uint8_t> track;
    for (const Event& e : ev) {
        putVarLen(track, e.delta);
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd',          0,   0,   0,   6,  0, 0,
                                0,   1,   0,   ticksPerBeat, 'M', 'T', 'r', 'k'};
    // The chunk length precedes the data, so the track had to be complete first.
    putBig32(out, uint32_t(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}
