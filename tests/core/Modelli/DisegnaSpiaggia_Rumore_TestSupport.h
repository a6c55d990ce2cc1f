// A noisy premultiplied picture for the blend tests: runs of a kind as pictures have them (glyph
// holes, opaque icon bodies) among transparent, opaque and translucent pixels in the shares asked.
#pragma once

#include <QImage>
#include <cstdint>
#include <random>

inline QImage DisegnaSpiaggia_Rumore(int a_w, int a_h, uint32_t a_seme, int a_trasparenti, int a_opachi) {
    QImage img(a_w, a_h, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 rng(a_seme);
    for (int y = 0; y < a_h; ++y) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < a_w; ++x) {
            const int r = int(rng() % 100);
            const bool inGruppo = ((x / 9 + y / 5) % 4) == 0;
            const int a = inGruppo ? 0 : r < a_trasparenti ? 0 : r < a_trasparenti + a_opachi ? 255 : int(rng() % 256);
            riga[x] = qPremultiply(qRgba(int(rng() % 256), int(rng() % 256), int(rng() % 256), a));
        }
    }
    return img;
}
