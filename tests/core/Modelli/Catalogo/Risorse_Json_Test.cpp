/*
 * Checks how the resource list TRisorse is read from and written to JSON, and what
 * TDatiDemo_Risorse supplies as demo data. TCalvexa_Risorse_JsonReader takes either text,
 * answering null when it cannot be used, or a file, where a TCaricaFileLocale_Esito tells a
 * missing file from an unreadable one. TCalvexa_Risorse_JsonWriter produces the text or saves it,
 * and a successful save clears the list's modified flag. The golden text has to survive reading
 * and writing unchanged. Tests that need folders create a TCartellaDocumenti before they ask for a
 * path.
 */
#include <gtest/gtest.h>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "../CatalogoTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Modelli/Catalogo/TDatiDemo_Risorse_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace Risorse_Json_Test_detail {

using catalogo_test::TCartellaDocumenti;

namespace {

// An empty price grid as the price-list writer writes it: every member, nothing in it.
QString Risorse_Json_Test_GrigliaVuota() {
    // Used wherever a price list has no grid content; the writer still emits the full object, with
    // zero counts and empty arrays.
    return u"{\"id\":\"\",\"desc\":\"\",\"ru\":0,\"cu\":0,\"vu\":0,\"pid\":\"\",\"spiaggiaId\":\"\",\"rc\":0,\"cc\":0,"
           u"\"rows\":[],\"cols\":[],\"cells\":[]}"_s;
}

QString Risorse_Json_Test_Golden() {
    // R1 has little beyond its id and name, and R2 fills the optional members. The one filled grid
    // has "rc" 1 and "cc" 2, so it lists two cells: 12.5 in column 0 and 30.0 in column 1.
    // Accented letters stand as JSON escapes, which keeps the text ASCII.
    return u"{\"risorse\":["
           u"{\"risorsaId\":\"R1\",\"nome\":\"Sdraio\",\"colore\":\"0\",\"priceList\":{\"abilitato\":1,"
           u"\"grigliaFileXGiorni_info\":{},\"grigliaFileXDate_info\":{},\"grigliaFileXStagionale_info\":{},"
           u"\"prezziPerStagione\":[],\"grigliaFileXStagionale\":"_s +
           Risorse_Json_Test_GrigliaVuota() +
           u"}},"
           u"{\"risorsaId\":\"R2\",\"nome\":\"Pedal\\u00F2\",\"nomePlurale\":\"Pedal\\u00F2\",\"codice\":\"PD\","
           u"\"descrizione\":\"Due posti\",\"categoria\":\"Mare\",\"colore\":\"4294901760\",\"qta\":5,"
           u"\"imageName\":\"[Documents]/Calvexa2024/Dati/Immagini/Risorse/res_r2.png\","
           u"\"priceList\":{\"id\":\"{L2}\",\"gruppo\":\"G\",\"abilitato\":1,\"nome\":\"Listino\",\"anno\":2024,"
           u"\"qualeGriglia\":1,\"grigliaFileXGiorni_info\":{\"enabled\":1,\"name\":\"Base\"},"
           u"\"grigliaFileXDate_info\":{},\"grigliaFileXStagionale_info\":{},\"prezziPerStagione\":[{\"id\":\"{I}\","
           u"\"stagioneId\":\"{S}\",\"grigliaFileXGiorni_usata\":1,"
           u"\"grigliaFileXGiorni\":{\"id\":\"{G}\",\"desc\":\"\","
           u"\"ru\":2,\"cu\":3,\"vu\":1,\"pid\":\"\",\"spiaggiaId\":\"\",\"rc\":1,\"cc\":2,"
           u"\"rows\":[{\"r\":0,\"i\":\"\",\"s\":1,\"e\":0,\"t\":\"\"}],"
           u"\"cols\":[{\"ci\":0,\"vs\":1,\"ve\":0,\"dt\":\"\"},{\"ci\":1,\"vs\":7,\"ve\":0,\"dt\":\"\"}],"
           u"\"cells\":[{\"r\":0,\"c\":0,\"e\":1,\"v\":12.5},{\"r\":0,\"c\":1,\"e\":1,\"v\":30.0}]},"
           u"\"grigliaFileXDate\":"_s +
           Risorse_Json_Test_GrigliaVuota() + u"}],\"grigliaFileXStagionale\":"_s + Risorse_Json_Test_GrigliaVuota() +
           u"},\"listShortName\":\"Pe\"}"
           u"]}"_s;
}

}  // namespace

TEST(RisorseJson, GoldenTextRoundTripsMemberByMember) {
    TCartellaDocumenti docs;
    std::unique_ptr<TRisorse> list = TCalvexa_Risorse_JsonReader::Leggi(Risorse_Json_Test_Golden());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    const TRisorsa* r2 = list->Find(u"R2"_s);
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(r2->Nome(), u"Pedalò"_s);
    EXPECT_EQ(r2->Colore(), 0xFFFF0000u);
    EXPECT_EQ(r2->Quantita(), 5);
    // "[Documents]/Calvexa2024/Dati" in the text is replaced by the data folder of docs, which
    // therefore has to exist before the reading.
    EXPECT_EQ(r2->ImageName(), docs.Dati() + u"/Immagini/Risorse/res_r2.png"_s);
    EXPECT_EQ(r2->PrezzoNuovo()->ListinoId(), u"{L2}"_s);
    EXPECT_TRUE(r2->PrezzoNuovo()->Abilitato());
    ASSERT_EQ(r2->PrezzoNuovo()->ItemsCount(), 1);
    // Starts as false so that the true expected below can only come from LeggiCella.
    bool esiste = false;
    Currency prezzo;
    // The season item is found by its "stagioneId", "{S}", and not by its own id "{I}". The
    // arguments 0 and 1 are row and column, which leads to the cell holding 30.0.
    ASSERT_TRUE(r2->PrezzoNuovo()->GetItem_PerStagione(u"{S}"_s)->FileEGiorni()->LeggiCella(0, 1, esiste, prezzo));
    EXPECT_TRUE(esiste);
    EXPECT_EQ(prezzo, Currency(30));
    // The price list's grids and items are written back member by member.
    EXPECT_EQ(TCalvexa_Risorse_JsonWriter::Scrivi(list.get()), Risorse_Json_Test_Golden());
}

TEST(RisorseJson, SavingLeavesOutEmptyTextsAndZeroButAlwaysWritesTheColour) {
    TRisorse list;
    auto r = std::make_unique<TRisorsa>();
    r->SetRisorsaId(u"R"_s);
    // Switched off so that "abilitato" disappears from the text as well: the writer expresses
    // "off" by omission.
    r->PrezzoNuovo()->SetAbilitato(false);
    ASSERT_TRUE(list.Add(std::move(r)));
    EXPECT_EQ(TCalvexa_Risorse_JsonWriter::Scrivi(&list),
              u"{\"risorse\":[{\"risorsaId\":\"R\",\"colore\":\"0\",\"priceList\":{\"grigliaFileXGiorni_info\":{},"
              u"\"grigliaFileXDate_info\":{},\"grigliaFileXStagionale_info\":{},\"prezziPerStagione\":[],"
              u"\"grigliaFileXStagionale\":"_s +
                  Risorse_Json_Test_GrigliaVuota() + u"}}]}"_s);
    // Without a list the writer still returns a complete document with an empty array, whereas
    // saving a null list to a file is refused with false.
    EXPECT_EQ(TCalvexa_Risorse_JsonWriter::Scrivi(nullptr), u"{\"risorse\":[]}"_s);
}

TEST(RisorseJson, OldMisspellingOfDivingIsFixedOnReading) {
    // The misspelling is recognised in lower and upper case, and both name fields receive the same
    // capitalised word. The singular "Immersione" is a different word and must stay as it is.
    std::unique_ptr<TRisorse> list = TCalvexa_Risorse_JsonReader::Leggi(
        u"{\"risorse\":[{\"risorsaId\":\"a\",\"nome\":\"immesioni\",\"nomePlurale\":\"IMMESIONI\"},"
        u"{\"risorsaId\":\"b\",\"nome\":\"Immersione\"}]}"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Find(u"a"_s)->Nome(), u"Immersioni"_s);
    EXPECT_EQ(list->Find(u"a"_s)->NomePlurale(), u"Immersioni"_s);
    EXPECT_EQ(list->Find(u"b"_s)->Nome(), u"Immersione"_s);
}

TEST(RisorseJson, BareArrayReadsLikeTheObjectForm) {
    std::unique_ptr<TRisorse> list =
        TCalvexa_Risorse_JsonReader::Leggi(u"[{\"risorsaId\":\"a\",\"qta\":\"12\",\"colore\":4294901760}]"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Find(u"a"_s)->Quantita(), 12);
    EXPECT_EQ(list->Find(u"a"_s)->Colore(), 0xFFFF0000u);
    // A missing or damaged price list leaves it empty; "imageBmp" null leaves no picture.
    std::unique_ptr<TRisorse> other =
        TCalvexa_Risorse_JsonReader::Leggi(u"[{\"risorsaId\":\"a\",\"priceList\":\"x\",\"imageBmp\":null}]"_s);
    ASSERT_NE(other, nullptr);
    // A "priceList" of the wrong kind does not spoil the resource here, in contrast to a quantity
    // or a colour that cannot be converted.
    EXPECT_TRUE(other->Find(u"a"_s)->PrezzoNuovo()->IsEmpty());
    EXPECT_TRUE(other->Find(u"a"_s)->PrezzoNuovo()->ListinoId().isEmpty());
    EXPECT_FALSE(other->Find(u"a"_s)->BitmapEsiste());
}

TEST(RisorseJson, PicturePathsFromTheFileStayInsideSeasonOrBundle) {
    TCartellaDocumenti docs;
    struct Case {
        QString stored;
        QString expected;  // empty: refused
    };
    // Accepted are paths below the bundle or the current season, with backslashes turned into
    // forward slashes, and the id of a known resource, which is kept as it stands. Refused are
    // paths that climb out through "..", another season's folder, absolute paths and bare file
    // names.
    const Case cases[] = {
        {u"[BUNDLE]\\Immagini\\Risorse\\Sedia.png"_s, docs.Bundle() + u"/Immagini/Risorse/Sedia.png"_s},
        {u"[Documents]\\Calvexa2024\\Dati\\Immagini\\Risorse\\res_1.png"_s,
         docs.Dati() + u"/Immagini/Risorse/res_1.png"_s},
        {kRisorsaId_Sedia.toString(), kRisorsaId_Sedia.toString()},
        {u"[Documents]\\Calvexa2024\\..\\..\\..\\etc\\passwd"_s, QString()},
        {u"[BUNDLE]/../../../../etc/passwd"_s, QString()},
        {u"[Documents]\\Calvexa2019\\Dati\\Immagini\\x.png"_s, QString()},
        {u"/etc/passwd"_s, QString()},
        {u"foto.png"_s, QString()},
    };
    for (const Case& c : cases) {
        // The document is assembled from JSON objects so that the serializer escapes the
        // backslashes in the stored path.
        TJSONObject resource;
        resource.AddPair(u"risorsaId"_s, u"a"_s);
        resource.AddPair(u"imageName"_s, c.stored);
        TJSONArray array;
        array.Add(resource.Clone());
        const QString path = docs.Dati() + u"/risorse.json"_s;
        ASSERT_TRUE(TCartellaDocumenti::Scrivi(path, array.ToJSONBytes()));
        TCaricaFileLocale_Esito esito;
        std::unique_ptr<TRisorse> list = TCalvexa_Risorse_JsonReader::CaricaFileLocale(path, &esito);
        ASSERT_NE(list, nullptr) << c.stored.toStdString();
        // A refused picture path does not make the file unreadable; the resource is loaded without
        // its picture.
        EXPECT_TRUE(esito.Letto());
        EXPECT_EQ(list->Find(u"a"_s)->ImageName(), c.expected) << c.stored.toStdString();
        // A message must be present exactly when the path was refused: the left side is true for
        // no message, the right side for an accepted path.
        EXPECT_EQ(esito.Messaggio.isEmpty(), !c.expected.isEmpty()) << c.stored.toStdString();
        // A refused path is never loaded from, but goes back to the file as it came.
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(list->Find(u"a"_s)->CaricaBitmap());
            std::unique_ptr<TJSONObject> doc =
                TJSONObject::ParseJSONObject(TCalvexa_Risorse_JsonWriter::Scrivi(list.get()));
            ASSERT_NE(doc, nullptr);
            // Compared with the stored text itself, so neither the slashes nor the prefix may be
            // rewritten.
            EXPECT_EQ(doc->GetArray(u"risorse"_s)->Items(0)->AsObject()->GetValue(u"imageName"_s)->Value(), c.stored);
        }
    }
}

// Damaged files: nothing is read, the reason is given, the file is left as it is.
TEST(RisorseJson, DamagedFilesAreReportedAndLeftAlone) {
    TCartellaDocumenti docs;
    // Besides broken JSON and wrong roots, the list holds values outside their range: 1.5 is not
    // whole, 3000000000 is above 2147483647, the largest 32-bit int, and a colour cannot be -1. In
    // one case the first resource is fine and the second is not, and still no partial list may be
    // returned.
    const char* const damaged[] = {
        "{",
        "",
        "\"risorse\"",
        "{}",
        "{\"risorse\":{}}",
        "{\"risorse\":[1]}",
        "{\"risorse\":[null]}",
        "{\"risorse\":[{\"risorsaId\":\"a\",\"qta\":\"abc\"}]}",
        "{\"risorse\":[{\"risorsaId\":\"a\",\"qta\":1.5}]}",
        "{\"risorse\":[{\"risorsaId\":\"a\",\"qta\":3000000000}]}",
        "{\"risorse\":[{\"risorsaId\":\"a\",\"colore\":\"rosso\"}]}",
        "{\"risorse\":[{\"risorsaId\":\"a\",\"colore\":-1}]}",
        "{\"risorse\":[{\"risorsaId\":\"a\"},{\"risorsaId\":\"b\",\"qta\":[]}]}",
        "\xff\xfe\x00",
    };
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(true);
    for (const char* text : damaged) {
        // This constructor stops at the first zero byte, so the last case becomes the two bytes FF
        // FE, which are not valid UTF-8.
        const QByteArray bytes(text);
        ASSERT_TRUE(TCartellaDocumenti::Scrivi(path, bytes));
        TCaricaFileLocale_Esito esito;
        EXPECT_EQ(TCalvexa_Risorse_JsonReader::CaricaFileLocale(&esito), nullptr) << text;
        // The empty text produces a file of zero bytes, which counts as unreadable and not as
        // missing.
        EXPECT_TRUE(esito.FileNonLeggibile()) << text;
        EXPECT_FALSE(esito.Messaggio.isEmpty()) << text;
        EXPECT_EQ(TCartellaDocumenti::Leggi(path), bytes) << text;
        // The text route has to refuse the same content without the help of a result object.
        EXPECT_EQ(TCalvexa_Risorse_JsonReader::Leggi(QString::fromUtf8(bytes)), nullptr) << text;
    }
}

TEST(RisorseJson, MissingFileIsToldApartFromUnreadableOne) {
    TCartellaDocumenti docs;
    TCaricaFileLocale_Esito esito;
    // Nothing has been written to the new folder yet, so the project file does not exist.
    EXPECT_EQ(TCalvexa_Risorse_JsonReader::CaricaFileLocale(&esito), nullptr);
    EXPECT_TRUE(esito.FileMancante());
    // The beginning and end of the message are checked separately because the full path of the
    // temporary location stands between them.
    EXPECT_TRUE(esito.Messaggio.startsWith(u"Il file \"Risorse\" \""_s));
    EXPECT_TRUE(esito.Messaggio.endsWith(u"\" non esiste."_s));
}

TEST(RisorseJson, SaveAndLoadTheProjectFile) {
    TCartellaDocumenti docs;
    std::unique_ptr<TRisorse> list = TCalvexa_Risorse_JsonReader::Leggi(Risorse_Json_Test_Golden());
    ASSERT_NE(list, nullptr);
    // A list read from text counts as modified, since it has not been stored in any file yet.
    EXPECT_TRUE(list->Modificato());
    ASSERT_TRUE(TCalvexa_Risorse_JsonWriter::SalvaFileLocale(list.get()));
    // Saving clears the flag here; the package writer, by contrast, leaves it set.
    EXPECT_FALSE(list->Modificato());
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false);
    EXPECT_EQ(TCartellaDocumenti::Leggi(path), Risorse_Json_Test_Golden().toUtf8());  // no byte-order mark, ASCII

    TCaricaFileLocale_Esito esito;
    std::unique_ptr<TRisorse> loaded = TCalvexa_Risorse_JsonReader::CaricaFileLocale(&esito);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(esito.Letto());
    // Loading from the project file leaves nothing to save, so the flag starts out clear.
    EXPECT_FALSE(loaded->Modificato());
    EXPECT_EQ(TCalvexa_Risorse_JsonWriter::Scrivi(loaded.get()), Risorse_Json_Test_Golden());
    EXPECT_FALSE(TCalvexa_Risorse_JsonWriter::SalvaFileLocale(nullptr));
}

TEST(RisorseJson, SavingWhereNoFolderCanBeMadeRaises) {
    TCartellaDocumenti docs;
    // A plain file occupies the place of the parent folder, so "sub" cannot be created below it.
    // The save reports this with an Exception, not with false.
    const QString blocker = docs.Percorso(u"blocker"_s);
    ASSERT_TRUE(TCartellaDocumenti::Scrivi(blocker, "x"));
    TRisorse list;
    EXPECT_THROW((void)TCalvexa_Risorse_JsonWriter::SalvaFileLocale(&list, blocker + u"/sub/risorse.json"_s),
                 Exception);
}

TEST(TDatiDemo_Risorse, WithoutTheBundleFileTheDefaultTableIsUsed) {
    // EstraiBundle is deliberately not called, so there is no shipped file to read and the
    // built-in table has to be used.
    TCartellaDocumenti docs;
    std::unique_ptr<TRisorse> list = TDatiDemo_Risorse::CreaRisorseDEMO();
    ASSERT_NE(list, nullptr);
    // The checks by position below rely on the unspecified order, which keeps the sequence of the
    // table.
    const QList<TRisorsa*> items = list->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO);
    ASSERT_EQ(items.size(), 15);
    EXPECT_EQ(items[0]->RisorsaId(), kRisorsaId_Ombrellone.toString());
    EXPECT_EQ(items[1]->Nome(), u"Sedia"_s);
    EXPECT_EQ(items[14]->Nome(), u"Vasca"_s);
    for (const TRisorsa* r : items) {
        EXPECT_EQ(r->Quantita(), 0);
        // In the built-in table the picture is not free text: it must equal what the helper
        // derives from the resource id.
        EXPECT_EQ(r->ImageName(), TRisorseNote_Helper::ToPathAndImageName(r->RisorsaId()));
    }
}

TEST(TDatiDemo_Risorse, TheShippedFileGivesItsFifteenResources) {
    TCartellaDocumenti docs;
    // Puts the shipped files in place, which makes the same call below read them instead of the
    // built-in table.
    ASSERT_TRUE(docs.EstraiBundle());
    std::unique_ptr<TRisorse> list = TDatiDemo_Risorse::CreaRisorseDEMO();
    ASSERT_NE(list, nullptr);
    const QList<TRisorsa*> items = list->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO);
    ASSERT_EQ(items.size(), 15);
    // The sequence differs from the built-in table: position 1 is Sdraio here and Sedia there.
    EXPECT_EQ(items[1]->RisorsaId(), kRisorsaId_Sdraio.toString());
    EXPECT_EQ(items[4]->Nome(), u"Immersioni"_s);
    EXPECT_EQ(items[13]->Nome(), u"Pedalò"_s);
    for (int i = 0; i < 15; ++i) {
        // The first four resources, indexes 0 to 3, come with a quantity of 100; the other eleven
        // have 0.
        EXPECT_EQ(items[i]->Quantita(), i < 4 ? 100 : 0);
        EXPECT_TRUE(items[i]->PrezzoNuovo()->IsEmpty());
        // The stored picture paths have already been resolved to absolute ones inside the unpacked
        // bundle, which is what allows the bitmaps to be loaded next.
        EXPECT_TRUE(items[i]->ImageName().startsWith(docs.Bundle() + u"/Immagini/Risorse/"_s));
        // Every shipped picture is there and can be drawn.
        EXPECT_TRUE(items[i]->CaricaBitmap()) << items[i]->ImageName().toStdString();
    }
}

}  // namespace Risorse_Json_Test_detail
