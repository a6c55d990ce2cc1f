/*
 * Checks the sliding colour and image pickers, the segmented option buttons and the flag toggle by
 * driving them as a user would and recording what their callbacks report. The pickers open through
 * a static call and are then reached through IstanzaAperta, so only one test at a time may have
 * one open, and the fixture waits for it to go before destroying the window. Rows, pictures and
 * closing arrive through the event loop, hence the waits before most checks. A rule that returns
 * throughout is that one user choice gives one answer, however many clicks follow it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolButton>

#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/FrameTwoOptionButtons_Unit.h"
#include "UI/Kit/Frame_Restaurant_VList_Unit.h"
#include "UI/Kit/Frame_SelezionaColore_Elenco_Unit.h"
#include "UI/Kit/Frame_SelezionaImmagine_Elenco_Unit.h"
#include "UI/Kit/Frame_WrapList_SelectIcon_Unit.h"
#include "UI/Kit/TPulsanteFlagController_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "KitUiTestSupport.h"
#include "Foundation/TColore_Model_Unit.h"

using namespace Qt::StringLiterals;

namespace PickersAndControls_Test_detail {

using namespace kit_test;

namespace {

// Always writes PNG data, whatever the extension, so b.jpeg below is a PNG inside. The assertion
// leaves only this helper on failure; the calling test goes on.
void ScriviPng(const QString& a_path, QColor a_c) {
    QImage img(60, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(a_c);
    ASSERT_TRUE(img.save(a_path, "PNG"));
}

// The window a picker slides over.
class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Finestra = std::make_unique<QWidget>();
        Finestra->resize(480, 640);
        // Owned by Finestra through the parent link. The pickers receive this button and find from
        // it the window to cover.
        Bottone = new QWidget(Finestra.get());
        Finestra->show();
    }
    void TearDown() override {
        // Let a picker that is sliding away free itself before the window goes.
        AttendiFinche([] {
            // Both pickers are asked because the fixture does not know which one the test opened.
            // When none is open the condition holds at once.
            return !TFrame_SelezionaColore_Elenco::IstanzaAperta() && !TFrame_SelezionaImmagine_Elenco::IstanzaAperta();
        });
        // Destroys Bottone as well, which must not be used after this.
        Finestra.reset();
    }
    QTemporaryDir FDir;
    std::unique_ptr<QWidget> Finestra;
    QWidget* Bottone = nullptr;
};

}  // namespace

// --- colour list ---

TEST_F(PickerTest, TheColourListMarksTheCallersColourAndReturnsTheTappedOne) {
    QList<TColoreSelezionatoInfoRecord> risposte;
    // The fourth argument is the caller's current colour, here opaque red, which is expected to
    // mark row 9 of the list.
    TFrame_SelezionaColore_Elenco::Mostra(1, Bottone, u"Seleziona colore"_s, 0xFFFF0000,
                                          [&](const TColoreSelezionatoInfoRecord& r) { risposte.append(r); });
    TFrame_SelezionaColore_Elenco* f = TFrame_SelezionaColore_Elenco::IstanzaAperta();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->parentWidget(), Finestra.get());
    // Fatal, because the rows are filled after Mostra returns and the loop below reads all twelve
    // by index.
    ASSERT_TRUE(AttendiFinche([&] { return f->LvElenco()->Count() == 12; }));
    // The list slides in: on a loaded machine its entry animation may still be running.
    AttendiFinche([&] { return f->geometry() == Finestra->rect(); });
    EXPECT_EQ(f->geometry(), Finestra->rect());
    QStringList nomi;
    for (int i = 0; i < 12; ++i) nomi.append(f->LvElenco()->Item(i)->Text());
    EXPECT_EQ(nomi.at(9), u"Rosso (Colore selezionato)"_s);
    // Exactly one name may carry the mark: a second marked row would pass the check on row 9 but
    // fail here.
    EXPECT_EQ(nomi.filter(u"selezionato"_s).size(), 1);
    EXPECT_EQ(nomi.at(11), u"Viola"_s);
    SalvaPng(Finestra.get(), u"kit2-colori"_s);

    // visualRect gives viewport coordinates, so the taps must go to the viewport and not to the
    // list itself.
    const QRect r = f->LvElenco()->visualRect(f->LvElenco()->Items()->index(11, 0));
    // Two taps and a click on close follow each other with no wait. Only the first tap may answer;
    // the others hit a picker that is already closing.
    Tap(f->LvElenco()->viewport(), r.center());
    Tap(f->LvElenco()->viewport(), r.center());
    f->SbtnChiudi()->click();
    ASSERT_EQ(risposte.size(), 1);
    EXPECT_TRUE(risposte[0].UtenteHaSelezionatoUnColore);
    // Alpha FF, red 80, green 00, blue 80: the opaque purple of the row named Viola.
    EXPECT_EQ(risposte[0].Colore, 0xFF800080u);
    EXPECT_EQ(risposte[0].Nome, u"Viola"_s);
    ASSERT_TRUE(AttendiFinche([] { return !TFrame_SelezionaColore_Elenco::IstanzaAperta(); }));
    // Checked again once the picker has gone, so that an answer sent late, during the closing,
    // would be caught.
    EXPECT_EQ(risposte.size(), 1);
}

TEST_F(PickerTest, AColourOutsideTheTableMarksNoRowAndCancellingAnswersOnceEmpty) {
    QList<TColoreSelezionatoInfoRecord> risposte;
    TFrame_SelezionaColore_Elenco::Mostra(2, Bottone, QString(), 0xFF123456,
                                          [&](const TColoreSelezionatoInfoRecord& r) { risposte.append(r); });
    TFrame_SelezionaColore_Elenco* f = TFrame_SelezionaColore_Elenco::IstanzaAperta();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(AttendiFinche([&] { return f->LvElenco()->Count() == 12; }));
    // The mark is the text in brackets after the name, as in "Rosso (Colore selezionato)", so a
    // name without a bracket is an unmarked row.
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(f->LvElenco()->Item(i)->Text().contains(u"("_s));
    EXPECT_EQ(f->LvElenco()->Item(0)->Text(), u"Orange"_s);
    f->SbtnChiudi()->click();
    f->SbtnChiudi()->click();
    ASSERT_EQ(risposte.size(), 1);
    // Cancelling still answers. The flag tells it from a choice, and the colour and name are left
    // at zero and empty.
    EXPECT_FALSE(risposte[0].UtenteHaSelezionatoUnColore);
    EXPECT_EQ(risposte[0].Colore, 0u);
    EXPECT_TRUE(risposte[0].Nome.isEmpty());
}

// A null button leads to no window. Both callbacks run inside Mostra, which is why the counters
// can be checked straight away, without a wait.
TEST_F(PickerTest, WithoutAWindowBothPickersAnswerEmptyAtOnce) {
    int colori = 0, immagini = 0;
    TFrame_SelezionaColore_Elenco::Mostra(1, nullptr, QString(), 0, [&](const TColoreSelezionatoInfoRecord& r) {
        ++colori;
        EXPECT_FALSE(r.UtenteHaSelezionatoUnColore);
    });
    TFrame_SelezionaImmagine_Elenco::Mostra(nullptr, FDir.path(), [&](const QString& p) {
        ++immagini;
        EXPECT_TRUE(p.isEmpty());
    });
    EXPECT_EQ(colori, 1);
    EXPECT_EQ(immagini, 1);
    EXPECT_EQ(TFrame_SelezionaColore_Elenco::IstanzaAperta(), nullptr);
    EXPECT_EQ(TFrame_SelezionaImmagine_Elenco::IstanzaAperta(), nullptr);
}

// --- image list ---

TEST_F(PickerTest, TheImageListShowsThePicturesOfTheFolderAndReturnsTheTappedFile) {
    // Four entries test the filter: upper-case PNG and jpeg are taken, gif and the name without
    // extension are not. b is written before a, so the expected a, b order does not follow the
    // order of creation.
    ScriviPng(FDir.filePath(u"b.jpeg"_s), Qt::blue);
    ScriviPng(FDir.filePath(u"a.PNG"_s), Qt::green);
    ScriviPng(FDir.filePath(u"c.gif"_s), Qt::red);
    {
        // The inner block closes the file before the picker reads the folder.
        QFile d(FDir.filePath(u"d"_s));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    }
    QStringList risposte;
    TFrame_SelezionaImmagine_Elenco::Mostra(Bottone, FDir.path(), [&](const QString& p) { risposte.append(p); });
    TFrame_SelezionaImmagine_Elenco* f = TFrame_SelezionaImmagine_Elenco::IstanzaAperta();
    ASSERT_NE(f, nullptr);
    // The count alone is not enough: the tiles can be there while loading is still running, so the
    // wait asks for both.
    ASSERT_TRUE(AttendiFinche([&] { return f->View_WrapList()->ViewModelList()->Count() == 2 && !f->CaricamentoInCorso(); }));
    EXPECT_FALSE(f->LyWait()->isVisible());
    const auto vms = f->View_WrapList()->ViewModelList()->ToArray();
    EXPECT_EQ(vms[0]->ModelId(), FDir.filePath(u"a.PNG"_s));
    EXPECT_EQ(vms[1]->ModelId(), FDir.filePath(u"b.jpeg"_s));
    // The view is looked up by the view model's own id, not by the file path that ModelId holds.
    // The cast gives null if the tile is of another class.
    auto* tile = qobject_cast<TFrame_WrapList_SelectIcon_Item*>(
        f->View_WrapList()->View_WrapList()->ItemView(vms[1]->ViewModelId()));
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->ImmagineVisibile());
    SalvaPng(Finestra.get(), u"kit2-immagini"_s);

    // The tile's geometry is relative to the content widget, so its centre is a valid tap point
    // only there.
    QWidget* contenuto = f->View_WrapList()->View_WrapList()->Contenuto();
    Tap(contenuto, tile->geometry().center());
    ASSERT_TRUE(AttendiFinche([&] { return !risposte.isEmpty(); }));
    f->SbtnAnnulla()->click();  // already closing: no second answer
    ASSERT_TRUE(AttendiFinche([] { return !TFrame_SelezionaImmagine_Elenco::IstanzaAperta(); }));
    EXPECT_EQ(risposte, QStringList{FDir.filePath(u"b.jpeg"_s)});
}

TEST_F(PickerTest, AMissingFolderGivesAnEmptyPickerAndCancelAnswersOnceEmpty) {
    QStringList risposte;
    TFrame_SelezionaImmagine_Elenco::Mostra(Bottone, FDir.filePath(u"non-esiste"_s),
                                            [&](const QString& p) { risposte.append(p); });
    TFrame_SelezionaImmagine_Elenco* f = TFrame_SelezionaImmagine_Elenco::IstanzaAperta();
    ASSERT_NE(f, nullptr);
    // An empty list that is not loading could also be a picker that has not started yet. Asking
    // for the path as well makes sure the folder was taken over first.
    ASSERT_TRUE(AttendiFinche([&] { return f->Percorso().endsWith(u"non-esiste"_s) && !f->CaricamentoInCorso(); }));
    EXPECT_EQ(f->View_WrapList()->ViewModelList()->Count(), 0);
    f->SbtnAnnulla()->click();
    f->SbtnAnnulla()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !risposte.isEmpty(); }));
    ASSERT_TRUE(AttendiFinche([] { return !TFrame_SelezionaImmagine_Elenco::IstanzaAperta(); }));
    // One answer holding an empty string, which is not the same as an empty list, meaning no
    // answer at all.
    EXPECT_EQ(risposte, QStringList{QString()});
}

// --- segmented option buttons ---

TEST(TFrameTwoOptionButtons, AddingTwoButtonsHidesTheRestAndCentresTheirWidth) {
    TFrameTwoOptionButtons f;
    f.resize(400, 45);
    f.BeginAddButtons();
    // Begin and End must alternate. The refused second call leaves the first one open, as the
    // buttons added next show.
    EXPECT_THROW(f.BeginAddButtons(), Exception);
    // Button numbers start from 1 and follow the order of adding.
    EXPECT_EQ(f.AddButton(u"Stato"_s), 1);
    EXPECT_EQ(f.AddButton(u"Ospiti"_s), 2);
    f.EndAddButtons();
    EXPECT_THROW(f.EndAddButtons(), Exception);
    // Five buttons exist from the start, and those not added are hidden. isHidden works here
    // although the frame itself is not shown yet.
    for (int n = 3; n <= 5; ++n) {
        EXPECT_TRUE(f.Button(n)->isHidden()) << n;
        EXPECT_FALSE(f.GetIsButtonVisible(n)) << n;
    }
    EXPECT_EQ(f.LyCenterButtons()->width(), 230);
    f.show();
    f.SelectOptionButton(1, false);
    SalvaPng(&f, u"kit2-opzioni"_s);
}

TEST(TFrameTwoOptionButtons, ASixthButtonRaisesTheRangeError) {
    TFrameTwoOptionButtons f;
    f.BeginAddButtons();
    // Fills all five places, so the next call asks for number 6.
    for (int i = 0; i < 5; ++i) (void)f.AddButton(u"x"_s);
    try {
        (void)f.AddButton(u"sesto"_s);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument out of range. ButtonNumberB1: 6, range 1..5."_s);
    }
    // Selecting obeys the same upper limit as adding.
    EXPECT_THROW(f.SelectOptionButton(6, false), Exception);
}

TEST(TFrameTwoOptionButtons, AClickSendsItsNumberOnceAndShowsOnlyItsLine) {
    TFrameTwoOptionButtons f;
    f.BeginAddButtons();
    for (const QString& t : {u"Elenco Ospiti"_s, u"Griglia"_s, u"Arredi"_s}) (void)f.AddButton(t);
    f.EndAddButtons();
    f.show();
    QList<int32_t> scelte;
    f.OnOptionButtonsClickProc = [&](int32_t n) { scelte.append(n); };
    Tap(f.Button(2));
    Tap(f.Button(2));  // a second quick click is swallowed by the guarded click
    ASSERT_TRUE(AttendiFinche([&] { return !scelte.isEmpty(); }));
    // The first answer ends the wait above. These extra 50 ms give a second one time to arrive, if
    // there were any.
    Attendi(50);
    EXPECT_EQ(scelte, QList<int32_t>{2});
    EXPECT_EQ(f.GetSelectedOptionButton(), 2);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(f.Button(n)->isChecked(), n == 2) << n;
        EXPECT_EQ(f.Line(n)->isVisible(), n == 2) << n;
    }
    // Zero clears the selection, and the callback then receives -1, not 0. The second argument
    // asks for the callback: with false, as below, the list stays at its two entries, 2 and -1.
    f.SelectOptionButton(0, true);
    EXPECT_EQ(scelte.last(), -1);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(f.Button(n)->isChecked()) << n;
        EXPECT_FALSE(f.Line(n)->isVisible()) << n;
    }
    f.SelectOptionButton(3, false);
    EXPECT_EQ(scelte.size(), 2);
    EXPECT_TRUE(f.Button(3)->isChecked());
}

// --- flag toggle ---

TEST(TPulsanteFlagController, SettingTheStateDrawsItAndAClickReportsTheChange) {
    QWidget host;
    auto* img = new QLabel(&host);
    img->resize(48, 48);
    auto* txt = new QLabel(&host);
    auto* eff = new QGraphicsOpacityEffect(img);
    img->setGraphicsEffect(eff);
    host.show();
    // Declared after host, so it is destroyed before the labels and the effect that it was given.
    TPulsanteFlagController c;
    QList<QPair<TPulsanteFlagController_QualeEnum, bool>> cambi;
    c.OnChange = [&](TPulsanteFlagController_QualeEnum q, bool v) { cambi.append({q, v}); };
    c.Imposta(img, txt, eff, TPulsanteFlagController_QualeEnum::pfc_q_Importante);
    EXPECT_EQ(c.ImageId_Si(), u"iid_Flag_OspiteStella_SI"_s);
    EXPECT_TRUE(txt->isHidden());  // the off caption is empty
    EXPECT_FALSE(eff->isEnabled());
    // Setting the state from the program redraws caption and effect but does not call OnChange;
    // only a tap does.
    c.SetIsPressed(true);
    EXPECT_TRUE(cambi.isEmpty());
    EXPECT_EQ(txt->text(), u"Importante"_s);
    EXPECT_FALSE(txt->isHidden());
    EXPECT_TRUE(eff->isEnabled());
    // The state was on, so the tap turns it off and reports the new value, false. The next tap
    // reports true.
    Tap(img);
    ASSERT_EQ(cambi.size(), 1);
    EXPECT_EQ(cambi[0].first, TPulsanteFlagController_QualeEnum::pfc_q_Importante);
    EXPECT_FALSE(cambi[0].second);
    EXPECT_FALSE(c.IsPressed());
    EXPECT_TRUE(txt->isHidden());
    Tap(img);
    ASSERT_EQ(cambi.size(), 2);
    EXPECT_TRUE(cambi[1].second);
}

TEST(TPulsanteFlagController, WithoutCaptionOrEffectOnlyTheImageToggles) {
    QWidget host;
    auto* img = new QLabel(&host);
    img->resize(48, 48);
    host.show();
    TPulsanteFlagController c;
    int cambi = 0;
    c.OnChange = [&](TPulsanteFlagController_QualeEnum, bool) { ++cambi; };
    // Caption and effect are optional: with null for both, a tap must still change the state and
    // report it.
    c.Imposta(img, nullptr, nullptr, TPulsanteFlagController_QualeEnum::pfc_q_Arrivo);
    Tap(img);
    EXPECT_TRUE(c.IsPressed());
    EXPECT_EQ(cambi, 1);
}

}  // namespace PickersAndControls_Test_detail
