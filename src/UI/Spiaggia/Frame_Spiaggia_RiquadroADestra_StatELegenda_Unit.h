#pragma once
// The right box beside the map when no spot is selected: free and busy spots of each kind with a
// donut pie each, the chairs and deckchairs on a server, and below them the legend of the map's
// symbols or, for one kind, a bar per price-list row. Main thread only.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TFrameTwoOptionButtons;
class TFrame_Beach_RightSide_Stat_BarList;
class TSpiaggia_QuickStat_Class;
struct TRisorseOccupateCount_Stat;

// One donut pie of a percentage: green when empty, a slice from twelve o'clock, orange when full.
class TFramePie0100 : public QWidget {
public:
    explicit TFramePie0100(QWidget* a_parent = nullptr);
    void Pie_Update(float a_perc_0_100);
    float LastUpdatePerc0100() const { return FLastUpdatePerc0100; }
    bool TextVisible() const { return FTextVisible; }
    void SetTextVisible(bool a_value);
    void SetPrimoColoreVerde(uint32_t a_argb) { FVerdeBasso = a_argb; }
    // What is drawn: 0 the green disc alone, 1 green with the slice, 2 the orange disc.
    int32_t Stato() const { return FStato; }
    // The slice's span in degrees (3.65 a point).
    double AngoloFetta() const { return FAngolo; }
    QString Testo() const { return FTesto; }

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    QRectF Quadrato() const;
    float FLastUpdatePerc0100 = 0;
    bool FTextVisible = false;
    int32_t FStato = 0;
    double FAngolo = 0;
    QString FTesto;
    uint32_t FVerdeBasso = 0xFF00BE90;
};

// The counts: the umbrella tile with its free and busy values, the tent, sun-bed and cabin tiles,
// and on a server the chairs and deckchairs.
class TFrame_Stat_Conteggi_BarraDestra : public QWidget {
public:
    explicit TFrame_Stat_Conteggi_BarraDestra(QWidget* a_parent = nullptr);
    ~TFrame_Stat_Conteggi_BarraDestra() override;
    void Aggiorna(const TSpiaggia_QuickStat_Class* a_stat, const TRisorseOccupateCount_Stat& AResourceStat);
    void Clear();
    // True exactly when the bookings live on a server.
    bool CanShowSection_ResourceCount() const;
    int32_t GetDesiredHeight() const { return CanShowSection_ResourceCount() ? 500 : 335; }
    std::function<void(TIconeArea_Insieme_TipoEnum)> OnSpotEntityKindClickProc;
    // Where the data live (default: the configured data location); tests set it.
    std::function<bool()> FDatiSuServer;
    // The quantity of a resource of the project (default: the loaded project's; 0 when none).
    std::function<int32_t(const QString& a_risorsaId)> FQuantitaRisorsa;
    bool MouseHover_IsEnabled = true;

    TFramePie0100* Pie(int32_t a_indice) const { return FPies[a_indice]; }  // 0 umbrellas .. 3 cabins
    QWidget* Tile(int32_t a_indice) const { return FTiles[a_indice]; }
    QLabel* txtLiberi_Valore = nullptr;
    QLabel* txtOccupati_Valore = nullptr;
    QLabel* txtTendeLibereValore = nullptr;
    QLabel* txtTendeOccupateValore = nullptr;
    QLabel* txtLettiniLiberiValore = nullptr;
    QLabel* txtLettiniOccupatiValore = nullptr;
    QLabel* txtCabineLibereValore = nullptr;
    QLabel* txtCabineOccupateValore = nullptr;
    QLabel* txtSedieLibereValore = nullptr;
    QLabel* txtSedieOccupateValore = nullptr;
    QLabel* txtSdraioLibereValore = nullptr;
    QLabel* txtSdraioOccupateValore = nullptr;
    QWidget* lyResourceCount = nullptr;
    // A tile's report, 60 ms later; a second within that time is dropped.
    void DoOnSpotEntityKindClick_Timer(TIconeArea_Insieme_TipoEnum a_kind);

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    TIconeArea_Insieme_TipoEnum FKinds[5];
    TFramePie0100* FPies[4] = {};
    QWidget* FTiles[4] = {};
    QWidget* FHover = nullptr;
    bool FOnSpotEntityKindClick_TimerExecuting = false;
};

class TFrame_Spiaggia_RiquadroADestra_StatELegenda : public QWidget {
public:
    enum class TStatPageId : uint8_t { spid_Legenda, spid_PostiPerFilaListino, spid_PostiPerColore };
    explicit TFrame_Spiaggia_RiquadroADestra_StatELegenda(QWidget* a_parent = nullptr);
    ~TFrame_Spiaggia_RiquadroADestra_StatELegenda() override;
    void Aggiorna(const TSpiaggia_QuickStat_Class* a_stat, const TRisorseOccupateCount_Stat& AResourceStat);
    void Clear();
    // The option buttons' report: the legend or the rows page.
    void OnOptionButtonsClickProc(int32_t a_n);
    // A kind touched in the counts.
    void OnSpotEntityKindClickProc(TIconeArea_Insieme_TipoEnum a_kind);

    TStatPageId Pagina() const { return FStatPageId; }
    TIconeArea_Insieme_TipoEnum KindSelezionato() const { return FSelectedSpotEntityKind; }
    TFrame_Stat_Conteggi_BarraDestra* Conteggi() const { return FView_Count; }
    TFrame_Beach_RightSide_Stat_BarList* BarList() const { return FView_Stat_BarList; }
    TFrameTwoOptionButtons* OptionButtons() const { return FViewOptionButtons; }
    QWidget* Legenda() const { return rLegenda; }
    int32_t SelectPageInfoButtonNumber() const { return FSelectPageInfoButtonNumber; }
    int32_t SelectPagePriceRowButtonNumber() const { return FSelectPagePriceRowButtonNumber; }
    bool IgnoreUpdatesFromDrawing() const { return FIgnoreUpdatesFromDrawing; }

private:
    void SelezionaPagina(TStatPageId a_page);
    void Pagine_Altezze();
    void BarList_Ricostruisci();
    void Ombre_Aggiorna();

    QScrollArea* vsb = nullptr;
    QWidget* lyVSBTop = nullptr;
    QWidget* ly_count = nullptr;
    QWidget* lyVSBContentSectionOptionButton = nullptr;
    QWidget* lyPages = nullptr;
    QWidget* rLegenda = nullptr;
    QWidget* img_shadow_top = nullptr;
    QWidget* img_shadow_bottom = nullptr;
    TFrame_Stat_Conteggi_BarraDestra* FView_Count = nullptr;
    TFrame_Beach_RightSide_Stat_BarList* FView_Stat_BarList = nullptr;
    bool FView_Stat_BarList_NeedUpdate = false;
    TStatPageId FStatPageId = TStatPageId::spid_Legenda;
    std::unique_ptr<TSpiaggia_QuickStat_Class> FStatCopy;
    TIconeArea_Insieme_TipoEnum FSelectedSpotEntityKind = TIconeArea_Insieme_TipoEnum::iait_Ombrellone;
    bool FIgnoreUpdatesFromDrawing = false;
    TFrameTwoOptionButtons* FViewOptionButtons = nullptr;
    int32_t FSelectPageInfoButtonNumber = 0;
    int32_t FSelectPagePriceRowButtonNumber = 0;
};
