#ifndef DATAGEN_RASTER_H
#define DATAGEN_RASTER_H

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// The programs' colour key: pure blue is transparent on their pictures.
constexpr Rgb kKey{0, 0, 255};

// An 8-bit RGB picture. Visible drawing never yields the colour key, so only
// the background that is meant to be transparent is pure blue.
class Raster {
  public:
    Raster(int w, int h, Rgb background);

    int width() const { return w; }
    int height() const { return h; }
    Rgb at(int x, int y) const;

    void put(int x, int y, Rgb c);                   // clipped; pure blue becomes a near blue
    void clear(int x, int y, int cw, int ch, Rgb c); // raw fill, the key allowed
    void fill(int x, int y, int cw, int ch, Rgb c);
    void outline(int x, int y, int cw, int ch, Rgb c);
    void disc(int cx, int cy, int r, Rgb c);
    void line(int x0, int y0, int x1, int y1, Rgb c);

    // Text in the 5 by 9 font (6 pixels a letter), optionally scaled.
    void text(int x, int y, const std::string& s, Rgb c, int scale = 1);
    static int textWidth(const std::string& s, int scale = 1) { return 6 * scale * int(s.size()); }
    // Digits (and + -) in the 3 by 5 font, 4 pixels a digit.
    void smallText(int x, int y, const std::string& s, Rgb c);
    static int smallWidth(const std::string& s) { return s.empty() ? 0 : 4 * int(s.size()) - 1; }

    std::vector<uint8_t> png() const;
    // 24-bit uncompressed BMP, bottom-up rows.
    std::vector<uint8_t> bmp() const;

  private:
    void store(int x, int y, Rgb c); // clipped, the colour as given
    int w, h;
    std::vector<uint8_t> px;
};

#endif
