/*
 * Draws the day squares of one spot by layering settings on a TBitmapQuadratiniGiorni: first the
 * occupancy read from the period data, then today and the chosen days, then the colour of the
 * booking, and last its no-show days. The order matters because the no-show step inspects the
 * occupancy already loaded to decide which squares it may take over. A second, independent
 * function looks up the icon kind of a spot.
 */
#include "App/NoShow_Calendario_Unit.h"

#include <QImage>
#include <exception>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Clears the rectangles together with the image, so no click can hit a day of an earlier drawing.
void Svuota(QImage* a_img, TCalendarSmall_DateRect_List* a_rects) {
    if (a_img) *a_img = QImage();
    if (a_rects) a_rects->Clear();
}

}  // namespace

int32_t Calendario_StatoPosto_Disegna(const TPrenotazione* ABooking, const QString& ASpotId,
                                      const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData,
                                      const QList<TDateTime>& AHighlightDays, TCalendarSmall_DateRect_List* ADateRects,
                                      QImage* AImage, QString& ACaption) {
    ACaption.clear();
    if (!AImage || !ABooking) return 0;
    // Tracks the step being run for the error message and lives outside the try so that the
    // handler can read it. A throw while the no-show list is read reports 13; a new step needs its
    // own number.
    int32_t posizione = 1;
    try {
        posizione = 2;
        // A missing spot id or missing data gives a null state and takes the same exit as a spot
        // the data can't resolve.
        std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> stato =
            ASpotId.isEmpty() || !AData ? nullptr : AData->OttieniInformazioniSuCella_fromTopologyInRAM(ASpotId, QString());
        if (!stato) {
            Svuota(AImage, ADateRects);
            return 0;
        }
        posizione = 3;
        TIconeArea_Insieme_Enum insieme = 0;
        ACaption = SpotId_ResolveCode(ASpotId, insieme) + u"\nStato del posto"_s;
        posizione = 4;
        TBitmapQuadratiniGiorni q;
        posizione = 5;
        q.FColoreSfondo = 0;
        posizione = 6;
        q.ImpostaDaStato2(stato.get());
        posizione = 7;
        q.FDisegnaFineStagione = true;
        posizione = 8;
        q.FTodayHighlight = TCalendarSmall_Today_highlight_Enum::csth_Visible_UseCustomColor;
        q.FTodayHighlight_CustomColor = 0xFF1E90FF;
        posizione = 9;
        if (!AHighlightDays.isEmpty()) {
            posizione = 10;
            q.FHighlightDateList_Enable = true;
            q.FHighlightDateList_Color = 0xFF9400D3;
            posizione = 11;
            q.FHighlightDateList.clear();
            // Zero stands for no date and is left out.
            for (TDateTime d : AHighlightDays)
                if (d > 0) q.FHighlightDateList.append(d);
        }
        posizione = 12;
        q.FColoriOccupato_Usa = true;
        (void)q.ColoreOccupato_Set(ABooking->Id, 0xFF1E90FF, 0xFFFFFFFF);
        posizione = 13;
        if (const TPrenotazione_NoShow_List* ns = ABooking->NowShowList()) {
            // No-show days are drawn as days occupied by a pseudo booking, because colours are
            // assigned per booking id. Registering the id with its colour makes its days yellow.
            const QString pseudo = QString::fromUtf16(kNoShow_PseudoBookingId);
            (void)q.ColoreOccupato_Set(pseudo, 0xFFFFFF00, 0xFFFFFFFF);
            for (const TPrenotazione_NoShow_Item* it : ns->ToArray(TPrenotazione_NoShow_List_OrderBy_Enum::ppeobNonSpecificato)) {
                // The list covers the whole booking, which may hold several spots; only the
                // entries of the drawn one count.
                if (!it || (!ASpotId.isEmpty() && it->CellaId != ASpotId)) continue;
                // A day another booking took keeps that booking's square; a free one or one
                // still held by this booking shows the no-show.
                if (!q.Get_GiornoExists(it->DataDa)) continue;
                const int32_t i = q.ImpostaGiornoStato_CalcolaIndex(it->DataDa);
                // The index is checked against the array before use, so a day without a square is
                // skipped.
                if (i < 0 || i >= int32_t(q.StatoArray().size())) continue;
                const TBitmapQuadratiniGiorni::TItem& g = q.StatoArray()[size_t(i)];
                // The day is ours only if a single booking holds it and its number resolves to
                // this id. With POCount at 2 the square stays as it is, even if PONum points to
                // this booking.
                const bool nostro = g.PONum >= 0 && g.POCount <= 1 &&
                                    q.Num_to_Id(g.PONum).compare(ABooking->Id, Qt::CaseInsensitive) == 0;
                if (!g.Stato || nostro) (void)q.ImpostaGiornoStato_Occupato_UnaPO(pseudo, it->DataDa);
            }
        }
        posizione = 14;
        q.FDisegnaNumeriNeiQuadratini = false;
        posizione = 15;
        return q.Disegna(*AImage, 220, true, ADateRects);
    } catch (const std::exception& e) {
        // The project's own exceptions carry a QString message; others only offer what(), read
        // here as UTF-8.
        const QString msg = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                               : QString::fromUtf8(e.what());
        // Without a dialog service the error is dropped silently and the caller just gets 0.
        if (auto d = TDialogService::Get())
            d->MostraMessaggio(Format(u"Si è verificato un errore. Posizione: %d."_s, {posizione}) + u"\n\n"_s + msg);
        return 0;
    }
}

int32_t Cella_TipoCella(const QString& ASpotId) {
    QString spiaggia;
    TIconeArea_Insieme_Enum insieme = 0;
    TIconeArea_Insieme_TipoEnum tipo{};
    if (!SpotId_ResolveInfo(ASpotId, spiaggia, insieme, tipo)) return 0;
    // The result is the icon set; the beach name and the type are filled by the same lookup but
    // not used.
    return int32_t(insieme);
}
