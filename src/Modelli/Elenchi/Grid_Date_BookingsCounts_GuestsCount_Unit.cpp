/*
 * Counts bookings and their guests per day and beach, sorts the resulting lines and exports them
 * as CSV. The factory walks each accepted booking day by day, finds the beaches its spots lie on,
 * and creates or tops up one line per beach and day through the collection's keyed lookup. The
 * collection owns the lines; sorted arrays hold plain pointers into it, so it must outlive them.
 * The export takes such an array, turns its data lines into text and writes the bytes to disk. The
 * factory remembers the beach of each spot it has looked up, and that memory lasts across calls on
 * the same object.
 */
#include "Modelli/Elenchi/Grid_Date_BookingsCounts_GuestsCount_Unit.h"

#include <algorithm>
#include <mutex>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Grid_Date_BookingsCounts_GuestsCount_detail {

using Line = TGrid_Date_BookingsCounts_GuestsCount_ColumnVM;
using Kind = TGrid_Date_BookingsCounts_GuestsCount_ColumnKind;
using OB = TGrid_Date_BookingsCounts_GuestsCount_OrderBy;

// Seventeen significant digits reproduce a double exactly, so two dates share a key only when they
// are equal, time of day included. The beach id goes in last: a "%1" or "|" inside it can then
// neither be replaced by a later arg nor blur the other two parts. Day 45000, kind 0 and beach
// "B1" give "45000|0|B1".
QString IndexKey(const QString& a_beachId, Kind a_kind, TDateTime a_date) {
    return u"%1|%2|%3"_s.arg(a_date, 0, 'g', 17).arg(static_cast<int>(a_kind)).arg(a_beachId);
}

template <typename T>
int Cmp(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Compares by one key alone. Two beaches with different ids but the same name, letter case aside,
// come out equal here, and no order at all gives 0.
int CmpKey(const Line& a, const Line& b, OB a_orderBy, TBeachNameCache& a_names) {
    switch (a_orderBy) {
        case OB::gdbcgc_ob_ObservedDate:
            return Cmp(a.Date, b.Date);
        case OB::gdsr_ob_BeachName: {
            // Spares both name lookups and the locale comparison, which is the costly one here,
            // when the lines belong to the same beach.
            if (a.BeachId == b.BeachId) return 0;
            const int c = QString::localeAwareCompare(a_names.GetBeachName(a.BeachId).toLower(),
                                                      a_names.GetBeachName(b.BeachId).toLower());
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case OB::gdsr_ob_BookingsCount:
            return Cmp(a.BookingsCount, b.BookingsCount);
        case OB::gdsr_ob_AdultsCount:
            return Cmp(a.AdultsCount, b.AdultsCount);
        case OB::gdsr_ob_MinorsCount:
            return Cmp(a.MinorsCount, b.MinorsCount);
        case OB::gdsr_ob_ChildrenCount:
            return Cmp(a.ChildrenCount, b.ChildrenCount);
        case OB::gdbcgc_ob_None:
            break;
    }
    return 0;
}

// Lines equal on the requested key fall back to day, beach name, bookings and adults, in that
// order. Sorting by adults, two lines with 4 each are ordered by day. Meeting the requested key
// again in the loop is harmless, since it already compared equal.
int CmpChain(const Line& a, const Line& b, OB a_orderBy, TBeachNameCache& a_names) {
    if (const int c = CmpKey(a, b, a_orderBy, a_names)) return c;
    for (OB tie : {OB::gdbcgc_ob_ObservedDate, OB::gdsr_ob_BeachName, OB::gdsr_ob_BookingsCount, OB::gdsr_ob_AdultsCount})
        if (const int c = CmpKey(a, b, tie, a_names)) return c;
    return 0;
}

}  // namespace Grid_Date_BookingsCounts_GuestsCount_detail

// ---- line

void TGrid_Date_BookingsCounts_GuestsCount_ColumnVM::InitFromBooking(const TPrenotazione& ABooking) {
    // Overwrites the counts, so it suits the first booking of a line; later ones go through
    // AddFromBooking. Day, beach and kind are left for the caller to set.
    BookingsCount = 1;
    AdultsCount = ABooking.TotaleAdulti;
    MinorsCount = ABooking.TotaleMinori;
    ChildrenCount = ABooking.TotaleBambini;
}

// Adds the booking's full guest totals, not a share per beach. A booking of 2 adults with spots on
// two beaches adds 2 to each beach's line, so summing a day's lines can exceed the guests present.
void TGrid_Date_BookingsCounts_GuestsCount_ColumnVM::AddFromBooking(const TPrenotazione& ABooking) {
    ++BookingsCount;
    AdultsCount += ABooking.TotaleAdulti;
    MinorsCount += ABooking.TotaleMinori;
    ChildrenCount += ABooking.TotaleBambini;
}

// ---- lines

void TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs::Add(std::unique_ptr<TGrid_Date_BookingsCounts_GuestsCount_ColumnVM> ALine) {
    if (!ALine) return;
    const TDateTime d = DateTimeCore::DateOf(ALine->Date);
    // Zero stands for no date yet, so the first line sets both ends of the range.
    if (FMinDate == 0 || d < FMinDate) FMinDate = d;
    if (FMaxDate == 0 || d > FMaxDate) FMaxDate = d;
    const QString key = Grid_Date_BookingsCounts_GuestsCount_detail::IndexKey(ALine->BeachId, ALine->ColumnKind, ALine->Date);
    // The first line of a key stays the one Find returns; a duplicate is still stored and listed.
    // The raw pointer remains good as FItems grows, because only the owning pointers move. It must
    // be taken before the move below empties ALine, and the line's day, beach and kind must not
    // change afterwards or its key no longer matches.
    if (!FIndex.contains(key)) FIndex.insert(key, ALine.get());
    FItems.push_back(std::move(ALine));
}

TGrid_Date_BookingsCounts_GuestsCount_ColumnVM* TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs::Find(
    const QString& ABeachId, TGrid_Date_BookingsCounts_GuestsCount_ColumnKind AColumnKind, TDateTime ADate) const {
    // The date must match the stored one exactly, not just by day. The line stays owned by the
    // collection.
    return FIndex.value(Grid_Date_BookingsCounts_GuestsCount_detail::IndexKey(ABeachId, AColumnKind, ADate), nullptr);
}

TGrid_Date_BookingsCounts_GuestsCount_Array TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs::GetSortedArray(
    TGrid_Date_BookingsCounts_GuestsCount_OrderBy AOrderBy, bool AAscending) const {
    TGrid_Date_BookingsCounts_GuestsCount_Array result;
    result.reserve(static_cast<qsizetype>(FItems.size()));
    for (const auto& line : FItems) result.append(line.get());
    SortArray(result, AOrderBy, AAscending);
    return result;
}

void TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs::SortArray(TGrid_Date_BookingsCounts_GuestsCount_Array& AArray,
                                                                 TGrid_Date_BookingsCounts_GuestsCount_OrderBy AOrderBy,
                                                                 bool AAscending) {
    using namespace Grid_Date_BookingsCounts_GuestsCount_detail;
    // Without an order the array keeps the sequence it came in.
    if (AArray.isEmpty() || AOrderBy == OB::gdbcgc_ob_None) return;
    TBeachNameCache names;  // this sort's own: sorts run on several tasks at once
    const TCalvexa_TieniDati tieni;
    std::stable_sort(AArray.begin(), AArray.end(), [&](const Line* a, const Line* b) {
        const bool aData = a->ColumnKind == Kind::gdbcgc_Data;
        const bool bData = b->ColumnKind == Kind::gdbcgc_Data;
        // Data lines come before all other kinds whichever direction is asked; the others follow
        // by ordinal, and the direction does not touch them.
        if (aData != bData) return aData;
        if (!aData) return a->ColumnKind < b->ColumnKind;
        const int c = CmpChain(*a, *b, AOrderBy, names);
        // Descending tests for c > 0 rather than negating c < 0: equal lines must give false both
        // ways, or the comparison would break the strict ordering std::stable_sort requires.
        return AAscending ? c < 0 : c > 0;
    });
}

// ---- factory

QString TGrid_Date_BookingsCounts_GuestsCount_ColumnVMs_Factory::BeachOfSpot(const QString& ASpotId) {
    const auto it = FDict_SpotId_BeachId.constFind(ASpotId);
    if (it != FDict_SpotId_BeachId.cend()) return *it;
    QString beachId;
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    if (dati && dati->Topologia) {
        TSpiaggia* spiaggia = nullptr;
        TSettore* settore = nullptr;
        TCellaNelSettore* cella = nullptr;
        if (dati->Topologia->TrovaCella(ASpotId, spiaggia, settore, cella) && spiaggia) beachId = spiaggia->Id;
    }
    // An empty answer is remembered too, so a spot without a known beach is not searched for again
    // by this factory.
    FDict_SpotId_BeachId.insert(ASpotId, beachId);
    return beachId;
}

std::unique_ptr<TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs>
TGrid_Date_BookingsCounts_GuestsCount_ColumnVMs_Factory::Create_fromCache(TDateTime AObservedDateStart,
                                                                          TDateTime AObservedDateEnd,
                                                                          bool AIncludeConfirm,
                                                                          const QString& AFilter_BeachId) {
    const TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QString());
    const TBeachView_ReadResult* result = uso.Valido();
    if (!result) return nullptr;
    // A booking replaced in place (the card's save) waits until the lines are made.
    const std::lock_guard lock(result->BookingsLock());
    const TElencoDi_Prenotazione* list = result->Bookings();
    TDateTime start = AObservedDateStart;
    TDateTime end = AObservedDateEnd;
    // Both dates at 0 ask for the list's whole span, or the current calendar year if the list
    // gives none. A start of 0 with a real end is not filled in here and makes the call below
    // throw.
    if (start == 0 && end == 0) {
        if (!list->GetMinMaxDate(start, end)) {
            const int year = DateTimeCore::YearOf(TClock::Today());
            start = DateTimeCore::EncodeDate(year, 1, 1);
            end = DateTimeCore::EncodeDate(year, 12, 31);
        }
    }
    return Create_fromBookingList(start, end, AIncludeConfirm, AFilter_BeachId, list);
}

std::unique_ptr<TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs>
TGrid_Date_BookingsCounts_GuestsCount_ColumnVMs_Factory::Create_fromBookingList(TDateTime AObservedDateStart,
                                                                                TDateTime AObservedDateEnd,
                                                                                bool AIncludeConfirm,
                                                                                const QString& AFilter_BeachId,
                                                                                const TElencoDi_Prenotazione* ABookingList) {
    using Kind = TGrid_Date_BookingsCounts_GuestsCount_ColumnKind;
    const TDateTime start = DateTimeCore::DateOf(AObservedDateStart);
    TDateTime end = DateTimeCore::DateOf(AObservedDateEnd);
    // Checked before the list, so a missing start throws even when there is nothing to count. A
    // missing end means the single start day.
    if (start == 0) throw Exception(u"Error Message"_s);
    if (end == 0) end = start;
    auto lines = std::make_unique<TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs>();
    // No list gives an empty collection, not null.
    if (!ABookingList) return lines;
    const TCalvexa_TieniDati tieni;
    // The clock read once: each reading looks up the time zone.
    const TDateTime now = TClock::Now();
    for (const std::unique_ptr<TPrenotazione>& po : ABookingList->List()) {
        if (!po) continue;
        const TPOTipo_Enum stato = po->Stato();
        const bool statoOk = stato == TPOTipo_Enum::POTipo_Prenotazione || stato == TPOTipo_Enum::POTipo_Occupazione ||
                             (AIncludeConfirm && stato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
        if (!statoOk) continue;
        // Drops whole bookings early; the spot check further down is still needed, because a
        // booking kept here may also have spots on other beaches.
        if (!AFilter_BeachId.isEmpty() && !po->QuestaPrenotazioneRiguardaLaSpiaggia(AFilter_BeachId)) continue;
        // Cuts the booking to the requested range: busy days 10 to 15 against a range of 12 to 20
        // leave 12 to 15. With no overlap, from lies after to and the loop does not run.
        const TDateTime from = std::max(start, DateTimeCore::DateOf(po->GetFirstBusyDay()));
        const TDateTime to = std::min(end, DateTimeCore::DateOf(po->GetLastBusyDay()));
        for (TDateTime d = from; d <= to; d += 1) {
            bool morning = false;
            bool afternoon = false;
            // The two half-day results are not read, so a day that passes counts in full.
            if (!po->DeterminaStatoSingoloGiorno(d, true, morning, afternoon)) continue;
            // Collects each beach once, so a booking of 2 adults with three spots on one beach
            // counts as 1 booking and 2 adults, not 3 and 6.
            QStringList beaches;
            for (const TPosizioneSullaSpiaggia* pss : TPrenotazione_PostiDelPeriodo(*po, QString(), d, d, true, now)) {
                // The beach stored with the position wins; the topology is searched only when it
                // is blank. If that finds nothing and no filter is set, the booking is counted on
                // a line with an empty beach id.
                const QString beachId = pss->SpiaggiaId.isEmpty() ? BeachOfSpot(pss->CellaId) : pss->SpiaggiaId;
                if (!AFilter_BeachId.isEmpty() && beachId != AFilter_BeachId) continue;
                if (!beaches.contains(beachId)) beaches.append(beachId);
            }
            for (const QString& beachId : beaches) {
                if (TGrid_Date_BookingsCounts_GuestsCount_ColumnVM* line = lines->Find(beachId, Kind::gdbcgc_Data, d)) {
                    line->AddFromBooking(*po);
                    continue;
                }
                auto line = std::make_unique<TGrid_Date_BookingsCounts_GuestsCount_ColumnVM>();
                line->ColumnKind = Kind::gdbcgc_Data;
                line->Date = d;
                line->BeachId = beachId;
                line->InitFromBooking(*po);
                // Comes after day, beach and kind are set, since Add builds the lookup key from
                // them.
                lines->Add(std::move(line));
            }
        }
    }
    return lines;
}

// ---- CSV

namespace Grid_Date_BookingsCounts_GuestsCount_Unit {

// Keeps the array's pointers, so the lines must stay alive while this runs. Null entries and kinds
// other than data are skipped without a row, but a kind above 5 stops the export with an
// exception.
void TSpotsResources_CSV_Builder::Prepare(const TGrid_Date_BookingsCounts_GuestsCount_Array& ASortedArray) {
    FSortedArray = ASortedArray;
    FBeachNameCache.Clear();
    const TCalvexa_TieniDati tieni;
    for (const TGrid_Date_BookingsCounts_GuestsCount_ColumnVM* line : FSortedArray) {
        if (!line) continue;
        if (static_cast<int>(line->ColumnKind) > 5) throw Exception(u"Error Message"_s);
        if (line->ColumnKind != TGrid_Date_BookingsCounts_GuestsCount_ColumnKind::gdbcgc_Data) continue;
        AddField(DateToStr(line->Date));
        AddField(FBeachNameCache.GetBeachName(line->BeachId));
        AddField(QString::number(line->BookingsCount));
        AddField(QString::number(line->AdultsCount));
        AddField(QString::number(line->MinorsCount));
        AddField(QString::number(line->ChildrenCount));
        EndRow();
        ++FDataRowCount;
    }
}

// The captions follow the order in which Prepare adds its fields; change the two together.
void TSpotsResources_CSV_Builder::WriteHeaderRow() {
    for (const QString& h : {u"Data"_s, u"Spiaggia"_s, u"Prenotazioni"_s, u"Adulti"_s, u"Minori"_s, u"Bambini"_s})
        AddField(h);
    EndRow();
}

}  // namespace Grid_Date_BookingsCounts_GuestsCount_Unit

QByteArray TGrid_Date_BookingsCounts_GuestsCount_Export::Bytes(const TGrid_Date_BookingsCounts_GuestsCount_Array& ALines) {
    Grid_Date_BookingsCounts_GuestsCount_Unit::TSpotsResources_CSV_Builder b;
    b.Prepare(ALines);
    // The three leading bytes are the UTF-8 byte order mark, which lets spreadsheet programs
    // recognise the encoding of accented names.
    return QByteArray("\xEF\xBB\xBF", 3) + b.ToString().toUtf8();
}

bool TGrid_Date_BookingsCounts_GuestsCount_Export::SaveToFile(
    std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> AOwner,
    const TGrid_Date_BookingsCounts_GuestsCount_Array& ALines, const QString& APath, QString& AErrorText) {
    AErrorText.clear();
    const QByteArray bytes = Bytes(ALines);
    // AOwner keeps the lines alive while the bytes are made. It is let go before the slower disk
    // write, so ALines must not be read from here on.
    AOwner.reset();
    // Whole or not at all: the earlier file stays as it was on a failure.
    QString reason;
    if (TQBX_JsonRWBase::WriteFile_Atomically(APath, bytes, reason)) return true;
    AErrorText = Format(u"Impossibile scrivere il file %s: %s"_s, {APath, reason});
    return false;
}
