/*
 * Fills the lists browser for an observed period and offers it to the window as a side view.
 * Prepara resolves the period to whole days, takes the reading on show under its bookings lock,
 * builds three lists side by side and, for a single day, the grids as well. The results are handed
 * to the frame after the lock is released. The frame is a child of the window, so it may be
 * destroyed before this object, and the methods check for that.
 */
#include "UI/ClientiElenco/StatoSpiaggia_VistaElenchi_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QPointer>
#include <mutex>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/BusySlot_Resources_Customer_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_Indice_Unit.h"
#include "Modelli/Elenchi/GuestList_inObservedDate_Unit.h"
#include "Printing/GrigliaGiornalieraConNomiDeiClienti_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "UI/ClientiElenco/Frame_ElencoClienti_HtmlBrowser_Unit.h"
#include "UI/GrigliaArredi/GrigliaArredi_Stampa_Fmx_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"

namespace StatoSpiaggia_VistaElenchi_Unit {

class TVistaElenchi final : public IStatoSpiaggia_VistaLaterale {
public:
    explicit TVistaElenchi(QWidget* a_finestra) : FFrame(new TFrame_ElencoClienti_HtmlBrowser(a_finestra)) { FFrame->hide(); }
    // FFrame is a QPointer and turns null if the window has already deleted its child, so the
    // frame is not deleted twice. PrimaDiChiamareFree has to come before the delete.
    ~TVistaElenchi() override {
        if (FFrame) {
            FFrame->PrimaDiChiamareFree();
            delete FFrame.data();
        }
    }
    QWidget* Widget() override { return FFrame; }
    void SetOnClose(std::function<void(bool)> a_proc) override {
        // The frame's close is reported as true. The callback is copied into the lambda and may be
        // empty.
        if (FFrame) FFrame->SetOnCloseProc([a_proc] {
            if (a_proc) a_proc(true);
        });
    }
    void Prepara(const QString& a_spiaggiaId, const TPeriodoDiOsservazione* a_periodo) override {
        if (!FFrame || !a_periodo) return;
        const TPeriodoDiOsservazione_Risolvi_Result r = a_periodo->Risolvi();
        // A period that cannot be resolved leaves the frame with what it showed before.
        if (!r.Valido) return;
        // The times of day are dropped here, so a period from 10:00 to 18:00 of one day gives da
        // == a and counts as a single day below.
        const TDateTime da = DateTimeCore::DateOf(r.DataOraDa), a = DateTimeCore::DateOf(r.DataOraA);
        const TTopologia* topologia = TCalvexa::Instance().GetTopologia();
        // Stays null when there is no topology or the id is unknown; the lists are still made, but
        // the grids are skipped.
        const TSpiaggia* spiaggia = topologia ? topologia->Spiagge()->Find(a_spiaggiaId) : nullptr;
        std::shared_ptr<const IBusySlot_Resources_Customer_List> occupati;
        std::shared_ptr<const IGuestList_inObservedDate> ospiti;
        std::shared_ptr<const TTabellaCelleLibereOccupate_Model> posti;
        std::shared_ptr<const IElencoClienti_GrigliaArredi> griglia;
        QString grigliaHtml, grigliaCsv;
        {
            // The reading on show, held while the lists copy what they need of it.
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QStringLiteral("ElencoClienti_HtmlBrowser"));
            TBeachView_ReadResult* res = uso.Valido();
            // Declared after uso, so it is destroyed first: the lock is released while the reading
            // is still held. With no reading it stays empty and locks nothing.
            std::unique_lock<std::recursive_mutex> lock;
            if (res) lock = std::unique_lock<std::recursive_mutex>(res->BookingsLock());
            const TElencoDi_Prenotazione* prenotazioni = res ? res->Bookings() : nullptr;
            // The day's bookings by spot found once, then the three lists made side by side from it.
            const auto indice = TElenchiDelGiorno_Indice::Condiviso(da, a, prenotazioni);
            // The three functions capture by reference and each writes its own result only, so
            // they share no output. They all read the bookings, which the lock held by this thread
            // keeps still until the block ends.
            ElenchiDelGiorno_Affiancati({
                [&] {
                    occupati = TBusySlot_Resources_Customer_Factory::Genera_OrdinaPerPostoSpiaggia(
                        da, a, prenotazioni, nullptr, spiaggia, nullptr, a_periodo, res ? res->StatoCelle() : nullptr);
                },
                [&] {
                    TGuestList_inObservedDate_Factory g;
                    ospiti = g.Genera(da, a, prenotazioni, nullptr, spiaggia, nullptr, a_periodo, nullptr);
                },
                // Without a reading there is no occupancy to tell free from occupied: no table.
                [&] {
                    if (!res) return;
                    TTabellaCelleLibereOccupate_Model_Factory f;
                    posti = f.CreateModel(da, a, prenotazioni, spiaggia, res->StatoCelle());
                },
            });
            // The furnishings grid is one day's, of a beach drawn with the grid editor.
            if (res && prenotazioni && da == a && spiaggia && spiaggia->VersioneEditor > 1) {
                THtml_GrigliaGiornalieraConNomiDeiClienti html;
                // When Genera returns false the text stays empty, and the frame receives it that
                // way.
                if (html.Genera(da, prenotazioni, spiaggia)) grigliaHtml = html.SB();
                TCsv_GrigliaGiornalieraConNomiDeiClienti csv;
                if (csv.Genera(da, prenotazioni, spiaggia)) grigliaCsv = csv.SB();
                QString errore;
                griglia = TGrigliaArredi_ElencoClienti::Crea(a_spiaggiaId, prenotazioni, da, errore);
                // A failed furnishings grid is logged and passed on as null; the other lists are
                // still shown.
                if (!griglia) qWarning("[ElencoClienti] %s", qPrintable(errore));
            }
        }
        // Outside the block, so filling the frame does not hold up others waiting for the
        // bookings. The shared pointers keep the lists alive past the reading.
        FFrame->Prepara(da, a, occupati, ospiti, posti, QString(), grigliaHtml, grigliaCsv, griglia);
    }
    // The destructor calls the frame's method again, so it can run twice on the same frame.
    void PrimaDiChiamareFree() override {
        if (FFrame) FFrame->PrimaDiChiamareFree();
    }

private:
    QPointer<TFrame_ElencoClienti_HtmlBrowser> FFrame;
};

}  // namespace StatoSpiaggia_VistaElenchi_Unit

std::unique_ptr<IStatoSpiaggia_VistaLaterale> StatoSpiaggia_VistaElenchi_Crea(QWidget* a_finestra) {
    return std::make_unique<StatoSpiaggia_VistaElenchi_Unit::TVistaElenchi>(a_finestra);
}
