#include "UI/Kit/CSVSaveDialog_Widgets_Unit.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

using namespace Qt::StringLiterals;

QStringList TCSVSaveDialog_Widgets::NameFilters(const QString& a_filter) {
    const QStringList parts = a_filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i];
        // Qt reads the patterns from the brackets of the name: make sure they are there.
        out.append(name.contains(u'(') ? name : u"%1 (%2)"_s.arg(name, QString(parts[i + 1]).replace(u';', u' ')));
    }
    return out;
}

std::unique_ptr<QFileDialog> TCSVSaveDialog_Widgets::CreateDialog(const TSaveFileDialogSettings& a_settings,
                                                                  QWidget* a_parent) {
    auto d = std::make_unique<QFileDialog>(a_parent, a_settings.Title, a_settings.InitialDir);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog, so that it looks and behaves the same everywhere (and in tests).
    d->setOption(QFileDialog::DontUseNativeDialog, true);
    d->setDefaultSuffix(a_settings.DefaultExt);
    const QStringList filters = NameFilters(a_settings.Filter);
    d->setNameFilters(filters);
    if (a_settings.FilterIndex >= 1 && a_settings.FilterIndex <= filters.size())
        d->selectNameFilter(filters[a_settings.FilterIndex - 1]);
    d->selectFile(a_settings.FileName);
    return d;
}

bool TCSVSaveDialog_Widgets::Execute(TSaveFileDialogSettings& a_settings, QString& a_path) {
    a_path.clear();
    // The dialog belongs to the window that asked (the beach window's lists, say), so that on
    // closing it gives the focus back there and not to the main window behind it.
    QWidget* finestra = QApplication::activeWindow();
    std::unique_ptr<QFileDialog> d = CreateDialog(a_settings, finestra ? finestra : FParent);
    if (d->exec() != QDialog::Accepted) return false;
    const QStringList files = d->selectedFiles();
    if (files.isEmpty()) return false;
    const QStringList filters = d->nameFilters();
    const qsizetype chosen = filters.indexOf(d->selectedNameFilter());
    if (chosen >= 0) a_settings.FilterIndex = int(chosen + 1);
    a_path = files.first();
    return true;
}
