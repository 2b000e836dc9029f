/*
 * Draws flat shapes and text into a packed RGB buffer and encodes the result as PNG through libpng
 * or as BMP by hand. Shapes and letters end in put, which swaps the colour key for a near blue,
 * and then in store, which clips. clear goes to store directly, so it can lay down the key itself.
 * Drawing is opaque: a later call covers an earlier one. The encoders only read the buffer and
 * return their bytes in a new vector.
 */
#include "Raster.h"

#include "Glyphs.h"

#include <cstdlib>
#include <png.h>
#include <stdexcept>

Raster::Raster(int w_, int h_, Rgb background) : w(w_), h(h_), px(size_t(w_) * h_ * 3) {
    clear(0, 0, w, h, background);
}

// No bounds check, unlike store: x and y must lie inside the picture.
Rgb Raster::at(int x, int y) const {
    size_t i = (size_t(y) * w + x) * 3;
    return Rgb{px[i], px[i + 1], px[i + 2]};
}

void Raster::store(int x, int y, Rgb c) {
    // Without this test x = w would land on the first pixel of the next row.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    size_t i = (size_t(y) * w + x) * 3;
    px[i] = c.r;
    px[i + 1] = c.g;
    px[i + 2] = c.b;
}

void Raster::put(int x, int y, Rgb c) {
    store(x, y, c == kKey ? Rgb{16, 16, 240} : c);
}

void Raster::clear(int x, int y, int cw, int ch, Rgb c) {
    for (int j = y; j < y + ch; j++)
        for (int i = x; i < x + cw; i++)
            store(i, j, c);
}

void Raster::fill(int x, int y, int cw, int ch, Rgb c) {
    for (int j = y; j < y + ch; j++)
        for (int i = x; i < x + cw; i++)
            put(i, j, c);
}

void Raster::outline(int x, int y, int cw, int ch, Rgb c) {
    for (int i = x; i < x + cw; i++) {
        put(i, y, c);
        put(i, y + ch - 1, c);
    }
    for (int j = y; j < y + ch; j++) {
        put(x, j, c);
        put(x + cw - 1, j, c);
    }
}

// The extra r / 2 rounds the shape: for r = 2 the limit is 5, so (1, 2) is in and (2, 2) is out. r
// = 0 gives one pixel.
void Raster::disc(int cx, int cy, int r, Rgb c) {
    for (int j = -r; j <= r; j++)
        for (int i = -r; i <= r; i++)
            if (i * i + j * j <= r * r + r / 2) put(cx + i, cy + j, c);
}

// Bresenham's algorithm for all directions, both ends included. From (0, 0) to (3, 1) err starts
// at 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
void Raster::line(int x0, int y0, int x1, int y1, Rgb c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        put(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use this one value, so a single pass can step x and y together.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Raster::text(int x, int y, const std::string& s, Rgb c, int scale) {
    for (size_t k = 0; k < s.size(); k++) {
        const Glyph* g = glyphFor(s[k]);
        // A letter without a glyph still takes up its cell, as k counts it, which agrees with
        // textWidth.
        if (!g) continue;
        for (int row = 0; row < kGlyphRows; row++)
            for (int col = 0; col < kGlyphCols; col++)
                if (g->rows[row][col] == '#')
                    fill(x + int(k) * 6 * scale + col * scale, y + row * scale, scale, scale, c);
    }
}

void Raster::smallText(int x, int y, const std::string& s, Rgb c) {
    for (size_t k = 0; k < s.size(); k++) {
        const SmallGlyph* g = smallGlyphFor(s[k]);
        if (!g) continue;
        for (int row = 0; row < 5; row++)
            for (int col = 0; col < 3; col++)
                if (g->rows[row][col] == '#') put(x + int(k) * 4 + col, y + row, c);
    }
}

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

void pngFailed(png_structp, png_const_charp msg) {
    throw std::runtime_error(msg);
}

void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xffff);
    put16(v, x >> 16);
}

} // namespace

std::vector<uint8_t> Raster::png() const {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng: out of memory");
    }
    try {
        // libpng keeps the address of out, so out must stay in place until png_write_end has run.
        png_set_write_fn(png, &out, appendBytes, flushNothing);
        // Colour type 2 without tRNS: SDL 1.2 honours colour keys only on such pictures.
        png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 6);
        png_write_info(png, info);
        for (int y = 0; y < h; y++)
            png_write_row(png, const_cast<png_bytep>(px.data() + size_t(y) * w * 3));
        png_write_end(png, nullptr);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> Raster::bmp() const {
    // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
    const uint32_t rowBytes = (uint32_t(w) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * uint32_t(h);
    std::vector<uint8_t> v;
    v.push_back('B');
    v.push_back('M');
    put32(v, 54 + imageBytes);
    put32(v, 0);
    put32(v, 54);
    put32(v, 40);
    put32(v, uint32_t(w));
    // A positive height means bottom-up rows, which the pixel loop below must match.
    put32(v, uint32_t(h));
    put16(v, 1);
    put16(v, 24);
    put32(v, 0);
    put32(v, imageBytes);
    put32(v, 2835);
    put32(v, 2835);
    put32(v, 0);
    put32(v, 0);
    for (int y = h - 1; y >= 0; y--) {
        for (int x = 0; x < w; x++) {
            Rgb c = at(x, y);
            v.push_back(c.b);
            v.push_back(c.g);
            v.push_back(c.r);
        }
        for (uint32_t p = uint32_t(w) * 3; p < rowBytes; p++)
            v.push_back(0);
    }
    return v;
}
