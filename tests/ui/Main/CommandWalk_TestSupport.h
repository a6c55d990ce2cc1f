#pragma once
// What the command walks share: the main window's start in a private documents folder with every
// view registered as the program does, scripted dialogs, the operator's login (the administrator
// or a level-A collaborator), the beach window opened from the main window with its first tour
// walked to its end, and the look-ups of the screens on show.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "ButtonClick_AndFmxUtils_Unit.h"
#include "DateTimeCore_Unit.h"
#include "DialogService_Unit.h"
#include "Kit/KitRettangoloArrotondato_Unit.h"
#include "Disegno/BeachView_SharedState_Unit.h"
#include "Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "Main/Frame_Password_Accedi_Unit.h"
#include "Main/Main_Comandi_Registrazione_Unit.h"
#include "Main/Unit1.h"
#include "Main_Avvio_Unit.h"
#include "Radice/TPassword_Controller_Unit.h"
#include "Radice/Utenti_Unit.h"
#include "ServicesRegistrationHelper_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/POS_SharedViewController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"

namespace command_walk_test {

inline QString NomeClasse(const QObject* a_o) {
    int st = 0;
    char* d = abi::__cxa_demangle(typeid(*a_o).name(), nullptr, nullptr, &st);
    QString n = st == 0 && d ? QString::fromLatin1(d) : QString::fromLatin1(typeid(*a_o).name());
    std::free(d);
    return n;
}

inline QList<QWidget*> TuttiVisibili() {
    QList<QWidget*> r;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (!t->isVisible()) continue;
        r << t;
        for (QWidget* c : t->findChildren<QWidget*>())
            if (c->isVisible()) r << c;
    }
    return r;
}

inline QAbstractButton* PulsanteChiudi(QWidget* a_schermo, const QString& a_testo) {
    for (QAbstractButton* b : a_schermo->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        if (b->text().trimmed().compare(a_testo, Qt::CaseInsensitive) == 0 || b->objectName() == a_testo ||
            b->toolTip() == a_testo)
            return b;
    }
    return nullptr;
}

// The visible widget of that class (not among a_prima), or null.
inline QWidget* SchermoVisibile(const QString& a_classe, const QSet<QWidget*>& a_prima) {
    for (QWidget* w : TuttiVisibili())
        if (!a_prima.contains(w) && NomeClasse(w) == a_classe) return w;
    return nullptr;
}

// Every widget on show now.
inline QSet<QWidget*> InVista() {
    QSet<QWidget*> r;
    for (QWidget* x : TuttiVisibili()) r.insert(x);
    return r;
}

// The visible buttons of a_w as "[text|object name]".
inline QString PulsantiVisibili(QWidget* a_w) {
    QStringList r;
    if (a_w)
        for (QAbstractButton* b : a_w->findChildren<QAbstractButton*>())
            if (b->isVisible()) r << QStringLiteral("[") + b->text() + QStringLiteral("|") + b->objectName() + QStringLiteral("]");
    return r.join(u' ');
}

// What showed since a_prima: the outermost new widgets of our own classes, with their visible
// buttons.
inline QString NuoviVisibili(const QSet<QWidget*>& a_prima) {
    QStringList r;
    const QList<QWidget*> tutti = TuttiVisibili();
    QSet<QWidget*> nuovi;
    for (QWidget* w : tutti)
        if (!a_prima.contains(w)) nuovi.insert(w);
    for (QWidget* w : tutti) {
        if (!nuovi.contains(w) || (w->parentWidget() && nuovi.contains(w->parentWidget()))) continue;
        if (NomeClasse(w).startsWith(u'Q')) continue;
        r << NomeClasse(w) + u' ' + PulsantiVisibili(w);
    }
    return r.join(u'\n');
}

class TCommandWalkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        qputenv("CALVEXA_NO_MAXIMIZE", "1");
        TClock::SetFixedNow(DateTimeCore::EncodeDate(2024, 7, 10) + 10.5 / 24);
        FDocs = std::make_unique<TTempDocumentsFolder>();
        ASSERT_TRUE(FDocs->IsValid());
        ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
        TServicesRegistrationHelper::InizializzaUnit();
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        FDialogo->Risposta = true;
        TDialogService::Install(FDialogo);
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
    }
    void TearDown() override {
        if (FForm) {
            FDialogo->Risposta = true;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != FForm.get() && t->isVisible()) t->hide();
            (void)FForm->close();
            FForm.reset();
        }
        SetApplicationTerminating(false);
        TPOS_SharedViewController::ViewDispose();
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TDialogService::Install(nullptr);
        Main_AnnullaRegistrazioniGlobali();
        FDocs.reset();
        TClock::SetFixedNow(0);
        qunsetenv("CALVEXA_NO_MAXIMIZE");
    }

    // The main window started and the operator in: the administrator, or the level-A Carla
    // (added to the users with her password first).
    void Accedi(bool a_livelloA) {
        using namespace strada_banco_test;
        if (a_livelloA) {
            QString err;
            auto list = TUtente_Repository::Read(err);
            if (!list) list = std::make_unique<TUtente_List>();
            auto u = std::make_unique<TUtente>();
            u->SetId(QStringLiteral("{LIVELLO-A}"));
            u->SetUserName(QStringLiteral("carla"));
            u->SetRole(TUtenteRoleEnum::ur_LimiteA);
            u->SetIsEnabled(true);
            u->ImpostaPassword(QStringLiteral("segreta"));
            (void)list->Add(std::move(u));
            ASSERT_TRUE(TUtente_Repository::Write(list.get(), err));
        }
        FForm = std::make_unique<TForm1>();
        RegistraComeMain(FForm.get());
        FForm->resize(1400, 1000);
        FForm->show();
        ASSERT_TRUE(Finche([&] { return FForm->Avvio() && FForm->Avvio()->AccessoEmesso() && FForm->Avvio()->DatabaseAvviato(); }));
        ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible(); }));
        if (a_livelloA) {
            QComboBox* utenti = FForm->ViewPassword()->ComboUtenti();
            const int carla = utenti->findText(QStringLiteral("carla"), Qt::MatchContains);
            ASSERT_GE(carla, 0);
            ScegliConTasti(utenti, carla);
            FForm->ViewPassword()->EditPassword()->setFocus();
            QTest::keyClicks(FForm->ViewPassword()->EditPassword(), QStringLiteral("segreta"));
        }
        FForm->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(Finche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
        ASSERT_EQ(TPassword_Controller::Instance()->UltimoAccesso_Role() == TUtenteRoleEnum::ur_LimiteA, a_livelloA);
        ASSERT_TRUE(Finche([&] { return FForm->MainView() && FForm->MainView()->isVisible() && FForm->Avvio()->DatiCalvexaCaricati(); }));
        FChi = a_livelloA ? QStringLiteral("A") : QStringLiteral("admin");
    }

    // The beach window opened by its big button, read and drawn, its first tour walked to its end.
    TForm_StatoSpiaggia* ApriSpiaggia() {
        using namespace strada_banco_test;
        Clic(FForm->MainView()->PulsanteSpiaggia());
        TForm_StatoSpiaggia* w = nullptr;
        EXPECT_TRUE(Finche([&] { return (w = FForm->findChild<TForm_StatoSpiaggia*>()) && w->isVisible(); }, 10000));
        if (!w) return nullptr;
        EXPECT_TRUE(Finche([&] { return w->Lettura().LettureOK() > 0 && w->DisegniCount() > 0 && !w->Lettura().LetturaInCorso(); }));
        if (w->Sovrapposizioni().IstruzioniIniziali_DaMostrare())
            EXPECT_TRUE(Finche([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile(); }, 10000));
        FineTour(w);
        return w;
    }

    // The tour of instructions walked to its end through its own button.
    void FineTour(TForm_StatoSpiaggia* w) {
        using namespace strada_banco_test;
        for (int i = 0; i < 20 && w->Sovrapposizioni().IstruzioniIniziali_Visibile(); ++i) {
            Clic(w->Sovrapposizioni().IstruzioniIniziali_Pulsante());
            Finche([&] { return !w->Sovrapposizioni().IstruzioniIniziali_Visibile() || w->Sovrapposizioni().IstruzioniIniziali_Pulsante()->isVisible(); }, 2000);
            QTest::qWait(200);
        }
        EXPECT_FALSE(w->Sovrapposizioni().IstruzioniIniziali_Visibile());
    }

    std::unique_ptr<TTempDocumentsFolder> FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TForm1> FForm;
    QString FChi;  // "admin" or "A", for the names of the grabs
};

}  // namespace command_walk_test
