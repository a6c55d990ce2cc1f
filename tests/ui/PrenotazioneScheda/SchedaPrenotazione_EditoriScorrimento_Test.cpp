// The editors of the booking card's "Altro" rows slide in over the card and slide back out when
// they close, offscreen: each is told of its entry at the start and at the end of the slide, ends
// on top filling the card with the tabs hidden, and after its close slides out and is freed with
// the tabs back. An editor closed, let go or left behind by a freed card while it still slides in
// leaves no picture and nothing alive. Grabs half-way and at the end when CALVEXA_SCREENSHOT_DIR
// is set.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "AcquistiTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "SchedaPrenotazione_TestSupport.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_NumPersone_Unit.h"
#include "UI/Kit/Frame_Toolbar_BackSave_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_AnimazioneView_Unit.h"
#include "UI/Pagamenti/Frame_POS_ElencoAcquisti_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAltro_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"

using namespace Qt::StringLiterals;

namespace SchedaPrenotazione_EditoriScorrimento_Test_detail {

using prenotazione_test::D;

void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

std::unique_ptr<TPrenotazione> PrenotazioneConAcquisti() {
    auto b = prenotazione_test::Prenotazione(D(7, 9), D(7, 12));
    b->Codice = u"24.7.C"_s;
    b->OspiteNome = u"Bianchi Luca"_s;
    b->ClienteNellaPO()->NomeVisualizzato = u"Bianchi Luca"_s;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->TotaleAdulti = 2;
    b->POS_Acquisti()->Add(acquisti_test::AcquistoOmbrellone(1, D(7, 9) + 10.0 / 24, 120));
    b->POS_Acquisti()->Add(acquisti_test::AcquistoOmbrellone(2, D(7, 10) + 9.0 / 24, 30));
    return b;
}

// One editor of the rows: whether it has been told the slide started and ended, and its close.
struct TCasoEditore {
    int32_t Riga;
    const char* Nome;
    std::function<bool(QWidget*)> Iniziato;
    std::function<bool(QWidget*)> Terminato;
    std::function<void(QWidget*)> Chiudi;
};

QAbstractButton* IndietroDi(QWidget* a_editore) {
    if (auto* numPersone = dynamic_cast<TFrame_Prenotazione_Aggiungi_Phone_NumPersone*>(a_editore)) {
        auto* tb = numPersone->findChild<TFrame_Toolbar_BackSave*>();
        return tb ? tb->SbtnAnnullaEChiudi() : nullptr;
    }
    if (auto* importi = dynamic_cast<TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale*>(a_editore))
        return importi->btnChiudiView_Annulla;
    if (auto* acquisti = dynamic_cast<TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti*>(a_editore))
        return acquisti->tc->widget(0)->findChild<QPushButton*>();
    return nullptr;
}

std::vector<TCasoEditore> CasiEditore() {
    const auto chiudi = [](QWidget* e) {
        QAbstractButton* b = IndietroDi(e);
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
    };
    return {
        {7, "ospiti",
         [](QWidget* e) { return !static_cast<TFrame_Prenotazione_Aggiungi_Phone_NumPersone*>(e)->lyCentro()->isVisibleTo(e); },
         [](QWidget* e) { return static_cast<TFrame_Prenotazione_Aggiungi_Phone_NumPersone*>(e)->lyCentro()->isVisibleTo(e); },
         chiudi},
        {10, "importi",
         [](QWidget* e) { return static_cast<TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale*>(e)->edtTotale->text().isEmpty(); },
         [](QWidget* e) { return !static_cast<TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale*>(e)->edtTotale->text().isEmpty(); },
         chiudi},
        {13, "acquisti",
         [](QWidget* e) { return static_cast<TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti*>(e)->lvAcquisti->count() == 0; },
         [](QWidget* e) { return static_cast<TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti*>(e)->lvAcquisti->count() == 2; },
         chiudi},
    };
}

class SchedaEditoriScorrimento : public scheda_test::TSchedaSulController {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(scheda_test::TSchedaSulController::SetUp());
        FCtrl->Memorizza(*PrenotazioneConAcquisti());
        CreaScheda();
        FCard->Aggiorna(u"{B}"_s, nullptr, u"{S1}"_s, false);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !FCard->Occupato() && FCard->ModelloInEditazione(); }, calvexa_test::kHangMs));
        FCard->tcPrincipale->setCurrentWidget(FCard->tiAltro);
    }
    // A tap on the row; the editor made for it, its slide just started.
    QWidget* Tocca(int32_t a_riga) {
        TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe* altro = FCard->TabAltro();
        if (altro->Righe() && altro->Righe()->Find_ByUserData(a_riga))
            altro->SelezionaRiga(a_riga);
        else
            altro->FOnRigaSelezionata(a_riga);  // a row this booking's list does not show
        EXPECT_TRUE(QTest::qWaitFor([&] { return FCard->EditoreAltro() != nullptr; }, calvexa_test::kHangMs));
        return FCard->EditoreAltro();
    }
    // The running slide's picture, held half-way; the caller lets it go on with Riprendi.
    QWidget* FermaAMeta(QWidget* a_immagine) {
        auto* a = a_immagine ? a_immagine->findChild<QPropertyAnimation*>() : nullptr;
        EXPECT_TRUE(a);
        if (!a) return a_immagine;
        a->pause();
        a->setCurrentTime(a->duration() / 2);
        FAnimazioneFerma = a;
        return a_immagine;
    }
    void Riprendi() {
        if (FAnimazioneFerma) FAnimazioneFerma->resume();
        FAnimazioneFerma = nullptr;
    }
    bool ScorrimentoFinito() const {
        return !FCard->AnimazionePagine() || (!FCard->AnimazionePagine()->AnimazioneInCorso() &&
                                              FCard->findChildren<TKitImmagine*>().isEmpty());
    }
    QPointer<QPropertyAnimation> FAnimazioneFerma;
};

TEST_F(SchedaEditoriScorrimento, EachAltroEditorSlidesInOnTopFillingTheCardAndSlidesOutToBeFreed) {
    const int w = FCard->width();
    for (const TCasoEditore& caso : CasiEditore()) {
        SCOPED_TRACE(caso.Nome);
        QPointer<QWidget> e = Tocca(caso.Riga);
        ASSERT_TRUE(e);
        EXPECT_EQ(FCard->EditoreAltro_Riga(), caso.Riga);

        // Sliding in: a picture of the editor crosses the card from the right; the editor itself
        // waits hidden, told its entry has started but not that it has ended; the tabs still show.
        TQBX_AnimazioneView* pagine = FCard->AnimazionePagine();
        ASSERT_TRUE(pagine);
        ASSERT_TRUE(pagine->AnimazioneInCorso());
        QWidget* img = FermaAMeta(pagine->ImageIn());
        ASSERT_TRUE(img);
        EXPECT_GT(img->x(), 0);
        EXPECT_LT(img->x(), w);
        EXPECT_EQ(img->size(), FCard->size());
        EXPECT_TRUE(img->isVisible());
        EXPECT_FALSE(e->isVisible());
        EXPECT_TRUE(caso.Iniziato(e));
        EXPECT_TRUE(FCard->tcPrincipale->isVisible());
        Grab(FCard.get(), u"h3_"_s + QString::fromLatin1(caso.Nome) + u"_meta"_s);
        Riprendi();

        // At the end: the editor itself, on top, over the whole card; the tabs are hidden.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ScorrimentoFinito(); }, calvexa_test::kHangMs));
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(e->geometry(), FCard->rect());
        EXPECT_TRUE(caso.Terminato(e));
        EXPECT_FALSE(FCard->tcPrincipale->isVisible());
        for (const QPoint p : {FCard->rect().center(), QPoint(5, 5), QPoint(w - 5, FCard->height() - 5)}) {
            QWidget* sotto = FCard->childAt(p);
            EXPECT_TRUE(sotto == e || e->isAncestorOf(sotto)) << p.x() << "," << p.y();
        }
        Grab(FCard.get(), u"h3_"_s + QString::fromLatin1(caso.Nome) + u"_fine"_s);

        // Its close: at once no editor is on show and the tabs are back under its picture, which
        // leaves to the right; the editor is then freed and the row takes a tap again.
        caso.Chiudi(e);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FCard->EditoreAltro() == nullptr; }, calvexa_test::kHangMs));
        EXPECT_TRUE(FCard->tcPrincipale->isVisible());
        ASSERT_TRUE(pagine->AnimazioneInCorso());
        QWidget* out = FermaAMeta(pagine->ImageOut());
        ASSERT_TRUE(out);
        EXPECT_GT(out->x(), 0);
        EXPECT_LT(out->x(), w);
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->isVisible());
        Grab(FCard.get(), u"h3_"_s + QString::fromLatin1(caso.Nome) + u"_uscita"_s);
        Riprendi();
        ASSERT_TRUE(QTest::qWaitFor([&] { return e.isNull() && ScorrimentoFinito(); }, calvexa_test::kHangMs));
        EXPECT_TRUE(FCard->tcPrincipale->isVisible());
        EXPECT_EQ(FCard->tcPrincipale->currentWidget(), FCard->tiAltro);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !FCard->Occupato(); }, calvexa_test::kHangMs));
    }
    // Back and the purchases' close found nothing to store.
    EXPECT_EQ(FCtrl->Aggiornamenti, 0);
}

// A close that comes while the editor still slides in: the slide ends, then the editor slides out
// and is freed; nothing is stored and the next tap slides a new editor in.
TEST_F(SchedaEditoriScorrimento, ClosingAnEditorWhileItSlidesInSendsItOutOnceInAndFreesIt) {
    QPointer<QWidget> e = Tocca(7);
    ASSERT_TRUE(e);
    ASSERT_TRUE(FCard->AnimazionePagine() && FCard->AnimazionePagine()->AnimazioneInCorso());
    FermaAMeta(FCard->AnimazionePagine()->ImageIn());
    QAbstractButton* indietro = IndietroDi(e);
    ASSERT_TRUE(indietro);
    indietro->click();  // hidden under its picture: only a click from code reaches it
    ASSERT_TRUE(QTest::qWaitFor([&] { return FCard->EditoreAltro() == nullptr; }, calvexa_test::kHangMs));
    EXPECT_TRUE(FCard->AnimazionePagine()->AnimazioneInCorso());
    EXPECT_TRUE(FCard->tcPrincipale->isVisible());
    Riprendi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.isNull() && ScorrimentoFinito(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(FCard->tcPrincipale->isVisible());
    QTest::qWait(50);
    EXPECT_TRUE(FCard->tcPrincipale->isVisible());
    EXPECT_EQ(FCtrl->Aggiornamenti, 0);

    QPointer<QWidget> nuovo = Tocca(7);
    ASSERT_TRUE(nuovo);
    EXPECT_TRUE(FCard->AnimazionePagine()->AnimazioneInCorso());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ScorrimentoFinito(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(nuovo->isVisible());
    EXPECT_FALSE(FCard->tcPrincipale->isVisible());
}

// The host opens the booking again, or frees the card, while an editor slides in: the slide goes
// with the editor, pictures and all.
TEST_F(SchedaEditoriScorrimento, AnEditorLetGoWhileItSlidesInTakesItsSlideAlong) {
    QPointer<QWidget> e = Tocca(13);
    ASSERT_TRUE(e);
    ASSERT_TRUE(FCard->AnimazionePagine()->AnimazioneInCorso());
    FCard->Aggiorna(u"{B}"_s, nullptr, u"{S1}"_s, false);
    EXPECT_EQ(FCard->EditoreAltro(), nullptr);
    EXPECT_TRUE(FCard->findChildren<TKitImmagine*>().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return e.isNull() && !FCard->Occupato() && FCard->ModelloInEditazione(); },
                                calvexa_test::kHangMs));
    QTest::qWait(300);
    EXPECT_TRUE(FCard->findChildren<TKitImmagine*>().isEmpty());
    FCard->tcPrincipale->setCurrentWidget(FCard->tiAltro);
    EXPECT_TRUE(FCard->tcPrincipale->isVisible());

    QPointer<QWidget> ancora = Tocca(7);
    ASSERT_TRUE(ancora);
    ASSERT_TRUE(FCard->AnimazionePagine()->AnimazioneInCorso());
    QPointer<QWidget> immagine = FCard->AnimazionePagine()->ImageIn();
    FCard.reset();
    EXPECT_TRUE(ancora.isNull());
    EXPECT_TRUE(immagine.isNull());
    QTest::qWait(300);  // the slide's steps, had any survived, would run on freed objects here
}

}  // namespace SchedaPrenotazione_EditoriScorrimento_Test_detail
