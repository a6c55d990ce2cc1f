/*
 * Plays the server side of device authorization on top of a fake LAN server, with faults a test
 * can switch on for each step. Every call to the "request" handler goes through Answer, which
 * decodes the request, counts its step, builds the reply for that step, then applies the fault and
 * signs. Counts and faults are shared between the test and the thread that serves the call, so
 * they are accessed under one mutex. The order around signing matters: some faults must be covered
 * by a valid signature and others must break it.
 */
#include "FakeDeviceAuthServer.h"

#include "Foundation/DateTimeCore_Unit.h"
#include "Model/TClientDeviceAuth_JSON_Unit.h"
#include "Model/TClientGenericRequest_Unit.h"
#include "Model/TGenericRequestDeserializerV1_Unit.h"
#include "Model/TGenericResponseSerializerV1_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Model/TRESTDataFormat_Unit.h"

using namespace Qt::StringLiterals;

namespace calvexa_test {

FakeDeviceAuthServer::FakeDeviceAuthServer(FakeLanServer& a_server, const QString& a_acceptedCode)
    : FServer(a_server), FCode(a_acceptedCode) {
    // The handler captures this object, so it must outlive the calls the server can still make to
    // it.
    FServer.SetHandler(u"request"_s, [this](const FakeLanCall& a_call) { return Answer(a_call); });
}

// A fault stays in force for every later request of that step until another value is set; it is
// not used up by one reply.
void FakeDeviceAuthServer::SetFault(Step a_step, Fault a_fault) {
    std::lock_guard g(FMutex);
    FFaults[int(a_step)] = a_fault;
}

int FakeDeviceAuthServer::CountOf(Step a_step) const {
    std::lock_guard g(FMutex);
    return FCounts[int(a_step)];
}

FakeReply FakeDeviceAuthServer::Answer(const FakeLanCall& a_call) {
    TServerGenericResponse response;
    response.ServerDtUTC = TClock::NowUTC();
    response.ServerDisplayText = u"Fake LAN Server"_s;
    response.ResponseId = TQBX_GUIDHelper::NewGUID_AsString();

    // Data stays null when the request cannot be read, its signature does not hold or its content
    // does not parse. The three cases all end in the same "Richiesta non valida." reply.
    std::unique_ptr<TClientGenericRequest> request = TGenericRequestDeserializerV1().Deserialize(a_call.RequestText());
    QString error;
    std::unique_ptr<TClientRequestData_ClientDeviceAuth> data;
    if (request && request->IsSignatureValid())
        data = TClientRequestData_ClientDeviceAuth_JSONReader::JSONString_to_Model(request->GetData_asPlainText(), error);
    // These defaults hold for a request that fails the check below: it is not counted and no fault
    // is applied to its reply.
    Step step = Step::Start;
    Fault fault = Fault::None;
    // The range check comes before the cast because the step indexes FCounts and FFaults. A signed
    // request with step 4 is therefore not counted and is answered as a Start.
    if (data && data->IsSignatureValid() && data->AuthRequestStep >= 1 && data->AuthRequestStep <= 3) {
        step = Step(data->AuthRequestStep);
        // The lock covers only the count and the copy of the fault, so the reply is built without
        // it and a SetFault made meanwhile affects the next request.
        std::lock_guard g(FMutex);
        ++FCounts[int(step)];
        fault = FFaults[int(step)];
    }
    if (request) response.ResponseTo_RequestId = request->RequestId;

    if (!data || !data->IsSignatureValid()) {
        response.ErrorMessage = u"Richiesta non valida."_s;
    } else if (step == Step::Start) {
        response.ResponseTitle = u"ClientDeviceAuth Start OK"_s;
        // The title is the same whether the code is right or wrong; a wrong code shows in the
        // error text and in the absence of a grant.
        if (data->AuthCode != FCode) {
            response.ErrorMessage = u"Codice di autorizzazione errato."_s;
        } else {
            TServer_ClientDeviceAuth grant;
            grant.FServerRecordPK = 7;
            grant.FServerId = ServerId();
            grant.CreatedDt_SetNowUTC();
            grant.FAuthExpires = true;
            // The grant always expires, and the fault moves its end from after its creation to
            // before it, so it has already expired when the client receives it. It is still
            // correctly signed.
            grant.FAuthExpirationDate = fault == Fault::ExpiredGrant ? grant.FAuthCreatedDt - 1
                                                                      : grant.FAuthCreatedDt + 1;
            grant.FAuthCodeNum = FCode;
            grant.FAuthCodeLong = u"LONG-"_s + FCode;
            grant.FDeviceId = DeviceId();
            grant.FDeviceKind = TDeviceKind_Enum::dk_PC;
            grant.FDeviceName = u"Cassa 1"_s;
            grant.FDeviceBookingCode = u"A"_s;
            grant.FDeviceRole = 1;
            grant.FColor = 0xFF3366CCu;
            grant.Sign();
            // The name changes after Sign, so the grant no longer matches its signature while the
            // reply around it is still validly signed.
            if (fault == Fault::BadGrantSignature) grant.FDeviceName = u"Altro"_s;
            response.ResponseBool = true;
            // On Start the wrong title is that of the data; on Accept it is the reply's own title
            // that loses its "OK". Check has no such variant.
            response.DataTitle = fault == Fault::WrongTitle ? u"Other"_s : u"ClientDeviceAuth"_s;
            response.DataFormat = TRESTDataFormat::df_base64;
            response.Data = TRESTDataFormatHelper::Plain_to_Format(TClientDeviceAuth_JSONWriter::WriteToString(&grant),
                                                                   TRESTDataFormat::df_base64);
        }
    } else if (step == Step::Accept) {
        response.ResponseTitle = fault == Fault::WrongTitle ? u"ClientDeviceAuth Accept"_s : u"ClientDeviceAuth Accept OK"_s;
        response.ResponseBool = data->AuthCode == FCode;
        if (!response.ResponseBool) response.ErrorMessage = u"Codice di autorizzazione errato."_s;
    } else {
        response.ResponseTitle = u"ClientDeviceAuth Check OK"_s;
        // All four must hold: not revoked, and the same device, code and server that the Start
        // grant carried.
        response.ResponseBool = !FRevoked && data->ClientDeviceId == DeviceId() && data->AuthCode == FCode &&
                                data->ServerId == ServerId();
        if (!response.ResponseBool) response.ErrorMessage = u"Dispositivo non autorizzato."_s;
    }

    // Overrides the step's outcome but leaves title and data, so a failed Start can still carry a
    // grant next to a false ResponseBool.
    if (fault == Fault::Failure) {
        response.ResponseBool = false;
        response.ErrorMessage = u"Errore simulato."_s;
    }
    // Replaced before Sign, so the signature is valid and the id is the only thing wrong with the
    // reply.
    if (fault == Fault::WrongRequestId) response.ResponseTo_RequestId = TQBX_GUIDHelper::NewGUID_AsString();
    response.Sign();
    // Must stay after Sign: one added space makes the text differ from what was signed.
    if (fault == Fault::BadSignature) response.ErrorMessage += u" "_s;
    return FakeReply::Text(TGenericResponseSerializerV1().Serialize(&response));
}

}  // namespace calvexa_test
