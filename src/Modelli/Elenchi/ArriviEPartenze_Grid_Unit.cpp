/*
 * Turns the lines of a booking summary into grid cell texts, detail rows and a CSV export. The
 * cell texts are picked by column, while the detail rows and the CSV both walk a booking's days
 * from first to last and take the spots found on each. They share the small helpers for dates and
 * for first and last days, so grid and export judge an arrival or a departure alike. The export
 * runs one way: lines go into the builder, its text becomes bytes, and the bytes go to the file.
 * The beach name cache stands apart and reads the loaded topology.
 */
#include "Modelli/Elenchi/ArriviEPartenze_Grid_Unit.h"


#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/Booking_Dates_Slots_Resources_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace ArriviEPartenze_Grid_Unit_detail {

using AEPG_Col = TArriviEPartenze_Grid_Column;
using AEPG_Sort = TRiepilogoTotaliPerCliente_SortBy_Enum;

QString AEPG_Breve(TDateTime d) { return FormatDateTime(u"ddddd"_s, d); }

// The right is tested before the amount, so an operator without it reads "n.a." for a zero too and
// can't tell the two apart. With the right, a zero gives an empty cell.
QString AEPG_Soldi(Currency a_v, bool a_puo) {
    if (!a_puo) return u"n.a."_s;
    return a_v == Currency() ? QString() : Format(u"%m"_s, {a_v});
}

// A stay of a single day has its own kind, which counts both here and in AEPG_Ultimo; such a spot
// is marked as arrival and departure at once.
bool AEPG_Primo(TBooking_Slot_DayKind k) {
    return k == TBooking_Slot_DayKind::bsdk_FirstDay || k == TBooking_Slot_DayKind::bsdk_FirstDay_and_LastDay;
}
bool AEPG_Ultimo(TBooking_Slot_DayKind k) {
    return k == TBooking_Slot_DayKind::bsdk_LastDay || k == TBooking_Slot_DayKind::bsdk_FirstDay_and_LastDay;
}

}  // namespace ArriviEPartenze_Grid_Unit_detail

using namespace ArriviEPartenze_Grid_Unit_detail;

QString TArriviEPartenze_Grid_Texts::Header(AEPG_Col a_column) {
    switch (a_column) {
    case AEPG_Col::scolTemporaleState: return u"Stato"_s;
    case AEPG_Col::scGuestName: return u"Ospite"_s;
    case AEPG_Col::scDateStart: return u"Data da"_s;
    case AEPG_Col::scDateEnd: return u"Data a"_s;
    case AEPG_Col::scGG: return u"Giorno"_s;
    case AEPG_Col::scDayKind: return u"Giorno osservato"_s;
    case AEPG_Col::scBookingSpots: return u"Posti"_s;
    case AEPG_Col::scResources: return u"Allestimenti"_s;
    case AEPG_Col::scRemainingdays: return u"GG residui"_s;
    case AEPG_Col::scGuestTel: return u"Tel."_s;
    case AEPG_Col::scGuestEMail: return u"Email"_s;
    case AEPG_Col::scChiuso: return u"Chiuso"_s;
    case AEPG_Col::scTotPurchases: return u"Tot. Acquisti"_s;
    case AEPG_Col::scTotalPaid: return u"Tot. pagato"_s;
    case AEPG_Col::scAmountDue: return u"Tot. residuo"_s;
    }
    // Reached only by a value that is no enumerator, such as 15 cast to the column type. The
    // switch has no default, so compilers that warn about unhandled enumerators can point out a
    // column added without a header.
    return {};
}

// Spots, resources, telephone and email have no key and fall to the default. A new column also
// lands there, and so doesn't sort, until it gets its own case.
std::optional<AEPG_Sort> TArriviEPartenze_Grid_Texts::SortKey(AEPG_Col a_column) {
    switch (a_column) {
    case AEPG_Col::scolTemporaleState: return AEPG_Sort::rtpc_sb_TemporalState;
    case AEPG_Col::scGuestName: return AEPG_Sort::rtpc_sb_OspiteNome;
    case AEPG_Col::scDateStart: return AEPG_Sort::rtpc_sb_DateStart;
    case AEPG_Col::scDateEnd: return AEPG_Sort::rtpc_sb_DateEnd;
    case AEPG_Col::scGG: return AEPG_Sort::rtpc_sb_GG;
    case AEPG_Col::scDayKind: return AEPG_Sort::rtpc_sb_DayKind;
    case AEPG_Col::scRemainingdays: return AEPG_Sort::rtpc_sb_GGResidui;
    case AEPG_Col::scChiuso: return AEPG_Sort::rtpc_sb_Chiuso;
    case AEPG_Col::scTotPurchases: return AEPG_Sort::rtpc_sb_TotaleAcquisti;
    case AEPG_Col::scTotalPaid: return AEPG_Sort::rtpc_sb_TotalePagamenti;
    case AEPG_Col::scAmountDue: return AEPG_Sort::rtpc_sb_TotaleResiduo;
    default: return std::nullopt;
    }
}

QString TArriviEPartenze_Grid_Texts::Cell(const TRiepilogoTotaliPerCliente_Item& L, AEPG_Col a_column, bool a_puo) {
    using T = TPrenotazioneStatoTemporale_Enum;
    // May be null; just the spots and resources columns read it, and both test it first.
    const TBooking_Dates_Slots_Resources* giorni = L.Dates_Slots_Resources();
    switch (a_column) {
    case AEPG_Col::scolTemporaleState:
        // Tested before the temporal state, so a booking still waiting for confirmation shows this
        // text whether its dates lie ahead, are running or are over.
        if (L.BookingState == TPOTipo_Enum::POTipo_Prenotazione_InAttesa) return u"DA CONFERMARE"_s;
        switch (L.PO_TemporalState) {
        case T::pstFuturo: return u"Prenotazione"_s;
        case T::pstInCorso: return u"In corso"_s;
        case T::pstInCorso_SenzaCheckIn: return u"P"_s;
        case T::pstScaduto_SenzaCheckIn: return {};
        case T::pstTerminato:
        case T::pstTerminato_SenzaCheckOut: return u"Terminato"_s;
        case T::pstAnnullato: return u"Annullato"_s;
        }
        return {};
    case AEPG_Col::scGuestName: return L.Customer_Name;
    case AEPG_Col::scDateStart: return AEPG_Breve(L.PO_DateStart);
    case AEPG_Col::scDateEnd: return AEPG_Breve(L.PO_DateEnd);
    case AEPG_Col::scGG: return L.Day_index_of_total_Short;
    case AEPG_Col::scDayKind: return L.Day_Kind_DisplayText;
    case AEPG_Col::scBookingSpots: return giorni ? giorni->ToShortSlotCodes() : u"-Non disponibile-"_s;
    case AEPG_Col::scResources: {
        if (!giorni) return u"-Non disponibile-"_s;
        QString t;
        // When ToResources returns false its text is dropped and the cell sends the reader to the
        // list below the grid.
        return giorni->ToResources(t) ? t : u"-Vedi elenco in basso-"_s;
    }
    // Zero remaining days is a real value and shows as "0"; a negative one shows as "-".
    case AEPG_Col::scRemainingdays: return L.PO_GG_Remaining < 0 ? u"-"_s : QString::number(L.PO_GG_Remaining);
    case AEPG_Col::scGuestTel: return L.Customer_Tel;
    case AEPG_Col::scGuestEMail: return L.Customer_Email;
    case AEPG_Col::scChiuso: return L.Chiuso ? u"Si"_s : u"No"_s;
    case AEPG_Col::scTotPurchases: return AEPG_Soldi(L.TotaleAcquistato, a_puo);
    case AEPG_Col::scTotalPaid: return AEPG_Soldi(L.TotalePagato, a_puo);
    case AEPG_Col::scAmountDue: return AEPG_Soldi(L.TotaleResiduo, a_puo);
    }
    return {};
}

QString TArriviEPartenze_Grid_Texts::DayKindHeader(TDateTime a_start, TDateTime a_end) {
    const TDateTime da = DateOf(a_start);
    const TDateTime a = a_end == 0 ? da : DateOf(a_end);
    if (da != a) return AEPG_Breve(da) + u" - "_s + AEPG_Breve(a);
    return FormatDateTime(u"dddd d mmmm yyyy"_s, da);
}

// The booking's own observed day and its spots are asked separately, because a spot can begin on a
// day that isn't the first of the booking.
bool TArriviEPartenze_Grid_Texts::IsFirstDay(const TRiepilogoTotaliPerCliente_Item& a_line) {
    return AEPG_Primo(a_line.ObservedDay_DayKind()) || a_line.ObservedDay_Slots_ContainsFirstDay();
}

// Gives one row per spot and day, in day order and, within a day, in the order of that day's list.
// The same walk is made in TSpotsResources_CSV_Builder::Prepare; a change to the range or to the
// skipped days belongs in both, or grid and export will differ.
std::vector<TArriviEPartenze_DetailRow> TArriviEPartenze_Detail::Rows(const TRiepilogoTotaliPerCliente_Item* a_line) {
    std::vector<TArriviEPartenze_DetailRow> r;
    if (!a_line || !a_line->IsBooking()) return r;
    const TBooking_Dates_Slots_Resources* giorni = a_line->Dates_Slots_Resources();
    if (!giorni || giorni->TotalsCount() <= 0 || giorni->DateMin() <= 0) return r;
    // Without a last date the range shrinks to the first day, so the loop runs once.
    const TDateTime fine = giorni->DateMax() > 0 ? DateOf(giorni->DateMax()) : DateOf(giorni->DateMin());
    // Both ends are whole days and the last is included: a minimum of 45483.5 and a maximum of
    // 45485 visit 45483, 45484 and 45485. Cutting the time off keeps the step of 1 on whole days,
    // which are also what FindDate is asked for.
    for (TDateTime d = DateOf(giorni->DateMin()); d <= fine; d += 1) {
        const TBooking_Date_Slots_Resources* g = giorni->FindDate(d);
        if (!g) continue;
        for (const auto& s : g->ReadOnlyList()) {
            TArriviEPartenze_DetailRow row;
            row.Date = d;
            row.DateText = AEPG_Breve(d);
            row.SlotKind = s->SlotKind;
            row.SlotText = s->SlotKind_DisplayText + u' ' + s->SlotCodeOrNumber;
            // A price list row of 0 or less leaves the text empty, as in the CSV.
            if (s->SpotPriceListRow > 0) row.PriceListRow = QString::number(s->SpotPriceListRow);
            row.Arrival = AEPG_Primo(s->ObservedDayKind);
            row.Departure = AEPG_Ultimo(s->ObservedDayKind);
            row.SlotDateKind = s->SlotDateShortDisplayText;
            row.Resources = s->ResourcesDisplayText;
            r.push_back(std::move(row));
        }
    }
    return r;
}

namespace ArriviEPartenze_Grid_Unit {

// Writes 11 booking titles and, with spots, 11 more. Their order must match the fields that
// Prepare and AddSpot write, since nothing else ties a value to its title.
void TSpotsResources_CSV_Builder::WriteHeaderRow() {
    for (const char16_t* t : {u"Ospite", u"Telefono", u"Email", u"Codice", u"Stato", u"Data iniziale", u"Data finale",
                              u"Totale giorni", u"Totale giorni residui", u"Giorno n di m",
                              u"Giorno tipo (rispetto alla data osservata)"})
        AddField(QString::fromUtf16(t));
    if (FIncludeSpots)
        for (const char16_t* t : {u"Posto", u"Fila listino", u"Data iniziale nel posto", u"Data finale nel posto",
                                  u"Totale giorni nel posto", u"Data osservata", u"Primo giorno", u"Ultimo giorno",
                                  u"Giorno nel posto", u"Pacchetto", u"Allestimenti"})
            AddField(QString::fromUtf16(t));
    EndRow();
}

// Writes exactly the 11 fields of the second title group, empty ones included; leaving one out
// would shift the rest of the row to the left.
void TSpotsResources_CSV_Builder::AddSpot(TDateTime a_date, const TBooking_Slot_Resources& s) {
    AddField(s.SlotKind_DisplayText + u' ' + s.SlotCodeOrNumber);
    AddField(s.SpotPriceListRow > 0 ? QString::number(s.SpotPriceListRow) : QString());
    AddField(AEPG_Breve(s.SlotDateStart));
    AddField(AEPG_Breve(s.SlotDateEnd));
    AddField(QString::number(s.SlotDateDays));
    AddField(AEPG_Breve(a_date));
    AddField(AEPG_Primo(s.ObservedDayKind) ? u"Si"_s : QString());
    AddField(AEPG_Ultimo(s.ObservedDayKind) ? u"Si"_s : QString());
    AddField(s.SlotDateShortDisplayText);
    AddField(s.SlotPacketName);
    AddField(s.ResourcesDisplayText);
}

// Without spots each booking gives one row. With them it gives one row per spot and day, so two
// spots held for three days make six rows, and a booking with no spots still gets its single row.
// Null lines and lines of another kind are skipped. The builder keeps the raw pointers of a_lines
// and doesn't own them.
void TSpotsResources_CSV_Builder::Prepare(const QList<const TRiepilogoTotaliPerCliente_Item*>& a_lines, bool a_includeSpots) {
    FSortedArray = a_lines;
    // Must be set before the header row is written, because WriteHeaderRow reads it to choose
    // between 11 and 22 titles.
    FIncludeSpots = a_includeSpots;
    for (const TRiepilogoTotaliPerCliente_Item* L : FSortedArray) {
        if (!L || L->Kind() != TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking) continue;
        AddField(L->Customer_Name);
        AddField(L->Customer_Tel);
        AddField(L->Customer_Email);
        AddField(L->BookingCode);
        AddField(TPOTipo_Helper::ToDisplayText(L->BookingState));
        AddField(AEPG_Breve(L->PO_DateStart));
        AddField(AEPG_Breve(L->PO_DateEnd));
        AddField(L->PO_GG_asText);
        AddField(L->PO_GG_Remaining_asText);
        AddField(L->Day_index_of_total);
        AddField(L->Day_Kind_DisplayText);
        const TBooking_Dates_Slots_Resources* giorni = L->Dates_Slots_Resources();
        // The first spot continues the row that already holds the booking's data. Each later one
        // ends the open row and starts another, and the EndRow after the walk closes the last. For
        // two spots that is one EndRow inside the loop and one after it.
        bool primo = true;
        if (FIncludeSpots && giorni && giorni->TotalsCount() > 0 && giorni->DateMin() > 0) {
            const TDateTime fine = giorni->DateMax() > 0 ? DateOf(giorni->DateMax()) : DateOf(giorni->DateMin());
            for (TDateTime d = DateOf(giorni->DateMin()); d <= fine; d += 1) {
                const TBooking_Date_Slots_Resources* g = giorni->FindDate(d);
                if (!g) continue;
                for (const auto& s : g->ReadOnlyList()) {
                    if (!primo) {
                        EndRow();
                        // Further spots: the booking's columns left empty, the spot under its headers.
                        for (int i = 0; i < 11; ++i) AddField(QString());
                    }
                    AddSpot(d, *s);
                    primo = false;
                }
            }
        }
        EndRow();
    }
}

}  // namespace ArriviEPartenze_Grid_Unit

// The length 3 is given for the mark, which lets spreadsheet programs recognise the text as UTF-8
// and show accented names correctly.
QByteArray TArriviEPartenze_Grid_Export::Bytes(const QList<const TRiepilogoTotaliPerCliente_Item*>& a_lines, bool a_includeSpots) {
    ArriviEPartenze_Grid_Unit::TSpotsResources_CSV_Builder b;
    b.Prepare(a_lines, a_includeSpots);
    return QByteArray("\xEF\xBB\xBF", 3) + b.ToString().toUtf8();
}

bool TArriviEPartenze_Grid_Export::SaveToFile(std::shared_ptr<const TRiepilogoTotaliPerCliente_List> a_owner,
                                              const QList<const TRiepilogoTotaliPerCliente_Item*>& a_lines,
                                              bool a_includeSpots, const QString& a_path, QString& AErrorText) {
    AErrorText.clear();
    // The lines are read only here, while a_owner still holds the list they belong to.
    const QByteArray bytes = Bytes(a_lines, a_includeSpots);
    // The bytes no longer depend on the lines, so the list can be let go before the slower file
    // writing. From here on the pointers in a_lines must not be followed, as this may have been
    // the last reference.
    a_owner.reset();
    // Whole or not at all: the earlier file stays as it was on a failure.
    QString reason;
    if (TQBX_JsonRWBase::WriteFile_Atomically(a_path, bytes, reason)) return true;
    AErrorText = Format(u"Impossibile scrivere il file %s: %s"_s, {a_path, reason});
    return false;
}

// Whatever the lookup gives is kept, an empty name included, so an id is searched once until
// Clear. After a change of the topology Clear is needed before new names appear.
QString TBeachNameCache::GetBeachName(const QString& ABeachId) {
    if (ABeachId.isEmpty()) return {};
    const auto it = FDict_BeachId_BeachName.constFind(ABeachId);
    if (it != FDict_BeachId_BeachName.constEnd()) return *it;
    QString nome;
    // Holding the shared pointer keeps the loaded data alive through the chain of calls below.
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    if (dati && dati->Topologia && dati->Topologia->Spiagge()) nome = dati->Topologia->Spiagge()->GetName(ABeachId);
    FDict_BeachId_BeachName.insert(ABeachId, nome);
    return nome;
}
