/*
 * Follows agreements from the JSON file up to the edit card: the repository's writes, the texts of
 * the list rows, and the card's rules for discount, dates, state and validation. The main fixture
 * sets the Italian locale and stores two agreements, C1 and C2, before each of its tests. The
 * repository changes that file, and the tests check it with the JSON reader or on its raw bytes. A
 * counter in the project helper tells how many invalidations took place. Validation looks for name
 * clashes among the stored agreements, so its tests build on the same fixture.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

#include "CatalogoRepositoryTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "App/Convenzioni_ViewRepository_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonReader_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonWriter_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Convenzioni_ViewRepository_Test_detail {

using catalogo_repo_test::TFileNonScrivibile;
using catalogo_repo_test::TProgettoCatalogo;
using catalogo_test::TCartellaDocumenti;

// The year is fixed at 2024 and the month comes first: Giorno(6, 1) is 1 June.
TDateTime Giorno(int a_mese, int a_giorno) { return DateTimeCore::EncodeDate(2024, a_mese, a_giorno); }

// Sets just enough for an agreement to pass validation: a name, a discount of 10 and the active
// state. The dates stay unset, and the row test relies on that for its "Date assenti." text.
std::unique_ptr<TConvenzione> Convenzione(const QString& a_id, const QString& a_nome) {
    auto c = std::make_unique<TConvenzione>();
    c->SetConvenzioneId(a_id);
    c->SetNome(a_nome);
    c->SetPerc(Currency(10));
    c->SetStato(kConvenzione_Stato_Attiva);
    return c;
}

// The path is asked for on each call instead of being kept, so it follows the folder the path
// helper points to at that moment.
QString FileConvenzioni() { return TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false); }

// The agreement as the writer writes it, every member.
QString Testo(const TConvenzione* a_c) {
    // The list takes ownership of what it is given, so a clone goes in and the agreement stays
    // with its owner.
    TConvenzioni list;
    EXPECT_TRUE(list.Add(a_c->DeepClone()));
    return TCalvexa_Convenzioni_JsonWriter::Scrivi(&list);
}

// A null list gives no ids, so a failed load shows up as a readable mismatch and not as a crash.
// The expectations rely on the unspecified order being the order of insertion.
QStringList Ids(const TConvenzioni* a_list) {
    QStringList ids;
    if (!a_list) return ids;
    for (const TConvenzione* c : a_list->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO))
        ids << c->GetModelId();
    return ids;
}

class ConvenzioniViewRepository : public ::testing::Test {
protected:
    // The locale comes first because discounts such as "12,5" are read with the default locale.
    // The two agreements are stored through the writer and not through the repository, so the
    // invalidation count is left to the code under test: the first Insert is expected to bring it
    // to 1.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(progetto.InfoOk());
        TConvenzioni list;
        ASSERT_TRUE(list.Add(Convenzione(u"C1"_s, u"Hotel Mare"_s)));
        ASSERT_TRUE(list.Add(Convenzione(u"C2"_s, u"Camping Sole"_s)));
        ASSERT_TRUE(TCalvexa_Convenzioni_JsonWriter::Salva(&list));
    }
    // The default locale belongs to the whole process, so without this the Italian one would stay
    // on for the tests that run later.
    void TearDown() override { QLocale::setDefault(FLocale); }
    // A default-constructed QLocale copies the current default, and members are built before SetUp
    // runs, so this holds the value from before the change.
    QLocale FLocale;  // the default before the test
    TProgettoCatalogo progetto;
    TConvenzioni_ViewRepository repo;
};

TEST_F(ConvenzioniViewRepository, InsertUpdateAndDeleteRewriteTheFile) {
    std::unique_ptr<TConvenzione> c = Convenzione(u"C3"_s, u"Circolo Vela"_s);
    c->SetTelefono(u"0541 123"_s);
    c->SetEMail(u"vela@example.org"_s);
    c->SetDataDa(Giorno(6, 1));
    c->SetDataA(Giorno(8, 31));
    // This is 12.5, given as 12 units and 5000 ten-thousandths, so no floating-point rounding gets
    // into the comparison.
    c->SetPerc(Currency::FromUnitsAndTenThousandths(12, 5000));
    c->SetCodiceFiscale(u"CF"_s);
    c->SetPartitaIVA(u"IVA"_s);
    c->SetNote(u"Note"_s);
    c->SetColore(0xFF445566u);
    ASSERT_TRUE(repo.Insert(c.get()));
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 1);
    // Loading with the reader, and not through the repository, proves what is really in the file.
    std::unique_ptr<TConvenzioni> file = TCalvexa_Convenzioni_JsonReader::Carica();
    EXPECT_EQ(Ids(file.get()), (QStringList{u"C1"_s, u"C2"_s, u"C3"_s}));
    const TConvenzione* letta = file->Find(u"C3"_s);
    ASSERT_NE(letta, nullptr);
    // Equal texts cover every member that is written, but a member the writer left out would be
    // missing on both sides. The getters below therefore check some values directly.
    EXPECT_EQ(Testo(letta), Testo(c.get()));
    EXPECT_EQ(letta->Telefono(), u"0541 123"_s);
    EXPECT_EQ(letta->Perc(), Currency::FromUnitsAndTenThousandths(12, 5000));
    EXPECT_EQ(letta->GiornoDa(), int64_t(Giorno(6, 1)));
    EXPECT_EQ(letta->GiornoA(), int64_t(Giorno(8, 31)));
    EXPECT_EQ(c->Nome(), u"Circolo Vela"_s);  // the caller keeps it

    c->SetNome(u"Circolo Nautico"_s);
    // The agreement is matched by its id: only the name has changed, so the count must stay at 3
    // and C3 must carry the new name.
    ASSERT_TRUE(repo.Update(c.get()));
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 2);
    file = TCalvexa_Convenzioni_JsonReader::Carica();
    ASSERT_EQ(file->Count(), 3);
    EXPECT_EQ(file->Find(u"C3"_s)->Nome(), u"Circolo Nautico"_s);

    ASSERT_TRUE(repo.Delete(u"C1"_s));
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 3);
    EXPECT_EQ(Ids(TCalvexa_Convenzioni_JsonReader::Carica().get()), (QStringList{u"C2"_s, u"C3"_s}));
    // The id is already gone, and a delete that finds nothing to remove reports false.
    EXPECT_FALSE(repo.Delete(u"C1"_s));
}

TEST_F(ConvenzioniViewRepository, AnUnreadableFileRefusesEveryWriteAndAFailedWriteStillInvalidates) {
    const QByteArray prima = TCartellaDocumenti::Leggi(FileConvenzioni());
    std::unique_ptr<TConvenzione> c = Convenzione(u"C9"_s, u"Nuova"_s);
    {
        // The guard lives only in this block, because the test writes to the same file itself
        // further down.
        TFileNonScrivibile guardia(FileConvenzioni());
        if (!guardia.Ok()) GTEST_SKIP() << "the file cannot be made unwritable here";
        // The insert fails, yet it counts as one invalidation, and the file must keep its bytes
        // exactly.
        EXPECT_FALSE(repo.Insert(c.get()));
        EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 1);
    }
    EXPECT_EQ(TCartellaDocumenti::Leggi(FileConvenzioni()), prima);

    // The array and the object are opened and never closed, so the text cannot be parsed.
    // SelectAll answers null for it, which callers can tell apart from an empty list.
    const QByteArray rotto = "{\"convenzioni\":[{";
    ASSERT_TRUE(TCartellaDocumenti::Scrivi(FileConvenzioni(), rotto));
    EXPECT_EQ(repo.SelectAll(), nullptr);
    // All three writes must refuse here. Treating the unreadable file as an empty list would
    // replace its whole content with the new agreement.
    EXPECT_FALSE(repo.Insert(c.get()));
    EXPECT_FALSE(repo.Update(c.get()));
    EXPECT_FALSE(repo.Delete(u"C1"_s));
    EXPECT_EQ(TCartellaDocumenti::Leggi(FileConvenzioni()), rotto);
}

// ---- list rows -------------------------------------------------------------------------------

TEST(ConvenzioniViewModelFactory, StateTextAndNamelessRows) {
    // With no name and no dates, the row falls back to fixed texts for both, so it is never blank
    // in the list.
    std::unique_ptr<TConvenzione> c = Convenzione(u"C1"_s, QString());
    TConvenzioni_ViewModel_Factory factory;
    std::unique_ptr<TListView_Row_ViewModel_Base> row = factory.Model_to_ViewModel(c.get());
    EXPECT_EQ(row->ModelId(), u"C1"_s);
    EXPECT_EQ(row->Text(), u"Senza nome"_s);
    EXPECT_EQ(row->Detail(), u"IN CORSO  |  Date assenti."_s);
    c->SetStato(kConvenzione_Stato_Sospesa);
    c->SetDataDa(Giorno(6, 1));
    EXPECT_EQ(TConvenzioni_ViewModel_Factory::TestoStato(c.get()), u"Sospesa"_s);
    c->SetStato(kConvenzione_Stato_Disabilitata);
    EXPECT_EQ(TConvenzioni_ViewModel_Factory::TestoStato(c.get()), u"Disabilitata"_s);
    // 4 is none of the three named states. It gives an empty text and does not fall back to one of
    // them.
    c->SetStato(4);
    EXPECT_EQ(TConvenzioni_ViewModel_Factory::TestoStato(c.get()), QString());
}

// ---- the card's rules --------------------------------------------------------------------------

struct CasoPerc {
    const char* Nome;
    QString Testo;
    bool Ok;
    Currency Valore;
};

// These cases need the locale but no stored agreements, so the fixture opens no catalogue project.
class ConvenzionePercentuale : public ::testing::TestWithParam<CasoPerc> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void TearDown() override { QLocale::setDefault(FLocale); }
    QLocale FLocale;  // the default before the test
};

TEST_P(ConvenzionePercentuale, ReadsTheDiscountWithTheLocaleFrom0To100) {
    const CasoPerc& caso = GetParam();
    Currency perc;
    EXPECT_EQ(TConvenzione_AddEdit_Logic::LeggiPercentuale(caso.Testo, perc), caso.Ok);
    // After a refusal the output value is not checked, so callers should not count on what it
    // holds.
    if (caso.Ok) {
        EXPECT_EQ(perc, caso.Valore);
    }
}

// Spaces around the text and a percent sign are accepted: " 15% " gives 15. The comma is the
// Italian decimal sign, so "12,5" gives 12 units and 5000 ten-thousandths. Both 150 and -1 fall
// outside the range, while 100 itself is still allowed.
INSTANTIATE_TEST_SUITE_P(Casi, ConvenzionePercentuale,
                         ::testing::Values(CasoPerc{"Empty", QString(), false, Currency()},
                                           CasoPerc{"Blank", u"   "_s, false, Currency()},
                                           CasoPerc{"Fifteen", u"15"_s, true, Currency(15)},
                                           CasoPerc{"FifteenPercent", u" 15% "_s, true, Currency(15)},
                                           CasoPerc{"AboveHundred", u"150"_s, false, Currency()},
                                           CasoPerc{"ItalianDecimal", u"12,5"_s, true, Currency::FromUnitsAndTenThousandths(12, 5000)},
                                           CasoPerc{"Hundred", u"100 %"_s, true, Currency(100)},
                                           CasoPerc{"Negative", u"-1"_s, false, Currency()},
                                           CasoPerc{"Letters", u"dieci"_s, false, Currency()}),
                         [](const ::testing::TestParamInfo<CasoPerc>& a_info) { return std::string(a_info.param.Nome); });

// The two handlers repair a reversed period in opposite directions: changing the end moves the
// start back, while ticking the end moves the end forward.
TEST(ConvenzioneDate, TheEndDateCouplesTheStartAndItsTickTheEnd) {
    TConvenzione_AddEdit_Valori v;
    v.DataDa = Giorno(7, 10);
    v.DataA = Giorno(7, 5);
    // The start is 10 July and the new end is 5 July. The end just entered wins, so the start
    // drops to 5 July.
    TConvenzione_AddEdit_Logic::DataA_Modificata(v);
    EXPECT_EQ(v.DataDa, Giorno(7, 5));
    EXPECT_EQ(v.DataA, Giorno(7, 5));

    v.DataDa = Giorno(7, 10);
    v.DataA = Giorno(7, 5);
    v.DataDa_Spuntata = true;
    v.DataA_Spuntata = false;
    // Only the start is ticked, so the two dates are not yet a period and the reversed order is
    // left alone.
    TConvenzione_AddEdit_Logic::DataA_SpuntaModificata(v);
    EXPECT_EQ(v.DataA, Giorno(7, 5));  // only with both ticked
    v.DataA_Spuntata = true;
    // With both ticked, the end rises from 5 to 10 July and the start stays where it is.
    TConvenzione_AddEdit_Logic::DataA_SpuntaModificata(v);
    EXPECT_EQ(v.DataA, Giorno(7, 10));
    EXPECT_EQ(v.DataDa, Giorno(7, 10));
}

TEST(ConvenzioneCampi, DiscountAndDatesOpenOnlyForAnActiveAgreement) {
    struct Caso {
        bool Selezionato;
        int32_t Stato;
        bool Abilitati;
    };
    // The fields open only when a state is selected and that state is 1. The last case, nothing
    // selected but the number 1, shows that the number alone is not enough.
    for (const Caso& c : {Caso{true, 1, true}, Caso{true, 2, false}, Caso{true, 3, false}, Caso{false, 0, false},
                          Caso{false, 1, false}})
        EXPECT_EQ(TConvenzione_AddEdit_Logic::CampiAbilitati(c.Selezionato, c.Stato), c.Abilitati)
            << c.Selezionato << " " << c.Stato;
    // A stored state 0 reads as active; a state outside the combo's values selects none.
    std::unique_ptr<TConvenzione> conv = Convenzione(u"C1"_s, u"X"_s);
    conv->SetStato(0);
    TConvenzione_AddEdit_Valori v = TConvenzione_AddEdit_Logic::DaModello(conv.get());
    EXPECT_TRUE(v.StatoSelezionato);
    EXPECT_EQ(v.Stato, 1);
    conv->SetStato(7);
    v = TConvenzione_AddEdit_Logic::DaModello(conv.get());
    EXPECT_FALSE(v.StatoSelezionato);
    EXPECT_FALSE(TConvenzione_AddEdit_Logic::CampiAbilitati(v.StatoSelezionato, v.Stato));
}

struct CasoValida {
    const char* Nome;
    // A stored agreement with this same id is left out of the search for name clashes. C1 may
    // therefore keep "hotel mare", while C9, C2 or a copy without an id may not take it.
    QString IdCopia;
    QString NomeDigitato;
    bool StatoSelezionato;
    QString Perc;
    QString Messaggi;  // as shown; empty when the save goes on
};

// The stored agreements come from the base fixture. Only the parameter interface is added, because
// TestWithParam would bring in testing::Test as a base class a second time.
class ConvenzioneValida : public ConvenzioniViewRepository, public ::testing::WithParamInterface<CasoValida> {};

TEST_P(ConvenzioneValida, CollectsEveryRefusalInOrderAndNumbersThem) {
    const CasoValida& caso = GetParam();
    // The copy keeps the name "Vecchio" while the typed name goes into v, so validation has to
    // judge the card's values and not the model.
    std::unique_ptr<TConvenzione> copia = Convenzione(caso.IdCopia, u"Vecchio"_s);
    TConvenzione_AddEdit_Valori v = TConvenzione_AddEdit_Logic::DaModello(copia.get());
    v.Nome = caso.NomeDigitato;
    v.StatoSelezionato = caso.StatoSelezionato;
    v.Stato = caso.StatoSelezionato ? 1 : 0;
    v.Perc = caso.Perc;
    TValidazioneEditazione errori;
    const bool ok = TConvenzione_AddEdit_Logic::Valida(copia.get(), v, errori);
    EXPECT_EQ(ok, caso.Messaggi.isEmpty());
    if (!ok) {
        // Only the end of the text is compared, so whatever comes before the first expected
        // message is left open.
        EXPECT_TRUE(errori.GetShowMessageText().endsWith(caso.Messaggi)) << errori.GetShowMessageText().toStdString();
    }
}

// Names clash whatever their case. In the last case the discount of 10 is valid, so exactly two
// refusals remain, the name first and then the state, and they are numbered in that order.
INSTANTIATE_TEST_SUITE_P(
    Casi, ConvenzioneValida,
    ::testing::Values(
        CasoValida{"Valid", u"C9"_s, u"Nuova"_s, true, u"15%"_s, QString()},
        CasoValida{"OwnNameIsNoClash", u"C1"_s, u"hotel mare"_s, true, u"10"_s, QString()},
        CasoValida{"DuplicateLower", u"C9"_s, u"hotel mare"_s, true, u"10"_s,
                   u"Il nome della convenzione è già utilizzato.\n"_s},
        CasoValida{"DuplicateUpper", u"C2"_s, u"HOTEL MARE"_s, true, u"10"_s,
                   u"Il nome della convenzione è già utilizzato.\n"_s},
        CasoValida{"DuplicateMixed", QString(), u"camping SOLE"_s, true, u"10"_s,
                   u"Il nome della convenzione è già utilizzato.\n"_s},
        CasoValida{"EmptyDiscount", u"C9"_s, u"Nuova"_s, true, QString(),
                   u"Lo sconto deve essere un numero compreso tra 0 e 100.\n"_s},
        CasoValida{"EmptyNameAndNoState", u"C9"_s, QString(), false, u"10"_s,
                   u"1) Il nome della convenzione è obbligatorio\n2) Selezionare lo stato della convenzione.\n"_s}),
    [](const ::testing::TestParamInfo<CasoValida>& a_info) { return std::string(a_info.param.Nome); });

TEST_F(ConvenzioniViewRepository, ValidaRefusesAnEndBeforeTheStartAndNoCopy) {
    std::unique_ptr<TConvenzione> copia = Convenzione(u"C9"_s, u"Nuova"_s);
    TConvenzione_AddEdit_Valori v = TConvenzione_AddEdit_Logic::DaModello(copia.get());
    v.DataDa_Spuntata = v.DataA_Spuntata = true;
    v.DataDa = Giorno(7, 10);
    // 0.9 of a day is 21:36, so the end falls late on 9 July, which is still before the start on
    // 10 July.
    v.DataA = Giorno(7, 9) + 0.9;
    TValidazioneEditazione errori;
    EXPECT_FALSE(TConvenzione_AddEdit_Logic::Valida(copia.get(), v, errori));
    EXPECT_TRUE(errori.GetShowMessageText().endsWith(u"La data finale è precedente la data iniziale.\n"_s))
        << errori.GetShowMessageText().toStdString();
    // Start and end on the same day make a valid one-day period.
    v.DataA = Giorno(7, 10);
    // errori still went through the refused call above, and the result must be true all the same:
    // it depends on this call's checks alone.
    EXPECT_TRUE(TConvenzione_AddEdit_Logic::Valida(copia.get(), v, errori));
    // A missing copy is refused with a message of its own, so the opener gets a text to show and
    // not a crash.
    EXPECT_FALSE(TConvenzione_AddEdit_Logic::Valida(nullptr, v, errori));
    EXPECT_TRUE(errori.GetShowMessageText().endsWith(u"Modello assente\n"_s)) << errori.GetShowMessageText().toStdString();
}

// Save writes the copy back into the agreement handed in and nothing else; the file is the
// opener's to write.
TEST_F(ConvenzioniViewRepository, SalvaCopiesTheValuesIntoTheOriginalAndWritesNoFile) {
    // The original has no id, as with a new agreement. After the save it must have one, and
    // comparing the texts of original and copy proves that both got the same.
    std::unique_ptr<TConvenzione> originale = Convenzione(QString(), u"Vecchio"_s);
    std::unique_ptr<TConvenzione> copia = originale->DeepClone();
    TConvenzione_AddEdit_Valori v = TConvenzione_AddEdit_Logic::DaModello(copia.get());
    v.Nome = u"Lido Azzurro"_s;
    v.Perc = u"12,5 %"_s;
    v.DataDa_Spuntata = true;
    v.DataDa = Giorno(6, 1);
    // The tick decides and not the date: 1 September is set below, but the end is stored as 0
    // because it is not ticked.
    v.DataA_Spuntata = false;
    v.DataA = Giorno(9, 1);
    v.StatoSelezionato = true;
    v.Stato = kConvenzione_Stato_Sospesa;
    v.Telefono = u"333"_s;
    const QByteArray file = TCartellaDocumenti::Leggi(FileConvenzioni());
    TConvenzione_AddEdit_Logic::Salva(copia.get(), v, u"img.png"_s, 0xFF010203u, originale.get());
    EXPECT_FALSE(originale->ConvenzioneId().isEmpty());
    EXPECT_EQ(originale->Nome(), u"Lido Azzurro"_s);
    EXPECT_EQ(originale->Perc(), Currency::FromUnitsAndTenThousandths(12, 5000));
    EXPECT_EQ(originale->GiornoDa(), int64_t(Giorno(6, 1)));
    EXPECT_EQ(originale->DataA(), 0);
    EXPECT_EQ(originale->Stato(), kConvenzione_Stato_Sospesa);
    EXPECT_EQ(originale->Telefono(), u"333"_s);
    EXPECT_EQ(originale->ImageName(), u"img.png"_s);
    EXPECT_EQ(originale->Colore(), 0xFF010203u);
    EXPECT_EQ(Testo(originale.get()), Testo(copia.get()));
    // The bytes on disk and the invalidation count must both be untouched, so an opener that
    // forgets to call the repository loses the change.
    EXPECT_EQ(TCartellaDocumenti::Leggi(FileConvenzioni()), file);
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), 0);
}

}  // namespace Convenzioni_ViewRepository_Test_detail
