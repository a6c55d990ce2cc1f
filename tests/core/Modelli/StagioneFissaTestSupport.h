#pragma once
// One fixed season for the day-situation and statistics tests, with the clock on Wednesday
// 10 July 2024 at 10:30:
//   beach "{SP1}" "Ponente" (code P): sector "{P-A}" (A) spots "{P01}".."{P15}", sector "{P-B}"
//     (B) spots "{P16}".."{P30}"; beach "{SP2}" "Levante" (code L): sectors "{L-A}" and "{L-B}"
//     with "{L01}".."{L30}". Every spot is a visible umbrella (icon set 11) on price-list row
//     1 + (n-1)/5, but "{P15}" and "{L30}" are sun-beds (401). Each sector also holds a
//     walkway (kind 700) and an invisible umbrella, which are not spots.
//   resources "{OMB}", "{LET}", "{SDR}"; packages "{PK}" (1 OMB, 2 LET) and "{PK2}" (1 OMB, 1 SDR).
// The bookings, 8 to 13 July mostly:
//   B-PREN  booked 8-12, {P01}, package PK, 2 adults, 100.00 due, 40.00 paid, 60.00 left
//   B-OCC   occupied 5-15, {P02} and {P03}, 2 adults 1 minor, 300.00 due and paid, paid
//   B-ATT   on hold 10-11, {P04}, 1 adult
//   B-ANN   cancelled 9-12, {P05}
//   B-TERM  ended 1-9 (closed on the 9th at 10:00), {P06}, 1 minor
//   B-NS    state not specified, 10, {P07}
//   B-MATT  booked 10 morning only, {P08}, 2 minors;  B-POM booked 10 afternoon only, {P08}, 3 adults
//   B-NOSH  occupied 8-12, {P09}, no-show on the 10th, guest type Gruppo given
//   B-MOVE  occupied 6-14: {P10} 6-9, then moved to {P11} 10-14
//   B-DUE   booked 9-11 on {P12} (Ponente) and {L01} (Levante), package PK
//   B-NOSP  booked 10-12 without spots, 2 SDR bound to no spot
//   B-EXTR  booked 10-13, {L02} with its own package PK2, 1 LET bound to the spot, 1 OMB bound
//           to no spot, 4 LET of a package (not counted as the booking's own), 1 SDR removed
// Everything is put back afterwards.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "../Foundation/PathsTestFolder.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace stagione_fissa_test {

inline TDateTime G(int a_day, int a_month = 7) { return DateTimeCore::EncodeDate(2024, a_month, a_day); }
inline QString Q(const char16_t* a_text) { return QString::fromUtf16(a_text); }
inline const TDateTime kOra = DateTimeCore::EncodeDateTime(2024, 7, 10, 10, 30, 0, 0);

inline QString SpotId(const char* a_prefix, int a_n) {
    return QStringLiteral("{%1%2}").arg(QLatin1String(a_prefix)).arg(a_n, 2, 10, QLatin1Char('0'));
}

inline std::unique_ptr<TCellaNelSettore> Cella(const QString& a_id, const QString& a_codice, int a_n,
                                               TIconeArea_Insieme_Enum a_tipo, bool a_visibile) {
    auto c = std::make_unique<TCellaNelSettore>();
    c->CellaId = a_id;
    c->Codice = a_codice;
    c->Numero = a_n;
    c->NumeroNelSettore = (a_n - 1) % 15 + 1;
    c->FilaPerListino = 1 + (a_n - 1) / 5;
    c->TipoCella = a_tipo;
    c->Visibile = a_visibile;
    return c;
}

inline std::unique_ptr<TSpiaggia> Spiaggia(const char* a_prefix, const char16_t* a_id, const char16_t* a_nome,
                                           const char16_t* a_codice, uint32_t a_colore) {
    auto b = std::make_unique<TSpiaggia>();
    b->Id = Q(a_id);
    b->Nome = Q(a_nome);
    b->Codice = Q(a_codice);
    b->Colore = a_colore;
    for (int s = 0; s < 2; ++s) {
        auto settore = std::make_unique<TSettore>();
        const QString code = s == 0 ? QStringLiteral("A") : QStringLiteral("B");
        settore->SettoreId = QStringLiteral("{%1-%2}").arg(QLatin1String(a_prefix), code);
        settore->SettoreCodice = code;
        settore->SettoreNome = QStringLiteral("Settore ") + code;
        settore->SettoreColore = s == 0 ? 0xFF1976D2u : 0xFFC62828u;
        for (int n = 1 + 15 * s; n <= 15 * (s + 1); ++n) {
            const bool sunBed = n == 15 * (s + 1) && ((s == 0 && a_prefix[0] == 'P') || (s == 1 && a_prefix[0] == 'L'));
            settore->Add(Cella(SpotId(a_prefix, n), QStringLiteral("%1%2").arg(QLatin1String(a_prefix)).arg(n), n,
                               sunBed ? 401 : 11, true));
        }
        settore->Add(Cella(QStringLiteral("{%1-%2-WALK}").arg(QLatin1String(a_prefix), code), QString(), 90 + s, 700, true));
        settore->Add(Cella(QStringLiteral("{%1-%2-HIDDEN}").arg(QLatin1String(a_prefix), code), QString(), 95 + s, 11, false));
        b->Settori()->Add(std::move(settore));
    }
    return b;
}

inline std::unique_ptr<TRisorsa> Risorsa(const char16_t* a_id, const char16_t* a_codice, const char16_t* a_nome) {
    auto r = std::make_unique<TRisorsa>();
    r->SetRisorsaId(Q(a_id));
    r->SetCodice(Q(a_codice));
    r->SetNome(Q(a_nome));
    return r;
}

inline std::unique_ptr<TPacchetto> Pacchetto(const char16_t* a_id, const char16_t* a_nome,
                                             std::initializer_list<std::pair<const char16_t*, int32_t>> a_voci) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(Q(a_id));
    p->SetNome(Q(a_nome));
    std::vector<std::unique_ptr<TPacchetto_Risorsa>> voci;
    int pos = 1;
    for (const auto& [id, qta] : a_voci) {
        auto pr = std::make_unique<TPacchetto_Risorsa>();
        pr->SetRisorsaId(Q(id));
        pr->SetQta(qta);
        pr->SetPosizioneOrdinale(pos++);
        voci.push_back(std::move(pr));
    }
    p->AggiungiRisorse(std::move(voci));
    return p;
}

inline void ImpostaProgetto() {
    TCalvexa& root = TCalvexa::Instance();
    auto topologia = std::make_unique<TTopologia>();
    EXPECT_TRUE(topologia->Spiagge()->Add(Spiaggia("P", u"{SP1}", u"Ponente", u"P", 0xFF00AA00u)));
    EXPECT_TRUE(topologia->Spiagge()->Add(Spiaggia("L", u"{SP2}", u"Levante", u"L", 0xFF0000AAu)));
    root.ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
    TSpot_PriceListRow_Helper::Cache_Clear();
    TCalvexa_NuoviElenchi elenchi;
    elenchi.Risorse = std::make_unique<TRisorse>();
    EXPECT_TRUE(elenchi.Risorse->Add(Risorsa(u"{OMB}", u"OMB", u"Ombrellone")));
    EXPECT_TRUE(elenchi.Risorse->Add(Risorsa(u"{LET}", u"LET", u"Lettino")));
    EXPECT_TRUE(elenchi.Risorse->Add(Risorsa(u"{SDR}", u"SDR", u"Sdraio")));
    elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
    EXPECT_TRUE(elenchi.Pacchetti->Add(Pacchetto(u"{PK}", u"Standard", {{u"{OMB}", 1}, {u"{LET}", 2}})));
    EXPECT_TRUE(elenchi.Pacchetti->Add(Pacchetto(u"{PK2}", u"Relax", {{u"{OMB}", 1}, {u"{SDR}", 1}})));
    root.SostituisciElenchi(std::move(elenchi));
    GetProjectCache()->Clear();
}

inline void SvuotaProgetto() {
    TCalvexa& root = TCalvexa::Instance();
    root.DeallocaDati();
    root.ControllerDelModelloTopologia()->Modello_Dealloca();
    TSpot_PriceListRow_Helper::Cache_Clear();
    GetProjectCache()->Clear();
}

inline QString BeachOf(const QString& a_spotId) {
    return a_spotId.startsWith(QLatin1String("{L")) ? QStringLiteral("{SP2}") : QStringLiteral("{SP1}");
}

inline void AddPosto(TPrenotazione* a_po, const QString& a_cella, TDateTime a_da, TDateTime a_a) {
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = a_cella;
    p->SpiaggiaId = BeachOf(a_cella);
    p->DataDa = a_da;
    p->DataA = a_a;
    a_po->PosizioniSullaSpiaggia()->Add(std::move(p));
}

inline TPrenotazione_Risorsa* AddRisorsa(TPrenotazione* a_po, const char16_t* a_id, int32_t a_qta, int32_t a_spotNum,
                                         const char16_t* a_pacchettoId = u"") {
    auto r = std::make_unique<TPrenotazione_Risorsa>();
    r->RisorsaId = Q(a_id);
    r->QtaTotale = a_qta;
    r->PacchettoId = Q(a_pacchettoId);
    r->PostoNellaPrenotazione_NumeroProgressivo = a_spotNum;
    if (a_spotNum > 0) r->CellaId = a_po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_spotNum)->CellaId;
    TPrenotazione_Risorsa* raw = r.get();
    a_po->Risorse()->Add_JSONReader(std::move(r));
    return raw;
}

inline TPrenotazione* Nuova(TElencoDi_Prenotazione& a_list, const char16_t* a_id, TPOTipo_Enum a_stato, TDateTime a_da,
                            bool a_mattina, TDateTime a_a, bool a_pomeriggio, std::initializer_list<const char* > a_spots) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = Q(a_id);
    b->Codice = Q(a_id).mid(2);
    b->OspiteNome = QStringLiteral("Ospite ") + Q(a_id).mid(2);
    b->SetOspiteEmail(Q(a_id).mid(2).toLower() + QStringLiteral("@example.org"));
    b->SetOspiteTelefono(QStringLiteral("+39 0541 000"));
    b->ImpostaPermanenza(a_da, a_mattina, a_a, a_pomeriggio);
    for (const char* s : a_spots) AddPosto(b.get(), QString::fromLatin1(s), DateTimeCore::DateOf(a_da), DateTimeCore::DateOf(a_a));
    b->ImpostaStato_Force(a_stato);
    TPrenotazione* raw = b.get();
    a_list.Add(std::move(b));
    return raw;
}

inline Currency Euro(int a_units) { return Currency::FromInt64(a_units); }

inline void RiempiStagione(TElencoDi_Prenotazione& a_list) {
    using P = TPOTipo_Enum;
    TPrenotazione* b = Nuova(a_list, u"B-PREN", P::POTipo_Prenotazione, G(8), true, G(12), true, {"{P01}"});
    b->PacchettoId = Q(u"{PK}");
    b->SetListinoId(Q(u"{LIS1}"));
    b->TotaleAdulti = 2;
    b->TotaleDaPagare = Euro(100);
    b->TotalePagato = Euro(40);
    b->TotaleResiduo = Euro(60);

    b = Nuova(a_list, u"B-OCC", P::POTipo_Occupazione, G(5), true, G(15), true, {"{P02}", "{P03}"});
    b->TotaleAdulti = 2;
    b->TotaleMinori = 1;
    b->TotaleDaPagare = Euro(300);
    b->TotalePagato = Euro(300);
    b->TotaleResiduo = Euro(5);  // a stale field: a paid booking adds none
    b->Pagato = true;
    b->SetListinoId(Q(u"{LIS1}"));

    b = Nuova(a_list, u"B-ATT", P::POTipo_Prenotazione_InAttesa, G(10), true, G(11), true, {"{P04}"});
    b->TotaleAdulti = 1;
    Nuova(a_list, u"B-ANN", P::POTipo_Prenotazione_Annullata, G(9), true, G(12), true, {"{P05}"});
    b = Nuova(a_list, u"B-TERM", P::POTipo_Occupazione_Terminata, G(1), true, G(9), true, {"{P06}"});
    b->TotaleMinori = 1;
    b->ConclusoDataOra = DateTimeCore::EncodeDateTime(2024, 7, 9, 10, 0, 0, 0);
    Nuova(a_list, u"B-NS", P::POTipo_NON_SPECIFICATO, G(10), true, G(10), true, {"{P07}"});

    b = Nuova(a_list, u"B-MATT", P::POTipo_Prenotazione, G(10), true, G(10), false, {"{P08}"});
    b->ImpostaPermanenza(G(10), TSingoloGiorno_Porzione_Enum::SoloMattina);
    b->TotaleMinori = 2;
    b = Nuova(a_list, u"B-POM", P::POTipo_Prenotazione, G(10), false, G(10), true, {"{P08}"});
    b->ImpostaPermanenza(G(10), TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
    b->TotaleAdulti = 3;

    b = Nuova(a_list, u"B-NOSH", P::POTipo_Occupazione, G(8), true, G(12), true, {"{P09}"});
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Gruppo;
    b->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = Q(u"{P09}");
    ns->DataDa = ns->DataA = G(10);
    b->NowShowList()->Add(std::move(ns));

    b = Nuova(a_list, u"B-MOVE", P::POTipo_Occupazione, G(6), true, G(14), true, {});
    AddPosto(b, Q(u"{P10}"), G(6), G(9));
    AddPosto(b, Q(u"{P11}"), G(10), G(14));

    b = Nuova(a_list, u"B-DUE", P::POTipo_Prenotazione, G(9), true, G(11), true, {"{P12}", "{L01}"});
    b->PacchettoId = Q(u"{PK}");

    b = Nuova(a_list, u"B-NOSP", P::POTipo_Prenotazione, G(10), true, G(12), true, {});
    AddRisorsa(b, u"{SDR}", 2, 0);

    b = Nuova(a_list, u"B-EXTR", P::POTipo_Prenotazione, G(10), true, G(13), true, {"{L02}"});
    b->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->PacchettoId = Q(u"{PK2}");
    AddRisorsa(b, u"{LET}", 1, 1);
    AddRisorsa(b, u"{OMB}", 1, 0);
    AddRisorsa(b, u"{LET}", 4, 1, u"{PK2}");
    AddRisorsa(b, u"{SDR}", 1, 1)->RimossaDT = G(9);
}

class StagioneFissaTest : public testing::Test {
protected:
    void SetUp() override {
        TClock::SetFixedNow(kOra);
        SvuotaProgetto();
        ImpostaProgetto();
        RiempiStagione(FList);
    }
    void TearDown() override {
        SvuotaProgetto();
        TClock::SetFixedNow(0);
    }
    TPrenotazione* Po(const char16_t* a_id) const {
        for (const auto& b : FList.List())
            if (b && b->Id == Q(a_id)) return b.get();
        return nullptr;
    }

    TTempDocumentsFolder FDocs;
    TElencoDi_Prenotazione FList;
};

}  // namespace stagione_fissa_test
