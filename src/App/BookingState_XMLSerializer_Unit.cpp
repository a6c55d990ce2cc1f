/*
 * Writes an occupancy read result as sectioned text and rebuilds a read result from such text.
 * Both directions follow one fixed order: opening tag, optional period lines, spot lookup,
 * optional index and states, spots by dates, closing footer. Reading pulls lines from a single
 * shared line reader, so each section reader must stop exactly after its own footer, and a change
 * to what is written needs the matching change in what is read. The flags in the opening tag say
 * which optional parts follow. State rows name a spot by its lookup number, so the lookup has to
 * be read before either state. A footer repeats its header's id, which exposes a reader that has
 * lost its place.
 */
#include "App/BookingState_XMLSerializer_Unit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesBuilder_Unit.h"
#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesReader_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Occupazione/TCellaId_BookingList_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kErrorMessage = u"Error Message"_s;
// These section names are written as they stand and compared for exact equality when read, so a
// change in case or spacing makes a text unreadable.
const QString kBookingData = u"bookingData"_s;
const QString kLookup = u"Lookup SpotId-Int"_s;
const QString kCellDateBooking = u"cell_date_booking"_s;
const QString kBookingState = u"BookingState"_s;
const QString kManySpots = u"BookingState_ManySpotsByDates"_s;
// The lookup number plus 18 values. A new field means changing this count, ItemRow and ReadItem
// together, since fields are found by position alone.
constexpr int kStateFields = 19;

// Throws on text that does not parse, so a damaged number cannot pass for a zero.
int64_t StrToInt64(const QString& a_text) {
    int64_t v = 0;
    if (!TAttributesReader::TryStrToInt64(a_text, v))
        throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {a_text}));
    return v;
}

int32_t StrToInt(const QString& a_text) {
    // Parsing in 64 bits first lets the range test see the real value: 3000000000 is rejected
    // here, where a direct cast would change it to another number.
    const int64_t v = StrToInt64(a_text);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {a_text}));
    return int32_t(v);
}

// Only the exact text "1" counts as true; an empty or missing attribute reads as false and raises
// no error.
bool Flag(const QString& a_text) { return a_text == u"1"_s; }
QString FlagText(bool a_value) { return a_value ? u"1"_s : u"0"_s; }
// Keeps whole days and drops the time of day: 45000.75 is written as "45000".
QString Day(TDateTime a_date) { return QString::number(int64_t(std::trunc(a_date))); }

// 0 when missing or empty; a present value must be a whole number.
int32_t IntOrZero(const TAttributesReader& a_attributes, const QString& a_name) {
    const QString v = a_attributes.GetValue(a_name);
    return v.isEmpty() ? 0 : StrToInt(v);
}

// The match is exact in both directions. Splitting keeps empty parts, so "a;;b" counts as three
// fields, while a separator left unescaped inside a field raises the count and is caught here.
void CheckFields(const QStringList& a_fields, qsizetype a_expected, const QString& a_section) {
    if (a_fields.size() != a_expected)
        throw Exception(Format(u"[%s] Fields count: %d (%d)."_s,
                               {a_section, int32_t(a_fields.size()), int32_t(a_expected)}));
}

// Compares the ids only; the element name in the footer is not looked at. A line with no id at all
// fails inside ExtractSectionId.
void CheckFooter(const QString& a_footerLine, const QString& a_id) {
    if (TBookingState_XMLSerializer::ExtractSectionId(a_footerLine) != a_id) throw Exception(kErrorMessage);
}

// Serves the error messages only. The two known kinds get fixed names because the text from typeid
// depends on the compiler.
QString ClassNameOf(const TPeriodoDiOsservazione* a_period) {
    if (!a_period) return u"nil"_s;
    if (dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_period)) return u"TPeriodoDiOsservazione_SingoloGiorno"_s;
    if (dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(a_period)) return u"TPeriodoDiOsservazione_PiuGiorni"_s;
    return QString::fromLatin1(typeid(*a_period).name());
}

// ---- writing

class TWriter {
public:
    QString Out;

    // The counter is raised before use, so the first id is "000000000001". The padding to 12
    // characters is required: ExtractSectionId refuses another length. An int has at most 10
    // digits, so the width always holds.
    QString NewId() { return QString::number(++FSeq).rightJustified(12, u'0'); }
    void Tag(const QString& a_element, const TAttributesBuilder& a_attributes) {
        Out += u"<"_s + a_element + u" "_s + a_attributes.ToString() + u">\n"_s;
    }
    // The footer carries its id in the same attribute form as a header, so the same attribute
    // search reads both.
    void Footer(const QString& a_element, const QString& a_id) {
        Out += u"</"_s + a_element + u" id=\""_s + a_id + u"\">\n"_s;
    }
    // The text must hold no raw line break, or the reader would see two rows; callers escape text
    // fields before they get here.
    void Line(const QString& a_line) { Out += a_line + u"\n"_s; }

private:
    int FSeq = 0;
};

// The attributes chosen here tell the reader which kind to rebuild: periodMode marks a single day,
// periodEnd a span. A null period or another kind adds nothing, which ReadPeriodAttributes turns
// back into null.
void AddPeriod(TAttributesBuilder& a_attributes, const TPeriodoDiOsservazione* a_period) {
    if (auto* day = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_period)) {
        a_attributes.Add(u"periodStart"_s, Day(day->Data()));
        a_attributes.Add(u"periodMode"_s, QString::number(int(day->Porzione())));
    } else if (auto* span = dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(a_period)) {
        a_attributes.Add(u"periodStart"_s, Day(span->DataDa()));
        a_attributes.Add(u"periodEnd"_s, Day(span->DataA()));
    }
}

// The items of an occupancy in a stable order.
std::vector<const TCellaStatoPO_Item*> ItemsOf(const TStatoOccupazioneCelle_Abstract* a_state,
                                               const QHash<QString, std::shared_ptr<TCellaStatoPO_Item>>* a_dayItems) {
    // The pointers are borrowed from the state, so the state must outlive this vector and must not
    // drop items meanwhile.
    std::vector<const TCellaStatoPO_Item*> out;
    if (auto* many = dynamic_cast<const TStatoOccupazioneCelle_PiuGiorni*>(a_state)) {
        // The list's own order is kept, so no sorting is needed for this kind.
        for (const auto& item : many->List()) out.push_back(item.get());
    } else if (a_dayItems) {
        for (const auto& item : *a_dayItems) out.push_back(item.get());
        // A QHash has no dependable iteration order. Sorting by CellaId makes equal states give
        // equal text and equal spot numbers.
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->CellaId < b->CellaId; });
    }
    return out;
}

// The position of each value is the contract with ReadItem: 0 is the lookup number, 4 to 7 are the
// flags, and the rest are counts. All of them are digits, so nothing in this row needs escaping.
QString ItemRow(const TCellaStatoPO_Item& i, int32_t a_number) {
    const QStringList f = {QString::number(a_number),
                           QString::number(i.NumeroDiPrenotazioniNelPeriodo),
                           QString::number(i.NumeroDiOccupazioniNelPeriodo),
                           QString::number(i.NumeroDiPrenotazioniDaConfermareNelPeriodo),
                           FlagText(i.Occupata_Mattina),
                           FlagText(i.Occupata_Pomeriggio),
                           FlagText(i.Prenotata_Mattina),
                           FlagText(i.Prenotata_Pomeriggio),
                           QString::number(i.NumeroDiPO_Pagate),
                           QString::number(i.NumeroDiPO_NonPagate),
                           QString::number(i.NumeroDiAdulti),
                           QString::number(i.NumeroDiMinori),
                           QString::number(i.NumeroSegnalati),
                           QString::number(i.NumeroDiArrivi),
                           QString::number(i.NumeroDiArrivi_SenzaIngresso),
                           QString::number(i.NumeroDiPartenze),
                           QString::number(i.PO_MaxGG_GG),
                           QString::number(i.Sedie_Count_Occupate),
                           QString::number(i.Sdraio_Count_Occupate)};
    return f.join(u';');
}
}  // namespace

// ---- lines

bool TBookingStateLineReader::ReadLine(QString& ALine) {
    ALine.clear();
    // A break at the very end opens no further line: "a\n" yields "a" and then false. An empty
    // line in the middle is still returned, with the result true.
    if (FPos >= FText.size()) return false;
    qsizetype end = FPos;
    while (end < FText.size() && FText[end] != u'\r' && FText[end] != u'\n') ++end;
    ALine = FText.mid(FPos, end - FPos);
    FPos = end;
    if (FPos < FText.size()) {
        // CR LF is one break: the CR is stepped over here and the LF by the increment below. In
        // "a\r\nb" the position goes from 1 to 3; without this step an empty line would appear
        // between the two.
        if (FText[FPos] == u'\r' && FPos + 1 < FText.size() && FText[FPos + 1] == u'\n') ++FPos;
        ++FPos;
    }
    return true;
}

QString TBookingStateLineReader::NextLine() {
    QString line;
    // A text cut short ends in an exception here, so the section readers need no end-of-text
    // checks of their own.
    if (!ReadLine(line)) throw Exception(kErrorMessage);
    return line;
}

// ---- escaping

QString TBookingState_XMLSerializer::EscapeField(const QString& AText) {
    // The input is scanned once and the output is never scanned again. "A;1" becomes
    // "A{&semicolon}1". A literal "{&cr}" becomes "{&brace}&cr}", which keeps it apart from an
    // escaped CR. A "{" without a following "&" stays as it is.
    QString out;
    out.reserve(AText.size());
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText[i];
        if (c == u';')
            out += u"{&semicolon}"_s;
        else if (c == u'\r')
            out += u"{&cr}"_s;
        else if (c == u'\n')
            out += u"{&newline}"_s;
        else if (c == u'{' && i + 1 < AText.size() && AText[i + 1] == u'&')
            out += u"{&brace}"_s;
        else
            out += c;
    }
    return out;
}

QString TBookingState_XMLSerializer::UnescapeField(const QString& AText) {
    // Each entity begins with these two characters, so a text without them has nothing to replace.
    if (!AText.contains(u"{&"_s)) return AText;
    static const std::pair<QString, QString> kEntities[] = {
        {u"{&semicolon}"_s, u";"_s}, {u"{&cr}"_s, u"\r"_s}, {u"{&newline}"_s, u"\n"_s}, {u"{&brace}"_s, u"{"_s}};
    QString out;
    out.reserve(AText.size());
    // The loop has no increment of its own because a step is either the length of an entity or one
    // character.
    for (qsizetype i = 0; i < AText.size();) {
        bool done = false;
        if (AText[i] == u'{')
            for (const auto& [entity, value] : kEntities)
                if (QStringView(AText).mid(i).startsWith(entity)) {
                    // The replacement goes straight to the output and is not examined again. That
                    // is why "{&brace}&cr}" comes back as the literal "{&cr}"; a chain of
                    // whole-text replacements could turn it into a CR.
                    out += value;
                    i += entity.size();
                    done = true;
                    break;
                }
        // An unknown entity such as "{&x}" is no error and is copied character by character.
        if (!done) out += AText[i++];
    }
    return out;
}

// ---- search reading

QString TBookingState_XMLSerializer::ExtractAttributeValue(const QString& ALine, const QString& AName) {
    // A plain, case-sensitive text search in which the first match in the line wins. A missing
    // name and an unclosed quote both give an empty string, so callers cannot tell them from an
    // empty value.
    const QString key = AName + u"=\""_s;
    const qsizetype at = ALine.indexOf(key);
    if (at < 0) return QString();
    const qsizetype from = at + key.size();
    const qsizetype to = ALine.indexOf(u'"', from);
    if (to < 0) return QString();
    return ALine.mid(from, to - from);
}

QString TBookingState_XMLSerializer::ExtractSectionType(const QString& ALine) {
    return ExtractAttributeValue(ALine, u"type"_s);
}

QString TBookingState_XMLSerializer::ExtractSectionId(const QString& ALine) {
    const QString id = ExtractAttributeValue(ALine, u"id"_s);
    // The length is the one NewId writes. A missing id arrives here empty and is refused by the
    // same test, which is how an ordinary row read in place of a footer is noticed.
    if (id.size() != 12) throw Exception(kErrorMessage);
    return id;
}

// ---- reading

std::unique_ptr<TSectionStart> TBookingState_XMLSerializer::ReadSectionStart(const QString& ALine) {
    // Only takes the attributes apart; the caller checks the section name. The four Read flags
    // decide which lines the caller goes on to consume.
    const TAttributesReader a(ALine);
    auto out = std::make_unique<TSectionStart>();
    out->FSectionName = a.GetValue(u"type"_s);
    out->FSectionId = a.GetValue(u"id"_s);
    // This attribute is spelled "true" or "false", unlike the other flags of the line, which are
    // "1" or "0".
    out->LetturaOK = a.GetValue(u"valid"_s) == u"true"_s;
    out->LastWriteTime = StrToInt64(a.GetValue(u"lastWriteTime"_s));
    out->RequestToken = UnescapeField(a.GetValue(u"requestToken"_s));
    out->ReadDbPeriod = Flag(a.GetValue(u"periodExists"_s));
    out->ReadObservationPeriod = Flag(a.GetValue(u"observationPeriodExists"_s));
    out->ReadDbState = Flag(a.GetValue(u"stateExists"_s));
    out->ReadObservationState = Flag(a.GetValue(u"observationStateExists"_s));
    return out;
}

// Gives null when there is no start, a single day when a mode is present, and otherwise a span,
// for which the end is required. If both mode and end are present, the mode wins and the end is
// not read.
std::unique_ptr<TPeriodoDiOsservazione> TBookingState_XMLSerializer::ReadPeriodAttributes(const TAttributesReader& AAttributes) {
    const QString start = AAttributes.GetValue(u"periodStart"_s);
    if (start.isEmpty()) return nullptr;
    const TDateTime first = TDateTime(StrToInt(start));
    const QString mode = AAttributes.GetValue(u"periodMode"_s);
    if (!mode.isEmpty()) {
        const int32_t m = StrToInt(mode);
        // The range is tested before the cast, because a cast would accept a number outside it and
        // yield a value that names no enumerator.
        if (m < 0 || m > int32_t(TSingoloGiorno_Porzione_Enum::Stagionale)) throw Exception(kErrorMessage);
        return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(first, TSingoloGiorno_Porzione_Enum(m));
    }
    const QString end = AAttributes.GetValue(u"periodEnd"_s);
    if (end.isEmpty()) throw Exception(kErrorMessage);
    return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(first, true, TDateTime(StrToInt(end)), true);
}

std::unique_ptr<TPeriodoDiOsservazione> TBookingState_XMLSerializer::ReadPeriodLine(const QString& ALine) {
    return ReadPeriodAttributes(TAttributesReader(ALine));
}

std::unique_ptr<TPeriodoDiOsservazione> TBookingState_XMLSerializer::ReadPeriodObservationLine(const QString& ALine) {
    return ReadPeriodAttributes(TAttributesReader(ALine));
}

// Rows are "spot;number", but the result is keyed by number, since state rows carry only that:
// "A1;3" is stored as 3 giving "A1". The reader must stand on the section's header line.
QHash<int32_t, QString> TBookingState_XMLSerializer::ReadLookupSection(TBookingStateLineReader& AReader,
                                                                       const QString& AExpectedType) {
    const QString header = AReader.NextLine();
    const QString type = ExtractSectionType(header);
    const QString id = ExtractSectionId(header);
    if (type != AExpectedType) throw Exception(Format(u"\"%s\" \"%s\""_s, {type, AExpectedType}));
    QHash<int32_t, QString> out;
    // The count alone decides where the rows end. If it is too high, the footer is read as a row
    // and fails the field check; if too low, a row is read as the footer and fails for want of an
    // id.
    const int32_t n = StrToInt(AReader.NextLine());
    for (int32_t i = 0; i < n; ++i) {
        // Split first, unescape afterwards: a ";" inside an id is still "{&semicolon}" at this
        // point. In the other order such an id would break into extra fields.
        const QStringList f = AReader.NextLine().split(u';');
        CheckFields(f, 2, AExpectedType);
        const int32_t number = StrToInt(f[1]);
        // Inserting would silently replace the earlier spot, and the state rows with this number
        // would then be credited to the wrong one.
        if (out.contains(number)) throw Exception(Format(u"[%s] Number %d twice."_s, {AExpectedType, number}));
        out.insert(number, UnescapeField(f[0]));
    }
    CheckFooter(AReader.NextLine(), id);
    return out;
}

// Rows are "spot;day;booking", for example "A1;45000;B7". The spot is written out here, not given
// by number, so this section does not depend on the lookup.
std::unique_ptr<TCellaId_BookingList> TBookingState_XMLSerializer::ReadCellDateBookingSection(
    TBookingStateLineReader& AReader, const QString& AExpectedType) {
    const QString header = AReader.NextLine();
    const QString type = ExtractSectionType(header);
    const QString id = ExtractSectionId(header);
    if (type != AExpectedType) throw Exception(Format(u"\"%s\" \"%s\""_s, {type, AExpectedType}));
    auto out = std::make_unique<TCellaId_BookingList>();
    const int32_t n = StrToInt(AReader.NextLine());
    for (int32_t i = 0; i < n; ++i) {
        const QStringList f = AReader.NextLine().split(u';');
        CheckFields(f, 3, AExpectedType);
        out->Add(UnescapeField(f[0]), TDateTime(StrToInt(f[1])), UnescapeField(f[2]));
    }
    CheckFooter(AReader.NextLine(), id);
    return out;
}

// The inverse of ItemRow, matching fields by position. On an exception the item may be partly
// filled, so a caller should discard it.
void TBookingState_XMLSerializer::ReadItem(const QString& ALine, const QHash<int32_t, QString>& ALookup,
                                           TCellaStatoPO_Item& AItem) {
    const QStringList f = ALine.split(u';');
    if (f.size() != kStateFields)
        throw Exception(Format(u"ReadItem() Fields count: %d (%d)."_s, {int32_t(f.size()), int32_t(kStateFields)}));
    const int32_t number = StrToInt(f[0]);
    const auto found = ALookup.constFind(number);
    // An unknown number is an error, because a default lookup would give an item with an empty
    // spot id.
    if (found == ALookup.constEnd())
        throw Exception(Format(u"Restore state failed. Id: %d, Keys.Count: %d"_s, {number, int32_t(ALookup.size())}));
    AItem.CellaId = found.value();
    // An empty field leaves the item's existing value in place; any other text must be a whole
    // number that fits in 32 bits.
    auto num = [&](int a_index, int32_t& a_field) {
        if (!f[a_index].isEmpty()) a_field = StrToInt(f[a_index]);
    };
    num(1, AItem.NumeroDiPrenotazioniNelPeriodo);
    num(2, AItem.NumeroDiOccupazioniNelPeriodo);
    num(3, AItem.NumeroDiPrenotazioniDaConfermareNelPeriodo);
    // Unlike the counts, the flags are always overwritten, so an empty field sets false.
    AItem.Occupata_Mattina = Flag(f[4]);
    AItem.Occupata_Pomeriggio = Flag(f[5]);
    AItem.Prenotata_Mattina = Flag(f[6]);
    AItem.Prenotata_Pomeriggio = Flag(f[7]);
    num(8, AItem.NumeroDiPO_Pagate);
    num(9, AItem.NumeroDiPO_NonPagate);
    num(10, AItem.NumeroDiAdulti);
    num(11, AItem.NumeroDiMinori);
    num(12, AItem.NumeroSegnalati);
    num(13, AItem.NumeroDiArrivi);
    num(14, AItem.NumeroDiArrivi_SenzaIngresso);
    num(15, AItem.NumeroDiPartenze);
    num(16, AItem.PO_MaxGG_GG);
    num(17, AItem.Sedie_Count_Occupate);
    num(18, AItem.Sdraio_Count_Occupate);
}

std::unique_ptr<TStatoOccupazioneCelle_Abstract> TBookingState_XMLSerializer::DeserializeBookingState(
    TBookingStateLineReader& AReader, const QHash<int32_t, QString>& ALookup) {
    const TAttributesReader a(AReader.NextLine());
    const QString type = a.GetValue(u"type"_s);
    if (type != kBookingState)
        throw Exception(Format(u"[DeserializeBookingState].ReadHeder() SectionName: \"%s\", ExpectedSectionName: \"%s\"."_s,
                               {type, kBookingState}));
    const QString id = a.GetValue(u"id"_s);
    // A missing stateType reads as 0, which matches neither kind below and ends in the ClassType
    // exception.
    const int32_t stateType = IntOrZero(a, u"stateType"_s);
    std::unique_ptr<TPeriodoDiOsservazione> period = ReadPeriodAttributes(a);
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> out;
    // Exactly one of these two is set once the branches are passed. They are typed views of the
    // object owned by out, used to fill it without casting again for each row.
    TStatoOccupazioneCelle_GiornoOPorzione* oneDay = nullptr;
    TStatoOccupazioneCelle_PiuGiorni* manyDays = nullptr;
    if (stateType == 1) {
        // The cast gives null both for a span and for a missing period, so either one is refused
        // for state type 1.
        auto* day = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(period.get());
        if (!day) throw Exception(Format(u"[DeserializeBookingState] Period.ClassName: \"%s\"."_s, {ClassNameOf(period.get())}));
        auto o = std::make_unique<TStatoOccupazioneCelle_GiornoOPorzione>(day, nullptr, 0, QString());
        oneDay = o.get();
        out = std::move(o);
    } else if (stateType == 2) {
        // Both kinds are made from a period: a section without one cannot be rebuilt.
        if (!period) throw Exception(Format(u"[DeserializeBookingState] Period.ClassName: \"%s\"."_s, {ClassNameOf(nullptr)}));
        auto o = std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(period.get(), nullptr, 0, QString());
        manyDays = o.get();
        out = std::move(o);
    } else {
        throw Exception(Format(u"[DeserializeBookingState] ClassType: %d."_s, {stateType}));
    }
    // The period was needed only to construct the state; from here on no code in this method may
    // use it.
    period.reset();
    const int32_t n = StrToInt(AReader.NextLine());
    for (int32_t i = 0; i < n; ++i) {
        auto item = std::make_unique<TCellaStatoPO_Item>();
        ReadItem(AReader.NextLine(), ALookup, *item);
        // Duplicates are sought before the insertion, as inserting into the hash would replace the
        // first item without a sign.
        const bool twice = oneDay ? oneDay->FDictSpotIDSpotStateItem.contains(item->CellaId)
                                  : manyDays->GetStatoCella(item->CellaId) != nullptr;
        if (twice) throw Exception(Format(u"[DeserializeBookingState] Spot \"%s\" twice."_s, {item->CellaId}));
        if (oneDay) {
            // The key is copied before the item is moved. Argument evaluation order is not fixed,
            // so reading item->CellaId within the insert call could touch a pointer already
            // emptied.
            const QString key = item->CellaId;
            oneDay->FDictSpotIDSpotStateItem.insert(key, std::shared_ptr<TCellaStatoPO_Item>(std::move(item)));
        } else {
            manyDays->AggiungiItem(std::move(item));
        }
    }
    // The comparison is spelled out here, not left to CheckFooter, so that the message can show
    // both ids.
    const QString footerId = ExtractSectionId(AReader.NextLine());
    if (footerId != id)
        throw Exception(Format(u"[DeserializeBookingState] SectionID: \"%s\", FooterID: \"%s\"."_s, {id, footerId}));
    return out;
}

std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> TBookingState_XMLSerializer::ReadSpotDatesSection(TBookingStateLineReader& AReader) {
    const TAttributesReader a(AReader.NextLine());
    auto out = std::make_unique<TStatoPO_UnaCella_PiuGiorni>(UnescapeField(a.GetValue(u"spotId"_s)));
    const QString id = a.GetValue(u"id"_s);
    // The four counts come from the header attributes. A missing one reads as 0, but one that is
    // present and not a number throws.
    out->FNumeroDiPO = IntOrZero(a, u"bookingCount"_s);
    out->FSoloMattinaCount = IntOrZero(a, u"bcm"_s);
    out->FSoloPomeriggioCount = IntOrZero(a, u"bce"_s);
    out->FTuttoIlGiornoCount = IntOrZero(a, u"bca"_s);
    if (std::unique_ptr<TPeriodoDiOsservazione> period = ReadPeriodAttributes(a)) {
        out->FPeriodoNellaToolbar = std::move(period);
        // Set only when a period was read; otherwise the constructor's value stays. Relaxed
        // ordering is enough because the object is still held by this function alone.
        out->FGiorniLiberi.store(TStatoPO_UnaCella_PiuGiorni::kSenzaGiorni, std::memory_order_relaxed);
    }
    const int32_t m = StrToInt(AReader.NextLine());
    for (int32_t i = 0; i < m; ++i) {
        const QStringList f = AReader.NextLine().split(u';');
        // A row is day, morning, afternoon, booking id: "45000;1;0;B7" sets FMattina, leaves
        // FPomeriggio false and puts "B7" in FPOId.
        if (f.size() != 4) throw Exception(kErrorMessage);
        TStatoPO_UnaCella_PiuGiorni::TItem item;
        item.FData = TDateTime(StrToInt(f[0]));
        item.FMattina = Flag(f[1]);
        item.FPomeriggio = Flag(f[2]);
        item.FPOId = UnescapeField(f[3]);
        out->Internal_MettiItem(item);
    }
    CheckFooter(AReader.NextLine(), id);
    return out;
}

// The one section that nests others: its count line gives the number of whole spot sections, not
// of rows.
std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> TBookingState_XMLSerializer::ReadBookingStateManySpotsByDates(
    TBookingStateLineReader& AReader) {
    auto out = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    const TAttributesReader a(AReader.NextLine());
    const QString type = a.GetValue(u"type"_s);
    if (type != kManySpots) throw Exception(Format(u"**%s** **%s**"_s, {type, kManySpots}));
    const QString id = a.GetValue(u"id"_s);
    out->FCellaCorrenteId = UnescapeField(a.GetValue(u"selectedSpotId"_s));
    // Without a period in the header, the field keeps what the constructor gave it.
    if (std::unique_ptr<TPeriodoDiOsservazione> period = ReadPeriodAttributes(a)) out->FPeriodoDiOsservazione = std::move(period);
    const int32_t n = StrToInt(AReader.NextLine());
    // Each call consumes one spot section from header to footer, leaving the reader on the next
    // spot's header or on this section's own footer.
    for (int32_t i = 0; i < n; ++i) out->FList.push_back(ReadSpotDatesSection(AReader));
    // Comes after the loop so that the index is built over the complete list.
    out->Internal_IndicizzaCelle();
    CheckFooter(AReader.NextLine(), id);
    return out;
}

// Each section is read into a local owner and the result is assembled only after the closing
// footer has matched, so a failure midway releases everything already read.
std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> TBookingState_XMLSerializer::DeserializeBookingData(
    const QString& AText) {
    TBookingStateLineReader reader(AText);
    std::unique_ptr<TSectionStart> start = ReadSectionStart(reader.NextLine());
    if (start->FSectionName != kBookingData)
        throw Exception(Format(u"\"%s\" \"%s\""_s, {start->FSectionName, kBookingData}));
    // Period lines have no type, id or footer, so the prefix is all that identifies them. The
    // space ending it matters: without it, the prefix for period would also accept a
    // period_observation line.
    auto periodLine = [&](const QString& a_prefix) {
        const QString line = reader.NextLine();
        if (!line.startsWith(a_prefix)) throw Exception(Format(u"\"%s\" \"%s\""_s, {line, a_prefix}));
        return ReadPeriodAttributes(TAttributesReader(line));
    };
    std::unique_ptr<TPeriodoDiOsservazione> dbPeriod, observationPeriod;
    if (start->ReadDbPeriod) dbPeriod = periodLine(u"<period "_s);
    if (start->ReadObservationPeriod) observationPeriod = periodLine(u"<period_observation "_s);
    const QHash<int32_t, QString> lookup = ReadLookupSection(reader, kLookup);
    std::unique_ptr<TCellaId_BookingList> index;
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> dbState, observationState;
    // The index travels with the database state: either both sections are present or neither is.
    if (start->ReadDbState) {
        index = ReadCellDateBookingSection(reader, kCellDateBooking);
        dbState = DeserializeBookingState(reader, lookup);
    }
    if (start->ReadObservationState) observationState = DeserializeBookingState(reader, lookup);
    // This section has no flag in the opening tag and must always be present, if only with a count
    // of 0.
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> many = ReadBookingStateManySpotsByDates(reader);
    if (ExtractSectionId(reader.NextLine()) != start->FSectionId) throw Exception(kErrorMessage);

    // The text carries no bookings, only their latest write time, so the list stays empty and
    // holds just that value.
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->SetModTimeMax(start->LastWriteTime);
    // dbPeriod is lent here and given away in the ImpostaDatiDaSerializzazione call below. The
    // order matters, since after the move dbPeriod.get() would be null.
    auto result = std::make_unique<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(start->LetturaOK, QString(), dbPeriod.get(),
                                                                              std::move(list), nullptr);
    result->Token_ClientRequestRest = start->RequestToken;
    result->DeserializzatoDaCalcoloSulServer = true;
    result->ImpostaDatiDaSerializzazione(std::move(dbPeriod), std::move(observationPeriod), std::move(dbState),
                                         std::move(observationState), std::move(many), std::move(index));
    return result;
}

// ---- writing

QString TBookingState_XMLSerializer::SerializeBookingData(const TLetturaStatoSpiaggiaNelPeriodo_Risultato& AResult) {
    TWriter w;
    const TPeriodoDiOsservazione* dbPeriod = AResult.PeriodoDiOsservazione();
    const TPeriodoDiOsservazione* observationPeriod = AResult.PeriodoDiOsservazioneDisegno();
    // Only the two kinds of period have a written form.
    auto writable = [](const TPeriodoDiOsservazione* p) {
        // A null period fails both casts, so this one test covers a missing period as well.
        return dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(p) ||
               dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(p);
    };
    const TStatoOccupazioneCelle_Abstract* dbState = AResult.StatoOccupazioneCelle();
    const TStatoOccupazioneCelle_Abstract* observationState = AResult.StatoOccupazioneCelle_Disegno();
    // Null for a missing state or one of several days; ItemsOf then either takes the items from
    // the list or returns none.
    auto dayItems = [](const TStatoOccupazioneCelle_Abstract* s) -> const QHash<QString, std::shared_ptr<TCellaStatoPO_Item>>* {
        auto* day = dynamic_cast<const TStatoOccupazioneCelle_GiornoOPorzione*>(s);
        return day ? &day->FDictSpotIDSpotStateItem : nullptr;
    };
    // Items of both states are gathered before anything is written, because the lookup section
    // precedes the states and must already cover the spots of both.
    const auto dbItems = ItemsOf(dbState, dayItems(dbState));
    const auto observationItems = ItemsOf(observationState, dayItems(observationState));

    const QString openId = w.NewId();
    TAttributesBuilder open;
    open.Add(u"type"_s, kBookingData);
    open.Add(u"id"_s, openId);
    open.Add(u"valid"_s, AResult.LetturaOK() ? u"true"_s : u"false"_s);
    open.Add(u"lastWriteTime"_s, QString::number(AResult.ModTimeMax));
    open.Add(u"requestToken"_s, EscapeField(AResult.Token_ClientRequestRest));
    // The flag and the line itself depend on the same writable test. If they disagreed, the reader
    // would take the next line for the wrong thing.
    open.Add(u"periodExists"_s, FlagText(writable(dbPeriod)));
    open.Add(u"observationPeriodExists"_s, FlagText(writable(observationPeriod)));
    open.Add(u"stateExists"_s, FlagText(dbState != nullptr));
    open.Add(u"observationStateExists"_s, FlagText(observationState != nullptr));
    w.Tag(kBookingData, open);
    if (writable(dbPeriod)) {
        TAttributesBuilder p;
        AddPeriod(p, dbPeriod);
        w.Tag(u"period"_s, p);
    }
    if (writable(observationPeriod)) {
        TAttributesBuilder p;
        AddPeriod(p, observationPeriod);
        w.Tag(u"period_observation"_s, p);
    }

    // Spots by number, in the order first met.
    QHash<QString, int32_t> numbers;
    QStringList spots;
    for (const auto* items : {&dbItems, &observationItems})
        for (const TCellaStatoPO_Item* item : *items)
            if (!numbers.contains(item->CellaId)) {
                spots.append(item->CellaId);
                // The size is taken after the append, so numbering starts at 1. A spot in both
                // states keeps its first number: A1, B2 followed by B2, C3 gives A1 = 1, B2 = 2,
                // C3 = 3.
                numbers.insert(item->CellaId, int32_t(spots.size()));
            }
    // Writes header, count, rows and footer in the layout the lookup and index readers expect. The
    // rows must arrive already escaped.
    auto plainSection = [&](const QString& a_type, const QStringList& a_rows) {
        const QString id = w.NewId();
        TAttributesBuilder h;
        h.Add(u"type"_s, a_type);
        h.Add(u"id"_s, id);
        w.Tag(u"section"_s, h);
        w.Line(QString::number(a_rows.size()));
        for (const QString& row : a_rows) w.Line(row);
        w.Footer(u"section"_s, id);
    };
    QStringList lookupRows;
    for (const QString& spot : spots) lookupRows.append(EscapeField(spot) + u";"_s + QString::number(numbers.value(spot)));
    plainSection(kLookup, lookupRows);

    auto stateSection = [&](const TStatoOccupazioneCelle_Abstract* a_state, const std::vector<const TCellaStatoPO_Item*>& a_items) {
        const QString id = w.NewId();
        TAttributesBuilder h;
        h.Add(u"type"_s, kBookingState);
        h.Add(u"id"_s, id);
        // Selects the reader's branch: "1" is rebuilt from a single-day period, "2" from either
        // kind of period.
        h.Add(u"stateType"_s, a_state->GiornoOPorzione() ? u"1"_s : u"2"_s);
        AddPeriod(h, a_state->GetPeriodoDiOsservazione());
        w.Tag(u"state"_s, h);
        w.Line(QString::number(a_items.size()));
        // Every item was numbered above, so the 0 that value() gives for an unknown spot does not
        // occur.
        for (const TCellaStatoPO_Item* item : a_items) w.Line(ItemRow(*item, numbers.value(item->CellaId)));
        w.Footer(u"state"_s, id);
    };
    // Without an index the section is still written, with a count of 0, because the reader expects
    // it whenever stateExists is "1".
    if (dbState) {
        QStringList rows;
        if (const TCellaId_BookingList* index = AResult.ServerSide_Dict_SpotId_Date_BookingId())
            for (const auto& r : index->Flatten())
                rows.append(EscapeField(r.CellId) + u";"_s + Day(r.Date) + u";"_s + EscapeField(r.BookingId));
        plainSection(kCellDateBooking, rows);
        stateSection(dbState, dbItems);
    }
    if (observationState) stateSection(observationState, observationItems);

    const TStatoPO_PiuCelle_UnGiorno* many = AResult.StatoPO_GiorniLiberiPerCiascunaCella();
    // Written even when many is null, with an empty selected spot and a count of 0, as the reader
    // always asks for this section.
    const QString manyId = w.NewId();
    TAttributesBuilder mh;
    mh.Add(u"type"_s, kManySpots);
    mh.Add(u"id"_s, manyId);
    mh.Add(u"selectedSpotId"_s, EscapeField(many ? many->CellaCorrenteId() : QString()));
    if (many) AddPeriod(mh, many->Periodo());
    w.Tag(u"spots"_s, mh);
    const QList<TStatoPO_UnaCella_PiuGiorni*> states = many ? many->ToArray() : QList<TStatoPO_UnaCella_PiuGiorni*>();
    w.Line(QString::number(states.size()));
    for (const TStatoPO_UnaCella_PiuGiorni* s : states) {
        // Each spot takes its own id, while manyId is kept for the outer footer written after the
        // loop.
        const QString id = w.NewId();
        TAttributesBuilder h;
        h.Add(u"type"_s, u"spotDates"_s);
        h.Add(u"id"_s, id);
        h.Add(u"spotId"_s, EscapeField(s->CellaId()));
        h.Add(u"bookingCount"_s, QString::number(s->NumeroDiPO()));
        h.Add(u"bcm"_s, QString::number(s->SoloMattinaCount()));
        h.Add(u"bce"_s, QString::number(s->SoloPomeriggioCount()));
        h.Add(u"bca"_s, QString::number(s->TuttoIlGiornoCount()));
        AddPeriod(h, s->Periodo());
        w.Tag(u"spot"_s, h);
        w.Line(QString::number(s->Items().size()));
        for (const auto& item : s->Items())
            w.Line(Day(item->FData) + u";"_s + FlagText(item->FMattina) + u";"_s + FlagText(item->FPomeriggio) + u";"_s +
                   EscapeField(item->FPOId));
        w.Footer(u"spot"_s, id);
    }
    // Footers close from the inside out, the order in which the reader checks the ids.
    w.Footer(u"spots"_s, manyId);
    w.Footer(kBookingData, openId);
    return w.Out;
}
