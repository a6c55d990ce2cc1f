#pragma once
// The shared export save dialog on screen: Qt's file dialog set up from the shared settings
// (title, folder, name, default extension, filters with the chosen one selected).
#include <memory>

#include "Foundation/CSVSaveDialogHelper_Unit.h"

class QFileDialog;
class QWidget;

class TCSVSaveDialog_Widgets final : public ISaveFileDialog {
public:
    // a_parent: the dialog's window when no window of the program is active.
    explicit TCSVSaveDialog_Widgets(QWidget* a_parent = nullptr) : FParent(a_parent) {}
    bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) override;

    // The dialog as Execute shows it (no overwrite question of its own is suppressed).
    static std::unique_ptr<QFileDialog> CreateDialog(const TSaveFileDialogSettings& a_settings, QWidget* a_parent);
    // "File di testo (*.txt)|*.txt|..." -> "File di testo (*.txt)", ...
    static QStringList NameFilters(const QString& a_filter);

private:
    QWidget* FParent;
};
