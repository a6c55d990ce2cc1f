#pragma once
// The tiles of the project's resources (and, in front of them, the packages of one beach with
// the special tiles) that the operator taps to choose something; the tap reaches the owner as the
// tile's model id 40 ms later, a second tap meanwhile is dropped. The owner puts prices on the
// tiles and marks the default package of the selected spot. Which tiles: TWrapList_Risorse_Elementi.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/IView_Unit.h"
#include "Modelli/Scheda/WrapList_Risorse_Elementi_Unit.h"
#include "Foundation/Restaurant_ScrollableItems_Definition_Unit.h"

class QLabel;
class QTimer;
class TCalvexa_Risorsa_WrapList_Item_ViewModel;
class TCalvexa_Risorsa_WrapList_Item_ViewModel_List;
class TFrame_Restaurant_VList;
class TObject;

// One tile: a white card with a coloured frame and the picture, the upper-case caption under it,
// a price at the card's bottom right and a "default" mark at its top left.
class TFrame_Restaurant_VList_Item_OpenTicket : public QWidget, public IScrollableItem_ItemView, public IPrimaDiChiamareFree {
public:
    static constexpr int kLarghezza = 124;
    static constexpr int kAltezza = 94;

    explicit TFrame_Restaurant_VList_Item_OpenTicket(QWidget* a_owner = nullptr);
    ~TFrame_Restaurant_VList_Item_OpenTicket() override;

    void MessageFromScrollBox(TListItemMessageEnum a_msg) override;
    void SetViewModelObj(TObject* a_vm) override;
    int32_t GetViewModelId() override { return FViewModelId; }
    void SetViewModel(TCalvexa_Risorsa_WrapList_Item_ViewModel* a_vm);
    void ImpostaPrezzo(Currency a_prezzo, const QString& a_spiegazione);
    void PulisciPrezzo();
    void ImpostaPacchettoPredefinitoPerPostoSelezionato(bool a_predefinito);
    void TimerMouseDownTimer();
    void PrimaDiChiamareFree() override;

    const QString& ModelId() const { return FModelId; }
    bool IsPacchetto() const { return FIsPacchetto; }
    const QString& TestoPrezzo() const { return FTestoPrezzo; }
    bool IsPacchettoPredefinito() const { return FIsPacchettoPredefinitoPerPostoSelezionato; }
    const QString& Caption() const { return FCaption; }
    uint32_t ColoreCard() const { return FColoreCard; }

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    void ApplicaAspettoNormale();

    QTimer* TimerMouseDown;
    int32_t FViewModelId = 0;
    QString FModelId;
    bool FIsPacchetto = false;
    TListItemMessageEnum FLastMsgFromSB = TListItemMessageEnum::lim_None;
    uint32_t FTitleBackFillColor = 0xFF5BE6FC;
    uint32_t FColoreCard = 0xFFFFFFFF;
    bool FIsPacchettoPredefinitoPerPostoSelezionato = false;
    QString FCaption;
    QString FTestoPrezzo;
    QImage FImmagine;
    QImage FMarca;
    int FMargineInferiore = 20;
};

class TFrame_WrapList_Risorse : public QWidget, public IPrimaDiChiamareFree {
public:
    using TOnItemClickProc = std::function<void(const QString& a_modelId)>;

    explicit TFrame_WrapList_Risorse(QWidget* AOwner = nullptr);
    ~TFrame_WrapList_Risorse() override;

    TOnItemClickProc FOnItemClickProc;

    void SetIncludiPacchetti(bool a_includi, const QString& a_beachId, bool a_mostraPacchettoNull);
    void SetIncludiAggiungiPostoSpiaggia() { FOpzioni.IncludiPostoSpiaggia = true; }
    void Prepare();
    void Clear();
    void SetTitleVisible(bool a_visible);
    void AggiornaTesto_CellaId_PerInserimentoRisorse(const QString& a_testo);
    void ImpostaPrezzoRisorsa(const QString& a_modelId, Currency a_prezzo, const QString& a_spiegazione);
    void PulisciPrezzoRisorsa(const QString& a_modelId);
    void ImpostaPacchettoPredefinitoPerPostoSelezionato(const QString& a_pacchettoId);
    void PrimaDiChiamareFree() override;

    // A tap on the tile of that view model (the wrap list calls it; public for tests).
    void ConsegnaTap(int32_t a_viewModelId);

    int32_t PacketViewItemsCount() const { return FPacketViewItemsCount; }
    TFrame_Restaurant_VList* View_WrapList() const { return FView_WrapList; }
    TCalvexa_Risorsa_WrapList_Item_ViewModel_List* ViewModelList() const { return FWrapList_Risorse_VMList.get(); }
    // The tile showing that model id in the current fill, or null.
    TFrame_Restaurant_VList_Item_OpenTicket* Tile(const QString& a_modelId) const;
    QWidget* rTitle = nullptr;
    QLabel* txtTitle = nullptr;

private:
    void Libera(bool a_lasciaParent);

    bool FDoOnItemClickProc_TimerExecuting = false;
    TFrame_Restaurant_VList* FView_WrapList = nullptr;
    std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel_List> FWrapList_Risorse_VMList;
    TWrapList_Risorse_Opzioni FOpzioni;
    int32_t FPacketViewItemsCount = 0;
    bool FLiberato = false;
};
