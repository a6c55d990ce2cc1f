/*
 * Exercises a company catalogue in memory, in its JSON file and in the text form of the same JSON.
 * The fixture gives each test its own temporary documents folder, and one path helper names the
 * file, so the file that a test places is the one the repository loads. The start-up tests cover a
 * missing file, a file without companies and unreadable content. Later tests call the reader, the
 * writer and the lists directly to pin conversions, refusals and null arguments. Several
 * expectations compare whole JSON texts, which makes key order and number format part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "../../Foundation/PathsTestFolder.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_JSONReader_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_JSONWriter_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Repository_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TModello_AziendaSoggetto_Factory_Unit.h"

using namespace Qt::StringLiterals;

namespace AziendaSoggetto_Test_detail {

namespace {

class AziendaSoggetto : public testing::Test {
protected:
    // A file that can't be opened gives the same empty array as an empty file. The tests compare
    // the result with non-empty content, so a missing file makes them fail instead of slipping
    // through.
    static QByteArray ReadAll(const QString& a_path) {
        QFile f(a_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString FilePath() { return TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(true); }
    // Ids are new on each run and would defeat a fixed expected text, so each one becomes {ID}.
    // The pattern takes only braced GUIDs with upper-case hex digits. Any other form stays in the
    // text and breaks the comparison, so the id format is checked as well.
    static QString WithIdsMasked(QString a_text) {
        static const QRegularExpression guid(u"\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}"_s);
        return a_text.replace(guid, u"{ID}"_s);
    }

    // GoogleTest builds a new fixture object for each test, so the folder exists before the test
    // body starts and is released after it. The test that expects no file relies on this and does
    // no clean-up of its own.
    TTempDocumentsFolder FDocs;
};

// The complete file for one blank company once its id is masked. Empty texts and empty lists are
// written out, not omitted, and the text has no spaces or line breaks. A key added, renamed or
// moved in the writer has to be changed here too.
const QString kDefaultFile =
    u"{\"aziende\":[{\"id\":\"{ID}\",\"aziendaTipo\":\"\",\"aziendaTipo_Descrizione\":\"\",\"ragioneSociale\":\"\","
    u"\"ragioneSocialeR2\":\"\",\"ragioneSocialeR3\":\"\",\"codiceFiscale\":\"\",\"partitaIVA\":\"\","
    u"\"partitaIVAEU\":\"\",\"idenPub\":{\"nomeB\":\"\",\"motto\":\"\",\"nomeR1\":\"\",\"nomeR2\":\"\",\"nomeR3\":\"\","
    u"\"indR1\":\"\",\"indR2\":\"\",\"indR3\":\"\",\"posGeo\":[],\"immagini\":[],\"recapiti\":[]},\"posGeo\":[],"
    u"\"immagini\":[],\"indirizzi\":[],\"recapiti\":[]}]}"_s;

}  // namespace

TEST_F(AziendaSoggetto, WithoutAFileTheStartUpWritesOneEmptyCompany) {
    // Starts as true so that the check for false proves the call really sets the flag.
    bool unreadable = true;
    const auto model = TModello_AziendaSoggetto_Repository::CaricaPerAvvio(&unreadable);
    EXPECT_FALSE(unreadable);
    ASSERT_TRUE(model->GetAziendaCorrente());
    // A GUID in braces has 32 hex digits, 4 hyphens and 2 braces, which makes 38 characters.
    EXPECT_EQ(model->GetAziendaCorrente()->Id().size(), 38);
    EXPECT_EQ(WithIdsMasked(QString::fromUtf8(ReadAll(FilePath()))), kDefaultFile);
}

TEST_F(AziendaSoggetto, AFileWithoutCompaniesIsReplacedByTheDefaults) {
    // This is valid JSON with the expected key, so it counts as readable. Only the empty list
    // leads to the defaults, and in that case the file on disk is rewritten.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(FilePath(), "{\"aziende\":[]}"));
    bool unreadable = true;
    const auto model = TModello_AziendaSoggetto_Repository::CaricaPerAvvio(&unreadable);
    EXPECT_FALSE(unreadable);
    EXPECT_EQ(model->Aziende()->Count(), 1);
    EXPECT_EQ(WithIdsMasked(QString::fromUtf8(ReadAll(FilePath()))), kDefaultFile);
}

TEST_F(AziendaSoggetto, AFileThatCannotBeReadIsNeverOverwritten) {
    // Three ways to be unreadable: JSON that breaks off, an object without the "aziende" key, and
    // a top-level array where an object is expected. ReadAll answers null for each of them, and
    // the start-up then reports the file as unreadable.
    const QByteArray contents[] = {"{\"aziende\": [ {\"id\": ", "{\"companies\":[]}", "[1,2]"};
    for (const QByteArray& content : contents) {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(FilePath(), content));
        EXPECT_EQ(TModello_AziendaSoggetto_Repository::ReadAll(), nullptr) << content.constData();
        // The opposite start value to the tests above, because here the call must turn the flag to
        // true.
        bool unreadable = false;
        QString message;
        const auto model = TModello_AziendaSoggetto_Repository::CaricaPerAvvio(&unreadable, &message);
        EXPECT_TRUE(unreadable) << content.constData();
        EXPECT_TRUE(message.contains(FilePath()));
        EXPECT_EQ(model->Aziende()->Count(), 1);  // the defaults, in memory only
        // The user's data may still be recoverable by hand, so the bytes on disk have to be the
        // same as before the start-up.
        EXPECT_EQ(ReadAll(FilePath()), content);
    }
}

// Fills the fields with distinct values, writes the model, reads it back and compares. Distinct
// values matter: if two fields were swapped in the reader or the writer, equal texts would hide
// it. The accented letters and the « » quotes also show that the text survives the trip through
// UTF-8.
TEST_F(AziendaSoggetto, ARichCompanySurvivesTheFileUnchanged) {
    TAziendeSoggetto model;
    auto az = std::make_unique<TAzienda>();
    az->SetId(u"{A0000000-0000-0000-0000-000000000001}"_s);
    az->SetAziendaTipo(u"SRL"_s);
    az->SetAziendaTipo_Descrizione(u"Società a r.l."_s);
    az->SetRagioneSociale(u"Bagno Sole"_s);
    az->SetRagioneSocialeR2(u"di Rossi"_s);
    az->SetRagioneSocialeR3(u"& C."_s);
    az->SetCodiceFiscale(u"RSSMRA"_s);
    az->SetPartitaIVA(u"01234567890"_s);
    az->SetPartitaIVA_EU(u"IT01234567890"_s);
    TAziendaIndentificazionePubblica* pub = az->IdentificazionePubblica();
    pub->SetNomeBreve(u"Sole"_s);
    pub->SetMotto(u"«Il mare»"_s);
    pub->SetNomeRiga1(u"N1"_s);
    pub->SetNomeRiga2(u"N2"_s);
    pub->SetNomeRiga3(u"N3"_s);
    pub->SetIndirizzoRiga1(u"I1"_s);
    pub->SetIndirizzoRiga2(u"I2"_s);
    pub->SetIndirizzoRiga3(u"I3"_s);
    ASSERT_TRUE(pub->Immagini()->SetFilePathAndName(u"[Documents]/logo.png"_s));
    ASSERT_TRUE(pub->Recapiti()->SetValue_PerTipo(TRecapitoTipo_Enum::rtSitoWeb, u"https://sole.it"_s));
    auto pos = std::make_unique<TPosizioneGeograficaItem>();
    pos->SetId(u"P1"_s);
    pos->SetPosizioneOrdinale(2);
    pos->SetDescrizione(u"Ingresso"_s);
    // 44.0625 is 44 + 1/16 and 12.5 is 12 + 1/2, so both are exact in binary. That allows the
    // exact text check and the exact comparison of doubles further down.
    pos->SetLatitudine(44.0625);
    pos->SetLongitudine(12.5);
    (void)pub->Posizioni()->Add(std::move(pos));
    auto addr = std::make_unique<TIndirizzo>();
    addr->SetId(u"I"_s);
    addr->SetPosizioneOrdinale(1);
    addr->SetTipo(TIndirizzoTipo_Enum::itSedeLegale);
    addr->SetTipoCustom(u"c"_s);
    addr->SetIndirizzoPrincipale(true);
    addr->SetDescrizione(u"d"_s);
    addr->SetRiga1(u"Via Roma 1"_s);
    addr->SetRiga2(u"r2"_s);
    addr->SetRiga3(u"r3"_s);
    addr->SetApt_Suite(u"int. 4"_s);
    addr->SetCitta(u"Rimini"_s);
    addr->SetCAP(u"47921"_s);
    addr->SetProvincia(u"RN"_s);
    addr->SetStato(u"Emilia"_s);
    addr->SetStato_CAP(u"ER"_s);
    addr->SetNazione(u"Italia"_s);
    (void)az->Indirizzi()->Add(std::move(addr));
    ASSERT_TRUE(az->Recapiti()->SetValue_PerTipo(TRecapitoTipo_Enum::rtTelefono, u"0541 1"_s));
    // The kind is given as a bare number here, to show that the value 2 and its text come back
    // from the file under the same kind.
    ASSERT_TRUE(az->Recapiti()->SetValue_PerTipo(TRecapitoTipo_Enum(2), u"carried"_s));
    // ToArray gives pointers to the stored items, not copies, so the setters below change the
    // contact that will be written. The list keeps the ownership.
    TRecapitoItem* contact = az->Recapiti()->ToArray(TRecapitoTipo_Enum::rtTelefono)[0];
    contact->SetTipoCustom(u"tc"_s);
    contact->SetInvito(u"Chiamaci"_s);
    contact->SetDescrizione(u"Ufficio"_s);
    auto img = std::make_unique<TImmagine>();
    img->SetId(u"IMG"_s);
    img->SetPercorsoENome(u"[BUNDLE]/x.png"_s);
    img->SetLatitudine(-1.5);
    (void)az->Immagini()->Add(std::move(img));
    (void)model.Aziende()->Add(std::move(az));
    (void)model.Aziende()->Add(model.Aziende()->CreateModel());

    ASSERT_TRUE(TModello_AziendaSoggetto_Repository::WriteAll(&model));
    const QByteArray bytes = ReadAll(FilePath());
    // These three bytes are the UTF-8 byte order mark, which the file must not begin with.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("\"fPrinc\":1,\"desc\""));  // no "fMostra" for a false flag
    EXPECT_TRUE(bytes.contains("\"lat\":44.0625,\"long\":12.5"));

    const auto read = TModello_AziendaSoggetto_Repository::ReadAll();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Aziende()->Count(), 2);
    // Two companies were added, and the current one after reading is the first, as its id shows.
    const TAzienda* r = read->GetAziendaCorrente();
    EXPECT_EQ(r->Id(), u"{A0000000-0000-0000-0000-000000000001}"_s);
    EXPECT_EQ(r->AziendaTipo_Descrizione(), u"Società a r.l."_s);
    EXPECT_EQ(r->RagioneSocialeR3(), u"& C."_s);
    EXPECT_EQ(r->PartitaIVA_EU(), u"IT01234567890"_s);
    EXPECT_EQ(r->IdentificazionePubblica()->Motto(), u"«Il mare»"_s);
    EXPECT_EQ(r->IdentificazionePubblica()->IndirizzoRiga3(), u"I3"_s);
    EXPECT_EQ(r->IdentificazionePubblica()->Immagini()->GetFilePathAndName(), u"[Documents]/logo.png"_s);
    EXPECT_EQ(r->IdentificazionePubblica()->Recapiti()->GetValue_PerTipo(TRecapitoTipo_Enum::rtSitoWeb),
              u"https://sole.it"_s);
    const TPosizioneGeograficaItem* p = r->IdentificazionePubblica()->Posizioni()->ToArray()[0];
    EXPECT_EQ(p->Id(), u"P1"_s);
    EXPECT_EQ(p->PosizioneOrdinale(), 2);
    EXPECT_EQ(p->Descrizione(), u"Ingresso"_s);
    EXPECT_EQ(p->Latitudine(), 44.0625);
    EXPECT_EQ(p->Longitudine(), 12.5);
    const TIndirizzo* a = r->Indirizzi()->ToArray()[0];
    EXPECT_EQ(a->Tipo(), TIndirizzoTipo_Enum::itSedeLegale);
    EXPECT_TRUE(a->IndirizzoPrincipale());
    EXPECT_FALSE(a->IndirizzoDaMostrareNeiDocumenti());
    EXPECT_EQ(a->Apt_Suite(), u"int. 4"_s);
    EXPECT_EQ(a->CAP(), u"47921"_s);
    EXPECT_EQ(a->Stato_CAP(), u"ER"_s);
    EXPECT_EQ(a->Nazione(), u"Italia"_s);
    const TRecapitoItem* c = r->Recapiti()->ToArray(TRecapitoTipo_Enum::rtTelefono)[0];
    EXPECT_EQ(c->Recapito(), u"0541 1"_s);
    EXPECT_EQ(c->TipoCustom(), u"tc"_s);
    EXPECT_EQ(c->Invito(), u"Chiamaci"_s);
    EXPECT_EQ(c->Descrizione(), u"Ufficio"_s);
    EXPECT_EQ(r->Recapiti()->GetValue_PerTipo(TRecapitoTipo_Enum(2)), u"carried"_s);
    EXPECT_EQ(r->Immagini()->ToArray()[0]->Latitudine(), -1.5);
    // The text form gives the same document.
    EXPECT_EQ(TModelloAziendaSoggetto_JsonWriter::WriteToString(read.get()).toUtf8(), bytes);
    // Reading the text and writing it again must give the same bytes. This also covers the fields
    // that have no expectation of their own above, as long as the writer puts them out.
    const auto fromText = TModelloAziendaSoggetto_JsonReader::ReadFromString(QString::fromUtf8(bytes));
    ASSERT_TRUE(fromText);
    EXPECT_EQ(TModelloAziendaSoggetto_JsonWriter::WriteToString(fromText.get()).toUtf8(), bytes);
}

// SetValue_PerTipo depends on how many contacts of the kind exist: with none it adds one with a
// new id, with one it overwrites the value, and with two it refuses and returns false, since it
// could not tell which one is meant.
TEST_F(AziendaSoggetto, ContactsOfOneKindAreSetWhileThereIsAtMostOne) {
    TRecapiti contacts;
    EXPECT_TRUE(contacts.SetValue_PerTipo(TRecapitoTipo_Enum::rtTelefono, u"111"_s));
    ASSERT_EQ(contacts.Count(), 1);
    const TRecapitoItem* first = contacts.ToArray(TRecapitoTipo_Enum::rtTelefono)[0];
    EXPECT_EQ(first->Id().size(), 38);
    EXPECT_EQ(first->Tipo(), TRecapitoTipo_Enum::rtTelefono);
    EXPECT_TRUE(contacts.SetValue_PerTipo(TRecapitoTipo_Enum::rtTelefono, u"222"_s));
    EXPECT_EQ(contacts.Count(), 1);
    EXPECT_EQ(contacts.GetValue_PerTipo(TRecapitoTipo_Enum::rtTelefono), u"222"_s);

    auto second = std::make_unique<TRecapitoItem>();
    second->SetTipo(TRecapitoTipo_Enum::rtTelefono);
    second->SetRecapito(u"333"_s);
    (void)contacts.Add(std::move(second));
    // The refusal leaves both contacts as they were: the first still holds 222 and the second 333.
    // GetValue_PerTipo goes on answering with the first.
    EXPECT_FALSE(contacts.SetValue_PerTipo(TRecapitoTipo_Enum::rtTelefono, u"444"_s));
    EXPECT_EQ(contacts.GetValue_PerTipo(TRecapitoTipo_Enum::rtTelefono), u"222"_s);
    EXPECT_EQ(contacts.ToArray(TRecapitoTipo_Enum::rtTelefono)[1]->Recapito(), u"333"_s);

    EXPECT_TRUE(contacts.GetValue_PerTipo(TRecapitoTipo_Enum::rtEMail).isEmpty());
    EXPECT_TRUE(contacts.SetValue_PerTipo(TRecapitoTipo_Enum::rtEMail, u"a@b.it"_s));
    // rtNonSpecificato works as a wildcard when counting and listing: two telephone contacts and
    // one e-mail give 3. It is not a search for contacts whose kind is unspecified.
    EXPECT_EQ(contacts.Count_PerTipo(TRecapitoTipo_Enum::rtNonSpecificato), 3);
    EXPECT_EQ(contacts.ToArray(TRecapitoTipo_Enum::rtNonSpecificato).size(), 3);
    EXPECT_EQ(contacts.Count_PerTipo(TRecapitoTipo_Enum::rtTelefono), 2);
    EXPECT_EQ(contacts.Count_PerTipo(TRecapitoTipo_Enum::rtSocial1), 0);
}

// Follows the same rule as the contacts, but without kinds: no picture means one is created, one
// picture gets the new path, and a second picture makes the setter return false and change
// nothing.
TEST_F(AziendaSoggetto, ThePicturePathIsSetOnlyWhileThereIsAtMostOnePicture) {
    TImmagini pictures;
    EXPECT_TRUE(pictures.GetFilePathAndName().isEmpty());
    EXPECT_TRUE(pictures.SetFilePathAndName(u"a.png"_s));
    ASSERT_EQ(pictures.Count(), 1);
    EXPECT_EQ(pictures.ToArray()[0]->Id().size(), 38);
    EXPECT_TRUE(pictures.SetFilePathAndName(u"b.png"_s));
    EXPECT_EQ(pictures.Count(), 1);
    EXPECT_EQ(pictures.GetFilePathAndName(), u"b.png"_s);
    (void)pictures.Add(pictures.CreateModel());
    EXPECT_FALSE(pictures.SetFilePathAndName(u"c.png"_s));
    EXPECT_EQ(pictures.GetFilePathAndName(), u"b.png"_s);
}

// A coordinate of exactly 0 counts as not set, so a point lying on the equator or on the zero
// meridian is treated as not valid. Each case is checked on a single item and then again through
// the count made by the list.
TEST_F(AziendaSoggetto, APositionIsValidWhenBothCoordinatesAreSet) {
    struct Case {
        double lat;
        double lon;
        bool valid;
    };
    // The last row shows that NaN counts as set: it differs from 0, and no range or number check
    // turns it down.
    const Case cases[] = {{0, 12.5, false},
                          {44.1, 0, false},
                          {0, 0, false},
                          {44.1, 12.5, true},
                          {std::numeric_limits<double>::quiet_NaN(), 1, true}};
    TPosizioniGeografiche list;
    for (const Case& c : cases) {
        TPosizioneGeograficaItem p;
        p.SetLatitudine(c.lat);
        p.SetLongitudine(c.lon);
        EXPECT_EQ(p.PosizioneValida(), c.valid) << c.lat << " " << c.lon;
        auto item = std::make_unique<TPosizioneGeograficaItem>();
        item->SetLatitudine(c.lat);
        item->SetLongitudine(c.lon);
        (void)list.Add(std::move(item));
    }
    // The two valid rows are 44.1 with 12.5 and NaN with 1.
    EXPECT_EQ(list.DeterminaNumeroDiPosizioniGeograficheValide(), 2);
    EXPECT_TRUE(list.CreateModel() != nullptr);
    // A position from CreateModel has no id, unlike contacts and pictures created by their
    // setters, which get one of 38 characters. Whoever adds such a position has to set the id if
    // it needs one. The temporary owner lives until the end of this statement, so the pointer is
    // still valid when Id is called.
    EXPECT_TRUE(static_cast<TPosizioneGeograficaItem*>(list.CreateModel().get())->Id().isEmpty());
}

// One bad element costs only itself. Of the three contacts, "b" is dropped because "abc" is not a
// number, while "a" and "c" are kept in their order.
TEST_F(AziendaSoggetto, AnElementThatCannotBeConvertedIsLeftOutWithAMessage) {
    TModelloAziendaSoggetto_JsonReader reader;
    TRecapiti contacts;
    const auto ja = TJSONValue::ParseJSONValue(
        u"[{\"id\":\"a\",\"posOrd\":1,\"tipo\":1,\"valore\":\"1\"},{\"id\":\"b\",\"posOrd\":\"abc\",\"tipo\":1},"
        u"{\"id\":\"c\",\"posOrd\":\"3\",\"tipo\":260,\"valore\":null}]"_s);
    ASSERT_TRUE(ja);
    // The result is true even though an element was left out, so a caller that wants to know about
    // losses has to look at Messages.
    EXPECT_TRUE(reader.ReadRecapito_List(ja->AsArray(), &contacts));
    ASSERT_EQ(contacts.Count(), 2);
    const QList<TRecapitoItem*> items = contacts.ToArray(TRecapitoTipo_Enum::rtNonSpecificato);
    EXPECT_EQ(items[0]->Id(), u"a"_s);
    EXPECT_EQ(items[1]->Id(), u"c"_s);
    // A number given as text is accepted: "3" becomes 3.
    EXPECT_EQ(items[1]->PosizioneOrdinale(), 3);
    EXPECT_EQ(items[1]->Tipo(), TRecapitoTipo_Enum::rtEMail);  // the low byte of 260
    // A JSON null is read as the four-letter text, not as an empty one.
    EXPECT_EQ(items[1]->Recapito(), u"null"_s);
    ASSERT_EQ(reader.Messages().size(), 1);
    EXPECT_TRUE(reader.Messages()[0].startsWith(u"[TModelloAziendaSoggetto_JsonReader].ReadRecapito() ERR! "_s))
        << reader.Messages()[0].toStdString();
}

// Only true and the number 1 switch a flag on. The number 2 and the text "1" leave it off without
// an error, and the address is still read. The writer uses 1 whichever form was read.
TEST_F(AziendaSoggetto, AddressFlagsReadAsTrueOrOneAndAreWrittenAsOne) {
    const auto model = TModelloAziendaSoggetto_JsonReader::ReadFromString(
        u"{\"aziende\":[{\"id\":\"x\",\"indirizzi\":[{\"id\":\"i\",\"fPrinc\":true,\"fMostra\":1},"
        u"{\"id\":\"j\",\"fPrinc\":2,\"fMostra\":\"1\"}],\"posGeo\":{\"not\":\"an array\"}}]}"_s);
    ASSERT_TRUE(model);
    const QList<TIndirizzo*> items = model->GetAziendaCorrente()->Indirizzi()->ToArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0]->IndirizzoPrincipale());
    EXPECT_TRUE(items[0]->IndirizzoDaMostrareNeiDocumenti());
    EXPECT_FALSE(items[1]->IndirizzoPrincipale());
    EXPECT_FALSE(items[1]->IndirizzoDaMostrareNeiDocumenti());
    // The input has an object where this list expects an array. It is passed over, and the rest of
    // the company is still loaded.
    EXPECT_EQ(model->GetAziendaCorrente()->PosizioniGeografiche()->Count(), 0);
    const QString text = TModelloAziendaSoggetto_JsonWriter::WriteToString(model.get());
    EXPECT_TRUE(text.contains(u"\"fPrinc\":1,\"fMostra\":1,"_s)) << text.toStdString();
}

TEST_F(AziendaSoggetto, ZeroCoordinatesAndEmptyTextsAreWritten) {
    TModelloAziendaSoggetto_JsonWriter writer;
    TPosizioneGeograficaItem p;
    const auto jo = writer.Write_PosizioneGeografica(nullptr, &p);
    ASSERT_TRUE(jo);
    // Zero coordinates are written as 0.0, with a decimal part, while the ordinal position is a
    // plain 0. Nothing is skipped for being zero or empty, unlike the address flags, which are
    // left out when false.
    EXPECT_EQ(jo->ToJSON(), u"{\"id\":\"\",\"posOrd\":0,\"desc\":\"\",\"lat\":0.0,\"long\":0.0}"_s);
    EXPECT_EQ(jo->GetValue(u"lat"_s)->AsNumber()->AsDouble(), 0.0);
    // A null item or a null list gives a null result, not an empty JSON value.
    EXPECT_EQ(writer.Write_PosizioneGeografica(nullptr, nullptr), nullptr);
    EXPECT_EQ(writer.Write_PosizioneGeografica_List(nullptr), nullptr);
}

TEST_F(AziendaSoggetto, CompanyItemsCannotBeCopiedForAdding) {
    const TPosizioneGeograficaItem pos;
    const TImmagine img;
    const TRecapitoItem rec;
    const TAzienda az;
    const TIndirizzo ind;
    // The table keeps plain pointers to the objects above, which therefore have to outlive the
    // loop.
    const std::pair<const TModel_Base*, QString> cases[] = {
        {&pos, u"TPosizioneGeograficaItem.CreaCopiaPerAggiungi"_s},
        {&img, u"TImmagine.CreaCopiaPerAggiungi"_s},
        {&rec, u"TRecapitoItem.CreaCopiaPerAggiungi"_s},
        {&az, u"TAzienda.CreaCopiaPerAggiungi"_s},
        {&ind, u"Error Message"_s},
    };
    for (const auto& [model, text] : cases) {
        try {
            (void)model->CreaCopiaPerAggiungi(nullptr, model);
            // Reached only if nothing was thrown. ADD_FAILURE records the failure and lets the
            // loop go on to the remaining types, where FAIL would end the test.
            ADD_FAILURE() << text.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), text);
        }
    }
}

TEST_F(AziendaSoggetto, TheMapSnapshotIsCopiedInAndOut) {
    TPosizioniGeografiche list;
    QImage out;
    EXPECT_FALSE(list.SnapshotBitmap_Exists());
    EXPECT_FALSE(list.SnapshotBitmap_CopyTo(&out));
    QImage source(4, 3, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::blue);
    list.SnapshotBitmap_CopyFrom(&source);
    EXPECT_TRUE(list.SnapshotBitmap_Exists());
    // A null target is refused with false, even though a snapshot exists.
    EXPECT_FALSE(list.SnapshotBitmap_CopyTo(nullptr));
    ASSERT_TRUE(list.SnapshotBitmap_CopyTo(&out));
    EXPECT_EQ(out.size(), QSize(4, 3));
    // Column 2 of 4 and row 2 of 3 lie inside the picture. Opaque blue is the same colour with or
    // without premultiplied alpha, so the pixel can be compared directly.
    EXPECT_EQ(out.pixel(2, 2), QColor(Qt::blue).rgba());
    // Passing null is the way to remove the stored snapshot.
    list.SnapshotBitmap_CopyFrom(nullptr);
    EXPECT_FALSE(list.SnapshotBitmap_Exists());
}

TEST_F(AziendaSoggetto, ClearingThePublicIdentityEmptiesItsTextsAndLists) {
    TAziendaIndentificazionePubblica pub;
    pub.SetNomeBreve(u"n"_s);
    pub.SetIndirizzoRiga2(u"i"_s);
    (void)pub.Immagini()->SetFilePathAndName(u"x"_s);
    (void)pub.Recapiti()->SetValue_PerTipo(TRecapitoTipo_Enum::rtEMail, u"e"_s);
    (void)pub.Posizioni()->Add(pub.Posizioni()->CreateModel());
    QImage snap(2, 2, QImage::Format_ARGB32_Premultiplied);
    snap.fill(Qt::green);
    pub.Posizioni()->SnapshotBitmap_CopyFrom(&snap);
    pub.Clear();
    EXPECT_TRUE(pub.NomeBreve().isEmpty());
    EXPECT_TRUE(pub.IndirizzoRiga2().isEmpty());
    EXPECT_EQ(pub.Immagini()->Count() + pub.Recapiti()->Count() + pub.Posizioni()->Count(), 0);
    // Clear empties the positions but leaves the map snapshot in place. Code that needs it gone
    // has to call SnapshotBitmap_CopyFrom with null as well.
    EXPECT_TRUE(pub.Posizioni()->SnapshotBitmap_Exists());
}

// Two kinds of failure are told apart: an empty path or a null model makes the save return false,
// while a write that fails on disk throws an Exception. Callers have to deal with both.
TEST_F(AziendaSoggetto, SavingNeedsAPathAndAModel) {
    TAziendeSoggetto model;
    EXPECT_FALSE(TModelloAziendaSoggetto_JsonWriter::SaveFile_AziendeSoggetto(QString(), &model));
    EXPECT_FALSE(TModelloAziendaSoggetto_JsonWriter::SaveFile_AziendeSoggetto(FilePath(), nullptr));
    EXPECT_TRUE(TModelloAziendaSoggetto_JsonWriter::WriteToString(nullptr).isEmpty());
    // A model without companies still gives a complete document. Read at start-up, this same text
    // is the one that gets replaced by the defaults.
    EXPECT_EQ(TModelloAziendaSoggetto_JsonWriter::WriteToString(&model), u"{\"aziende\":[]}"_s);
    // A folder where the file should be: the write fails and says so.
    const QString blocked = FDocs.Path() + u"/blocked.json"_s;
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_THROW((void)TModelloAziendaSoggetto_JsonWriter::SaveFile_AziendeSoggetto(blocked, &model), Exception);
}

}  // namespace AziendaSoggetto_Test_detail
