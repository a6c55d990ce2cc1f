/*
 * Both drawing overloads return 0 and leave the image, and the seasons passed to one of them,
 * untouched.
 */
#include "TStagioni_Bitmap_Settimanale_Unit.h"

#include "Calvexa_Stagioni_Unit.h"
#include "TBitmapQuadratiniGiorni_Unit.h"

TStagioni_Bitmap_Settimanale::TStagioni_Bitmap_Settimanale() = default;
TStagioni_Bitmap_Settimanale::~TStagioni_Bitmap_Settimanale() = default;

int32_t TStagioni_Bitmap_Settimanale::AggiornaDisegno(const TStagioneEspansa_List*, QImage&, int32_t, const QString&) {
    return 0;
}

int32_t TStagioni_Bitmap_Settimanale::AggiornaDisegno(QImage&, int32_t, const QString&) { return 0; }
