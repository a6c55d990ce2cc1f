// The price lists inside the package and resource files: a file written before the price lists
// were modelled (their objects kept as read) and the same file written now hold the same prices.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "../CatalogoTestSupport.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_JSON_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace TListino_Catalogo_Test_detail {

using catalogo_test::TCartellaDocumenti;

namespace {

// A price list as an older save left it: literal true flags, money with trailing zeros, a grid
// per kind, two seasons on one beach.
QString ListinoDaFile(const QString& a_id) {
    // Adjacent literals are joined before the suffix applies, so the single _s at the end covers
    // all the pieces after a_id. The data mixes cases on purpose: cell (0,2) of {G1} has no "e"
    // and so no price, while (1,1) has "e":1 with 0.0, a price that exists and is zero. The season
    // {L} has no grid by date. ADamagedPriceListLeavesTheFileUnreadAndUntouched cuts out exact
    // pieces of this text, so changes to spacing or key order here must be repeated there.
    return uR"({"id":")"_s + a_id +
           uR"(","gruppo":"Estate","abilitato":true,"nome":"Giornaliero","anno":2024,)"
           uR"("qualeGriglia":1,"grigliaFileXGiorni_info":{"enabled":1,"name":"Base"},"grigliaFileXDate_info":{},)"
           uR"("grigliaFileXStagionale_info":{"enabled":true},"prezziPerStagione":[)"
           uR"({"id":"{I1}","stagioneId":"{B}","spiaggiaId":"{SP}","grigliaFileXGiorni_usata":1,"grigliaFileXDate_usata":true,)"
           uR"("grigliaFileXGiorni":{"id":"{G1}","desc":"Bassa","ru":2,"cu":3,"vu":1,"pid":"{IVA}","spiaggiaId":"{SP}",)"
           uR"("rc":2,"cc":3,"rows":[{"r":0,"i":"","s":1,"e":2,"t":""},{"r":1,"i":"","s":3,"e":0,"t":"Fronte"}],)"
           uR"("cols":[{"ci":0,"vs":1,"ve":0,"dt":""},{"ci":1,"vs":2,"ve":6,"dt":""},{"ci":2,"vs":7,"ve":0,"dt":"Sett."}],)"
           uR"("cells":[{"r":0,"c":0,"e":1,"v":12.50},{"r":0,"c":1,"e":1,"v":11},{"r":0,"c":2,"v":0.0},)"
           uR"({"r":1,"c":0,"e":true,"v":15.1234},{"r":1,"c":1,"e":1,"v":0.0},{"r":1,"c":2,"e":1,"v":9.99}]},)"
           uR"("grigliaFileXDate":{"id":"{G2}","desc":"","ru":2,"cu":4,"vu":1,"pid":"","spiaggiaId":"",)"
           uR"("rc":1,"cc":3,"rows":[{"r":0,"i":"","s":1,"e":0,"t":""}],)"
           uR"("cols":[{"ci":0,"vs":2101,"ve":0,"dt":""},{"ci":1,"vs":2201,"ve":0,"dt":""},{"ci":2,"vs":2207,"ve":0,"dt":""}],)"
           uR"("cells":[{"r":0,"c":0,"e":1,"v":6.5},{"r":0,"c":1,"e":1,"v":10.0},{"r":0,"c":2,"e":1,"v":60.0}]}},)"
           uR"({"id":"{I2}","stagioneId":"{L}","spiaggiaId":"{SP}",)"
           uR"("grigliaFileXGiorni":{"id":"{G3}","desc":"","ru":2,"cu":3,"vu":1,"pid":"","spiaggiaId":"",)"
           uR"("rc":1,"cc":1,"rows":[{"r":0,"i":"","s":1,"e":0,"t":""}],"cols":[{"ci":0,"vs":1,"ve":0,"dt":""}],)"
           uR"("cells":[{"r":0,"c":0,"e":1,"v":20.0}]}}],)"
           uR"("grigliaFileXStagionale":{"id":"{G4}","desc":"","ru":2,"cu":3,"vu":1,"pid":"","spiaggiaId":"",)"
           uR"("rc":1,"cc":2,"rows":[{"r":0,"i":"","s":1,"e":0,"t":""}],)"
           uR"("cols":[{"ci":0,"vs":2301,"ve":0,"dt":""},{"ci":1,"vs":2804,"ve":0,"dt":""}],)"
           uR"("cells":[{"r":0,"c":0,"e":1,"v":1200.0},{"r":0,"c":1,"e":1,"v":3.5}]}})"_s;
}

// P1 carries the price list under "prezzoV2", and P2 has no such member, to cover a package whose
// list is absent.
QString PacchettiDaFile() {
    return u"{\"pacchetti\":[{\"pacchettoId\":\"P1\",\"nome\":\"Ombrellone\",\"risorse\":[],\"validitaTemporale\":{},"
           u"\"prezzoV2\":"_s +
           ListinoDaFile(u"{LP}"_s) + u"},{\"pacchettoId\":\"P2\",\"risorse\":[],\"validitaTemporale\":{}}]}"_s;
}

// Same layout as the packages, but the member is called "priceList" and the list has another id,
// {LR}.
QString RisorseDaFile() {
    return u"{\"risorse\":[{\"risorsaId\":\"R1\",\"nome\":\"Sdraio\",\"priceList\":"_s + ListinoDaFile(u"{LR}"_s) +
           u"},{\"risorsaId\":\"R2\",\"nome\":\"Telo\"}]}"_s;
}

// Every grid of a price-list object, in file order, read on its own.
std::vector<std::unique_ptr<TListino_GrigliaPrezzi>> GriglieDi(const TJSONObject* a_listino) {
    std::vector<std::unique_ptr<TListino_GrigliaPrezzi>> out;
    const auto leggi = [&](const TJSONObject* a_jo, const QString& a_name) {
        const TJSONObject* g = a_jo ? a_jo->GetObject(a_name) : nullptr;
        // A missing grid still takes a place, as null. Without it the later grids would shift and
        // the comparison by index would pair the wrong ones.
        out.push_back(g ? TListino_GrigliaPrezzi_JSONReader::GetInstance()->Read_CreateModel(g) : nullptr);
    };
    // The result has two entries per season plus one for the seasonal grid, which is added even
    // when the array is missing. The sample list gives 2 x 2 + 1 = 5, with null in fourth place
    // because {L} has no grid by date.
    if (const TJSONArray* items = a_listino ? a_listino->GetArray(u"prezziPerStagione"_s) : nullptr)
        for (const TJSONValue* item : *items) {
            leggi(item->AsObject(), u"grigliaFileXGiorni"_s);
            leggi(item->AsObject(), u"grigliaFileXDate"_s);
        }
    leggi(a_listino, u"grigliaFileXStagionale"_s);
    return out;
}

// The price-list objects of a saved file, by the id of their owner.
const TJSONObject* ListinoNelFile(const TJSONObject* a_doc, const QString& a_array, const QString& a_idKey,
                                  const QString& a_id, const QString& a_member) {
    // The array has to exist, and each object up to the match must hold the id key, since neither
    // lookup is checked for null. The pointer returned belongs to a_doc, which must outlive its
    // use.
    for (const TJSONValue* v : *a_doc->GetArray(a_array)) {
        const TJSONObject* jo = v->AsObject();
        if (jo && jo->GetValue(a_idKey)->Value() == a_id) return jo->GetObject(a_member);
    }
    return nullptr;
}

void ExpectStessiPrezzi(const TJSONObject* a_prima, const TJSONObject* a_dopo) {
    // A fatal failure in here ends only this function; the calling test goes on with its next
    // statement.
    ASSERT_NE(a_prima, nullptr);
    ASSERT_NE(a_dopo, nullptr);
    const auto prima = GriglieDi(a_prima);
    const auto dopo = GriglieDi(a_dopo);
    ASSERT_EQ(prima.size(), dopo.size());
    for (size_t i = 0; i < prima.size(); ++i) {
        ASSERT_NE(dopo[i], nullptr) << i;
        if (!prima[i]) {  // a grid the file did not hold is written empty
            // The two counts are added so that one check covers both: the sum is zero only if
            // there are neither rows nor columns.
            EXPECT_EQ(dopo[i]->Righe_Numero() + dopo[i]->Colonne_Numero(), 0) << i;
            continue;
        }
        // The grids are compared as models, not as text, so 12.50 in the old file and another
        // spelling of the same amount in the new one are equal.
        EXPECT_TRUE(dopo[i]->IsEqualTo(prima[i].get())) << "grid " << i;
    }
    // These members are compared by their text. The "abilitato" flag is not among them; the
    // packages test checks it on the model it has read.
    for (const QString& key : {u"id"_s, u"gruppo"_s, u"nome"_s, u"anno"_s, u"qualeGriglia"_s})
        EXPECT_EQ(a_dopo->GetValue(key)->Value(), a_prima->GetValue(key)->Value()) << key.toStdString();
}

}  // namespace

TEST(ListiniNelCatalogo, PackagesFileWrittenAgainHoldsTheSamePrices) {
    TCartellaDocumenti docs;
    const QString prima = docs.Dati() + u"/prima.json"_s;
    const QString dopo = docs.Dati() + u"/dopo.json"_s;
    // The path goes from old text to file, model, new file and model again. Prices are compared
    // between the two texts, and then between the two models, so that a loss in either reading or
    // writing shows up.
    ASSERT_TRUE(TCartellaDocumenti::Scrivi(prima, PacchettiDaFile().toUtf8()));

    TCaricaFileLocale_Esito esito;
    const auto list = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(prima, &esito);
    ASSERT_NE(list, nullptr) << esito.Messaggio.toStdString();
    // The price list belongs to the package, and the package to list, so this pointer is good only
    // while list lives.
    const TListino_List* listino = list->Find(u"P1"_s)->PrezzoNuovo();
    EXPECT_TRUE(listino->Abilitato());
    ASSERT_EQ(listino->ItemsCount(), 2);
    bool esiste = false;
    Currency prezzo;
    ASSERT_TRUE(listino->GetItem_PerStagione(u"{B}"_s)->FileEGiorni()->LeggiCella(1, 0, esiste, prezzo));
    EXPECT_TRUE(esiste);
    // The raw value counts ten-thousandths: 15.1234 in the file is 151234. All four decimals must
    // survive the reading.
    EXPECT_EQ(prezzo, Currency::FromRaw(151234));
    ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(list.get(), dopo));

    // The reference is parsed straight from the source text and bypasses the model, so an error in
    // the reader cannot hide on both sides of the comparison.
    const std::unique_ptr<TJSONObject> a = TJSONObject::ParseJSONObject(PacchettiDaFile());
    const std::unique_ptr<TJSONObject> b =
        TJSONObject::ParseJSONObject(QString::fromUtf8(TCartellaDocumenti::Leggi(dopo)));
    ASSERT_NE(b, nullptr);
    ExpectStessiPrezzi(ListinoNelFile(a.get(), u"pacchetti"_s, u"pacchettoId"_s, u"P1"_s, u"prezzoV2"_s),
                       ListinoNelFile(b.get(), u"pacchetti"_s, u"pacchettoId"_s, u"P1"_s, u"prezzoV2"_s));

    // Read again, the packages are the same, prices and all, and write the same text.
    const auto again = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(dopo, &esito);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsEqualTo(list.get()));
    // Writing has to be stable: the model read from the new file gives the same text as the one
    // read from the old file.
    EXPECT_EQ(TCalvexa_Pacchetti_JsonWriter::Scrivi(again.get()), TCalvexa_Pacchetti_JsonWriter::Scrivi(list.get()));
    // A package without a price list keeps an empty one.
    EXPECT_TRUE(again->Find(u"P2"_s)->PrezzoNuovo()->IsEmpty());
}

TEST(ListiniNelCatalogo, ResourcesFileWrittenAgainHoldsTheSamePrices) {
    TCartellaDocumenti docs;
    const QString prima = docs.Dati() + u"/prima.json"_s;
    const QString dopo = docs.Dati() + u"/dopo.json"_s;
    ASSERT_TRUE(TCartellaDocumenti::Scrivi(prima, RisorseDaFile().toUtf8()));

    TCaricaFileLocale_Esito esito;
    const auto list = TCalvexa_Risorse_JsonReader::CaricaFileLocale(prima, &esito);
    ASSERT_NE(list, nullptr) << esito.Messaggio.toStdString();
    // The id {LR} shows that the list was read from the "priceList" member of R1.
    EXPECT_EQ(list->Find(u"R1"_s)->PrezzoNuovo()->ListinoId(), u"{LR}"_s);
    ASSERT_TRUE(TCalvexa_Risorse_JsonWriter::SalvaFileLocale(list.get(), dopo));

    const std::unique_ptr<TJSONObject> a = TJSONObject::ParseJSONObject(RisorseDaFile());
    const std::unique_ptr<TJSONObject> b =
        TJSONObject::ParseJSONObject(QString::fromUtf8(TCartellaDocumenti::Leggi(dopo)));
    ASSERT_NE(b, nullptr);
    // Both documents stay alive in a and b for the whole call, as the objects compared are parts
    // of them.
    ExpectStessiPrezzi(ListinoNelFile(a.get(), u"risorse"_s, u"risorsaId"_s, u"R1"_s, u"priceList"_s),
                       ListinoNelFile(b.get(), u"risorse"_s, u"risorsaId"_s, u"R1"_s, u"priceList"_s));
    const auto again = TCalvexa_Risorse_JsonReader::CaricaFileLocale(dopo, &esito);
    ASSERT_NE(again, nullptr);
    // Equality is judged here on the written text, which covers whatever the writer puts out for
    // both resources, R2 without a price list included.
    EXPECT_EQ(TCalvexa_Risorse_JsonWriter::Scrivi(again.get()), TCalvexa_Risorse_JsonWriter::Scrivi(list.get()));
}

// A damaged price list leaves the resources file unread, and the packages file read with that
// package's price list cleared and told; both files stay as they are.
TEST(ListiniNelCatalogo, ADamagedPriceListLeavesTheFileUnreadAndUntouched) {
    TCartellaDocumenti docs;
    // Takes the last cell from {G2}, which declares 1 row and 3 columns and is left with 2 cells
    // instead of 3.
    const QString cellaMancante =
        ListinoDaFile(u"{L}"_s).replace(u",{\"r\":0,\"c\":2,\"e\":1,\"v\":60.0}"_s, QString());
    // Only {G4} has this pair of counts. It then declares 3 columns but lists 2, with 2 cells.
    const QString stagionaleRotta = ListinoDaFile(u"{L}"_s).replace(u"\"rc\":1,\"cc\":2,"_s, u"\"rc\":1,\"cc\":3,"_s);
    for (const QString& listino : {cellaMancante, stagionaleRotta}) {
        // A replacement that finds nothing returns the text unchanged, and the test would then run
        // on a sound price list. This stops it if the sample text has moved on.
        ASSERT_NE(listino, ListinoDaFile(u"{L}"_s));
        const QString pacchetti =
            u"{\"pacchetti\":[{\"pacchettoId\":\"P1\",\"risorse\":[],\"validitaTemporale\":{},"
            u"\"prezzoV2\":"_s +
            listino + u"}]}"_s;
        const QString risorse = u"{\"risorse\":[{\"risorsaId\":\"R1\",\"priceList\":"_s + listino + u"}]}"_s;
        // The packages are read below through the overload without a path, so the file has to be
        // written where the program itself looks for it.
        const QString pathP = TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(true);
        ASSERT_TRUE(TCartellaDocumenti::Scrivi(pathP, pacchetti.toUtf8()));
        TCaricaFileLocale_Esito esito;
        const auto letti = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(&esito);
        ASSERT_NE(letti, nullptr);
        EXPECT_TRUE(esito.Letto());
        // The package survives and only its price list is emptied. The loss is told through Danno,
        // which names the member, while Letto() still reports success.
        EXPECT_TRUE(letti->Find(u"P1"_s)->PrezzoNuovo()->IsEmpty());
        EXPECT_TRUE(esito.Danno.contains(u"prezzoV2"_s)) << esito.Danno.toStdString();
        EXPECT_EQ(TCartellaDocumenti::Leggi(pathP), pacchetti.toUtf8());

        const QString pathR = docs.Dati() + u"/r.json"_s;
        ASSERT_TRUE(TCartellaDocumenti::Scrivi(pathR, risorse.toUtf8()));
        // Resources are stricter: one bad price list makes the whole load return null, and the
        // reason goes into Messaggio instead.
        EXPECT_EQ(TCalvexa_Risorse_JsonReader::CaricaFileLocale(pathR, &esito), nullptr);
        EXPECT_TRUE(esito.FileNonLeggibile());
        EXPECT_TRUE(esito.Messaggio.contains(u"priceList"_s)) << esito.Messaggio.toStdString();
    }
}

TEST(ListiniNelCatalogo, CopiesOfPackagesAndResourcesCarryTheirPrices) {
    TCartellaDocumenti docs;
    QString errore;
    const auto pacchetti = TCalvexa_Pacchetti_JsonReader::CreaDaStringa(PacchettiDaFile(), errore);
    ASSERT_NE(pacchetti, nullptr) << errore.toStdString();
    const TPacchetto* p = pacchetti->Find(u"P1"_s);
    const std::unique_ptr<TPacchetto> copia = p->DeepClone();
    EXPECT_TRUE(copia->IsEqualTo(p));
    ASSERT_EQ(copia->PrezzoNuovo()->ItemsCount(), 2);
    // Compares the grids themselves, since an equal number of seasons does not show that their
    // cells were copied.
    EXPECT_TRUE(
        copia->PrezzoNuovo()->ToArray()[0]->FileEGiorni()->IsEqualTo(p->PrezzoNuovo()->ToArray()[0]->FileEGiorni()));
    // The source says 2024. If the copy shared its price list with the original, the change would
    // reach both and they would still be equal; the difference proves that the copy has its own
    // and that IsEqualTo looks into it.
    copia->PrezzoNuovo()->SetAnno(2025);
    EXPECT_FALSE(copia->IsEqualTo(p));

    const auto risorse = TCalvexa_Risorse_JsonReader::Leggi(RisorseDaFile());
    ASSERT_NE(risorse, nullptr);
    const std::unique_ptr<TRisorsa> r = risorse->Find(u"R1"_s)->DeepClone();
    EXPECT_EQ(r->PrezzoNuovo()->ItemsCount(), 2);
    // The seasonal grid sits beside the list of seasons, not in it, so the count above says
    // nothing about it.
    EXPECT_TRUE(r->PrezzoNuovo()->Stagionali()->IsEqualTo(risorse->Find(u"R1"_s)->PrezzoNuovo()->Stagionali()));
}

}  // namespace TListino_Catalogo_Test_detail
