// The one-day grid frame of a booking's spots: it opens on today kept inside the stay, its title
// says the day and whether it is today, yesterday or tomorrow, its buttons move a day at a time
// and stop at the stay's ends, it shows its own copy of the booking, and the export writes the
// day's rows to the file chosen in the save dialog, or says why it could not, keeping the old file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "DialogoScriptato.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_Grid_Resources_RowSpots_ColumnOneDay_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Grid_Resources_RowSpots_ColumnOneDay_Test_detail {
namespace {

using prenotazione_test::D;

// Plays the save dialog without a window. An empty Percorso stands for the user's cancel, since
// Execute then returns false; a filled one stands for a confirmed choice.
class TDialogoSalva final : public ISaveFileDialog {
public:
    bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) override {
        // The proposed name is noted before the answer is decided, so a cancelled dialog leaves
        // its name in Nomi too.
        Nomi << a_settings.FileName;
        a_path = Percorso;
        return !Percorso.isEmpty();
    }
    QString Percorso;
    QStringList Nomi;
};

// Gives each test a shown frame and a booking of two spots, but does not call Prepare: a test does
// that itself, after any data it wants in place.
class GrigliaPosti : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        prenotazione_test::PrenotazioneTest::SetUp();
        // The expected texts are Italian, such as "10 lug 2024" in the proposed file name, so they
        // must not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TCSVSaveDialogHelper::Reset();
        // The helper is reached through static calls, so what is installed here outlives the test
        // unless TearDown takes it out. The fixture keeps its own pointer to change Percorso
        // later.
        TCSVSaveDialogHelper::Install(FDialogo);
        // 8 to 12 July; today is the 10th.
        FPO = prenotazione_test::Prenotazione(D(7, 8), D(7, 12), {u"{A1}"});
        FPO->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        FPO->Codice = u"24.7.B"_s;
        FPO->OspiteNome = u"Rossi Anna"_s;
        // The second spot covers only part of the stay. On 10 July the grid has two rows, {A1} on
        // day 3 of 5 and {A3} arriving; on 9 July it has {A1} alone.
        FPO->PosizioniSullaSpiaggia()->Add(prenotazione_test::Posto(u"{A3}", D(7, 10), D(7, 11)));
        FFrame = std::make_unique<TFrame_Grid_Resources_RowSpots_ColumnOneDay>();
        FFrame->resize(1100, 300);
        FFrame->show();
    }
    void TearDown() override {
        // The frame goes first, while the booking, the dialog and the base fixture's data still
        // exist.
        FFrame.reset();
        TCSVSaveDialogHelper::Install(nullptr);
        TCSVSaveDialogHelper::Reset();
        prenotazione_test::PrenotazioneTest::TearDown();
    }
    // Reads one column from top to bottom. A cell without an item gives an empty string, so the
    // list is as long as the grid has rows.
    QStringList Colonna(int a_c) const {
        QStringList out;
        for (int r = 0; r < FFrame->sg->rowCount(); ++r) out << (FFrame->sg->item(r, a_c) ? FFrame->sg->item(r, a_c)->text() : QString());
        return out;
    }
    // Builds the expected title. The space before the suffix is added even when the suffix is
    // empty, so a day that is not yesterday, today or tomorrow has a title ending in a space.
    static QString Titolo(TDateTime a_giorno, const QString& a_suffisso) {
        return u"Posti occupati e risorse utilizzate nel giorno\n"_s + FormatDateTime(u"ddddd"_s, a_giorno) + u' ' + a_suffisso;
    }

    std::shared_ptr<TDialogoSalva> FDialogo = std::make_shared<TDialogoSalva>();
    std::unique_ptr<TPrenotazione> FPO;
    std::unique_ptr<TFrame_Grid_Resources_RowSpots_ColumnOneDay> FFrame;
};

TEST_F(GrigliaPosti, EachDayOfTheStayShowsItsSpotsAndTheButtonsStopAtTheEnds) {
    // Chiesto is the day asked for and Mostrato the one the frame must settle on: 30 June becomes
    // 8 July, 30 August becomes 12 July. Prima, Dopo and Oggi tell whether the previous, next and
    // today buttons are enabled.
    struct TCaso {
        const char* Nome;
        TDateTime Chiesto;
        TDateTime Mostrato;
        QString Suffisso;
        QStringList Tipi;
        bool Prima, Dopo, Oggi;
    };
    const std::vector<TCaso> casi = {
        {"Today", D(7, 10), D(7, 10), u"(OGGI)"_s, {u"Giorno 3 di 5"_s, u"Arrivo"_s}, true, true, false},
        {"Yesterday", D(7, 9), D(7, 9), u"(Ieri)"_s, {u"Giorno 2 di 5"_s}, true, true, true},
        {"Tomorrow", D(7, 11), D(7, 11), u"(Domani)"_s, {u"Giorno 4 di 5"_s, u"Partenza"_s}, true, true, true},
        {"FirstDay", D(7, 8), D(7, 8), QString(), {u"Arrivo"_s}, false, true, true},
        {"BeforeTheStayKeptToItsFirstDay", D(6, 30), D(7, 8), QString(), {u"Arrivo"_s}, false, true, true},
        {"LastDay", D(7, 12), D(7, 12), QString(), {u"Partenza"_s}, true, false, true},
        {"AfterTheStayKeptToItsLastDay", D(8, 30), D(7, 12), QString(), {u"Partenza"_s}, true, false, true},
    };
    FFrame->Prepare(FPO.get());
    // No day has been asked for yet, so this is the day Prepare picks by itself.
    EXPECT_EQ(FFrame->ObservedDate(), D(7, 10));
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        FFrame->ImpostaGiorno(c.Chiesto);
        EXPECT_EQ(FFrame->ObservedDate(), c.Mostrato);
        EXPECT_EQ(FFrame->txtObservationDate->text(), Titolo(c.Mostrato, c.Suffisso));
        // The whole column is compared, so the number of rows and their order count too: on 11
        // July {A1} comes first with day 4 of 5, then {A3} with its departure.
        EXPECT_EQ(Colonna(5), c.Tipi);
        EXPECT_EQ(FFrame->sbtnDatePrev->isEnabled(), c.Prima);
        EXPECT_EQ(FFrame->sbtnDateSucc->isEnabled(), c.Dopo);
        EXPECT_EQ(FFrame->sbtnToday->isEnabled(), c.Oggi);
        EXPECT_TRUE(FFrame->sbtnExport->isEnabled());
        if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
            FFrame->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/one_day_grid_"_s + QString::fromLatin1(c.Nome) + u".png"_s);
    }
}

// The first column shows each spot's kind as its picture and no text: the selected row draws its
// text in the selection's colour, so a number kept under the picture would show there.
TEST_F(GrigliaPosti, TheSpotsKindIsItsPictureWithNoNumberOnTheSelectedRow) {
    // The booking's two spots as white sun-beds of one beach, with the bundle's pictures.
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, FDocs.Bundle()));
    // The tree is built from the outside but joined from the inside: cells move into the sector,
    // the sector into the beach, the beach into the topology. Each pointer is empty after its
    // move, so its fields are set before.
    auto t = std::make_unique<TTopologia>();
    auto s = std::make_unique<TSpiaggia>();
    s->Id = u"{S1}"_s;
    auto st = std::make_unique<TSettore>();
    st->SettoreId = u"{S1}-A"_s;
    st->TipoCella = 401;
    int n = 0;
    // These ids must match the booking's spots, which is how the rows find their cells.
    for (const QString& id : {u"{A1}"_s, u"{A3}"_s}) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = id;
        // The counter grows here and the next line reuses it, so {A3} gets code A2 and number 2:
        // code and id differ on purpose of the loop, not by the id's digit.
        c->Codice = u"A%1"_s.arg(++n);
        c->Numero = n;
        c->TipoCella = 401;
        c->Visibile = true;
        st->Add(std::move(c));
    }
    s->Settori()->Add(std::move(st));
    (void)t->Spiagge()->Add(std::move(s));
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(t));
    FFrame->Prepare(FPO.get());
    // With no rows the loop below would pass without checking anything.
    ASSERT_GT(FFrame->sg->rowCount(), 0);
    // Row 0 is the selected one, where a text under the picture would become visible.
    EXPECT_EQ(FFrame->sg->currentRow(), 0);
    for (int r = 0; r < FFrame->sg->rowCount(); ++r) {
        const QTableWidgetItem* i = FFrame->sg->item(r, 0);
        ASSERT_TRUE(i);
        EXPECT_FALSE(i->icon().isNull()) << "row " << r;
        EXPECT_TRUE(i->text().isEmpty()) << "row " << r << ": " << i->text().toStdString();
    }
}

TEST_F(GrigliaPosti, TheButtonsMoveADayAfterTheClickAndTodayComesBack) {
    FFrame->Prepare(FPO.get());
    FFrame->sbtnDateSucc->click();
    // The move comes after the click has returned.
    EXPECT_EQ(FFrame->ObservedDate(), D(7, 10));
    // Waiting runs the event loop, which is what lets the postponed move happen.
    QTest::qWait(20);
    EXPECT_EQ(FFrame->ObservedDate(), D(7, 11));
    FFrame->sbtnDateSucc->click();
    QTest::qWait(20);
    EXPECT_EQ(FFrame->ObservedDate(), D(7, 12));
    FFrame->sbtnToday->click();
    QTest::qWait(20);
    EXPECT_EQ(FFrame->ObservedDate(), D(7, 10));
    FFrame->sbtnDatePrev->click();
    QTest::qWait(20);
    EXPECT_EQ(FFrame->ObservedDate(), D(7, 9));
    // On 9 July only {A1} is taken, so the grid has been refilled and not just retitled.
    EXPECT_EQ(Colonna(2).size(), 1);
}

TEST_F(GrigliaPosti, ItShowsItsOwnCopyAndANullBookingClearsIt) {
    FFrame->Prepare(FPO.get());
    ASSERT_EQ(FFrame->sg->rowCount(), 2);
    EXPECT_EQ(Colonna(6), (QStringList{u"08/07-12/07"_s, u"10/07-11/07"_s}));
    // A later change of the booking is seen at the next Prepare only.
    FPO->PosizioniSullaSpiaggia()->Add(prenotazione_test::Posto(u"{A2}", D(7, 9), D(7, 10)));
    // Leaving the day and coming back refills the grid. The added {A2} covers 10 July, so a frame
    // reading the live booking would now show three rows.
    FFrame->ImpostaGiorno(D(7, 9));
    FFrame->ImpostaGiorno(D(7, 10));
    EXPECT_EQ(FFrame->sg->rowCount(), 2);
    FFrame->Prepare(FPO.get());
    EXPECT_EQ(FFrame->sg->rowCount(), 3);
    FFrame->Prepare(nullptr);
    EXPECT_EQ(FFrame->sg->rowCount(), 0);
    EXPECT_TRUE(FFrame->txtObservationDate->text().isEmpty());
    for (QPushButton* b : {FFrame->sbtnDatePrev, FFrame->sbtnDateSucc, FFrame->sbtnToday, FFrame->sbtnExport})
        EXPECT_FALSE(b->isEnabled());
}

TEST_F(GrigliaPosti, TheExportWritesTheDayToTheFileChosen) {
    FFrame->Prepare(FPO.get());
    // Cancelled: nothing written.
    FFrame->sbtnExport->click();
    // One name after one click: the dialog was asked once, with the observed day in the name.
    EXPECT_EQ(FDialogo->Nomi, QStringList{u"Stato 10 lug 2024.csv"_s});
    const QString path = FDocs.Path() + u"/griglia.csv"_s;
    EXPECT_FALSE(QFile::exists(path));
    FDialogo->Percorso = path;
    FFrame->sbtnExport->click();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GT(bytes.size(), 2);
    // FF FE is the byte order mark of little-endian UTF-16. The explicit length keeps the
    // comparison to exactly these two bytes.
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2));
    const QByteArray corpo = bytes.mid(2);
    // Two bytes make one UTF-16 unit, hence the halved size. Skipping empty parts drops the piece
    // after a final line break, which leaves the heading and one line for each of the two spots.
    const QStringList righe = QString::fromUtf16(reinterpret_cast<const char16_t*>(corpo.constData()), corpo.size() / 2)
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe[1].startsWith(u"\"1\";"_s)) << righe[1].toStdString();
    EXPECT_TRUE(righe[1].contains(u"\"Giorno 3 di 5\""_s)) << righe[1].toStdString();
    EXPECT_TRUE(righe[2].contains(u"\"Arrivo\""_s)) << righe[2].toStdString();
    EXPECT_TRUE(righe[2].contains(u"\"Rossi Anna\""_s)) << righe[2].toStdString();
}

TEST_F(GrigliaPosti, AnExportThatCannotBeWrittenSaysWhereAndWhy) {
    auto dialogo = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialogo);
    FFrame->Prepare(FPO.get());
    // A folder that is a file: no user, root included, can write under it.
    const QString falsaCartella = FDocs.Path() + u"/non_una_cartella"_s;
    {
        // Opening for writing creates the empty file, and the end of the block closes it before
        // the export runs.
        QFile f(falsaCartella);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString path = falsaCartella + u"/stato.csv"_s;
    FDialogo->Percorso = path;
    FFrame->sbtnExport->click();
    // Taken out before the checks, because a failing ASSERT_EQ returns at once and would leave the
    // scripted dialog installed for later tests.
    TDialogService::Install(nullptr);
    ASSERT_EQ(dialogo->Messaggi.size(), 1);
    EXPECT_TRUE(dialogo->Messaggi[0].contains(path)) << dialogo->Messaggi[0].toStdString();
    // The path alone would satisfy the check above; the 30 extra characters require more text
    // around it.
    EXPECT_GT(dialogo->Messaggi[0].size(), path.size() + 30) << "the system's reason follows the path";
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(FFrame->isVisible());
    EXPECT_EQ(QDir(FDocs.Path()).entryList(QDir::Files), QStringList{u"non_una_cartella"_s}) << "no half-written file left";
}

}  // namespace
}  // namespace Frame_Grid_Resources_RowSpots_ColumnOneDay_Test_detail
