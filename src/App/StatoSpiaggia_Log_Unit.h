#pragma once
// The log of the beach-state readings: one series of files in the application's "Log" folder,
// in which the reading controller writes what it receives and drops, and the beach views their
// own reading lines. Without a folder nothing is written.
#include <QString>

class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message;

void StatoSpiaggia_Log_Imposta(const QString& a_logFolder);
void StatoSpiaggia_Log_ScriviRisultato(const QString& a_text);
// The file name prefix for a program file name (without extension).
QString StatoSpiaggia_Log_Prefisso(const QString& a_programName);

class IStatoSpiaggia_LetturaDati_Risultato_LogTextFactory {
public:
    virtual ~IStatoSpiaggia_LetturaDati_Risultato_LogTextFactory() = default;
    virtual QString GetLogText(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AModel, bool AVerbose) const = 0;
    virtual void AppendLogText(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AModel, bool AVerbose,
                               QString& ADest) const = 0;
};

class TStatoSpiaggia_LetturaDati_Risultato_LogTextFactory final : public IStatoSpiaggia_LetturaDati_Risultato_LogTextFactory {
public:
    QString GetLogText(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AModel, bool AVerbose) const override;
    void AppendLogText(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AModel, bool AVerbose,
                       QString& ADest) const override;
};

class IStatoSpiaggia_LetturaDati_Thread_DataReadyMessage_LogTextFactory {
public:
    virtual ~IStatoSpiaggia_LetturaDati_Thread_DataReadyMessage_LogTextFactory() = default;
    virtual QString GetLogText(const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message* AMsg, bool AVerbose) const = 0;
};

class TStatoSpiaggia_LetturaDati_Thread_DataReadyMessage_LogTextFactory final
    : public IStatoSpiaggia_LetturaDati_Thread_DataReadyMessage_LogTextFactory {
public:
    QString GetLogText(const TLetturaStatoSpiaggiaNelPeriodo_Terminata_Message* AMsg, bool AVerbose) const override;
};
