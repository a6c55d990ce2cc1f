/*
 * Converts bookings to booking events and back, and reads and writes events as a text section: a
 * header element with lastId and count, then one record per event with fields split by semicolons.
 * For an active booking FromModel gives a main event, under a fixed slot id, with the guest, state
 * and payment data, followed by events for its spots and no-shows. Reading goes through
 * LeggiEventi, SplitEventLine and LeggiCampi, and ends either in a list of events or, through
 * TDaiEventi, directly in bookings. The writer and LeggiCampi must agree on the field order. Dates
 * travel as Unix seconds of a local midnight.
 */
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QIODevice>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <vector>

#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesBuilder_Unit.h"
#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesReader_Unit.h"
#include "Modelli/Prenotazione/BookingTextSections_Helper_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "Modelli/Prenotazione/TBookingJsonValues_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using namespace Qt::StringLiterals;

namespace {

using TEvent = TBookingEvent_Booking_Slot_Dates;
using TTipo = TBookingEvent_Booking_Slot_Dates_IntervalTypeEnum;

// Shared by the writer and ReadHeader, so both sides agree on the element name.
const QString kElementName = u"bookingEvents"_s;

// Zero is written as an empty field, which Optional32 turns back into 0.
QString NumberIfNotZero(int32_t a_value) { return a_value != 0 ? QString::number(a_value) : QString(); }
// Negative counts are written as empty too, and so come back as 0.
QString NumberIfPositive(int32_t a_value) { return a_value > 0 ? QString::number(a_value) : QString(); }

// The fields of one event line, seen where they lie: in the line (and the lines a quoted field
// went on from, kept here) or, for a quoted field with a doubled quote or a line break, in a text
// of its own. An answer of thousands of bookings is mostly these fields: copied one by one they
// were most of its parse.
struct TCampiEvento {
    static constexpr int kTenuti = 21;  // an event's fields; more are counted, not kept
    // Views into the texts held by Righe; they are valid only until the next SplitEventLine on the
    // same object.
    std::array<QStringView, kTenuti> Campi;
    std::array<QString, kTenuti> Propri;
    // Tells for each field which of the two arrays holds its current value; the other one may
    // still hold a value from an earlier line.
    std::array<bool, kTenuti> Proprio{};
    // Owns the text behind the views. Moving a QString in, or growing the vector, does not move
    // its characters, so views taken earlier stay good.
    std::vector<QString> Righe;
    // Can go above kTenuti, which is how LeggiCampi notices a line with too many fields.
    int Numero = 0;
};

// The fields of one event line: split at ";" outside double quotes. A quoted field ends at a
// quote that is not doubled; a line that ends inside one goes on with the next line of the
// stream (the line break belongs to the field). Raises for an unterminated field and for text
// after a closing quote.
void SplitEventLine(QTextStream& a_sr, const QString& a_line, TCampiEvento& c) {
    c.Numero = 0;
    c.Righe.clear();
    // Indexing this non-const copy detaches it from a_line at the first character, before any view
    // is taken. Sharing it again later in the function could cause another detach and move the
    // text away from the views.
    QString line = a_line;
    const auto vista = [&](QStringView a_v) {
        if (c.Numero < TCampiEvento::kTenuti) {
            c.Campi[size_t(c.Numero)] = a_v;
            c.Proprio[size_t(c.Numero)] = false;
        }
        ++c.Numero;
    };
    const auto proprio = [&](QString&& a_v) {
        if (c.Numero < TCampiEvento::kTenuti) {
            c.Propri[size_t(c.Numero)] = std::move(a_v);
            c.Proprio[size_t(c.Numero)] = true;
        }
        ++c.Numero;
    };
    qsizetype i = 0;
    while (true) {
        if (i < line.size() && line[i] == u'"') {
            ++i;
            // Fast path: a closing quote on this line that is not doubled lets the field stay a
            // view, as in "Anna". An empty quoted field, a doubled quote or a field that runs past
            // the line takes the slower path below, which builds its own text.
            const qsizetype chiusa = line.indexOf(QLatin1Char('"'), i);
            if (chiusa > i && !(chiusa + 1 < line.size() && line[chiusa + 1] == u'"')) {
                // On this line, no quote doubled in it.
                vista(QStringView(line).mid(i, chiusa - i));
                i = chiusa + 1;
            } else {
                QString value;
                while (true) {
                    if (i >= line.size()) {
                        if (a_sr.atEnd()) throw EConvertError(u"[BookingEvents] Unterminated quoted field."_s);
                        // readLine drops the line end, so it is put back as a single line feed
                        // whatever form it had in the stream.
                        value += QLatin1Char('\n');
                        // The fields seen in this line stay where they are.
                        c.Righe.push_back(std::move(line));
                        line = a_sr.readLine();
                        i = 0;
                        continue;
                    }
                    if (line[i] == u'"') {
                        // A doubled quote stands for one quote in the value: "a""b" is read as
                        // a"b.
                        if (i + 1 < line.size() && line[i + 1] == u'"') {
                            value += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    value += line[i++];
                }
                proprio(std::move(value));
            }
            // After the closing quote only a separator or the end of the line may follow; "a"b
            // raises.
            if (i < line.size() && line[i] != u';')
                throw EConvertError(u"[BookingEvents] Unexpected text after a quoted field."_s);
        } else {
            // An unquoted field runs to the next semicolon. Quotes after its first character are
            // ordinary text, so ab"c is kept as it stands.
            qsizetype j = line.indexOf(QLatin1Char(';'), i);
            if (j < 0) j = line.size();
            vista(QStringView(line).mid(i, j - i));
            i = j;
        }
        // Tested before the separator is stepped over, so a line that ends in a semicolon gets one
        // more, empty field: "a;" gives two. The writer relies on this, because a count of 0 in
        // the last field is written as nothing.
        if (i >= line.size()) break;
        ++i;  // the ";"
    }
    // The last line must be kept as well, or the views into it would dangle once the function
    // returns.
    c.Righe.push_back(std::move(line));
}

int64_t Required(QStringView a_text) { return TBookingJsonValues::DecimalIntegerOf(a_text); }

// A value outside 32 bits raises instead of wrapping: 2147483648 is refused, not turned into a
// negative number.
int32_t Required32(QStringView a_text) {
    const int64_t v = Required(a_text);
    if (v < INT32_MIN || v > INT32_MAX) throw EConvertError(u"'"_s + a_text.toString() + u"' is not a valid integer value"_s);
    return int32_t(v);
}

// Accepts ordinals that fit in a byte but does not check that the enum has a member with that
// value: 200 passes. Code that switches on the result needs an answer for unknown values, as
// TipoText has.
template <class E>
E RequiredEnum(QStringView a_text) {
    const int64_t v = Required(a_text);
    if (v < 0 || v > 255) throw EConvertError(u"'"_s + a_text.toString() + u"' is not a valid ordinal"_s);
    return static_cast<E>(uint8_t(v));
}

int32_t Optional32(QStringView a_text) { return a_text.isEmpty() ? 0 : Required32(a_text); }

// Every field of a_e from one line's. a_prima: the event read before (a_e itself when it is read
// over again), whose texts it shares where they are the same (a booking's own fields come again
// on each of its events).
void LeggiCampi(const TCampiEvento& c, TEvent& a_e, const TEvent* a_prima) {
    // Checked before any field is used, because the arrays keep only the first 21. The last field,
    // the deck chairs, may be left out.
    if (c.Numero != 20 && c.Numero != 21)
        throw EConvertError(Format(u"[BookingEvents] Expected 20 or 21 fields, actual: %d."_s, {c.Numero}));
    // Numbers are also looked up through Proprio, so a quoted numeric field is read like an
    // unquoted one.
    const auto campo = [&](int k) {
        return c.Proprio[size_t(k)] ? QStringView(c.Propri[size_t(k)]) : c.Campi[size_t(k)];
    };
    // When the text equals the same member of the previous event, that QString is returned and its
    // data shared, with no new allocation. This also works when a_prima is a_e itself, since each
    // member is compared before it is assigned.
    const auto testo = [&](int k, QString TEvent::*a_membro) {
        if (c.Proprio[size_t(k)]) return c.Propri[size_t(k)];
        const QStringView v = c.Campi[size_t(k)];
        // A null text compares equal to an empty field; the isNull test keeps that null from being
        // handed on.
        if (a_prima && !(a_prima->*a_membro).isNull() && a_prima->*a_membro == v) return a_prima->*a_membro;
        return v.toString();
    };
    // The indexes follow the order in which Events_to_StringBuilder writes the fields; a change on
    // one side needs the same change on the other.
    a_e.BookingId = testo(0, &TEvent::BookingId);
    a_e.SlotId = testo(1, &TEvent::SlotId);
    a_e.BookingCode = testo(2, &TEvent::BookingCode);
    a_e.GuestName = testo(3, &TEvent::GuestName);
    a_e.GuestTel = testo(4, &TEvent::GuestTel);
    a_e.GuestEmail = testo(5, &TEvent::GuestEmail);
    a_e.GuestRichieste = testo(6, &TEvent::GuestRichieste);
    a_e.GuestTargaEAltriNomi = testo(7, &TEvent::GuestTargaEAltriNomi);
    a_e.ContractKind = RequiredEnum<TBookingContractKind>(campo(8));
    a_e.PacchettoId = testo(9, &TEvent::PacchettoId);
    a_e.Tipo = RequiredEnum<TTipo>(campo(10));
    a_e.DateStart = Required(campo(11));
    a_e.DateEnd = Required(campo(12));
    a_e.BookingState = RequiredEnum<TPOTipo_Enum>(campo(13));
    a_e.Flags = Optional32(campo(14));
    a_e.ColorId = Optional32(campo(15));
    a_e.Payment = Optional32(campo(16));
    a_e.Adults = Optional32(campo(17));
    a_e.Children = Optional32(campo(18));
    a_e.Chairs = Optional32(campo(19));
    // Set to 0 when the field is absent, because a_e may be reused and would otherwise keep the
    // count of the line before.
    a_e.DeckChairs = c.Numero == 21 ? Optional32(campo(20)) : 0;
}

// The filter of CreateDictDates and Find_SlotId_Date_Busy.
bool Matches(const TEvent& e, const QString& a_ignoreBookingId, const QString& a_slotId) {
    // An empty argument switches its half of the filter off, so two empty ones let every event
    // through.
    return (a_ignoreBookingId.isEmpty() || e.BookingId != a_ignoreBookingId) &&
           (a_slotId.isEmpty() || e.SlotId == a_slotId);
}

QString TipoText(TTipo a_tipo) {
    switch (a_tipo) {
        case TTipo::sit_Occupato:
            return u"Busy"_s;
        case TTipo::sit_Libero_NoShow:
            return u"Free"_s;
        case TTipo::sit_Libero_PrenotazioneRimossa:
            return u"Deleted"_s;
    }
    // Reached for ordinals without a name, which RequiredEnum lets in from the text.
    return QString::number(int(a_tipo));
}

TDateTime TBookingEvents_Giorno(TDateTime a_value) { return DateTimeCore::DateOf(a_value); }

// The bookings made from events one after the other, into a list.
class TDaiEventi {
public:
    // The id index starts empty, so events are gathered into bookings made by this object, not
    // into those the destination held before.
    explicit TDaiEventi(TElencoDi_Prenotazione* a_dest) : FDest(a_dest) {
        FDest->Dict_BookingId_Booking_Init();
        FDest->Dict_BookingId_Booking_Clear();
    }
    // Puts one event into its booking, creating the booking at the first event that names it. The
    // booking's events need not be adjacent: the last one used is tried first, then the index by
    // id.
    void Metti(const TEvent& a_e) {
        TPrenotazione* b = nullptr;
        if (FUltima && FUltima->Id == a_e.BookingId) {
            b = FUltima;
        } else if (!FDest->Dict_BookingId_Booking_Get(a_e.BookingId, b)) {
            auto nuova = std::make_unique<TPrenotazione>();
            nuova->Id = a_e.BookingId;
            b = nuova.get();
            // The index keeps a plain pointer while the list takes ownership on the next line; the
            // booking itself does not move, so the pointer stays good.
            FDest->Dict_BookingId_Booking_Add(a_e.BookingId, b);
            FDest->Add(std::move(nuova));
        }
        FUltima = b;
        // The conversion to a local day is done again only when the stamp differs from the
        // previous event's. FGiorni forces it the first time, as the initial stamp of 0 could also
        // be a real one.
        if (!FGiorni || a_e.DateStart != FInizio) FPrimo = TBookingEvents_Giorno(a_e.GetDateStart_AsDateTimeLocal());
        if (!FGiorni || a_e.DateEnd != FFine) FUltimo = TBookingEvents_Giorno(a_e.GetDateEnd_AsDateTimeLocal());
        FInizio = a_e.DateStart;
        FFine = a_e.DateEnd;
        FGiorni = true;
        // Any slot but the main one describes a spot: a busy event becomes a position and a
        // no-show event a no-show item. Other kinds add nothing to the booking.
        if (a_e.SlotId != BookingEvent_MainSlotId()) {
            if (a_e.Tipo == TTipo::sit_Occupato) {
                auto p = std::make_unique<TPosizioneSullaSpiaggia>();
                p->CellaId = a_e.SlotId;
                p->PacchettoId = a_e.PacchettoId;
                p->DataDa = FPrimo;
                p->DataA = FUltimo;
                p->NumeroDiAdulti = a_e.Adults;
                p->NumeroDiMinori = a_e.Children;
                b->PosizioniSullaSpiaggia()->Add(std::move(p));
            } else if (a_e.Tipo == TTipo::sit_Libero_NoShow) {
                // The no-show list is created on demand and must exist before the item is added
                // below.
                b->NoShowList_CreaSeNecessario();
                auto n = std::make_unique<TPrenotazione_NoShow_Item>();
                n->CellaId = a_e.SlotId;
                n->DataDa = FPrimo;
                n->DataA = FUltimo;
                b->NowShowList()->Add(std::move(n));
            }
            return;
        }
        // Days between first and last: 0 for a one-day stay, which is set as a whole day. From the
        // 10th to the 12th it is 2, and TotGG becomes 3 because both ends count.
        const int n = int(FUltimo - FPrimo);
        if (n == 0)
            b->ImpostaPermanenza(FPrimo, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        else
            b->ImpostaPermanenza(FPrimo, true, FUltimo, true);
        b->ImpostaStato_InSedeDiAggiungiPrenotazione(a_e.BookingState);
        b->TotGG = n + 1;
        b->Codice = a_e.BookingCode;
        b->OspiteNome = a_e.GuestName;
        b->SetOspiteTelefono(a_e.GuestTel);
        b->SetOspiteEmail(a_e.GuestEmail);
        b->ClienteNellaPO()->Richieste = a_e.GuestRichieste;
        b->ClienteNellaPO()->Targhe = a_e.GuestTargaEAltriNomi;
        b->ContractType = a_e.ContractKind;
        b->PacchettoId = a_e.PacchettoId;
        b->OspiteFlag = a_e.Flags;
        b->ColorId = a_e.ColorId;
        // There is no separate field for the paid state: 0 stands for paid with nothing left, and
        // another amount is what remains to be paid.
        if (a_e.Payment != 0) {
            b->TotaleResiduo = Currency::FromInt64(a_e.Payment);
            b->Pagato = false;
        } else {
            b->TotaleResiduo = Currency();
            b->Pagato = true;
        }
        b->TotaleAdulti = a_e.Adults;
        b->TotaleMinori = a_e.Children;
    }

private:
    // Not owned; the destination must outlive this object.
    TElencoDi_Prenotazione* FDest;
    // A booking's events come one after the other, mostly with the same days: its booking and
    // their local days are those of the event before.
    TPrenotazione* FUltima = nullptr;
    // The stamps of the event before, with their local days in the two fields below; each pair
    // must be updated together.
    int64_t FInizio = 0, FFine = 0;
    TDateTime FPrimo = 0, FUltimo = 0;
    bool FGiorni = false;
};

}  // namespace

// Marks the main event of a booking. FromModel writes it and TDaiEventi tells the main event from
// spot events by it, so both ends of an exchange must use the same value.
QString BookingEvent_MainSlotId() { return u"{1133D15D-F17B-47EB-854A-63202AA68658}"_s; }
// This id and the next are compared with RisorsaId to count the chair and deck-chair rows of a
// spot.
QString BookingEvent_ChairResourceId() { return u"{A3648596-140F-4205-8CA2-59EC4379D963}"_s; }
QString BookingEvent_DeckChairResourceId() { return u"{A5448A68-CAE5-479D-B5C3-8DE40A11DCE7}"_s; }

// -------------------------------------------------------------------------------------------------
// TBookingEvent_Booking_Slot_Dates

std::unique_ptr<TEvent> TEvent::DeepClone() const { return std::make_unique<TEvent>(*this); }

// A null source changes nothing.
void TEvent::DeepCopyFrom(const TEvent* ASource) {
    if (ASource && ASource != this) *this = *ASource;
}

// Compares the same 21 fields that LeggiCampi reads. A new field must be added here by hand, or
// events that differ only in it would count as equal.
bool TEvent::IsEqualTo(const TEvent* AOther) const {
    if (!AOther) return false;
    const TEvent& o = *AOther;
    return BookingId == o.BookingId && SlotId == o.SlotId && BookingCode == o.BookingCode &&
           GuestName == o.GuestName && GuestTel == o.GuestTel && GuestEmail == o.GuestEmail &&
           GuestRichieste == o.GuestRichieste && GuestTargaEAltriNomi == o.GuestTargaEAltriNomi &&
           ContractKind == o.ContractKind && PacchettoId == o.PacchettoId && Tipo == o.Tipo &&
           DateStart == o.DateStart && DateEnd == o.DateEnd && BookingState == o.BookingState && Flags == o.Flags &&
           ColorId == o.ColorId && Payment == o.Payment && Adults == o.Adults && Children == o.Children &&
           Chairs == o.Chairs && DeckChairs == o.DeckChairs;
}

// Does not cut the time of day, so callers pass a local midnight. One hour ahead of UTC, midnight
// of 2 January 1970 is 23:00 UTC on the 1st, which gives 82800.
int64_t TEvent::DateLocal_to_Int64(TDateTime ADateLocal) {
    return DateTimeCore::DateTimeToUnix(DateTimeCore::LocalToUTCRaw(ADateLocal));
}

TDateTime TEvent::Int64_to_DateTimeUTC(int64_t AStamp) { return DateTimeCore::UnixToDateTime(AStamp); }

// Going back to local time is needed to get the right day: east of Greenwich the stamp of a local
// midnight still falls on the day before in UTC.
TDateTime TEvent::Int64_to_DateTimeLocal(int64_t AStamp) {
    return DateTimeCore::UTCToLocalRaw(DateTimeCore::UnixToDateTime(AStamp));
}

// -------------------------------------------------------------------------------------------------
// TBookingEvents_List

TBookingEvents_List::TBookingEvents_List() = default;
TBookingEvents_List::~TBookingEvents_List() = default;

// Null is dropped, so the loops over FList can dereference every entry.
void TBookingEvents_List::Add(std::unique_ptr<TEvent> AItem) {
    if (AItem) FList.push_back(std::move(AItem));
}

// Destroys the matching events, so pointers to them obtained earlier from Find_SlotId_Date_Busy or
// GetSortedArray must not be used any more.
void TBookingEvents_List::Delete_SpotId(const QString& ASpotId) {
    std::erase_if(FList, [&](const auto& e) { return e->SlotId == ASpotId; });
}

void TBookingEvents_List::Delete_BookingId(const QString& ABookingId) {
    std::erase_if(FList, [&](const auto& e) { return e->BookingId == ABookingId; });
}

// Returns the first busy event in list order, still owned by the list. Both ends are inclusive but
// compared as stamps, so ADate should be a local midnight: an event from the 10th to the 12th is
// found for the 12th at 00:00, not at 15:00. No-show events are not consulted here, as they are in
// CreateDictDates.
TEvent* TBookingEvents_List::Find_SlotId_Date_Busy(const QString& AIgnore_BookingId, const QString& ASlotId,
                                                   TDateTime ADate) const {
    const int64_t stamp = TEvent::DateLocal_to_Int64(ADate);
    for (const auto& e : FList)
        if (e->Tipo == TTipo::sit_Occupato && e->SlotId == ASlotId &&
            (AIgnore_BookingId.isEmpty() || e->BookingId != AIgnore_BookingId) && e->DateStart <= stamp &&
            stamp <= e->DateEnd)
            return e.get();
    return nullptr;
}

// Maps each day touched by a matching event to true for busy or false for no-show. Days without an
// event have no entry, so a caller must tell a missing key from false.
std::unique_ptr<QMap<TDateTime, bool>> TBookingEvents_List::CreateDictDates(const QString& AIgnore_BookingId,
                                                                            const QString& ASlotId) const {
    auto dict = std::make_unique<QMap<TDateTime, bool>>();
    const auto mark = [&](TTipo a_tipo, bool a_value) {
        for (const auto& e : FList) {
            if (e->Tipo != a_tipo || !Matches(*e, AIgnore_BookingId, ASlotId)) continue;
            const TDateTime last = TBookingEvents_Giorno(e->GetDateEnd_AsDateTimeLocal());
            // Steps through local days, both ends included; a later insert for the same day
            // replaces the earlier value.
            for (TDateTime d = TBookingEvents_Giorno(e->GetDateStart_AsDateTimeLocal()); d <= last; d += 1) dict->insert(d, a_value);
        }
    };
    // Busy days must be marked before no-show days, which overwrite them: busy from the 10th to
    // the 12th with a no-show on the 11th gives true, false, true. The reverse order would lose
    // the free day.
    mark(TTipo::sit_Occupato, true);
    mark(TTipo::sit_Libero_NoShow, false);
    return dict;
}

// Ids that differ only in case count as one; the first spelling met is returned, in the order of
// the list.
QStringList TBookingEvents_List::SelectDistinctSpotId(bool AIncludeMain) const {
    QStringList out;
    QSet<QString> seen;
    const QString main = BookingEvent_MainSlotId().toLower();
    for (const auto& e : FList) {
        const QString key = e->SlotId.toLower();
        if (!AIncludeMain && key == main) continue;
        if (seen.contains(key)) continue;
        seen.insert(key);
        out.append(e->SlotId);
    }
    return out;
}

// Booking ids, unlike spot ids, are compared with case. The order is that of first appearance.
QStringList TBookingEvents_List::SelectDistinctBookingId() const {
    QStringList out;
    QSet<QString> seen;
    for (const auto& e : FList) {
        if (seen.contains(e->BookingId)) continue;
        seen.insert(e->BookingId);
        out.append(e->BookingId);
    }
    return out;
}

// Orders by spot, then start, then booking id; the stable sort leaves full ties in list order. The
// list itself is not reordered, and the pointers stay owned by it.
QList<TEvent*> TBookingEvents_List::GetSortedArray() const {
    QList<TEvent*> out;
    for (const auto& e : FList) out.append(e.get());
    std::stable_sort(out.begin(), out.end(), [](const TEvent* a, const TEvent* b) {
        if (const int c = QString::compare(a->SlotId, b->SlotId, Qt::CaseSensitive); c != 0) return c < 0;
        if (a->DateStart != b->DateStart) return a->DateStart < b->DateStart;
        return QString::compare(a->BookingId, b->BookingId, Qt::CaseSensitive) < 0;
    });
    return out;
}

// Appends to ASB without clearing it. The first column is the position and the total, so the
// second of seven events starts with "2/7;".
void TBookingEvents_List::Debug_WriteItems(QString& ASB) const {
    ASB += u"LineNumber; SlotId; Start; End; State; BookingId; BookingState\n"_s;
    const QList<TEvent*> sorted = GetSortedArray();
    int line = 0;
    for (const TEvent* e : sorted) {
        QString state;
        try {
            state = TPOTipo_Helper::ToDisplayText(e->BookingState);
        } catch (...) {
            state = QString::number(int(e->BookingState));  // a listing never fails on an odd state
        }
        ASB += Format(u"%d/%d;"_s, {++line, int(sorted.size())}) + e->SlotId + u"; "_s +
               DateToStr(e->GetDateStart_AsDateTimeLocal()) + u"; "_s + DateToStr(e->GetDateEnd_AsDateTimeLocal()) +
               u"; "_s + TipoText(e->Tipo) + u"; "_s + e->BookingId + u"; "_s + state + QLatin1Char('\n');
    }
    ASB += QLatin1Char('\n');
}

// -------------------------------------------------------------------------------------------------
// TBookingEvents_Factory

bool TBookingEvents_Factory::IsBookingEventsResults(const QString& AText) {
    // Looks only at the start of the text and parses nothing, so a leading space or line break
    // already makes it false.
    return AText.startsWith(u"<bookingEvents"_s);
}

// The result is never null. It is empty for a null booking or one without active positions, holds
// only a main event marked as removed for one that has ended or been cancelled, and otherwise
// holds the main event followed by spots and no-shows.
std::unique_ptr<TBookingEvents_List> TBookingEvents_Factory::FromModel(const TPrenotazione* ABooking) {
    auto list = std::make_unique<TBookingEvents_List>();
    if (!ABooking) return list;
    const TPrenotazione& b = *ABooking;

    auto main = std::make_unique<TEvent>();
    main->BookingId = b.Id;
    main->SlotId = BookingEvent_MainSlotId();
    main->BookingCode = b.Codice;
    main->GuestName = b.OspiteNome;
    main->GuestTel = b.OspiteTelefono();
    main->GuestEmail = b.OspiteEmail();
    // One line of at most 60 characters: a line break inside the requests would end the event line.
    QString richieste = b.ClienteNellaPO()->Richieste;
    // The pair of carriage return and line feed is replaced first, so it becomes one space and not
    // two. The cut to 60 characters comes after that.
    richieste.replace(u"\r\n"_s, u" "_s).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    main->GuestRichieste = richieste.left(60);
    main->GuestTargaEAltriNomi = b.ClienteNellaPO()->Targhe;
    main->ContractKind = b.ContractType;
    main->PacchettoId = b.PacchettoId;
    // The time of day is removed before conversion, so the stamps are local midnights, as the day
    // searches expect.
    main->SetDateStart_AsDateTimeLocal(TBookingEvents_Giorno(b.DataOraDa()));
    main->SetDateEnd_AsDateTimeLocal(TBookingEvents_Giorno(b.DataOraA()));
    main->BookingState = b.Stato();
    main->Flags = b.OspiteFlag;
    main->ColorId = b.ColorId;
    // A paid booking sends 0 even if it has a residue; otherwise the residue is sent rounded.
    // TDaiEventi reads the paid state back from this value.
    main->Payment = b.Pagato ? 0 : int32_t(b.TotaleResiduo.Round());
    main->Adults = b.TotaleAdulti;
    main->Children = b.TotaleMinori;

    using S = TPrenotazioneStatoTemporale_Enum;
    const S temporale = b.DeterminaStatoTemporale();
    // Either the stored state or the one worked out over time is enough to count the booking as
    // over. It then sends no spot events at all.
    if (b.Stato() == TPOTipo_Enum::POTipo_Occupazione_Terminata ||
        b.Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata || temporale == S::pstScaduto_SenzaCheckIn ||
        temporale == S::pstTerminato || temporale == S::pstTerminato_SenzaCheckOut || temporale == S::pstAnnullato) {
        main->Tipo = TTipo::sit_Libero_PrenotazioneRimossa;
        list->Add(std::move(main));
        return list;
    }

    QList<TPosizioneSullaSpiaggia*> attivi;
    for (TPosizioneSullaSpiaggia* p : b.PosizioniSullaSpiaggia()->ToArray())
        if (p && !p->IsEliminato_o_Concluso_Controlla()) attivi.append(p);
    // The main event built above is discarded here, so such a booking yields nothing, not even a
    // removal.
    if (attivi.isEmpty()) return list;

    list->Add(std::move(main));
    // A date whose day part is 0 counts as not set and is replaced by the booking's own.
    const auto dayOr = [](TDateTime a_value, TDateTime a_fallback) {
        return TBookingEvents_Giorno(TBookingEvents_Giorno(a_value) != 0 ? a_value : a_fallback);
    };
    // Counts rows, not quantities, and does not look at the rows' dates: two chair rows on the
    // spot give 2 for the whole event.
    const auto contaRighe = [&](const QString& a_cellaId, const QString& a_risorsaId) {
        int32_t n = 0;
        for (const auto& r : b.Risorse_DaLeggere().ReadOnlyList())
            if (r && !r->IsDeleted() && r->CellaId == a_cellaId && r->RisorsaId == a_risorsaId) ++n;
        return n;
    };
    // Spot events repeat only the booking id, not the guest data, which travels on the main event.
    // Members not set here keep their initial values.
    for (const TPosizioneSullaSpiaggia* p : attivi) {
        auto e = std::make_unique<TEvent>();
        e->BookingId = b.Id;
        e->PacchettoId = p->PacchettoId;
        e->SlotId = p->CellaId;
        e->SetDateStart_AsDateTimeLocal(dayOr(p->DataDa, b.DataOraDa()));
        e->SetDateEnd_AsDateTimeLocal(dayOr(p->DataA, b.DataOraA()));
        e->Adults = p->NumeroDiAdulti;
        e->Children = p->NumeroDiMinori;
        e->Chairs = contaRighe(p->CellaId, BookingEvent_ChairResourceId());
        e->DeckChairs = contaRighe(p->CellaId, BookingEvent_DeckChairResourceId());
        list->Add(std::move(e));
    }
    if (const TPrenotazione_NoShow_List* ns = b.NowShowList())
        for (const TPrenotazione_NoShow_Item* n : ns->ToArray(TPrenotazione_NoShow_List_OrderBy_Enum::ppeobNonSpecificato)) {
            if (!n) continue;
            QString slot = n->CellaId;
            // An item without a spot of its own is resolved through its position number. The
            // search covers all positions, not just the active ones, and an item whose position is
            // not found is skipped.
            if (slot.isEmpty()) {
                const TPosizioneSullaSpiaggia* p = b.PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(n->PSS_ID);
                if (!p) continue;
                slot = p->CellaId;
            }
            auto e = std::make_unique<TEvent>();
            e->BookingId = b.Id;
            e->SlotId = slot;
            e->Tipo = TTipo::sit_Libero_NoShow;
            e->SetDateStart_AsDateTimeLocal(dayOr(n->DataDa, b.DataOraDa()));
            e->SetDateEnd_AsDateTimeLocal(dayOr(n->DataA, b.DataOraA()));
            list->Add(std::move(e));
        }
    return list;
}

// Does nothing if either argument is null. The new bookings are added to ADest and owned by it.
void TBookingEvents_Factory::FromEvents(const TBookingEvents_List* AEvents, TElencoDi_Prenotazione* ADest) {
    if (!AEvents || !ADest) return;
    TDaiEventi fatte(ADest);
    for (const auto& e : AEvents->List()) fatte.Metti(*e);
}

QString TBookingEvents_Factory::Events_to_String(const TBookingEvents_List* AEvents) {
    QString sb;
    // Only a starting size; the string grows beyond it as needed.
    sb.reserve(AEvents ? 16 * AEvents->Count() : 1024);
    Events_to_StringBuilder(AEvents, sb);
    return sb;
}

// Appends to ASB. A null list still writes the header element, without attributes and without
// events.
void TBookingEvents_Factory::Events_to_StringBuilder(const TBookingEvents_List* AEvents, QString& ASB) {
    TAttributesBuilder attrs;
    if (AEvents) {
        attrs.Add(u"lastId"_s, QString::number(AEvents->LastModifiedBookingEventsId));
        // The reader stops after this many events, so the number must match the records written
        // below.
        attrs.Add(u"count"_s, QString::number(AEvents->Count()));
    }
    ASB += QLatin1Char('<') + kElementName + QLatin1Char(' ') + attrs.ToString() + u">\n"_s;
    if (!AEvents) return;
    for (const auto& e : AEvents->List()) {
        using H = TBookingTextSections_Helper;
        // The order is the one LeggiCampi reads. Free text goes through the quoting helpers
        // because it may contain a semicolon, which would otherwise split the field. Line breaks
        // in the requests are reduced to a line feed, the form in which SplitEventLine gives them
        // back.
        const QStringList fields{e->BookingId,
                                 e->SlotId,
                                 H::Quoted(e->BookingCode),
                                 H::QuotedIfNotEmpty(e->GuestName),
                                 H::QuotedIfNotEmpty(e->GuestTel),
                                 H::QuotedIfNotEmpty(e->GuestEmail),
                                 H::QuotedIfNotEmpty(QString(e->GuestRichieste).replace(u"\r\n"_s, u"\n"_s)),
                                 H::QuotedIfNotEmpty(e->GuestTargaEAltriNomi),
                                 QString::number(int(e->ContractKind)),
                                 e->PacchettoId,
                                 QString::number(int(e->Tipo)),
                                 QString::number(e->DateStart),
                                 QString::number(e->DateEnd),
                                 QString::number(int(e->BookingState)),
                                 NumberIfNotZero(e->Flags),
                                 NumberIfNotZero(e->ColorId),
                                 NumberIfNotZero(e->Payment),
                                 NumberIfPositive(e->Adults),
                                 NumberIfPositive(e->Children),
                                 NumberIfPositive(e->Chairs),
                                 NumberIfPositive(e->DeckChairs)};
        ASB += fields.join(QLatin1Char(';'));
        ASB += QLatin1Char('\n');
    }
}

// The answer is never false: a wrong element name raises instead.
bool TBookingEvents_Factory::ReadHeader(const QString& ALine, int32_t& ARowCount,
                                        int64_t& ALastModifiedBookingEventsId) {
    const TAttributesReader reader(ALine);
    if (reader.ElementName() != kElementName)
        throw Exception(Format(u"[BookingEvents] Expected element name \"%s\", actual: \"%s\"."_s,
                               {kElementName, reader.ElementName()}));
    // Overwrites the caller's row count, so the -1 set in LeggiEventi survives only when there was
    // no header.
    ARowCount = reader.GetValue_AsInt_orDefault(u"count"_s);
    ALastModifiedBookingEventsId = reader.GetValue_AsInt64_orDefault(u"lastId"_s);
    return true;
}

namespace {
// The events of a section read line by line, each line's fields handed to a_prendi.
template <class TPrendi>
void LeggiEventi(QTextStream& ASR, const QString& AFirstLine, int64_t& ALastModifiedBookingEventsId, TPrendi a_prendi) {
    ALastModifiedBookingEventsId = 0;
    // -1 means that no header was seen: events are then read up to an empty line or the end of the
    // stream. A positive count also ends the reading, after that many events.
    int32_t rowCount = -1;
    QString pending;  // a first line that was an event, not a header
    // A caller that has already taken the header from the stream passes it here. Otherwise the
    // first line is read and may be a header or already an event.
    if (!AFirstLine.isEmpty()) {
        (void)TBookingEvents_Factory::ReadHeader(AFirstLine, rowCount, ALastModifiedBookingEventsId);
    } else if (!ASR.atEnd()) {
        const QString first = ASR.readLine();
        if (first.startsWith(QLatin1Char('<')))
            (void)TBookingEvents_Factory::ReadHeader(first, rowCount, ALastModifiedBookingEventsId);
        else
            pending = first;
    }
    // An announced count of 0 reads nothing more, leaving what follows in the stream to the
    // caller.
    if (rowCount == 0) return;
    // Reused for every line, so a_prendi must take what it needs from the fields before it
    // returns.
    TCampiEvento campi;
    int32_t letti = 0;
    while (true) {
        QString line;
        if (!pending.isNull()) {
            line = pending;
            // Back to null, so that the next rounds read from the stream.
            pending = QString();
        } else {
            if (ASR.atEnd()) break;
            line = ASR.readLine();
        }
        // An empty line ends the section. One inside a quoted field does not, because
        // SplitEventLine reads it as part of the field.
        if (line.isEmpty()) break;
        SplitEventLine(ASR, line, campi);
        a_prendi(campi);
        // Counts events, not lines: a record that goes on over three lines counts once. Stopping
        // here leaves any text after the section unread.
        if (rowCount > 0 && ++letti >= rowCount) break;
    }
}
}  // namespace

std::unique_ptr<TBookingEvents_List> TBookingEvents_Factory::StringReader_to_Events(
    QTextStream& ASR, const QString& AFirstLine, int64_t& ALastModifiedBookingEventsId) {
    auto list = std::make_unique<TBookingEvents_List>();
    // The previous event, for sharing equal texts. It is owned by the list and stays in place when
    // the list grows, since only the unique_ptr entries move.
    const TEvent* prima = nullptr;
    LeggiEventi(ASR, AFirstLine, ALastModifiedBookingEventsId, [&](const TCampiEvento& a_campi) {
        auto e = std::make_unique<TEvent>();
        LeggiCampi(a_campi, *e, prima);
        // Taken before the event is moved into the list, which leaves e empty.
        prima = e.get();
        list->Add(std::move(e));
    });
    return list;
}

std::unique_ptr<TBookingEvents_List> TBookingEvents_Factory::String_to_Events(const QString& AEventsAsText,
                                                                              int64_t& ALastModifiedBookingEventsId) {
    QString text = AEventsAsText;
    // The stream needs a non-const string, hence the local copy, which must live as long as the
    // stream. The empty first line passed on makes the reader take the header from the text
    // itself.
    QTextStream sr(&text, QIODevice::ReadOnly);
    return StringReader_to_Events(sr, QString(), ALastModifiedBookingEventsId);
}

std::unique_ptr<TElencoDi_Prenotazione> TBookingEvents_Factory::String_to_BookingList(
    const QString& AEventsAsText, int64_t& ALastModifiedBookingEventsId) {
    QString text = AEventsAsText;
    QTextStream sr(&text, QIODevice::ReadOnly);
    return StringReader_to_BookingList(sr, QString(), ALastModifiedBookingEventsId);
}

std::unique_ptr<TElencoDi_Prenotazione> TBookingEvents_Factory::StringReader_to_BookingList(
    QTextStream& ASR, const QString& AFirstLine, int64_t& ALastModifiedBookingEventsId) {
    // Each line read over the same event and put into its booking at once: no list of every
    // event of a season is made and freed again.
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    // Fills the list through a plain pointer, so the list is created first.
    TDaiEventi fatte(list.get());
    TEvent e;
    LeggiEventi(ASR, AFirstLine, ALastModifiedBookingEventsId, [&](const TCampiEvento& a_campi) {
        // The event serves as its own predecessor: texts equal to the last line's are kept.
        // LeggiCampi assigns every field, so no value from that line remains by accident.
        LeggiCampi(a_campi, e, &e);
        // The booking must take its values now, as the next line overwrites the event.
        fatte.Metti(e);
    });
    return list;
}
