/*
 * Runs the controller that edits the logical rows of the beaches against a real price list file on
 * disk. A test calls Aggiorna to load, CaricaSpiaggia to pick a beach, edits the rows of File(),
 * and calls Salva to write. Changing beach moves the edits of the current one into the list in
 * memory, and the file changes on Salva. The fixture gives the project two beaches, and a second
 * controller reads the file back where the saved content matters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include "../RootTestSupport.h"
#include "Modelli/GridEditor/TFile_ViewModel_Unit.h"
#include "Modelli/GridEditor/TSettoriLogici_File_Controller_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"

using namespace Qt::StringLiterals;

namespace TSettoriLogici_File_Controller_Test_detail {

using namespace root_test;

namespace {

const QString kA = u"{A}"_s;
const QString kB = u"{B}"_s;

QString Forma(const TFile_ViewModel* a_vm) {
    QStringList out;
    // Uses the model's own marker, an end of 0, to write an open range such as "11+".
    for (const TFila_ViewModel* r : a_vm->ToArray())
        out << (r->FValoreA == 0 ? u"%1+"_s.arg(r->FValoreDa) : u"%1-%2"_s.arg(r->FValoreDa).arg(r->FValoreA));
    return out.join(u' ');
}

QStringList Ids(const TFile_ViewModel* a_vm) {
    QStringList out;
    for (const TFila_ViewModel* r : a_vm->ToArray()) out << r->FModelId;
    return out;
}

// Puts a topology with two beaches in the project before each test. The beaches have to be added
// first, since the topology is moved into the project and the local pointer is empty afterwards.
class SettoriLogiciFile : public RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        // {A} first by position, {B} drawn with the grid editor.
        auto t = std::make_unique<TTopologia>();
        ASSERT_TRUE(t->Spiagge()->Add(Spiaggia(kA, u"Levante"_s, 0)));
        auto b = Spiaggia(kB, u"Ponente"_s, 1);
        // This is what puts {B} ahead of {A} as the initial beach, although its position 1 comes
        // after position 0.
        b->VersioneEditor = 2;
        ASSERT_TRUE(t->Spiagge()->Add(std::move(b)));
        ImpostaTopologiaDelProgetto(std::move(t));
    }
    static QString Path() { return TListinoCompleto_Repository::GetLocalFilePathAndName(); }
};

}  // namespace

TEST_F(SettoriLogiciFile, TheFirstBeachShownIsTheFirstDrawnWithTheGridEditor) {
    EXPECT_EQ(TSettoriLogici_File_Controller::SpiaggiaIniziale(TCalvexa::Instance().Topologia()), kB);
    // Neither beach has its editor version set here, so the position decides: {Y} at 2 comes
    // before {Z} at 5, although it was added later.
    auto t = std::make_unique<TTopologia>();
    ASSERT_TRUE(t->Spiagge()->Add(Spiaggia(u"{Z}"_s, u"Z"_s, 5)));
    ASSERT_TRUE(t->Spiagge()->Add(Spiaggia(u"{Y}"_s, u"Y"_s, 2)));
    EXPECT_EQ(TSettoriLogici_File_Controller::SpiaggiaIniziale(t.get()), u"{Y}"_s);
    // A null topology gives an empty id, which CaricaSpiaggia accepts as no beach.
    EXPECT_TRUE(TSettoriLogici_File_Controller::SpiaggiaIniziale(nullptr).isEmpty());
}

TEST_F(SettoriLogiciFile, TheRowsOfTwoBeachesAreSavedAndReadBack) {
    TSettoriLogici_File_Controller c;
    ASSERT_TRUE(c.Aggiorna());
    ASSERT_TRUE(c.CaricaSpiaggia(kA));
    ASSERT_NE(c.File(), nullptr);
    EXPECT_EQ(Forma(c.File()), u"1-2 3-5 6-10 11+"_s);
    // The end of 1-2 goes to 3 and the next row shrinks to 4-5. The added row then closes 11+ as
    // 11-12 and opens 13+.
    ASSERT_TRUE(c.File()->Row(0)->ValoreA_Aggiungi());
    ASSERT_NE(c.Aggiungi(), nullptr);
    const QString formaA = Forma(c.File());
    EXPECT_EQ(formaA, u"1-3 4-5 6-10 11-12 13+"_s);

    // Changing beach keeps A's edits in memory; nothing is written yet.
    ASSERT_TRUE(c.CaricaSpiaggia(kB));
    EXPECT_FALSE(QFileInfo::exists(Path()));
    // Removes 3-5, so the first row grows to 1-5. The two additions below turn 11+ into 11-12,
    // 13-14 and 15+.
    ASSERT_TRUE(c.Elimina(c.File()->Row(1)->FViewModelId));
    TFila_ViewModel* manuale = c.File()->Row(0);
    manuale->FCelleModo = TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale;
    manuale->FCelleId.Add(u"{U1}"_s);
    ASSERT_NE(c.Aggiungi(), nullptr);
    ASSERT_NE(c.Aggiungi(), nullptr);
    const QString formaB = Forma(c.File());
    EXPECT_EQ(formaB, u"1-5 6-10 11-12 13-14 15+"_s);
    ASSERT_TRUE(c.CaricaSpiaggia(kA));
    EXPECT_EQ(Forma(c.File()), formaA);
    // Read before Salva on purpose: the row added to {A} already got its id when the beach was
    // changed, and the file must bring back the same ids.
    const QStringList idsA = Ids(c.File());

    QString errore;
    ASSERT_TRUE(c.Salva(&errore)) << errore.toStdString();
    ASSERT_TRUE(QFileInfo::exists(Path()));

    // A new controller, so that the rows come from the file and not from the memory of the first
    // one.
    TSettoriLogici_File_Controller letto;
    ASSERT_TRUE(letto.Aggiorna());
    ASSERT_TRUE(letto.CaricaSpiaggia(kA));
    EXPECT_EQ(Forma(letto.File()), formaA);
    EXPECT_EQ(Ids(letto.File()), idsA);
    ASSERT_TRUE(letto.CaricaSpiaggia(kB));
    EXPECT_EQ(Forma(letto.File()), formaB);
    EXPECT_EQ(letto.File()->Row(0)->FCelleModo, TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale);
    EXPECT_EQ(letto.File()->Row(0)->FCelleId.ToArray(), QStringList{u"{U1}"_s});

    // Every row of both beaches has an id of its own, the new ones too.
    QSet<QString> tutti;
    int n = 0;
    // Counts the rows of both beaches, 5 + 5 = 10. A set as large as the count means that no id is
    // empty or repeated, even across beaches.
    for (const TSettoreLogico_List* def : letto.Listino()->ModelloFileLogiche()->ToArray())
        for (const auto& item : def->Righe()) {
            EXPECT_FALSE(item->Id.isEmpty());
            tutti.insert(item->Id);
            ++n;
        }
    EXPECT_EQ(n, 10);
    EXPECT_EQ(tutti.size(), n);
}

TEST_F(SettoriLogiciFile, EditsThatAreNotSavedLeaveTheFileAsItWas) {
    {
        TSettoriLogici_File_Controller c;
        ASSERT_TRUE(c.Aggiorna());
        ASSERT_TRUE(c.CaricaSpiaggia(kA));
        ASSERT_TRUE(c.Salva());
    }
    // The first block wrote a file, so there are bytes to compare with. The edited controller
    // below also changes beach, which moves its new row into memory, and still must not write.
    const QByteArray prima = Leggi(Path());
    {
        TSettoriLogici_File_Controller c;
        ASSERT_TRUE(c.Aggiorna());
        ASSERT_TRUE(c.CaricaSpiaggia(kA));
        ASSERT_NE(c.Aggiungi(), nullptr);
        ASSERT_TRUE(c.CaricaSpiaggia(kB));
    }  // dropped, as Cancel does
    EXPECT_EQ(Leggi(Path()), prima);
    TSettoriLogici_File_Controller c;
    ASSERT_TRUE(c.Aggiorna());
    ASSERT_TRUE(c.CaricaSpiaggia(kA));
    EXPECT_EQ(Forma(c.File()), u"1-2 3-5 6-10 11+"_s);
}

TEST_F(SettoriLogiciFile, AtMostFiftyOneRowsAndNeverFewerThanOne) {
    TSettoriLogici_File_Controller c;
    ASSERT_TRUE(c.Aggiorna());
    ASSERT_TRUE(c.CaricaSpiaggia(kA));
    QString messaggio;
    while (c.File()->Count() < 50) ASSERT_NE(c.Aggiungi(&messaggio), nullptr);
    // The list starts with 4 rows and the loop stops at 50, so this addition reaches the limit and
    // the next one is refused with a message.
    EXPECT_NE(c.Aggiungi(&messaggio), nullptr);  // the 51st
    EXPECT_TRUE(messaggio.isEmpty());
    EXPECT_EQ(c.Aggiungi(&messaggio), nullptr);
    EXPECT_EQ(messaggio, u"Non è possibile aggiungere ulteriori righe."_s);
    EXPECT_EQ(c.File()->Count(), TSettoriLogici_File_Controller::kMaxRighe);
    // The fourth row starts at 11 and each of the 47 additions opens a row two numbers further: 11
    // + 47 * 2 = 105.
    EXPECT_EQ(c.File()->Row(50)->GetTitle(), u"Fila 105 +"_s);

    // Asking for the question deletes nothing; for the last remaining row the question is empty
    // and the reason goes into the message instead.
    EXPECT_EQ(c.DomandaElimina(c.File()->Row(0)->FViewModelId), u"Si desidera eliminare la riga File 1 - 2 ?"_s);
    while (c.File()->Count() > 1) ASSERT_TRUE(c.Elimina(c.File()->Row(0)->FViewModelId));
    EXPECT_EQ(Forma(c.File()), u"1+"_s);
    const int32_t sola = c.File()->Row(0)->FViewModelId;
    EXPECT_TRUE(c.DomandaElimina(sola, &messaggio).isEmpty());
    EXPECT_EQ(messaggio, u"Non è possibile eliminare la riga."_s);
    EXPECT_FALSE(c.Elimina(sola, &messaggio));
    EXPECT_EQ(messaggio, u"Non è possibile eliminare la riga."_s);
    EXPECT_EQ(c.File()->Count(), 1);
}

TEST_F(SettoriLogiciFile, WithoutABeachNothingIsSaved) {
    TSettoriLogici_File_Controller c;
    ASSERT_TRUE(c.Aggiorna());
    // An empty id is not an error: the call succeeds and leaves File() null. Adding then returns
    // null and saving is refused with a message.
    ASSERT_TRUE(c.CaricaSpiaggia(QString()));
    EXPECT_EQ(c.File(), nullptr);
    EXPECT_EQ(c.Aggiungi(), nullptr);
    QString errore;
    EXPECT_FALSE(c.Salva(&errore));
    EXPECT_EQ(errore, u"Selezionare una spiaggia"_s);
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(SettoriLogiciFile, ASaveThatCannotWriteTheFileSaysSo) {
    TSettoriLogici_File_Controller c;
    ASSERT_TRUE(c.Aggiorna());
    ASSERT_TRUE(c.CaricaSpiaggia(kA));
    // A folder where the file should be: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(Path()));
    QString errore;
    EXPECT_FALSE(c.Salva(&errore));
    EXPECT_TRUE(errore.contains(Path())) << errore.toStdString();
    // With the folder gone the same controller can save, so a failed attempt does not cost the
    // user the edits or the loaded state.
    ASSERT_TRUE(QDir(Path()).removeRecursively());
    EXPECT_TRUE(c.Salva(&errore)) << errore.toStdString();
}

TEST_F(SettoriLogiciFile, AFileThatCannotBeReadIsNeitherEditedNorReplaced) {
    // The file is written directly, without the repository, so its parent folder has to exist
    // first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).path()));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Path(), "{broken"));
    TSettoriLogici_File_Controller c;
    QString errore;
    EXPECT_FALSE(c.Aggiorna(&errore));
    EXPECT_FALSE(errore.isEmpty());
    // After a failed load the controller refuses to open a beach or to save. Otherwise a default
    // list would replace a file whose content the user may still want.
    EXPECT_FALSE(c.CaricaSpiaggia(kA));
    EXPECT_FALSE(c.Salva());
    EXPECT_EQ(Leggi(Path()), QByteArray("{broken"));
}

}  // namespace TSettoriLogici_File_Controller_Test_detail
