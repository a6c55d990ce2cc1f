/*
 * Turns a list of seasons into coloured days of a day-square calendar and has that calendar paint
 * itself into the image. The first overload does the work, and the second feeds it the seasons of
 * the application. The calendar object is made once and reused, so each draw sets its range,
 * colours and selection again before marking days.
 */
#include "Modelli/Disegno/TStagioni_Bitmap_Settimanale_Unit.h"

#include <cmath>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"

TStagioni_Bitmap_Settimanale::TStagioni_Bitmap_Settimanale() = default;
TStagioni_Bitmap_Settimanale::~TStagioni_Bitmap_Settimanale() = default;

int32_t TStagioni_Bitmap_Settimanale::AggiornaDisegno(const TStagioneEspansa_List* a_list, QImage& a_image,
                                                      int32_t a_width, const QString& a_selectedId) {
    if (!FQuadratini) FQuadratini = std::make_unique<TBitmapQuadratiniGiorni>();
    TBitmapQuadratiniGiorni& q = *FQuadratini;
    int32_t count = 0;
    TDateTime first = 0;
    TDateTime last = 0;
    if (a_list) a_list->Count(count, first, last);
    const TDateTime firstDay = std::trunc(first);
    const TDateTime lastDay = std::trunc(last);
    // Both ends count: days 10 to 16 give 7 squares. Without a list both dates are 0 and one day
    // remains.
    q.ImpostaDataDa_GG(int32_t(lastDay - firstDay) + 1, firstDay);
    q.FColoreSfondo = 0xFFFDFFE8;
    q.ImpostaColoreLibero(0xFFD3D3D3, 0xFFA9A9A9);
    q.ColoreOccupato_Clear();
    q.FColoriOccupato_Usa = true;
    q.FSelectedId = a_selectedId;
    if (a_list) {
        for (const TStagioneEspansa* s : a_list->ToArray()) {
            const bool selected = s->StagioneId() == a_selectedId;
            (void)q.ColoreOccupato_Set(s->StagioneId(), selected ? 0xFF1E90FF : 0xFFFF4500, selected ? 0xFFFFFFFF : 0xFF000000);
            const int64_t da = int64_t(std::trunc(s->DataDa()));
            const int64_t a = int64_t(std::trunc(s->DataA()));
            // A season without a start date or with its end before its start marks no day.
            if (da <= 0 || a < da) continue;
            for (int64_t day = da; day <= a; ++day) (void)q.ImpostaGiornoStato_Occupato_UnaPO(s->StagioneId(), TDateTime(day));
        }
    }
    return q.Disegna(a_image, a_width, true, nullptr);
}

int32_t TStagioni_Bitmap_Settimanale::AggiornaDisegno(QImage& a_image, int32_t a_width, const QString& a_selectedId) {
    // Holding the shared pointer keeps the seasons alive until the drawing is done.
    const std::shared_ptr<const TStagioni> seasons = TStagioniApplicazione::Get();
    const std::unique_ptr<TStagioneEspansa_List> list =
        seasons ? seasons->CreaElencoStagioniEspanseOrdinate() : std::make_unique<TStagioneEspansa_List>(nullptr);
    return AggiornaDisegno(list.get(), a_image, a_width, a_selectedId);
}
