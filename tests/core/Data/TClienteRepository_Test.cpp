/*
 * Checks the customer store and the helpers that turn its records into names, group texts and head
 * counts. Holders and guests are the same record type in one store: a record without a parent id
 * is a holder, and one with a parent id is a guest of that holder. Ids are given by the store on
 * Add, and the lookups follow the parent id from guest to holder. The store outlives a test, so
 * the fixture empties it on both sides, which also lets tests rely on ids starting at 1.
 */
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "Data/TClass_Dataset_Cliente_Utils_Unit.h"
#include "Data/TClienteLL_Unit.h"
#include "Data/TClienteRepository_Unit.h"
#include "Data/TCliente_Unit.h"
#include "Data/TClientiArrayHelper_Unit.h"
#include "Data/TOspiteLL_Unit.h"
#include "Data/TOspiteRepository_Unit.h"

using namespace Qt::StringLiterals;

namespace TClienteRepository_Test_detail {

// Gives a nullable integer that has a value, even for 0. A record field left alone stays without
// one, and several tests depend on that difference.
TNullableIntegerRec Int(int32_t a_value) {
    TNullableIntegerRec r;
    r.SetValue(a_value);
    return r;
}

// Leaves the parent id unset, which is what makes the record a holder. The id stays 0 until the
// record is added or the test sets one.
std::shared_ptr<TCliente> Holder(const QString& a_intestatario, const QString& a_codice = QString()) {
    auto c = std::make_shared<TCliente>();
    c->SetIntestatario(a_intestatario);
    c->SetCodice(a_codice);
    return c;
}

// The parent id is stored as given, without checking that such a holder exists, so orphans can be
// built too.
std::shared_ptr<TCliente> Guest(int32_t a_parent, const QString& a_cognome, const QString& a_nome = QString(),
                                const QString& a_secondo = QString()) {
    auto c = std::make_shared<TCliente>();
    c->SetScheda_ParentID(Int(a_parent));
    c->SetPersona_Cognome(a_cognome);
    c->SetPersona_Nome(a_nome);
    c->SetPersona_SecondoNome(a_secondo);
    return c;
}

// Returns an empty string when nothing is raised, so comparing with a non-empty text also fails if
// the exception is missing. Other exception types pass through to the test framework.
QString MessageOf(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// The store is process-wide: every test starts from an empty one.
class Clienti : public ::testing::Test {
protected:
    // Clearing before the test guards against records left by other suites in the process;
    // clearing after it keeps this suite's records from them.
    Clienti() { Clear(); }
    ~Clienti() override { Clear(); }
    static void Clear() {
        for (const ICliente_Ptr& c : TClienteRepository::SelectAll()) (void)TClienteRepository::Delete(c);
    }
};

TEST_F(Clienti, ANewRecordIsAnEmptyHolder) {
    TCliente c;
    EXPECT_EQ(c.GetClienteId(), 0);
    EXPECT_TRUE(TClienteRepository::IsHolder(c));
    // The counts and the amount start without a value, which is not the same as zero.
    EXPECT_FALSE(c.GetScheda_ParentID().FHasValue);
    EXPECT_FALSE(c.GetPersone_NumeroAdulti().FHasValue);
    EXPECT_FALSE(c.GetImporto().FHasValue);
    EXPECT_FALSE(c.GetControlloIngressi_NumConsentiti().FHasValue);
    EXPECT_EQ(c.GetControlloIngressi_Modo(), TContrattoModo_Enum::ContrattoModo_NON_SPECIFICATO);
    EXPECT_EQ(c.GetAcquistiModo(), TClienteAcquistiModo_Enum::ClienteAcquistiModo_NonSpecificato);
}

TEST_F(Clienti, ArrayCountSkipsAbsentEntries) {
    // Two of the four entries are null, so the count is 2 and not the array's length.
    EXPECT_EQ(TClientiArrayHelper::Count({Holder(u"A"_s), nullptr, Holder(u"B"_s), nullptr}), 2);
    EXPECT_EQ(TClientiArrayHelper::Count(TClientiArrayHelper::EmptyArray()), 0);
}

TEST_F(Clienti, AddGivesTheNextIdAndSelectsFindHoldersAndGuests) {
    auto rossi = Holder(u"Rossi Mario"_s, u"C-1"_s);
    ASSERT_TRUE(TClienteRepository::Add(rossi)->GetRisultatoOK());
    EXPECT_EQ(rossi->GetClienteId(), 1);
    auto figlio = Guest(1, u"Rossi"_s, u"Luca"_s);
    auto result = TOspiteRepository::Add(figlio);
    // The result carries the very object that was passed in, not a copy, and the new id has been
    // written into it.
    EXPECT_EQ(result->GetObj(), static_cast<TObject*>(figlio.get()));
    EXPECT_EQ(figlio->GetClienteId(), 2);
    auto verdi = Holder(u"Verdi"_s);
    // The code was stored with the holder and the second argument is 0, so no record is left out
    // of the search.
    EXPECT_TRUE(TClienteLL::CodiceSchedaExists(u"C-1"_s, 0));
    // An id of 0 makes AddOrUpdate add the record.
    ASSERT_TRUE(TClienteRepository::AddOrUpdate(verdi)->GetRisultatoOK());
    EXPECT_EQ(verdi->GetClienteId(), 3);

    EXPECT_EQ(TClienteRepository::SelectAll().size(), 3);
    // The results come in the order of adding, and the guest added between the two holders is left
    // out.
    EXPECT_EQ(TClienteRepository::SelectAllIntestatari(), (ICliente_Array{rossi, verdi}));
    EXPECT_EQ(TOspiteRepository::SelectAll(), (ICliente_Array{figlio}));
    // The customer lookup by key finds guests as well as holders; an unknown id gives null and
    // does not raise.
    EXPECT_EQ(TClienteRepository::SelectByPrimaryKey(2), figlio);
    EXPECT_EQ(TClienteRepository::SelectByPrimaryKey(9), nullptr);
    EXPECT_EQ(TClienteRepository::SelectByClienteParentId(1), (ICliente_Array{figlio}));
    // Holders have no parent id, yet asking for parent 0 does not return them.
    EXPECT_EQ(TClienteRepository::SelectByClienteParentId(0), ICliente_Array());
    EXPECT_EQ(TOspiteRepository::SelectAll_OspitiDelCliente(1), (ICliente_Array{figlio}));
    EXPECT_EQ(TClienteLL::DeterminaOspitiDi(1), (ICliente_Array{figlio}));
    EXPECT_EQ(TClienteLL::DeterminaOspitiDi(2), ICliente_Array());
    // A guest leads to its parent, here from 2 to 1, while a holder is its own holder.
    EXPECT_EQ(TClienteLL::DeterminaIntestatario(2), rossi);
    EXPECT_EQ(TClienteLL::DeterminaIntestatario(1), rossi);
    EXPECT_TRUE(TClienteLL::IsIntestatario(1));
    EXPECT_FALSE(TClienteLL::IsIntestatario(2));
    EXPECT_EQ(TClienteLL::SelectAllClientiIntestatari().size(), 2);
}

TEST_F(Clienti, CardCodesAreComparedLiterallyWithoutPatternCharacters) {
    auto a = Holder(u"A"_s, u"50%_A"_s);
    (void)TClienteRepository::Add(a);
    EXPECT_TRUE(TClienteRepository::CodiceSchedaExists(u"50%_A"_s, 0));
    // The second argument names a record to leave out of the search, so a record being edited does
    // not clash with its own code.
    EXPECT_FALSE(TClienteRepository::CodiceSchedaExists(u"50%_A"_s, a->GetClienteId()));  // the record itself
    // As SQL LIKE patterns the first four would match 50%_A: for instance 50__A takes the two
    // underscores as one character each. The last two show that letter case and a trailing blank
    // count as well.
    for (const QString& other : {u"%"_s, u"50%"_s, u"50__A"_s, u"_0%_A"_s, u"50%_a"_s, u"50%_A "_s})
        EXPECT_FALSE(TClienteRepository::CodiceSchedaExists(other, 0)) << other.toStdString();
    EXPECT_TRUE(TOspiteLL::CodiceSchedaExists(u"50%_A"_s, 0));
}

TEST_F(Clienti, UpdateReplacesTheRecordAndDeleteRemovesIt) {
    auto a = Holder(u"Bianchi"_s);
    (void)TClienteRepository::Add(a);
    auto changed = Holder(u"Bianchi Anna"_s);
    // A different object with the same id stands for the edited record; the id decides which
    // stored record is replaced.
    changed->SetClienteId(a->GetClienteId());
    // With an id other than 0 AddOrUpdate replaces, so the size below stays 1.
    ASSERT_TRUE(TClienteRepository::AddOrUpdate(changed)->GetRisultatoOK());
    ASSERT_EQ(TClienteRepository::SelectAll().size(), 1);
    EXPECT_EQ(TClienteRepository::SelectByPrimaryKey(a->GetClienteId())->GetIntestatario(), u"Bianchi Anna"_s);

    // The object passed is the replacement, not the one first added.
    ASSERT_TRUE(TClienteRepository::Delete(changed)->GetRisultatoOK());
    EXPECT_TRUE(TClienteRepository::SelectAll().isEmpty());
    // ids are not reused before the store empties
    auto b = Holder(u"B"_s);
    (void)TClienteRepository::Add(b);
    EXPECT_EQ(b->GetClienteId(), 1);
}

TEST_F(Clienti, DeletingAHoldersGuestsCanTakeTheHolderToo) {
    auto h1 = Holder(u"H1"_s);
    auto h2 = Holder(u"H2"_s);
    (void)TClienteRepository::Add(h1);
    (void)TClienteRepository::Add(h2);
    (void)TClienteRepository::Add(Guest(1, u"G1"_s));
    (void)TClienteRepository::Add(Guest(1, u"G2"_s));
    // The ids follow the order of adding: the holders are 1 and 2, their guests 3 and 4 for the
    // first and 5 for the second.
    auto g3 = Guest(2, u"G3"_s);
    (void)TClienteRepository::Add(g3);

    // With false the holder stays: G1 and G2 go, H1 remains.
    EXPECT_TRUE(TOspiteLL::DeleteAll_OspitiDelCliente(1, false));
    EXPECT_EQ(TClienteRepository::SelectAll(), (ICliente_Array{h1, h2, g3}));
    // With true the holder goes along with its guests, so G3 and H2 both disappear.
    EXPECT_TRUE(TOspiteLL::DeleteAll_OspitiDelCliente(2, true));
    EXPECT_EQ(TClienteRepository::SelectAll(), (ICliente_Array{h1}));
    EXPECT_TRUE(TOspiteLL::DeleteAll_OspitiDelCliente(0, true));  // nothing to do
    EXPECT_EQ(TClienteRepository::SelectAll().size(), 1);
}

TEST_F(Clienti, ArgumentChecksRaiseTheirTexts) {
    auto stored = Holder(u"S"_s);
    (void)TClienteRepository::Add(stored);
    // The repositories raise one common text for bad arguments, while the TClienteLL and TOspiteLL
    // checks below name the method and the argument or id.
    const QString err = ErrorMessageText();
    EXPECT_EQ(MessageOf([] { (void)TClienteRepository::SelectByPrimaryKey(0); }), err);
    // The record already has an id from the first Add, so it cannot be added again.
    EXPECT_EQ(MessageOf([&] { (void)TClienteRepository::Add(stored); }), err);
    // A record that was never added has id 0, which neither Update nor Delete accepts.
    EXPECT_EQ(MessageOf([] { (void)TClienteRepository::Update(Holder(u"x"_s)); }), err);
    EXPECT_EQ(MessageOf([] { (void)TClienteRepository::Delete(Holder(u"x"_s)); }), err);
    // The id exists but belongs to a holder, and the guest repository raises for it instead of
    // returning null.
    EXPECT_EQ(MessageOf([&] { (void)TOspiteRepository::SelectByPrimaryKey(stored->GetClienteId()); }), err);
    EXPECT_EQ(MessageOf([] { (void)TOspiteLL::SelectByPrimaryKeyOrThrow(99); }),
              u"[TOspiteLL].SelectByPrimaryKeyOrThrow() ERR! Impossibile trovare il record OspiteId: 99."_s);
    // Id 0 is refused as a missing parameter, before the question of whether a record exists; 99
    // below is a proper id with no record.
    EXPECT_EQ(MessageOf([] { (void)TClienteLL::LeggiRecordCliente(0); }),
              u"[TClienteLL].LeggiRecordCliente() ERR! Parametro \"anagraficaId\" obbligatorio."_s);
    EXPECT_EQ(MessageOf([] { (void)TClienteLL::LeggiRecordClienteOrThrow(99); }),
              u"[TClienteLL].LeggiRecordClienteOrThrow() ERR! Impossibile trovare il record anagraficaId: 99."_s);
    EXPECT_EQ(MessageOf([] { (void)TClienteLL::IsIntestatario(ICliente_Ptr()); }),
              u"[TClienteLL].IsIntestatario() ERR! Parametro \"cliente\" obbligatorio."_s);
    EXPECT_EQ(MessageOf([] { (void)TClienteLL::CreatePrimaryKeyArray({Holder(u"x"_s)}); }),
              u"[TClienteLL].CreatePrimaryKeyArray() ERR! cliente.ClienteId < 0."_s);
    // absent records: a successful result, or false where a Boolean answers
    EXPECT_TRUE(TClienteRepository::AddOrUpdate(nullptr)->GetRisultatoOK());
    EXPECT_FALSE(TOspiteLL::AddOrUpdate(nullptr));
    EXPECT_FALSE(TOspiteLL::Delete(nullptr));
}

TEST_F(Clienti, PrimaryKeyArrayKeepsFirstSeenOrderWithoutDuplicates) {
    auto c4 = Holder(u"4"_s);
    c4->SetClienteId(4);
    auto c2 = Holder(u"2"_s);
    c2->SetClienteId(2);
    // The null entry is skipped and the second 4 is dropped, so 4, null, 2, 4 becomes 4, 2. The
    // ids are set by hand because the store is not needed.
    EXPECT_EQ(TClienteLL::CreatePrimaryKeyArray({c4, nullptr, c2, c4}), (QList<int32_t>{4, 2}));
    EXPECT_EQ(TClienteLL::CreatePrimaryKeyArray({}), QList<int32_t>());
}

// The name a guest is known by wins over the other names. Otherwise the surname leads, followed by
// a comma and the given names that are present. Without a surname the holder text is used, even if
// a first name exists.
TEST_F(Clienti, DisplayNamesOfHoldersAndGuests) {
    using U = TClass_Dataset_Cliente_Utils;
    const struct {
        const char16_t *Cognome, *Nome, *Secondo, *Identificato, *Expected;
    } cases[] = {
        {u"Rossi", u"Luca", u"Maria", u"", u"Rossi, Luca Maria"},
        {u"Rossi", u"Luca", u"", u"", u"Rossi, Luca"},
        {u"Rossi", u"", u"Maria", u"", u"Rossi, Maria"},
        {u"Rossi", u"", u"", u"", u"Rossi"},
        {u"", u"Luca", u"", u"", u"Intestato"},
        {u"Rossi", u"Luca", u"", u"Lucky", u"Lucky"},
    };
    for (const auto& c : cases) {
        auto g = Guest(1, QString::fromUtf16(c.Cognome), QString::fromUtf16(c.Nome), QString::fromUtf16(c.Secondo));
        g->SetPersona_IdentificatoCome(QString::fromUtf16(c.Identificato));
        // Filled in for each case, so the expected texts also show that it stays unused while a
        // surname or a known name is present.
        g->SetIntestatario(u"Intestato"_s);
        EXPECT_EQ(U::FmtCognomeENomeCliente(g), QString::fromUtf16(c.Expected));
    }
    EXPECT_EQ(U::FmtCognomeENomeCliente(Holder(u"Hotel Sole"_s)), u"Hotel Sole"_s);
    EXPECT_EQ(U::FmtCognomeENomeCliente(ICliente_Ptr()), QString());
}

TEST_F(Clienti, GroupTextNamesTheRelationAndTheHolder) {
    using U = TClass_Dataset_Cliente_Utils;
    auto holder = Holder(u"Rossi Mario"_s);
    (void)TClienteRepository::Add(holder);
    // This guest is not in the store yet; the group text needs just its parent id, and the
    // relation falls back to "ospite".
    auto g = Guest(holder->GetClienteId(), u"Rossi"_s, u"Luca"_s);
    EXPECT_EQ(U::FmtCapoGruppo(g), u"ospite  di  Rossi Mario"_s);  // found in the store
    g->SetScheda_Relazione(u"figlio"_s);
    auto other = Holder(u"In the array"_s);
    other->SetClienteId(holder->GetClienteId());
    // The array is searched before the store: both have a holder with this id, and the name comes
    // from the array.
    EXPECT_EQ(U::FmtCapoGruppo(g, {other}), u"figlio  di  In the array"_s);
    auto orphan = Guest(77, u"X"_s);
    // A parent that cannot be found gives a readable text with its id and does not raise, so a
    // list can still be shown.
    EXPECT_EQ(U::FmtCapoGruppo(orphan), u"ospite  di  SCHEDA ID=77 NON TROVATA!"_s);
    // A holder belongs to no one, so its group text is empty.
    EXPECT_EQ(U::FmtCapoGruppo(holder), QString());
    EXPECT_EQ(U::DeterminaCapoGruppo(holder->GetClienteId()), holder->GetClienteId());
    (void)TClienteRepository::Add(g);
    // The lookup by id works on stored records, so the guest had to be added first. It gives the
    // parent's id, while a holder gives its own.
    EXPECT_EQ(U::DeterminaCapoGruppo(g->GetClienteId()), holder->GetClienteId());
    // Both 0 and an unknown id give -1, without an exception.
    EXPECT_EQ(U::DeterminaCapoGruppo(0), -1);
    EXPECT_EQ(U::DeterminaCapoGruppo(55), -1);
    // Starts from an amount other than zero to show that the argument is overwritten and not added
    // to. No amount was set on the records used here.
    Currency importo = Currency::FromInt64(5);
    U::SUM_Importi(1, importo);
    EXPECT_EQ(importo, Currency());
}

TEST_F(Clienti, OneLineDescription) {
    auto c = Holder(u"Hotel Sole"_s, u"K9"_s);
    c->SetPersona_Cognome(u"Rossi"_s);
    // A first name of one blank counts as absent, so the text has a single blank between the
    // surname and the code.
    c->SetPersona_Nome(u" "_s);
    EXPECT_EQ(TClienteLL::GetSingolaRigaAnagraficaText(c), u"Rossi K9 -> Hotel Sole"_s);
    EXPECT_EQ(TClienteLL::GetSingolaRigaAnagraficaText(Holder(QString())), QString());
    EXPECT_EQ(TClienteLL::GetSingolaRigaAnagraficaText(ICliente_Ptr()), QString());
}

TEST_F(Clienti, PeopleText) {
    // With both counts above zero the total stands before the brackets without a noun. If one
    // group makes up the whole total, that group alone is named, as in "1 adulto". Otherwise the
    // total gets its noun, and a count of 0 is left out just like an absent one.
    const struct {
        int32_t T, A, M;  // -1: absent
        const char16_t* Expected;
    } cases[] = {
        {3, 2, 1, u"3 (2 adulti + 1 minore)"},
        {1, 1, -1, u"1 adulto"},
        {4, 2, 0, u"4 persone (2 adulti)"},
        {4, -1, -1, u"4 persone"},
        {1, 0, 0, u"1 persona"},
        {2, -1, 2, u"2 minori"},
        {3, 0, 1, u"3 persone (1 minore)"},
        {5, 3, 2, u"5 (3 adulti + 2 minori)"},
    };
    for (const auto& c : cases) {
        TCliente r;
        r.SetPersone_NumeroTotale(c.T);
        // The -1 of the table leaves the field unset, so an absent count and a count of 0 are
        // tested apart.
        if (c.A >= 0) r.SetPersone_NumeroAdulti(Int(c.A));
        if (c.M >= 0) r.SetPersone_NumeroMinori(Int(c.M));
        EXPECT_EQ(TClass_Dataset_Cliente_Utils::ColonnaCalcolata_Soggetti(&r), QString::fromUtf16(c.Expected));
    }
    EXPECT_EQ(TClass_Dataset_Cliente_Utils::ColonnaCalcolata_Soggetti(nullptr), QString());
}

TEST_F(Clienti, PeopleCountsOfAllOfOneOrOfAGroup) {
    // The three records are: holder 1 with 2 people, 2 adults and 0 minors; guest 2 with 1 person,
    // 1 minor and no adults count; holder 3 with a total of -1 and neither count.
    auto h = Holder(u"H"_s);
    h->SetClienteId(1);
    h->SetPersone_NumeroTotale(2);
    h->SetPersone_NumeroAdulti(Int(2));
    h->SetPersone_NumeroMinori(Int(0));
    auto g = Guest(1, u"G"_s);
    g->SetClienteId(2);
    g->SetPersone_NumeroTotale(1);
    g->SetPersone_NumeroMinori(Int(1));
    auto other = Holder(u"O"_s);
    other->SetClienteId(3);
    other->SetPersone_NumeroTotale(-1);
    const ICliente_Array all{h, nullptr, g, other};

    // Odd starting values show that the call sets the totals itself and does not add to what the
    // caller left there.
    int32_t schede = -9, persone = -9, adulti = -9, minori = -9;
    bool adInd = true, minInd = true;
    EXPECT_TRUE(
        TClass_Dataset_Cliente_Utils::CalcolaTotalePersone(all, schede, persone, adulti, minori, adInd, minInd));
    // The null entry is skipped, and the record with the negative total still counts as a card.
    EXPECT_EQ(schede, 3);
    EXPECT_EQ(persone, 3);  // a negative total is not counted
    EXPECT_EQ(adulti, 2);
    EXPECT_EQ(minori, 1);
    // The flag says that a counted record has no value for that group, so the sum may be
    // incomplete. The sum itself is still given from the known values.
    EXPECT_TRUE(adInd);
    EXPECT_TRUE(minInd);

    // With true the id stands for its whole group: guest 2 leads to holder 1, and both are
    // counted, giving 2 + 1 = 3 people. Holder 3 stays out.
    EXPECT_TRUE(TClass_Dataset_Cliente_Utils::CalcolaTotalePersone(all, 2, true, schede, persone, adulti, minori, adInd,
                                                                   minInd));
    EXPECT_EQ(schede, 2);
    EXPECT_EQ(persone, 3);
    EXPECT_EQ(adulti, 2);
    EXPECT_EQ(minori, 1);
    EXPECT_TRUE(adInd);  // the guest has no adults count
    // Both records of the group have a minors count, and the holder's 0 is a known value, so
    // nothing is missing.
    EXPECT_FALSE(minInd);

    // With false the one record is counted by itself; its adults count is present, so the flag is
    // cleared.
    EXPECT_TRUE(TClass_Dataset_Cliente_Utils::CalcolaTotalePersone(all, 1, false, schede, persone, adulti, minori,
                                                                   adInd, minInd));
    EXPECT_EQ(schede, 1);
    EXPECT_FALSE(adInd);

    // No record matches the id: the answer is false, and the number of cards is still reset to 0.
    EXPECT_FALSE(TClass_Dataset_Cliente_Utils::CalcolaTotalePersone(all, 9, false, schede, persone, adulti, minori,
                                                                    adInd, minInd));
    EXPECT_EQ(schede, 0);
    EXPECT_FALSE(TClass_Dataset_Cliente_Utils::CalcolaTotalePersone({g}, 2, true, schede, persone, adulti, minori,
                                                                    adInd, minInd));  // holder not in the array
    EXPECT_FALSE(TClass_Dataset_Cliente_Utils::CalcolaTotalePersone({nullptr}, 1, false, schede, persone, adulti,
                                                                    minori, adInd, minInd));
}

}  // namespace
