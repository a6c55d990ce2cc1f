/*
 * Carries the guest and free texts of bookings between a line-oriented text section, a list and a
 * process-wide cache. The parser writes a list as a header with the row count plus one row per
 * record, and reads it back. UpdateBookings copies a list's texts into the matching bookings
 * through an index by booking id. The cache keeps its records behind one lock and hands out
 * clones.
 */
#include "Modelli/Prenotazione/BookingTexts_Unit.h"

#include <QIODevice>
#include <QTextStream>

#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesBuilder_Unit.h"
#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesReader_Unit.h"
#include "Modelli/Prenotazione/BookingTextSections_Helper_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;
using H = TBookingTextSections_Helper;

namespace {
const QString kElement = u"bookingTexts"_s;

bool IdOf(const QString& a_text, int64_t& a_id) {
    bool ok = false;
    a_id = a_text.toLongLong(&ok);
    return ok && a_id > 0;
}

// QTextStream::readLine drops CRLF and LF alike and SplitQuoted rejoins lines with LF, so writing
// LF keeps a text the same over a round trip.
QString Lf(const QString& a_text) { return QString(a_text).replace(u"\r\n"_s, u"\n"_s); }
}  // namespace

void TBookingTextsRec::DeepCopy(const TBookingTextsRec* AOther) {
    if (!AOther) {
        Clear();
        return;
    }
    *this = *AOther;
}

std::unique_ptr<TBookingTextsRec> TBookingTextsRec::DeepClone() const { return std::make_unique<TBookingTextsRec>(*this); }

TBookingTexts_List::TBookingTexts_List() = default;
TBookingTexts_List::~TBookingTexts_List() = default;

void TBookingTexts_List::Add(std::unique_ptr<TBookingTextsRec> ARecord) {
    if (ARecord) FList.push_back(std::move(ARecord));
}

// Has to run again after Add, which does not index the new record. The index holds plain pointers
// to records that FList owns. A repeated id throws and leaves the index filled only up to there.
void TBookingTexts_List::CreateDict() {
    if (!FDict) FDict = std::make_unique<QHash<int64_t, TBookingTextsRec*>>();
    FDict->clear();
    for (const auto& r : FList) {
        if (FDict->contains(r->BookingId)) throw Exception(u"Duplicates not allowed"_s);
        FDict->insert(r->BookingId, r.get());
    }
}

TBookingTextsRec* TBookingTexts_List::FindDict(const QString& AIdText) const {
    // CreateDict has to come first; a malformed or non-positive id is merely not found.
    if (!FDict) throw Exception(u"Error Message"_s);
    int64_t id = 0;
    if (!IdOf(AIdText, id)) return nullptr;
    return FDict->value(id, nullptr);
}

void TBookingTexts_List::UpdateBookings(TElencoDi_Prenotazione* ABookings) {
    if (!ABookings) return;
    CreateDict();
    for (const auto& b : ABookings->List()) {
        const TBookingTextsRec* r = FindDict(b->Id);
        if (!r) continue;
        // Empty texts are copied too and overwrite what the booking had; bookings without a record
        // are left alone.
        b->Codice = r->BookingCode;
        b->OspiteNome = r->GuestName;
        b->SetOspiteTelefono(r->GuestTel);
        b->SetOspiteEmail(r->GuestEmail);
        if (b->ClienteNellaPO()) {
            b->ClienteNellaPO()->Targhe = r->CarPlate;
            b->ClienteNellaPO()->DomiciliatoPresso = r->Text1;
        }
    }
}

QString TBookingTexts_List_Parser::List_to_String(const TBookingTexts_List* AList) {
    QString sb;
    List_to_StringBuilder(AList, sb);
    return sb;
}

// Appends to ASB, so sections can follow one another; a null list adds nothing, an empty one a
// header with count 0. Empty texts keep their column: booking 7 with only the code A1 gives
// 7;"A1";;;;;;;
void TBookingTexts_List_Parser::List_to_StringBuilder(const TBookingTexts_List* AList, QString& ASB) {
    if (!AList) return;
    TAttributesBuilder attributes;
    attributes.Add(u"count"_s, QString::number(AList->Count()));
    ASB += u"<"_s + kElement + u" "_s + attributes.ToString() + u">\n"_s;
    for (const auto& r : AList->List()) {
        ASB += QString::number(r->BookingId) + u";"_s + H::QuotedIfNotEmpty(r->BookingCode) + u";"_s +
               H::QuotedIfNotEmpty(r->GuestName) + u";"_s + H::QuotedIfNotEmpty(r->GuestTel) + u";"_s +
               H::QuotedIfNotEmpty(r->GuestEmail) + u";"_s + H::QuotedIfNotEmpty(Lf(r->CarPlate)) + u";"_s +
               H::QuotedIfNotEmpty(Lf(r->Text1)) + u";"_s + H::QuotedIfNotEmpty(Lf(r->Text2)) + u";"_s +
               H::QuotedIfNotEmpty(Lf(r->Text3)) + u"\n"_s;
    }
}

bool TBookingTexts_List_Parser::IsList(const QString& AText) { return AText.startsWith(u"<"_s + kElement); }

// An exception while reading ends in null, with the rows read so far discarded, whereas an empty
// text gives an empty list.
std::unique_ptr<TBookingTexts_List> TBookingTexts_List_Parser::String_to_List(const QString& AText) {
    try {
        QString text = AText;
        QTextStream reader(&text, QIODevice::ReadOnly);
        return StringReader_to_List(reader, QString());
    } catch (...) {
        return nullptr;
    }
}

// False means that the line is no header; a header of another element throws. A missing or
// unreadable count reads as 0.
bool TBookingTexts_List_Parser::ReadHeader(const QString& ALine, int32_t& ACount) {
    ACount = 0;
    if (!ALine.startsWith(u'<')) return false;
    TAttributesReader reader(ALine);
    if (reader.ElementName() != kElement)
        throw Exception(Format(
            u"[BookingTexts] Header parse failed. Expected element name: \"%s\", Actual element name: \"%s\"."_s,
            {kElement, reader.ElementName()}));
    ACount = reader.GetValue_AsInt_orDefault(u"count"_s);
    return true;
}

std::unique_ptr<TBookingTexts_List> TBookingTexts_List_Parser::StringReader_to_List(QTextStream& AReader,
                                                                                    const QString& AHeaderLine) {
    auto list = std::make_unique<TBookingTexts_List>();
    int32_t read = 0;
    int32_t count = 0;
    bool known = false;
    if (!AHeaderLine.isEmpty()) {
        (void)ReadHeader(AHeaderLine, count);
        known = true;
        if (count == 0) return list;
    }
    while (true) {
        if (known && read >= count) break;
        // The next section's header is left unread for its own reader, even when count promised
        // more rows. A "<" that opens a continuation line is not mistaken for it, because
        // SplitQuoted has already consumed that line.
        if (known && H::PeekChar(AReader) == u'<') break;
        if (AReader.atEnd()) break;
        const QString line = AReader.readLine();
        if (line.isEmpty()) break;
        if (!known) {
            known = true;
            if (line.startsWith(u'<')) {
                if (ReadHeader(line, count) && count > 0) continue;
                break;
            }
        }
        ++read;
        const QStringList f = H::SplitQuoted(AReader, line);
        // Eight fields are enough, as the ninth, Text3, is optional.
        H::CheckFieldCount(f, 8, u"BookingTexts"_s);
        auto r = std::make_unique<TBookingTextsRec>();
        r->BookingId = H::ToInt64(f[0]);
        // Same order as the columns in List_to_StringBuilder; both have to change together.
        QString* targets[] = {&r->BookingCode, &r->GuestName, &r->GuestTel, &r->GuestEmail,
                              &r->CarPlate,    &r->Text1,     &r->Text2};
        for (int i = 0; i < 7; ++i)
            if (!f[i + 1].isEmpty()) *targets[i] = H::Unquote(f[i + 1]);
        if (f.size() == 9 && !f[8].isEmpty()) r->Text3 = H::Unquote(f[8]);
        list->Add(std::move(r));
    }
    return list;
}

TBookingTexts_Cache::TBookingTexts_Cache() = default;
TBookingTexts_Cache::~TBookingTexts_Cache() = default;

void TBookingTexts_Cache::Clear() {
    std::lock_guard lock(FLockObj);
    FDict_IdInt_Model.clear();
}

// Takes no lock itself, so the caller has to hold FLockObj.
void TBookingTexts_Cache::InternalAdd(std::unique_ptr<TBookingTextsRec> ARecord) {
    if (!ARecord) return;
    if (FDict_IdInt_Model.contains(ARecord->BookingId)) throw Exception(u"Duplicates not allowed"_s);
    // Read before the move, since the order in which the arguments of insert are evaluated is not
    // fixed.
    const int64_t id = ARecord->BookingId;
    FDict_IdInt_Model.insert(id, std::shared_ptr<TBookingTextsRec>(std::move(ARecord)));
}

void TBookingTexts_Cache::AddBooking_TakeOwnership(std::unique_ptr<TBookingTextsRec> ARecord) {
    std::lock_guard lock(FLockObj);
    InternalAdd(std::move(ARecord));
}

// AList and its records stay with the caller, as clones go in. A null list leaves the cache
// unchanged; a repeated id throws after the old content is gone.
void TBookingTexts_Cache::SetList_TakeOwnership(const TBookingTexts_List* AList) {
    std::lock_guard lock(FLockObj);
    if (!AList) return;
    // Clear locks FLockObj a second time on this thread, so the mutex has to be a recursive one.
    Clear();
    for (const auto& r : AList->List()) InternalAdd(r->DeepClone());
}

void TBookingTexts_Cache::DeleteById(const QString& AIdText) {
    int64_t id = 0;
    if (!IdOf(AIdText, id)) return;
    std::lock_guard lock(FLockObj);
    FDict_IdInt_Model.remove(id);
}

// Clones let the caller use the result without the lock. With only 5 cached, the texts 5, x and 9
// give one record and ANotFoundCount 1, as empty and non-numeric texts are passed over uncounted.
// An id given twice is copied twice, and CreateDict on that list throws.
std::unique_ptr<TBookingTexts_List> TBookingTexts_Cache::Select_Copy(const QStringList& AIds,
                                                                     int32_t& ANotFoundCount) const {
    ANotFoundCount = 0;
    auto list = std::make_unique<TBookingTexts_List>();
    std::lock_guard lock(FLockObj);
    for (const QString& text : AIds) {
        if (text.isEmpty()) continue;
        bool ok = false;
        const int64_t id = text.toLongLong(&ok);
        if (!ok) continue;
        const auto it = FDict_IdInt_Model.constFind(id);
        if (it == FDict_IdInt_Model.constEnd())
            ++ANotFoundCount;
        else
            list->Add(it.value()->DeepClone());
    }
    return list;
}

int TBookingTexts_Cache::Count() const {
    std::lock_guard lock(FLockObj);
    return int(FDict_IdInt_Model.size());
}

TBookingTexts_Cache& BookingTextsCache() {
    // Made at the first call, which C++ guarantees to happen once even with several threads.
    static TBookingTexts_Cache cache;
    return cache;
}
