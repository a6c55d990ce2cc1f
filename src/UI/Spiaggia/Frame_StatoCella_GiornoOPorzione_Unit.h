#pragma once
// The state of one selected spot over the observed day, half day or period, shown in the right
// box beside the map: a header (spot number, kind, sector colour or spot picture) and two pages,
// "Stato" (a day-squares calendar of the spot) and "Ospiti" (its bookings: whole-day ones as the
// bookings-of-one-spot list, half-day ones as cards with "Dettagli", "Ingresso" and "Elimina", a
// free row with an add button when nothing holds the spot). Every command leaves as a booking
// request message that the beach status window carries out. Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/IView_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class TFrameTwoOptionButtons;
class TFrame_ListView_UnPosto_PiuPO;
class TKitRettangoloArrotondato;
class TMainView_PulsanteGrandeController;
class TPrenotazione;
class TSpiaggia;
class TStatoPO_UnaCella_PiuGiorni;

// One booking that holds only the morning or only the afternoon, with its three commands.
class TFrame_StatoCella_GiornoOPorzione_Elemento_PO : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_StatoCella_GiornoOPorzione_Elemento_PO(QWidget* a_owner = nullptr);
    ~TFrame_StatoCella_GiornoOPorzione_Elemento_PO() override;
    void PrimaDiChiamareFree() override;
    // The card keeps a copy of the booking: its commands read its id and state again when tapped.
    void Aggiorna(int32_t a_indexBase1, int32_t a_count, const TPrenotazione* a_po, TSpiaggia* a_topologiaSpiaggia,
                  const QString& a_cellaId, TDateTime a_data, TSingoloGiorno_Porzione_Enum a_porzione);

    // The commands' handlers (the controllers call them; tests too).
    void Cmd_ApriScheda();
    void Cmd_Ingresso();
    void Cmd_Elimina();

    QLabel* txtDescrizione = nullptr;
    QLabel* lblOspiteValore = nullptr;
    QLabel* lblOspiteNumeroValore = nullptr;
    QLabel* lblDataValore = nullptr;
    QLabel* lblPermanenzaValore = nullptr;
    TKitRettangoloArrotondato* rApriSchedaPO = nullptr;
    TKitRettangoloArrotondato* rIngresso = nullptr;
    TKitRettangoloArrotondato* rEliminaPrenotazione = nullptr;
    QLabel* txtCmdApriScheda = nullptr;
    QLabel* txtCmdIngresso = nullptr;
    QLabel* txtCmdElimina = nullptr;

    int32_t IndexBase1() const { return FIndexBase1; }
    int32_t GroupCount() const { return FCount; }
    const TPrenotazione* PO() const { return FPO.get(); }
    TSingoloGiorno_Porzione_Enum Porzione() const { return FPorzione; }

private:
    void Invia(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione);

    int32_t FIndexBase1 = 0;
    int32_t FCount = 0;
    std::unique_ptr<TPrenotazione> FPO;
    TSpiaggia* FTopologiaSpiaggia = nullptr;
    QString FCellaId;
    TDateTime FData = 0;
    TSingoloGiorno_Porzione_Enum FPorzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    std::unique_ptr<TMainView_PulsanteGrandeController> FBtnCtrl_Cliente;
    std::unique_ptr<TMainView_PulsanteGrandeController> FBtnCtrl_Persone;
    std::unique_ptr<TMainView_PulsanteGrandeController> FBtnCtrl_Convenzione;
    // A tap waiting for its 40 ms runs once, however many follow.
    bool FIngresso_InCorso = false;
    bool FElimina_InCorso = false;
};

// The row of a spot with no booking, with its add button.
class TFrame_StatoCella_GiornoOPorzione_Libero : public QWidget {
public:
    explicit TFrame_StatoCella_GiornoOPorzione_Libero(QWidget* a_owner = nullptr);
    void ImpostaData(const QString& a_cellaId, TDateTime a_data, int32_t a_numeroDiGG, TSingoloGiorno_Porzione_Enum a_porzione);
    void sbtnAggiungiClick();
    void ImpostaTesto(const QString& a_testo);

    QWidget* Rectangle1 = nullptr;
    QLabel* imgLibero = nullptr;
    QLabel* txtLibero = nullptr;
    QToolButton* sbtnAggiungi = nullptr;
    QString TestoLibero() const { return FTestoLibero; }
    TDateTime Data() const { return FData; }

private:
    QString FTestoLibero;
    QString FCellaId;
    TDateTime FData = 0;
    TSingoloGiorno_Porzione_Enum FPorzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    bool FAggiungi_InCorso = false;
};

// The "Ospiti" page: the whole-day bookings list, the half-day cards or the free row.
class TFrame_StatoCella_GiornoOPorzione_ElencoElementi : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_StatoCella_GiornoOPorzione_ElencoElementi(QWidget* a_owner = nullptr);
    ~TFrame_StatoCella_GiornoOPorzione_ElencoElementi() override;
    void PrimaDiChiamareFree() override;
    void Clear();
    void Aggiorna(const TStatoPO_UnaCella_PiuGiorni* a_statoCella, TSpiaggia* a_topologiaSpiaggia);

    int32_t SubViews_Count() const { return FSubViews_Count; }
    int32_t SubViews_PosY() const { return FSubViews_PosY; }
    QWidget* SubView(int32_t a_i) const { return FSubViewsList[size_t(a_i)].get(); }
    QScrollArea* vsbCentrale = nullptr;

private:
    void Aggiungi(std::unique_ptr<QWidget> a_view, int a_altezza);
    void RimuoviElementi();

    const TStatoPO_UnaCella_PiuGiorni* FStatoUnaCella = nullptr;
    std::vector<std::unique_ptr<QWidget>> FSubViewsList;
    int32_t FSubViews_Count = 0;
    int32_t FSubViews_PosY = 0;
    QWidget* FContenuto = nullptr;
    QVBoxLayout* FLayout = nullptr;
};

class TFrame_StatoCella_GiornoOPorzione : public QWidget, public IPrimaDiChiamareFree {
public:
    enum class TPageId : uint8_t { pidCalendar, pidGuests };

    explicit TFrame_StatoCella_GiornoOPorzione(QWidget* a_owner = nullptr);
    ~TFrame_StatoCella_GiornoOPorzione() override;
    void PrimaDiChiamareFree() override;
    void ImpostaBordiArrotondati(bool a_usaBordiArrotondati);
    void Clear();
    void Aggiorna(const TStatoPO_UnaCella_PiuGiorni* a_statoCella, TSpiaggia* a_topologiaSpiaggia);
    void sbtnChiudiClick();
    // The option bar's report (button number from 1).
    void OptionButtonsClick(int32_t a_buttonNumber);

    bool PulsanteChiudiVisibile() const { return FPulsanteChiudiVisibile; }
    void SetPulsanteChiudiVisibile(bool a_value) { FPulsanteChiudiVisibile = a_value; }
    std::function<void()> OnPulsanteChiudiPremuto;

    TPageId CurrentPageId() const { return FCurrentPageId; }
    TFrame_StatoCella_GiornoOPorzione_ElencoElementi* ViewStatoGiorno() const { return FViewStatoGiorno; }
    TFrameTwoOptionButtons* OptionButtons() const { return FViewOptionButtons; }
    int32_t ShowStatusPageButtonNumber() const { return FShowStatusPageButtonNumber; }
    int32_t ShowGuestsPageButtonNumber() const { return FShowGuestsPageButtonNumber; }
    bool BordiArrotondati() const { return FBordiArrotondati; }

    QWidget* rectangleSuperiore = nullptr;
    QLabel* ImageSpot = nullptr;
    TKitRettangoloArrotondato* rectangleSezioneColore = nullptr;
    QLabel* txtCellaNumero = nullptr;
    QWidget* lySpotRowAndSectorCenter = nullptr;
    QLabel* txtDetails1 = nullptr;
    QLabel* txtDetails2 = nullptr;
    QToolButton* sbtnChiudi = nullptr;
    QStackedWidget* TabControl1 = nullptr;
    QWidget* tiStato = nullptr;
    QWidget* tiCelle = nullptr;
    QScrollArea* vsbImgQuadratini = nullptr;
    QLabel* imgQuadratini = nullptr;
    QLabel* txtApriCalendario = nullptr;
    QWidget* rectangleInferiore = nullptr;

private:
    void SelezionaPagina(TPageId a_page);
    void Intestazione(const TStatoPO_UnaCella_PiuGiorni* a_stato);
    void Quadratini(const TStatoPO_UnaCella_PiuGiorni* a_stato);
    void Stili_Aggiorna();

    bool FPulsanteChiudiVisibile = false;
    TFrame_StatoCella_GiornoOPorzione_ElencoElementi* FViewStatoGiorno = nullptr;
    TPageId FCurrentPageId = TPageId::pidGuests;
    TFrameTwoOptionButtons* FViewOptionButtons = nullptr;
    int32_t FShowStatusPageButtonNumber = 0;
    int32_t FShowGuestsPageButtonNumber = 0;
    bool FBordiArrotondati = true;
};
