// The map keeps its pixels: a small generated beach (icon sets, plain shapes, walkways, games,
// pools, a hidden spot, long and empty codes, every text place) with a season of generated
// bookings is drawn in the day's real state, a half day, a span of days, high quality, device
// scale 2, two zooms and the spot choice's free days, and each picture is compared pixel by pixel
// with the stored one. A new renderer and one that has drawn everything before draw the same.
// CALVEXA_UPDATE_GOLDEN=1 stores the pictures again.
#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QImage>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "../DisegnaSpiaggiaTestSupport.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Occupazione/TCache_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace TDisegnaSpiaggia_Riferimento_Test_detail {
namespace {

using prenotazione_test::D;
using Porzione = TSingoloGiorno_Porzione_Enum;
using St = TDisegno_TestoNellaCella_Quale_Enum2;

QString Id(int a_n) { return u"{R%1}"_s.arg(a_n, 3, 10, QChar(u'0')); }

// Four sectors: umbrellas with texts below (a sun-bed, a game, a walkway, a pool and a hidden
// spot among them), tents with texts inside, plain shapes with texts above, cabins without text.
std::unique_ptr<TTopologia> Topologia(std::vector<QString>& a_ids) {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{SP}"_s;
    beach->Nome = u"Lido"_s;
    beach->Codice = u"L"_s;
    beach->Larghezza = 30;
    beach->Altezza = 20;
    beach->BackgroundColor = 0xFF2A5F7A;
    struct TSettoreDef {
        TIconeArea_Insieme_Enum Tipo;
        int Testo, Colonne, Righe;
        float X, Y;
        uint32_t Colore;
    };
    const TSettoreDef settori[] = {{11, 0, 6, 3, 1, 2, 0xFF88CC88}, {201, 3, 4, 2, 20, 2, 0xFFCC8888},
                                   {1, 5, 4, 2, 1, 14, 0xFF8888CC}, {501, 2, 3, 1, 20, 11, 0}};
    int n = 0;
    for (int s = 0; s < 4; ++s) {
        const TSettoreDef& d = settori[s];
        auto sector = std::make_unique<TSettore>();
        sector->SettoreId = u"{SET%1}"_s.arg(s);
        sector->SettoreCodice = QString(QChar(u'A' + s));
        sector->SettoreNome = u"Settore %1"_s.arg(s + 1);
        sector->TipoCella = d.Tipo;
        sector->PosizioneTestoNellaCella = d.Testo;
        sector->SettoreColore = d.Colore;
        sector->BackgroundVisible = d.Colore != 0;
        sector->BackgroundOpacity = 0.3f;
        sector->PerimeterVisible = s % 2 == 0;
        for (int i = 0; i < d.Colonne * d.Righe; ++i, ++n) {
            auto c = std::make_unique<TCellaNelSettore>();
            c->CellaId = Id(n);
            c->Numero = n + 1;
            c->NumeroNelSettore = i + 1;
            c->FilaPerListino = 1 + i / d.Colonne;
            c->Codice = QString::number(n + 1);
            c->Visibile = true;
            c->Layout_PosX = d.X + float(i % d.Colonne) * 3;
            c->Layout_PosY = d.Y + float(i / d.Colonne) * 3.5f;
            c->Layout_Larghezza = 2;
            c->Layout_Altezza = 2;
            if (s == 0) {
                switch (i) {
                    case 1: c->Codice = u"Ombrellone12"_s; break;  // 12 characters
                    case 2: c->Codice = u"A1234"_s; break;
                    case 3: c->Codice.clear(); break;  // the number in the sector instead
                    case 4: c->TipoCella = 401; break;
                    case 5: c->TipoCella = 601; break;
                    case 7: c->TipoCella = 651; break;
                    case 8: c->TipoCella = 751; break;
                    case 9: c->Visibile = false; break;
                    case 10: c->PacchettoPredefinitoId = u"{PK}"_s; break;
                    case 13: c->TipoCella = 14; break;
                    default: break;
                }
            }
            a_ids.push_back(c->CellaId);
            sector->Add(std::move(c));
        }
        beach->Settori()->Add(std::move(sector));
    }
    auto topology = std::make_unique<TTopologia>();
    (void)topology->Spiagge()->Add(std::move(beach));
    return topology;
}

// Stays of 1 to 9 days around 10 July on one or two spots, a share of half days, guests
// arrived, bookings waiting for confirmation, unpaid ones and signalled guests.
std::unique_ptr<TElencoDi_Prenotazione> Prenotazioni(const std::vector<QString>& a_ids) {
    std::mt19937 rng(28);
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < 70; ++i) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = u"{PR%1}"_s.arg(i);
        b->Codice = u"P%1"_s.arg(i);
        const bool half = uni(0, 7) == 0;
        const int days = half ? 1 : uni(1, 9);
        const TDateTime da = D(7, 3) + uni(0, 12), a = da + days - 1;
        if (half) b->ImpostaPermanenza(da, uni(0, 1) ? Porzione::SoloMattina : Porzione::SoloPomeriggio);
        else b->ImpostaPermanenza(da, true, a, true);
        const int state = uni(0, 9);
        b->ImpostaStato_Force(state == 0   ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                              : state < 4  ? TPOTipo_Enum::POTipo_Occupazione
                                           : TPOTipo_Enum::POTipo_Prenotazione);
        b->OspiteNome = u"Ospite %1"_s.arg(i);
        b->TotaleAdulti = uni(1, 4);
        b->TotaleMinori = uni(0, 2);
        b->OspiteFlag = uni(0, 5) == 0 ? 1 : 0;
        b->Pagato = uni(0, 2) == 0;
        b->TotaleResiduo = b->Pagato ? Currency() : Currency(10 * uni(1, 20));
        const int first = uni(0, int(a_ids.size()) - 2);
        for (int p = 0, spots = uni(1, 2); p < spots; ++p) {
            auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
            pss->CellaId = a_ids[size_t(first + p)];
            pss->SpiaggiaId = u"{SP}"_s;
            pss->DataDa = da;
            pss->DataA = a;
            b->PosizioniSullaSpiaggia()->Add(std::move(pss));
        }
        list->Add(std::move(b));
    }
    return list;
}

// What one picture is drawn from.
struct TCaso {
    const char* Nome;
    TDateTime Da = 0, A = 0;  // a span when A > Da, else the single day Da
    Porzione Parte = Porzione::TuttoIlGiorno;
    int MaxBitmap = 900;
    float DeviceScale = 1;
    bool GiorniLiberiSoltanto = false;  // the spot choice: no state, free days over the spots
    std::function<void(TDisegnaInfo&)> Opzioni = {};
};

class MappaDiRiferimento : public disegno_test::TDisegnoTest {
protected:
    void SetUp() override {
        TDisegnoTest::SetUp();
        if (HasFatalFailure()) return;
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();  // the package of the default-package texts
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(Topologia(FIds));
        FTopologia = TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa();
        ASSERT_TRUE(FTopologia);
        FSpiaggia = FTopologia->Spiagge()->Find(u"{SP}"_s);
        ASSERT_TRUE(FSpiaggia);
        TCache::Instance().Clear();
        FBookings = Prenotazioni(FIds);
    }
    void TearDown() override {
        TCache::Instance().Clear();
        prenotazione_test::SvuotaProgetto();
        TDisegnoTest::TearDown();
    }

    // The reading of the season on show with the drawn period of the case, as the beach window
    // holds it.
    std::unique_ptr<TBeachView_ReadResult_Lettura> Lettura(const TPeriodoDiOsservazione& a_disegno) {
        TPeriodoDiOsservazione_PiuGiorni season(D(7, 1), true, D(7, 31), true);
        auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &season,
                                                                             FBookings->DeepClone(), nullptr);
        r->SetTopologia(FTopologia);
        r->GeneraStatoOccupazione(&a_disegno, int32_t(FIds.size()));
        r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&a_disegno);
        return std::make_unique<TBeachView_ReadResult_Lettura>(r, int32_t(FIds.size()));
    }

    // With a_lettura, that reading (of the same drawn period) instead of a new one.
    QImage Disegna(TDisegnaSpiaggia& a_renderer, const TCaso& a_caso, const TBeachView_ReadResult_Lettura* a_lettura = nullptr) {
        TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(a_caso.MaxBitmap);
        std::unique_ptr<TPeriodoDiOsservazione> periodo;
        if (a_caso.A > a_caso.Da) periodo = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(a_caso.Da, true, a_caso.A, true);
        else periodo = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(a_caso.Da, a_caso.Parte);
        auto info = disegno_test::Info();
        info->FConvertitoreMetriPixels->FDeviceScale = a_caso.DeviceScale;
        info->FConvertitoreMetriPixels->FDimensioniSpiaggia_UsaDimensioneMinima = true;
        TBeachView_Options_Cfg_Item& cfg = *info->FCfg;
        disegno_test::OgniSegno(cfg);
        cfg.FSpotTextFree = St::st_Codice_FilaListino;
        info->FCelleSelezionate->Add(FIds[0]);
        info->FCelleSelezionate->Add(FIds[14]);
        const QStringList evidenziati{FIds[16], FIds[20]};
        info->Dict_SpotId_Int_SetSpotIdsFromStringList(&evidenziati);
        if (a_caso.Opzioni) a_caso.Opzioni(*info);

        a_renderer.SetQualiColori(1);
        if (a_caso.GiorniLiberiSoltanto) {
            QHash<QString, int32_t> liberi, occupati;
            for (size_t i = 0; i < FIds.size(); ++i) {
                liberi.insert(FIds[i], int32_t(i % 5 == 0 ? 0 : i % 23));
                occupati.insert(FIds[i], int32_t(i % 7));
            }
            info->FDisegnaTesto_GGLiberi_SuCella = true;
            info->FDisegnaTesto_GGLiberi_SuCella_Dict = &liberi;
            info->FDisegnaTesto_GGOccupati_SuCella_Dict = &occupati;
            QImage img = disegno_test::Disegna(a_renderer, info.get(), FSpiaggia, nullptr, periodo.get());
            info->FDisegnaTesto_GGLiberi_SuCella_Dict = nullptr;
            info->FDisegnaTesto_GGOccupati_SuCella_Dict = nullptr;
            return img;
        }
        std::unique_ptr<TBeachView_ReadResult_Lettura> propria;
        if (!a_lettura) {
            propria = Lettura(*periodo);
            a_lettura = propria.get();
        }
        const TBeachView_ReadResult_Lettura* lettura = a_lettura;
        return disegno_test::Disegna(a_renderer, info.get(), FSpiaggia, lettura->StatoCelle(), lettura->PeriodoDisegno(),
                                     lettura->Bookings(), lettura->GiorniLiberi());
    }

    std::vector<QString> FIds;
    std::shared_ptr<const TTopologia> FTopologia;
    const TSpiaggia* FSpiaggia = nullptr;
    std::unique_ptr<TElencoDi_Prenotazione> FBookings;
};

std::vector<TCaso> Casi() {
    std::vector<TCaso> casi;
    casi.push_back({"giorno", D(7, 10), 0});
    casi.push_back({"mattina", D(7, 10), 0, Porzione::SoloMattina, 900, 1, false, [](TDisegnaInfo& i) {
                        i.FCfg->FSpotTextBusy = St::st_Occupato_NumAdulti_NumMinori;
                        i.FCfg->FSpotTextFree = St::st_Libero_PacchettoPredefinito_Nome;
                    }});
    casi.push_back({"pomeriggio_ingrandito", D(7, 11), 0, Porzione::SoloPomeriggio, 600, 1, false, [](TDisegnaInfo& i) {
                        i.FCfg->FSpotTextBusy = St::st_Occupato_PagatoSiNo;
                    }});
    casi.push_back({"settimana", D(7, 8), D(7, 14)});
    casi.push_back({"alta_qualita", D(7, 10), 0, Porzione::TuttoIlGiorno, 1800, 1, false, [](TDisegnaInfo& i) {
                        i.FCfg->FAltaQualita = true;
                        i.FCfg->FAumentaDimensioneElementi = true;
                        i.FCfg->FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum::fsm_Percentuale;
                        i.FCfg->FTestoInBasso_FontSize = Currency::FromDouble(1.5);
                    }});
    casi.push_back({"scala2", D(7, 12), 0, Porzione::TuttoIlGiorno, 900, 2});
    casi.push_back({"giorni_liberi", D(7, 10), 0, Porzione::TuttoIlGiorno, 900, 1, true});
    return casi;
}

// Exact: every channel of every pixel. A picture that differs is left beside the test's own
// output folder, when one is given, for a look.
void Confronta(const QImage& a_img, const QString& a_nome, const QString& a_come) {
    const QString cartella = calvexa_test::TestDataDir() + u"/disegno"_s;
    const QString percorso = cartella + u"/"_s + a_nome + u".png"_s;
    if (qEnvironmentVariableIntValue("CALVEXA_UPDATE_GOLDEN") == 1 && a_come == u"new"_s) {
        QDir().mkpath(cartella);
        ASSERT_TRUE(a_img.save(percorso));
    }
    QImage rif(percorso);
    ASSERT_FALSE(rif.isNull()) << "missing " << percorso.toStdString();
    rif = rif.convertToFormat(QImage::Format_ARGB32);
    const QImage img = a_img.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(img.size(), rif.size()) << a_nome.toStdString();
    int diversi = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != rif.pixel(x, y)) ++diversi;
    if (diversi > 0 && qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
        a_img.save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u"_"_s + a_come + u".png"_s);
    EXPECT_EQ(diversi, 0) << a_nome.toStdString() << " (" << a_come.toStdString() << " renderer)";
}

TEST_F(MappaDiRiferimento, EveryCaseDrawsItsStoredPictureWithANewRendererAndWithOneThatDrewBefore) {
    const std::vector<TCaso> casi = Casi();
    TDisegnaSpiaggia caldo;
    for (const TCaso& c : casi) (void)Disegna(caldo, c);  // everything once: caches filled, zooms changed
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TDisegnaSpiaggia nuovo;
        const QImage a = Disegna(nuovo, c);
        Confronta(a, QString::fromLatin1(c.Nome), u"new"_s);
        const QImage b = Disegna(caldo, c);
        Confronta(b, QString::fromLatin1(c.Nome), u"warm"_s);
        // And once more, after the renderer drew this very case.
        EXPECT_EQ(Disegna(caldo, c), b);
    }
}

TEST_F(MappaDiRiferimento, ABookingChangedOnShowIsDrawnByTheWarmRendererAsByANewOne) {
    const TCaso giorno = Casi().front();
    TDisegnaSpiaggia caldo;
    const QImage prima = Disegna(caldo, giorno);
    // A guest renamed, another booking paid and one more booking on a free spot.
    for (const auto& b : FBookings->List())
        if (b->PosizioniSullaSpiaggia()->Count(false) > 0 && b->DataOraDa() <= D(7, 10) && b->DataOraA() >= D(7, 10)) {
            b->OspiteNome = u"Rinominato"_s;
            b->Pagato = true;
            b->TotaleResiduo = Currency();
            break;
        }
    auto extra = prenotazione_test::Prenotazione(D(7, 10), D(7, 10), {});
    extra->Id = u"{EXTRA}"_s;
    extra->OspiteNome = u"Nuovo"_s;
    auto pss = prenotazione_test::Posto(u"", D(7, 10), D(7, 10));
    pss->CellaId = FIds[15];
    pss->SpiaggiaId = u"{SP}"_s;
    extra->PosizioniSullaSpiaggia()->Add(std::move(pss));
    FBookings->Add(std::move(extra));
    FBookings->SegnaModificata();
    const QImage dopo = Disegna(caldo, giorno);
    TDisegnaSpiaggia nuovo;
    EXPECT_EQ(dopo, Disegna(nuovo, giorno));
    EXPECT_NE(dopo, prima);
}

// One reading on show changed in place, as the beach window changes it after a save: the renderer
// that drew it before draws each change as a new renderer does.
TEST_F(MappaDiRiferimento, AReadingChangedInPlaceIsDrawnByTheWarmRendererAsByANewOne) {
    const TCaso giorno = Casi().front();
    TPeriodoDiOsservazione_SingoloGiorno periodo(giorno.Da, giorno.Parte);
    const auto lettura = Lettura(periodo);
    // The first booking on the day and the first spot free on it.
    QString occupante, libero;
    for (const auto& b : lettura->Bookings()->List())
        if (occupante.isEmpty() && b->PosizioniSullaSpiaggia()->Count(false) > 0 && b->DataOraDa() <= D(7, 10) &&
            b->DataOraA() >= D(7, 10))
            occupante = b->Id;
    for (const QString& id : FIds) {
        TInfoCella info;
        (void)lettura->StatoCelle()->GetInfoCella(id, info);
        if (info.a_statoPO == TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera && libero.isEmpty()) libero = id;
    }
    ASSERT_FALSE(occupante.isEmpty());
    ASSERT_FALSE(libero.isEmpty());
    struct TCambio {
        const char* Nome;
        std::function<void()> Fai;
    };
    const TCambio cambi[] = {
        {"booking added on a free spot",
         [&] {
             auto extra = prenotazione_test::Prenotazione(D(7, 9), D(7, 12), {});
             extra->Id = u"{EXTRA}"_s;
             extra->OspiteNome = u"Nuovo"_s;
             auto pss = prenotazione_test::Posto(u"", D(7, 9), D(7, 12));
             pss->CellaId = libero;
             pss->SpiaggiaId = u"{SP}"_s;
             extra->PosizioniSullaSpiaggia()->Add(std::move(pss));
             lettura->AggiungiOSostituisci(extra.get());
         }},
        {"booking deleted", [&] { lettura->EliminaPO(occupante); }},
        {"everything recomputed for another day", [&] {
             TPeriodoDiOsservazione_SingoloGiorno altro(D(7, 20), Porzione::TuttoIlGiorno);
             lettura->GeneraStatoOccupazione(&altro);
             lettura->GeneraGiorniLiberiEOccupatiPerCiascunaCella();
         }},
    };
    TDisegnaSpiaggia caldo;
    QImage prima = Disegna(caldo, giorno, lettura.get());
    for (const TCambio& c : cambi) {
        SCOPED_TRACE(c.Nome);
        c.Fai();
        const QImage dopo = Disegna(caldo, giorno, lettura.get());
        TDisegnaSpiaggia nuovo;
        EXPECT_EQ(dopo, Disegna(nuovo, giorno, lettura.get()));
        EXPECT_NE(dopo, prima);
        prima = dopo;
    }
}

// The blends of a drawing made at once, in one band, in several bands of the pool (their edges
// crossing spots), or by a pool of one thread leave the same pixels, for every case.
TEST_F(MappaDiRiferimento, EveryCaseDrawsTheSamePixelsWhetherItsBlendsAreMadeAtOnceOrInBands) {
    if (!DisegnaSpiaggia_Blit_Diretto()) GTEST_SKIP() << "no blend of its own on this processor";
    using DisegnaSpiaggia_Helpers_Unit_detail::ImpostaBandeBlit;
    const int bandePrima = DisegnaSpiaggia_Helpers_Unit_detail::BandeBlit();
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threadPrima = pool->maxThreadCount();
    constexpr int kBande = 7;
    {
        // Spots of the day's picture lie across the edges of its seven bands.
        TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(900);
        auto info = disegno_test::Info();
        info->FConvertitoreMetriPixels->FDimensioniSpiaggia_UsaDimensioneMinima = true;
        QImage bmp;
        TDisegnaSpiaggia::PreparaBitmap(info.get(), FSpiaggia, &bmp);
        ASSERT_FALSE(bmp.isNull());
        const double k = info->FConvertitoreMetriPixels->FFattoreDiScala_Metri_Pixels;
        int attraversati = 0;
        for (const auto& settore : FSpiaggia->Settori()->ReadOnlyList())
            for (const auto& c : settore->Celle()->List()) {
                const int top = int(std::trunc(c->Layout_PosY * k)), bottom = top + int(std::trunc(c->Layout_Altezza * k));
                for (int b = 1; b < kBande; ++b) {
                    const int bordo = bmp.height() * b / kBande;
                    if (top < bordo && bordo < bottom) ++attraversati;
                }
            }
        ASSERT_GT(attraversati, 0);
    }
    TDisegnaSpiaggia caldo;
    for (const TCaso& c : Casi()) {
        SCOPED_TRACE(c.Nome);
        ImpostaBandeBlit(-1);
        TDisegnaSpiaggia primo;
        const QImage attesa = Disegna(primo, c);
        for (const int bande : {1, 2, kBande, 0}) {
            SCOPED_TRACE(bande);
            ImpostaBandeBlit(bande);
            TDisegnaSpiaggia nuovo;
            EXPECT_EQ(Disegna(nuovo, c), attesa);
            EXPECT_EQ(Disegna(caldo, c), attesa);
        }
        pool->setMaxThreadCount(1);
        ImpostaBandeBlit(0);
        EXPECT_EQ(Disegna(caldo, c), attesa);
        pool->setMaxThreadCount(threadPrima);
    }
    ImpostaBandeBlit(bandePrima);
}

// Drawn in bands on several threads, each case in the day's state (the bookings' map caches, a
// half day's own, the spots' texts from the bookings) is still its stored picture.
TEST_F(MappaDiRiferimento, EveryCaseDrawnInBandsIsItsStoredPicture) {
    const int bandePrima = TDisegnaSpiaggia::Bande();
    TDisegnaSpiaggia caldo;
    for (const TCaso& c : Casi()) {
        if (c.GiorniLiberiSoltanto) continue;  // no state: never in bands
        SCOPED_TRACE(c.Nome);
        for (const int bande : {2, 7}) {
            SCOPED_TRACE(bande);
            TDisegnaSpiaggia::ImpostaBande(bande);
            TDisegnaSpiaggia nuovo;
            Confronta(Disegna(nuovo, c), QString::fromLatin1(c.Nome), u"bands"_s);
            EXPECT_EQ(nuovo.DisegniABande(), 1);
            Confronta(Disegna(caldo, c), QString::fromLatin1(c.Nome), u"warm bands"_s);
        }
    }
    TDisegnaSpiaggia::ImpostaBande(bandePrima);
}

}  // namespace
}  // namespace TDisegnaSpiaggia_Riferimento_Test_detail
