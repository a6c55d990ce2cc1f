/*
 * Checks the resource catalogue bottom up: the table of default resources, a single resource with
 * its names, copies and picture, the resource list, and the dictionary of counts per resource id.
 * The list feeds the later parts, since GetDict turns it into the dictionary that the sort by
 * priority and the count texts use to find names. Tests that resolve picture paths first create a
 * TCartellaDocumenti and compare against the folders it reports. Most expectations pin fallbacks
 * and edge cases, such as unknown ids, null arguments, duplicates and ties in sorting.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "../CatalogoTestSupport.h"
#include "Modelli/Catalogo/Dict_ResourceId_Count_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace Calvexa_Risorse_Test_detail {

namespace {

// These hold the exact text form under which the helper finds the default resources; changing
// their letter case makes the lookups miss.
const QString Calvexa_Risorse_Test_kOmbrellone = kRisorsaId_Ombrellone.toString();
const QString Calvexa_Risorse_Test_kSedia = kRisorsaId_Sedia.toString();
const QString Calvexa_Risorse_Test_kLettino = kRisorsaId_Lettino.toString();

// Builds a resource that the caller owns and usually moves into a TRisorse. With a_codice left out
// the code stays empty, so short names are then taken from a_nome.
std::unique_ptr<TRisorsa> Risorsa(const QString& a_id, const QString& a_nome, const QString& a_codice = QString()) {
    auto r = std::make_unique<TRisorsa>();
    r->SetRisorsaId(a_id);
    r->SetNome(a_nome);
    r->SetCodice(a_codice);
    return r;
}

// Encodes a 2 by 2 image of one colour, opaque red by default. Tests call it again to get the
// expected bytes, which relies on the same image giving the same bytes each time.
QByteArray Calvexa_Risorse_Test_PngBytes(QRgb a_color = 0xFFFF0000) {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(a_color);
    return TBitmapBase64Serializer::BitmapToBytes(&image);
}

}  // namespace

TEST(TRisorseNote_Helper, KnowsTheDefaultResourcesByExactId) {
    EXPECT_EQ(TRisorseNote_Helper::ToDisplayText(Calvexa_Risorse_Test_kOmbrellone), u"Ombrellone"_s);
    EXPECT_EQ(TRisorseNote_Helper::ToDisplayText(u"{060976A7-F879-49FD-97FD-E75868D0BA79}"_s), u"Pedalò"_s);
    // An unknown id yields a readable phrase rather than an empty text, so callers can't detect
    // unknown ids by testing this result for emptiness.
    EXPECT_EQ(TRisorseNote_Helper::ToDisplayText(u"{00000000-0000-0000-0000-000000000001}"_s),
              u"Nome non specificato"_s);
    // Letter case counts: the umbrella's id in lower case is no default resource.
    EXPECT_EQ(TRisorseNote_Helper::ToDisplayText(Calvexa_Risorse_Test_kOmbrellone.toLower()), u"Nome non specificato"_s);
    EXPECT_EQ(TRisorseNote_Helper::ToImageName(u"{A67B3C51-F177-4568-9566-6C20D8BE8921}"_s), u"secchiello.png"_s);
    // The file name behaves differently from the display text: for an unknown id it is empty.
    EXPECT_TRUE(TRisorseNote_Helper::ToImageName(Calvexa_Risorse_Test_kOmbrellone.toLower()).isEmpty());
    // Adding or removing a default resource changes this count.
    EXPECT_EQ(TRisorseNote_Helper::Ids().size(), 15);
    EXPECT_EQ(TRisorseNote_Helper::ListPriority(Calvexa_Risorse_Test_kSedia), 1);
    EXPECT_EQ(TRisorseNote_Helper::ListPriority(u"{2DFA82D4-EE52-448C-972F-2A91DBEEEBB7}"_s), 11);
    // 0 means that the id has no rank. The sort by priority must therefore treat it as last, not
    // as smaller than 1.
    EXPECT_EQ(TRisorseNote_Helper::ListPriority(u"x"_s), 0);
}

TEST(TRisorseNote_Helper, BundlePictureLiesInTheResourcePicturesFolder) {
    catalogo_test::TCartellaDocumenti docs;
    EXPECT_EQ(TRisorseNote_Helper::ToPathAndImageName(Calvexa_Risorse_Test_kLettino), docs.Bundle() + u"/Immagini/Risorse/Lettino.png"_s);
    // An unknown id gives no path at all, not the bare pictures folder.
    EXPECT_TRUE(TRisorseNote_Helper::ToPathAndImageName(u"x"_s).isEmpty());
}

TEST(TRisorsa, ShortListNameTakesTheFirstTextSet) {
    struct Case {
        QString veryShort, codice, nome, plurale, expected;
    };
    // The first text that is not empty wins, in the order very short name, code, name, plural, and
    // "ABC" is cut to "AB". The cut counts UTF-16 units: the emoji in the last row takes two of
    // them, so it fills the short name alone and "ab" is dropped.
    const Case cases[] = {
        {u""_s, u"AB"_s, u"Sedia"_s, u""_s, u"AB"_s},
        {u""_s, u"ABC"_s, u"Sedia"_s, u""_s, u"AB"_s},
        {u""_s, u""_s, u"Sedia"_s, u""_s, u"Se"_s},
        {u"S1"_s, u"ABC"_s, u"Sedia"_s, u""_s, u"S1"_s},
        {u""_s, u""_s, u""_s, u"Sedie"_s, u"Se"_s},
        {u""_s, u""_s, u""_s, u""_s, u""_s},
        {u""_s, u""_s, u"\U0001F3D6ab"_s, u""_s, u"\U0001F3D6"_s},  // no half of a surrogate pair
    };
    for (const Case& c : cases) {
        TRisorsa r;
        r.SetNomeMoltoCortoPerElenco(c.veryShort);
        r.SetCodice(c.codice);
        r.SetNome(c.nome);
        r.SetNomePlurale(c.plurale);
        EXPECT_EQ(r.GetOrCreate_ListShortName(), c.expected) << c.codice.toStdString() << c.nome.toStdString();
    }
}

// The fields are set from the weakest to the strongest, so each new one must displace the previous
// answer: fixed phrase, code, name, plural.
TEST(TRisorsa, NamesFallBackInOrder) {
    TRisorsa r;
    EXPECT_EQ(r.DeterminaNome(), u"Risorsa senza nome"_s);
    r.SetCodice(u"C"_s);
    EXPECT_EQ(r.DeterminaNome(), u"C"_s);
    r.SetNome(u"Sedia"_s);
    EXPECT_EQ(r.DeterminaNome(), u"Sedia"_s);
    EXPECT_EQ(r.GetNomePluraleOSingolare(), u"Sedia"_s);
    r.SetNomePlurale(u"Sedie"_s);
    EXPECT_EQ(r.DeterminaNome(), u"Sedie"_s);
    EXPECT_EQ(r.GetNomePluraleOSingolare(), u"Sedie"_s);
}

TEST(TRisorsa, CopyForAddingGetsNewIdAndCopiaDiName) {
    TRisorsa source;
    source.SetRisorsaId(u"{11111111-1111-1111-1111-111111111111}"_s);
    source.SetNome(u"Sdraio"_s);
    source.SetQuantita(7);
    source.SetColore(0xFF00FF00);
    source.PrezzoNuovo()->SetListinoId(u"L1"_s);
    source.SetBackgroundBitmapAsBytes(Calvexa_Risorse_Test_PngBytes());

    // The source is passed as the second argument, even though it is also the object the method is
    // called on. The result comes back as the base type and stays owned by made; copy only points
    // into it.
    std::unique_ptr<TModel_Base> made = source.CreaCopiaPerAggiungi(nullptr, &source);
    auto* copy = dynamic_cast<TRisorsa*>(made.get());
    ASSERT_NE(copy, nullptr);
    // The prefix is joined to the name without a space.
    EXPECT_EQ(copy->Nome(), u"COPIA DISdraio"_s);
    EXPECT_NE(copy->RisorsaId(), source.RisorsaId());
    // 38 characters are a GUID in braces: 32 hex digits, 4 hyphens and 2 braces.
    EXPECT_EQ(copy->RisorsaId().size(), 38);
    EXPECT_EQ(copy->Quantita(), 7);
    EXPECT_EQ(copy->Colore(), 0xFF00FF00u);
    // The price list id is carried over, so copy and source name the same price list although
    // their own ids differ.
    EXPECT_EQ(copy->PrezzoNuovo()->ListinoId(), u"L1"_s);
    EXPECT_TRUE(copy->BitmapEsiste());
    EXPECT_EQ(copy->GetBackgroundBitmapAsBytes(), Calvexa_Risorse_Test_PngBytes());
    EXPECT_EQ(source.Nome(), u"Sdraio"_s);
}

TEST(TRisorsa, CopyForAddingWithoutSourceIsPreparedForAdding) {
    TRisorsa any;
    // With no source the result is a fresh resource: it gets a new id and also a new, enabled
    // price list id, where a real copy would keep that of its source.
    std::unique_ptr<TModel_Base> made = any.CreaCopiaPerAggiungi(nullptr, nullptr);
    auto* r = dynamic_cast<TRisorsa*>(made.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RisorsaId().size(), 38);
    EXPECT_EQ(r->PrezzoNuovo()->ListinoId().size(), 38);
    EXPECT_TRUE(r->PrezzoNuovo()->Abilitato());
    EXPECT_NE(r->RisorsaId(), r->PrezzoNuovo()->ListinoId());
}

TEST(TRisorsa, PreparaPerAggiungiKeepsVeryShortNameAndPicture) {
    TRisorsa r;
    r.SetNome(u"N"_s);
    r.SetImageName(u"/x.png"_s);
    r.SetQuantita(3);
    r.SetNomeMoltoCortoPerElenco(u"VS"_s);
    r.SetBackgroundBitmapAsBytes(Calvexa_Risorse_Test_PngBytes());
    // This is no full reset. Name, image name and quantity are cleared, while the very short name
    // and the picture survive, so an object that is reused still carries them.
    r.PreparaPerAggiungi();
    EXPECT_TRUE(r.Nome().isEmpty());
    EXPECT_TRUE(r.ImageName().isEmpty());
    EXPECT_EQ(r.Quantita(), 0);
    EXPECT_EQ(r.NomeMoltoCortoPerElenco(), u"VS"_s);
    EXPECT_TRUE(r.BitmapEsiste());
}

TEST(TRisorsa, ImageNameOfADefaultResourceIdMeansItsBundlePicture) {
    catalogo_test::TCartellaDocumenti docs;
    TRisorsa r;
    EXPECT_TRUE(r.RisolviImageName().isEmpty());
    // A name made of blanks counts as no name and must not be resolved to a folder.
    r.SetImageName(u"  "_s);
    EXPECT_TRUE(r.RisolviImageName().isEmpty());
    r.SetImageName(Calvexa_Risorse_Test_kOmbrellone);
    EXPECT_EQ(r.RisolviImageName(), docs.Bundle() + u"/Immagini/Risorse/Ombrellone.png"_s);
    // The [BUNDLE] marker is replaced by the bundle folder and the backslashes become slashes, so
    // the result has the same form as the path found through a default id.
    r.SetImageName(u"[BUNDLE]\\Immagini\\Risorse\\Sedia.png"_s);
    EXPECT_EQ(r.RisolviImageName(), docs.Bundle() + u"/Immagini/Risorse/Sedia.png"_s);
}

TEST(TRisorsa, FailedLoadKeepsThePictureAlreadyHeld) {
    catalogo_test::TCartellaDocumenti docs;
    TRisorsa r;
    r.SetBackgroundBitmapAsBytes(Calvexa_Risorse_Test_PngBytes());
    // Nothing exists at this path, so the load reports false and must leave the bytes set before
    // untouched.
    r.SetImageName(docs.Dati() + u"/missing.png"_s);
    EXPECT_FALSE(r.CaricaBitmap());
    EXPECT_TRUE(r.BitmapEsiste());
    EXPECT_EQ(r.GetBackgroundBitmapAsBytes(), Calvexa_Risorse_Test_PngBytes());

    // Loading reads a real file, unlike the tests that just compare paths, so the bundle has to be
    // extracted first.
    ASSERT_TRUE(docs.EstraiBundle());
    r.SetImageName(Calvexa_Risorse_Test_kSedia);
    EXPECT_TRUE(r.CaricaBitmap());
    ASSERT_NE(r.Bitmap(), nullptr);
    // A width of 128 shows that the loaded picture has replaced the one that was 2 pixels wide.
    EXPECT_EQ(r.Bitmap()->width(), 128);
    r.DeallocaBitmap();
    EXPECT_FALSE(r.BitmapEsiste());
}

TEST(TRisorse, SelectIsAlwaysEmptyWhileToArrayHoldsEverything) {
    TRisorse list;
    ASSERT_TRUE(list.Add(Risorsa(u"b"_s, u"Sedia"_s)));
    ASSERT_TRUE(list.Add(Risorsa(u"a"_s, u"Ombrellone"_s)));
    EXPECT_TRUE(list.Select(nullptr).isEmpty());
    const QList<TRisorsa*> all = list.ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO);
    ASSERT_EQ(all.size(), 2);
    // Without a requested order the items come as they were added, so "b" precedes "a".
    EXPECT_EQ(all[0]->RisorsaId(), u"b"_s);
    EXPECT_EQ(list.Find(u"a"_s)->Nome(), u"Ombrellone"_s);
}

TEST(TRisorse, ByNameOrderIsDefinedForEqualNames) {
    TRisorse list;
    ASSERT_TRUE(list.Add(Risorsa(u"3"_s, u"Telo"_s)));
    ASSERT_TRUE(list.Add(Risorsa(u"2"_s, u"Cabina"_s)));
    ASSERT_TRUE(list.Add(Risorsa(u"1"_s, u"Telo"_s)));
    ASSERT_TRUE(list.Add(Risorsa(u"4"_s, u"cabina"_s)));
    QStringList ids;
    for (const TRisorsa* r : list.ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome)) ids.append(r->RisorsaId());
    // Names that differ only in case stand together, lower case first: if ids alone broke that
    // tie, 2 would precede 4. The two equal "Telo" are then ordered by id, 1 before 3, whatever
    // the order of adding.
    EXPECT_EQ(ids, (QStringList{u"4"_s, u"2"_s, u"1"_s, u"3"_s}));
}

TEST(TRisorse, DictionaryRefusesDuplicateIds) {
    TRisorse list;
    ASSERT_TRUE(list.Add(Risorsa(u"a"_s, u"A"_s)));
    ASSERT_TRUE(list.Add(Risorsa(u"b"_s, u"B"_s)));
    const TDict_ResourceId_Resource dict = list.GetDict();
    EXPECT_EQ(dict.size(), 2);
    EXPECT_EQ(dict.value(u"b"_s)->Nome(), u"B"_s);
    // The list itself accepts a second "a"; the duplicate is refused later, when the dictionary is
    // built.
    ASSERT_TRUE(list.Add(Risorsa(u"a"_s, u"A2"_s)));
    EXPECT_THROW((void)list.GetDict(), Exception);
}

TEST(TRisorse, IdsSortByListPriorityThenByShortName) {
    TRisorse list;
    ASSERT_TRUE(list.Add(Risorsa(Calvexa_Risorse_Test_kOmbrellone, u"Ombrellone"_s)));
    ASSERT_TRUE(list.Add(Risorsa(Calvexa_Risorse_Test_kSedia, u"Sedia"_s)));
    ASSERT_TRUE(list.Add(Risorsa(u"Z"_s, u"Zattera"_s, u"Ze"_s)));
    ASSERT_TRUE(list.Add(Risorsa(u"A"_s, u"Altalena"_s, u"al"_s)));
    const TDict_ResourceId_Resource dict = list.GetDict();
    QStringList ids = {Calvexa_Risorse_Test_kOmbrellone, u"Z"_s, Calvexa_Risorse_Test_kSedia, u"A"_s};
    // Sorts ids in place. Ranked ids come first, with the chair at priority 1, then the unranked
    // ones by short name. There "al" precedes "Ze", which a comparison by raw character codes
    // would reverse.
    TRisorse::Sort_Ids_ByListPriorityToArray(ids, &dict);
    EXPECT_EQ(ids, (QStringList{Calvexa_Risorse_Test_kSedia, Calvexa_Risorse_Test_kOmbrellone, u"A"_s, u"Z"_s}));

    // Without a dictionary the unranked ids have empty labels and keep a defined order.
    QStringList bare = {u"y"_s, Calvexa_Risorse_Test_kLettino, u"x"_s};
    // Ranks don't depend on the dictionary, so the ranked id still comes first when none is given.
    TRisorse::Sort_Ids_ByListPriorityToArray(bare, nullptr);
    EXPECT_EQ(bare, (QStringList{Calvexa_Risorse_Test_kLettino, u"x"_s, u"y"_s}));
}

TEST(TDict_ResourceId_Count, TextShowsRecordedOrderWithSignsAndNames) {
    TRisorse list;
    ASSERT_TRUE(list.Add(Risorsa(Calvexa_Risorse_Test_kSedia, u"Sedia"_s)));
    ASSERT_TRUE(list.Add(Risorsa(Calvexa_Risorse_Test_kLettino, u"Lettino"_s)));
    const TDict_ResourceId_Resource dict = list.GetDict();
    TDict_ResourceId_Count counts;
    counts.insert(Calvexa_Risorse_Test_kSedia, 2);
    // The count and its place in the text are recorded separately: insert stores the number, this
    // call appends the id to the display order.
    counts.AddResourceIdOrdered(Calvexa_Risorse_Test_kSedia);
    counts.insert(Calvexa_Risorse_Test_kLettino, -1);
    counts.AddResourceIdOrdered(Calvexa_Risorse_Test_kLettino);
    // The last argument puts a plus sign before positive counts; the minus sign appears either
    // way. The small size uses the short list name, here "Se" cut from "Sedia", and the normal
    // size the full name.
    EXPECT_EQ(counts.GetResources_AsText(TDict_ResourceId_Count_TextSize::drcts_Small, &dict, false, true),
              u"+2 Se,-1 Le"_s);
    EXPECT_EQ(counts.GetResources_AsText(TDict_ResourceId_Count_TextSize::drcts_Normal, &dict, false, false),
              u"2 Sedia,-1 Lettino"_s);
    EXPECT_EQ(counts.GetResources_SmallText(&dict, true, false), u"2 Se,-1 Le"_s);
}

TEST(TDict_ResourceId_Count, TextFailsOnMissingDictionaryOrCount) {
    TRisorse list;
    ASSERT_TRUE(list.Add(Risorsa(Calvexa_Risorse_Test_kSedia, u"Sedia"_s)));
    const TDict_ResourceId_Resource dict = list.GetDict();
    TDict_ResourceId_Count counts;
    EXPECT_TRUE(counts.GetResources_SmallText(&dict, false, false).isEmpty());
    // A null dictionary is an error even when there is nothing to show.
    EXPECT_THROW((void)counts.GetResources_SmallText(nullptr, false, false), Exception);
    counts.AddResourceIdOrdered(Calvexa_Risorse_Test_kSedia);  // shown, but never counted
    EXPECT_THROW((void)counts.GetResources_SmallText(&dict, false, false), Exception);
    // Ids the dictionary does not hold, and empty ids, are skipped.
    TDict_ResourceId_Count other;
    other.insert(u"unknown"_s, 3);
    other.insert(QString(), 1);
    EXPECT_TRUE(other.GetResources_SmallText(&dict, false, false).isEmpty());
}

TEST(TDict_ResourceId_Count, DiffAddAndCopy) {
    TDict_ResourceId_Count mine;
    mine.insert(u"A"_s, 2);
    mine.insert(u"B"_s, 1);
    TDict_ResourceId_Count other;
    other.insert(u"A"_s, 2);
    other.insert(u"C"_s, 3);
    // The difference is other minus mine, and zeros are left out: A is 2 - 2 and vanishes, B is 0
    // - 1 = -1, C is 3 - 0 = 3.
    std::unique_ptr<TDict_ResourceId_Count> diff = mine.GetDiff(&other);
    EXPECT_EQ(diff->size(), 2);
    EXPECT_EQ(diff->value(u"B"_s), -1);
    EXPECT_EQ(diff->value(u"C"_s), 3);
    // The display order is null, not an empty list, in a dictionary where none was recorded, so
    // callers must check before dereferencing.
    EXPECT_EQ(diff->ResouceId_Ordered(), nullptr);

    // Counts of ids held by both are summed, A becoming 2 + 2 = 4, and missing ids are inserted.
    // Adding a null dictionary changes nothing.
    mine.AddDict(&other);
    EXPECT_EQ(mine.value(u"A"_s), 4);
    EXPECT_EQ(mine.value(u"C"_s), 3);
    mine.AddDict(nullptr);
    EXPECT_EQ(mine.size(), 3);

    mine.AddResourceIdOrdered(u"B"_s);
    std::unique_ptr<TDict_ResourceId_Count> clone = mine.DeepClone();
    EXPECT_EQ(clone->value(u"A"_s), 4);
    ASSERT_NE(clone->ResouceId_Ordered(), nullptr);
    EXPECT_EQ(*clone->ResouceId_Ordered(), QStringList{u"B"_s});
    // Copying from null empties the target. Its order list stays allocated and becomes empty, so
    // it is not null here.
    clone->DeepCopy(nullptr);
    EXPECT_TRUE(clone->isEmpty());
    EXPECT_TRUE(clone->ResouceId_Ordered()->isEmpty());
}

}  // namespace Calvexa_Risorse_Test_detail
