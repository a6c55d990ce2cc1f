/*
 * Tests beach packages, the resources they contain and the list that holds and sorts them. Most
 * tests build packages in memory and compare copies, prices, texts or sort results. Names of
 * resources and beaches come from outside through functions installed with
 * TPacchetti_DatiDelProgetto::Imposta, a setting shared by all packages, so those tests install
 * their own functions before relying on them. Much of the checking concerns ties and fallbacks:
 * which price applies to a rank, and which item comes first when two are equal.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "../CatalogoTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Modelli/Topologia/TElencoDiCelleSelezionate_NelPacchetto_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace Calvexa_Pacchetti_Test_detail {

using O = TElencoDi_Pacchetto_OrderBy_Enum;
using Calvexa_Pacchetti_Test_R = TRisorseNelPacchetto_OrderBy_Enum;

namespace {

// Text forms of the fixed resource ids, since the package methods take ids as QString.
const QString kOmbrellone = kRisorsaId_Ombrellone.toString();
const QString kSedia = kRisorsaId_Sedia.toString();
const QString kSdraio = kRisorsaId_Sdraio.toString();
const QString kLettino = kRisorsaId_Lettino.toString();

// Replaces the generated id with a short readable one, so that a sort result can be written down
// as a list of ids. Price and beach are optional because most tests need only one of them.
std::unique_ptr<TPacchetto> Pacchetto(const QString& a_id, const QString& a_nome, Currency a_prezzo = Currency(),
                                      const QString& a_spiaggiaId = QString()) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(a_id);
    p->SetNome(a_nome);
    p->SetPrezzo_ConIVA(a_prezzo);
    p->SetSpiaggiaId(a_spiaggiaId);
    return p;
}

QStringList Ids(const QList<TPacchetto*>& a_items) {
    QStringList ids;
    for (const TPacchetto* p : a_items) ids.append(p->PacchettoId());
    return ids;
}

// The same picture is encoded on each call, so a test can store the bytes once and compare them
// with a second call later.
QByteArray PngBytes() {
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    return TBitmapBase64Serializer::BitmapToBytes(&image);
}

}  // namespace

TEST(TPacchetto, NewPackageIsEnabledWithEmptyParts) {
    TPacchetto p;
    EXPECT_EQ(p.PacchettoId().size(), 38);
    EXPECT_TRUE(p.Abilitato());
    EXPECT_TRUE(p.Risorse().empty());
    EXPECT_TRUE(p.ApplicaAiPosti()->IsEmpty());
    EXPECT_EQ(p.Prezzo_ValiditaTemporale()->Tipo(), TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_NON_SPECIFICATO);
    EXPECT_EQ(p.Prezzo_ValiditaTemporale()->ContaNumeroDiGiorniAbilitati(), 0);
    EXPECT_FALSE(p.BitmapEsiste());
    // Compares with a temporary package to show that each new one gets an id of its own.
    EXPECT_NE(TPacchetto().PacchettoId(), p.PacchettoId());
}

// An empty id counts as custom too. The fixed text is compared with its exact case, so the
// upper-case form is not recognised, and neither is a generated id.
TEST(TPacchetto, CustomIdIsEmptyOrTheFixedText) {
    EXPECT_TRUE(TPacchetto::IsPacchettoIdCustom(QString()));
    EXPECT_TRUE(TPacchetto::IsPacchettoIdCustom(u"---pacchetto_id_custom---"_s));
    EXPECT_FALSE(TPacchetto::IsPacchettoIdCustom(u"---PACCHETTO_ID_CUSTOM---"_s));
    EXPECT_FALSE(TPacchetto::IsPacchettoIdCustom(TPacchetto().PacchettoId()));
}

// The copy gets a new id and a prefixed name, and the source stays untouched. The deleted flag is
// copied as well, so a copy of a deleted package is itself marked as deleted.
TEST(TPacchetto, CopyForAddingKeepsEverythingButIdAndName) {
    TPacchetto source;
    source.SetNome(u"Giornaliero"_s);
    source.SetIsDeleted(true);
    source.SetColore(0xFF112233);
    source.SeasonIdList() = {u"S1"_s};
    source.SetBackgroundBitmapAsBytes(PngBytes());
    (void)source.AggiungiRisorsa(kOmbrellone, 1);
    source.ApplicaAiPosti()->Add(u"B1"_s, {u"C1"_s});

    std::unique_ptr<TModel_Base> made = source.CreaCopiaPerAggiungi(nullptr, &source);
    // The cast pointer only looks into the object; the unique_ptr still owns it, and it has to
    // stay alive while the copy is checked.
    auto* copy = dynamic_cast<TPacchetto*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->PacchettoId(), source.PacchettoId());
    EXPECT_EQ(copy->Nome(), u"COPIA DIGiornaliero"_s);
    EXPECT_TRUE(copy->IsDeleted());
    EXPECT_EQ(copy->Colore(), 0xFF112233u);
    EXPECT_EQ(copy->SeasonIdList(), QStringList{u"S1"_s});
    EXPECT_EQ(copy->Risorse().size(), 1u);
    EXPECT_TRUE(copy->ApplicaAiPosti()->IsEqualTo(source.ApplicaAiPosti()));
    EXPECT_EQ(copy->GetBackgroundBitmapAsBytes(), PngBytes());
    EXPECT_EQ(source.Nome(), u"Giornaliero"_s);

    // Without a source: a plain new package, unlike the list's CreateModel.
    std::unique_ptr<TModel_Base> plain = source.CreaCopiaPerAggiungi(nullptr, nullptr);
    auto* fresh = dynamic_cast<TPacchetto*>(plain.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Prezzo_ValiditaTemporale()->Tipo(),
              TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_NON_SPECIFICATO);
    EXPECT_EQ(fresh->Prezzo_ValiditaTemporale()->ContaNumeroDiGiorniAbilitati(), 0);

    // Two ways to get a new package, with different time validity: CreaCopiaPerAggiungi with a
    // null source leaves it unspecified with 0 days enabled, while the list's CreateModel sets the
    // whole day with all 7 weekdays enabled. Code that swaps one for the other changes when the
    // price applies.
    TElencoDi_Pacchetto list;
    std::unique_ptr<TModel_Base> modelMade = list.CreateModel();
    auto* model = dynamic_cast<TPacchetto*>(modelMade.get());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Prezzo_ValiditaTemporale()->Tipo(),
              TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_TuttoIlGiorno);
    EXPECT_TRUE(model->Prezzo_ValiditaTemporale()->UsaDOW());
    EXPECT_EQ(model->Prezzo_ValiditaTemporale()->ContaNumeroDiGiorniAbilitati(), 7);
}

// An id may be added only once through this overload, which also assigns the ordinal position. A
// second removal of the same id returns false and does no harm.
TEST(TPacchetto, ResourcesAddedByIdTakeNextPositionAndRefuseDuplicates) {
    TPacchetto p;
    EXPECT_EQ(p.GetRisorsaMaxPosizioneOrdinale(), 0);
    EXPECT_EQ(p.AggiungiRisorsa(kOmbrellone, 1)->PosizioneOrdinale(), 1);
    EXPECT_EQ(p.AggiungiRisorsa(kSedia, 2)->PosizioneOrdinale(), 2);
    EXPECT_EQ(p.AggiungiRisorsa(u"X"_s, 1)->PosizioneOrdinale(), 3);
    EXPECT_TRUE(p.RisorsaElimina(kSedia));
    EXPECT_FALSE(p.RisorsaElimina(kSedia));
    // The next position is the highest one in use plus 1, not the number of items plus 1. After
    // the removal, positions 1 and 3 remain, so the new item gets 4; counting would give 3 and
    // collide with "X".
    TPacchetto_Risorsa* next = p.AggiungiRisorsa(kLettino, 2);
    EXPECT_EQ(next->PosizioneOrdinale(), 4);
    // Without loaded resources the name is the default text, else text 626.
    EXPECT_EQ(next->RisorsaNome(), u"Lettino"_s);
    EXPECT_EQ(p.RisorsaTrova(u"X"_s)->RisorsaNome(), u"Nome non specificato"_s);

    try {
        (void)p.AggiungiRisorsa(kOmbrellone, 5);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"[TPacchetto].AggiungiRisorsa() ERR! Risorsa già presente. Id: \""_s + kOmbrellone + u"\"."_s);
    }
    // The refused call added nothing: the umbrella, "X" and the sunbed remain. The umbrella also
    // keeps its quantity of 1 and does not take the 5 from the failed call.
    EXPECT_EQ(p.Risorse().size(), 3u);
    EXPECT_EQ(p.GetNumeroDiOmbrelloni(), 1);
}

TEST(TPacchetto, ResourceNamesComeFromTheLoadedResources) {
    catalogo_test::TCartellaDocumenti docs;
    TRisorse risorse;
    auto r = std::make_unique<TRisorsa>();
    r->SetRisorsaId(u"R9"_s);
    r->SetNome(u"Canoa"_s);
    ASSERT_TRUE(risorse.Add(std::move(r)));
    TPacchetti_DatiDelProgetto dati;
    // The function hands out a pointer to the local list by reference, so it may be called only
    // while that list is alive.
    dati.Risorse = [&risorse]() { return &risorse; };
    TPacchetti_DatiDelProgetto::Imposta(dati);

    TPacchetto p;
    TPacchetto_Risorsa* item = p.AggiungiRisorsa(u"R9"_s, 1);
    EXPECT_EQ(item->RisorsaNome(), u"Canoa"_s);
    EXPECT_EQ(item->RisolviRisorsa(), risorse.Find(u"R9"_s));
    // The name was stored in the item when it was added. With the stored text emptied, RisolviNome
    // has to look it up again through the resource id. Once the id is unknown, the lookup gives
    // null and the name is empty.
    item->SetRisorsaNome(QString());
    EXPECT_EQ(item->RisolviNome(), u"Canoa"_s);
    item->SetRisorsaId(u"none"_s);
    EXPECT_EQ(item->RisolviRisorsa(), nullptr);
    EXPECT_TRUE(item->RisolviNome().isEmpty());
}

// Rank 1 uses the first price, 2 the second, 3 the third, and 9 or 10 the general one. A price of
// zero counts as not set, and the search then goes down to lower ranks, never up. Ranks below 1
// give zero.
TEST(TPacchetto_Risorsa, UnitPriceFallsBackToLowerRanks) {
    TPacchetto_Risorsa first;
    first.SetPrezzoUlteriorePrimo(Currency(5));
    for (int rank : {1, 2, 3, 10}) EXPECT_EQ(first.RisolviPrezzoUnitario(rank), Currency(5)) << rank;
    EXPECT_EQ(first.RisolviPrezzoUnitario(0), Currency());
    EXPECT_EQ(first.RisolviPrezzoUnitario(-2), Currency());

    // With only the third price set at 7, ranks 1 and 2 find nothing at or below them and give
    // zero. Rank 10 finds no general price, steps down to the third and gives 7.
    TPacchetto_Risorsa third;
    third.SetPrezzoUlterioreTerzo(Currency(7));
    EXPECT_EQ(third.RisolviPrezzoUnitario(1), Currency());
    EXPECT_EQ(third.RisolviPrezzoUnitario(2), Currency());
    EXPECT_EQ(third.RisolviPrezzoUnitario(3), Currency(7));
    EXPECT_EQ(third.RisolviPrezzoUnitario(10), Currency(7));

    TPacchetto_Risorsa all;
    all.SetPrezzoUlteriorePrimo(Currency(1));
    all.SetPrezzoUlterioreSecondo(Currency(2));
    all.SetPrezzoUlterioreTerzo(Currency(3));
    all.SetPrezzoUlteriore(Currency(4));
    EXPECT_EQ(all.RisolviPrezzoUnitario(2), Currency(2));
    EXPECT_EQ(all.RisolviPrezzoUnitario(9), Currency(4));
}

// Even a clone gets a higher ViewModelId, so this number can't be used to recognise equal content.
// IsEqualTo ignores it, along with PrezzoUlteriore, but does compare QtaMax.
TEST(TPacchetto_Risorsa, SerialNumbersAreNewForEveryItem) {
    TPacchetto_Risorsa a;
    a.SetRisorsaId(u"x"_s);
    std::unique_ptr<TPacchetto_Risorsa> b = a.DeepClone();
    EXPECT_GT(b->ViewModelId(), a.ViewModelId());
    EXPECT_TRUE(b->IsEqualTo(&a));
    b->SetPrezzoUlteriore(Currency(3));
    EXPECT_TRUE(b->IsEqualTo(&a));
    b->SetQtaMax(2);
    EXPECT_FALSE(b->IsEqualTo(&a));
}

// GetNumeroDiSedie answers with the quantity of the first chair entry, 2, while
// DeterminaNumeroDiSedie adds up all of them, 2 + 3 = 5. They agree only if each resource occurs
// once, so they can't replace each other.
TEST(TPacchetto, ChairCountsFirstEntryAgainstSum) {
    TPacchetto p;
    auto chair = [](int a_qta, const QString& a_id) {
        auto r = std::make_unique<TPacchetto_Risorsa>();
        r->SetRisorsaId(a_id);
        r->SetQta(a_qta);
        return r;
    };
    std::vector<std::unique_ptr<TPacchetto_Risorsa>> items;
    items.push_back(chair(2, kSedia));
    // A null entry is skipped, which leaves 3 of the 4. Adding ready-made items also allows the
    // same resource id twice, where adding by id throws.
    items.push_back(nullptr);
    items.push_back(chair(3, kSedia));
    items.push_back(chair(4, kSdraio));
    p.AggiungiRisorse(std::move(items));
    EXPECT_EQ(p.Risorse().size(), 3u);
    EXPECT_EQ(p.GetNumeroDiSedie(), 2);
    EXPECT_EQ(p.GetNumeroDiSdraio(), 4);
    EXPECT_EQ(p.GetNumeroDiLettini(), 0);
    // Starting at -1 shows that both outputs are really written, since -1 is no possible count.
    int32_t sedie = -1;
    int32_t sdraio = -1;
    p.DeterminaNumeroDiSedie(sedie, sdraio);
    EXPECT_EQ(sedie, 5);
    EXPECT_EQ(sdraio, 4);
}

TEST(TPacchetto, ResourcesSortByPositionOrNameWithDefinedTies) {
    TPacchetto p;
    // The overload that takes a finished item keeps the position set here, unlike adding by id,
    // which assigns the next free one. This is what makes equal positions possible in this test.
    auto item = [&](const QString& a_id, int a_pos, const QString& a_nome) {
        auto r = std::make_unique<TPacchetto_Risorsa>();
        r->SetRisorsaId(a_id);
        r->SetPosizioneOrdinale(a_pos);
        r->SetRisorsaNome(a_nome);
        p.AggiungiRisorsa(std::move(r));
    };
    item(u"a"_s, 2, u"Telo"_s);
    item(u"b"_s, 1, u"Sedia"_s);
    item(u"c"_s, 2, u"Cabina"_s);
    item(u"d"_s, 3, u"Cabina"_s);
    const auto ids = [](const QList<TPacchetto_Risorsa*>& a_items) {
        QStringList out;
        for (const TPacchetto_Risorsa* r : a_items) out.append(r->RisorsaId());
        return out;
    };
    // Without an order the items come back as they were added. By position, "a" and "c" share 2,
    // and the name decides: Cabina comes before Telo, so "c" precedes "a". By name, the two Cabina
    // items come out as "c" at position 2, then "d" at position 3.
    EXPECT_EQ(ids(p.RisorseToArray(Calvexa_Pacchetti_Test_R::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO)),
              (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    EXPECT_EQ(ids(p.RisorseToArray(Calvexa_Pacchetti_Test_R::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE)),
              (QStringList{u"b"_s, u"c"_s, u"a"_s, u"d"_s}));
    EXPECT_EQ(ids(p.RisorseToArray(Calvexa_Pacchetti_Test_R::RisorseNelPacchetto_OrderBy_NOME)),
              (QStringList{u"c"_s, u"d"_s, u"b"_s, u"a"_s}));
}

// The first group of changes goes unnoticed by IsEqualTo: short name, picture name, deleted flag,
// seasons and the first extra price of a resource. Code that uses IsEqualTo to find out whether a
// package was edited will miss a change made only to these.
TEST(TPacchetto, EqualityIgnoresWhatIsOnlyCarried) {
    TPacchetto a;
    a.SetNome(u"Giornaliero"_s);
    (void)a.AggiungiRisorsa(kOmbrellone, 1);
    std::unique_ptr<TPacchetto> b = a.DeepClone();
    // DeepClone keeps the id, in contrast to CreaCopiaPerAggiungi, which gives a new one.
    EXPECT_EQ(b->PacchettoId(), a.PacchettoId());
    EXPECT_TRUE(b->IsEqualTo(&a));
    b->SetNomeMoltoCorto(u"G"_s);
    b->SetImageName(u"/x.png"_s);
    b->SetIsDeleted(true);
    b->SeasonIdList() = {u"S"_s};
    b->RisorsaTrova(kOmbrellone)->SetPrezzoUlteriorePrimo(Currency(9));
    EXPECT_TRUE(b->IsEqualTo(&a));
    b->SetOrdinalPosition(3);
    EXPECT_FALSE(b->IsEqualTo(&a));
    // Each difference is taken back before the next one is made, so that every false result comes
    // from a single field.
    b->SetOrdinalPosition(0);
    b->ApplicaAiPosti()->Add(u"B"_s, {});
    EXPECT_FALSE(b->IsEqualTo(&a));
    b->ApplicaAiPosti()->Clear();
    b->PrezzoNuovo()->SetListinoId(u"L"_s);
    EXPECT_FALSE(b->IsEqualTo(&a));
}

// The separator appears only if both rows and columns are given. With neither, the text says that
// all positions are included.
TEST(TPacchetto, RowsAndColumnsTexts) {
    TPacchetto p;
    EXPECT_EQ(p.Righe_e_Colonne_ToDisplayText(), u"Tutte le posizioni"_s);
    p.SetRighe(u"1-3"_s);
    EXPECT_EQ(p.Righe_e_Colonne_ToDisplayText(), u"File: 1-3"_s);
    p.SetColonne(u"5"_s);
    EXPECT_EQ(p.Righe_e_Colonne_ToDisplayText(), u"File: 1-3  |  Colonne: 5"_s);
    p.SetRighe(QString());
    EXPECT_EQ(p.Righe_e_Colonne_ToDisplayText(), u"Colonne: 5"_s);
}

TEST(TPacchetto, PictureFileNameAndErrors) {
    catalogo_test::TCartellaDocumenti docs;
    // The file name is made from the id by dropping the braces and the hyphen and turning the
    // letters to lower case: "{AB-12}" becomes "ab12". An empty id throws, because there would be
    // nothing to name the file after.
    EXPECT_EQ(TPacchetto::GeneraNomeImmaginePerCartellaDocumenti(u"{AB-12}"_s),
              docs.Dati() + u"/Immagini/Pacchetti/pac_ab12.png"_s);
    try {
        (void)TPacchetto::GeneraNomeImmaginePerCartellaDocumenti(QString());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"PacketID is null."_s);
    }
    TPacchetto p;
    // The picture name can take several forms. A known resource id leads to the bundled picture of
    // that resource. The [BUNDLE] mark is replaced by the bundle folder, and backslashes become
    // slashes. A text of blanks counts as no picture.
    p.SetImageName(kSdraio);
    EXPECT_EQ(p.RisolviImageName(), docs.Bundle() + u"/Immagini/Risorse/Sdraio.png"_s);
    p.SetImageName(u"[BUNDLE]\\Immagini\\x.jpg"_s);
    EXPECT_EQ(p.RisolviImageName(), docs.Bundle() + u"/Immagini/x.jpg"_s);
    p.SetImageName(u" "_s);
    EXPECT_TRUE(p.RisolviImageName().isEmpty());
}

// Only the whole part of a price is compared: 10, 10.9 and 10.4 all count as 10, so their names
// decide and give Alfa, Delta, Zeta, followed by 11.5. The descending order is the exact reverse,
// names included.
TEST(TElencoDi_Pacchetto, PriceOrderCountsWholeUnitsThenNames) {
    TElencoDi_Pacchetto list;
    ASSERT_TRUE(list.Add(Pacchetto(u"p1"_s, u"Beta"_s, Currency::FromDouble(11.5))));
    ASSERT_TRUE(list.Add(Pacchetto(u"p2"_s, u"Zeta"_s, Currency(10))));
    ASSERT_TRUE(list.Add(Pacchetto(u"p3"_s, u"Delta"_s, Currency::FromDouble(10.9))));
    ASSERT_TRUE(list.Add(Pacchetto(u"p4"_s, u"Alfa"_s, Currency::FromDouble(10.4))));
    EXPECT_EQ(Ids(list.ToArray(O::TElencoDi_Pacchetto_OrderBy_NonSpecificato)),
              (QStringList{u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s}));
    EXPECT_EQ(Ids(list.ToArray(O::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ)),
              (QStringList{u"p4"_s, u"p3"_s, u"p2"_s, u"p1"_s}));
    EXPECT_EQ(Ids(list.ToArray(O::TElencoDi_Pacchetto_OrderBy_Prezzo_ZA)),
              (QStringList{u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s}));
}

// Many equal names and prices: the comparison stays a valid ordering (checked by the sanitizer
// build's debug checks and by the result being sorted and complete).
TEST(TElencoDi_Pacchetto, SortIsDefinedForEqualNamesAndPrices) {
    TElencoDi_Pacchetto list;
    // 37 and 200 have no common factor, so (i * 37) % 200 gives each value from 0 to 199 once, in
    // scattered order, and the ids run from 1000 to 1199. The prices 10, 10.3 and 10.6 share the
    // whole part 10, and the names are equal, so the id alone decides.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(list.Add(
            Pacchetto(QString::number(1000 + (i * 37) % 200), u"Uguale"_s, Currency::FromDouble(10 + (i % 3) * 0.3))));
    for (O order : {O::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ, O::TElencoDi_Pacchetto_OrderBy_Prezzo_ZA,
                    O::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto}) {
        const QStringList ids = Ids(list.ToArray(order));
        ASSERT_EQ(ids.size(), 200);
        QStringList sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        // The descending price order reverses the final tie on the id as well.
        if (order == O::TElencoDi_Pacchetto_OrderBy_Prezzo_ZA) std::reverse(sorted.begin(), sorted.end());
        EXPECT_EQ(ids, sorted);
    }
}

TEST(TElencoDi_Pacchetto, BeachOrderUsesTheLoadedTopology) {
    catalogo_test::TCartellaDocumenti docs;
    TElencoDi_Pacchetto list;
    ASSERT_TRUE(list.Add(Pacchetto(u"p1"_s, u"B"_s, Currency(), u"N"_s)));
    ASSERT_TRUE(list.Add(Pacchetto(u"p2"_s, u"A"_s, Currency(), u"S"_s)));
    ASSERT_TRUE(list.Add(Pacchetto(u"p3"_s, u"C"_s, Currency(), QString())));
    ASSERT_TRUE(list.Add(Pacchetto(u"p4"_s, u"A"_s, Currency(), u"N"_s)));
    // No topology: by name (equal names by id).
    EXPECT_EQ(Ids(list.ToArray(O::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto)),
              (QStringList{u"p2"_s, u"p4"_s, u"p1"_s, u"p3"_s}));
    TPacchetti_DatiDelProgetto dati;
    // Answers true only if a name was found. For an unknown id it leaves a_nome as it came.
    dati.NomeSpiaggia = [](const QString& a_id, QString& a_nome) {
        if (a_id == u"N"_s) a_nome = u"Nord"_s;
        if (a_id == u"S"_s) a_nome = u"Sud"_s;
        return !a_nome.isEmpty();
    };
    TPacchetti_DatiDelProgetto::Imposta(dati);
    // The beach name now comes first. "p3" has no beach and sorts ahead of the others, then come
    // "p4" and "p1" in Nord, ordered by their own names, and last "p2" in Sud.
    EXPECT_EQ(Ids(list.ToArray(O::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto)),
              (QStringList{u"p3"_s, u"p4"_s, u"p1"_s, u"p2"_s}));
}

// Neither ToArray nor Find filters anything out, so code that should show only active packages has
// to check the enabled and deleted flags itself.
TEST(TElencoDi_Pacchetto, ToArrayAnswersDisabledAndDeletedToo) {
    TElencoDi_Pacchetto list;
    auto off = Pacchetto(u"off"_s, u"Off"_s);
    off->SetAbilitato(false);
    auto gone = Pacchetto(u"gone"_s, u"Gone"_s);
    gone->SetIsDeleted(true);
    ASSERT_TRUE(list.Add(std::move(off)));
    ASSERT_TRUE(list.Add(std::move(gone)));
    EXPECT_EQ(list.ToArray(O::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ).size(), 2);
    EXPECT_EQ(list.Find(u"gone"_s)->Nome(), u"Gone"_s);
}

// The last argument is the id of the package being edited, which is left out of the search so that
// it doesn't clash with itself. Case is ignored, deleted packages don't count, and an empty beach
// means that all beaches are searched.
TEST(TElencoDi_Pacchetto, NameUniqueness) {
    TElencoDi_Pacchetto list;
    ASSERT_TRUE(list.Add(Pacchetto(u"edited"_s, u"giornaliero"_s, Currency(), u"B1"_s)));
    ASSERT_TRUE(list.Add(Pacchetto(u"other"_s, u"Giornaliero"_s, Currency(), u"B2"_s)));
    EXPECT_FALSE(list.DeterminaSeNomeUnivoco(u"giornaliero"_s, QString(), u"edited"_s));
    // Limited to B1, the search finds only the edited package itself, so the name is free; the
    // other package with this name is in B2.
    EXPECT_TRUE(list.DeterminaSeNomeUnivoco(u"giornaliero"_s, u"B1"_s, u"edited"_s));
    list.Find(u"other"_s)->SetIsDeleted(true);
    EXPECT_TRUE(list.DeterminaSeNomeUnivoco(u"giornaliero"_s, QString(), u"edited"_s));
    // With an id that is not in the list, nothing is left out, and the package "edited" now blocks
    // the name.
    EXPECT_FALSE(list.DeterminaSeNomeUnivoco(u"GIORNALIERO"_s, QString(), u"new"_s));
    // In one beach: an empty beach matches only packages without a beach.
    EXPECT_TRUE(list.DeterminaSeNomeUnivoco_NellaSpiaggia(QString(), u"giornaliero"_s, u"new"_s));
    // The beach comes first in this method and the name second, the reverse of
    // DeterminaSeNomeUnivoco. Both are QString, so swapped arguments would still compile.
    EXPECT_FALSE(list.DeterminaSeNomeUnivoco_NellaSpiaggia(u"B1"_s, u"Giornaliero"_s, u"new"_s));
}

// Lists differ if their sizes differ or if a package differs in a compared field. Both packages
// get the same fixed id here, since generated ids would differ from one package to the next.
TEST(TElencoDi_Pacchetto, ListEquality) {
    TElencoDi_Pacchetto a;
    TElencoDi_Pacchetto b;
    ASSERT_TRUE(a.Add(Pacchetto(u"p"_s, u"N"_s)));
    EXPECT_FALSE(a.IsEqualTo(&b));
    ASSERT_TRUE(b.Add(Pacchetto(u"p"_s, u"N"_s)));
    EXPECT_TRUE(a.IsEqualTo(&b));
    b.Find(u"p"_s)->SetNome(u"M"_s);
    EXPECT_FALSE(a.IsEqualTo(&b));
}

}  // namespace Calvexa_Pacchetti_Test_detail
