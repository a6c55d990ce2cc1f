/*
 * Checks the widget save dialog in three steps: turning the filter string into Qt name filters,
 * building a dialog from the settings without running it, and running Execute to the end. The
 * settings carry the title, folder, file name, suffix and filter in, while the chosen path comes
 * back through a separate argument. Execute waits for the dialog to close, so those tests queue a
 * timer beforehand that finds the open dialog and accepts it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "UI/Kit/CSVSaveDialog_Widgets_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace CSVSaveDialog_Widgets_Test_detail {

namespace {

// The string alternates descriptions and patterns, so six parts give three filters. A description
// that already shows its pattern is kept as it is. "Pagine" has none, so "*.htm;*.html" is added
// in brackets with a space for the semicolon, the form Qt reads patterns from.
TEST(CSVSaveDialogWidgets, FiltersFromTheSharedSettings) {
    EXPECT_EQ(TCSVSaveDialog_Widgets::NameFilters(
                  u"File di testo (*.txt)|*.txt|File CSV (*.csv)|*.csv|Tutti i files (*.*)|*.*"_s),
              QStringList({u"File di testo (*.txt)"_s, u"File CSV (*.csv)"_s, u"Tutti i files (*.*)"_s}));
    EXPECT_EQ(TCSVSaveDialog_Widgets::NameFilters(u"Pagine|*.htm;*.html"_s), QStringList({u"Pagine (*.htm *.html)"_s}));
}

TEST(CSVSaveDialogWidgets, ShowsTitleFolderNameAndChosenFilter) {
    calvexa_test::EnsureApp();
    QTemporaryDir dir;
    // The settings are shared, so they are reset first. The filter string is not set here and
    // comes from those defaults.
    TCSVSaveDialogHelper::Reset();
    TSaveFileDialogSettings s = TCSVSaveDialogHelper::GetDialog();
    s.Title = u"Esporta dati"_s;
    s.InitialDir = dir.path();
    s.FileName = u"Pagamenti_20240612_1507.csv"_s;
    s.DefaultExt = u"csv"_s;
    // The index counts from 1, so 2 selects the CSV filter, the second entry.
    s.FilterIndex = 2;
    std::unique_ptr<QFileDialog> d = TCSVSaveDialog_Widgets::CreateDialog(s, nullptr);
    EXPECT_EQ(d->windowTitle(), u"Esporta dati"_s);
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->defaultSuffix(), u"csv"_s);
    EXPECT_EQ(d->selectedNameFilter(), u"File CSV (*.csv)"_s);
    // Canonical paths are compared because a temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    d->resize(760, 460);
    d->show();
    QApplication::processEvents();
    // Looks through every line edit for the text, so the test does not depend on the names Qt
    // gives to its inner widgets.
    const QList<QLineEdit*> edits = d->findChildren<QLineEdit*>();
    bool nameShown = false;
    for (const QLineEdit* e : edits) nameShown = nameShown || e->text() == u"Pagamenti_20240612_1507.csv"_s;
    EXPECT_TRUE(nameShown);
    if (const QByteArray shots = qgetenv("CALVEXA_SCREENSHOT_DIR"); !shots.isEmpty())
        d->grab().save(QDir(QString::fromUtf8(shots)).filePath(u"csv_save_dialog.png"_s));
    d->hide();
}

TEST(CSVSaveDialogWidgets, ConfirmedPathAndFilterComeBack) {
    calvexa_test::EnsureApp();
    QTemporaryDir dir;
    TSaveFileDialogSettings s;
    s.Title = u"Salva dati esportati"_s;
    s.InitialDir = dir.path();
    s.FileName = u"Ospiti.txt"_s;
    s.DefaultExt = u"txt"_s;
    s.Filter = u"File di testo (*.txt)|*.txt|File CSV (*.csv)|*.csv|Tutti i files (*.*)|*.*"_s;
    s.FilterIndex = 1;
    // Accept the dialog as soon as it is up.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fd = qobject_cast<QFileDialog*>(w); fd && fd->isVisible()) QMetaObject::invokeMethod(fd, "accept");
    });
    TCSVSaveDialog_Widgets service;
    QString path;
    ASSERT_TRUE(service.Execute(s, path));
    EXPECT_EQ(QFileInfo(path).fileName(), u"Ospiti.txt"_s);
    EXPECT_EQ(s.FilterIndex, 1);
}


// The export asked from a second window (the beach window over the main one): the dialog is that
// window's, so closing it leaves that window in front; with no window active, the main window's.
TEST(CSVSaveDialogWidgets, TheDialogBelongsToTheWindowThatAsked) {
    calvexa_test::EnsureApp();
    QTemporaryDir dir;
    QWidget principale;
    principale.setWindowTitle(u"Calvexa"_s);
    principale.resize(400, 300);
    principale.show();
    QWidget spiaggia;
    spiaggia.setWindowTitle(u"Spiaggia"_s);
    spiaggia.resize(400, 300);
    spiaggia.show();
    spiaggia.activateWindow();
    // The dialog's parent depends on which window is active, so the test cannot go on until the
    // second window really is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&spiaggia));
    TSaveFileDialogSettings s;
    s.Title = u"Salva dati esportati"_s;
    s.InitialDir = dir.path();
    s.FileName = u"Situazione.csv"_s;
    s.DefaultExt = u"csv"_s;
    s.Filter = u"File CSV (*.csv)|*.csv"_s;
    QWidget* padre = nullptr;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fd = qobject_cast<QFileDialog*>(w); fd && fd->isVisible()) {
                // The parent is noted while the dialog is still open. The captured variables
                // outlive Execute, so capture by reference is valid.
                padre = fd->parentWidget();
                QMetaObject::invokeMethod(fd, "accept");
            }
    });
    // The main window is passed as the fallback. The final check shows that the active window
    // takes precedence over it.
    TCSVSaveDialog_Widgets service(&principale);
    QString path;
    ASSERT_TRUE(service.Execute(s, path));
    EXPECT_EQ(padre, &spiaggia);
}

}  // namespace

}  // namespace CSVSaveDialog_Widgets_Test_detail
