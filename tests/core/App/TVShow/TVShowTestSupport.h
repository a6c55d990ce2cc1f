/*
 * Builds a beach from a short list of spots and derives from it the occupation state of one fixed
 * day, without a database or file. Topologia() makes the beach and marks it as the start one,
 * AggiungiSpiaggia() can then add others, and Stato() books the chosen spots on that topology.
 * Spot ids tie the two halves together: an id passed to Stato() should be the Id of a TPosto.
 */
#pragma once
// TV page tests: small grid beaches and their state for a day, built in memory.

#include <QString>
#include <memory>

#include "../../Data/BookingDbTestSupport.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace tvshow_test {

struct TPosto {
    QString Id;
    QString Codice;
    int Riga = 1;
    int Colonna = 1;
    int Tipo = 11;
    int Numero = 0;
    int NumeroNelSettore = 0;
};

// Adds a grid beach with the spots given.
inline void AggiungiSpiaggia(TTopologia& a_topologia, const QList<TPosto>& a_posti, const QString& a_id) {
    auto s = std::make_unique<TSpiaggia>();
    s->Id = a_id;
    s->Codice = u"L"_qs;
    s->Nome = u"Lido"_qs;
    s->PosizioneOrdinale = 1;
    s->VersioneEditor = 2;
    s->Larghezza = 20;
    s->Altezza = 12;
    auto st = std::make_unique<TSettore>();
    st->SettoreId = a_id + u"-A"_qs;
    st->SettoreCodice = u"A"_qs;
    for (const TPosto& p : a_posti) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = p.Id;
        c->Codice = p.Codice;
        c->RigaFisica = p.Riga;
        c->Colonna = p.Colonna;
        c->TipoCella = p.Tipo;
        c->Numero = p.Numero;
        c->NumeroNelSettore = p.NumeroNelSettore;
        c->Visibile = true;
        // Each cell is a 2 by 2 square placed at twice its column and row, so neighbours touch
        // without overlapping. Column 9 spans 18 to 20 and row 5 spans 10 to 12, which just fills
        // the 20 by 12 beach.
        c->Layout_PosX = float(p.Colonna * 2);
        c->Layout_PosY = float(p.Riga * 2);
        c->Layout_Larghezza = 2;
        c->Layout_Altezza = 2;
        st->Add(std::move(c));
    }
    s->Settori()->Add(std::move(st));
    (void)a_topologia.Spiagge()->Add(std::move(s));
}

// One grid beach {S1} "Lido" with the spots given.
inline std::shared_ptr<TTopologia> Topologia(const QList<TPosto>& a_posti, const QString& a_id = u"{S1}"_qs) {
    auto topologia = std::make_shared<TTopologia>();
    AggiungiSpiaggia(*topologia, a_posti, a_id);
    // Set here and not in AggiungiSpiaggia, so adding a second beach leaves the first as the start
    // one.
    topologia->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = a_id;
    return topologia;
}

inline TDateTime Giorno() { return DateTimeCore::EncodeDate(2024, 7, 10); }

// The state of Giorno() with a whole-day booking on each spot given.
inline std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Stato(std::shared_ptr<const TTopologia> a_topologia,
                                                                        const QStringList& a_occupati) {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    int n = 0;
    for (const QString& id : a_occupati) {
        // The booking runs from the day before to the day after, so the observed day lies inside
        // it. The counter rises here and is reused for the id below: the first booking is B1 with
        // id {B1}.
        auto b = booking_db_test::Booking(u"B%1"_qs.arg(++n), Giorno() - 1, Giorno() + 1, id);
        b->Id = u"{B%1}"_qs.arg(n);
        list->Add(std::move(b));
    }
    // The period declared as read reaches 30 days each way and so contains every booking made
    // above.
    const TPeriodoDiOsservazione_PiuGiorni letto(Giorno() - 30, true, Giorno() + 30, true);
    auto r = std::make_unique<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list), nullptr);
    r->SetTopologia(a_topologia);
    const TPeriodoDiOsservazione_SingoloGiorno giorno(Giorno(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    r->GeneraStatoOccupazione(&giorno, 100);
    return r;
}

}  // namespace tvshow_test
