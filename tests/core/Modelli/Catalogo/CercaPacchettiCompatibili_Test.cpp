/*
 * Checks the search for packages that fit a booking request, then the counting of what packages
 * contain. The first fixture builds a project topology of two beaches and a private list of seven
 * packages; each test fills a request and compares the ids offered. The request filters by beach
 * and by booked spots, while the count returned beside the result covers the enabled packages
 * before that filter. The last tests sum resource quantities per package and render them as short
 * text. Tests of the project-wide functions first hand their lists to the TCalvexa singleton
 * through SostituisciElenchi.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Catalogo/Dict_ResourceId_Count_Unit.h"
#include "../RootTestSupport.h"
#include "Modelli/Topologia/TElencoDiCelleSelezionate_NelPacchetto_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace CercaPacchettiCompatibili_Test_detail {

using namespace root_test;
using O = TElencoDi_Pacchetto_OrderBy_Enum;

namespace {

const QString CercaPacchettiCompatibili_Test_kOmbrellone = kRisorsaId_Ombrellone.toString();
const QString CercaPacchettiCompatibili_Test_kSedia = kRisorsaId_Sedia.toString();
const QString CercaPacchettiCompatibili_Test_kSdraio = kRisorsaId_Sdraio.toString();

// The id doubles as the name, and an empty a_spiaggiaId means that the package is tied to no
// beach.
std::unique_ptr<TPacchetto> CercaPacchettiCompatibili_Test_Pacchetto(const QString& a_id, const QString& a_spiaggiaId = QString(),
                                      bool a_abilitato = true, bool a_eliminato = false) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(a_id);
    p->SetNome(a_id);
    p->SetSpiaggiaId(a_spiaggiaId);
    p->SetAbilitato(a_abilitato);
    p->SetIsDeleted(a_eliminato);
    return p;
}

// Reduces the result to ids in the order received, so one comparison checks both the selection and
// its order.
QStringList CercaPacchettiCompatibili_Test_Ids(const QList<TPacchetto*>& a_items) {
    QStringList ids;
    for (const TPacchetto* p : a_items) ids.append(p->PacchettoId());
    return ids;
}

class CercaPacchetti : public RootTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before this one installs the topology in the project.
        RootTest::SetUp();
        auto t = std::make_unique<TTopologia>();
        // Beach B1 holds the cells C1 and C7, beach B2 holds C9. The expected lists in the tests
        // follow from this layout.
        auto b1 = Spiaggia(u"{B1}"_s, u"Uno"_s);
        auto s1 = Settore(u"{S1}"_s);
        s1->Add(Cella(u"{C1}"_s, 11, 1));
        s1->Add(Cella(u"{C7}"_s, 11, 2));
        b1->Settori()->Add(std::move(s1));
        ASSERT_TRUE(t->Spiagge()->Add(std::move(b1)));
        auto b2 = Spiaggia(u"{B2}"_s, u"Due"_s);
        auto s2 = Settore(u"{S2}"_s);
        s2->Add(Cella(u"{C9}"_s, 11, 1));
        b2->Settori()->Add(std::move(s2));
        ASSERT_TRUE(t->Spiagge()->Add(std::move(b2)));
        ImpostaTopologiaDelProgetto(std::move(t));

        // P1 no beach, P2 of B1, P3 of B2, P4 limited to C7 (an entry of another beach lists
        // it), P5 limited to C9, P6 disabled, P7 deleted.
        ASSERT_TRUE(FPacchetti.Add(CercaPacchettiCompatibili_Test_Pacchetto(u"P1"_s)));
        ASSERT_TRUE(FPacchetti.Add(CercaPacchettiCompatibili_Test_Pacchetto(u"P2"_s, u"{B1}"_s)));
        ASSERT_TRUE(FPacchetti.Add(CercaPacchettiCompatibili_Test_Pacchetto(u"P3"_s, u"{B2}"_s)));
        auto p4 = CercaPacchettiCompatibili_Test_Pacchetto(u"P4"_s);
        // The match goes by cell id, not by the beach of the entry: C7 lies on B1 although it is
        // listed under B2, and booking it still offers P4.
        p4->ApplicaAiPosti()->Add(u"{B2}"_s, {u"{C7}"_s});
        ASSERT_TRUE(FPacchetti.Add(std::move(p4)));
        auto p5 = CercaPacchettiCompatibili_Test_Pacchetto(u"P5"_s);
        p5->ApplicaAiPosti()->Add(u"{B2}"_s, {u"{C9}"_s});
        ASSERT_TRUE(FPacchetti.Add(std::move(p5)));
        ASSERT_TRUE(FPacchetti.Add(CercaPacchettiCompatibili_Test_Pacchetto(u"P6"_s, QString(), false)));
        // P7 is enabled as well as deleted, so it shows that deletion alone keeps a package out.
        ASSERT_TRUE(FPacchetti.Add(CercaPacchettiCompatibili_Test_Pacchetto(u"P7"_s, QString(), true, true)));
    }

    // Resolves the cell ids and stores them in the request, replacing any cells booked before. The
    // topology must already be installed, as the ids are looked up there.
    static void Prenota(TCercaPacchettiCompatibili_Richiesta& a_richiesta, const QStringList& a_celle) {
        // This vector owns the resolved cells while celle holds plain pointers to them. Growth of
        // the vector moves the owners but not the cells, so the pointers stay valid. All of them
        // die on return, so the request has to keep copies of its own.
        std::vector<std::unique_ptr<TInformazioniTopologia_UnaCella>> risolte;
        QList<const TInformazioniTopologia_UnaCella*> celle;
        for (const QString& id : a_celle) {
            risolte.push_back(TInformazioniTopologia_UnaCella::Risolvi(nullptr, id));
            celle.append(risolte.back().get());
        }
        a_richiesta.SetCellePrenotate(celle);
    }

    // Searches the private list without asking for an order, so results come as the packages were
    // added. a_abilitati receives the number of enabled packages, whatever the request filters
    // out.
    QStringList Seleziona(const TCercaPacchettiCompatibili_Richiesta* a_richiesta, int32_t& a_abilitati) const {
        return CercaPacchettiCompatibili_Test_Ids(FPacchetti.Seleziona(a_richiesta, O::TElencoDi_Pacchetto_OrderBy_NonSpecificato, a_abilitati));
    }

    // Separate from the package list of the project, which the search through the helper uses
    // instead.
    TElencoDi_Pacchetto FPacchetti;
};

}  // namespace

TEST_F(CercaPacchetti, WithoutARequestEveryEnabledPackageIsOffered) {
    // Starting at -1 shows that the search really writes the counter.
    int32_t n = -1;
    EXPECT_EQ(Seleziona(nullptr, n), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s}));
    EXPECT_EQ(n, 5);
    // A request with no field set must act like a null one. P4 and P5 are then offered although
    // they are limited to spots.
    TCercaPacchettiCompatibili_Richiesta vuota;
    EXPECT_TRUE(vuota.IsEmpty());
    EXPECT_EQ(Seleziona(&vuota, n), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s}));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(CercaPacchettiCompatibili_Test_Ids(FPacchetti.SelezionaTuttiAbilitati(O::TElencoDi_Pacchetto_OrderBy_NonSpecificato)),
              (QStringList{u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s}));
}

TEST_F(CercaPacchetti, ARequestWithOnlyGuestsLeavesOutThePackagesLimitedToSpots) {
    TCercaPacchettiCompatibili_Richiesta r;
    r.SetNumeroDiAdulti(2);
    EXPECT_FALSE(r.IsEmpty());
    int32_t n = -1;
    // Once any field is set the spot limits apply. No spot is booked here, so P4 and P5 drop out,
    // while the count stays at 5.
    EXPECT_EQ(Seleziona(&r, n), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s}));
    EXPECT_EQ(n, 5);
}

TEST_F(CercaPacchetti, EachFieldMakesTheRequestNonEmpty) {
    // Each entry sets a single field on a fresh request, so a field that IsEmpty overlooked would
    // fail on its own. The number of adults is covered by the previous test. In the last entry a
    // single unresolved spot still counts as a booking.
    const std::function<void(TCercaPacchettiCompatibili_Richiesta&)> campi[] = {
        [](auto& r) {
            r.SetPeriodoDiOsservazione(std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(45000, true, 45003, true));
        },
        [](auto& r) { r.SetOspiteTipo(TOspiteTipo_Enum::OspiteTipo_Coppia); },
        [](auto& r) { r.SetNumeroDiMinori(1); },
        [](auto& r) { r.SetNumeroDiBambini(1); },
        [](auto& r) { r.SetConvenzioneId(u"{K}"_s); },
        [](auto& r) { r.SetNumeroDiOmbrelloni(1); },
        [](auto& r) { r.SpiaggiaId_List()->Add(u"{B1}"_s); },
        [](auto& r) { r.SetCellePrenotate({nullptr}); },
    };
    for (const auto& imposta : campi) {
        TCercaPacchettiCompatibili_Richiesta r;
        imposta(r);
        EXPECT_FALSE(r.IsEmpty());
    }
}

TEST_F(CercaPacchetti, TheBeachListOrTheBookedSpotsChooseTheBeach) {
    int32_t n = -1;
    TCercaPacchettiCompatibili_Richiesta perLista;
    perLista.SpiaggiaId_List()->Add(u"{B1}"_s);
    // P1 has no beach and fits any, P2 belongs to B1 and P3 to the other beach. P4 and P5 need a
    // booked spot, which a beach list does not supply.
    EXPECT_EQ(Seleziona(&perLista, n), (QStringList{u"P1"_s, u"P2"_s}));
    EXPECT_EQ(n, 5);

    TCercaPacchettiCompatibili_Richiesta perCelle;
    Prenota(perCelle, {u"{C1}"_s});
    // The beach list is empty here, so the beach is derived from the booked cell: C1 lies on B1.
    EXPECT_TRUE(perCelle.ContieneSpiaggia(u"{B1}"_s));
    EXPECT_FALSE(perCelle.ContieneSpiaggia(u"{B2}"_s));
    EXPECT_EQ(Seleziona(&perCelle, n), (QStringList{u"P1"_s, u"P2"_s}));

    // The beach list wins over the booked spots.
    perCelle.SpiaggiaId_List()->Add(u"{B2}"_s);
    // C1 on B1 is still booked, yet the list now names B2, so P3 takes the place of P2.
    EXPECT_EQ(Seleziona(&perCelle, n), (QStringList{u"P1"_s, u"P3"_s}));
}

TEST_F(CercaPacchetti, APackageLimitedToSpotsIsOfferedOnlyForOneOfThem) {
    int32_t n = -1;
    TCercaPacchettiCompatibili_Richiesta r;
    Prenota(r, {u"{C7}"_s});
    EXPECT_EQ(Seleziona(&r, n), (QStringList{u"P1"_s, u"P2"_s, u"P4"_s}));
    Prenota(r, {u"{C1}"_s, u"{C9}"_s});
    // The new booking has replaced C7, so P4 is gone. C1 and C9 lie on different beaches, which
    // lets both P2 and P3 in, and C9 brings P5.
    EXPECT_EQ(Seleziona(&r, n), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s, u"P5"_s}));
    // A booked spot that could not be resolved lies on no beach and is no package's spot.
    r.SetCellePrenotate({nullptr});
    // The request is not empty but yields no beach, so the packages tied to a beach drop out too
    // and P1 alone remains.
    EXPECT_EQ(Seleziona(&r, n), QStringList{u"P1"_s});
    EXPECT_EQ(n, 5);
}

TEST_F(CercaPacchetti, ThePeriodsDatesNeverChangeTheAnswer) {
    int32_t n1 = -1, n2 = -1;
    TCercaPacchettiCompatibili_Richiesta mattina;
    mattina.SetPeriodoDiOsservazione(
        std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(45500, TSingoloGiorno_Porzione_Enum::SoloMattina));
    Prenota(mattina, {u"{C7}"_s});
    TCercaPacchettiCompatibili_Richiesta stagione;
    stagione.SetPeriodoDiOsservazione(std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(45000, false, 45090, false));
    Prenota(stagione, {u"{C7}"_s});
    // Both requests book C7 and differ in their period alone. Each call writes its own counter, so
    // the order in which the two arguments are evaluated does not matter.
    EXPECT_EQ(Seleziona(&mattina, n1), Seleziona(&stagione, n2));
    EXPECT_EQ(n1, n2);
    // Equality does take the period into account, even though the search ignores its dates.
    EXPECT_FALSE(mattina.UgualeA(&stagione));
}

TEST_F(CercaPacchetti, TheSearchOnTheProjectsPackagesIsSortedAsAsked) {
    int32_t n = -1;
    // No package list has been handed to the project yet, so the search finds nothing and sets the
    // counter from -1 to 0.
    EXPECT_TRUE(TCercaPacchettiCompatibili_Helper::SelezionaPacchettiCompatibili_UsaCache(
                    nullptr, O::TElencoDi_Pacchetto_OrderBy_NonSpecificato, n)
                    .isEmpty());
    EXPECT_EQ(n, 0);  // no packages loaded

    auto pacchetti = std::make_unique<TElencoDi_Pacchetto>();
    auto caro = CercaPacchettiCompatibili_Test_Pacchetto(u"Caro"_s);
    caro->SetPrezzo_ConIVA(Currency(30));
    auto economico = CercaPacchettiCompatibili_Test_Pacchetto(u"Economico"_s);
    economico->SetPrezzo_ConIVA(Currency(10));
    ASSERT_TRUE(pacchetti->Add(std::move(caro)));
    ASSERT_TRUE(pacchetti->Add(std::move(economico)));
    TCalvexa_NuoviElenchi nuovi;
    nuovi.Pacchetti = std::move(pacchetti);
    // The lists are moved into the singleton, and the helper searches them there from now on.
    TCalvexa::Instance().SostituisciElenchi(std::move(nuovi));
    // "Caro" was added first, so getting "Economico" first shows the sort by price, 10 before 30.
    EXPECT_EQ(CercaPacchettiCompatibili_Test_Ids(TCercaPacchettiCompatibili_Helper::SelezionaPacchettiCompatibili_UsaCache(
                  nullptr, O::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ, n)),
              (QStringList{u"Economico"_s, u"Caro"_s}));
    EXPECT_EQ(n, 2);
}

TEST_F(CercaPacchetti, RequestsCopyAndCompareAsTheBookingFlowNeeds) {
    TCercaPacchettiCompatibili_Richiesta r;
    r.SetPeriodoDiOsservazione(
        std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(45500, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno));
    r.SetOspiteTipo(TOspiteTipo_Enum::OspiteTipo_Famiglia);
    r.SetNumeroDiAdulti(2);
    r.SetNumeroDiBambini(1);
    r.SetConvenzioneId(u"{K}"_s);
    r.SetNumeroDiOmbrelloni(1);
    r.SpiaggiaId_List()->Add(u"{B1}"_s);
    Prenota(r, {u"{C1}"_s, u"{C9}"_s});

    const auto copia = r.DeepClone();
    EXPECT_TRUE(copia->UgualeA(&r));
    // Each request owns its resolved cells, so a clone must not share them with its source.
    EXPECT_NE(copia->CellePrenotate().front().get(), r.CellePrenotate().front().get());
    EXPECT_EQ(copia->CellePrenotate().back()->CellaId(), u"{C9}"_s);
    EXPECT_TRUE(copia->SpiaggiaId_List()->Exists(u"{B1}"_s));
    // The beaches follow the order of the booked cells: C1 gives B1, C9 gives B2.
    EXPECT_EQ(r.CellePrenotate_to_SpiaggiaId()->ToArray(), (QStringList{u"{B1}"_s, u"{B2}"_s}));

    // A copy from a request with a period of the other kind takes that kind.
    TCercaPacchettiCompatibili_Richiesta altra;
    altra.SetPeriodoDiOsservazione(std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(45000, true, 45001, true));
    // The period is polymorphic, so copying values into the existing object would not be enough:
    // the period of several days has to be replaced by one of a single day.
    altra.DeepCopyFrom(&r);
    EXPECT_TRUE(altra.UgualeA(&r));
    EXPECT_TRUE(dynamic_cast<TPeriodoDiOsservazione_SingoloGiorno*>(altra.PeriodoDiOsservazione()));

    copia->SetNumeroDiMinori(1);
    EXPECT_FALSE(copia->UgualeA(&r));
    TCercaPacchettiCompatibili_Richiesta senzaPeriodo;
    EXPECT_FALSE(senzaPeriodo.UgualeA(&r));
    EXPECT_TRUE(senzaPeriodo.UgualeA(&senzaPeriodo));
    // Copying from a request without a period removes the one held, and the other fields are
    // emptied along with it.
    altra.DeepCopyFrom(&senzaPeriodo);
    EXPECT_FALSE(altra.PeriodoDiOsservazione());
    EXPECT_TRUE(altra.IsEmpty());
}

// ------------------------------------------------------------------------------------------------
// Content counts

namespace {

std::unique_ptr<TPacchetto_Risorsa> Voce(const QString& a_risorsaId, int32_t a_qta, int32_t a_posizione) {
    auto r = std::make_unique<TPacchetto_Risorsa>();
    r->SetRisorsaId(a_risorsaId);
    r->SetQta(a_qta);
    r->SetPosizioneOrdinale(a_posizione);
    return r;
}

// Two chairs, one umbrella, three more chairs (the same chair listed twice), positions 3, 1, 2.
std::unique_ptr<TPacchetto> PacchettoConSedie(const QString& a_id) {
    // The chair is listed twice on purpose, and the entries are added out of position order. This
    // tells apart summing from overwriting, and sorting by position from keeping the order of
    // adding.
    auto p = CercaPacchettiCompatibili_Test_Pacchetto(a_id);
    p->AggiungiRisorsa(Voce(CercaPacchettiCompatibili_Test_kSedia, 2, 3));
    p->AggiungiRisorsa(Voce(CercaPacchettiCompatibili_Test_kOmbrellone, 1, 1));
    p->AggiungiRisorsa(Voce(CercaPacchettiCompatibili_Test_kSedia, 3, 2));
    return p;
}

// Adds nothing to the base fixture; it gives the counting tests a suite of their own, without the
// topology and packages built above.
class ContenutoPacchetti : public RootTest {};

}  // namespace

TEST_F(ContenutoPacchetti, ChairsAndResourcesAreSummedPerPackage) {
    auto p = PacchettoConSedie(u"P"_s);
    // The null entry is skipped and gets no row. The chairs of both entries are summed, 2 + 3 = 5.
    const auto conteggi = TPacchetto_ElementiCount_List_Factory::CreateFrom({p.get(), nullptr});
    int32_t sedie = -1, sdraio = -1;
    EXPECT_TRUE(conteggi->Find(u"P"_s, sedie, sdraio));
    EXPECT_EQ(sedie, 5);
    EXPECT_EQ(sdraio, 0);
    EXPECT_FALSE(conteggi->Find(u"Q"_s, sedie, sdraio));
    // A failed search overwrites both outputs with 0, so the 5 from the previous call does not
    // linger.
    EXPECT_EQ(sedie, 0);
    EXPECT_EQ(sdraio, 0);
    EXPECT_EQ(conteggi->Values_ToArray().size(), 1);

    const auto perPosizione = TPacchetto_Risorsa_Count_Factory::CreateFromPacket(p.get());
    ASSERT_TRUE(perPosizione);
    EXPECT_EQ(perPosizione->PacchettoId(), u"P"_s);
    EXPECT_EQ(perPosizione->ReadOnlyDict()->value(CercaPacchettiCompatibili_Test_kSedia), 5);
    EXPECT_EQ(perPosizione->ReadOnlyDict()->value(CercaPacchettiCompatibili_Test_kOmbrellone), 1);
    ASSERT_TRUE(perPosizione->ReadOnlyDict()->ResouceId_Ordered());
    // Positions decide the order: the umbrella at 1, then the chair at 2. The chair's second entry
    // at position 3 adds to the count but not to the order.
    EXPECT_EQ(*perPosizione->ReadOnlyDict()->ResouceId_Ordered(), (QStringList{CercaPacchettiCompatibili_Test_kOmbrellone, CercaPacchettiCompatibili_Test_kSedia}));
    EXPECT_EQ(TPacchetto_Risorsa_Count_Factory::CreateFromPacket(nullptr), nullptr);

    auto q = CercaPacchettiCompatibili_Test_Pacchetto(u"Q"_s);
    q->AggiungiRisorsa(Voce(CercaPacchettiCompatibili_Test_kSdraio, 0, 1));
    const auto lista = TPacchetto_Risorsa_Count_Factory::CreateFromPacketsArray({p.get(), nullptr, q.get()});
    ASSERT_EQ(lista->Count(), 2);
    EXPECT_EQ(lista->Find_byPacketId(u"P"_s)->ReadOnlyDict()->value(CercaPacchettiCompatibili_Test_kSedia), 5);
    EXPECT_TRUE(lista->Find_byPacketId(u"Q"_s)->ReadOnlyDict()->contains(CercaPacchettiCompatibili_Test_kSdraio));  // 0 recorded too
    // Package ids are matched with regard to letter case.
    EXPECT_EQ(lista->Find_byPacketId(u"q"_s), nullptr);
}

TEST_F(ContenutoPacchetti, TwoPackagesWithOneIdCannotBeCounted) {
    auto a = PacchettoConSedie(u"P"_s);
    auto b = PacchettoConSedie(u"P"_s);
    EXPECT_THROW((void)TPacchetto_ElementiCount_List_Factory::CreateFrom({a.get(), b.get()}), Exception);
    TPacchetto_ElementiCount_List list;
    list.Add(u"X"_s, 1, 2);
    // The refused second entry leaves the first one intact, so the chairs read back below are 1
    // and not 3.
    EXPECT_THROW(list.Add(u"X"_s, 3, 4), Exception);
    int32_t sedie = 0, sdraio = 0;
    EXPECT_TRUE(list.Find(u"X"_s, sedie, sdraio));
    EXPECT_EQ(sedie, 1);
}

TEST_F(ContenutoPacchetti, AddingToADictionarySkipsZerosAndSumsIntoPresentIds) {
    auto dict = std::make_unique<TDict_ResourceId_Count>();
    dict->insert(u"A"_s, 2);
    dict->insert(u"Z"_s, 0);
    const TPacchetto_Risorsa_Count conteggio(u"P"_s, std::move(dict));
    TDict_ResourceId_Count dest;
    dest.insert(u"A"_s, 5);
    conteggio.AddToDict(&dest);
    // The count is added to the one already present, 5 + 2 = 7, and the zero for "Z" creates no
    // entry in the target.
    EXPECT_EQ(dest.value(u"A"_s), 7);
    EXPECT_FALSE(dest.contains(u"Z"_s));
    conteggio.AddToDict(nullptr);

    TPacchetto_Risorsa_Count_List lista;
    lista.Add(QString(), nullptr);
    lista.Add(u"P"_s, nullptr);
    // The entry with an empty id does not appear, while a missing count object does not keep "P"
    // out.
    EXPECT_EQ(lista.ToPacketIdArray(), QStringList{u"P"_s});
}

TEST_F(ContenutoPacchetti, TheShortTextUsesTheProjectsResources) {
    EXPECT_EQ(TPacchetto_Risorsa_Count_Factory::GetResources_SmallText(nullptr), QString());
    auto risorse = std::make_unique<TRisorse>();
    // Registers both resources used by the package, since the short text leaves out ids that its
    // dictionary does not hold.
    for (const auto& [id, codice] : {std::pair{CercaPacchettiCompatibili_Test_kOmbrellone, u"Om"_s}, std::pair{CercaPacchettiCompatibili_Test_kSedia, u"Se"_s}}) {
        auto r = std::make_unique<TRisorsa>();
        r->SetRisorsaId(id);
        r->SetCodice(codice);
        ASSERT_TRUE(risorse->Add(std::move(r)));
    }
    auto pacchetti = std::make_unique<TElencoDi_Pacchetto>();
    ASSERT_TRUE(pacchetti->Add(PacchettoConSedie(u"P"_s)));
    TCalvexa_NuoviElenchi nuovi;
    nuovi.Risorse = std::move(risorse);
    nuovi.Pacchetti = std::move(pacchetti);
    // Resources and packages are installed by one call. The text below needs both: quantities from
    // the package, names from the resources.
    TCalvexa::Instance().SostituisciElenchi(std::move(nuovi));

    // The package belongs to the project's list, so this pointer is good just as long as that list
    // is not replaced.
    const TPacchetto* p = TCalvexa::Instance().Pacchetti()->Find(u"P"_s);
    // The umbrella comes first by position, and the two chair entries merge into one item of 2 + 3
    // = 5.
    EXPECT_EQ(TPacchetto_Risorsa_Count_Factory::GetResources_SmallText(p), u"1 Om,5 Se"_s);
    // Takes no packages as arguments and counts those installed in the project.
    const auto daMemoria = TPacchetto_ElementiCount_List_Factory::CreateFromRAM();
    int32_t sedie = 0, sdraio = 0;
    EXPECT_TRUE(daMemoria->Find(u"P"_s, sedie, sdraio));
    EXPECT_EQ(sedie, 5);
}

}  // namespace CercaPacchettiCompatibili_Test_detail
