// The map after one booking changed on show, as the beach window draws it after a save: the
// renderer that drew the state before takes the changed booking into its map caches alone, and
// its picture equals, pixel for pixel, the one a new renderer draws of the same state from
// scratch. For a save, a move, a cancellation and a check-in, one day, half a day and the
// season observed, drawn at once and in bands.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "../../App/BeachViewTestSupport.h"
#include "../DisegnaSpiaggiaTestSupport.h"
#include "../DisegnaSpiaggia_Progetto_TestSupport.h"
#include "../PrenotazioneTestSupport.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/CambiPrenotazioniInPosto_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Occupazione/TCache_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TDisegnaSpiaggia_DopoUnCambio_Test_detail {

using prenotazione_test::D;
using Porzione = TSingoloGiorno_Porzione_Enum;

QString IdPosto(int a_n) { return u"{DC%1}"_s.arg(a_n, 2, 10, QChar(u'0')); }
const QString kCambiata = u"{CAMBIATA}"_s;
const QString kMattina = u"{MATTINA}"_s;
// The changed booking's spot and the free one it moves to.
constexpr int kSuo = 13, kLibero = 22;

// Two sectors of 4 x 4 umbrellas and 4 x 2 tents, the tents' texts inside.
std::unique_ptr<TTopologia> TopologiaDopoUnCambio() {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{SP}"_s;
    beach->Nome = u"Lido"_s;
    beach->Larghezza = 26;
    beach->Altezza = 18;
    beach->BackgroundColor = 0xFF2A5F7A;
    int n = 0;
    for (int s = 0; s < 2; ++s) {
        auto sector = std::make_unique<TSettore>();
        sector->SettoreId = u"{DCS%1}"_s.arg(s);
        sector->SettoreCodice = QString(QChar(u'A' + s));
        sector->TipoCella = s == 0 ? 11 : 201;
        sector->PosizioneTestoNellaCella = s == 0 ? 0 : 3;
        sector->SettoreColore = 0xFF88CC88;
        sector->BackgroundVisible = true;
        sector->BackgroundOpacity = 0.3f;
        sector->PerimeterVisible = true;
        const int righe = s == 0 ? 4 : 2;
        for (int i = 0; i < 4 * righe; ++i, ++n) {
            sector->Add(disegno_test::PostoNumerato(IdPosto(n), 1 + float(s * 13) + float(i % 4) * 3, 2 + float(i / 4) * 3.5f,
                                                    n + 1, i + 1));
        }
        beach->Settori()->Add(std::move(sector));
    }
    auto topology = std::make_unique<TTopologia>();
    (void)topology->Spiagge()->Add(std::move(beach));
    return topology;
}

std::unique_ptr<TPrenotazione> PrenotazioneDopoUnCambio(const QString& a_id, TDateTime a_da, TDateTime a_a, int a_posto) {
    return prenotazione_test::PrenotazioneSulPosto(a_id, a_da, a_a, IdPosto(a_posto), u"{SP}"_s);
}

// A July of bookings on every spot but the changed booking's and the free one, some arrived, some
// unpaid, a few of half a day; the changed booking alone on its spot from 8 to 12 July, unpaid.
std::unique_ptr<TElencoDi_Prenotazione> PrenotazioniDopoUnCambio() {
    std::mt19937 rng(5);
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < 60; ++i) {
        int posto = uni(0, 23);
        if (posto == kSuo || posto == kLibero || posto == kSuo - 1) posto = (posto + 2) % 24;
        const TDateTime da = D(7, 1) + uni(0, 20);
        auto b = PrenotazioneDopoUnCambio(u"{DCB%1}"_s.arg(i), da, da + uni(0, 6), posto);
        if (uni(0, 6) == 0) b->ImpostaPermanenza(da, uni(0, 1) ? Porzione::SoloMattina : Porzione::SoloPomeriggio);
        disegno_test::OspiteACaso(*b, i, rng);
        list->Add(std::move(b));
    }
    // The spot before the changed booking's: one guest in the morning of 10 July, another in the
    // afternoon.
    for (const bool mattina : {true, false}) {
        auto b = PrenotazioneDopoUnCambio(mattina ? kMattina : u"{POMERIGGIO}"_s, D(7, 10), D(7, 10), kSuo - 1);
        b->ImpostaPermanenza(D(7, 10), mattina ? Porzione::SoloMattina : Porzione::SoloPomeriggio);
        b->OspiteNome = mattina ? u"Mattiniero"_s : u"Pomeridiano"_s;
        list->Add(std::move(b));
    }
    auto cambiata = PrenotazioneDopoUnCambio(kCambiata, D(7, 8), D(7, 12), kSuo);
    cambiata->OspiteNome = u"Bianchi"_s;
    cambiata->TotaleResiduo = Currency(40);
    list->Add(std::move(cambiata));
    return list;
}

// The beach window's reading, whose booking saved is handed by the test in place of the
// repository's copy.
class TLetturaDopoUnCambio final : public TBeachView_ReadResult {
public:
    explicit TLetturaDopoUnCambio(std::unique_ptr<TBeachView_ReadResult_Lettura> a_lettura) : FLettura(std::move(a_lettura)) {
        FLetturaOK = FLettura->FLetturaOK;
    }
    TElencoDi_Prenotazione* Bookings() const override { return FLettura->Bookings(); }
    const TPeriodoDiOsservazione* PeriodoDisegno() const override { return FLettura->PeriodoDisegno(); }
    const IDisegnaSpiaggia_StatoCelle* StatoCelle() const override { return FLettura->StatoCelle(); }
    const IDisegnaSpiaggia_GiorniLiberi* GiorniLiberi() const override { return FLettura->GiorniLiberi(); }
    bool AggiornaPO_InPosto(const QString& ABookingId, bool AEliminata, const TPeriodoDiOsservazione* AFiltroPeriodoUI) override {
        std::unique_ptr<TPrenotazione> nuova = AEliminata ? nullptr : std::move(FSalvata);
        if (!AEliminata && !nuova) return false;
        std::lock_guard lock(BookingsLock());
        TLetturaStatoSpiaggiaNelPeriodo_Risultato* l = FLettura->Lettura();
        l->Lock();
        const bool ok = l->AggiornaPO_InPosto(std::move(nuova), ABookingId, AFiltroPeriodoUI);
        l->UnLock();
        return ok;
    }
    std::unique_ptr<TPrenotazione> FSalvata;
    TBeachView_ReadResult_Lettura& Lettura() const { return *FLettura; }

private:
    std::unique_ptr<TBeachView_ReadResult_Lettura> FLettura;
};

struct TCambioDopoUnCambio {
    const char* Nome;
    bool Eliminata;
    std::function<void(TPrenotazione&)> Fai;
    bool SiVedeNellaStagione;  // the season shows codes and no guests' marks
};

struct TOsservatoDopoUnCambio {
    const char* Nome;
    std::function<std::unique_ptr<TPeriodoDiOsservazione>()> Periodo;
    bool UnGiorno;
};

class MappaDopoUnCambioInPosto : public disegno_test::TMappaDelProgettoTest {
protected:
    void SetUp() override {
        TDisegnoTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(ImpostaMappa(TopologiaDopoUnCambio(), u"{SP}"_s));
    }

    // The season read, the observed period drawn, put on show.
    std::shared_ptr<TLetturaDopoUnCambio> MettiInMostra(const TPeriodoDiOsservazione& a_osservato,
                                                        std::unique_ptr<TElencoDi_Prenotazione> a_prenotazioni = nullptr) {
        const auto r = Stagione(D(7, 1), D(7, 31), a_prenotazioni ? std::move(a_prenotazioni) : PrenotazioniDopoUnCambio(),
                                a_osservato, 24);
        auto lettura = std::make_shared<TLetturaDopoUnCambio>(std::make_unique<TBeachView_ReadResult_Lettura>(r, 24));
        TBeachView_SharedState::Instance()->DataFromRep_Set(lettura, false);
        return lettura;
    }

    QImage Disegna(TDisegnaSpiaggia& a_renderer, const TBeachView_ReadResult& a_lettura) {
        auto info = disegno_test::Info();
        info->FConvertitoreMetriPixels->FDimensioniSpiaggia_UsaDimensioneMinima = true;
        disegno_test::OgniSegno(*info->FCfg);
        info->FCfg->FSpotTextFree = TDisegno_TestoNellaCella_Quale_Enum2::st_Codice;
        a_renderer.SetQualiColori(1);
        std::lock_guard lock(a_lettura.BookingsLock());
        return disegno_test::Disegna(a_renderer, info.get(), FSpiaggia, a_lettura.StatoCelle(), a_lettura.PeriodoDisegno(),
                                     a_lettura.Bookings(), a_lettura.GiorniLiberi());
    }

    // As the beach window draws: on its own bitmap, kept from one drawing to the next.
    void DisegnaSullaSua(TDisegnaSpiaggia& a_renderer, const TLetturaDopoUnCambio& a_lettura, QImage& a_bitmap,
                         const std::function<void(TDisegnaInfo&)>& a_opzioni = nullptr) {
        auto info = disegno_test::Info();
        info->FConvertitoreMetriPixels->FDimensioniSpiaggia_UsaDimensioneMinima = true;
        disegno_test::OgniSegno(*info->FCfg);
        info->FCfg->FSpotTextFree = TDisegno_TestoNellaCella_Quale_Enum2::st_Codice;
        info->FPulisciBitmap = true;
        info->FBitmapSoloDelRenderer = true;
        if (a_opzioni) a_opzioni(*info);
        a_renderer.SetQualiColori(1);
        if (a_bitmap.isNull()) TDisegnaSpiaggia::PreparaBitmap(info.get(), FSpiaggia, &a_bitmap);
        std::lock_guard lock(a_lettura.BookingsLock());
        EXPECT_TRUE(a_renderer.DisegnaSpiaggia(info.get(), a_lettura.PeriodoDisegno(), a_lettura.StatoCelle(),
                                               a_lettura.Bookings(), FSpiaggia, &a_bitmap, a_lettura.GiorniLiberi()));
    }
    QImage DisegnaDaCapo(const TLetturaDopoUnCambio& a_lettura,
                         const std::function<void(TDisegnaInfo&)>& a_opzioni = nullptr) {
        TDisegnaSpiaggia nuovo;
        QImage bitmap;
        DisegnaSullaSua(nuovo, a_lettura, bitmap, a_opzioni);
        return bitmap;
    }
};

std::vector<TCambioDopoUnCambio> CambiDopoUnCambio() {
    return {
        {"save", false,
         [](TPrenotazione& b) {
             b.OspiteNome = u"Rossi"_s;
             b.Pagato = true;
             b.TotaleResiduo = Currency();
         },
         false},
        {"move", false,
         [](TPrenotazione& b) {
             for (TPosizioneSullaSpiaggia* p : b.PosizioniSullaSpiaggia()->ToArray()) p->CellaId = IdPosto(kLibero);
         },
         true},
        {"cancellation", false, [](TPrenotazione& b) { b.ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata); }, true},
        {"check-in", false, [](TPrenotazione& b) { b.ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione); }, false},
        {"deletion", true, nullptr, true},
    };
}

std::vector<TOsservatoDopoUnCambio> OsservatiDopoUnCambio() {
    return {
        {"day", [] { return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(D(7, 10), Porzione::TuttoIlGiorno); }, true},
        {"arrival day", [] { return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(D(7, 8), Porzione::TuttoIlGiorno); }, true},
        {"afternoon", [] { return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(D(7, 12), Porzione::SoloPomeriggio); }, true},
        {"season",
         [] { return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(D(7, 1), true, D(7, 31), true); }, false},
    };
}

// Each change with each observed period, the map caches emptied first.
template <class F>
void OgniCambioOsservato(F a_fai) {
    for (const TOsservatoDopoUnCambio& o : OsservatiDopoUnCambio())
        for (const TCambioDopoUnCambio& c : CambiDopoUnCambio()) {
            SCOPED_TRACE(std::string(o.Nome) + ", " + c.Nome);
            const std::unique_ptr<TPeriodoDiOsservazione> osservato = o.Periodo();
            TCache::Instance().Clear();
            a_fai(o, c, *osservato);
        }
}

int PixelDiversiDopoUnCambio(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int diversi = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            if (x.pixel(c, r) != y.pixel(c, r)) ++diversi;
    return diversi;
}

class MappaDopoUnCambioInPosto_Bande : public MappaDopoUnCambioInPosto, public testing::WithParamInterface<int> {};

TEST_P(MappaDopoUnCambioInPosto_Bande, EveryChangeSavedOnShowDrawsAsAWholeRedrawOfTheSameState) {
    TDisegnaSpiaggia::ImpostaBande(GetParam());
    OgniCambioOsservato(
        [&](const TOsservatoDopoUnCambio& o, const TCambioDopoUnCambio& c, const TPeriodoDiOsservazione& a_osservato) {
            const auto lettura = MettiInMostra(a_osservato);
            TDisegnaSpiaggia caldo;
            const QImage prima = Disegna(caldo, *lettura);
            if (!c.Eliminata) {
                lettura->FSalvata = lettura->Bookings()->Find(kCambiata)->DeepClone();
                c.Fai(*lettura->FSalvata);
            }
            // As after a card's save: the repository's hook puts the copy on show, then the window
            // replaces it with the one read back.
            if (c.Eliminata) {
                TBeachView_SharedState::Instance()->Booking_Delete(kCambiata);
                // Its spot shows free at once, before the window's own update.
                TInfoCella info;
                (void)lettura->StatoCelle()->GetInfoCella(IdPosto(kSuo), info);
                EXPECT_EQ(info.ACountBooking, 0);
            } else {
                TBeachView_SharedState::Instance()->Booking_Replace(lettura->FSalvata.get());
            }
            ASSERT_TRUE(TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(u"test"_s, nullptr, kCambiata,
                                                                                     c.Eliminata));
            const int inPosto = caldo.CacheMappe_InPosto();
            const QImage dopo = Disegna(caldo, *lettura);
            // One day observed, the map caches took the one booking; the season has none.
            EXPECT_EQ(caldo.CacheMappe_InPosto(), inPosto + (o.UnGiorno ? 1 : 0));
            TDisegnaSpiaggia nuovo;
            const QImage intero = Disegna(nuovo, *lettura);
            const int diversi = PixelDiversiDopoUnCambio(dopo, intero);
            EXPECT_EQ(diversi, 0);
            if (diversi > 0 && qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
                const QString nome = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/dopo_un_cambio_"_s +
                                     QString::fromLatin1(o.Nome) + u"_"_s + QString::fromLatin1(c.Nome);
                dopo.save(nome + u"_in_posto.png"_s);
                intero.save(nome + u"_intero.png"_s);
            }
            if (o.UnGiorno || c.SiVedeNellaStagione) EXPECT_GT(PixelDiversiDopoUnCambio(dopo, prima), 0);
        });
}

// -1: drawn at once; 3: in three bands whatever the bitmap's size.
INSTANTIATE_TEST_SUITE_P(AllAtOnceAndInBands, MappaDopoUnCambioInPosto_Bande, testing::Values(-1, 3));

// On the window's own bitmap, a frame after one booking's change draws again only the bands its
// spots reach, and the bitmap then equals a new renderer's drawing of the same state; a frame
// after nothing changed draws no band. At the screen's scale and at twice it.
class MappaDopoUnCambioInPosto_Scala : public MappaDopoUnCambioInPosto, public testing::WithParamInterface<float> {};

TEST_P(MappaDopoUnCambioInPosto_Scala, OnItsOwnBitmapOnlyTheBandsOfTheChangedSpotsAreDrawnAgain) {
    constexpr int kBande = 8;
    TDisegnaSpiaggia::ImpostaBande(kBande);
    const float scala = GetParam();
    const auto opzioni = [scala](TDisegnaInfo& i) { i.FConvertitoreMetriPixels->FDeviceScale = scala; };
    OgniCambioOsservato(
        [&](const TOsservatoDopoUnCambio& o, const TCambioDopoUnCambio& c, const TPeriodoDiOsservazione& a_osservato) {
            const auto lettura = MettiInMostra(a_osservato);
            TDisegnaSpiaggia caldo;
            QImage bitmap;
            DisegnaSullaSua(caldo, *lettura, bitmap, opzioni);
            ASSERT_EQ(caldo.BandeDelUltimoDisegno(), kBande);
            const QImage prima = bitmap.copy();
            DisegnaSullaSua(caldo, *lettura, bitmap, opzioni);
            EXPECT_EQ(caldo.DisegniParziali(), 1);
            EXPECT_EQ(caldo.BandeDelUltimoDisegno(), 0);
            EXPECT_EQ(PixelDiversiDopoUnCambio(bitmap, prima), 0);
            if (!c.Eliminata) {
                lettura->FSalvata = lettura->Bookings()->Find(kCambiata)->DeepClone();
                c.Fai(*lettura->FSalvata);
                TBeachView_SharedState::Instance()->Booking_Replace(lettura->FSalvata.get());
            } else {
                TBeachView_SharedState::Instance()->Booking_Delete(kCambiata);
            }
            ASSERT_TRUE(TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(u"test"_s, nullptr, kCambiata,
                                                                                     c.Eliminata));
            DisegnaSullaSua(caldo, *lettura, bitmap, opzioni);
            EXPECT_EQ(caldo.DisegniParziali(), 2);
            if (o.UnGiorno || c.SiVedeNellaStagione) {
                EXPECT_GT(caldo.BandeDelUltimoDisegno(), 0);
                EXPECT_GT(PixelDiversiDopoUnCambio(bitmap, prima), 0);
            }
            EXPECT_LT(caldo.BandeDelUltimoDisegno(), kBande);
            EXPECT_EQ(PixelDiversiDopoUnCambio(bitmap, DisegnaDaCapo(*lettura, opzioni)), 0);
        });
}

INSTANTIATE_TEST_SUITE_P(UnaEDue, MappaDopoUnCambioInPosto_Scala, testing::Values(1.0f, 2.0f));

// Anything but the spots' own answers changed (an option, a title, another bitmap) draws every
// band again; a spot selected or let go is that spot's own change.
TEST_F(MappaDopoUnCambioInPosto, OnItsOwnBitmapAnyOtherChangeDrawsEveryBandAndASelectionOnlyItsSpot) {
    constexpr int kBande = 8;
    TDisegnaSpiaggia::ImpostaBande(kBande);
    TPeriodoDiOsservazione_SingoloGiorno giorno(D(7, 10), Porzione::TuttoIlGiorno);
    const auto lettura = MettiInMostra(giorno);
    struct TCaso {
        const char* Nome;
        std::function<void(TDisegnaInfo&)> Opzioni;
        bool Parziale;
    };
    const TCaso casi[] = {
        {"paid or not",
         [](TDisegnaInfo& i) { i.FCfg->FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Occupato_PagatoSiNo; },
         false},
        {"no free-days bar", [](TDisegnaInfo& i) { i.FCfg->FCella_MostraBarraGiorniLiberi = false; }, false},
        {"unpaid mark", [](TDisegnaInfo& i) { i.FCfg->FMostraSimboloDaPagare_TotaleResiduo = Currency(5); }, false},
        {"busy spots' opacity",
         [](TDisegnaInfo& i) { i.FCfg->FCella_Occupata_NonSelezionata_Opacity = Currency::FromDouble(0.8); }, false},
        {"title", [](TDisegnaInfo& i) { i.FTitolo = u"Lido"_s; }, false},
        {"spot moves' arrows", [](TDisegnaInfo& i) { i.FDraw_SpotDisplacements = true; }, false},
        {"spot selected", [](TDisegnaInfo& i) { i.FCelleSelezionate->Add(IdPosto(5)); }, true},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TDisegnaSpiaggia caldo;
        QImage bitmap;
        DisegnaSullaSua(caldo, *lettura, bitmap);
        DisegnaSullaSua(caldo, *lettura, bitmap, c.Opzioni);
        EXPECT_EQ(caldo.DisegniParziali(), c.Parziale ? 1 : 0);
        if (c.Parziale) EXPECT_LT(caldo.BandeDelUltimoDisegno(), kBande);
        QImage daCapo = bitmap;
        daCapo.detach();
        TDisegnaSpiaggia nuovo;
        DisegnaSullaSua(nuovo, *lettura, daCapo, c.Opzioni);
        EXPECT_EQ(PixelDiversiDopoUnCambio(bitmap, daCapo), 0);
        // And back: the selection let go is again that spot's change alone.
        DisegnaSullaSua(caldo, *lettura, bitmap);
        EXPECT_EQ(PixelDiversiDopoUnCambio(bitmap, DisegnaDaCapo(*lettura)), 0);
    }
    // Another bitmap of the same size is drawn whole.
    TDisegnaSpiaggia caldo;
    QImage uno, due;
    DisegnaSullaSua(caldo, *lettura, uno);
    DisegnaSullaSua(caldo, *lettura, due);
    EXPECT_EQ(caldo.DisegniParziali(), 0);
    EXPECT_EQ(caldo.BandeDelUltimoDisegno(), kBande);
}

// A booking moved on the observed day from one spot to another: the arrow of its move.
void SpostaDopoUnCambio(TPrenotazione& b, int a_da, int a_a, TDateTime a_lasciato, TDateTime a_preso) {
    for (TPosizioneSullaSpiaggia* p : b.PosizioniSullaSpiaggia()->ToArray()) p->DataA = a_lasciato;
    auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
    pss->CellaId = IdPosto(a_a);
    pss->SpiaggiaId = u"{SP}"_s;
    pss->DataDa = a_preso;
    pss->DataA = D(7, 12);
    b.PosizioniSullaSpiaggia()->Add(std::move(pss));
    auto m = std::make_unique<TBooking_Spot_Displacement>();
    m->SpostamentoNum = b.SpotDisplacementList_GetCount() + 1;
    m->Da_SpotId = IdPosto(a_da);
    m->A_SpotId = IdPosto(a_a);
    m->Da_LastDate = a_lasciato;
    m->A_FirstDate = a_preso;
    b.SpotDisplacementList_CreateIfNecessary()->Add(std::move(m));
}

const QString kFrecciaOggi = u"{FRECCIA OGGI}"_s, kFrecciaDomani = u"{FRECCIA DOMANI}"_s, kFrecciaAnnullata = u"{FRECCIA VIA}"_s,
              kFrecciaSopra = u"{FRECCIA SOPRA}"_s, kAccantoAllaDiagonale = u"{ACCANTO}"_s;

// The July of bookings with four moves seen on 10 July: three that day's (one across the sectors,
// one over the changed booking's spot), one overnight to the 11th; and a booking on the spot whose
// corner the slanting move of that day passes by halfway.
std::unique_ptr<TElencoDi_Prenotazione> PrenotazioniConFrecce() {
    auto list = PrenotazioniDopoUnCambio();
    struct TMossa {
        const QString& Id;
        int Da, A;
        TDateTime Lasciato, Preso;
    };
    for (const TMossa& m : {TMossa{kFrecciaOggi, 2, 9, D(7, 9), D(7, 10)}, TMossa{kFrecciaDomani, 16, 6, D(7, 10), D(7, 11)},
                            TMossa{kFrecciaAnnullata, 21, 18, D(7, 9), D(7, 10)}, TMossa{kFrecciaSopra, 15, 12, D(7, 9), D(7, 10)}}) {
        auto b = PrenotazioneDopoUnCambio(m.Id, D(7, 8), D(7, 12), m.Da);
        b->OspiteNome = u"Spostato"_s;
        SpostaDopoUnCambio(*b, m.Da, m.A, m.Lasciato, m.Preso);
        list->Add(std::move(b));
    }
    auto accanto = PrenotazioneDopoUnCambio(kAccantoAllaDiagonale, D(7, 8), D(7, 12), 5);
    accanto->OspiteNome = u"Accanto"_s;
    list->Add(std::move(accanto));
    return list;
}

// The beach window's way, arrows on: after a save of another booking (the same arrows), a move that
// adds an arrow, a cancellation that takes one away, a move taken back and another arrow selected,
// the frame draws only some bands, and its bitmap, the spots' places and the arrows listed equal a
// new renderer's drawing of the same state. At the screen's scale and at twice it.
class MappaDopoUnCambioInPosto_Frecce : public MappaDopoUnCambioInPosto, public testing::WithParamInterface<float> {};

TEST_P(MappaDopoUnCambioInPosto_Frecce, WithTheArrowsOnAFrameAfterAChangeIsPartialAndEqualsAWholeRedraw) {
    constexpr int kBande = 8;
    TDisegnaSpiaggia::ImpostaBande(kBande);
    const float scala = GetParam();
    // The arrows' pictures keep their size whatever the zoom: a map wide enough (at either scale)
    // that one reaches a few of its bands.
    TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(int32_t(1400 * scala));
    struct TCaso {
        const char* Nome;
        QString Prenotazione;  // the booking changed and saved (none: only the options change)
        std::function<void(TPrenotazione&)> Cambia;
        QString Selezionata;  // the booking whose move's arrow is selected after the change
        bool Frecce;          // the arrows change
    };
    const TCaso casi[] = {
        {"save of another booking", kCambiata,
         [](TPrenotazione& b) {
             b.OspiteNome = u"Rossi"_s;
             b.Pagato = true;
             b.TotaleResiduo = Currency();
         },
         QString(), false},
        // Put last in the list, its arrow is drawn last, in another colour.
        {"save of the booking whose spot an arrow ends on", kFrecciaOggi, [](TPrenotazione& b) { b.OspiteNome = u"Verdi"_s; },
         QString(), true},
        {"move adding an arrow", kCambiata, [](TPrenotazione& b) { SpostaDopoUnCambio(b, kSuo, kSuo + 1, D(7, 9), D(7, 10)); },
         QString(), true},
        {"cancellation taking an arrow away", kFrecciaAnnullata,
         [](TPrenotazione& b) { b.ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata); }, QString(), true},
        // Its booking no longer has any move: the arrows after it take the colours one earlier.
        {"a move taken back", kFrecciaOggi, [](TPrenotazione& b) { b.SpotDisplacementList_CreateIfNecessary()->Clear(); },
         QString(), true},
        {"another arrow selected", QString(), nullptr, kFrecciaDomani, true},
        // Drawn again beside the middle of a slanting arrow, away from its ends.
        {"cancellation beside a slanting arrow's middle", kAccantoAllaDiagonale,
         [](TPrenotazione& b) { b.ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata); }, QString(), false},
    };
    struct TVisto {
        QImage Bitmap;
        QStringList Posizioni, Frecce;
    };
    const auto vedi = [](TDisegnaSpiaggia& a_renderer, const QImage& a_bitmap) {
        TVisto v{a_bitmap.copy(), {}, {}};
        for (int n = 0; n < 24; ++n)
            if (const QString p = disegno_test::PosizioneDelPosto(a_renderer, IdPosto(n)); !p.isEmpty()) v.Posizioni << p;
        v.Frecce = disegno_test::FrecceDelDisegno(a_renderer);
        return v;
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TCache::Instance().Clear();
        TPeriodoDiOsservazione_SingoloGiorno giorno(D(7, 10), Porzione::TuttoIlGiorno);
        const auto lettura = MettiInMostra(giorno, PrenotazioniConFrecce());
        QString selezionata;
        const auto opzioni = [&](TDisegnaInfo& i) {
            i.FConvertitoreMetriPixels->FDeviceScale = scala;
            i.FDraw_SpotDisplacements = true;
            i.FSpotDisplacement_Selected_BookingId = selezionata;
            i.FSpotDisplacement_Selected_DispNum = selezionata.isEmpty() ? 0 : 1;
        };
        TDisegnaSpiaggia caldo;
        QImage bitmap;
        DisegnaSullaSua(caldo, *lettura, bitmap, opzioni);
        ASSERT_EQ(caldo.BandeDelUltimoDisegno(), kBande);
        const TVisto prima = vedi(caldo, bitmap);
        ASSERT_FALSE(prima.Frecce.isEmpty());
        // Nothing changed: no band drawn, the same places and arrows.
        DisegnaSullaSua(caldo, *lettura, bitmap, opzioni);
        EXPECT_EQ(caldo.DisegniParziali(), 1);
        EXPECT_EQ(caldo.BandeDelUltimoDisegno(), 0);
        const TVisto uguale = vedi(caldo, bitmap);
        EXPECT_EQ(PixelDiversiDopoUnCambio(uguale.Bitmap, prima.Bitmap), 0);
        EXPECT_EQ(uguale.Posizioni, prima.Posizioni);
        EXPECT_EQ(uguale.Frecce, prima.Frecce);
        if (!c.Prenotazione.isEmpty()) {
            lettura->FSalvata = lettura->Bookings()->Find(c.Prenotazione)->DeepClone();
            c.Cambia(*lettura->FSalvata);
            TBeachView_SharedState::Instance()->Booking_Replace(lettura->FSalvata.get());
            ASSERT_TRUE(TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(u"test"_s, nullptr, c.Prenotazione, false));
        }
        selezionata = c.Selezionata;
        DisegnaSullaSua(caldo, *lettura, bitmap, opzioni);
        EXPECT_EQ(caldo.DisegniParziali(), 2);
        EXPECT_GT(caldo.BandeDelUltimoDisegno(), 0);
        EXPECT_LT(caldo.BandeDelUltimoDisegno(), kBande);
        const TVisto dopo = vedi(caldo, bitmap);
        EXPECT_GT(PixelDiversiDopoUnCambio(dopo.Bitmap, prima.Bitmap), 0);
        TDisegnaSpiaggia nuovo;
        QImage daCapo;
        DisegnaSullaSua(nuovo, *lettura, daCapo, opzioni);
        const TVisto intero = vedi(nuovo, daCapo);
        const int diversi = PixelDiversiDopoUnCambio(dopo.Bitmap, intero.Bitmap);
        EXPECT_EQ(diversi, 0);
        if (diversi > 0 && qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
            const QString nome = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/frecce_"_s + QString::number(scala) +
                                 u"_"_s + QString::fromLatin1(c.Nome);
            dopo.Bitmap.save(nome + u"_in_posto.png"_s);
            intero.Bitmap.save(nome + u"_intero.png"_s);
        }
        EXPECT_EQ(dopo.Posizioni, intero.Posizioni);
        EXPECT_EQ(dopo.Frecce, intero.Frecce);
        if (c.Frecce) EXPECT_NE(dopo.Frecce, prima.Frecce);
        else EXPECT_EQ(dopo.Frecce, prima.Frecce);
    }
}

INSTANTIATE_TEST_SUITE_P(UnaEDue, MappaDopoUnCambioInPosto_Frecce, testing::Values(1.0f, 2.0f));

// The arrows a renderer keeps from frame to frame follow what they are found from: the same list
// drawn on another day and back, another zoom, another move selected, a move taken away by a save
// (the list's version moves on), and the same state again. Each frame, on the renderer's own bitmap, lists the
// arrows and the spots' places a new renderer lists and draws its pixels. At both scales.
TEST_P(MappaDopoUnCambioInPosto_Frecce, TheArrowsKeptFollowTheDayTheSelectionAndAMoveTakenAway) {
    TDisegnaSpiaggia::ImpostaBande(8);
    const float scala = GetParam();
    TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(int32_t(1400 * scala));
    TCache::Instance().Clear();
    TPeriodoDiOsservazione_SingoloGiorno dieci(D(7, 10), Porzione::TuttoIlGiorno);
    const auto lettura = MettiInMostra(dieci, PrenotazioniConFrecce());
    struct TPasso {
        const char* Nome;
        TDateTime Giorno;
        QString Selezionata;
        QString Salvata;  // a booking saved first, its moves hidden
        bool ConFrecce;   // some arrow is listed
        bool Altre;       // other arrows or places than the step before
        int32_t Lato = 1400;  // the bitmap's largest side at the screen's scale (another: a zoom)
    };
    const TPasso passi[] = {
        {"the 10th", D(7, 10), QString(), QString(), true, true},
        {"the 11th", D(7, 11), QString(), QString(), true, true},
        {"the 9th", D(7, 9), QString(), QString(), true, true},
        {"the 10th again", D(7, 10), QString(), QString(), true, true},
        {"zoomed out", D(7, 10), QString(), QString(), true, true, 1000},
        {"zoomed in again", D(7, 10), QString(), QString(), true, true},
        {"a move selected", D(7, 10), kFrecciaDomani, QString(), true, true},
        {"the same again", D(7, 10), kFrecciaDomani, QString(), true, false},
        {"the selected move taken away", D(7, 10), kFrecciaDomani, kFrecciaDomani, true, true},
        {"another taken away", D(7, 10), kFrecciaDomani, kFrecciaOggi, true, true},
        {"the 11th without them", D(7, 11), QString(), QString(), false, true},
    };
    const auto disegna = [&](TDisegnaSpiaggia& a_renderer, QImage& a_bitmap, const TPasso& a_passo) {
        auto info = disegno_test::Info();
        info->FConvertitoreMetriPixels->FDimensioniSpiaggia_UsaDimensioneMinima = true;
        info->FConvertitoreMetriPixels->FDeviceScale = scala;
        disegno_test::OgniSegno(*info->FCfg);
        info->FCfg->FSpotTextFree = TDisegno_TestoNellaCella_Quale_Enum2::st_Codice;
        info->FPulisciBitmap = true;
        info->FBitmapSoloDelRenderer = true;
        info->FDraw_SpotDisplacements = true;
        info->FSpotDisplacement_Selected_BookingId = a_passo.Selezionata;
        info->FSpotDisplacement_Selected_DispNum = a_passo.Selezionata.isEmpty() ? 0 : 1;
        a_renderer.SetQualiColori(1);
        if (a_bitmap.isNull()) TDisegnaSpiaggia::PreparaBitmap(info.get(), FSpiaggia, &a_bitmap);
        const TPeriodoDiOsservazione_SingoloGiorno giorno(a_passo.Giorno, Porzione::TuttoIlGiorno);
        std::lock_guard lock(lettura->BookingsLock());
        EXPECT_TRUE(a_renderer.DisegnaSpiaggia(info.get(), &giorno, lettura->StatoCelle(), lettura->Bookings(), FSpiaggia,
                                               &a_bitmap, lettura->GiorniLiberi()));
        QStringList visto;
        for (int n = 0; n < 24; ++n) visto << disegno_test::PosizioneDelPosto(a_renderer, IdPosto(n));
        visto << disegno_test::FrecceDelDisegno(a_renderer);
        return visto;
    };
    TDisegnaSpiaggia caldo;
    QImage bitmap;
    QStringList prima;
    int32_t lato = passi[0].Lato;
    for (const TPasso& passo : passi) {
        SCOPED_TRACE(passo.Nome);
        if (passo.Lato != lato) {
            lato = passo.Lato;
            TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(int32_t(float(lato) * scala));
            bitmap = QImage();
        }
        if (!passo.Salvata.isEmpty()) {
            lettura->FSalvata = lettura->Bookings()->Find(passo.Salvata)->DeepClone();
            for (TBooking_Spot_Displacement* m : lettura->FSalvata->SpotDisplacementList()->ToArray()) m->Hide = true;
            TBeachView_SharedState::Instance()->Booking_Replace(lettura->FSalvata.get());
            ASSERT_TRUE(TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(u"test"_s, nullptr, passo.Salvata, false));
        }
        const QStringList visto = disegna(caldo, bitmap, passo);
        TDisegnaSpiaggia nuovo;
        QImage daCapo;
        const QStringList atteso = disegna(nuovo, daCapo, passo);
        EXPECT_EQ(visto, atteso);
        EXPECT_EQ(visto.size() > 24, passo.ConFrecce);
        EXPECT_EQ(PixelDiversiDopoUnCambio(bitmap, daCapo), 0);
        EXPECT_EQ(visto != prima, passo.Altre);
        prima = visto;
    }
}

// The map caches taking one booking's change, beside caches made from scratch of the same list.
class CacheMappeCambiInPosto : public MappaDopoUnCambioInPosto {
protected:
    void SetUp() override {
        MappaDopoUnCambioInPosto::SetUp();
        if (HasFatalFailure()) return;
        FLista = PrenotazioniDopoUnCambio();
        TCache::Instance().UpdateBooking_fromSortedArray(
            D(7, 10), FLista->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo), FLista.get());
    }
    // As the in-place update leaves the list: the old copy out, the new one at the end.
    void Sostituisci(const QString& a_id, const std::function<void(TPrenotazione&)>& a_cambia) {
        auto copia = FLista->Find(a_id)->DeepClone();
        a_cambia(*copia);
        ASSERT_TRUE(FLista->Delete(a_id));
        FLista->Add(std::move(copia));
    }
    // Every spot's item and every July day's counts as a build from every booking makes them.
    void ComeDaCapo() const {
        const TCache& c = TCache::Instance();
        const QList<TPrenotazione*> tutte = FLista->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo);
        QStringList posti;
        for (int i = 0; i < 24; ++i) posti << IdPosto(i);
        const auto perPosto = TCache_PacketId_BookingInfo_Factory::Create_fromSortedArray(D(7, 10), tutte, posti,
                                                                                           c.Cache_PacketId_PacketInfo());
        const auto giorni = TCache_Date_BookingCount_Factory::Create_fromArray(tutte);
        ASSERT_EQ(c.Cache_SpotId_Booking()->Count(), perPosto->Count());
        for (const QString& p : posti) {
            SCOPED_TRACE(p.toStdString());
            const TCache_SpotId_BookingInfo_Item* a = c.Cache_SpotId_Booking()->Find_bySpotId(p);
            const TCache_SpotId_BookingInfo_Item* b = perPosto->Find_bySpotId(p);
            ASSERT_EQ(a == nullptr, b == nullptr);
            if (!a) continue;
            EXPECT_EQ(a->BookingId, b->BookingId);
            EXPECT_EQ(a->GuestName, b->GuestName);
            EXPECT_EQ(a->Pagato, b->Pagato);
            EXPECT_EQ(a->TotaleResiduo, b->TotaleResiduo);
            EXPECT_EQ(a->BookingStartDate, b->BookingStartDate);
            EXPECT_EQ(a->SpotPacketId, b->SpotPacketId);
        }
        for (TDateTime d = D(6, 25); d <= D(8, 5); d += 1) {
            int32_t aa = 0, ap = 0, ba = 0, bp = 0;
            EXPECT_EQ(c.Cache_Date_BookingCount()->Get_Count(d, aa, ap), giorni->Get_Count(d, ba, bp)) << d;
            EXPECT_EQ(aa, ba) << d;
            EXPECT_EQ(ap, bp) << d;
        }
    }
    std::unique_ptr<TElencoDi_Prenotazione> FLista;
};

TEST_F(CacheMappeCambiInPosto, OneBookingChangedIsTakenAsABuildFromEveryBookingMakesIt) {
    for (const TCambioDopoUnCambio& c : CambiDopoUnCambio()) {
        SCOPED_TRACE(c.Nome);
        if (c.Eliminata) ASSERT_TRUE(FLista->Delete(kCambiata));
        else Sostituisci(kCambiata, c.Fai);
        QStringList celle;
        ASSERT_TRUE(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), *FLista, {kCambiata}, celle));
        // The old spot and, after a move, the new one.
        EXPECT_TRUE(celle.contains(IdPosto(kSuo)));
        EXPECT_EQ(celle.contains(IdPosto(kLibero)), QString::fromLatin1(c.Nome) == u"move"_s);
        ComeDaCapo();
        if (c.Eliminata) break;
        // Back as it was, for the next change.
        Sostituisci(kCambiata, [](TPrenotazione& b) { b.DeepCopyFrom(PrenotazioniDopoUnCambio()->Find(kCambiata)); });
        ASSERT_TRUE(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), *FLista, {kCambiata}, celle));
    }
}

TEST_F(CacheMappeCambiInPosto, AListChangedInMoreThanTheBookingsToldIsRefusedAndLeftAsItWas) {
    const uint64_t generazione = TCache::Instance().BookingGeneration();
    Sostituisci(kCambiata, [](TPrenotazione& b) { b.OspiteNome = u"Rossi"_s; });
    ASSERT_TRUE(FLista->Delete(u"{DCB7}"_s));  // not told
    QStringList celle;
    EXPECT_FALSE(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), *FLista, {kCambiata}, celle));
    // Another day or another list: refused too.
    EXPECT_FALSE(TCache::Instance().UpdateBooking_Cambiate(D(7, 11), *FLista, {u"{DCB7}"_s, kCambiata}, celle));
    TElencoDi_Prenotazione altra;
    EXPECT_FALSE(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), altra, {kCambiata}, celle));
    EXPECT_EQ(TCache::Instance().BookingGeneration(), generazione);
    EXPECT_TRUE(celle.isEmpty());
    // Told both, it takes them.
    EXPECT_TRUE(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), *FLista, {u"{DCB7}"_s, kCambiata}, celle));
    ComeDaCapo();
}

TEST(CambiPrenotazioniInPostoTest, TheBookingsChangedBetweenTwoVersionsFollowTheChainOfChanges) {
    TCambiPrenotazioniInPosto& cambi = TCambiPrenotazioniInPosto::Instance();
    cambi.Clear();
    TElencoDi_Prenotazione lista, altra;
    cambi.Registra(&lista, 10, 11, u"{A}"_s);
    cambi.Registra(&altra, 11, 12, u"{X}"_s);
    cambi.Registra(&lista, 11, 13, u"{B}"_s);
    cambi.Registra(&lista, 13, 14, u"{A}"_s);
    QStringList ids;
    EXPECT_TRUE(cambi.Cambiate(&lista, 10, 14, ids));
    EXPECT_EQ(ids, (QStringList{u"{A}"_s, u"{B}"_s}));
    EXPECT_TRUE(cambi.Cambiate(&lista, 13, 14, ids));
    EXPECT_EQ(ids, QStringList{u"{A}"_s});
    // A version reached by a change nobody told of, another list's chain, or no change at all.
    EXPECT_FALSE(cambi.Cambiate(&lista, 10, 15, ids));
    EXPECT_FALSE(cambi.Cambiate(&lista, 9, 14, ids));
    EXPECT_FALSE(cambi.Cambiate(&altra, 10, 14, ids));
    EXPECT_FALSE(cambi.Cambiate(&lista, 14, 14, ids));
    EXPECT_TRUE(ids.isEmpty());
    // Two changes told from one version overlapped: neither tells the whole change.
    cambi.Registra(&lista, 14, 16, u"{C}"_s);
    cambi.Registra(&lista, 14, 17, u"{D}"_s);
    EXPECT_FALSE(cambi.Cambiate(&lista, 14, 16, ids));
    EXPECT_FALSE(cambi.Cambiate(&lista, 10, 17, ids));
    // A peer's merge told in one step, an empty id among its ids: the others, none empty; a step
    // of empty ids alone tells nothing.
    cambi.Registra(&lista, 20, 21, QStringList{u"{E}"_s, QString(), u"{F}"_s});
    EXPECT_TRUE(cambi.Cambiate(&lista, 20, 21, ids));
    EXPECT_TRUE(ids.contains(u"{E}"_s) && ids.contains(u"{F}"_s));
    EXPECT_FALSE(ids.contains(QString()));
    cambi.Registra(&lista, 21, 22, QStringList{QString()});
    EXPECT_FALSE(cambi.Cambiate(&lista, 21, 22, ids));
    cambi.Clear();
    EXPECT_FALSE(cambi.Cambiate(&lista, 10, 14, ids));
}

// Half a day observed, a booking of that half on a spot another guest takes in the other half: its
// item is the half's own, made again for its change.
TEST_F(MappaDopoUnCambioInPosto, AHalfDayBookingSharingItsSpotIsDrawnAsAWholeRedrawAfterItsChange) {
    TPeriodoDiOsservazione_SingoloGiorno mattina(D(7, 10), Porzione::SoloMattina);
    for (const TCambioDopoUnCambio& c : CambiDopoUnCambio()) {
        SCOPED_TRACE(c.Nome);
        TCache::Instance().Clear();
        const auto lettura = MettiInMostra(mattina);
        TDisegnaSpiaggia caldo;
        const QImage prima = Disegna(caldo, *lettura);
        if (!c.Eliminata) {
            lettura->FSalvata = lettura->Bookings()->Find(kMattina)->DeepClone();
            c.Fai(*lettura->FSalvata);
        }
        ASSERT_TRUE(TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(u"test"_s, nullptr, kMattina, c.Eliminata));
        const QImage dopo = Disegna(caldo, *lettura);
        EXPECT_EQ(caldo.CacheMappe_InPosto(), 1);
        TDisegnaSpiaggia nuovo;
        EXPECT_EQ(PixelDiversiDopoUnCambio(dopo, Disegna(nuovo, *lettura)), 0);
        EXPECT_GT(PixelDiversiDopoUnCambio(dopo, prima), 0);
    }
}

// A peer's changes merged into the state on show, a dozen bookings at once: the drawing is told of
// them as of a save, its map caches take those bookings alone, and its picture equals a new
// renderer's of the same state. Merged beside the state and swapped in, or each put in place.
TEST_F(MappaDopoUnCambioInPosto, APeersChangesMergedOnShowAreTakenAloneAndDrawAsAWholeRedraw) {
    for (const bool accanto : {true, false})
        for (const TOsservatoDopoUnCambio& o : OsservatiDopoUnCambio()) {
            SCOPED_TRACE(std::string(o.Nome) + (accanto ? ", merged beside" : ", merged in place"));
            TCache::Instance().Clear();
            const std::unique_ptr<TPeriodoDiOsservazione> osservato = o.Periodo();
            const auto lettura = std::make_shared<TBeachView_ReadResult_Lettura>(
                Stagione(D(7, 1), D(7, 31), PrenotazioniDopoUnCambio(), *osservato, 24), 24);
            TBeachView_SharedState::Instance()->DataFromRep_Set(lettura, false);
            TDisegnaSpiaggia caldo;
            const QImage prima = Disegna(caldo, *lettura);
            // The peer moved the changed booking to the free spot, renamed and paid ten, cancelled one.
            std::vector<std::unique_ptr<TPrenotazione>> cambiate;
            cambiate.push_back(lettura->Bookings()->Find(kCambiata)->DeepClone());
            for (TPosizioneSullaSpiaggia* p : cambiate.back()->PosizioniSullaSpiaggia()->ToArray()) p->CellaId = IdPosto(kLibero);
            for (int i = 0; i < 10; ++i) {
                cambiate.push_back(lettura->Bookings()->Find(u"{DCB%1}"_s.arg(i))->DeepClone());
                cambiate.back()->OspiteNome = u"Pari %1"_s.arg(i);
                cambiate.back()->Pagato = true;
                cambiate.back()->TotaleResiduo = Currency();
            }
            cambiate.push_back(lettura->Bookings()->Find(u"{DCB20}"_s)->DeepClone());
            cambiate.back()->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
            const std::shared_ptr<IParseBookingEventsResult> risposta = beach_view_test::RispostaEventi(cambiate, 77);
            const uint64_t versione = lettura->Bookings()->Versione();
            const int inPosto = caldo.CacheMappe_InPosto();
            const int32_t unite = accanto ? lettura->UnisciModificate(*risposta, osservato.get(), nullptr)
                                          : lettura->ApplicaModificate(*risposta, osservato.get());
            EXPECT_EQ(unite, int32_t(cambiate.size()));
            QStringList ids;
            EXPECT_TRUE(TCambiPrenotazioniInPosto::Instance().Cambiate(lettura->Bookings(), versione,
                                                                       lettura->Bookings()->Versione(), ids));
            EXPECT_EQ(ids.size(), qsizetype(cambiate.size()));
            const QImage dopo = Disegna(caldo, *lettura);
            // One day observed, the map caches took the merged bookings; the season has none.
            EXPECT_EQ(caldo.CacheMappe_InPosto(), inPosto + (o.UnGiorno ? 1 : 0));
            TDisegnaSpiaggia nuovo;
            EXPECT_EQ(PixelDiversiDopoUnCambio(dopo, Disegna(nuovo, *lettura)), 0);
            EXPECT_GT(PixelDiversiDopoUnCambio(dopo, prima), 0);
            TBeachView_SharedState::Instance()->DataFromRep_Set(nullptr, false);
        }
}

// A peer's changes merged on show with the arrows on, the bookings replaced by new ones: one of
// the day's moves taken back, a move added to a booking that had none, another booking renamed.
// The renderer that drew before lists the arrows and draws the pixels a new renderer does.
TEST_F(MappaDopoUnCambioInPosto, WithTheArrowsOnAPeersChangesMergedOnShowListTheArrowsOfAWholeRedraw) {
    TDisegnaSpiaggia::ImpostaBande(8);
    TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(1400);
    TPeriodoDiOsservazione_SingoloGiorno giorno(D(7, 10), Porzione::TuttoIlGiorno);
    const auto lettura = MettiInMostra(giorno, PrenotazioniConFrecce());
    const auto frecce = [](TDisegnaInfo& i) { i.FDraw_SpotDisplacements = true; };
    TDisegnaSpiaggia caldo;
    QImage bitmap;
    DisegnaSullaSua(caldo, *lettura, bitmap, frecce);
    const QStringList prima = disegno_test::FrecceDelDisegno(caldo);
    ASSERT_FALSE(prima.isEmpty());
    std::vector<std::unique_ptr<TPrenotazione>> cambiate;
    cambiate.push_back(lettura->Bookings()->Find(kFrecciaOggi)->DeepClone());
    cambiate.back()->SpotDisplacementList_CreateIfNecessary()->Clear();
    cambiate.push_back(lettura->Bookings()->Find(kCambiata)->DeepClone());
    SpostaDopoUnCambio(*cambiate.back(), kSuo, kSuo + 1, D(7, 9), D(7, 10));
    cambiate.push_back(lettura->Bookings()->Find(u"{DCB3}"_s)->DeepClone());
    cambiate.back()->OspiteNome = u"Neri"_s;
    const std::shared_ptr<IParseBookingEventsResult> risposta = beach_view_test::RispostaEventi(cambiate, 78);
    ASSERT_EQ(lettura->Lettura().UnisciModificate(*risposta, &giorno, nullptr), int32_t(cambiate.size()));
    const int inPosto = caldo.CacheMappe_InPosto();
    DisegnaSullaSua(caldo, *lettura, bitmap, frecce);
    EXPECT_EQ(caldo.CacheMappe_InPosto(), inPosto + 1);
    const QStringList dopo = disegno_test::FrecceDelDisegno(caldo);
    TDisegnaSpiaggia nuovo;
    QImage daCapo;
    DisegnaSullaSua(nuovo, *lettura, daCapo, frecce);
    EXPECT_EQ(dopo, disegno_test::FrecceDelDisegno(nuovo));
    EXPECT_NE(dopo, prima);
    EXPECT_EQ(PixelDiversiDopoUnCambio(bitmap, daCapo), 0);
}

// Many bookings changed at once (added at the end, changed where they stand, gone) are taken as a
// build from every booking makes them; one more changed and not told makes the caches refuse.
TEST_F(CacheMappeCambiInPosto, ManyBookingsChangedAtOnceAreTakenAsABuildFromEveryBookingMakesIt) {
    QStringList ids;
    for (int i = 0; i < 12; ++i) {
        const QString id = u"{DCB%1}"_s.arg(i);
        ids << id;
        if (i % 3 == 0) Sostituisci(id, [i](TPrenotazione& b) { b.OspiteNome = u"Pari %1"_s.arg(i); });
        else if (i % 3 == 1) FLista->Find(id)->Pagato = !FLista->Find(id)->Pagato;
        else ASSERT_TRUE(FLista->Delete(id));
    }
    Sostituisci(kCambiata, [](TPrenotazione& b) {
        for (TPosizioneSullaSpiaggia* p : b.PosizioniSullaSpiaggia()->ToArray()) p->CellaId = IdPosto(kLibero);
    });
    ids << kCambiata;
    QStringList celle;
    ASSERT_TRUE(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), *FLista, ids, celle));
    EXPECT_TRUE(celle.contains(IdPosto(kLibero)));
    ComeDaCapo();
    // The same bookings changed again and one more, not told.
    Sostituisci(u"{DCB12}"_s, [](TPrenotazione& b) { b.OspiteNome = u"Nessuno lo dice"_s; });
    Sostituisci(kCambiata, [](TPrenotazione& b) { b.OspiteNome = u"Rossi"_s; });
    const uint64_t generazione = TCache::Instance().BookingGeneration();
    EXPECT_FALSE(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), *FLista, ids, celle));
    EXPECT_EQ(TCache::Instance().BookingGeneration(), generazione);
}

// Bookings gone in one change, new ones (on the spots they left and on others) in the next, and
// those new ones changed again and gone in a third: each step is taken as a build from every
// booking makes it.
TEST_F(CacheMappeCambiInPosto, BookingsGoneThenNewOnesThenTheseChangedAreTakenAsABuildFromEveryBookingMakesIt) {
    QStringList gone;
    for (int i = 0; i < 8; ++i) {
        gone << u"{DCB%1}"_s.arg(i);
        ASSERT_TRUE(FLista->Delete(gone.back()));
    }
    QStringList celle;
    ASSERT_TRUE(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), *FLista, gone, celle));
    ComeDaCapo();
    QStringList nuove;
    for (int i = 0; i < 10; ++i) {
        nuove << u"{NUOVA%1}"_s.arg(i);
        auto b = PrenotazioneDopoUnCambio(nuove.back(), D(7, 9 + i % 3), D(7, 11), i % 2 ? kLibero : i);
        b->OspiteNome = u"Nuovo %1"_s.arg(i);
        FLista->Add(std::move(b));
    }
    ASSERT_TRUE(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), *FLista, nuove, celle));
    EXPECT_TRUE(celle.contains(IdPosto(kLibero)));
    ComeDaCapo();
    QStringList ancora;
    for (int i = 0; i < 10; i += 3) {
        ancora << nuove[i];
        if (i % 2) ASSERT_TRUE(FLista->Delete(nuove[i]));
        else Sostituisci(nuove[i], [](TPrenotazione& b) { b.OspiteNome = u"Cambiato"_s; });
    }
    ancora << gone.front();  // told, though neither before nor now in the list
    ASSERT_TRUE(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), *FLista, ancora, celle));
    ComeDaCapo();
}

// In a list of many bookings (compared in runs of addresses), bookings changed at the runs' edges
// and at the list's ends, or one changed where it stands, are taken as a build from every
// booking makes them; one taken out or two swapped without being told anywhere in it make the
// caches refuse.
TEST_F(CacheMappeCambiInPosto, InALongListChangesAtAnyPlaceAreTakenAndAnUntoldOneIsRefused) {
    std::mt19937 rng(17);
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    for (int i = 0; i < 500; ++i) {
        int posto = uni(0, 23);
        if (posto == kSuo || posto == kLibero || posto == kSuo - 1) posto = (posto + 3) % 24;
        const TDateTime da = D(7, 1) + uni(0, 27);
        auto b = PrenotazioneDopoUnCambio(u"{LUNGA%1}"_s.arg(i), da, da + uni(0, 3), posto);
        disegno_test::OspiteACaso(*b, i, rng);
        FLista->Add(std::move(b));
    }
    const auto daCapo = [&] {
        TCache::Instance().UpdateBooking_fromSortedArray(
            D(7, 10), FLista->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo),
            FLista.get());
    };
    // A place in the list; kUltimo: its last.
    constexpr size_t kUltimo = std::numeric_limits<size_t>::max();
    const auto idAl = [&](size_t a_posto) { return FLista->List()[std::min(a_posto, FLista->List().size() - 1)]->Id; };
    struct TCaso {
        const char* Nome;
        std::vector<size_t> Sostituite;   // places in the list, told
        bool InPosto;                     // the changed booking changed where it stands, told
        std::optional<size_t> Tolta;      // a place taken out, untold
        std::optional<size_t> Scambiata;  // a place swapped with the next, untold
    };
    const TCaso casi[] = {
        {"the first", {0}, false, {}, {}},
        {"a run's last", {63}, false, {}, {}},
        {"the next run's first", {64}, false, {}, {}},
        {"the last", {kUltimo}, false, {}, {}},
        {"many, the ends too", {0, 63, 64, 65, 127, 128, 300, kUltimo}, false, {}, {}},
        {"one where it stands, inside a run", {1}, true, {}, {}},
        {"where it stands alone", {}, true, {}, {}},
        {"one taken out untold", {10}, false, 250, {}},
        {"the last taken out untold", {10}, false, kUltimo, {}},
        {"two swapped untold", {10}, false, {}, 400},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        daCapo();
        const uint64_t generazione = TCache::Instance().BookingGeneration();
        QStringList ids;
        for (const size_t posto : c.Sostituite) ids << idAl(posto);
        // Found before any change: the list's last is then an untold one.
        const QString tolta = c.Tolta ? idAl(*c.Tolta) : QString();
        for (const QString& id : std::as_const(ids))
            Sostituisci(id, [](TPrenotazione& b) { b.OspiteNome += u" cambiato"_s; });
        if (c.InPosto) {
            // The changed booking lies in the list's first run.
            FLista->Find(kCambiata)->OspiteNome = QString::fromLatin1(c.Nome);
            ids << kCambiata;
        }
        if (c.Tolta) ASSERT_TRUE(FLista->Delete(tolta));
        if (c.Scambiata) {
            auto tutte = FLista->TakeAll();
            std::swap(tutte[*c.Scambiata], tutte[*c.Scambiata + 1]);
            for (auto& b : tutte) FLista->Add(std::move(b));
        }
        QStringList celle;
        const bool atteso = !c.Tolta && !c.Scambiata;
        EXPECT_EQ(TCache::Instance().UpdateBooking_Cambiate(D(7, 10), *FLista, ids, celle), atteso);
        if (atteso) {
            ComeDaCapo();
            if (c.InPosto)
                EXPECT_EQ(TCache::Instance().Cache_SpotId_Booking()->Get_GuestName(IdPosto(kSuo)),
                          QString::fromLatin1(c.Nome));
        } else {
            EXPECT_EQ(TCache::Instance().BookingGeneration(), generazione);
        }
    }
}

// A spot's item names the one booking the grouping by temporal state finds in progress there that
// day (none when it finds none or two), whatever else the spot's bookings hold: every one and every
// two of bookings around the day, on other spots, cancelled, arrived, with a place let go.
TEST(CacheMappeVoceDelPosto, TheBookingInProgressIsTheOneTheGroupingByTemporalStateFinds) {
    const TDateTime giorno = D(7, 10);
    const QString posto = IdPosto(3);
    const auto conPosto = [](TPrenotazione& b, int a_posto, TDateTime a_da, TDateTime a_a, bool a_lasciato) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = IdPosto(a_posto);
        p->SpiaggiaId = u"{SP}"_s;
        p->DataDa = a_da;
        p->DataA = a_a;
        if (a_lasciato) p->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
        b.PosizioniSullaSpiaggia()->Add(std::move(p));
    };
    std::vector<std::unique_ptr<TPrenotazione>> tipi;
    tipi.push_back(PrenotazioneDopoUnCambio(u"{IN CORSO}"_s, D(7, 8), D(7, 12), 3));
    tipi.push_back(PrenotazioneDopoUnCambio(u"{DOMANI}"_s, D(7, 11), D(7, 13), 3));
    tipi.push_back(PrenotazioneDopoUnCambio(u"{IERI}"_s, D(7, 1), D(7, 9), 3));
    tipi.push_back(PrenotazioneDopoUnCambio(u"{ANNULLATA}"_s, D(7, 9), D(7, 11), 3));
    tipi.back()->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    tipi.push_back(PrenotazioneDopoUnCambio(u"{ALTRO POSTO}"_s, D(7, 9), D(7, 11), 4));
    conPosto(*tipi.back(), 3, D(7, 20), D(7, 25), false);
    tipi.push_back(PrenotazioneDopoUnCambio(u"{ARRIVATA}"_s, D(7, 10), D(7, 10), 3));
    tipi.back()->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
    tipi.push_back(PrenotazioneDopoUnCambio(u"{LASCIATO}"_s, D(7, 20), D(7, 22), 3));
    conPosto(*tipi.back(), 3, D(7, 9), D(7, 11), true);
    tipi.push_back(PrenotazioneDopoUnCambio(u"{DUE POSTI}"_s, D(7, 1), D(7, 3), 3));
    conPosto(*tipi.back(), 3, D(7, 10), D(7, 12), false);
    tipi.push_back(PrenotazioneDopoUnCambio(u"{SENZA DATE}"_s, D(7, 9), D(7, 11), 3));
    for (TPosizioneSullaSpiaggia* p : tipi.back()->PosizioniSullaSpiaggia()->ToArray()) p->DataDa = p->DataA = 0;
    for (size_t i = 0; i < tipi.size(); ++i)
        for (size_t j = i; j < tipi.size(); ++j) {
            QList<TPrenotazione*> delPosto{tipi[i].get()};
            if (j != i) delPosto.append(tipi[j].get());
            SCOPED_TRACE((tipi[i]->Id + u" "_s + tipi[j]->Id).toStdString());
            const auto gruppo = TBooking_GroupBy_TemporaleState::CreateFrom_BookingArray(delPosto, giorno, posto, nullptr);
            const auto item = TCache_PacketId_BookingInfo_Factory::Create_forSpot(giorno, posto, delPosto, nullptr);
            ASSERT_EQ(item != nullptr, gruppo->BookingIdList_Current.size() == 1);
            if (!item) continue;
            EXPECT_EQ(item->BookingId, gruppo->BookingIdList_Current.front());
            EXPECT_EQ(item->SpotId, posto);
        }
    // The rule's own plain cases: one in progress, two, none.
    const auto id = [&](QList<TPrenotazione*> a_l) {
        const auto item = TCache_PacketId_BookingInfo_Factory::Create_forSpot(giorno, posto, a_l, nullptr);
        return item ? item->BookingId : QString();
    };
    EXPECT_EQ(id({tipi[0].get(), tipi[1].get()}), u"{IN CORSO}"_s);
    EXPECT_EQ(id({tipi[4].get(), tipi[7].get()}), u"{DUE POSTI}"_s);
    EXPECT_EQ(id({tipi[0].get(), tipi[5].get()}), QString());
    EXPECT_EQ(id({tipi[3].get(), tipi[6].get()}), QString());
}

// A result keeping its own list: a booking changed in it moves the list on, so that what is drawn
// from the list sees the change, and the drawing is told which booking it was.
TEST(SharedStateListaPropriaTest, ABookingReplacedInPlaceMovesTheListOnAndIsToldAsThatBooking) {
    TCambiPrenotazioniInPosto::Instance().Clear();
    auto risultato = std::make_shared<TBeachView_ReadResult>();
    risultato->FLetturaOK = true;
    risultato->FBookings = std::make_unique<TElencoDi_Prenotazione>();
    risultato->FBookings->Add(PrenotazioneDopoUnCambio(kCambiata, D(7, 8), D(7, 12), kSuo));
    TBeachView_SharedState* S = TBeachView_SharedState::Instance();
    S->DataFromRep_Set(risultato, false);
    const uint64_t prima = risultato->FBookings->Versione();
    auto copia = risultato->FBookings->Find(kCambiata)->DeepClone();
    copia->OspiteNome = u"Rossi"_s;
    S->Booking_Replace(copia.get());
    EXPECT_EQ(risultato->FBookings->Find(kCambiata)->OspiteNome, u"Rossi"_s);
    EXPECT_NE(risultato->FBookings->Versione(), prima);
    QStringList ids;
    EXPECT_TRUE(TCambiPrenotazioniInPosto::Instance().Cambiate(risultato->FBookings.get(), prima, risultato->FBookings->Versione(), ids));
    EXPECT_EQ(ids, QStringList{kCambiata});
    S->DataFromRep_Set(nullptr, false);
    TCambiPrenotazioniInPosto::Instance().Clear();
}

}  // namespace TDisegnaSpiaggia_DopoUnCambio_Test_detail
