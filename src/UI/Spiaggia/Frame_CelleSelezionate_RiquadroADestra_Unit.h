#pragma once
// The box at the right of the beach map: with no spot selected the statistics and legend, with
// one spot that spot's state for the observed day, with several their common state and list.
// Its updates raise "Not UI Thread." off the main thread.

#include <QWidget>
#include <cstdint>
#include <functional>

class TFrame_Spiaggia_RiquadroADestra_StatELegenda;
class TFrame_StatoCella_PiuCelleSelezionate;
class TInformazioniTopologia_PiuCelle;
class TSpiaggia;
class TSpiaggia_QuickStat_Class;
class TStatoPO_PiuCelle_UnGiorno;
class TStatoPO_UnaCella_PiuGiorni;
struct TRisorseOccupateCount_Stat;

enum class TView_CelleSelezionate_RiquadroADestra_Pagina_Enum : uint8_t {
    View_CelleSelezionate_RiquadroADestra_Pagina_Vuota = 0,
    View_CelleSelezionate_RiquadroADestra_Pagina_UnaCella_UnGiorno,
    View_CelleSelezionate_RiquadroADestra_Pagina_PiuCelle_UnGiorno,
};

class TFrame_CelleSelezionate_RiquadroADestra : public QWidget {
public:
    using TPagina = TView_CelleSelezionate_RiquadroADestra_Pagina_Enum;

    // The one-spot page lives in its own unit: the window gives how to make it (a child of the
    // box) and how to show one spot's state of its beach with the close button flag on it.
    struct TVistaUnaCella {
        std::function<QWidget*(QWidget* a_parent)> Crea;
        std::function<void(QWidget* a_vista, bool a_pulsanteChiudiVisibile, const TStatoPO_UnaCella_PiuGiorni& a_stato,
                           TSpiaggia* a_spiaggia)>
            Aggiorna;
    };

    explicit TFrame_CelleSelezionate_RiquadroADestra(QWidget* a_parent = nullptr);
    ~TFrame_CelleSelezionate_RiquadroADestra() override;
    // The page for the number of selected spots, updated with them.
    void Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_Topologia,
                  const TStatoPO_PiuCelle_UnGiorno* a_celleSelezionate_StatoPO);
    // The statistics of the last drawing, for the statistics box.
    void AggiornaStats(const TSpiaggia_QuickStat_Class* a_stat, const TRisorseOccupateCount_Stat& AResourceStat);

    TPagina PaginaQuale() const { return FPaginaQuale; }
    bool PulsanteChiudiVisibile() const { return FPulsanteChiudiVisibile; }
    void SetPulsanteChiudiVisibile(bool a_value) { FPulsanteChiudiVisibile = a_value; }
    void SetVistaUnaCella(TVistaUnaCella a_vista) { FVistaUnaCella = std::move(a_vista); }

    TFrame_Spiaggia_RiquadroADestra_StatELegenda* StatELegenda() const { return FView_StatELegenda; }
    QWidget* VistaUnaCella() const { return FView_UnaCella_UnGiorno; }
    TFrame_StatoCella_PiuCelleSelezionate* VistaPiuCelle() const { return FView_PiuCelle_UnGiorno; }

private:
    void MostraPagina(TPagina a_pagina);
    QWidget* VistaDellaPagina(TPagina a_pagina) const;
    void StatELegenda_Nascondi();

    TPagina FPaginaQuale = TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_Vuota;
    TFrame_Spiaggia_RiquadroADestra_StatELegenda* FView_StatELegenda = nullptr;
    QWidget* FView_UnaCella_UnGiorno = nullptr;
    TFrame_StatoCella_PiuCelleSelezionate* FView_PiuCelle_UnGiorno = nullptr;
    bool FPulsanteChiudiVisibile = false;
    TVistaUnaCella FVistaUnaCella;
};
