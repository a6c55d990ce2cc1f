/*
 * Follows the complete price list from creation to disk and back: the default built from the
 * project topology, the JSON text, the local file and the in-memory copy. The fixture supplies a
 * one-beach topology and a sample document, and rows definitions are compared through their JSON
 * text. The file tests work on the repository's path, so what lies there decides whether the
 * factory returns a stored document, a default or null. A missing file leads to a default, while a
 * damaged one leads to null plus an outcome object that carries the reason.
 */
#include <gtest/gtest.h>

#include <QString>

#include "Foundation/QBX_JSONValue_Unit.h"
#include "../RootTestSupport.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"
#include "Modelli/Prezzi/TSettoriLogici_JSON_Unit.h"

using namespace Qt::StringLiterals;

namespace TListino_Completo_Test_detail {

using namespace root_test;

namespace {

class ListinoCompleto : public RootTest {
protected:
    // Installs a topology with the single beach {B} and hands over its ownership. It has to run
    // before a default is requested, because the default sectors are built from this topology. A
    // failed ASSERT returns from this helper, not from the calling test.
    static void UnaSpiaggia() {
        auto t = std::make_unique<TTopologia>();
        ASSERT_TRUE(t->Spiagge()->Add(Spiaggia(u"{B}"_s, u"Una"_s)));
        ImpostaTopologiaDelProgetto(std::move(t));
    }
    static std::unique_ptr<TListino_Completo> Esempio() {
        auto l = std::make_unique<TListino_Completo>();
        l->Id = u"{L}"_s;
        l->Anno = u"2024"_s;
        l->Nome = u"Listino è"_s;
        l->ModelloFileLogiche()->Id = u"{SET}"_s;
        (void)l->ModelloFileLogiche()->Add(TDatiDemo_SettoreLogico::CreateDefaultList(u"{B}"_s, u"{S}"_s));
        return l;
    }
    // Renders a rows definition as text, so that two nested lists can be compared with one string
    // equality.
    static QString RowsText(const TSettoreLogico_List_List* a_set) {
        QString text;
        (void)TSettoriLogici_JSONWriter::GetInstance()->ToJSON(a_set, text);
        return text;
    }
};

}  // namespace

TEST_F(ListinoCompleto, WithoutTheFileADefaultDocumentFollowsTheTopology) {
    UnaSpiaggia();
    // Read answers a missing file with null; building a document instead is the job of
    // Read_or_Default.
    EXPECT_EQ(TListinoCompletoFactory::Read(), nullptr);
    const auto a = TListinoCompletoFactory::Read_or_Default();
    const auto b = TListinoCompletoFactory::Read_or_Default();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Two calls give two different ids, so the id is generated for each default and cannot be used
    // to recognise one.
    EXPECT_EQ(a->Id.size(), 38);
    EXPECT_NE(a->Id, b->Id);
    EXPECT_TRUE(a->Anno.isEmpty() && a->Nome.isEmpty() && a->Description.isEmpty());
    // One beach in the topology gives one entry, and its first beach id leads back to {B}.
    ASSERT_EQ(a->ModelloFileLogiche()->Count(), 1);
    EXPECT_EQ(a->ModelloFileLogiche()->ToArray().front()->ElencoDiSpiaggiaId.GetFirst(), u"{B}"_s);
    // The default is not written.
    EXPECT_FALSE(QFileInfo::exists(TListinoCompleto_Repository::GetLocalFilePathAndName()));
}

TEST_F(ListinoCompleto, WrittenAndReadBackMemberByMember) {
    const auto l = Esempio();
    QString text;
    ASSERT_TRUE(TListinoCompleto_JSONWriter::GetInstance()->ToJSON(l.get(), text));
    // No "description" (empty), "rowsDefinition" always.
    EXPECT_EQ(text, u"{\"id\":\"{L}\",\"yearDisplayText\":\"2024\",\"name\":\"Listino \\u00E8\",\"rowsDefinition\":"_s +
                        RowsText(l->ModelloFileLogiche()) + u"}"_s);

    ASSERT_TRUE(TListinoCompleto_Repository::WriteToLocalFile(l.get()));
    // Ties the repository to the path helper: both must name the same file.
    EXPECT_EQ(TListinoCompleto_Repository::GetLocalFilePathAndName(),
              TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(false));
    const auto letto = TListinoCompletoFactory::Read_or_Default();
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(letto->Id, u"{L}"_s);
    EXPECT_EQ(letto->Anno, u"2024"_s);
    EXPECT_EQ(letto->Nome, u"Listino è"_s);
    EXPECT_TRUE(letto->Description.isEmpty());
    EXPECT_EQ(RowsText(letto->ModelloFileLogiche()), RowsText(l->ModelloFileLogiche()));

    // An empty name is dropped on writing, and the reader turns the absent member back into an
    // empty string, so the round trip loses nothing.
    l->Nome.clear();
    ASSERT_TRUE(TListinoCompleto_JSONWriter::GetInstance()->ToJSON(l.get(), text));
    EXPECT_FALSE(text.contains(u"\"name\""_s));
    EXPECT_TRUE(TListinoCompleto_JSONReader::GetInstance()->String_to_Obj(text)->Nome.isEmpty());
}

TEST_F(ListinoCompleto, ADocumentWithoutRowsDefinitionHasAnEmptyOne) {
    // An absent "rowsDefinition" is valid and reads as zero rows, unlike one of the wrong type,
    // which makes the load fail.
    const auto l = TListinoCompleto_JSONReader::GetInstance()->String_to_Obj(u"{\"id\":\"{L}\",\"name\":\"N\"}"_s);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Nome, u"N"_s);
    EXPECT_EQ(l->ModelloFileLogiche()->Count(), 0);
    // Unparsable text and valid JSON whose root is an array are both answered with null.
    EXPECT_EQ(TListinoCompleto_JSONReader::GetInstance()->String_to_Obj(u"not json"_s), nullptr);
    EXPECT_EQ(TListinoCompleto_JSONReader::GetInstance()->String_to_Obj(u"[]"_s), nullptr);
}

TEST_F(ListinoCompleto, LoadingFromFilesSaysWhyNothingCameBack) {
    // Starts non-empty to prove that the loader clears the text. Null with an empty text means
    // there was nothing to read (no path, no file); null with a message means the file is there
    // but damaged.
    QString errore = u"x"_s;
    EXPECT_EQ(TListinoCompleto_JSONReader::GetInstance()->LoadFromFile(QString(), errore), nullptr);
    EXPECT_TRUE(errore.isEmpty());
    const QString path = TListinoCompleto_Repository::GetLocalFilePathAndName();
    EXPECT_EQ(TListinoCompleto_JSONReader::GetInstance()->LoadFromFile(path, errore), nullptr);  // missing
    EXPECT_TRUE(errore.isEmpty());

    // The folder has to exist before the file can be written, and this test has saved nothing
    // through the repository that would have created it.
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, "{broken"));
    EXPECT_EQ(TListinoCompleto_JSONReader::GetInstance()->LoadFromFile(path, errore), nullptr);
    EXPECT_FALSE(errore.isEmpty());

    // A damaged rows definition is not taken for a shorter one.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, "{\"id\":\"{L}\",\"rowsDefinition\":{\"items\":[3]}}"));
    EXPECT_EQ(TListinoCompleto_JSONReader::GetInstance()->LoadFromFile(path, errore), nullptr);
    // The message opens with the member that failed, so the fault can be located inside the
    // document.
    EXPECT_TRUE(errore.startsWith(u"\"rowsDefinition\": "_s)) << errore.toStdString();
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, "{\"id\":\"{L}\",\"rowsDefinition\":[]}"));
    EXPECT_EQ(TListinoCompleto_JSONReader::GetInstance()->LoadFromFile(path, errore), nullptr);
    // For a value of the wrong type, the text after the prefix is the class of the value found,
    // here the array [].
    EXPECT_EQ(errore, u"\"rowsDefinition\": TJSONArray"_s);
}

TEST_F(ListinoCompleto, AFileThatCannotBeReadGetsNoDefaultThatCouldBeSavedOverIt) {
    UnaSpiaggia();
    const QString path = TListinoCompleto_Repository::GetLocalFilePathAndName();
    TCaricaFileLocale_Esito esito;
    ASSERT_NE(TListinoCompletoFactory::Read_or_Default(&esito), nullptr);  // missing: the default
    EXPECT_TRUE(esito.FileMancante());
    EXPECT_EQ(esito.FilePathAndName, path);

    // Three depths of damage: broken syntax, a rows definition of the wrong type, and a bad
    // element inside a well-formed one.
    for (const QByteArray& damaged : {QByteArray("{broken"), QByteArray("{\"id\":\"{L}\",\"rowsDefinition\":[]}"),
                                      QByteArray("{\"id\":\"{L}\",\"rowsDefinition\":{\"items\":[3]}}")}) {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, damaged));
        // A fresh outcome per call, so that the checks cannot pass on what an earlier call left in
        // it.
        esito = TCaricaFileLocale_Esito();
        EXPECT_EQ(TListinoCompletoFactory::Read_or_Default(&esito), nullptr) << damaged.constData();
        EXPECT_TRUE(esito.FileNonLeggibile()) << damaged.constData();
        EXPECT_TRUE(esito.Messaggio.startsWith(u"Impossibile leggere il file \"Listino\" \""_s + path))
            << esito.Messaggio.toStdString();
        // Leaving out the outcome object does not change the answer: still null, not a default.
        EXPECT_EQ(TListinoCompletoFactory::Read_or_Default(), nullptr);
        EXPECT_EQ(TListinoCompletoFactory::Read(), nullptr);
        // The sectors of the master data fall back to the defaults in memory only.
        esito = TCaricaFileLocale_Esito();
        EXPECT_EQ(TSettoreLogicoFactory::CreateFromLocalFile_or_Default(&esito)->Count(), 1);
        EXPECT_TRUE(esito.FileNonLeggibile());
        // After all these reads the file must still hold the damaged bytes, so its content can
        // still be recovered by hand.
        EXPECT_EQ(Leggi(path), damaged);
    }

    // Saving a valid document over the damaged one makes the path readable again, with no message
    // left in the outcome. The temporary lives until the write has returned, so the raw pointer
    // stays valid.
    ASSERT_TRUE(TListinoCompleto_Repository::WriteToLocalFile(Esempio().get()));
    esito = TCaricaFileLocale_Esito();
    const auto letto = TListinoCompletoFactory::Read_or_Default(&esito);
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(letto->Id, u"{L}"_s);
    EXPECT_TRUE(esito.Letto());
    EXPECT_TRUE(esito.Messaggio.isEmpty());
}

TEST_F(ListinoCompleto, CopyAndClear) {
    const auto l = Esempio();
    TListino_Completo copia;
    copia.DeepCopyFrom(l.get());
    EXPECT_EQ(copia.Id, l->Id);
    EXPECT_EQ(copia.Nome, l->Nome);
    EXPECT_EQ(RowsText(copia.ModelloFileLogiche()), RowsText(l->ModelloFileLogiche()));
    copia.Clear();
    EXPECT_TRUE(copia.Id.isEmpty() && copia.Anno.isEmpty() && copia.Nome.isEmpty());
    EXPECT_EQ(copia.ModelloFileLogiche()->Count(), 0);
    // A null source is accepted; the already cleared copy stays empty.
    copia.DeepCopyFrom(nullptr);
    EXPECT_EQ(copia.ModelloFileLogiche()->Count(), 0);
    // An empty path and a null document are both reported as false.
    EXPECT_FALSE(TListinoCompleto_JSONWriter::GetInstance()->WriteToFile(QString(), l.get()));
    EXPECT_FALSE(TListinoCompleto_JSONWriter::GetInstance()->WriteToFile(u"x.json"_s, nullptr));
}

}  // namespace TListino_Completo_Test_detail
