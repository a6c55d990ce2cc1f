/*
 * Hands out and configures receipt numbers through two implementations of one interface, one
 * working on the local numbering file and one on the server. A server call goes from the
 * repository through the static request layer, which wraps a command name and JSON data in an
 * envelope, and comes back through ReadReply and NumberingOf, which give null for anything but a
 * usable answer. The server implementation offers the local numbering before it takes or reads
 * one. The repository objects hold no state of their own: the counter lives in the file or on the
 * server.
 */
#include "Data/TClientRepositoryService_TicketNumbering_Unit.h"

#include <QDebug>

#include "RESTClient/InterfaceParameters/Request/TREST_InterfaceMethodParameters_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TREST_InterfaceMethodResponse_Unit.h"
#include "Foundation/DialogService_AnyThread_Unit.h"
#include "Data/StampaRicevuta_Numerazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"

using namespace Qt::StringLiterals;

// ---- requests

namespace {
// The command and its data are filled in after Clear, so the reset cannot touch them.
std::unique_ptr<TREST_InterfaceMethodParameters> NewRequest(const QString& a_method, const QString& a_data) {
    auto request = std::make_unique<TREST_InterfaceMethodParameters>();
    request->Clear();
    request->MethodName = a_method;
    request->DataAsJSONText = a_data;
    return request;
}

// An empty reply never reaches the JSON reader. It becomes null, so callers handle a missing
// answer and an unreadable one with the same test.
std::unique_ptr<TREST_InterfaceMethodResponse> ReadReply(const QString& a_reply) {
    if (a_reply.isEmpty()) return nullptr;
    return TREST_InterfaceMethodResponse_JSONReader::JSON_to_RestRequest(a_reply);
}

// The numbering carried by a successful reply; null otherwise.
std::unique_ptr<TStampaRicevuta_Numerazione> NumberingOf(const TREST_InterfaceMethodResponse* a_response) {
    // Data is parsed only when ResultOK is set, so whatever accompanies a refusal is not taken for
    // a numbering. The response is only borrowed and stays with the caller.
    if (!a_response || !a_response->ResultOK) return nullptr;
    return TStampaRicevuta_Numerazione_JSONReader::JSONText_to_Obj(a_response->DataAsJSONText);
}
}  // namespace

std::unique_ptr<TREST_InterfaceMethodParameters> TRESTRequestFactory_TicketNumbering::CreateRestRequest_GetNextNumber() {
    return NewRequest(kCmd_Next, QString());
}

std::unique_ptr<TREST_InterfaceMethodParameters> TRESTRequestFactory_TicketNumbering::CreateRestRequest_Read() {
    return NewRequest(kCmd_Get, QString());
}

// The numbering is written as JSON first and travels as a text inside the request, which is itself
// serialized later.
std::unique_ptr<TREST_InterfaceMethodParameters> TRESTRequestFactory_TicketNumbering::CreateRestRequest_Save(
    const TStampaRicevuta_Numerazione* ACfg) {
    return NewRequest(kCmd_Set, TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(ACfg));
}

QString TRESTRequestFactory_TicketNumbering::CreateRestRequest_GetNextNumber_asJSON() {
    const auto request = CreateRestRequest_GetNextNumber();
    return TREST_InterfaceMethodParameters_JSONWriter::RestRequest_to_JSON(request.get());
}

QString TRESTRequestFactory_TicketNumbering::CreateRestRequest_Read_asJSON() {
    const auto request = CreateRestRequest_Read();
    return TREST_InterfaceMethodParameters_JSONWriter::RestRequest_to_JSON(request.get());
}

QString TRESTRequestFactory_TicketNumbering::CreateRestRequest_Save_asJSON(const TStampaRicevuta_Numerazione* ACfg) {
    const auto request = CreateRestRequest_Save(ACfg);
    return TREST_InterfaceMethodParameters_JSONWriter::RestRequest_to_JSON(request.get());
}

// ---- request layer

std::unique_ptr<TREST_InterfaceMethodResponse> TClientSide_RESTRequestService_TicketNumbering::GetNextNumber() {
    const QString request = TRESTRequestFactory_TicketNumbering::CreateRestRequest_GetNextNumber_asJSON();
    return ReadReply(TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->TicketNumbering_GetNextNumber(request));
}

std::unique_ptr<TREST_InterfaceMethodResponse> TClientSide_RESTRequestService_TicketNumbering::Read() {
    const QString request = TRESTRequestFactory_TicketNumbering::CreateRestRequest_Read_asJSON();
    return ReadReply(TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->TicketNumbering_Read(request));
}

std::unique_ptr<TREST_InterfaceMethodResponse> TClientSide_RESTRequestService_TicketNumbering::Write(
    const TStampaRicevuta_Numerazione* ACfg) {
    const QString request = TRESTRequestFactory_TicketNumbering::CreateRestRequest_Save_asJSON(ACfg);
    return ReadReply(TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->TicketNumbering_Write(request));
}

// A best-effort step run ahead of the server repository's GetNextNumber and Read. Exceptions are
// swallowed so that the request that follows is still made. It runs at each of those calls, which
// costs one more exchange whenever a local file can be offered.
void TClientSide_RESTRequestService_TicketNumbering::SeedFromLocalFile() {
    try {
        if (!TStampaRicevuta_Numerazione_LocalFileHelper::FileExists()) return;
        // A local file that does not read offers nothing: the defaults would restart the
        // server's sequence.
        bool exists = false;
        const auto local = TStampaRicevuta_Numerazione_LocalFileHelper::LoadFromFile(exists);
        // A next number of 0 or below is not offered; 1 is the lowest that goes out.
        if (!local || local->ProssimoNumero < 1) return;
        auto request = TRESTRequestFactory_TicketNumbering::CreateRestRequest_Save(local.get());
        // The command is replaced before the request is serialized, which is why the _asJSON
        // helper cannot be used here: its text would already carry kCmd_Set, the command of an
        // ordinary write, and could replace the count the server already has.
        request->MethodName = TRESTRequestFactory_TicketNumbering::kCmd_SetIfNotExist;
        const QString text = TREST_InterfaceMethodParameters_JSONWriter::RestRequest_to_JSON(request.get());
        (void)ReadReply(TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->TicketNumbering_Write(text));
    } catch (...) {
    }
}

// ---- local

QString TClientRepositoryService_TicketNumbering_Local::GetNextNumber() {
    // The reason is dropped here; callers that want to show it use GetNextNumber_WithReason.
    QString reason;
    return GetNextNumber_WithReason(reason);
}

QString TClientRepositoryService_TicketNumbering_Local::GetNextNumber_WithReason(QString& a_reason) {
    a_reason.clear();
    QString result;
    // Taken before the try and given back after the catch, so a caught exception does not leave
    // the lock held. A return added inside the try would skip the Unlock.
    TStampaRicevuta_Numerazione_LocalFileHelper::Lock();
    try {
        const QString file = TStampaRicevuta_Numerazione_LocalFileHelper::FilePathAndName();
        // Handed out only once the advanced counter is stored: a number that could not be saved
        // would be given again to the next receipt.
        const auto save = [&file](TStampaRicevuta_Numerazione& a_model, QString& a_error) {
            // Consegna receives this as its way of storing the model. False, with the file path
            // placed in the message, tells it that the advanced counter did not reach the disk.
            if (TStampaRicevuta_Numerazione_LocalFileHelper::SaveToFile(&a_model)) return true;
            a_error = u"La ricevuta non è stata numerata: il file della numerazione \"%1\" non può essere scritto."_s.arg(file);
            return false;
        };
        // Whatever was left in result is dropped on failure, because callers take a non-empty text
        // as a number to print.
        if (!TStampaRicevuta_Numerazione_FileRecovery::Consegna(file, save, result, a_reason)) result.clear();
    } catch (const std::exception& e) {
        result.clear();
        a_reason = QString::fromUtf8(e.what());
    }
    TStampaRicevuta_Numerazione_LocalFileHelper::Unlock();
    return result;
}

std::unique_ptr<TStampaRicevuta_Numerazione> TClientRepositoryService_TicketNumbering_Local::Read() {
    try {
        bool exists = false;
        QString error;
        auto model = TStampaRicevuta_Numerazione_FileRecovery::LoadForSettings(TStampaRicevuta_Numerazione_LocalFileHelper::FilePathAndName(),
                                                                              exists, error);
        // An error text does not mean there is no model: the message is shown and a model
        // recovered along with it is still returned.
        if (!error.isEmpty()) {
            TDialogService_AnyThread::MostraMessaggio(error);
        }
        // Without a model the defaults are returned, so null comes only from an exception. The
        // std::move is needed because a unique_ptr cannot be copied out of the conditional
        // expression.
        return model ? std::move(model) : TStampaRicevuta_Numerazione_Factory::CreateDefault();
    } catch (...) {
        return nullptr;
    }
}

// Stores the model without comparing its next number with those already handed out; that check
// belongs to Write_WithReason.
bool TClientRepositoryService_TicketNumbering_Local::Write(TStampaRicevuta_Numerazione* ACfg) {
    bool ok = false;
    TStampaRicevuta_Numerazione_LocalFileHelper::Lock();
    try {
        ok = TStampaRicevuta_Numerazione_LocalFileHelper::SaveToFile(ACfg);
    } catch (...) {
        ok = false;
    }
    TStampaRicevuta_Numerazione_LocalFileHelper::Unlock();
    return ok;
}

bool TClientRepositoryService_TicketNumbering_Local::Write_WithReason(TStampaRicevuta_Numerazione* ACfg, QString& a_reason) {
    a_reason.clear();
    // A null model returns before the lock is taken, with an empty reason.
    if (!ACfg) return false;
    bool ok = false;
    // Checked and written under the lock that takers hold: no number goes out between the two.
    TStampaRicevuta_Numerazione_LocalFileHelper::Lock();
    try {
        // An empty text means the proposed number is accepted. If 17 was the last number handed
        // out the same day, proposing 17 yields a reason and proposing 18 yields none.
        a_reason = TStampaRicevuta_Numerazione_FileRecovery::ProssimoNonAmmesso(TStampaRicevuta_Numerazione_LocalFileHelper::FilePathAndName(),
                                                                               ACfg->ProssimoNumero, TClock::NowUTC());
        // The short circuit leaves the file untouched after a refusal. When the number is accepted
        // but the save returns false, the result is false with an empty reason.
        ok = a_reason.isEmpty() && TStampaRicevuta_Numerazione_LocalFileHelper::SaveToFile(ACfg);
    } catch (const std::exception& e) {
        ok = false;
        a_reason = QString::fromUtf8(e.what());
    }
    TStampaRicevuta_Numerazione_LocalFileHelper::Unlock();
    return ok;
}

// ---- server

QString TClientRepositoryService_TicketNumbering_mORMot::GetNextNumber() {
    QString reason;
    return GetNextNumber_WithReason(reason);
}

QString TClientRepositoryService_TicketNumbering_mORMot::GetNextNumber_WithReason(QString& a_reason) {
    a_reason.clear();
    try {
        // Must come before the request for a number, so that a server without a numbering can go
        // on from this device's count.
        TClientSide_RESTRequestService_TicketNumbering::SeedFromLocalFile();
        const auto response = TClientSide_RESTRequestService_TicketNumbering::GetNextNumber();
        const auto numbering = NumberingOf(response.get());
        // No answer, a refusal and an unreadable numbering all end here, with a_reason left empty.
        if (!numbering) return QString();
        // The server advances its own counter; the advanced copy is not sent back.
        const QString number = numbering->GetNext();
        // The one case that sets a reason: the server answered, but its numbering has no further
        // number to give.
        if (number.isEmpty()) a_reason = TStampaRicevuta_Numerazione::MotivoNumeriEsauriti();
        return number;
    } catch (...) {
        return QString();
    }
}

// Unlike the local Read, this does not fall back to the defaults: null tells the caller that the
// server's numbering is unknown.
std::unique_ptr<TStampaRicevuta_Numerazione> TClientRepositoryService_TicketNumbering_mORMot::Read() {
    try {
        TClientSide_RESTRequestService_TicketNumbering::SeedFromLocalFile();
        const auto response = TClientSide_RESTRequestService_TicketNumbering::Read();
        return NumberingOf(response.get());
    } catch (...) {
        return nullptr;
    }
}

// Sends the whole numbering with the plain set command and does not seed first, since this write
// supplies the numbering itself. Success needs both a readable reply and ResultOK.
bool TClientRepositoryService_TicketNumbering_mORMot::Write(TStampaRicevuta_Numerazione* ACfg) {
    try {
        const auto response = TClientSide_RESTRequestService_TicketNumbering::Write(ACfg);
        return response && response->ResultOK;
    } catch (...) {
        return false;
    }
}

bool TClientRepositoryService_TicketNumbering_mORMot::Write_WithReason(TStampaRicevuta_Numerazione* ACfg, QString& a_reason) {
    a_reason.clear();
    if (!ACfg) return false;
    // The server's numbering as it stands now: the last number it handed out is the one before its next.
    const auto attuale = Read();
    // Without the current numbering there is nothing to compare with, so nothing is written. Every
    // cause of a null Read, a refusal by the server included, gets this same message.
    if (!attuale) {
        a_reason = u"Errore: Non è possibile contattare il server."_s;
        return false;
    }
    // The comparison runs on this device, against the copy just read.
    a_reason = attuale->MotivoProssimoNonAmmesso(ACfg->ProssimoNumero, TClock::NowUTC());
    // Write is sent only after an empty reason, so a refused number causes no write request. If
    // Write itself fails, the result is false and the reason stays empty.
    return a_reason.isEmpty() && Write(ACfg);
}
