// The package editor's rules apart from its screens: names unique per beach, what the resource
// element page offers and writes, and the rows of the parts and of the included resources.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "../Modelli/CatalogoTestSupport.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Scheda/ElencoRisorseNelPacchetto_ViewModel_Factory_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Modelli/Scheda/Pacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO_Unit.h"
#include "App/Pacchetto_AddEdit_Logic_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Pacchetto_AddEdit_Logic_Test_detail {

namespace {

// The deleted flag is set directly on the package, so a test can store one that is already deleted
// without going through a delete call.
std::unique_ptr<TPacchetto> Pacchetto(const QString& a_id, const QString& a_nome, const QString& a_spiaggia, bool a_cancellato = false) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(a_id);
    p->SetNome(a_nome);
    p->SetSpiaggiaId(a_spiaggia);
    p->SetIsDeleted(a_cancellato);
    return p;
}

// Copies the texts in the order they were added, so comparing the result checks the number and
// order of messages as well as their wording.
QStringList Messaggi(const TValidazioneEditazione& a_v) {
    QStringList out;
    for (int32_t i = 0; i < a_v.Count(); ++i) out << a_v.Item(i).Testo;
    return out;
}

// The documents folder is a member, so it exists before SetUp writes into it and outlives
// TearDown.
class PacchettoAddEditLogic : public ::testing::Test {
protected:
    void SetUp() override {
        // The project is emptied before the test project is set, so nothing carries over from an
        // earlier test. The three packages go into the file afterwards; the test project's own
        // package {PK} is a different one, looked up in memory by the element page test.
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        TElencoDi_Pacchetto file;
        // One package for each rule on names: {A} has a beach, {B} has none, and {C} is on the
        // same beach as {A} but deleted, so its name is free again.
        ASSERT_TRUE(file.Add(Pacchetto(u"{A}"_s, u"Giornaliero"_s, u"{S1}"_s)));
        ASSERT_TRUE(file.Add(Pacchetto(u"{B}"_s, u"Senza spiaggia"_s, QString())));
        ASSERT_TRUE(file.Add(Pacchetto(u"{C}"_s, u"Vecchio"_s, u"{S1}"_s, true)));
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&file));
    }
    void TearDown() override { prenotazione_test::SvuotaProgetto(); }

    catalogo_test::TCartellaDocumenti FDocs;
};

}  // namespace

// A name clashes when another package that is not deleted has it, whatever the letter case, on a
// beach that counts for the candidate. The package's own id is left out of the search, so it can
// be saved again under its own name.
TEST_F(PacchettoAddEditLogic, NamesAreUniquePerBeachIgnoringLetterCase) {
    const QString obbligatorio = u"Il nome del pacchetto è obbligatorio"_s;
    const QString usato = u"Il nome del pacchetto è già utilizzato."_s;
    struct Caso {
        QString Id, Nome, Spiaggia, Messaggio;
    };
    // The rule on beaches is not symmetric. A candidate without a beach is checked against
    // packages of any beach, so "Giornaliero" clashes with {A} on {S1}. A stored package without a
    // beach does not block a candidate that has one: "senza SPIAGGIA" passes on {S1} although {B}
    // has that name.
    for (const Caso& c : {Caso{u"{N}"_s, QString(), u"{S1}"_s, obbligatorio},
                          Caso{u"{N}"_s, u"   "_s, u"{S1}"_s, QString()},  // blanks are a name
                          Caso{u"{N}"_s, u"Giornaliero"_s, u"{S1}"_s, usato},
                          Caso{u"{N}"_s, u"GIORNALIERO"_s, u"{S1}"_s, usato},
                          Caso{u"{N}"_s, u"gIoRnAlIeRo"_s, u"{S1}"_s, usato},
                          Caso{u"{N}"_s, u"Giornaliero"_s, u"{S2}"_s, QString()},  // another beach
                          Caso{u"{A}"_s, u"giornaliero"_s, u"{S1}"_s, QString()},  // its own name
                          Caso{u"{N}"_s, u"Vecchio"_s, u"{S1}"_s, QString()},      // a deleted package
                          Caso{u"{N}"_s, u"senza SPIAGGIA"_s, u"{S1}"_s, QString()},
                          Caso{u"{N}"_s, u"senza SPIAGGIA"_s, QString(), usato},
                          Caso{u"{N}"_s, u"Giornaliero"_s, QString(), usato}}) {  // no beach: every beach
        const auto copia = Pacchetto(c.Id, c.Nome, c.Spiaggia);
        // A fresh collector for each case, so the comparison below sees the messages of this case
        // alone.
        TValidazioneEditazione v;
        EXPECT_EQ(TPacchetto_AddEdit_Logic::PuoiSalvare(copia.get(), v), c.Messaggio.isEmpty()) << c.Nome.toStdString();
        EXPECT_EQ(Messaggi(v), c.Messaggio.isEmpty() ? QStringList() : QStringList{c.Messaggio}) << c.Nome.toStdString();
    }
    TValidazioneEditazione v;
    // A missing package is refused with a message, not dereferenced.
    EXPECT_FALSE(TPacchetto_AddEdit_Logic::PuoiSalvare(nullptr, v));
    EXPECT_EQ(Messaggi(v), QStringList{u"Modello assente"_s});
}

// The name and beach come from the page's controls and not from the package, which still holds its
// old values while the page is open.
TEST_F(PacchettoAddEditLogic, TheNamePageChecksTheBeachItIsAboutToStore) {
    const auto p = Pacchetto(u"{N}"_s, u"Nuovo"_s, u"{S2}"_s);
    // One collector serves the whole test, yet each refusal is expected to leave exactly one
    // message: the call clears what an earlier one left.
    TValidazioneEditazione v;
    EXPECT_FALSE(TPacchetto_AddEdit_Logic::PuoiSalvare_Nome(p.get(), u"Nuovo"_s, QString(), v));
    EXPECT_EQ(Messaggi(v), QStringList{u"Selezionare la spiaggia."_s});
    // Moved to the beach of "Giornaliero": the name is taken there although not on its old beach.
    EXPECT_FALSE(TPacchetto_AddEdit_Logic::PuoiSalvare_Nome(p.get(), u"giornaliero"_s, u"{S1}"_s, v));
    EXPECT_EQ(Messaggi(v), QStringList{u"Il nome del pacchetto è già utilizzato."_s});
    // On {S2} the same name is free, since "Giornaliero" belongs to {S1}.
    EXPECT_TRUE(TPacchetto_AddEdit_Logic::PuoiSalvare_Nome(p.get(), u"giornaliero"_s, u"{S2}"_s, v));
    EXPECT_FALSE(TPacchetto_AddEdit_Logic::PuoiSalvare_Nome(p.get(), QString(), u"{S2}"_s, v));
    EXPECT_EQ(Messaggi(v), QStringList{u"Il nome del pacchetto è obbligatorio"_s});
}

TEST_F(PacchettoAddEditLogic, TheElementPageOffersTheResourcesNotHeldYetAndItsOwn) {
    // The test project: "Standard" holds Ombrellone and Lettino; resources Lettino, Ombrellone, Sdraio.
    const TPacchetto* pk = TCalvexa::Instance().Pacchetti()->Find(u"{PK}"_s);
    ASSERT_TRUE(pk);
    // Keeps the order in which the resources are offered, so the expected lists also fix their
    // sorting.
    const auto nomi = [](const QList<TRisorsa*>& a_r) {
        QStringList out;
        for (const TRisorsa* r : a_r) out << r->Nome();
        return out;
    };
    const TRisorse* risorse = TCalvexa::Instance().Risorse();
    // An empty id stands for a new element. Ombrellone and Lettino are already in the package,
    // which leaves Sdraio.
    EXPECT_EQ(nomi(TPacchetto_ElementoRisorsa_Logic::RisorseOfferte(pk, QString(), risorse)), QStringList{u"Sdraio"_s});
    // When an existing element is edited, its own resource is offered again, otherwise the page
    // could not show the current choice. Lettino, held by the other element, stays out.
    EXPECT_EQ(nomi(TPacchetto_ElementoRisorsa_Logic::RisorseOfferte(pk, u"{OMB}"_s, risorse)),
              (QStringList{u"Ombrellone"_s, u"Sdraio"_s}));
    // Without a package nothing counts as held, so the three resources are offered.
    EXPECT_EQ(nomi(TPacchetto_ElementoRisorsa_Logic::RisorseOfferte(nullptr, QString(), risorse)),
              (QStringList{u"Lettino"_s, u"Ombrellone"_s, u"Sdraio"_s}));
    // Both the empty id and the text of the "add" row mean a new element. That text is compared
    // literally, so the row and this check must keep the same wording.
    EXPECT_TRUE(TPacchetto_ElementoRisorsa_Logic::IsIdNuovoElemento(QString()));
    EXPECT_TRUE(TPacchetto_ElementoRisorsa_Logic::IsIdNuovoElemento(u"---Aggiungi risorsa---"_s));
    EXPECT_FALSE(TPacchetto_ElementoRisorsa_Logic::IsIdNuovoElemento(u"{OMB}"_s));
}

TEST_F(PacchettoAddEditLogic, TheElementPageRefusesWhatItCannotWrite) {
    const auto p = Pacchetto(u"{N}"_s, u"Nuovo"_s, u"{S1}"_s);
    struct Caso {
        const TPacchetto* Pacchetto;
        QString RisorsaId;
        QString Messaggio;
    };
    // The element passed is null in each case. That is accepted for a new element, which does not
    // exist yet, but refused for {OMB}, an id that names an element which should have been found.
    for (const Caso& c : {Caso{nullptr, QString(), u"Modello pacchetto assente"_s}, Caso{p.get(), u"{OMB}"_s, u"Modello risorsa assente"_s},
                          Caso{p.get(), QString(), QString()}, Caso{p.get(), u"---Aggiungi risorsa---"_s, QString()}}) {
        TValidazioneEditazione v;
        EXPECT_EQ(TPacchetto_ElementoRisorsa_Logic::PuoiSalvare(c.Pacchetto, nullptr, c.RisorsaId, v), c.Messaggio.isEmpty());
        EXPECT_EQ(Messaggi(v), c.Messaggio.isEmpty() ? QStringList() : QStringList{c.Messaggio});
    }
    struct Controlli {
        bool Scelta;
        QString Id;
        int32_t Qta;
        QStringList Messaggi;
    };
    // The choice and the quantity are checked separately, so one call can report both. An invalid
    // id is reported just when something was chosen: with no choice and an empty id, the first
    // message stands alone. Quantity 0 is valid, -1 is not.
    for (const Controlli& c : {Controlli{false, QString(), 1, {u"E' necessario selezionare una risorsa dall'elenco posto in alto."_s}},
                               Controlli{true, QString(), 1, {u"La risorsa selezionata non è valida."_s}},
                               Controlli{true, u"{OMB}"_s, -1, {u"La quantità inclusa nel prezzo non è valida."_s}},
                               Controlli{false, QString(), -1,
                                         {u"E' necessario selezionare una risorsa dall'elenco posto in alto."_s,
                                          u"La quantità inclusa nel prezzo non è valida."_s}},
                               Controlli{true, u"{OMB}"_s, 0, {}}}) {
        TValidazioneEditazione v;
        EXPECT_EQ(TPacchetto_ElementoRisorsa_Logic::ValidaControlli(c.Scelta, c.Id, c.Qta, v), c.Messaggi.isEmpty());
        EXPECT_EQ(Messaggi(v), c.Messaggi);
    }
}

TEST_F(PacchettoAddEditLogic, SavingAnElementPlacesANewOneLastAndResetsAnExistingOnesExtras) {
    const TRisorse* risorse = TCalvexa::Instance().Risorse();
    auto p = Pacchetto(u"{N}"_s, u"Nuovo"_s, u"{S1}"_s);
    // A null element asks for a new one, and the name is filled in from the list of resources by
    // id.
    ASSERT_TRUE(TPacchetto_ElementoRisorsa_Logic::Salva(p.get(), nullptr, u"{SDR}"_s, 3, risorse));
    TPacchetto_Risorsa* sdr = p->RisorsaTrova(u"{SDR}"_s);
    ASSERT_TRUE(sdr);
    EXPECT_EQ(sdr->PosizioneOrdinale(), 1);  // 1 in an empty package
    EXPECT_EQ(sdr->Qta(), 3);
    EXPECT_EQ(sdr->RisorsaNome(), u"Sdraio"_s);
    // Moved to 7 so that the next line can tell two rules apart: the new element gets 8, the
    // highest position plus one, where counting the elements would have given 2.
    p->RisorsaTrova(u"{SDR}"_s)->SetPosizioneOrdinale(7);
    ASSERT_TRUE(TPacchetto_ElementoRisorsa_Logic::Salva(p.get(), nullptr, u"{OMB}"_s, 0, risorse));
    EXPECT_EQ(p->RisorsaTrova(u"{OMB}"_s)->PosizioneOrdinale(), 8);

    // An existing element given another resource: the new resource, the page's quantity, no extras.
    sdr->SetQtaMax(4);
    sdr->SetPrezzoUlteriorePrimo(Currency(5));
    sdr->SetPrezzoUlteriore(Currency(2));
    // The element is changed in place: it becomes {LET} with quantity 1, keeps its position 7, and
    // the pointer taken earlier still refers to it.
    ASSERT_TRUE(TPacchetto_ElementoRisorsa_Logic::Salva(p.get(), sdr, u"{LET}"_s, 1, risorse));
    EXPECT_EQ(sdr->RisorsaId(), u"{LET}"_s);
    EXPECT_EQ(sdr->RisorsaNome(), u"Lettino"_s);
    EXPECT_EQ(sdr->Qta(), 1);
    EXPECT_EQ(sdr->QtaMax(), 0);
    EXPECT_EQ(sdr->PrezzoUlteriorePrimo(), Currency());
    EXPECT_EQ(sdr->PrezzoUlteriore(), Currency());
    EXPECT_EQ(sdr->PosizioneOrdinale(), 7);

    // Nothing to write: nothing changes.
    EXPECT_FALSE(TPacchetto_ElementoRisorsa_Logic::Salva(p.get(), nullptr, QString(), 1, risorse));
    EXPECT_FALSE(TPacchetto_ElementoRisorsa_Logic::Salva(nullptr, nullptr, u"{OMB}"_s, 1, risorse));
    // Still two elements: the one changed from {SDR} to {LET}, and {OMB}.
    EXPECT_EQ(p->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO).size(), 2);
}

TEST_F(PacchettoAddEditLogic, PartRowsTellTheNameAndWhetherThereIsAPictureOrAColour) {
    using Q = TPacchetti_Scheda_Elemento_Quale_NUOVO_Enum;
    auto p = Pacchetto(u"{N}"_s, QString(), u"{S1}"_s);
    // Each row is written as number:title:detail. The package is captured by reference, so a later
    // call shows the changes made to it in between.
    const auto righe = [&](bool a_prezzo) {
        QStringList out;
        const auto l = TPacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO::ToVM(p.get(), false, a_prezzo);
        for (const TListView_Row_ViewModel_Base* r : l->ToArray())
            out << u"%1:%2:%3"_s.arg(r->UserData_Integer()).arg(r->Text(), r->Detail());
        return out;
    };
    EXPECT_EQ(righe(false), (QStringList{u"1:Nome:Non specificato"_s, u"2:Immagine o colore:Non specificato"_s}));
    p->SetNome(u"Famiglia"_s);
    p->SetColore(0xFF00FF00u);
    // The price row has number 5 but stands between 1 and 2: the number tells which part a row is
    // about, not where it stands in the list.
    EXPECT_EQ(righe(true), (QStringList{u"1:Nome:Famiglia"_s, u"5:Prezzo:"_s, u"2:Immagine o colore:Colore"_s}));
    // The colour set above is still there, so a picture takes precedence when a package has both.
    p->SetImageName(u"pac_x.png"_s);
    EXPECT_EQ(righe(false).last(), u"2:Immagine o colore:Immagine"_s);

    TPacchetti_Scheda_Elemento_ViewModel_NUOVO row;
    // The row for persons is not among the parts this factory can fill, and asking for it throws
    // instead of leaving a blank row.
    EXPECT_THROW(TPacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO::UpdateViewModel(&row, p.get(), int32_t(Q::Pacchetto_AddEdit_Riga_Quale_Persone), QString()),
                 std::exception);
}

TEST_F(PacchettoAddEditLogic, ResourceRowsFollowThePackagesOrderAndNameMissingResources) {
    auto p = Pacchetto(u"{N}"_s, u"Nuovo"_s, u"{S1}"_s);
    std::vector<std::unique_ptr<TPacchetto_Risorsa>> voci;
    // The numbers are quantity and position. Sdraio and Ombrellone share position 5, so their
    // names decide, and {GONE} at 9 comes last.
    voci.push_back(prenotazione_test::VoceDelPacchetto(u"{SDR}", 2, 5));
    voci.push_back(prenotazione_test::VoceDelPacchetto(u"{GONE}", 1, 9));
    voci.push_back(prenotazione_test::VoceDelPacchetto(u"{OMB}", 1, 5));
    // {GONE} is not a resource of the project, so the name kept in the package's own entry is all
    // that is left to show; the row puts it in the detail beside the warning.
    voci[1]->SetRisorsaNome(u"Pedalò"_s);
    p->AggiungiRisorse(std::move(voci));
    // Building the rows also writes to the package: positions 5, 5 and 9 become 1, 2 and 3 in the
    // order shown. Calling this is therefore not a pure read.
    const auto rows = TElencoRisorseNelPacchetto_ViewModel_Factory::CreateVM(p.get());
    QStringList testi;
    for (const TListView_Row_ViewModel_Base* r : rows->ToArray()) testi << r->Text() + u"|"_s + r->Detail();
    // Equal positions by name; then renumbered 1, 2, 3 into the package.
    EXPECT_EQ(testi, (QStringList{u"1  x  Ombrellone|"_s, u"2  x  Sdraio|"_s, u"RISORSA ASSENTE!|Pedalò"_s}));
    EXPECT_EQ(p->RisorsaTrova(u"{OMB}"_s)->PosizioneOrdinale(), 1);
    EXPECT_EQ(p->RisorsaTrova(u"{SDR}"_s)->PosizioneOrdinale(), 2);
    EXPECT_EQ(p->RisorsaTrova(u"{GONE}"_s)->PosizioneOrdinale(), 3);
    ASSERT_TRUE(rows->Find_BySettoreId(u"{GONE}"_s));

    TElencoRisorseNelPacchetto_Row_ViewModel row;
    // {LET} is not in this package, so the row is filled with an error text and nothing is thrown.
    TElencoRisorseNelPacchetto_ViewModel_Factory::UpdateRowVM(p.get(), u"{LET}"_s, &row);
    EXPECT_EQ(row.Text(), u"ERR!"_s);
    // A null package gives an empty list and not a null one, so callers can ask for its count
    // directly.
    EXPECT_EQ(TElencoRisorseNelPacchetto_ViewModel_Factory::CreateVM(nullptr)->Count(), 0);
}

}  // namespace Pacchetto_AddEdit_Logic_Test_detail
