/*
 * Picks from a booking list those to be closed on one day, turns them into grid rows and writes
 * the texts shown for them. The factory tests each booking with one static rule, copies the
 * accepted ones into new rows and hands these to a list that owns them; lookups lend out plain
 * pointers into that list. The text functions keep no booking state and work from a row, a day or
 * a column number alone. A zero day changes meaning on the way: today for the factory, a reading
 * under way for the placeholder, an empty cell for a date column.
 */
#include "Modelli/Pagamenti/EndOfDay_Grid_ViewModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <atomic>

#include "Modelli/Prenotazione/BookingRow_GuestAndTotals_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace EndOfDay_Grid_ViewModel_Unit_detail {
// The atomic increment gives each row its own id without a lock. A row rebuilt for the same
// booking gets a new id, so only BookingId finds a booking again after the list is recreated.
std::atomic<int32_t> g_rowCounter{0};

QString Bool(bool a_v) { return a_v ? u"True"_s : u"False"_s; }
QString Money(Currency a_v) { return Format(u"%m"_s, {a_v}); }
// 0 stands for a date that is not set and must not be printed as a day.
QString ShortDate(TDateTime a_v) { return a_v == 0 ? QString() : DateToStr(a_v); }
}  // namespace EndOfDay_Grid_ViewModel_Unit_detail

namespace EOD_D = EndOfDay_Grid_ViewModel_Unit_detail;

// FViewModelId is const, so the initialiser list is the only place where it can be set.
TEndOfDay_Grid_RowViewModel::TEndOfDay_Grid_RowViewModel() : FViewModelId(++EOD_D::g_rowCounter) {}

void TEndOfDay_Grid_RowsViewModel::Add(std::unique_ptr<TEndOfDay_Grid_RowViewModel> ARow) {
    // Keeping null out here is what lets the finders dereference each element without a test.
    if (ARow) FList.push_back(std::move(ARow));
}

TEndOfDay_Grid_RowViewModel* TEndOfDay_Grid_RowsViewModel::Find_byVMId(int32_t AId) const {
    for (const auto& r : FList)
        if (r->FViewModelId == AId) return r.get();
    return nullptr;
}

// A linear search in the order added: if two rows carried the same booking id, the first would be
// returned.
TEndOfDay_Grid_RowViewModel* TEndOfDay_Grid_RowsViewModel::Find_byBookingId(const QString& AId) const {
    for (const auto& r : FList)
        if (r->BookingId == AId) return r.get();
    return nullptr;
}

// The rows sit on the heap behind unique_ptr, so these pointers survive a later Add that makes the
// vector grow, but not the end of the list itself.
QList<TEndOfDay_Grid_RowViewModel*> TEndOfDay_Grid_RowsViewModel::ToArray() const {
    QList<TEndOfDay_Grid_RowViewModel*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& r : FList) out.append(r.get());
    return out;
}

// A zero day is not turned into today here; CreateFromBookingList does that before it calls.
bool TEndOfDay_Grid_RowsViewModel_Factory::Prende(const TPrenotazione* ABooking, TDateTime ADay) {
    if (!ABooking) return false;
    const TPOTipo_Enum s = ABooking->Stato();
    // Only these two states are refused. A booking in another state, unspecified included, goes on
    // to the day test.
    if (s == TPOTipo_Enum::POTipo_Prenotazione_Annullata || s == TPOTipo_Enum::POTipo_Occupazione_Terminata) return false;
    return ABooking->IsLastDay(DateOf(ADay), false);
}

std::unique_ptr<TEndOfDay_Grid_RowsViewModel> TEndOfDay_Grid_RowsViewModel_Factory::CreateFromBookingList(
    const TElencoDi_Prenotazione* AList, TDateTime ADay) const {
    // Null means there was no list to read. A list in which nothing matches gives an empty object
    // instead.
    if (!AList) return nullptr;
    TDateTime day = DateOf(ADay);
    // Fixed once before the loop, so all bookings are tested against the same day even if midnight
    // passes meanwhile. DateOf comes first, so a value with only a time, such as 0.5, also counts
    // as today.
    if (day == 0) day = TClock::Today();
    auto rows = std::make_unique<TEndOfDay_Grid_RowsViewModel>();
    for (const auto& b : AList->List()) {
        // Prende refuses null too, and the dereference of b below relies on it.
        if (!Prende(b.get(), day)) continue;
        auto row = std::make_unique<TEndOfDay_Grid_RowViewModel>();
        UpdateRowVM_fromBooking(*b, *row, day);
        rows->Add(std::move(row));
    }
    return rows;
}

// Can also refill an existing row: each field is overwritten and the row keeps its FViewModelId.
void TEndOfDay_Grid_RowsViewModel_Factory::UpdateRowVM_fromBooking(const TPrenotazione& ABooking,
                                                                   TEndOfDay_Grid_RowViewModel& ARow, TDateTime ADay) const {
    const TPrenotazione& b = ABooking;
    ARow.BookingId = b.Id;
    ARow.BookingCode = b.Codice;
    // Reset explicitly, otherwise a refilled row once marked as deleted would go on showing
    // ELIMINATO as its state.
    ARow.IsDeleted = false;
    ARow.BookingState = b.Stato();
    // Nothing else in this method sets the guest's data, the amounts or IsSettled.
    TBookingRow_GuestAndTotals::Copy(b, ARow);
    ARow.FirstBusyDay = b.GetFirstBusyDay();
    ARow.LastBusyDay = b.GetLastBusyDay();
    ARow.DaysSum = b.DeterminaNumeroDiGiorniPrenotati();
    ARow.ModalitaDiPagamento = b.ModalitaDiPagamento();
    const QList<TPosizioneSullaSpiaggia*> spots = b.SelectPSS_byDate(DateOf(ADay), true);
    int32_t count = 0;
    // The call also fills count, so the count may be read only after it.
    ARow.CurrentSpotsText = TPrenotazione::Slot_ToShortText_OmbrCodiceListino(spots, count);
    ARow.CurrentSpotsCount = count;
    // Set however many spots were found: a count of 0 is shown as "0", while a row that was never
    // filled leaves both cells empty.
    ARow.CurrentSpotValid = true;
}

QString TEndOfDay_Grid_Testi::Header(int32_t AColumn) {
    // The position in this list is the column number, so it must keep the order and length of
    // TEndOfDay_Grid_Column. The check column has no title, and the two spot columns, count and
    // names, share one.
    static const QStringList headers = {QString(),  u"Ospite"_s,  u"Codice prenotazione"_s, u"Pagato"_s, u"Acquisti"_s,
                                        u"Versato"_s, u"Rimborsi"_s, u"DA PAGARE"_s, u"Stato"_s,  u"Da"_s,
                                        u"A"_s,       u"gg"_s,       u"Posti"_s,     u"Posti"_s};
    return AColumn >= 0 && AColumn < headers.size() ? headers[AColumn] : QString();
}

int32_t TEndOfDay_Grid_Testi::Width(int32_t AColumn) {
    using C = TEndOfDay_Grid_Column;
    // The enum has a fixed underlying type, so any number may be cast to it; one that matches no
    // column ends in default.
    switch (C(AColumn)) {
        case C::GuestName: return 156;
        case C::BookingCode: return 159;
        case C::IsSettled: return 71;
        case C::BookingState: return 160;
        case C::DaysSum: return 48;
        case C::CurrentSpotsCount: return 50;
        case C::CurrentSpotsName: return 119;
        default: return 0;
    }
}

QString TEndOfDay_Grid_Testi::CellText(const TEndOfDay_Grid_RowViewModel& r, int32_t AColumn, bool AChecked) {
    using C = TEndOfDay_Grid_Column;
    switch (C(AColumn)) {
        case C::IsChecked: return EOD_D::Bool(AChecked);
        case C::GuestName: return r.GuestName.isEmpty() ? u"-nome non digitato-"_s : r.GuestName;
        case C::BookingCode: return r.BookingCode;
        case C::IsSettled: return EOD_D::Bool(r.IsSettled);
        case C::TotalPurchases: return EOD_D::Money(r.TotalPurchases);
        case C::TotalPaid: return EOD_D::Money(r.TotalPaid);
        case C::TotalRefunds: return EOD_D::Money(r.TotalRefunds);
        // A booking with nothing due leaves the cell blank, while the three totals above print
        // their zero.
        case C::AmountDue: return r.AmountDue.IsZero() ? QString() : EOD_D::Money(r.AmountDue);
        // The deleted mark wins over whatever state the booking had.
        case C::BookingState: return r.IsDeleted ? u"ELIMINATO"_s : TPOTipo_Helper::ToDisplayText(r.BookingState);
        case C::FirstBusyDay: return EOD_D::ShortDate(r.FirstBusyDay);
        case C::LastBusyDay: return EOD_D::ShortDate(r.LastBusyDay);
        case C::DaysSum: return QString::number(r.DaysSum);
        case C::CurrentSpotsCount: return r.CurrentSpotValid ? QString::number(r.CurrentSpotsCount) : QString();
        case C::CurrentSpotsName: return r.CurrentSpotValid ? r.CurrentSpotsText : QString();
    }
    return QString();
}

QString TEndOfDay_Grid_Testi::Counter(int32_t AChecked, int32_t ARows) {
    // Returning first for zero also keeps " (Tutti)" away from an empty grid, where 0 checked
    // equals 0 rows. With 3 checked of 3 the text is "3 selezionati (Tutti)", with 3 of 5 just "3
    // selezionati".
    if (AChecked <= 0) return QString();
    QString t = AChecked == 1 ? u"1 selezionato"_s : Format(u"%d selezionati"_s, {AChecked});
    if (AChecked == ARows) t += u" (Tutti)"_s;
    return t;
}

QString TEndOfDay_Grid_Testi::PlaceholderTitle(TDateTime ADay) {
    return ADay == 0 ? u"LETTURA DATI IN CORSO.."_s : u"NESSUNA PRENOTAZIONE TROVATA"_s;
}

QString TEndOfDay_Grid_Testi::PlaceholderSubTitle(TDateTime ADay, TEndOfDay_EmptyReason AReason) {
    if (ADay == 0) return u"In questo elenco verranno visualizzate le prenotazioni concluse"_s;
    const QString day = FormatDateTime(u"dddd d mmmm yyyy"_s, ADay);
    // Only this reason suggests removing the filter; any other value gets the plain text below.
    if (AReason == TEndOfDay_EmptyReason::eor_SearchFoundNothing)
        return Format(u"Questo elenco è vuoto perché la ricerca non ha trovato prenotazioni da chiudere in data %s."_s, {day}) +
               u"\nSelezionare una data diversa, oppure rimuovere il filtro."_s;
    return Format(u"Questo elenco è vuoto perché non esistono prenotazioni da chiudere in data %s."_s, {day}) +
           u"\nSelezionare una data diversa."_s;
}

QString TEndOfDay_Grid_Testi::EmptyHtml() { return u"<HTML><HEAD></HEAD><BODY></BODY></HTML>"_s; }

QString TEndOfDay_Grid_Testi::GuestPanelHtml(const TEndOfDay_Grid_RowViewModel* ARow) {
    if (!ARow) return EmptyHtml();
    // The name is the operator's own text: escaped, so markup in it stays text.
    return u"<HTML><HEAD></HEAD><BODY><p>Ospite: <b>"_s + ARow->GuestName.toHtmlEscaped() + u"</b><br></p></BODY></HTML>"_s;
}

QString TEndOfDay_Grid_Testi::Title(TDateTime ADay, TDateTime AToday) {
    // Both times are cut off, so the comparisons below are between whole days.
    const TDateTime day = DateOf(ADay);
    const TDateTime today = DateOf(AToday);
    if (day == 0 || day == today) return u"Fine giornata"_s;
    // With today at 3 July, 2 July gets the "ieri" form without a year; 1 July and 4 July both
    // fall through to the form with the year.
    if (day == Yesterday(today)) return Format(u"Fine giornata (ieri %s)"_s, {FormatDateTime(u"dddd d mmmm"_s, day)});
    return Format(u"Fine giornata (%s)"_s, {FormatDateTime(u"dddd d mmmm yyyy"_s, day)});
}
