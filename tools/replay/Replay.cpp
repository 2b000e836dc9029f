/*
 * Turns the text of a recorded key run into a Replay and back, and maps key names to SDL keys both
 * ways. parseReplay splits each line into words and lets keyFromName resolve the keys, while
 * Replay::text writes the same layout through keyName. One table of named keys serves both
 * directions and also heads the list that gameKeys hands out for random runs.
 */
#include "Replay.h"

#include <cctype>
#include <sstream>

namespace {

const struct {
    const char* name;
    SDLKey key;
} kNamedKeys[] = {
    {"Up", SDLK_UP},         {"Down", SDLK_DOWN},   {"Left", SDLK_LEFT},     {"Right", SDLK_RIGHT},
    {"Return", SDLK_RETURN}, {"Space", SDLK_SPACE}, {"Escape", SDLK_ESCAPE}, {"Shift", SDLK_LSHIFT},
    {"Ctrl", SDLK_LCTRL},    {"F1", SDLK_F1},
};

// Compares without regard to case, so "shift" in a replay finds "Shift".
bool lower(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

bool keyFromName(const std::string& name, SDLKey& key) {
    for (const auto& k : kNamedKeys)
        if (lower(name, k.name)) {
            key = k.key;
            return true;
        }
    // A lowercase letter or digit is its own SDL key code, so "z" gives SDLK_z; "Z" is refused and
    // leaves key untouched.
    if (name.size() == 1 && (std::islower(static_cast<unsigned char>(name[0])) ||
                             std::isdigit(static_cast<unsigned char>(name[0])))) {
        key = static_cast<SDLKey>(name[0]);
        return true;
    }
    return false;
}

std::string keyName(SDLKey key) {
    for (const auto& k : kNamedKeys)
        if (k.key == key) return k.name;
    // Outside the table the key must be one whose code is a plain character, as keyFromName makes
    // them; the cast keeps just one byte.
    return std::string(1, static_cast<char>(key));
}

// Random runs pick from this list by index, so reordering or extending it changes what a given
// seed produces.
const std::vector<SDLKey>& gameKeys() {
    // The buttons of the console and the keys of the on-screen overlay.
    static const std::vector<SDLKey> keys = [] {
        std::vector<SDLKey> v;
        for (const auto& k : kNamedKeys)
            v.push_back(k.key);
        for (char c : std::string("zxcpmotil0123456789"))
            v.push_back(static_cast<SDLKey>(c));
        return v;
    }();
    return keys;
}

int Replay::totalFrames() const {
    int n = 0;
    for (const Run& r : runs)
        n += r.frames;
    return n;
}

std::string Replay::text() const {
    std::ostringstream o;
    o << "start " << start;
    if (start == "slot") o << ' ' << slot;
    if (start == "place") o << ' ' << zone << ' ' << x << ' ' << y;
    if (start == "place" && !kit.empty()) o << " kit " << kit;
    o << "\nseed " << seed << "\nevery " << every << '\n';
    for (const Run& r : runs) {
        o << r.frames;
        for (SDLKey k : r.keys)
            o << ' ' << keyName(k);
        o << '\n';
    }
    return o.str();
}

bool parseReplay(const std::string& text, Replay& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the text.
        number++;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (first == "start") {
            if (!(words >> out.start)) return fail("start needs title, newgame, slot or place");
            if (out.start == "slot" && !(words >> out.slot)) return fail("slot needs a file");
            if (out.start == "place" && !(words >> out.zone >> out.x >> out.y))
                return fail("place needs a zone, x and y");
            std::string more;
            // With nothing after y the read fails and the place stands without a kit; another
            // word, or kit without a name, is an error.
            if (out.start == "place" && words >> more && (more != "kit" || !(words >> out.kit)))
                return fail("a place ends with kit and its name, or with nothing");
            if (out.start != "title" && out.start != "newgame" && out.start != "slot" &&
                out.start != "place")
                return fail("unknown start " + out.start);
        } else if (first == "seed") {
            // Read as signed so that -1 is refused instead of wrapping to a large seed.
            long long s = 0;
            if (!(words >> s) || s < 0) return fail("seed needs a number");
            out.seed = static_cast<unsigned>(s);
        } else if (first == "every") {
            if (!(words >> out.every) || out.every < 1) return fail("every needs a number above 0");
        } else {
            Replay::Run run;
            std::istringstream count(first);
            // The whole word must be a number: "30" ends the stream, while "30x" leaves the x
            // unread and is refused, as is 0.
            if (!(count >> run.frames) || !count.eof() || run.frames < 1)
                return fail("a run starts with its number of frames");
            std::string name;
            while (words >> name) {
                SDLKey k;
                if (!keyFromName(name, k)) return fail("unknown key " + name);
                run.keys.push_back(k);
            }
            out.runs.push_back(run);
        }
    }
    return true;
}
