/*
 * Drives an add/edit card through its save and cancel buttons and checks what it validates,
 * writes, shows and announces. A test card derived from the kit's base counts calls to its checks
 * and its writing, and can be told to refuse or raise. The fixture installs a scripted dialog that
 * records messages, and subscribes to the view message through which the card reports its closing.
 * Presses take effect after a delay, so each test waits for a recorded result before comparing
 * counts.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "DialogoScriptato_TestSupport.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/IView_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "KitUiTestSupport.h"
#include "StradaBanco_TestSupport.h"
#include "TestSupport.h"
#include "UI/Kit/Frame_SchedaAddEdit_Base_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SchedaAddEdit_Base_Test_detail {

// A card with one page: its checks pass or fail as told, its writing counts or raises.
class TSchedaProva final : public TFrame_SchedaAddEdit_Base {
public:
    TSchedaProva() : TFrame_SchedaAddEdit_Base(nullptr, u"Frame_Prova"_s, u"rSfondo"_s, u"Prova"_s) {
        QVBoxLayout* pl = nullptr;
        QWidget* pagina = CreaPagina(tc, u"tiUno"_s, pl);
        Nome = CreaEdit(pagina, u"edtNome"_s, 80);
        pl->addWidget(Nome);
        tc->addTab(pagina, u"Uno"_s);
        sbtnIndietro->setText(u"Salva"_s);
        sbtnAnnulla->setText(u"Annulla"_s);
    }
    // Destroying the card through its unique_ptr is enough to run the release step; the result of
    // LiberaUnaVolta is dropped because nothing here depends on it.
    ~TSchedaProva() override { PrimaDiChiamareFree(); }
    void ImpostaModello(TObject*) override {}
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override {}
    void AnimazioneDiAperturaTerminata() override {}
    void PrimaDiChiamareFree() override { (void)LiberaUnaVolta(); }

    // The base's back button, relabelled in the constructor, is the one that saves; the cancel
    // button closes.
    QToolButton* Salva() const { return sbtnIndietro; }
    QToolButton* Chiudi() const { return sbtnAnnulla; }
    QLineEdit* Nome = nullptr;
    bool ControlliSuperati = true;
    bool ScritturaSolleva = false;
    int Controlli = 0;
    int Scritture = 0;

protected:
    bool Valida() override {
        ++Controlli;
        // Without this, a second failed press would show the messages of the first one again: four
        // lines instead of two.
        FValidazioneEditazione->Clear();
        if (!ControlliSuperati) {
            FValidazioneEditazione->Add(u"Il nome è obbligatorio."_s, 0);
            FValidazioneEditazione->Add(u"Il ruolo è obbligatorio."_s, 0);
        }
        return ControlliSuperati;
    }
    bool ScriviNelModello() override {
        // Counted before the raise, so a failed attempt still shows up as one write.
        ++Scritture;
        if (ScritturaSolleva) throw Exception(u"Disco pieno"_s);
        return true;
    }
};

class SchedaAddEditBase : public ::testing::Test {
protected:
    void SetUp() override {
        // Widgets need a running application object, so this comes before the card is built.
        calvexa_test::EnsureApp();
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        Scheda = std::make_unique<TSchedaProva>();
        Scheda->resize(480, 360);
        Scheda->show();
        Id = Scheda->GetUniqueViewId();
        Sub = TMessageManager::DefaultManager().SubscribeToMessage<TViewMessage>([this](const void*, const TViewMessage& m) {
            // The message manager is shared, so the view id picks out this card's closings. The id
            // has to be read before any press can send one.
            if (m.UniqueViewId() == Id) Chiusure.append(m.ModalResult());
        });
    }
    void TearDown() override {
        // The handler captures the fixture, so it is removed before the fixture's members go. The
        // card is destroyed next, while the scripted dialog is still installed.
        TMessageManager::DefaultManager().Unsubscribe<TViewMessage>(Sub);
        Scheda.reset();
        TDialogService::Install(nullptr);
    }
    // Every press has had its delay and run.
    void Fermo() {
        // A save that succeeds is recognised by its closing message, a refused one by the button
        // no longer being in progress, so either ends the wait. A failed assertion here leaves
        // this helper but does not stop the calling test.
        ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Scheda->PulsanteIndietroInCorso() || !Chiusure.isEmpty(); }));
        kit_test::Attendi(60);
    }

    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    std::unique_ptr<TSchedaProva> Scheda;
    QString Id;
    int32_t Sub = 0;
    QList<bool> Chiusure;
};

TEST_F(SchedaAddEditBase, TwoQuickSavesWriteOnceAndCloseWithTrue) {
    ASSERT_TRUE(strada_banco_test::Premi(Scheda->Salva()));
    ASSERT_TRUE(strada_banco_test::Premi(Scheda->Salva()));
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    // The first closing has already arrived; the extra 60 ms give a wrongly accepted second press
    // time to raise the counts to 2.
    kit_test::Attendi(60);
    EXPECT_EQ(Scheda->Controlli, 1);
    EXPECT_EQ(Scheda->Scritture, 1);
    EXPECT_EQ(Chiusure, QList<bool>{true});
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u" | "_s).toStdString();
}

// A save that does not go through says why and leaves the card open, ready for another press.
TEST_F(SchedaAddEditBase, AFailedSaveSaysWhyAndTheCardStaysOpen) {
    struct TCaso {
        const char* Nome;
        bool Controlli;
        bool Solleva;
        int Scritture;
        QString Messaggio;
    };
    // The expected text is built by the same class the card uses, with the same messages in the
    // same order, so the test does not fix how the lines are joined.
    TValidazioneEditazione attesa;
    attesa.Add(u"Il nome è obbligatorio."_s, 0);
    attesa.Add(u"Il ruolo è obbligatorio."_s, 0);
    const TCaso casi[] = {
        {"checks fail: the messages as one text, nothing written", false, false, 0, attesa.GetShowMessageText()},
        {"the writing raises: its text", true, true, 1, u"Disco pieno"_s},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        // The wait below ends at the first recorded message, so one left from the previous case
        // would end it too early.
        Dialogo->Messaggi.clear();
        Scheda->Scritture = 0;
        Scheda->ControlliSuperati = c.Controlli;
        Scheda->ScritturaSolleva = c.Solleva;
        ASSERT_TRUE(strada_banco_test::Premi(Scheda->Salva()));
        ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Dialogo->Messaggi.isEmpty(); }));
        Fermo();
        EXPECT_EQ(Dialogo->Messaggi, QStringList{c.Messaggio});
        EXPECT_EQ(Scheda->Scritture, c.Scritture);
        EXPECT_TRUE(Chiusure.isEmpty());
        EXPECT_FALSE(Scheda->PulsanteIndietroInCorso());
    }
    // Put right, the same press saves and closes.
    Scheda->ControlliSuperati = true;
    Scheda->ScritturaSolleva = false;
    ASSERT_TRUE(strada_banco_test::Premi(Scheda->Salva()));
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    EXPECT_EQ(Chiusure, QList<bool>{true});
}

TEST_F(SchedaAddEditBase, CancelClosesUnsavedWithoutAsking) {
    ASSERT_TRUE(strada_banco_test::Premi(Scheda->Chiudi()));
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    kit_test::Attendi(60);
    // The modal result false tells listeners that nothing was saved, where a save sends true.
    EXPECT_EQ(Chiusure, QList<bool>{false});
    EXPECT_EQ(Scheda->Controlli, 0);
    EXPECT_EQ(Scheda->Scritture, 0);
    EXPECT_TRUE(Dialogo->Domande.isEmpty());
    // 80 is the limit given to CreaEdit in the card's constructor.
    EXPECT_EQ(Scheda->Nome->maxLength(), 80);
    EXPECT_EQ(Scheda->Tc()->currentIndex(), 0);
}

}  // namespace Frame_SchedaAddEdit_Base_Test_detail
