// The project record and its JSON: member order, dates, the four root shapes, the model tag, the
// comparisons, the look-ups and duplicate checks of the list, and the display texts.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Model/Progetto/Progetto_Dati_Unit.h"

using namespace Qt::StringLiterals;

namespace Progetto_Dati_Test_detail {

using Sec = TProgettoDati_IdentificatoreEnum;

// The base record of these tests. Its last-write, deleted and modified dates stay 0, which the
// JSON shows as empty strings; the accented letter and the line break are there to exercise the
// escaping.
TProgetto_Dati Fisso() {
    TProgetto_Dati p;
    p.RecordServerID = 42;
    p.RecordCreateDTUTC = DateTimeCore::EncodeDateTime(2024, 1, 2, 3, 4, 5, 678);
    p.RecordState = 0;
    p.UID = u"{ABC}"_s;
    p.CreatoDa = u"Mario"_s;
    p.CreatoDTUTC = DateTimeCore::EncodeDateTime(2024, 5, 6, 7, 8, 9, 10);
    p.Codice = u"P1"_s;
    p.Nome = u"Lido Città"_s;
    p.Descrizione = u"riga\nnuova"_s;
    p.Stato = 0;
    return p;
}

const QString kSenzaDocumenti =
    u"{\"_mi_\":\"cxpm\",\"serverId\":42,\"recordCreateDTUCT\":\"2024-01-02T03:04:05.678Z\",\"recordLastWriteDTUCT\":\"\","
    u"\"recordDeletedDTUCT\":\"\",\"recordState\":0,\"uid\":\"{ABC}\",\"createBy\":\"Mario\","
    u"\"createDTUCT\":\"2024-05-06T07:08:09.010Z\",\"modifiedUid\":\"\",\"modifiedBy\":\"\",\"modifiedDTUTC\":\"\","
    u"\"codice\":\"P1\",\"nome\":\"Lido Citt\\u00E0\",\"descrizione\":\"riga\\u000Anuova\",\"stato\":0}"_s;

TEST(ProgettoDatiJSON, ARecordWithoutDocumentsIsWrittenMemberByMemberAndReadBack) {
    TProgetto_Dati p = Fisso();
    p.AziendaJSON = u"{\"a\":1}"_s;  // not written without the documents
    QString text;
    ASSERT_TRUE(TProgetto_Dati_JSONWriter::STATIC_Model_to_String(&p, nullptr, text));
    EXPECT_EQ(text, kSenzaDocumenti);

    // The reader is asked for documents that the text does not hold; that is no error, they just
    // stay empty.
    TProgetto_Dati_JSONReader_Parametri conDoc;
    conDoc.LeggiAncheIDatiCLOB = true;
    const auto letto = TProgetto_Dati_JSONReader::STATIC_String_to_Model(text, &conDoc);
    ASSERT_TRUE(letto);
    EXPECT_TRUE(letto->AziendaJSON.isEmpty());
    p.AziendaJSON.clear();
    EXPECT_TRUE(letto->UgualeA(&p));
    // Writing the record that was read must give the same text again, which also catches a field
    // lost by both the reader and the comparison.
    QString again;
    ASSERT_TRUE(TProgetto_Dati_JSONWriter::STATIC_Model_to_String(letto.get(), nullptr, again));
    EXPECT_EQ(again, text);
}

TEST(ProgettoDatiJSON, TheSixteenDocumentsTravelInDeclarationOrderAndRoundTripByteForByte) {
    TProgetto_Dati p = Fisso();
    // Each document holds its own part name, so two documents swapped on the way would show up in
    // the text.
    for (Sec s : TProgetto_Dati::PartsInDeclarationOrder()) p.SetJSON(s, u"{\"part\":\""_s + TProgetto_Dati::PartName(s) + u"\"}"_s);
    p.ModificatoDTUTC = 45000.123456789;  // cut to whole milliseconds
    TProgetto_Dati_JSONWriter_Parametri w;
    w.ScriviDatiCLOB = true;
    QString text;
    ASSERT_TRUE(TProgetto_Dati_JSONWriter::STATIC_Model_to_String(&p, &w, text));
    // Azienda must follow stato directly, then Risorse comes before Stagioni; the next check has
    // Altro3 closing the object, with its inner quotes escaped.
    EXPECT_LT(text.indexOf(u"\"stato\":0,\"AziendaJSON\""_s), text.indexOf(u"\"RisorseJSON\""_s));
    EXPECT_LT(text.indexOf(u"\"RisorseJSON\""_s), text.indexOf(u"\"StagioniJSON\""_s));
    EXPECT_TRUE(text.endsWith(u"\"Altro3JSON\":\"{\\\"part\\\":\\\"Altro3\\\"}\"}"_s));
    for (QChar c : text) EXPECT_LT(c.unicode(), 128);

    TProgetto_Dati_JSONReader_Parametri r;
    r.LeggiAncheIDatiCLOB = true;
    const auto letto = TProgetto_Dati_JSONReader::STATIC_String_to_Model(text, &r);
    ASSERT_TRUE(letto);
    // The fraction 0.123456789 of a day is 10666666.5696 ms, which the text cannot hold. The value
    // read back therefore equals the normalised date and not the one that was set.
    EXPECT_EQ(letto->ModificatoDTUTC, NormalizeDateTime(p.ModificatoDTUTC));
    EXPECT_EQ(letto->StagioniJSON, p.StagioniJSON);
    QString again;
    ASSERT_TRUE(TProgetto_Dati_JSONWriter::STATIC_Model_to_String(letto.get(), &w, again));
    EXPECT_EQ(again, text);

    // Without parameters the documents are skipped even though the text contains them.
    const auto senza = TProgetto_Dati_JSONReader::STATIC_String_to_Model(text, nullptr);
    ASSERT_TRUE(senza);
    EXPECT_TRUE(senza->MenuJSON.isEmpty());
}

TEST(ProgettoDatiJSON, AListLeavesOutDeletedRecordsAndTheFourRootShapesRead) {
    TProgetto_Dati_List list;
    auto a = std::make_unique<TProgetto_Dati>(Fisso());
    auto b = std::make_unique<TProgetto_Dati>(Fisso());
    // A RecordState other than 0 marks the record as deleted here; the writer leaves it out, and
    // the null entry added below as well, so one of the three entries reaches the text.
    b->RecordState = 1;
    b->RecordServerID = 7;
    list.Add(std::move(a));
    list.Add(std::move(b));
    list.Add(nullptr);
    QString text;
    ASSERT_TRUE(TProgetto_Dati_JSONWriter::STATIC_ModelList_to_String(&list, nullptr, text));
    EXPECT_EQ(text, u"["_s + kSenzaDocumenti + u"]"_s);

    // The four roots are a bare array, an object with projectList, an object with projectDef, and
    // a bare record. All must give a list with the same single record.
    for (const QString& shape : {text, u"{\"projectList\":"_s + text + u"}"_s, u"{\"projectDef\":"_s + kSenzaDocumenti + u"}"_s,
                                 kSenzaDocumenti}) {
        const auto letta = TProgetto_Dati_JSONReader::STATIC_String_to_ModelList(shape, nullptr);
        ASSERT_TRUE(letta) << shape.toStdString();
        ASSERT_EQ(letta->Count(), 1);
        EXPECT_EQ(letta->GetFirst()->RecordServerID, 42);
    }
    // A root that is valid JSON but neither object nor array gives no list, and neither does
    // broken JSON.
    EXPECT_FALSE(TProgetto_Dati_JSONReader::STATIC_String_to_ModelList(u"\"testo\""_s, nullptr));
    EXPECT_FALSE(TProgetto_Dati_JSONReader::STATIC_String_to_ModelList(u"{"_s, nullptr));
}

TEST(ProgettoDatiJSON, AWrongOrMissingModelTagIsRefusedWithItsMessage) {
    // The tag is compared with its case, so CXPM is refused although cxpm is accepted; a record
    // with no tag is refused too.
    for (const QString& tag : {u"\"_mi_\":\"CXPM\","_s, QString()}) {
        const QString text = u"{"_s + tag + u"\"serverId\":1}"_s;
        // A reader object is used instead of the static call, because the messages are kept in the
        // object.
        TProgetto_Dati_JSONReader r;
        EXPECT_FALSE(r.String_to_ModelList(text, nullptr)) << text.toStdString();
        ASSERT_EQ(r.Messages().size(), 1);
        EXPECT_TRUE(r.Messages().first().startsWith(u"[File \"Progetto\"] Modello non compatibile. Modello: \""_s));
    }
    TProgetto_Dati_JSONReader r;
    (void)r.String_to_ModelList(u"{\"_mi_\":\"CXPM\"}"_s, nullptr);
    EXPECT_EQ(r.Messages().value(0), u"[File \"Progetto\"] Modello non compatibile. Modello: \"CXPM\" (4 caratteri)."_s);
    // One bad record fails the whole list.
    EXPECT_FALSE(TProgetto_Dati_JSONReader::STATIC_String_to_ModelList(u"["_s + kSenzaDocumenti + u",{}]"_s, nullptr));
}

TEST(ProgettoDati, ComparisonsAndTheEmptyDocumentTexts) {
    TProgetto_Dati a = Fisso();
    TProgetto_Dati b = Fisso();
    // 0.4 seconds written as a fraction of a day: the time goes from 9.010 to 9.410 seconds, and
    // equality looks no further than the second.
    b.CreatoDTUTC += 0.4 / 86400.0;  // same second
    EXPECT_TRUE(a.UgualeA(&b));
    b.RecordLastWriteDTUTC = 1;
    EXPECT_FALSE(a.UgualeA(&b));
    // Starts with a text in it, to show that a successful comparison clears the message.
    QString err = u"x"_s;
    EXPECT_TRUE(a.Compare_EsportatoViaZipHelper(&b, nullptr, err));  // record dates not compared
    EXPECT_TRUE(err.isEmpty());
    // From here the seasons differ. With no selection every document is compared and the records
    // differ; with just Azienda selected the seasons are not looked at.
    b.StagioniJSON = u"{}"_s;
    EXPECT_FALSE(a.Compare_EsportatoViaZipHelper(&b, nullptr, err));
    TProgetto_Dati_SiNo sel;
    sel.SetValue(Sec::pd_i_Azienda, true);
    EXPECT_TRUE(a.Compare_EsportatoViaZipHelper(&b, &sel, err));
    EXPECT_TRUE(a.CompareUID(u"{abc}"_s));
    // The whole name has to match: the beginning of "Lido Città" is not enough.
    EXPECT_FALSE(a.Compare_Name_IgnoreCase(u"lido"_s));
    EXPECT_TRUE(a.Compare_Codice_IgnoreCase(u"  p1 "_s));

    // These texts count as no document. The match is exact: the two checks below show that a
    // leading space or capital letters make the text count as a document.
    for (const QString& t : {QString(), u"{}"_s, u"[]"_s, u"[{}]"_s, u"null"_s, u"{null}"_s, u"[{null}]"_s})
        EXPECT_FALSE(TQBX_Progetto_JsonHelper::JSONExist(Sec::pd_i_Menu, t)) << t.toStdString();
    EXPECT_TRUE(TQBX_Progetto_JsonHelper::JSONExist(Sec::pd_i_Menu, u" {}"_s));
    EXPECT_TRUE(TQBX_Progetto_JsonHelper::JSONExist(Sec::pd_i_Menu, u"NULL"_s));
}

TEST(ProgettoDatiList, LookUpsAndDuplicateChecks) {
    TProgetto_Dati_List list;
    auto add = [&](int64_t id, const QString& uid, const QString& code, const QString& name, bool deleted) {
        auto p = std::make_unique<TProgetto_Dati>();
        p->RecordServerID = id;
        p->UID = uid;
        p->Codice = code;
        p->Nome = name;
        p->RecordState = deleted ? 1 : 0;
        list.Add(std::move(p));
    };
    add(1, u"U1"_s, u"C1"_s, u"Alfa"_s, false);
    // Record 2 repeats the UID of record 1 in another case and has the same name, but is deleted;
    // record 3 is live and repeats the code of record 1 in another case.
    add(2, u"u1"_s, u"C2"_s, u"Alfa"_s, true);
    add(3, u"U3"_s, u"c1"_s, u"Beta"_s, false);
    EXPECT_EQ(list.Count_NumeroDiProgettiNonEliminati(), 2);
    EXPECT_EQ(list.GetFirstServerRecordID(), 1);
    // The second argument is a record id to pass over: with 0 record 1 is found, with 1 only the
    // deleted Alfa is left and the answer is null.
    EXPECT_EQ(list.Find_Name_IgnoreCase(u"  alfa "_s, 0)->RecordServerID, 1);
    EXPECT_EQ(list.Find_Name_IgnoreCase(u"alfa"_s, 1), nullptr);  // the deleted one is never found
    EXPECT_EQ(list.Find_UID(u"U1"_s)->RecordServerID, 1);
    // The flag says whether deleted records count, and the last argument leaves out one id,
    // usually the record being checked: {1}, then {1, 2}, then {2}.
    EXPECT_EQ(list.GetDuplicatesUID(u"U1"_s, false, 0), (std::vector<int64_t>{1}));
    EXPECT_EQ(list.GetDuplicatesUID(u"U1"_s, true, 0), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(list.GetDuplicatesUID(u"U1"_s, true, 1), (std::vector<int64_t>{2}));

    // Deleted records are left out, so the UID shared with record 2 is not reported, while the
    // code shared with record 3 is. The record does not count as a duplicate of itself.
    const auto r = list.CheckDuplicates(list.Find_RecordServerId(1), false);
    ASSERT_TRUE(r);
    // Valid is true although a duplicate code was found, so it must not be read as "no
    // duplicates".
    EXPECT_TRUE(r->Valid);
    EXPECT_FALSE(r->UIDExists);
    EXPECT_TRUE(r->CodeExists);
    EXPECT_EQ(r->ProjectIDs_DuplicateCode, (std::vector<int64_t>{3}));
    EXPECT_FALSE(list.CheckDuplicates(nullptr, true));

    // Takes the record out of the list and hands it to the caller, so the count drops from 3 to 2.
    auto first = list.ExtractFirst();
    EXPECT_EQ(first->RecordServerID, 1);
    EXPECT_EQ(list.Count(), 2);
}

TEST(ProgettoDati, DisplayTextsWithTheClock) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const TDateTime adesso = DateTimeCore::EncodeDateTime(2024, 6, 1, 12, 0, 0, 0);
    // The elapsed time in the texts depends on the current time, so the clock is held at noon; it
    // is set back to 0 at the end for the sake of later tests.
    TClock::SetFixedNow(adesso);
    TProgetto_Dati p;
    p.Codice = u"P1"_s;
    // 5.0 / 1440.0 is five minutes as a fraction of a day, recent enough for the elapsed time to
    // be shown.
    p.ModificatoDTUTC = LocalTimeToUTC(adesso - 5.0 / 1440.0);
    const QString modificato = UTCToLocalDateTimeText(p.ModificatoDTUTC);
    EXPECT_EQ(p.GetDisplayText_perComboBox(), u"Codice: P1  |  Senza nome  |  Modificato: "_s + modificato);
    EXPECT_EQ(p.Get_Progetto_DataDiModifica_ToDisplayText(),
              u"Modificato: "_s + modificato + u" ("_s + TempoTrascorso_ToDisplayText(UTCToLocalTime(p.ModificatoDTUTC)) + u")"_s);
    EXPECT_TRUE(p.Get_Progetto_DataDiModifica_ToDisplayText().contains(u"fa)"_s));
    // No creation date has been set yet, so the whole text is empty, label included.
    EXPECT_TRUE(p.Get_Progetto_DataDiCrazione_ToDisplayText().isEmpty());
    p.RecordCreateDTUTC = LocalTimeToUTC(adesso - 30);  // beyond two days: no elapsed text
    EXPECT_EQ(p.Get_Progetto_DataDiCrazione_ToDisplayText(), u"Creazione: "_s + UTCToLocalDateTimeText(p.RecordCreateDTUTC));
    // A description takes the place of "Senza nome" and of the modified date, and is cut at 40
    // characters: 50 go in, 40 are shown.
    p.Descrizione = QString(50, u'd');
    EXPECT_EQ(p.GetDisplayText_perComboBox(), u"Codice: P1  |  "_s + QString(40, u'd'));
    TClock::SetFixedNow(0);
}

}  // namespace Progetto_Dati_Test_detail
