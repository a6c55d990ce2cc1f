#pragma once
// The earlier season's data kept on the LAN server: one command ("request_previousData") asks
// whether the server imported them and for which year ("check"), and has them sent ("read") as a
// Base64 zip archive, unpacked into the season's "PrevDataCS" folder. The operations block until
// the server answers: callers run them on a worker task. They never raise for the server or the
// network; a "prevDataCheck" member that is not an object raises.

#include <QString>
#include <cstdint>
#include <memory>

class TClientRestRequest_PrevVersionData_Request;
class TServerRestResponse;

// The import state on the server. Ordinals travel on the wire.
enum class TPreviousData_CheckResult : int32_t {
    pdcr_NotExists = 0,
    pdcr_Exists = 1,
    pdcr_Importing = 2,
    pdcr_Error = 3,
};

struct TPreviousData_CheckResult_TextHelper {
    TPreviousData_CheckResult_TextHelper() = delete;
    // "no", "exists", "importing", "error"; raises "Not implemented. ImportState: %d." otherwise.
    static QString ToText(TPreviousData_CheckResult a_value);
};

class IImportedPrevVersionOnServer_CheckResponse {
public:
    virtual ~IImportedPrevVersionOnServer_CheckResponse() = default;
    virtual TPreviousData_CheckResult GetImportState() const = 0;
    virtual QString GetImportStateAsDisplayText() const = 0;
    virtual int32_t GetImportedPrevYear() const = 0;
};

class TImportedPrevVersionOnServer_CheckResponse final : public IImportedPrevVersionOnServer_CheckResponse {
public:
    TImportedPrevVersionOnServer_CheckResponse(TPreviousData_CheckResult a_importState, QString a_displayText,
                                               int32_t a_importedPrevYear);
    TPreviousData_CheckResult GetImportState() const override { return FImportState; }
    QString GetImportStateAsDisplayText() const override { return FImportStateAsDisplayText; }
    int32_t GetImportedPrevYear() const override { return FImportedPrevYear; }

private:
    TPreviousData_CheckResult FImportState;
    QString FImportStateAsDisplayText;
    int32_t FImportedPrevYear;
};

// {"prevDataCheck":{"state","stateDisplayText","importedYear"}}, zero and empty members left out.
struct TImportedPrevVersionOnServer_CheckResponse_JSONSerializer {
    TImportedPrevVersionOnServer_CheckResponse_JSONSerializer() = delete;
    // "" for null.
    static QString Serialize(const IImportedPrevVersionOnServer_CheckResponse* a_model);
};

struct TImportedPrevVersionOnServer_CheckResponse_JSONDeserializer {
    TImportedPrevVersionOnServer_CheckResponse_JSONDeserializer() = delete;
    // The "prevDataCheck" object, or the root itself without it. Null with the reason for an
    // empty text, a text that is not JSON and a root that is not an object; missing members read
    // as 0 and "". Raises when "prevDataCheck" is there but is not an object.
    static std::shared_ptr<IImportedPrevVersionOnServer_CheckResponse> Deserialize(const QString& a_jsonText,
                                                                                 QString& a_errorMessage);
};

struct TClientRestRequest_PrevVersionData_RequestFactory {
    TClientRestRequest_PrevVersionData_RequestFactory() = delete;
    // A new token, the command name, this device's and the logged-in operator's id and code.
    static std::unique_ptr<TClientRestRequest_PrevVersionData_Request> CheckExists();
    static std::unique_ptr<TClientRestRequest_PrevVersionData_Request> Read();
};

class TClientRestRequest_PrevVersionData_Executor {
public:
    // The folder the archive is unpacked into: the season's "PrevDataCS" by default.
    explicit TClientRestRequest_PrevVersionData_Executor(QString a_destFolder = QString());

    // True whenever the server executed the command (also when its data could not be read);
    // a_exists only for the state "exists".
    [[nodiscard]] bool CheckExists(bool& a_exists, int32_t& a_importedPrevYear);
    // Unpacks the archive the server sends (entries named "thumbs.db" left out); a_path is the
    // folder in every case, a_errorMessage the reason of a failure.
    [[nodiscard]] bool Read(QString& a_path, QString& a_errorMessage);

    // The reason the last request got no response ("" when it got one).
    QString LastSendMessage() const { return FSendMessage; }

    // The message with the support block: a line feed, an empty line, "Informazioni per il
    // supporto tecnico:", a line feed and the detail; the message alone without a detail.
    static QString ConBloccoSupporto(const QString& a_message, const QString& a_detail);

private:
    std::unique_ptr<TServerRestResponse> Send(const TClientRestRequest_PrevVersionData_Request* a_request);

    QString FDestFolder;
    QString FSendMessage;
};
