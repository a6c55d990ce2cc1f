/*
 * Makes the cards of guests arriving, arrived or leaving on a day, and the texts shown around
 * them. CreateFromBookingList picks candidate bookings through the index by day, makes their rows
 * on several threads and joins them in index order; Internal_Create_RowVM composes one row, its
 * two texts and its spots. What the threads share is made before they start, and each part keeps
 * its own cache of day texts and icon paths. The row setters derive flags and lower-case copies
 * from what they are given, and the search in RigaCorrisponde reads those copies, so a filter has
 * to pass through Filtro first.
 */
#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"

#include <QLocale>
#include <algorithm>
#include <atomic>
#include <span>
#include <utility>
#include <vector>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace {
// The locale's lower case of a text. Plain ASCII lowers alike in every language but Turkish and
// Azeri (their dotted and dotless i), A-Z to a-z alone: the locale's own mapping, which the rest
// needs, costs far more, and even QString's own spends most of a row's time there. A text already
// in lower case is shared, not copied.
QString MinuscoleDelLocale(const QString& a_v, const QLocale& a_locale) {
    const QLocale::Language lingua = a_locale.language();
    if (a_v.isEmpty() || lingua == QLocale::Turkish || lingua == QLocale::Azerbaijani) return a_locale.toLower(a_v);
    // QChar holds one 16-bit code unit, so the text can be scanned as plain numbers without a call
    // for each character.
    const char16_t* c = reinterpret_cast<const char16_t*>(a_v.constData());
    const qsizetype n = a_v.size();
    qsizetype prima = n;  // the first capital
    for (qsizetype i = 0; i < n; ++i) {
        // One character outside ASCII sends the whole text to the locale, even after capitals were
        // found: "CAFFÈ" stops at its last letter and nothing has been written yet.
        if (c[i] >= 0x80) return a_locale.toLower(a_v);
        if (prima == n && c[i] >= u'A' && c[i] <= u'Z') prima = i;
    }
    if (prima == n) return a_v;
    // The buffer starts with undefined contents, so the two steps below must together write every
    // position. For "ab Cd" prima is 3: the copy writes "ab " and the loop writes "cd".
    QString minuscole(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(minuscole.data());
    std::copy(c, c + prima, d);
    for (qsizetype i = prima; i < n; ++i) d[i] = c[i] >= u'A' && c[i] <= u'Z' ? char16_t(c[i] + (u'a' - u'A')) : c[i];
    return minuscole;
}

// A count in decimal, appended in place.
void AggiungiNumero(QString& a_s, int32_t a_n) {
    // A negative number has to leave here: its remainders would be negative, and the characters
    // computed below would not be digits.
    if (a_n < 0) {
        a_s += QString::number(a_n);
        return;
    }
    // Ten places are enough for the largest int32_t, 2147483647.
    char16_t cifre[10];
    int k = 10;
    // The digits come out last first, so the buffer is filled from its end: 47 writes '7' at 9 and
    // '4' at 8, leaving k at 8 and two characters to append. The test stands at the end so that 0
    // still writes one digit.
    do {
        cifre[--k] = char16_t(u'0' + a_n % 10);
        a_n /= 10;
    } while (a_n > 0);
    a_s.append(reinterpret_cast<const QChar*>(cifre + k), 10 - k);
}

// "ddd dd/mm/yyyy" of a day, as FormatDateTime writes it with these settings; the day and month
// written here for the years of four digits, the rest by FormatDateTime itself.
QString TestoDelGiorno(TDateTime a_giorno, const TFormatSettings& a_formato) {
    int anno = 0, mese = 0, giorno = 0, ore = 0, minuti = 0, secondi = 0, ms = 0;
    DecodeDateTime(a_giorno, anno, mese, giorno, ore, minuti, secondi, ms);
    const int settimana = DayOfWeek(a_giorno);
    // These bounds guard what follows: the weekday indexes the array of names from 1 to 7, and the
    // code below writes exactly two digits for day and month and four for the year.
    if (anno < 1000 || anno > 9999 || mese < 1 || mese > 12 || giorno < 1 || giorno > 31 || settimana < 1 ||
        settimana > 7)
        return FormatDateTime(u"ddd dd/mm/yyyy"_s, a_giorno, a_formato);
    const QString& nome = a_formato.ShortDayNames[size_t(settimana - 1)];
    const QChar separatore = a_formato.DateSeparator;
    QString t;
    // The blank, eight digits and two separators take 11 characters, so 13 hold the text in one
    // allocation.
    t.reserve(nome.size() + 13);
    t += nome;
    t += u' ';
    const auto dueCifre = [&t](int a_v) {
        t += QChar(u'0' + a_v / 10);
        t += QChar(u'0' + a_v % 10);
    };
    dueCifre(giorno);
    // A null separator adds nothing, rather than putting a null character into the text.
    if (!separatore.isNull()) t += separatore;
    dueCifre(mese);
    if (!separatore.isNull()) t += separatore;
    // The year is written as two pairs: 2024 gives 20, then 24.
    dueCifre(anno / 100);
    dueCifre(anno % 100);
    return t;
}
}  // namespace

namespace ExpectedGuests_ViewModel_Unit_detail {

// What the parts of one list share, made before they start: the date names and the icon folder
// (reading that folder takes the environment's lock and the folders', which parts reading it at
// once would wait on).
struct TElencoInComune {
    const TFormatSettings Formato = TFormatSettings::Current();
    const QString Cartella = TCalvexaPathHelper::GetFolder_Bundle_Immagini_IconeArea();
};

}  // namespace ExpectedGuests_ViewModel_Unit_detail

// One part's own (a part's rows are made on one thread): the locale, the list's shared texts,
// each icon set's picture path and each day's text, made once. A part meets a few icon sets and
// days: a short list is searched faster than a hash is made.
struct TExpectedGuests_RigheInComune {
    // Not owned: it must outlive this object and is only read by the parts. When null, the folder
    // and the date settings are looked up when a new entry is made.
    ExpectedGuests_ViewModel_Unit_detail::TElencoInComune* Elenco = nullptr;
    QLocale Locale;
    std::vector<std::pair<int32_t, QString>> Icone;
    std::vector<std::pair<int64_t, QString>> Giorni;

    // The icon set's picture path, each set's made once by the part.
    const QString& Icona(TIconeArea_Insieme_Enum a_insieme) {
        // The reference returned points into the vector and holds only until the next new entry,
        // which may move the elements. The caller copies the text at once.
        for (const auto& [insieme, percorso] : Icone)
            if (insieme == int32_t(a_insieme)) return percorso;
        Icone.emplace_back(int32_t(a_insieme),
                           Elenco ? TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato_InCartella(a_insieme, Elenco->Cartella)
                                  : TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(a_insieme, true));
        return Icone.back().second;
    }
    // "ddd dd/mm/yyyy" of a day.
    const QString& Giorno(TDateTime a_giorno) {
        // The key is the whole day number, so a time of day would not make a second entry.
        const int64_t chiave = int64_t(a_giorno);
        for (const auto& [giorno, testo] : Giorni)
            if (giorno == chiave) return testo;
        Giorni.emplace_back(chiave, Elenco ? TestoDelGiorno(a_giorno, Elenco->Formato)
                                           : TestoDelGiorno(a_giorno, TFormatSettings::Current()));
        return Giorni.back().second;
    }
};

// ---------------------------------------------------------------------------------------------
// Spots and rows

bool TExpectedGuests_ListView_RowSpotViewModel::IsEqualTo(const TExpectedGuests_ListView_RowSpotViewModel* AOther) const {
    return AOther && SpotIndexB1 == AOther->SpotIndexB1 && SpotId == AOther->SpotId && SpotNumber == AOther->SpotNumber &&
           ImagePathAndName == AOther->ImagePathAndName && Text_2Lines == AOther->Text_2Lines;
}

void TExpectedGuests_ListView_RowViewModel::AddSpot(std::unique_ptr<TExpectedGuests_ListView_RowSpotViewModel> ASpotVM) {
    if (ASpotVM) FSpots.push_back(std::move(ASpotVM));
}

const TExpectedGuests_ListView_RowSpotViewModel* TExpectedGuests_ListView_RowViewModel::GetSpot_bySpotIndexB1(
    int32_t ASpotIndexB1) const {
    // Compares the number stored in the spot, not its place in the vector; the factory numbers
    // spots from 1. The pointer stays owned by the row.
    for (const auto& s : FSpots)
        if (s->SpotIndexB1 == ASpotIndexB1) return s.get();
    return nullptr;
}

bool TExpectedGuests_ListView_RowViewModel::ContainsSpotCode(const QString& AFilter) const {
    // Both sides are lowered here, so the caller may pass any case. An empty filter is found in
    // every code, yet a row without spots still answers false.
    const QString f = AFilter.toLower();
    for (const auto& s : FSpots)
        if (s->SpotCode.toLower().contains(f)) return true;
    return false;
}

void TExpectedGuests_ListView_RowViewModel::SetBookingState(TPOTipo_Enum a_v) {
    using T = TPOTipo_Enum;
    // The flags below follow from the state and are set together, so they cannot drift from it as
    // long as the state changes through here.
    FBookingState = a_v;
    FIsReservationState_ToBeConfirmed = a_v == T::POTipo_Prenotazione_InAttesa;
    // Plain negation: every state but the waiting one reads as confirmed, cancelled and ended
    // included.
    FIsReservationState_Confirmed = !FIsReservationState_ToBeConfirmed;
    // An unspecified state is handled as a reservation and gets all four permissions. A waiting
    // one can be checked in but not out, a presence out but not in, and a cancelled or ended one
    // gets none.
    const bool base = a_v == T::POTipo_NON_SPECIFICATO || a_v == T::POTipo_Prenotazione;
    FCanShow = FCanDelete = base || a_v == T::POTipo_Occupazione || a_v == T::POTipo_Prenotazione_InAttesa;
    FCanCheckIn = base || a_v == T::POTipo_Prenotazione_InAttesa;
    FCanCheckOut = base || a_v == T::POTipo_Occupazione;
}

void TExpectedGuests_ListView_RowViewModel::SetFlags(uint16_t a_v) {
    // The whole value is kept, along with the five bits read from it. For example 0x05 sets
    // FFlagSegnalato (0x01) and FFlag_VIP (0x04) and clears the other three.
    FFlags = a_v;
    FFlagSegnalato = (a_v & 0x01) != 0;
    FFlag_Loyal = (a_v & 0x02) != 0;
    FFlag_VIP = (a_v & 0x04) != 0;
    FFlag_Disabled = (a_v & 0x08) != 0;
    FFlag_Animals = (a_v & 0x10) != 0;
}

void TExpectedGuests_ListView_RowViewModel::SetTel(const QString& a_v) {
    FTel = a_v;
    // Tells only that a number is present; its form is not checked.
    FCanTel = !a_v.isEmpty();
}

void TExpectedGuests_ListView_RowViewModel::SetEMail(const QString& a_v) {
    FEMail = a_v;
    FCanEmail = !a_v.isEmpty();
}

void TExpectedGuests_ListView_RowViewModel::SetCounts(int32_t a_adults, int32_t a_minors, int32_t a_children) {
    FAdultsCount = a_adults;
    FMinorsCount = a_minors;
    FChildrenCount = a_children;
}

// Takes the default locale. Code making many rows calls the other overload with a locale of its
// own, so that none is constructed for each text.
void TExpectedGuests_ListView_RowViewModel::SetText_2Lines(const QString& a_v) { SetText_2Lines(a_v, QLocale()); }

void TExpectedGuests_ListView_RowViewModel::SetText_2Lines(const QString& a_v, const QLocale& a_locale) {
    FText_2Lines = a_v;
    // Lowered once here, so that a search need not lower the text again for each filter tried.
    // Both copies must be set together or searches would look at an old text.
    FText_2Lines_ToLower = MinuscoleDelLocale(a_v, a_locale);
}

void TExpectedGuests_ListView_RowViewModel::SetDetail_3Lines(const QString& a_v) { SetDetail_3Lines(a_v, QLocale()); }

void TExpectedGuests_ListView_RowViewModel::SetDetail_3Lines(const QString& a_v, const QLocale& a_locale) {
    FDetail_3Lines = a_v;
    FDetail_3Lines_ToLower = MinuscoleDelLocale(a_v, a_locale);
}

bool TExpectedGuests_ListView_RowViewModel::IsEqualTo(const TExpectedGuests_ListView_RowViewModel* AOther) const {
    if (!AOther) return false;
    if (AOther == this) return true;
    const auto& o = *AOther;
    if (FBookingId != o.FBookingId || FBookingCode != o.FBookingCode || FBookingState != o.FBookingState ||
        FFlags != o.FFlags || FGuestName != o.FGuestName || FTel != o.FTel || FEMail != o.FEMail ||
        FAdultsCount != o.FAdultsCount || FMinorsCount != o.FMinorsCount || FChildrenCount != o.FChildrenCount ||
        FText_2Lines != o.FText_2Lines || FText_2Lines_ToLower != o.FText_2Lines_ToLower ||
        FDetail_3Lines != o.FDetail_3Lines || FDetail_3Lines_ToLower != o.FDetail_3Lines_ToLower ||
        FIsReservationState_ToBeConfirmed != o.FIsReservationState_ToBeConfirmed ||
        FIsReservationState_Confirmed != o.FIsReservationState_Confirmed || FFlag_VIP != o.FFlag_VIP ||
        FFlag_Loyal != o.FFlag_Loyal || FFlag_Disabled != o.FFlag_Disabled || FFlag_Animals != o.FFlag_Animals ||
        FCanDelete != o.FCanDelete || FCanTel != o.FCanTel || FCanEmail != o.FCanEmail || FCanShow != o.FCanShow ||
        FCanCheckIn != o.FCanCheckIn || FSpots.size() != o.FSpots.size())
        return false;
    // Spots are paired by their number, so their order in the vectors does not matter. The sizes
    // were found equal above; with numbers unique within a row, as the factory gives them,
    // checking one direction is enough.
    for (const auto& s : o.FSpots) {
        const TExpectedGuests_ListView_RowSpotViewModel* mine = GetSpot_bySpotIndexB1(s->SpotIndexB1);
        if (!mine || !mine->IsEqualTo(s.get())) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// List

void TExpectedGuests_ListView_ViewModel::Reserve(int a_n) {
    // A negative count converted to size_t would become enormous and make reserve throw.
    if (a_n > 0) FItems.reserve(size_t(a_n));
}

void TExpectedGuests_ListView_ViewModel::Add(std::unique_ptr<TExpectedGuests_ListView_RowViewModel> AItem) {
    if (AItem) FItems.push_back(std::move(AItem));
}

TExpectedGuests_ListView_RowViewModel* TExpectedGuests_ListView_ViewModel::Find_byBookingId(const QString& ABookingId) const {
    // An empty id identifies no booking, so it must not match a row whose own id is empty.
    if (ABookingId.isEmpty()) return nullptr;
    for (const auto& r : FItems)
        if (r->BookingId() == ABookingId) return r.get();
    return nullptr;
}

bool TExpectedGuests_ListView_ViewModel::Replace(std::unique_ptr<TExpectedGuests_ListView_RowViewModel> AItem) {
    // The item is taken by value: when it has no id, or no row has the same one, it is destroyed
    // on return and the list stays as it was.
    if (!AItem || AItem->BookingId().isEmpty()) return false;
    for (auto& r : FItems)
        if (r->BookingId() == AItem->BookingId()) {
            // The new row takes the old one's place, keeping the order. The old row is destroyed
            // here, so pointers to it obtained from Find_byBookingId or ToArray no longer hold.
            r = std::move(AItem);
            return true;
        }
    return false;
}

QList<TExpectedGuests_ListView_RowViewModel*> TExpectedGuests_ListView_ViewModel::ToArray() const {
    // The pointers are borrowed: the list still owns the rows, and they hold only while it keeps
    // them.
    QList<TExpectedGuests_ListView_RowViewModel*> out;
    out.reserve(int(FItems.size()));
    for (const auto& r : FItems) out << r.get();
    return out;
}

// ---------------------------------------------------------------------------------------------
// Factory

namespace ExpectedGuests_ViewModel_Unit_detail {

// Only 1 takes the singular. Zero would read as a plural, so the callers deal with zero and
// negative counts before coming here.
QString Numero(int32_t a_n, const char16_t* a_uno, const char16_t* a_molti) {
    return a_n == 1 ? QString::fromUtf16(a_uno) : Format(QString::fromUtf16(a_molti), {int(a_n)});
}

// " (2a, 1b)": the parts present, ", " between them, appended in place.
void AggiungiOspiti(QString& a_s, int32_t a_adulti, int32_t a_minori, int32_t a_bambini) {
    a_s += u" (";
    bool scritto = false;
    auto parte = [&](int32_t a_n, char16_t a_lettera) {
        // An absent group leaves no trace, and scritto puts the comma only between groups really
        // written: 2, 0 and 1 give " (2a, 1b)", not an empty middle part.
        if (a_n <= 0) return;
        if (scritto) a_s += u", ";
        AggiungiNumero(a_s, a_n);
        a_s += a_lettera;
        scritto = true;
    };
    parte(a_adulti, u'a');
    parte(a_minori, u'm');
    parte(a_bambini, u'b');
    a_s += u')';
}

QString ParolaStato(TPOTipo_Enum a_stato) {
    switch (a_stato) {
        case TPOTipo_Enum::POTipo_Occupazione: return u"Presenza"_s;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata: return u"Annullata"_s;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata: return u"Terminata"_s;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: return u"DA CONFERMARE"_s;
        // Takes in the unspecified state as well as the plain reservation.
        default: return u"Prenotazione"_s;
    }
}

QString Richieste(const QString& a_testo) {
    if (a_testo.isEmpty()) return u"(nessuna richiesta)"_s;
    QString s = a_testo.trimmed();
    // The pair goes first, so that it becomes one blank. Replacing '\n' alone would leave the '\r'
    // in the text.
    s.replace(u"\r\n"_s, u" "_s);
    s = s.trimmed();
    s.replace(u'\n', u' ');
    s = s.trimmed();
    // At most 30 characters of the request are kept, after the mark; the cut may fall inside a
    // word.
    return u"** "_s + s.left(30);
}

QString NomePacchetto(const QString& a_pacchettoId) {
    if (a_pacchettoId.isEmpty()) return u"(pacchetto non specificato)"_s;
    const TPacchetto* p = Pacchetti_FindById(a_pacchettoId);
    // An id that matches no package gives a visible error text, different from the one for an id
    // never set, so the two cases can be told apart on the card.
    return p ? p->Nome() : u"(ERRORE: Non trovato)"_s;
}

// The day a mode looks at: the booking's last for departures, its first otherwise.
TDateTime DataDelModo(TExpectedGuests_Mode AMode, const TPrenotazione& ABooking) {
    return AMode == TExpectedGuests_Mode::egm_InPartenza ? ABooking.DataOraA() : ABooking.DataOraDa();
}

// Whether a mode takes a booking of state a_stato whose day it looks at is a_data, on a_giorno.
bool Prende(TExpectedGuests_Mode AMode, TPOTipo_Enum a_stato, TDateTime a_data, TDateTime a_giorno) {
    using T = TPOTipo_Enum;
    const T s = a_stato;
    switch (AMode) {
        case TExpectedGuests_Mode::egm_ExpectedGuests:
            // A reservation still waiting for confirmation is expected too. Among departures below
            // it is left out, while a presence, which cannot be awaited any more, is taken there.
            // No mode takes a cancelled or ended booking.
            return (s == T::POTipo_NON_SPECIFICATO || s == T::POTipo_Prenotazione || s == T::POTipo_Prenotazione_InAttesa) &&
                   DateOf(a_data) == a_giorno;
        case TExpectedGuests_Mode::egm_Arrivati: return s == T::POTipo_Occupazione && DateOf(a_data) == a_giorno;
        case TExpectedGuests_Mode::egm_InPartenza:
            return (s == T::POTipo_NON_SPECIFICATO || s == T::POTipo_Prenotazione || s == T::POTipo_Occupazione) &&
                   DateOf(a_data) == a_giorno;
    }
    return false;
}

}  // namespace ExpectedGuests_ViewModel_Unit_detail

bool TExpectedGuests_ListView_ViewModel_Factory::ModoPrende(TExpectedGuests_Mode AMode, const TPrenotazione* ABooking,
                                                            TDateTime ADay) {
    namespace D = ExpectedGuests_ViewModel_Unit_detail;
    // The null test comes first because the booking is dereferenced for the other arguments. The
    // observed day loses its time here, as Prende compares it with a bare date.
    return ABooking && D::Prende(AMode, ABooking->Stato(), D::DataDelModo(AMode, *ABooking), DateOf(ADay));
}

std::unique_ptr<TExpectedGuests_ListView_ViewModel> TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(
    const TElencoDi_Prenotazione* ABookingList, TExpectedGuests_Mode AMode, TDateTime AObservedDate) {
    TDateTime day = DateOf(AObservedDate);
    // Day 0 stands for today. It is settled before the list is made, so the list carries the real
    // day.
    if (day == 0) day = TClock::Today();
    auto list = std::make_unique<TExpectedGuests_ListView_ViewModel>(AMode, day);
    // Without bookings the result is an empty list for the mode and day, not null.
    if (!ABookingList) return list;
    // Only the bookings whose day the mode looks at is the observed one are read, found through
    // the list's index by day; their rows, the cost of a list, are made in parts at once, joined
    // in the list's order. A row takes about a microsecond: a list under 256 rows is made sooner on
    // the caller alone than the pool's threads wake for it.
    constexpr size_t kRighePerParte = 128;
    // The threads take the rows in pieces of this many, each the next piece left: a thread that
    // starts late or runs slowly holds the list back by one piece at most, not by a whole part.
    constexpr size_t kRighePerPezzo = 8;
    const auto& prenotazioni = ABookingList->List();
    // Held until the function ends: posti below is a view that owns nothing, and every thread
    // reads it.
    const std::shared_ptr<const TElencoDi_Prenotazione_PerGiorno> perGiorno = ABookingList->PerGiorno();
    // The positions of the bookings that end on the day for departures, or begin on it otherwise;
    // this must agree with the date DataDelModo picks, or ModoPrende would refuse them.
    const std::span<const uint32_t> posti =
        AMode == TExpectedGuests_Mode::egm_InPartenza ? perGiorno->UltimoGiorno(day) : perGiorno->PrimoGiorno(day);
    const TElenchiDelGiorno_Parti parti = ElenchiDelGiorno_Parti(posti.size(), kRighePerParte);
    // Rounded up so that a short last piece counts: 20 positions give 27 / 8 = 3 pieces, and none
    // give 0.
    const size_t pezzi = (posti.size() + kRighePerPezzo - 1) / kRighePerPezzo;
    // One slot for each piece, all made before the threads start. Each thread fills only slots it
    // has claimed and the outer vector never grows meanwhile, so no lock is needed.
    std::vector<std::vector<std::unique_ptr<TExpectedGuests_ListView_RowViewModel>>> righe(pezzi);
    ExpectedGuests_ViewModel_Unit_detail::TElencoInComune elenco;
    // One for each part, that is for the one thread making it.
    std::vector<TExpectedGuests_RigheInComune> comuni(parti.Quante);
    for (TExpectedGuests_RigheInComune& c : comuni) c.Elenco = &elenco;
    std::atomic<size_t> prossimo{0};
    // The range offered to each part is ignored, as the pieces come from the counter; only the
    // part's number is used, to find its cache. The locals captured by reference and the join
    // below need all parts finished when this call returns.
    ElenchiDelGiorno_Esegui(parti, [&](size_t a_k, size_t, size_t) {
        // fetch_add hands each piece number to one thread only. Relaxed order is enough because
        // the counter publishes no other data. Each thread ends when it draws a number past the
        // last piece, so the counter finishes above pezzi.
        for (size_t p = prossimo.fetch_add(1, std::memory_order_relaxed); p < pezzi;
             p = prossimo.fetch_add(1, std::memory_order_relaxed)) {
            // The last piece stops at the end of the positions: of 20, piece 2 covers 16 to 19.
            const size_t da = p * kRighePerPezzo, a = std::min(posti.size(), da + kRighePerPezzo);
            righe[p].reserve(a - da);
            for (size_t j = da; j < a; ++j) {
                // Made for this version of the list; a place past its end is skipped, never read.
                if (posti[j] >= prenotazioni.size()) continue;
                const TPrenotazione* b = prenotazioni[posti[j]].get();
                // The index knows only the day, so the booking's state is judged here; the day is
                // compared once more at little cost.
                if (ModoPrende(AMode, b, day)) righe[p].push_back(Internal_Create_RowVM(b, day, &comuni[a_k]));
            }
        }
    });
    // Counted first so that the list makes room once. Bookings refused above leave their piece
    // shorter, so the number of positions would be too high.
    size_t quante = 0;
    for (const auto& parte : righe) quante += parte.size();
    list->Reserve(int(quante));
    // Walking the slots by piece number restores the index order, whichever thread finished first.
    for (auto& parte : righe)
        for (auto& riga : parte) list->Add(std::move(riga));
    return list;
}

std::unique_ptr<TExpectedGuests_ListView_RowViewModel> TExpectedGuests_ListView_ViewModel_Factory::Internal_Create_RowVM(
    const TPrenotazione* ABooking, TDateTime AObservedDate) {
    // For a single row made outside a list: without a cache, the texts use the default locale and
    // the day texts are formatted directly.
    return Internal_Create_RowVM(ABooking, AObservedDate, nullptr);
}

std::unique_ptr<TExpectedGuests_ListView_RowViewModel> TExpectedGuests_ListView_ViewModel_Factory::Internal_Create_RowVM(
    const TPrenotazione* ABooking, TDateTime AObservedDate, TExpectedGuests_RigheInComune* a_comune) {
    namespace D = ExpectedGuests_ViewModel_Unit_detail;
    if (!ABooking) return nullptr;
    const TPrenotazione& b = *ABooking;
    TDateTime day = DateOf(AObservedDate);
    if (day == 0) day = TClock::Today();
    auto row = std::make_unique<TExpectedGuests_ListView_RowViewModel>();
    row->SetBookingId(b.Id);
    row->SetBookingCode(b.Codice);
    row->SetBookingState(b.Stato());
    // Only the low 16 bits are kept: 0x10005 becomes 0x0005.
    row->SetFlags(uint16_t(uint32_t(b.OspiteFlag) & 0xFFFFu));
    row->SetGuestName(b.OspiteNome);
    row->SetTel(b.OspiteTelefono());
    row->SetEMail(b.OspiteEmail());
    row->SetCounts(b.TotaleAdulti, b.TotaleMinori, b.TotaleBambini);
    const bool conOspiti = b.TotaleAdulti > 0 || b.TotaleMinori > 0 || b.TotaleBambini > 0;
    // Details never made read as empty ones: a row does not make them for the booking.
    const TCliente_NellaPrenotazione* cliente = b.ClienteNellaPO_SeCreato();
    // A named empty string, so that targhe can be a reference in both cases; it must stay declared
    // before targhe and live as long.
    const QString nessuno;
    const QString& targhe = cliente ? cliente->Targhe : nessuno;

    // Each text is written once into a buffer of its size.
    const QStringView nome =
        b.OspiteNome.isEmpty() ? QStringView(u"(nome ospite non specificato)") : QStringView(b.OspiteNome);
    QString t1;
    t1.reserve(nome.size() + targhe.size() + 32);
    // The name is cut to 30 characters only when the guest counts follow it; alone it is written
    // whole.
    if (conOspiti) {
        t1 += nome.left(30);
        D::AggiungiOspiti(t1, b.TotaleAdulti, b.TotaleMinori, b.TotaleBambini);
    } else {
        t1 += nome;
    }
    // Written even when there are no plates, so the text always has its second line.
    t1 += u'\n';
    t1 += targhe;
    if (a_comune) row->SetText_2Lines(t1, a_comune->Locale);
    else row->SetText_2Lines(t1);

    const QStringView codice =
        b.Codice.isEmpty() ? QStringView(u"(codice prenotazione assente)") : QStringView(b.Codice);
    const TDateTime da = DateOf(b.DataOraDa()), a = DateOf(b.DataOraA());
    // The distance in whole days, regardless of direction; adding 0.5 makes the conversion round
    // to the nearest day instead of cutting off. From 10 to 12 July it is 2.
    const int giorni = int(std::abs(a - da) + 0.5);
    QString t2;
    t2.reserve(codice.size() + 112);
    t2 += codice;
    t2 += u' ';
    t2 += D::ParolaStato(b.Stato());
    t2 += u'\n';
    // Takes the text from the part's cache where there is one, as the rows of a list keep naming
    // the same few days.
    const auto aggiungiGiorno = [&t2, a_comune](TDateTime a_giorno) {
        if (a_comune)
            t2 += a_comune->Giorno(a_giorno);
        else
            t2 += FormatDateTime(u"ddd dd/mm/yyyy"_s, a_giorno);
    };
    if (giorni == 0) {
        t2 += u"1 giorno, ";
        aggiungiGiorno(da);
    } else {
        // The count includes both ends, hence the 1 added: a distance of 2 reads "3 giorni, Da ...
        // a ...".
        AggiungiNumero(t2, giorni + 1);
        t2 += u" giorni, Da ";
        aggiungiGiorno(da);
        t2 += u" a ";
        aggiungiGiorno(a);
    }
    t2 += u'\n';
    // The same words Richieste gives for an empty text, appended here without making a temporary
    // string.
    if (!cliente || cliente->Richieste.isEmpty())
        t2 += u"(nessuna richiesta)";
    else
        t2 += D::Richieste(cliente->Richieste);
    if (a_comune) row->SetDetail_3Lines(t2, a_comune->Locale);
    else row->SetDetail_3Lines(t2);

    int n = 0;
    for (const TPosizioneSullaSpiaggia* pss : b.DeterminaCelleOccupateInData(QString(), day, true)) {
        if (!pss) continue;
        auto s = std::make_unique<TExpectedGuests_ListView_RowSpotViewModel>();
        // Counted after null entries are skipped, so the numbers run from 1 without gaps.
        // GetSpot_bySpotIndexB1 and the row comparison rely on their being unique.
        s->SpotIndexB1 = ++n;
        s->SpotId = pss->CellaId;
        s->SpotNumber = pss->NumeroProgressivo;
        TIconeArea_Insieme_Enum insieme{}, delSettore{};
        // When the id cannot be resolved the image path stays empty, but the spot is still added
        // with its package and resources.
        if (SpotId_ResolveDisplayTextAndSets(pss->CellaId, s->SpotCode, insieme, delSettore)) {
            // A spot without an icon set of its own is drawn with its sector's, as on the map.
            if (insieme == 0) insieme = delSettore;
            s->ImagePathAndName =
                a_comune ? a_comune->Icona(insieme) : TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(insieme, true);
        }
        // Package on the first line, the day's resources for this spot on the second; the break is
        // written even if either is empty.
        const QString pacchetto = D::NomePacchetto(pss->PacchettoId);
        const QString risorse = b.Resources_GetShortText(day, pss->CellaId, pss);
        s->Text_2Lines.reserve(pacchetto.size() + 1 + risorse.size());
        s->Text_2Lines += pacchetto;
        s->Text_2Lines += u'\n';
        s->Text_2Lines += risorse;
        row->AddSpot(std::move(s));
    }
    return row;
}

void TBookingListSumHelper::Add(int32_t ASpotsCount, int32_t AAdultsCount, int32_t AMinorsCount, int32_t AChildrenCount) {
    // Each call stands for one booking, even one without spots or guests.
    ++FBookingsCount;
    FSpotsCount += ASpotsCount;
    FAdultsCount += AAdultsCount;
    FMinorsCount += AMinorsCount;
    FChildrenCount += AChildrenCount;
}

// ---------------------------------------------------------------------------------------------
// Texts

QString TExpectedGuests_Testi::Titolo(TExpectedGuests_Mode AMode) {
    switch (AMode) {
        case TExpectedGuests_Mode::egm_ExpectedGuests: return u"Arrivi"_s;
        case TExpectedGuests_Mode::egm_Arrivati: return u"Cronologia"_s;
        case TExpectedGuests_Mode::egm_InPartenza: return u"Partenze"_s;
    }
    return QString();
}

QString TExpectedGuests_Testi::TitoloTotali(TExpectedGuests_Mode AMode, TDateTime AObservedDate) {
    // Without a day the title drops its date: "Attesi" instead of "Attesi il" and the date.
    const bool giorno = DateOf(AObservedDate) > 0;
    const QString d = giorno ? DateToStr(DateOf(AObservedDate)) : QString();
    switch (AMode) {
        case TExpectedGuests_Mode::egm_ExpectedGuests: return giorno ? Format(u"Attesi il %s"_s, {d}) : u"Attesi"_s;
        case TExpectedGuests_Mode::egm_Arrivati: return giorno ? Format(u"Arrivati il %s"_s, {d}) : u"Arrivati"_s;
        case TExpectedGuests_Mode::egm_InPartenza: return giorno ? Format(u"In partenza il %s"_s, {d}) : u"In partenza"_s;
    }
    return QString();
}

QString TExpectedGuests_Testi::Totale_Prenotazioni(int32_t a_n) {
    // The singular and plural are handled by Numero; zero and below are caught here: 0 gives
    // "Nessuna prenotazione", 1 "1 prenotazione", 5 "5 prenotazioni".
    return a_n <= 0 ? u"Nessuna prenotazione"_s : ExpectedGuests_ViewModel_Unit_detail::Numero(a_n, u"1 prenotazione", u"%d prenotazioni");
}

QString TExpectedGuests_Testi::Totale_Posti(int32_t a_n) {
    return a_n <= 0 ? u"Nessun posto"_s : ExpectedGuests_ViewModel_Unit_detail::Numero(a_n, u"1 posto", u"%d posti");
}

QString TExpectedGuests_Testi::Totale_Persone(int32_t a_adulti, int32_t a_minori, int32_t a_bambini) {
    namespace D = ExpectedGuests_ViewModel_Unit_detail;
    // Groups without people are left out: 2, 0 and 1 give "2 adulti, 1 bambino". With nobody at
    // all the text is empty, not a "none" wording as in the two totals above.
    QStringList parti;
    if (a_adulti > 0) parti << D::Numero(a_adulti, u"1 adulto", u"%d adulti");
    if (a_minori > 0) parti << D::Numero(a_minori, u"1 minore", u"%d minori");
    if (a_bambini > 0) parti << D::Numero(a_bambini, u"1 bambino", u"%d bambini");
    return parti.join(u", "_s);
}

TExpectedGuests_Placeholder TExpectedGuests_Testi::Segnaposto(bool a_elencoCaricato, int32_t a_righe, const QString& a_filtro) {
    (void)a_righe;
    // A list not loaded comes before the filter: with nothing loaded, a filter cannot be the
    // reason why no card is shown.
    if (!a_elencoCaricato) return TExpectedGuests_Placeholder::NotLoaded;
    return a_filtro.isEmpty() ? TExpectedGuests_Placeholder::Empty : TExpectedGuests_Placeholder::NoMatch;
}

QString TExpectedGuests_Testi::Segnaposto_Sottotitolo(TExpectedGuests_Mode AMode, TExpectedGuests_Placeholder a_forma,
                                                      int32_t a_righe) {
    using M = TExpectedGuests_Mode;
    switch (a_forma) {
        case TExpectedGuests_Placeholder::NotLoaded:
            return AMode == M::egm_ExpectedGuests ? u"Qui verranno visualizzati gli arrivi"_s
                   : AMode == M::egm_Arrivati     ? u"Qui verrà visualizzata la cronologia"_s
                                                  : u"Qui verranno visualizzate le partenze"_s;
        case TExpectedGuests_Placeholder::Empty:
            return AMode == M::egm_ExpectedGuests
                       ? u"L'elenco degli arrivi è vuoto.\n\nQui verranno visualizzati gli ospiti attesi."_s
                   : AMode == M::egm_Arrivati
                       ? u"L'elenco cronologia è vuoto.\n\nQui verranno visualizzati gli ospiti arrivati."_s
                       : u"L'elenco delle partenze è vuoto.\n\nQui verranno visualizzati gli ospiti che stanno per partire."_s;
        case TExpectedGuests_Placeholder::NoMatch:
            // The search is blamed only if there are rows it could have hidden; with none, the
            // text says that the list is empty.
            return a_righe > 0 ? u"Nessuna scheda corrisponde ai criteri di ricerca.\n\n"_s : u"L'elenco è vuoto."_s;
    }
    return QString();
}

int32_t TExpectedGuests_Testi::Segnaposto_IconaId(TExpectedGuests_Placeholder a_forma) {
    switch (a_forma) {
        case TExpectedGuests_Placeholder::NotLoaded: return int32_t(TImmagineId::iid_ViewEmpty_refresh_FFF59D);
        case TExpectedGuests_Placeholder::Empty: return int32_t(TImmagineId::iid_ViewEmpty_account_multiple_FFF59D);
        case TExpectedGuests_Placeholder::NoMatch: return int32_t(TImmagineId::iid_ViewEmpty_filter_outline_FFF59D);
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

TBookingCmdId TExpectedGuests_Testi::ComandoCheck(TExpectedGuests_Mode AMode, const TExpectedGuests_ListView_RowViewModel& ARow) {
    switch (AMode) {
        case TExpectedGuests_Mode::egm_ExpectedGuests:
            // A plain or unspecified reservation allows both commands, so the order of the tests
            // decides: among arrivals check-in wins, among departures below check-out does. The
            // other command is offered only where the preferred one is not allowed.
            return ARow.CanCheckIn() ? TBookingCmdId::bcid_CheckIn : ARow.CanCheckOut() ? TBookingCmdId::bcid_CheckOut : TBookingCmdId::bcid_None;
        case TExpectedGuests_Mode::egm_InPartenza:
            return ARow.CanCheckOut() ? TBookingCmdId::bcid_CheckOut : ARow.CanCheckIn() ? TBookingCmdId::bcid_CheckIn : TBookingCmdId::bcid_None;
        case TExpectedGuests_Mode::egm_Arrivati: return TBookingCmdId::bcid_None;
    }
    return TBookingCmdId::bcid_None;
}

int32_t TExpectedGuests_Testi::AltezzaRiga(int32_t a_spots) {
    switch (a_spots) {
        case 0: return 200;
        case 1: return 245;
        case 2: return 295;
        case 3: return 340;
        // From four spots on the height stays at 390, so further spots do not make the row taller.
        // A negative count is treated as no spots.
        default: return a_spots < 0 ? 200 : 390;
    }
}

bool TExpectedGuests_Testi::RigaCorrisponde(const TExpectedGuests_ListView_RowViewModel& ARow, const QString& a_filtro) {
    // The filter must already be in lower case, since the first two searches compare it as it is
    // with lowered texts; only ContainsSpotCode lowers it again. An empty filter accepts every
    // row.
    return a_filtro.isEmpty() || ARow.Text_2Lines_ToLower().contains(a_filtro) || ARow.Detail_3Lines_ToLower().contains(a_filtro) ||
           ARow.ContainsSpotCode(a_filtro);
}

// Lowered with the default locale, as the row texts are, so that both sides agree on letters such
// as the Turkish i. Outer blanks are dropped, so a filter of blanks alone becomes empty and hides
// nothing.
QString TExpectedGuests_Testi::Filtro(const QString& a_testo) { return QLocale().toLower(a_testo).trimmed(); }
