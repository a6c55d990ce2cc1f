/*
 * Checks the name check and the save behind the add-package wizard against a package file on disk.
 * The fixture stores one package, P1, named Giornaliero on beach {B1}; the tests use it as the
 * name already taken and as the entry that must survive a later save. The saving test reads its
 * result back through the JSON reader, so writing and reading are covered together. The last test
 * blocks the file to see how a failed save is reported.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "CatalogoRepositoryTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "App/WizardAggiungiPacchetto_Salva_Unit.h"

using namespace Qt::StringLiterals;

namespace WizardAggiungiPacchetto_Salva_Test_detail {

using catalogo_repo_test::TFileNonScrivibile;
using catalogo_repo_test::TProgettoCatalogo;

class WizardAggiungiPacchetto : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(progetto.InfoOk());
        TElencoDi_Pacchetto list;
        auto p = std::make_unique<TPacchetto>();
        p->SetPacchettoId(u"P1"_s);
        p->SetNome(u"Giornaliero"_s);
        p->SetSpiaggiaId(u"{B1}"_s);
        // The list takes the package over here and p is empty afterwards, so the fields have to be
        // set before the move.
        ASSERT_TRUE(list.Add(std::move(p)));
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&list));
    }
    TProgettoCatalogo progetto;
};

// GIORNALIERO clashes with the stored Giornaliero, so case is ignored; the same name on {B2}
// passes because uniqueness holds per beach.
TEST_F(WizardAggiungiPacchetto, TheNameIsRequiredAndUniqueOnItsBeachOnly) {
    EXPECT_EQ(TWizardAggiungiPacchetto_Salva::VerificaNome(QString(), u"X"_s), QStringList{u"Selezionare la spiaggia."_s});
    EXPECT_EQ(TWizardAggiungiPacchetto_Salva::VerificaNome(u"{B1}"_s, QString()),
              QStringList{u"Il nome del pacchetto è obbligatorio"_s});
    EXPECT_EQ(TWizardAggiungiPacchetto_Salva::VerificaNome(u"{B1}"_s, u"GIORNALIERO"_s),
              QStringList{u"Il nome del pacchetto è già utilizzato."_s});
    EXPECT_TRUE(TWizardAggiungiPacchetto_Salva::VerificaNome(u"{B2}"_s, u"Giornaliero"_s).isEmpty());
    EXPECT_TRUE(TWizardAggiungiPacchetto_Salva::VerificaNome(u"{B1}"_s, u"Settimanale"_s).isEmpty());
}

TEST_F(WizardAggiungiPacchetto, TheStoredPackageIsReadBackWithItsResourcesInPositionOrder) {
    TPacchetto sorgente;
    // The resources are created in the reverse of their positions: lettino first with position 2,
    // ombrellone second with position 1. Reading back must give ombrellone first. sorgente stays
    // alive through the save because Salva receives pointers obtained from it.
    TPacchetto_Risorsa* lettino = sorgente.AggiungiRisorsa(u"{LETTINO}"_s, 2);
    TPacchetto_Risorsa* ombrellone = sorgente.AggiungiRisorsa(u"{OMBRELLONE}"_s, 1);
    ombrellone->SetPosizioneOrdinale(1);
    lettino->SetPosizioneOrdinale(2);
    // The line break inside the name must come back as a space.
    const auto esito = TWizardAggiungiPacchetto_Salva::Salva(u"{B1}"_s, u"Ombrellone\ne due lettini"_s, QString(),
                                                             {ombrellone, lettino});
    ASSERT_TRUE(esito.Ok) << esito.Messaggio.toStdString();
    EXPECT_EQ(esito.PacchettoId.size(), 38);
    const auto file = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale();
    ASSERT_NE(file, nullptr);
    const TPacchetto* letto = file->Find(esito.PacchettoId);
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(letto->Nome(), u"Ombrellone e due lettini"_s);
    EXPECT_EQ(letto->SpiaggiaId(), u"{B1}"_s);
    EXPECT_TRUE(letto->Abilitato());
    EXPECT_TRUE(letto->ImageName().isEmpty());
    ASSERT_EQ(letto->Risorse().size(), 2u);
    EXPECT_EQ(letto->Risorse()[0]->RisorsaId(), u"{OMBRELLONE}"_s);
    EXPECT_EQ(letto->Risorse()[0]->Qta(), 1);
    EXPECT_EQ(letto->Risorse()[1]->RisorsaId(), u"{LETTINO}"_s);
    EXPECT_EQ(letto->Risorse()[1]->Qta(), 2);
    EXPECT_TRUE(!letto->PrezzoNuovo() || letto->PrezzoNuovo()->ItemsCount() == 0);
    // Finding P1 again shows that the save adds to the file instead of replacing its content.
    EXPECT_NE(file->Find(u"P1"_s), nullptr);
}

TEST_F(WizardAggiungiPacchetto, AStoreThatFailsSaysSo) {
    TFileNonScrivibile bloccato(TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false));
    // An account with full rights can write to a read-only file, and then no failure could be
    // provoked, so the test is skipped.
    if (!bloccato.Ok()) GTEST_SKIP() << "the file cannot be made read-only here";
    const auto esito = TWizardAggiungiPacchetto_Salva::Salva(u"{B1}"_s, u"Nuovo"_s, QString(), {});
    EXPECT_FALSE(esito.Ok);
    EXPECT_EQ(esito.Messaggio, u"Errore: Non è possibile salvare."_s);
}

}  // namespace WizardAggiungiPacchetto_Salva_Test_detail
