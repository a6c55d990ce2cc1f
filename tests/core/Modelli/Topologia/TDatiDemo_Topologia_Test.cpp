/*
 * Holds the demo beach to one description, whichever way it is made: built in code, read from the
 * shipped topology.json, or saved as the default project and read back. ExpectDemoShape is that
 * description, and the tests differ in what they put on disk before they call it. Tests that need
 * files or paths first create a TCartellaDocumenti and then fill its Bundle or season folder,
 * because the calls that follow look there. The remaining tests cover spot ids, saves that must be
 * refused or fail, and the packages that name the beach.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace TDatiDemo_Topologia_Test_detail {

// Compared as whole text, braces and capitals included. The builder, the shipped topology and the
// shipped packages must agree on it, so a change here means a change in all of them.
const QString kDemoBeachId = u"{7B3904B0-062C-49F1-9D23-CD5386D221E5}"_s;  // named by the demo packages

// Scope guard around the clock shared by the process. The destructor also runs when a failed
// ASSERT leaves the test early, so a pinned time does not reach the next test.
class TFixedClock {
public:
    explicit TFixedClock(TDateTime a_local) { TClock::SetFixedNow(a_local); }
    ~TFixedClock() { TClock::SetFixedNow(0); }
};

// The demo beach as the initial data describe it, whichever way it was made: a beach of the grid
// editor, its one grid sector holding a red and a green block of 16 rows by 10 umbrellas, each
// spot with its own kind, code, price-list row and place in the row, on the editor's cells.
void ExpectDemoShape(const TTopologia& a_t) {
    EXPECT_EQ(a_t.ProgettoUID, u"{6A38B165-EE3D-4B2C-B756-E6B455B1BB58}"_s);
    EXPECT_EQ(a_t.NumeroDiModifiche, 0);
    // ASSERT, because the next line takes element 0. A failed ASSERT leaves only this helper, not
    // the test that called it.
    ASSERT_EQ(a_t.Spiagge()->Count(), 1);
    const TSpiaggia* b = a_t.Spiagge()->List()[0].get();
    EXPECT_EQ(b->Id, kDemoBeachId);
    EXPECT_EQ(b->Nome, u"Spiaggia"_s);
    EXPECT_EQ(b->Codice, u"A"_s);
    EXPECT_EQ(b->Colore, 0u);
    EXPECT_EQ(b->VersioneEditor, 2);
    EXPECT_EQ(b->GridFirstColumn, 1);
    EXPECT_EQ(b->GridFirstRow, 1);
    // Columns counts the places in a row, 10 red and 10 green, while GridColumns counts cells of
    // the editor. One cell column stays empty between the blocks, so the spots reach cell column
    // 21 of 28.
    EXPECT_EQ(b->Columns, 20);
    EXPECT_EQ(b->Rows, 16);
    EXPECT_EQ(b->GridColumns, 28);
    EXPECT_EQ(b->GridRows, 20);
    // The smallest size that holds the spots: the last one ends at 2 + 3 * 20 + 2 and 2 + 4 * 15 + 2.
    EXPECT_FLOAT_EQ(b->Larghezza, 64 + 2);
    EXPECT_FLOAT_EQ(b->Altezza, 64 + 2);
    ASSERT_EQ(b->Settori()->Count(), 1);
    const TSettore* s = b->Settori()->ReadOnlyList().front().get();
    EXPECT_EQ(s->TipoCella, 3);  // the grid sector
    EXPECT_TRUE(s->SettoreNome.isEmpty());
    const TSettore_LayoutRegolare* l = s->LayoutRegolare();
    EXPECT_EQ(l->Colonne, 20);
    EXPECT_EQ(l->Righe, 16);
    // The layout's size leaves out the empty column: 20 spots of 2 with 19 gaps of 1 make 59, and
    // 16 rows of 2 with 15 gaps of 2 make 62.
    EXPECT_FLOAT_EQ(l->Larghezza, 59);
    EXPECT_FLOAT_EQ(l->Altezza, 62);
    ASSERT_EQ(s->Celle()->Count(), 320);
    // One sample spot. fila is checked against both the price-list row and the physical row;
    // colonna is the editor's cell column and posto the place counted without the gap.
    struct Expected {
        int indice;
        const char16_t* codice;
        int tipo, numero, fila, colonna, posto;
    };
    // Row by row from the left: R1..R10, V1..V10, then the second row.
    const Expected expected[] = {{0, u"R1", 12, 1, 1, 1, 1},       {9, u"R10", 12, 10, 1, 10, 10},
                                 {10, u"V1", 11, 1, 1, 12, 11},    {20, u"R11", 12, 11, 2, 1, 1},
                                 {319, u"V160", 11, 160, 16, 21, 20}};
    // An index splits into row and place by 20: index 20 is 1 * 20 + 0, so row 2, place 1, and
    // index 319 is 15 * 20 + 19, so row 16, place 20. In the green block colonna is one ahead of
    // posto: V1 has place 11 in column 12.
    for (const Expected& e : expected) {
        const TCellaNelSettore* c = s->Celle()->List()[size_t(e.indice)].get();
        EXPECT_EQ(c->Codice, QString::fromUtf16(e.codice)) << e.indice;
        EXPECT_EQ(c->TipoCella, e.tipo) << e.indice;
        EXPECT_EQ(c->NumeroNelSettore, e.numero) << e.indice;
        EXPECT_EQ(c->FilaPerListino, e.fila) << e.indice;
        EXPECT_EQ(c->RigaFisica, e.fila) << e.indice;
        EXPECT_EQ(c->Colonna, e.colonna) << e.indice;
        EXPECT_EQ(c->PostoNellaFila, e.posto) << e.indice;
        EXPECT_TRUE(c->Visibile);
        // The position follows the cell column, not the place. R10 in column 10 starts at 29 and
        // V1 in column 12 at 35, twice the usual step of 3, which is the gap between the blocks.
        EXPECT_FLOAT_EQ(c->Layout_PosX, 2 + 3 * float(e.colonna - 1)) << e.indice;
        EXPECT_FLOAT_EQ(c->Layout_PosY, 2 + 4 * float(e.fila - 1)) << e.indice;
        EXPECT_FLOAT_EQ(c->Layout_Larghezza, 2);
        EXPECT_FLOAT_EQ(c->Layout_Altezza, 2);
        // "R11" is "Fila 2, Posto 1", not "Fila 1" as "R1" is.
        EXPECT_EQ(c->Riga_e_Colonna_ToString(b, s, true), Format(u"Fila %d, Posto %d"_s, {e.fila, e.posto})) << e.indice;
    }
    EXPECT_EQ(a_t.ToCellaIdArray(QString())->Count(), 320);  // all spot ids distinct
}

// Nothing is copied into the bundle folder, so there is no initial topology to read and the beach
// has to be built.
TEST(TDatiDemo_Topologia, WithoutInitialDataTheDemoBeachIsBuilt) {
    topologia_test::TCartellaDocumenti docs;
    const TDateTime now = DateTimeCore::EncodeDateTime(2024, 7, 1, 10, 30, 0, 0);
    // Pinned before the call, since the creation time is taken while the topology is made. The
    // clock holds local time and the topology stores UCT; the test converts with the same helper,
    // so it holds in any time zone.
    TFixedClock clock(now);
    const auto t = TDatiDemo_Topologia::CreaTopologiaDEMO();
    ASSERT_NE(t, nullptr);
    ExpectDemoShape(*t);
    EXPECT_DOUBLE_EQ(t->DataOraDiCreazione, TCalvexa_Date_Helper::Local_to_UCT(now));
    // 0 stands for a topology that has not been modified yet.
    EXPECT_DOUBLE_EQ(t->DataOraDiUltimaModifica, 0);
    EXPECT_EQ(TDatiDemo_Topologia::SpiaggiaId_DEMO(), kDemoBeachId);
}

TEST(TDatiDemo_Topologia, TheShippedInitialTopologyIsTheDemoBeach) {
    topologia_test::TCartellaDocumenti docs;
    // The whole folder is copied before anything is read, so the direct read and the later
    // CreaTopologiaDEMO work from the same file.
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"DatiIniziali"_s, docs.Bundle()));
    const QString shipped = docs.Bundle() + u"/DatiIniziali/topologia.json"_s;
    ASSERT_TRUE(QFileInfo(shipped).isFile());
    const auto fromFile = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(shipped);
    ASSERT_NE(fromFile, nullptr);
    ExpectDemoShape(*fromFile);
    // The shipped text is exactly what the writer makes of it.
    EXPECT_EQ(TCalvexa_Topologia_JsonWriter::ScriviTopologia(fromFile.get()).toUtf8(),
              topologia_test::LeggiFile(shipped));

    // Comparing the written texts covers every field the writer puts out, also the ids of all 320
    // spots, which ExpectDemoShape only requires to be distinct.
    const auto demo = TDatiDemo_Topologia::CreaTopologiaDEMO();
    EXPECT_EQ(TCalvexa_Topologia_JsonWriter::ScriviTopologia(demo.get()),
              TCalvexa_Topologia_JsonWriter::ScriviTopologia(fromFile.get()));
}

// Seasons made from the earlier initial data keep their bookings: each spot keeps the id it had
// there (bookings refer to spots by id), and so does the beach.
TEST(TDatiDemo_Topologia, TheShippedSpotsKeepTheIdsOfTheEarlierInitialData) {
    topologia_test::TCartellaDocumenti docs;
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"DatiIniziali"_s, docs.Bundle()));
    const auto t = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(docs.Bundle() + u"/DatiIniziali/topologia.json"_s);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->Spiagge()->Find(kDemoBeachId), nullptr);
    // For each colour the first spot, the first of the second row and the last one.
    const struct {
        const char16_t* codice;
        const char16_t* id;
    } casi[] = {
        {u"R1", u"{64457592-0AC2-423A-8137-3DFDD29786CF}"},  {u"R11", u"{A73D81A5-F48D-4CE0-9C88-C85220FF5C67}"},
        {u"R160", u"{2D7FEC1B-7FFF-452D-BC5A-3EF468BD91F9}"}, {u"V1", u"{7248B87D-C0BC-4F04-9C87-77D462864598}"},
        {u"V11", u"{E9E500B4-0BDC-4EE5-97C2-436999C63943}"},  {u"V160", u"{D2245260-E655-4B6E-9907-18F1D2B65D64}"},
    };
    for (const auto& c : casi) {
        // Looked up by id and then checked by code, so two spots that had swapped ids would fail
        // even though both ids still exist.
        const TCellaNelSettore* cella = t->TrovaCella_SoloCella(QString::fromUtf16(c.id));
        ASSERT_NE(cella, nullptr) << QString::fromUtf16(c.codice).toStdString();
        EXPECT_EQ(cella->Codice, QString::fromUtf16(c.codice));
    }
}

// The file is there but its text breaks off after the colon. An unreadable file must lead to the
// same beach as a missing one, not to null or an exception.
TEST(TDatiDemo_Topologia, ADamagedInitialTopologyLeadsToTheBuiltOne) {
    topologia_test::TCartellaDocumenti docs;
    ASSERT_TRUE(topologia_test::ScriviFile(docs.Bundle() + u"/DatiIniziali/topologia.json"_s, "{\"Spiagge\":"));
    const auto t = TDatiDemo_Topologia::CreaTopologiaDEMO();
    ASSERT_NE(t, nullptr);
    ExpectDemoShape(*t);
}

TEST(TDatiDemo_Topologia, DemoIsWrittenOnAFreshFolderAndReadsBack) {
    topologia_test::TCartellaDocumenti docs;
    const QString file = TCalvexaPathHelper::GetFilePathAndName_Topologia();
    // Precondition of the save below: it refuses to write when the project file is already there.
    ASSERT_FALSE(QFileInfo::exists(file));
    QString error;
    ASSERT_TRUE(TDatiDemo_Topologia::SalvaTopologiaDEMO_ComeProgettoDefault(&error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    ASSERT_TRUE(QFileInfo(file).isFile());
    const auto t = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(file);
    ASSERT_NE(t, nullptr);
    ExpectDemoShape(*t);
}

// What counts is that the file exists, not that it can be read: even text that is no JSON makes
// the save answer false with a message, and the bytes on disk stay as they were.
TEST(TDatiDemo_Topologia, AnExistingProjectFileIsNeverReplaced) {
    topologia_test::TCartellaDocumenti docs;
    const QString file = TCalvexaPathHelper::GetFilePathAndName_Topologia();
    const QByteArray damaged = "{\"Spiagge\": not json";
    ASSERT_TRUE(topologia_test::ScriviFile(file, damaged));
    QString error;
    EXPECT_FALSE(TDatiDemo_Topologia::SalvaTopologiaDEMO_ComeProgettoDefault(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(topologia_test::LeggiFile(file), damaged);
}

TEST(TDatiDemo_Topologia, AFailedWriteAnswersFalseInsteadOfRaising) {
    topologia_test::TCartellaDocumenti docs;
    // A file where the topology folder should be: the folder cannot be made.
    ASSERT_TRUE(topologia_test::ScriviFile(docs.Stagione() + u"/Topologia"_s, "x"));
    QString error;
    // The failure has to come back as false with a text in error; an exception that escaped would
    // itself fail the test.
    EXPECT_FALSE(TDatiDemo_Topologia::SalvaTopologiaDEMO_ComeProgettoDefault(&error));
    EXPECT_FALSE(error.isEmpty());
}

// The demo packages shipped beside the demo topology are offered on its beach.
TEST(TDatiDemo_Topologia, TheShippedDemoPackagesNameTheDemoBeach) {
    // Read straight from the source bundle, as this test neither builds nor saves a topology and
    // so needs no folder of its own.
    const QByteArray text =
        topologia_test::LeggiFile(topologia_test::BundleSorgenti() + u"/DatiIniziali/pacchetti.json"_s);
    ASSERT_FALSE(text.isEmpty());
    const auto jv = TJSONValue::ParseJSONValue(text);
    ASSERT_TRUE(jv && jv->IsObject());
    const TJSONArray* pacchetti = jv->AsObject()->GetArray(u"pacchetti"_s);
    ASSERT_NE(pacchetti, nullptr);
    // An empty array would let the loop below pass without checking anything.
    ASSERT_GT(pacchetti->Count(), 0);
    const auto shipped = TCalvexa_Topologia_JsonReader::LeggiTopologia(QString::fromUtf8(
        topologia_test::LeggiFile(topologia_test::BundleSorgenti() + u"/DatiIniziali/topologia.json"_s)));
    ASSERT_NE(shipped, nullptr);
    for (const TJSONValue* p : *pacchetti) {
        ASSERT_TRUE(p->IsObject());
        const TJSONValue* beach = p->AsObject()->GetValue(u"spiaggiaId"_s);
        ASSERT_NE(beach, nullptr);
        // Two separate ties: the id must be the one the code answers for the demo beach, and that
        // beach must also be in the shipped topology.
        EXPECT_EQ(beach->Value(), TDatiDemo_Topologia::SpiaggiaId_DEMO());
        EXPECT_NE(shipped->Spiagge()->Find(beach->Value()), nullptr);
    }
}

}  // namespace
