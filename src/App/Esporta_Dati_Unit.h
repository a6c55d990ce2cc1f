#pragma once
// The administrator's export: either every booking of the data location in use as one zip
// ("DESCRIZIONE.txt", "Clienti.csv", "Posti.csv", "Pagamenti.csv", then "Db/" and each file of
// the embedded database's folder), or the project as its project archive. The CSV files are
// UTF-16LE with a byte-order mark, every field quoted (inner quotes doubled), "," between fields
// and a line feed after every row; the booking running number is shared by the three files.
//
// The work runs on the caller's thread (a pool task); it reads the master data from the snapshot
// it holds. Its temporary files live in a private folder removed when it ends, whatever the
// outcome; the archive is whole or absent (an earlier file at the destination stays as it was),
// and a file that cannot be packed fails the export by name. One export at a time.

#include <QList>
#include <QString>
#include <cstdint>

#include "Modelli/Radice/Utenti_Unit.h"

class TPrenotazione;
struct TCalvexa_Dati;
class TPO_SelectCountResult;

enum class TEsportaCosa_Enum : uint8_t { ecDati = 0, ecProgetto = 1 };
enum class TEsporta_QualeFile_Enum : uint8_t { eqf_Prenotazioni = 0, eqf_Pagamenti = 1, eqf_PosizioniSullaSpiaggia = 2 };

// Who asks: a copy of the login state taken on the main thread when the export is chosen.
struct TEsporta_Richiedente {
    bool UltimoAccesso_Valido = false;
    TUtenteRoleEnum UltimoAccesso_Role = TUtenteRoleEnum::ur_NonSpecificato;
    // From TPassword_Controller::Instance() (main thread).
    static TEsporta_Richiedente DalLogin();
    // Empty when the operator is an administrator, else the message to show.
    QString ControllaAmministratore() const;
};

struct TEsporta_Risultato {
    bool Ok = false;
    QString Testo;  // the failure's text (without "Esportazione non riuscita")
};

// One CSV text: quoted fields between separators, a line feed after each row.
class TEsporta_CSV {
public:
    explicit TEsporta_CSV(QString a_separatore = QStringLiteral(","));
    void Inizia();
    void Campo(const QString& a_valore);
    void Campo(int64_t a_valore);
    void CampoFlag(bool a_valore);
    void CampoData(double a_valore);
    void CampoMoney(const class Currency& a_valore);
    void FineRiga();
    const QString& Testo() const { return FSB; }
    // UTF-16LE with its byte-order mark.
    static QByteArray ToUtf16LE(const QString& a_text);
    // The value between double quotes, each inner double quote doubled.
    static QString Quota(const QString& a_valore);
    // Short date and, unless midnight, long time; empty for a day part of 0.
    static QString TestoData(double a_valore);

private:
    QString FSB;
    int FNumeroDiCampiNellaRiga = 0;
    QString FSeparatoreTraCampi;
};

struct TEsporta_Dati {
    TEsporta_Dati() = delete;

    static QString NomeDescrizione() { return QStringLiteral("DESCRIZIONE.txt"); }
    // The archive's extension: "zip" for the data, "cxp" for the project.
    static QString Estensione(TEsportaCosa_Enum a_cosa);
    // The destination as the operator gave it, with the archive's extension added when it does not
    // end with it already (in any case): "dati" becomes "dati.zip", "dati.ZIP" stays.
    static QString ConEstensione(const QString& a_destinazione, TEsportaCosa_Enum a_cosa);
    static QString NomeFile(TEsporta_QualeFile_Enum a_quale);

    // The texts of the archive from bookings already in date order (nulls skipped); a_dati are
    // the master data the rows look up.
    static QString CreaDescrizione(const TPO_SelectCountResult& a_conteggi, int a_totale, bool a_daServer,
                                   double a_adesso);
    static QString CreaClienti(const QList<TPrenotazione*>& a_prenotazioni, const TCalvexa_Dati& a_dati);
    static QString CreaPosti(const QList<TPrenotazione*>& a_prenotazioni, const TCalvexa_Dati& a_dati);
    static QString CreaPagamenti(const QList<TPrenotazione*>& a_prenotazioni);

    // The whole export; the gate is checked before anything is read. A second export while one
    // runs is refused.
    static TEsporta_Risultato Esegui(TEsportaCosa_Enum a_cosa, const QString& a_destinazione,
                                     const TEsporta_Richiedente& a_richiedente);
    static TEsporta_Risultato Esporta_Dati(const QString& a_destinazione);
    static TEsporta_Risultato Esporta_Progetto(const QString& a_destinazione);
};
