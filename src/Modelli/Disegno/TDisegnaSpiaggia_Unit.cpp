#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"

#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Generazioni_Unit.h"
#include "Foundation/HashDeiByte_Unit.h"
#include "Foundation/TFiloDiLavoro_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/CambiPrenotazioniInPosto_Unit.h"
#include "Modelli/Disegno/ColoriCelle_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"
#include "Modelli/Occupazione/TCache_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;
using Stato = TStatoOccupazioneCella_Enum;
using Tipo = TIconeArea_Insieme_TipoEnum;
using St = TDisegno_TestoNellaCella_Quale_Enum2;

namespace {

QColor Colore(uint32_t a_argb) { return QColor::fromRgba(a_argb); }

// A background over the whole bitmap (whole device pixels) filled without antialiasing:
// antialiased, the raster engine leaves the last row of a large bitmap short of full cover under
// a narrower clip (a band's rectangle), and what was under it shows through where the background
// is taken to cover everything.
void FillInteri(QPainter& p, const QRectF& a_r, const QBrush& a_brush) {
    const bool aa = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(a_r, a_brush);
    p.setRenderHint(QPainter::Antialiasing, aa);
}

QPen Tratto(uint32_t a_argb, qreal a_spessore) {
    QPen pen(Colore(a_argb), a_spessore);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

bool EPiscinaPrimoPassaggio(TIconeArea_Insieme_Enum c) { return c == 751 || c == 752; }
bool EPiscinaSecondoPassaggio(TIconeArea_Insieme_Enum c) { return c == 761 || (c >= 771 && c <= 774); }

// A sector with a spot to draw: its background and perimeter are drawn.
bool HaCelleVisibili(const TSettore* a_settore) { return a_settore->Celle()->CalcolaDimensioneNellaCanvas().Valido; }

const QImage* Libreria(const QString& a_nome) { return TFrame_IMMAGINI::GetInstance()->GetBitmapByName(a_nome); }

// The texts of free spots drawn with a picture, once the first of them is drawn.
constexpr uint32_t kColoreTestoLibera = 0xFF006400;

std::atomic<int> g_bande{0};
std::atomic<int> g_postiPerPezzo{0};

// The threads that draw the map's bands: band b > 0 always on thread b - 1, band 0 on the
// caller's, so that each band's fonts and laid-out texts stay on the one thread that made them
// (a laid-out text keeps the font engine of its thread). They live as long as the process.
class TOperaiDelleBande {
public:
    static TOperaiDelleBande& Istanza() {
        static auto* operai = new TOperaiDelleBande();  // never destroyed: renderers may outlive statics
        return *operai;
    }
    // The threads for one drawing, if no other drawing has them.
    std::unique_lock<std::mutex> Prenota() { return std::unique_lock<std::mutex>(FUso, std::try_to_lock); }
    std::unique_lock<std::mutex> Attendi() { return std::unique_lock<std::mutex>(FUso); }
    // Runs a_lavoro(b) for every band of a_bande, each on its thread, and waits for them all; the
    // caller holds the threads. What a band threw is thrown here. Only the threads given a band
    // are woken, each by a signal of its own: woken all at once on one lock, the thirty threads
    // of a large map took their turns with it for a millisecond before the last one started.
    void Esegui(const std::vector<int>& a_bande, const std::function<void(int)>& a_lavoro) {
        int massima = 0;
        for (const int b : a_bande) massima = std::max(massima, b);
        Cresci(massima);
        bool zero = false;
        int altri = 0;
        for (const int b : a_bande) {
            if (b == 0)
                zero = true;
            else
                ++altri;
        }
        FLavoro = &a_lavoro;
        FErrore = nullptr;
        FInCorso.store(altri, std::memory_order_relaxed);
        for (const int b : a_bande) {
            if (b == 0) continue;
            std::atomic<uint32_t>& segnale = FSegnali[size_t(b - 1)]->Valore;
            segnale.fetch_add(1, std::memory_order_release);
            segnale.notify_one();
        }
        std::exception_ptr errore;
        if (zero) {
            try {
                a_lavoro(0);
            } catch (...) {
                errore = std::current_exception();
            }
        }
        for (int restano; (restano = FInCorso.load(std::memory_order_acquire)) != 0;)
            FInCorso.wait(restano, std::memory_order_acquire);
        FLavoro = nullptr;
        if (!errore) {
            std::lock_guard lock(FLock);
            errore = FErrore;
        }
        if (errore) std::rethrow_exception(errore);
    }

private:
    struct TSegnale {
        std::atomic<uint32_t> Valore{0};
    };
    void Cresci(int a_thread) {
        while (int(FThread.size()) < a_thread) {
            const int indice = int(FThread.size());
            FSegnali.push_back(std::make_unique<TSegnale>());
            FThread.emplace_back([this, indice, segnale = FSegnali.back().get()] { Lavora(indice, segnale->Valore); });
        }
    }
    void Lavora(int a_indice, std::atomic<uint32_t>& a_segnale) {
        uint32_t visto = 0;
        for (;;) {
            a_segnale.wait(visto, std::memory_order_acquire);
            const uint32_t ora = a_segnale.load(std::memory_order_acquire);
            if (ora == visto) continue;
            visto = ora;
            try {
                (*FLavoro)(a_indice + 1);
            } catch (...) {
                std::lock_guard lock(FLock);
                if (!FErrore) FErrore = std::current_exception();
            }
            if (FInCorso.fetch_sub(1, std::memory_order_acq_rel) == 1) FInCorso.notify_one();
        }
    }

    std::mutex FUso;
    std::mutex FLock;  // the first error
    // Grown by the caller alone, who holds the threads; each thread keeps its own signal.
    std::vector<std::thread> FThread;
    std::vector<std::unique_ptr<TSegnale>> FSegnali;
    const std::function<void(int)>* FLavoro = nullptr;
    std::atomic<int> FInCorso{0};
    std::exception_ptr FErrore;
};

// Below this many pixels a drawing is not worth the threads (unless bands are asked for).
constexpr int64_t kPixelPerLeBande = 512 * 1024;
// Fewer rows than this to a band cost more than they save.
constexpr int kRighePerBanda = 64;
// Two bands to a core: a band stays on its own thread (its fonts), so the cores are shared out by
// the system, and a core slowed by another program leaves its second band to one that is done.
constexpr int kBandePerCore = 2;
constexpr int kMassimoBande = 32;

int BandeVolute(int a_righe) {
    const int imposte = g_bande.load();
    if (imposte < 0) return 1;
    if (imposte > 0) return std::clamp(imposte, 1, std::max(1, a_righe / 8));
    const unsigned core = unsigned(std::max(1, QThread::idealThreadCount()));
    const int thread = core < 2 ? 1 : int(std::min<unsigned>(core * kBandePerCore, kMassimoBande));
    return std::clamp(a_righe / kRighePerBanda, 1, thread);
}
// Below this many spots a piece of a band's rectangles is not worth another thread.
constexpr int kPostiPerPezzo = 48;

// The rectangles of the bands that draw only rectangles cut, in steps of 4 pixels across their
// width, into pieces of about one size for the threads whose bands are not drawn; a band's own
// thread draws its first pieces. A spot across a cut is drawn on both sides, each clipped to its
// piece; the first piece a changed spot reaches counts it, the band's own thread the band's other
// spots.
struct TPezziDelleBande {
    std::vector<std::vector<QRect>> Rettangoli;  // by thread: the pieces it draws, when cut
    std::vector<std::vector<QRect>> Prima;       // by thread: its band's pieces before its own
    std::vector<int> Aiuta;                      // by thread: the band whose pieces it draws, or -1
    std::vector<char> Tagliata;                  // by band: its rectangles cut

    // a_minima: the fewest pixels to a piece; a_strettoMinimo: the narrowest piece.
    static TPezziDelleBande Taglia(const std::vector<std::vector<QRect>>& a_rettangoli,
                                   const std::vector<char>& a_daDisegnare, const std::vector<char>& a_intera,
                                   int a_processori, int64_t a_minima, int a_strettoMinimo) {
        const int bande = int(a_rettangoli.size());
        TPezziDelleBande p;
        p.Rettangoli.resize(size_t(bande));
        p.Prima.resize(size_t(bande));
        p.Aiuta.assign(size_t(bande), -1);
        p.Tagliata.assign(size_t(bande), 0);
        std::vector<int> libere, conRettangoli;
        for (int b = 0; b < bande; ++b) {
            if (!a_daDisegnare[size_t(b)])
                libere.push_back(b);
            else if (!a_intera[size_t(b)] && !a_rettangoli[size_t(b)].empty())
                conRettangoli.push_back(b);
        }
        // As many pieces as processors not drawing a band: more only wait for one, each a pass
        // over its band's spots and the spots across its edges drawn twice.
        const int occupati = int(std::count(a_daDisegnare.begin(), a_daDisegnare.end(), 1));
        libere.resize(std::min(libere.size(), size_t(std::max(0, a_processori - occupati))));
        const auto taglia = [&](const QRect& r, int64_t a_perPezzo) {
            const int64_t a = int64_t(r.width()) * r.height();
            return int(
                std::clamp<int64_t>((a + a_perPezzo / 2) / a_perPezzo, 1, std::max(1, r.width() / a_strettoMinimo)));
        };
        // The threads to spare given one by one to the band whose groups are the largest, while
        // its rectangles can be cut in more pieces; then each band's rectangles cut in order into
        // pieces of about its groups' size.
        const size_t quante = conRettangoli.size();
        std::vector<int64_t> aree(quante, 0);
        std::vector<size_t> gruppi(quante, 1), massimi(quante, 0);
        for (size_t q = 0; q < quante; ++q) {
            for (const QRect& r : a_rettangoli[size_t(conRettangoli[q])]) {
                aree[q] += int64_t(r.width()) * r.height();
                massimi[q] += size_t(taglia(r, a_minima));
            }
        }
        for (size_t date = 0; date < libere.size(); ++date) {
            size_t meglio = quante;
            for (size_t q = 0; q < quante; ++q)
                if (gruppi[q] < massimi[q] &&
                    (meglio == quante || aree[q] * int64_t(gruppi[meglio]) > aree[meglio] * int64_t(gruppi[q])))
                    meglio = q;
            if (meglio == quante) break;
            ++gruppi[meglio];
        }
        std::vector<std::vector<QRect>> tagli(quante);
        for (size_t q = 0; q < quante; ++q) {
            if (gruppi[q] < 2) continue;
            const int64_t perPezzo = std::max<int64_t>(1, aree[q] / int64_t(gruppi[q]));
            for (const QRect& r : a_rettangoli[size_t(conRettangoli[q])]) {
                const int k = taglia(r, perPezzo);
                int x = r.left();
                for (int j = 1; j <= k; ++j) {
                    // In steps of 4 pixels, as the rectangles' own edges.
                    const int fine = j == k ? r.right() + 1 : r.left() + (int(int64_t(r.width()) * j / k) & ~3);
                    if (fine <= x) continue;
                    tagli[q].emplace_back(x, r.top(), fine - x, r.height());
                    x = fine;
                }
            }
            gruppi[q] = std::min(gruppi[q], tagli[q].size());
        }
        size_t prossima = 0;
        for (size_t q = 0; q < quante; ++q) {
            if (gruppi[q] < 2) continue;
            const int b = conRettangoli[q];
            // In order, each group about its share of the band's area: a piece goes to the next
            // group when more than half of it lies past this group's share.
            std::vector<std::vector<QRect>> diviso(1);
            int64_t fatta = 0;
            for (size_t t = 0; t < tagli[q].size(); ++t) {
                const QRect& r = tagli[q][t];
                const int64_t a = int64_t(r.width()) * r.height();
                const size_t restano = tagli[q].size() - t;
                if (!diviso.back().empty() && diviso.size() < gruppi[q] &&
                    ((2 * fatta + a) * int64_t(gruppi[q]) > 2 * aree[q] * int64_t(diviso.size()) ||
                     restano <= gruppi[q] - diviso.size()))
                    diviso.emplace_back();
                diviso.back().push_back(r);
                fatta += a;
            }
            p.Tagliata[size_t(b)] = 1;
            p.Rettangoli[size_t(b)] = std::move(diviso[0]);
            std::vector<QRect> prima = p.Rettangoli[size_t(b)];
            for (size_t g = 1; g < diviso.size(); ++g) {
                const int t = libere[prossima++];
                p.Aiuta[size_t(t)] = b;
                p.Prima[size_t(t)] = prima;
                prima.insert(prima.end(), diviso[g].begin(), diviso[g].end());
                p.Rettangoli[size_t(t)] = std::move(diviso[g]);
            }
        }
        return p;
    }
};

}  // namespace

// A spot's answers are kept while its source keeps its number: the number is never one another
// source or state had, and the answers depend on the source's state and the spot's id alone.
struct TDisegnaSpiaggia::TPosto {
    const TCellaNelSettore* Cella = nullptr;
    QString CellaId;
    uint64_t GenerazioneStato = 0;
    TInfoCella Info;
    uint64_t GenerazioneGiorni = 0;
    int32_t Liberi = 0, Occupati = 0;
    TTextLayoutCache::TMemoConOmbra Testo;
    // A drawing of pictures (and texts no picture can give) as last put down: while nothing it
    // depends on changed, the same steps go down again without being looked up. Kept only when
    // every drawing came from a picture (a picture dropped meanwhile changes the epoch).
    struct TMemoNota {
        bool Valida = false;
        uint64_t EpocaDipinti = 0, EpocaTesti = 0;
        qreal Opacita = 0;
        int Scala = 0;
        TDisegnaSpiaggia_Dipinti::TNota Nota;
        bool Vale(const TDisegnaSpiaggia_Dipinti& a_dipinti, uint64_t a_epocaTesti, qreal a_opacita, int a_scala) const {
            return Valida && EpocaDipinti == a_dipinti.Epoca() && EpocaTesti == a_epocaTesti && Opacita == a_opacita &&
                   Scala == a_scala;
        }
        void Tieni(TDisegnaSpiaggia_Dipinti::TNota&& a_nota, bool a_completa, const TDisegnaSpiaggia_Dipinti& a_dipinti,
                   uint64_t a_epocaTesti, qreal a_opacita, int a_scala) {
            Valida = a_completa && !a_nota.Incompleto;
            EpocaDipinti = a_dipinti.Epoca();
            EpocaTesti = a_epocaTesti;
            Opacita = a_opacita;
            Scala = a_scala;
            Nota = std::move(a_nota);
        }
    };
    // The free-days disc and number.
    struct TMemoGGLiberi : TMemoNota {
        int32_t Liberi = 0, Occupati = 0;
        QRectF R;
        double D = 0, DeviceScale = 0;
        QRgb Colore = 0;
    } GGLiberi;
    // The stay-length number.
    struct TMemoPermanenza : TMemoNota {
        int32_t Giorni = 0;
        QRectF R;
    } Permanenza;
};

struct TDisegnaSpiaggia::TPosti {
    std::vector<TPosto> Voci;
    size_t Prossimo = 0;
};

// A booking in progress on the observed day with moves from or to that day, each as its arrow
// needs it.
struct TDisegnaSpiaggia::TMosseDelGiorno {
    struct TMossa {
        int32_t Numero = 0;
        TDateTime Da = 0, A = 0;  // the last day on the spot left, the first on the one reached
        QString DaPosto, APosto;
    };
    QString BookingId;
    std::vector<TMossa> Mosse;
};

// What a drawing asks of its sources, as the readings read it, answering as they did: each spot's
// answers by its place in the beach, the bookings list as the arrows see it (its identity, version
// and count) and the day's moves. Read while the sources' locks are held, drawn from once they are
// let go. While a peer's merge is being put in by steps the copy drawn stays as it was before it,
// and what the readings meanwhile read waits beside it (Avanti) until a reading that need not keep
// it brings it in.
struct TDisegnaSpiaggia::TLetto final : IDisegnaSpiaggia_StatoCelle, IDisegnaSpiaggia_GiorniLiberi {
    struct TPosto {
        bool InfoNota = false;
        TInfoCella Info;
        int32_t Liberi = 0, Occupati = 0;
        bool Prenotata = false;  // the booking of the observed day was found
        TDisegnaSpiaggia_SpotBookingInfo Prenotazione;
    };
    // What one reading read from, and what it read besides the spots.
    struct TLettura {
        bool Valida = false;
        uint64_t Chi = 0;
        const IDisegnaSpiaggia_StatoCelle* Stato = nullptr;
        const IDisegnaSpiaggia_GiorniLiberi* Giorni = nullptr;
        uint64_t GenerazioneStato = 0, GenerazioneGiorni = 0;
        bool UnGiorno = false;
        TDateTime Giorno = 0;
        bool DaCache = false;           // the bookings of the day as the map caches had them
        uint64_t GenerazioneCache = 0;  // the map caches as this reading left them
        bool Frecce = false;            // the day's arrows were asked for
        std::unique_ptr<TPeriodoDiOsservazione> Periodo;
        const TElencoDi_Prenotazione* Lista = nullptr;
        uint64_t VersioneLista = 0;
        int ContoLista = 0;
        bool ConMosse = false;
        std::vector<TMosseDelGiorno> Mosse;
    };
    const TSpiaggia* Spiaggia = nullptr;
    // The beach's spots in its order (an id twice keeps its first place); the ids are held, so an
    // id of the beach that still has the same text data is the same id.
    QHash<QString, int32_t> Indice;
    QStringList Ids;
    std::vector<TPosto> Posti;  // as drawn
    TLettura Disegnata;
    // Read since, while the copy drawn had to stay: that reading, and the places it read.
    TLettura Avanti;
    std::unordered_map<int32_t, TPosto> PostiAvanti;
    uint64_t Numero = Generazione_Nuova();  // another whenever a spot of the copy drawn changed
    int PostiLetti = 0;

    const TLettura& Ultima() const { return Avanti.Valida ? Avanti : Disegnata; }
    void Annulla() {
        Disegnata = TLettura();
        Avanti = TLettura();
        PostiAvanti.clear();
    }
    const TPosto* Di(const QString& a_id) const {
        const auto it = Indice.constFind(a_id);
        return it == Indice.cend() ? nullptr : &Posti[size_t(*it)];
    }
    uint64_t Generazione() const override { return Numero; }
    bool GetInfoCella(const QString& a_cellaId, TInfoCella& a_info) const override {
        const TPosto* p = Di(a_cellaId);
        a_info = p ? p->Info : TInfoCella();
        return p && p->InfoNota;
    }
    bool Find_bySpotId(const QString& a_cellaId, TDisegnaSpiaggia_SpotBookingInfo& a_info) const override {
        const TPosto* p = Di(a_cellaId);
        a_info = p && p->Prenotata ? p->Prenotazione : TDisegnaSpiaggia_SpotBookingInfo();
        return p && p->Prenotata;
    }
    void GetNumeroDiGGLiberi_PerLaCella(const QString& a_cellaId, int32_t& a_liberi,
                                        int32_t& a_occupati) const override {
        const TPosto* p = Di(a_cellaId);
        a_liberi = p ? p->Liberi : 0;
        a_occupati = p ? p->Occupati : 0;
    }
};

TDisegnaSpiaggia::TPosto& TDisegnaSpiaggia::Posto(const TCellaNelSettore* c) {
    const size_t i = FPosti->Prossimo++;
    if (i >= FPosti->Voci.size()) FPosti->Voci.resize(i + 1);
    // The next spot's text picture, asked for while this spot is drawn: its pixels lie anywhere.
    if (i + 1 < FPosti->Voci.size())
        if (const uchar* bits = FPosti->Voci[i + 1].Testo.Pixel.Bits) __builtin_prefetch(bits);
    TPosto& posto = FPosti->Voci[i];
    if (posto.Cella != c || posto.CellaId != c->CellaId) {
        posto = TPosto();
        posto.Cella = c;
        posto.CellaId = c->CellaId;
    }
    return posto;
}

TDisegnaSpiaggia::TDisegnaSpiaggia()
    : FCache(std::make_unique<TDisegnoCache>()),
      FColoriCelle(std::make_unique<TColoriCelle>()),
      FArrivalsAndDeparturesImagesCache(std::make_unique<TArrivalsAndDeparturesImagesCache>()),
      FSlotPositionList(std::make_unique<TSlotPositionList>()),
      FSpotSymbolBackgroundBrush(Colore(0x66789348)),
      FDrawShadowSpotBitmapHelper(std::make_unique<TDrawShadowSpotBitmapHelper>()),
      FPosti(std::make_unique<TPosti>()) {
    TDisegnaSpiaggia_Fonts::Prepara();
}

void TDisegnaSpiaggia::SetQualiColori(int32_t a_value) {
    FColori_Quale = a_value;
    TColoriCelle_Factory::Prepara(a_value, FColoriCelle.get());
}

void TDisegnaSpiaggia::DeallocaBitmap() { FCache->FBitmaps->DeallocaBitmap(); }

void TDisegnaSpiaggia::PreparaBitmap(TDisegnaInfo* a_info, const TSpiaggia* a_spiaggia, QImage* a_bmp) {
    if (!a_info || !a_bmp || !a_info->FConvertitoreMetriPixels) return;
    TConvertitore_Metri_Pixels_Nuovo* conv = a_info->FConvertitoreMetriPixels.get();
    conv->FDimensioniSpiaggia_UsaDimensioneMinima = a_info->GetDimensioneSpiaggia_UsaMinima();
    conv->PreparaDa(a_spiaggia, a_info->FCfg.get());
    const QSize size = conv->DimensioneDellaSpiaggiaInPixel_PerBitmapSetSize(a_spiaggia);
    if (size.width() > 0 && size.height() > 0 && size != a_bmp->size()) {
        *a_bmp = QImage(size, QImage::Format_ARGB32_Premultiplied);
        a_bmp->setDevicePixelRatio(conv->DeviceScale());
    }
}

std::unique_ptr<TSpotDisplacement_Draw_List> TDisegnaSpiaggia::SpotDisplacement_DrawList_GetTakeOwnership() {
    return std::move(FSpotDisplacement_DrawList);
}

// -------------------------------------------------------------------------------------------------
// Geometry

double TDisegnaSpiaggia::M(double a_metri) const {
    return FConvertitoreMP ? a_metri * FConvertitoreMP->FFattoreDiScala_Metri_Pixels / FConvertitoreMP->DeviceScale()
                           : a_metri;
}

double TDisegnaSpiaggia::Allinea(double a_valore) const {
    const double s = FConvertitoreMP ? FConvertitoreMP->DeviceScale() : 1.0;
    return std::round(a_valore * s) / s;
}

QPointF TDisegnaSpiaggia::Allinea(const QPointF& a_punto) const { return QPointF(Allinea(a_punto.x()), Allinea(a_punto.y())); }

QRectF TDisegnaSpiaggia::Allinea(const QRectF& a_rect) const {
    const double l = Allinea(a_rect.left()), t = Allinea(a_rect.top());
    return QRectF(l, t, Allinea(a_rect.right()) - l, Allinea(a_rect.bottom()) - t);
}

QRectF TDisegnaSpiaggia::RettangoloCella(const TCellaNelSettore* c, double a_dx, double a_dy, double a_dw,
                                         double a_dh) const {
    return QRectF(std::trunc(M(c->Layout_PosX + a_dx)), std::trunc(M(c->Layout_PosY + a_dy)),
                  std::trunc(M(c->Layout_Larghezza + a_dw)), std::trunc(M(c->Layout_Altezza + a_dh)));
}

QRectF TDisegnaSpiaggia::RettangoloSettore(const TSettore* s) const {
    const TElencoDi_CellaNelSettore_CalcolaDimensioni_Result d = s->Celle()->CalcolaDimensioneNellaCanvas();
    return QRectF(M(d.MinX), M(d.MinY), M(d.MaxX - d.MinX), M(d.MaxY - d.MinY));
}

QRectF TDisegnaSpiaggia::ContornoSettore(const TSettore* s) const {
    const QRectF a = RettangoloSettore(s);
    return QRectF(a.left(), a.top(), a.width() + M(1), a.height() + M(1));
}

// -------------------------------------------------------------------------------------------------
// One drawing

void TDisegnaSpiaggia::ImpostaGiornoOsservato(const TPeriodoDiOsservazione* a_periodo) {
    FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione_Data = 0;
    FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione =
        a_periodo && dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_periodo) != nullptr;
    if (FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione) {
        bool mattina = false, pomeriggio = false;
        TDateTime data = 0;
        if (a_periodo->RisolviSingoloGiorno(data, mattina, pomeriggio))
            FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione_Data = DateTimeCore::DateOf(data);
    }
}

void TDisegnaSpiaggia::Imposta(TDisegnaInfo* a_info, const TPeriodoDiOsservazione* a_periodo,
                               const IDisegnaSpiaggia_StatoCelle* a_stato, const TElencoDi_Prenotazione* ABookingList,
                               const TSpiaggia* a_spiaggia, const IDisegnaSpiaggia_GiorniLiberi* a_statoPO,
                               const TDisegnaSpiaggia* a_principale) {
    FPrincipale = a_principale;
    FConta = true;
    FEsito = nullptr;
    // A band draws the same moment as the drawing it belongs to.
    FToday_DateOf = a_principale ? a_principale->FToday_DateOf : DateTimeCore::DateOf(TClock::Now());
    FStatoPO_Weak = nullptr;
    FUsa_StatoPO = false;
    FDisegnaStagionali = false;
    if (a_principale) {
        if (FColori_Quale != a_principale->FColori_Quale) SetQualiColori(a_principale->FColori_Quale);
    } else if (FColori_Quale == 0) {
        SetQualiColori(1);
    }

    ImpostaGiornoOsservato(a_periodo);
    // A band reads the icons of the drawing's own renderer, loaded by it.
    if (!a_principale) FCache->FBitmaps->PreparaSeNecessario(a_spiaggia);

    const TBeachView_Options_Cfg_Item* cfg = a_info->FCfg.get();
    FCella_Occupata_NonSelezionata_Opacity =
        std::clamp(float(cfg ? cfg->FCella_Occupata_NonSelezionata_Opacity.ToDouble() : 1.0), 0.1f, 1.0f);

    FDisegnoInfo = a_info;
    FConvertitoreMP = a_info->FConvertitoreMetriPixels.get();
    FPeriodoDiOsservazione = a_periodo;
    FStatoOccupazioneCelle = a_stato;
    FSpiaggia = a_spiaggia;
    FBookingList_Weak = ABookingList;

    FAltaQualita = cfg && cfg->FAltaQualita;
    FSpiaggia_DrawBitmap_HighSpeed = !FAltaQualita;
    FDisegnaFlag_Segnalato = cfg && cfg->FDisegnaFlag_Segnalato;
    FFlagSegnalato_Bitmap_Weak =
        !FDisegnaFlag_Segnalato ? nullptr : a_principale ? a_principale->FFlagSegnalato_Bitmap_Weak : Libreria(u"imgOspiteFlagNo"_s);
    FPuoiDisegnareFlagSegnalato = FDisegnaFlag_Segnalato && FFlagSegnalato_Bitmap_Weak;
    FFlag_NonPagato_Bitmap_Weak = a_principale ? a_principale->FFlag_NonPagato_Bitmap_Weak : Libreria(u"img_EUR_Red"_s);
    FPuoiDisegnareFlag_NonPagato = FFlag_NonPagato_Bitmap_Weak != nullptr;
    FFlag_NonPagato_Bitmap_OffsetY = FAltaQualita ? 40 : 20;
    FDrawSymbol_IsBooking = cfg && cfg->FDrawSymbol_IsBooking;
    FSimboloArrivi_Disegna = cfg && cfg->FDisegnaFlag_Arrivo;
    FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG =
        cfg && cfg->FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG;

    if (FSimboloArrivi_Disegna) {
        FSimboloArrivi_PuoiDisegnare = true;
        if (a_principale) {
            FDisegnaPartenza = a_principale->FDisegnaPartenza;
        } else {
            const TDateTime now = TClock::Now();
            FDisegnaPartenza = FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione &&
                               FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione_Data == FToday_DateOf &&
                               (now - DateTimeCore::DateOf(now)) > 14.0 / 24.0;
        }
    } else {
        FSimboloArrivi_PuoiDisegnare = false;
        FDisegnaPartenza = false;
    }

    FUse_Dict_SpotId_Int = a_info->FDict_SpotId_Int_Use;
    FSpotHighlights_Offset = FAltaQualita ? 16 : 10;
    FDeviDisegnareMaxGGLiberiSopraLaCella = a_info->FDisegnaTesto_GGLiberi_SuCella;
    FDisegnaTesto_GGLiberi_SuCella_Dict_Weak = a_info->FDisegnaTesto_GGLiberi_SuCella_Dict;
    FDisegnaTesto_GGOccupati_SuCella_Dict_Weak = a_info->FDisegnaTesto_GGOccupati_SuCella_Dict;

    // The converter is the drawing's: its own renderer prepares it, the bands read it.
    if (FConvertitoreMP && !a_principale) {
        a_info->FConvertitoreMetriPixels->FDimensioniSpiaggia_UsaDimensioneMinima = a_info->GetDimensioneSpiaggia_UsaMinima();
        a_info->FConvertitoreMetriPixels->PreparaDa(a_spiaggia, cfg);
    }
    FCache->FTextLayouts->Crea(a_spiaggia, a_info);

    FStatoPO_Weak = a_statoPO;
    FUsa_StatoPO = a_statoPO && cfg && cfg->FCella_MostraBarraGiorniLiberi;
    FGenerazioneStato = a_stato ? a_stato->Generazione() : 0;
    FGenerazioneGiorni = a_statoPO ? a_statoPO->Generazione() : 0;
    FPosti->Prossimo = 0;
    FDisegnaStagionali = cfg && cfg->FCella_EvidenziaStagionali;
    FAumentaDimensioneBitmapCelle = cfg && cfg->FAumentaDimensioneElementi;
    FSpostaNumeroCellaPiuInAlto = cfg && cfg->FAumentaDimensioneElementi && cfg->FAltaQualita;

    FDraw_SpotDisplacements = false;
    FDraw_SpotDisplacements_ObservedDate = 0;
    FSpotDisplacement_Selected_BookingId.clear();
    FSpotDisplacement_Selected_DispNum = 0;
    if (a_info->FDraw_SpotDisplacements && FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione_Data > 0) {
        FDraw_SpotDisplacements = true;
        FDraw_SpotDisplacements_ObservedDate = FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione_Data;
        FSpotDisplacement_Selected_BookingId = a_info->FSpotDisplacement_Selected_BookingId;
        FSpotDisplacement_Selected_DispNum = a_info->FSpotDisplacement_Selected_DispNum;
    }
    FSaveSlotPosition = FDraw_SpotDisplacements;
    FSlotPositionList->Clear();
    FQuickStats.Clear();
    FQuickStats.BeachId = a_spiaggia->Id;
}

bool TDisegnaSpiaggia::DisegnaSpiaggia(TDisegnaInfo* a_info, const TPeriodoDiOsservazione* a_periodo,
                                       const IDisegnaSpiaggia_StatoCelle* a_stato, const TElencoDi_Prenotazione* ABookingList,
                                       const TSpiaggia* a_spiaggia, QPaintDevice* a_canvas,
                                       const IDisegnaSpiaggia_GiorniLiberi* a_statoPO) {
    if (!a_info || !a_spiaggia || !a_canvas) return false;
    const auto unoAllaVolta = UnDisegnoAllaVolta();
    FChiaveDopoIlDisegno = 0;
    FUltimoParziale = false;
    SuQuestoFilo();
    auto* image = dynamic_cast<QImage*>(a_canvas);
    Imposta(a_info, a_periodo, a_stato, ABookingList, a_spiaggia, a_statoPO, nullptr);

    // The bands' threads are taken before anything is drawn: busy with another drawing, this one
    // is made here whole.
    std::unique_lock<std::mutex> turno;
    if (image && DisegnoABandePossibile(*image)) turno = TOperaiDelleBande::Istanza().Prenota();
    const bool copre = image && SfondoCopreTutto(a_info, a_spiaggia);
    const bool pulisci = image && a_info->FPulisciBitmap && !copre;
    // Bands clear their own rows.
    if (pulisci && !turno.owns_lock()) image->fill(Qt::transparent);

    QPainter p;
    if (!p.begin(a_canvas)) return false;

    FCanvas = &p;
    FDrawShadowSpotBitmapHelper->Prepare(&p);
    const double scala = FConvertitoreMP ? FConvertitoreMP->DeviceScale() : 1.0;
    FCanvasLarghezza = a_canvas->width() / scala;
    FCanvasAltezza = a_canvas->height() / scala;
    if (image) {
        // A QImage paints in its own logical pixels: keep the converter's scale for it (the
        // painter begins again only when it changed: a begin after a peer's merge costs a frame's
        // share).
        if (image->devicePixelRatio() != scala) {
            image->setDevicePixelRatio(scala);
            p.end();
            p.begin(a_canvas);
        }
        FCanvasLarghezza = image->width() / scala;
        FCanvasAltezza = image->height() / scala;
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // A drawing of the copy read finds the map caches as its reading left them.
    const auto cacheMappe = [&] {
        if (FDalLetto) return;
        const auto daCache = std::chrono::steady_clock::now();
        (void)PreparaCacheMappe(ABookingList);
        FMsCacheMappe = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - daCache).count();
    };
    if (turno.owns_lock()) {
        cacheMappe();
        // Background, sectors and spots in bands; what lies over every spot here, after them.
        DisegnaABande(*image, pulisci, pulisci || copre);
        FBandeInMano = 0;
        turno.unlock();
        FSpotDisplacement_DrawList.reset();
        DisegnaFrecceSulleBande(p);
    } else {
        // Drawn whole at once: the bands' record of the bitmap no longer holds.
        ++FDisegniInteri;
        DisegnaSfondo(p);
        if (a_info->FMostraGrigliaEditazione) DisegnaGriglia(p);
        cacheMappe();
        DisegnaSettori(p);
    }

    if (!a_info->FTitolo.isEmpty()) {
        FUltimoParziale = false;
        FCache->FTextLayouts->DrawText_NomeSettore(&p, QRectF(0, 0, FCanvasLarghezza, FCanvasAltezza * 0.15),
                                                   a_info->FTitolo, 0xFF000000);
    }

    FBookingList_Weak = nullptr;
    p.end();
    FCanvas = nullptr;
    FDrawShadowSpotBitmapHelper->Prepare(nullptr);
    FChiaveDopoIlDisegno = image ? image->cacheKey() : 0;
    return true;
}

// -------------------------------------------------------------------------------------------------
// A frame read, then drawn

void TDisegnaSpiaggia::LeggiPerIlDisegno(TDisegnaInfo* a_info, const TPeriodoDiOsservazione* a_periodo,
                                         const IDisegnaSpiaggia_StatoCelle* a_stato,
                                         const TElencoDi_Prenotazione* ABookingList, const TSpiaggia* a_spiaggia,
                                         const IDisegnaSpiaggia_GiorniLiberi* a_statoPO, uint64_t a_chi,
                                         bool a_tieniIlDisegnato) {
    if (!FLetto) FLetto = std::make_unique<TLetto>();
    FLetto->PostiLetti = 0;
    if (!a_info || !a_spiaggia) {
        FLetto->Annulla();
        return;
    }
    Leggi(a_info->FDraw_SpotDisplacements, a_periodo, a_stato, ABookingList, a_spiaggia, a_statoPO, a_chi,
          a_tieniIlDisegnato, true);
}

bool TDisegnaSpiaggia::LeggiAncora(const TPeriodoDiOsservazione* a_periodo, const IDisegnaSpiaggia_StatoCelle* a_stato,
                                   const TElencoDi_Prenotazione* ABookingList,
                                   const IDisegnaSpiaggia_GiorniLiberi* a_statoPO, uint64_t a_chi,
                                   bool a_tieniIlDisegnato) {
    if (!FLetto || a_chi == 0) return false;
    const TLetto::TLettura& ultima = FLetto->Ultima();
    if (!ultima.Valida || ultima.Chi != a_chi || !FLetto->Spiaggia) return false;
    FLetto->PostiLetti = 0;
    Leggi(ultima.Frecce, a_periodo, a_stato, ABookingList, FLetto->Spiaggia, a_statoPO, a_chi, a_tieniIlDisegnato,
          false);
    return true;
}

void TDisegnaSpiaggia::Leggi(bool a_frecce, const TPeriodoDiOsservazione* a_periodo,
                             const IDisegnaSpiaggia_StatoCelle* a_stato, const TElencoDi_Prenotazione* ABookingList,
                             const TSpiaggia* a_spiaggia, const IDisegnaSpiaggia_GiorniLiberi* a_statoPO,
                             uint64_t a_chi, bool a_tieni, bool a_spiaggiaViva) {
    TLetto& L = *FLetto;
    const auto unoAllaVolta = UnDisegnoAllaVolta();
    // The sources' numbers before their answers: what changes meanwhile is read again next time.
    const uint64_t gStato = a_stato ? a_stato->Generazione() : 0;
    const uint64_t gGiorni = a_statoPO ? a_statoPO->Generazione() : 0;
    // The drawing asks the map caches as the reading that came last left them.
    const uint64_t cachePrima = TCache::Instance().BookingGeneration();

    // What a drawing asks of them, set as Imposta sets it for a drawing of its own.
    FPrincipale = nullptr;
    FDalLetto = false;
    FBandeInMano = 0;
    ImpostaGiornoOsservato(a_periodo);
    const bool unGiorno = FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione;
    const TDateTime giorno = FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione_Data;
    FPeriodoDiOsservazione = a_periodo;
    FStatoOccupazioneCelle = a_stato;
    FStatoPO_Weak = a_statoPO;
    FSpiaggia = a_spiaggia;
    FBookingList_Weak = ABookingList;
    FDraw_SpotDisplacements = a_frecce && giorno > 0;
    FDraw_SpotDisplacements_ObservedDate = FDraw_SpotDisplacements ? giorno : 0;
    // The sources are the caller's only while it holds their locks; a reading that fails half-way
    // leaves no copy that could be taken for a whole one.
    struct TLascia {
        TDisegnaSpiaggia& R;
        bool Fatta = false;
        ~TLascia() {
            R.FPeriodoDiOsservazione = nullptr;
            R.FStatoOccupazioneCelle = nullptr;
            R.FStatoPO_Weak = nullptr;
            R.FBookingList_Weak = nullptr;
            R.FIdsDellaSpiaggia = nullptr;
            if (!Fatta) R.FLetto->Annulla();
        }
    } lascia{*this};

    // The beach's spots: the same ids in the same order keep their places.
    bool nuoviPosti = false;
    if (a_spiaggiaViva) {
        qsizetype k = 0;
        bool stessi = L.Spiaggia == a_spiaggia;
        for (const auto& settore : a_spiaggia->Settori()->ReadOnlyList()) {
            if (!stessi) break;
            for (const auto& cella : settore->Celle()->List()) {
                if (k >= L.Ids.size() || L.Ids[k].constData() != cella->CellaId.constData()) {
                    stessi = false;
                    break;
                }
                ++k;
            }
        }
        if (!stessi || k != L.Ids.size()) {
            L.Annulla();
            L.Indice.clear();
            L.Ids.clear();
            for (const auto& settore : a_spiaggia->Settori()->ReadOnlyList())
                for (const auto& cella : settore->Celle()->List()) {
                    L.Ids.append(cella->CellaId);
                    if (!L.Indice.contains(cella->CellaId)) L.Indice.insert(cella->CellaId, int32_t(L.Ids.size() - 1));
                }
            L.Posti.assign(size_t(L.Ids.size()), TLetto::TPosto());
            L.Spiaggia = a_spiaggia;
            nuoviPosti = true;
        }
    }
    FIdsDellaSpiaggia = &L.Ids;

    QStringList celleCache;
    const auto daCache = std::chrono::steady_clock::now();
    const TCacheMappeFatte cache = PreparaCacheMappe(ABookingList, &celleCache);
    FMsCacheMappe = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - daCache).count();

    // Against the last reading: the copy drawn keeps its spots while a merge is put in by steps.
    const bool avanti = a_tieni && !nuoviPosti && L.Disegnata.Valida;
    const TLetto::TLettura& base = L.Ultima();
    bool tutte = nuoviPosti || !base.Valida || base.Stato != a_stato || base.Giorni != a_statoPO ||
                 base.UnGiorno != unGiorno || base.Giorno != giorno || base.DaCache != FBookingInfo_DaCache;
    // The spots whose booking of the day alone may have changed (1), whose answers may have (2).
    std::vector<uint8_t> daLeggere;
    const auto segna = [&](const QStringList& a_celle, uint8_t a_cosa) {
        if (daLeggere.empty()) daLeggere.assign(L.Posti.size(), 0);
        for (const QString& c : a_celle) {
            const auto it = L.Indice.constFind(c);
            if (it == L.Indice.cend()) continue;
            uint8_t& d = daLeggere[size_t(*it)];
            d = std::max(d, a_cosa);
        }
    };
    // The spots a state changed since the base's generation of it; all of them when it cannot tell.
    const auto cambiate = [&](const auto* a_fonte, uint64_t a_ora, uint64_t a_base) {
        if (tutte || !a_fonte || a_ora == a_base) return;
        QStringList celle;
        if (a_ora == 0 || a_base == 0 || !a_fonte->CelleCambiateDa(a_base, celle))
            tutte = true;
        else
            segna(celle, 2);
    };
    cambiate(a_stato, gStato, base.GenerazioneStato);
    cambiate(a_statoPO, gGiorni, base.GenerazioneGiorni);
    // The map caches as the last reading left them (else another drawing made them since: any
    // spot's booking may read otherwise).
    const bool prenotazioniTutte = unGiorno && (cache == TCacheMappeFatte::Rifatte || cachePrima != base.GenerazioneCache);
    if (!tutte && !prenotazioniTutte && unGiorno && cache == TCacheMappeFatte::InPosto) segna(celleCache, 1);

    // The copy drawn first takes what was read ahead of it, when it need not stay.
    bool disegnataCambiata = nuoviPosti;
    if (!avanti && L.Avanti.Valida) {
        disegnataCambiata = disegnataCambiata || !L.PostiAvanti.empty();
        for (auto& [i, p] : L.PostiAvanti) L.Posti[size_t(i)] = std::move(p);
        L.PostiAvanti.clear();
        L.Disegnata = std::move(L.Avanti);
        L.Avanti = TLetto::TLettura();
    }
    // Where a place's answers go: the copy drawn, or beside it.
    const auto posto = [&](size_t i) -> TLetto::TPosto& {
        if (!avanti) return L.Posti[i];
        const auto it = L.PostiAvanti.find(int32_t(i));
        if (it != L.PostiAvanti.end()) return it->second;
        return L.PostiAvanti.emplace(int32_t(i), L.Posti[i]).first->second;
    };
    const auto leggi = [&](TLetto::TPosto& p, size_t i, bool a_risposte) {
        const QString& id = L.Ids[qsizetype(i)];
        if (a_risposte) {
            p.Info = TInfoCella();
            p.InfoNota = a_stato && a_stato->GetInfoCella(id, p.Info);
            p.Liberi = 0;
            p.Occupati = 0;
            if (a_statoPO) a_statoPO->GetNumeroDiGGLiberi_PerLaCella(id, p.Liberi, p.Occupati);
        }
        p.Prenotata = unGiorno && TrovaBookingInfo(id, p.Prenotazione);
        if (!p.Prenotata) p.Prenotazione = TDisegnaSpiaggia_SpotBookingInfo();
    };
    const size_t n = L.Posti.size();
    const auto risposte = [&](size_t i) { return tutte || (!daLeggere.empty() && daLeggere[i] == 2); };
    int letti = 0;
    if (tutte || prenotazioniTutte) {
        // Every spot: on the bands' threads (the walk is mostly waiting for memory), which read the
        // sources as the bands do, when the copy drawn takes them in place.
        constexpr size_t kPerParte = 2048;
        const unsigned core = unsigned(std::max(1, QThread::idealThreadCount()));
        const int parti =
            avanti ? 1 : int(std::min<size_t>({size_t(core), size_t(8), (n + kPerParte - 1) / kPerParte}));
        std::unique_lock<std::mutex> turno;
        if (parti > 1) turno = TOperaiDelleBande::Istanza().Prenota();
        if (turno.owns_lock()) {
            std::vector<int> tutteLeParti;
            for (int b = 0; b < parti; ++b) tutteLeParti.push_back(b);
            TOperaiDelleBande::Istanza().Esegui(tutteLeParti, [&](int b) {
                for (size_t i = n * size_t(b) / size_t(parti), fine = n * size_t(b + 1) / size_t(parti); i < fine; ++i)
                    leggi(L.Posti[i], i, risposte(i));
            });
        } else {
            for (size_t i = 0; i < n; ++i) leggi(posto(i), i, risposte(i));
        }
        letti = int(n);
    } else if (!daLeggere.empty()) {
        for (size_t i = 0; i < n; ++i)
            if (daLeggere[i] != 0) {
                leggi(posto(i), i, daLeggere[i] == 2);
                ++letti;
            }
    }
    if (!avanti && letti > 0) disegnataCambiata = true;
    if (disegnataCambiata) L.Numero = Generazione_Nuova();
    L.PostiLetti = letti;

    TLetto::TLettura& r = avanti ? L.Avanti : L.Disegnata;
    r.Chi = a_chi;
    r.Stato = a_stato;
    r.Giorni = a_statoPO;
    r.GenerazioneStato = gStato;
    r.GenerazioneGiorni = gGiorni;
    r.UnGiorno = unGiorno;
    r.Giorno = giorno;
    r.DaCache = FBookingInfo_DaCache;
    r.GenerazioneCache = TCache::Instance().BookingGeneration();
    r.Frecce = a_frecce;
    r.Periodo = a_periodo ? a_periodo->DeepClone() : nullptr;
    // The bookings as the arrows see them, and the day's moves when the arrows are drawn.
    r.Lista = ABookingList;
    r.VersioneLista = ABookingList ? ABookingList->Versione() : 0;
    r.ContoLista = ABookingList ? int(ABookingList->Count()) : 0;
    r.ConMosse = FDraw_SpotDisplacements && ABookingList;
    r.Mosse = r.ConMosse ? MosseDelGiorno(ConMosseTenute()) : std::vector<TMosseDelGiorno>();
    r.Valida = true;
    lascia.Fatta = true;
}

bool TDisegnaSpiaggia::DisegnaIlLetto(TDisegnaInfo* a_info, const TSpiaggia* a_spiaggia, QPaintDevice* a_canvas) {
    if (!FLetto || !FLetto->Disegnata.Valida || FLetto->Spiaggia != a_spiaggia || !a_spiaggia) return false;
    TLetto& L = *FLetto;
    struct TDalLetto {
        bool& F;
        explicit TDalLetto(bool& a_f) : F(a_f) { F = true; }
        ~TDalLetto() { F = false; }
    } dalLetto(FDalLetto);
    return DisegnaSpiaggia(a_info, L.Disegnata.Periodo.get(), L.Disegnata.Stato ? &L : nullptr, nullptr, a_spiaggia,
                           a_canvas, L.Disegnata.Giorni ? &L : nullptr);
}

uint64_t TDisegnaSpiaggia::LettoDi() const {
    if (!FLetto || !FLetto->Disegnata.Valida) return 0;
    const TLetto::TLettura& ultima = FLetto->Ultima();
    return ultima.Chi == FLetto->Disegnata.Chi ? ultima.Chi : 0;
}

bool TDisegnaSpiaggia::LettoPer(const TSpiaggia* a_spiaggia, bool a_frecce) const {
    if (!FLetto || !FLetto->Disegnata.Valida || FLetto->Spiaggia != a_spiaggia) return false;
    const TLetto::TLettura& d = FLetto->Disegnata;
    // Arrows are drawn on a single day, from the bookings.
    return !a_frecce || d.ConMosse || d.Giorno <= 0 || !d.Lista;
}

const TPeriodoDiOsservazione* TDisegnaSpiaggia::PeriodoLetto() const {
    return FLetto && FLetto->Disegnata.Valida ? FLetto->Disegnata.Periodo.get() : nullptr;
}

uint64_t TDisegnaSpiaggia::GenerazioneLetta() const {
    return FLetto && FLetto->Disegnata.Valida ? FLetto->Disegnata.GenerazioneStato : 0;
}

int TDisegnaSpiaggia::PostiDellUltimaLettura() const { return FLetto ? FLetto->PostiLetti : 0; }

const TElencoDi_Prenotazione* TDisegnaSpiaggia::ListaDelleFrecce() const {
    return FDalLetto && FLetto ? FLetto->Disegnata.Lista : FBookingList_Weak;
}

uint64_t TDisegnaSpiaggia::VersioneDelleFrecce() const {
    if (FDalLetto && FLetto) return FLetto->Disegnata.VersioneLista;
    return FBookingList_Weak ? FBookingList_Weak->Versione() : 0;
}

int TDisegnaSpiaggia::ContoDelleFrecce() const {
    if (FDalLetto && FLetto) return FLetto->Disegnata.ContoLista;
    return FBookingList_Weak ? int(FBookingList_Weak->Count()) : 0;
}

// -------------------------------------------------------------------------------------------------
// Bands


std::unique_lock<std::recursive_mutex> TDisegnaSpiaggia::UnDisegnoAllaVolta() {
    static std::recursive_mutex lock;
    return std::unique_lock<std::recursive_mutex>(lock);
}


void TDisegnaSpiaggia::ImpostaBande(int a_bande) { g_bande = a_bande; }
void TDisegnaSpiaggia::ImpostaPostiPerPezzo(int a_posti) { g_postiPerPezzo = a_posti; }
int TDisegnaSpiaggia::Bande() { return g_bande; }

// One item of the drawing in its order: a pool piece (before its sector's spots) or a spot.
struct TDisegnaSpiaggia::TVoce {
    const TSettore* Settore = nullptr;
    const TCellaNelSettore* Cella = nullptr;
    uint32_t IndiceSettore = 0;  // its sector's place in the beach
    bool Piscina = false;
    int ProprieDa = 0, ProprieA = 0;  // device rows of its own place
    int ProprieSx = 0, ProprieDx = 0;  // and its device columns
    int Da = 0, A = 0;                // device rows it is drawn for in this frame
    int Sx = 0, Dx = 0;               // and the columns
    // Where it must be drawn again when a rectangle of its band is: a changed item where it is
    // drawn for, another where it was seen (and its own place) as it is drawn the same.
    QRect Tocca;
    int Proprietaria = 0;             // the band it starts in: draws and counts it
    uint64_t Impronta = 0;            // a spot's ImprontaDelPosto, when the frame may be partial
    bool Libera = false;              // a spot free with none to confirm
};

// Everything a drawing in bands depends on beside the spots' own answers: two frames with equal
// inputs and the same spots' answers draw the same pixels.
struct TDisegnaSpiaggia::TIngressi {
    TBeachView_Options_Cfg_Item Cfg;
    bool ConCfg = false;
    float Fattore = 0, ScalaDispositivo = 0;
    bool UsaMinima = false, GGLiberiSuCella = false, DictSpotId = false, OpacitaValida = false, Pulisci = false;
    const void* DictLiberi = nullptr;
    const void* DictOccupati = nullptr;
    float Opacita = 0;
    int32_t Colori = 0;
    TDateTime Oggi = 0;
    bool Partenza = false, UnGiorno = false, PeriodoValido = false, Mattina = false, Pomeriggio = false;
    TDateTime Giorno = 0, PeriodoDa = 0, PeriodoA = 0;
    const TSpiaggia* Spiaggia = nullptr;
    uint32_t ColoreSfondo = 0;
    int ModoSfondo = 0;
    QString Sfondo;
    qint64 ChiaveSfondo = 0;
    const void* Topologia = nullptr;
    const void* Pacchetti = nullptr;
    const void* Risorse = nullptr;
    uint64_t GenerazioneTopologia = 0;
    uint64_t EpocaTesti = 0;
    bool Frecce = false, AltaQualita = false;
    bool operator==(const TIngressi& o) const {
        const auto campi = [](const TIngressi& x) {
            return std::tie(x.ConCfg, x.Fattore, x.ScalaDispositivo, x.UsaMinima, x.GGLiberiSuCella, x.DictSpotId,
                            x.OpacitaValida, x.Pulisci, x.DictLiberi, x.DictOccupati, x.Opacita, x.Colori, x.Oggi,
                            x.Partenza, x.UnGiorno, x.PeriodoValido, x.Mattina, x.Pomeriggio, x.Giorno, x.PeriodoDa,
                            x.PeriodoA, x.Spiaggia, x.ColoreSfondo, x.ModoSfondo, x.Sfondo, x.ChiaveSfondo, x.Topologia,
                            x.Pacchetti, x.Risorse, x.GenerazioneTopologia, x.EpocaTesti, x.Frecce, x.AltaQualita);
        };
        return campi(*this) == campi(o) && (!ConCfg || Cfg.StessiValori(o.Cfg));
    }
};

// An arrow as the window is told of it, and where it is painted.
struct TDisegnaSpiaggia::TFreccia : TSpotDisplacement_Draw_Item {
    QRect Dispositivo;  // its line, head and shadows, with a margin for their soft edges
    // Within those, the device rectangles that hold every pixel it paints (strips along its line
    // and one about its head): what must lie under it drawn anew when it is drawn again.
    std::vector<QRect> Impronta;
    // Two arrows are drawn alike when every number they are drawn from is the very same.
    bool Uguale(const TFreccia& o) const {
        const auto punto = [](const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); };
        return SpotDispNum == o.SpotDispNum && IsToday == o.IsToday && IsSelected == o.IsSelected &&
               ArrowBitmapIndex == o.ArrowBitmapIndex && LineColor == o.LineColor && Angle == o.Angle &&
               punto(StartPoint, o.StartPoint) && punto(EndPoint, o.EndPoint) && punto(ActualEndPoint, o.ActualEndPoint) &&
               Dispositivo == o.Dispositivo && BookingId == o.BookingId && StartSlotId == o.StartSlotId &&
               EndSlotId == o.EndSlotId;
    }
    // The device pixels where a_dopo's arrows are not painted as a_prima's: those of the arrows
    // only one of them has; every arrow's when those both have are not in the same order (each is
    // drawn over those before it).
    static std::vector<QRect> Diverse(const std::vector<TFreccia>& a_prima, const std::vector<TFreccia>& a_dopo) {
        std::vector<int> coppia(a_prima.size(), -1);
        std::vector<char> presa(a_dopo.size(), 0);
        for (size_t i = 0; i < a_prima.size(); ++i)
            for (size_t j = 0; j < a_dopo.size(); ++j)
                if (!presa[j] && a_prima[i].Uguale(a_dopo[j])) {
                    coppia[i] = int(j);
                    presa[j] = 1;
                    break;
                }
        bool ordine = true;
        for (int i = 0, ultima = -1; i < int(coppia.size()); ++i)
            if (coppia[size_t(i)] >= 0) {
                ordine = ordine && coppia[size_t(i)] > ultima;
                ultima = coppia[size_t(i)];
            }
        std::vector<QRect> diverse;
        for (size_t i = 0; i < a_prima.size(); ++i)
            if (!ordine || coppia[i] < 0) diverse.insert(diverse.end(), a_prima[i].Impronta.begin(), a_prima[i].Impronta.end());
        for (size_t j = 0; j < a_dopo.size(); ++j)
            if (!ordine || !presa[j]) diverse.insert(diverse.end(), a_dopo[j].Impronta.begin(), a_dopo[j].Impronta.end());
        return diverse;
    }
};

struct TDisegnaSpiaggia::TFrecceTenute {
    bool Valide = false;
    const TElencoDi_Prenotazione* Lista = nullptr;
    uint64_t Versione = 0;
    TDateTime Giorno = 0;
    QString Selezionata;
    int32_t SelezionataNum = 0;
    bool AltaQualita = false;
    double Scala = 0;
    TSlotPositionList Posizioni;
    std::vector<TFreccia> Frecce;
    // The bookings with moves of that list's version (none kept: null), in its order, each with
    // its id (told apart by id once the list moved on: a changed one may be gone).
    const TElencoDi_Prenotazione* ConMosseLista = nullptr;
    uint64_t ConMosseVersione = 0;
    std::vector<const TPrenotazione*> ConMosse;
    QStringList ConMosseId;
};

// What the band an item starts in saw of it.
struct TDisegnaSpiaggia::TEsito {
    TDisegnaSpiaggia_Banda::TRighe Righe;  // the rows its drawings reached
    bool Occupata = false;                 // counted among the busy spots
    bool Posizione = false, Libera = false, Selezionata = false;
    QRectF R;
    // What it counted, so that a band that draws again only some rectangles counts it as before.
    int32_t Sedie = 0, Sdraio = 0;
    uint8_t Conto = 0;  // 1: a free spot of Gruppo, 2: a busy one
    TIconeArea_Insieme_TipoEnum Gruppo{};
    // A busy one's price-list row: the beach's own, kept while the bands draw the same beach.
    int32_t Fila = 0;
};

struct TDisegnaSpiaggia::TBande {
    // The spots' text pictures, painted once for all the bands, for the texts' size and scale of
    // EpocaTesti (the drawing's own texts' epoch): another zoom starts them again.
    std::shared_ptr<TTextLayoutCache::TDipintiCondivisi> Testi;
    uint64_t EpocaTesti = 0;
    // Band b's renderer, on band b's thread; and the one that thread draws another band's pieces
    // with (each band's renderer keeps what it painted of its own spots).
    std::vector<std::unique_ptr<TDisegnaSpiaggia>> Renderer, Aiutanti;
    // What the bands' edges and the rows seen belong to.
    const TSpiaggia* Spiaggia = nullptr;
    size_t NumeroVoci = 0;
    int W = 0, H = 0;
    double Scala = 0;
    std::vector<int> Confini;  // the first row of each band, and the bitmap's height
    // Band b's rows, the bitmap's whole width.
    QRect Banda(int b) const { return QRect(0, Confini[size_t(b)], W, Confini[size_t(b) + 1] - Confini[size_t(b)]); }
    std::vector<TVoce> Voci;
    std::vector<std::vector<TVoce>> PerSettore;  // each sector's items, as made this frame
    std::vector<TDisegnaSpiaggia_Banda::TRighe> Viste;  // by item: the rows it reached when last drawn
    // Rows that spots reach above and below their own, and columns left and right, as drawn last
    // (by sector, each the most any spot reached).
    struct TMargini {
        int Sopra = 0, Sotto = 0, Sinistra = 0, Destra = 0;
    };
    std::vector<TMargini> Margini;
    std::vector<std::vector<uint32_t>> PerBanda;
    std::vector<TEsito> Esiti;
    // What the last frame in bands was made of, when it may be followed by a partial one: its
    // bitmap (the serial of the image's data, which painting keeps), its inputs, each item's
    // answers, the free spots' text colour and each band's counts as it last drew them.
    bool UltimoCompleto = false;
    int DisegniInteri = 0;  // the renderer's drawings at once until then
    qint64 Bitmap = 0;
    std::unique_ptr<TIngressi> Ingressi;
    std::vector<uint64_t> Impronte;
    // The items the last frame drawing only what changed found changed, when it found any (empty
    // after a frame drawn otherwise).
    std::vector<char> CambiateUltime;
    size_t PrimaLibera = 0;
    uint32_t ColoreLiberaPrima = 0;
    std::vector<std::unique_ptr<TSpiaggia_QuickStat_Class>> Conti;
    // The spot-move arrows drawn over that frame and the spots' places they were drawn between
    // (the same on the same layout).
    std::vector<TFreccia> Frecce;
    TSlotPositionList Posizioni;
    // By item, the spot whose place's number it last listed, and that number (a look-up by the
    // spot's id for each of tens of thousands of spots otherwise).
    struct TNumero {
        const TCellaNelSettore* Cella = nullptr;
        QString Id;
        int32_t Numero = 0;
    };
    std::vector<TNumero> Numeri;
    // This frame drew only these device rectangles (whole bands among them): the arrows are
    // drawn again there alone.
    bool SoloRidisegnati = false;
    std::vector<QRect> Ridisegnati;
    // And the arrows it found between the places kept (the same as between its own).
    std::vector<TFreccia> FrecceTrovate;
    TBande() = default;
    TBande(const TBande&) = delete;
    TBande& operator=(const TBande&) = delete;
    ~TBande() {
        // Each renderer goes on the thread its fonts belong to.
        if (Renderer.empty()) return;
        std::vector<int> tutte;
        for (int b = 0; b < int(Renderer.size()); ++b) tutte.push_back(b);
        auto& operai = TOperaiDelleBande::Istanza();
        auto uso = operai.Attendi();
        operai.Esegui(tutte, [this](int b) {
            Renderer[size_t(b)].reset();
            if (size_t(b) < Aiutanti.size()) Aiutanti[size_t(b)].reset();
        });
    }
    int BandaDellaRiga(int a_riga) const {
        const auto it = std::upper_bound(Confini.begin() + 1, Confini.end() - 1, a_riga);
        return int(it - Confini.begin()) - 1;
    }
};

bool TDisegnaSpiaggia::RigheDelUltimoDisegno(std::vector<std::pair<int, int>>& a_righe) const {
    a_righe.clear();
    if (!FUltimoParziale || !FBande) return false;
    for (const QRect& r : FBande->Ridisegnati)
        if (!r.isEmpty()) a_righe.emplace_back(r.top(), r.bottom() + 1);
    return true;
}

bool TDisegnaSpiaggia::CopiaRighe(const QImage& a_da, QImage& a_su, const std::vector<std::pair<int, int>>& a_righe) {
    if (a_da.size() != a_su.size() || a_da.format() != a_su.format() || a_da.bytesPerLine() != a_su.bytesPerLine())
        return false;
    const int h = a_da.height();
    // Each row once, in order.
    std::vector<std::pair<int, int>> righe;
    for (const auto& [da, a] : a_righe) {
        const int d = std::clamp(da, 0, h), f = std::clamp(a, 0, h);
        if (d < f) righe.emplace_back(d, f);
    }
    std::sort(righe.begin(), righe.end());
    std::vector<std::pair<int, int>> unite;
    for (const auto& r : righe) {
        if (!unite.empty() && r.first <= unite.back().second) unite.back().second = std::max(unite.back().second, r.second);
        else unite.push_back(r);
    }
    if (unite.empty()) return true;
    const qsizetype bpl = a_da.bytesPerLine();
    const uchar* sorgente = a_da.constBits();
    uchar* destinazione = a_su.bits();
    const auto copia = [&](int a_da, int a_a) {
        std::memcpy(destinazione + qsizetype(a_da) * bpl, sorgente + qsizetype(a_da) * bpl, size_t(a_a - a_da) * size_t(bpl));
    };
    int64_t totale = 0;
    for (const auto& r : unite) totale += r.second - r.first;
    // Shared out only when it is worth waking the threads: some megabytes.
    constexpr int64_t kByteDaDividere = int64_t(1) << 20;
    const unsigned core = unsigned(std::max(1, QThread::idealThreadCount()));
    const int parti = int(std::min<int64_t>({int64_t(core), 8, totale * bpl / kByteDaDividere}));
    std::unique_lock<std::mutex> turno;
    if (parti > 1) turno = TOperaiDelleBande::Istanza().Prenota();
    if (!turno.owns_lock()) {
        for (const auto& r : unite) copia(r.first, r.second);
        return true;
    }
    // The rows in a_parti runs of about the same length.
    std::vector<std::vector<std::pair<int, int>>> perParte(static_cast<size_t>(parti));
    const int64_t quota = (totale + parti - 1) / parti;
    size_t parte = 0;
    int64_t inParte = 0;
    for (auto [d, f] : unite) {
        while (d < f) {
            // The last part takes whatever is left.
            const int64_t posto = parte + 1 < perParte.size() ? quota - inParte : int64_t(f - d);
            const int n = int(std::max<int64_t>(1, std::min<int64_t>(f - d, posto)));
            perParte[parte].emplace_back(d, d + n);
            d += n;
            inParte += n;
            if (inParte >= quota && parte + 1 < perParte.size()) {
                ++parte;
                inParte = 0;
            }
        }
    }
    std::vector<int> tutte;
    for (int b = 0; b < parti; ++b) tutte.push_back(b);
    TOperaiDelleBande::Istanza().Esegui(tutte, [&](int b) {
        for (const auto& r : perParte[size_t(b)]) copia(r.first, r.second);
    });
    return true;
}

bool TDisegnaSpiaggia::ProseguiSu(const QImage& a_originale, QImage& a_copia) {
    const auto unoAllaVolta = UnDisegnoAllaVolta();
    const bool prosegue = FBande && FBande->UltimoCompleto && !a_originale.isNull() &&
                          a_originale.cacheKey() == FChiaveDopoIlDisegno && a_copia.size() == a_originale.size();
    (void)a_copia.bits();
    if (!prosegue) return false;
    FBande->Bitmap = a_copia.cacheKey() >> 32;
    FChiaveDopoIlDisegno = a_copia.cacheKey();
    return true;
}

void TDisegnaSpiaggia::SuQuestoFilo() {
    if (FFilo == std::this_thread::get_id()) return;
    // Drawn from another thread than the last drawing: its fonts and laid-out texts, and those of
    // the band drawn on the caller's thread, are made again here.
    if (FFilo != std::thread::id()) {
        FCache->FTextLayouts->NuovoFilo();
        if (FBande && !FBande->Renderer.empty() && FBande->Renderer.front())
            FBande->Renderer.front()->FCache->FTextLayouts->NuovoFilo();
    }
    FFilo = std::this_thread::get_id();
}

struct TDisegnaSpiaggia::TLavoroBanda {
    const TDisegnaSpiaggia* Principale = nullptr;
    const std::vector<TVoce>* Voci = nullptr;
    const std::vector<uint32_t>* Indici = nullptr;
    std::vector<TEsito>* Esiti = nullptr;
    int Banda = 0, Da = 0, A = 0;
    bool Conta = true, Pulisci = false;
    // Only these device rectangles of the band drawn again (null: the whole band), and the items
    // changed since the frame before, which alone are counted and seen there.
    const std::vector<QRect>* Rettangoli = nullptr;
    const std::vector<char>* Cambiate = nullptr;
    // Drawn beside other pieces of the same band's rectangles: the band's pieces before these
    // (a changed item is counted by the first piece it reaches), and whether this one counts the
    // band's other spots.
    const std::vector<QRect>* Precedenti = nullptr;
    bool Coda = true;
    const std::vector<TFondoSettore>* Fondi = nullptr;  // the sectors' backgrounds of the drawing
    // The text colour of free spots as the drawing whole has it at each item: the first free
    // spot with a picture sets it, for every later one.
    size_t PrimaLibera = 0;
    uint32_t ColoreLiberaPrima = 0;
    uchar* Bits = nullptr;
    int W = 0, H = 0;
    qsizetype Bpl = 0;
    double Scala = 1;
    int DpmX = 0, DpmY = 0;
    TTextLayoutCache::TDipintiCondivisi* Testi = nullptr;
};

TDisegnaSpiaggia::~TDisegnaSpiaggia() { DeallocaBitmap(); }

bool TDisegnaSpiaggia::DisegnoABandePossibile(const QImage& a_bitmap) const {
    if (!FStatoOccupazioneCelle || g_bande.load() < 0 || FPrincipale) return false;
    // The raster engine's own bitmap only: a picture painting elsewhere gets the painter's calls.
    if (typeid(a_bitmap) != typeid(QImage)) return false;
    if (a_bitmap.format() != QImage::Format_ARGB32_Premultiplied || a_bitmap.isNull()) return false;
    const double scala = FConvertitoreMP ? FConvertitoreMP->DeviceScale() : 1.0;
    if (scala != 1.0 && scala != 2.0) return false;
    if (FDisegnoInfo->FInModalitaEditazione || FDisegnoInfo->FMostraGrigliaEditazione ||
        FDisegnoInfo->FStaiDisegnandoPerStampare)
        return false;
    if (g_bande.load() == 0 && int64_t(a_bitmap.width()) * a_bitmap.height() < kPixelPerLeBande) return false;
    return BandeVolute(a_bitmap.height()) >= 2;
}

TIconeArea_Insieme_List_BitmapsCache* TDisegnaSpiaggia::Insiemi() const {
    return (FPrincipale ? FPrincipale->FCache : FCache)->FBitmaps->Insiemi();
}

void TDisegnaSpiaggia::SalvaPosizione(const TCellaNelSettore* c, const QRectF& R, bool a_libera, bool a_selected) {
    if (!FSaveSlotPosition || !FConta) return;
    if (!FEsito) {
        FSlotPositionList->Add(c->CellaId, R, a_libera, a_selected);
        return;
    }
    FEsito->Posizione = true;
    FEsito->R = R;
    FEsito->Libera = a_libera;
    FEsito->Selezionata = a_selected;
}

bool TDisegnaSpiaggia::DisegnaABande(QImage& a_bitmap, bool a_pulisci, bool a_righeFatte) {
    if (!FBande) FBande = std::make_unique<TBande>();
    TBande& B = *FBande;
    // On a bitmap that is the renderer's alone, a frame whose every row is the bands' own (nothing
    // of the bitmap before shows, nothing but the spot moves' arrows is drawn over the bands
    // afterwards) is recorded, and the next one may then draw only the bands some changed spots
    // or changed arrows reach, the arrows drawn again there alone.
    const bool registrabile = FDisegnoInfo->FBitmapSoloDelRenderer && FDisegnoInfo->FTitolo.isEmpty() && a_righeFatte;
    B.SoloRidisegnati = false;
    B.Ridisegnati.clear();
    B.FrecceTrovate.clear();
    const bool candidato = registrabile && !FRidisegnaTutto;
    FRidisegnaTutto = false;
    const bool gliStessi = std::exchange(FRidisegnaGliStessi, false);
    const bool eraCompleto = B.UltimoCompleto && B.DisegniInteri == FDisegniInteri;
    B.UltimoCompleto = false;
    const int w = a_bitmap.width(), h = a_bitmap.height();
    const double scala = a_bitmap.devicePixelRatio();
    const int bande = BandeVolute(h);
    FBandeInMano = bande;
    // A beach's picture is loaded here, not by the bands.
    if (!FSpiaggia->ImmagineDiSfondoPercorsoENome.isEmpty() && !FSpiaggia->ImmagineDiSfondo_BitmapEsiste())
        (void)const_cast<TSpiaggia*>(FSpiaggia)->ImmagineDiSfondo_Carica();
    // Every icon set is looked up once here: the bands then only read them.
    {
        auto* insiemi = Insiemi();
        for (const Stato stato : {Stato::StatoOccupazioneCella_Libera, Stato::StatoOccupazioneCella_Occupata_GiornoIntero}) {
            (void)insiemi->GetBitmap(11, stato);
            for (const auto& s : FSpiaggia->Settori()->ReadOnlyList()) {
                if (s->TipoCella > 10) (void)insiemi->GetBitmap(s->TipoCella, stato);
                for (const auto& c : s->Celle()->List())
                    if (c->TipoCella != 0) (void)insiemi->GetBitmap(c->TipoCella, stato);
            }
        }
    }

    // The items in drawing order, with their own rows: each sector's made on the bands' threads
    // (the walk over every spot is mostly waiting for memory), then put one after the other.
    auto righe = [&](const QRectF& r, TVoce& v) {
        v.ProprieDa = int(std::floor(r.top() * scala));
        v.ProprieA = std::max(v.ProprieDa + 1, int(std::ceil(r.bottom() * scala)));
        v.ProprieSx = int(std::floor(r.left() * scala));
        v.ProprieDx = std::max(v.ProprieSx + 1, int(std::ceil(r.right() * scala)));
    };
    const auto& settori = FSpiaggia->Settori()->ReadOnlyList();
    B.PerSettore.resize(settori.size());
    const auto vociDelSettore = [&](size_t a_s) {
        const TSettore* s = settori[a_s].get();
        std::vector<TVoce>& voci = B.PerSettore[a_s];
        voci.clear();
        const auto& celle = s->Celle()->List();
        for (const int passaggio : {1, 2})
            for (const auto& c : celle) {
                if (!(passaggio == 1 ? EPiscinaPrimoPassaggio(c->TipoCella) : EPiscinaSecondoPassaggio(c->TipoCella))) continue;
                TVoce v;
                v.Settore = s;
                v.Cella = c.get();
                v.IndiceSettore = uint32_t(a_s);
                v.Piscina = true;
                const QRectF r = RettangoloCella(c.get());
                // The piece's picture and the margin its edges may blend.
                righe(Allinea(QRectF(r.left() - r.width() / 2, r.top(), r.width() * 2, r.height() * 2)), v);
                v.ProprieDa -= 3;
                v.ProprieA += 3;
                v.ProprieSx -= 3;
                v.ProprieDx += 3;
                voci.push_back(v);
            }
        for (const auto& c : celle) {
            if (!c->Visibile) continue;
            TVoce v;
            v.Settore = s;
            v.Cella = c.get();
            v.IndiceSettore = uint32_t(a_s);
            righe(Allinea(RettangoloCella(c.get())), v);
            if (registrabile) {
                v.Impronta = ImprontaDelPosto(c.get(), &v.Libera);
            } else if (FStatoOccupazioneCelle) {
                TInfoCella info;
                FStatoOccupazioneCelle->GetInfoCella(c->CellaId, info);
                v.Libera = info.a_statoPO == Stato::StatoOccupazioneCella_Libera && info.a_numDaConfermare <= 0;
            }
            voci.push_back(v);
        }
    };
    std::vector<int> tutte;
    for (int b = 0; b < bande; ++b) tutte.push_back(b);
    auto& operai = TOperaiDelleBande::Istanza();
    {
        std::atomic<size_t> prossimo{0};
        operai.Esegui(tutte, [&](int) {
            for (size_t k; (k = prossimo.fetch_add(1, std::memory_order_relaxed)) < settori.size();) vociDelSettore(k);
        });
    }
    B.Voci.clear();
    int altezzaTipica = 0, larghezzaTipica = 0;
    for (const auto& voci : B.PerSettore) {
        B.Voci.insert(B.Voci.end(), voci.begin(), voci.end());
        if (altezzaTipica == 0)
            for (const TVoce& v : voci)
                if (!v.Piscina) {
                    altezzaTipica = v.ProprieA - v.ProprieDa;
                    larghezzaTipica = v.ProprieDx - v.ProprieSx;
                    break;
                }
    }
    const size_t n = B.Voci.size();
    // Before anything was seen spots are thought to reach about their height above and below;
    // then as far as they were seen to, within a limit (the few that reach further keep their own).
    const int attesi = altezzaTipica / 2 + int(4 * scala);
    const int limite = 4 * altezzaTipica + int(96 * scala);
    const int attesiX = larghezzaTipica / 2 + int(4 * scala);
    const int limiteX = 4 * larghezzaTipica + int(96 * scala);
    bool stessoLayout = true;
    if (B.Spiaggia != FSpiaggia || B.NumeroVoci != n || B.W != w || B.H != h || B.Scala != scala ||
        int(B.Confini.size()) != bande + 1 || B.Margini.size() != settori.size()) {
        stessoLayout = false;
        // Another layout: the bands' edges split the spots evenly, and nothing seen holds.
        B.Spiaggia = FSpiaggia;
        B.NumeroVoci = n;
        B.W = w;
        B.H = h;
        B.Scala = scala;
        B.Viste.assign(n, TDisegnaSpiaggia_Banda::TRighe());
        const int sopraSotto = altezzaTipica + int(16 * scala), lati = larghezzaTipica + int(16 * scala);
        B.Margini.assign(settori.size(), TBande::TMargini{sopraSotto, sopraSotto, lati, lati});
        std::vector<int> centri;
        centri.reserve(n);
        for (const TVoce& v : B.Voci) centri.push_back(std::clamp((v.ProprieDa + v.ProprieA) / 2, 0, h - 1));
        std::sort(centri.begin(), centri.end());
        // In steps of 4 rows (whole logical pixels at a scale of 2 too), each band 2 steps or more
        // (there are 8 rows or more to a band).
        const int passi = h / 4, minima = std::max(2, passi / (bande * 4));
        B.Confini.assign(size_t(bande) + 1, 0);
        for (int b = 1; b < bande; ++b) {
            const int bordo = (centri.empty() ? h * b / bande : centri[centri.size() * size_t(b) / size_t(bande)]) / 4;
            const int minimo = B.Confini[size_t(b) - 1] / 4 + minima, massimo = passi - (bande - b) * minima;
            B.Confini[size_t(b)] = 4 * std::clamp(bordo, std::min(minimo, massimo), massimo);
        }
        B.Confini[size_t(bande)] = h;
    }
    while (int(B.Renderer.size()) < bande) B.Renderer.push_back(std::make_unique<TDisegnaSpiaggia>());
    if (!B.Testi || B.EpocaTesti != FCache->FTextLayouts->Epoca()) {
        B.Testi = TTextLayoutCache::NuoviDipintiCondivisi();
        B.EpocaTesti = FCache->FTextLayouts->Epoca();
    }

    // Where each item is drawn this frame: its rows, those seen last and those spots usually reach.
    for (size_t i = 0; i < n; ++i) {
        TVoce& v = B.Voci[i];
        const TBande::TMargini& m = B.Margini[v.IndiceSettore];
        v.Da = v.ProprieDa - (v.Piscina ? 0 : m.Sopra);
        v.A = v.ProprieA + (v.Piscina ? 0 : m.Sotto);
        v.Sx = v.ProprieSx - (v.Piscina ? 0 : m.Sinistra);
        v.Dx = v.ProprieDx + (v.Piscina ? 0 : m.Destra);
        const auto& vista = B.Viste[i];
        if (vista.Tutte) {
            v.Da = std::min(v.Da, 0);
            v.A = std::max(v.A, h);
            v.Sx = std::min(v.Sx, 0);
            v.Dx = std::max(v.Dx, w);
        } else if (!vista.Vuote()) {
            v.Da = std::min(v.Da, vista.Da);
            v.A = std::max(v.A, vista.A);
            v.Sx = std::min(v.Sx, vista.Sx);
            v.Dx = std::max(v.Dx, vista.Dx);
        }
        v.Proprietaria = B.BandaDellaRiga(std::clamp(v.ProprieDa, 0, h - 1));
    }
    auto elencaIn = [&](int b, std::vector<uint32_t>& elenco) {
        elenco.clear();
        const int da = B.Confini[size_t(b)], a = B.Confini[size_t(b) + 1];
        for (size_t i = 0; i < n; ++i) {
            const TVoce& v = B.Voci[i];
            if ((v.Da < a && v.A > da) || v.Proprietaria == b) elenco.push_back(uint32_t(i));
        }
    };
    auto elenca = [&](int b) { elencaIn(b, B.PerBanda[size_t(b)]); };
    B.PerBanda.resize(size_t(bande));
    // Drawn whole, the first free spot drawn with a picture gives free spots' texts their colour
    // from then on (DisegnaCellaLibera): found here, each band sets it item by item.
    uint32_t& coloreLibera = FColoriCelle->FLibera->FNonSelezionata->FForegroundColor;
    const uint32_t coloreLiberaPrima = coloreLibera;
    size_t primaLibera = n;
    for (size_t i = 0; i < n && primaLibera == n; ++i) {
        const TVoce& v = B.Voci[i];
        if (v.Piscina || v.Settore->TipoCella < 3) continue;
        const TIconeArea_Insieme_Enum codice = v.Cella->TipoCella != 0 ? v.Cella->TipoCella : v.Settore->TipoCella;
        const Tipo gruppo = TIconeAreaHelper::Insieme_to_Tipo(codice);
        if (gruppo == Tipo::iait_Passerelle || gruppo == Tipo::iait_Piscina) continue;
        if (FDisegnoInfo->FCelleSelezionate && FDisegnoInfo->FCelleSelezionate->Exists(v.Cella->CellaId)) continue;
        // Its state as the items were made (the same sources, this frame).
        if (v.Libera) primaLibera = i;
    }
    if (primaLibera < n) coloreLibera = kColoreTestoLibera;

    // After a frame of the same bitmap and inputs, only the bands that the spots whose answers
    // changed reach (as drawn then or as expected now) are drawn: the other rows stay as they were.
    std::unique_ptr<TIngressi> ingressi;
    if (registrabile) {
        ingressi = std::make_unique<TIngressi>();
        TIngressi& g = *ingressi;
        if (const TBeachView_Options_Cfg_Item* cfg = FDisegnoInfo->FCfg.get()) {
            g.Cfg = *cfg;
            g.ConCfg = true;
        }
        if (FConvertitoreMP) {
            g.Fattore = FConvertitoreMP->FFattoreDiScala_Metri_Pixels;
            g.ScalaDispositivo = FConvertitoreMP->DeviceScale();
            g.UsaMinima = FConvertitoreMP->FDimensioniSpiaggia_UsaDimensioneMinima;
        }
        g.GGLiberiSuCella = FDeviDisegnareMaxGGLiberiSopraLaCella;
        g.DictLiberi = FDisegnaTesto_GGLiberi_SuCella_Dict_Weak;
        g.DictOccupati = FDisegnaTesto_GGOccupati_SuCella_Dict_Weak;
        g.DictSpotId = FUse_Dict_SpotId_Int;
        g.OpacitaValida = FDisegnoInfo->FBackgroundOpacity_IsValid;
        g.Opacita = FDisegnoInfo->FBackgroundOpacity;
        g.Pulisci = a_pulisci;
        g.Colori = FColori_Quale;
        g.Oggi = FToday_DateOf;
        g.Partenza = FDisegnaPartenza;
        g.UnGiorno = FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione;
        if (FPeriodoDiOsservazione) {
            const TPeriodoDiOsservazione_Risolvi_Result r = FPeriodoDiOsservazione->Risolvi();
            g.PeriodoValido = r.Valido;
            g.PeriodoDa = r.DataOraDa;
            g.PeriodoA = r.DataOraA;
            (void)FPeriodoDiOsservazione->RisolviSingoloGiorno(g.Giorno, g.Mattina, g.Pomeriggio);
        }
        g.Spiaggia = FSpiaggia;
        g.ColoreSfondo = FSpiaggia->BackgroundColor;
        g.ModoSfondo = int(FSpiaggia->BackgroundImageMode);
        g.Sfondo = FSpiaggia->ImmagineDiSfondoPercorsoENome;
        if (const QImage* sfondo = FSpiaggia->SfondoBitmap()) g.ChiaveSfondo = sfondo->cacheKey() >> 32;
        const IDatiDelProgetto& calvexa = DatiDelProgetto();
        const std::shared_ptr<const TCalvexa_Dati> dati = calvexa.Dati();
        g.Topologia = dati->Topologia.get();
        g.Pacchetti = dati->Pacchetti.get();
        g.Risorse = dati->Risorse.get();
        g.GenerazioneTopologia = calvexa.GenerazioneTopologia();
        g.EpocaTesti = FCache->FTextLayouts->Epoca();
        g.Frecce = FDraw_SpotDisplacements;
        g.AltaQualita = FAltaQualita;
    }
    const qint64 serieBitmap = a_bitmap.cacheKey() >> 32;
    // A recorded frame of the same layout holds n items' numbers and outcomes and each band's counts.
    const bool parziale = candidato && eraCompleto && stessoLayout && B.Bitmap == serieBitmap &&
                          *B.Ingressi == *ingressi && B.PrimaLibera == primaLibera &&
                          B.ColoreLiberaPrima == coloreLiberaPrima;
    std::vector<char> daDisegnare(size_t(bande), parziale ? 0 : 1);
    // Of the bands drawn, those drawn whole; each other draws again only the rectangles its changed
    // spots may reach (as drawn then or as expected now), every item reaching one drawn in it.
    std::vector<char> intera(size_t(bande), parziale ? 0 : 1);
    std::vector<std::vector<QRect>> rettangoli(static_cast<size_t>(bande));
    std::vector<char> cambiate;
    std::vector<char> rivisti;  // after a partial frame's start: the items seen anew
    const auto area = [](const TVoce& v) { return QRect(QPoint(v.Sx, v.Da), QPoint(v.Dx - 1, v.A - 1)); };
    if (parziale) {
        cambiate.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            TVoce& v = B.Voci[i];
            const bool ancora = gliStessi && B.CambiateUltime.size() == n && B.CambiateUltime[i];
            cambiate[i] = v.Impronta != B.Impronte[i] || ancora ? 1 : 0;
            const auto& vista = B.Viste[i];
            if (cambiate[i] || v.Piscina || vista.Tutte) {
                v.Tocca = area(v);
            } else {
                // Antialiasing a pixel or two beyond what it said it reached.
                const int m = int(2 * scala);
                v.Tocca = QRect(QPoint(v.ProprieSx - m, v.ProprieDa - m), QPoint(v.ProprieDx - 1 + m, v.ProprieA - 1 + m));
                if (!vista.Vuote()) v.Tocca |= QRect(QPoint(vista.Sx - m, vista.Da - m), QPoint(vista.Dx - 1 + m, vista.A - 1 + m));
            }
        }
        // A picture of the beach is scaled smoothly: cut by a column it may blend otherwise than
        // drawn whole. Those maps draw whole bands.
        const bool inRettangoli = FSpiaggia->ImmagineDiSfondoPercorsoENome.isEmpty() || FSpiaggia->BackgroundImageMode == 3;
        // In steps of 4 device pixels, as the bands' edges.
        const auto giu = [](int a_v) { return a_v & ~3; };
        const auto su = [](int a_v) { return (a_v + 3) & ~3; };
        // A rectangle widened to whole steps of 4 pixels, within the bitmap.
        const auto inQuattro = [&](const QRect& a_r) {
            return QRect(QPoint(giu(a_r.left()), giu(a_r.top())),
                         QPoint(std::min(w, su(a_r.right() + 1)) - 1, std::min(h, su(a_r.bottom() + 1)) - 1));
        };
        const QRect tutta(0, 0, w, h);
        for (size_t i = 0; i < n; ++i) {
            if (!cambiate[i]) continue;
            const TVoce& v = B.Voci[i];
            if (!inRettangoli) {
                for (int b = 0; b < bande; ++b)
                    if ((v.Da < B.Confini[size_t(b) + 1] && v.A > B.Confini[size_t(b)]) || v.Proprietaria == b)
                        intera[size_t(b)] = 1;
                continue;
            }
            const QRect r = QRect(QPoint(giu(std::clamp(v.Sx, 0, w)), giu(std::clamp(v.Da, 0, h))),
                                  QPoint(std::min(w, su(std::clamp(v.Dx, 0, w))) - 1, std::min(h, su(std::clamp(v.A, 0, h))) - 1)) &
                            tutta;
            bool nellaSua = false;
            for (int b = 0; b < bande && !r.isEmpty(); ++b) {
                const QRect pezzo = r & B.Banda(b);
                if (pezzo.isEmpty()) continue;
                rettangoli[size_t(b)].push_back(pezzo);
                if (b == v.Proprietaria && area(v).intersects(pezzo)) nellaSua = true;
            }
            // Counted by the band it starts in, which must then draw it.
            if (!nellaSua) intera[size_t(v.Proprietaria)] = 1;
        }
        // Where the arrows differ from those drawn over the frame before (drawn between the places
        // of this layout's spots): the spots and the background there too, then the arrows.
        std::vector<TFreccia>& frecce = B.FrecceTrovate;
        if (FDraw_SpotDisplacements) {
            frecce = FrecceDelGiorno(B.Posizioni, scala);
            for (const QRect& d : TFreccia::Diverse(B.Frecce, frecce)) {
                const QRect dd = d & tutta;
                if (dd.isEmpty()) continue;
                if (!inRettangoli) {
                    for (int b = 0; b < bande; ++b)
                        if (dd.top() < B.Confini[size_t(b) + 1] && dd.bottom() >= B.Confini[size_t(b)]) intera[size_t(b)] = 1;
                    continue;
                }
                const QRect r = inQuattro(dd);
                for (int b = 0; b < bande; ++b) {
                    const QRect pezzo = r & B.Banda(b);
                    if (!pezzo.isEmpty()) rettangoli[size_t(b)].push_back(pezzo);
                }
            }
        }
        // Overlapping rectangles as one: what lies in both is drawn once.
        const auto unisci = [](std::vector<QRect>& rr) {
            for (bool unite = true; unite;) {
                unite = false;
                for (size_t x = 0; x < rr.size(); ++x)
                    for (size_t y = x + 1; y < rr.size();)
                        if (rr[x].intersects(rr[y])) {
                            rr[x] |= rr[y];
                            rr[y] = rr.back();
                            rr.pop_back();
                            unite = true;
                        } else {
                            ++y;
                        }
            }
        };
        const auto piena = [&](int b, const std::vector<QRect>& rr) {
            int64_t pixel = 0;
            for (const QRect& r : rr) pixel += int64_t(r.width()) * r.height();
            return 2 * pixel > int64_t(w) * (B.Confini[size_t(b) + 1] - B.Confini[size_t(b)]);
        };
        for (int b = 0; b < bande; ++b) {
            auto& rr = rettangoli[size_t(b)];
            if (intera[size_t(b)] || rr.empty()) continue;
            // Most of the band again (their union, in steps of 4 pixels): drawn whole, once, and
            // the rectangles not put together.
            const int bd = B.Confini[size_t(b)], ba = B.Confini[size_t(b) + 1];
            const int gw = (w + 3) / 4, gh = (ba - bd + 3) / 4;
            const int64_t celleBanda = int64_t(gw) * gh;
            const auto passiDi = [bd](const QRect& r) {
                return int64_t((r.bottom() - bd) / 4 - (r.top() - bd) / 4 + 1) * (r.right() / 4 - r.left() / 4 + 1);
            };
            int64_t somma = 0;
            for (const QRect& r : rr) somma += passiDi(r);
            // The union covers no more than the rectangles one by one: the grid only when they may
            // cover most of the band, and only until they do.
            bool molta = false;
            if (2 * somma > celleBanda) {
                std::vector<char> coperte(size_t(gw) * size_t(gh), 0);
                int64_t celle = 0;
                for (size_t k = 0; k < rr.size() && !molta; ++k) {
                    const QRect& r = rr[k];
                    for (int y = (r.top() - bd) / 4; y <= (r.bottom() - bd) / 4; ++y)
                        for (int x = r.left() / 4; x <= r.right() / 4; ++x) {
                            char& c = coperte[size_t(y) * size_t(gw) + size_t(x)];
                            celle += c == 0;
                            c = 1;
                        }
                    molta = 2 * celle > celleBanda;
                }
            }
            if (molta) {
                intera[size_t(b)] = 1;
                continue;
            }
            unisci(rr);
            // Most of the band again: drawn whole, once.
            if (piena(b, rr)) intera[size_t(b)] = 1;
        }
        // An arrow that reaches what is drawn again is drawn again whole, without a clip (a clip
        // through its pictures, smoothed, scaled and with soft edges, paints them otherwise): all it
        // may reach is drawn again too, and so for the arrows that reaches.
        for (bool ancora = !frecce.empty(); ancora;) {
            ancora = false;
            for (const TFreccia& f : frecce) {
                bool tocca = false;
                for (const QRect& q : f.Impronta) {
                    const QRect d = q & tutta;
                    for (int b = 0; b < bande && !tocca && !d.isEmpty(); ++b) {
                        if (!d.intersects(B.Banda(b))) continue;
                        tocca = intera[size_t(b)] != 0;
                        for (const QRect& r : rettangoli[size_t(b)]) tocca = tocca || r.intersects(d);
                    }
                }
                if (!tocca) continue;
                for (const QRect& q : f.Impronta) {
                    const QRect d = q & tutta;
                    if (d.isEmpty()) continue;
                    const QRect r = inQuattro(d);
                    for (int b = 0; b < bande; ++b) {
                        if (intera[size_t(b)]) continue;
                        const QRect pezzo = r & B.Banda(b);
                        if (pezzo.isEmpty()) continue;
                        auto& rr = rettangoli[size_t(b)];
                        if (!inRettangoli) {
                            intera[size_t(b)] = 1;
                            ancora = true;
                            continue;
                        }
                        if (std::any_of(rr.begin(), rr.end(), [&](const QRect& x) { return x.contains(pezzo); })) continue;
                        rr.push_back(pezzo);
                        unisci(rr);
                        if (piena(b, rr)) intera[size_t(b)] = 1;
                        ancora = true;
                    }
                }
            }
        }
        // A pool piece's picture is scaled: a band where one would be cut is drawn whole.
        for (size_t i = 0; i < n; ++i) {
            const TVoce& v = B.Voci[i];
            if (!v.Piscina) continue;
            for (int b = 0; b < bande; ++b)
                if (!intera[size_t(b)])
                    for (const QRect& r : rettangoli[size_t(b)])
                        if (area(v).intersects(r)) intera[size_t(b)] = 1;
        }
        for (int b = 0; b < bande; ++b) {
            if (intera[size_t(b)]) rettangoli[size_t(b)].clear();
            daDisegnare[size_t(b)] = intera[size_t(b)] || !rettangoli[size_t(b)].empty();
        }
        // The items counted by a band drawn whole are seen again, and the changed ones a band draws
        // rectangles for; the others keep what was seen.
        rivisti.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const int b = B.Voci[i].Proprietaria;
            if (intera[size_t(b)] || (daDisegnare[size_t(b)] && cambiate[i])) {
                B.Esiti[i] = TEsito();
                rivisti[i] = 1;
            }
        }
    } else {
        B.Esiti.assign(n, TEsito());
    }
    std::vector<int> disegnate;
    for (int b = 0; b < bande; ++b)
        if (daDisegnare[size_t(b)]) disegnate.push_back(b);
    // A few changed spots side by side make one long rectangle: drawn by its band's thread alone,
    // it is most of the frame's wait. Its pieces go to the threads whose bands are not drawn.
    // Bands asked for stand for the processors. (A frame drawn whole draws no rectangles.)
    const int processori = g_bande.load() > 0 ? bande : std::max(1, QThread::idealThreadCount());
    const int posti = g_postiPerPezzo.load() > 0 ? g_postiPerPezzo.load() : kPostiPerPezzo;
    const TPezziDelleBande pezzi =
        TPezziDelleBande::Taglia(rettangoli, daDisegnare, intera, processori,
                                 int64_t(posti) * std::max<int64_t>(16, int64_t(altezzaTipica) * larghezzaTipica),
                                 (std::max(16, larghezzaTipica) + 3) & ~3);
    for (int t = 0; t < bande; ++t)
        if (pezzi.Aiuta[size_t(t)] >= 0) disegnate.push_back(t);
    if (B.Aiutanti.size() < size_t(bande)) B.Aiutanti.resize(size_t(bande));
    for (int t = 0; t < bande; ++t)
        if (pezzi.Aiuta[size_t(t)] >= 0 && !B.Aiutanti[size_t(t)])
            B.Aiutanti[size_t(t)] = std::make_unique<TDisegnaSpiaggia>();
    uchar* bits = a_bitmap.bits();  // the painter made it unshared: the bands write here
    const std::vector<TFondoSettore> fondi = FondiSettori();
    const auto lavoro = [&](int b, bool a_conta) {
        TLavoroBanda l;
        l.Principale = this;
        l.Voci = &B.Voci;
        l.Indici = &B.PerBanda[size_t(b)];
        l.Esiti = &B.Esiti;
        l.Banda = b;
        l.Da = B.Confini[size_t(b)];
        l.A = B.Confini[size_t(b) + 1];
        l.Conta = a_conta;
        l.Pulisci = a_pulisci;
        l.Bits = bits;
        l.W = w;
        l.H = h;
        l.Bpl = a_bitmap.bytesPerLine();
        l.Scala = scala;
        l.DpmX = a_bitmap.dotsPerMeterX();
        l.DpmY = a_bitmap.dotsPerMeterY();
        l.PrimaLibera = primaLibera;
        l.ColoreLiberaPrima = coloreLiberaPrima;
        l.Testi = B.Testi.get();
        l.Fondi = &fondi;
        if (a_conta && !intera[size_t(b)]) {
            l.Rettangoli = &rettangoli[size_t(b)];
            l.Cambiate = &cambiate;
        }
        return l;
    };
    if (!disegnate.empty())
        operai.Esegui(disegnate, [&](int t) {
            const int b = pezzi.Aiuta[size_t(t)];
            if (b < 0) {
                elenca(t);
                TLavoroBanda l = lavoro(t, true);
                if (pezzi.Tagliata[size_t(t)]) l.Rettangoli = &pezzi.Rettangoli[size_t(t)];
                B.Renderer[size_t(t)]->DisegnaBanda(l);
                return;
            }
            // Another band's pieces, with this thread's other renderer.
            std::vector<uint32_t> indici;
            elencaIn(b, indici);
            TLavoroBanda l = lavoro(b, true);
            l.Indici = &indici;
            l.Rettangoli = &pezzi.Rettangoli[size_t(t)];
            l.Precedenti = &pezzi.Prima[size_t(t)];
            l.Coda = false;
            B.Aiutanti[size_t(t)]->DisegnaBanda(l);
        });
    ++FDisegniABande;
    if (parziale) ++FDisegniParziali;

    // The counts of every band (as each last drew them), then the lists in drawing order.
    B.Conti.resize(size_t(bande));
    for (int b = 0; b < bande; ++b) {
        auto& conti = B.Conti[size_t(b)];
        if (!conti) conti = std::make_unique<TSpiaggia_QuickStat_Class>();
        if (daDisegnare[size_t(b)]) conti->DeepCopy(&B.Renderer[size_t(b)]->FQuickStats);
        // With what the threads that drew its other pieces counted.
        if (pezzi.Tagliata[size_t(b)])
            for (int t = 0; t < bande; ++t)
                if (pezzi.Aiuta[size_t(t)] == b) conti->Somma(B.Aiutanti[size_t(t)]->FQuickStats);
        FQuickStats.Somma(*conti);
    }
    // The spots' places: after a frame that kept them (a spot has one or not by the layout alone),
    // those kept with only the spots seen anew put in again.
    bool posizioniTenute = parziale && FSaveSlotPosition;
    for (size_t i = 0; i < n && posizioniTenute; ++i) posizioniTenute = !rivisti[i] || B.Esiti[i].Posizione;
    if (posizioniTenute) std::swap(*FSlotPositionList, B.Posizioni);
    if (B.Numeri.size() != n) B.Numeri.assign(n, TBande::TNumero{});
    for (size_t i = 0; i < n; ++i) {
        const TEsito& e = B.Esiti[i];
        const TCellaNelSettore* c = B.Voci[i].Cella;
        if (e.Occupata) FQuickStats.CelleOccupate.append(c->CellaId);
        if (!e.Posizione || (posizioniTenute && !rivisti[i])) continue;
        TBande::TNumero& numero = B.Numeri[i];
        if (numero.Cella != c || numero.Id != c->CellaId) numero = {c, c->CellaId, TSlotIdAsNumberDict::Instance()->Add(c->CellaId)};
        FSlotPositionList->Add(numero.Numero, e.R, e.Libera, e.Selezionata);
    }

    // A band reached by an item it did not draw is drawn again, with it; a band that drew only
    // rectangles, whole.
    std::vector<char> daRifare(size_t(bande), 0);
    std::vector<TBande::TMargini> visti(settori.size());
    for (size_t i = 0; i < n; ++i) {
        TVoce& v = B.Voci[i];
        const auto& r = B.Esiti[i].Righe;
        B.Viste[i] = r;
        if (r.Vuote()) continue;
        const int da = r.Tutte ? 0 : std::max(0, r.Da), a = r.Tutte ? h : std::min(h, r.A);
        const int sx = r.Tutte ? 0 : std::max(0, r.Sx), dx = r.Tutte ? w : std::min(w, r.Dx);
        if (!v.Piscina && !r.Tutte) {
            TBande::TMargini& m = visti[v.IndiceSettore];
            m.Sopra = std::max(m.Sopra, std::min(limite, v.ProprieDa - r.Da));
            m.Sotto = std::max(m.Sotto, std::min(limite, r.A - v.ProprieA));
            m.Sinistra = std::max(m.Sinistra, std::min(limiteX, v.ProprieSx - r.Sx));
            m.Destra = std::max(m.Destra, std::min(limiteX, r.Dx - v.ProprieDx));
        }
        if (da >= v.Da && a <= v.A && sx >= v.Sx && dx <= v.Dx) continue;
        for (int b = 0; b < bande; ++b) {
            const int bd = B.Confini[size_t(b)], ba = B.Confini[size_t(b) + 1];
            const bool disegnata = intera[size_t(b)] && ((v.Da < ba && v.A > bd) || v.Proprietaria == b);
            if (!disegnata && da < ba && a > bd) daRifare[size_t(b)] = 1;
        }
        v.Da = std::min(v.Da, da);
        v.A = std::max(v.A, a);
        v.Sx = std::min(v.Sx, sx);
        v.Dx = std::max(v.Dx, dx);
    }
    // What any spot reached, for every spot: a spot that changes may take another sector's look
    // (a free one taken reaches as far as the busy ones).
    TBande::TMargini tutti{attesi, attesi, attesiX, attesiX};
    for (const TBande::TMargini& m : visti) {
        tutti.Sopra = std::max(tutti.Sopra, m.Sopra);
        tutti.Sotto = std::max(tutti.Sotto, m.Sotto);
        tutti.Sinistra = std::max(tutti.Sinistra, m.Sinistra);
        tutti.Destra = std::max(tutti.Destra, m.Destra);
    }
    B.Margini.assign(visti.size(), tutti);
    // The bands drawn again whole take the arrows they reach whole with them, as above.
    if (parziale)
        for (bool ancora = std::find(daRifare.begin(), daRifare.end(), 1) != daRifare.end(); ancora;) {
            ancora = false;
            const auto intero = [&](int b) { return daRifare[size_t(b)] || (daDisegnare[size_t(b)] && intera[size_t(b)]); };
            for (const TFreccia& f : B.FrecceTrovate) {
                bool tocca = false, dentro = true;
                for (const QRect& q : f.Impronta) {
                    const QRect d = q & QRect(0, 0, w, h);
                    for (int b = 0; b < bande && !d.isEmpty(); ++b) {
                        const QRect pezzo = d & B.Banda(b);
                        if (pezzo.isEmpty()) continue;
                        if (intero(b)) {
                            tocca = true;
                            continue;
                        }
                        const auto& rr = rettangoli[size_t(b)];
                        tocca = tocca || std::any_of(rr.begin(), rr.end(), [&](const QRect& x) { return x.intersects(pezzo); });
                        dentro = dentro && std::any_of(rr.begin(), rr.end(), [&](const QRect& x) { return x.contains(pezzo); });
                    }
                }
                if (!tocca || dentro) continue;
                for (const QRect& q : f.Impronta)
                    for (int b = 0; b < bande; ++b)
                        if (!intero(b) && q.intersects(B.Banda(b)) && !daRifare[size_t(b)]) {
                            daRifare[size_t(b)] = 1;
                            ancora = true;
                        }
            }
        }
    std::vector<int> rifare;
    for (int b = 0; b < bande; ++b)
        if (daRifare[size_t(b)]) {
            rifare.push_back(b);
            elenca(b);
        }
    if (!rifare.empty()) {
        ++FDisegniABande_Ripresi;
        operai.Esegui(rifare, [&](int b) { B.Renderer[size_t(b)]->DisegnaBanda(lavoro(b, false)); });
    }
    if (parziale) {
        // Where this frame drew: the bands drawn whole, the rectangles of the others.
        B.SoloRidisegnati = true;
        for (int b = 0; b < bande; ++b) {
            const QRect banda = B.Banda(b);
            if (daRifare[size_t(b)] || (daDisegnare[size_t(b)] && intera[size_t(b)])) B.Ridisegnati.push_back(banda);
            else if (daDisegnare[size_t(b)])
                B.Ridisegnati.insert(B.Ridisegnati.end(), rettangoli[size_t(b)].begin(), rettangoli[size_t(b)].end());
        }
    }
    FBandeDelUltimoDisegno = int(std::count(daDisegnare.begin(), daDisegnare.end(), 1) + rifare.size());
    FRettangoliDelUltimoDisegno = 0;
    FFiliDeiRettangoli = 0;
    for (int b = 0; b < bande; ++b) {
        if (!daDisegnare[size_t(b)] || daRifare[size_t(b)] || rettangoli[size_t(b)].empty()) continue;
        FRettangoliDelUltimoDisegno += int(rettangoli[size_t(b)].size());
        FFiliDeiRettangoli += 1 + int(std::count(pezzi.Aiuta.begin(), pezzi.Aiuta.end(), b));
    }
    // A partial frame that found nothing changed keeps the last ones found.
    if (!parziale) B.CambiateUltime.clear();
    else if (std::find(cambiate.begin(), cambiate.end(), 1) != cambiate.end()) B.CambiateUltime = std::move(cambiate);
    if (registrabile) {
        B.Impronte.resize(n);
        for (size_t i = 0; i < n; ++i) B.Impronte[i] = B.Voci[i].Impronta;
        B.Ingressi = std::move(ingressi);
        B.Bitmap = a_bitmap.cacheKey() >> 32;
        B.PrimaLibera = primaLibera;
        B.ColoreLiberaPrima = coloreLiberaPrima;
        B.UltimoCompleto = true;
        B.DisegniInteri = FDisegniInteri;
    }
    // A frame drawn whole finds the day's arrows between its places while the bands' threads are
    // still its own (a partial one found them above).
    if (FDraw_SpotDisplacements && !B.SoloRidisegnati) (void)FrecceDelGiorno(*FSlotPositionList, scala);
    // Its arrows are drawn within those rectangles too.
    FUltimoParziale = B.SoloRidisegnati;
    return true;
}

void TDisegnaSpiaggia::DisegnaFrecceSulleBande(QPainter& p) {
    TBande& B = *FBande;
    std::vector<TFreccia> frecce;
    if (FDraw_SpotDisplacements)
        frecce = B.SoloRidisegnati ? DisegnaArrowsSpostamenti(p, &B.Ridisegnati, &B.FrecceTrovate) : DisegnaArrowsSpostamenti(p);
    if (B.UltimoCompleto) {
        B.Frecce = std::move(frecce);
        B.Posizioni = *FSlotPositionList;
    }
}

void TDisegnaSpiaggia::DisegnaBanda(const TLavoroBanda& L) {
    const TDisegnaSpiaggia& m = *L.Principale;
    Imposta(m.FDisegnoInfo, m.FPeriodoDiOsservazione, m.FStatoOccupazioneCelle, m.FBookingList_Weak, m.FSpiaggia,
            m.FStatoPO_Weak, &m);
    // The same pixels as the drawing's bitmap, seen through a picture of this band's own.
    QImage vista(L.Bits, L.W, L.H, L.Bpl, QImage::Format_ARGB32_Premultiplied);
    vista.setDevicePixelRatio(L.Scala);
    vista.setDotsPerMeterX(L.DpmX);
    vista.setDotsPerMeterY(L.DpmY);
    if (L.Pulisci && !L.Rettangoli)
        for (int y = L.Da; y < L.A; ++y) std::memset(L.Bits + qsizetype(y) * L.Bpl, 0, size_t(L.W) * 4);
    QPainter p;
    if (!p.begin(&vista)) return;
    FCache->FTextLayouts->Condividi(L.Testi);
    FFondiSettori = L.Fondi;
    p.setClipRect(QRectF(0, L.Da / L.Scala, L.W / L.Scala, (L.A - L.Da) / L.Scala));
    FCanvas = &p;
    FDrawShadowSpotBitmapHelper->Prepare(&p);
    FCanvasLarghezza = m.FCanvasLarghezza;
    FCanvasAltezza = m.FCanvasAltezza;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (L.Rettangoli) {
        DisegnaRettangoli(p, L);
    } else {
        TDisegnaSpiaggia_Banda banda(&p, L.Da, L.A);
        DisegnaSfondo(p);
        DisegnaFondiSettori(p);
        const TSettore* settore = nullptr;
        for (const uint32_t i : *L.Indici) {
            const TVoce& v = (*L.Voci)[i];
            if (v.Settore != settore) {
                settore = v.Settore;
                FCurrentSector_FPosizioneTestoNellaCella = settore->PosizioneTestoNellaCella;
            }
            const bool propria = L.Conta && v.Proprietaria == L.Banda;
            (void)banda.Prendi();
            if (v.Piscina) {
                DisegnaPezzoPiscina(p, v.Settore, v.Cella);
            } else {
                FColoriCelle->FLibera->FNonSelezionata->FForegroundColor = i > L.PrimaLibera ? kColoreTestoLibera : L.ColoreLiberaPrima;
                FConta = propria;
                FEsito = propria ? &(*L.Esiti)[i] : nullptr;
                DisegnaCella(p, v.Settore, v.Cella);
            }
            if (propria) (*L.Esiti)[i].Righe = banda.Prendi();
        }
    }
    FConta = true;
    FEsito = nullptr;
    FBookingList_Weak = nullptr;
    FFondiSettori = nullptr;
    p.end();
    FCache->FTextLayouts->Condividi(nullptr);
    FCanvas = nullptr;
    FDrawShadowSpotBitmapHelper->Prepare(nullptr);
}

void TDisegnaSpiaggia::DisegnaRettangoli(QPainter& p, const TLavoroBanda& L) {
    const std::vector<uint32_t>& indici = *L.Indici;
    const std::vector<char>& cambiate = *L.Cambiate;
    std::vector<char> contata(indici.size(), 0);
    // Those an earlier piece of the band reaches are counted there.
    if (L.Conta && L.Precedenti && !L.Precedenti->empty())
        for (size_t k = 0; k < indici.size(); ++k) {
            const TVoce& v = (*L.Voci)[indici[k]];
            if (v.Proprietaria != L.Banda || !cambiate[indici[k]]) continue;
            contata[k] = std::any_of(L.Precedenti->begin(), L.Precedenti->end(),
                                     [&](const QRect& r) { return v.Tocca.intersects(r); });
        }
    for (const QRect& r : *L.Rettangoli) {
        if (L.Pulisci)
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memset(L.Bits + qsizetype(y) * L.Bpl + qsizetype(r.left()) * 4, 0, size_t(r.width()) * 4);
        p.setClipRect(QRectF(r.left() / L.Scala, r.top() / L.Scala, r.width() / L.Scala, r.height() / L.Scala));
        TDisegnaSpiaggia_Banda banda(&p, r.top(), r.bottom() + 1, r.left(), r.right() + 1);
        DisegnaSfondo(p);
        DisegnaFondiSettori(p);
        const TSettore* settore = nullptr;
        // A spot's answers stay in its place among the band's spots, as when the band is drawn whole.
        size_t posto = 0;
        for (size_t k = 0; k < indici.size(); ++k) {
            const uint32_t i = indici[k];
            const TVoce& v = (*L.Voci)[i];
            const bool dentro = v.Tocca.intersects(r);
            if (!dentro) {
                if (!v.Piscina) ++posto;
                continue;
            }
            if (v.Settore != settore) {
                settore = v.Settore;
                FCurrentSector_FPosizioneTestoNellaCella = settore->PosizioneTestoNellaCella;
            }
            // A changed item is counted and seen once, by the band it starts in.
            const bool propria = L.Conta && v.Proprietaria == L.Banda && cambiate[i] && !contata[k];
            (void)banda.Prendi();
            if (v.Piscina) {
                DisegnaPezzoPiscina(p, v.Settore, v.Cella);
            } else {
                FPosti->Prossimo = posto++;
                FColoriCelle->FLibera->FNonSelezionata->FForegroundColor = i > L.PrimaLibera ? kColoreTestoLibera : L.ColoreLiberaPrima;
                FConta = propria;
                FEsito = propria ? &(*L.Esiti)[i] : nullptr;
                DisegnaCella(p, v.Settore, v.Cella);
            }
            if (propria) {
                contata[k] = 1;
                (*L.Esiti)[i].Righe = banda.Prendi();
            }
        }
    }
    FConta = true;
    FEsito = nullptr;
    if (!L.Conta || !L.Coda) return;
    // The band's other spots count as they did when last drawn.
    for (const uint32_t i : indici) {
        const TVoce& v = (*L.Voci)[i];
        if (v.Piscina || v.Proprietaria != L.Banda || cambiate[i]) continue;
        const TEsito& e = (*L.Esiti)[i];
        if (e.Sedie > 0) FQuickStats.Inc_Occupati_Sedia(e.Sedie);
        if (e.Sdraio > 0) FQuickStats.Inc_Occupati_Sdraio(e.Sdraio);
        if (e.Conto == 1) FQuickStats.Inc_Liberi(e.Gruppo);
        else if (e.Conto == 2) FQuickStats.Inc_Occupati_DellaFila(e.Gruppo, v.Cella->CellaId, e.Fila);
    }
}

// -------------------------------------------------------------------------------------------------
// Background, grid, sectors

void TDisegnaSpiaggia::DisegnaSfondo(QPainter& p) {
    const QRectF tutto(0, 0, FCanvasLarghezza, FCanvasAltezza);
    const double scala = FConvertitoreMP ? FConvertitoreMP->DeviceScale() : 1.0;
    auto coloreSpiaggia = [&]() -> uint32_t {
        if (FSpiaggia->BackgroundColor != 0) return FSpiaggia->BackgroundColor;
        if (FColoriCelle->FColoreSpiaggia != 0) return FColoriCelle->FColoreSpiaggia;
        return 0xFFF4A460;
    };
    if (!FSpiaggia->ImmagineDiSfondoPercorsoENome.isEmpty()) {
        auto* spiaggia = const_cast<TSpiaggia*>(FSpiaggia);
        // A band draws what the drawing's own renderer loaded.
        if (!FPrincipale && !spiaggia->ImmagineDiSfondo_BitmapEsiste()) (void)spiaggia->ImmagineDiSfondo_Carica();
        const QImage* sfondo = spiaggia->SfondoBitmap();
        if (sfondo && !sfondo->isNull()) {
            if (FSpiaggia->BackgroundImageMode == 1) {
                p.setRenderHint(QPainter::SmoothPixmapTransform, true);
                p.drawImage(tutto, *sfondo);
                return;
            }
            if (FSpiaggia->BackgroundImageMode == 3) {
                DisegnaSabbia(p, *sfondo);
                DisegnaBattigia(p);
                return;
            }
            p.fillRect(tutto, Colore(coloreSpiaggia()));
            const double cw = FCanvasLarghezza * scala, ch = FCanvasAltezza * scala;
            double w = sfondo->width(), h = sfondo->height();
            if (!(cw > w && ch > h)) {
                const double k = std::min(cw / w, ch / h);
                w *= k;
                h *= k;
            }
            const double l = std::round((cw - w) / 2), t = std::round((ch - h) / 2);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(QRectF(l / scala, t / scala, std::round(w) / scala, std::round(h) / scala), *sfondo);
            return;
        }
    } else if (FSpiaggia->BackgroundColor != 0) {
        FillInteri(p, tutto, QBrush(Colore(FSpiaggia->BackgroundColor)));
        return;
    }
    const QImage* sabbia = Libreria(u"imgSand"_s);
    if (sabbia) DisegnaSabbia(p, *sabbia);
    DisegnaBattigia(p);
}

void TDisegnaSpiaggia::DisegnaSabbia(QPainter& p, const QImage& a_tile) {
    const QRectF tutto(0, 0, FCanvasLarghezza, FCanvasAltezza);
    float opacita = 1;
    if (FDisegnoInfo->FBackgroundOpacity_IsValid) opacita = std::clamp(FDisegnoInfo->FBackgroundOpacity, 0.0f, 1.0f);
    if (FDisegnoInfo->FStaiDisegnandoPerStampare && opacita < 1) p.fillRect(tutto, FCache->FBrushes->FWhiteBrush);
    // A tile without a translucent pixel, laid at full opacity, is copied rather than blended
    // over the canvas when it says it has no alpha: the same pixels without reading the canvas.
    const QBrush& pennello = PennelloSabbia(a_tile, opacita >= 1.0f);
    p.save();
    p.setOpacity(opacita);
    FillInteri(p, tutto, pennello);
    p.restore();
}

const QBrush& TDisegnaSpiaggia::PennelloSabbia(const QImage& a_tile, bool a_copia) {
    if (FBackgroundBrush_ImageKey != a_tile.cacheKey() || FBackgroundBrush_Copia != a_copia) {
        bool opaca = a_copia && a_tile.format() == QImage::Format_ARGB32_Premultiplied;
        for (int y = 0; opaca && y < a_tile.height(); ++y) {
            const auto* riga = reinterpret_cast<const QRgb*>(a_tile.constScanLine(y));
            for (int x = 0; opaca && x < a_tile.width(); ++x) opaca = qAlpha(riga[x]) == 255;
        }
        FBackgroundBrush_Image = QBrush(opaca ? a_tile.convertToFormat(QImage::Format_RGB32) : a_tile);
        FBackgroundBrush_ImageKey = a_tile.cacheKey();
        FBackgroundBrush_Copia = a_copia;
    }
    return FBackgroundBrush_Image;
}

bool TDisegnaSpiaggia::SfondoCopreTutto(const TDisegnaInfo* a_info, const TSpiaggia* a_spiaggia) {
    // As DisegnaSfondo chooses: a picture of the beach is not looked into.
    if (!a_spiaggia->ImmagineDiSfondoPercorsoENome.isEmpty()) return false;
    if (a_spiaggia->BackgroundColor != 0) return qAlpha(a_spiaggia->BackgroundColor) == 255;
    const QImage* sabbia = Libreria(u"imgSand"_s);
    if (!sabbia || sabbia->isNull()) return false;
    if (a_info->FBackgroundOpacity_IsValid && std::clamp(a_info->FBackgroundOpacity, 0.0f, 1.0f) < 1) return false;
    // Laid at full opacity over the whole bitmap, a tile without alpha leaves no pixel as it was.
    const QBrush& pennello = PennelloSabbia(*sabbia, true);
    return pennello.style() == Qt::TexturePattern && !pennello.textureImage().isNull() &&
           !pennello.textureImage().hasAlphaChannel();
}

void TDisegnaSpiaggia::DisegnaBattigia(QPainter& p) {
    const QImage* riva = Libreria(u"imgRow0"_s);
    if (!riva || riva->isNull()) return;
    const double scala = FConvertitoreMP ? FConvertitoreMP->DeviceScale() : 1.0;
    const double larghezzaDispositivo = FCanvasLarghezza * scala;
    const double h = riva->height() / scala * (FAltaQualita ? 2 : 1);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int x = 0; x < larghezzaDispositivo; x += riva->width()) {
        const int w = int(std::min<double>(riva->width(), larghezzaDispositivo - x));
        p.drawImage(QRectF(x / scala, 0, w / scala, h), *riva, QRectF(0, 0, w, riva->height()));
    }
    p.restore();
}

void TDisegnaSpiaggia::DisegnaGriglia(QPainter& p) {
    const QPen chiara = Tratto(0xFF777777, 1), orizzontale = Tratto(0xFF666666, 1), decina = Tratto(0xFFAAAAAA, 1);
    const double w = FSpiaggia->Larghezza, h = FSpiaggia->Altezza;
    p.save();
    for (int x = 1; x < w; ++x) {
        const bool dieci = x % 10 == 0;
        p.setPen(dieci ? decina : chiara);
        p.setOpacity(dieci ? 1.0 : 0.6);
        p.drawLine(Allinea(QPointF(M(x), 0)), Allinea(QPointF(M(x), M(h))));
    }
    p.setOpacity(1);
    p.setPen(orizzontale);
    for (int y = 1; y < h; ++y) p.drawLine(Allinea(QPointF(0, M(y))), Allinea(QPointF(M(w), M(y))));
    p.restore();
}

void TDisegnaSpiaggia::DisegnaSettori(QPainter& p) {
    const auto& settori = FSpiaggia->Settori()->ReadOnlyList();
    const TSettore* inEditazione = nullptr;
    if (FDisegnoInfo->FInModalitaEditazione && !FDisegnoInfo->FSettoreId_InEditazione.isEmpty())
        for (const auto& s : settori)
            if (s->SettoreId == FDisegnoInfo->FSettoreId_InEditazione) {
                inEditazione = s.get();
                break;
            }
    const bool editaCella = !FDisegnoInfo->FCellaId_InEditazione.isEmpty();
    if (inEditazione && HaCelleVisibili(inEditazione)) {
        const QRectF r = Allinea(ContornoSettore(inEditazione).adjusted(-12, -12, 12, 12));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, Colore(0xFFFFFFFF));
        g.setColorAt(1, Colore(editaCella ? 0xFFF0F8FF : 0xFF87CEFA));
        p.fillRect(r, g);
    }
    DisegnaFondiSettori(p);
    if (FDisegnoInfo->FInModalitaEditazione) {
        for (const auto& s : settori) {
            if (!HaCelleVisibili(s.get())) continue;
            const QRectF o = Allinea(ContornoSettore(s.get()));
            p.setPen(Tratto(s->SettoreColore, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(o);
            const TContaCelle_Risultato conta = s->Celle()->ContaCelle();
            const int visibili = conta.TotaleCelle_Visibili;
            QString testo;
            if (!s->SettoreCodice.isEmpty() && !s->SettoreNome.isEmpty()) testo = s->SettoreCodice + u"  "_s + s->SettoreNome;
            else testo = s->SettoreCodice.isEmpty() ? s->SettoreNome : s->SettoreCodice;
            const QString numero = visibili == 0   ? TTraduci::Id(139)
                                   : visibili == 1 ? TTraduci::Id(142)
                                                   : Format(TTraduci::Id(143), {visibili});
            testo = testo.isEmpty() ? numero : testo + u", "_s + numero;
            FCache->FTextLayouts->DrawText_NomeSettore(&p, QRectF(o.left() - 80, o.top() - 30, o.width() + 160, 30), testo,
                                                       0xFF000000);
        }
    }
    {
        // Thousands of small pictures: their blends are made in bands on the pool. Every other
        // drawing below hands the kept ones over first (DisegnaSpiaggia_Blit_Scarica). Spots in
        // a state get marks of the painter's own on nearly each one: blended at once there.
        TDisegnaSpiaggia_BlitDifferiti bande(FStatoOccupazioneCelle ? nullptr : &p);
        for (const auto& s : settori) DisegnaCelleDelSettore(p, s.get());
    }
    FSpotDisplacement_DrawList.reset();
    if (FDraw_SpotDisplacements) DisegnaArrowsSpostamenti(p);
    if (inEditazione && HaCelleVisibili(inEditazione)) {
        p.setPen(Tratto(editaCella ? 0xFFB0C4DE : 0xFF1E90FF, 6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Allinea(ContornoSettore(inEditazione).adjusted(-12, -12, 12, 12)));
    }
}

std::vector<TDisegnaSpiaggia::TFondoSettore> TDisegnaSpiaggia::FondiSettori() const {
    std::vector<TFondoSettore> fondi;
    for (const auto& s : FSpiaggia->Settori()->ReadOnlyList()) {
        TFondoSettore f;
        f.Visibile = HaCelleVisibili(s.get());
        if (f.Visibile) {
            f.Fondo = Allinea(RettangoloSettore(s.get()));
            f.Contorno = Allinea(ContornoSettore(s.get()));
        }
        fondi.push_back(f);
    }
    return fondi;
}

void TDisegnaSpiaggia::DisegnaFondiSettori(QPainter& p) {
    const auto& settori = FSpiaggia->Settori()->ReadOnlyList();
    // Each sector's size walks its spots: a band takes them from its drawing, measured once.
    std::vector<TFondoSettore> propri;
    if (!FFondiSettori || FFondiSettori->size() != settori.size()) propri = FondiSettori();
    const std::vector<TFondoSettore>& fondi = propri.empty() ? *FFondiSettori : propri;
    // A band or a rectangle of it draws the sectors that reach it alone (a pixel of antialiasing
    // beyond the perimeter).
    const QRectF clip = p.hasClipping() ? p.clipBoundingRect().adjusted(-2, -2, 2, 2) : QRectF();
    const auto fuori = [&](const TFondoSettore& f) { return clip.isValid() && !clip.intersects(f.Contorno); };
    for (size_t k = 0; k < settori.size(); ++k) {
        const TSettore* s = settori[k].get();
        const TFondoSettore& f = fondi[k];
        if (!s->BackgroundVisible || s->SettoreColore == 0 || s->BackgroundOpacity <= 0 || !f.Visibile || fuori(f)) continue;
        p.save();
        p.setOpacity(std::min(1.0f, s->BackgroundOpacity));
        p.fillRect(f.Fondo, BrushPerColore(s->SettoreColore));
        p.restore();
    }
    for (size_t k = 0; k < settori.size(); ++k) {
        const TSettore* s = settori[k].get();
        const TFondoSettore& f = fondi[k];
        if (!s->PerimeterVisible || !f.Visibile || fuori(f)) continue;
        p.setPen(Tratto(s->SettoreColore, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(f.Contorno);
    }
}

// -------------------------------------------------------------------------------------------------
// Spots

void TDisegnaSpiaggia::DisegnaCelleDelSettore(QPainter& p, const TSettore* a_settore) {
    FCurrentSector_FPosizioneTestoNellaCella = a_settore->PosizioneTestoNellaCella;
    const auto& celle = a_settore->Celle()->List();
    for (const auto& c : celle)
        if (EPiscinaPrimoPassaggio(c->TipoCella)) DisegnaPezzoPiscina(p, a_settore, c.get());
    for (const auto& c : celle)
        if (EPiscinaSecondoPassaggio(c->TipoCella)) DisegnaPezzoPiscina(p, a_settore, c.get());
    for (const auto& c : celle) DisegnaCella(p, a_settore, c.get());
    if (FDisegnoInfo->FInModalitaEditazione && !FDisegnoInfo->FCellaId_InEditazione.isEmpty()) {
        for (const auto& c : celle)
            if (c->CellaId == FDisegnoInfo->FCellaId_InEditazione) {
                DisegnaSpiaggia_Blit_Scarica(&p);
                p.setPen(Tratto(0xFF1E90FF, 6));
                p.setBrush(Qt::NoBrush);
                p.drawRect(Allinea(RettangoloCella(c.get()).adjusted(-12, -12, 12, 12)));
                break;
            }
    }
}

void TDisegnaSpiaggia::DisegnaPezzoPiscina(QPainter& p, const TSettore* a_settore, const TCellaNelSettore* c) {
    const QImage* image = Insiemi()->GetBitmap(a_settore, c, Stato::StatoOccupazioneCella_Libera);
    if (!image) return;
    const QRectF r = RettangoloCella(c);
    const QRectF pezzo = Allinea(QRectF(r.left() - r.width() / 2, r.top(), r.width() * 2, r.height() * 2));
    DisegnaSpiaggia_Blit_Scarica(&p, pezzo);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, !FSpiaggia_DrawBitmap_HighSpeed);
    p.drawImage(pezzo, *image);
    p.restore();
}

void TDisegnaSpiaggia::DisegnaCella(QPainter& p, const TSettore* a_settore, const TCellaNelSettore* c) {
    if (!c->Visibile) return;
    TPosto& posto = Posto(c);
    const QRectF R0 = Allinea(RettangoloCella(c));
    const QRectF R = FAumentaDimensioneBitmapCelle ? Allinea(RettangoloCella(c, -0.5, -0.5, 1, 1)) : R0;
    const bool selected = FDisegnoInfo->FCelleSelezionate && FDisegnoInfo->FCelleSelezionate->Exists(c->CellaId);
    const bool geometrica = a_settore->TipoCella < 3;
    const TIconeArea_Insieme_Enum codice = c->TipoCella != 0 ? c->TipoCella : a_settore->TipoCella;
    const Tipo gruppo = TIconeAreaHelper::Insieme_to_Tipo(codice);
    auto* insiemi = Insiemi();

    if (FStatoOccupazioneCelle) {
        if (FGenerazioneStato == 0 || posto.GenerazioneStato != FGenerazioneStato) {
            posto.Info = TInfoCella();
            FStatoOccupazioneCelle->GetInfoCella(c->CellaId, posto.Info);
            posto.GenerazioneStato = FGenerazioneStato;
        }
        const TInfoCella& info = posto.Info;
        Stato stato = info.a_statoPO;
        if (info.a_numDaConfermare > 0 && stato == Stato::StatoOccupazioneCella_Libera) stato = Stato::StatoOccupazioneCella_Occupata_GiornoIntero;
        // Each spot is counted once: a band counts the spots that start in it.
        if (FConta && info.a_sedieCount > 0) FQuickStats.Inc_Occupati_Sedia(info.a_sedieCount);
        if (FConta && info.a_sdraioCount > 0) FQuickStats.Inc_Occupati_Sdraio(info.a_sdraioCount);
        if (FConta && FEsito) {
            FEsito->Sedie = info.a_sedieCount;
            FEsito->Sdraio = info.a_sdraioCount;
        }
        const bool libera = stato == Stato::StatoOccupazioneCella_Libera;
        const QString testo = ScegliTesto(c, libera);
        if (geometrica) {
            DisegnaCellaGeometrica(p, R, stato, selected, testo);
            return;
        }
        const QImage* image = insiemi->GetBitmap(a_settore, c, stato);
        if (FUsa_StatoPO) DisegnaBarraGiorni(p, R, R0, c->CellaId, posto);
        if (gruppo == Tipo::iait_Passerelle) {
            DisegnaPasserella(p, R0, c, image);
            return;
        }
        if (gruppo == Tipo::iait_Piscina) return;
        if (!libera) {
            DisegnaCellaOccupata(p, R, c, codice, gruppo, image, selected, testo, info, &posto);
            if (FConta) {
                const qsizetype prima = FQuickStats.CelleOccupate.size();
                const int32_t fila = FQuickStats.FilaDelPosto(gruppo, c->CellaId);
                FQuickStats.Inc_Occupati_DellaFila(gruppo, c->CellaId, fila);
                if (FEsito) {
                    FEsito->Occupata = FQuickStats.CelleOccupate.size() > prima;
                    FEsito->Conto = 2;
                    FEsito->Gruppo = gruppo;
                    FEsito->Fila = fila;
                }
            }
            DisegnaDaPagare(p, R, c->CellaId);
        } else {
            DisegnaCellaLibera(p, R, c, codice, gruppo, image, selected, testo, &posto);
            if (FConta) {
                FQuickStats.Inc_Liberi(gruppo);
                if (FEsito) {
                    FEsito->Conto = 1;
                    FEsito->Gruppo = gruppo;
                }
            }
        }
        if (FPuoiDisegnareFlagSegnalato && info.a_numSegnalati > 0) {
            DisegnaSpiaggia_DisegnaImmagine(&p, QRectF(R.left(), R.top(), R.width() / 3, R.height() / 2),
                                            *FFlagSegnalato_Bitmap_Weak, true);
        }
        if (FSimboloArrivi_PuoiDisegnare && (info.a_numArrivi > 0 || info.l_numArrivi_SenzaIngresso > 0 || info.a_numPartenze > 0))
            DisegnaSimboli(p, R, c->CellaId, info);
        QString lettera;
        if (info.a_numDaConfermare > 0) lettera = u"?"_s;
        else if (info.ACountBooking > 0 && FDrawSymbol_IsBooking) lettera = u"P"_s;
        if (!lettera.isEmpty())
            FCache->FTextLayouts->DrawText_Cella_Numero(&p, R.translated(0, -R.height() * 0.7), lettera, 0xFF000000);
        return;
    }
    const QString testo = ScegliTesto(c, true);
    if (geometrica) {
        DisegnaCellaGeometrica(p, R, Stato::StatoOccupazioneCella_Libera, selected, testo);
    } else {
        const QImage* image = insiemi->GetBitmap(a_settore, c, Stato::StatoOccupazioneCella_Libera);
        if (gruppo == Tipo::iait_Passerelle) {
            DisegnaPasserella(p, R0, c, image);
            return;
        }
        if (gruppo == Tipo::iait_Piscina) return;
        DisegnaCellaLibera(p, R, c, codice, gruppo, image, selected, testo, &posto);
    }
    DisegnaGGLiberi(p, R, c->CellaId, &posto);
}

void TDisegnaSpiaggia::DisegnaCellaGeometrica(QPainter& p, const QRectF& R, Stato a_stato, bool a_selected,
                                              const QString& a_testo) {
    const TColoriCellaInsieme* set = FColoriCelle->PerStato(a_stato)->Get(a_selected);
    DisegnaSpiaggia_Blit_Scarica(&p, R.adjusted(-16, -16, 16, 16));
    p.save();
    if (a_selected) {
        if (set->FDrawFill) {
            p.setPen(Qt::NoPen);
            p.setBrush(Colore(set->FFillBrush.Color));
            p.drawEllipse(R);
        }
    } else if (set->FDrawPerimeter) {
        p.setPen(Tratto(set->FPerimeterBrush.Color, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(R);
    }
    FCache->FTextLayouts->DrawText_Cella_Numero(&p, R, a_testo, set->FForegroundColor);
    p.setPen(FCache->FBorderBrushes->FRedBrush);
    p.setBrush(Qt::NoBrush);
    const QRectF arco = R.adjusted(-2, -2, 2, 2);
    // Qt's arcs start at three o'clock and run counter-clockwise in sixteenths of a degree:
    // 90 degrees is the top, so 90..270 is the left half and -90..90 the right half.
    if (a_stato == Stato::StatoOccupazioneCella_Occupata_SoloMattina) p.drawArc(arco, 90 * 16, 180 * 16);
    else if (a_stato == Stato::StatoOccupazioneCella_Occupata_SoloPomeriggio) p.drawArc(arco, -90 * 16, 180 * 16);
    else if (a_stato == Stato::StatoOccupazioneCella_Occupata_GiornoIntero) p.drawEllipse(arco);
    p.restore();
}

void TDisegnaSpiaggia::DisegnaPasserella(QPainter& p, const QRectF& R0, const TCellaNelSettore* c, const QImage* a_image) {
    if (!a_image) return;
    QRectF r = R0;
    const TIconeArea_Insieme_Enum codice = c->TipoCella;
    if (codice == 651 || codice == 652) {
        const double d = FAltaQualita ? 28 : 14;
        r.adjust(-d, 0, d, 0);
    } else if (codice == 653 || codice == 654) {
        const double d = FAltaQualita ? 48 : 24;
        r.adjust(0, -d, 0, d);
    }
    p.setOpacity(0.4);
    DisegnaSpiaggia_DisegnaImmagine(&p, r, *a_image, !FSpiaggia_DrawBitmap_HighSpeed);
    p.setOpacity(1);
}

void TDisegnaSpiaggia::DisegnaAnello(QPainter& p, const QRectF& R) {
    const double o = FSpotHighlights_Offset;
    DisegnaSpiaggia_Blit_Scarica(&p, R.adjusted(-o - 4, -o - 4, o + 4, o + 4));
    p.setPen(Tratto(0xFFFFFF00, 2));
    p.setBrush(Colore(0x44EEFF00));
    p.drawEllipse(R.adjusted(-o, -o, o, o));
}

void TDisegnaSpiaggia::DisegnaTappeto(QPainter& p, const QRectF& a_rect, uint32_t a_colore) {
    const double scala = FConvertitoreMP ? FConvertitoreMP->DeviceScale() : 1.0;
    const bool intero = a_rect.left() == std::floor(a_rect.left()) && a_rect.top() == std::floor(a_rect.top()) &&
                        a_rect.width() == std::floor(a_rect.width()) && a_rect.height() == std::floor(a_rect.height());
    if (!intero || scala != 1.0 || !p.transform().isIdentity() || a_rect.width() > 4000 || a_rect.height() > 4000) {
        DisegnaSpiaggia_Blit_Scarica(&p, a_rect);
        p.setPen(Qt::NoPen);
        p.setBrush(Colore(a_colore));
        p.drawEllipse(a_rect);
        return;
    }
    const quint64 chiave = (quint64(a_colore) << 32) | (quint64(a_rect.width()) << 16) | quint64(a_rect.height());
    auto it = FTappeti.find(chiave);
    if (it == FTappeti.end()) {
        QImage tappeto(int(a_rect.width()), int(a_rect.height()), QImage::Format_ARGB32_Premultiplied);
        tappeto.fill(Qt::transparent);
        QPainter t(&tappeto);
        t.setRenderHint(QPainter::Antialiasing, true);
        t.setPen(Qt::NoPen);
        t.setBrush(Colore(a_colore));
        t.drawEllipse(QRectF(0, 0, a_rect.width(), a_rect.height()));
        t.end();
        it = FTappeti.insert(chiave, tappeto);
    }
    DisegnaSpiaggia_Blit(&p, a_rect.topLeft(), it.value());
}

void TDisegnaSpiaggia::DisegnaDiscoSelezione(QPainter& p, const QRectF& R, bool a_libera) {
    QRectF q = R;
    if (q.width() > q.height()) {
        q.setTop(q.top() - (q.width() - q.height()) / 2);
        q.setHeight(q.width());
    } else if (q.height() > q.width()) {
        q.setLeft(q.left() - (q.height() - q.width()) / 2);
        q.setWidth(q.height());
    }
    q.adjust(-12, -12, 12, 12);
    QLinearGradient g(QPointF(q.center().x(), q.top()), QPointF(q.center().x(), q.bottom()));
    g.setColorAt(0, Colore(a_libera ? 0xFF00FF00 : 0xFFFF0000));
    g.setColorAt(1, Colore(a_libera ? 0xF2003300 : 0xF2440000));
    DisegnaSpiaggia_Blit_Scarica(&p, q);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(q);
    if (a_libera) {
        p.setBrush(FCache->FBrushes->FWhiteBrush);
        p.drawEllipse(q.adjusted(8, 8, -8, -8));
    }
}

void TDisegnaSpiaggia::DisegnaCellaLibera(QPainter& p, const QRectF& R, const TCellaNelSettore* c,
                                          TIconeArea_Insieme_Enum a_codice, Tipo a_gruppo, const QImage* a_image,
                                          bool a_selected, const QString& a_testo, TPosto* a_posto) {
    SalvaPosizione(c, R, true, a_selected);
    if (FUse_Dict_SpotId_Int && FDisegnoInfo->Dict_SpotId_Int_Exists(c->CellaId)) {
        DisegnaAnello(p, R);
    } else if (!a_selected && a_gruppo != Tipo::iait_Giochi) {
        DisegnaTappeto(p, QRectF(R.left() - 6, R.top() - 6, R.width() + 12, R.height() + 16), 0x4DDDFFDD);
    }
    if (a_selected) DisegnaDiscoSelezione(p, R, true);
    if (a_image)
        FDrawShadowSpotBitmapHelper->Draw_Shadow_Bmp(R, a_codice, a_gruppo, false, a_image, 1);
    TColoriCella_PerStato* libera = FColoriCelle->FLibera.get();
    if (!a_selected) libera->FNonSelezionata->FForegroundColor = kColoreTestoLibera;
    DisegnaTesto(p, R, a_testo, libera->Get(a_selected), a_posto);
}

void TDisegnaSpiaggia::DisegnaCellaOccupata(QPainter& p, const QRectF& R, const TCellaNelSettore* c,
                                            TIconeArea_Insieme_Enum a_codice, Tipo a_gruppo, const QImage* a_image,
                                            bool a_selected, const QString& a_testo, const TInfoCella& a_info,
                                            TPosto* a_posto) {
    SalvaPosizione(c, R, false, a_selected);
    if (FUse_Dict_SpotId_Int && FDisegnoInfo->Dict_SpotId_Int_Exists(c->CellaId)) {
        DisegnaAnello(p, R);
    } else if (!a_selected) {
        DisegnaTappeto(p, QRectF(R.left() - 6, R.top() - 6, R.width() + 12, R.height() + 16), 0x4DFF6666);
    }
    if (a_selected) DisegnaDiscoSelezione(p, R, false);
    if (a_selected) {
        if (a_image) FDrawShadowSpotBitmapHelper->Draw_Shadow_Bmp(R, a_codice, a_gruppo, true, a_image, 1);
    } else if (FDisegnaStagionali && a_info.a_maxGG > 1) {
        DisegnaPermanenza(p, R, a_info.a_maxGG, a_posto);
    } else if (a_image) {
        FDrawShadowSpotBitmapHelper->Draw_Shadow_Bmp(R, a_codice, a_gruppo, true, a_image,
                                                     FCella_Occupata_NonSelezionata_Opacity, !FSpiaggia_DrawBitmap_HighSpeed);
    }
    DisegnaTesto(p, R, a_testo, FColoriCelle->FPrenotataOOccupata_TuttoIlGiorno->Get(a_selected), a_posto);
}

// -------------------------------------------------------------------------------------------------
// Texts

QString TDisegnaSpiaggia::ScegliTesto(const TCellaNelSettore* c, bool a_libera) const {
    const TBeachView_Options_Cfg_Item* cfg = FDisegnoInfo->FCfg.get();
    const St kind = cfg ? (a_libera ? cfg->FSpotTextFree : cfg->FSpotTextBusy) : St::st_Codice;
    const QString codice = c->Codice.isEmpty() ? QString::number(c->NumeroNelSettore) : c->Codice;
    const bool giorno = FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione;
    // Only the texts of a busy spot's booking need it: not looked up for every spot of every drawing.
    TDisegnaSpiaggia_SpotBookingInfo info;
    bool haInfo = false;
    switch (kind) {
        case St::st_Occupato_Pacchetto_Nome:
        case St::st_Occupato_Pacchetto_RisorseIncluse:
        case St::st_Occupato_GuestName:
        case St::st_Occupato_NumAdulti_NumMinori:
        case St::st_Occupato_PagatoSiNo: haInfo = giorno && TrovaBookingInfo(c->CellaId, info); break;
        default: break;
    }
    switch (kind) {
        case St::st_Codice_FilaListino: return codice + u"@"_s + QString::number(c->FilaPerListino);
        case St::st_FilaListino: return u"@"_s + QString::number(c->FilaPerListino);
        case St::st_Libero_PacchettoPredefinito_Nome:
        case St::st_Libero_PacchettoPredefinito_RisorseIncluse: {
            const TCache_SpotId_PacchettoPredefinito* predefiniti = TCache::Instance().Cache_SpotId_PacchettoPredefinito();
            if (c->PacchettoPredefinitoId.isEmpty() || !predefiniti) return QString();
            return kind == St::st_Libero_PacchettoPredefinito_Nome ? predefiniti->Get_PacketName(c->CellaId)
                                                                   : predefiniti->Get_PacketRisorseIncluse(c->CellaId);
        }
        case St::st_Libero_PostiCollegati: return QString();
        case St::st_Occupato_PostiCollegati: return giorno ? QString() : c->Codice;
        case St::st_Occupato_Pacchetto_Nome: return giorno ? (haInfo ? info.SpotPacketName : QString()) : c->Codice;
        case St::st_Occupato_Pacchetto_RisorseIncluse: return giorno ? info.SpotPacketResourcesDisplayText : c->Codice;
        case St::st_Occupato_GuestName: return giorno ? info.GuestName : c->Codice;
        case St::st_Occupato_NumAdulti_NumMinori:
            return giorno ? Format(u"#%d,%d"_s, {info.GuestNumAdults, info.GuestNumChildren}) : c->Codice;
        case St::st_Occupato_PagatoSiNo: return giorno ? (info.Pagato ? u"SI"_s : u"NO"_s) : c->Codice;
        default: return codice;
    }
}

void TDisegnaSpiaggia::DisegnaTesto(QPainter& p, const QRectF& R, const QString& a_testo, const TColoriCellaInsieme* a_colori,
                                    TPosto* a_posto) {
    if (a_testo.isEmpty() || !a_colori) return;
    const uint32_t colore = FDisegnoInfo->FInModalitaEditazione ? 0xFF0000FF : a_colori->FForegroundColor;
    TTextLayoutCache* testi = FCache->FTextLayouts.get();
    switch (FCurrentSector_FPosizioneTestoNellaCella) {
        case 0:
        case 1:
        case 4: {
            QRectF t = R.adjusted(-R.width() / 2, 0, R.width() / 2, 0);
            t = QRectF(t.left() - 30, t.top() - 2, t.width() + 60, t.height() + 42);
            t.translate(0, FSpostaNumeroCellaPiuInAlto ? R.height() - 40 : R.height() - 10);
            t.setHeight(std::trunc(t.height()));
            const double scala = FConvertitoreMP ? FConvertitoreMP->DeviceScale() : 1.0;
            QRectF ombra = t.translated(0, 0.5 * scala);
            ombra.moveTopLeft(Allinea(ombra.topLeft()));
            t.moveTopLeft(Allinea(t.topLeft()));
            testi->DrawText_Cella_Numero_VTop_ConOmbra(&p, ombra, t, a_testo,
                                                       a_colori->FIsSelected ? 0xFF1E90FF : 0xFF445544, colore,
                                                       a_colori->FIsSelected, a_posto ? &a_posto->Testo : nullptr);
            break;
        }
        case 3: testi->DrawText_Cella_Numero(&p, R, a_testo, colore); break;
        case 5: testi->DrawText_Cella_Numero(&p, R.translated(0, -R.height()), a_testo, colore); break;
        default: break;
    }
}

// -------------------------------------------------------------------------------------------------
// Marks

void TDisegnaSpiaggia::DisegnaBarraGiorni(QPainter& p, const QRectF& R, const QRectF& R0, const QString& a_cellaId,
                                          TPosto& a_posto) {
    if (!FStatoPO_Weak) return;
    if (FGenerazioneGiorni == 0 || a_posto.GenerazioneGiorni != FGenerazioneGiorni) {
        a_posto.Liberi = 0;
        a_posto.Occupati = 0;
        FStatoPO_Weak->GetNumeroDiGGLiberi_PerLaCella(a_cellaId, a_posto.Liberi, a_posto.Occupati);
        a_posto.GenerazioneGiorni = FGenerazioneGiorni;
    }
    const int32_t liberi = a_posto.Liberi, occupati = a_posto.Occupati;
    if (occupati <= 0) return;
    const double y = FAumentaDimensioneBitmapCelle ? R.bottom() : R0.bottom();
    // Flat-capped lines 8 thick: plain rectangles, which the raster engine fills fastest.
    const double x0 = Allinea(R0.left()), x2 = Allinea(R0.right()), yc = Allinea(y);
    const double verde = liberi > 0 ? Allinea(R0.left() + liberi * R0.width() / (liberi + occupati)) : x0;
    const QPen& pVerde = FCache->FBorderBrushes->FCellaPerimetro_PerGGLiberi;
    const QPen& pRosso = FCache->FBorderBrushes->FCellaPerimetro_PerGGOccupati;
    const double mezzo = pRosso.widthF() / 2;
    DisegnaSpiaggia_Blit_Scarica(&p, QRectF(x0, yc - mezzo, x2 - x0, std::max(pVerde.widthF(), pRosso.widthF())));
    if (verde > x0) p.fillRect(QRectF(x0, yc - mezzo, verde - x0, pVerde.widthF()), pVerde.color());
    if (x2 > verde) p.fillRect(QRectF(verde, yc - mezzo, x2 - verde, pRosso.widthF()), pRosso.color());
}

TSpotBookingStateEnum TDisegnaSpiaggia::StatoNelBooking(const QString& a_cellaId, TDisegnaSpiaggia_SpotBookingInfo* a_info) const {
    if (!FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione || !FStatoOccupazioneCelle) return TSpotBookingStateEnum::sps_Unkwnown;
    TDisegnaSpiaggia_SpotBookingInfo info;
    if (!TrovaBookingInfo(a_cellaId, info)) return TSpotBookingStateEnum::sps_Unkwnown;
    if (a_info) *a_info = info;
    const TDateTime d = FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione_Data;
    const TDateTime s = DateTimeCore::DateOf(info.BookingStartDate), e = DateTimeCore::DateOf(info.BookingEndDate);
    if (d == s && d == e) return TSpotBookingStateEnum::sps_FirstDay_OneDay;
    if (d == s) return TSpotBookingStateEnum::sps_FirstDay;
    if (d == e) return TSpotBookingStateEnum::sps_LastDay;
    if (s < d && d < e) return TSpotBookingStateEnum::sps_Day;
    return TSpotBookingStateEnum::sps_NotUsed;
}

namespace {
// What the master-data part of the map caches was built from: a replaced topology, package or
// resource list, or another topology object, makes it build again.
struct TOrigineCacheMappe {
    const void* Topologia = nullptr;
    const void* Pacchetti = nullptr;
    const void* Risorse = nullptr;
    uint64_t Generazione = 0;
    bool operator==(const TOrigineCacheMappe&) const = default;
};
TOrigineCacheMappe g_OrigineCacheMappe;

TDisegnaSpiaggia_SpotBookingInfo DaCache(const TCache_SpotId_BookingInfo_Item& a_item) {
    TDisegnaSpiaggia_SpotBookingInfo info;
    info.BookingStartDate = a_item.BookingStartDate;
    info.BookingEndDate = a_item.BookingEndDate;
    info.Pagato = a_item.Pagato;
    info.TotaleResiduo = a_item.TotaleResiduo;
    info.SpotPacketName = a_item.SpotPacketName;
    info.SpotPacketResourcesDisplayText = a_item.SpotPacketResourcesDisplayText;
    info.GuestName = a_item.GuestName;
    info.GuestNumAdults = a_item.GuestNumAdults;
    info.GuestNumChildren = a_item.GuestNumChildren;
    return info;
}
}  // namespace

TDisegnaSpiaggia::TCacheMappeFatte TDisegnaSpiaggia::PreparaCacheMappe(const TElencoDi_Prenotazione* ABookingList,
                                                                       QStringList* a_celle) {
    if (a_celle) a_celle->clear();
    TCache& cache = TCache::Instance();
    const IDatiDelProgetto& calvexa = DatiDelProgetto();
    const std::shared_ptr<const TCalvexa_Dati> dati = calvexa.Dati();
    const TOrigineCacheMappe origine{dati->Topologia.get(), dati->Pacchetti.get(), dati->Risorse.get(),
                                     calvexa.GenerazioneTopologia()};
    if (!(origine == g_OrigineCacheMappe)) {
        g_OrigineCacheMappe = origine;
        cache.NeedUpdate = true;
    }
    if (cache.NeedUpdate) cache.Update();

    const TDateTime giorno = FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione_Data;
    if (!FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione || giorno <= 0 || !ABookingList) {
        FBookingInfo_DaCache = false;
        FBookingInfo_MezzaGiornata.reset();
        FChiaveCacheMappe = TChiaveCacheMappe();
        return TCacheMappeFatte::Rifatte;
    }
    // The caches are by day: on a spot booked in the morning by one guest and in the afternoon
    // by another they hold neither. A drawing of one half asks the bookings of that half.
    TDateTime data = 0;
    bool mattina = true, pomeriggio = true;
    const bool mezza = FPeriodoDiOsservazione && FPeriodoDiOsservazione->RisolviSingoloGiorno(data, mattina, pomeriggio) &&
                       mattina != pomeriggio;
    TChiaveCacheMappe chiave{ABookingList, ABookingList->Versione(), giorno, mezza, mezza && mattina, FSpiaggia,
                             cache.BookingGeneration()};
    if (FBookingInfo_DaCache && chiave == FChiaveCacheMappe) return TCacheMappeFatte::Tenute;
    if (FBookingInfo_DaCache && AggiornaCacheMappe_InPosto(chiave, mattina, pomeriggio, a_celle))
        return TCacheMappeFatte::InPosto;

    FBookingInfo_DaCache = false;
    FBookingInfo_MezzaGiornata.reset();
    FCacheMappe_InPostoDa = 0;
    // Sorted once: the half-day bookings below are picked from the same order.
    const QList<TPrenotazione*> ordinate =
        ABookingList->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo);
    cache.UpdateBooking_fromSortedArray(giorno, ordinate, ABookingList);
    FBookingInfo_DaCache = true;
    chiave.GenerazioneCache = cache.BookingGeneration();
    FChiaveCacheMappe = chiave;
    if (!mezza) return TCacheMappeFatte::Rifatte;
    QList<TPrenotazione*> nellaMeta;
    for (TPrenotazione* b : ordinate) {
        bool m = false, pm = false;
        if (b && b->DeterminaStatoSingoloGiorno(giorno, true, m, pm) && ((mattina && m) || (pomeriggio && pm)))
            nellaMeta.append(b);
    }
    QStringList posti;
    const auto senzaItem = [&](const QString& a_id) {
        if (!cache.Cache_SpotId_Booking() || !cache.Cache_SpotId_Booking()->Find_bySpotId(a_id)) posti.append(a_id);
    };
    if (FIdsDellaSpiaggia)
        for (const QString& id : *FIdsDellaSpiaggia) senzaItem(id);
    else
        for (const auto& settore : FSpiaggia->Settori()->ReadOnlyList())
            for (const auto& cella : settore->Celle()->List()) senzaItem(cella->CellaId);
    FBookingInfo_MezzaGiornata =
        TCache_PacketId_BookingInfo_Factory::Create_fromSortedArray(giorno, nellaMeta, posti, cache.Cache_PacketId_PacketInfo());
    return TCacheMappeFatte::Rifatte;
}

bool TDisegnaSpiaggia::AggiornaCacheMappe_InPosto(TChiaveCacheMappe& a_chiave, bool a_mattina, bool a_pomeriggio,
                                                  QStringList* a_celle) {
    // The same list, day, half and beach, and caches no one built since: only the list moved on.
    TChiaveCacheMappe stessa = FChiaveCacheMappe;
    stessa.Versione = a_chiave.Versione;
    if (!(stessa == a_chiave) || !a_chiave.Lista) return false;
    QStringList ids;
    // A peer's merge hands many at once: taking them one by one walks the list once, as a build
    // does, but sorts and groups none of the others.
    const qsizetype massimo = std::max<qsizetype>(kMassimoCambiInPosto, a_chiave.Lista->Count() / kParteCambiInPosto);
    if (!TCambiPrenotazioniInPosto::Instance().Cambiate(a_chiave.Lista, FChiaveCacheMappe.Versione, a_chiave.Versione, ids) ||
        ids.size() > massimo)
        return false;
    TCache& cache = TCache::Instance();
    QStringList celle;
    if (!cache.UpdateBooking_Cambiate(a_chiave.Giorno, *a_chiave.Lista, ids, celle)) return false;
    if (a_chiave.MezzaGiornata) {
        // The half's items of those spots, from the bookings of the half that hold them.
        if (!FBookingInfo_MezzaGiornata) FBookingInfo_MezzaGiornata = std::make_unique<TCache_SpotId_BookingInfo>();
        QSet<QString> dellaSpiaggia;
        if (FIdsDellaSpiaggia)
            for (const QString& id : *FIdsDellaSpiaggia) dellaSpiaggia.insert(id);
        else
            for (const auto& settore : FSpiaggia->Settori()->ReadOnlyList())
                for (const auto& cella : settore->Celle()->List()) dellaSpiaggia.insert(cella->CellaId);
        QStringList posti;
        QList<TPrenotazione*> nellaMeta;
        QSet<const TPrenotazione*> viste;
        for (const QString& s : std::as_const(celle)) {
            FBookingInfo_MezzaGiornata->Remove(s);
            if (!dellaSpiaggia.contains(s) || (cache.Cache_SpotId_Booking() && cache.Cache_SpotId_Booking()->Find_bySpotId(s)))
                continue;
            posti.append(s);
            for (TPrenotazione* b : cache.Prenotazioni_DelPosto(s)) {
                bool m = false, pm = false;
                if (viste.contains(b) || !b->DeterminaStatoSingoloGiorno(a_chiave.Giorno, true, m, pm) ||
                    !((a_mattina && m) || (a_pomeriggio && pm)))
                    continue;
                viste.insert(b);
                nellaMeta.append(b);
            }
        }
        const std::unique_ptr<TCache_SpotId_BookingInfo> nuovi = TCache_PacketId_BookingInfo_Factory::Create_fromSortedArray(
            a_chiave.Giorno, nellaMeta, posti, cache.Cache_PacketId_PacketInfo());
        for (const QString& s : std::as_const(posti))
            if (const TCache_SpotId_BookingInfo_Item* item = nuovi->Find_bySpotId(s))
                FBookingInfo_MezzaGiornata->Add(std::make_unique<TCache_SpotId_BookingInfo_Item>(*item));
    }
    a_chiave.GenerazioneCache = cache.BookingGeneration();
    FCacheMappe_InPostoDa = FChiaveCacheMappe.Versione;
    FChiaveCacheMappe = a_chiave;
    ++FCacheMappe_InPosto;
    if (a_celle) *a_celle = celle;
    return true;
}

bool TDisegnaSpiaggia::TrovaBookingInfo(const QString& a_cellaId, TDisegnaSpiaggia_SpotBookingInfo& a_info) const {
    a_info = TDisegnaSpiaggia_SpotBookingInfo();
    if (!FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione) return false;
    // A band reads the map caches its drawing's own renderer made.
    const TDisegnaSpiaggia& cache = FPrincipale ? *FPrincipale : *this;
    // A drawing of the copy read finds what the reading found.
    if (cache.FDalLetto) return cache.FLetto && cache.FLetto->Find_bySpotId(a_cellaId, a_info);
    if (!cache.FBookingInfo_DaCache) return FStatoOccupazioneCelle && FStatoOccupazioneCelle->Find_bySpotId(a_cellaId, a_info);
    const TCache_SpotId_BookingInfo* perPosto = TCache::Instance().Cache_SpotId_Booking();
    const TCache_SpotId_BookingInfo_Item* item = perPosto ? perPosto->Find_bySpotId(a_cellaId) : nullptr;
    if (!item && cache.FBookingInfo_MezzaGiornata) item = cache.FBookingInfo_MezzaGiornata->Find_bySpotId(a_cellaId);
    if (!item) return false;
    a_info = DaCache(*item);
    return true;
}

uint64_t TDisegnaSpiaggia::ImprontaDelPosto(const TCellaNelSettore* c, bool* a_libera) const {
    // The answers as one run of bytes: each number as it is, each text its length then its
    // characters; the number is that run's hash.
    QVarLengthArray<char, 512> b;
    const auto numero = [&b](auto a_v) { b.append(reinterpret_cast<const char*>(&a_v), qsizetype(sizeof a_v)); };
    const auto testo = [&](const QString& a_t) {
        numero(a_t.size());
        b.append(reinterpret_cast<const char*>(a_t.constData()), a_t.size() * qsizetype(sizeof(QChar)));
    };
    if (a_libera) *a_libera = false;
    if (FStatoOccupazioneCelle) {
        TInfoCella i;
        numero(FStatoOccupazioneCelle->GetInfoCella(c->CellaId, i));
        if (a_libera) *a_libera = i.a_statoPO == TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera && i.a_numDaConfermare <= 0;
        numero(i.a_statoPO);
        numero(i.a_pagato);
        for (const int32_t v : {i.a_numAdulti, i.a_numMinori, i.a_numSegnalati, i.a_numArrivi, i.l_numArrivi_SenzaIngresso,
                                i.a_numPartenze, i.a_numDaConfermare, i.ACountBooking, i.a_maxGG, i.a_sedieCount,
                                i.a_sdraioCount, i.a_cella_spostamentiCount})
            numero(v);
    }
    // The free days are drawn only in the bar (a change of the option draws every band).
    if (FUsa_StatoPO) {
        int32_t liberi = 0, occupati = 0;
        FStatoPO_Weak->GetNumeroDiGGLiberi_PerLaCella(c->CellaId, liberi, occupati);
        numero(liberi);
        numero(occupati);
    }
    if (FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione) {
        TDisegnaSpiaggia_SpotBookingInfo k;
        numero(TrovaBookingInfo(c->CellaId, k));
        numero(k.BookingStartDate);
        numero(k.BookingEndDate);
        numero(k.Pagato);
        numero(k.TotaleResiduo.Raw());
        testo(k.SpotPacketName);
        testo(k.SpotPacketResourcesDisplayText);
        testo(k.GuestName);
        numero(k.GuestNumAdults);
        numero(k.GuestNumChildren);
    }
    numero(FDisegnoInfo->FCelleSelezionate && FDisegnoInfo->FCelleSelezionate->Exists(c->CellaId));
    if (FUse_Dict_SpotId_Int) numero(FDisegnoInfo->Dict_SpotId_Int_Exists(c->CellaId));
    for (const QHash<QString, int32_t>* d : {FDisegnaTesto_GGLiberi_SuCella_Dict_Weak, FDisegnaTesto_GGOccupati_SuCella_Dict_Weak})
        if (d) {
            const auto it = d->constFind(c->CellaId);
            numero(it != d->constEnd());
            numero(it != d->constEnd() ? it.value() : 0);
        }
    return HashDeiByte(b.constData(), size_t(b.size()));
}

void TDisegnaSpiaggia::DisegnaDaPagare(QPainter& p, const QRectF& R, const QString& a_cellaId) {
    const TBeachView_Options_Cfg_Item* cfg = FDisegnoInfo->FCfg.get();
    if (!cfg || !cfg->FMostraSimboloDaPagare || !FPuoiDisegnareFlag_NonPagato) return;
    TDisegnaSpiaggia_SpotBookingInfo info;
    if (StatoNelBooking(a_cellaId, &info) == TSpotBookingStateEnum::sps_Unkwnown) return;
    if (info.Pagato || !(info.TotaleResiduo <= cfg->FMostraSimboloDaPagare_TotaleResiduo)) return;
    DisegnaSpiaggia_DisegnaImmagine(&p, QRectF(R.left(), R.top() - FFlag_NonPagato_Bitmap_OffsetY, R.width(), R.height()),
                                    *FFlag_NonPagato_Bitmap_Weak, true);
}

void TDisegnaSpiaggia::DisegnaSimboli(QPainter& p, const QRectF& R, const QString& a_cellaId,
                                      const TInfoCella& a_info) {
    const QRectF m = Allinea(QRectF(R.right() - R.width() / 4, R.top() - (FAumentaDimensioneBitmapCelle ? 4 : 2),
                                    R.width() / 2, R.height() / 1.8));
    QRectF sorgente;
    if (FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione) {
        const QImage* image = nullptr;
        switch (StatoNelBooking(a_cellaId, nullptr)) {
            case TSpotBookingStateEnum::sps_FirstDay_OneDay:
                image = FDisegnaPartenza ? FArrivalsAndDeparturesImagesCache->GetOneDayDeparture(sorgente)
                                         : FArrivalsAndDeparturesImagesCache->GetOneDayArrival(sorgente);
                break;
            case TSpotBookingStateEnum::sps_FirstDay: image = FArrivalsAndDeparturesImagesCache->GetTwoOrMoreDaysArrival(sorgente); break;
            case TSpotBookingStateEnum::sps_LastDay:
                image = FArrivalsAndDeparturesImagesCache->GetTwoOrMoreDaysDeparture(FDisegnaPartenza, sorgente);
                break;
            default: return;
        }
        DisegnaSpiaggia_Blit_Scarica(&p, m);
        p.fillRect(m, FSpotSymbolBackgroundBrush);
        if (image) DisegnaSpiaggia_DisegnaImmagine(&p, m, *image, true);
        return;
    }
    if (!FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG) return;
    const QRectF a(m.left() - m.width() - 8, m.top(), m.width(), m.height());
    // The numbers are drawn within the two rectangles, though a large font may reach beyond.
    DisegnaSpiaggia_Blit_Scarica(&p, a.united(m).adjusted(-m.height() * 2, -m.height() * 2, m.height() * 2, m.height() * 2));
    if (a_info.a_numArrivi > 0 || a_info.l_numArrivi_SenzaIngresso > 0) p.fillRect(a, Colore(0xFF1E90FF));
    if (a_info.a_numPartenze > 0) p.fillRect(m, Colore(0xFFFFA500));
    const double f = FConvertitoreMP ? FConvertitoreMP->FFattoreDiScala_Metri_Pixels : 30;
    double size = (FConvertitoreMP ? FConvertitoreMP->DeviceScale() : 1.0) * 12 * (f / 50);
    if (f <= 90 && FAltaQualita) size *= 2;
    QFont font(TDisegnaSpiaggia_Fonts::Famiglia(QString()));
    font.setPixelSize(std::max(1, int(std::lround(size))));
    p.save();
    p.setFont(font);
    p.setPen(Qt::white);
    if (a_info.a_numArrivi > 0 || a_info.l_numArrivi_SenzaIngresso > 0) p.drawText(a, Qt::AlignCenter, QString::number(a_info.a_numArrivi));
    if (a_info.a_numPartenze > 0) p.drawText(m, Qt::AlignCenter, QString::number(a_info.a_numPartenze));
    p.restore();
}

void TDisegnaSpiaggia::DisegnaGGLiberi(QPainter& p, const QRectF& R, const QString& a_cellaId, TPosto* a_posto) {
    if (!FDeviDisegnareMaxGGLiberiSopraLaCella || !FDisegnaTesto_GGLiberi_SuCella_Dict_Weak) return;
    auto it = FDisegnaTesto_GGLiberi_SuCella_Dict_Weak->constFind(a_cellaId);
    if (it == FDisegnaTesto_GGLiberi_SuCella_Dict_Weak->constEnd()) return;
    const int32_t liberi = it.value();
    int32_t occupati = 0;
    if (liberi < 1 && FDisegnaTesto_GGOccupati_SuCella_Dict_Weak) occupati = FDisegnaTesto_GGOccupati_SuCella_Dict_Weak->value(a_cellaId, 0);
    const double d = M(3);
    const QBrush& pennello = liberi >= 1 ? FCache->FBrushes->FLightgreenBrush : FCache->FBrushes->FRedBrush;
    const qreal opacita = p.opacity();
    const double scala = FConvertitoreMP ? FConvertitoreMP->DeviceScale() : 1.0;
    TDisegnaSpiaggia_Dipinti& dipinti = FCache->FTextLayouts->Dipinti();
    const int s = TDisegnaSpiaggia_Dipinti::Scala(&p);
    TPosto::TMemoGGLiberi* memo = a_posto && s != 0 ? &a_posto->GGLiberi : nullptr;
    if (memo && memo->Vale(dipinti, FCache->FTextLayouts->Epoca(), opacita, s) && memo->Liberi == liberi &&
        memo->Occupati == occupati && memo->R == R && memo->D == d && memo->DeviceScale == scala &&
        memo->Colore == pennello.color().rgba()) {
        TDisegnaSpiaggia_Dipinti::Ripeti(&p, memo->Nota, opacita);
        return;
    }
    TDisegnaSpiaggia_Dipinti::TNota nota;
    if (memo) dipinti.Annota(&nota);
    const QString testo = QString::number(liberi == 0 && occupati > 0 ? occupati : liberi);
    const QRectF disco(R.center().x() - d / 2, R.top() - d / 2, d, d);
    if (liberi >= 1) p.setOpacity(0.7);
    const auto disegna = [&](QPainter& a_p, QPointF a_at) {
        a_p.setPen(Qt::NoPen);
        a_p.setBrush(pennello);
        a_p.drawEllipse(QRectF(a_at, disco.size()));
    };
    TDisegnaSpiaggia_Dipinti::TChiave chiave;
    chiave.Testo = u"disco"_s;
    chiave.A = std::bit_cast<int64_t>(d);
    chiave.Colore = pennello.color().rgba();
    if (!dipinti.Disegna(&p, chiave, disco.topLeft(), QRectF(QPointF(0, 0), disco.size()), disegna)) {
        DisegnaSpiaggia_Blit_Scarica(&p, disco);
        p.save();
        disegna(p, disco.topLeft());
        p.restore();
    }
    p.setOpacity(opacita);
    const QRectF t(disco.left() - 20, disco.top() - 8, disco.width() + 40, disco.height() + 16);
    FCache->FTextLayouts->DrawText_Cella_NumeroDiGGLiberi_Grande(&p, t.translated(-3 * scala, 2 * scala), testo, 0xFF000000);
    FCache->FTextLayouts->DrawText_Cella_NumeroDiGGLiberi_Grande(&p, t, testo, 0xFFFFFFFF);
    if (!memo) return;
    dipinti.Annota(nullptr);
    memo->Tieni(std::move(nota), p.opacity() == opacita, dipinti, FCache->FTextLayouts->Epoca(), opacita, s);
    memo->Liberi = liberi;
    memo->Occupati = occupati;
    memo->R = R;
    memo->D = d;
    memo->DeviceScale = scala;
    memo->Colore = pennello.color().rgba();
}

void TDisegnaSpiaggia::DisegnaPermanenza(QPainter& p, const QRectF& R, int32_t a_maxGG, TPosto* a_posto) {
    const QImage* image = GetBitmap_forStayDays(a_maxGG);
    if (image) DisegnaSpiaggia_DisegnaImmagine(&p, R, *image, true);
    QRectF t(R.left() - R.width() / 4, R.top() - 5, R.width() * 1.5, R.height() + 10);
    t.moveTopLeft(Allinea(t.topLeft()));
    // While nothing it depends on changed, the number goes down again as it went the last time.
    TDisegnaSpiaggia_Dipinti& dipinti = FCache->FTextLayouts->Dipinti();
    const int s = TDisegnaSpiaggia_Dipinti::Scala(&p);
    const qreal opacita = p.opacity();
    TPosto::TMemoPermanenza* memo = a_posto && s != 0 ? &a_posto->Permanenza : nullptr;
    if (memo && memo->Vale(dipinti, FCache->FTextLayouts->Epoca(), opacita, s) && memo->Giorni == a_maxGG && memo->R == t) {
        TDisegnaSpiaggia_Dipinti::Ripeti(&p, memo->Nota, opacita);
        return;
    }
    TDisegnaSpiaggia_Dipinti::TNota nota;
    if (memo) dipinti.Annota(&nota);
    FCache->FTextLayouts->DrawText_Cella_Stagionale(&p, t, QString::number(a_maxGG));
    if (!memo) return;
    dipinti.Annota(nullptr);
    memo->Tieni(std::move(nota), p.opacity() == opacita, dipinti, FCache->FTextLayouts->Epoca(), opacita, s);
    memo->Giorni = a_maxGG;
    memo->R = t;
}

// -------------------------------------------------------------------------------------------------
// Spot moves

std::vector<const TPrenotazione*> TDisegnaSpiaggia::TuttiConMosse() const {
    std::vector<const TPrenotazione*> conMosse;
    if (!FBookingList_Weak) return conMosse;
    const auto& lista = FBookingList_Weak->List();
    // Most bookings have no moves: those that have are found in parts on the bands' threads while
    // this drawing holds them (one look into each of tens of thousands of bookings).
    std::vector<char> segnate;
    constexpr size_t kPerParte = 4096;
    if (FBandeInMano >= 2 && lista.size() >= 2 * kPerParte) {
        segnate.assign(lista.size(), 0);
        const size_t parti = (lista.size() + kPerParte - 1) / kPerParte;
        std::atomic<size_t> prossima{0};
        std::vector<int> tutte;
        for (int b = 0; b < FBandeInMano; ++b) tutte.push_back(b);
        TOperaiDelleBande::Istanza().Esegui(tutte, [&](int) {
            for (size_t p; (p = prossima.fetch_add(1, std::memory_order_relaxed)) < parti;)
                for (size_t i = p * kPerParte, fine = std::min(lista.size(), i + kPerParte); i < fine; ++i)
                    segnate[i] = lista[i] && lista[i]->SpotDisplacementList_GetCount() > 0 ? 1 : 0;
        });
    }
    for (size_t i = 0; i < lista.size(); ++i)
        if (segnate.empty() ? lista[i] && lista[i]->SpotDisplacementList_GetCount() > 0 : segnate[i] != 0)
            conMosse.push_back(lista[i].get());
    return conMosse;
}

const std::vector<const TPrenotazione*>& TDisegnaSpiaggia::ConMosseTenute() {
    if (!FFrecceTenute) FFrecceTenute = std::make_unique<TFrecceTenute>();
    TFrecceTenute& t = *FFrecceTenute;
    const TElencoDi_Prenotazione* lista = FBookingList_Weak;
    const uint64_t versione = lista ? lista->Versione() : 0;
    if (lista && t.ConMosseLista == lista && t.ConMosseVersione == versione) return t.ConMosse;
    const auto tieni = [&](std::vector<const TPrenotazione*> a_conMosse) -> const std::vector<const TPrenotazione*>& {
        t.ConMosse = std::move(a_conMosse);
        t.ConMosseId.clear();
        t.ConMosseId.reserve(qsizetype(t.ConMosse.size()));
        for (const TPrenotazione* b : t.ConMosse) t.ConMosseId.append(b->Id);
        t.ConMosseLista = lista;
        t.ConMosseVersione = versione;
        return t.ConMosse;
    };
    // The booking caches went on to this very version of the list from the kept one (this frame,
    // before its arrows), the list checked to have changed in the told bookings alone: those are
    // found through them, by id, and only they are looked into; the others keep their order. The
    // caches took no more of them than they take in place.
    QStringList ids;
    const bool inPasso = lista && FBookingInfo_DaCache && FChiaveCacheMappe.Lista == lista && FChiaveCacheMappe.Versione == versione &&
                         FChiaveCacheMappe.GenerazioneCache == TCache::Instance().BookingGeneration() &&
                         FCacheMappe_InPostoDa != 0 && FCacheMappe_InPostoDa == t.ConMosseVersione;
    if (!inPasso || t.ConMosseLista != lista ||
        !TCambiPrenotazioniInPosto::Instance().Cambiate(lista, t.ConMosseVersione, versione, ids))
        return tieni(TuttiConMosse());
    const QSet<QString> cambiate(ids.cbegin(), ids.cend());
    std::vector<const TPrenotazione*> conMosse;
    conMosse.reserve(t.ConMosse.size());
    for (size_t i = 0; i < t.ConMosse.size(); ++i)
        if (!cambiate.contains(t.ConMosseId[qsizetype(i)])) conMosse.push_back(t.ConMosse[i]);
    QSet<const TPrenotazione*> nuove;
    const TCache& cache = TCache::Instance();
    for (const QString& id : cambiate)
        if (const TPrenotazione* b = cache.Booking_DellaLista(lista, id); b && b->SpotDisplacementList_GetCount() > 0) nuove.insert(b);
    if (!nuove.isEmpty()) {
        // Where the changed ones with moves now stand among the others: one walk over the list's
        // places, reading none of its bookings.
        const QSet<const TPrenotazione*> tenute(conMosse.cbegin(), conMosse.cend());
        conMosse.clear();
        for (const auto& b : lista->List())
            if (nuove.contains(b.get()) || tenute.contains(b.get())) conMosse.push_back(b.get());
    }
    return tieni(std::move(conMosse));
}

std::vector<TDisegnaSpiaggia::TMosseDelGiorno> TDisegnaSpiaggia::MosseDelGiorno(
    const std::vector<const TPrenotazione*>& a_conMosse) const {
    std::vector<TMosseDelGiorno> mosse;
    const TDateTime giorno = FDraw_SpotDisplacements_ObservedDate;
    if (giorno <= 0) return mosse;
    for (const TPrenotazione* booking : a_conMosse) {
        if (booking->SpotDisplacementList_GetCount() <= 0) continue;
        const TPOTipo_Enum stato = booking->Stato();
        if (stato == TPOTipo_Enum::POTipo_Prenotazione_Annullata || stato == TPOTipo_Enum::POTipo_Occupazione_Terminata) continue;
        bool mattina = false, pomeriggio = false;
        if (!booking->DeterminaStatoSingoloGiorno(giorno, true, mattina, pomeriggio)) continue;
        TMosseDelGiorno m;
        for (const TBooking_Spot_Displacement* mossa : booking->SpotDisplacementList()->ToArray()) {
            if (!mossa || mossa->Hide) continue;
            const TDateTime da = DateTimeCore::DateOf(mossa->Da_LastDate), a = DateTimeCore::DateOf(mossa->A_FirstDate);
            if (giorno != da && giorno != a) continue;
            m.Mosse.push_back({mossa->SpostamentoNum, da, a, mossa->Da_SpotId, mossa->A_SpotId});
        }
        if (m.Mosse.empty()) continue;
        m.BookingId = booking->Id;
        mosse.push_back(std::move(m));
    }
    return mosse;
}

std::vector<TDisegnaSpiaggia::TFreccia> TDisegnaSpiaggia::Frecce(const TSlotPositionList& a_posizioni, double a_scala,
                                                                 const std::vector<TMosseDelGiorno>& a_mosse) const {
    std::vector<TFreccia> frecce;
    if (ContoDelleFrecce() == 0 || FDraw_SpotDisplacements_ObservedDate <= 0) return frecce;
    const double accorcia = FAltaQualita ? 32 : 16;
    const double lato = FAltaQualita ? 116 : 58;
    int32_t k = 0;
    const TDateTime giorno = FDraw_SpotDisplacements_ObservedDate, domani = giorno + 1;
    for (const TMosseDelGiorno& booking : a_mosse) {
        const bool selectedBooking = booking.BookingId == FSpotDisplacement_Selected_BookingId;
        bool drawnToday = false;
        for (const TMosseDelGiorno::TMossa& mossa : booking.Mosse) {
            const TDateTime da = mossa.Da, a = mossa.A;
            const bool tomorrow = giorno == da && domani == a;
            const int32_t nDa = TSlotIdAsNumberDict::Instance()->Get(mossa.DaPosto);
            const int32_t nA = TSlotIdAsNumberDict::Instance()->Get(mossa.APosto);
            if (nDa <= 0 || nA <= 0) continue;
            const TSlotPosition* pDa = a_posizioni.Find_bySlotId_AsInt(nDa);
            const TSlotPosition* pA = a_posizioni.Find_bySlotId_AsInt(nA);
            if (!pDa || !pA) continue;
            TFreccia f;
            f.BookingId = booking.BookingId;
            f.SpotDispNum = mossa.Numero;
            f.IsToday = !tomorrow;
            f.IsSelected = selectedBooking && mossa.Numero == FSpotDisplacement_Selected_DispNum;
            f.ArrowBitmapIndex = k;
            const QImage* punta = nullptr;
            if (tomorrow) {
                f.ArrowBitmapIndex = 0;
                k = 0;
                punta = TSpotDisplacement_DrawHelper::GetBitmap(false, 0, f.LineColor);
            } else {
                punta = TSpotDisplacement_DrawHelper::GetBitmap(true, k, f.LineColor);
                drawnToday = true;
            }
            const QPointF start = pDa->Bounds.center(), actualEnd = pA->Bounds.center();
            QPointF end = actualEnd;
            const QPointF delta = actualEnd - start;
            const double lunghezza = std::hypot(delta.x(), delta.y());
            if (lunghezza > 0) {
                if (delta.y() == 0) end = QPointF(actualEnd.x() - (delta.x() > 0 ? accorcia : -accorcia), actualEnd.y());
                else if (delta.x() == 0) end = QPointF(actualEnd.x(), actualEnd.y() - (delta.y() > 0 ? accorcia : -accorcia));
                else end = start + delta * ((lunghezza - accorcia) / lunghezza);
            }
            f.StartPoint = start;
            f.EndPoint = end;
            f.ActualEndPoint = actualEnd;
            f.Angle = TSpotDisplacement_DrawHelper::CalcBitmapAngleDeg(start, end);
            f.StartSlotId = mossa.DaPosto;
            f.EndSlotId = mossa.APosto;
            // As TSpotDisplacement_DrawHelper::Draw puts them down: the line and its shadow 2 pixels
            // lower right, the head and its shadow (the head's picture turned: no wider than its
            // diagonal) about the end; 2 pixels more for what smoothing and blending reach.
            const double sx = std::min(start.x(), end.x()), sy = std::min(start.y(), end.y());
            const double lw = std::max(1, int(std::max(start.x(), end.x()) - sx));
            const double lh = std::max(1, int(std::max(start.y(), end.y()) - sy));
            QRectF r(sx, sy, lw + 2, lh + 2);
            r |= QRectF(end.x() - lato / 2, end.y() - lato / 2, lato, lato);
            if (punta && !punta->isNull()) {
                const double d = std::hypot(double(punta->width()), double(punta->height())) / 2 + 2;
                r |= QRectF(end.x() + 2 - d, end.y() + 2 - d, 2 * d, 2 * d);
            }
            r.adjust(-2, -2, 2, 2);
            f.Dispositivo = QRect(QPoint(int(std::floor(r.left() * a_scala)), int(std::floor(r.top() * a_scala))),
                                  QPoint(int(std::ceil(r.right() * a_scala)) - 1, int(std::ceil(r.bottom() * a_scala)) - 1));
            f.Impronta = TSpotDisplacement_DrawHelper::DevicePixels(FAltaQualita, f.IsToday, f.ArrowBitmapIndex, start, end, a_scala);
            frecce.push_back(std::move(f));
        }
        if (drawnToday) k = (k + 1) % 5;
    }
    return frecce;
}

const std::vector<TDisegnaSpiaggia::TFreccia>& TDisegnaSpiaggia::FrecceDelGiorno(const TSlotPositionList& a_posizioni,
                                                                                double a_scala) {
    if (!FFrecceTenute) FFrecceTenute = std::make_unique<TFrecceTenute>();
    TFrecceTenute& t = *FFrecceTenute;
    // A copy read without the day's moves has no arrows to give (and keeps none).
    if (FDalLetto && (!FLetto || !FLetto->Disegnata.ConMosse)) {
        static const std::vector<TFreccia> nessuna;
        return nessuna;
    }
    const TElencoDi_Prenotazione* lista = ListaDelleFrecce();
    const uint64_t versione = VersioneDelleFrecce();
    // A list's version is never another list's nor another state's: the list is known by it.
    const bool uguali = t.Valide && t.Lista == lista && t.Versione == versione && t.Giorno == FDraw_SpotDisplacements_ObservedDate &&
                        t.Selezionata == FSpotDisplacement_Selected_BookingId &&
                        t.SelezionataNum == FSpotDisplacement_Selected_DispNum && t.AltaQualita == FAltaQualita &&
                        t.Scala == a_scala && t.Posizioni.StessePosizioni(a_posizioni);
    if (uguali) return t.Frecce;
    t.Frecce = FDalLetto ? Frecce(a_posizioni, a_scala, FLetto->Disegnata.Mosse)
                         : Frecce(a_posizioni, a_scala, MosseDelGiorno(ConMosseTenute()));
    t.Valide = true;
    t.Lista = lista;
    t.Versione = versione;
    t.Giorno = FDraw_SpotDisplacements_ObservedDate;
    t.Selezionata = FSpotDisplacement_Selected_BookingId;
    t.SelezionataNum = FSpotDisplacement_Selected_DispNum;
    t.AltaQualita = FAltaQualita;
    t.Scala = a_scala;
    t.Posizioni = a_posizioni;
    return t.Frecce;
}

std::vector<TDisegnaSpiaggia::TFreccia> TDisegnaSpiaggia::DisegnaArrowsSpostamenti(QPainter& p, const std::vector<QRect>* a_soloQui,
                                                                                   const std::vector<TFreccia>* a_trovate) {
    FSpotDisplacement_DrawList.reset();
    if (ContoDelleFrecce() == 0 || FDraw_SpotDisplacements_ObservedDate <= 0) return {};
    FSpotDisplacement_DrawList = std::make_unique<TSpotDisplacement_Draw_List>();
    const double scala = FConvertitoreMP ? FConvertitoreMP->DeviceScale() : 1.0;
    std::vector<TFreccia> frecce = a_trovate ? *a_trovate : FrecceDelGiorno(*FSlotPositionList, scala);
    // The window is told of each as drawn (its place on the bitmap is the renderer's own).
    for (const TFreccia& f : frecce)
        FSpotDisplacement_DrawList->Add(std::make_unique<TSpotDisplacement_Draw_Item>(static_cast<const TSpotDisplacement_Draw_Item&>(f)));
    const auto disegna = [&](const TFreccia& f) {
        float angolo = 0;
        TSpotDisplacement_DrawHelper::Draw(&p, FAltaQualita, f.IsSelected, f.IsToday, f.ArrowBitmapIndex, f.StartPoint, f.EndPoint,
                                           angolo);
    };
    if (!a_soloQui) {
        for (const TFreccia& f : frecce) disegna(f);
        return frecce;
    }
    // An arrow that reaches the rectangles lies in them whole (the frame drew again all it
    // reaches): drawn as a whole drawing draws it, without a clip. Else, against a fault, clipped
    // to each rectangle.
    const auto* bitmap = dynamic_cast<const QImage*>(p.device());
    const QRect tutta = bitmap ? QRect(0, 0, bitmap->width(), bitmap->height()) : QRect();
    p.save();
    for (const TFreccia& f : frecce) {
        // Every rectangle of the pixels it paints lies in those drawn again (which do not overlap).
        bool tocca = false, intera = true;
        for (const QRect& q : f.Impronta) {
            const QRect d = q & tutta;
            int64_t dentro = 0;
            for (const QRect& r : *a_soloQui) {
                const QRect x = r & d;
                tocca = tocca || !x.isEmpty();
                dentro += int64_t(x.width()) * x.height();
            }
            intera = intera && dentro == int64_t(d.width()) * d.height();
        }
        if (!tocca) continue;
        if (intera) {
            p.setClipping(false);
            disegna(f);
            continue;
        }
        const QRect d = f.Dispositivo & tutta;
        for (const QRect& r : *a_soloQui) {
            if (!r.intersects(d)) continue;
            p.setClipRect(QRectF(r.left() / scala, r.top() / scala, r.width() / scala, r.height() / scala));
            disegna(f);
        }
    }
    p.restore();
    return frecce;
}

// -------------------------------------------------------------------------------------------------
// Preview and the shared renderer

std::unique_ptr<TDisegnaInfo> TDisegnaSpiaggia::CreaDisegnoInfo_PerBitmapAnteprima(int32_t, int32_t) {
    auto info = std::make_unique<TDisegnaInfo>();
    info->FInModalitaEditazione = false;
    info->FMostraGrigliaEditazione = false;
    info->FSettoreId_InEditazione.clear();
    info->FCellaId_InEditazione.clear();
    info->FScaled = TModalitaDiDisegno_Scaled_Enum::DimensioniReali;
    info->FCfg->FSpotTextFree = St::st_Codice;
    info->FCfg->FSpotTextBusy = St::st_Codice;
    return info;
}

std::unique_ptr<QImage> TDisegnaSpiaggia::CreaBitmap(const TSpiaggia* a_spiaggia, int32_t a_viewportWidth,
                                                     int32_t a_viewportHeight) {
    if (!a_spiaggia) return nullptr;
    try {
        TDisegnaSpiaggia renderer;
        renderer.SetQualiColori(1);
        std::unique_ptr<TDisegnaInfo> info = CreaDisegnoInfo_PerBitmapAnteprima(a_viewportWidth, a_viewportHeight);
        TPeriodoDiOsservazione_SingoloGiorno periodo(TClock::Today(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        TDisegnaSpiaggia_StatoCelle_Mappa vuota;
        auto bmp = std::make_unique<QImage>();
        PreparaBitmap(info.get(), a_spiaggia, bmp.get());
        if (bmp->isNull()) return nullptr;
        if (!renderer.DisegnaSpiaggia(info.get(), &periodo, &vuota, nullptr, a_spiaggia, bmp.get(), nullptr)) return nullptr;
        if (a_viewportWidth > 0 && a_viewportHeight > 0)
            return std::make_unique<QImage>(
                bmp->scaled(a_viewportWidth, a_viewportHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return bmp;
    } catch (...) {
        return nullptr;
    }
}

TFiloDiLavoro& GetBeachDrawerThread() {
    static auto* filo = new TFiloDiLavoro();  // never destroyed: it lives as long as the process
    return *filo;
}

TDisegnaSpiaggia* GetBeachDrawer() {
    static std::once_flag once;
    static std::unique_ptr<TDisegnaSpiaggia> instance;
    std::call_once(once, [] { instance = std::make_unique<TDisegnaSpiaggia>(); });
    return instance.get();
}
