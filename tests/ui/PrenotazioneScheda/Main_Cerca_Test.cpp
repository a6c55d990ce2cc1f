// Command 5 "Cerca" of the main window: one search window, made on first use, shown over the main
// window and kept for the next search once closed; each showing starts on "Cerca", empty.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>

#include "../Main/MainWindowTestSupport.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "App/Main_ConnessioneStato_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Cerca_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazioni_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_Cerca_Test_detail {

using kit_test::AttendiFinche;

namespace {

// The search window has no meta-object of its own: found by its C++ type.
QList<TFrame_Cerca*> Viste(QWidget* a_w) {
    QList<TFrame_Cerca*> out;
    for (QWidget* w : a_w->findChildren<QWidget*>())
        if (auto* c = dynamic_cast<TFrame_Cerca*>(w)) out << c;
    return out;
}

class MainCerca : public main_test::TMainWindowFixture {
protected:
    void Accedi(TForm1* a_f) {
        ASSERT_TRUE(AttendiFinche([&] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); }));
        a_f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
    }
};

}  // namespace

TEST_F(MainCerca, TheSearchCommandOpensOneSearchWindowAndKeepsItWhenClosed) {
    auto f = Avvia();
    Cerca_RegistraComando(f.get());
    Accedi(f.get());
    ASSERT_TRUE(AttendiFinche([&] { return f->Connessione()->IsConnessoAlDb(); }));
    ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(5));
    ASSERT_EQ(f->Dispatcher()->Esegui(5), TEsitoComando_Enum::ec_Eseguito) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    ASSERT_TRUE(AttendiFinche([&] { return !Viste(f.get()).isEmpty() && !Viste(f.get()).first()->isHidden(); }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaCerca);
    QPointer<QWidget> vivo(Viste(f.get()).first());
    TFrame_Cerca* v = Viste(f.get()).first();
    f->Internal_EseguiComandoDaMenu(5);  // already open: nothing more
    EXPECT_EQ(Viste(f.get()).size(), 1);
    kit_test::SalvaPng(f.get(), u"main_cerca"_s);
    // Left on "In uscita" with a text typed.
    const int32_t letture = v->Letture();
    QTest::mouseClick(v->tcCerca, Qt::LeftButton, {}, v->tcCerca->tabRect(2).center());
    ASSERT_TRUE(AttendiFinche([&] { return v->Letture() > letture && !v->RicercaInCorso() && v->edtCerca->isEnabled(); }));
    EXPECT_EQ(v->tcCerca->currentIndex(), 2);
    QTest::keyClicks(v->edtCerca, u"nessuno"_s);
    v->btnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return f->ViewAperta() == TViewAperta_Enum::vaNessuna && vivo && v->isHidden(); }));
    ASSERT_TRUE(vivo);  // kept
    EXPECT_EQ(v->parentWidget(), f.get());
    // Opened again: the same window, on "Cerca" and empty.
    f->Internal_EseguiComandoDaMenu(5);
    ASSERT_TRUE(AttendiFinche([&] { return vivo && !v->isHidden(); }));
    EXPECT_EQ(Viste(f.get()).size(), 1);
    EXPECT_EQ(v->tcCerca->currentIndex(), 0);
    EXPECT_TRUE(v->edtCerca->text().isEmpty());
    EXPECT_TRUE(v->ListView()->Righe().isEmpty());
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaCerca);
    v->btnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return f->ViewAperta() == TViewAperta_Enum::vaNessuna; }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

}  // namespace Main_Cerca_Test_detail
