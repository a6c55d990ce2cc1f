/*
 * Exports a list of payments to a CSV file, from remembered options to the final report. Prepare
 * takes the list and loads the options, and has to come before Execute, which stores the options,
 * checks them, asks for a path and starts the export. The file is built and written on a pool
 * thread from copies of the options and a shared hold on the list, and the outcome returns to the
 * main thread through the callback. Throughout, a date of 0 stands for a filter that is off.
 */
#include "App/Pagamenti/ElencoPagamenti_EsportaComeCSV_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "App/Pagamenti/Payments_ExportHelper_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace ElencoPagamenti_EsportaComeCSV_Unit_detail {
// Day, month and year without separators, so the text fits in a file name: 5 March gives 0503
// followed by the year.
QString Giorno(TDateTime a_day) { return FormatDateTime(u"ddmmyyyy"_s, a_day); }
}  // namespace ElencoPagamenti_EsportaComeCSV_Unit_detail

TElencoPagamenti_EsportaComeCSV_Controller::TElencoPagamenti_EsportaComeCSV_Controller() = default;
TElencoPagamenti_EsportaComeCSV_Controller::~TElencoPagamenti_EsportaComeCSV_Controller() = default;

QString TElencoPagamenti_EsportaComeCSV_Controller::TestoTabellaVuota() {
    return u"Esportazione non eseguita perché la tabella è vuota."_s;
}

void TElencoPagamenti_EsportaComeCSV_Controller::Prepare(std::shared_ptr<const TElencoPagamenti> a_elenco) {
    // Ownership is shared, so an export already running keeps its list alive when another one is
    // prepared. A null list is accepted here and refused later by Esporta.
    FElenco = std::move(a_elenco);
    LoadOptions();
}

void TElencoPagamenti_EsportaComeCSV_Controller::LoadOptions() {
    const TDateTime today = TClock::Today();
    TDateTime start = 0, end = 0;
    // A filter is on only when a date above 0 was stored, since SaveOptions writes 0 for one that
    // is off. Otherwise today is filled in as a ready date, without filtering by it.
    if (TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(start) && DateTimeCore::DateOf(start) > 0) {
        FOpzioni.FiltroDataIniziale = true;
        FOpzioni.DataIniziale = DateTimeCore::DateOf(start);
    } else {
        FOpzioni.FiltroDataIniziale = false;
        FOpzioni.DataIniziale = today;
    }
    if (TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(end) && DateTimeCore::DateOf(end) > 0) {
        FOpzioni.FiltroDataFinale = true;
        FOpzioni.DataFinale = DateTimeCore::DateOf(end);
    } else {
        FOpzioni.FiltroDataFinale = false;
        FOpzioni.DataFinale = today;
    }
    bool includi = false;
    // A failed read counts as false, whatever includi holds.
    FOpzioni.IncludiAnnullate = TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(includi) && includi;
    int32_t groupBy = 0;
    // The whole && expression is the condition of the ?:, so a failed read or a stored value other
    // than 1 gives 0, grouping by date.
    FOpzioni.GroupBy = TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(groupBy) && groupBy == 1 ? 1 : 0;
}

bool TElencoPagamenti_EsportaComeCSV_Controller::SaveOptions() const {
    const TDateTime start = FOpzioni.FiltroDataIniziale ? DateTimeCore::DateOf(FOpzioni.DataIniziale) : 0;
    const TDateTime end = FOpzioni.FiltroDataFinale ? DateTimeCore::DateOf(FOpzioni.DataFinale) : 0;
    bool ok = TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(start);
    // The call stands before "&& ok" so that each option is written even after an earlier write
    // failed; the other way round, the first failure would skip the rest.
    ok = TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(end) && ok;
    ok = TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(FOpzioni.IncludiAnnullate) && ok;
    ok = TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(FOpzioni.GroupBy == 1 ? 1 : 0) && ok;
    return ok;
}

bool TElencoPagamenti_EsportaComeCSV_Controller::Verifica(QString& a_messaggio,
                                                         TElencoPagamenti_EsportaComeCSV_Fuoco& a_fuoco) const {
    a_messaggio.clear();
    a_fuoco = TElencoPagamenti_EsportaComeCSV_Fuoco::eef_Nessuno;
    // With the filter off start is 0, which also switches off the comparison with the final date
    // below.
    const TDateTime start = FOpzioni.FiltroDataIniziale ? DateTimeCore::DateOf(FOpzioni.DataIniziale) : 0;
    if (FOpzioni.FiltroDataIniziale && start <= 0) {
        a_messaggio = u"Selezionare la data iniziale."_s;
        a_fuoco = TElencoPagamenti_EsportaComeCSV_Fuoco::eef_DataIniziale;
        return false;
    }
    if (FOpzioni.FiltroDataFinale) {
        const TDateTime end = DateTimeCore::DateOf(FOpzioni.DataFinale);
        // Both ends may be the same day. A start of 45000 with an end of 44999 is refused and the
        // focus goes to the final date, while 45000 for both passes.
        if (end <= 0 || (start > 0 && start > end)) {
            a_messaggio = u"Selezionare la data finale."_s;
            a_fuoco = TElencoPagamenti_EsportaComeCSV_Fuoco::eef_DataFinale;
            return false;
        }
    }
    return true;
}

QString TElencoPagamenti_EsportaComeCSV_Controller::SuggestedFileName() const {
    using namespace ElencoPagamenti_EsportaComeCSV_Unit_detail;
    const TDateTime start = FOpzioni.FiltroDataIniziale ? DateTimeCore::DateOf(FOpzioni.DataIniziale) : 0;
    const TDateTime end = FOpzioni.FiltroDataFinale ? DateTimeCore::DateOf(FOpzioni.DataFinale) : 0;
    // The case with both dates must come first, because the two tests after it look at one date
    // only and would match it too.
    if (start > 0 && end > 0) return Format(u"Pagamenti_%s_%s.csv"_s, {Giorno(start), Giorno(end)});
    if (start > 0) return Format(u"Pagamenti_APartireDa_%s.csv"_s, {Giorno(start)});
    if (end > 0) return Format(u"Pagamenti_FinoA_%s.csv"_s, {Giorno(end)});
    return u"Pagamenti.csv"_s;
}

bool TElencoPagamenti_EsportaComeCSV_Controller::Execute(const QObject* a_context, TDoneProc a_done, QString& a_messaggio,
                                                        TElencoPagamenti_EsportaComeCSV_Fuoco& a_fuoco) {
    (void)SaveOptions();
    if (!Verifica(a_messaggio, a_fuoco)) return false;
    QString path;
    // Cancelling answers false with an empty message, cleared by Verifica, which lets the caller
    // tell it from a failed check. In neither case is a_done called.
    if (!TCSVSaveDialogHelper::ShowModal_Ext(u"Selezionare il file di destinazione"_s, SuggestedFileName(), path) ||
        path.isEmpty())
        return false;
    // From here true means only that the export was started; its success or failure arrives
    // through a_done.
    EsportaAsync(path, a_context, std::move(a_done));
    return true;
}

// Works on its arguments alone and touches no controller field, which is what allows EsportaAsync
// to run it on a pool thread. a_chiudi becomes true only at the end, after a non-empty text was
// written; every earlier return leaves a message instead.
void TElencoPagamenti_EsportaComeCSV_Controller::Esporta(const TElencoPagamenti* a_elenco,
                                                        const TElencoPagamenti_EsportaComeCSV_Opzioni& a_opzioni,
                                                        const QString& a_path, bool& a_chiudi, QString& a_messaggio) {
    a_chiudi = false;
    a_messaggio.clear();
    // Nothing computed yet: refused, and the chosen file is left as it is.
    if (!a_elenco) {
        a_messaggio = TestoTabellaVuota();
        return;
    }
    const TDateTime start = a_opzioni.FiltroDataIniziale ? DateTimeCore::DateOf(a_opzioni.DataIniziale) : 0;
    const TDateTime end = a_opzioni.FiltroDataFinale ? DateTimeCore::DateOf(a_opzioni.DataFinale) : 0;
    const auto groupBy =
        a_opzioni.GroupBy == 1 ? TElencoPagamentiSortGroupBy::plgb_Guest : TElencoPagamentiSortGroupBy::plgb_Date;
    const QString text =
        TElencoPagamenti_CSVHelper::CSVText(a_elenco->ToSortedArray(a_opzioni.IncludiAnnullate, groupBy, start, end));
    QString errore;
    if (!TPayments_FileWriter::Scrivi(a_path, TPayments_FileWriter::Utf8ConBom(text), errore)) {
        a_messaggio = errore;
        return;
    }
    // Tested after the write, so it is only the missing list above that leaves an existing file
    // alone.
    if (text.isEmpty()) {
        a_messaggio = TestoTabellaVuota();
        return;
    }
    a_chiudi = true;
}

void TElencoPagamenti_EsportaComeCSV_Controller::EsportaAsync(const QString& a_path, const QObject* a_context,
                                                             TDoneProc a_done) const {
    // The QPointer turns null when the object is destroyed, so a window closed during the export
    // is noticed. A null a_context has the same effect from the start: the file is written but
    // a_done is not called.
    QPointer<const QObject> context(a_context);
    // The lambda captures copies and not this, so the controller may be changed or destroyed while
    // the task runs. The shared pointer keeps the list alive until the task has finished with it.
    QThreadPool::globalInstance()->start([elenco = FElenco, opzioni = FOpzioni, a_path, context, done = std::move(a_done)] {
        bool chiudi = false;
        QString messaggio;
        // An exception must not leave a pool task, so it is turned into a message and reported
        // like any other failure.
        try {
            Esporta(elenco.get(), opzioni, a_path, chiudi, messaggio);
        } catch (const std::exception& e) {
            chiudi = false;
            messaggio = QString::fromUtf8(e.what());
        }
        // The context is looked at on the main thread only, where it is freed.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context, done, chiudi, messaggio] {
                // Looked at before done is called, since the callback may use the object that has
                // gone.
                if (!context) return;
                TUIExceptionGuard::Esegui(u"ElencoPagamenti.Esporta"_s, [&] {
                    if (done) done(chiudi, messaggio);
                });
            },
            Qt::QueuedConnection);
    });
}
