#pragma once
// The beach renderer: draws one beach of the topology in the state of an observation period on
// any paint device (a QImage on screen, a printer page), in layers: background, editing grid,
// sectors, spots with state, icons, selection and highlight, texts, marks, spot-move arrows
// and the title. Core code: QPainter only, no widgets. One drawing at a time per renderer.

#include <QBrush>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class QImage;
class QPaintDevice;
class QPainter;
class TCellaNelSettore;
class TColoriCellaInsieme;
class TColoriCelle;
class TConvertitore_Metri_Pixels_Nuovo;
class TDisegnaInfo;
class TDisegnoCache;
class TDrawShadowSpotBitmapHelper;
class TArrivalsAndDeparturesImagesCache;
class TCache_SpotId_BookingInfo;
class TElencoDi_Prenotazione;
class TIconeArea_Insieme_List_BitmapsCache;
class TPeriodoDiOsservazione;
class TSettore;
class TSlotPositionList;
class TSpiaggia;
class TSpotDisplacement_Draw_List;

enum class TSpotBookingStateEnum : uint8_t {
    sps_Unkwnown = 0,
    sps_NotUsed = 1,
    sps_FirstDay_OneDay = 2,
    sps_FirstDay = 3,
    sps_Day = 4,
    sps_LastDay = 5,
};

class TDisegnaSpiaggia {
public:
    TDisegnaSpiaggia();
    ~TDisegnaSpiaggia();
    TDisegnaSpiaggia(const TDisegnaSpiaggia&) = delete;
    TDisegnaSpiaggia& operator=(const TDisegnaSpiaggia&) = delete;

    void SetQualiColori(int32_t a_value);
    int32_t QualiColori() const { return FColori_Quale; }
    const TColoriCelle* ColoriCelle() const { return FColoriCelle.get(); }

    // Sizes the bitmap for the beach (content undefined afterwards) when both sizes are above 0
    // and differ from its own.
    static void PreparaBitmap(TDisegnaInfo* a_info, const TSpiaggia* a_spiaggia, QImage* a_bmp);

    // False when the device cannot be painted on (nothing drawn). The occupancy, the bookings
    // and the per-day states may be null; a_info must not.
    bool DisegnaSpiaggia(TDisegnaInfo* a_info, const TPeriodoDiOsservazione* a_osservazioneVisivaDellaSpiaggia,
                         const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle,
                         const TElencoDi_Prenotazione* ABookingList, const TSpiaggia* a_spiaggia,
                         QPaintDevice* a_canvas, const IDisegnaSpiaggia_GiorniLiberi* a_statoPO = nullptr);

    void DeallocaBitmap();

    // A frame in two steps, so that the sources' locks are held only while it reads.
    // LeggiPerIlDisegno reads, under them, what a drawing of those sources with a_info draws (each
    // spot's answers, the bookings of the observed day, that day's spot moves) into the renderer's
    // own copy, in proportion to what changed since the copy was read (CelleCambiateDa of the
    // sources, the bookings changed in place); a_chi: whose copy it is (LettoDi). DisegnaIlLetto
    // then draws that copy with no lock held, as DisegnaSpiaggia draws the sources themselves.
    // a_tieniIlDisegnato (a merge being put in by steps): the copy drawn stays as it was, what is
    // read waits beside it until a reading without it.
    void LeggiPerIlDisegno(TDisegnaInfo* a_info, const TPeriodoDiOsservazione* a_periodo,
                           const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle,
                           const TElencoDi_Prenotazione* ABookingList, const TSpiaggia* a_spiaggia,
                           const IDisegnaSpiaggia_GiorniLiberi* a_statoPO, uint64_t a_chi = 0,
                           bool a_tieniIlDisegnato = false);
    // The same, for the beach and arrows of the last reading, when it was a_chi's: what changed
    // in its sources since (a reading that keeps up with a merge step by step). False, nothing
    // read, when the copy is not a_chi's.
    bool LeggiAncora(const TPeriodoDiOsservazione* a_periodo,
                     const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle,
                     const TElencoDi_Prenotazione* ABookingList, const IDisegnaSpiaggia_GiorniLiberi* a_statoPO,
                     uint64_t a_chi, bool a_tieniIlDisegnato);
    // False, nothing drawn, when no copy was read of a_spiaggia or the device cannot be painted.
    bool DisegnaIlLetto(TDisegnaInfo* a_info, const TSpiaggia* a_spiaggia, QPaintDevice* a_canvas);
    // Of the copy drawn: whose it is (0: none, or the last reading was another's), whether it is of
    // a_spiaggia with the day's spot moves when a_frecce, its observed period (null: none) and the
    // number its occupancy had when read (its Generazione); and the spots the last reading read
    // (every spot when it read the copy anew).
    uint64_t LettoDi() const;
    bool LettoPer(const TSpiaggia* a_spiaggia, bool a_frecce) const;
    const TPeriodoDiOsservazione* PeriodoLetto() const;
    uint64_t GenerazioneLetta() const;
    int PostiDellUltimaLettura() const;

    // Every drawing of a beach, by any renderer, holds this lock: the renderers share the
    // process's map caches and spot numbers. Whoever reads those caches outside a drawing holds it
    // too.
    [[nodiscard]] static std::unique_lock<std::recursive_mutex> UnDisegnoAllaVolta();

    static std::unique_ptr<TDisegnaInfo> CreaDisegnoInfo_PerBitmapAnteprima(int32_t a_viewportWidth,
                                                                             int32_t a_viewportHeight);
    // A preview of the beach, free spots only, with a renderer of its own; a thumbnail when both
    // sizes are above 0. Null on failure.
    static std::unique_ptr<QImage> CreaBitmap(const TSpiaggia* a_spiaggia, int32_t a_viewportWidth,
                                              int32_t a_viewportHeight);

    // The arrows of the last drawing; the renderer gives them up (null when none or taken).
    std::unique_ptr<TSpotDisplacement_Draw_List> SpotDisplacement_DrawList_GetTakeOwnership();

    const TSpiaggia_QuickStat_Class& QuickStats() const { return FQuickStats; }
    const TSlotPositionList* SlotPositionList() const { return FSlotPositionList.get(); }

    // A map in the state of a period, drawn on a bitmap big enough, is drawn in horizontal bands
    // at once, one per thread: -1 never, 0 as the machine allows, N in N bands whatever its size
    // (tests). A renderer draws from one thread.
    static void ImpostaBande(int a_bande);
    static int Bande();
    // The fewest spots a piece cut from a band's rectangles for another thread holds (0: a few
    // dozen; tests cut the small beaches' rectangles too).
    static void ImpostaPostiPerPezzo(int a_posti);
    // Frames drawn in bands, and those that drew some bands twice (a spot reached a band it was
    // not thought to reach).
    int DisegniABande() const { return FDisegniABande; }
    int DisegniABande_Ripresi() const { return FDisegniABande_Ripresi; }
    // Frames whose map caches took the bookings changed in place since the frame before, one by
    // one, rather than being built again from every booking.
    int CacheMappe_InPosto() const { return FCacheMappe_InPosto; }
    // Frames in bands that drew again only the bands some changed spots reach, the rest of the
    // bitmap kept from the frame before (TDisegnaInfo::FBitmapSoloDelRenderer); and the bands the
    // last frame in bands drew.
    int DisegniParziali() const { return FDisegniParziali; }
    // The next drawing in bands draws every band (its bitmap was painted elsewhere meanwhile).
    void RidisegnaTutto() { FRidisegnaTutto = true; }
    // The next drawing in bands that may draw only what changed takes the spots the last such
    // drawing that found any found changed as changed again: the same bands and rectangles drawn
    // with no change of the sources (a reference beside the frame after a peer's merge).
    void RidisegnaGliStessi() { FRidisegnaGliStessi = true; }
    int BandeDelUltimoDisegno() const { return FBandeDelUltimoDisegno; }
    // Of those, the rectangles drawn by the bands that drew again only the rectangles their
    // changed spots reach (0: every band drawn was drawn whole).
    int RettangoliDelUltimoDisegno() const { return FRettangoliDelUltimoDisegno; }
    // The threads those rectangles were drawn on: one for each band that drew rectangles, and one
    // for each other thread that drew pieces cut from them.
    int FiliDeiRettangoliDelUltimoDisegno() const { return FFiliDeiRettangoli; }
    // Milliseconds the last drawing spent bringing the map caches of bookings up to date.
    double MsCacheMappeDelUltimoDisegno() const { return FMsCacheMappe; }
    // The rows [first, end) of its bitmap the last drawing may have changed: those of the bands
    // and rectangles it drew again when it drew only what changed. False when it drew the bitmap
    // whole (or on another device): any row may have changed.
    [[nodiscard]] bool RigheDelUltimoDisegno(std::vector<std::pair<int, int>>& a_righe) const;
    // The rows a_righe ([first, end)) of a_da copied onto a_su, a bitmap of the same size and
    // format that nobody else holds; split among the bands' threads when they are free and the
    // rows many. Nothing is copied for bitmaps of another size or format (false).
    static bool CopiaRighe(const QImage& a_da, QImage& a_su, const std::vector<std::pair<int, int>>& a_righe);
    // a_copia is a copy of a_originale made for the next drawing (detached here). When
    // a_originale is the last drawing's bitmap as that drawing left it, the next drawing on
    // a_copia may draw again only what changed, as on a_originale; true then.
    bool ProseguiSu(const QImage& a_originale, QImage& a_copia);

private:
    // What each spot's drawing asked of its sources, by the spot's place in the drawing order.
    struct TPosto;
    struct TPosti;
    TPosto& Posto(const TCellaNelSettore* a_cella);

    // The fields of one drawing from its sources, before the painter starts; a band's renderer
    // takes what depends on the moment or the shared caches from the drawing's own renderer.
    void Imposta(TDisegnaInfo* a_info, const TPeriodoDiOsservazione* a_periodo, const IDisegnaSpiaggia_StatoCelle* a_stato,
                 const TElencoDi_Prenotazione* ABookingList, const TSpiaggia* a_spiaggia,
                 const IDisegnaSpiaggia_GiorniLiberi* a_statoPO, const TDisegnaSpiaggia* a_principale);
    // Whether a_periodo is a single day or part of one, and that day.
    void ImpostaGiornoOsservato(const TPeriodoDiOsservazione* a_periodo);

    // Bands: the drawing's items in order, each band's renderer on its own thread.
    struct TBande;
    struct TIngressi;
    struct TVoce;
    struct TEsito;
    struct TLavoroBanda;
    bool DisegnoABandePossibile(const QImage& a_bitmap) const;
    // False when the bands' threads are busy with another drawing (nothing drawn then).
    // a_righeFatte: every row of the bitmap is made by the drawing (cleared, or covered opaquely by
    // the background), nothing of what was there before shows.
    bool DisegnaABande(QImage& a_bitmap, bool a_pulisci, bool a_righeFatte);
    // Everything a spot's own drawing asks of the sources, as one number.
    // a_libera, when given: whether the spot is free with none to confirm (as its state says).
    uint64_t ImprontaDelPosto(const TCellaNelSettore* a_cella, bool* a_libera = nullptr) const;
    void DisegnaBanda(const TLavoroBanda& a_lavoro);
    // The spot moves' arrows over a drawing in bands (where it drew alone, when it drew only some
    // rectangles), kept with the frame when it is recorded.
    void DisegnaFrecceSulleBande(QPainter& p);
    void DisegnaRettangoli(QPainter& p, const TLavoroBanda& a_lavoro);
    void DisegnaFondiSettori(QPainter& p);
    // Each sector's background and perimeter as drawn, in the beach's order.
    struct TFondoSettore {
        bool Visibile = false;
        QRectF Fondo, Contorno;
    };
    std::vector<TFondoSettore> FondiSettori() const;
    const std::vector<TFondoSettore>* FFondiSettori = nullptr;
    TIconeArea_Insieme_List_BitmapsCache* Insiemi() const;
    void SalvaPosizione(const TCellaNelSettore* a_cella, const QRectF& R, bool a_libera, bool a_selected);

    // Layers
    void DisegnaSfondo(QPainter& p);
    void DisegnaSabbia(QPainter& p, const QImage& a_tile);
    // The brush of the sand laid at full opacity or not, from its tile.
    const QBrush& PennelloSabbia(const QImage& a_tile, bool a_copia);
    // Whether the background covers every pixel opaquely (false when unsure).
    bool SfondoCopreTutto(const TDisegnaInfo* a_info, const TSpiaggia* a_spiaggia);
    void DisegnaBattigia(QPainter& p);
    void DisegnaGriglia(QPainter& p);
    void DisegnaSettori(QPainter& p);
    void DisegnaCelleDelSettore(QPainter& p, const TSettore* a_settore);
    void DisegnaPezzoPiscina(QPainter& p, const TSettore* a_settore, const TCellaNelSettore* a_cella);
    void DisegnaCella(QPainter& p, const TSettore* a_settore, const TCellaNelSettore* a_cella);
    void DisegnaCellaGeometrica(QPainter& p, const QRectF& R, TStatoOccupazioneCella_Enum a_stato, bool a_selected,
                                const QString& a_testo);
    void DisegnaPasserella(QPainter& p, const QRectF& R0, const TCellaNelSettore* a_cella, const QImage* a_image);
    void DisegnaCellaLibera(QPainter& p, const QRectF& R, const TCellaNelSettore* a_cella,
                            TIconeArea_Insieme_Enum a_codice, TIconeArea_Insieme_TipoEnum a_gruppo,
                            const QImage* a_image, bool a_selected, const QString& a_testo, TPosto* a_posto);
    void DisegnaCellaOccupata(QPainter& p, const QRectF& R, const TCellaNelSettore* a_cella,
                              TIconeArea_Insieme_Enum a_codice, TIconeArea_Insieme_TipoEnum a_gruppo,
                              const QImage* a_image, bool a_selected, const QString& a_testo,
                              const TInfoCella& a_info, TPosto* a_posto);
    void DisegnaDiscoSelezione(QPainter& p, const QRectF& R, bool a_libera);
    void DisegnaAnello(QPainter& p, const QRectF& R);
    // Carpets are drawn thousands of times in a few sizes: each size is painted once.
    void DisegnaTappeto(QPainter& p, const QRectF& a_rect, uint32_t a_colore);
    void DisegnaTesto(QPainter& p, const QRectF& R, const QString& a_testo, const TColoriCellaInsieme* a_colori,
                      TPosto* a_posto = nullptr);
    // One spot-move arrow as drawn, with the device pixels it may reach.
    struct TFreccia;
    // Of the bookings in progress on the observed day (and neither cancelled nor ended), in the
    // list's order, the moves from or to that day: what the arrows are drawn from.
    struct TMosseDelGiorno;
    std::vector<TMosseDelGiorno> MosseDelGiorno(const std::vector<const TPrenotazione*>& a_conMosse) const;
    // The arrows of the observed day between the spots of a_posizioni, in drawing order.
    std::vector<TFreccia> Frecce(const TSlotPositionList& a_posizioni, double a_scala,
                                 const std::vector<TMosseDelGiorno>& a_mosse) const;
    // The bookings the drawing's arrows come from, as drawn (the list, or the copy read of it): the
    // list (never read through: it stands for its identity), its version and count.
    const TElencoDi_Prenotazione* ListaDelleFrecce() const;
    uint64_t VersioneDelleFrecce() const;
    int ContoDelleFrecce() const;
    // Every booking of the list on show that has moves, in the list's order (one look into each).
    std::vector<const TPrenotazione*> TuttiConMosse() const;
    // The same, kept by the list's version: after a change of a few bookings in place only those
    // are looked into (through the booking caches, in step with the list).
    const std::vector<const TPrenotazione*>& ConMosseTenute();
    // The same, kept while the bookings list's version, the day, the selected move, the quality,
    // the scale and the spots' places stay (a walk over every booking otherwise, each frame).
    struct TFrecceTenute;
    std::unique_ptr<TFrecceTenute> FFrecceTenute;
    // The bands' threads this drawing holds (0: none), which may also look for the day's arrows.
    int FBandeInMano = 0;
    const std::vector<TFreccia>& FrecceDelGiorno(const TSlotPositionList& a_posizioni, double a_scala);
    // Every arrow is listed; with a_soloQui (device rectangles that do not overlap) only those
    // pixels are painted, each as a drawing of every arrow would paint it. a_trovate: the arrows
    // already found between the same places. The arrows drawn.
    std::vector<TFreccia> DisegnaArrowsSpostamenti(QPainter& p, const std::vector<QRect>* a_soloQui = nullptr,
                                                   const std::vector<TFreccia>* a_trovate = nullptr);

    // Marks
    void DisegnaBarraGiorni(QPainter& p, const QRectF& R, const QRectF& R0, const QString& a_cellaId, TPosto& a_posto);
    void DisegnaDaPagare(QPainter& p, const QRectF& R, const QString& a_cellaId);
    void DisegnaSimboli(QPainter& p, const QRectF& R, const QString& a_cellaId, const TInfoCella& a_info);
    void DisegnaGGLiberi(QPainter& p, const QRectF& R, const QString& a_cellaId, TPosto* a_posto = nullptr);
    void DisegnaPermanenza(QPainter& p, const QRectF& R, int32_t a_maxGG, TPosto* a_posto = nullptr);
    TSpotBookingStateEnum StatoNelBooking(const QString& a_cellaId, TDisegnaSpiaggia_SpotBookingInfo* a_info) const;
    // The booking of a spot on the observed single day: from the map caches when the drawing was
    // given its bookings, else from the occupancy.
    bool TrovaBookingInfo(const QString& a_cellaId, TDisegnaSpiaggia_SpotBookingInfo& a_info) const;
    // What the map caches did: kept as they were, took the changed bookings in place (the spots
    // whose items were made again into a_celle, when given), or were built again.
    enum class TCacheMappeFatte : uint8_t { Tenute, InPosto, Rifatte };
    TCacheMappeFatte PreparaCacheMappe(const TElencoDi_Prenotazione* ABookingList, QStringList* a_celle = nullptr);

    QString ScegliTesto(const TCellaNelSettore* a_cella, bool a_libera) const;

    // Geometry
    double M(double a_metri) const;
    double Allinea(double a_valore) const;
    QPointF Allinea(const QPointF& a_punto) const;
    QRectF Allinea(const QRectF& a_rect) const;
    QRectF RettangoloCella(const TCellaNelSettore* a_cella, double a_dx = 0, double a_dy = 0, double a_dw = 0,
                           double a_dh = 0) const;
    QRectF RettangoloSettore(const TSettore* a_settore) const;
    // The sector's perimeter as drawn (its rectangle and the pen's metre).
    QRectF ContornoSettore(const TSettore* a_settore) const;

    std::unique_ptr<TDisegnoCache> FCache;
    std::unique_ptr<TColoriCelle> FColoriCelle;
    int32_t FColori_Quale = 0;
    bool FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione = false;
    TDateTime FPeriodoDiOsservazioneDellaSpiaggia_GiornoOPorzione_Data = 0;
    QPainter* FCanvas = nullptr;
    double FCanvasLarghezza = 0;  // logical pixels
    double FCanvasAltezza = 0;
    const TConvertitore_Metri_Pixels_Nuovo* FConvertitoreMP = nullptr;
    TDisegnaInfo* FDisegnoInfo = nullptr;
    const TPeriodoDiOsservazione* FPeriodoDiOsservazione = nullptr;
    const IDisegnaSpiaggia_StatoCelle* FStatoOccupazioneCelle = nullptr;
    const TSpiaggia* FSpiaggia = nullptr;
    bool FDisegnaFlag_Segnalato = false;
    const QImage* FFlagSegnalato_Bitmap_Weak = nullptr;
    bool FPuoiDisegnareFlagSegnalato = false;
    bool FUse_Dict_SpotId_Int = false;
    const QImage* FFlag_NonPagato_Bitmap_Weak = nullptr;
    bool FPuoiDisegnareFlag_NonPagato = false;
    int32_t FFlag_NonPagato_Bitmap_OffsetY = 20;
    bool FDeviDisegnareMaxGGLiberiSopraLaCella = false;
    const QHash<QString, int32_t>* FDisegnaTesto_GGLiberi_SuCella_Dict_Weak = nullptr;
    const QHash<QString, int32_t>* FDisegnaTesto_GGOccupati_SuCella_Dict_Weak = nullptr;
    bool FDrawSymbol_IsBooking = false;
    bool FSimboloArrivi_Disegna = false;
    bool FSimboloArrivi_PuoiDisegnare = false;
    bool FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG = false;
    std::unique_ptr<TArrivalsAndDeparturesImagesCache> FArrivalsAndDeparturesImagesCache;
    bool FDisegnaPartenza = false;
    float FCella_Occupata_NonSelezionata_Opacity = 0.3f;
    bool FAltaQualita = false;
    bool FSpiaggia_DrawBitmap_HighSpeed = true;
    const IDisegnaSpiaggia_GiorniLiberi* FStatoPO_Weak = nullptr;
    bool FUsa_StatoPO = false;
    bool FDisegnaStagionali = false;
    bool FAumentaDimensioneBitmapCelle = false;
    bool FSpostaNumeroCellaPiuInAlto = false;
    TSpiaggia_QuickStat_Class FQuickStats;
    int32_t FSpotHighlights_Offset = 10;
    bool FDraw_SpotDisplacements = false;
    TDateTime FDraw_SpotDisplacements_ObservedDate = 0;
    bool FSaveSlotPosition = false;
    std::unique_ptr<TSlotPositionList> FSlotPositionList;
    const TElencoDi_Prenotazione* FBookingList_Weak = nullptr;
    int32_t FCurrentSector_FPosizioneTestoNellaCella = 0;
    QString FSpotDisplacement_Selected_BookingId;
    int32_t FSpotDisplacement_Selected_DispNum = 0;
    std::unique_ptr<TSpotDisplacement_Draw_List> FSpotDisplacement_DrawList;
    TDateTime FToday_DateOf = 0;
    QBrush FBackgroundBrush_Image;
    qint64 FBackgroundBrush_ImageKey = 0;
    bool FBackgroundBrush_Copia = false;
    QBrush FSpotSymbolBackgroundBrush;
    std::unique_ptr<TDrawShadowSpotBitmapHelper> FDrawShadowSpotBitmapHelper;
    // The map caches hold this drawing's bookings of the observed day.
    bool FBookingInfo_DaCache = false;
    // Half-day drawings: the bookings by spot of the observed half, for spots that hold two
    // bookings on the day (one each half).
    std::unique_ptr<TCache_SpotId_BookingInfo> FBookingInfo_MezzaGiornata;
    // What the map caches of bookings were last made from: a frame of the same bookings, day and
    // half day makes them no more (sorting and grouping every booking costs a frame's time).
    struct TChiaveCacheMappe {
        const TElencoDi_Prenotazione* Lista = nullptr;
        uint64_t Versione = 0;
        TDateTime Giorno = 0;
        bool MezzaGiornata = false;
        bool Mattina = false;
        const TSpiaggia* Spiaggia = nullptr;
        uint64_t GenerazioneCache = 0;
        bool operator==(const TChiaveCacheMappe&) const = default;
    };
    TChiaveCacheMappe FChiaveCacheMappe;
    // The map caches of the last key take the bookings changed in place since (a_chiave: the new
    // key, completed); false when they must be built again.
    bool AggiornaCacheMappe_InPosto(TChiaveCacheMappe& a_chiave, bool a_mattina, bool a_pomeriggio,
                                    QStringList* a_celle = nullptr);
    // More changed bookings between two frames than this and than the list's count over
    // kParteCambiInPosto are built again whole.
    static constexpr qsizetype kMassimoCambiInPosto = 64;
    static constexpr qsizetype kParteCambiInPosto = 8;
    int FCacheMappe_InPosto = 0;
    // The list's version the map caches last went on from booking by booking to the one of
    // FChiaveCacheMappe, the list checked to have changed in those bookings alone (0: built whole).
    uint64_t FCacheMappe_InPostoDa = 0;
    QHash<quint64, QImage> FTappeti;
    std::unique_ptr<TPosti> FPosti;
    // A band's renderer reads the icons and booking caches of the drawing's own renderer; a spot
    // is counted by the band it starts in.
    const TDisegnaSpiaggia* FPrincipale = nullptr;
    bool FConta = true;
    TEsito* FEsito = nullptr;
    std::unique_ptr<TBande> FBande;
    int FDisegniABande = 0, FDisegniABande_Ripresi = 0;
    int FDisegniParziali = 0, FBandeDelUltimoDisegno = 0, FRettangoliDelUltimoDisegno = 0, FFiliDeiRettangoli = 0;
    int FDisegniInteri = 0;  // drawings made at once, not in bands
    double FMsCacheMappe = 0;
    bool FRidisegnaTutto = false;
    bool FRidisegnaGliStessi = false;
    // The last drawing drew on its bitmap only the bands' rectangles of what changed.
    bool FUltimoParziale = false;
    // The thread of the last drawing: laid-out texts and fonts belong to the thread that made them.
    std::thread::id FFilo;
    void SuQuestoFilo();
    // The bitmap of the last drawing as it left it.
    qint64 FChiaveDopoIlDisegno = 0;
    // The numbers of this drawing's sources (0: asked anew for every spot).
    uint64_t FGenerazioneStato = 0;
    uint64_t FGenerazioneGiorni = 0;
    // The copy LeggiPerIlDisegno reads and DisegnaIlLetto draws (FDalLetto: this drawing draws it).
    struct TLetto;
    std::unique_ptr<TLetto> FLetto;
    bool FDalLetto = false;
    // a_spiaggiaViva: a_spiaggia may be walked (else the copy's own spots stand for it).
    void Leggi(bool a_frecce, const TPeriodoDiOsservazione* a_periodo, const IDisegnaSpiaggia_StatoCelle* a_stato,
               const TElencoDi_Prenotazione* ABookingList, const TSpiaggia* a_spiaggia,
               const IDisegnaSpiaggia_GiorniLiberi* a_statoPO, uint64_t a_chi, bool a_tieni, bool a_spiaggiaViva);
    // While a reading runs: the beach's spot ids, in its order, for the map caches (null: the
    // beach's own).
    const QStringList* FIdsDellaSpiaggia = nullptr;
};

// The process-wide renderer of the beach views, created on the first call.
TDisegnaSpiaggia* GetBeachDrawer();
class TFiloDiLavoro;
// The thread the process-wide renderer draws on (its fonts and laid-out texts are that thread's):
// the beach window's frames, while the window waits or in the background, and its prints.
TFiloDiLavoro& GetBeachDrawerThread();
