/*
 * Stores the booking code definition and the progressive counter on this device, and builds the
 * requests that ask a server for the same operations. Locally, a new code starts by reading the
 * definition file, falls back to the default definition when that one cannot be used, and passes
 * it with the device and operator data to the generator. The request factories only fill and
 * serialise request objects; sending them is left to the caller, who owns each one.
 */
#include "Data/TBookingCode_Repository_Unit.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

#include "Foundation/DialogService_AnyThread_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDanneggiato_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Data/TRepository_PO_Codice_Unit.h"

using namespace Qt::StringLiterals;

namespace {

using Op = TBookingCode_EmbeddedRepository_CreateCodeOperation;

// Common start of every request here: a new GUID as token, so no two requests share one, and the
// command name derived from the id. The callers add just the fields their command needs.
std::unique_ptr<TClientRestRequest_BookingCode_Request> NewRequest(TBookingCodeRequestId AId) {
    auto r = std::make_unique<TClientRestRequest_BookingCode_Request>();
    r->Token = TQBX_GUIDHelper::NewGUID_AsString();
    r->CmdName = TBookingCodeRequestIdHelper::RequestId_to_CmdName(AId);
    return r;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Embedded repositories

bool TBookingCodeDefinition_RepositoryEmbedded::BookingCodeDefinition_Write(const TBookingCodeDefinition* AModel) {
    try {
        // Exceptions become false, so the result is the only sign that the definition was not
        // stored.
        return TBookingCodeDefinition_JSONWriter::WriteToFile_Static(
            AModel, TCalvexaPathHelper::GetFilePathAndName_Dati_BookingCodeDefinitionJSON(true));
    } catch (...) {
        return false;
    }
}

std::unique_ptr<TBookingCodeDefinition> TBookingCodeDefinition_RepositoryEmbedded::BookingCodeDefinition_Read() {
    // The reason for a failure is dropped here: a caller that must tell a missing file from a
    // damaged one needs the _WithDamage form.
    QString damage;
    return BookingCodeDefinition_Read_WithDamage(damage);
}

std::unique_ptr<TBookingCodeDefinition> TBookingCodeDefinition_RepositoryEmbedded::BookingCodeDefinition_Read_WithDamage(
    QString& a_damage) {
    // Null has two meanings, told apart by a_damage: empty for a file that does not exist, filled
    // for one that exists but gave no definition. BookingCode_CreateNew relies on this to decide
    // whether it may write the default.
    a_damage.clear();
    try {
        const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_BookingCodeDefinitionJSON(true);
        if (!QFileInfo::exists(path)) return nullptr;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            a_damage = Format(u"Il formato del codice della prenotazione \"%s\" non può essere letto (%s)."_s, {path, f.errorString()});
            return nullptr;
        }
        const QByteArray bytes = f.readAll();
        // Closed before the reader and Conserva are given the path, so this handle is not still
        // open while they work on the file.
        f.close();
        std::unique_ptr<TBookingCodeDefinition> definition =
            bytes.trimmed().isEmpty() ? nullptr : TBookingCodeDefinition_JSONReader::CreateFromFile_Static(path);
        if (definition) return definition;
        a_damage = TFileDanneggiato::Conserva(
                       u"Il formato del codice della prenotazione"_s, path,
                       bytes.trimmed().isEmpty() ? u"il file è vuoto"_s
                                                 : u"il testo non è JSON valido o una sezione non si legge (il file può essere stato troncato)"_s)
                       .Testo +
                   u" Finché non si salva un formato in \"Codice della prenotazione\", i nuovi codici usano il formato predefinito."_s;
        return nullptr;
    } catch (const std::exception& e) {
        // An exception also counts as damage, so it is not mistaken for a first use.
        a_damage = ExceptionMessageText(e);
        return nullptr;
    }
}

QString TBookingCode_RepositoryEmbedded::BookingCode_CreateNew() {
    TBookingCodeDefinition_RepositoryEmbedded definitions;
    QString damage;
    std::unique_ptr<TBookingCodeDefinition> definition = definitions.BookingCodeDefinition_Read_WithDamage(damage);
    if (!damage.isEmpty()) {
        // Told once per damaged file in the run, not at every booking.
        TDialogService_AnyThread::MostraUnaVolta(u"BookingCode"_s, damage);
    }
    // Also covers a definition that was read but cannot give a valid code: the default then serves
    // for this booking only and the stored file stays as it is.
    if (!definition || !definition->CanGenerateValidCode()) {
        // Must be worked out before the default replaces the null pointer. The file is looked for
        // again, so the default is written only where none exists.
        const bool missing = damage.isEmpty() && !definition &&
                             !QFileInfo::exists(TCalvexaPathHelper::GetFilePathAndName_Dati_BookingCodeDefinitionJSON(true));
        definition = TBookingCodeDefinitionFactory::CreateDefault();
        // Only a first use writes it: a stored definition is replaced by the operator alone.
        if (missing) (void)definitions.BookingCodeDefinition_Write(definition.get());
    }
    // Exceptions from the generator pass through to the caller, for example when the data are on
    // the server or the counter gives no number.
    return TBookingCodeFactory::CreateCode(definition.get(), TCreateBookingCode_EnvironmentDataFactory::CreateClient());
}

int64_t TBookingCode_RepositoryEmbedded::BookingCode_SerialNumber_Peek(QString& AErrorMessage) {
    AErrorMessage.clear();
    int32_t number = 0;
    QString deviceCode;
    // Peek reads the counter without advancing it; the 0 is not a value to store. An empty code
    // marks the failure, and the error text may then still be empty, hence the general message
    // below.
    const QString code = TRepository_PO_Codice::CreaNuovoCodice(Op::bcercco_Peek, 0, number, deviceCode, &AErrorMessage);
    // -1, never 0: an editor shows a number only when it was read.
    if (code.isEmpty()) {
        if (AErrorMessage.isEmpty()) AErrorMessage = QStringLiteral("Impossibile leggere il numero progressivo.");
        return -1;
    }
    return number;
}

bool TBookingCode_RepositoryEmbedded::BookingCode_SerialNumber_Set(int64_t ANewValue) {
    // The counter is stored in 32 bits: a value that does not fit would wrap round and hand out
    // numbers already used.
    if (ANewValue < 1 || ANewValue > std::numeric_limits<int32_t>::max()) return false;
    int32_t number = 0;
    QString deviceCode;
    // A non-empty code is the sign of success; the number and device code that come back are not
    // needed.
    return !TRepository_PO_Codice::CreaNuovoCodice(Op::bcercco_Set, int32_t(ANewValue), number, deviceCode).isEmpty();
}

// -------------------------------------------------------------------------------------------------
// Request factories

std::unique_ptr<TClientRestRequest_BookingCode_Request> TBookingCodeRESTLegacyRequestFactory::PeekBookingCodeSerialNumber() {
    return NewRequest(TBookingCodeRequestId::bcrid_Code_SerialNumberPeek);
}

std::unique_ptr<TClientRestRequest_BookingCode_Request> TBookingCodeRESTLegacyRequestFactory::WriteBookingCodeSerialNumber(
    int64_t ANewSerialNumber) {
    auto r = NewRequest(TBookingCodeRequestId::bcrid_Code_SerialNumberSet);
    // The number travels as decimal text in the BookingCode field, so 42 is sent as "42". It goes
    // out as given, without the range check that BookingCode_SerialNumber_Set makes.
    r->BookingCode = QString::number(ANewSerialNumber);
    return r;
}

std::unique_ptr<TClientRestRequest_BookingCode_Request> TBookingCodeRESTLegacyRequestFactory::NewBookingCode() {
    auto r = NewRequest(TBookingCodeRequestId::bcrid_Code_CreateNew);
    // Sends the same environment data that local generation would use, read when the request is
    // built. With no valid login the operator fields go out empty.
    const TCreateBookingCode_EnvironmentData data = TCreateBookingCode_EnvironmentDataFactory::CreateClient();
    r->DeviceId = data.DeviceId;
    r->DeviceCode = data.DeviceCode;
    r->OperatorId = data.OperatorId;
    r->OperatorCode = data.OperatorCode;
    r->AppCode = data.AppCode;
    return r;
}

QString TBookingCodeRESTLegacyRequestFactory::SerializeRequest(const TClientRestRequest_BookingCode_Request* ARequest) {
    return TClientRestRequest_BookingCode_Request_JSONWriter().WriteToText(ARequest);
}

std::unique_ptr<TClientRestRequest_BookingCode_Request>
TBookingCodeTemplateRESTLegacyRequestFactory::SaveBookingCodeTemplate(const TBookingCodeDefinition* ATemplateModel) {
    auto r = NewRequest(TBookingCodeRequestId::bcrid_Definition_Write);
    // Base64 in lines of 76 characters separated by CR LF, the form of the pictures as well.
    r->DataAsBase64 = TBitmapBase64Serializer::BytesToBase64String(
        TBookingCodeDefinition_JSONWriter::WriteToString_Static(ATemplateModel).toUtf8());
    return r;
}

std::unique_ptr<TClientRestRequest_BookingCode_Request>
TBookingCodeTemplateRESTLegacyRequestFactory::LoadBookingCodeDefinition() {
    // Reading needs no data beyond the token and the command name.
    return NewRequest(TBookingCodeRequestId::bcrid_Definition_Read);
}

QString TBookingCodeTemplateRESTLegacyRequestFactory::SerializeRequest(
    const TClientRestRequest_BookingCode_Request* ARequest) {
    // Uses the same writer as the other request factory, so both kinds of request have one text
    // form.
    return TClientRestRequest_BookingCode_Request_JSONWriter().WriteToText(ARequest);
}
