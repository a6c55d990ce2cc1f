#pragma once
// The export of the payments summary's payments list: the options the operator picks (a first
// and a last day, each with or without a bound, whether payments of cancelled bookings count, the
// grouping), kept in "cfg.ini" from one export to the next, checked, turned into the suggested
// file name, and the export itself: the save dialog, then sorting, the CSV text and the file on
// a pool task, whose outcome comes back on the main thread with the caller's context.
//
// The list exported is held in shared ownership, so a task never outlives it. The file is
// replaced whole or not at all; without a computed list nothing is written.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TElencoPagamenti;

enum class TElencoPagamenti_EsportaComeCSV_Fuoco : uint8_t {
    eef_Nessuno = 0,
    eef_DataIniziale = 1,
    eef_DataFinale = 2,
};

struct TElencoPagamenti_EsportaComeCSV_Opzioni {
    bool FiltroDataIniziale = false;  // "A partire da"
    TDateTime DataIniziale = 0;       // shown in the date edit; today without a bound
    bool FiltroDataFinale = false;    // "Fino a (incluso)"
    TDateTime DataFinale = 0;
    bool IncludiAnnullate = false;
    int32_t GroupBy = 0;  // 0 by operation date, 1 by guest
};

class TElencoPagamenti_EsportaComeCSV_Controller {
public:
    // The outcome on the main thread: a_chiudi true when the options view is to close; a message
    // to show (may be empty).
    using TDoneProc = std::function<void(bool a_chiudi, const QString& a_messaggio)>;

    TElencoPagamenti_EsportaComeCSV_Controller();
    ~TElencoPagamenti_EsportaComeCSV_Controller();

    // The list to export (may be none) and the stored options.
    void Prepare(std::shared_ptr<const TElencoPagamenti> a_elenco);
    const TElencoPagamenti* Elenco() const { return FElenco.get(); }
    TElencoPagamenti_EsportaComeCSV_Opzioni& Opzioni() { return FOpzioni; }
    const TElencoPagamenti_EsportaComeCSV_Opzioni& Opzioni() const { return FOpzioni; }

    // From "cfg.ini": a stored day above 0 sets its bound; else no bound and today.
    void LoadOptions();
    // Into "cfg.ini": a day without a bound is stored as 0. False when the file could not be written.
    [[nodiscard]] bool SaveOptions() const;

    // The checks before a file is chosen: the message and where the focus goes, or true.
    [[nodiscard]] bool Verifica(QString& a_messaggio, TElencoPagamenti_EsportaComeCSV_Fuoco& a_fuoco) const;
    // "Pagamenti_%s_%s.csv", "Pagamenti_APartireDa_%s.csv", "Pagamenti_FinoA_%s.csv" or
    // "Pagamenti.csv", days as "ddmmyyyy".
    QString SuggestedFileName() const;

    // Saves the options, checks them (false with the message and focus), asks for the file
    // through the shared save dialog (false, nothing written, when cancelled), then writes on a
    // pool task and calls a_done on the main thread unless a_context is gone.
    [[nodiscard]] bool Execute(const QObject* a_context, TDoneProc a_done, QString& a_messaggio,
                               TElencoPagamenti_EsportaComeCSV_Fuoco& a_fuoco);
    // The writing alone, for a chosen path.
    void EsportaAsync(const QString& a_path, const QObject* a_context, TDoneProc a_done) const;
    // What the task does: the outcome as it would be delivered.
    static void Esporta(const TElencoPagamenti* a_elenco, const TElencoPagamenti_EsportaComeCSV_Opzioni& a_opzioni,
                        const QString& a_path, bool& a_chiudi, QString& a_messaggio);

    static QString TestoTabellaVuota();

private:
    std::shared_ptr<const TElencoPagamenti> FElenco;
    TElencoPagamenti_EsportaComeCSV_Opzioni FOpzioni;
};
