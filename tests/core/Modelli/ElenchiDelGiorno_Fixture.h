#pragma once
// A fixed season for the day's lists: beach "{L}" "Lido" (grid editor 2) of 40 spots in two
// sectors of 4 rows by 5 columns, sector A (umbrellas 1..20) left of sector B (sun-beds, a cabin,
// a tent, a canoe, games "G", a walkway "W" and a pool "PS"). Today is Wednesday 10 July 2024.
//   B-001 "Bianchi Anna": umbrellas A 1 and A 2 from the 9th to the 14th, package {PK}, a deck
//         chair {SDR} more on A 1, paid, telephone and e-mail
//   B-002 "Verdi Luca": A 3 from the 8th to the 15th, no-show on A 3 the 10th, 11th and 12th
//   B-003 no guest name: A 4 on the 10th
//   B-004 `Rossi & <Figli> "B&B"`: A 4 and B 1 from the 10th to the 12th, e-mail only
//   B-005 "Amato; Carla\nseconda riga": A 5 on the 12th
//   B-006 "Zeta": the walkway and the games on the 10th

#include <QString>
#include <memory>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

namespace ElenchiDelGiorno_Fixture {

using namespace prenotazione_test;
using namespace Qt::StringLiterals;

inline std::unique_ptr<TTopologia> Topologia40() {
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = QStringLiteral("{L}");
    spiaggia->Nome = QStringLiteral("Lido");
    spiaggia->Codice = QStringLiteral("L");
    spiaggia->VersioneEditor = 2;
    for (int s = 0; s < 2; ++s) {
        auto settore = std::make_unique<TSettore>();
        settore->SettoreId = s == 0 ? QStringLiteral("{SA}") : QStringLiteral("{SB}");
        settore->SettoreCodice = s == 0 ? QStringLiteral("A") : QStringLiteral("B");
        settore->TipoCella = s == 0 ? 11 : 401;
        for (int i = 0; i < 20; ++i) {
            auto c = std::make_unique<TCellaNelSettore>();
            const int riga = i / 5 + 1, colonna = i % 5 + 1;
            c->CellaId = QStringLiteral("{%1%2}").arg(settore->SettoreCodice).arg(i + 1);
            c->Codice = QString::number(i + 1);
            c->Numero = s * 20 + i + 1;
            c->NumeroNelSettore = i + 1;
            c->FilaPerListino = riga;
            c->RigaFisica = riga;
            c->Colonna = colonna;
            c->PostoNellaFila = colonna;
            c->Visibile = true;
            c->Layout_PosX = float(s * 20 + (colonna - 1) * 3);
            c->Layout_PosY = float((riga - 1) * 3 + 2);
            c->Layout_Larghezza = 2;
            c->Layout_Altezza = 2;
            c->TipoCella = s == 0 ? 11 + i % 3 : 0;  // sector B's spots take the sector's sun-bed
            if (s == 1) {
                switch (i) {
                    case 5: c->TipoCella = 501; break;  // cabin
                    case 6: c->TipoCella = 651; c->Codice = QStringLiteral("W"); break;  // walkway
                    case 7: c->TipoCella = 201; break;  // tent
                    case 8: c->TipoCella = 751; c->Codice = QStringLiteral("PS"); break;  // pool
                    case 9: c->TipoCella = 101; break;  // canoe
                    case 10: c->TipoCella = 601; c->Codice = QStringLiteral("G"); break;  // games
                    default: break;
                }
            }
            settore->Add(std::move(c));
        }
        spiaggia->Settori()->Add(std::move(settore));
    }
    auto topologia = std::make_unique<TTopologia>();
    EXPECT_TRUE(topologia->Spiagge()->Add(std::move(spiaggia)));
    return topologia;
}

inline std::unique_ptr<TPrenotazione> Booking(const QString& a_codice, const QString& a_nome, TDateTime a_da,
                                              TDateTime a_a, const QStringList& a_celle) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u'{' + a_codice + u'}';
    b->Codice = a_codice;
    b->OspiteNome = a_nome;
    b->ImpostaPermanenza(a_da, true, a_a, true);
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->TotaleAdulti = 2;
    for (const QString& c : a_celle) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = c;
        p->SpiaggiaId = QStringLiteral("{L}");
        p->SettoreCodice = c.mid(1, 1);
        p->DataDa = a_da;
        p->DataA = a_a;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    }
    return b;
}

inline void NoShow(TPrenotazione* a_po, const QString& a_cella, TDateTime a_da, TDateTime a_a) {
    a_po->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = a_cella;
    ns->DataDa = a_da;
    ns->DataA = a_a;
    a_po->NowShowList()->Add(std::move(ns));
}

inline void Stagione(TElencoDi_Prenotazione& a_list) {
    auto b1 = Booking(u"B-001"_s, u"Bianchi Anna"_s, D(7, 9), D(7, 14), {u"{A1}"_s, u"{A2}"_s});
    b1->SetOspiteTelefono(u"333 1234567"_s);
    b1->SetOspiteEmail(u"anna@bianchi.it"_s);
    b1->Pagato = true;
    for (const auto& p : b1->PosizioniSullaSpiaggia()->List()) p->PacchettoId = u"{PK}"_s;
    auto sdraio = std::make_unique<TPrenotazione_Risorsa>();
    sdraio->RisorsaId = u"{SDR}"_s;
    sdraio->QtaTotale = 1;
    sdraio->QtaExtra = 1;
    sdraio->CellaId = u"{A1}"_s;
    sdraio->ImpostaDataDa_DataA(D(7, 9), D(7, 14));
    b1->Risorse()->Add_JSONReader(std::move(sdraio));
    a_list.Add(std::move(b1));

    auto b2 = Booking(u"B-002"_s, u"Verdi Luca"_s, D(7, 8), D(7, 15), {u"{A3}"_s});
    b2->SetOspiteTelefono(u"0541 22"_s);
    NoShow(b2.get(), u"{A3}"_s, D(7, 10), D(7, 12));
    a_list.Add(std::move(b2));

    a_list.Add(Booking(u"B-003"_s, QString(), D(7, 10), D(7, 10), {u"{A4}"_s}));

    auto b4 = Booking(u"B-004"_s, u"Rossi & <Figli> \"B&B\""_s, D(7, 10), D(7, 12), {u"{A4}"_s, u"{B1}"_s});
    b4->SetOspiteEmail(u"rossi@figli.it"_s);
    a_list.Add(std::move(b4));

    a_list.Add(Booking(u"B-005"_s, u"Amato; Carla\nseconda riga"_s, D(7, 12), D(7, 12), {u"{A5}"_s}));
    a_list.Add(Booking(u"B-006"_s, u"Zeta"_s, D(7, 10), D(7, 10), {u"{B7}"_s, u"{B11}"_s}));
}

// The booking tests' project (resources, package {PK}) with this beach as its topology.
class ElenchiTest : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(Topologia40());
        TSpot_PriceListRow_Helper::Cache_Clear();
        Stagione(FList);
    }
    const TSpiaggia* Spiaggia() const { return TCalvexa::Instance().GetTopologia()->Spiagge()->Find(u"{L}"_s); }

    TElencoDi_Prenotazione FList;
};

}  // namespace ElenchiDelGiorno_Fixture
