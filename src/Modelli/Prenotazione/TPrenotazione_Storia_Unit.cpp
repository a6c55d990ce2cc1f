/*
 * Keeps the history of a booking as an owned list of events and, apart from it, sums up the spots
 * of a booking by temporal state. Events enter through Add, which stamps them with the present
 * time, or through AddFromDeserializer, which keeps them as they were read; both append to FList
 * and neither stores a null. The sorted views order a copy of the pointers, so FList itself stays
 * in order of insertion. Comparing two histories works on the views sorted by UTC time. For the
 * summary, AddTemporalState has to be called for the spots before GetText_Count, which only words
 * what was gathered.
 */
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <array>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Indexed by the ordinal of TPrenotazione_Storia_EventoTipo_Enum, so the place of a text is what
// ties it to its kind: ordinal 2 gives "Modifica stato". A text inserted in the middle would shift
// those of all later kinds.
constexpr std::array<const char16_t*, 26> kEventoTipoTexts = {
    u"Non specificato",
    u"Altro",
    u"Modifica stato",
    u"Modifica contratto",
    u"Modifica date della permanenza",
    u"Elimina risorsa",
    u"Modifica data risorsa",
    u"Modifica data posto",
    u"Aggiunto posto",
    u"Eliminato posto",
    u"Aggiunta risorsa",
    u"Aggiunto pacchetto",
    u"Sposta: Elimina posto precedente",
    u"Sposta: Concludi posto precedente",
    u"Sposta: Aggiunto posto",
    u"Sposta: Modificate date posto precedente",
    u"Modifica manuale totali",
    u"Spostato dal client al server",
    u"Rimborso risorsa",
    u"Importata",
    u"Convertita da anno precedente",
    u"Un pagamento esistente \u00e8 stato modificato",
    u"Aggiunto pagamento",
    u"Rimborso per rimozione risorsa",
    u"Il codice prenotazione \u00e8 stato sostituito",
    u"Impostato posto libero",
};

// Turns line breaks into visible \r and \n so that a text fits on one line of the debug output.
// Backslashes already in the text are not doubled, so the result is for reading and can't be
// converted back without doubt.
QString Escaped(QString a_text) {
    a_text.replace(u"\r\n"_s, u"\\r\\n"_s);
    a_text.replace(QLatin1Char('\r'), u"\\r"_s);
    a_text.replace(QLatin1Char('\n'), u"\\n"_s);
    return a_text;
}

// The count is taken from the text before escaping, in UTF-16 units: an "a", a line feed and a "b"
// give 3 chars although four characters stand between the quotes. Null and empty strings both come
// out as null.
QString CharsText(const QString& a_text, bool a_escape) {
    if (a_text.isEmpty()) return u"null"_s;
    return Format(u"%d chars \"%s\""_s, {int(a_text.size()), a_escape ? Escaped(a_text) : a_text});
}

// One sort for both time fields: a_field is a pointer to the member to compare. Every pointer in
// a_items must be non-null, since the comparison dereferences it. Events with equal times keep the
// order they had.
void SortByTime(QList<TPrenotazione_Storia_Item*>& a_items, TDateTime TPrenotazione_Storia_Item::*a_field) {
    std::stable_sort(a_items.begin(), a_items.end(), [a_field](const auto* a, const auto* b) {
        return DateTimeCore::CompareDateTime(a->*a_field, b->*a_field) < 0;
    });
}

}  // namespace

QString TPrenotazione_Storia_EventoTipo_Enum_Helper::ToDisplayText(TPrenotazione_Storia_EventoTipo_Enum a_value) {
    const auto index = size_t(a_value);
    // The table covers ordinals 0 to 25: 25 gives its last text, while 26 and 27 fail this test
    // and are shown as "26" and "27".
    if (index < kEventoTipoTexts.size()) return QString::fromUtf16(kEventoTipoTexts[index]);
    return Format(u"%d"_s, {int(index)});
}

// -------------------------------------------------------------------------------------------------
// TPrenotazione_Storia_Item

std::unique_ptr<TPrenotazione_Storia_Item> TPrenotazione_Storia_Item::DeepClone() const {
    // The fields are all plain values or QStrings, so the copy constructor already gives an
    // independent event.
    return std::make_unique<TPrenotazione_Storia_Item>(*this);
}

// A null source leaves this event as it is, unlike the list's DeepCopyFrom, which ends up empty.
void TPrenotazione_Storia_Item::DeepCopyFrom(const TPrenotazione_Storia_Item* a_sorgente) {
    if (a_sorgente && a_sorgente != this) *this = *a_sorgente;
}

bool TPrenotazione_Storia_Item::UgualeA(const TPrenotazione_Storia_Item* AOther) const {
    if (!AOther) return false;
    return CreateDateTimeUTC == AOther->CreateDateTimeUTC && DataOra == AOther->DataOra &&
           CreatedByUserId == AOther->CreatedByUserId && EventsGroupNumber == AOther->EventsGroupNumber &&
           EventoTipo == AOther->EventoTipo && Descrizione == AOther->Descrizione && GroupId == AOther->GroupId &&
           DataJSON == AOther->DataJSON;
}

// Leaves out CreateDateTimeUTC, CreatedByUserId and EventsGroupNumber, so two events that differ
// only in those give the same line. A DataOra of 0 counts as no date.
QString TPrenotazione_Storia_Item::GetDebugDisplayTextOneLine() const {
    QString text = u"DateTime: "_s + (DataOra != 0 ? TQBX_JsonWriterBase::DateTimeToText(DataOra) : u"null"_s);
    text += u", EventKind: "_s + QString::number(int(EventoTipo));
    text += u", Description: "_s + CharsText(Descrizione, true);
    text += u", GroupId: "_s + CharsText(GroupId, false);
    text += u", Data: "_s + CharsText(DataJSON, true);
    text += QLatin1Char('.');
    return text;
}

// -------------------------------------------------------------------------------------------------
// TPrenotazione_Storia_List

TPrenotazione_Storia_List::TPrenotazione_Storia_List() = default;
TPrenotazione_Storia_List::~TPrenotazione_Storia_List() = default;

std::unique_ptr<TPrenotazione_Storia_List> TPrenotazione_Storia_List::DeepClone() const {
    auto copy = std::make_unique<TPrenotazione_Storia_List>();
    copy->DeepCopyFrom(this);
    return copy;
}

// Copies in the order of insertion, not of time, so events with equal times sort the same way in
// the copy as in the source.
void TPrenotazione_Storia_List::DeepCopyFrom(const TPrenotazione_Storia_List* a_sorgente) {
    // Has to come before Clear, which would otherwise destroy the events about to be copied.
    if (a_sorgente == this) return;
    Clear();
    if (!a_sorgente) return;
    for (const auto& e : a_sorgente->FList)
        if (e) FList.push_back(e->DeepClone());
}

void TPrenotazione_Storia_List::Clear() { FList.clear(); }

// Starts from 0, which is thus the answer for an empty list. Groups 1, 3 and 3 give 3.
int32_t TPrenotazione_Storia_List::GetMaxEventsGroupNumber() const {
    int32_t m = 0;
    for (const auto& e : FList)
        if (e) m = std::max(m, e->EventsGroupNumber);
    return m;
}

// CreatedByUserId and GroupId stay empty; a caller that needs them sets them through the returned
// pointer. The list owns the event, and the pointer holds until Clear or DeepCopyFrom removes it.
// Later additions don't move the event, as the vector only holds pointers to it.
TPrenotazione_Storia_Item* TPrenotazione_Storia_List::Add(TPrenotazione_Storia_EventoTipo_Enum a_eventoTipo,
                                                          int32_t AEventsGroupNumber, const QString& a_text,
                                                          const QString& ADataAsJSONText) {
    auto e = std::make_unique<TPrenotazione_Storia_Item>();
    // Both from one reading of the clock: the local time alone is ambiguous in the hour the
    // autumn change repeats, and each conversion of a local time asks the system's zone again
    // (an import adds an event to thousands of bookings on several threads).
    TClock::NowLocalAndUTC(e->DataOra, e->CreateDateTimeUTC);
    e->EventoTipo = a_eventoTipo;
    e->EventsGroupNumber = AEventsGroupNumber;
    e->Descrizione = a_text;
    e->DataJSON = ADataAsJSONText;
    // Taken before the move, after which e is null.
    TPrenotazione_Storia_Item* raw = e.get();
    FList.push_back(std::move(e));
    return raw;
}

void TPrenotazione_Storia_List::AddFromDeserializer(std::unique_ptr<TPrenotazione_Storia_Item> a_item) {
    if (a_item) FList.push_back(std::move(a_item));
}

// The pointers are borrowed from the list and lead to the real events: a change made through them
// changes the history, and they dangle once the list is cleared.
QList<TPrenotazione_Storia_Item*> TPrenotazione_Storia_List::ToArray() const {
    QList<TPrenotazione_Storia_Item*> out;
    for (const auto& e : FList) out.append(e.get());
    return out;
}

QList<TPrenotazione_Storia_Item*> TPrenotazione_Storia_List::ToSortedArray() const {
    QList<TPrenotazione_Storia_Item*> out = ToArray();
    SortByTime(out, &TPrenotazione_Storia_Item::CreateDateTimeUTC);
    return out;
}

QList<TPrenotazione_Storia_Item*> TPrenotazione_Storia_List::ToSortedArray_DataOra() const {
    QList<TPrenotazione_Storia_Item*> out = ToArray();
    SortByTime(out, &TPrenotazione_Storia_Item::DataOra);
    return out;
}

// The order of insertion matters only among events with the same UTC time: the stable sort keeps
// it, so two such events held in opposite order can make the histories differ. ASB is appended to
// and never emptied here.
bool TPrenotazione_Storia_List::UgualeA(const TPrenotazione_Storia_List* AOther, QString* ASB) const {
    auto line = [ASB](const QString& a_text) {
        if (ASB) *ASB += a_text + QLatin1Char('\n');
    };
    if (!AOther) {
        line(u"HistoryEvents: Non \u00e8 possibile comparare perch\u00e9 argomento assente."_s);
        return false;
    }
    // Besides being a quick answer, this makes every index of a valid in b in the loop below.
    if (Count() != AOther->Count()) {
        line(u"HistoryEvents: Diverso (Numero di elementi diverso."_s);
        line(Format(u"  HistoryEvents.Count A: %d, B: %d."_s, {Count(), AOther->Count()}));
        return false;
    }
    const QList<TPrenotazione_Storia_Item*> a = ToSortedArray();
    const QList<TPrenotazione_Storia_Item*> b = AOther->ToSortedArray();
    bool equal = true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!a[i] || !b[i]) throw Exception(ErrorMessageText());
        // The loop goes on after a difference, so ASB gets every pair that differs, not just the
        // first.
        if (a[i]->UgualeA(b[i])) continue;
        equal = false;
        line(Format(u"HistoryEvents: Diverso (Elemento indice %d diverso."_s, {int(i)}));
        line(Format(u"  HistoryEventsA[%d]: %s."_s, {int(i), a[i]->GetDebugDisplayTextOneLine()}));
        line(Format(u"  HistoryEventsB[%d]: %s."_s, {int(i), b[i]->GetDebugDisplayTextOneLine()}));
    }
    return equal;
}

// -------------------------------------------------------------------------------------------------
// TBooking_PSS_Info_Result

void TBooking_PSS_Info_Result::Clear() {
    // FSB is not reset here because GetText_Count empties it at each call.
    PSS_Count_InCorso = PSS_Count_Futuro = PSS_Count_Terminato = PSS_Count_Eliminato = 0;
    PSS_InCorso.clear();
    PSS_Futuro.clear();
    PSS_Terminato.clear();
    PSS_Eliminato.clear();
}

// The count goes up at every call but the number is listed once. Calls for the current state with
// 4, 4 and 7 give a count of 3 and the list 4, 7. States other than the four handled change
// nothing.
void TBooking_PSS_Info_Result::AddTemporalState(TPosizioneNellaPO_StatoTemporale_Enum APSS_TemporalState,
                                                int32_t APSS_Num) {
    using E = TPosizioneNellaPO_StatoTemporale_Enum;
    QList<int32_t>* list = nullptr;
    int32_t* count = nullptr;
    switch (APSS_TemporalState) {
        case E::pss_st_InCorso:
            list = &PSS_InCorso;
            count = &PSS_Count_InCorso;
            break;
        case E::pss_st_Futuro:
            list = &PSS_Futuro;
            count = &PSS_Count_Futuro;
            break;
        case E::pss_st_Terminato:
            list = &PSS_Terminato;
            count = &PSS_Count_Terminato;
            break;
        case E::pss_st_Eliminato:
            list = &PSS_Eliminato;
            count = &PSS_Count_Eliminato;
            break;
        default:
            return;
    }
    ++*count;
    if (!list->contains(APSS_Num)) list->append(APSS_Num);
}

namespace {

// Up to two numbers give the resolved code with its dates; three or more give the short label
// without dates. The choice rests on the size of a_nums, so it holds even if some spots are then
// skipped because they aren't found or have no label. a_booking must not be null.
QString ElencoPosti(const TPrenotazione* a_booking, const QList<int32_t>& a_nums) {
    QStringList labels;
    for (const int32_t num : a_nums) {
        const TPosizioneSullaSpiaggia* pss = a_booking->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(num);
        if (!pss) continue;
        TIconeArea_Insieme_Enum insieme = 0;
        QString label = a_nums.size() > 2 ? SpotId_ToLabelKindShort(pss->CellaId, insieme)
                                          : SpotId_ResolveCode(pss->CellaId, insieme);
        if (label.isEmpty()) continue;
        if (a_nums.size() <= 2) {
            // Compares days without the time. From 1/7 to 5/7 gives both dates, while a stay
            // within one day gives that day once, with the weekday.
            if (DateTimeCore::DateOf(pss->DataDa) != DateTimeCore::DateOf(pss->DataA))
                label += u" ("_s + FormatDateTime(u"d/m"_s, pss->DataDa) + u" - "_s +
                         FormatDateTime(u"d/m"_s, pss->DataA) + u")"_s;
            else
                label += u" ("_s + FormatDateTime(u"ddd d/m"_s, pss->DataDa) + u")"_s;
        }
        labels.append(label);
    }
    return labels.join(u", "_s);
}

}  // namespace

// Spots are named only when a booking is given and the count is at most 3; with 4 or more only the
// number is shown. The limit looks at the count, not at the list, which may be shorter.
QString TBooking_PSS_Info_Result::GetText_Count(const TPrenotazione* ABooking) {
    FSB.clear();
    if (PSS_Count_InCorso > 0) {
        if (ABooking && PSS_Count_InCorso <= 3)
            FSB += Format(u"%d in corso: "_s, {PSS_Count_InCorso}) + ElencoPosti(ABooking, PSS_InCorso);
        else
            FSB += Format(u"%d in corso"_s, {PSS_Count_InCorso});
    }
    if (PSS_Count_Futuro > 0) {
        // The line break goes only between the two parts, so a text with future spots alone
        // doesn't start with an empty line.
        if (!FSB.isEmpty()) FSB += QLatin1Char('\n');
        if (ABooking && PSS_Count_Futuro <= 3)
            FSB += Format(u"%d in futuro: "_s, {PSS_Count_Futuro}) + ElencoPosti(ABooking, PSS_Futuro);
        else
            FSB += Format(u"%d in futuro"_s, {PSS_Count_Futuro});
    }
    return FSB;
}
