/*
 * Checks how the TV page settings travel between the model, their JSON text and the file on disk.
 * The writer turns a model into text and the reader turns it back, while the file helper adds the
 * byte order mark, a new write identifier, range checks and a ".bak" copy of a file it cannot
 * fully accept. Tests that touch the disk first create a temporary documents folder, and the paths
 * they use come from the helper. A load reports through its result, the exists flag and the damage
 * text together, so the tests read these as a set. Saving is refused when the model is out of
 * range or a damaged file cannot be copied first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../../Foundation/PathsTestFolder.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "TestSupport.h"
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace Tidora_Cfg_Test_detail {

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// empty bytes does not prove that the file exists.
QByteArray Leggi(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A stored file with every member the screen never edits set, one member's value in a_member.
QByteArray FileCon(const QString& a_members) {
    // a_members comes last, with a comma already before it, so it must hold at least one member
    // and no trailing comma. The colour 4278255360 is 0xFF00FF00, stored as decimal text.
    return (u"{\"calvexa_tv_show_cfg\":{\"create_uid\":\"{C}\",\"enabled\":1,\"beachId\":\"{S1}\","
            u"\"spotCode_fontColor_available\":\"4278255360\","_s +
            a_members + u"}}"_s)
        .toUtf8();
}

TEST(TidoraCfg, JsonRoundTripKeepsEveryFieldAndTheMemberOrder) {
    TTidora_Cfg m;
    m.ImpostaDefaults();
    // The 250 milliseconds show that the written time keeps its fraction of a second.
    m.Create_DateTimeUTC = DateTimeCore::EncodeDateTime(2024, 7, 1, 8, 30, 0, 250);
    m.Calvexa_TVShow_IsEnabled = true;
    // 2.5 with the unit set to hours is what later gives 2.5 * 60 = 150 minutes.
    m.EseguiOgni_Valore = Currency::FromUnitsAndTenThousandths(2, 5000);
    m.EseguiOgni_UdM = TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Ore;
    m.SpiaggiaId = u"{S1}"_s;
    m.PersonalizzaColoreSpiaggia = true;
    m.ColoreSpiaggiaPersonalizzato = 0xFF102030;
    m.MostraDataOraAggiornamento = true;
    // 12.5 has an exact binary form, so the trip through decimal text cannot alter it.
    m.CodicePostoSpiaggia_FontSize = 12.5f;
    m.CodicePostoSpiaggia_Color_Available = 0xFFFFFFFF;
    m.Spiaggia_MarginTop = 5;
    TTidora_Cfg_JSONWriter w;
    const QString text = w.Obj_to_String(&m);
    ASSERT_TRUE(text.startsWith(u"{\"calvexa_tv_show_cfg\":{\"create_uid\":"_s)) << text;
    EXPECT_TRUE(text.contains(u"\"create_dt_utc\":\"2024-07-01T08:30:00.250Z\""_s)) << text;
    // This model has not been saved, so its last write time is unset and is written as an empty
    // string, not as a date.
    EXPECT_TRUE(text.contains(u"\"lastwrite_dt_utc\":\"\""_s)) << text;
    // Colours are written as unsigned decimal numbers inside quotes: 0xFF102030 is 4279246896.
    EXPECT_TRUE(text.contains(u"\"backgroundColor\":\"4279246896\""_s)) << text;
    EXPECT_TRUE(text.contains(u"\"enabled\":1"_s)) << text;
    TTidora_Cfg_JSONReader r;
    auto back = r.String_to_Obj(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Create_UID, m.Create_UID);
    // The time is a floating-point number of days, so it is compared within half a millisecond,
    // not for equality.
    EXPECT_NEAR(back->Create_DateTimeUTC, m.Create_DateTimeUTC, DateTimeCore::kOneMillisecond / 2);
    EXPECT_TRUE(back->Calvexa_TVShow_IsEnabled);
    EXPECT_EQ(back->EseguiOgni_Valore, m.EseguiOgni_Valore);
    EXPECT_EQ(back->EseguiOgni_UdM, TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Ore);
    EXPECT_EQ(back->EseguiOgni_GetMinuti(), 150);
    EXPECT_EQ(back->SpiaggiaId, u"{S1}"_s);
    EXPECT_TRUE(back->PersonalizzaColoreSpiaggia);
    EXPECT_EQ(back->ColoreSpiaggiaPersonalizzato, 0xFF102030u);
    // The test does not set this flag or the one for the spot codes: both come from
    // ImpostaDefaults, unlike in a cleared model.
    EXPECT_TRUE(back->MostraPosizioneDelMare);
    EXPECT_TRUE(back->MostraDataOraAggiornamento);
    EXPECT_TRUE(back->MostraCodicePostoSpiaggia);
    EXPECT_FLOAT_EQ(back->CodicePostoSpiaggia_FontSize, 12.5f);
    EXPECT_EQ(back->CodicePostoSpiaggia_Color_Available, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(back->Spiaggia_MarginTop, 5);
    // Writing the model read back must give the same text, which also covers the member order and
    // the fields not compared one by one above.
    EXPECT_EQ(w.Obj_to_String(back.get()), text);
}

TEST(TidoraCfg, AFileWithoutTheWrapperReadsTheSame) {
    TTidora_Cfg_JSONReader r;
    // The members stand directly at the root here, with no "calvexa_tv_show_cfg" object around
    // them.
    auto m = r.String_to_Obj(u"{\"beachId\":\"{S2}\",\"enabled\":1,\"shore_visible\":true}"_s);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->SpiaggiaId, u"{S2}"_s);
    EXPECT_TRUE(m->Calvexa_TVShow_IsEnabled);
    EXPECT_TRUE(m->MostraPosizioneDelMare);
    // Text that is not JSON gives a null model, while an empty text gives a cleared one, so
    // callers can tell them apart.
    EXPECT_FALSE(r.String_to_Obj(u"not json"_s));
    // An empty text is a cleared model: the show off, the sea strip and the codes off.
    auto vuoto = r.String_to_Obj(QString());
    ASSERT_TRUE(vuoto);
    EXPECT_FALSE(vuoto->MostraPosizioneDelMare);
    EXPECT_TRUE(vuoto->Create_UID.isEmpty());
}

TEST(TidoraCfg, OnlyOneAndTrueReadAsAFlagSet) {
    // A flag is not read by the usual "non-zero is true" rule: 2 reads as off, and so does a 1 in
    // quotes. None of these values makes the read itself fail.
    const struct {
        const char* Value;
        bool Enabled;
    } cases[] = {{"1", true}, {"true", true}, {"2", false}, {"0", false}, {"false", false}, {"\"1\"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        TTidora_Cfg_JSONReader r;
        auto m = r.String_to_Obj(u"{\"calvexa_tv_show_cfg\":{\"enabled\":%1}}"_s.arg(QString::fromLatin1(c.Value)));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->Calvexa_TVShow_IsEnabled, c.Enabled);
    }
}

TEST(TidoraCfg, SavingWithTheShowDisabledWritesAnEmptyBeachAndNoEnabledMember) {
    TTempDocumentsFolder docs;
    TTidora_Cfg m;
    // The defaults leave the show disabled, and the model is saved like that.
    m.ImpostaDefaults();
    const QString createUid = m.Create_UID;
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(&m));
    const QByteArray bytes = Leggi(TTidora_Cfg_LocalFileHelper::GetFilePathAndName());
    // The file starts with the three bytes of the UTF-8 byte order mark, so a plain comparison
    // with the JSON text would fail.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << bytes.left(8).toHex().toStdString();
    EXPECT_TRUE(bytes.contains("\"beachId\":\"\"")) << bytes.toStdString();
    // A disabled show is expressed by leaving the member out, not by writing 0.
    EXPECT_FALSE(bytes.contains("\"enabled\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"backgroundColor\":\"0\"")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("backgroundColor_useCustom")) << bytes.toStdString();
    bool exists = false;
    auto letto = TTidora_Cfg_LocalFileHelper::LoadFromFile(exists);
    ASSERT_TRUE(exists);
    ASSERT_TRUE(letto);
    // The model was built without a write identifier being set here; saving supplies one. It is
    // kept to compare with the one from the second save.
    const QString firstWrite = letto->LastWrite_UID;
    EXPECT_FALSE(firstWrite.isEmpty());
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(letto.get()));
    auto dopo = TTidora_Cfg_Factory::UploadCfg_ReadCfg();
    ASSERT_TRUE(dopo);
    // A second save keeps the creation identifier and changes the write identifier, so the two
    // tell the same settings from the same version of them.
    EXPECT_EQ(dopo->Create_UID, createUid);
    EXPECT_NE(dopo->LastWrite_UID, firstWrite);
    // The file already exists, so nothing is created and the answer is false.
    EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::CreaFileDefault_SeNonEsiste());
    EXPECT_TRUE(TTidora_Cfg_LocalFileHelper::DeleteFile());
    // Once the file is deleted the factory returns null, not a default model.
    EXPECT_FALSE(TTidora_Cfg_Factory::UploadCfg_ReadCfg());
    EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::SaveToFile(nullptr));
}

TEST(TidoraCfg, IntervalUnitsAndLimits) {
    int32_t lo = 0, hi = 0;
    // An unspecified unit has no limits to give, hence false; the limits of a unit must be used
    // only after a true answer.
    EXPECT_FALSE(TTidora_Cfg_EseguiOgni_Enum_Helper::GetLimits(TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato, lo, hi));
    EXPECT_TRUE(TTidora_Cfg_EseguiOgni_Enum_Helper::GetLimits(TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Minuti, lo, hi));
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 59);
    EXPECT_EQ(TTidora_Cfg_EseguiOgni_Enum_Helper::ToDisplayText(TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Giorni), u"giorni"_s);
    TTidora_Cfg m;
    m.Calvexa_TVShow_IsEnabled = true;
    m.EseguiOgni_Valore = Currency::FromUnitsAndTenThousandths(1, 5000);
    m.EseguiOgni_UdM = TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Giorni;
    // 1.5 days * 1440 minutes = 2160.
    EXPECT_EQ(m.EseguiOgni_GetMinuti(), 2160);
    m.Calvexa_TVShow_IsEnabled = false;
    // The value and unit are still set: turning the show off is enough to make the interval 0.
    EXPECT_EQ(m.EseguiOgni_GetMinuti(), 0);
}

// Each stored number at its limit reads as written; one past it, far past it, below 0 or beyond
// a float reads as its default: the file is told by member and kept as ".bak", the rest reads.
TEST(TidoraCfg, EveryNumberIsBoundedByItsRangeAndOutsideItIsToldKeptAndDefaulted) {
    TTempDocumentsFolder docs;
    struct TCaso {
        QString Members;
        // True when the value lies in its range and must be read with no damage reported and no
        // backup made.
        bool Tenuto;
        QString Membro;  // the member the damage names
    };
    QList<TCaso> casi;
    // Each member is tried at 0, at its limit and just past it, then far past it, below 0, as
    // 1e39, which is beyond the largest float (about 3.4e38), and as text. For the font size the
    // first three are 0, 200 and 201.
    for (const auto& [nome, limite] : {std::pair{u"spotCode_fontSize"_s, 200},
                                       {u"marginTop"_s, 1000},
                                       {u"marginBottom"_s, 1000},
                                       {u"marginLeft"_s, 1000},
                                       {u"marginRight"_s, 1000}}) {
        const QString m = u"\""_s + nome + u"\":"_s;
        casi << TCaso{m + u"0"_s, true, nome} << TCaso{m + QString::number(limite), true, nome}
             << TCaso{m + QString::number(limite + 1), false, nome} << TCaso{m + u"2000000000"_s, false, nome}
             << TCaso{m + u"-1"_s, false, nome} << TCaso{m + u"1e39"_s, false, nome}
             << TCaso{m + u"\"tanto\""_s, false, nome};
    }
    // Either half of the interval can be at fault, and the damage text must name that half: v for
    // the value, u for the unit.
    const QString v = u"eseguiIntervallo_valore"_s, u = u"eseguiIntervallo_valoreUdM"_s;
    const auto intervallo = [](const QString& a_valore, const QString& a_udm) {
        return u"\"eseguiIntervallo_valore\":"_s + a_valore + u",\"eseguiIntervallo_valoreUdM\":"_s + a_udm;
    };
    // The range of the value depends on the unit: unit 1 takes 5 to 59, unit 2 up to 96 and unit 3
    // up to 30, while 0 goes with unit 0. So 60 fails with unit 1 though 96 passes with unit 2. A
    // unit of 4, -1, 2000000000 or 1.5 is itself the fault, and the 10 beside it is not blamed.
    // The colour's limit is 4294967295, the largest 32-bit number.
    casi << TCaso{intervallo(u"0"_s, u"0"_s), true, v} << TCaso{intervallo(u"5"_s, u"1"_s), true, v}
         << TCaso{intervallo(u"59"_s, u"1"_s), true, v} << TCaso{intervallo(u"4"_s, u"1"_s), false, v}
         << TCaso{intervallo(u"60"_s, u"1"_s), false, v} << TCaso{intervallo(u"96"_s, u"2"_s), true, v}
         << TCaso{intervallo(u"97"_s, u"2"_s), false, v} << TCaso{intervallo(u"30"_s, u"3"_s), true, v}
         << TCaso{intervallo(u"31"_s, u"3"_s), false, v} << TCaso{intervallo(u"2000000000"_s, u"3"_s), false, v}
         << TCaso{intervallo(u"-1"_s, u"3"_s), false, v} << TCaso{intervallo(u"1e39"_s, u"3"_s), false, v}
         << TCaso{intervallo(u"10"_s, u"4"_s), false, u} << TCaso{intervallo(u"10"_s, u"-1"_s), false, u}
         << TCaso{intervallo(u"10"_s, u"2000000000"_s), false, u} << TCaso{intervallo(u"10"_s, u"1.5"_s), false, u}
         << TCaso{u"\"backgroundColor\":\"4294967295\""_s, true, u"backgroundColor"_s}
         << TCaso{u"\"backgroundColor\":\"4294967296\""_s, false, u"backgroundColor"_s}
         << TCaso{u"\"backgroundColor\":\"-1\""_s, false, u"backgroundColor"_s};
    const QString path = TTidora_Cfg_LocalFileHelper::GetFilePathAndName();
    const QString bak = TTidora_Cfg_LocalFileHelper::GetBackupFilePathAndName();
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Members.toStdString());
        // A backup left by the previous case would make the checks below pass or fail for the
        // wrong reason.
        QFile::remove(bak);
        const QByteArray bytes = FileCon(c.Members);
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, bytes));
        bool exists = false;
        QString danno;
        const auto m = TTidora_Cfg_LocalFileHelper::LoadFromFile(exists, danno);
        ASSERT_TRUE(m);
        // The beach and the colour come from the fixed part of the file: one bad member must not
        // cost the others.
        EXPECT_EQ(m->SpiaggiaId, u"{S1}"_s);
        EXPECT_EQ(m->CodicePostoSpiaggia_Color_Available, 4278255360u);
        EXPECT_NO_THROW((void)m->EseguiOgni_GetMinuti());
        // Whatever the file held, the loaded model is within its limits, so these limits cannot
        // stop it from being saved again.
        EXPECT_TRUE(m->ValoriFuoriLimite().isEmpty()) << m->ValoriFuoriLimite().toStdString();
        if (c.Tenuto) {
            EXPECT_TRUE(danno.isEmpty()) << danno.toStdString();
            EXPECT_FALSE(QFile::exists(bak));
            // The checks after this point concern damage, which an accepted value must not
            // produce.
            continue;
        }
        EXPECT_TRUE(danno.contains(path)) << danno.toStdString();
        EXPECT_TRUE(danno.contains(u"\""_s + c.Membro + u"\": valore "_s)) << danno.toStdString();
        EXPECT_TRUE(danno.contains(u"Il file è stato conservato come \""_s + bak + u"\"."_s)) << danno.toStdString();
        // The copy is made by the load itself, before any save, and holds the original bytes.
        EXPECT_EQ(Leggi(bak), bytes);
        // The default in its place: 0, and the interval as a pair.
        EXPECT_EQ(m->CodicePostoSpiaggia_FontSize, 0.0f);
        // One sum is enough: the margins were found within 0 to 1000 above, so they cannot cancel
        // out and a total of 0 means four zeros.
        EXPECT_EQ(m->Spiaggia_MarginTop + m->Spiaggia_MarginBottom + m->Spiaggia_MarginLeft + m->Spiaggia_MarginRight,
                  0.0f);
        EXPECT_EQ(m->ColoreSpiaggiaPersonalizzato, 0u);
        if (c.Membro == v || c.Membro == u) {
            // A unit without its value would have no meaning, so a fault in one resets both: a
            // value of 60 with unit 1 leaves neither the 60 nor the 1.
            EXPECT_EQ(m->EseguiOgni_UdM, TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato);
            EXPECT_EQ(m->EseguiOgni_Valore, Currency());
        }
    }
}

// The writer refuses what its reader would: nothing is written.
TEST(TidoraCfg, AModelOutOfRangeIsNeverWritten) {
    TTempDocumentsFolder docs;
    TTidora_Cfg m;
    m.ImpostaDefaults();
    // A float holds 2000000000 exactly, so the message can be compared digit by digit.
    m.Spiaggia_MarginRight = 2000000000.0f;
    QString errore;
    EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::SaveToFile(&m, errore));
    EXPECT_TRUE(errore.contains(u"\"marginRight\": valore 2000000000 fuori dai limiti (da 0 a 1000)."_s))
        << errore.toStdString();
    // The first fault is removed so that the second refusal can come from the unit alone.
    m.Spiaggia_MarginRight = 0;
    m.EseguiOgni_UdM = TTidora_Cfg_EseguiOgni_Enum(4);
    EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::SaveToFile(&m, errore));
    EXPECT_TRUE(errore.contains(u"\"eseguiIntervallo_valoreUdM\""_s)) << errore.toStdString();
    // The writer on its own refuses too, by returning an empty text, so the check does not depend
    // on going through the file helper.
    EXPECT_TRUE(TTidora_Cfg_JSONWriter().Obj_to_String(&m).isEmpty());
    // Neither refused save left a file behind, not even an empty one.
    EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::FileExists());
}

// A file that does not read (an empty one too) is told with its name and why, kept as ".bak" with
// its bytes, and replaced by a save only once that copy exists.
TEST(TidoraCfg, ADamagedFileIsToldKeptAndReplacedOnlyAfterItsCopy) {
    TTempDocumentsFolder docs;
    const QString path = TTidora_Cfg_LocalFileHelper::GetFilePathAndName();
    const QString bak = TTidora_Cfg_LocalFileHelper::GetBackupFilePathAndName();
    // Six contents that do not load, with the reason expected for each. A lone byte order mark
    // with blanks, an empty object and null count as empty, just like a file of no bytes.
    const struct {
        QByteArray Bytes;
        QString Motivo;
    } casi[] = {{"{\"calvexa_tv_show_cfg\":{\"enabled\":1,\"beachId\":\"{S", u"il testo non è JSON valido"_s},
                {"[1,2]", u"il contenuto è un elenco, non un oggetto"_s},
                // A write that did not end: read as the empty text is, the TV page would go off unsaid.
                {"", u"il file è vuoto"_s},
                {"\xEF\xBB\xBF \r\n", u"il file è vuoto"_s},
                {"{}", u"il file è vuoto"_s},
                {"null", u"il file è vuoto"_s}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Bytes.toStdString());
        QFile::remove(bak);
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, c.Bytes));
        bool exists = false;
        QString danno;
        // A null model with exists set to true means damaged; a file that is not there is told
        // apart by the flag.
        EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::LoadFromFile(exists, danno));
        EXPECT_TRUE(exists);
        EXPECT_TRUE(danno.startsWith(u"Le impostazioni della pagina TV \""_s + path +
                                     u"\" non possono essere lette: "_s + c.Motivo))
            << danno.toStdString();
        EXPECT_EQ(Leggi(bak), c.Bytes);

        // A copy that cannot be kept (a folder in its place) stops the save: the file stays.
        QFile::remove(bak);
        // A folder with the backup's name is an obstacle that does not depend on the user's
        // permissions.
        ASSERT_TRUE(QDir().mkpath(bak));
        TTidora_Cfg m;
        m.ImpostaDefaults();
        QString errore;
        EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::SaveToFile(&m, errore));
        EXPECT_TRUE(errore.contains(u"Non è stato possibile conservarne una copia come \""_s + bak))
            << errore.toStdString();
        EXPECT_EQ(Leggi(path), c.Bytes);
        // The folder must go before the retry, which needs the name for its copy, and
        // QFile::remove in the next case would not delete a folder.
        ASSERT_TRUE(QDir(bak).removeRecursively());

        // The same model now saves. The backup made by the load was removed above, so the copy
        // compared next was made by this save.
        ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(&m, errore)) << errore.toStdString();
        EXPECT_EQ(Leggi(bak), c.Bytes);
        EXPECT_TRUE(TTidora_Cfg_LocalFileHelper::LoadFromFile(exists, danno));
        // danno still held the text of the failed load, so a good load must empty it.
        EXPECT_TRUE(danno.isEmpty()) << danno.toStdString();
    }
}

}  // namespace Tidora_Cfg_Test_detail
