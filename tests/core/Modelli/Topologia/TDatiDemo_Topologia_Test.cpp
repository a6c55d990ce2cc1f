#include <gtest/gtest.h>

#include <QFileInfo>

#include "DateTimeCore_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "Base/TCalvexa_Date_Helper_Unit.h"
#include "Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Topologia/TDatiDemo_Topologia_Unit.h"
#include "Base/TElencoDiIdStringa_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Topologia/TTopologia_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace TDatiDemo_Topologia_Test_detail {

const QString kDemoBeachId = u"{7B3904B0-062C-49F1-9D23-CD5386D221E5}"_s;  // named by the demo packages

class TFixedClock {
public:
    explicit TFixedClock(TDateTime a_local) { TClock::SetFixedNow(a_local); }
    ~TFixedClock() { TClock::SetFixedNow(0); }
};

// The demo beach as the initial data describe it, whichever way it was made.
void ExpectDemoShape(const TTopologia& a_t) {
    EXPECT_EQ(a_t.ProgettoUID, u"{6A38B165-EE3D-4B2C-B756-E6B455B1BB58}"_s);
    EXPECT_EQ(a_t.NumeroDiModifiche, 0);
    ASSERT_EQ(a_t.Spiagge()->Count(), 1);
    const TSpiaggia* b = a_t.Spiagge()->List()[0].get();
    EXPECT_EQ(b->Id, kDemoBeachId);
    EXPECT_EQ(b->Nome, u"Spiaggia"_s);
    EXPECT_EQ(b->Codice, u"A"_s);
    EXPECT_EQ(b->Colore, 0u);
    EXPECT_FLOAT_EQ(b->Larghezza, 180);
    EXPECT_FLOAT_EQ(b->Altezza, 100);
    ASSERT_EQ(b->Settori()->Count(), 2);
    struct Expected {
        const char16_t* nome;
        const char16_t* codice;
        uint32_t colore;
        int tipo;
        float x, y;
    };
    const Expected expected[] = {{u"Gruppo rosso", u"R", 0xFFFF0000u, 12, 2, 1},
                                 {u"Gruppo verde", u"V", 0xFF008000u, 11, 45, 1}};
    for (int i = 0; i < 2; ++i) {
        const TSettore* s = b->Settori()->ReadOnlyList()[size_t(i)].get();
        const Expected& e = expected[i];
        EXPECT_EQ(s->SettoreNome, QString::fromUtf16(e.nome));
        EXPECT_EQ(s->SettoreCodice, QString::fromUtf16(e.codice));
        EXPECT_EQ(s->SettoreColore, e.colore);
        EXPECT_EQ(s->TipoCella, e.tipo);
        EXPECT_EQ(s->PosizioneTestoNellaCella, 4);
        EXPECT_FLOAT_EQ(s->PosizioneX, e.x);
        EXPECT_FLOAT_EQ(s->PosizioneY, e.y);
        const TSettore_LayoutRegolare* l = s->LayoutRegolare();
        EXPECT_EQ(l->Righe, 16);
        EXPECT_EQ(l->Colonne, 10);
        EXPECT_FLOAT_EQ(l->Larghezza, 25);
        EXPECT_FLOAT_EQ(l->Altezza, 28);
        EXPECT_FLOAT_EQ(l->Cella_Larghezza, 2.5f);
        EXPECT_FLOAT_EQ(l->Cella_Altezza, 2);
        EXPECT_FLOAT_EQ(l->DistanzaTraLeColonne, 1);
        EXPECT_FLOAT_EQ(l->DistanzaTraLeRighe, 1.75f);
        ASSERT_EQ(s->Celle()->Count(), 160);
        const TCellaNelSettore* first = s->Celle()->List().front().get();
        EXPECT_FLOAT_EQ(first->Layout_PosX, e.x + 1.25f);
        EXPECT_FLOAT_EQ(first->Layout_PosY, e.y + 1);
        const TCellaNelSettore* last = s->Celle()->List().back().get();
        EXPECT_EQ(last->RigaFisica, 16);
        EXPECT_EQ(last->Colonna, 10);
        EXPECT_EQ(last->NumeroNelSettore, 160);
        EXPECT_FLOAT_EQ(last->Layout_PosX, e.x + 1.25f + 9 * 3.5f);
        EXPECT_FLOAT_EQ(last->Layout_PosY, e.y + 1 + 15 * 3.75f);
        EXPECT_TRUE(last->Visibile);
    }
    EXPECT_EQ(a_t.ToCellaIdArray(QString())->Count(), 320);  // all spot ids distinct
}

TEST(TDatiDemo_Topologia, WithoutInitialDataTheDemoBeachIsBuilt) {
    topologia_test::TCartellaDocumenti docs;
    const TDateTime now = DateTimeCore::EncodeDateTime(2024, 7, 1, 10, 30, 0, 0);
    TFixedClock clock(now);
    const auto t = TDatiDemo_Topologia::CreaTopologiaDEMO();
    ASSERT_NE(t, nullptr);
    ExpectDemoShape(*t);
    EXPECT_DOUBLE_EQ(t->DataOraDiCreazione, TCalvexa_Date_Helper::Local_to_UCT(now));
    EXPECT_DOUBLE_EQ(t->DataOraDiUltimaModifica, 0);
    EXPECT_EQ(TDatiDemo_Topologia::SpiaggiaId_DEMO(), kDemoBeachId);
}

TEST(TDatiDemo_Topologia, TheShippedInitialTopologyIsTheDemoBeach) {
    topologia_test::TCartellaDocumenti docs;
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"DatiIniziali"_s, docs.Bundle()));
    const QString shipped = docs.Bundle() + u"/DatiIniziali/topologia.json"_s;
    ASSERT_TRUE(QFileInfo(shipped).isFile());
    const auto fromFile = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(shipped);
    ASSERT_NE(fromFile, nullptr);
    ExpectDemoShape(*fromFile);
    // The shipped text is exactly what the writer makes of it.
    EXPECT_EQ(TCalvexa_Topologia_JsonWriter::ScriviTopologia(fromFile.get()).toUtf8(),
              topologia_test::LeggiFile(shipped));

    const auto demo = TDatiDemo_Topologia::CreaTopologiaDEMO();
    EXPECT_EQ(TCalvexa_Topologia_JsonWriter::ScriviTopologia(demo.get()),
              TCalvexa_Topologia_JsonWriter::ScriviTopologia(fromFile.get()));
}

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
    ASSERT_FALSE(QFileInfo::exists(file));
    QString error;
    ASSERT_TRUE(TDatiDemo_Topologia::SalvaTopologiaDEMO_ComeProgettoDefault(&error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    ASSERT_TRUE(QFileInfo(file).isFile());
    const auto t = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(file);
    ASSERT_NE(t, nullptr);
    ExpectDemoShape(*t);
}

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
    EXPECT_FALSE(TDatiDemo_Topologia::SalvaTopologiaDEMO_ComeProgettoDefault(&error));
    EXPECT_FALSE(error.isEmpty());
}

// The demo packages shipped beside the demo topology are offered on its beach.
TEST(TDatiDemo_Topologia, TheShippedDemoPackagesNameTheDemoBeach) {
    const QByteArray text =
        topologia_test::LeggiFile(topologia_test::BundleSorgenti() + u"/DatiIniziali/pacchetti.json"_s);
    ASSERT_FALSE(text.isEmpty());
    const auto jv = TJSONValue::ParseJSONValue(text);
    ASSERT_TRUE(jv && jv->IsObject());
    const TJSONArray* pacchetti = jv->AsObject()->GetArray(u"pacchetti"_s);
    ASSERT_NE(pacchetti, nullptr);
    ASSERT_GT(pacchetti->Count(), 0);
    const auto shipped = TCalvexa_Topologia_JsonReader::LeggiTopologia(QString::fromUtf8(
        topologia_test::LeggiFile(topologia_test::BundleSorgenti() + u"/DatiIniziali/topologia.json"_s)));
    ASSERT_NE(shipped, nullptr);
    for (const TJSONValue* p : *pacchetti) {
        ASSERT_TRUE(p->IsObject());
        const TJSONValue* beach = p->AsObject()->GetValue(u"spiaggiaId"_s);
        ASSERT_NE(beach, nullptr);
        EXPECT_EQ(beach->Value(), TDatiDemo_Topologia::SpiaggiaId_DEMO());
        EXPECT_NE(shipped->Spiagge()->Find(beach->Value()), nullptr);
    }
}

}  // namespace
