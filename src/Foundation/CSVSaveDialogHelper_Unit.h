#pragma once
// The one save dialog of every export: its suggested file names, titles, extensions and filters,
// and the folder it remembers for the whole run. The screens install the real dialog; core code
// and tests go through ISaveFileDialog only.

#include <QString>
#include <memory>

// The settings of the shared dialog, kept from one use to the next.
struct TSaveFileDialogSettings {
    QString Title;
    QString InitialDir;
    QString FileName;
    QString DefaultExt;  // without the dot
    // Name|pattern pairs: "File di testo (*.txt)|*.txt|File CSV (*.csv)|*.csv|...".
    QString Filter;
    int FilterIndex = 1;  // from 1
};

class ISaveFileDialog {
public:
    virtual ~ISaveFileDialog() = default;
    // Runs the dialog with the settings; true and the chosen file when confirmed. The service
    // may change the settings as the operator left them (the filter chosen).
    virtual bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) = 0;
};

struct TCSVSaveDialogHelper {
    TCSVSaveDialogHelper() = delete;

    // The installed dialog; without one, every dialog is cancelled.
    static void Install(std::shared_ptr<ISaveFileDialog> a_dialog);
    // The shared settings; an empty folder becomes the user's documents folder.
    static TSaveFileDialogSettings& GetDialog();
    // Back to the settings of the first use (tests).
    static void Reset();

    // "Prefix_yyyymmdd_hhnn.csv" at the clock's local time; no second "_" after a prefix that
    // ends with one, none at all for an empty prefix.
    static QString GetSuggestedFileNameCSV(const QString& Prefix);
    // True only when confirmed with a non-empty path; the folder chosen is remembered.
    [[nodiscard]] static bool ShowModal(const QString& FileName, QString& Path);
    // Title (or "Esporta dati"), then "txt" and the text filter for a ".txt" name, else "csv"
    // and the CSV filter; then as ShowModal.
    [[nodiscard]] static bool ShowModal_Ext(const QString& Title, const QString& FileName, QString& Path);
};
