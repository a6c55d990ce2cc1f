#pragma once
// Helpers of the booking tests: the clock fixed on Wednesday 10 July 2024 at 10:30, a private
// documents folder, and a small project handed to the application-data root:
//   beach "{S1}" "Lido" with sector "A" (code A):
//     "{A1}"  code A1, price-list row 2, umbrella (icon set 11), number 1 in the sector
//     "{A2}"  no code, Numero 15, row 2, icon set 0, number 2 in the sector
//     "{A3}"  code A3, row 3, sun-bed (icon set 401)
//   resources "{OMB}" (code OMB), "{LET}" (code LET), "{SDR}" (code SDR)
//   package "{PK}" "Standard": one OMB and two LET
//   agreement "{CV}" "Hotel" at 10 %
// Everything is put back afterwards.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "../Foundation/PathsTestFolder.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace prenotazione_test {

inline TDateTime D(int a_month, int a_day, int a_year = 2024) {
    return DateTimeCore::EncodeDate(a_year, a_month, a_day);
}
inline TDateTime DT(int a_month, int a_day, int a_hour, int a_minute, int a_year = 2024) {
    return DateTimeCore::EncodeDateTime(a_year, a_month, a_day, a_hour, a_minute, 0, 0);
}
inline Currency C(const char* a_text) {
    Currency v;
    EXPECT_TRUE(Currency::TryParse(QString::fromLatin1(a_text), v)) << a_text;
    return v;
}

// Wednesday 10 July 2024, 10:30 local time.
inline const TDateTime kNow = DT(7, 10, 10, 30);

inline QString S(const char16_t* a_text) { return QString::fromUtf16(a_text); }

inline std::unique_ptr<TTopologia> TopologiaDiProva() {
    auto cella = [](const char16_t* a_id, const char16_t* a_codice, int32_t a_numero, int32_t a_numeroNelSettore,
                    int32_t a_fila, TIconeArea_Insieme_Enum a_tipo) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = S(a_id);
        c->Codice = S(a_codice);
        c->Numero = a_numero;
        c->NumeroNelSettore = a_numeroNelSettore;
        c->FilaPerListino = a_fila;
        c->TipoCella = a_tipo;
        c->Visibile = true;
        return c;
    };
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = S(u"{SA}");
    settore->SettoreCodice = S(u"A");
    settore->Add(cella(u"{A1}", u"A1", 1, 1, 2, 11));
    settore->Add(cella(u"{A2}", u"", 15, 2, 2, 0));
    settore->Add(cella(u"{A3}", u"A3", 3, 3, 3, 401));
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = S(u"{S1}");
    spiaggia->Nome = S(u"Lido");
    spiaggia->Codice = S(u"L");
    spiaggia->Settori()->Add(std::move(settore));
    auto topologia = std::make_unique<TTopologia>();
    EXPECT_TRUE(topologia->Spiagge()->Add(std::move(spiaggia)));
    return topologia;
}

inline std::unique_ptr<TRisorsa> Risorsa(const char16_t* a_id, const char16_t* a_codice, const char16_t* a_nome) {
    auto r = std::make_unique<TRisorsa>();
    r->SetRisorsaId(S(a_id));
    r->SetCodice(S(a_codice));
    r->SetNome(S(a_nome));
    return r;
}

inline std::unique_ptr<TPacchetto_Risorsa> VoceDelPacchetto(const char16_t* a_risorsaId, int32_t a_qta,
                                                            int32_t a_posizione) {
    auto pr = std::make_unique<TPacchetto_Risorsa>();
    pr->SetRisorsaId(S(a_risorsaId));
    pr->SetQta(a_qta);
    pr->SetPosizioneOrdinale(a_posizione);
    return pr;
}

inline void ImpostaProgettoDiProva() {
    TCalvexa& root = TCalvexa::Instance();
    root.ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(TopologiaDiProva());
    TSpot_PriceListRow_Helper::Cache_Clear();

    TCalvexa_NuoviElenchi elenchi;
    elenchi.Risorse = std::make_unique<TRisorse>();
    EXPECT_TRUE(elenchi.Risorse->Add(Risorsa(u"{OMB}", u"OMB", u"Ombrellone")));
    EXPECT_TRUE(elenchi.Risorse->Add(Risorsa(u"{LET}", u"LET", u"Lettino")));
    EXPECT_TRUE(elenchi.Risorse->Add(Risorsa(u"{SDR}", u"SDR", u"Sdraio")));
    elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
    auto pacchetto = std::make_unique<TPacchetto>();
    pacchetto->SetPacchettoId(S(u"{PK}"));
    pacchetto->SetNome(S(u"Standard"));
    std::vector<std::unique_ptr<TPacchetto_Risorsa>> voci;
    voci.push_back(VoceDelPacchetto(u"{OMB}", 1, 1));
    voci.push_back(VoceDelPacchetto(u"{LET}", 2, 2));
    pacchetto->AggiungiRisorse(std::move(voci));
    EXPECT_TRUE(elenchi.Pacchetti->Add(std::move(pacchetto)));
    elenchi.Convenzioni = std::make_unique<TConvenzioni>();
    auto convenzione = std::make_unique<TConvenzione>();
    convenzione->SetConvenzioneId(S(u"{CV}"));
    convenzione->SetNome(S(u"Hotel"));
    convenzione->SetPerc(Currency(10));
    EXPECT_TRUE(elenchi.Convenzioni->Add(std::move(convenzione)));
    root.SostituisciElenchi(std::move(elenchi));
}

inline void SvuotaProgetto() {
    TCalvexa& root = TCalvexa::Instance();
    root.DeallocaDati();
    root.ControllerDelModelloTopologia()->Modello_Dealloca();
    TSpot_PriceListRow_Helper::Cache_Clear();
}

class PrenotazioneTest : public testing::Test {
protected:
    void SetUp() override {
        TClock::SetFixedNow(kNow);
        SvuotaProgetto();
        ImpostaProgettoDiProva();
    }
    void TearDown() override {
        SvuotaProgetto();
        TClock::SetFixedNow(0);
    }

    TTempDocumentsFolder FDocs;
};

// A booked spot on a spot from one day to another (whole days at midnight).
inline std::unique_ptr<TPosizioneSullaSpiaggia> Posto(const char16_t* a_cellaId, TDateTime a_da, TDateTime a_a) {
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = S(a_cellaId);
    p->SpiaggiaId = S(u"{S1}");
    p->SettoreCodice = S(u"A");
    p->DataDa = a_da;
    p->DataA = a_a;
    return p;
}

// A booking of whole days on the given spots, from a_da to a_a.
inline std::unique_ptr<TPrenotazione> Prenotazione(TDateTime a_da, TDateTime a_a,
                                                   std::initializer_list<const char16_t*> a_celle = {u"{A1}"}) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = S(u"{B}");
    b->ImpostaPermanenza(a_da, true, a_a, true);
    for (const char16_t* c : a_celle) b->PosizioniSullaSpiaggia()->Add(Posto(c, a_da, a_a));
    return b;
}

// A booking of two adults on one spot of a beach from a_da to a_a (whole days), its code the
// id's first four characters after the brace.
inline std::unique_ptr<TPrenotazione> PrenotazioneSulPosto(const QString& a_id, TDateTime a_da, TDateTime a_a,
                                                           const QString& a_cellaId, const QString& a_spiaggiaId) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->Codice = a_id.mid(1, 4);
    b->ImpostaPermanenza(a_da, true, a_a, true);
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->TotaleAdulti = 2;
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = a_cellaId;
    p->SpiaggiaId = a_spiaggiaId;
    p->DataDa = a_da;
    p->DataA = a_a;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    return b;
}

}  // namespace prenotazione_test
