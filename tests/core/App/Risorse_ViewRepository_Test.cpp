/*
 * Checks the storing of beach resources against real files in a test project. The fixture writes
 * two resources and two packages that refer to them, the repository then inserts, updates or
 * deletes, and the outcome is read back from disk, not from the repository. A counter of
 * invalidations is followed alongside. The later tests need no files: they cover the rows made for
 * a list view and the logic that moves values between a resource and the text boxes of its editor.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

#include "CatalogoRepositoryTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "App/Risorse_ViewRepository_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Risorse_ViewRepository_Test_detail {

using catalogo_repo_test::TFileNonScrivibile;
using catalogo_repo_test::TProgettoCatalogo;
using catalogo_test::TCartellaDocumenti;

std::unique_ptr<TRisorsa> Risorsa(const QString& a_id, const QString& a_nome, int32_t a_qta = 0) {
    auto r = std::make_unique<TRisorsa>();
    r->SetRisorsaId(a_id);
    r->SetNome(a_nome);
    r->SetQuantita(a_qta);
    return r;
}

QString FileRisorse() { return TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false); }
QString FilePacchetti() { return TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false); }

// Keeps the order in which the list hands out its resources, so the expectations check order as
// well as content. A null list gives no ids and does not crash.
QStringList Ids(const TRisorse* a_list) {
    QStringList ids;
    if (!a_list) return ids;
    for (const TRisorsa* r : a_list->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO)) ids << r->GetModelId();
    return ids;
}

// The resource as the writer writes it, every member.
QString Testo(const TRisorsa* a_r) {
    TRisorse list;
    // The list takes ownership of what is added, hence the clone: the caller's resource stays its
    // own. Comparing two such texts compares whatever the writer puts out, without naming each
    // field.
    EXPECT_TRUE(list.Add(a_r->DeepClone()));
    return TCalvexa_Risorse_JsonWriter::Scrivi(&list);
}

class RisorseViewRepository : public ::testing::Test {
protected:
    // Runs before every test of the fixture, so each starts from the same files: R1 with quantity
    // 40, R2 with 20, package P1 holding R1, and P2 holding both. The files are written by the
    // writers directly, leaving the repository out of the preparation.
    void SetUp() override {
        ASSERT_TRUE(progetto.InfoOk());
        TRisorse risorse;
        ASSERT_TRUE(risorse.Add(Risorsa(u"R1"_s, u"Sdraio"_s, 40)));
        ASSERT_TRUE(risorse.Add(Risorsa(u"R2"_s, u"Lettino"_s, 20)));
        ASSERT_TRUE(TCalvexa_Risorse_JsonWriter::SalvaFileLocale(&risorse));
        TElencoDi_Pacchetto pacchetti;
        for (const auto& [id, ris] : {std::pair{u"P1"_s, QStringList{u"R1"_s}}, std::pair{u"P2"_s, QStringList{u"R1"_s, u"R2"_s}}}) {
            auto p = std::make_unique<TPacchetto>();
            p->SetPacchettoId(id);
            p->SetNome(id);
            for (const QString& r : ris) (void)p->AggiungiRisorsa(r, 1);
            ASSERT_TRUE(pacchetti.Add(std::move(p)));
        }
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&pacchetti));
    }
    // Declared before the repository, so it is built first and destroyed last.
    TProgettoCatalogo progetto;
    TRisorse_ViewRepository repo;
};

TEST_F(RisorseViewRepository, InsertAndUpdateWriteTheResourceAndTheCallerKeepsIt) {
    std::unique_ptr<TRisorsa> nuova = Risorsa(u"R3"_s, u"Pedalò"_s, 5);
    nuova->SetCodice(u"PD"_s);
    nuova->SetColore(0xFF112233u);
    // Insert gets a plain pointer and does not take the resource over. The test goes on reading
    // and changing the same object afterwards, then hands it to Update.
    ASSERT_TRUE(repo.Insert(nuova.get()));
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 1);
    std::unique_ptr<TRisorse> file = TCalvexa_Risorse_JsonReader::CaricaFileLocale();
    EXPECT_EQ(Ids(file.get()), (QStringList{u"R1"_s, u"R2"_s, u"R3"_s}));
    EXPECT_EQ(Testo(file->Find(u"R3"_s)), Testo(nuova.get()));
    EXPECT_EQ(nuova->Nome(), u"Pedalò"_s);

    nuova->SetNome(u"Canoa"_s);
    ASSERT_TRUE(repo.Update(nuova.get()));
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 2);
    file = TCalvexa_Risorse_JsonReader::CaricaFileLocale();
    // Still three: Update finds the entry by its id and replaces it instead of adding a fourth.
    // The checks below show that the other fields of R3 and the neighbour R1 came through
    // unchanged.
    ASSERT_EQ(file->Count(), 3);
    EXPECT_EQ(file->Find(u"R3"_s)->Nome(), u"Canoa"_s);
    EXPECT_EQ(file->Find(u"R3"_s)->Codice(), u"PD"_s);
    EXPECT_EQ(file->Find(u"R3"_s)->Quantita(), 5);
    EXPECT_EQ(file->Find(u"R3"_s)->Colore(), 0xFF112233u);
    EXPECT_EQ(file->Find(u"R1"_s)->Quantita(), 40);
}

TEST_F(RisorseViewRepository, DeleteTakesTheResourceOutOfThePackagesAfterItsFileIsWritten) {
    ASSERT_TRUE(repo.Delete(u"R1"_s));
    // The list returned by the reader is a temporary that lives to the end of this statement, long
    // enough for Ids to copy the ids out of it.
    EXPECT_EQ(Ids(TCalvexa_Risorse_JsonReader::CaricaFileLocale().get()), QStringList{u"R2"_s});
    std::unique_ptr<TElencoDi_Pacchetto> pacchetti = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale();
    // P1 held nothing but R1. The package itself stays in the file and only the reference goes.
    EXPECT_FALSE(pacchetti->Find(u"P1"_s)->RisorsaEsiste(u"R1"_s));
    EXPECT_FALSE(pacchetti->Find(u"P2"_s)->RisorsaEsiste(u"R1"_s));
    EXPECT_TRUE(pacchetti->Find(u"P2"_s)->RisorsaEsiste(u"R2"_s));
    // One for each file written.
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 2);
    // R1 is already gone, so a second delete reports failure.
    EXPECT_FALSE(repo.Delete(u"R1"_s));
}

TEST_F(RisorseViewRepository, AFailedWriteLeavesThePackagesUntouched) {
    // Raw bytes are kept, not parsed lists, so even a rewrite with the same content in another
    // layout would be noticed.
    const QByteArray pacchetti = TCartellaDocumenti::Leggi(FilePacchetti());
    const QByteArray risorse = TCartellaDocumenti::Leggi(FileRisorse());
    {
        TFileNonScrivibile guardia(FileRisorse());
        // When the file cannot be blocked there is no failed write to provoke, so the test is
        // skipped and not failed.
        if (!guardia.Ok()) GTEST_SKIP() << "the file cannot be made unwritable here";
        EXPECT_FALSE(repo.Delete(u"R1"_s));
        // Name and quantity differ from the stored R1, so a write that slipped through would
        // change the bytes compared below.
        std::unique_ptr<TRisorsa> r = Risorsa(u"R1"_s, u"Altro"_s);
        EXPECT_FALSE(repo.Update(r.get()));
    }
    // The count stands at 2 after the two refused calls, so a failed write raises it as well. It
    // does not show that something was saved.
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 2);
    EXPECT_EQ(TCartellaDocumenti::Leggi(FilePacchetti()), pacchetti);
    EXPECT_EQ(TCartellaDocumenti::Leggi(FileRisorse()), risorse);
}

TEST_F(RisorseViewRepository, AnUnreadableFileRefusesEveryWriteAndStaysAsItIs) {
    // Cut off in the middle of the array, so it cannot be read as JSON.
    const QByteArray rotto = "{\"risorse\":[";
    ASSERT_TRUE(TCartellaDocumenti::Scrivi(FileRisorse(), rotto));
    const QByteArray pacchetti = TCartellaDocumenti::Leggi(FilePacchetti());
    std::unique_ptr<TRisorsa> r = Risorsa(u"R1"_s, u"X"_s);
    // Null, not an empty list: callers can tell an unreadable file from one without resources. If
    // it passed for empty, the Insert below would replace the whole file with a single resource.
    EXPECT_EQ(repo.SelectAll(), nullptr);
    EXPECT_FALSE(repo.Insert(r.get()));
    EXPECT_FALSE(repo.Update(r.get()));
    EXPECT_FALSE(repo.Delete(u"R1"_s));
    EXPECT_EQ(TCartellaDocumenti::Leggi(FileRisorse()), rotto);
    EXPECT_EQ(TCartellaDocumenti::Leggi(FilePacchetti()), pacchetti);
}

TEST(RisorseViewModelFactory, RowsByNameWithTheResourceFields) {
    TRisorse list;
    ASSERT_TRUE(list.Add(Risorsa(u"R1"_s, u"Sdraio"_s)));
    ASSERT_TRUE(list.Add(Risorsa(u"R2"_s, u"Lettino"_s)));
    // Find gives the list's own object, so the colour set here reaches the row.
    list.Find(u"R2"_s)->SetColore(0xFF00FF00u);
    TRisorse_ViewModel_Factory factory;
    std::unique_ptr<TListView_Row_ViewModel_List_Base> rows = factory.ModelList_to_ViewModelList(&list);
    const QList<TListView_Row_ViewModel_Base*> righe = rows->ToArray();
    ASSERT_EQ(righe.size(), 2);
    // R2 was added second but comes first, since rows are sorted by name and Lettino precedes
    // Sdraio.
    EXPECT_EQ(righe[0]->ModelId(), u"R2"_s);
    EXPECT_EQ(righe[0]->Text(), u"Lettino"_s);
    EXPECT_EQ(righe[0]->Color(), 0xFF00FF00u);
    EXPECT_EQ(righe[1]->Text(), u"Sdraio"_s);
    // A null model list gives an empty row list, not a null one, so the result can be used without
    // a check.
    EXPECT_EQ(factory.ModelList_to_ViewModelList(nullptr)->Count(), 0);
}

// ---- the resource editor's checks -------------------------------------------------------------

struct CasoEditor {
    // Becomes the last part of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there. The text typed as the resource's name is the next field.
    const char* Nome;
    QString Nome_;
    QString Codice;
    QString Quantita;
    bool Ok;
    // Read only when the case is refused. The two fields after it are read only when it is
    // accepted.
    QString Messaggio;
    int32_t QuantitaScritta;
    QString CodiceScritto;
};

class RisorsaAddEditLogic : public ::testing::TestWithParam<CasoEditor> {};

TEST_P(RisorsaAddEditLogic, ChecksTheBoxesAndWritesTheCopyOnlyWhenTheyPass) {
    const CasoEditor& caso = GetParam();
    std::unique_ptr<TRisorsa> copia = Risorsa(u"R1"_s, u"Sdraio"_s, 7);
    // The editor's values carry no plural. It is filled here so that the success branch can show
    // that writing the copy clears it.
    copia->SetNomePlurale(u"Sdraio"_s);
    const QString prima = Testo(copia.get());
    TValidazioneEditazione errori;
    const bool ok = TRisorsa_AddEdit_Logic::ScriviNellaCopia(copia.get(), {caso.Nome_, caso.Codice, caso.Quantita}, errori);
    ASSERT_EQ(ok, caso.Ok);
    if (!ok) {
        ASSERT_EQ(errori.Count(), 1);
        EXPECT_TRUE(errori.GetShowMessageText().contains(caso.Messaggio)) << errori.GetShowMessageText().toStdString();
        // A refusal must leave the copy whole: no box may be written before all of them have been
        // checked.
        EXPECT_EQ(Testo(copia.get()), prima);
        return;
    }
    EXPECT_EQ(errori.Count(), 0);
    EXPECT_EQ(copia->Nome(), caso.Nome_);
    EXPECT_EQ(copia->NomePlurale(), QString());
    EXPECT_EQ(copia->Quantita(), caso.QuantitaScritta);
    EXPECT_EQ(copia->Codice(), caso.CodiceScritto);
}

// The quantity's limits are tried from both sides: 100000 passes, 100001 and -1 do not, and an
// empty box means 0. A code that is too long is no error but is cut to its first eight characters,
// ABCDEFGHIJ to ABCDEFGH.
INSTANTIATE_TEST_SUITE_P(
    Casi, RisorsaAddEditLogic,
    ::testing::Values(
        CasoEditor{"EmptyName", QString(), u"C"_s, u"3"_s, false, u"Il nome è obbligatorio."_s, 0, QString()},
        CasoEditor{"Letters", u"Ombrellone"_s, QString(), u"tre"_s, false,
                   u"Il valore digitato nel campo Quantità non è valido.."_s, 0, QString()},
        CasoEditor{"Negative", u"Ombrellone"_s, QString(), u"-1"_s, false,
                   u"Il valore digitato nel campo Quantità non è valido.."_s, 0, QString()},
        CasoEditor{"AboveMax", u"Ombrellone"_s, QString(), u"100001"_s, false,
                   u"Il valore digitato nel campo Quantità non è valido.."_s, 0, QString()},
        CasoEditor{"Max", u"Ombrellone"_s, u"OMB"_s, u"100000"_s, true, QString(), 100000, u"OMB"_s},
        CasoEditor{"EmptyIsZero", u"Ombrellone"_s, QString(), QString(), true, QString(), 0, QString()},
        CasoEditor{"LongCodeCut", u"Ombrellone"_s, u"ABCDEFGHIJ"_s, u"4"_s, true, QString(), 4, u"ABCDEFGH"_s}),
    [](const ::testing::TestParamInfo<CasoEditor>& a_info) { return std::string(a_info.param.Nome); });

TEST(RisorsaAddEditLogicModello, AZeroQuantityLeavesItsBoxEmpty) {
    std::unique_ptr<TRisorsa> r = Risorsa(u"R1"_s, u"Sdraio"_s, 0);
    // The counterpart of the empty box read as 0: a quantity of 0 is shown as no text, so it
    // survives the trip through the editor in both directions.
    EXPECT_EQ(TRisorsa_AddEdit_Logic::DaModello(r.get()).Quantita, QString());
    r->SetQuantita(12);
    const TRisorsa_AddEdit_Valori v = TRisorsa_AddEdit_Logic::DaModello(r.get());
    EXPECT_EQ(v.Quantita, u"12"_s);
    EXPECT_EQ(v.Nome, u"Sdraio"_s);
    TValidazioneEditazione errori;
    // The values come from a valid resource, so it is the null copy that causes the refusal.
    EXPECT_FALSE(TRisorsa_AddEdit_Logic::ScriviNellaCopia(nullptr, v, errori));
}

}  // namespace Risorse_ViewRepository_Test_detail
