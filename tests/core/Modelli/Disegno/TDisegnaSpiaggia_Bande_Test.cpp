// A map drawn in bands on several threads is the map drawn whole: the same pixels, counts, spot
// positions and move arrows, whatever the number of bands, with bands' edges across spots, marks
// above and texts below them, for a renderer new or warm, and when a spot reaches further than
// it did in the frame before (its band and the next one drawn again).
#include <gtest/gtest.h>

#include <QImage>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "../DisegnaSpiaggiaTestSupport.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "../RootTestSupport.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Occupazione/TCache_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace TDisegnaSpiaggia_Bande_Test_detail {
namespace {

using prenotazione_test::D;
using Porzione = TSingoloGiorno_Porzione_Enum;
using Stato = TStatoOccupazioneCella_Enum;
using St = TDisegno_TestoNellaCella_Quale_Enum2;

QString Id(int a_n) { return u"{B%1}"_s.arg(a_n, 4, 10, QChar(u'0')); }

// Six sectors stacked down a tall beach: umbrellas with texts below, tents, plain shapes with
// texts inside, sun-beds with a walkway and a pool, games, cabins; spots 2 m wide every 2.6 m,
// so that every band edge crosses some of them.
std::unique_ptr<TSpiaggia> Spiaggia(std::vector<QString>& a_ids) {
    auto beach = topologia_test::Spiaggia(u"{SP}"_s, u"L"_s, u"Lido"_s);
    beach->Larghezza = 28;
    beach->Altezza = 64;
    beach->BackgroundColor = 0xFF2A5F7A;
    const TIconeArea_Insieme_Enum tipi[] = {11, 201, 1, 301, 601, 501};
    int n = 0;
    for (int s = 0; s < 6; ++s) {
        auto sector = topologia_test::Settore(u"{SET%1}"_s.arg(s), QString(QChar(u'A' + s)));
        sector->TipoCella = tipi[s];
        sector->PosizioneTestoNellaCella = s == 2 ? 3 : s == 5 ? 5 : 0;
        sector->SettoreColore = 0xFF88CC88 + uint32_t(s) * 0x1020;
        sector->BackgroundVisible = s % 2 == 0;
        sector->BackgroundOpacity = 0.3f;
        sector->PerimeterVisible = s % 2 == 1;
        for (int i = 0; i < 20; ++i, ++n) {
            auto c = disegno_test::PostoNumerato(Id(n), 1 + float(i % 10) * 2.6f, 1 + float(s) * 10.5f + float(i / 10) * 4.2f, n + 1,
                                                 i + 1);
            c->FilaPerListino = 1 + i / 10;
            if (s == 3 && i == 4) c->TipoCella = 651;  // a walkway
            if (s == 3 && i == 7) c->TipoCella = 751;  // a pool's first piece
            if (s == 3 && i == 8) c->TipoCella = 761;  // and its second
            if (s == 0 && i == 9) c->Visibile = false;
            if (s == 1 && i == 3) c->Codice = u"Ombrellone12"_s;
            a_ids.push_back(c->CellaId);
            sector->Add(std::move(c));
        }
        beach->Settori()->Add(std::move(sector));
    }
    return beach;
}

// Every kind of state and mark on some spot: busy all day or half, to confirm, arrivals and
// departures, signalled guests, chairs, long stays, unpaid bookings, free and busy days.
void Stato_(TDisegnaSpiaggia_StatoCelle_Mappa& a_stato, const std::vector<QString>& a_ids, TDateTime a_giorno,
            const QString& a_nomeOspite) {
    std::mt19937 rng(7);
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    for (size_t i = 0; i < a_ids.size(); ++i) {
        TInfoCella info;
        const int k = uni(0, 9);
        info.a_statoPO = k < 3   ? Stato::StatoOccupazioneCella_Libera
                         : k < 4 ? Stato::StatoOccupazioneCella_Occupata_SoloMattina
                         : k < 5 ? Stato::StatoOccupazioneCella_Occupata_SoloPomeriggio
                                 : Stato::StatoOccupazioneCella_Occupata_GiornoIntero;
        if (k == 2) info.a_numDaConfermare = 1;
        if (info.a_statoPO != Stato::StatoOccupazioneCella_Libera) {
            info.ACountBooking = 1;
            info.a_numArrivi = uni(0, 3) == 0 ? 1 : 0;
            info.a_numPartenze = uni(0, 3) == 0 ? 1 : 0;
            info.a_numSegnalati = uni(0, 4) == 0 ? 1 : 0;
            info.a_sedieCount = uni(0, 2);
            info.a_sdraioCount = uni(0, 2);
            info.a_maxGG = uni(0, 4) == 0 ? 30 : uni(1, 9);
            TDisegnaSpiaggia_SpotBookingInfo b;
            const int inizio = uni(-2, 0), fine = uni(0, 2);
            b.BookingStartDate = a_giorno + inizio;
            b.BookingEndDate = a_giorno + fine;
            b.Pagato = uni(0, 2) == 0;
            b.TotaleResiduo = Currency(10 * uni(1, 20));
            b.GuestName = a_nomeOspite.isEmpty() ? u"Ospite %1"_s.arg(i) : a_nomeOspite + QString::number(i);
            b.GuestNumAdults = uni(1, 4);
            a_stato.SetBookingInfo(a_ids[i], b);
        }
        a_stato.SetInfoCella(a_ids[i], info);
        a_stato.SetGiorni(a_ids[i], uni(0, 9), uni(0, 9));
    }
}

struct TCaso {
    const char* Nome;
    TDateTime Da = 0, A = 0;  // a span when A > Da
    Porzione Parte = Porzione::TuttoIlGiorno;
    float DeviceScale = 1;
    std::function<void(TDisegnaInfo&)> Opzioni = {};
};

std::vector<TCaso> Casi() {
    return {
        {"day", D(7, 10), 0},
        {"morning, guests' names", D(7, 10), 0, Porzione::SoloMattina, 1,
         [](TDisegnaInfo& i) { i.FCfg->FSpotTextBusy = St::st_Occupato_GuestName; }},
        {"a week, arrivals counted", D(7, 8), D(7, 14)},
        {"high quality, larger", D(7, 10), 0, Porzione::TuttoIlGiorno, 1,
         [](TDisegnaInfo& i) {
             i.FCfg->FAltaQualita = true;
             i.FCfg->FAumentaDimensioneElementi = true;
         }},
        {"device scale 2", D(7, 10), 0, Porzione::TuttoIlGiorno, 2},
    };
}

// What a drawing leaves besides its pixels.
struct TEsito {
    QImage Immagine;
    QStringList Conteggi;
    QStringList Posizioni;
    QStringList Frecce;
    bool operator==(const TEsito&) const = default;
};

QStringList Conteggi(const TSpiaggia_QuickStat_Class& q) {
    QStringList out{u"%1 %2 %3 %4 %5 %6 %7 %8 %9 %10"_s.arg(q.OmbrelloniLiberi)
                        .arg(q.OmbrelloniOccupati)
                        .arg(q.TendeLibere)
                        .arg(q.TendeOccupate)
                        .arg(q.LettiniLiberi)
                        .arg(q.LettiniOccupati)
                        .arg(q.CabineLibere)
                        .arg(q.CabineOccupate)
                        .arg(q.Sedie_Occupate)
                        .arg(q.Sdraio_Occupate),
                    q.BeachId};
    for (const auto* righe : {q.OmbrelloniOccupati_perFilaListino(), q.TendeOccupate_perFilaListino(),
                              q.LettiniOccupati_perFilaListino(), q.CabineOccupati_perFilaListino()}) {
        QString r = QString::number(righe->MaxRow());
        for (int k = 0; k < TSpot_RowPriceList_Count::kRows; ++k) r += u" "_s + QString::number(righe->GetCount(k));
        out << r;
    }
    out << q.CelleOccupate;
    return out;
}

// The pixels that differ; both pictures are left in CALVEXA_SCREENSHOT_DIR when it is given.
int Diversi(const QImage& a, const QImage& b, const QString& a_nome) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    QImage maschera(a.size(), QImage::Format_ARGB32);
    maschera.fill(Qt::black);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                maschera.setPixel(x, y, 0xFFFF0000);
            }
    if (n > 0 && qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
        const QString d = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome;
        a.save(d + u"_a.png"_s);
        b.save(d + u"_b.png"_s);
        maschera.save(d + u"_diff.png"_s);
    }
    return n;
}

class DisegnoABande : public disegno_test::TDisegnoTest {
protected:
    void SetUp() override {
        TDisegnoTest::SetUp();
        if (HasFatalFailure()) return;
        TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(900);
        FSpiaggia = Spiaggia(FIds);
        FBandePrima = TDisegnaSpiaggia::Bande();
        TCache::Instance().Clear();
    }
    void TearDown() override {
        TDisegnaSpiaggia::ImpostaBande(FBandePrima);
        TCache::Instance().Clear();
        TDisegnoTest::TearDown();
    }

    // Two bookings of the day moved from one spot to another: the arrows between them.
    std::unique_ptr<TElencoDi_Prenotazione> Spostamenti() {
        auto list = std::make_unique<TElencoDi_Prenotazione>();
        const int coppie[][2] = {{3, 27}, {62, 105}};
        for (int i = 0; i < 2; ++i) {
            auto b = prenotazione_test::Prenotazione(D(7, 9), D(7, 11), {});
            b->Id = u"{MOVE%1}"_s.arg(i);
            b->OspiteNome = u"Spostato %1"_s.arg(i);
            for (int p = 0; p < 2; ++p) {
                auto pss = prenotazione_test::Posto(u"", p == 0 ? D(7, 9) : D(7, 11), p == 0 ? D(7, 10) : D(7, 11));
                pss->CellaId = FIds[size_t(coppie[i][p])];
                pss->SpiaggiaId = u"{SP}"_s;
                b->PosizioniSullaSpiaggia()->Add(std::move(pss));
            }
            auto m = std::make_unique<TBooking_Spot_Displacement>();
            m->SpostamentoNum = 1;
            m->Da_SpotId = FIds[size_t(coppie[i][0])];
            m->A_SpotId = FIds[size_t(coppie[i][1])];
            m->Da_LastDate = D(7, 10);
            m->A_FirstDate = D(7, 11);
            b->SpotDisplacementList_CreateIfNecessary()->Add(std::move(m));
            list->Add(std::move(b));
        }
        return list;
    }

    // a_cambia changes some spots' answers; a_sua: the renderer's own bitmap, kept from one frame
    // to the next as the beach window keeps it.
    TEsito Disegna(TDisegnaSpiaggia& a_renderer, const TCaso& a_caso, const QString& a_nomeOspite = QString(),
                   bool a_frecce = false, const std::function<void(TDisegnaSpiaggia_StatoCelle_Mappa&)>& a_cambia = nullptr,
                   QImage* a_sua = nullptr) {
        std::unique_ptr<TPeriodoDiOsservazione> periodo;
        if (a_caso.A > a_caso.Da) periodo = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(a_caso.Da, true, a_caso.A, true);
        else periodo = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(a_caso.Da, a_caso.Parte);
        auto info = disegno_test::Info();
        info->FConvertitoreMetriPixels->FDeviceScale = a_caso.DeviceScale;
        disegno_test::OgniSegno(*info->FCfg);
        info->FCelleSelezionate->Add(FIds[0]);
        info->FCelleSelezionate->Add(FIds[33]);
        info->FCelleSelezionate->Add(FIds[70]);
        const QStringList evidenziati{FIds[12], FIds[57]};
        info->Dict_SpotId_Int_SetSpotIdsFromStringList(&evidenziati);
        info->FDraw_SpotDisplacements = a_frecce;
        if (a_caso.Opzioni) a_caso.Opzioni(*info);
        TDisegnaSpiaggia_StatoCelle_Mappa stato;
        Stato_(stato, FIds, a_caso.Da, a_nomeOspite);
        if (a_cambia) a_cambia(stato);
        const std::unique_ptr<TElencoDi_Prenotazione> spostamenti = a_frecce ? Spostamenti() : nullptr;
        a_renderer.SetQualiColori(1);
        TEsito e;
        if (a_sua) {
            info->FBitmapSoloDelRenderer = true;
            info->FPulisciBitmap = true;
            if (a_sua->isNull()) TDisegnaSpiaggia::PreparaBitmap(info.get(), FSpiaggia.get(), a_sua);
            EXPECT_TRUE(a_renderer.DisegnaSpiaggia(info.get(), periodo.get(), &stato, spostamenti.get(), FSpiaggia.get(), a_sua,
                                                   &stato));
            e.Immagine = a_sua->copy();
        } else {
            e.Immagine = disegno_test::Disegna(a_renderer, info.get(), FSpiaggia.get(), &stato, periodo.get(),
                                               spostamenti.get(), &stato);
        }
        e.Conteggi = Conteggi(a_renderer.QuickStats());
        for (const QString& id : FIds)
            if (const QString p = disegno_test::PosizioneDelPosto(a_renderer, id); !p.isEmpty()) e.Posizioni << p;
        if (const auto frecce = a_renderer.SpotDisplacement_DrawList_GetTakeOwnership())
            for (const auto& f : frecce->Items())
                e.Frecce << u"%1 %2 (%3,%4)-(%5,%6) %7"_s.arg(f->BookingId)
                                .arg(f->SpotDispNum)
                                .arg(f->StartPoint.x())
                                .arg(f->StartPoint.y())
                                .arg(f->EndPoint.x())
                                .arg(f->EndPoint.y())
                                .arg(f->Angle);
        return e;
    }

    // The drawing made whole, by a new renderer.
    TEsito Intera(const TCaso& a_caso, const QString& a_nomeOspite = QString(), bool a_frecce = false,
                  const std::function<void(TDisegnaSpiaggia_StatoCelle_Mappa&)>& a_cambia = nullptr) {
        const int bande = TDisegnaSpiaggia::Bande();
        TDisegnaSpiaggia::ImpostaBande(-1);
        TDisegnaSpiaggia intera;
        TEsito e = Disegna(intera, a_caso, a_nomeOspite, a_frecce, a_cambia);
        EXPECT_EQ(intera.DisegniABande(), 0);
        TDisegnaSpiaggia::ImpostaBande(bande);
        return e;
    }

    std::vector<QString> FIds;
    std::unique_ptr<TSpiaggia> FSpiaggia;
    int FBandePrima = 0;
};

TEST_F(DisegnoABande, EveryCaseInAnyNumberOfBandsIsTheDrawingMadeWhole) {
    TDisegnaSpiaggia caldo;
    for (const TCaso& c : Casi()) {
        SCOPED_TRACE(c.Nome);
        const TEsito attesa = Intera(c);
        ASSERT_FALSE(attesa.Immagine.isNull());
        ASSERT_GT(attesa.Immagine.height(), 16 * 8);
        for (const int bande : {2, 3, 7, 16, 32}) {
            SCOPED_TRACE(bande);
            TDisegnaSpiaggia::ImpostaBande(bande);
            TDisegnaSpiaggia nuovo;
            const TEsito e = Disegna(nuovo, c);
            EXPECT_EQ(nuovo.DisegniABande(), 1);
            EXPECT_EQ(e.Conteggi, attesa.Conteggi);
            EXPECT_EQ(Diversi(e.Immagine, attesa.Immagine, QString::number(bande) + QString::fromLatin1(c.Nome).left(3)), 0);
            // A renderer that drew every case and number of bands before.
            EXPECT_TRUE(Disegna(caldo, c) == attesa);
        }
    }
    EXPECT_GT(caldo.DisegniABande(), 0);
}

TEST_F(DisegnoABande, TheSpotMoveArrowsAndSpotPlacesAreThoseOfTheWholeDrawing) {
    const TCaso giorno = Casi().front();
    const TEsito attesa = Intera(giorno, QString(), true);
    ASSERT_EQ(attesa.Frecce.size(), 2);
    // Neither the hidden spot, the walkway, the pool's pieces nor the plain shapes have a place.
    ASSERT_EQ(attesa.Posizioni.size(), qsizetype(FIds.size() - 1 - 3 - 20));
    for (const int bande : {2, 5}) {
        SCOPED_TRACE(bande);
        TDisegnaSpiaggia::ImpostaBande(bande);
        TDisegnaSpiaggia r;
        const TEsito e = Disegna(r, giorno, QString(), true);
        EXPECT_EQ(e.Frecce, attesa.Frecce);
        EXPECT_EQ(e.Posizioni, attesa.Posizioni);
        EXPECT_TRUE(e == attesa);
    }
}

// A text grown to several lines reaches bands its spot did not reach in the frame before: those
// bands are drawn again with it.
TEST_F(DisegnoABande, ASpotThatReachesFurtherThanBeforeHasTheBandsItReachesDrawnAgain) {
    const TCaso giorno = Casi().front();
    const QString lungo = u"Famiglia Rossi Bianchi Verdi Esposito Romano Colombo "_s;
    const TEsito corti = Intera(giorno), lunghi = Intera(giorno, lungo);
    ASSERT_NE(corti.Immagine, lunghi.Immagine);
    TDisegnaSpiaggia::ImpostaBande(7);
    TDisegnaSpiaggia r;
    // The first frame may find spots reaching further than thought before anything was seen.
    EXPECT_TRUE(Disegna(r, giorno) == corti);
    const int primo = r.DisegniABande_Ripresi();
    EXPECT_TRUE(Disegna(r, giorno) == corti);
    EXPECT_EQ(r.DisegniABande_Ripresi(), primo);
    EXPECT_TRUE(Disegna(r, giorno, lungo) == lunghi);
    EXPECT_EQ(r.DisegniABande_Ripresi(), primo + 1);
    // What was seen holds for the next frames; spots that reach less need nothing drawn again.
    EXPECT_TRUE(Disegna(r, giorno, lungo) == lunghi);
    EXPECT_TRUE(Disegna(r, giorno) == corti);
    EXPECT_EQ(r.DisegniABande_Ripresi(), primo + 1);
    EXPECT_EQ(r.DisegniABande(), 5);
}

// Two renderers on two threads at once (each renderer on its own thread): one has the bands'
// threads, the other draws whole.
TEST_F(DisegnoABande, TwoDrawingsAtOnceOnTwoThreadsAreBothExact) {
    const TCaso giorno = Casi().front(), settimana = Casi()[2];
    const TEsito a = Intera(giorno), b = Intera(settimana);
    TDisegnaSpiaggia::ImpostaBande(4);
    TDisegnaSpiaggia ra;
    int bande = 0;
    for (int giro = 0; giro < 3; ++giro) {
        TEsito eb;
        std::thread altro([&] {
            TDisegnaSpiaggia rb;
            eb = Disegna(rb, settimana);
            bande += rb.DisegniABande();
        });
        const TEsito ea = Disegna(ra, giorno);
        altro.join();
        EXPECT_TRUE(ea == a);
        EXPECT_TRUE(eb == b);
    }
    EXPECT_GT(ra.DisegniABande() + bande, 0);
}

// On its own bitmap, after a few spots' answers changed (one freed, one taken by a guest whose
// name reaches past what its sector's spots reached, marks on and off, one beside the pool), the
// bands draw again only the rectangles those spots reach, or whole where a pool piece or most of
// the band lies in them, or where a spot reached further than thought; the bitmap and the counts
// are then those of the drawing made whole, and so after the spots change back. At both scales
// and in high quality.
TEST_F(DisegnoABande, OnItsOwnBitmapAFewChangedSpotsDrawOnlyTheirRectanglesAsTheDrawingMadeWhole) {
    const auto cambia = [this](TDisegnaSpiaggia_StatoCelle_Mappa& a_stato) {
        const auto occupa = [&](int a_posto, const QString& a_nome, bool a_pagato) {
            TInfoCella info;
            info.a_statoPO = Stato::StatoOccupazioneCella_Occupata_GiornoIntero;
            info.ACountBooking = 1;
            info.a_numArrivi = 1;
            info.a_numSegnalati = 1;
            info.a_sedieCount = 2;
            info.a_maxGG = 12;
            a_stato.SetInfoCella(FIds[size_t(a_posto)], info);
            TDisegnaSpiaggia_SpotBookingInfo b;
            b.BookingStartDate = D(7, 10);
            b.BookingEndDate = D(7, 21);
            b.Pagato = a_pagato;
            b.TotaleResiduo = a_pagato ? Currency() : Currency(150);
            b.GuestName = a_nome;
            b.GuestNumAdults = 3;
            a_stato.SetBookingInfo(FIds[size_t(a_posto)], b);
            a_stato.SetGiorni(FIds[size_t(a_posto)], 0, 9);
        };
        const auto libera = [&](int a_posto) {
            a_stato.SetInfoCella(FIds[size_t(a_posto)], TInfoCella());
            a_stato.SetBookingInfo(FIds[size_t(a_posto)], TDisegnaSpiaggia_SpotBookingInfo());
            a_stato.SetGiorni(FIds[size_t(a_posto)], 9, 0);
        };
        occupa(5, u"Famiglia Rossi Bianchi Verdi Esposito"_s, false);
        libera(23);
        occupa(47, u"Neri"_s, true);
        occupa(66, u"Accanto alla piscina"_s, false);
        libera(93);
        occupa(115, u"Cabina"_s, false);
    };
    constexpr int kBande = 8;
    // The same beach as the program's own: the busy spots are counted by their price-list rows,
    // and a band that draws only rectangles counts its other spots by the rows they had.
    {
        std::vector<QString> ids;
        auto topologia = std::make_unique<TTopologia>();
        ASSERT_TRUE(topologia->Spiagge()->Add(Spiaggia(ids)));
        root_test::ImpostaTopologiaDelProgetto(std::move(topologia));
    }
    const auto svuota = qScopeGuard([] { root_test::SvuotaRoot(); });
    for (const TCaso& c : Casi()) {
        SCOPED_TRACE(c.Nome);
        const TEsito prima = Intera(c), dopo = Intera(c, QString(), false, cambia);
        // The busy umbrellas counted in a row of theirs, not in row 0 where a row lost would put them.
        ASSERT_GE(dopo.Conteggi.size(), 3);
        const QStringList righe = dopo.Conteggi[2].split(u' ');
        ASSERT_GT(righe.size(), 2);
        EXPECT_GT(righe[2].toInt(), 0) << dopo.Conteggi[2].toStdString();
        ASSERT_NE(prima.Immagine, dopo.Immagine);
        TDisegnaSpiaggia::ImpostaBande(kBande);
        TDisegnaSpiaggia r;
        QImage sua;
        EXPECT_TRUE(Disegna(r, c, QString(), false, nullptr, &sua) == prima);
        EXPECT_EQ(r.DisegniParziali(), 0);
        const TEsito e = Disegna(r, c, QString(), false, cambia, &sua);
        EXPECT_EQ(r.DisegniParziali(), 1);
        EXPECT_EQ(e.Conteggi, dopo.Conteggi);
        EXPECT_EQ(Diversi(e.Immagine, dopo.Immagine, u"rettangoli_"_s + QString::fromLatin1(c.Nome).left(5)), 0);
        EXPECT_GT(r.RettangoliDelUltimoDisegno(), 0);
        // And back as they were.
        const TEsito indietro = Disegna(r, c, QString(), false, nullptr, &sua);
        EXPECT_EQ(r.DisegniParziali(), 2);
        EXPECT_EQ(indietro.Conteggi, prima.Conteggi);
        EXPECT_EQ(Diversi(indietro.Immagine, prima.Immagine, u"indietro_"_s + QString::fromLatin1(c.Nome).left(5)), 0);
        EXPECT_GT(r.RettangoliDelUltimoDisegno(), 0);
    }
}

// Spots changed side by side make long rectangles: cut into pieces drawn by the threads whose
// bands are not drawn, they give the bitmap and the counts of the drawing made whole, with spots
// across the cuts, a changed spot reaching several pieces and some pieces reaching none. At both
// scales and in high quality.
TEST_F(DisegnoABande, RectanglesCutForTheIdleThreadsDrawAsTheDrawingMadeWhole) {
    const std::function<void(TDisegnaSpiaggia_StatoCelle_Mappa&)> cambia =
        [this](TDisegnaSpiaggia_StatoCelle_Mappa& a_stato) {
            // Half a row of tents, of plain shapes and of games, each spot taken or freed.
            for (const int primo : {20, 40, 85})
                for (int posto = primo; posto < primo + 5; ++posto) {
                    TInfoCella info;
                    TDisegnaSpiaggia_SpotBookingInfo b;
                    if (posto % 2 == 0) {
                        info.a_statoPO = Stato::StatoOccupazioneCella_Occupata_GiornoIntero;
                        info.ACountBooking = 1;
                        info.a_numArrivi = 1;
                        info.a_sedieCount = 1;
                        info.a_maxGG = 5;
                        b.BookingStartDate = D(7, 10);
                        b.BookingEndDate = D(7, 14);
                        b.GuestName = u"Neri"_s;
                        b.GuestNumAdults = 2;
                    }
                    a_stato.SetInfoCella(FIds[size_t(posto)], info);
                    a_stato.SetBookingInfo(FIds[size_t(posto)], b);
                    a_stato.SetGiorni(FIds[size_t(posto)], posto % 2 == 0 ? 0 : 9, posto % 2 == 0 ? 4 : 0);
                }
        };
    {
        std::vector<QString> ids;
        auto topologia = std::make_unique<TTopologia>();
        ASSERT_TRUE(topologia->Spiagge()->Add(Spiaggia(ids)));
        root_test::ImpostaTopologiaDelProgetto(std::move(topologia));
    }
    const auto svuota = qScopeGuard([] {
        root_test::SvuotaRoot();
        TDisegnaSpiaggia::ImpostaPostiPerPezzo(0);
    });
    TDisegnaSpiaggia::ImpostaPostiPerPezzo(1);
    for (const TCaso& c : Casi()) {
        SCOPED_TRACE(c.Nome);
        const TEsito prima = Intera(c), dopo = Intera(c, QString(), false, cambia);
        ASSERT_NE(prima.Immagine, dopo.Immagine);
        ASSERT_NE(prima.Conteggi, dopo.Conteggi);
        TDisegnaSpiaggia::ImpostaBande(16);
        TDisegnaSpiaggia r;
        QImage sua;
        EXPECT_TRUE(Disegna(r, c, QString(), false, nullptr, &sua) == prima);
        for (const bool avanti : {true, false}) {
            SCOPED_TRACE(avanti ? "changed" : "and back");
            const int parziali = r.DisegniParziali();
            const std::function<void(TDisegnaSpiaggia_StatoCelle_Mappa&)> cambio = avanti ? cambia : nullptr;
            const TEsito e = Disegna(r, c, QString(), false, cambio, &sua);
            const TEsito& attesa = avanti ? dopo : prima;
            EXPECT_EQ(r.DisegniParziali(), parziali + 1);
            // More threads than rectangles: some were cut.
            EXPECT_GT(r.RettangoliDelUltimoDisegno(), 0);
            EXPECT_GT(r.FiliDeiRettangoliDelUltimoDisegno(), r.RettangoliDelUltimoDisegno());
            EXPECT_EQ(e.Conteggi, attesa.Conteggi);
            EXPECT_EQ(Diversi(e.Immagine, attesa.Immagine, u"pezzi_"_s + QString::fromLatin1(c.Nome).left(5)), 0);
        }
    }
}

}  // namespace
}  // namespace TDisegnaSpiaggia_Bande_Test_detail
