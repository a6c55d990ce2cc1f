// The list of an earlier season's imported bookings: its season buttons, its two filters, a tap
// on a booking, and what the operator reads when the files are missing or unreadable.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QSemaphore>
#include <QThreadPool>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <memory>

#include "../../core/CacheDeiDatiSulServer/ImportedPrevSeason_TestSupport.h"
#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/DialogService_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "UI/Importa_DaV2019_AV2020/Frame_ImportedBooking_ListView_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ImportedBooking_ListView_Test_detail {

using kit_test::AttendiFinche;

const QString kRossi = u"Rossi Mario, 2 adulti + 3 bambini"_s;
const QString kSenzaNome = u"(nome ospite non specificato), (numero di ospiti non specificato)"_s;
const QString kVerdi = u"Verdi Luca, 1 adulto"_s;
const QString kErrore = u"Si è verificato un errore durante la lettura dei dati importati dalla versione precedente.\n\n"_s;

class ImportedBookingList : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
    }
    void TearDown() override {
        if (FView) FView->PrimaDiChiamareFree();
        FView.reset();
        TDialogService::Install(nullptr);
        PrenotazioneTest::TearDown();
    }
    TFrame_ImportedBooking_ListView* Apri() {
        FView = std::make_unique<TFrame_ImportedBooking_ListView>();
        FView->resize(480, 640);
        FView->show();
        return FView.get();
    }
    // Waits for the list to be filled (nothing running and the controls back).
    bool Pronta() const {
        return AttendiFinche([&] { return !FView->LoadRunning() && !FView->RefreshRunning() && FView->lv()->isEnabled(); });
    }
    QStringList Righe() const {
        QStringList r;
        for (int i = 0; i < FView->lv()->Count(); ++i) r << FView->lv()->Item(i)->Text();
        return r;
    }
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TFrame_ImportedBooking_ListView> FView;
};

TEST_F(ImportedBookingList, TheSeasonButtonsAndTheFiltersNarrowTheEarlierBookings) {
    ASSERT_TRUE(imported_test::ScriviFilePrecedenti(TImportPrevEmbeddedVersionLocalJSONFileNames(2023)));
    auto* v = Apri();
    v->Prepare(2023);
    ASSERT_TRUE(Pronta());
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty());
    EXPECT_EQ(v->sbtnListFilterPrevSeason()->text(), u"2023"_s);
    EXPECT_EQ(v->sbtnListFilter_ThisSeason()->text(), u"2024"_s);  // the season this build serves
    EXPECT_EQ(v->sbtnListFilter_AllSeasons()->text(), u"Tutte"_s);
    EXPECT_TRUE(v->sbtnListFilterPrevSeason()->isChecked());
    EXPECT_TRUE(v->chkFilter_DueGiorniOPiu()->isChecked());
    EXPECT_TRUE(v->chkFilter_OspiteNome()->isChecked());
    // Named bookings of two days or more of 2023.
    EXPECT_EQ(Righe(), QStringList{kRossi});
    EXPECT_EQ(v->lv()->Item(0)->Detail(), kRossi);
    kit_test::SalvaPng(v, u"prenotazioni_importate"_s);

    struct TCaso {
        const char* Nome;
        std::function<void()> Azione;
        QStringList Attese;
    };
    const QList<TCaso> casi = {
        {"bookings without a name too", [&] { v->chkFilter_OspiteNome()->setChecked(false); }, {kSenzaNome, kRossi}},
        {"one-day stays too", [&] { v->chkFilter_DueGiorniOPiu()->setChecked(false); },
         {kSenzaNome, u"Bianchi Anna, 2 adulti + 1 minore"_s, kRossi}},
        {"every season", [&] {
             v->chkFilter_DueGiorniOPiu()->setChecked(true);
             v->sbtnListFilter_AllSeasons()->click();
         },
         {kSenzaNome, kRossi, kVerdi}},
        {"the current season", [&] { v->sbtnListFilter_ThisSeason()->click(); }, {kVerdi}},
        {"named again, every season", [&] {
             v->chkFilter_OspiteNome()->setChecked(true);
             v->sbtnListFilter_AllSeasons()->click();
         },
         {kRossi, kVerdi}},
    };
    for (const TCaso& c : casi) {
        c.Azione();
        kit_test::Attendi(100);
        ASSERT_TRUE(Pronta()) << c.Nome;
        EXPECT_EQ(Righe(), c.Attese) << c.Nome;
    }
    // The season chosen stays pressed when pressed again; only one of the three is pressed.
    v->sbtnListFilter_AllSeasons()->click();
    EXPECT_TRUE(v->sbtnListFilter_AllSeasons()->isChecked());
    EXPECT_FALSE(v->sbtnListFilterPrevSeason()->isChecked());
    EXPECT_FALSE(v->sbtnListFilter_ThisSeason()->isChecked());
    kit_test::SalvaPng(v, u"prenotazioni_importate_tutte"_s);

    // Two quick choices: the one made last fills the list.
    v->ButtonSeasonYearFilterClicked(TImportBooking_List_SeasonFilter::iblsf_CurrentSeason);
    v->ButtonSeasonYearFilterClicked(TImportBooking_List_SeasonFilter::iblsf_LastSeason);
    kit_test::Attendi(150);
    ASSERT_TRUE(Pronta());
    EXPECT_TRUE(v->sbtnListFilterPrevSeason()->isChecked());
    EXPECT_EQ(Righe(), QStringList{kRossi});
}

TEST_F(ImportedBookingList, ATapHandsTheBookingOverOnceAndShowsIt) {
    ASSERT_TRUE(imported_test::ScriviFilePrecedenti(TImportPrevEmbeddedVersionLocalJSONFileNames(2023)));
    auto* v = Apri();
    v->Prepare(2023);
    ASSERT_TRUE(Pronta());
    ASSERT_EQ(Righe(), QStringList{kRossi});
    QStringList consegnate;
    v->FOnBookingClick = [&](const TPrenotazione* a_po) { consegnate << a_po->Id; };
    v->lvItemClick(v->lv()->Item(0));
    v->lvItemClick(v->lv()->Item(0));
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    kit_test::Attendi(200);
    EXPECT_EQ(consegnate, QStringList{u"{P1}"_s});
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_TRUE(FDialogo->Messaggi[0].startsWith(u"Rossi Mario\n333 1\n\nDa 10/07/2023 a 12/07/2023\n"_s))
        << FDialogo->Messaggi[0].toStdString();
    EXPECT_TRUE(FDialogo->Messaggi[0].contains(u"\nPACCHETTO\nStandard\n"_s)) << FDialogo->Messaggi[0].toStdString();

    // Cleared with its data: the list is empty and the next Prepare reads the files again.
    v->Clear(true);
    EXPECT_EQ(v->lv()->Count(), 0);
    EXPECT_FALSE(v->DataLoaded());
    ASSERT_TRUE(QFile::remove(TImportPrevEmbeddedVersionLocalJSONFileNames(2023).GetFilePathAndName_DatiJSON()));
    FDialogo->Messaggi.clear();
    v->Prepare(2023);
    ASSERT_TRUE(Pronta());
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(kErrore)) << FDialogo->Messaggi.last().toStdString();
    EXPECT_EQ(v->lv()->Count(), 0);
}

TEST_F(ImportedBookingList, MissingOrUnreadableFilesAreToldAndLeaveTheListEmptyAndUsable) {
    const TImportPrevEmbeddedVersionLocalJSONFileNames nomi(2023);
    struct TCaso {
        const char* Nome;
        QByteArray Contenuto;  // empty: no file
        QString Attesa;
    };
    const QList<TCaso> casi = {
        {"no file", QByteArray(),
         kErrore + u"  Nessun dato importato è stato caricato.\n"
                   u"Le prenotazioni della stagione precedente non sono state trovate oppure non sono state ancora importate.\n\n"
                   u"Per risolvere:\nUtilizzare la procedura di importazione delle prenotazioni della stagione precedente."_s},
        {"not JSON", QByteArray("non json"), kErrore + u"  Le prenotazioni importate non sono state caricate.\n"_s},
    };
    for (const TCaso& c : casi) {
        if (!c.Contenuto.isEmpty()) ASSERT_TRUE(TTempDocumentsFolder::WriteFile(nomi.GetFilePathAndName_DatiJSON(), c.Contenuto));
        FDialogo->Messaggi.clear();
        auto* v = Apri();
        v->Prepare(2023);
        ASSERT_TRUE(Pronta()) << c.Nome;
        ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); })) << c.Nome;
        EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(c.Attesa)) << c.Nome << "\n" << FDialogo->Messaggi.last().toStdString();
        EXPECT_EQ(v->lv()->Count(), 0) << c.Nome;
        for (QWidget* w : std::initializer_list<QWidget*>{v->sbtnListFilterPrevSeason(), v->sbtnListFilter_ThisSeason(),
                                                        v->sbtnListFilter_AllSeasons(), v->chkFilter_DueGiorniOPiu(),
                                                        v->chkFilter_OspiteNome(), v->lv()})
            EXPECT_TRUE(w->isEnabled()) << c.Nome << " " << w->objectName().toStdString();
        kit_test::SalvaPng(v, u"prenotazioni_importate_errore"_s);
        FView->PrimaDiChiamareFree();
        FView.reset();
    }
    auto* v = Apri();
    EXPECT_ANY_THROW(v->Prepare(0));
}

TEST_F(ImportedBookingList, OverlappingPreparesAndRefreshesNeverReadFreedDataAndTheNewestDecides) {
    // Enough bookings for the load to take a while, so the taps below land while it runs.
    const TImportPrevEmbeddedVersionLocalJSONFileNames nomi(2023);
    auto list = imported_test::PrenotazioniPrecedenti();
    for (int i = 0; i < 3000; ++i) {
        auto b = prenotazione_test::Prenotazione(prenotazione_test::D(8, 1, 2023), prenotazione_test::D(8, 1 + i % 5, 2023));
        b->Id = u"{X%1}"_s.arg(i);
        b->OspiteNome = i % 2 ? u"Zeta %1"_s.arg(i, 4, 10, QChar(u'0')) : QString();
        b->TotaleAdulti = 1;
        list->Add(std::move(b));
    }
    ASSERT_TRUE(TCalvexa_Prenotazione_JsonWriter::SalvaFileLocale(list.get(), nomi.GetFilePathAndName_DatiJSON()));
    auto* v = Apri();
    v->Prepare(2023);
    v->chkFilter_OspiteNome()->setChecked(false);  // a refresh started while the data are not there yet
    v->Prepare(2023);                              // a second Prepare while the first load runs
    EXPECT_TRUE(v->chkFilter_OspiteNome()->isChecked());
    ASSERT_TRUE(Pronta());
    kit_test::Attendi(150);
    ASSERT_TRUE(Pronta());
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u" | "_s).toStdString();
    // Named stays of two days or more of 2023: Rossi and the 1,200 of August that last two days or more.
    const QStringList righe = Righe();
    ASSERT_EQ(righe.size(), 1 + 1200);
    EXPECT_EQ(righe.first(), kRossi);
    for (const QString& r : righe) EXPECT_FALSE(r.startsWith(u"(nome ospite non specificato)"_s)) << r.toStdString();

    // Refreshes overlapping a tap: the tap reads the data it started with.
    QStringList consegnate;
    v->FOnBookingClick = [&](const TPrenotazione* a_po) { consegnate << a_po->Id; };
    v->lvItemClick(v->lv()->Item(0));
    v->chkFilter_DueGiorniOPiu()->setChecked(false);
    v->ButtonSeasonYearFilterClicked(TImportBooking_List_SeasonFilter::iblsf_AllSeasons);
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    kit_test::Attendi(200);
    ASSERT_TRUE(Pronta());
    // One booking handed over: the first row of the list it was tapped on or of the one that
    // replaced it meanwhile.
    ASSERT_EQ(consegnate.size(), 1);
    EXPECT_TRUE(consegnate[0] == u"{P1}"_s || consegnate[0] == u"{P3}"_s) << consegnate[0].toStdString();
    // The refresh started last fills the list: every season, one-day stays too, named only.
    EXPECT_EQ(Righe().size(), 3 + 1500);
}

// The pool held to one thread behind a blocked task, so the refreshes run in the order they were
// started and their completions arrive oldest first: every one but the newest must be dropped.
TEST_F(ImportedBookingList, ARefreshCompletedAfterANewerOneStartedIsDropped) {
    ASSERT_TRUE(imported_test::ScriviFilePrecedenti(TImportPrevEmbeddedVersionLocalJSONFileNames(2023)));
    auto* v = Apri();
    v->Prepare(2023);
    ASSERT_TRUE(Pronta());
    ASSERT_EQ(Righe(), QStringList{kRossi});

    QThreadPool* pool = QThreadPool::globalInstance();
    const int maxThreads = pool->maxThreadCount();
    ASSERT_TRUE(AttendiFinche([&] { return pool->activeThreadCount() == 0; }));
    pool->setMaxThreadCount(1);
    QSemaphore via;
    pool->start([&via] { via.acquire(); });
    struct TRipristina {
        QThreadPool* Pool;
        int Max;
        QSemaphore* Via;
        ~TRipristina() {
            if (Via->available() == 0) Via->release();
            Pool->waitForDone(calvexa_test::kHangMs);
            Pool->setMaxThreadCount(Max);
        }
    } ripristina{pool, maxThreads, &via};

    int righeInserite = 0;
    QObject::connect(v->lv()->Items(), &QAbstractItemModel::rowsInserted, v,
                     [&](const QModelIndex&, int a_first, int a_last) { righeInserite += a_last - a_first + 1; });
    // Older refreshes over every season and every stay, then the newest over named stays of 2023.
    v->chkFilter_OspiteNome()->setChecked(false);
    v->chkFilter_DueGiorniOPiu()->setChecked(false);
    v->ButtonSeasonYearFilterClicked(TImportBooking_List_SeasonFilter::iblsf_AllSeasons);
    kit_test::Attendi(150);
    EXPECT_FALSE(v->lv()->isEnabled());
    v->chkFilter_OspiteNome()->setChecked(true);
    v->ButtonSeasonYearFilterClicked(TImportBooking_List_SeasonFilter::iblsf_LastSeason);
    kit_test::Attendi(150);
    EXPECT_EQ(righeInserite, 0);  // nothing has run yet
    via.release();
    ASSERT_TRUE(Pronta());
    // Named bookings of 2023 of any length: Bianchi and Rossi, filled once.
    EXPECT_EQ(Righe(), (QStringList{u"Bianchi Anna, 2 adulti + 1 minore"_s, kRossi}));
    EXPECT_EQ(righeInserite, 2);
}

}  // namespace Frame_ImportedBooking_ListView_Test_detail
