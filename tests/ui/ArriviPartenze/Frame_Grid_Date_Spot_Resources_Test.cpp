// The grid of spots with their equipment day by day and the grid of bookings and guests per date:
// rows shown after the sort on a task (only the newest lands), a header click that flips the
// order, the search that narrows the rows, and the CSV exports read back with Python's csv module
// (a guest whose name holds a quote and a semicolon, an empty export, a read-only folder reported),
// and what both grids share: the overlay of each state, the arrow keys, the tab chain.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "../../support/ReadOnlyFolder.h"
#include "UI/ArriviPartenze/Frame_Grid_Date_BookingsCount_GuestsCount_Unit.h"
#include "UI/ArriviPartenze/Frame_Grid_Date_Spot_Resources_Unit.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Grid_Date_Spot_Resources_Test_detail {

using DateTimeCore::EncodeDate;

// Answers the save dialog at once with a fixed path, so an export runs with nobody at the screen,
// and keeps the suggested file name for the test to check.
class TDialogoFinto final : public ISaveFileDialog {
public:
    explicit TDialogoFinto(QString a_path) : FPath(std::move(a_path)) {}
    bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) override {
        FSuggested = a_settings.FileName;
        a_path = FPath;
        // An empty FPath counts as a refusal: Execute returns false, although a_path has been
        // written by then.
        return !FPath.isEmpty();
    }
    QString FPath;
    QString FSuggested;
};

// The rows of a CSV file as Python's csv module reads them; empty without Python.
QJsonArray PythonRows(const QString& a_file) {
    QProcess p;
    // The utf-8-sig codec drops the byte order mark, otherwise the first header would read back
    // with U+FEFF stuck in front of it. With newline='' the line ends reach the csv reader
    // untouched.
    p.start(u"python3"_s, {u"-c"_s, u"import csv,json,sys\n"
                                    "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                    "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n"_s,
                           a_file});
    // A process that never started or ran too long gives an empty array, and so does a script that
    // failed, because its output is then no JSON. Callers see it as a wrong row count.
    if (!p.waitForFinished(calvexa_test::kHangMs)) return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// Holds the sample rows and the polling shared by the tests of both grids. The CSV dialog is
// installed through static calls, so TearDown takes it out again and no test inherits the path of
// the one before.
class GrigliaDataPostoRisorse : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TCSVSaveDialogHelper::Reset();
    }
    void TearDown() override {
        TCSVSaveDialogHelper::Install(nullptr);
        TCSVSaveDialogHelper::Reset();
    }
    static std::unique_ptr<TGrid_Date_Spot_Resources_RowVM> Row(TDateTime a_day, const QString& a_code, const QString& a_guest,
                                                                const QString& a_booking) {
        auto r = std::make_unique<TGrid_Date_Spot_Resources_RowVM>();
        r->Date = a_day;
        r->SlotCodeOrNumber = a_code;
        r->SlotDisplayText = u"Ombrellone "_s + a_code;
        r->SlotShortDisplayText = u"Omb. "_s + a_code;
        r->GuestName = a_guest;
        r->BookingGuestName = a_guest;
        r->BookingCode = a_booking;
        r->BookingState = TPOTipo_Enum::POTipo_Prenotazione;
        r->ResourcesDisplayText = u"[Standard]"_s;
        return r;
    }
    // The codes go in as B2, A1, C3, so a sort by code has something to change in either
    // direction, and all share one day. The first guest holds a quote and a semicolon, the
    // characters that a CSV field must protect.
    static std::shared_ptr<TGrid_Date_Spot_Resources_RowVMs> Rows() {
        const TDateTime d = EncodeDate(2025, 7, 10);
        auto rows = std::make_shared<TGrid_Date_Spot_Resources_RowVMs>(d, d);
        rows->Add(Row(d, u"B2"_s, u"Bianchi \"Bibi\"; Anna"_s, u"P002"_s));
        rows->Add(Row(d, u"A1"_s, u"Rossi Mario"_s, u"P001"_s));
        rows->Add(Row(d, u"C3"_s, u"Verdi Carla"_s, u"P003"_s));
        return rows;
    }
    // Polls for about 4 seconds at most (400 rounds of 10 ms) and keeps the event loop turning, so
    // that results of a task can land. It doesn't report a timeout: the check after it has to fail
    // instead.
    static void Wait(const std::function<bool()>& a_done) {
        for (int i = 0; i < 400 && !a_done(); ++i) QTest::qWait(10);
    }
};

TEST_F(GrigliaDataPostoRisorse, RowsAreShownSortedAndAHeaderClickFlipsTheOrder) {
    TFrame_Grid_Date_Spot_Resources f;
    f.resize(1200, 500);
    f.Prepare(Rows());
    Wait([&] { return !f.RefreshRunning(); });
    ASSERT_EQ(f.SortedArray().size(), 3);
    EXPECT_EQ(f.OrderBy(), TGrid_Date_Spot_Resources_OrderBy::gdsr_ob_ObservedDate);
    EXPECT_EQ(f.txtRowCount_FilterInfo->text(), u"3 posti visualizzati."_s);
    // Positions of the code and guest columns in the grid; moving a column there means changing
    // these numbers.
    const int codice = 5, ospite = 15;
    EXPECT_EQ(f.HeaderText(0), u"Data   \u25BC"_s);
    f.HeaderClick(codice);
    Wait([&] { return f.OrderBy() == TGrid_Date_Spot_Resources_OrderBy::gdsr_ob_SlotCodeOrNumber && !f.RefreshRunning() && f.SortedArray().size() == 3; });
    // Gives a refresh that starts a little after the click time to begin. Polling RefreshRunning()
    // at once could find it still false and let the checks run on the old order.
    QTest::qWait(150);
    Wait([&] { return !f.RefreshRunning(); });
    EXPECT_EQ(f.CellText(0, codice), u"A1"_s);
    EXPECT_EQ(f.CellText(2, codice), u"C3"_s);
    EXPECT_EQ(f.HeaderText(codice), u"Codice posto   \u25BC"_s);
    f.HeaderClick(codice);
    QTest::qWait(150);
    Wait([&] { return !f.RefreshRunning(); });
    EXPECT_FALSE(f.OrderBy_ASC());
    EXPECT_EQ(f.CellText(0, codice), u"C3"_s);
    EXPECT_EQ(f.HeaderText(codice), u"Codice posto   \u25B2"_s);
    // In descending order A1 is last, and its guest must have moved along with it: cells of one
    // row stay together.
    EXPECT_EQ(f.CellText(2, ospite), u"Rossi Mario"_s);
    // The search narrows the rows; Enter runs it at once.
    f.show();
    // The match ignores case: the lower-case text finds Verdi Carla, one row out of three, so the
    // count below turns singular and mentions the filter.
    f.edtFilterText->setText(u"verdi"_s);
    QTest::keyClick(f.edtFilterText, Qt::Key_Return);
    QTest::qWait(120);
    Wait([&] { return !f.RefreshRunning(); });
    ASSERT_EQ(f.SortedArray().size(), 1);
    EXPECT_EQ(f.txtRowCount_FilterInfo->text(), u"1 posto visualizzato. E' applicato un filtro."_s);
    f.grab().save(QDir::temp().filePath(u"calvexa_h5_date_spot_resources.png"_s));
}

TEST_F(GrigliaDataPostoRisorse, ANewListReplacesARunningRefresh) {
    TFrame_Grid_Date_Spot_Resources f;
    f.Prepare(Rows());
    const TDateTime d = EncodeDate(2025, 7, 11);
    auto altre = std::make_shared<TGrid_Date_Spot_Resources_RowVMs>(d, d);
    altre->Add(Row(d, u"Z9"_s, u"Neri"_s, u"P009"_s));
    // The two lists differ in size so that the winner can be told apart: a late result of the
    // first would show three rows, the second has the single row Z9.
    f.Prepare(altre);  // before the first sort came back
    QTest::qWait(50);
    Wait([&] { return !f.RefreshRunning(); });
    ASSERT_EQ(f.SortedArray().size(), 1);
    EXPECT_EQ(f.CellText(0, 5), u"Z9"_s);
    // An empty list needs no wait: the state is checked straight after the call, so Prepare itself
    // must set it.
    f.Prepare(std::make_shared<TGrid_Date_Spot_Resources_RowVMs>(d, d));
    EXPECT_EQ(f.ViewState(), TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato_NoData);
    EXPECT_TRUE(f.OverlayText().contains(u"Questo elenco è vuoto."_s));
}

TEST_F(GrigliaDataPostoRisorse, TheExportReadsBackWithPythonsCsv) {
    if (QStandardPaths::findExecutable(u"python3"_s).isEmpty()) GTEST_SKIP() << "python3 missing";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"posti.csv"_s);
    auto dialog = std::make_shared<TDialogoFinto>(path);
    TCSVSaveDialogHelper::Install(dialog);
    TFrame_Grid_Date_Spot_Resources f;
    f.Prepare(Rows());
    Wait([&] { return !f.RefreshRunning() && f.SortedArray().size() == 3; });
    f.SaveAsCSV();
    // The suggested name is checked without waiting, so the dialog has to be asked inside
    // SaveAsCSV. The file may come later, hence the poll that follows.
    EXPECT_TRUE(dialog->FSuggested.startsWith(u"Allestimenti_"_s)) << qPrintable(dialog->FSuggested);
    Wait([&] { return QFile::exists(path); });
    // A file can exist before all its bytes are written; the pause leaves time for the rest.
    QTest::qWait(50);
    const QJsonArray rows = PythonRows(path);
    // One header line plus the three rows.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[0].toString(), u"Data"_s);
    // The name must come back as a single field. Written without quoting, its semicolon would
    // split it in two and no field would match.
    bool trovato = false;
    for (const QJsonValue& r : rows)
        for (const QJsonValue& v : r.toArray()) trovato = trovato || v.toString() == u"Bianchi \"Bibi\"; Anna"_s;
    EXPECT_TRUE(trovato);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Three bytes of mark, then the quoted header and the separator. The hex escape \xBF ends at
    // the backslash of the escaped quote; a hex digit right after it would be taken as part of the
    // number.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"Data\";"));
    EXPECT_TRUE(bytes.contains("\r\n"));
}

TEST_F(GrigliaDataPostoRisorse, AnEmptyExportIsTheByteOrderMarkAlone) {
    QTemporaryDir dir;
    const QString vuoto = dir.filePath(u"vuoto.csv"_s);
    TCSVSaveDialogHelper::Install(std::make_shared<TDialogoFinto>(vuoto));
    TFrame_Grid_Date_Spot_Resources f;
    const TDateTime d = EncodeDate(2025, 7, 10);
    f.Prepare(std::make_shared<TGrid_Date_Spot_Resources_RowVMs>(d, d));
    f.SaveAsCSV();
    Wait([&] { return QFile::exists(vuoto); });
    QFile file(vuoto);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An empty list yields not even the header line, just three bytes.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF"));
}

// Where the file cannot be written the export says why and leaves nothing behind: a read-only
// folder (which a superuser may still write) and a folder that is really a file (refused to all).
TEST_F(GrigliaDataPostoRisorse, AnUnwritableFolderIsReportedWithItsReason) {
    // Declared first and so destroyed last, after the read-only folder and the file that live
    // inside it.
    QTemporaryDir dir;
    const test_support::TReadOnlyFolder chiusa(dir.filePath(u"chiusa"_s));
    QFile file(dir.filePath(u"un_file"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString& path : {chiusa.Path() + u"/posti.csv"_s, dir.filePath(u"un_file/posti.csv"_s)}) {
        // Skips just the read-only case when the folder turns out writable; the path below un_file
        // is still tried.
        if (chiusa.Writable() && path.startsWith(chiusa.Path())) continue;
        SCOPED_TRACE(path.toStdString());
        TCSVSaveDialogHelper::Install(std::make_shared<TDialogoFinto>(path));
        TFrame_Grid_Date_Spot_Resources f;
        QString messaggio;
        f.FShowMessage = [&](const QString& m) { messaggio = m; };
        f.Prepare(Rows());
        Wait([&] { return !f.RefreshRunning() && f.SortedArray().size() == 3; });
        f.SaveAsCSV();
        // The failure may be reported after SaveAsCSV has returned, so the test waits for the text
        // and not for the call.
        Wait([&] { return !messaggio.isEmpty(); });
        EXPECT_TRUE(messaggio.contains(u"posti.csv"_s)) << messaggio.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

// Inherits the set-up, the polling and the spot rows, so that its tests can put both grids side by
// side.
class GrigliaOspiti : public GrigliaDataPostoRisorse {
protected:
    // The later date goes in first, so the sort by date has to swap the lines. The numbers passed
    // to add are bookings, adults, minors and children, in that order.
    static std::shared_ptr<TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> Lines() {
        auto l = std::make_shared<TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs>();
        const auto add = [&](TDateTime d, int b, int a, int m, int c) {
            auto x = std::make_unique<TGrid_Date_BookingsCounts_GuestsCount_ColumnVM>();
            x->Date = d;
            x->BeachId = u"{S1}"_s;
            x->BookingsCount = b;
            x->AdultsCount = a;
            x->MinorsCount = m;
            x->ChildrenCount = c;
            l->Add(std::move(x));
        };
        add(EncodeDate(2025, 7, 11), 2, 4, 1, 0);
        add(EncodeDate(2025, 7, 10), 3, 5, 2, 1);
        return l;
    }
};

TEST_F(GrigliaOspiti, LinesAreSortedByDateThenByTheClickedColumn) {
    TFrame_Grid_Date_BookingsCount_GuestsCount f;
    f.Prepare(Lines());
    Wait([&] { return !f.RefreshRunning(); });
    ASSERT_EQ(f.SortedArray().size(), 2);
    // The expected text is built with the same default locale that SetUp installed, so it doesn't
    // depend on how the platform writes a short date.
    EXPECT_EQ(f.CellText(0, 0), QLocale().toString(QDate(2025, 7, 10), QLocale::ShortFormat));
    EXPECT_EQ(f.CellText(0, 2), u"3"_s);
    f.HeaderClick(3);  // adults ascending
    QTest::qWait(150);
    Wait([&] { return !f.RefreshRunning(); });
    // The line of 11 July, with 4 adults, now comes before the one with 5. That reverses the date
    // order, so rows left unsorted by the click would fail here.
    EXPECT_EQ(f.CellText(0, 3), u"4"_s);
    f.HeaderClick(3);
    QTest::qWait(150);
    Wait([&] { return !f.RefreshRunning(); });
    EXPECT_EQ(f.CellText(0, 3), u"5"_s);
    f.resize(700, 300);
    f.show();
    QApplication::processEvents();
    f.grab().save(QDir::temp().filePath(u"calvexa_h5_guests_per_date.png"_s));
}

TEST_F(GrigliaOspiti, TheExportIsWholeAndNamedFromElenco) {
    if (QStandardPaths::findExecutable(u"python3"_s).isEmpty()) GTEST_SKIP() << "python3 missing";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ospiti.csv"_s);
    // An older file already stands at the path, and its text must be gone completely, not mixed
    // with the new rows.
    QFile vecchio(path);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio contenuto piu' lungo di quello nuovo .......................................");
    vecchio.close();
    auto dialog = std::make_shared<TDialogoFinto>(path);
    TCSVSaveDialogHelper::Install(dialog);
    TFrame_Grid_Date_BookingsCount_GuestsCount f;
    f.Prepare(Lines());
    Wait([&] { return !f.RefreshRunning() && f.SortedArray().size() == 2; });
    f.SaveToFile();
    EXPECT_TRUE(dialog->FSuggested.startsWith(u"Elenco_"_s));
    QJsonArray rows;
    // Since the file exists from the start, waiting for it to appear would prove nothing. The old
    // text reads as one row, so the loop goes on until the header and the two lines are there,
    // running Python again in each round.
    for (int i = 0; i < 200 && rows.size() != 3; ++i) {
        QTest::qWait(10);
        rows = PythonRows(path);
    }
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toArray().size(), 6);
    EXPECT_EQ(rows[0].toArray()[2].toString(), u"Prenotazioni"_s);
    // Row 1 is the first after the header: 10 July with its 5 adults, so the export follows the
    // sorted order and not the order of adding.
    EXPECT_EQ(rows[1].toArray()[3].toString(), u"5"_s);
}

// Both grids share their bands, overlay and keys: the same overlay text for each state, the
// arrows kept inside the grid at its first and last column, and no sort landing once the frame
// began to be destroyed.
template <class TFrame>
void CheckSharedBehaviour(TFrame& f, int a_lastColumn) {
    f.resize(900, 400);
    f.show();
    const QString vuoto = u"\n\nQuesto elenco è vuoto.\nQuando saranno disponibili i dati saranno mostrati qui."_s;
    struct TCaso {
        std::function<void()> Azione;
        QString Atteso;
    };
    // The order matters. The case without a title after "Scegli un giorno" expects the default
    // text, which shows that an empty title falls back to it and doesn't keep the previous one.
    // Both grids share that default.
    const TCaso casi[] = {
        {[&] { f.SetViewState_NotPrepared(QString()); }, u"Allestimenti ai posti"_s},
        {[&] { f.SetViewState_NotPrepared(u"Scegli un giorno"_s); }, u"Scegli un giorno"_s},
        {[&] { f.SetViewState_Preparing(); }, u"Preparazione in corso"_s},
        {[&] { f.SetViewState_NoData(QString()); }, u"Allestimenti ai posti"_s + vuoto},
        {[&] { f.SetViewState_NoData(u"Nessun ospite"_s); }, u"Nessun ospite"_s + vuoto},
    };
    for (const TCaso& c : casi) {
        c.Azione();
        EXPECT_EQ(f.OverlayText(), c.Atteso);
        // The cover has to fill the frame in each state, so that no part of the grid shows beside
        // it.
        EXPECT_EQ(f.rOpaque->geometry(), f.rect());
    }
    f.SetTitle(u"Titolo"_s);
    EXPECT_TRUE(f.rTitle->isVisibleTo(&f));
    f.SetTitle(QString());
    EXPECT_FALSE(f.rTitle->isVisibleTo(&f));
    f.HideToolbars();
    EXPECT_FALSE(f.rToolbarFilter->isVisibleTo(&f));
    EXPECT_FALSE(f.rToobarBottom->isVisibleTo(&f));

    // Left on the first column and Right on the last stay in the grid; Right elsewhere moves.
    QAbstractItemModel* m = f.sgDetail->model();
    // The keys need a valid current cell, and index(0, 0) is invalid in a model without rows. A
    // failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_GT(m->rowCount(), 0);
    f.sgDetail->setFocus();
    f.sgDetail->setCurrentIndex(m->index(0, 0));
    QTest::keyClick(f.sgDetail, Qt::Key_Left);
    EXPECT_EQ(f.sgDetail->currentIndex().column(), 0);
    QTest::keyClick(f.sgDetail, Qt::Key_Right);
    EXPECT_EQ(f.sgDetail->currentIndex().column(), 1);
    f.sgDetail->setCurrentIndex(m->index(0, a_lastColumn));
    QTest::keyClick(f.sgDetail, Qt::Key_Right);
    EXPECT_EQ(f.sgDetail->currentIndex().column(), a_lastColumn);

    // A sort asked for just before the frame's end never lands.
    f.HeaderClick(1);
    // Called outright so that a refresh is surely under way at the next check. With none running,
    // the end of the frame would have nothing to hold back.
    f.Refresh();
    ASSERT_TRUE(f.RefreshRunning());
    // Keep this step last: it begins the end of the frame, and what follows only looks at what is
    // left.
    f.PrimaDiChiamareFree();
    QTest::qWait(150);
    // The 150 ms give a late sort its chance to land. Empty also means that the rows shown earlier
    // are gone, not just that no new ones came.
    EXPECT_TRUE(f.SortedArray().isEmpty());
}

TEST_F(GrigliaOspiti, SharesTheOverlayTheKeysAndTheEndOfTheSpotsGrid) {
    {
        TFrame_Grid_Date_BookingsCount_GuestsCount f;
        f.Prepare(Lines());
        Wait([&] { return !f.RefreshRunning() && f.SortedArray().size() == 2; });
        EXPECT_EQ(f.ViewState(), TFrame_Grid_Date_BookingsCount_GuestsCount::TState::vgdsrs_Aggiornato);
        EXPECT_EQ(f.sbtnSaveToFile->text(), u"Esporta"_s);
        EXPECT_EQ(f.rToolbarFilter->height(), 24);
        // The guests grid has six columns, so the last index is 5.
        CheckSharedBehaviour(f, 5);
    }
    {
        TFrame_Grid_Date_Spot_Resources f;
        f.Prepare(Rows());
        Wait([&] { return !f.RefreshRunning() && f.SortedArray().size() == 3; });
        EXPECT_EQ(f.btnSaveAsCSV->text(), u"Salva in formato CSV"_s);
        EXPECT_EQ(f.rToolbarFilter->height(), 65);
        CheckSharedBehaviour(f, TFrame_Grid_Date_Spot_Resources::ColumnCount() - 1);
    }
}

// The guests grid lets go of its lines when set back to not prepared; the spots grid keeps them.
TEST_F(GrigliaOspiti, NotPreparedEmptiesOnlyTheGuestsLines) {
    TFrame_Grid_Date_BookingsCount_GuestsCount ospiti;
    ospiti.Prepare(Lines());
    TFrame_Grid_Date_Spot_Resources posti;
    posti.Prepare(Rows());
    Wait([&] { return !ospiti.RefreshRunning() && !posti.RefreshRunning(); });
    // The full counts are asserted first; otherwise an empty array further down could simply mean
    // that the sort had never landed.
    ASSERT_EQ(ospiti.SortedArray().size(), 2);
    ASSERT_EQ(posti.SortedArray().size(), 3);
    ospiti.SetViewState_NotPrepared(u" "_s);
    posti.SetViewState_NotPrepared(u" "_s);
    EXPECT_TRUE(ospiti.SortedArray().isEmpty());
    EXPECT_EQ(posti.SortedArray().size(), 3);
    EXPECT_EQ(ospiti.ViewState(), TFrame_Grid_Date_BookingsCount_GuestsCount::TState::vgdsrs_NonAggiornato);
    EXPECT_EQ(posti.ViewState(), TView_Grid_Date_Spot_Resources_State::vgdsrs_NonAggiornato);
}

// Tab runs from the search field to the grid and on to the save button.
TEST_F(GrigliaDataPostoRisorse, TheSearchFieldLeadsTheTabChain) {
    TFrame_Grid_Date_Spot_Resources f;
    QList<QWidget*> catena;
    // The focus chain is a ring that leads back to the frame, which ends the loop. It also passes
    // through widgets that Tab doesn't stop at, so these are filtered out by their focus policy.
    for (QWidget* w = f.nextInFocusChain(); w != &f; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) catena << w;
    // The comparison is exact: another widget that accepts Tab has to be added here, in its place
    // in the order.
    EXPECT_EQ(catena, (QList<QWidget*>{f.edtFilterText, f.sgDetail, f.btnSaveAsCSV}));
    f.show();
    // focusWidget() is null until the window has become active, which takes a few turns of the
    // event loop after show().
    QTest::qWait(50);
    EXPECT_EQ(QApplication::focusWidget(), f.edtFilterText);
}

}  // namespace Frame_Grid_Date_Spot_Resources_Test_detail
