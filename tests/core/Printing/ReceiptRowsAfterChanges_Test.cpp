// The receipt of a purchase after its spot changed: the row keeps what was bought (the spot, its
// days, the price) and says where and on which days the booking holds it now; a row whose spot
// is as bought prints as it always did.
#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>
#include <QThreadPool>
#include <memory>

#include "../Modelli/RootTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "ESCPOS_Decoder_TestSupport.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_AggiungiPosto_Data_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "Modelli/Scheda/PrenotazioneScheda_ModificaDate_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Modelli/Scheda/SpostaDate_e_Posto_Unit.h"
#include "Printing/StampaRicevute_Copie_Unit.h"
#include "Printing/Stampa_Ricevuta/Stampa_RisolviTesto_Unit.h"
#include "Printing/TPOSPrinter_TicketModelFactory_Calvexa_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptRowsAfterChanges_Test_detail {

using DateTimeCore::EncodeDate;

const QString kV13 = u"{V13}"_s;
const QString kV14 = u"{V14}"_s;

TDateTime Luglio(int a_day) { return EncodeDate(2027, 7, a_day); }

// One row of umbrellas: V 13 and V 14 at places 3 and 4 of row 1.
std::unique_ptr<TTopologia> Topologia() {
    auto t = std::make_unique<TTopologia>();
    auto s = root_test::Spiaggia(u"{S1}"_s, u"Lido"_s);
    auto settore = root_test::Settore(u"{SV}"_s);
    settore->SettoreCodice = u"V"_s;
    for (int n : {13, 14}) {
        auto c = root_test::Cella(n == 13 ? kV13 : kV14, 11, 1, 1, n - 10);
        c->Codice.clear();
        c->Numero = n;
        c->NumeroNelSettore = n;
        settore->Add(std::move(c));
    }
    s->Settori()->Add(std::move(settore));
    (void)t->Spiagge()->Add(std::move(s));
    return t;
}

// Booked on V 13 from 6 to 10 July for 90, as the wizard stores it: purchase 1 with its spot row,
// the booked spot pointing at that row.
std::unique_ptr<TPrenotazione> Prenotazione() {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{B1}"_s;
    b->Codice = u"27.13"_s;
    b->OspiteNome = u"Rossi"_s;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->ImpostaPermanenza(Luglio(6), true, Luglio(10), true);
    auto acquisto = std::make_unique<TPOS_Acquisto>();
    auto riga = std::make_unique<TAcquisti_RowModel>();
    riga->ModelType = TModelTypes::Posto;
    riga->ModelId = kV13;
    riga->Nome = TPrenotazione_Aggiungi_Righe::NomeCella(kV13, false);
    riga->Qta = 1;
    riga->DataDa = Luglio(6);
    riga->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 5, 0);
    riga->PrioritaPrezzoTotale = true;
    riga->PrezzoTotale = Currency(90);
    riga->NumeroProgressivoDiInserimento = 1;
    acquisto->Add(std::move(riga));
    const int32_t numero = b->POS_Acquisti()->Add(std::move(acquisto))->NumeroProgressivo;
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->Id = u"{P1}"_s;
    p->SpiaggiaId = u"{S1}"_s;
    p->CellaId = kV13;
    p->DataDa = Luglio(6);
    p->DataA = Luglio(10);
    p->Acquisto_NumeroProgressivo = numero;
    p->AcquistoRiga_NumeroProgressivoDiInserimento = 1;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    b->TotaleDaPagare = Currency(90);
    return b;
}

// The text of each printed line between the two rules of the items, right-trimmed.
QStringList RigheDegliArticoli(const QByteArray& a_bytes) {
    const auto d = escpos_test::Decode(a_bytes);
    EXPECT_TRUE(d.Ok) << d.Error.toStdString();
    QStringList righe;
    QString riga;
    for (const QString& i : d.Items) {
        if (i.startsWith(u"T:"_s)) riga += i.mid(2);
        if (i != u"LF"_s) continue;
        righe << riga;
        riga.clear();
    }
    const QString regola(48, u'-');
    const qsizetype da = righe.indexOf(regola), a = righe.indexOf(regola, da + 1);
    EXPECT_GT(a, da);
    QStringList out;
    for (qsizetype i = da + 1; i < a; ++i) {
        QString r = righe[i];
        while (r.endsWith(u' ')) r.chop(1);
        out << r;
    }
    return out;
}

class ReceiptRowsAfterChanges : public root_test::RootTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();  // so that a pool task is not the main thread
        root_test::RootTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        root_test::ImpostaTopologiaDelProgetto(Topologia());
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2026, 12, 28, 10, 0, 0, 0));
    }
    void TearDown() override {
        TClock::SetFixedNow(0);
        root_test::RootTest::TearDown();
    }

    // The last day one later, on the booking card's date-change panel (11 July is free).
    static void AllungaDiUnGiorno(TPrenotazione* a_po) {
        TAggiungiGG_Day_List giorni(kV13, Luglio(1), Luglio(31));
        for (int g = 1; g <= 31; ++g)
            g >= 6 && g <= 10 ? giorni.AddOccupaid(Luglio(g), kV13) : giorni.AddFree(Luglio(g), kV13);
        TModificaDate_Pannello p;
        p.ApriPosto(a_po, a_po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1), &giorni);
        ASSERT_TRUE(p.DataA_Piu());
        ASSERT_TRUE(p.Salva().Save);
    }
    static void Sposta(TPrenotazione* a_po, const QString& a_cella, int a_da, int a_giorni) {
        TCalvexa_Prenotazione_AggiungiPosto_Data_Rec verso;
        verso.CellaId = a_cella;
        verso.DataDa = Luglio(a_da);
        verso.Giorni = a_giorni;
        TSpostaDate_e_Posto mover;
        QString errore;
        ASSERT_TRUE(mover.MoveSpotTo(a_po, 1, verso, errore)) << errore.toStdString();
    }
    // 40 of the 90 paid, then the purchase's receipt on a ticket 48 characters wide.
    static QByteArray Ricevuta(TPrenotazione* a_po) {
        auto p = std::make_unique<TPrenotazione_Pagamento>();
        p->PosizioneOrdinale = 1;
        p->DataOraOperazione = TClock::Now();
        p->Importo = Currency(40);
        a_po->GetPagamentiList()->Add(std::move(p));
        a_po->TotalePagato = Currency(40);
        return RicevutaSenzaPagare(a_po);
    }
    static QByteArray RicevutaSenzaPagare(const TPrenotazione* a_po) {
        const auto model = TTicketPrinter_Copie::CreaTicketDiAcquisto(u"1"_s, nullptr, a_po, 1);
        TPrinterServer_ServerSide_Cfg cfg;
        cfg.PrinterColumnCount = 48;
        return TPOSPrinter_TicketModelFactory_Calvexa().ToESCPOSBytes(model.get(), &cfg);
    }
};

TEST_F(ReceiptRowsAfterChanges, TheRowSaysWhereAndWhenTheBookingHoldsItsSpotNow) {
    struct TCaso {
        const char* Nome;
        std::function<void(TPrenotazione*)> Cambia;
        QStringList Righe;
    };
    const QStringList acquistato = {u"Num. 13 , Fila 1  Posto 3 ,      5   1    90,00"_s,
                                    u"fila listino: 1 , Ombrellone"_s, u"da 06/lug/2027 a 10/lug/2027"_s};
    const QStringList v14 = {u"Num. 14 , Fila 1  Posto 4 ,"_s, u"fila listino: 1 , Ombrellone"_s};
    const QString ora = u"Ora:"_s;
    const TCaso casi[] = {
        {"as bought", [](TPrenotazione*) {}, acquistato},
        {"one day longer, then moved to V 14",
         [](TPrenotazione* a_po) {
             AllungaDiUnGiorno(a_po);
             Sposta(a_po, kV14, 6, 6);
         },
         acquistato + QStringList{ora} + v14 + QStringList{u"da 06/lug/2027 a 11/lug/2027"_s}},
        {"one day longer", [](TPrenotazione* a_po) { AllungaDiUnGiorno(a_po); },
         acquistato + QStringList{ora, u"da 06/lug/2027 a 11/lug/2027"_s}},
        // The days kept on V 13 on either side of the two moved to V 14.
        {"8 and 9 July moved to V 14", [](TPrenotazione* a_po) { Sposta(a_po, kV14, 8, 2); },
         acquistato + QStringList{ora, u"da 06/lug/2027 a 07/lug/2027"_s, ora} + v14 +
             QStringList{u"da 08/lug/2027 a 09/lug/2027"_s, ora, u"10/lug/2027"_s}},
        {"removed",
         [](TPrenotazione* a_po) {
             a_po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->SetDelete(
                 TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 0);
         },
         acquistato + QStringList{ora, u"rimosso dalla prenotazione"_s}},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto po = Prenotazione();
        c.Cambia(po.get());
        const QByteArray bytes = Ricevuta(po.get());
        EXPECT_EQ(RigheDegliArticoli(bytes), c.Righe);
        // The receipts are printed from a pool task: the same receipt there.
        QByteArray dalTask;
        QThreadPool::globalInstance()->start([&] { dalTask = RicevutaSenzaPagare(po.get()); });
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(dalTask, RicevutaSenzaPagare(po.get()));
        // The booking's own days in the header, as they are now.
        EXPECT_TRUE(escpos_test::Decode(bytes).Joined().contains(DateToStr(po->DataOraDa()) + u" - "_s +
                                                                 DateToStr(po->DataOraA())));
    }
}

// The page receipt of the same purchase: its booking line gives the spots and days held now, its
// spot row what was bought and, after it, where the booking holds it now.
TEST_F(ReceiptRowsAfterChanges, ThePageReceiptGivesTheSpotsAsTheyAreNow) {
    struct TCaso {
        const char* Nome;
        std::function<void(TPrenotazione*)> Cambia;
        QString Prenotazione, Riga;
    };
    const QString acquistato = u"1 x 5 gg  Num. 13 , Fila 1  Posto 3 , fila listino: 1 , Ombrellone"_s;
    const TCaso casi[] = {
        {"as bought", [](TPrenotazione*) {}, u"V 13) 6/7 - 10/7"_s, acquistato},
        {"one day longer, then moved to V 14",
         [](TPrenotazione* a_po) {
             AllungaDiUnGiorno(a_po);
             Sposta(a_po, kV14, 6, 6);
         },
         u"V 14) 6/7 - 11/7"_s, acquistato + u"; ora: V 14 6/7 - 11/7"_s},
        {"8 and 9 July moved to V 14", [](TPrenotazione* a_po) { Sposta(a_po, kV14, 8, 2); },
         u"V 13) 6/7 - 7/7, V 14) 8/7 - 9/7, V 13) 10/7 - 10/7"_s,
         acquistato + u"; ora: V 13 6/7 - 7/7, V 14 8/7 - 9/7, V 13 10/7 - 10/7"_s},
    };
    TRicevuta_ModelloDiStampa a4;
    a4.FPage.Size = TPrinterPageSizeEnum::pps_A4;
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto po = Prenotazione();
        c.Cambia(po.get());
        TStampa_RisolviTesto r;
        r.Prepara(po.get(), 1, QString(), nullptr);
        EXPECT_EQ(r.GetTextValue(&a4, u"%BOOKING_NUMBER_DATE%"_s, 0), c.Prenotazione);
        EXPECT_EQ(r.GetTextValue(&a4, u"%POS_ITEM%"_s, 1), c.Riga);
    }
}

}  // namespace ReceiptRowsAfterChanges_Test_detail
