/*
 * Keeps the booking ids of each spot by whole day and answers which bookings touch a spot. The
 * outer Add finds or makes the object of the spot and hands the entry on to that object's own Add,
 * which files it under the day number. Reading by spot, Flatten and the two Compare methods walk
 * the same two levels of hash. Repeats are dropped as entries come in, so the readers can rely on
 * day lists without doubles.
 */
#include "Modelli/Occupazione/TCellaId_BookingList_Unit.h"

#include <cmath>

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString TCellaId_BookingList_kTag = u"[BookingList_DictSpotIdBookingList] "_s;
void Linea(QString& a_sb, const QString& a_text) { a_sb += TCellaId_BookingList_kTag + a_text + QLatin1Char('\n'); }
}  // namespace

void TBookingList_forDictCellaIdBookingList::Add(TDateTime ADate, const QString& ABookingId) {
    // The time of day is cut off, so 45000.25 and 45000.75 both land under key 45000; a new day
    // starts with the empty list that operator[] makes.
    QStringList& ids = FDict_Date_Bookings[int32_t(std::trunc(ADate))];
    if (!ids.contains(ABookingId, Qt::CaseInsensitive)) ids.append(ABookingId);
}

QStringList TBookingList_forDictCellaIdBookingList::GetBookingIds() const {
    QStringList out;
    // A booking filed under several days is reported once, since out is searched before each
    // append; the days come in hash order, not by date.
    for (const QStringList& ids : FDict_Date_Bookings)
        for (const QString& id : ids)
            if (!out.contains(id, Qt::CaseInsensitive)) out.append(id);
    return out;
}

void TBookingList_forDictCellaIdBookingList::FlattenTo(QList<TCellId_Date_BookingId_Record>& AList) const {
    for (auto it = FDict_Date_Bookings.cbegin(); it != FDict_Date_Bookings.cend(); ++it)
        for (const QString& id : it.value()) AList.append({FCellId, TDateTime(it.key()), id});
}

bool TBookingList_forDictCellaIdBookingList::Compare(TBookingList_forDictCellaIdBookingList* AOther, QString& ASB) {
    if (!AOther) {
        Linea(ASB, u"Other is null."_s);
        return false;
    }
    if (FCellId != AOther->FCellId) {
        Linea(ASB, u"SpotId."_s);
        return false;
    }
    if (FDict_Date_Bookings.size() != AOther->FDict_Date_Bookings.size()) {
        Linea(ASB, u"Dict.Count."_s);
        return false;
    }
    bool ok = true;
    // With equal day counts, finding each day of this side in the other proves that both hold the
    // same days.
    for (auto it = FDict_Date_Bookings.begin(); it != FDict_Date_Bookings.end(); ++it) {
        const auto jt = AOther->FDict_Date_Bookings.find(it.key());
        if (jt == AOther->FDict_Date_Bookings.end()) {
            Linea(ASB, u"Dict.Key is missing."_s);
            ok = false;
            continue;
        }
        QStringList& a = it.value();
        QStringList& b = jt.value();
        if (a.size() != b.size()) {
            Linea(ASB, u"Dict.List count."_s);
            ok = false;
            continue;
        }
        // Sorting fixes the order in which differing ids are reported; the test itself does not
        // depend on it.
        a.sort();
        b.sort();
        // Both lists have the same length and no repeats ignoring case, so looking one way is
        // enough: A1, b2 matches a1, B2.
        for (const QString& id : a)
            if (!b.contains(id, Qt::CaseInsensitive)) {
                Linea(ASB, u"Dict.List "_s + id);
                ok = false;
            }
    }
    return ok;
}

TCellaId_BookingList::TCellaId_BookingList() = default;
TCellaId_BookingList::~TCellaId_BookingList() = default;

void TCellaId_BookingList::Add(const QString& ASpotId, TDateTime ADate, const QString& ABookingId) {
    auto& spot = FDict_CellaId_BookingList[ASpotId];
    // operator[] leaves a null pointer for a new spot, which must be filled before the call below.
    if (!spot) spot = std::make_shared<TBookingList_forDictCellaIdBookingList>(ASpotId);
    spot->Add(ADate, ABookingId);
}

QStringList TCellaId_BookingList::GetBookingIdsForSpotId(const QString& ASpotId) const {
    if (ASpotId.isEmpty()) return {};
    const auto it = FDict_CellaId_BookingList.constFind(ASpotId);
    if (it == FDict_CellaId_BookingList.cend() || !*it) return {};
    return (*it)->GetBookingIds();
}

QList<TCellId_Date_BookingId_Record> TCellaId_BookingList::Flatten() const {
    QList<TCellId_Date_BookingId_Record> out;
    for (const auto& spot : FDict_CellaId_BookingList)
        if (spot) spot->FlattenTo(out);
    return out;
}

bool TCellaId_BookingList::Compare(TCellaId_BookingList* AOther, QString& ASB) {
    if (!AOther) return false;
    bool ok = true;
    for (auto it = FDict_CellaId_BookingList.begin(); it != FDict_CellaId_BookingList.end(); ++it) {
        const auto jt = AOther->FDict_CellaId_BookingList.find(it.key());
        if (jt == AOther->FDict_CellaId_BookingList.end()) {
            ok = false;
            continue;
        }
        // Two null pointers count as equal and one alone as a difference; neither case adds a line
        // to ASB.
        if (!*it || !*jt) {
            if (bool(*it) != bool(*jt)) ok = false;
            continue;
        }
        if (!(*it)->Compare(jt->get(), ASB)) ok = false;
    }
    return ok;
}
