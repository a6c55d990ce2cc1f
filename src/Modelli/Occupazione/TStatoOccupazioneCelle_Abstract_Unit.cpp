/*
 * Keeps, for every spot, which bookings were counted on it, so that a booking can later be taken
 * out by recounting only its own spots. Counting first leaves notes in blocks; these are applied
 * later, here or on another thread, to the lists of each spot, and a second index goes from the
 * hash of a booking id to its spots. Whatever reads or changes the notes or lists first waits for
 * a running application. The rest turns a spot's counters into its state, and finds a spot's
 * bookings through a locked index rebuilt when the booking list changes.
 */
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"

#include <QList>
#include <QSet>
#include <QStringView>
#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/RestituisciMemoria_Unit.h"
#include "Foundation/TLiberaInDisparte_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

// -------------------------------------------------------------------------------------------------
// TCellaStatoPO_Item

void TCellaStatoPO_Item::Azzera() {
    // The assignment below wipes every field, the id included, so the id is set aside first. An
    // item keeps its spot through a reset.
    const QString id = CellaId;
    *this = TCellaStatoPO_Item();
    CellaId = id;
}

// Every difference is written, not just the first, and the text is appended to what ASB already
// holds. A null item counts as different but writes nothing. The Volte_ counts are not compared,
// so two items may be equal here with different ones.
bool TCellaStatoPO_Item::Compare(const TCellaStatoPO_Item* AOther, QString& ASB) const {
    if (!AOther) return false;
    bool ok = true;
    if (CellaId != AOther->CellaId) {
        ASB += Format(u"CellaId %s %s"_s, {CellaId, AOther->CellaId}) + QLatin1Char('\n');
        ok = false;
    }
    // Flags pass through here as well, turned into 0 or 1 by the conversion to an integer.
    auto num = [&](const char* a_name, int32_t a, int32_t b) {
        if (a == b) return;
        ASB += QString::fromLatin1(a_name) + Format(u" %d %d"_s, {a, b}) + QLatin1Char('\n');
        ok = false;
    };
    num("NumeroDiPrenotazioniNelPeriodo", NumeroDiPrenotazioniNelPeriodo, AOther->NumeroDiPrenotazioniNelPeriodo);
    num("NumeroDiOccupazioniNelPeriodo", NumeroDiOccupazioniNelPeriodo, AOther->NumeroDiOccupazioniNelPeriodo);
    num("NumeroDiPrenotazioniDaConfermareNelPeriodo", NumeroDiPrenotazioniDaConfermareNelPeriodo,
        AOther->NumeroDiPrenotazioniDaConfermareNelPeriodo);
    num("Occupata_Mattina", Occupata_Mattina, AOther->Occupata_Mattina);
    num("Occupata_Pomeriggio", Occupata_Pomeriggio, AOther->Occupata_Pomeriggio);
    num("Prenotata_Mattina", Prenotata_Mattina, AOther->Prenotata_Mattina);
    num("Prenotata_Pomeriggio", Prenotata_Pomeriggio, AOther->Prenotata_Pomeriggio);
    num("NumeroDiPO_Pagate", NumeroDiPO_Pagate, AOther->NumeroDiPO_Pagate);
    num("NumeroDiPO_NonPagate", NumeroDiPO_NonPagate, AOther->NumeroDiPO_NonPagate);
    num("NumeroDiAdulti", NumeroDiAdulti, AOther->NumeroDiAdulti);
    num("NumeroDiMinori", NumeroDiMinori, AOther->NumeroDiMinori);
    num("NumeroSegnalati", NumeroSegnalati, AOther->NumeroSegnalati);
    num("NumeroDiArrivi", NumeroDiArrivi, AOther->NumeroDiArrivi);
    num("NumeroDiArrivi_SenzaIngresso", NumeroDiArrivi_SenzaIngresso, AOther->NumeroDiArrivi_SenzaIngresso);
    num("NumeroDiPartenze", NumeroDiPartenze, AOther->NumeroDiPartenze);
    num("PO_MaxGG_GG", PO_MaxGG_GG, AOther->PO_MaxGG_GG);
    num("Sedie_Count_Occupate", Sedie_Count_Occupate, AOther->Sedie_Count_Occupate);
    num("Sdraio_Count_Occupate", Sdraio_Count_Occupate, AOther->Sdraio_Count_Occupate);
    num("SpostamentiCount", SpostamentiCount, AOther->SpostamentiCount);
    const QString a = Booking ? Booking->Id : QString();
    const QString b = AOther->Booking ? AOther->Booking->Id : QString();
    // Bookings are matched by id, so two objects with the same id are equal. The pointers are
    // tested too, since a null booking and one with an empty id would otherwise both give an empty
    // text and pass as the same.
    if ((Booking || AOther->Booking) && (!Booking || !AOther->Booking || a != b)) {
        ASB += u"Booking\n"_s;
        ASB += u"  A: "_s + (Booking ? a : u"NULL"_s) + QLatin1Char('\n');
        ASB += u"  B: "_s + (AOther->Booking ? b : u"NULL"_s) + QLatin1Char('\n');
        ok = false;
    }
    return ok;
}

// -------------------------------------------------------------------------------------------------
// TStatoOccupazioneCelle_Abstract

TStatoOccupazioneCelle_Abstract::~TStatoOccupazioneCelle_Abstract() {
    // The thread applying the notes uses this object's lists.
    if (FApplicazione.valid()) FApplicazione.wait();
}

// Bookings and occupations weigh the same, and the halves of the day may come from different ones:
// one booked for the morning and another occupying the afternoon make GiornoIntero. An item that
// only has bookings waiting for confirmation has no flag set and stays Libera.
TStatoOccupazioneCella_Enum TStatoOccupazioneCelle_Abstract::Internal_GetStatoPOCella(const TCellaStatoPO_Item* a_item) {
    using E = TStatoOccupazioneCella_Enum;
    if (!a_item) return E::StatoOccupazioneCella_Libera;
    const bool m = a_item->Prenotata_Mattina || a_item->Occupata_Mattina;
    const bool p = a_item->Prenotata_Pomeriggio || a_item->Occupata_Pomeriggio;
    if (m && p) return E::StatoOccupazioneCella_Occupata_GiornoIntero;
    if (m) return E::StatoOccupazioneCella_Occupata_SoloMattina;
    if (p) return E::StatoOccupazioneCella_Occupata_SoloPomeriggio;
    return E::StatoOccupazioneCella_Libera;
}

// The index is built once for a list and serves every spot asked for after it. The result is a
// copy taken under the lock, so another thread may rebuild the index while the caller still walks
// its own; the bookings it points to are not kept alive by it.
std::vector<TPrenotazione*> TStatoOccupazioneCelle_Abstract::Internal_PrenotazioniDellaCella(
    const TElencoDi_Prenotazione* a_po_list, const QString& a_cellaId) const {
    if (!a_po_list) return {};
    QMutexLocker lock(&FIndiceLock);
    // Keyed by the list's version: a booking replaced under the same count must not leave a
    // pointer to the freed one here.
    if (!FIndice.Fatto || FIndice.Lista != a_po_list || FIndice.Versione != a_po_list->Versione()) {
        FIndice.PerCella.clear();
        FIndice.Lista = a_po_list;
        FIndice.Versione = a_po_list->Versione();
        FIndice.Fatto = true;
        FIndice.PerCella = TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(a_po_list);
    }
    // A spot that no booking lies on gives an empty vector and adds nothing to the index.
    return FIndice.PerCella.value(a_cellaId);
}

// Only the bookings found for this spot are passed on, so asking for many spots one after the
// other does not walk the whole list each time.
std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> TStatoOccupazioneCelle_Abstract::OttieniInformazioniSuCella(
    const QString& a_cellaId, const TElencoDi_Prenotazione* a_po_list, TSpiaggia* a_topologiaSpiaggia,
    const QString& a_noShow_ignorePOId) const {
    return TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(GetPeriodoDiOsservazione(), a_cellaId,
                                                             Internal_PrenotazioniDellaCella(a_po_list, a_cellaId),
                                                             a_topologiaSpiaggia, a_noShow_ignorePOId, QString());
}

// The array comes from the caller and has no version to check, so it goes past the index and
// leaves it as it was.
std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> TStatoOccupazioneCelle_Abstract::OttieniInformazioniSuCella_DaArray(
    const QString& a_cellaId, const QList<TPrenotazione*>& a_po_array, TSpiaggia* a_topologiaSpiaggia) const {
    return TStatoPO_UnaCella_PiuGiorni::CreaStato_DaArray(GetPeriodoDiOsservazione(), a_cellaId, a_po_array,
                                                         a_topologiaSpiaggia, QString());
}

// A spot with no item owes nothing and answers true. With 2 paid bookings and 1 unpaid the answer
// is false: one is enough.
bool TStatoOccupazioneCelle_Abstract::GetPagato(const QString& a_cellaId) const {
    const TCellaStatoPO_Item* item = GetStatoCella(a_cellaId);
    return !item || item->NumeroDiPO_NonPagate == 0;
}

// All three results are written on every path, so the caller need not set them beforehand.
void TStatoOccupazioneCelle_Abstract::ContaArriviEPartenze(const QString& a_cellaId, int32_t& a_arrivi,
                                                           int32_t& a_partenze, int32_t& a_spostamenti) const {
    const TCellaStatoPO_Item* item = GetStatoCella(a_cellaId);
    a_arrivi = item ? item->NumeroDiArrivi : 0;
    a_partenze = item ? item->NumeroDiPartenze : 0;
    a_spostamenti = 0;
}

TStatoOccupazioneCella_Enum TStatoOccupazioneCelle_Abstract::GetStatoPOCella(const QString& a_cellaId) const {
    return Internal_GetStatoPOCella(GetStatoCella(a_cellaId));
}

// The result is reset first, so a structure used again for spot after spot carries nothing over
// from the last one. A spot without an item leaves it at its defaults and is still a success.
bool TStatoOccupazioneCelle_Abstract::GetInfoCella(const QString& a_cellaId, TInfoCella& a_info) const {
    a_info = TInfoCella();
    const TCellaStatoPO_Item* item = GetStatoCella(a_cellaId);
    if (!item) return true;
    a_info.a_statoPO = Internal_GetStatoPOCella(item);
    a_info.a_pagato = item->NumeroDiPO_NonPagate == 0;
    a_info.a_numAdulti = item->NumeroDiAdulti;
    a_info.a_numMinori = item->NumeroDiMinori;
    a_info.a_numSegnalati = item->NumeroSegnalati;
    a_info.a_numArrivi = item->NumeroDiArrivi;
    a_info.l_numArrivi_SenzaIngresso = item->NumeroDiArrivi_SenzaIngresso;
    a_info.a_numPartenze = item->NumeroDiPartenze;
    a_info.a_numDaConfermare = item->NumeroDiPrenotazioniDaConfermareNelPeriodo;
    a_info.ACountBooking = item->NumeroDiPrenotazioniNelPeriodo;
    a_info.a_maxGG = item->PO_MaxGG_GG;
    a_info.a_sedieCount = item->Sedie_Count_Occupate;
    a_info.a_sdraioCount = item->Sdraio_Count_Occupate;
    a_info.a_cella_spostamentiCount = item->SpostamentiCount;
    return true;
}

// Adds one count of a booking to a spot's item. The item must already have its CellaId, which the
// day sum below is asked for. a_sommaGG lets a caller that counts the same booking several times
// keep that sum: a negative value means not known yet. It is not checked against spot or start
// day, so it must not be carried over to another booking, spot or start.
void TStatoOccupazioneCelle_Abstract::Internal_TouchCella_Comune(TCellaStatoPO_Item* a_item, const TPrenotazione* a_po,
                                                                 bool a_mattina, bool a_pomeriggio,
                                                                 TDateTime a_start_DateOf, int32_t* a_sommaGG) const {
    bool contata = true;
    // A flag set, and how many counts set it.
    const auto segna = [](bool a_si, bool& a_flag, int32_t& a_volte) {
        // A flag alone cannot say whether one count or several set it; the number beside it can.
        // Two occupations of the same morning leave the flag true and its number at 2.
        if (!a_si) return;
        a_flag = true;
        ++a_volte;
    };
    // A booking waiting for confirmation is counted but sets no half of the day, so it does not
    // make the spot busy. Any other state not named here only keeps the booking out of the
    // longest-stay figure further down.
    switch (a_po->Stato()) {
        case TPOTipo_Enum::POTipo_Occupazione:
            ++a_item->NumeroDiOccupazioniNelPeriodo;
            segna(a_mattina, a_item->Occupata_Mattina, a_item->Volte_Occupata_Mattina);
            segna(a_pomeriggio, a_item->Occupata_Pomeriggio, a_item->Volte_Occupata_Pomeriggio);
            break;
        case TPOTipo_Enum::POTipo_Prenotazione:
            ++a_item->NumeroDiPrenotazioniNelPeriodo;
            segna(a_mattina, a_item->Prenotata_Mattina, a_item->Volte_Prenotata_Mattina);
            segna(a_pomeriggio, a_item->Prenotata_Pomeriggio, a_item->Volte_Prenotata_Pomeriggio);
            break;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa:
            ++a_item->NumeroDiPrenotazioniDaConfermareNelPeriodo;
            break;
        default:
            contata = false;
            break;
    }
    // From here to the displacement count every state takes part, including those the switch left
    // uncounted.
    if (a_po->Pagato)
        ++a_item->NumeroDiPO_Pagate;
    else
        ++a_item->NumeroDiPO_NonPagate;
    a_item->NumeroDiAdulti += a_po->TotaleAdulti;
    a_item->NumeroDiMinori += a_po->TotaleMinori;
    if (a_po->OspiteFlag & 1) ++a_item->NumeroSegnalati;
    a_item->SpostamentiCount += a_po->SpotDisplacementList_GetCount();
    if (contata) {
        // The sum is worked out at most once for a caller that keeps it; without a_sommaGG it is
        // worked out at each call.
        int32_t d = a_sommaGG ? *a_sommaGG : -1;
        if (d < 0) {
            d = a_po->PosizioniSullaSpiaggia()->SommaGG_APartireDa_SoloCellaId(a_start_DateOf, a_item->CellaId);
            if (a_sommaGG) *a_sommaGG = d;
        }
        // The maximum is kept with the number of counts that reach it. On an item whose maximum is
        // below 5, sums of 5, 7 and 7 leave 7 with a number of 2; a later 6 changes neither.
        if (d > a_item->PO_MaxGG_GG) {
            a_item->PO_MaxGG_GG = d;
            a_item->Volte_PO_MaxGG = 1;
        } else if (d == a_item->PO_MaxGG_GG) {
            ++a_item->Volte_PO_MaxGG;
        }
    }
    // The last booking counted stays on the item, so the order of the counts decides which one it
    // shows.
    a_item->Booking = a_po;
}

// The id noted at counting time is set against the one the booking has now, and a difference tells
// that the booking was renamed since. The object is read here, so it must still be alive.
bool TStatoOccupazioneCelle_Abstract::Internal_ListataComE(const TContata& a_contata) {
    return a_contata.Po && a_contata.Po->Id == a_contata.Id;
}

// True the first time this id comes up in the present recount, false afterwards. FRiconta and its
// Corrente must be set. Viste keeps bare pointers, so the entries they point to must stay where
// they are until the recount ends. Hashes are compared first because most different ids differ
// there already.
bool TStatoOccupazioneCelle_Abstract::Internal_RicontaCoppiaNuova() {
    const TContata* corrente = FRiconta->Corrente;
    for (const TContata* v : FRiconta->Viste)
        if (v->IdHash == corrente->IdHash && v->Id == corrente->Id) return false;
    FRiconta->Viste.push_back(corrente);
    return true;
}

// In a normal count the pair of spot and booking is only noted, which costs an append and no
// lookup; the spot's list is made when the notes are applied.
void TStatoOccupazioneCelle_Abstract::Internal_RegistraContata(const QString& a_cellaId, const TPrenotazione* a_po,
                                                               bool a_daAggiornamento) {
    if (FRiconta) {
        // Already listed there: counted again, not noted again.
        FRiconta->Toccata = true;
        return;
    }
    // A running application reads and then empties the notes, so none may be added until it is
    // over.
    Internal_AttendiApplicazione();
    // The id as it is now: the booking may change it before the notes are applied.
    if (FNote.empty() || FNote.back().Celle || FNote.back().Note.size() == FNote.back().Note.capacity()) {
        // A new block is opened also after one that came through Internal_AccodaNote, so that the
        // notes are applied in the order they were taken. Blocks are filled only up to their room
        // and so never move their notes. The first takes FNoteAttese, or 256 when no number is
        // expected; later ones take kNotePerParte.
        FNote.emplace_back();
        // A short build (a day, a small beach) holds no more than it needs.
        const size_t attese = FNote.size() > 1 ? kNotePerParte : FNoteAttese > 0 ? size_t(FNoteAttese) : 256;
        FNote.back().Note.reserve(std::min(attese, kNotePerParte));
    }
    // No hash is given here: Internal_Registra works it out when the note is applied, away from
    // the counting.
    FNote.back().Note.push_back({a_cellaId, {a_po->Id, a_po, a_daAggiornamento}});
}

// Takes over a whole block of notes that name their spot by its place in a_celle. The block shares
// ownership of that list, so the texts live until the notes are applied. With no notes or no list
// nothing is queued.
void TStatoOccupazioneCelle_Abstract::Internal_AccodaNote(std::shared_ptr<const std::vector<QString>> a_celle,
                                                          std::vector<TNotaInElenco> a_note) {
    Internal_AttendiApplicazione();
    if (!a_note.empty() && a_celle) FNote.push_back({{}, std::move(a_celle), std::move(a_note)});
}

// The lookup makes the spot's list if it has none yet. Callers with many notes for the same spots
// use the form below and look each spot up once.
void TStatoOccupazioneCelle_Abstract::Internal_Registra(const QString& a_cellaId, const TContata& a_contata) const {
    Internal_Registra(a_cellaId, FContate[a_cellaId], a_contata);
}

void TStatoOccupazioneCelle_Abstract::Internal_Registra(const QString& a_cellaId, std::vector<TContata>& v,
                                                        const TContata& a_contata) const {
    // A booking counted on one spot for several days or positions is listed once.
    if (!v.empty() && v.back().Po == a_contata.Po && v.back().Id == a_contata.Id) return;
    // Only the last entry is compared, so that adding stays quick in a long list: notes A, A, B, A
    // leave A, B, A. Removal therefore takes out every entry of an id and not just the first.
    v.push_back(a_contata);
    // 0 stands for a hash not worked out yet. An id whose hash really is 0 is merely hashed again,
    // with the same result.
    if (v.back().IdHash == 0) v.back().IdHash = uint32_t(qHash(a_contata.Id));
    // Once the spots of each id are made they must follow every new entry, or a removal would miss
    // this spot. Before that nothing is needed, as the walk of the counts will find it.
    if (FCellePerId_Fatto) FCellePerId.Aggiungi(v.back().IdHash, a_cellaId);
}

void TStatoOccupazioneCelle_Abstract::Internal_AttendiApplicazione() const {
    // Taking the result also leaves the future without a state, so later calls return at once and
    // a failure is thrown only once.
    if (FApplicazione.valid()) FApplicazione.get();  // what it failed with fails here
}

// Starts applying the notes without holding up the caller: 4095 notes are applied here, 4096 on
// another thread. From then on the notes and the lists belong to that thread until
// Internal_AttendiApplicazione returns, which is why each method that touches them calls it first.
void TStatoOccupazioneCelle_Abstract::Internal_ApplicaNote_InDisparte() {
    // Fewer notes than this are applied sooner than a thread starts.
    constexpr size_t kNoteInDisparte = 4096;
    Internal_AttendiApplicazione();
    if (Internal_NumeroDiNote() < kNoteInDisparte) {
        Internal_ApplicaNote();
        return;
    }
    try {
        // Both answers are taken before the start, since the thread empties the notes they are
        // counted from.
        const bool stagione = Internal_NumeroDiNote() >= 8 * kNotePerParte;
        // A season's first removal (the first save after its reading) finds its spots made; a
        // shorter build makes them when first asked, in a few milliseconds.
        const bool conCellePerId = Internal_NumeroDiNote() >= SogliaPerLeCelleDiOgniId();
        // The thread works on this object through a bare pointer, so the object may not go away
        // under it; the destructor waits for that. It calls the _Ora form, because
        // Internal_ApplicaNote would make it wait for itself.
        FApplicazione = std::async(std::launch::async, [this, stagione, conCellePerId] {
            Internal_ApplicaNote_Ora(conCellePerId);
            // A season's notes, freed in the arenas of the threads that took them, go back to the
            // system; the day on show, read again and again, frees too little to be worth it.
            // Handed to the freeing thread: a hand-back waits for a merge's step, and the step
            // may be waiting for this application.
            if (stagione) TLiberaInDisparte::Affida_Funzione([] { RestituisciMemoriaLiberata(); });
        });
    } catch (const std::system_error&) {
        Internal_ApplicaNote_Ora();  // no thread to be had: applied here
    }
}

void TStatoOccupazioneCelle_Abstract::Internal_ApplicaNote() const {
    Internal_AttendiApplicazione();
    Internal_ApplicaNote_Ora();
}

// The work itself, without waiting for an application: it may be running inside one. Three ways
// lead to the same lists: one thread for each list of spots, block by block here, and beside
// either of them a thread that gathers the spots of each id. When it ends the notes are empty.
void TStatoOccupazioneCelle_Abstract::Internal_ApplicaNote_Ora(bool a_conCellePerId) const {
    if (FNote.empty()) {
        if (a_conCellePerId) Internal_FaiCellePerId();
        return;
    }
    // Counted now because the blocks may be emptied one by one further down.
    const qsizetype note = qsizetype(Internal_NumeroDiNote());
    const bool primaVolta = FContate.isEmpty();
    // There cannot be more spots than notes, so a small build does not reserve room for a whole
    // beach.
    if (primaVolta) FContate.reserve(std::min(FCelleRiservate, note));
    // The spots of each booking id taken from the notes on a thread of their own while the counts
    // are applied, when nothing was counted before them (then they are what a walk of the counts
    // gives); the notes stay until both are done.
    std::thread perId;
    // Written by the thread and read only after it is joined, so it needs no lock.
    bool perIdFatto = false;
    if (a_conCellePerId && primaVolta && !FCellePerId_Fatto) {
        try {
            perId = std::thread([this, &perIdFatto]() noexcept {
                try {
                    // One pair for each note is the most there can be; repeated ones go when the
                    // array is concluded.
                    FCellePerId.Riserva(Internal_NumeroDiNote());
                    const auto hash = [](const QString& a_id, uint32_t a_hash) {
                        return a_hash != 0 ? a_hash : uint32_t(qHash(a_id));
                    };
                    // Each list of spot texts numbered once, where its notes name them.
                    constexpr uint32_t kNonNumerata = 0xFFFFFFFFu;
                    // Lists are recognised by their address, as several blocks may share one. With
                    // notes for places 0, 0 and 2 of a list only two texts are looked up; the
                    // second note for place 0 finds its number already there.
                    std::vector<std::pair<const std::vector<QString>*, std::vector<uint32_t>>> numeriDegliElenchi;
                    for (const TBloccoDiNote& blocco : FNote) {
                        for (const TNota& n : blocco.Note)
                            FCellePerId.Nota(hash(n.Contata.Id, n.Contata.IdHash), FCellePerId.Numero(n.CellaId));
                        if (!blocco.Celle) continue;
                        const std::vector<QString>& celle = *blocco.Celle;
                        auto numeri = std::find_if(numeriDegliElenchi.begin(), numeriDegliElenchi.end(),
                                                   [&](const auto& a_e) { return a_e.first == &celle; });
                        if (numeri == numeriDegliElenchi.end())
                            numeri = numeriDegliElenchi.insert(
                                numeriDegliElenchi.end(), {&celle, std::vector<uint32_t>(celle.size(), kNonNumerata)});
                        std::vector<uint32_t>& numero = numeri->second;
                        for (const TNotaInElenco& n : blocco.InElenco) {
                            uint32_t& k = numero[size_t(n.Cella)];
                            if (k == kNonNumerata) k = FCellePerId.Numero(celle[size_t(n.Cella)]);
                            FCellePerId.Nota(hash(n.Id, n.IdHash), k);
                        }
                    }
                    FCellePerId.Concludi();
                    // Set last, so that a failure on the way leaves it false and the walk of the
                    // counts is made instead.
                    perIdFatto = true;
                } catch (...) {
                    FCellePerId.Clear();  // made by the walk when first asked
                }
            });
        } catch (const std::system_error&) {
            // no thread: the walk below
        }
    }
    // Joined whatever happens below: what it made stands only when the counts were all applied.
    struct TAttendi {
        // Also covers an exception thrown while the counts are applied: destroying a thread that
        // was not joined ends the program, and this one still reads the notes. Declared after the
        // thread, it is destroyed before it.
        std::thread& T;
        ~TAttendi() {
            if (T.joinable()) T.join();
        }
    } attendi{perId};
    // When this gives true the lists are complete and the blocks are skipped. When it gives false
    // it has changed nothing, so the loop starts from the same empty lists.
    const bool perElenchi = primaVolta && Internal_ApplicaNote_PerElenchi();
    std::vector<std::vector<TContata>*> diCella;
    for (TBloccoDiNote& parte : FNote) {
        if (perElenchi) break;
        // While the other thread runs FCellePerId_Fatto is false, so Internal_Registra leaves the
        // spots of each id alone and the two threads never write the same data.
        for (const TNota& n : parte.Note) Internal_Registra(n.CellaId, n.Contata);
        if (parte.Celle) {
            const std::vector<QString>& celle = *parte.Celle;
            // Each spot of the block looked up once: its list first made, then found, with no
            // spot added in between.
            diCella.assign(celle.size(), nullptr);
            for (const TNotaInElenco& n : parte.InElenco) {
                const auto k = size_t(n.Cella);
                // An insertion may move the lists already in the hash, so this pointer only marks
                // the spot as named. The pointers used below are taken after the last insertion.
                if (!diCella[k]) diCella[k] = &FContate[celle[k]];
            }
            for (size_t k = 0; k < diCella.size(); ++k)
                if (diCella[k]) diCella[k] = &FContate.find(celle[k]).value();
            for (const TNotaInElenco& n : parte.InElenco)
                Internal_Registra(celle[size_t(n.Cella)], *diCella[size_t(n.Cella)], TContata{n.Id, n.Po, false, n.IdHash});
        }
        // A block is given back as soon as it is applied, so notes and lists are not both held
        // whole; not while the other thread may still be reading it.
        if (!perId.joinable()) parte = TBloccoDiNote();
    }
    if (perId.joinable()) {
        // The flag may be raised only after this join. From there on each new entry is added to
        // the spots of its id as well.
        perId.join();
        FCellePerId_Fatto = perIdFatto;
    }
    FNote.clear();
    // Does nothing when the thread made them. It is the way left when no thread started, when it
    // failed, or when there were counts before these notes.
    if (a_conCellePerId) Internal_FaiCellePerId();
    // A season's lists grew by doubling: a third of their room would stay empty for as long as
    // the reading is on show. A few notes added later are not worth a walk of every spot.
    if (size_t(note) >= kNotePerParte)
        for (auto it = FContate.begin(); it != FContate.end(); ++it)
            if (it->capacity() > it->size() + it->size() / 8) it->shrink_to_fit();
}

// Relies on the hashes that Internal_Registra has put in every entry of the lists.
void TStatoOccupazioneCelle_Abstract::Internal_FaiCellePerId() const {
    if (FCellePerId_Fatto) return;
    // One walk of the counts for the first removal; later ones look at their own spots.
    FCellePerId.Clear();
    // The pairs are counted first so that the array is given its room once and does not grow
    // during the walk.
    size_t coppie = 0;
    for (auto it = FContate.cbegin(); it != FContate.cend(); ++it) coppie += it.value().size();
    FCellePerId.Riserva(coppie);
    for (auto it = FContate.cbegin(); it != FContate.cend(); ++it) {
        // The spot's text is looked up once here for all its bookings.
        const uint32_t numero = FCellePerId.Numero(it.key());
        for (const TContata& c : it.value()) FCellePerId.Nota(c.IdHash, numero);
    }
    FCellePerId.Concludi();
    // Raised at the end only: if something above throws, the next call begins again from an empty
    // index.
    FCellePerId_Fatto = true;
}

// -------------------------------------------------------------------------------------------------
// TStatoOccupazioneCelle_Abstract::TCellePerId

uint32_t TStatoOccupazioneCelle_Abstract::TCellePerId::Numero(const QString& a_cella) {
    // A spot's number is its place in FTesti. Texts are only ever appended, so a number stays good
    // until Clear, and the pairs can hold 32 bits in place of a text.
    const auto it = FNumeri.constFind(a_cella);
    if (it != FNumeri.cend()) return *it;
    const auto numero = uint32_t(FTesti.size());
    FTesti.push_back(a_cella);
    FNumeri.insert(a_cella, numero);
    return numero;
}

// Each pair has the hash in its upper 32 bits and the spot number in the lower, so plain sorting
// brings the pairs of one hash together. A booking noted five times on a spot gave five equal
// pairs, and one is left. Gruppo may be used only after this.
void TStatoOccupazioneCelle_Abstract::TCellePerId::Concludi() {
    std::sort(FOrdinate.begin(), FOrdinate.end());
    FOrdinate.erase(std::unique(FOrdinate.begin(), FOrdinate.end()), FOrdinate.end());
    FOrdinate.shrink_to_fit();
}

// Gives the places of a hash's pairs, the second one past the end. With hashes 5, 7, 7, 9 in the
// array, 7 gives 1 and 3, while 8 gives 3 and 3, an empty range. The end is found by stepping, as
// one booking has few spots.
std::pair<size_t, size_t> TStatoOccupazioneCelle_Abstract::TCellePerId::Gruppo(uint32_t a_hash) const {
    // Only the hash orders the array: a pair taken out changes its spot number alone.
    const auto primo = std::lower_bound(FOrdinate.begin(), FOrdinate.end(), a_hash,
                                        [](uint64_t a_e, uint32_t a_h) { return uint32_t(a_e >> 32) < a_h; });
    auto ultimo = primo;
    while (ultimo != FOrdinate.end() && uint32_t(*ultimo >> 32) == a_hash) ++ultimo;
    return {size_t(primo - FOrdinate.begin()), size_t(ultimo - FOrdinate.begin())};
}

// The sorted array is not inserted into, which would shift all that follows; later pairs go to a
// small list of their own by hash. A pair already in either place is not added again. One taken
// out earlier no longer matches its number, so it comes back through that list.
void TStatoOccupazioneCelle_Abstract::TCellePerId::Aggiungi(uint32_t a_hash, const QString& a_cella) {
    const uint32_t numero = Numero(a_cella);
    const auto [primo, ultimo] = Gruppo(a_hash);
    for (size_t i = primo; i < ultimo; ++i)
        if (uint32_t(FOrdinate[i]) == numero) return;
    std::vector<uint32_t>& aggiunte = FAggiunte[a_hash];
    if (std::find(aggiunte.begin(), aggiunte.end(), numero) == aggiunte.end()) aggiunte.push_back(numero);
}

// Two ids may share a hash, so these are the spots where the booking may be counted, not where it
// surely is. The caller compares the ids there.
std::vector<QString> TStatoOccupazioneCelle_Abstract::TCellePerId::Di(uint32_t a_hash) const {
    std::vector<QString> celle;
    const auto [primo, ultimo] = Gruppo(a_hash);
    for (size_t i = primo; i < ultimo; ++i)
        if (uint32_t(FOrdinate[i]) != kTolta) celle.push_back(FTesti[uint32_t(FOrdinate[i])]);
    const auto aggiunte = FAggiunte.constFind(a_hash);
    if (aggiunte != FAggiunte.cend())
        for (uint32_t numero : *aggiunte) celle.push_back(FTesti[numero]);
    return celle;
}

// In the sorted array the pair is overwritten and not erased: nothing moves, and the hash kept in
// its upper half leaves the order Gruppo searches by intact. A spot never numbered cannot be in
// any pair, so there is nothing to do.
void TStatoOccupazioneCelle_Abstract::TCellePerId::Togli(uint32_t a_hash, const QString& a_cella) {
    const auto n = FNumeri.constFind(a_cella);
    if (n == FNumeri.cend()) return;
    const uint32_t numero = *n;
    const auto [primo, ultimo] = Gruppo(a_hash);
    for (size_t i = primo; i < ultimo; ++i)
        if (uint32_t(FOrdinate[i]) == numero) FOrdinate[i] = (uint64_t(a_hash) << 32) | kTolta;
    const auto aggiunte = FAggiunte.find(a_hash);
    if (aggiunte == FAggiunte.end()) return;
    // Later pairs are really erased, and a hash left with none goes too, so that adding and
    // removing bookings all day does not pile up empty lists.
    aggiunte->erase(std::remove(aggiunte->begin(), aggiunte->end(), numero), aggiunte->end());
    if (aggiunte->empty()) FAggiunte.erase(aggiunte);
}

// Numbers start again from 0 after this, so one taken earlier must not be used any more.
void TStatoOccupazioneCelle_Abstract::TCellePerId::Clear() {
    FTesti = {};
    FNumeri = {};
    FOrdinate = {};
    FAggiunte = {};
}

namespace {
// One threshold for the whole process, atomic because builds on several threads may read it while
// it is set. At 65536 an application in the background with that many notes also makes the spots
// of each id; with 65535 they wait for the first removal.
std::atomic<size_t>& SogliaCellePerId() {
    static std::atomic<size_t> soglia{65536};
    return soglia;
}
}  // namespace

void TStatoOccupazioneCelle_Abstract::SogliaPerLeCelleDiOgniId(size_t a_note) { SogliaCellePerId().store(a_note); }
size_t TStatoOccupazioneCelle_Abstract::SogliaPerLeCelleDiOgniId() { return SogliaCellePerId().load(); }

// Does ahead of time what the first removal would otherwise have to do. The notes go first, so
// that the walk sees every spot they name.
void TStatoOccupazioneCelle_Abstract::PreparaPerLeRimozioni() {
    Internal_ApplicaNote();
    Internal_FaiCellePerId();
}

bool TStatoOccupazioneCelle_Abstract::Internal_ApplicaNote_PerElenchi() const {
    // Only notes over lists of spot texts, each list's spots its own (a count in parts gives one
    // list per part, no spot in two): each list's notes go to its spots on a thread of their own,
    // every spot's list made first so that none is added while they run.
    // The spots of each booking id, once made, are kept beside every count: the threads would
    // all write them.
    if (FCellePerId_Fatto) return false;
    // Blocks over the same list go to the same thread. The refusals come before anything is put in
    // the lists, so the caller can still apply the notes its own way.
    std::vector<const std::vector<QString>*> elenchi;
    for (const TBloccoDiNote& parte : FNote) {
        if (!parte.Note.empty() || !parte.Celle) return false;
        if (std::find(elenchi.begin(), elenchi.end(), parte.Celle.get()) == elenchi.end())
            elenchi.push_back(parte.Celle.get());
    }
    // With one list alone there is nothing to share out.
    if (elenchi.size() < 2) return false;
    const auto elenco = [&](const TBloccoDiNote& a_parte) {
        return size_t(std::find(elenchi.begin(), elenchi.end(), a_parte.Celle.get()) - elenchi.begin());
    };
    // The spots the notes name, by list: no text may be named by two lists.
    std::vector<std::vector<char>> usate(elenchi.size());
    for (size_t i = 0; i < elenchi.size(); ++i) usate[i].assign(elenchi[i]->size(), 0);
    for (const TBloccoDiNote& parte : FNote) {
        std::vector<char>& u = usate[elenco(parte)];
        for (const TNotaInElenco& n : parte.InElenco) {
            if (n.Cella < 0 || size_t(n.Cella) >= u.size()) return false;
            u[size_t(n.Cella)] = 1;
        }
    }
    {
        // Views are enough here, as the blocks keep the texts alive. An insertion that leaves the
        // size unchanged means that the text was there already: with "A1" named by two lists, two
        // threads would write the same spot's list.
        QSet<QStringView> viste;
        for (size_t i = 0; i < elenchi.size(); ++i)
            for (size_t k = 0; k < usate[i].size(); ++k) {
                if (!usate[i][k]) continue;
                const qsizetype prima = viste.size();
                viste.insert(QStringView((*elenchi[i])[k]));
                if (viste.size() == prima) return false;  // a spot in two lists
            }
    }
    std::vector<std::vector<std::vector<TContata>*>> diCella(elenchi.size());
    for (size_t i = 0; i < elenchi.size(); ++i) {
        // First every named spot gets its list, then the addresses are taken in a second pass,
        // because each insertion may move the lists made before it. After that the hash itself is
        // no longer changed.
        diCella[i].assign(elenchi[i]->size(), nullptr);
        for (size_t k = 0; k < usate[i].size(); ++k)
            if (usate[i][k]) (void)FContate[(*elenchi[i])[k]];
    }
    for (size_t i = 0; i < elenchi.size(); ++i)
        for (size_t k = 0; k < usate[i].size(); ++k)
            if (usate[i][k]) diCella[i][k] = &FContate.find((*elenchi[i])[k]).value();
    // An exception that leaves a thread's function ends the program, so each one is kept in its
    // list's own slot, written by a single thread, and thrown again after the joins.
    std::vector<std::exception_ptr> errori(elenchi.size());
    // Every thread walks all the blocks in order and takes only those of its list, so the entries
    // of a spot come out in the same order as when applied by one thread.
    const auto applica = [&](size_t a_i) {
        try {
            for (const TBloccoDiNote& parte : FNote) {
                if (parte.Celle.get() != elenchi[a_i]) continue;
                for (const TNotaInElenco& n : parte.InElenco)
                    Internal_Registra((*elenchi[a_i])[size_t(n.Cella)], *diCella[a_i][size_t(n.Cella)],
                                      TContata{n.Id, n.Po, false, n.IdHash});
            }
        } catch (...) {
            errori[a_i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    // The calling thread keeps the first list for itself, and takes over any whose thread could
    // not be started. With three lists two threads are started.
    std::vector<size_t> qui{0};
    for (size_t i = 1; i < elenchi.size(); ++i) {
        try {
            threads.emplace_back(applica, i);
        } catch (const std::system_error&) {
            qui.push_back(i);
        }
    }
    for (size_t i : qui) applica(i);
    // All are joined before any error is thrown on, as the threads use variables of this call.
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& e : errori)
        if (e) std::rethrow_exception(e);
    return true;
}

// The notes waiting, not the bookings: one counted on a spot for three days may have left three.
size_t TStatoOccupazioneCelle_Abstract::Internal_NumeroDiNote() const {
    size_t n = 0;
    for (const auto& parte : FNote) n += parte.Quante();
    return n;
}

// The removal goes by the id the booking has now, so it must be called before that id is changed.
void TStatoOccupazioneCelle_Abstract::TogliPrenotazioneContata(const TPrenotazione* a_po) {
    if (a_po) TogliPrenotazione(a_po->Id);
}

// For callers that only need to know which spots to count again; the numbers and the entries taken
// out are dropped.
std::vector<QString> TStatoOccupazioneCelle_Abstract::Internal_TogliContata(const QString& a_poId) {
    std::vector<QString> celle;
    for (TContataTolta& t : Internal_TogliContata_Dettagli(a_poId)) celle.push_back(std::move(t.Cella));
    return celle;
}

// Takes a booking id out of every spot's list and tells for each spot how many entries went and
// what the first one held. A spot emptied by Internal_SvuotaContateCella comes with 0 entries, as
// nothing was left to take out, but it is still one of those to count again.
std::vector<TStatoOccupazioneCelle_Abstract::TContataTolta>
TStatoOccupazioneCelle_Abstract::Internal_TogliContata_Dettagli(const QString& a_poId) {
    Internal_ApplicaNote();
    Internal_FaiCellePerId();
    // Every spot that counts it, and those emptied since it was counted there.
    std::vector<TContataTolta> celle;
    // Must be worked out just as Internal_Registra does, or no entry would match. The id is
    // compared after it because different ids may share a hash.
    const uint32_t hash = uint32_t(qHash(a_poId));
    const auto diQuesta = [&](const TContata& c) { return c.IdHash == hash && c.Id == a_poId; };
    {
        const std::vector<QString> suoi = FCellePerId.Di(hash);
        for (const QString& cella : suoi) {
            const auto it = FContate.find(cella);
            if (it == FContate.end()) continue;
            auto& v = *it;
            const auto primo = std::find_if(v.begin(), v.end(), diQuesta);
            if (primo == v.end()) continue;
            // The first entry is copied before remove_if writes over its place. From A, B, A the
            // removal of A leaves B and a Quante of 2, measured before the tail is erased.
            TContataTolta tolta{cella, 0, *primo};
            const auto resto = std::remove_if(primo, v.end(), diQuesta);
            tolta.Quante = int32_t(v.end() - resto);
            celle.push_back(std::move(tolta));
            v.erase(resto, v.end());
            // A spot with nothing left is dropped from the hash, so that Internal_Contate answers
            // null for it and not an empty list.
            if (v.empty()) FContate.erase(it);
        }
        // Kept only where another id of the same hash is still counted.
        for (const QString& cella : suoi) {
            const auto it = FContate.constFind(cella);
            if (it == FContate.cend() ||
                std::none_of(it->begin(), it->end(), [&](const TContata& c) { return c.IdHash == hash; }))
                FCellePerId.Togli(hash, cella);
        }
    }
    // Taking the record out means an emptied spot is told once only. One that was counted again
    // after being emptied is already among the results and is not added twice.
    for (const QString& cella : FCelleSvuotate.take(a_poId))
        if (std::none_of(celle.begin(), celle.end(), [&](const TContataTolta& t) { return t.Cella == cella; }))
            celle.push_back({cella, 0, TContata()});
    // Each spot is counted again on its own: the order only has to be the same from run to run.
    std::sort(celle.begin(), celle.end(),
              [](const TContataTolta& a, const TContataTolta& b) { return a.Cella < b.Cella; });
    return celle;
}

// Forgets what was counted on a spot, but remembers the spot under each of those booking ids.
// Without that record a later removal of one of them would not find this spot, which no longer
// lists it. Nothing happens for a spot without counts.
void TStatoOccupazioneCelle_Abstract::Internal_SvuotaContateCella(const QString& a_cellaId) {
    Internal_ApplicaNote();
    const auto it = FContate.find(a_cellaId);
    if (it == FContate.end()) return;
    for (const TContata& c : *it) {
        auto& celle = FCelleSvuotate[c.Id];
        if (std::find(celle.begin(), celle.end(), a_cellaId) == celle.end()) celle.push_back(a_cellaId);
        if (FCellePerId_Fatto) FCellePerId.Togli(c.IdHash, a_cellaId);
    }
    FContate.erase(it);
}

// Null when nothing is counted on the spot. The pointer leads into the lists themselves, so it
// must not be kept across a call that counts, removes or applies notes.
const std::vector<TStatoOccupazioneCelle_Abstract::TContata>* TStatoOccupazioneCelle_Abstract::Internal_Contate(
    const QString& a_cellaId) const {
    Internal_ApplicaNote();
    const auto it = FContate.constFind(a_cellaId);
    return it == FContate.cend() ? nullptr : &*it;
}

// Takes the same lock as the lookup, which may be running on another thread. The next lookup
// builds the index again even if the list's version has not changed.
void TStatoOccupazioneCelle_Abstract::Internal_InvalidaIndice() {
    QMutexLocker lock(&FIndiceLock);
    FIndice = TIndiceCelle();
}

// The wait comes first, since an application still running would go on filling what is emptied
// here. Notes, lists, emptied spots and the spots of each id must go together: one left behind
// would name bookings the others no longer know.
void TStatoOccupazioneCelle_Abstract::Internal_AzzeraContate() {
    Internal_AttendiApplicazione();
    FNote.clear();
    FContate.clear();
    FCelleSvuotate.clear();
    FCellePerId.Clear();
    FCellePerId_Fatto = false;
}
