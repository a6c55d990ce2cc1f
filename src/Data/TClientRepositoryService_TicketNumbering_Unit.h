#pragma once
// Receipt numbers: the repository the receipt printing asks for the next number and the receipt
// settings read and write, on this device (the numbering file) or on the LAN server (so that all
// devices share one sequence). The server is asked with interface-method requests ("request_v1")
// through the general command channel. No operation raises: failures are "", null or false.

#include <QString>
#include <memory>

class TStampaRicevuta_Numerazione;
class TREST_InterfaceMethodParameters;
class TREST_InterfaceMethodResponse;

class IClientRepositoryService_TicketNumbering {
public:
    virtual ~IClientRepositoryService_TicketNumbering() = default;
    // The formatted number for the receipt being printed; "" when none could be obtained.
    virtual QString GetNextNumber() = 0;
    // The same, with the reason when it is "" (a damaged numbering file the operator did not
    // let restart, a file that cannot be written, no server).
    virtual QString GetNextNumber_WithReason(QString& a_reason) {
        a_reason.clear();
        return GetNextNumber();
    }
    // Caller owns the result; null when it cannot be read.
    virtual std::unique_ptr<TStampaRicevuta_Numerazione> Read() = 0;
    [[nodiscard]] virtual bool Write(TStampaRicevuta_Numerazione* ACfg) = 0;
    // The write of the settings screen: a next number at or below the last one handed out (the
    // same day) is refused with the reason, nothing written; other failures may leave it empty.
    [[nodiscard]] virtual bool Write_WithReason(TStampaRicevuta_Numerazione* ACfg, QString& a_reason) {
        a_reason.clear();
        return Write(ACfg);
    }
};

struct TRESTRequestFactory_TicketNumbering {
    TRESTRequestFactory_TicketNumbering() = delete;
    static inline const QString kCmd_Next = QStringLiteral("next_cfg_numerazione_ricevuta_fiscale");
    static inline const QString kCmd_Get = QStringLiteral("get_cfg_numerazione_ricevuta_fiscale");
    static inline const QString kCmd_Set = QStringLiteral("set_cfg_numerazione_ricevuta_fiscale");
    static inline const QString kCmd_SetIfNotExist = QStringLiteral("set_if_not_exist_cfg_numerazione_ricevuta_fiscale");

    // Each a new request with a new id, its command and its data (the numbering's JSON for the
    // save, empty otherwise).
    static std::unique_ptr<TREST_InterfaceMethodParameters> CreateRestRequest_GetNextNumber();
    static std::unique_ptr<TREST_InterfaceMethodParameters> CreateRestRequest_Read();
    static std::unique_ptr<TREST_InterfaceMethodParameters> CreateRestRequest_Save(const TStampaRicevuta_Numerazione* ACfg);
    static QString CreateRestRequest_GetNextNumber_asJSON();
    static QString CreateRestRequest_Read_asJSON();
    static QString CreateRestRequest_Save_asJSON(const TStampaRicevuta_Numerazione* ACfg);
};

// The request layer: builds the envelope, sends it through the REST request service and reads
// the reply (null for an empty or unreadable one; the caller owns the response).
struct TClientSide_RESTRequestService_TicketNumbering {
    TClientSide_RESTRequestService_TicketNumbering() = delete;
    static std::unique_ptr<TREST_InterfaceMethodResponse> GetNextNumber();
    static std::unique_ptr<TREST_InterfaceMethodResponse> Read();
    static std::unique_ptr<TREST_InterfaceMethodResponse> Write(const TStampaRicevuta_Numerazione* ACfg);
    // The local numbering offered to a server that has none yet ("set_if_not_exist_..."); only
    // when the local file exists. Outcome and errors are ignored.
    static void SeedFromLocalFile();
};

// The numbering file of the "Cfg" folder. Read-advance-write holds the file's process-wide lock,
// and a number is handed out only once the advanced state is on disk.
class TClientRepositoryService_TicketNumbering_Local final : public IClientRepositoryService_TicketNumbering {
public:
    QString GetNextNumber() override;
    // A damaged file is kept and told, and the count goes on from what it proves; a missing
    // one after numbered receipts is asked about (see TStampaRicevuta_Numerazione_FileRecovery).
    // Each number handed out is registered.
    QString GetNextNumber_WithReason(QString& a_reason) override;
    // A missing file reads as the default state; a damaged one as what it still proves (else
    // the default), kept as ".bak" and told.
    std::unique_ptr<TStampaRicevuta_Numerazione> Read() override;
    // The caller's model gets the new write time.
    [[nodiscard]] bool Write(TStampaRicevuta_Numerazione* ACfg) override;
    // The last number handed out is the register's (the file's without a register that reads).
    [[nodiscard]] bool Write_WithReason(TStampaRicevuta_Numerazione* ACfg, QString& a_reason) override;
};

// The server's numbering; the server advances its own counter.
class TClientRepositoryService_TicketNumbering_mORMot final : public IClientRepositoryService_TicketNumbering {
public:
    QString GetNextNumber() override;
    // A reason only for a number past the last one: without a server the receipt prints
    // unnumbered, as before.
    QString GetNextNumber_WithReason(QString& a_reason) override;
    std::unique_ptr<TStampaRicevuta_Numerazione> Read() override;
    [[nodiscard]] bool Write(TStampaRicevuta_Numerazione* ACfg) override;
    // Checked against the server's numbering read just before.
    [[nodiscard]] bool Write_WithReason(TStampaRicevuta_Numerazione* ACfg, QString& a_reason) override;
};
