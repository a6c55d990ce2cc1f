// The rows of the booking search: sections by where a booking stands today, the row texts, and
// today's arrivals and departures by half day with the 14:00 rule of the clock.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QStringList>
#include <memory>
#include <vector>

#include "../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "App/Prenotazioni_ListView_Righe_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazioni_ListView_Righe_Test_detail {

using namespace prenotazione_test;
using TRighe = TPrenotazioni_ListView_Righe;

class ListaPrenotazioni : public PrenotazioneTest {
protected:
    TPrenotazione* Nuova(const QString& a_nome, TDateTime a_da, bool a_mattina, TDateTime a_a, bool a_pomeriggio, TPOTipo_Enum a_stato,
                         std::initializer_list<const char16_t*> a_celle = {u"{A1}"}) {
        auto b = Prenotazione(a_da, a_a, a_celle);
        b->Id = a_nome;
        b->OspiteNome = a_nome;
        b->Codice = u"C-"_s + a_nome;
        b->ImpostaPermanenza(a_da, a_mattina, a_a, a_pomeriggio);
        b->ImpostaStato_Force(a_stato);
        Tutte.push_back(std::move(b));
        Po << Tutte.back().get();
        return Tutte.back().get();
    }
    static QStringList Testi(const QList<TPrenotazioni_ListView_Riga>& a_r) {
        QStringList out;
        for (const auto& r : a_r) out << (r.Intestazione ? u"# "_s + r.Testo : r.Testo.section(u'\n', 0, 0));
        return out;
    }
    std::vector<std::unique_ptr<TPrenotazione>> Tutte;
    QList<TPrenotazione*> Po;
};

TEST_F(ListaPrenotazioni, SearchRowsGroupByWhereTheBookingStandsAndNeverShowCancelled) {
    EXPECT_TRUE(TRighe::Ricerca(Po).isEmpty());
    // The same start: the booking (state 1) before the stay in progress (state 2).
    Nuova(u"Bianchi"_s, D(7, 10), true, D(7, 12), true, TPOTipo_Enum::POTipo_Occupazione);
    Nuova(u"Verdi"_s, D(7, 11), true, D(7, 11), true, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    Nuova(u"Neri"_s, D(7, 1), true, D(7, 5), true, TPOTipo_Enum::POTipo_Prenotazione);
    Nuova(u"Gialli"_s, D(7, 10), true, D(7, 10), true, TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    Nuova(u"Rossi"_s, D(7, 10), true, D(7, 10), true, TPOTipo_Enum::POTipo_Prenotazione, {});
    const QList<TPrenotazioni_ListView_Riga> r = TRighe::Ricerca(Po);
    EXPECT_EQ(Testi(r), (QStringList{u"# In corso"_s, u"Rossi"_s, u"Bianchi"_s,
                                     u"# Futuro"_s, u"Verdi"_s, u"# Passato"_s, u"Neri"_s}))
        << Testi(r).join(u" / "_s);
}

TEST_F(ListaPrenotazioni, TheRowTextsTellStateDaysAndSpots) {
    TPrenotazione* tre = Nuova(u"Bianchi"_s, D(7, 10), true, D(7, 12), true, TPOTipo_Enum::POTipo_Occupazione, {u"{A1}", u"{A3}"});
    TPrenotazione* uno = Nuova(u"Rossi"_s, D(7, 10), true, D(7, 10), true, TPOTipo_Enum::POTipo_Prenotazione, {});
    TPrenotazione* attesa = Nuova(u"Verdi"_s, D(7, 11), true, D(7, 11), true, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    TPrenotazione* scaduta = Nuova(u"Neri"_s, D(7, 1), true, D(7, 5), true, TPOTipo_Enum::POTipo_Prenotazione);
    uno->OspiteNome.clear();
    const auto r3 = TRighe::RigaPrenotazione(tre);
    EXPECT_EQ(r3.Dettaglio.section(u'\n', 0, 0), u"In corso da: 10/07/2024 a: 12/07/2024 3 giorni"_s);
    EXPECT_TRUE(r3.Dettaglio.section(u'\n', 1).startsWith(u"2 posti: "_s)) << r3.Dettaglio;
    EXPECT_EQ(r3.Testo.section(u'\n', 1), u"C-Bianchi"_s);
    EXPECT_EQ(r3.Tag, tre->ViewModelId());
    EXPECT_EQ(r3.Giorni, 3);
    const auto r1 = TRighe::RigaPrenotazione(uno);
    EXPECT_EQ(r1.Dettaglio, u"In corso 10/07/2024 1 giorno\nNessun posto spiaggia"_s);
    EXPECT_TRUE(r1.Testo.startsWith(u"Giornaliero"_s)) << r1.Testo;
    EXPECT_EQ(r1.InsiemeIcona, 0);
    EXPECT_TRUE(TRighe::RigaPrenotazione(attesa).Dettaglio.startsWith(u"DA CONFERMARE 11/07/2024 1 giorno\n1 posto: "_s));
    EXPECT_TRUE(TRighe::RigaPrenotazione(scaduta).Dettaglio.startsWith(u"SCADUTO "_s));
}

TEST_F(ListaPrenotazioni, ArrivalsCountOnlyBookedOnesByHalfDayWithTheTwoOClockRule) {
    Nuova(u"M1"_s, D(7, 10), true, D(7, 14), true, TPOTipo_Enum::POTipo_Prenotazione);
    Nuova(u"M2"_s, D(7, 10), true, D(7, 10), true, TPOTipo_Enum::POTipo_Prenotazione);
    Nuova(u"P1"_s, D(7, 10), false, D(7, 12), true, TPOTipo_Enum::POTipo_Prenotazione);
    Nuova(u"Attesa"_s, D(7, 10), true, D(7, 12), true, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    Nuova(u"Arrivato"_s, D(7, 10), true, D(7, 12), true, TPOTipo_Enum::POTipo_Occupazione);
    Nuova(u"Domani"_s, D(7, 11), true, D(7, 12), true, TPOTipo_Enum::POTipo_Prenotazione);
    const auto tutti = TRighe::Arrivi(Po, TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Tutti, kNow);
    EXPECT_EQ(Testi(tutti), (QStringList{u"# 2 arrivi oggi mattina"_s, u"# In corso"_s, u"M2"_s, u"M1"_s, u"# 1 arrivo oggi pomeriggio"_s,
                                         u"# In corso"_s, u"P1"_s}))
        << Testi(tutti).join(u" / "_s);
    TClock::SetFixedNow(DT(7, 10, 14, 0));
    EXPECT_EQ(TRighe::Arrivi(Po, TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Tutti, TClock::Now()).first().Testo,
              u"2 arrivi oggi mattina ASSENTI"_s);
    EXPECT_EQ(Testi(TRighe::Arrivi(Po, TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Pomeriggio, TClock::Now())),
              (QStringList{u"# 1 arrivo oggi pomeriggio"_s, u"# In corso"_s, u"P1"_s}));
    QList<TPrenotazione*> nessuna;
    EXPECT_EQ(Testi(TRighe::Arrivi(nessuna, TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Tutti, TClock::Now())),
              (QStringList{u"# Nessun arrivo oggi mattina"_s, u"# Nessun arrivo oggi pomeriggio"_s}));
}

TEST_F(ListaPrenotazioni, DeparturesCountOnlyStaysInProgress) {
    Nuova(u"M1"_s, D(7, 8), true, D(7, 10), false, TPOTipo_Enum::POTipo_Occupazione);
    Nuova(u"P1"_s, D(7, 8), true, D(7, 10), true, TPOTipo_Enum::POTipo_Occupazione);
    Nuova(u"P2"_s, D(7, 9), true, D(7, 10), true, TPOTipo_Enum::POTipo_Occupazione);
    Nuova(u"NonArrivato"_s, D(7, 8), true, D(7, 10), true, TPOTipo_Enum::POTipo_Prenotazione);
    const auto tutti = TRighe::Partenze(Po, TCercaPagina_Partenze_Enum::CercaPagina_Partenze_Tutti, kNow);
    QStringList intestazioni;
    for (const auto& r : tutti)
        if (r.Intestazione && r.Testo.contains(u"partenz"_s)) intestazioni << r.Testo;
    EXPECT_EQ(intestazioni, (QStringList{u"1 partenza oggi mattina"_s, u"2 partenze oggi pomeriggio"_s}));
    TClock::SetFixedNow(DT(7, 10, 15, 0));
    EXPECT_EQ(TRighe::Partenze(Po, TCercaPagina_Partenze_Enum::CercaPagina_Partenze_Tutti, TClock::Now()).first().Testo,
              u"1 partenza oggi mattina IN RITARDO"_s);
    QList<TPrenotazione*> nessuna;
    const auto vuota = TRighe::Partenze(nessuna, TCercaPagina_Partenze_Enum::CercaPagina_Partenze_Tutti, TClock::Now());
    ASSERT_EQ(vuota.size(), 1);
    EXPECT_EQ(vuota[0].Testo, u"Nessuna partenza oggi "_s);
    EXPECT_EQ(TRighe::TestoGiorno(D(7, 11)), u"domani"_s);
}

}  // namespace Prenotazioni_ListView_Righe_Test_detail
