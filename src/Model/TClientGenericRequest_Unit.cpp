#include "Model/TClientGenericRequest_Unit.h"

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

void TClientGenericRequest::SignatureAddFields(TSignatureHashHelper& a_helper) const {
    a_helper.SetKey(TSignedRecordKeyId::srk_ClientGenericRequest);
    a_helper.AddDateTime(ClientDtUTC);
    a_helper.AddString(ClientId);
    a_helper.AddString(RequestId);
    a_helper.AddString(RequestTitle);
    a_helper.AddString(DataTitle);
    a_helper.AddInteger(int(DataFormat));
    a_helper.AddString(Data);
    a_helper.AddString(Auth_Salt);
    a_helper.AddString(Auth_Value);
}

std::unique_ptr<TClientGenericRequest> TClientGenericRequest::DeepClone() const {
    auto clone = std::make_unique<TClientGenericRequest>();
    clone->DeepCopy(this);
    return clone;
}

void TClientGenericRequest::DeepCopy(const TClientGenericRequest* a_source) {
    if (!a_source) throw Exception(u"Argument is null: Source."_s);
    *this = *a_source;
}

QString TClientGenericRequest::GetData_asPlainText() const {
    return TRESTDataFormatHelper::ToPlainText(DataFormat, Data);
}

void TServerGenericResponse::SignatureAddFields(TSignatureHashHelper& a_helper) const {
    a_helper.SetKey(TSignedRecordKeyId::srk_ServerGenericResponse);
    a_helper.AddDateTime(ServerDtUTC);
    a_helper.AddString(ResponseId);
    a_helper.AddString(ResponseTitle);
    a_helper.AddString(ResponseTo_RequestId);
    a_helper.AddBoolean(ResponseBool);
    a_helper.AddString(ErrorMessage);
    a_helper.AddString(DataTitle);
    a_helper.AddInteger(int(DataFormat));
    a_helper.AddString(Data);
}

std::unique_ptr<TServerGenericResponse> TServerGenericResponse::DeepClone() const {
    auto clone = std::make_unique<TServerGenericResponse>();
    clone->DeepCopy(this);
    return clone;
}

void TServerGenericResponse::DeepCopy(const TServerGenericResponse* a_source) {
    if (!a_source) throw Exception(u"Argument is null: Source."_s);
    *this = *a_source;
}

QString TServerGenericResponse::GetData_asPlainText() const {
    return TRESTDataFormatHelper::ToPlainText(DataFormat, Data);
}
