#pragma once
// Spot-choice tests: a small project of beaches (one of umbrellas 10 to 14 on price-list row 3
// and a walkway), bookings stored in the embedded database of the test and the beach state read
// back from it as the beach window reads it.

#include <QString>
#include <memory>

#include "../../core/Data/BookingDbTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace scelta_posto_test {

inline QString Posto(int a_numero) { return QStringLiteral("{P%1}").arg(a_numero); }
inline const QString kPasserella = QStringLiteral("{W1}");
inline const QString kSpiaggia = QStringLiteral("{S1}");

// Beach {S1} "Lido": umbrellas 10..14 in a row (2 m every 3 m) on price-list row 3, a walkway
// below them; beaches "Ponente" {S2} and "Baia" {S3} (of the first editor) with one umbrella each.
inline std::shared_ptr<TTopologia> Topologia() {
    auto topologia = std::make_shared<TTopologia>();
    auto aggiungi = [&](const QString& a_id, const QString& a_nome, int a_pos, int a_versione, int a_primo, int a_n,
                        bool a_passerella) {
        auto s = std::make_unique<TSpiaggia>();
        s->Id = a_id;
        s->Codice = a_nome.left(1);
        s->Nome = a_nome;
        s->PosizioneOrdinale = a_pos;
        s->VersioneEditor = a_versione;
        s->Larghezza = 20;
        s->Altezza = 12;
        auto st = std::make_unique<TSettore>();
        st->SettoreId = a_id + QStringLiteral("-A");
        st->SettoreCodice = QStringLiteral("A");
        st->TipoCella = 11;
        for (int i = 0; i < a_n; ++i) {
            auto c = std::make_unique<TCellaNelSettore>();
            c->CellaId = a_primo == 10 ? Posto(10 + i) : a_id + QStringLiteral("-%1").arg(i);
            c->Numero = a_primo + i;
            c->NumeroNelSettore = i + 1;
            c->FilaPerListino = 3;
            c->TipoCella = 11;
            c->Visibile = true;
            c->Layout_PosX = 2 + float(i) * 3;
            c->Layout_PosY = 2;
            c->Layout_Larghezza = 2;
            c->Layout_Altezza = 2;
            st->Add(std::move(c));
        }
        if (a_passerella) {
            auto w = std::make_unique<TCellaNelSettore>();
            w->CellaId = kPasserella;
            w->TipoCella = 651;
            w->Visibile = true;
            w->Layout_PosX = 2;
            w->Layout_PosY = 7;
            w->Layout_Larghezza = 2;
            w->Layout_Altezza = 2;
            st->Add(std::move(w));
        }
        s->Settori()->Add(std::move(st));
        (void)topologia->Spiagge()->Add(std::move(s));
    };
    aggiungi(kSpiaggia, QStringLiteral("Lido"), 1, 2, 10, 5, true);
    aggiungi(QStringLiteral("{S2}"), QStringLiteral("Ponente"), 2, 2, 1, 1, false);
    aggiungi(QStringLiteral("{S3}"), QStringLiteral("Baia"), 3, 1, 1, 1, false);
    topologia->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = kSpiaggia;
    return topologia;
}

// Stores a booking of whole days on one spot of {S1}; its id.
inline QString Salva(const QString& a_codice, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
    auto ctrl = AppServices().CreateBookingRepositoryController();
    auto builder = ctrl->CreateSaveBookingParamsBuilder();
    auto b = booking_db_test::Booking(a_codice, a_da, a_a, a_cella);
    b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = kSpiaggia;
    builder->SetBookingTakeOwnership(std::move(b));
    auto res = ctrl->SaveBooking(builder->Build());
    return res->GetSuccess() ? res->GetSavedBookingRef()->Id : QString();
}

// The beach state of [a_da, a_a] read from the embedded database, as the beach window reads it.
inline std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Leggi(TDateTime a_da, TDateTime a_a,
                                                                         std::shared_ptr<const TTopologia> a_topologia) {
    TPeriodoDiOsservazione_PiuGiorni periodo(a_da, true, a_a, true);
    auto filtro = TBeachView_Lettura::FiltroLettura_PerPeriodo(&periodo);
    return std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(
        TThreadLetturaStatoSpiaggia::EseguiLettura(filtro, &periodo, a_topologia));
}

}  // namespace scelta_posto_test
