/*
 * Checks the demo packages that CreaPacchettiDEMO builds from pacchetti.json in the bundle's
 * initial-data folder. Each test first creates a TCartellaDocumenti, so that the document is
 * looked up in a folder private to the test. It then unpacks the source tree's bundle, writes a
 * small document by hand or leaves the file out, and only after that builds the list. Where
 * packages are compared by position, they are read through InOrdine.
 */
#include <gtest/gtest.h>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "../CatalogoTestSupport.h"
#include "Modelli/Catalogo/TDatiDemo_Pacchetti_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Topologia/TElencoDiCelleSelezionate_NelPacchetto_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TDatiDemo_Pacchetti_Test_detail {

using catalogo_test::TCartellaDocumenti;

namespace {

// Requests no sort key; the tests index the result, so they rely on getting the packages in
// document order. The list must outlive the returned pointers.
QList<TPacchetto*> InOrdine(const TElencoDi_Pacchetto& a_list) {
    return a_list.ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato);
}

}  // namespace

TEST(TDatiDemo_Pacchetti, ShippedDocumentGivesTheFivePackagesWithBundlePictures) {
    TCartellaDocumenti docs;
    ASSERT_TRUE(docs.EstraiBundle());
    std::unique_ptr<TElencoDi_Pacchetto> list = TDatiDemo_Pacchetti::CreaPacchettiDEMO();
    ASSERT_NE(list, nullptr);
    const QList<TPacchetto*> items = InOrdine(*list);
    // Has to stop the test on another size, because the loop below indexes both arrays up to 4.
    ASSERT_EQ(items.size(), 5);

    // Here picture is the bare file name, second is the resource id of the package's second part
    // and qta that part's quantity. An empty listinoId means that no price list is tied to the
    // package.
    struct Expected {
        QString id, nome, picture, second;
        int qta;
        QString listinoId;
    };
    const QString lettino = kRisorsaId_Lettino.toString();
    // The rows follow the document's order, and the trailing space in the first two names is part
    // of the expected value.
    const Expected expected[] = {
        {u"{0953C7B7-8E51-44B5-A314-D50017DC6447}"_s, u"Ombrellone + 3 Lettini "_s, u"N3_Lettini_Ombr.jpg"_s, lettino,
         3, u"{9C60351D-9C5E-4173-87D9-D7456925B888}"_s},
        {u"{C6E0D323-8E14-4441-A831-DE3EA6419320}"_s, u"Ombrellone + 2 Lettini "_s, u"N2_Lettini_Ombr.jpg"_s, lettino,
         2, u"{BDF6D673-7CF9-463F-B623-9FEF3A7D79A1}"_s},
        {u"{F5D83D40-98CF-4399-9067-55391E5E36C5}"_s, u"Ombrellone + Lettino"_s, u"N1_Lettino_Ombr.jpg"_s, lettino, 1,
         u"{2A12D7BA-9909-4FEB-9166-43BDE3182782}"_s},
        {u"{6F29EDA8-C43E-411C-971D-4F9614174AA7}"_s, u"Ombrellone + 4 Lettini"_s, u"Pacchetto_4Lettini.jpg"_s, lettino,
         4, QString()},
        {u"{71FB1EC3-DB6B-4D29-868F-D8EAB699EB2C}"_s, u"Ombrellone + 4 Sdraio"_s, u"Ombr_4Sdraio.jpg"_s,
         kRisorsaId_Sdraio.toString(), 4, QString()},
    };
    for (int i = 0; i < 5; ++i) {
        const TPacchetto* p = items[i];
        const Expected& e = expected[i];
        EXPECT_EQ(p->PacchettoId(), e.id);
        EXPECT_EQ(p->Nome(), e.nome);
        EXPECT_TRUE(p->Abilitato());
        EXPECT_EQ(p->SpiaggiaId(), u"{7B3904B0-062C-49F1-9D23-CD5386D221E5}"_s);
        // The stored name keeps the [BUNDLE] placeholder instead of a real folder: the first
        // package gives [BUNDLE]/Immagini/Pacchetti/Visibili/N3_Lettini_Ombr.jpg.
        EXPECT_EQ(p->ImageName(), u"[BUNDLE]/Immagini/Pacchetti/Visibili/"_s + e.picture);
        EXPECT_EQ(p->Prezzo_ConIVA(), Currency());
        EXPECT_EQ(p->Colore(), 0u);
        EXPECT_TRUE(p->ApplicaAiPosti()->IsEmpty());
        EXPECT_FALSE(p->BitmapEsiste());
        EXPECT_EQ(p->GetNumeroDiOmbrelloni(), 1);
        const QList<TPacchetto_Risorsa*> parts =
            p->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO);
        // Both parts must exist before parts[1] is read. Ordinal positions count from 1, so index
        // 1 carries position 2.
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts[1]->RisorsaId(), e.second);
        EXPECT_EQ(parts[1]->PosizioneOrdinale(), 2);
        EXPECT_EQ(parts[1]->Qta(), e.qta);
        EXPECT_EQ(p->PrezzoNuovo()->ListinoId(), e.listinoId);
        EXPECT_TRUE(p->PrezzoNuovo()->Abilitato());
        // The picture is shipped and can be drawn.
        TPacchetto copy;
        // Loading works on a copy, so the package in the list stays without a bitmap, as checked
        // above.
        copy.DeepCopyFrom(p);
        EXPECT_TRUE(copy.CaricaBitmap()) << e.picture.toStdString();
    }
}

TEST(TDatiDemo_Pacchetti, DemoPackagesAreOfferedOnTheDemoBeach) {
    TCartellaDocumenti docs;
    ASSERT_TRUE(docs.EstraiBundle());
    std::unique_ptr<TElencoDi_Pacchetto> list = TDatiDemo_Pacchetti::CreaPacchettiDEMO();
    std::unique_ptr<TTopologia> topology = TDatiDemo_Topologia::CreaTopologiaDEMO();
    ASSERT_NE(topology, nullptr);
    // Makes sure the beach id resolves in the demo topology before the packages are held against
    // it.
    ASSERT_NE(topology->Spiagge()->Find(TDatiDemo_Topologia::SpiaggiaId_DEMO()), nullptr);
    for (const TPacchetto* p : InOrdine(*list)) {
        EXPECT_EQ(p->SpiaggiaId(), TDatiDemo_Topologia::SpiaggiaId_DEMO());
        EXPECT_NE(topology->Spiagge()->Find(p->SpiaggiaId()), nullptr);
    }
}

TEST(TDatiDemo_Pacchetti, OtherPackagesKeepTheirOwnPicture) {
    TCartellaDocumenti docs;
    const QString file = TCalvexaPathHelper::GetFolder_Bundle_DatiIniziali() + u"/pacchetti.json"_s;
    // The first package has a demo id and no imageName, the second an unknown id with its own
    // picture. Each four backslashes here are two in the JSON and one in the parsed path.
    ASSERT_TRUE(TCartellaDocumenti::Scrivi(
        file,
        "{\"pacchetti\":["
        "{\"pacchettoId\":\"{F5D83D40-98CF-4399-9067-55391E5E36C5}\",\"risorse\":[],\"validitaTemporale\":{}},"
        "{\"pacchettoId\":\"{00000000-0000-0000-0000-000000000006}\",\"risorse\":[],\"validitaTemporale\":{},"
        "\"imageName\":\"[BUNDLE]\\\\Immagini\\\\Pacchetti\\\\Sesto.jpg\"}]}"));
    std::unique_ptr<TElencoDi_Pacchetto> list = TDatiDemo_Pacchetti::CreaPacchettiDEMO();
    const QList<TPacchetto*> items = InOrdine(*list);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->ImageName(), u"[BUNDLE]/Immagini/Pacchetti/Visibili/N1_Lettino_Ombr.jpg"_s);
    // For the unknown id the placeholder becomes the real bundle folder and the backslashes become
    // slashes, while the demo id above gets its fixed picture with the placeholder kept.
    EXPECT_EQ(items[1]->ImageName(), docs.Bundle() + u"/Immagini/Pacchetti/Sesto.jpg"_s);
}

// A missing document yields an empty list, not a null pointer, so callers can use the result
// without a null check.
TEST(TDatiDemo_Pacchetti, WithoutTheDocumentTheListIsEmpty) {
    TCartellaDocumenti docs;
    std::unique_ptr<TElencoDi_Pacchetto> list = TDatiDemo_Pacchetti::CreaPacchettiDEMO();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 0);
    const QString file = TCalvexaPathHelper::GetFolder_Bundle_DatiIniziali() + u"/pacchetti.json"_s;
    // This is valid JSON of the wrong shape: an array at the top instead of an object with
    // "pacchetti", and a number where the resources' array belongs. It too must end in an empty
    // list.
    ASSERT_TRUE(TCartellaDocumenti::Scrivi(file, "[{\"risorse\":5}]"));
    EXPECT_EQ(TDatiDemo_Pacchetti::CreaPacchettiDEMO()->Count(), 0);
}

}  // namespace TDatiDemo_Pacchetti_Test_detail
