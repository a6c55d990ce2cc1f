/*
 * Holds the request for spot-displacement events and carries it to and from JSON. The writer nests
 * the fields under one root name; the reader checks the start of the text for that name, parses it
 * and builds a new request, or returns null with an error message. The observation period is owned
 * by the request and is copied, never shared, on its way in. It travels as its resolved ends, so
 * what the reader rebuilds is a period made from those ends and not the sender's own definition.
 */
#include "RESTClient/InterfaceParameters/Request/ClientRestRequest_BookingSpotDisplacement_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "RESTClient/InterfaceParameters/Request/TPeriodoDiOsservazione_Risolto_JSONReader_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Shared by the writer, the start-of-text test and the reader, so a change here alters what is
// sent and what is accepted together.
const QString kRoot = u"bookingSpotDisplacementEvents"_s;
const QString kPrefix = u"[Spots Displacements Request Deserializer] ERROR! "_s;
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// TPeriodoDiOsservazione, and the unique_ptr member needs the complete type to destroy it.
TClientRestRequest_BookingSpotDisplacement::TClientRestRequest_BookingSpotDisplacement() = default;
TClientRestRequest_BookingSpotDisplacement::~TClientRestRequest_BookingSpotDisplacement() = default;

void TClientRestRequest_BookingSpotDisplacement::Clear() {
    FToken.clear();
    FCmd = TClientRestRequest_BookingSpotDisplacement_Cmd::crr_bsd_cmd_NotSpecified;
    FLastId = 0;
    FSoloSpostamentiNonConclusi = false;
    FBookingIds.clear();
    FObservationPeriod.reset();
}

void TClientRestRequest_BookingSpotDisplacement::DeepCopy(const TClientRestRequest_BookingSpotDisplacement* ASource) {
    // Clearing comes first, so a null source leaves an empty request. The source must be another
    // object, because its fields are read after this call.
    Clear();
    if (!ASource) return;
    FToken = ASource->FToken;
    FCmd = ASource->FCmd;
    FLastId = ASource->FLastId;
    FSoloSpostamentiNonConclusi = ASource->FSoloSpostamentiNonConclusi;
    FBookingIds = ASource->FBookingIds;
    SetObservationPeriod_Copy(ASource->FObservationPeriod.get());
}

std::unique_ptr<TClientRestRequest_BookingSpotDisplacement> TClientRestRequest_BookingSpotDisplacement::DeepClone() const {
    auto clone = std::make_unique<TClientRestRequest_BookingSpotDisplacement>();
    clone->DeepCopy(this);
    return clone;
}

bool TClientRestRequest_BookingSpotDisplacement::UgualeA(const TClientRestRequest_BookingSpotDisplacement* AOther) const {
    if (!AOther) return false;
    if (FToken != AOther->FToken || FCmd != AOther->FCmd || FLastId != AOther->FLastId ||
        FSoloSpostamentiNonConclusi != AOther->FSoloSpostamentiNonConclusi || FBookingIds != AOther->FBookingIds)
        return false;
    // Reached when all the plain fields match. Two missing periods count as equal, one missing
    // period as different; only two present periods are compared by content.
    if (!FObservationPeriod || !AOther->FObservationPeriod) return !FObservationPeriod && !AOther->FObservationPeriod;
    return FObservationPeriod->UgualeA(AOther->FObservationPeriod.get());
}

void TClientRestRequest_BookingSpotDisplacement::SetObservationPeriod_Copy(const TPeriodoDiOsservazione* ASource) {
    // The clone is made before the old period is released, so even the request's own period may be
    // passed in. Null drops the current period.
    FObservationPeriod = ASource ? ASource->DeepClone() : nullptr;
}

// Texts that do not convert, including numbers too large for 64 bits, are skipped without notice:
// "12", "x", "-3" gives 12 and -3. The result can therefore be shorter than FBookingIds, and
// positions in the two lists need not match.
QList<int64_t> TClientRestRequest_BookingSpotDisplacement::GetBookingIds_asInt64() const {
    QList<int64_t> ids;
    for (const QString& text : FBookingIds) {
        bool ok = false;
        const qlonglong v = text.toLongLong(&ok);
        if (ok && !text.isEmpty()) ids.append(v);
    }
    return ids;
}

void TClientRestRequest_BookingSpotDisplacement::GetDates(TDateTime& ADateStart, TDateTime& ADateEnd) const {
    // Both outputs are set before the early returns, so a missing or invalid period never leaves
    // the caller's old values in place.
    ADateStart = 0;
    ADateEnd = 0;
    if (!FObservationPeriod) return;
    const TPeriodoDiOsservazione_Risolvi_Result r = FObservationPeriod->Risolvi();
    if (!r.Valido) return;
    ADateStart = DateTimeCore::DateOf(r.DataOraDa);
    ADateEnd = DateTimeCore::DateOf(r.DataOraA);
}

// --- writer ---

void TClientRestRequest_BookingSpotDisplacement_JSONWriter::WriteToJO(const TClientRestRequest_BookingSpotDisplacement* ASource,
                                                                      TJSONObject* AJO) const {
    if (!ASource || !AJO) return;
    AJO->AddPair(u"token"_s, ASource->FToken);
    // The command goes out as its number, for example 1 for crr_bsd_cmd_Select, and Deserialize
    // casts the number back.
    AJO->AddPair(u"cmdId"_s, int32_t(ASource->FCmd));
    AJO->AddPair(u"lastEventId"_s, ASource->FLastId);
    AddBoolean(AJO, u"onlyOpen"_s, ASource->FSoloSpostamentiNonConclusi);
    AddStringArray(AJO, u"bookingIds"_s, ASource->FBookingIds);
    if (const TPeriodoDiOsservazione* period = ASource->ObservationPeriod()) {
        const TPeriodoDiOsservazione_Risolvi_Result resolved = period->RisolviSenzaModifiche();
        // A period that does not resolve is left out altogether, so the receiver sees the same as
        // for a request without a period.
        if (resolved.Valido) {
            auto jo = std::make_unique<TJSONObject>();
            TPeriodoDiOsservazione_Risolto_JSONWriter().WriteToJO(resolved, jo.get());
            AJO->AddPair(u"observationPeriod"_s, std::move(jo));
        }
    }
}

QString TClientRestRequest_BookingSpotDisplacement_JSONWriter::WriteToText(const TClientRestRequest_BookingSpotDisplacement* ASource) {
    auto inner = std::make_unique<TJSONObject>();
    // With a null source WriteToJO adds nothing, and the text is the root name with an empty
    // object, not an empty string.
    TClientRestRequest_BookingSpotDisplacement_JSONWriter().WriteToJO(ASource, inner.get());
    TJSONObject root;
    root.AddPair(kRoot, std::move(inner));
    return root.ToJSON();
}

// --- reader ---

bool TClientRestRequest_BookingSpotDisplacement_JSONReader::IsRequest(const QString& AText) {
    // A plain comparison of the first characters, made before any parsing. One space after the
    // colon is accepted or none; a leading blank, a line break after the brace or another member
    // placed first makes the text fail.
    return AText.startsWith(u"{\""_s + kRoot + u"\": {"_s) || AText.startsWith(u"{\""_s + kRoot + u"\":{"_s);
}

std::unique_ptr<TClientRestRequest_BookingSpotDisplacement> TClientRestRequest_BookingSpotDisplacement_JSONReader::Deserialize(
    const QString& ARequestText, QString& AErrorMessage) {
    // An empty message goes with a returned request: each path below that returns null sets a
    // text.
    AErrorMessage.clear();
    if (IsEmptyJSONText(ARequestText)) {
        AErrorMessage = kPrefix + u"Request is empty or null."_s;
        return nullptr;
    }
    // The cheap text test runs before the parser, so texts meant for other commands are turned
    // away without being parsed.
    if (!IsRequest(ARequestText)) {
        AErrorMessage = kPrefix + u"Not a valid request."_s;
        return nullptr;
    }
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(ARequestText);
    if (!jv) {
        AErrorMessage = kPrefix + u"Request parse failed."_s;
        return nullptr;
    }
    const TJSONObject* root = jv->AsObject();
    if (!root) {
        AErrorMessage = kPrefix + u"Value class name: \""_s + jv->ClassName() + u"\"."_s;
        return nullptr;
    }
    // If a read throws, the half-filled request is destroyed with its unique_ptr and the caller
    // gets null and the exception text, never a partial request.
    try {
        const TJSONObject* jo = GetObject(root, kRoot);
        if (!jo) jo = root;
        auto request = std::make_unique<TClientRestRequest_BookingSpotDisplacement>();
        request->FToken = ReadString(jo, u"token"_s);
        request->FCmd = TClientRestRequest_BookingSpotDisplacement_Cmd(int32_t(ReadInt64(jo, u"cmdId"_s)));
        request->FLastId = ReadInt64(jo, u"lastEventId"_s);
        request->FSoloSpostamentiNonConclusi = CommandBody_ReadFlag(jo, u"onlyOpen"_s);
        (void)ReadStringArrayIntoList(jo, u"bookingIds"_s, false, request->FBookingIds, Qt::CaseSensitive);
        if (const TJSONObject* period = GetObject(jo, u"observationPeriod"_s)) {
            const std::unique_ptr<TPeriodoDiOsservazione> p =
                TPeriodoDiOsservazione_Risolto_JSONReader::ToPeriod(TPeriodoDiOsservazione_Risolto_JSONReader::ReadFromJO(period));
            // The request keeps its own clone; p is freed at the end of this block. A null p
            // leaves the request without a period.
            request->SetObservationPeriod_Copy(p.get());
        }
        return request;
    } catch (const std::exception& e) {
        AErrorMessage = kPrefix + u"EXCEPTION! "_s + QString::fromUtf8(e.what());
        return nullptr;
    }
}
