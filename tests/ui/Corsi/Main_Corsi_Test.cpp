// Commands 64 "Corsi" and 4 "Controlla scheda" of the main window: the courses view is a kept page
// that comes back at each command; each pass reader is a window of its own, freed when closed.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>

#include "../Main/MainWindowTestSupport.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "App/Main_ConnessioneStato_Unit.h"
#include "UI/Corsi/Corsi_Registrazione_Unit.h"
#include "UI/Corsi/Frame_Courses_Main_Unit.h"
#include "UI/PassReader/Form_QRCodeScan_Unit.h"
#include "UI/PassReader/PassReader_Registrazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_Corsi_Test_detail {

using kit_test::AttendiFinche;

// Fixture for commands that need a logged-in user and an open database on the main window.
class MainCorsi : public main_test::TMainWindowFixture {
protected:
    // Logs in through the password view. The steps follow one another: the view must be visible
    // before its login is started, the access valid before the connection is waited for, and the
    // connection up before a test runs a command.
    void Accedi(TForm1* a_f) {
        ASSERT_TRUE(AttendiFinche([&] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); }));
        a_f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
        ASSERT_TRUE(AttendiFinche([&] { return a_f->Connessione()->IsConnessoAlDb(); }));
    }
};

TEST_F(MainCorsi, TheCoursesCommandShowsTheKeptViewAndItsCancelHidesIt) {
    auto f = Avvia();
    // The command is registered on this window before the login; the dispatcher is asked about it
    // only afterwards.
    Corsi_RegistraComando(f.get());
    Accedi(f.get());
    ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(64));
    ASSERT_EQ(f->Dispatcher()->Esegui(64), TEsitoComando_Enum::ec_Eseguito) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    // Set inside the wait below, because the view may not exist yet when the command returns. The
    // wait also covers its first read of the courses.
    TFrame_Courses_Main* v = nullptr;
    ASSERT_TRUE(
        AttendiFinche([&] { return (v = Corsi_Vista(f.get())) && v->isVisible() && !v->RepositoryTaskRunning(); }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaCourses);
    // The view is a child of the main window, in contrast to the pass reader, which is a window of
    // its own.
    EXPECT_EQ(v->parentWidget(), f.get());
    kit_test::SalvaPng(f.get(), u"main_corsi"_s);
    // A QPointer turns null when its object is deleted, so it shows that "Annulla" hides the view
    // and does not destroy it. It is tested before v is used in the waits.
    QPointer<TFrame_Courses_Main> vivo(v);
    v->sbtnToolbarTop_Cancel->click();
    ASSERT_TRUE(
        AttendiFinche([&] { return f->ViewAperta() == TViewAperta_Enum::vaNessuna && vivo && !v->isVisible(); }));
    // Again: the same view.
    f->Internal_EseguiComandoDaMenu(64);
    ASSERT_TRUE(AttendiFinche([&] { return vivo && v->isVisible(); }));
    EXPECT_EQ(Corsi_Vista(f.get()), v);
    v->sbtnToolbarTop_Cancel->click();
    ASSERT_TRUE(AttendiFinche([&] { return f->ViewAperta() == TViewAperta_Enum::vaNessuna; }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

TEST_F(MainCorsi, EachPassReaderIsItsOwnWindowAndIsFreedWhenClosed) {
    auto f = Avvia();
    PassReader_RegistraComando(f.get());
    Accedi(f.get());
    ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(4));
    ASSERT_EQ(f->Dispatcher()->Esegui(4), TEsitoComando_Enum::ec_Eseguito) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    // Held by a QPointer, since closing deletes the window and a plain pointer would be left
    // dangling.
    QPointer<TForm_BarcodeScan> primo(PassReader_Vista(f.get()));
    ASSERT_TRUE(primo);
    EXPECT_TRUE(primo->isVisible());
    EXPECT_TRUE(primo->isWindow());
    kit_test::SalvaPng(primo.data(), u"main_controlla_scheda"_s);
    primo->close();
    // Waited for because the window need not be gone as soon as close returns.
    ASSERT_TRUE(AttendiFinche([&] { return primo.isNull(); }));
    // The registration must forget the closed window too, or it would hand out a deleted one.
    EXPECT_EQ(PassReader_Vista(f.get()), nullptr);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

}  // namespace Main_Corsi_Test_detail
