/*
 * Drives the kit's modal sheet, its fading cover, the window that hosts a single view, and the
 * picker of an image or a colour. The first three work through animations and broadcast close
 * messages, so their tests run the event loop until a state is reached and then compare the
 * recorded order of states, callbacks and view calls. The picker tests need no such waiting: they
 * set a choice on the frame, ask it to save, and look at the returned path and colour and at the
 * files on disk. View lifetime is watched through QPointer, which turns null when the widget is
 * deleted.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QLabel>
#include <QTemporaryDir>

#include "../../core/Foundation/PathsTestFolder.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/IView_Unit.h"
#include "UI/Kit/Form_per_TksFormTransition_Unit.h"
#include "UI/Kit/Frame_SelezionaImmagine_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/OpaqueScreenController_Unit.h"
#include "UI/Kit/TPresentaViewModale_Unit.h"
#include "KitUiTestSupport.h"
#include "Foundation/Messaggi_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ModalHostsAndImagePicker_Test_detail {

using namespace kit_test;

namespace {

using Stato = TPresentaViewModale_StatoEnum;

// Implements none of the view interfaces, so the presenter finds no id to match with a close
// message and no animation calls to make.
class TVistaSenzaId : public QWidget {};

// --- modal presentation ---

class PresentaTest : public ::testing::Test {
protected:
    // The window must have its size before a sheet is shown, as the sheet's geometry comes from
    // it: with a height of 500 the slide starts at 499, one less.
    void SetUp() override {
        Finestra = std::make_unique<QWidget>();
        Finestra->resize(400, 500);
        Finestra->show();
    }
    // Lets the presenter drop its view while the window still exists, then runs the event loop
    // briefly so that queued work ends inside this test.
    void TearDown() override {
        P.PrimaDiChiamareFree();
        Attendi(20);
    }
    // Members are destroyed in reverse order, so the presenter goes before the window that its
    // view sits in.
    std::unique_ptr<QWidget> Finestra;
    TPresentaViewModale P;
    // Shared ownership: each recording frame holds its own reference, so it can still write while
    // it is being freed.
    std::shared_ptr<QStringList> Log = std::make_shared<QStringList>();
};

}  // namespace

TEST_F(PresentaTest, TheSheetSlidesInAndClosesOnItsOwnMessageOnly) {
    QPointer<TFrame_Registra> v = new TFrame_Registra(u"Scheda"_s, Log);
    QList<Stato> stati;
    QList<bool> risultati;
    // The third argument hands the view over to be freed after the slide out. The first callback
    // hears each change of state, the second the result of the close.
    P.Mostra2(Finestra.get(), v, true, [&](Stato s) { stati.append(s); }, [&](bool r) { risultati.append(r); });
    EXPECT_EQ(v->parentWidget(), Finestra.get());
    EXPECT_EQ(v->y(), 499);  // waits just below the visible area
    ASSERT_TRUE(AttendiFinche([&] { return stati.size() == 2; }));
    EXPECT_EQ(v->geometry(), Finestra->rect());
    EXPECT_EQ(*Log, (QStringList{u"Scheda:PrepIn"_s, u"Scheda:InEnd"_s}));

    // Close messages are broadcast and matched by view id, so one for another id must leave the
    // sheet in place. There is no state to wait for when nothing should happen, hence the fixed 80
    // ms.
    TViewMessage::SendClose(u"{ALTRA}"_s, true);
    Attendi(80);
    EXPECT_TRUE(risultati.isEmpty());
    EXPECT_EQ(v->y(), 0);

    // The frame makes its id on the first call and keeps it, so both messages address the same
    // view. They carry different results, which shows in the list below: a single true means the
    // second neither ran the callback again nor replaced the value.
    TViewMessage::SendClose(v->GetUniqueViewId(), true);
    TViewMessage::SendClose(v->GetUniqueViewId(), false);  // a second request changes nothing
    ASSERT_TRUE(AttendiFinche([&] { return stati.contains(Stato::pvms_ViewDistrutta); }));
    EXPECT_EQ(risultati, QList<bool>{true});
    EXPECT_EQ(stati, (QList<Stato>{Stato::pvms_AnimazioneDiIngresso_Avviata, Stato::pvms_AnimazioneDiIngresso_Terminata,
                                   Stato::pvms_AnimazioneDiUscita_Avviata, Stato::pvms_AnimazioneDiUscita_Terminata,
                                   Stato::pvms_ViewDistrutta}));
    // The last state is a report; the deletion of the widget is waited for on its own, so the test
    // does not depend on which comes first.
    ASSERT_TRUE(AttendiFinche([&] { return v.isNull(); }));
    // The frame adds "(in parent)" when it still has a parent widget, so the call before freeing
    // comes while the view is in place.
    EXPECT_TRUE(Log->contains(u"Scheda:Free(in parent)"_s));
}

// A close asked before the slide in ended (a quick tap, a busy machine) slides the sheet out and
// frees it all the same.
TEST_F(PresentaTest, ACloseAskedWhileTheSheetSlidesInStillClosesIt) {
    QPointer<TFrame_Registra> v = new TFrame_Registra(u"Svelta"_s, Log);
    QList<Stato> stati;
    QList<bool> risultati;
    P.Mostra2(Finestra.get(), v, true, [&](Stato s) { stati.append(s); }, [&](bool r) { risultati.append(r); });
    // Half way through the slide in: the slide out is still running when the slide in would end.
    Attendi(100);
    // Holds the premise of the test: after 100 ms the slide in has started and not ended. Were it
    // over, the close below would be the ordinary one.
    ASSERT_EQ(stati, QList<Stato>{Stato::pvms_AnimazioneDiIngresso_Avviata});
    TViewMessage::SendClose(v->GetUniqueViewId(), true);
    ASSERT_TRUE(AttendiFinche([&] { return v.isNull(); }, 5000));
    EXPECT_EQ(risultati, QList<bool>{true});
    // Four states instead of five: the end of the slide in is missing because the close overtook
    // it.
    EXPECT_EQ(stati, (QList<Stato>{Stato::pvms_AnimazioneDiIngresso_Avviata, Stato::pvms_AnimazioneDiUscita_Avviata,
                                   Stato::pvms_AnimazioneDiUscita_Terminata, Stato::pvms_ViewDistrutta}));
    // Nothing of the slide in comes back after it.
    Attendi(300);
    // An end of the slide in that was merely late would have arrived as a fifth state during the
    // wait.
    EXPECT_EQ(stati.size(), 4);
}

TEST_F(PresentaTest, WithFreeingOffTheViewOutlivesTheSheet) {
    // With freeing off the test keeps ownership and deletes the view itself at the end. The guard
    // shows whether the presenter deleted it, which the raw pointer could not tell.
    auto* v = new TFrame_Registra(u"Tenuta"_s, Log);
    QPointer<TFrame_Registra> guard(v);
    bool chiuso = false;
    P.Mostra2(Finestra.get(), v, false, nullptr, [&](bool) { chiuso = true; });
    Attendi(240);
    P.AvviaChiusuraDaUI(false);
    // Waits for both the callback and the release of the view, since either may come first.
    ASSERT_TRUE(AttendiFinche([&] { return chiuso && P.View() == nullptr; }));
    // Gives a queued deletion time to run, so that one made by mistake would show in the guard.
    Attendi(30);
    ASSERT_FALSE(guard.isNull());
    EXPECT_FALSE(P.ModalResult());
    delete v;
}

TEST_F(PresentaTest, WithoutAWindowTheCallerHearsFalseAndTheViewIsFreed) {
    QPointer<TFrame_Registra> v = new TFrame_Registra(u"Orfana"_s, Log);
    QList<bool> risultati;
    // With no window there is nothing to animate: the callback and the deletion both happen inside
    // the call, so the checks follow without running the event loop.
    P.Mostra(nullptr, v, [&](bool r) { risultati.append(r); });
    EXPECT_EQ(risultati, QList<bool>{false});
    EXPECT_TRUE(v.isNull());
}

TEST_F(PresentaTest, AViewWithNeitherIdNorCloseProcedureStaysUp) {
    auto* v = new TVistaSenzaId();
    bool chiuso = false;
    P.Mostra(Finestra.get(), v, [&](bool) { chiuso = true; });
    TViewMessage::SendClose(QString(), true);
    // Long enough for the slide in to end, so y 0 below means the sheet is fully up and stayed
    // there.
    Attendi(300);
    EXPECT_FALSE(chiuso);
    EXPECT_EQ(v->parentWidget(), Finestra.get());
    EXPECT_EQ(v->y(), 0);
}

// --- opaque screen ---

TEST(TOpaqueScreenController, FadesInOverItsParentAndOutToItsParkingPlace) {
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    TOpaqueScreenController c(&parent);
    c.Show(0);
    ASSERT_NE(c.Rect(), nullptr);
    // The state changes inside Show itself, before the event loop has run.
    EXPECT_EQ(c.AnimationState(), TClosableAnimationStateEnum::cas_Visible_Executing);
    EXPECT_EQ(c.Rect()->geometry(), parent.rect());
    ASSERT_TRUE(AttendiFinche([&] { return c.AnimationState() == TClosableAnimationStateEnum::cas_Visible; }));
    // State and opacity are waited for separately because the state can turn visible before the
    // fade is complete.
    ASSERT_TRUE(AttendiFinche([&] { return c.Rect()->Opacita() == 1.0; }));
    SalvaPng(&parent, u"kit2-opaco"_s);
    c.Hide();
    ASSERT_TRUE(AttendiFinche([&] { return c.AnimationState() == TClosableAnimationStateEnum::cas_NotVisible; }));
    EXPECT_TRUE(c.Rect()->isHidden());
    // When hidden, the rectangle is parked as a single pixel at -2,-2, wholly outside the parent's
    // area.
    EXPECT_EQ(c.Rect()->geometry(), QRect(-2, -2, 1, 1));
}

TEST(TOpaqueScreenController, HideRightAfterShowEndsHiddenAndADelayedFadeStartsLater) {
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    TOpaqueScreenController c(&parent);
    c.Show(0);
    Attendi(60);
    // Comes while the fade in is still running; the hide must win, with no late end of the fade
    // bringing the rectangle back.
    c.Hide();
    ASSERT_TRUE(AttendiFinche([&] { return c.AnimationState() == TClosableAnimationStateEnum::cas_NotVisible; }));
    EXPECT_TRUE(c.Rect()->isHidden());
    // The delay holds back the fade but not the state: the state turns visible after about 210 ms,
    // some 90 ms before the fade may start, so opacity is still exactly 0.
    c.Show(300);
    ASSERT_TRUE(AttendiFinche([&] { return c.AnimationState() == TClosableAnimationStateEnum::cas_Visible; }));
    EXPECT_EQ(c.Rect()->Opacita(), 0.0);  // 210 ms in, the delayed fade has not begun
    ASSERT_TRUE(AttendiFinche([&] { return c.Rect()->Opacita() > 0.0; }));
    TOpaqueScreenController senza(nullptr);
    senza.Hide();  // nothing shown yet: nothing to fade
    // The rectangle does not exist until something is shown, so callers must expect null here.
    EXPECT_EQ(senza.Rect(), nullptr);
}

// --- host window ---

namespace {
// Writes its calls without a name in front, into the same log as the window's callbacks, so one
// list shows how the two interleave.
class TVistaContenuta : public QWidget, public IViewUniqueId, public IViewAnimation, public IPrimaDiChiamareFree {
public:
    TVistaContenuta(QWidget* a_owner, std::shared_ptr<QStringList> a_log) : QWidget(a_owner), Log(std::move(a_log)) {}
    QString GetUniqueViewId() override { return Id; }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override { Log->append(u"PrepIn"_s); }
    void AnimazioneDiAperturaTerminata() override { Log->append(u"InEnd"_s); }
    void PreparaPerAnimazioneDiUscita() override { Log->append(u"PrepOut"_s); }
    void AnimazioneDiUscitaTerminata() override { Log->append(u"OutEnd"_s); }
    void PrimaDiChiamareFree() override { Log->append(u"Free"_s); }
    // Fixed rather than generated, so the test can address the view in a close message without
    // holding a pointer to it.
    QString Id = u"{VISTA-CONTENUTA}"_s;
    std::shared_ptr<QStringList> Log;
};

// Lets the window create its view itself. The view gets the given owner as its Qt parent and is
// deleted with it.
class TFactoryVista : public TViewContenutaFactoryBase {
public:
    explicit TFactoryVista(std::shared_ptr<QStringList> a_log) : Log(std::move(a_log)) {}
    QWidget* CreaViewContenuta(QWidget* a_owner) override { return new TVistaContenuta(a_owner, Log); }
    std::shared_ptr<QStringList> Log;
};
}  // namespace

TEST(TFormPerTksFormTransition, TheWindowClosesOnlyWhenItsViewAsksAndRunsBothCallbacks) {
    QWidget opener;
    opener.setGeometry(50, 60, 420, 380);
    opener.show();
    auto log = std::make_shared<QStringList>();
    auto f = std::make_unique<TFactoryVista>(log);
    f->TitoloPerWindows = u"Impostazioni"_s;
    // The factory is moved into the call and belongs to the window from then on; its title must be
    // set before.
    TFormPerTksFormTransition::ShowForm(
        &opener, std::move(f), [&] { log->append(u"AfterOpen"_s); },
        [&](bool r) { log->append(u"BeforeClose:"_s + (r ? u"1"_s : u"0"_s)); },
        [&](bool r) { log->append(u"AfterClose:"_s + (r ? u"1"_s : u"0"_s)); });
    QPointer<TFormPerTksFormTransition> form;
    // The form is found through the registry of open windows, taking the entry marked as in use.
    // Were several marked, the last would be taken.
    for (const auto& info : TFormPerTksFormTransition::Registro())
        if (info->Usata) form = info->Form;
    ASSERT_FALSE(form.isNull());
    ASSERT_TRUE(AttendiFinche([&] { return log->contains(u"AfterOpen"_s); }));
    EXPECT_EQ(form->windowTitle(), u"Impostazioni"_s);
    EXPECT_EQ(form->size(), opener.size());
    // QWidget::close answers false when the close event is refused; the window leaves only through
    // a message with its view's id.
    EXPECT_FALSE(form->close());  // the window's own close button does nothing yet
    EXPECT_TRUE(form->isVisible());

    InviaMessaggioConRitardo(0, nullptr, std::make_unique<TQBX_ViewClose_Message>(u"{ALTRA}"_s, true));
    Attendi(100);
    EXPECT_TRUE(form->isVisible());
    InviaMessaggioConRitardo(0, nullptr, std::make_unique<TQBX_ViewClose_Message>(u"{VISTA-CONTENUTA}"_s, false));
    // A second request while the first close runs is ignored.
    InviaMessaggioConRitardo(0, nullptr, std::make_unique<TQBX_ViewClose_Message>(u"{VISTA-CONTENUTA}"_s, true));
    ASSERT_TRUE(AttendiFinche([&] { return form.isNull(); }));
    // The before-close callback runs ahead of the slide out, and the after-close one runs before
    // the view is freed, so it can still rely on the view. The 0 in both is the first message's
    // false, although the second carried true.
    EXPECT_EQ(*log, (QStringList{u"PrepIn"_s, u"InEnd"_s, u"AfterOpen"_s, u"BeforeClose:0"_s, u"PrepOut"_s,
                                 u"OutEnd"_s, u"AfterClose:0"_s, u"Free"_s}));
}

// --- image-or-colour picker frame ---

namespace {
// Gives each test a picker frame, a temporary documents folder and a second temporary folder
// outside it, so that stored and foreign files can be told apart.
class ImmagineOColoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(FDocs.IsValid());
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FImmagini = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini();
        ASSERT_TRUE(QDir().mkpath(FImmagini + u"/Risorse"_s));
        F = std::make_unique<TFrame_SelezionaImmagine>();
        // A child counts as visible only when its parents are shown too; without this the
        // isVisible checks on the command panel would fail.
        F->show();
    }
    // Writes a real picture, as the frame must be able to decode it, and answers its path. The
    // folder is made first because QImage::save does not create it. EXPECT is used since ASSERT
    // needs a function that returns void.
    QString Png(const QString& a_path, int a_w = 100, int a_h = 80) {
        QDir().mkpath(QFileInfo(a_path).path());
        QImage img(a_w, a_h, QImage::Format_ARGB32);
        img.fill(Qt::darkCyan);
        EXPECT_TRUE(img.save(a_path));
        return a_path;
    }
    TTempDocumentsFolder FDocs;
    QTemporaryDir FFuori;
    QString FImmagini;
    std::unique_ptr<TFrame_SelezionaImmagine> F;
};
}  // namespace

TEST_F(ImmagineOColoreTest, ARecordWithOnlyAColourShowsAndReturnsIt) {
    F->ImpostaEsistente(QString(), nullptr, 0xFFFF0000);
    EXPECT_EQ(F->Stato(), TSelezionaImgStato_Enum::SelezionaImgStato_SelezionatoColore);
    EXPECT_FALSE(F->CircleColore()->isHidden());
    EXPECT_FALSE(F->AnteprimaVisibile());
    EXPECT_EQ(F->CircleColoreColore(), 0xFFFF0000u);
    EXPECT_EQ(F->Colore(), 0xFFFF0000u);
    QString path;
    uint32_t colore = 0;
    // The result comes back through the last two arguments: a colour alone succeeds with an empty
    // path, and the destination is not used.
    ASSERT_TRUE(F->Salva_o_Elimina_Immagine(FImmagini + u"/Risorse/x.png"_s, 0, 0, path, colore));
    EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(colore, 0xFFFF0000u);
    SalvaPng(F.get(), u"kit2-immagine-colore"_s);
    // A tap on the card opens the command panel, a second one closes it.
    Tap(F->RectanglePrincipale());
    EXPECT_TRUE(F->CalloutRectangle1()->isVisible());
    SalvaPng(F.get(), u"kit2-immagine-pannello"_s);
    Tap(F->RectanglePrincipale());
    EXPECT_FALSE(F->CalloutRectangle1()->isVisible());
    // A colour with no name of its own in the picker is still selected and is reported as Custom.
    F->ImpostaEsistente(QString(), nullptr, 0xFF123456);
    uint32_t c = 0;
    QString nome;
    ASSERT_TRUE(F->GetSelectedColour(c, nome));
    EXPECT_EQ(nome, u"Custom"_s);
}

TEST_F(ImmagineOColoreTest, ABundleIconIsKeptWhereItIsAndAFileAlreadyThereIsNotCopied) {
    const QString icona = Png(TCalvexaPathHelper::GetFolder_Bundle_Immagini() + u"/Risorse/ombrellone.png"_s);
    F->ImpostaEsistente(icona, nullptr, 0);
    EXPECT_TRUE(F->ImmaginePresente());
    QString path;
    uint32_t colore = 0;
    ASSERT_TRUE(F->Salva_o_Elimina_Immagine(FImmagini + u"/Risorse/r1.png"_s, 0, 0, path, colore));
    // The record points at the bundle's own file, so the destination offered is neither used nor
    // created.
    EXPECT_EQ(path, icona);
    EXPECT_FALSE(QFileInfo::exists(FImmagini + u"/Risorse/r1.png"_s));

    const QString dest = Png(FImmagini + u"/Risorse/r2.png"_s);
    F->UtenteHaSelezionaImmagine(dest, nullptr);
    // Source and destination are the same file; the save must answer its path without copying it
    // onto itself.
    ASSERT_TRUE(F->Salva_o_Elimina_Immagine(dest, 0, 0, path, colore));
    EXPECT_EQ(path, dest);
    SalvaPng(F.get(), u"kit2-immagine-file"_s);
}

TEST_F(ImmagineOColoreTest, APictureIsStoredOnlyInsideTheSeasonsDataFolder) {
    const QString sorgente = Png(FFuori.filePath(u"foto.png"_s), 1024, 768);
    F->ImpostaEsistente(QString(), nullptr, 0);
    F->UtenteHaSelezionaImmagine(sorgente, nullptr);
    EXPECT_TRUE(F->ImmagineModificata());
    QString path;
    uint32_t colore = 0;
    // A destination outside the data folder is refused and nothing is written there.
    const QString fuori = FFuori.filePath(u"altrove/copia.png"_s);
    EXPECT_FALSE(F->Salva_o_Elimina_Immagine(fuori, 200, 200, path, colore));
    EXPECT_TRUE(path.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fuori));
    // Starts with the path of the images folder but climbs three levels out of it, so comparing
    // the beginning of the text would not be enough. The check below cleans the path to look where
    // the file would really land.
    const QString scappa = FImmagini + u"/../../../fuga.png"_s;
    EXPECT_FALSE(F->Salva_o_Elimina_Immagine(scappa, 0, 0, path, colore));
    EXPECT_FALSE(QFileInfo::exists(QDir::cleanPath(scappa)));
    // Inside it, a photo bitmap is stored as a thumbnail.
    QImage foto(1024, 768, QImage::Format_ARGB32);
    foto.fill(Qt::yellow);
    // The bitmap replaces the file chosen earlier and has no path, so its pixels are what gets
    // stored.
    F->UtenteHaSelezionaImmagine(QString(), &foto);
    const QString dest = FImmagini + u"/Risorse/foto.png"_s;
    ASSERT_TRUE(F->Salva_o_Elimina_Immagine(dest, 200, 200, path, colore));
    EXPECT_EQ(path, dest);
    // 1024 x 768 is fitted into 200 x 200 keeping its proportions: 200 / 1024 of 768 is 150.
    EXPECT_EQ(QImage(dest).size(), QSize(200, 150));
}

TEST_F(ImmagineOColoreTest, RemovingTheInitialPictureDeletesItOnlyInsideTheImagesFolder) {
    const QString dentro = Png(FImmagini + u"/Risorse/vecchia.png"_s);
    F->ImpostaEsistente(dentro, nullptr, 0);
    F->RimuoviImmagineSenzaConferma();
    EXPECT_TRUE(F->ImmagineModificata());
    EXPECT_EQ(F->Stato(), TSelezionaImgStato_Enum::SelezionaImgStato_NonSelezionato);
    QString path;
    uint32_t colore = 0;
    // Saving with nothing selected still succeeds; it is the step after which the old file must be
    // gone, and the new destination plays no part.
    ASSERT_TRUE(F->Salva_o_Elimina_Immagine(FImmagini + u"/Risorse/nuova.png"_s, 0, 0, path, colore));
    EXPECT_FALSE(QFileInfo::exists(dentro));

    const QString altrove = Png(FFuori.filePath(u"mia.png"_s));
    F->ImpostaEsistente(altrove, nullptr, 0);
    F->RimuoviImmagineSenzaConferma();
    ASSERT_TRUE(F->Salva_o_Elimina_Immagine(FImmagini + u"/Risorse/nuova.png"_s, 0, 0, path, colore));
    // The same steps on a user's own file outside the images folder only clear the choice; the
    // file stays.
    EXPECT_TRUE(QFileInfo::exists(altrove));
}

TEST_F(ImmagineOColoreTest, AMissingFileIsReportedAndTheFrameKeepsWorking) {
    F->ImpostaEsistente(FFuori.filePath(u"manca.png"_s), nullptr, 0);
    EXPECT_FALSE(F->ImmaginePresente());
    EXPECT_EQ(F->TextInfo()->text(), u"File non presente!"_s);
    const QString rotto = FFuori.filePath(u"rotto.png"_s);
    // This file exists but holds no picture, so it passes the check for presence and fails at
    // decoding, which has its own message. The same frame is used again after the first error.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(rotto, "non un'immagine"));
    F->UtenteHaSelezionaImmagine(rotto, nullptr);
    EXPECT_EQ(F->TextInfo()->text(), u"Errore di lettura del file!"_s);
}

}  // namespace ModalHostsAndImagePicker_Test_detail
