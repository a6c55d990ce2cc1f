#pragma once
// The add-booking wizard's pop-up tests: the booking tests' project ("{A1}" and "{A2}" umbrellas
// of price-list row 2, "{A3}" row 3) on 1 July 2024 with package "{PK}" (20 a day less 1 per
// tier of days, beach "{S1}", default of "{A1}" and "{A2}"), package "{PK2}" (30 a day, same
// beach), resource "{SDR}" (20 a day), the seasons 1 May .. 15 September 2024, and a purchase of
// the wizard with its rows helper.

#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <memory>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "PrenotazioneTestSupport.h"
#include "PrezziTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace wizard_popup_test {

// The shared beach reading emptied: an invalid reading becomes current (nobody uses it), then
// nothing is pending.
inline void AzzeraLetturaCondivisa() {
    TBeachView_SharedState* s = TBeachView_SharedState::Instance();
    s->DataFromRep_Set(std::make_shared<TBeachView_ReadResult>(), false);
    { TBeachView_SharedState_Uso uso(s, QStringLiteral("test")); }
    s->DataFromRep_Clear();
}

using prezzi_test::C;
using prezzi_test::D;

// Price per day of price-list rows 1-2 and 3-5 for 1, 3, 5 and 7 days.
inline std::unique_ptr<TListino_List> ListinoGiorni(const char* a_base) {
    using namespace prezzi_test;
    using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
    using Quale = TListino_List_QualeGrigliaUsare_Enum;
    const Currency b = C(a_base);
    const auto p = [&](int a_meno) { return TCella{true, b - Currency::FromInt64(a_meno)}; };
    return Listino(Quale::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                   GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 3, 5, 7}, {{1, 2}, {3, 5}},
                               {{p(0), p(1), p(2), p(3)}, {p(10), p(11), p(12), p(13)}}),
                   GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, ColonneDate(), {}, {}));
}

// What the price list gives for a_gg days from a_da on price-list row a_fila.
inline Currency PrezzoListino(const char* a_base, TDateTime a_da, int32_t a_gg, int32_t a_fila) {
    const auto l = ListinoGiorni(a_base);
    const auto r = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(l.get(), a_da, a_gg, a_fila);
    EXPECT_TRUE(r.RisultatoValido) << r.ErrorText.toStdString();
    return r.Prezzo;
}

// A read result of the tests: the bookings and the period, the spot states from its occupancy.
class TStatoDiProva : public IStatoSpiaggia_PerSelezione {
public:
    TStatoDiProva(TDateTime a_da, TDateTime a_a, const TElencoDi_Prenotazione& a_list)
        : FPeriodo(a_da, true, a_a, true), FList(a_list), FOcc(&FPeriodo, &a_list, 0, QString()) {}
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return &FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return &FList; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString& a_cellaId, TSpiaggia* a_s,
                                                                            const QString& a_ns) const override {
        return FOcc.OttieniInformazioniSuCella(a_cellaId, &FList, a_s, a_ns);
    }

private:
    TPeriodoDiOsservazione_PiuGiorni FPeriodo;
    const TElencoDi_Prenotazione& FList;
    TStatoOccupazioneCelle_PiuGiorni FOcc;
};

// A booking of whole days on spots, with its id.
inline std::unique_ptr<TPrenotazione> Su(const QString& a_id, TDateTime a_da, TDateTime a_a,
                                         std::initializer_list<const char16_t*> a_celle) {
    auto b = prenotazione_test::Prenotazione(a_da, a_a, a_celle);
    b->Id = a_id;
    b->ImpostaPermanenza(a_da, true, a_a, true);
    return b;
}

// The state of spots over [a_da, a_a] with the given bookings.
inline std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> StatoCelle(const QStringList& a_celle, TDateTime a_da, TDateTime a_a,
                                                             const TElencoDi_Prenotazione& a_list) {
    const TStatoDiProva stato(a_da, a_a, a_list);
    auto s = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    s->Crea(a_celle, &stato, nullptr, nullptr);
    return s;
}

class WizardPopupTest : public prezzi_test::PrezziTest {
protected:
    void SetUp() override {
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        prezzi_test::PrezziTest::SetUp();
        TClock::SetFixedNow(D(7, 1) + 0.4);
        TCalvexa& root = TCalvexa::Instance();
        root.Risorse()->Find(QStringLiteral("{SDR}"))->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni("20").get());
        TPacchetto* pk = root.Pacchetti()->Find(QStringLiteral("{PK}"));
        pk->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni("20").get());
        pk->SetSpiaggiaId(QStringLiteral("{S1}"));
        pk->SetPrezzo_ConIVA(Currency::FromInt64(20));
        auto pk2 = std::make_unique<TPacchetto>();
        pk2->SetPacchettoId(QStringLiteral("{PK2}"));
        pk2->SetNome(QStringLiteral("Premium"));
        pk2->SetSpiaggiaId(QStringLiteral("{S1}"));
        pk2->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni("30").get());
        pk2->SetPrezzo_ConIVA(Currency::FromInt64(30));
        ASSERT_TRUE(root.Pacchetti()->Add(std::move(pk2)));
        for (const char* id : {"{A1}", "{A2}"})
            root.GetTopologia()->TrovaCella_SoloCella(QString::fromLatin1(id))->PacchettoPredefinitoId = QStringLiteral("{PK}");
        TCellaNelSettore* a3 = root.GetTopologia()->TrovaCella_SoloCella(QStringLiteral("{A3}"));
        a3->TipoCella = 11;
        a3->FilaPerListino = 3;
        TSpot_PriceListRow_Helper::Cache_Clear();
        R.Periodo.Osservazione_DataIniziale = D(7, 1);
        R.Periodo.Osservazione_NumeroDiGG = 7;
        R.Periodo.Permanenza_NumeroDiGG = 7;
        R.Periodo.Permanenza_DataDa = D(7, 1);
        R.Periodo.Permanenza_DataA = D(7, 7);
        R.Celle_InfoDaTopologia = &Celle;
    }
    void TearDown() override {
        prenotazione_test::SvuotaProgetto();
        prezzi_test::PrezziTest::TearDown();
    }
    // A spot row of a_gg days from a_da with its package; its insertion number.
    int32_t Posto(const QString& a_cella, TDateTime a_da, int32_t a_gg, const QString& a_pacchetto = QStringLiteral("{PK}")) {
        const int32_t vm = R.Posto_Aggiungi(a_cella, a_gg, a_pacchetto, false, a_da);
        EXPECT_NE(vm, 0) << R.UltimoErrore().toStdString();
        const TAcquisti_RowModel* r = Doc.Trova(vm);
        return r ? r->NumeroProgressivoDiInserimento : 0;
    }
    // A resource row under the current spot; the row.
    TAcquisti_RowModel* Risorsa(const QString& a_id) {
        const TArticolo_Aggiungi_Esito e = R.Articolo_Aggiungi(a_id);
        EXPECT_TRUE(e.DocumentoModificato) << e.Messaggio.toStdString();
        return Doc.Trova(e.RigaDaMostrare_VmId);
    }

    TPOS_Acquisto Doc;
    TInformazioniTopologia_PiuCelle Celle;
    TPrenotazione_Aggiungi_Righe R{&Doc};
};

}  // namespace wizard_popup_test
