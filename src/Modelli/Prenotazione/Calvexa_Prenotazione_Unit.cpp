/*
 * Holds one booking's stay, state, guests, spots, resources, purchases, payments and history, and
 * answers questions about them by day and half day. Confirming, occupying, concluding and
 * cancelling share one routine that sets the state, stamps the times and adds a history event; a
 * change to a spot's dates flows back into the booking's own stay. Temporal states are not stored
 * but worked out on request from the state, the dates and a reference day. Seldom needed children
 * are made on first use, so a missing one has to read the same as an empty one. Spots, resources
 * and events are handed out as plain pointers that the booking still owns.
 */
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"
#include "Modelli/Prenotazione/BlocchiDellaLettura_Unit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Atomic because bookings may be built on several threads at once; each constructor takes the next
// number, so the first booking gets 1.
std::atomic<int32_t> g_bookingViewModelId{0};

// Cuts a date-time to its whole day number: 45000.75 gives 45000. A value with a time but no day,
// such as 0.5, gives 0, which the rest of this code reads as "no date".
int64_t Calvexa_Prenotazione_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

int64_t Oggi() { return Calvexa_Prenotazione_Giorno(TClock::Today()); }

// The two closed states. In these, as in an occupation, the recorded arrival and end take over
// from the planned dates when they are set.
bool IsChiusa(TPOTipo_Enum a_stato) {
    return a_stato == TPOTipo_Enum::POTipo_Prenotazione_Annullata ||
           a_stato == TPOTipo_Enum::POTipo_Occupazione_Terminata;
}

// Looks at the spot's own state, which is a different test from the IsDeleted() used by other
// methods here. The spot must not be null; callers check that first.
bool IsEliminataOConclusa(const TPosizioneSullaSpiaggia* a_pss) {
    return a_pss->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata ||
           a_pss->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa;
}

QString JsonText(const TJSONObject& a_jo) { return a_jo.ToJSON(); }

// All days are whole day numbers: r is the reference day, s and e the first and last day, both
// included. Unlike the booking-wide rule below, an occupied spot whose first day is still ahead
// counts as future: with s = 100 and e = 105, day 99 gives pstFuturo.
TPrenotazioneStatoTemporale_Enum StatoTemporaleDiUnPosto(TPOTipo_Enum a_stato, int64_t r, int64_t s, int64_t e) {
    using T = TPrenotazioneStatoTemporale_Enum;
    switch (a_stato) {
        case TPOTipo_Enum::POTipo_Occupazione:
            // The range may be inverted when a spot is clipped to booking dates it does not touch.
            // With s = 110 and e = 105, day 107 fails this test and ends as
            // pstTerminato_SenzaCheckOut through the next one.
            if (s <= r && r <= e) return T::pstInCorso;
            if (r > e) return T::pstTerminato_SenzaCheckOut;
            return T::pstFuturo;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata:
            return T::pstTerminato;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata:
            return T::pstAnnullato;
        // Every state not named above, waiting and unspecified ones included, is judged as not
        // checked in. With s = 100 and e = 105, day 99 is future, day 103 in progress without
        // check-in and day 106 expired.
        default:
            if (r < s) return T::pstFuturo;
            if (r <= e) return T::pstInCorso_SenzaCheckIn;
            return T::pstScaduto_SenzaCheckIn;
    }
}

// f and l are the booking's first and last day. An occupied booking is never compared with f, so a
// guest who checked in before the planned first day is already in progress.
TPrenotazioneStatoTemporale_Enum StatoTemporaleDellaPrenotazione(TPOTipo_Enum a_stato, int64_t r, int64_t f,
                                                                 int64_t l) {
    using T = TPrenotazioneStatoTemporale_Enum;
    switch (a_stato) {
        case TPOTipo_Enum::POTipo_Occupazione:
            return r <= l ? T::pstInCorso : T::pstTerminato_SenzaCheckOut;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata:
            return T::pstTerminato;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata:
            return T::pstAnnullato;
        default:
            if (r < f) return T::pstFuturo;
            if (r <= l) return T::pstInCorso_SenzaCheckIn;
            return T::pstScaduto_SenzaCheckIn;
    }
}

// The first state present among a spot's states, in order of precedence.
TPrenotazioneStatoTemporale_Enum PrimoPerPrecedenza(const QList<TPrenotazioneStatoTemporale_Enum>& a_stati) {
    using T = TPrenotazioneStatoTemporale_Enum;
    // One spot can appear in several rows with different periods. If an occupied booking has one
    // row already past and another still ahead, the states are pstTerminato_SenzaCheckOut and
    // pstFuturo, and pstFuturo wins because it stands earlier here.
    for (const T s : {T::pstInCorso, T::pstInCorso_SenzaCheckIn, T::pstFuturo, T::pstScaduto_SenzaCheckIn,
                      T::pstTerminato, T::pstTerminato_SenzaCheckOut, T::pstAnnullato})
        if (a_stati.contains(s)) return s;
    // Reached only by a state missing from the order above. The list must not be empty, which both
    // callers check before they call.
    return a_stati.first();
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Lifecycle and copying

struct TPrenotazione::TFigliRari {
    // Either list may be missing while the other exists, so having the holder does not mean having
    // both. Readers must test the list itself as well.
    std::unique_ptr<TPrenotazione_NoShow_List> NoShow;
    std::unique_ptr<TBooking_Spot_Displacement_List> Spostamenti;
};

// std::make_unique picks up these two operators too. They belong together: memory taken through
// Alloca has to go back through Libera, so neither can be changed alone.
void* TPrenotazione::operator new(std::size_t a_byte) { return BlocchiDellaLettura::Alloca(a_byte); }
void TPrenotazione::operator delete(void* a_p) noexcept { BlocchiDellaLettura::Libera(a_p); }
static_assert(alignof(TPrenotazione) <= 8, "a block lays its objects out on 8 bytes");

// The view-model id belongs to the object and not to the booking's content. DeepCopyFrom does not
// carry it over, so a clone keeps the number drawn here.
TPrenotazione::TPrenotazione() : FViewModelId(++g_bookingViewModelId) {}

// The customer details are held by a raw atomic pointer, so they must be deleted by hand; deleting
// null does nothing when they were never made.
TPrenotazione::~TPrenotazione() { delete FClienteNellaPO.load(std::memory_order_acquire); }

// Makes the holder of the two rare lists on first use. Methods that only read must not come
// through here but use NowShowList() and SpotDisplacementList(), which give null and leave the
// booking as it is.
TPrenotazione::TFigliRari& TPrenotazione::FigliRari() {
    if (!FFigliRari) FFigliRari = std::make_unique<TFigliRari>();
    return *FFigliRari;
}

TPrenotazione_NoShow_List* TPrenotazione::NowShowList() const {
    return FFigliRari ? FFigliRari->NoShow.get() : nullptr;
}

TBooking_Spot_Displacement_List* TPrenotazione::SpotDisplacementList() const {
    return FFigliRari ? FFigliRari->Spostamenti.get() : nullptr;
}

// Although const, this can bring the list into being, so the result can be filled at once. Code
// that only reads should use the _DaLeggere forms or SeCreato(), which do not make a list for a
// booking that has none.
TPrenotazione_Risorsa_Elenco* TPrenotazione::Risorse() const { return FRisorse.Ottieni(); }
TPOS_Acquisti* TPrenotazione::POS_Acquisti() const { return FPOS_Acquisti.Ottieni(); }

// Bookings without a list all get the same shared empty one, so it must stay const. A reference
// kept by the caller does not switch over if the booking makes its own list later; ask again after
// a change.
const TPrenotazione_Risorsa_Elenco& TPrenotazione::Risorse_DaLeggere() const {
    static const TPrenotazione_Risorsa_Elenco kNessuna;
    const TPrenotazione_Risorsa_Elenco* r = FRisorse.SeCreato();
    return r ? *r : kNessuna;
}

const TPOS_Acquisti& TPrenotazione::POS_Acquisti_DaLeggere() const {
    static const TPOS_Acquisti kNessuno;
    const TPOS_Acquisti* a = FPOS_Acquisti.SeCreato();
    return a ? *a : kNessuno;
}

TCliente_NellaPrenotazione* TPrenotazione::ClienteNellaPO() const {
    // The acquire load pairs with the release in the exchange below, so a thread that sees the
    // pointer also sees the finished object behind it.
    TCliente_NellaPrenotazione* c = FClienteNellaPO.load(std::memory_order_acquire);
    if (c) return c;
    // The new object stays in the unique_ptr until the exchange has succeeded. A thread that loses
    // the race thus destroys its own copy on return, and release() runs only for the pointer that
    // was really stored.
    auto made = std::make_unique<TCliente_NellaPrenotazione>();
    // The first of two threads asking at once keeps its own; the other takes it.
    if (FClienteNellaPO.compare_exchange_strong(c, made.get(), std::memory_order_acq_rel, std::memory_order_acquire))
        return made.release();
    // When the exchange fails it has written the pointer already stored into c, so this returns
    // the other thread's object and not the null read at the start.
    return c;
}

// Resets a booking in place for entry as a new one. Lists and customer details that exist are
// emptied rather than replaced, so pointers to them stay good, and those never made are not made
// just to be emptied. The creation time becomes the present moment in UTC, while the last change
// goes back to none.
void TPrenotazione::PreparaPerAggiungiPrenotazione() {
    Id.clear();
    Codice.clear();
    CreataSorgente = TPO_Sorgente_Enum::PO_Sorgente_Locale;
    DataOraDiCreazione = TCalvexa_Date_Helper::Local_to_UCT(TClock::Now());
    SetCreatoDa(QString());
    DataOraUltimaModifica = 0;
    NumeroDiModifiche = 0;
    SetModificatoDa(QString());
    FDataOraA_Usa = false;
    FDataOraDa = 0;
    FDataOraDa_IncludeMattina = false;
    FDataOraA = 0;
    FDataOraA_IncludePomeriggio = false;
    SetOspiteId(QString());
    OspiteNome.clear();
    SetOspiteTelefono(QString());
    SetOspiteEmail(QString());
    OspiteTipo = TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO;
    OspiteFlag = 0;
    ColorId = 0;
    if (TCliente_NellaPrenotazione* c = FClienteNellaPO.load(std::memory_order_acquire)) c->Clear();
    TotaleAdulti = 0;
    TotaleMinori = 0;
    TotaleBambini = 0;
    SetContoId(QString());
    FPosizioniSullaSpiaggia.Clear();
    PacchettoId.clear();
    if (TPrenotazione_Risorsa_Elenco* r = FRisorse.SeCreato()) r->Clear();
    SetListinoId(QString());
    TotaleDaPagare = Currency();
    TotalePagato = Currency();
    TotaleRimborsi = Currency();
    TotaleResiduo = Currency();
    Pagato = false;
    SetModalitaDiPagamento(QString());
    FStato = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    ConfirmedDateTimeUTC = 0;
    ConfirmedDateTimeLocal = 0;
    CheckInDateTimeUTC = 0;
    ArrivatoDataOra = 0;
    ConcludedDateTimeUTC = 0;
    ConclusoDataOra = 0;
    if (FStoriaList) FStoriaList->Clear();
    if (FPagamentiList) FPagamentiList->Clear();
    if (TPOS_Acquisti* a = FPOS_Acquisti.SeCreato()) a->Clear();
    FRari.Imposta(&TDatiRari::DanniDiLettura, QStringList());
}

// The copy has its own children throughout and may be changed or destroyed apart from this
// booking.
std::unique_ptr<TPrenotazione> TPrenotazione::DeepClone() const {
    auto copy = std::make_unique<TPrenotazione>();
    copy->DeepCopyFrom(this);
    return copy;
}

// A null source or the booking itself leaves everything as it was; null does not mean "clear". The
// fields are copied one by one, so a field added to the class has to be added here too, or clones
// lose it without notice.
void TPrenotazione::DeepCopyFrom(const TPrenotazione* a_source) {
    if (!a_source || a_source == this) return;
    const TPrenotazione& s = *a_source;
    Id = s.Id;
    Codice = s.Codice;
    CreataSorgente = s.CreataSorgente;
    DataOraDiCreazione = s.DataOraDiCreazione;
    DataOraUltimaModifica = s.DataOraUltimaModifica;
    NumeroDiModifiche = s.NumeroDiModifiche;
    RecModTimeUTC = s.RecModTimeUTC;
    FDataOraA_Usa = s.FDataOraA_Usa;
    FDataOraDa = s.FDataOraDa;
    FDataOraDa_IncludeMattina = s.FDataOraDa_IncludeMattina;
    FDataOraA = s.FDataOraA;
    FDataOraA_IncludePomeriggio = s.FDataOraA_IncludePomeriggio;
    OspiteNome = s.OspiteNome;
    OspiteTipo = s.OspiteTipo;
    OspiteFlag = s.OspiteFlag;
    ColorId = s.ColorId;
    // Details never made read as empty ones.
    if (const TCliente_NellaPrenotazione* c = s.ClienteNellaPO_SeCreato())
        ClienteNellaPO()->DeepCopyFrom(c);
    else if (TCliente_NellaPrenotazione* mine = FClienteNellaPO.load(std::memory_order_acquire))
        *mine = TCliente_NellaPrenotazione();
    TotaleAdulti = s.TotaleAdulti;
    TotaleMinori = s.TotaleMinori;
    TotaleBambini = s.TotaleBambini;
    FPosizioniSullaSpiaggia.CopiaDa(&s.FPosizioniSullaSpiaggia);
    PacchettoId = s.PacchettoId;
    // Lists never made read as empty ones.
    if (const TPrenotazione_Risorsa_Elenco* r = s.FRisorse.SeCreato())
        FRisorse.Ottieni()->DeepCopyFrom(r);
    else if (TPrenotazione_Risorsa_Elenco* mine = FRisorse.SeCreato())
        mine->Clear();
    TotaleDaPagare = s.TotaleDaPagare;
    TotalePagato = s.TotalePagato;
    TotaleRimborsi = s.TotaleRimborsi;
    TotaleResiduo = s.TotaleResiduo;
    Pagato = s.Pagato;
    FStato = s.FStato;
    ConfirmedDateTimeUTC = s.ConfirmedDateTimeUTC;
    ConfirmedDateTimeLocal = s.ConfirmedDateTimeLocal;
    CheckInDateTimeUTC = s.CheckInDateTimeUTC;
    ArrivatoDataOra = s.ArrivatoDataOra;
    ConcludedDateTimeUTC = s.ConcludedDateTimeUTC;
    ConclusoDataOra = s.ConclusoDataOra;
    if (const TPOS_Acquisti* a = s.FPOS_Acquisti.SeCreato())
        FPOS_Acquisti.Ottieni()->DeepCopyFrom(a);
    else if (TPOS_Acquisti* mine = FPOS_Acquisti.SeCreato())
        mine->Clear();
    ClientRowState = s.ClientRowState;
    ContractType = s.ContractType;
    TotGG = s.TotGG;
    FRari = s.FRari;

    // The lists made on demand: an existing list copies (a missing source empties it), a missing
    // one is cloned from the source's, and both missing stay missing.
    if (FStoriaList)
        FStoriaList->DeepCopyFrom(s.FStoriaList.get());
    else if (s.FStoriaList)
        FStoriaList = s.FStoriaList->DeepClone();
    if (FPagamentiList)
        FPagamentiList->DeepCopyFrom(s.FPagamentiList.get());
    else if (s.FPagamentiList)
        FPagamentiList = s.FPagamentiList->DeepClone();
    // FigliRari() is called only when the source really has a list, so copying an ordinary booking
    // does not make the holder. A list already present is filled in place, which keeps pointers to
    // the list object valid.
    if (TPrenotazione_NoShow_List* mine = NowShowList())
        mine->DeepCopyFrom(s.NowShowList());
    else if (s.NowShowList())
        FigliRari().NoShow = s.NowShowList()->DeepClone();
    if (TBooking_Spot_Displacement_List* mine = SpotDisplacementList())
        mine->DeepCopy(s.SpotDisplacementList());
    else if (s.SpotDisplacementList())
        FigliRari().Spostamenti = s.SpotDisplacementList()->DeepClone();
}

bool TPrenotazione::IsEqualTo(const TPrenotazione* AOther) const {
    // A null booking is unequal rather than an error. Both pointers below are const, so the
    // overload that leaves the spot moves untouched is chosen. Comparing builds two whole
    // documents, which is costly in a loop, and it raises when a purchase has no written form.
    if (!AOther) return false;
    // Equal content is equal full-form text: the document carries exactly what counts.
    return TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(this, true) ==
           TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(AOther, true);
}

// -------------------------------------------------------------------------------------------------
// State

bool TPrenotazione::PuoiAnnullarePrenotazione() const {
    return FStato == TPOTipo_Enum::POTipo_Prenotazione || FStato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
}

bool TPrenotazione::PuoiOccupare() const {
    return FStato == TPOTipo_Enum::POTipo_Prenotazione || FStato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
}

// A confirmed booking can be concluded straight away, without passing through occupation; a
// waiting one must be confirmed or occupied first.
bool TPrenotazione::PuoiConcludereOccupazione() const {
    return FStato == TPOTipo_Enum::POTipo_Occupazione || FStato == TPOTipo_Enum::POTipo_Prenotazione;
}

// This and CanCancelConfirm are mirror images: only a waiting booking can be confirmed, and only a
// confirmed one can go back to waiting. Once occupied, neither holds.
bool TPrenotazione::PuoiConfermare() const { return FStato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa; }

bool TPrenotazione::CanCancelConfirm() const { return FStato == TPOTipo_Enum::POTipo_Prenotazione; }

// Carries out any change asked for: the Puoi... tests are not repeated here, so callers ask them
// beforehand. a_stamps is called exactly once, after the new state is set, and must hold a
// function. The event added last is the one that GetLastStateChangedHistoryItem finds later.
void TPrenotazione::CambiaStato(TPOTipo_Enum a_nuovo, const std::function<void()>& a_stamps) {
    // The text first: an unknown stored state raises here, before anything changed.
    const QString text =
        Format(TTraduci::Id(617), {TPOTipo_Helper::ToDisplayText(FStato), TPOTipo_Helper::ToDisplayText(a_nuovo)});
    FStato = a_nuovo;
    a_stamps();
    EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificatoStato, 0, text,
                       QString());
}

void TPrenotazione::Conferma() {
    CambiaStato(TPOTipo_Enum::POTipo_Prenotazione,
                [this] { TCalvexa_Date_Helper::SetNowLocalAndNowUTC(ConfirmedDateTimeLocal, ConfirmedDateTimeUTC); });
}

// Both stamps go back to zero together, since zero is how a booking that was never confirmed
// reads.
void TPrenotazione::RimuoviConferma() {
    CambiaStato(TPOTipo_Enum::POTipo_Prenotazione_InAttesa, [this] {
        ConfirmedDateTimeLocal = 0;
        ConfirmedDateTimeUTC = 0;
    });
}

void TPrenotazione::Occupa() {
    CambiaStato(TPOTipo_Enum::POTipo_Occupazione,
                [this] { TCalvexa_Date_Helper::SetNowLocalAndNowUTC(ArrivatoDataOra, CheckInDateTimeUTC); });
}

void TPrenotazione::ConcludiOccupazione() {
    CambiaStato(TPOTipo_Enum::POTipo_Occupazione_Terminata,
                [this] { TCalvexa_Date_Helper::SetNowLocalAndNowUTC(ConclusoDataOra, ConcludedDateTimeUTC); });
}

// Cancelling fills the same pair of stamps as concluding an occupation, so only the state tells
// whether ConclusoDataOra is a departure or a cancellation.
void TPrenotazione::AnnullaPrenotazione() {
    CambiaStato(TPOTipo_Enum::POTipo_Prenotazione_Annullata,
                [this] { TCalvexa_Date_Helper::SetNowLocalAndNowUTC(ConclusoDataOra, ConcludedDateTimeUTC); });
}

// Keeps the local arrival and its UTC twin in step. Zero means no arrival and is set in both
// directly, so that no zone conversion is applied to it.
void TPrenotazione::ImpostaArrivo(TDateTime a_local) {
    if (a_local != 0) {
        ArrivatoDataOra = a_local;
        CheckInDateTimeUTC = TCalvexa_Date_Helper::Local_to_UCT(a_local);
    } else {
        ArrivatoDataOra = 0;
        CheckInDateTimeUTC = 0;
    }
}

// Sets the first state of a new booking without a history event. Any state but occupation leaves
// the arrival alone.
void TPrenotazione::ImpostaStato_InSedeDiAggiungiPrenotazione(TPOTipo_Enum a_stato) {
    FStato = a_stato;
    if (a_stato != TPOTipo_Enum::POTipo_Occupazione) return;
    // An occupation added for today or without a start arrives now; one for another day at its start.
    ImpostaArrivo(FDataOraDa);
    // Looks at the day only, so a start that is missing or holds just a time, such as 0.5, also
    // takes the present moment.
    if (Calvexa_Prenotazione_Giorno(ArrivatoDataOra) == 0) ImpostaArrivo(TClock::Now());
    // Replaces the planned start's time with the real one: a start today at midnight becomes today
    // at the current time. A start on another day keeps the arrival set above.
    if (FDataOraDa > 0 && Calvexa_Prenotazione_Giorno(FDataOraDa) == Oggi()) ImpostaArrivo(TClock::Now());
}

// Changes the state alone. Unlike CambiaStato it adds no event and touches no stamp, so the caller
// must bring those into line if they matter.
void TPrenotazione::ImpostaStato_Force(TPOTipo_Enum a_stato) { FStato = a_stato; }

namespace {

// Gives the last event of one type in ToSortedArray order, or null without a history or a match.
// The item belongs to the history, so the pointer must not be kept across a clear or a copy into
// that list.
TPrenotazione_Storia_Item* UltimoDelTipo(const TPrenotazione_Storia_List* a_storia,
                                         TPrenotazione_Storia_EventoTipo_Enum a_tipo) {
    if (!a_storia) return nullptr;
    const QList<TPrenotazione_Storia_Item*> sorted = a_storia->ToSortedArray();
    // Runs backwards so that the first match is the latest: with three events i takes 2, 1, 0, and
    // with none the body never runs.
    for (qsizetype i = sorted.size(); i-- > 0;)
        if (sorted[i] && sorted[i]->EventoTipo == a_tipo) return sorted[i];
    return nullptr;
}

}  // namespace

TPrenotazione_Storia_Item* TPrenotazione::GetLastStateChangedHistoryItem() const {
    return UltimoDelTipo(FStoriaList.get(),
                         TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificatoStato);
}

bool TPrenotazione::GetStateChangedDateTime(TDateTime& ADTLocal, TDateTime& ADTUTC) const {
    // Both results are cleared before the search, so a caller that gets false finds zeros and not
    // old values.
    ADTLocal = 0;
    ADTUTC = 0;
    const TPrenotazione_Storia_Item* item = GetLastStateChangedHistoryItem();
    if (!item) return false;
    ADTLocal = item->DataOra;
    ADTUTC = item->CreateDateTimeUTC;
    return true;
}

// -------------------------------------------------------------------------------------------------
// History

void TPrenotazione::EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum a_eventoTipo, int32_t AEventsGroupNumber,
                                       const QString& a_text, const QString& ADataAsJSONText) {
    if (!FStoriaList) FStoriaList = std::make_unique<TPrenotazione_Storia_List>();
    FStoriaList->Add(a_eventoTipo, AEventsGroupNumber, a_text, ADataAsJSONText);
}

// Takes ownership of a finished item; null is ignored.
void TPrenotazione::EventiAccaduti_AddItem(std::unique_ptr<TPrenotazione_Storia_Item> AItem) {
    if (!AItem) return;
    // Only an item without a local time is dated now, so events read back from storage keep the
    // moment at which they happened.
    if (AItem->DataOra == 0) AItem->DataOra = TClock::Now();
    if (!FStoriaList) FStoriaList = std::make_unique<TPrenotazione_Storia_List>();
    FStoriaList->AddFromDeserializer(std::move(AItem));
}

bool TPrenotazione::EventiAccaduti_Esiste() const { return FStoriaList && FStoriaList->Count() > 0; }

int TPrenotazione::EventiAccaduti_Count() const { return FStoriaList ? FStoriaList->Count() : 0; }

// A booking without history answers 0, the same number that CambiaStato gives to its own events.
int32_t TPrenotazione::GetHistoryMaxGroup() const { return FStoriaList ? FStoriaList->GetMaxEventsGroupNumber() : 0; }

// The array is new for each call, but its items still belong to the history list and last no
// longer than they do there.
QList<TPrenotazione_Storia_Item*> TPrenotazione::EventiAccaduti_ToArray() const {
    return FStoriaList ? FStoriaList->ToSortedArray_DataOra() : QList<TPrenotazione_Storia_Item*>();
}

void TPrenotazione::BookingCode_Change_AddHistoryEvent(const QString& ABookingCode_New, int32_t AEventsGroupNumber) {
    TJSONObject data;
    data.AddPair(u"code"_s, Codice);
    const QString text = Format(u"Codice precedente: \"%s\", Nuovo codice: \"%s\""_s, {Codice, ABookingCode_New});
    EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_SostituitoBookingCode,
                       AEventsGroupNumber, text, JsonText(data));
    // Must stay last: the event's data and text above both read Codice while it still holds the
    // old code. The data keeps just the old code, since the new one is in the booking itself.
    Codice = ABookingCode_New;
}

// Records the id, code and creation time that the booking has at this moment. To keep the former
// id it must be called before the booking is given a new one;
// GetPrevIdFromLastImportedHistoryEvent reads that id back.
void TPrenotazione::AddHistoryEvent_Imported(int32_t AEventsGroupNumber) {
    EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Importata,
                       AEventsGroupNumber, QString(), TBooking_HistoryEventJSONData_Imported::GetDataAsJSONText(this));
}

TPrenotazione_Storia_Item* TPrenotazione::GetLastImportedHistoryEvent() const {
    return UltimoDelTipo(FStoriaList.get(),
                         TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Importata);
}

// After several imports this gives the id recorded by the latest one. The result is empty when the
// booking was never imported or that event holds no usable id.
QString TPrenotazione::GetPrevIdFromLastImportedHistoryEvent() const {
    const TPrenotazione_Storia_Item* item = GetLastImportedHistoryEvent();
    return item ? TBooking_HistoryEventJSONData_Imported::GetId(item->DataJSON) : QString();
}

QString TBooking_HistoryEventJSONData_Imported::GetDataAsJSONText(const TPrenotazione* ABooking) {
    if (!ABooking) return {};
    return GetDataAsJSONText(ABooking->Id, ABooking->Codice, ABooking->DataOraDiCreazione);
}

QString TBooking_HistoryEventJSONData_Imported::GetDataAsJSONText(const QString& ABookingId,
                                                                  const QString& ABookingCode,
                                                                  TDateTime ABookingCreateDateTimeUTC) {
    TJSONObject jo;
    jo.AddPair(u"id"_s, ABookingId);
    jo.AddPair(u"code"_s, ABookingCode);
    // A missing creation time is left out altogether, so a reader sees no member instead of a date
    // made from zero.
    if (ABookingCreateDateTimeUTC > 0)
        jo.AddPair(u"createDateTime"_s, TQBX_JsonWriterBase::DateTimeToText(ABookingCreateDateTimeUTC));
    return JsonText(jo);
}

// Gives an empty text for empty data, for data that yields no JSON object and for an "id" that is
// absent or not a string. Callers need to test just for empty.
QString TBooking_HistoryEventJSONData_Imported::GetId(const QString& ADataAsJSONText) {
    if (ADataAsJSONText.isEmpty()) return {};
    const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(ADataAsJSONText);
    if (!jo) return {};
    const TJSONValue* id = jo->GetValue(u"id"_s);
    return id && id->IsString() ? id->Value() : QString();
}

// -------------------------------------------------------------------------------------------------
// Guests

void TPrenotazione::DeterminaNumeroTotaleDiOspiti(int32_t& a_totalePostiSpiaggia, int32_t& a_totaleAdulti,
                                                  int32_t& a_totaleMinori, int32_t& a_totaleBambini) const {
    // Only the number of spots is counted from the list; the guest numbers are the totals stored
    // in the booking.
    a_totalePostiSpiaggia = FPosizioniSullaSpiaggia.Count(false);
    a_totaleAdulti = TotaleAdulti;
    a_totaleMinori = TotaleMinori;
    a_totaleBambini = TotaleBambini;
}

QString TPrenotazione::NumeroDiOspitiToString() const {
    return NumeroDiOspiti_ToString(OspiteTipo, TotaleAdulti, TotaleMinori, TotaleBambini);
}

QString TPrenotazione::NumeroDiOspiti_ToString(TOspiteTipo_Enum a_ospiteTipo, int32_t a_totaleAdulti,
                                               int32_t a_totaleMinori, int32_t a_totaleBambini) {
    // Counts come first, then the guest type, and only a booking with neither gets the general
    // text. Two adults and one minor give two parts joined by a comma; the children, being zero,
    // add nothing.
    if (a_totaleAdulti != 0 || a_totaleMinori != 0 || a_totaleBambini != 0) {
        QStringList parts;
        auto add = [&parts](int32_t a_n, int a_one, int a_many) {
            // One and several have separate texts, and only the second takes the number as a
            // parameter.
            if (a_n == 1)
                parts.append(TTraduci::Id(a_one));
            else if (a_n > 1)
                parts.append(Format(TTraduci::Id(a_many), {a_n}));
        };
        add(a_totaleAdulti, 1294, 1295);
        add(a_totaleMinori, 1296, 1297);
        add(a_totaleBambini, 1298, 1299);
        return parts.join(u", "_s);
    }
    if (a_ospiteTipo != TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO)
        return TOspiteTipo_Helper::ToDisplayText(a_ospiteTipo);
    return TTraduci::Id(1293);
}

// -------------------------------------------------------------------------------------------------
// Children made on demand

void TPrenotazione::PagamentiList_CreaSeNecessario() {
    if (!FPagamentiList) FPagamentiList = std::make_unique<TPrenotazione_Pagamento_Elenco>();
}

int TPrenotazione::PagamentiList_Count() const { return FPagamentiList ? FPagamentiList->Count() : 0; }

// Makes the list if there is none, so the result is never null. To learn only how many payments
// there are, PagamentiList_Count does so without making anything.
TPrenotazione_Pagamento_Elenco* TPrenotazione::GetPagamentiList() {
    PagamentiList_CreaSeNecessario();
    return FPagamentiList.get();
}

void TPrenotazione::NoShowList_CreaSeNecessario() {
    // A reference to the holder's own pointer, so the assignment below stores the list in the
    // booking. The last step has the list set up its inner storage, also when the list itself was
    // already there.
    std::unique_ptr<TPrenotazione_NoShow_List>& noShow = FigliRari().NoShow;
    if (!noShow) noShow = std::make_unique<TPrenotazione_NoShow_List>();
    noShow->AllocaElencoSeNecessario();
}

// Without a list there are no no-show days, so the answer is false for any spot and date.
bool TPrenotazione::NoShow_Exists_CellaId_Date(const QString& a_cellaId, TDateTime a_date) const {
    const TPrenotazione_NoShow_List* noShow = NowShowList();
    return noShow && noShow->Exists_CellaId_Date(a_cellaId, a_date);
}

TBooking_Spot_Displacement_List* TPrenotazione::SpotDisplacementList_CreateIfNecessary() {
    std::unique_ptr<TBooking_Spot_Displacement_List>& spostamenti = FigliRari().Spostamenti;
    if (!spostamenti) spostamenti = std::make_unique<TBooking_Spot_Displacement_List>();
    return spostamenti.get();
}

int TPrenotazione::SpotDisplacementList_GetCount() const {
    const TBooking_Spot_Displacement_List* spostamenti = SpotDisplacementList();
    return spostamenti ? spostamenti->Count() : 0;
}

// -------------------------------------------------------------------------------------------------
// The stay

void TPrenotazione::ImpostaPermanenza(TDateTime a_data, TSingoloGiorno_Porzione_Enum a_porzione) {
    // The dates are worked out into locals, so a refused day or portion leaves the present stay
    // whole.
    TDateTime da = 0, a = 0;
    // Raises for no day or another portion, before anything changes.
    TCalvexa_Date_Helper::CreaDataPO_Da_A(a_data, a_porzione, da, a);
    // False marks a stay given as a single day; PermanenzaToText_Breve picks its wording by this
    // flag.
    FDataOraA_Usa = false;
    FDataOraDa = da;
    FDataOraA = a;
    // Each half is included unless the portion is the other half alone. SoloMattina gives morning
    // true and afternoon false, SoloPomeriggio the reverse, and a whole day gives true for both.
    FDataOraDa_IncludeMattina = a_porzione != TSingoloGiorno_Porzione_Enum::SoloPomeriggio;
    FDataOraA_IncludePomeriggio = a_porzione != TSingoloGiorno_Porzione_Enum::SoloMattina;
}

void TPrenotazione::ImpostaPermanenza(TDateTime a_arrivo, bool a_arrivo_includeMattina, TDateTime a_partenza,
                                      bool a_partenza_includePomeriggio) {
    // Both ends are needed for a stay from one date to another. The check stands before the first
    // assignment, so a raise changes nothing.
    if (Calvexa_Prenotazione_Giorno(a_arrivo) == 0 || Calvexa_Prenotazione_Giorno(a_partenza) == 0) throw Exception(ErrorMessageText());
    FDataOraA_Usa = true;
    FDataOraDa = a_arrivo_includeMattina ? TCalvexa_Date_Helper::RecordTime_APartireDa_Mezzanotte(a_arrivo)
                                         : TCalvexa_Date_Helper::RecordTime_APartireDa_Pomeriggio(a_arrivo);
    FDataOraDa_IncludeMattina = a_arrivo_includeMattina;
    // Whether the afternoon of departure is included is held by the flag below and not by this
    // time. The day tests cut the time off anyway, so code that needs half days must read the
    // flags.
    FDataOraA = TCalvexa_Date_Helper::RecordTime_APartireDa_Mezzanotte(a_partenza);
    FDataOraA_IncludePomeriggio = a_partenza_includePomeriggio;
}

// Moves the start to midnight of the given day with the morning included, and leaves the end
// alone. TotGG is not recalculated here; the caller does that, as the method further down shows.
void TPrenotazione::ModificaDataIniziale(TDateTime a_date) {
    FDataOraA_Usa = true;
    FDataOraDa = TDateTime(Calvexa_Prenotazione_Giorno(a_date));
    FDataOraDa_IncludeMattina = true;
}

void TPrenotazione::ModificaDataFinale_EndOfTheDay(TDateTime a_partenza) {
    FDataOraA_Usa = true;
    FDataOraA = TCalvexa_Date_Helper::RecordTime_FinoA_Mezzanotte(a_partenza);
    FDataOraA_IncludePomeriggio = true;
}

// Fits the booking's stay to the earliest and latest day of its spots after one of them has
// changed. Nothing happens when there are no spots, when no dates are found, or when both ends
// already agree, so calling it once too often adds no event.
void TPrenotazione::ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(int32_t AStoria_GroupId) {
    int32_t n = 0;
    TDateTime dMin = 0, dMax = 0;
    FPosizioniSullaSpiaggia.GetDates(n, dMin, dMax);
    if (n <= 0 || dMin == 0 || dMax == 0) return;
    const TDateTime oldF = TDateTime(Calvexa_Prenotazione_Giorno(FDataOraDa));
    const TDateTime oldL = TDateTime(Calvexa_Prenotazione_Giorno(FDataOraA));
    const bool startChanged = dMin != oldF;
    const bool endChanged = dMax != oldL;
    if (!startChanged && !endChanged) return;
    QString text;
    // The branches differ in what they keep. If both ends move, the stay is set anew as whole
    // days; if one moves, the other keeps its time and its half-day flag. A booking from 10 to 20
    // whose spots now run from 12 to 20 changes only its start, and a morning-only departure on 20
    // stays so.
    if (startChanged && endChanged) {
        text = FmtDate_PerStoria(oldF, oldL, dMin, dMax);
        ImpostaPermanenza(dMin, true, dMax, true);
        TotGG = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(dMin, dMax);
    } else if (startChanged) {
        text = FmtDate_PerStoria(oldF, oldL, dMin, oldL);
        ModificaDataIniziale(dMin);
        TotGG = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(dMin, oldL);
    } else {
        text = FmtDate_PerStoria(oldF, oldL, oldF, dMax);
        ModificaDataFinale_EndOfTheDay(dMax);
        TotGG = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(oldF, dMax);
    }
    EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificaDate,
                       AStoria_GroupId > 0 ? AStoria_GroupId : 0, text, QString());
}

// Puts the five values back exactly as given, with no check and no rounding.
// DeleteSpot_TranneLUnico relies on this to undo a change of dates.
void TPrenotazione::Ripristina_Permanenza(bool a_usaDataDaA, TDateTime a_dataOraDa, bool a_includeMattina,
                                          TDateTime a_dataOraA, bool a_includePomeriggio) {
    FDataOraA_Usa = a_usaDataDaA;
    FDataOraDa = a_dataOraDa;
    FDataOraDa_IncludeMattina = a_includeMattina;
    FDataOraA = a_dataOraA;
    FDataOraA_IncludePomeriggio = a_includePomeriggio;
}

// The recorded arrival counts only once the guest has arrived or the booking is closed, and only
// if there is one. A waiting or confirmed booking always answers with its planned start.
TDateTime TPrenotazione::GetDataIniziale_InFunzioneDiStato() const {
    if (FStato == TPOTipo_Enum::POTipo_Occupazione || IsChiusa(FStato))
        return ArrivatoDataOra != 0 ? ArrivatoDataOra : FDataOraDa;
    return FDataOraDa;
}

// For a cancelled booking the recorded end is the moment of cancelling, which may lie before the
// planned start.
TDateTime TPrenotazione::GetDataFinale_InFunzioneDiStato() const {
    if (FStato == TPOTipo_Enum::POTipo_Occupazione || IsChiusa(FStato))
        return ConclusoDataOra != 0 ? ConclusoDataOra : FDataOraA;
    return FDataOraA;
}

int32_t TPrenotazione::DeterminaNumeroDiGiorniPrenotati() const { return FPosizioniSullaSpiaggia.SommaGG(true, true); }

// Counts both end days. The absolute value covers a closing before the start: planned from day
// 110, never arrived and cancelled on day 100 gives |100 - 110| + 1 = 11.
int32_t TPrenotazione::DeterminaNumeroDiGiorniPrenotati_InFunzioneDiStato() const {
    return int32_t(std::llabs(Calvexa_Prenotazione_Giorno(GetDataFinale_InFunzioneDiStato()) - Calvexa_Prenotazione_Giorno(GetDataIniziale_InFunzioneDiStato())) +
                   1);
}

TDateTime TPrenotazione::GetFirstBusyDay() const {
    const int64_t s = Calvexa_Prenotazione_Giorno(FDataOraDa);
    const int64_t e = Calvexa_Prenotazione_Giorno(FDataOraA);
    // A stay of one day, or one without an end, is answered at once without looking at no-shows.
    if (e == 0 || s == e) return TDateTime(s);
    bool m = false, p = false;
    // Days on which every covering spot is a no-show are passed over. In a stay from 10 to 12
    // whose only spot is a no-show on 10, the answer is 11; if all the days are no-shows, the loop
    // ends and the result is 0.
    for (int64_t d = s; d <= e; ++d)
        if (DeterminaStatoSingoloGiorno(TDateTime(d), true, m, p)) return TDateTime(d);
    return 0;
}

TDateTime TPrenotazione::GetLastBusyDay() const {
    const int64_t s = Calvexa_Prenotazione_Giorno(FDataOraDa);
    const int64_t e = Calvexa_Prenotazione_Giorno(FDataOraA);
    if (e == 0 || s == e) return TDateTime(s);
    bool m = false, p = false;
    // The same search from the far end, so the first hit is the last busy day.
    for (int64_t d = e; d >= s; --d)
        if (DeterminaStatoSingoloGiorno(TDateTime(d), true, m, p)) return TDateTime(d);
    return 0;
}

bool TPrenotazione::IsFirstDay(TDateTime ADate, bool AUseNoShow) const {
    // First and last day are told from the planned dates only, so a question that wants no-shows
    // considered is refused rather than answered wrongly. GetFirstBusyDay and GetLastBusyDay do
    // consider them.
    if (AUseNoShow) throw Exception(ErrorMessageText());
    return Calvexa_Prenotazione_Giorno(ADate) == Calvexa_Prenotazione_Giorno(FDataOraDa);
}

bool TPrenotazione::IsLastDay(TDateTime ADate, bool AUseNoShow) const {
    if (AUseNoShow) throw Exception(ErrorMessageText());
    // Without an end date the start day is also the last day.
    const int64_t last = Calvexa_Prenotazione_Giorno(FDataOraA) == 0 ? Calvexa_Prenotazione_Giorno(FDataOraDa) : Calvexa_Prenotazione_Giorno(FDataOraA);
    return Calvexa_Prenotazione_Giorno(ADate) == last;
}

// -------------------------------------------------------------------------------------------------
// Temporal state

TPrenotazioneStatoTemporale_Enum TPrenotazione::DeterminaStatoTemporale() const {
    bool exists = false;
    return DeterminaStatoTemporale2(TClock::Now(), QString(), exists);
}

TPrenotazioneStatoTemporale_Enum TPrenotazione::DeterminaStatoTemporale2(TDateTime ADataDiRiferimento,
                                                                         const QString& ASpotId,
                                                                         bool& ASpotId_Exists) const {
    const int64_t r = Calvexa_Prenotazione_Giorno(ADataDiRiferimento);
    // When a spot id is given but the booking has no such spot, the flag stays false and the
    // result is the state of the whole booking. A caller that asked about a spot must therefore
    // read the flag before using the result.
    ASpotId_Exists = false;
    if (!ASpotId.isEmpty()) {
        // All the rows of the spot are gathered, because the same spot may be booked for several
        // periods within one booking.
        QList<TPrenotazioneStatoTemporale_Enum> stati;
        for (const auto& p : FPosizioniSullaSpiaggia.List())
            if (p && !p->IsDeleted() && p->CellaId == ASpotId)
                stati.append(Get_PSS_TemporalState(p.get(), TDateTime(r)));
        if (!stati.isEmpty()) {
            ASpotId_Exists = true;
            return PrimoPerPrecedenza(stati);
        }
    }
    return StatoTemporaleDellaPrenotazione(FStato, r, Calvexa_Prenotazione_Giorno(FDataOraDa), Calvexa_Prenotazione_Giorno(FDataOraA));
}

TPrenotazioneStatoTemporale_Enum TPrenotazione::DeterminaStatoTemporale_HaveDate(TDateTime ADataDiRiferimento,
                                                                                 TDateTime ABookingDateStart,
                                                                                 TDateTime ABookingDateEnd,
                                                                                 const QString& ASpotId,
                                                                                 bool& ASpotId_Exists) const {
    // Follows the same path as DeterminaStatoTemporale2, but with booking dates given by the
    // caller, so dates not yet stored can be judged. Each row of the spot is cut to those dates as
    // well.
    const int64_t r = Calvexa_Prenotazione_Giorno(ADataDiRiferimento);
    ASpotId_Exists = false;
    if (!ASpotId.isEmpty()) {
        QList<TPrenotazioneStatoTemporale_Enum> stati;
        for (const auto& p : FPosizioniSullaSpiaggia.List())
            if (p && !p->IsDeleted() && p->CellaId == ASpotId)
                stati.append(
                    Get_PSS_TemporalState_HaveBookingDates(p.get(), TDateTime(r), ABookingDateStart, ABookingDateEnd));
        if (!stati.isEmpty()) {
            ASpotId_Exists = true;
            return PrimoPerPrecedenza(stati);
        }
    }
    return StatoTemporaleDellaPrenotazione(FStato, r, Calvexa_Prenotazione_Giorno(ABookingDateStart), Calvexa_Prenotazione_Giorno(ABookingDateEnd));
}

TPrenotazioneStatoTemporale_Enum TPrenotazione::Get_PSS_TemporalState(const TPosizioneSullaSpiaggia* LPSS,
                                                                      TDateTime l_dtNow) const {
    const int64_t s = LPSS ? Calvexa_Prenotazione_Giorno(LPSS->DataDa) : 0;
    const int64_t e = LPSS ? Calvexa_Prenotazione_Giorno(LPSS->DataA) : 0;
    return StatoTemporaleDiUnPosto(FStato, Calvexa_Prenotazione_Giorno(l_dtNow), s, e);
}

TPrenotazioneStatoTemporale_Enum TPrenotazione::Get_PSS_TemporalState_HaveBookingDates(
    const TPosizioneSullaSpiaggia* LPSS, TDateTime l_dtNow, TDateTime ABookingDateStart,
    TDateTime ABookingDateEnd) const {
    // Takes the overlap of the spot's days and the given booking days: spot 10 to 20 within
    // booking 12 to 15 gives 12 to 15. Without an overlap the start passes the end, as with spot
    // 10 to 12 and booking 15 to 20, which gives 15 and 12.
    const int64_t s = std::max(Calvexa_Prenotazione_Giorno(ABookingDateStart), LPSS ? Calvexa_Prenotazione_Giorno(LPSS->DataDa) : 0);
    const int64_t e = std::min(LPSS ? Calvexa_Prenotazione_Giorno(LPSS->DataA) : 0, Calvexa_Prenotazione_Giorno(ABookingDateEnd));
    return StatoTemporaleDiUnPosto(FStato, Calvexa_Prenotazione_Giorno(l_dtNow), s, e);
}

// -------------------------------------------------------------------------------------------------
// Days and half days

void TPrenotazione::MezzeGiornate(TDateTime a_primoGiorno, bool a_includeMattina, TDateTime a_ultimoGiorno,
                                  bool a_includePomeriggio, TDateTime a_giorno, bool& a_mattina, bool& a_pomeriggio) {
    // Only the first and last day can be half days. From the afternoon of 10 to the morning of 12,
    // day 10 gives afternoon only, day 11 both halves and day 12 morning only; in a one-day stay
    // both flags apply to the same day. Whether the day lies within the stay is not tested, so the
    // caller must do that first.
    const int64_t d = Calvexa_Prenotazione_Giorno(a_giorno);
    a_mattina = d == Calvexa_Prenotazione_Giorno(a_primoGiorno) ? a_includeMattina : true;
    a_pomeriggio = d == Calvexa_Prenotazione_Giorno(a_ultimoGiorno) ? a_includePomeriggio : true;
}

bool TPrenotazione::DeterminaSePuoEntrareOra() const {
    // A waiting booking does not let the guest in, even on the right day; it has to be confirmed
    // first.
    if (FStato != TPOTipo_Enum::POTipo_Prenotazione && FStato != TPOTipo_Enum::POTipo_Occupazione) return false;
    // The administrative morning ends at 13:58 and the afternoon begins at 14:00: at 13:59 a
    // guest arriving in the afternoon may enter and a morning-only day is over.
    using H = TCalvexa_Date_Helper;
    const TDateTime now = TClock::Now();
    const int64_t t = Calvexa_Prenotazione_Giorno(now);
    const int64_t primo = Calvexa_Prenotazione_Giorno(FDataOraDa);
    const int64_t ultimo = Calvexa_Prenotazione_Giorno(FDataOraA);
    if (primo != ultimo) {
        if (t < primo || t > ultimo) return false;
        // On the first of several days a stay that starts in the afternoon opens as soon as the
        // morning is over, without waiting for the afternoon to begin.
        if (t == primo) return FDataOraDa_IncludeMattina || !H::EMattinaAmministrativa(now);
        if (t != ultimo || FDataOraA_IncludePomeriggio) return true;
        // On the last of several days a morning-only stay holds until the afternoon begins, so
        // 13:59 still passes. A single morning-only day, handled below, asks for the morning
        // itself and is over by then.
        return !H::EPomeriggioAmministrativo(now);
    }
    if (t != primo) return false;
    if (FDataOraDa_IncludeMattina && FDataOraA_IncludePomeriggio) return true;
    if (FDataOraDa_IncludeMattina) return H::EMattinaAmministrativa(now);
    if (FDataOraA_IncludePomeriggio) return H::EPomeriggioAmministrativo(now);
    return false;
}

bool TPrenotazione::DeterminaStatoSingoloGiorno(TDateTime a_data, bool a_noShow_consideraNoShow, bool& a_mattina,
                                                bool& a_pomeriggio) const {
    // The half days come from the booking's dates. They stay set even when the no-show check below
    // answers false, so look at the result before using them.
    if (!DeterminaPorzioneDiGiornoOccupato(a_data, a_mattina, a_pomeriggio)) return false;
    if (!a_noShow_consideraNoShow || !NowShowList()) return true;
    const TDateTime d = TDateTime(Calvexa_Prenotazione_Giorno(a_data));
    // One covering spot that is not a no-show is enough to make the day busy. The count tells
    // apart two cases in which the loop finds none: all the covering spots are no-shows (not
    // busy), or no spot covers the day, where the booking's own dates decide (busy).
    int covering = 0;
    for (const auto& p : FPosizioniSullaSpiaggia.List()) {
        if (!p || p->IsDeleted() || !p->ContieneData(d)) continue;
        ++covering;
        if (!NoShow_Exists_CellaId_Date(p->CellaId, d)) return true;
    }
    return covering == 0;
}

bool TPrenotazione::DeterminaStatoSingoloGiorno(bool AFilterExists_CellId, const QString& a_cellaId, TDateTime a_data,
                                                bool a_noShow_consideraNoShow, bool& a_mattina,
                                                bool& a_pomeriggio) const {
    a_mattina = false;
    a_pomeriggio = false;
    const TDateTime d = TDateTime(Calvexa_Prenotazione_Giorno(a_data));
    const bool noShow = a_noShow_consideraNoShow && NowShowList();
    for (const auto& p : FPosizioniSullaSpiaggia.List()) {
        // Without the filter flag any spot may answer and a_cellaId is ignored. Deleted and
        // concluded spots are passed over here by their state.
        if (!p || (AFilterExists_CellId && p->CellaId != a_cellaId) || IsEliminataOConclusa(p.get())) continue;
        if (!CopreGiorno_ConLimitiPrenotazione(p.get(), a_data)) continue;
        // Filled in before the no-show test, so a spot left out as a no-show can leave the halves
        // set while the result is false.
        MezzeGiornate(FDataOraDa, FDataOraDa_IncludeMattina, FDataOraA, FDataOraA_IncludePomeriggio, d, a_mattina,
                      a_pomeriggio);
        if (noShow && NoShow_Exists_CellaId_Date(p->CellaId, d)) continue;
        return true;
    }
    return false;
}

bool TPrenotazione::DeterminaPorzioneDiGiornoOccupato(TDateTime a_date, bool& a_mattina, bool& a_pomeriggio) const {
    const int64_t d = Calvexa_Prenotazione_Giorno(a_date);
    // Outside the stay both halves are cleared, so values from an earlier call cannot linger in
    // the caller's variables.
    if (d < Calvexa_Prenotazione_Giorno(FDataOraDa) || d > Calvexa_Prenotazione_Giorno(FDataOraA)) {
        a_mattina = false;
        a_pomeriggio = false;
        return false;
    }
    MezzeGiornate(FDataOraDa, FDataOraDa_IncludeMattina, FDataOraA, FDataOraA_IncludePomeriggio, TDateTime(d),
                  a_mattina, a_pomeriggio);
    return true;
}

bool TPrenotazione::CopreGiorno_ConLimitiPrenotazione(const TPosizioneSullaSpiaggia* a_pss, TDateTime a_data) const {
    const int64_t s = Calvexa_Prenotazione_Giorno(a_pss->DataDa);
    const int64_t e = Calvexa_Prenotazione_Giorno(a_pss->DataA);
    // A spot without its own first or last day borrows the booking's, each end by itself: a spot
    // with only a start of 12 in a booking from 10 to 20 covers 12 to 20. a_data is compared as it
    // comes, time included.
    const double from = double(s > 0 ? s : Calvexa_Prenotazione_Giorno(FDataOraDa));
    const double to = double(e > 0 ? e : Calvexa_Prenotazione_Giorno(FDataOraA));
    return from <= a_data && a_data <= to;
}

// An empty cell id stands for all spots. With ANoShow true, spots marked as no-show on that day
// are left out.
QList<TPosizioneSullaSpiaggia*> TPrenotazione::DeterminaCelleOccupateInData(const QString& a_cellaId, TDateTime a_data,
                                                                            bool ANoShow) const {
    QList<TPosizioneSullaSpiaggia*> out;
    for (const auto& p : FPosizioniSullaSpiaggia.List()) {
        if (!p || (!a_cellaId.isEmpty() && p->CellaId != a_cellaId) || IsEliminataOConclusa(p.get())) continue;
        if (!CopreGiorno_ConLimitiPrenotazione(p.get(), a_data)) continue;
        if (ANoShow && NoShow_Exists_CellaId_Date(p->CellaId, a_data)) continue;
        out.append(p.get());
    }
    return out;
}

void TPrenotazione::BusySpot_AddToSL(TDateTime ADate, QStringList& ASL) const {
    // Adds to the list without clearing it, so the spots of several bookings can be gathered in
    // one; an id already there is not added twice.
    for (const TPosizioneSullaSpiaggia* p : DeterminaCelleOccupateInData(QString(), ADate, true))
        if (!ASL.contains(p->CellaId)) ASL.append(p->CellaId);
}

QString TPrenotazione::FmtDate_PerStoria(TDateTime a_old_date_start, TDateTime a_old_date_end,
                                         TDateTime a_new_date_start, TDateTime a_new_date_end) {
    auto periodo = [](TDateTime a_start, TDateTime a_end) {
        const int32_t n = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(a_start, a_end);
        // A one-day period shows its date once; a longer one shows both dates and the number of
        // days.
        if (n == 1) return DateToStr(a_start) + Format(u" 1%s"_s, {TTraduci::Id(2525)});
        return DateToStr(a_start) + u"-"_s + DateToStr(a_end) + Format(u" %d%s"_s, {n, TTraduci::Id(2526)});
    };
    return Format(u"%s: "_s, {TTraduci::Id(70).toUpper()}) + periodo(a_old_date_start, a_old_date_end) +
           QLatin1Char(' ') + Format(u"%s: "_s, {TTraduci::Id(71)}) + periodo(a_new_date_start, a_new_date_end);
}

// -------------------------------------------------------------------------------------------------
// Texts

QString TPrenotazione::PermanenzaToText_NumeroDiGG(double& a_ggTotali) const {
    return TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toText(FDataOraDa, FDataOraDa_IncludeMattina, FDataOraA,
                                                                   FDataOraA_IncludePomeriggio, a_ggTotali);
}

QString TPrenotazione::PermanenzaToText_Breve() const {
    QString text;
    // A cancelled or ended booking is described by its state alone, with no dates. A confirmed one
    // gets a word in front of its dates, and the remaining states go on without it.
    switch (FStato) {
        case TPOTipo_Enum::POTipo_Prenotazione:
            text = TTraduci::Id(599) + QLatin1Char(' ');
            break;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata:
            return TTraduci::Id(600);
        case TPOTipo_Enum::POTipo_Occupazione_Terminata:
            return TTraduci::Id(601);
        default:
            break;
    }
    double gg = 0;
    const QString lunghezza = PermanenzaToText_NumeroDiGG(gg);
    const TFormatSettings settings = TFormatSettings::Current();
    if (FDataOraA_Usa) {
        auto giornoMese = [&settings](TDateTime a_day, int& a_d) {
            a_d = DateTimeCore::DayOf(a_day);
            // Months count from 1 but the array starts at 0, so January reads entry 0.
            return settings.ShortMonthNames[size_t(DateTimeCore::MonthOf(a_day) - 1)].toLower();
        };
        const QString sep(settings.DateSeparator);
        int d = 0;
        QString m = giornoMese(FDataOraDa, d);
        if (FDataOraDa_IncludeMattina)
            text += Format(TTraduci::Id(602), {d, sep, m});
        else
            text += Format(TTraduci::Id(603),
                           {d, sep, m, TCalvexa_Date_Helper::GetOraInizialeDelPomeriggioAmministrativo_ToString()});
        text += TTraduci::Id(604);
        m = giornoMese(FDataOraA, d);
        if (FDataOraA_IncludePomeriggio)
            text += Format(u"%d%s%s"_s, {d, sep, m});
        else
            text += Format(u"%d%s%s %s"_s,
                           {d, sep, m, TCalvexa_Date_Helper::GetOraFinaleDellaMattinaAmministrativa_ToString()});
        text += Format(u" (%s)"_s, {lunghezza});
        return text;
    }
    text += lunghezza + u"  |  "_s;
    // 0 whole day, 1 morning only, 2 afternoon only; -1 neither.
    const int quale = FDataOraDa_IncludeMattina && FDataOraA_IncludePomeriggio ? 0
                      : FDataOraDa_IncludeMattina                              ? 1
                      : FDataOraA_IncludePomeriggio                            ? 2
                                                                               : -1;
    const int64_t day = Calvexa_Prenotazione_Giorno(FDataOraDa);
    const int64_t today = Oggi();
    // The texts come in groups of three, in the order whole day, morning, afternoon, and this
    // holds the first id of the group. Tomorrow, afternoon only, gives 608 + 2 = 610. New or moved
    // texts must keep that order.
    int first = 0;
    if (day == today)
        first = 605;
    else if (day == today + 1)
        first = 608;
    else if (day == today - 1)
        first = 611;
    if (first != 0) {
        if (quale >= 0) text += TTraduci::Id(first + quale);
        return text;
    }
    text += Format(u"%d/%d"_s, {DateTimeCore::DayOf(FDataOraDa), DateTimeCore::MonthOf(FDataOraDa)});
    // Any day but yesterday, today and tomorrow is written as day/month and uses the group from
    // 614 in the same way. A stay with neither half gets no ending.
    if (quale >= 0) text += TTraduci::Id(614 + quale);
    return text;
}

void TPrenotazione::EventiAccaduti_Add_AggiuntoOmbrellone(const TPosizioneSullaSpiaggia* a_pss,
                                                          int32_t AStoria_GroupId) {
    if (!a_pss) return;
    const int32_t n = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(a_pss->DataDa, a_pss->DataA);
    QString text;
    // The spot's name and dates go into the event as finished text, in the language of the moment,
    // so a later change to the spot does not alter the history.
    if (n == 1)
        text = Format(u"%s 1%s %s"_s, {a_pss->RisolviNome(), TTraduci::Id(2525), DateToStr(a_pss->DataDa)});
    else
        text =
            Format(u"%s %d%s %s: %s %s: %s"_s, {a_pss->RisolviNome(), n, TTraduci::Id(2526), TTraduci::Id(1407),
                                                DateToStr(a_pss->DataDa), TTraduci::Id(1408), DateToStr(a_pss->DataA)});
    EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_AggiungiOmbrellone,
                       AStoria_GroupId, text, QString());
}

QString TPrenotazione::Slot_ToShortText_OmbrCodiceListino(TDateTime ADateStart, TDateTime ADateEnd, bool ACheckNoShow,
                                                          int32_t& ASlotCount) const {
    return Slot_ToShortText_OmbrCodiceListino(SelectSlots_byDateRange(QString(), ADateStart, ADateEnd, ACheckNoShow),
                                              ASlotCount);
}

QString TPrenotazione::Slot_ToShortText_OmbrCodiceListino(const QList<TPosizioneSullaSpiaggia*>& ASlots,
                                                          int32_t& ASlotCount) {
    QStringList labels;
    for (const TPosizioneSullaSpiaggia* p : ASlots) {
        if (!p) continue;
        TIconeArea_Insieme_Enum insieme = 0;
        labels.append(PosizioneSullaSpiaggia_ToLabel(p, insieme));
    }
    // Counts the labels made, so null entries in the list are not included.
    ASlotCount = int32_t(labels.size());
    return labels.join(u", "_s);
}

void TPrenotazione::BookingResourcesList_GetShortText(const QList<TPrenotazione_Risorsa*>& ABookingResources,
                                                      QString& a_sb) {
    // Adds to a_sb without clearing it. The comma depends on this flag and not on the text so far,
    // so whatever a_sb already held is not followed by one.
    bool first = true;
    for (const TPrenotazione_Risorsa* r : ABookingResources) {
        if (!r) continue;
        if (!first) a_sb += u", "_s;
        first = false;
        // The code is cut to four characters, a resource without one shows "?", and a quantity
        // below 1 counts as 1. Two entries can thus read "2 x ABCD, 1 x ?".
        QString code = r->RisolviCodiceCorto().left(4);
        if (code.isEmpty()) code = u"?"_s;
        a_sb += Format(u"%d x %s"_s, {r->QtaTotale > 0 ? r->QtaTotale : 1, code});
    }
}

void TPrenotazione::PSS_Resources_GetShortText(TDateTime a_date, const TPosizioneSullaSpiaggia* a_pss, QString& a_sb,
                                               bool AEmitQtyX) {
    Q_UNUSED(a_date);
    // A spot without its own package, or with one that is no longer found, adds nothing; the
    // booking's package is not used in its place.
    if (!a_pss || a_pss->PacchettoId.isEmpty()) return;
    const TPacchetto* pacchetto = Pacchetti_FindById(a_pss->PacchettoId);
    if (!pacchetto) return;
    const TRisorse* risorse = Prenotazione_DatiDelProgetto::Risorse();
    bool first = true;
    for (const TPacchetto_Risorsa* pr :
         pacchetto->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE)) {
        if (!pr) continue;
        const TRisorsa* r = risorse ? risorse->Find(pr->RisorsaId()) : nullptr;
        QString name = u"?"_s;
        if (r) {
            name = r->Codice();
            // Only the name, used when there is no code, is cut to three characters; a code is
            // shown whole. A resource not found in the project keeps the "?" set above.
            if (name.isEmpty()) name = (r->Nome().isEmpty() ? u"?"_s : r->Nome()).left(3);
        }
        // Two layouts: with AEmitQtyX "1 x AB, 2 x CD", without it the shorter "AB 2CD " where a
        // quantity of 1 is left out and each entry ends with a space.
        if (AEmitQtyX) {
            if (!first) a_sb += u", "_s;
            a_sb += (pr->Qta() < 2 ? u"1 x "_s : Format(u"%d x "_s, {pr->Qta()})) + name;
        } else {
            if (pr->Qta() > 1) a_sb += QString::number(pr->Qta());
            a_sb += name + QLatin1Char(' ');
        }
        first = false;
    }
}

QString TPrenotazione::Resources_GetShortText(TDateTime a_date, const QString& a_cellaId,
                                              const TPosizioneSullaSpiaggia* a_pss) const {
    const TDateTime d = TDateTime(Calvexa_Prenotazione_Giorno(a_date));
    const bool haveDay = d > 0;
    QString text;
    // The first part lists the resources from packages, either of the given spot or of every
    // matching spot on that day. The booking's own resources follow after a single "+ ", so a
    // result can read "AB 2CD + 3EFG ".
    if (a_pss) {
        PSS_Resources_GetShortText(d, a_pss, text, false);
    } else {
        for (const auto& p : FPosizioniSullaSpiaggia.List())
            if (p && !p->IsDeleted() && !p->PacchettoId.isEmpty() && p->CellaId == a_cellaId && p->ContieneData(d))
                PSS_Resources_GetShortText(d, p.get(), text, false);
    }
    bool first = true;
    const TPrenotazione_Risorsa_Elenco* risorse = FRisorse.SeCreato();
    for (const TPrenotazione_Risorsa* r :
         risorse ? risorse->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE)
                 : QList<TPrenotazione_Risorsa*>()) {
        if (!r || r->IsDeleted()) continue;
        // A resource not tied to a spot belongs to the whole booking and is shown for any spot.
        // Likewise an empty a_cellaId lets the resources of all spots through.
        if (!r->CellaId.isEmpty() && !a_cellaId.isEmpty() && r->CellaId != a_cellaId) continue;
        // Without a day the resources are not filtered by date.
        if (haveDay && !r->DeterminaSeUsataNelGiorno(d)) continue;
        if (first) text += u"+ "_s;
        first = false;
        if (r->QtaTotale > 1) text += QString::number(r->QtaTotale);
        QString code = r->RisolviCodiceCorto().left(3);
        text += (code.isEmpty() ? u"?"_s : code) + QLatin1Char(' ');
    }
    return text;
}

// -------------------------------------------------------------------------------------------------
// Spots and resources by date

bool TPrenotazione::QuestaPrenotazioneRiguardaLaCella(const QString& a_cellaId) const {
    return FPosizioniSullaSpiaggia.Exist(a_cellaId, true);
}

bool TPrenotazione::QuestaPrenotazioneRiguardaUnaTraLeCelle(const QStringList& a_cellaId_array) const {
    // Empty ids are passed over, and an empty list gives false.
    for (const QString& id : a_cellaId_array)
        if (!id.isEmpty() && QuestaPrenotazioneRiguardaLaCella(id)) return true;
    return false;
}

bool TPrenotazione::QuestaPrenotazioneRiguardaLaSpiaggia(const QString& a_spiaggiaId) const {
    return FPosizioniSullaSpiaggia.SpiaggiaExist(a_spiaggiaId);
}

QList<TPosizioneSullaSpiaggia*> TPrenotazione::SelectPSS_byDate(TDateTime ADate, bool AUseNoShow) const {
    QList<TPosizioneSullaSpiaggia*> out;
    // Spots come in order of their first day. Unlike DeterminaCelleOccupateInData, this does not
    // leave out concluded spots by their state, only deleted ones and those that do not contain
    // the date.
    for (TPosizioneSullaSpiaggia* p : FPosizioniSullaSpiaggia.ToArray_PerDataIniziale(true)) {
        if (p->IsDeleted() || !p->ContieneData(ADate)) continue;
        if (AUseNoShow && NoShow_Exists_CellaId_Date(p->CellaId, ADate)) continue;
        out.append(p);
    }
    return out;
}

QList<TPosizioneSullaSpiaggia*> TPrenotazione::SelectSlots_byDateRange(const QString& AFilter_SpotId,
                                                                       TDateTime ADateStart, TDateTime ADateEnd,
                                                                       bool ACheckNoShow) const {
    return TPrenotazione_PostiDelPeriodo(*this, AFilter_SpotId, ADateStart, ADateEnd, ACheckNoShow, TClock::Now());
}

TPosizioneSullaSpiaggia* TPrenotazione::GetPSS_bySpotId_Date(const QString& ASpotId, TDateTime ADate) const {
    // Two passes, so that a live spot wins over a concluded or eliminated one for the same day.
    // The second pass runs only if the first met such a spot, and then accepts it.
    bool noted = false;
    for (const auto& p : FPosizioniSullaSpiaggia.List()) {
        if (!p || p->IsDeleted() || p->CellaId != ASpotId) continue;
        if (p->IsEliminato_o_Concluso_Controlla()) {
            noted = true;
            continue;
        }
        if (p->ContieneData(ADate)) return p.get();
    }
    if (!noted) return nullptr;
    for (const auto& p : FPosizioniSullaSpiaggia.List())
        if (p && !p->IsDeleted() && p->CellaId == ASpotId && p->ContieneData(ADate)) return p.get();
    return nullptr;
}

std::unique_ptr<TBooking_PSS_Info_Result> TPrenotazione::Get_PSS_Info() const {
    auto info = std::make_unique<TBooking_PSS_Info_Result>();
    for (const TPosizioneSullaSpiaggia* p : FPosizioniSullaSpiaggia.ToArray_PerDataIniziale(true))
        if (!p->IsDeleted()) info->AddTemporalState(p->GetTemporalState(), p->NumeroProgressivo);
    return info;
}

QList<TPrenotazione_Risorsa*> TPrenotazione::SelectResources(const QString& AFilter_SpotId,
                                                             TDateTime AObservedDateStart, TDateTime AObservedDateEnd,
                                                             bool ACheckNoShow) const {
    QList<TPrenotazione_Risorsa*> out;
    const int64_t start = Calvexa_Prenotazione_Giorno(AObservedDateStart);
    // A missing end makes the period a single day. A missing start switches off the date filter
    // altogether, and the no-show check with it.
    const int64_t end = Calvexa_Prenotazione_Giorno(AObservedDateEnd) == 0 ? start : Calvexa_Prenotazione_Giorno(AObservedDateEnd);
    const bool single = start == end;
    const bool haveDates = start > 0;
    const TPrenotazione_Risorsa_Elenco* risorse = FRisorse.SeCreato();
    if (!risorse) return out;
    for (const auto& holder : risorse->ReadOnlyList()) {
        TPrenotazione_Risorsa* r = holder.get();
        if (!r || r->IsDeleted()) continue;
        const QString spotId = r->ResolveSpotId(this);
        // A resource that belongs to no spot passes any spot filter.
        if (!AFilter_SpotId.isEmpty() && !spotId.isEmpty() && spotId != AFilter_SpotId) continue;
        if (haveDates) {
            TDateTime ds = 0, de = 0;
            r->RisolviDate(this, ds, de);
            const int64_t s = Calvexa_Prenotazione_Giorno(ds);
            const int64_t e = Calvexa_Prenotazione_Giorno(de);
            if (single) {
                if (start < s || start > e) continue;
                if (ACheckNoShow && !spotId.isEmpty() && NoShow_Exists_CellaId_Date(spotId, TDateTime(start))) continue;
            } else {
                // Two periods that include their end days overlap unless one starts after the
                // other has ended.
                if (start > e || s > end) continue;
                if (ACheckNoShow && !spotId.isEmpty()) {
                    const int64_t from = std::max(s, start);
                    const int64_t to = std::min(e, end);
                    int64_t count = 0;
                    for (int64_t d = from; d <= to; ++d)
                        if (NoShow_Exists_CellaId_Date(spotId, TDateTime(d))) ++count;
                    // Over several days a resource is left out only if its spot is a no-show on
                    // every shared day. A resource from 10 to 14 seen in 12 to 20 shares three
                    // days: three no-shows drop it, two keep it.
                    if (count >= to - from + 1) continue;
                }
            }
        }
        out.append(r);
    }
    return out;
}

// Looks from the nearest source to the farthest: the spot's own package, then the package on the
// purchase row the spot came from, then the booking's. An empty id at one step moves on to the
// next, so the result is empty only when none has a package.
QString TPrenotazione::ResolveSpotPacketId(const TPosizioneSullaSpiaggia* ASpot) const {
    if (!ASpot) return PacchettoId;
    if (!ASpot->PacchettoId.isEmpty()) return ASpot->PacchettoId;
    if (ASpot->Acquisto_NumeroProgressivo > 0 && FPOS_Acquisti.SeCreato()) {
        if (const TPOS_Acquisto* acquisto =
                FPOS_Acquisti.SeCreato()->Find_ByNumeroProgressivo(ASpot->Acquisto_NumeroProgressivo))
            if (const TAcquisti_RowModel* row =
                    acquisto->Find_Pacchetto_perPosto(ASpot->AcquistoRiga_NumeroProgressivoDiInserimento))
                if (!row->ModelId.isEmpty()) return row->ModelId;
    }
    return PacchettoId;
}

QList<int32_t> TPrenotazione::GetFile_SoloPerPOS() const {
    return Prenotazione_DatiDelProgetto::GetFile_SoloPerPOS(FPosizioniSullaSpiaggia.To_CellaId_Array(false, false));
}

bool TPrenotazione::DeleteSpot_TranneLUnico(TPrenotazione* a_po, TPosizioneSullaSpiaggia* a_pss,
                                            TBooking_Spot_DeleteReason ADeleteReason, int32_t AGroupNumRef) {
    // False covers both a request that cannot be carried out and a failure that was rolled back,
    // so after false the booking is as it was before the call.
    if (!a_po || !a_pss) return false;
    if (a_po->FPosizioniSullaSpiaggia.Count(false) <= 0) return false;
    // All or nothing: a failure half-way puts back what was changed (the objects stay the same,
    // so the caller's pointers stay valid).
    const TPosizioneSullaSpiaggia spotBefore = *a_pss;
    // Only the removal time is kept for each resource, because that is all the rollback puts back.
    // The resources stay in their list when deleted, so these pointers hold.
    QList<std::pair<TPrenotazione_Risorsa*, TDateTime>> resourcesBefore;
    const std::unique_ptr<TPrenotazione_Storia_List> historyBefore =
        a_po->FStoriaList ? a_po->FStoriaList->DeepClone() : nullptr;
    // Kept apart from the copy so that the rollback can tell a booking without a history from one
    // whose history was empty.
    const bool hadHistory = a_po->FStoriaList != nullptr;
    const bool usa = a_po->FDataOraA_Usa;
    const TDateTime da = a_po->FDataOraDa, a = a_po->FDataOraA;
    const bool mattina = a_po->FDataOraDa_IncludeMattina, pomeriggio = a_po->FDataOraA_IncludePomeriggio;
    const int32_t totGG = a_po->TotGG;
    const int32_t numero = a_pss->NumeroProgressivo;
    try {
        a_pss->SetDelete(ADeleteReason, AGroupNumRef);
        QList<TPrenotazione_Risorsa*> resources;
        if (const TPrenotazione_Risorsa_Elenco* risorse = a_po->FRisorse.SeCreato()) {
            resources = risorse->Select_RisorsePerIlPosto_DovuteAlPacchettoDelPosto_NonEliminate(a_pss->CellaId, numero);
            resources +=
                risorse->Select_RisorsePerIlPosto_NonDovuteAlPacchettoDelPosto_NonEliminate(a_pss->CellaId, numero);
        }
        for (TPrenotazione_Risorsa* r : resources) {
            // Noted before Delete() is called, so a resource whose deletion raises half-way is put
            // back as well.
            resourcesBefore.append({r, r->RimossaDT});
            r->Delete();
        }
        // Taken before the event is added and then given to both the deletion and the change of
        // dates that may follow, which ties the two together in the history.
        const int32_t group = a_po->EventiAccaduti_Count() + 1;
        a_po->EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_EliminaOmbrellone,
                                 group, Format(u"%s %s"_s, {TTraduci::Id(1391), a_pss->RisolviNome()}), QString());
        // Comes after the spot has been marked, because it reads the dates of the spots again to
        // see whether the stay has changed.
        a_po->ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(group);
        return true;
    } catch (const std::exception&) {
        *a_pss = spotBefore;
        for (const auto& [r, rimossa] : resourcesBefore) r->RimossaDT = rimossa;
        // A history that existed is refilled in place, so its list object stays the same. One
        // first made by the event above is dropped again.
        if (hadHistory)
            a_po->FStoriaList->DeepCopyFrom(historyBefore.get());
        else
            a_po->FStoriaList.reset();
        a_po->Ripristina_Permanenza(usa, da, mattina, a, pomeriggio);
        a_po->TotGG = totGG;
        return false;
    }
}
