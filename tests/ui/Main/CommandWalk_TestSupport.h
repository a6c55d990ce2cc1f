#pragma once
// What the command walks share: the main window's start in a private documents folder with every
// view registered as the program does, scripted dialogs, and the look-ups of the screens on show.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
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
#include "Disegno/BeachView_SharedState_Unit.h"
#include "Main/Main_Comandi_Registrazione_Unit.h"
#include "Main/Unit1.h"
#include "Radice/TPassword_Controller_Unit.h"
#include "ServicesRegistrationHelper_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"
#include "UI/Spiaggia/POS_SharedViewController_Unit.h"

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

    std::unique_ptr<TTempDocumentsFolder> FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TForm1> FForm;
};

}  // namespace command_walk_test
