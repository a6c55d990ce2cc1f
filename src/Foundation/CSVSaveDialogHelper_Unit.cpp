/*
 * Keeps one set of dialog settings and one installed dialog for the whole process, both in a
 * static built on first use. ShowModal_Ext adjusts the shared settings and hands over to
 * ShowModal, which runs the dialog and, once confirmed, stores the chosen folder as the next
 * starting folder. What one call sets stays in force for later calls until it is overwritten or
 * Reset.
 */
#include "Foundation/CSVSaveDialogHelper_Unit.h"

#include <QFileInfo>
#include <mutex>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace CSVSaveDialogHelper_Unit_detail {
TSaveFileDialogSettings Initial() {
    TSaveFileDialogSettings s;
    s.Title = u"Salva dati esportati"_s;
    s.DefaultExt = u"txt"_s;
    s.Filter = u"File di testo (*.txt)|*.txt|File CSV (*.csv)|*.csv|Tutti i files (*.*)|*.*"_s;
    s.FilterIndex = 1;
    return s;
}
struct TState {
    std::mutex M;
    std::shared_ptr<ISaveFileDialog> Dialog;
    TSaveFileDialogSettings Settings = Initial();
};
TState& State() {
    static TState s;
    return s;
}
}  // namespace CSVSaveDialogHelper_Unit_detail

using namespace CSVSaveDialogHelper_Unit_detail;

void TCSVSaveDialogHelper::Install(std::shared_ptr<ISaveFileDialog> a_dialog) {
    std::lock_guard g(State().M);
    State().Dialog = std::move(a_dialog);
}

TSaveFileDialogSettings& TCSVSaveDialogHelper::GetDialog() {
    TSaveFileDialogSettings& s = State().Settings;
    if (s.InitialDir.isEmpty()) s.InitialDir = TCalvexaPathHelper::GetFolder_Documents();
    return s;
}

void TCSVSaveDialogHelper::Reset() { State().Settings = Initial(); }

QString TCSVSaveDialogHelper::GetSuggestedFileNameCSV(const QString& Prefix) {
    QString name = Prefix;
    if (!name.isEmpty() && !name.endsWith(u'_')) name += u'_';
    // Here mm is the month and nn the minutes; the inner quotes keep the underscore literal. 5
    // March 2024 at 14:07 gives "20240305_1407.csv".
    return name + FormatDateTime(u"yyyymmdd'_'hhnn"_s, TClock::Now()) + u".csv"_s;
}

bool TCSVSaveDialogHelper::ShowModal(const QString& FileName, QString& Path) {
    Path.clear();
    std::shared_ptr<ISaveFileDialog> dialog;
    {
        // The copied pointer keeps the dialog alive if Install replaces it meanwhile, and the lock
        // is released before Execute so that Install never waits for an open dialog.
        std::lock_guard g(State().M);
        dialog = State().Dialog;
    }
    TSaveFileDialogSettings& s = GetDialog();
    s.FileName = FileName;
    if (!dialog) return false;
    QString chosen;
    if (!dialog->Execute(s, chosen) || chosen.isEmpty()) return false;
    Path = chosen;
    s.InitialDir = QFileInfo(chosen).absolutePath();
    return true;
}

bool TCSVSaveDialogHelper::ShowModal_Ext(const QString& Title, const QString& FileName, QString& Path) {
    TSaveFileDialogSettings& s = GetDialog();
    s.Title = Title.isEmpty() ? u"Esporta dati"_s : Title;
    const QString ext = QFileInfo(FileName).suffix().toLower();
    if (ext == u"txt"_s) {
        s.DefaultExt = u"txt"_s;
        // Must match the order of the pairs in Initial(): 1 is text, 2 is CSV. A name without a
        // suffix takes the CSV branch.
        s.FilterIndex = 1;
    } else {
        s.DefaultExt = u"csv"_s;
        s.FilterIndex = 2;
    }
    return ShowModal(FileName, Path);
}
