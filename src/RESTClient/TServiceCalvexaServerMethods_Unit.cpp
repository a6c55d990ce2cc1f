/*
 * Turns typed calls into requests to one interface-based service of the LAN server and its JSON
 * outputs back into texts, Booleans and raw bytes, and builds the data model for the REST client.
 * Construction comes first: it asks the server for its contract and raises when that differs from
 * the expected one, so no object exists for a mismatched server. Afterwards a method packs its
 * arguments in positional order, sends them through Call and converts the outputs by position. The
 * REST client is shared and not safe for several threads at once, so callers hold the server lock
 * around construction and calls alike.
 */
#include "RESTClient/TServiceCalvexaServerMethods_Unit.h"

#include <initializer_list>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Strict conversion of one output to text. A null pointer and a JSON null both become an empty
// QString, so callers cannot tell them from an empty text. Another kind is not converted: an
// output of 5 raises, while "5" is accepted.
QString OutputAsString(const QString& a_method, const TJSONValue* a_value) {
    if (!a_value || a_value->IsNull()) return QString();
    if (!a_value->IsString())
        throw ERESTClientError(Format(u"%s: a text was expected, the server answered %s."_s,
                                      {a_method, a_value->ClassName()}));
    return a_value->Value();
}

// Accepts a JSON true or false, and also the numbers 1 and 0. Unlike OutputAsString it has no
// default for an absent value: a null pointer or JSON null raises, so a missing answer is not
// mistaken for false.
bool OutputAsBoolean(const QString& a_method, const TJSONValue* a_value) {
    if (a_value && a_value->IsBoolean()) return a_value->IsTrue();
    if (a_value && a_value->IsNumber()) {
        int64_t n = 0;
        // The conversion must succeed before n is looked at, since n starts as 0 and would
        // otherwise read as false. A number such as 2 converts but falls through to the exception.
        if (a_value->AsNumber()->TryAsInt64(n) && (n == 0 || n == 1)) return n == 1;
    }
    throw ERESTClientError(Format(u"%s: a Boolean was expected."_s, {a_method}));
}

// The order of the texts is the order of the arguments in the request: Args({u"a"_s, u"b"_s})
// gives ["a","b"]. Callers pass *Args(...) straight into a call; the temporary owner lives until
// that full expression ends, so the reference stays valid while the request runs. Do not keep the
// reference beyond it.
std::unique_ptr<TJSONArray> Args(std::initializer_list<QString> a_texts) {
    auto args = std::make_unique<TJSONArray>();
    for (const QString& t : a_texts) args->Add(t);
    return args;
}

// One record class: its name and its fields as "Name:Type" pairs.
TSQLRecordClassInfo Record(const QString& a_className, std::initializer_list<std::pair<const char16_t*, const char16_t*>> a_fields) {
    TSQLRecordClassInfo info;
    info.ClassName = a_className;
    // The table name is derived rather than listed: "TSQLRecordBooking" gives "Booking", and
    // "TSQLBookingExtension", which lacks the "Record" part, gives "BookingExtension". Renaming a
    // class here therefore renames its table for the client.
    info.SQLTableName = TSQLModel::SQLTableNameOfClassName(a_className);
    // fromUtf16 gets no length, so both texts of a pair must end in a zero character, as u""
    // literals do. The pairs are appended in the order written.
    for (const auto& f : a_fields) info.Fields.append({QString::fromUtf16(f.first), QString::fromUtf16(f.second)});
    return info;
}

// The record classes in model order, starting with TSQLRecordServerInfo at position 0 and
// TSQLRecordBooking at 1. Inserting or moving an entry shifts the positions of those after it.
// Names and types are plain text, so the compiler notices neither a misspelt field nor a wrong
// type.
QList<TSQLRecordClassInfo> ServerRecordClasses() {
    QList<TSQLRecordClassInfo> t;
    t << Record(u"TSQLRecordServerInfo"_s,
                {{u"CreateTime", u"TCreateTime"}, {u"ModTime", u"TModTime"}, {u"UID", u"string"}, {u"Codice", u"string"},
                 {u"Nome", u"string"}, {u"Descrizione", u"string"}, {u"Stato", u"Integer"}, {u"CfgJSON", u"string"},
                 {u"AltroJSON", u"string"}});
    t << Record(u"TSQLRecordBooking"_s,
                {{u"CreateTime", u"TCreateTime"},
                 {u"ModTime", u"TModTime"},
                 {u"DeletedTime", u"Variant"},
                 {u"UID", u"string"},
                 {u"Codice", u"string"},
                 {u"Stato", u"Integer"},
                 {u"RecGruppoUID", u"string"},
                 {u"RecGruppoNum", u"Integer"},
                 {u"OspiteTipo", u"TOspiteTipo"},
                 {u"OspiteNome", u"string"},
                 {u"OspiteTel", u"string"},
                 {u"OspiteEMail", u"string"},
                 {u"OspiteIndirizzo", u"string"},
                 {u"NumAdulti", u"Integer"},
                 {u"NumMinori", u"Integer"},
                 {u"NumBambini", u"Integer"},
                 {u"TotaleGG", u"Integer"},
                 {u"TotaleNotti", u"Integer"},
                 {u"TotalePosti", u"Integer"},
                 {u"ResourceItem", u"TID"},
                 {u"DateTimeStart", u"TTimeLog"},
                 {u"DateTimeEnd", u"TTimeLog"},
                 {u"Description", u"Variant"},
                 {u"CheckIn", u"Boolean"},
                 {u"CheckInDT", u"TTimeLog"},
                 {u"CheckOut", u"Boolean"},
                 {u"CheckOutDT", u"TTimeLog"},
                 {u"ModalitaDiPagamentoDescrizione", u"string"},
                 {u"TotaleAcquisti", u"Currency"},
                 {u"TotalePagato", u"Currency"},
                 {u"TotaleDaPagare", u"Currency"},
                 {u"Pagato", u"Boolean"},
                 {u"PagatoDT", u"TDateTime"},
                 {u"PagatoDescrizione", u"string"},
                 {u"Data", u"TByteDynArray"},
                 {u"DataJson", u"Variant"},
                 {u"Data2Json", u"Variant"}});
    // BookingId is a TID here, but an Int64 in TSQLRecordBookingTexts and a string in
    // TSQLRecordBookingSlotEvent. The declared type belongs to the single class, so do not carry
    // it over from a field of the same name elsewhere.
    t << Record(u"TSQLBookingExtension"_s,
                {{u"CreateTime", u"TCreateTime"}, {u"ModTime", u"TModTime"}, {u"DeletedTime", u"Variant"},
                 {u"BookingId", u"TID"}, {u"BookingState", u"Integer"}, {u"DateTimeStart", u"TTimeLog"},
                 {u"DateTimeEnd", u"TTimeLog"}, {u"Description", u"Variant"}});
    t << Record(u"TSQLRecordDefinizioneProgetto"_s,
                {{u"CreateTime", u"TCreateTime"},   {u"ModTime", u"TModTime"},
                 {u"RecordState", u"Integer"},      {u"UID", u"string"},
                 {u"CreatoDa", u"string"},          {u"CreatoDTUTC", u"TDateTime"},
                 {u"ModificatoUID", u"string"},     {u"ModificatoDa", u"string"},
                 {u"ModificatoDTUTC", u"TDateTime"}, {u"Codice", u"string"},
                 {u"Nome", u"string"},              {u"Descrizione", u"string"},
                 {u"Stato", u"Integer"},            {u"ValidaDescrizione", u"string"},
                 {u"ValidaDa", u"TDateTime"},       {u"ValidaA", u"TDateTime"},
                 {u"AziendaJSON", u"string"},       {u"TopologiaJSON", u"string"},
                 {u"RisorseJSON", u"string"},       {u"StagioniJSON", u"string"},
                 {u"PacchettiJSON", u"string"},     {u"ConvenzioniJSON", u"string"},
                 {u"ListinoJSON", u"string"},       {u"CfgJSON", u"string"},
                 {u"UtentiJSON", u"string"},        {u"CollaboratoriJSON", u"string"},
                 {u"NumeriUtiliJSON", u"string"},   {u"ArticoliJSON", u"string"},
                 {u"MenuJSON", u"string"},          {u"Altro1JSON", u"string"},
                 {u"Altro2JSON", u"string"},        {u"Altro3JSON", u"string"}});
    t << Record(u"TSQLRecordBookingTexts"_s,
                {{u"BookingId", u"Int64"}, {u"BookingCode", u"string"}, {u"GuestName", u"string"},
                 {u"GuestTel", u"string"}, {u"GuestEmail", u"string"}, {u"CarPlate", u"string"},
                 {u"Text1", u"string"}, {u"Text2", u"string"}, {u"Text3", u"string"}, {u"SearchText", u"string"}});
    // DateStart and DateEnd are declared as plain Int64, whereas the DateTimeStart and DateTimeEnd
    // fields of TSQLRecordBooking are TTimeLog. Code that goes by TypeName sees a bare number here
    // and a time stamp there.
    t << Record(u"TSQLRecordBookingSlotEvent"_s,
                {{u"BookingId", u"string"},     {u"SlotId", u"string"},     {u"BookingCode", u"string"},
                 {u"GuestName", u"string"},     {u"GuestTel", u"string"},   {u"GuestEmail", u"string"},
                 {u"GuestRequests", u"string"}, {u"GuestNames", u"string"}, {u"BookingContractKind", u"Integer"},
                 {u"PacketId", u"string"},      {u"PeriodType", u"Integer"}, {u"DateStart", u"Int64"},
                 {u"DateEnd", u"Int64"},        {u"BookingState", u"Integer"}, {u"Flags", u"Integer"},
                 {u"ColorId", u"Integer"},      {u"Payment", u"Integer"},   {u"Adults", u"Integer"},
                 {u"Children", u"Integer"},     {u"Chairs", u"Integer"},    {u"DeckChairs", u"Integer"}});
    t << Record(u"TSQLRecordBookingCodeDefinition"_s, {{u"Name", u"string"}, {u"Data", u"string"}});
    t << Record(u"TSQLRecordBookingCodeRandomCode"_s, {{u"Value", u"string"}});
    t << Record(u"TSQLRecordBookingSpotDisplacementEvent"_s,
                {{u"BookingId", u"Int64"}, {u"DisplacementNumber", u"Integer"}, {u"DisplacementGroup", u"Integer"},
                 {u"State", u"Integer"}, {u"FromBookingSpotNumber", u"Integer"}, {u"FromBookingSpotId", u"string"},
                 {u"FromLastDate", u"Int64"}, {u"ToBookingSpotNumber", u"Integer"}, {u"ToBookingSpotId", u"string"},
                 {u"ToFirstDate", u"Int64"}});
    t << Record(u"TSQLRecordCourseParticipant"_s, {{u"ParticipantId", u"string"}, {u"CourseId", u"string"},
                                                   {u"BookingId", u"string"}, {u"Data", u"string"}});
    t << Record(u"TSQLRecordBookingResourceDateEvent"_s,
                {{u"BookingId", u"Int64"}, {u"SpotId", u"string"}, {u"Date", u"Int64"}, {u"Chairs", u"Integer"},
                 {u"DeckChairs", u"Integer"}, {u"ResourceA", u"Integer"}, {u"ResourceB", u"Integer"},
                 {u"ResourceC", u"Integer"}, {u"ResourceD", u"Integer"}, {u"ResourceE", u"Integer"},
                 {u"ResourceF", u"Integer"}, {u"ResourceG", u"Integer"}, {u"ResourceH", u"Integer"},
                 {u"ResourceI", u"Integer"}});
    t << Record(u"TSQLRecordBookingResourceEvent"_s,
                {{u"BookingId", u"Int64"}, {u"Date", u"Int64"}, {u"SpotId", u"string"},
                 {u"BookingSpotNum", u"Integer"}, {u"ResourceId", u"string"}, {u"BookingResourceNum", u"Integer"}});
    t << Record(u"TSQLRecordCourseSpace"_s, {{u"SpaceId", u"string"}, {u"Name", u"string"}, {u"Deleted", u"Boolean"},
                                             {u"Kind", u"Integer"}, {u"IconId", u"Integer"}, {u"Data", u"string"}});
    t << Record(u"TSQLRecordCourse"_s,
                {{u"CourseId", u"string"}, {u"SpaceId", u"string"}, {u"Name", u"string"}, {u"State", u"Integer"},
                 {u"DateTimeStart", u"Int64"}, {u"DateTimeEnd", u"Int64"}, {u"Data", u"string"}});
    t << Record(u"TSQLRecordBookingCode"_s, {{u"Name", u"string"}, {u"Value", u"Int64"}, {u"ValueDateTime", u"Int64"}});
    // SpaceId is a Variant here, although TSQLRecordCourse and TSQLRecordCourseSpace declare a
    // string under the same name.
    t << Record(u"TSQLRecordCourseSession"_s,
                {{u"SessionId", u"string"}, {u"CourseId", u"string"}, {u"SpaceId", u"Variant"},
                 {u"DateTimeStart", u"Int64"}, {u"DateTimeEnd", u"Int64"}, {u"Data", u"string"}});
    t << Record(u"TSQLRecordRequestsEvent"_s,
                {{u"CreateDateTime", u"Int64"}, {u"CreateUserId", u"Int64"}, {u"RequestKind", u"Integer"},
                 {u"AssignedToUserId", u"Int64"}, {u"ExpectedDateTime", u"Int64"}, {u"Description", u"string"},
                 {u"Comment", u"string"}, {u"BookingId", u"Int64"}, {u"State", u"Integer"},
                 {u"StateDateTime", u"Int64"}, {u"Data", u"Variant"}});
    t << Record(u"TSQLRecordTicketPrintEvent"_s,
                {{u"DateTime", u"Int64"}, {u"EventType", u"Integer"}, {u"TicketId", u"Int64"}});
    t << Record(u"TSQLRecordTicketEvent"_s,
                {{u"DateTime", u"Int64"}, {u"EventType", u"Integer"}, {u"TicketType", u"Integer"},
                 {u"BookingId", u"Int64"}, {u"TotalA", u"Currency"}, {u"TotalB", u"Currency"},
                 {u"TotalC", u"Currency"}, {u"TicketNumber", u"Int64"}, {u"TickedCode", u"string"},
                 {u"TickedSalt", u"string"}, {u"TickedData", u"string"}});
    t << Record(u"TSQLRecordWeatherEvent"_s,
                {{u"DateTime", u"Int64"}, {u"Source", u"Integer"}, {u"ValueA", u"Integer"}, {u"ValueB", u"Integer"},
                 {u"ValueC", u"Integer"}, {u"ValueD", u"Integer"}});
    t << Record(u"TSQLRecordClientDeviceAuth"_s,
                {{u"CreateDt", u"TDateTime"}, {u"AuthCode", u"string"}, {u"AuthCode2", u"string"},
                 {u"Expires", u"Boolean"}, {u"ExpirationDate", u"TDateTime"}, {u"DeviceId", u"string"},
                 {u"DeviceKind", u"Integer"}, {u"DeviceName", u"string"}, {u"DeviceBookingCode", u"string"},
                 {u"DeviceRole", u"Integer"}, {u"DeviceRoleSub", u"Integer"}, {u"Color", u"Int64"},
                 {u"SignatureData", u"string"}, {u"SignatureValue", u"string"}});
    // Close to TSQLRecordClientDeviceAuth but not interchangeable with it: the creation field is
    // CreatedDt instead of CreateDt, and DeviceBookingCode, AuthCode and AuthCode2 are Variant
    // instead of string.
    t << Record(u"TSQLRecordClientDevice"_s,
                {{u"CreatedDt", u"TDateTime"}, {u"LastWriteDt", u"TDateTime"}, {u"DeviceId", u"string"},
                 {u"DeviceKind", u"Integer"}, {u"DeviceName", u"string"}, {u"DeviceBookingCode", u"Variant"},
                 {u"DeviceRole", u"Integer"}, {u"DeviceRoleSub", u"Integer"}, {u"Color", u"Int64"},
                 {u"Data", u"Variant"}, {u"IsEnabled", u"Boolean"}, {u"AuthState", u"Integer"},
                 {u"AuthStateChangedDt", u"TDateTime"}, {u"AuthCode", u"Variant"}, {u"AuthCode2", u"Variant"},
                 {u"SignatureData", u"string"}, {u"SignatureValue", u"string"}});
    return t;
}

}  // namespace

// Builds a fresh model at each call and hands its ownership to the caller, in the form the
// constructor of TSQLRestClientHTTP takes. A root given as "root/" is stored as "root".
std::unique_ptr<TSQLModel> GetServerDataModel(const QString& a_root) {
    return std::make_unique<TSQLModel>(a_root, ServerRecordClasses());
}

TServiceCalvexaServerMethods::TServiceCalvexaServerMethods(std::shared_ptr<TSQLRestClientHTTP> a_client)
    : FClient(std::move(a_client)) {
    // The test looks at FClient because a_client has already been moved from and is empty by now.
    // It must stay ahead of the contract request, which goes through this pointer.
    if (!FClient) throw Exception(u"Argument is null: Client."_s);
    // The contract is fetched as if it were a service method named "_contract_", without
    // arguments. This blocks the calling thread for one HTTP exchange, and an ERESTClientError
    // from it leaves the constructor, so an unreachable server also prevents the object from being
    // made.
    const std::unique_ptr<TJSONArray> outputs = Call(u"_contract_"_s, 1, TJSONArray());
    FContractReceived = OutputAsString(u"_contract_"_s, outputs->Items(0));
    // An exact, case-sensitive comparison. A null answer has become an empty text by now and is
    // compared like any other.
    if (FContractReceived != ContractExpected())
        throw EServiceContractError(Format(u"Service %s: contract \"%s\" expected, the server offers \"%s\"."_s,
                                           {ServiceName(), ContractExpected(), FContractReceived}));
}

TServiceCalvexaServerMethods::~TServiceCalvexaServerMethods() = default;

QString TServiceCalvexaServerMethods::ServiceName() const { return QString::fromUtf16(kServiceName); }
QString TServiceCalvexaServerMethods::ServiceURI() const { return QString::fromUtf16(kServiceURI); }
QString TServiceCalvexaServerMethods::ContractExpected() const { return QString::fromUtf16(kContractExpected); }

// The single way to the server for the methods of this class. a_outputs is a minimum, not an exact
// count: with fewer outputs the client raises ERESTClientError, so callers may index positions 0
// to a_outputs - 1 of the result. The returned array belongs to the caller.
std::unique_ptr<TJSONArray> TServiceCalvexaServerMethods::Call(const QString& a_method, int a_outputs,
                                                               const TJSONArray& a_args) {
    return FClient->CallRemoteService(ServiceURI(), a_method, a_outputs, a_args);
}

// For methods whose only needed output is a text. A null output comes back as an empty text, not
// as an error.
QString TServiceCalvexaServerMethods::CallString(const QString& a_method, const TJSONArray& a_args) {
    const std::unique_ptr<TJSONArray> outputs = Call(a_method, 1, a_args);
    return OutputAsString(a_method, outputs->Items(0));
}

// For methods whose only needed output is a Boolean. False means that the server answered false or
// 0; transport, HTTP and form failures arrive as exceptions instead.
bool TServiceCalvexaServerMethods::CallBoolean(const QString& a_method, const TJSONArray& a_args) {
    const std::unique_ptr<TJSONArray> outputs = Call(a_method, 1, a_args);
    return OutputAsBoolean(a_method, outputs->Items(0));
}

QString TServiceCalvexaServerMethods::GetServerInfo() { return CallString(u"GetServerInfo"_s, TJSONArray()); }

QString TServiceCalvexaServerMethods::GetDbInfo() { return CallString(u"GetDbInfo"_s, TJSONArray()); }

QString TServiceCalvexaServerMethods::GetPOs(const QString& a_filter) {
    return CallString(u"GetPOs"_s, *Args({a_filter}));
}

QString TServiceCalvexaServerMethods::GetPO_ById(const QString& a_poId) {
    return CallString(u"GetPO_ById"_s, *Args({a_poId}));
}

// An exception does not prove that nothing was added: the reply can be lost or late after the
// server has done the work. The client does not repeat the request, so a caller that wants to
// retry should first look at the server's state. The same holds for the other changing calls
// below.
QString TServiceCalvexaServerMethods::AddPO(const QString& a_po) { return CallString(u"AddPO"_s, *Args({a_po})); }

QString TServiceCalvexaServerMethods::UpdatePO(const QString& a_po) {
    return CallString(u"UpdatePO"_s, *Args({a_po}));
}

// Builds its array by hand because Args takes only texts and the counter has to go in as an
// integer: 42 and "x" give [42,"x"], not ["42","x"].
QString TServiceCalvexaServerMethods::GetPOModifiedSince(int32_t a_counter, const QString& a_params) {
    TJSONArray args;
    args.Add(a_counter);
    args.Add(a_params);
    return CallString(u"GetPOModifiedSince"_s, args);
}

bool TServiceCalvexaServerMethods::Booking_DeleteAll() { return CallBoolean(u"Booking_DeleteAll"_s, TJSONArray()); }

bool TServiceCalvexaServerMethods::Project_GetLastModTime(const QString& a_clientUId, const QString& a_projectId,
                                                          QString& a_lastModTime, bool& a_isDefault,
                                                          QString& a_defaultProjectId) {
    const QString method = u"Project_GetLastModTime"_s;
    // The three reference parameters come back as outputs 0 to 2 in declaration order, and the
    // function's own result follows as output 3, hence the four expected outputs.
    const std::unique_ptr<TJSONArray> outputs = Call(method, 4, *Args({a_clientUId, a_projectId}));
    // The caller's variables are written one after the other. If a later output has the wrong
    // kind, the exception leaves the earlier ones already changed, so use them only after a normal
    // return.
    a_lastModTime = OutputAsString(method, outputs->Items(0));
    a_isDefault = OutputAsBoolean(method, outputs->Items(1));
    a_defaultProjectId = OutputAsString(method, outputs->Items(2));
    return OutputAsBoolean(method, outputs->Items(3));
}

// The description stands between the client and the project here, while Project_GetLastModTime
// takes the project second. All three are texts, so the compiler does not notice swapped
// arguments.
bool TServiceCalvexaServerMethods::Project_CreateBackup(const QString& a_clientUId, const QString& a_description,
                                                        const QString& a_projectId) {
    return CallBoolean(u"Project_CreateBackup"_s, *Args({a_clientUId, a_description, a_projectId}));
}

// Expects no outputs and ignores those that come. Failures still raise, so a normal return means
// that the server replied with success.
void TServiceCalvexaServerMethods::SetRawData(const QString& AData) { (void)Call(u"SetRawData"_s, 0, *Args({AData})); }

QString TServiceCalvexaServerMethods::SetRawDataWithResult(const QString& AData) {
    return CallString(u"SetRawDataWithResult"_s, *Args({AData}));
}

// The one method whose output is a JSON object: "Header" is returned as text and "Content" is
// decoded from Base64 to bytes. A null "Content" gives empty bytes rather than an error.
TGetRawDataResult TServiceCalvexaServerMethods::GetRawData(const QString& ARequest) {
    const QString method = u"GetRawData"_s;
    const std::unique_ptr<TJSONArray> outputs = Call(method, 1, *Args({ARequest}));
    // jo points into the array held by outputs, so outputs must stay alive until both members have
    // been read.
    const TJSONObject* jo = outputs->Items(0) ? outputs->Items(0)->AsObject() : nullptr;
    if (!jo) throw ERESTClientError(Format(u"%s: an object was expected."_s, {method}));
    TGetRawDataResult result;
    result.Header = OutputAsString(method, jo->GetValue(u"Header"_s));
    QString content = OutputAsString(method, jo->GetValue(u"Content"_s));
    // Blobs may carry the client's Base64 marker character in front.
    if (content.startsWith(QChar(0xFFF0))) content.remove(0, 1);
    // The marker has to be gone before this step, as it is neither Latin-1 nor Base64: U+FFF0
    // followed by "QUJD" is cut to "QUJD" and decodes to the bytes "ABC". Without
    // AbortOnBase64DecodingErrors Qt would skip invalid characters and return damaged data as a
    // success; with it, even a line break inside the text leads to the exception below.
    const auto decoded =
        QByteArray::fromBase64Encoding(content.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw ERESTClientError(Format(u"%s: \"Content\" is not Base64."_s, {method}));
    result.Content = *decoded;
    return result;
}
