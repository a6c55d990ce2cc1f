#pragma once
// The calendar of the seasons editor: every day of every season as a small square in a bitmap
// of day squares, the selected season in blue, the others in orange-red, free days in two greys
// by alternate months. Main thread only.

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class TBitmapQuadratiniGiorni;
class TStagioneEspansa_List;

class TStagioni_Bitmap_Settimanale {
public:
    TStagioni_Bitmap_Settimanale();
    ~TStagioni_Bitmap_Settimanale();
    TStagioni_Bitmap_Settimanale(const TStagioni_Bitmap_Settimanale&) = delete;
    TStagioni_Bitmap_Settimanale& operator=(const TStagioni_Bitmap_Settimanale&) = delete;

    // Draws the list into a_image (a_width logical pixels wide) and returns the drawing's height.
    int32_t AggiornaDisegno(const TStagioneEspansa_List* a_list, QImage& a_image, int32_t a_width,
                            const QString& a_selectedId);
    // The same with the seasons of the loaded project.
    int32_t AggiornaDisegno(QImage& a_image, int32_t a_width, const QString& a_selectedId);

    // The day squares, made on first draw (null before).
    TBitmapQuadratiniGiorni* Quadratini() const { return FQuadratini.get(); }

private:
    std::unique_ptr<TBitmapQuadratiniGiorni> FQuadratini;
};
