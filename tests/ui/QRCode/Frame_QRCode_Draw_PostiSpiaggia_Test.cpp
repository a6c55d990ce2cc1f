/*
 * Opens the beach-spot QR code screens on small hand-built beaches and on the demo beach, works
 * their tabs as a user would, and checks what is shown, drawn and saved. The fixture replaces the
 * process-wide dialog service, and tests that save a file replace a shared file chooser, which
 * TearDown puts back. Drawn codes are checked by decoding the picture and parsing the text found.
 * Lists and the zip are produced while the event loop runs, so tests wait for a visible result,
 * bounded by kHangMs, before they look at it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "../../core/Foundation/PathsTestFolder.h"
#include "Foundation/DialogService_Unit.h"
#include "DialogoScriptato.h"
#include "UI/QRCode/Frame_QRCode_Draw_PostiSpiaggia_Unit.h"
#include "Model/QRCode_PostoSpiaggia_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_QRCode_Draw_PostiSpiaggia_Test_detail {
namespace {
// The number in the sector is the column, and later tests rely on it: column 2 with code A2 is
// read back as "Codice: A2, Numero: 2" and in a file name ending _A2_2.png.
std::unique_ptr<TCellaNelSettore> Posto(const QString& a_id, int a_tipo, int a_colonna, const QString& a_codice) {
    auto c = std::make_unique<TCellaNelSettore>();
    c->CellaId = a_id;
    c->TipoCella = a_tipo;
    c->Codice = a_codice;
    c->Visibile = true;
    c->RigaFisica = 1;
    c->Colonna = a_colonna;
    c->NumeroNelSettore = a_colonna;
    c->Layout_PosX = float(a_colonna * 40);
    c->Layout_Larghezza = 36;
    c->Layout_Altezza = 36;
    return c;
}

// One beach with two cells of type 11 and a walkway, so a screen that lists spots must show 2
// rows, not 3. Each level is filled before it is moved into its owner, because the local pointer
// is null after the move. The add is checked with EXPECT, as ASSERT needs a function that returns
// void.
std::unique_ptr<TTopologia> Topologia() {
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = u"{SA}"_s;
    settore->SettoreCodice = u"A"_s;
    settore->TipoCella = 11;
    settore->Add(Posto(u"{11111111-2222-3333-4444-555555555501}"_s, 11, 1, u"A1"_s));
    settore->Add(Posto(u"{11111111-2222-3333-4444-555555555502}"_s, 11, 2, u"A2"_s));
    settore->Add(Posto(u"{11111111-2222-3333-4444-555555555503}"_s, 651, 3, u"W1"_s));  // a walkway: no code
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = u"{S1}"_s;
    spiaggia->Codice = u"B1"_s;
    spiaggia->Nome = u"Lido"_s;
    // Needed for codes to be offered: the beach further down that leaves VersioneEditor unset gets
    // the earlier-editor note instead.
    spiaggia->VersioneEditor = 2;
    spiaggia->Settori()->Add(std::move(settore));
    auto t = std::make_unique<TTopologia>();
    EXPECT_TRUE(t->Spiagge()->Add(std::move(spiaggia)));
    return t;
}

class SpotQRScreens : public testing::Test {
protected:
    void SetUp() override {
        // ScegliFile() hands out a reference to a shared std::function, so the current ones are
        // copied here and assigned back in TearDown.
        FOldZip = TFrame_QRCode_Draw_PostiSpiaggia_MAIN::ScegliFile();
        FOldPng = TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::ScegliFile();
        FDialog = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialog);
        FTopo = Topologia();
        // The frame gets a plain pointer while FTopo keeps ownership, so the topology has to be
        // built first and outlive the frame.
        FMain = std::make_unique<TFrame_QRCode_Draw_PostiSpiaggia_MAIN>(nullptr, FTopo.get());
        FMain->resize(720, 640);
        FMain->show();
        FMain->Prepare();
    }
    void TearDown() override {
        // The frame goes first, while the dialog service and choosers it may use are still in
        // place. The choosers set by tests capture locals by reference, and those locals are gone
        // by now, so they must be replaced before another test runs.
        FMain.reset();
        TFrame_QRCode_Draw_PostiSpiaggia_MAIN::ScegliFile() = FOldZip;
        TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::ScegliFile() = FOldPng;
        TDialogService::Install(nullptr);
    }
    // Does nothing unless the environment variable names a folder, so ordinary runs write no
    // pictures. A failed save is ignored and does not fail the test.
    static void Grab(QWidget* a_w, const QString& a_name) {
        if (const QByteArray dir = qgetenv("CALVEXA_GRAB_DIR"); !dir.isEmpty()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // as it will be painted
            a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_name);
        }
    }
    void Grab(const QString& a_name) { Grab(FMain.get(), a_name); }

    TTempDocumentsFolder FDocs;
    QTemporaryDir FOut;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialog;
    std::unique_ptr<TTopologia> FTopo;
    std::unique_ptr<TFrame_QRCode_Draw_PostiSpiaggia_MAIN> FMain;

private:
    std::function<QString(QWidget*, const QString&)> FOldZip, FOldPng;
};

TEST_F(SpotQRScreens, ThePreviewShowsTheDemoSpotsCodeWithTheChosenName) {
    EXPECT_FALSE(FMain->rSelectBeach->isVisible());  // one beach: no selector
    EXPECT_TRUE(FMain->chkPersonalizzazione_EmettiCodicePosto->isChecked());
    // Typed as key events because QLineEdit::setText goes past a validator. Of the 13 characters
    // sent, 12 remain.
    QTest::keyClicks(FMain->edtPersonalizzazione_NomeLido, u"Bagno #Aurora"_s);
    EXPECT_EQ(FMain->edtPersonalizzazione_NomeLido->text(), u"Bagno Aurora"_s);  // '#' cannot be typed
    // 12 characters are there and 21 more are sent, 33 in all: the last three digits are dropped
    // and 30 characters stay.
    QTest::keyClicks(FMain->edtPersonalizzazione_NomeLido, u" 12345678901234567890"_s);
    EXPECT_EQ(FMain->edtPersonalizzazione_NomeLido->text().size(), 30);  // a 31st character cannot be typed
    Grab(u"spotqr_personalizzazione.png"_s);
    QImage bmp;
    ASSERT_TRUE(FMain->FView_QRCode_Draw_All->GetBitmap(bmp));
    const QStringList decoded = TQRCode_Decoder::Decode(bmp);
    ASSERT_EQ(decoded.size(), 1);
    TQRCode_PostoSpiaggia_Data d;
    ASSERT_TRUE(TQRCode_PostoSpiaggia_Parser::Parse(decoded.first(), &d));
    // The preview uses a fixed demo cell, not one of the cells built by Topologia().
    EXPECT_EQ(d.CellId, u"{D67B9769-0795-4CE9-A6E6-E09AF77C3A15}"_s);
    EXPECT_EQ(d.Host, FMain->edtPersonalizzazione_NomeLido->text().trimmed());
}

TEST_F(SpotQRScreens, ANoBeachProjectShowsTheNote) {
    TTopologia vuota;
    TFrame_QRCode_Draw_PostiSpiaggia_MAIN main(nullptr, &vuota);
    main.show();
    main.Prepare();
    Grab(&main, u"spotqr_nessunaspiaggia.png"_s);
    EXPECT_TRUE(main.txtInstructions_NessunaSpiaggia->isVisible());
    EXPECT_TRUE(main.txtInstructions_NessunaSpiaggia->text().startsWith(u"Non è possibile generare i QR-Code"_s));
    EXPECT_TRUE(main.SpiaggiaCorrente().isEmpty());
}

// The demo beach of a fresh install gets its codes: "Genera uno" lists its 320 umbrellas.
TEST_F(SpotQRScreens, TheDemoBeachListsEverySpot) {
    const auto demo = TDatiDemo_Topologia::CreaTopologiaDEMO();
    TFrame_QRCode_Draw_PostiSpiaggia_MAIN main(nullptr, demo.get());
    main.resize(720, 640);
    main.show();
    main.Prepare();
    EXPECT_FALSE(main.txtInstructions_NessunaSpiaggia->isVisible()) << main.txtInstructions_NessunaSpiaggia->text().toStdString();
    EXPECT_EQ(main.SpiaggiaCorrente(), TDatiDemo_Topologia::SpiaggiaId_DEMO());
    // Tab 2 is the list of single spots; tab 1 packs all codes and tab 0 holds the
    // personalisation.
    main.tabs->setCurrentIndex(2);
    TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti* list = main.FView_SpotList;
    // The rows arrive after the tab change has returned, so the count is polled; on a time-out the
    // message shows how many came.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->lvPostiLiberi->count() == 320; }, calvexa_test::kHangMs))
        << list->lvPostiLiberi->count();
    list->SelezionaRiga(0);
    EXPECT_TRUE(list->txtSelectedCell->text().endsWith(u"\nCodice: R1, Numero: 1"_s)) << list->txtSelectedCell->text().toStdString();
}

// "Genera e salva.." writes the demo beach's codes, one picture per spot, into the chosen file
// (its first row only on show, so that the pictures are made within the hang limit of a
// sanitized run).
TEST_F(SpotQRScreens, TheDemoBeachsCodesAreAllWrittenIntoTheFile) {
    const auto demo = TDatiDemo_Topologia::CreaTopologiaDEMO();
    // Only the first sector of the first beach is thinned, and before the frame is built on it.
    // Cells with another FilaPerListino are hidden, and hidden cells get no picture: 320 spots
    // become 20.
    for (const auto& c : demo->Spiagge()->List().front()->Settori()->ToArray().front()->Celle()->List())
        c->Visibile = c->FilaPerListino == 1;
    TFrame_QRCode_Draw_PostiSpiaggia_MAIN main(nullptr, demo.get());
    main.resize(720, 640);
    main.show();
    main.Prepare();
    main.tabs->setCurrentIndex(1);
    const QString zip = FOut.filePath(u"demo.zip"_s);
    TFrame_QRCode_Draw_PostiSpiaggia_MAIN::ScegliFile() = [&](QWidget*, const QString&) { return zip; };
    main.sbtn_All_StartClick();
    // The closing message is the sign that the file is complete; reading the zip earlier could
    // find it missing or partial.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialog->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialog->Messaggi.first(), u"Le immagini sono state generate.\n\nIl file è stato registrato qui:\n"_s + zip);
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The archive's closing record counts its entries (two bytes at offset 10 of it).
    const qsizetype fine = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
    // lastIndexOf gives -1 when the signature is absent. The search runs from the end because the
    // same four bytes could also occur inside packed picture data.
    ASSERT_GE(fine, 0);
    // The closing record is at least 22 bytes long, so after this check offsets 10 and 11 are
    // within the array. They are read low byte first: 22 entries are stored as 16 00 in
    // hexadecimal.
    ASSERT_GE(bytes.size(), fine + 22);
    // The 20 pictures of the first row, with the archive's information and list of names.
    EXPECT_EQ(uint8_t(bytes[fine + 10]) | (uint8_t(bytes[fine + 11]) << 8), 22);
    // Entry names are stored uncompressed in a zip, so a plain byte search finds them. The name is
    // made of the spot's code and its number: R1 with 1, V10 with 10.
    EXPECT_TRUE(bytes.contains("QRCode/Ombrellone_R1_1.png"));
    EXPECT_TRUE(bytes.contains("QRCode/Ombrellone_V10_10.png"));
}

// A beach of the earlier editor gets no codes: the note names it and says where to draw it.
TEST_F(SpotQRScreens, ABeachOfTheEarlierEditorIsToldWithWhatToDo) {
    TTopologia vecchia;
    auto s = std::make_unique<TSpiaggia>();
    s->Id = u"{OLD}"_s;
    s->Codice = u"A"_s;
    s->Nome = u"Spiaggia"_s;
    ASSERT_TRUE(vecchia.Spiagge()->Add(std::move(s)));
    TFrame_QRCode_Draw_PostiSpiaggia_MAIN main(nullptr, &vecchia);
    main.show();
    main.Prepare();
    Grab(&main, u"spotqr_editorprecedente.png"_s);
    EXPECT_TRUE(main.txtInstructions_NessunaSpiaggia->isVisible());
    EXPECT_TRUE(main.txtInstructions_NessunaSpiaggia->text().startsWith(
        u"La spiaggia \"A | Spiaggia\" è stata disegnata con l'editor precedente, e la generazione dei QR-Code vale solo"_s))
        << main.txtInstructions_NessunaSpiaggia->text().toStdString();
    EXPECT_TRUE(main.txtInstructions_NessunaSpiaggia->text().contains(u"Modifica spiaggia con il pulsante +."_s));
    EXPECT_TRUE(main.SpiaggiaCorrente().isEmpty());
}

TEST_F(SpotQRScreens, GeneraUnoListsTheSpotsThatGetACodeAndSavesTheTappedOne) {
    FMain->tabs->setCurrentIndex(2);
    TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti* list = FMain->FView_SpotList;
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->lvPostiLiberi->count() == 2; }, calvexa_test::kHangMs));
    list->SelezionaRiga(1);
    EXPECT_TRUE(list->txtSelectedCell->text().startsWith(u"Codice di identificazione per\n"_s));
    EXPECT_TRUE(list->txtSelectedCell->text().endsWith(u"\nCodice: A2, Numero: 2"_s)) << list->txtSelectedCell->text().toStdString();
    Grab(u"spotqr_generauno.png"_s);
    QImage bmp;
    ASSERT_TRUE(list->FView_QRCode->GetBitmap(bmp));
    TQRCode_PostoSpiaggia_Data d;
    // value(0) yields an empty string when nothing was decoded, where first() on an empty list is
    // not allowed.
    ASSERT_TRUE(TQRCode_PostoSpiaggia_Parser::Parse(TQRCode_Decoder::Decode(bmp).value(0), &d));
    EXPECT_EQ(d.CellId, u"{11111111-2222-3333-4444-555555555502}"_s);

    QString proposto;
    const QString png = FOut.filePath(u"a2.png"_s);
    TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti::ScegliFile() = [&](QWidget*, const QString& a_nome) {
        proposto = a_nome;
        return png;
    };
    list->btnSalvaClick();
    EXPECT_TRUE(proposto.endsWith(u"_A2_2.png"_s)) << proposto.toStdString();
    // QImage is null for a missing or unreadable file, so this checks that a real picture was
    // written. The save is done by the time the click returns, unlike the zip.
    EXPECT_FALSE(QImage(png).isNull());
    FMain->tabs->setCurrentIndex(0);  // leaving the tab clears the list
    EXPECT_EQ(list->lvPostiLiberi->count(), 0);
}

TEST_F(SpotQRScreens, GeneraTuttiPacksTheCodesAndReportsWhereTheFileIs) {
    FMain->tabs->setCurrentIndex(1);
    Grab(u"spotqr_generatutti.png"_s);
    QString proposto;
    const QString zip = FOut.filePath(u"codes.zip"_s);
    TFrame_QRCode_Draw_PostiSpiaggia_MAIN::ScegliFile() = [&](QWidget*, const QString& a_nome) {
        proposto = a_nome;
        return zip;
    };
    // The click only starts the job. The checks up to btnChiudi come before the wait below lets
    // the event loop run, so they see the screen while the work is in progress.
    FMain->sbtn_All_StartClick();
    Grab(u"spotqr_generatutti_incorso.png"_s);
    EXPECT_EQ(proposto, u"QRCode_per_Spiaggia_codice_B1_nome_Lido.zip"_s);
    EXPECT_TRUE(FMain->GenerazioneInCorso());
    EXPECT_FALSE(FMain->btnChiudi->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialog->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialog->Messaggi.first(), u"Le immagini sono state generate.\n\nIl file è stato registrato qui:\n"_s + zip);
    EXPECT_TRUE(QFile::exists(zip));
    EXPECT_TRUE(FMain->btnChiudi->isEnabled());
    EXPECT_FALSE(FMain->pbAll->isVisible());
}
TEST_F(SpotQRScreens, WithTwoBeachesTheSelectorChoosesWhichSpotsGeneraUnoLists) {
    auto topo = Topologia();
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = u"{SB}"_s;
    settore->SettoreCodice = u"B"_s;
    settore->TipoCella = 11;
    settore->Add(Posto(u"{11111111-2222-3333-4444-555555555601}"_s, 11, 1, u"B1"_s));
    auto seconda = std::make_unique<TSpiaggia>();
    seconda->Id = u"{S2}"_s;
    seconda->Codice = u"B2"_s;
    seconda->Nome = u"Ponente"_s;
    seconda->VersioneEditor = 2;
    seconda->PosizioneOrdinale = 2;
    seconda->Settori()->Add(std::move(settore));
    ASSERT_TRUE(topo->Spiagge()->Add(std::move(seconda)));
    TFrame_QRCode_Draw_PostiSpiaggia_MAIN main(nullptr, topo.get());
    main.resize(720, 640);
    main.show();
    main.Prepare();
    EXPECT_TRUE(main.rSelectBeach->isVisible());
    EXPECT_EQ(main.cbSpiaggia->count(), 2);
    EXPECT_EQ(main.SpiaggiaCorrente(), u"{S1}"_s);
    Grab(&main, u"spotqr_duespiagge.png"_s);

    main.tabs->setCurrentIndex(2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return main.FView_SpotList->lvPostiLiberi->count() == 2; }, calvexa_test::kHangMs));
    main.cbSpiaggia->setCurrentIndex(main.cbSpiaggia->findText(u"Ponente"_s, Qt::MatchContains));
    EXPECT_EQ(main.SpiaggiaCorrente(), u"{S2}"_s);
    // The count must fall from the 2 spots of the first beach to the 1 of the second, which shows
    // that the open list is refilled without a tab change.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return main.FView_SpotList->lvPostiLiberi->count() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(main.FView_SpotList->SpiaggiaId(), u"{S2}"_s);
}
}  // namespace
}  // namespace Frame_QRCode_Draw_PostiSpiaggia_Test_detail
