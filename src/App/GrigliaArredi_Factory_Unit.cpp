/*
 * Lays out one beach as rows and columns for a single day and marks each slot empty, free or
 * occupied. Genera indexes the visible cells by place, then the day's bookings by cell id, and
 * finally walks the grid and joins the two. The helpers that build and print check their input,
 * leave a message in ErrorText on failure and can be chained from beach id to printed page.
 * Beaches and bookings are only read, through borrowed pointers.
 */
#include "App/GrigliaArredi_Factory_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QHash>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace GrigliaArredi_Factory_Unit_detail {

// Joins the short label and the first three characters of the kind's display text: a label "A5"
// with the text "Ombrellone" gives "A5 Omb". Without a display text the label stands alone.
QString TestoCella(const TCellaNelSettore* a_cella) {
    QString s = Cella_ToShortLabel(a_cella);
    const QString tipo = TIconeAreaHelper::Insieme_to_TipoDisplayText(a_cella->TipoCella);
    if (!tipo.isEmpty()) s += u' ' + tipo.left(3);
    return s;
}

// Both ends are included and times of day are dropped: a position from the 10th at 15:00 to the
// 12th at 9:00 covers the 10th, 11th and 12th. An end of 0 is open, so a position with neither
// date covers every day.
bool Copre(const TPosizioneSullaSpiaggia* a_pss, TDateTime a_day) {
    const TDateTime da = DateOf(a_pss->DataDa), a = DateOf(a_pss->DataA);
    if (da > 0 && a_day < da) return false;
    if (a > 0 && a_day > a) return false;
    return true;
}

// Both pointers are borrowed from the booking list, so an entry must not outlive it. The position
// is kept beside the booking because its dates decide the end shown.
struct TOccupante {
    const TPrenotazione* Booking = nullptr;
    const TPosizioneSullaSpiaggia* Pss = nullptr;
};

}  // namespace GrigliaArredi_Factory_Unit_detail

std::unique_ptr<TGrigliaArredi_Model_List> TGrigliaArredi_Factory::Genera(const TElencoDi_Prenotazione* Prenotazioni,
                                                                          const TSpiaggia* Spiaggia, TDateTime Data) {
    namespace D = GrigliaArredi_Factory_Unit_detail;
    const TDateTime day = DateOf(Data);
    if (day <= 0 || !Spiaggia) return nullptr;
    const TSettore* settore = nullptr;
    // The first sector of this kind is used; any further one is ignored.
    for (const auto& s : Spiaggia->Settori()->ReadOnlyList())
        if (s->TipoCella == 3) {
            settore = s.get();
            break;
        }
    int32_t colonne = 0, righe = 0;
    if (!settore || !Spiaggia->DeterminaColonneXRighe(colonne, righe) || colonne <= 0 || righe <= 0) return nullptr;

    QString titolo = !Spiaggia->Nome.isEmpty() ? Spiaggia->Nome : !Spiaggia->Codice.isEmpty() ? Spiaggia->Codice : u"Spiaggia senza nome"_s;
    titolo += u"  |  "_s + FormatDateTime(u"dddddd"_s, day);

    // The grid places: the first visible cell at each row and column; walkways and the like are none.
    QHash<int64_t, const TCellaNelSettore*> posti;
    for (const auto& c : settore->Celle()->List()) {
        if (!c->Visibile) continue;
        // Row and column are packed into one key: row 3, column 12 gives 300012. Keys stay
        // distinct as long as columns are below 100000.
        const int64_t k = int64_t(c->RigaFisica) * 100000 + c->Colonna;
        if (!posti.contains(k)) posti.insert(k, c.get());
    }

    // The booking of each spot: the first booking of the day's list, by its first position that
    // covers the day without a no-show.
    QHash<QString, D::TOccupante> occupanti;
    const bool conPrenotazioni = Prenotazioni != nullptr;
    if (conPrenotazioni) {
        const QList<TPrenotazione*> giorno =
            TElencoDi_Prenotazione::Estrai_Aprile2016(Prenotazioni, TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO, day, day);
        for (const TPrenotazione* b : giorno) {
            // Cancelled and ended bookings do not hold a spot, so another booking of the same day
            // can take it.
            if (!b || b->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata || b->Stato() == TPOTipo_Enum::POTipo_Occupazione_Terminata)
                continue;
            for (const auto& pss : b->PosizioniSullaSpiaggia()->List()) {
                if (!pss || pss->IsDeleted() || pss->CellaId.isEmpty() || occupanti.contains(pss->CellaId)) continue;
                // A position that fails here is not inserted, so the spot stays open for a later
                // position or booking. Were it inserted first, the contains test above would shut
                // the valid one out.
                if (b->NoShow_Exists_CellaId_Date(pss->CellaId, day) || !D::Copre(pss.get(), day)) continue;
                occupanti.insert(pss->CellaId, {b, pss.get()});
            }
        }
    }

    auto model = std::make_unique<TGrigliaArredi_Model_List>(titolo, day, Spiaggia->Id, Spiaggia->GetCodiceENome(), righe, colonne);
    for (int32_t r = 0; r < righe; ++r) {
        for (int32_t c = 0; c < colonne; ++c) {
            // Cells count rows and columns from 1, the model from 0: slot (2, 11) looks up key
            // 300012.
            const TCellaNelSettore* cella = posti.value(int64_t(r + 1) * 100000 + (c + 1), nullptr);
            // These kinds become empty slots only now, after the index is built. Such a cell still
            // holds its place there, so a later visible cell at the same row and column is not
            // shown instead.
            if (cella && cella->TipoCella >= 651 && cella->TipoCella <= 654) cella = nullptr;
            if (!cella) {
                model->AddEmptySlot(r, c);
                continue;
            }
            const QString testo = D::TestoCella(cella);
            const auto it = occupanti.constFind(cella->CellaId);
            if (it == occupanti.constEnd()) {
                model->AddFreeSlot(r, c, testo);
                continue;
            }
            const TPrenotazione* b = it->Booking;
            // The end shown is that of the position when it has one, otherwise that of the whole
            // booking. A booking until the 20th whose spot is held until the 15th shows the 15th.
            const TDateTime fine = DateOf(it->Pss->DataA) > 0 ? DateOf(it->Pss->DataA) : DateOf(b->GetDataFinale_InFunzioneDiStato());
            model->AddOccupaidSlot(r, c, testo, b->Resources_GetShortText(day, cella->CellaId, it->Pss),
                                   b->OspiteNome.isEmpty() ? u"Senza nome!"_s : b->OspiteNome, DateToStr(fine));
        }
    }
    return model;
}

// The pointer belongs to the loaded topology, so it must not be kept after that topology is
// replaced.
const TSpiaggia* TGrigliaArredi_PrintHelper::BeachId_to_BeachModel(const QString& BeachId) {
    const TTopologia* t = Prenotazione_DatiDelProgetto::Topologia();
    return t && t->Spiagge() ? t->Spiagge()->Find(BeachId) : nullptr;
}

std::unique_ptr<TGrigliaArredi_Model_List> TGrigliaArredi_PrintHelper::CreateModel_fromBookingList(
    const QString& BeachId, const TElencoDi_Prenotazione* Prenotazioni, QString& ErrorText, TDateTime Data) {
    ErrorText.clear();
    if (BeachId.isEmpty()) {
        ErrorText = u"Errore: Parametro \"Spiaggia\" obbligatorio."_s;
        return nullptr;
    }
    if (!Prenotazioni) {
        ErrorText = u"Errore: Parametro \"Elenco Prenotazioni\" obbligatorio."_s;
        return nullptr;
    }
    const TSpiaggia* spiaggia = BeachId_to_BeachModel(BeachId);
    if (!spiaggia) {
        ErrorText = u"Errore: Modello \"Spiaggia\" non trovato."_s;
        return nullptr;
    }
    TDateTime day = DateOf(Data);
    // Genera refuses a day of 0, so today is put in before the call. A value with only a time of
    // day also becomes 0 through DateOf and counts as today.
    if (day == 0) day = TClock::Today();
    TGrigliaArredi_Factory f;
    auto model = f.Genera(Prenotazioni, spiaggia, day);
    if (!model) ErrorText = u"Errore: Generazione griglia arredi non riusciuta."_s;
    return model;
}

bool TGrigliaArredi_PrintHelper::Print_ExistingModel(const TGrigliaArredi_Model_List* Modello, QPagedPaintDevice* a_device,
                                                     QString& ErrorText) {
    ErrorText.clear();
    if (!Modello) {
        ErrorText = u"Errore: Parametro \"Modello griglia arredi\" obbligatorio."_s;
        return false;
    }
    QString motivo;
    // The printing code gives its own reason in motivo, which is added on a second line below the
    // general message.
    if (!TGrigliaArredi_Stampa::Print(a_device, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi,
                                      TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default(), Modello, motivo)) {
        ErrorText = u"Errore: Stampa griglia arredi non riusciuta."_s;
        if (!motivo.isEmpty()) ErrorText += u'\n' + motivo;
        return false;
    }
    return true;
}

bool TGrigliaArredi_PrintHelper::Print_fromBookingList(const QString& BeachId, const TElencoDi_Prenotazione* Prenotazioni,
                                                       QPagedPaintDevice* a_device, QString& ErrorText, TDateTime Data) {
    auto model = CreateModel_fromBookingList(BeachId, Prenotazioni, ErrorText, Data);
    // ErrorText already holds the reason from building the model. Print_ExistingModel clears it,
    // so it may run only when there is a model.
    if (!model) return false;
    return Print_ExistingModel(model.get(), a_device, ErrorText);
}
