/*
 * Drives a package repository against a real JSON file and judges each call by what can then be
 * read back, not just by its return value. The fixture puts three known packages on disk through
 * the writer, the repository under test makes its change, and the reader or the raw bytes show
 * what reached the file. A shared counter of invalidations tells whether a call marked the server
 * copy stale. It stands at 0 once the fixture is ready, so the counts expected below are the
 * repository's own.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "CatalogoRepositoryTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "App/Pacchetti_ViewRepository_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace Pacchetti_ViewRepository_Test_detail {

using catalogo_repo_test::TFileNonScrivibile;
using catalogo_repo_test::TProgettoCatalogo;

// Beach {B1}, price 25 and a quantity of 2 per resource are fixed here. The update test expects
// the price and the quantity back from the file, so changing them here breaks it.
std::unique_ptr<TPacchetto> Pacchetto(const QString& a_id, const QString& a_nome, const QStringList& a_risorse = {}) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(a_id);
    p->SetNome(a_nome);
    p->SetSpiaggiaId(u"{B1}"_s);
    p->SetPrezzo_ConIVA(Currency(25));
    for (const QString& r : a_risorse) (void)p->AggiungiRisorsa(r, 2);
    return p;
}

// Used where raw bytes matter: a comparison of bytes also notices a rewrite that would parse to
// the same packages but with different text.
QString FilePacchetti() { return TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false); }

// The file as written, deleted packages included.
std::unique_ptr<TElencoDi_Pacchetto> File() { return TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(); }

// The unspecified order leaves the packages as the list holds them, which is how the tests see the
// order in the file. A null list gives no ids, so a failed read shows up as a mismatch and not as
// a crash.
QStringList Ids(const TElencoDi_Pacchetto* a_list) {
    QStringList ids;
    if (!a_list) return ids;
    for (const TPacchetto* p : a_list->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato))
        ids << p->GetModelId();
    return ids;
}

// The project is declared before the repository, so it is built first and destroyed last.
class PacchettiViewRepository : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(progetto.InfoOk());
        TElencoDi_Pacchetto list;
        // R1 is held by P1 and P2, R2 by P2 alone, and P3 holds nothing. The resource cases
        // further down take their expected counts 2, 1 and 0 from this layout.
        ASSERT_TRUE(list.Add(Pacchetto(u"P1"_s, u"Giornaliero"_s, {u"R1"_s})));
        ASSERT_TRUE(list.Add(Pacchetto(u"P2"_s, u"Settimanale"_s, {u"R1"_s, u"R2"_s})));
        ASSERT_TRUE(list.Add(Pacchetto(u"P3"_s, u"Stagionale"_s)));
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&list));
    }
    TProgettoCatalogo progetto;
    TPacchetti_ViewRepository repo;
};

// Deletion works in two steps: the package is first flagged in the file, and the next write leaves
// flagged packages out.
TEST_F(PacchettiViewRepository, DeleteMarksThePackageAndTheNextWriteDropsIt) {
    ASSERT_TRUE(repo.Delete(u"P2"_s));
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 1);
    // The repository already hides P2 while the file still has it, so a reader of the raw file has
    // to look at the deleted flag itself.
    EXPECT_EQ(Ids(repo.SelectAll_Pacchetti().get()), (QStringList{u"P1"_s, u"P3"_s}));
    std::unique_ptr<TElencoDi_Pacchetto> file = File();
    ASSERT_EQ(Ids(file.get()), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s}));
    const TPacchetto* marcato = file->Find(u"P2"_s);
    EXPECT_TRUE(marcato->IsDeleted());
    // Marking a package as deleted also disables it.
    EXPECT_FALSE(marcato->Abilitato());

    std::unique_ptr<TPacchetto> nuovo = Pacchetto(u"P4"_s, u"Mensile"_s);
    ASSERT_TRUE(repo.Insert(nuovo.get()));
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 2);
    // The insert rewrote the file without the flagged P2 and put P4 at the end.
    EXPECT_EQ(Ids(File().get()), (QStringList{u"P1"_s, u"P3"_s, u"P4"_s}));
    // The caller keeps its own package.
    EXPECT_EQ(nuovo->Nome(), u"Mensile"_s);

    // P2 has now left the file altogether, so there is nothing to mark; an empty id is refused in
    // the same way.
    EXPECT_FALSE(repo.Delete(u"P2"_s));
    EXPECT_FALSE(repo.Delete(QString()));
}

// Nome becomes the last part of the test's name, so it must be unique within the suite and hold
// just letters, digits or underscores. Ordine is the order of ids expected in the file after the
// update.
struct CasoUpdate {
    const char* Nome;
    QString Id;
    QStringList Ordine;
};

class PacchettiViewRepositoryUpdate : public PacchettiViewRepository, public ::testing::WithParamInterface<CasoUpdate> {};

TEST_P(PacchettiViewRepositoryUpdate, ReplacesOrAppendsAtTheEndAndReadsBackMemberByMember) {
    const CasoUpdate& caso = GetParam();
    std::unique_ptr<TPacchetto> p = Pacchetto(caso.Id, u"Nuovo nome"_s, {u"R9"_s});
    p->SetSpiaggiaId(u"{B2}"_s);
    p->SetAbilitato(false);
    p->SetMaxAdulti(3);
    p->SetNomeMoltoCorto(u"NN"_s);
    p->SetImageName(u"[BUNDLE]/Immagini/Pacchetti/Visibili/N1_Lettino_Ombr.jpg"_s);
    // An update takes the old entry out and appends the new one: P1, P2, P3 becomes P2, P3, P1. An
    // id the file does not know, such as P9, is added and not refused.
    ASSERT_TRUE(repo.Update(p.get()));
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 1);

    std::unique_ptr<TElencoDi_Pacchetto> file = File();
    EXPECT_EQ(Ids(file.get()), caso.Ordine);
    const TPacchetto* letto = file->Find(caso.Id);
    ASSERT_NE(letto, nullptr);
    // The members are compared one by one after this as well, so one that IsEqualTo passed over
    // would still be noticed.
    EXPECT_TRUE(letto->IsEqualTo(p.get()));
    EXPECT_EQ(letto->Nome(), u"Nuovo nome"_s);
    EXPECT_EQ(letto->SpiaggiaId(), u"{B2}"_s);
    EXPECT_FALSE(letto->Abilitato());
    EXPECT_EQ(letto->MaxAdulti(), 3);
    EXPECT_EQ(letto->NomeMoltoCorto(), u"NN"_s);
    // Written with the bundle macro, read back as the bundle path.
    EXPECT_EQ(letto->ImageName(), TCalvexaPathHelper::GetFolder_Bundle() + u"/Immagini/Pacchetti/Visibili/N1_Lettino_Ombr.jpg"_s);
    EXPECT_EQ(letto->Prezzo_ConIVA(), Currency(25));
    ASSERT_EQ(letto->Risorse().size(), 1u);
    EXPECT_EQ(letto->Risorse()[0]->RisorsaId(), u"R9"_s);
    EXPECT_EQ(letto->Risorse()[0]->Qta(), 2);
}

INSTANTIATE_TEST_SUITE_P(Casi, PacchettiViewRepositoryUpdate,
                         ::testing::Values(CasoUpdate{"ExistingMovesToTheEnd", u"P1"_s, {u"P2"_s, u"P3"_s, u"P1"_s}},
                                           CasoUpdate{"UnknownIsAppended", u"P9"_s,
                                                      {u"P1"_s, u"P2"_s, u"P3"_s, u"P9"_s}}),
                         [](const ::testing::TestParamInfo<CasoUpdate>& a_info) { return std::string(a_info.param.Nome); });

// Numero is how many packages should give the resource up. A 0 also means that no write is
// expected.
struct CasoRisorsa {
    const char* Nome;
    QString RisorsaId;
    int32_t Numero;
};

class PacchettiViewRepositoryRisorsa : public PacchettiViewRepository, public ::testing::WithParamInterface<CasoRisorsa> {};

TEST_P(PacchettiViewRepositoryRisorsa, TakesTheResourceOutOfEveryPackageAndWritesOnlyWhenSomeHeldIt) {
    const CasoRisorsa& caso = GetParam();
    // Taken before the call, as the reference for the cases in which the file must stay untouched.
    const QByteArray prima = catalogo_test::TCartellaDocumenti::Leggi(FilePacchetti());
    EXPECT_EQ(repo.EliminaRisorsaNelPacchetto(caso.RisorsaId), caso.Numero);
    std::unique_ptr<TElencoDi_Pacchetto> file = File();
    ASSERT_NE(file, nullptr);
    for (const TPacchetto* p : file->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato))
        EXPECT_FALSE(p->RisorsaEsiste(caso.RisorsaId)) << p->GetModelId().toStdString();
    if (caso.Numero == 0) {
        EXPECT_EQ(catalogo_test::TCartellaDocumenti::Leggi(FilePacchetti()), prima);
        EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 0);
    } else {
        EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 1);
    }
    // The other resources stay.
    EXPECT_EQ(file->Find(u"P2"_s)->RisorsaEsiste(u"R2"_s), caso.RisorsaId != u"R2"_s);
}

INSTANTIATE_TEST_SUITE_P(Casi, PacchettiViewRepositoryRisorsa,
                         ::testing::Values(CasoRisorsa{"HeldByTwo", u"R1"_s, 2}, CasoRisorsa{"HeldByOne", u"R2"_s, 1},
                                           CasoRisorsa{"HeldByNone", u"R7"_s, 0}, CasoRisorsa{"EmptyId", QString(), 0}),
                         [](const ::testing::TestParamInfo<CasoRisorsa>& a_info) { return std::string(a_info.param.Nome); });

TEST_F(PacchettiViewRepository, SelectAllGivesSeasonalGridsTheSurchargeColumnsOnTheCopiesOnly) {
    std::unique_ptr<TElencoDi_Pacchetto> list = File();
    // The grid belongs to the package inside the list, so editing it through this pointer changes
    // what is saved below.
    TListino_GrigliaPrezzi* g = list->Find(u"P3"_s)->PrezzoNuovo()->Stagionali();
    g->ImpostaNumeroDiColonneRighe(1, 1);
    g->ImpostaColonna_RINOMINA(0, TListino_GrigliaPrezzi_Codici::kStagionale, 0, QString());
    ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(list.get()));

    std::unique_ptr<TElencoDi_Pacchetto> letti = repo.SelectAll_Pacchetti();
    ASSERT_NE(letti, nullptr);
    // One column was stored and five come back: the repository adds four while reading. The file
    // keeps its one column, and the list is not flagged as modified, so the added columns do not
    // count as an edit.
    EXPECT_EQ(letti->Find(u"P3"_s)->PrezzoNuovo()->Stagionali()->Colonne_Numero(), 5);
    EXPECT_EQ(File()->Find(u"P3"_s)->PrezzoNuovo()->Stagionali()->Colonne_Numero(), 1);
    EXPECT_FALSE(letti->Modificato());
}

// A file that cannot be read is never overwritten, whatever the call.
TEST_F(PacchettiViewRepository, AnUnreadableFileRefusesEveryWriteAndStaysAsItIs) {
    // Valid JSON up to a key whose value is cut off, so parsing fails although the file exists and
    // can be opened.
    const QByteArray rotto = "{\"pacchetti\":[{\"pacchettoId\":";
    ASSERT_TRUE(catalogo_test::TCartellaDocumenti::Scrivi(FilePacchetti(), rotto));
    std::unique_ptr<TPacchetto> p = Pacchetto(u"P1"_s, u"X"_s);
    EXPECT_EQ(repo.SelectAll(), nullptr);
    EXPECT_FALSE(repo.Insert(p.get()));
    EXPECT_FALSE(repo.Update(p.get()));
    EXPECT_FALSE(repo.Delete(u"P1"_s));
    EXPECT_EQ(repo.EliminaRisorsaNelPacchetto(u"R1"_s), 0);
    EXPECT_EQ(catalogo_test::TCartellaDocumenti::Leggi(FilePacchetti()), rotto);
}

TEST_F(PacchettiViewRepository, AFailedWriteStillMarksTheServerCopyStale) {
    TFileNonScrivibile guardia(FilePacchetti());
    if (!guardia.Ok()) GTEST_SKIP() << "the file cannot be made unwritable here";
    const QByteArray prima = catalogo_test::TCartellaDocumenti::Leggi(FilePacchetti());
    std::unique_ptr<TPacchetto> p = Pacchetto(u"P5"_s, u"X"_s);
    EXPECT_FALSE(repo.Insert(p.get()));
    // The counter rises although the insert returned false, and again for the delete: marking the
    // copy stale does not depend on the write succeeding.
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 1);
    EXPECT_FALSE(repo.Delete(u"P1"_s));
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 2);
    EXPECT_EQ(catalogo_test::TCartellaDocumenti::Leggi(FilePacchetti()), prima);
}

TEST_F(PacchettiViewRepository, SaveAllWritesTheListAsTheWholeFileAndClearsItsFlag) {
    std::unique_ptr<TElencoDi_Pacchetto> list = repo.SelectAll_Pacchetti();
    ASSERT_NE(list, nullptr);
    (void)list->Delete(list->Find(u"P1"_s));
    // Set by hand so that the check after saving sees the flag really being cleared.
    list->SetModificato(true);
    ASSERT_TRUE(repo.SaveAll(list.get()));
    EXPECT_FALSE(list->Modificato());
    // P1 was taken out of the list and is gone from the file too: the list replaces the contents
    // and is not merged with them.
    EXPECT_EQ(Ids(File().get()), (QStringList{u"P2"_s, u"P3"_s}));
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 1);
    EXPECT_FALSE(repo.Insert(nullptr));
}

}  // namespace Pacchetti_ViewRepository_Test_detail
