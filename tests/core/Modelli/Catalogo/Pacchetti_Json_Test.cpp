/*
 * Pins down the JSON form of the package list from both sides: text goes through
 * TCalvexa_Pacchetti_JsonReader into a TElencoDi_Pacchetto, and TCalvexa_Pacchetti_JsonWriter
 * turns that list back into text. Text handed over through Leggi yields a list, or null with an
 * error string. Files go through CaricaFileLocale, which reports in a TCaricaFileLocale_Esito and
 * can return a list together with a message. Tests that deal with picture paths or the project
 * file create a TCartellaDocumenti first, because the expected paths are taken from its folders.
 * Golden ties the two directions together, since what is read from it must be written back
 * character for character.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "../CatalogoTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Topologia/TElencoDiCelleSelezionate_NelPacchetto_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace Pacchetti_Json_Test_detail {

using catalogo_test::TCartellaDocumenti;

namespace {

// An empty price grid as the price-list writer writes it: every member, nothing in it.
QString GrigliaVuota() {
    // The counts "rc" and "cc" are 0 to agree with the empty "rows", "cols" and "cells". The text
    // is compared inside whole documents, so member order and the lack of spaces matter.
    return u"{\"id\":\"\",\"desc\":\"\",\"ru\":0,\"cu\":0,\"vu\":0,\"pid\":\"\",\"spiaggiaId\":\"\",\"rc\":0,\"cc\":0,"
           u"\"rows\":[],\"cols\":[],\"cells\":[]}"_s;
}

// The writer emits these three objects even when they hold nothing. The closing comma is part of
// the text because the fragment is spliced into the middle of an object.
const QString kInfoVuote =
    u"\"grigliaFileXGiorni_info\":{},\"grigliaFileXDate_info\":{},\"grigliaFileXStagionale_info\":{},"_s;

// P1 fills nearly every member, while P2 carries few, so the pair covers both values that are
// written and values that are left out. A new member in the writer's output has to be added here
// at the exact place where it is written.
QString Golden() {
    return u"{\"pacchetti\":["
           u"{\"pacchettoId\":\"P1\",\"abilitato\":1,\"isDeleted\":1,\"nome\":\"Pi\\u00F9 "
           u"giorni\",\"shortName\":\"PG\","
           u"\"descrizione\":\"D\",\"istruzioni\":\"I\",\"spiaggiaId\":\"B1\",\"righe\":\"1-3\",\"colonne\":\"4\","
           u"\"adulti\":2,\"minori\":1,\"adultiLimite\":3,\"minoriLimite\":2,"
           u"\"risorse\":[{\"risorsaId\":\"R1\",\"pos\":1,\"nome\":\"Ombrellone\",\"qta\":1,\"qtaMax\":2,"
           u"\"prezzoU1\":5.0,\"prezzoU2\":0.0,\"prezzoU3\":0.0,\"prezzoU\":2.5}],"
           u"\"validitaTemporale\":{\"descrizione\":\"Estate\",\"modo\":5,\"dowEnable\":1,\"dow_mon\":1,\"dow_sat\":1,"
           u"\"dataDa\":\"2024-06-01T00:00:00.000Z\",\"dataA\":\"2024-09-30T00:00:00.000Z\",\"stagioneId\":\"S1\","
           u"\"intervalloDa\":\"2024-06-15T00:00:00.000Z\",\"intervalloA\":\"2024-07-15T12:30:00.000Z\"},"
           u"\"prezzo\":30.0,\"imageName\":\"[BUNDLE]/Immagini/Pacchetti/Visibili/N1_Lettino_Ombr.jpg\","
           u"\"imageBmp\":\"YWJj\",\"color\":\"4294901760\",\"ubcells\":[{\"aid\":\"B1\",\"cells\":[\"C7\"]}],"
           u"\"prezzoV2\":{\"id\":\"{L}\",\"abilitato\":1,\"qualeGriglia\":1,"_s +
           kInfoVuote + u"\"prezziPerStagione\":[{\"id\":\"{I}\",\"grigliaFileXGiorni\":"_s + GrigliaVuota() +
           u",\"grigliaFileXDate\":"_s + GrigliaVuota() + u"}],\"grigliaFileXStagionale\":"_s + GrigliaVuota() +
           u"},"
           u"\"groupName\":\"Gruppo\",\"ordinalPosition\":4,\"seasonIds\":[\"S1\",\"S2\"]},"
           u"{\"pacchettoId\":\"P2\",\"risorse\":[],\"validitaTemporale\":{},\"prezzo\":12.5,\"color\":\"0\","
           u"\"ubcells\":[],\"prezzoV2\":{"_s +
           kInfoVuote + u"\"prezziPerStagione\":[],\"grigliaFileXStagionale\":"_s + GrigliaVuota() +
           u"}}"
           u"]}"_s;
}

// The error is collected in a fresh local and copied out on success as well, so a caller that
// reuses one QString across several calls does not see the message of an earlier call.
std::unique_ptr<TElencoDi_Pacchetto> Leggi(const QString& a_text, QString* a_error = nullptr) {
    QString error;
    std::unique_ptr<TElencoDi_Pacchetto> list = TCalvexa_Pacchetti_JsonReader::CreaDaStringa(a_text, error);
    if (a_error) *a_error = error;
    return list;
}

// One package object with the two members a package must have.
QString UnPacchetto(const QString& a_members) {
    // The separating comma is added only when there are members in front of it. The argument
    // "nome":"X" gives [{"nome":"X","risorse":[],"validitaTemporale":{}}], and an empty argument
    // still gives valid JSON. The root is a bare array, without the "pacchetti" object around it.
    return u"[{"_s + a_members + (a_members.isEmpty() ? u""_s : u","_s) +
           u"\"risorse\":[],\"validitaTemporale\":{}}]"_s;
}

}  // namespace

TEST(PacchettiJson, GoldenTextRoundTripsMemberByMember) {
    // Needed before the text is read, because the "[BUNDLE]" prefix of the picture is expected to
    // become this folder's bundle path.
    TCartellaDocumenti docs;
    std::unique_ptr<TElencoDi_Pacchetto> list = Leggi(Golden());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    const TPacchetto* p = list->Find(u"P1"_s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Nome(), u"Più giorni"_s);
    EXPECT_TRUE(p->IsDeleted());
    EXPECT_EQ(p->Prezzo_ConIVA(), Currency(30));
    // The colour is stored as decimal text: 4294901760 is 0xFFFF0000.
    EXPECT_EQ(p->Colore(), 0xFFFF0000u);
    EXPECT_EQ(p->ImageName(), docs.Bundle() + u"/Immagini/Pacchetti/Visibili/N1_Lettino_Ombr.jpg"_s);
    // The picture bytes travel as Base64: "YWJj" decodes to the three bytes "abc".
    EXPECT_EQ(p->GetBackgroundBitmapAsBytes(), QByteArray("abc"));
    // The expected dates carry the same clock figures as the text. "2024-07-15T12:30:00.000Z" has
    // to come out as 12:30 on 15 July, with no hours added or taken away.
    EXPECT_EQ(p->Prezzo_ValiditaTemporale()->DataDa(), DateTimeCore::EncodeDate(2024, 6, 1));
    EXPECT_EQ(p->Prezzo_ValiditaTemporale()->IntervalloDataA(),
              DateTimeCore::EncodeDateTime(2024, 7, 15, 12, 30, 0, 0));
    EXPECT_TRUE(p->Prezzo_ValiditaTemporale()->IsSaturdayEnabled());
    // "dow_sun" is not in the text, and a missing day flag reads as off.
    EXPECT_FALSE(p->Prezzo_ValiditaTemporale()->IsSundayEnabled());
    EXPECT_TRUE(p->ApplicaAiPosti()->ContieneCella(u"C7"_s));
    EXPECT_EQ(p->PrezzoNuovo()->ListinoId(), u"{L}"_s);
    EXPECT_EQ(p->RisorsaTrova(u"R1"_s)->PrezzoUlteriore(), Currency::FromDouble(2.5));
    // P2 has no "abilitato" member, so a package is disabled unless the file says otherwise.
    EXPECT_FALSE(list->Find(u"P2"_s)->Abilitato());

    // Whole-text comparison catches a changed order, a number format or an extra member, which
    // comparing lists would miss.
    EXPECT_EQ(TCalvexa_Pacchetti_JsonWriter::Scrivi(list.get()), Golden());
    // The second reading checks IsEqualTo on two lists built independently from equal text.
    std::unique_ptr<TElencoDi_Pacchetto> again = Leggi(TCalvexa_Pacchetti_JsonWriter::Scrivi(list.get()));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsEqualTo(list.get()));
}

TEST(PacchettiJson, FlagsReadOnlyOneOrTrue) {
    struct Case {
        const char16_t* value;
        bool enabled;
    };
    // The values are pasted in as raw JSON, so the last case is a string holding the character 1,
    // not a number. It counts as off, just as the number 2 does; neither makes the reading fail.
    const Case cases[] = {{u"1", true}, {u"true", true}, {u"2", false}, {u"false", false}, {u"\"1\"", false}};
    for (const Case& c : cases) {
        auto list = Leggi(UnPacchetto(u"\"pacchettoId\":\"P\",\"abilitato\":"_s + QString::fromUtf16(c.value)));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Find(u"P"_s)->Abilitato(), c.enabled) << QString::fromUtf16(c.value).toStdString();
    }
    // The writing side of the same flag: off is expressed by leaving the member out. That is
    // enough for a round trip because a missing flag reads as off.
    TElencoDi_Pacchetto off;
    auto p = std::make_unique<TPacchetto>();
    p->SetAbilitato(false);
    // The list takes the package over here, so p is empty afterwards and must not be used.
    ASSERT_TRUE(off.Add(std::move(p)));
    std::unique_ptr<TJSONObject> doc = TJSONObject::ParseJSONObject(TCalvexa_Pacchetti_JsonWriter::Scrivi(&off));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetArray(u"pacchetti"_s)->Items(0)->AsObject()->GetValue(u"abilitato"_s), nullptr);
}

TEST(PacchettiJson, PackageWithoutIdReadsWithAnEmptyOne) {
    // Only "risorse" and "validitaTemporale" are required. A missing id is neither an error nor
    // replaced by a generated one.
    auto list = Leggi(UnPacchetto(u"\"nome\":\"X\""_s));
    ASSERT_NE(list, nullptr);
    // The package is fetched through the array rather than by id, since the id is the very thing
    // that is missing.
    const QList<TPacchetto*> items =
        list->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato);
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items[0]->PacchettoId().isEmpty());
}

TEST(PacchettiJson, MoneyIsWrittenWithAPointAndReadFromTextToo) {
    TElencoDi_Pacchetto list;
    // The three amounts cover a whole number, a fraction and zero. 30 must still show its decimal
    // point as 30.0, and zero is written as 0.0 instead of being left out.
    for (Currency price : {Currency(30), Currency::FromDouble(12.5), Currency()}) {
        auto p = std::make_unique<TPacchetto>();
        // All three packages get the same empty id, and Add has to accept them nonetheless.
        p->SetPacchettoId(QString());
        p->SetPrezzo_ConIVA(price);
        ASSERT_TRUE(list.Add(std::move(p)));
    }
    const QString text = TCalvexa_Pacchetti_JsonWriter::Scrivi(&list);
    EXPECT_TRUE(text.contains(u"\"prezzo\":30.0,"_s));
    EXPECT_TRUE(text.contains(u"\"prezzo\":12.5,"_s));
    EXPECT_TRUE(text.contains(u"\"prezzo\":0.0,"_s));
    // An unset colour is written as the text "0", not omitted.
    EXPECT_TRUE(text.contains(u"\"color\":\"0\""_s));
    // Reading is more lenient than writing: a price given as text is converted, and a colour made
    // of a blank counts as 0. Words such as "dieci" or "rosso" are refused, as the damaged files
    // further down show.
    auto fromText = Leggi(UnPacchetto(u"\"pacchettoId\":\"P\",\"prezzo\":\"12.5\",\"color\":\" \""_s));
    ASSERT_NE(fromText, nullptr);
    EXPECT_EQ(fromText->Find(u"P"_s)->Prezzo_ConIVA(), Currency::FromDouble(12.5));
    EXPECT_EQ(fromText->Find(u"P"_s)->Colore(), 0u);
}

TEST(PacchettiJson, BareArrayReadsLikeTheObjectFormAndOtherRootsAreRefused) {
    auto bare = Leggi(UnPacchetto(u"\"pacchettoId\":\"P\""_s));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Count(), 1);
    QString error;
    // The document here is valid JSON, but its root is a string. The message names the class of
    // the value found, which tells this case from the next one, where "pacchetti" is an object
    // instead of an array.
    EXPECT_EQ(Leggi(u"\"pacchetti\""_s, &error), nullptr);
    EXPECT_EQ(error, u"ERR! Pacchetti JSON parse. ClassName: \"TJSONString\"."_s);
    EXPECT_EQ(Leggi(u"{\"pacchetti\":{}}"_s, &error), nullptr);
    EXPECT_EQ(error, u"ERR! Pacchetti JSON parse. ClassName: \"TJSONObject\"."_s);
    EXPECT_EQ(Leggi(u"{\"pacchetti\":[3]}"_s, &error), nullptr);
    // Only the end of the message is compared, so the reader is free to put other text before it.
    EXPECT_TRUE(error.endsWith(u"ERR! Pacchetti JSON parse. Item ClassName: \"TJSONNumber\"."_s));
    // Text that is no JSON: null without a reason.
    EXPECT_EQ(Leggi(u"{\"pacchetti\":["_s, &error), nullptr);
    EXPECT_TRUE(error.isEmpty());
}

TEST(PacchettiJson, SeasonIdsDropCaseDuplicatesAndEmptyOnesOnWriting) {
    // The reader drops "A" as a repeat of "a", keeping the first spelling, but leaves the empty id
    // in memory. The writer then skips the empty one: four entries become three in the list and
    // two in the text.
    auto list = Leggi(UnPacchetto(u"\"pacchettoId\":\"P\",\"seasonIds\":[\"a\",\"A\",\"\",\"b\"]"_s));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Find(u"P"_s)->SeasonIdList(), (QStringList{u"a"_s, u""_s, u"b"_s}));
    EXPECT_TRUE(TCalvexa_Pacchetti_JsonWriter::Scrivi(list.get()).contains(u"\"seasonIds\":[\"a\",\"b\"]"_s));
}

TEST(PacchettiJson, MissingPriceListReadsCleared) {
    auto list = Leggi(UnPacchetto(u"\"pacchettoId\":\"P\""_s));
    ASSERT_NE(list, nullptr);
    // PrezzoNuovo gives a usable object even though "prezzoV2" is absent, and that object is
    // enabled. This differs from a "prezzoV2" that is present without "abilitato", as in P2 of the
    // golden text, which is written back without the flag.
    const TListino_List* price = list->Find(u"P"_s)->PrezzoNuovo();
    EXPECT_TRUE(price->IsEmpty());
    EXPECT_TRUE(price->Abilitato());
    // Matching from the opening brace also shows that no "id" comes before "abilitato" when the
    // list has none.
    EXPECT_TRUE(
        TCalvexa_Pacchetti_JsonWriter::Scrivi(list.get()).contains(u"\"prezzoV2\":{\"abilitato\":1,"_s + kInfoVuote));
}

TEST(PacchettiJson, SpotListOfAnotherKindLeavesNoLimit) {
    TCartellaDocumenti docs;
    const QString path = docs.Dati() + u"/p.json"_s;
    // "ubcells" is a string here instead of an array. Unlike a wrong "risorse", this does not make
    // the file unreadable.
    ASSERT_TRUE(TCartellaDocumenti::Scrivi(path, UnPacchetto(u"\"pacchettoId\":\"P\",\"ubcells\":\"C7\""_s).toUtf8()));
    TCaricaFileLocale_Esito esito;
    auto list = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(path, &esito);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Find(u"P"_s)->ApplicaAiPosti()->IsEmpty());
    // The load counts as successful although a message is set, so a caller must not take a
    // non-empty Messaggio for a failure.
    EXPECT_TRUE(esito.Letto());
    EXPECT_TRUE(esito.Messaggio.contains(u"[ReadItems_FromObject]"_s));
}

TEST(PacchettiJson, PicturePathOutsideTheSeasonIsRefusedButKeptForTheFile) {
    TCartellaDocumenti docs;
    // The folder named is Calvexa2019, whereas paths of the current season are written with
    // Calvexa2024, as the end of this test shows.
    const QString stored = u"[Documents]\\Calvexa2019\\Dati\\Immagini\\Pacchetti\\pac_1.png"_s;
    // Built from JSON objects rather than from literal text, so that the backslashes of the path
    // are escaped by the serializer.
    TJSONObject package;
    package.AddPair(u"pacchettoId"_s, u"P"_s);
    package.AddPair(u"risorse"_s, std::make_unique<TJSONArray>());
    package.AddPair(u"validitaTemporale"_s, std::make_unique<TJSONObject>());
    package.AddPair(u"imageName"_s, stored);
    TJSONArray doc;
    // The array gets a copy of its own, because package lives on the stack and is destroyed with
    // this scope.
    doc.Add(package.Clone());
    const QString path = docs.Dati() + u"/p.json"_s;
    ASSERT_TRUE(TCartellaDocumenti::Scrivi(path, doc.ToJSONBytes()));
    TCaricaFileLocale_Esito esito;
    auto list = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(path, &esito);
    ASSERT_NE(list, nullptr);
    TPacchetto* p = list->Find(u"P"_s);
    // The refusal affects the picture alone: the package is still in the list, but there is no
    // path to resolve or to load a bitmap from.
    EXPECT_TRUE(p->ImageName().isEmpty());
    EXPECT_TRUE(p->RisolviImageName().isEmpty());
    EXPECT_FALSE(p->CaricaBitmap());
    EXPECT_TRUE(esito.Messaggio.contains(u"non ammesso"_s));
    std::unique_ptr<TJSONObject> written =
        TJSONObject::ParseJSONObject(TCalvexa_Pacchetti_JsonWriter::Scrivi(list.get()));
    ASSERT_NE(written, nullptr);
    // The writer gives back the text exactly as it was stored, backslashes included, so loading
    // and saving does not lose the reference.
    EXPECT_EQ(written->GetArray(u"pacchetti"_s)->Items(0)->AsObject()->GetValue(u"imageName"_s)->Value(), stored);
    // A new picture replaces the refused path.
    p->SetImageName(docs.Dati() + u"/Immagini/Pacchetti/pac_p.png"_s);
    // An absolute path below the season folder goes out with the "[Documents]" prefix and forward
    // slashes, which lets the reader resolve it again.
    EXPECT_TRUE(TCalvexa_Pacchetti_JsonWriter::Scrivi(list.get())
                    .contains(u"\"imageName\":\"[Documents]/Calvexa2024/Dati/Immagini/Pacchetti/pac_p.png\""_s));
}

// Damaged files: nothing is read, the reason is given, the file is left as it is.
TEST(PacchettiJson, DamagedFilesAreReportedAndLeftAlone) {
    TCartellaDocumenti docs;
    // The cases run from broken JSON and an empty file, through wrong roots and items, to missing
    // or mistyped "risorse" and "validitaTemporale", and finally single values that do not
    // convert, such as 4.5 for a whole number. One bad value is enough to refuse the whole file.
    const QString damaged[] = {
        u"{"_s,
        u""_s,
        u"\"x\""_s,
        u"{\"altro\":[]}"_s,
        u"[null]"_s,
        u"[{\"validitaTemporale\":{}}]"_s,
        u"[{\"risorse\":[]}]"_s,
        u"[{\"risorse\":{},\"validitaTemporale\":{}}]"_s,
        u"[{\"risorse\":[],\"validitaTemporale\":[]}]"_s,
        u"[{\"risorse\":[5],\"validitaTemporale\":{}}]"_s,
        u"[{\"risorse\":[null],\"validitaTemporale\":{}}]"_s,
        UnPacchetto(u"\"adulti\":\"due\""_s),
        UnPacchetto(u"\"ordinalPosition\":4.5"_s),
        UnPacchetto(u"\"prezzo\":\"dieci\""_s),
        UnPacchetto(u"\"color\":\"rosso\""_s),
        u"[{\"risorse\":[{\"qta\":\"x\"}],\"validitaTemporale\":{}}]"_s,
        u"[{\"risorse\":[],\"validitaTemporale\":{\"modo\":\"x\"}}]"_s,
        u"[{\"risorse\":[],\"validitaTemporale\":{\"dataDa\":\"ieri\"}}]"_s,
    };
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(true);
    for (const QString& text : damaged) {
        const QByteArray bytes = text.toUtf8();
        ASSERT_TRUE(TCartellaDocumenti::Scrivi(path, bytes));
        // A new result object for every text, so that the state and message checked below come
        // from this load.
        TCaricaFileLocale_Esito esito;
        EXPECT_EQ(TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(&esito), nullptr) << text.toStdString();
        // The file exists but cannot be used, which is a different state from FileMancante; an
        // empty file belongs here too.
        EXPECT_TRUE(esito.FileNonLeggibile()) << text.toStdString();
        EXPECT_FALSE(esito.Messaggio.isEmpty()) << text.toStdString();
        EXPECT_EQ(TCartellaDocumenti::Leggi(path), bytes) << text.toStdString();
    }
}

TEST(PacchettiJson, SaveAndLoadTheProjectFile) {
    TCartellaDocumenti docs;
    std::unique_ptr<TElencoDi_Pacchetto> list = Leggi(Golden());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(list.get()));
    EXPECT_TRUE(list->Modificato());  // saving leaves the flag alone
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false);
    // The bytes on disk equal the golden text, which also rules out a byte-order mark.
    EXPECT_EQ(TCartellaDocumenti::Leggi(path), Golden().toUtf8());

    TCaricaFileLocale_Esito esito;
    std::unique_ptr<TElencoDi_Pacchetto> loaded = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(&esito);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(esito.Letto());
    // A list loaded from its file starts out unmodified, whereas the one read from text above is
    // modified.
    EXPECT_FALSE(loaded->Modificato());
    // The two lists differ in their modified flag at this point, so equality must look at the
    // content only.
    EXPECT_TRUE(loaded->IsEqualTo(list.get()));
    // A null list is answered with false and no exception.
    EXPECT_FALSE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(nullptr));

    // An ordinary file stands where the folder would have to be created, so the path below it
    // cannot exist. This kind of failure is raised as an Exception instead of being returned as
    // false.
    const QString blocker = docs.Percorso(u"blocker"_s);
    ASSERT_TRUE(TCartellaDocumenti::Scrivi(blocker, "x"));
    EXPECT_THROW((void)TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(list.get(), blocker + u"/a/p.json"_s), Exception);
}

TEST(PacchettiJson, MissingProjectFileGivesTheDemoPackagesWithoutWritingThem) {
    TCartellaDocumenti docs;
    TCaricaFileLocale_Esito esito;
    // The plain load does not fall back on anything: a missing file gives null and a message. Only
    // the "or_Defaults" variant supplies packages.
    EXPECT_EQ(TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(&esito), nullptr);
    EXPECT_TRUE(esito.FileMancante());
    EXPECT_TRUE(esito.Messaggio.startsWith(u"Il file \"Pacchetti\" \""_s));

    // Unpacked before the defaults are requested, so that the shipped files are in place by then.
    ASSERT_TRUE(docs.EstraiBundle());
    std::unique_ptr<TElencoDi_Pacchetto> list = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale_or_Defaults();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 5);
    // Asking for the defaults must leave the disk alone, so the project file is still missing
    // afterwards.
    EXPECT_FALSE(QFileInfo::exists(TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false)));
}

// A file with one package whose price list does not read: that package reads with its price
// list cleared and the others as they are; the operator is told the file, the package by name and
// why, and the file is kept as ".bak" at once. A save afterwards writes a file that reads back
// whole (a save over the damaged file waits for that copy); a text handed over is still refused.
TEST(PacchettiJson, APackageWhosePriceListDoesNotReadIsReadWithItClearedToldAndKept) {
    TCartellaDocumenti docs;
    // A price list that reads, with one season item. It goes to P2 and serves as the control for
    // the damaged one beside it.
    const QString buona = u"{\"id\":\"{L}\",\"abilitato\":1,\"qualeGriglia\":1,"_s + kInfoVuote +
                          u"\"prezziPerStagione\":[{\"id\":\"{I}\",\"grigliaFileXGiorni\":"_s + GrigliaVuota() +
                          u",\"grigliaFileXDate\":"_s + GrigliaVuota() + u"}],\"grigliaFileXStagionale\":"_s + GrigliaVuota() + u"}"_s;
    // A grid of one cell that lists none, and seasons that are no list.
    const QString senzaCella =
        u"{\"id\":\"{D}\",\"prezziPerStagione\":[],\"grigliaFileXStagionale\":{\"id\":\"\",\"desc\":\"\",\"ru\":0,\"cu\":0,"
        u"\"vu\":0,\"pid\":\"\",\"spiaggiaId\":\"\",\"rc\":1,\"cc\":1,\"rows\":[{\"r\":0,\"i\":\"\",\"s\":1,\"e\":0,\"t\":\"\"}],"
        u"\"cols\":[{\"ci\":0,\"vs\":1,\"ve\":0,\"dt\":\"\"}],\"cells\":[]}}"_s;
    const QString stagioniNonElenco = u"{\"id\":\"{D}\",\"prezziPerStagione\":5}"_s;
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(true);
    const QString bak = path + u".bak"_s;
    // A price list that is no object at all is a damaged price list too, not a damaged file.
    for (const QString& danneggiato : {senzaCella, stagioniNonElenco, u"[]"_s, u"5"_s}) {
        SCOPED_TRACE(danneggiato.toStdString());
        // Removes the copy left by the previous round; otherwise the check on its bytes could be
        // looking at an old file.
        QFile::remove(bak);
        const QByteArray bytes =
            (u"{\"pacchetti\":[{\"pacchettoId\":\"P1\",\"nome\":\"Giornaliero\",\"risorse\":[],\"validitaTemporale\":{},"
             u"\"prezzo\":30.0,\"prezzoV2\":"_s +
             danneggiato +
             u"},{\"pacchettoId\":\"P2\",\"nome\":\"Settimanale\",\"risorse\":[],\"validitaTemporale\":{},\"prezzoV2\":"_s +
             buona + u"}]}"_s)
                .toUtf8();
        ASSERT_TRUE(TCartellaDocumenti::Scrivi(path, bytes));

        TCaricaFileLocale_Esito esito;
        std::unique_ptr<TElencoDi_Pacchetto> list = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(&esito);
        ASSERT_NE(list, nullptr) << esito.Messaggio.toStdString();
        EXPECT_TRUE(esito.Letto());
        ASSERT_EQ(list->Count(), 2);
        const TPacchetto* p1 = list->Find(u"P1"_s);
        ASSERT_NE(p1, nullptr);
        EXPECT_TRUE(p1->PrezzoNuovo()->IsEmpty());
        // Only the price list is cleared: the plain price next to it keeps its 30.0.
        EXPECT_EQ(p1->Prezzo_ConIVA(), Currency::FromInt64(30));
        ASSERT_NE(list->Find(u"P2"_s), nullptr);
        EXPECT_EQ(list->Find(u"P2"_s)->PrezzoNuovo()->ItemsCount(), 1);
        // The message is checked in three pieces because the reason between them depends on the
        // kind of damage. The package is named by its "nome", not by its id.
        for (const QString& parte : {u"Il file dei pacchetti \""_s + path + u"\" non si legge tutto: "_s,
                                     u"il listino del pacchetto \"Giornaliero\" non si legge (\"prezzoV2\": "_s,
                                     u"ed è stato svuotato. Il file è stato conservato come \""_s + bak + u"\"."_s})
            EXPECT_TRUE(esito.Danno.contains(parte)) << esito.Danno.toStdString() << "\nwithout " << parte.toStdString();
        EXPECT_FALSE(esito.Danno.contains(u"Settimanale"_s));
        // The copy is already there after loading, before any save, and holds the damaged bytes
        // unchanged.
        EXPECT_EQ(TCartellaDocumenti::Leggi(bak), bytes);
        EXPECT_EQ(TCartellaDocumenti::Leggi(path), bytes);

        // The same document handed over as text is taken whole or not at all.
        QString errore;
        EXPECT_EQ(Leggi(QString::fromUtf8(bytes), &errore), nullptr);
        EXPECT_TRUE(errore.contains(u"prezzoV2"_s)) << errore.toStdString();

        // Without its copy (a folder in the way) nothing is written over it.
        ASSERT_TRUE(QFile::remove(bak));
        // A folder with the name of the copy prevents the copy from being made. The save then
        // returns false and leaves the damaged original in place, since it is the last one.
        ASSERT_TRUE(QDir().mkpath(bak));
        EXPECT_FALSE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(list.get()));
        EXPECT_EQ(TCartellaDocumenti::Leggi(path), bytes);
        // The obstacle has to go before the next save, which makes the missing copy itself and
        // only then replaces the file.
        ASSERT_TRUE(QDir(bak).removeRecursively());

        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(list.get()));
        EXPECT_EQ(TCartellaDocumenti::Leggi(bak), bytes);
        std::unique_ptr<TElencoDi_Pacchetto> back = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(&esito);
        ASSERT_NE(back, nullptr);
        // esito still held the damage text of the first load, so an empty value also shows that
        // loading resets it.
        EXPECT_TRUE(esito.Danno.isEmpty()) << esito.Danno.toStdString();
        EXPECT_TRUE(back->IsEqualTo(list.get()));
    }
}

}  // namespace Pacchetti_Json_Test_detail
