// Commands 24 "Risorse" and 25 "Convenzioni" of the main window.
#include <gtest/gtest.h>

#include <QPointer>

#include "../Main/MainWindowTestSupport.h"
#include "Catalogo/Main_VisteCatalogo_Unit.h"
#include "Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "Kit/TQBX_ListView_Unit.h"
#include "Main/Frame_Password_Accedi_Unit.h"
#include "Main_Comandi_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_VisteCatalogo_Test_detail {

using kit_test::AttendiFinche;

namespace {

class MainCatalogo : public main_test::TMainWindowFixture {
protected:
    void Accedi(TForm1* a_f) {
        ASSERT_TRUE(AttendiFinche([&] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); }, 5000));
        a_f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }, 5000));
    }
};

}  // namespace

TEST_F(MainCatalogo, TheResourcesAndAgreementsCommandsOpenAndCloseTheirCatalogues) {
    auto f = Avvia();
    Main_VisteCatalogo_RegistraComandi(f.get());
    Main_VisteCatalogo_RegistraComandi(f.get());  // once per window
    Accedi(f.get());
    struct Caso {
        int32_t Comando;
        TViewAperta_Enum Vista;
        QString Nome;
    };
    for (const Caso& c : {Caso{24, TViewAperta_Enum::vaRisorse, u"View_Risorse"_s},
                          Caso{25, TViewAperta_Enum::vaConvenzioni, u"View_Convenzioni"_s}}) {
        ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(c.Comando));
        f->Internal_EseguiComandoDaMenu(c.Comando);
        ASSERT_TRUE(AttendiFinche([&] { return f->findChild<TFrame_ElencoBasePerAddEdit*>() != nullptr; }, 3000));
        EXPECT_EQ(f->ViewAperta(), c.Vista);
        auto* v = f->findChild<TFrame_ElencoBasePerAddEdit*>();
        EXPECT_EQ(v->objectName(), c.Nome);
        f->Internal_EseguiComandoDaMenu(c.Comando);  // already open: nothing more
        EXPECT_EQ(f->findChildren<TFrame_ElencoBasePerAddEdit*>().size(), 1);
        kit_test::SalvaPng(f.get(), u"main_"_s + c.Nome);
        QPointer<TFrame_ElencoBasePerAddEdit> vivo(v);
        v->sbtnIndietroClick();
        ASSERT_TRUE(AttendiFinche([&] { return !vivo; }, 5000));
        EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaNessuna);
    }
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

}  // namespace Main_VisteCatalogo_Test_detail
