#pragma once
// The home screen in its phone layout: the connection-status line, the big "Spiaggia" button and
// four tab pages of command tiles. It never runs a command: the big button sends the big-button
// message and a tile sends TMessageFromMainMenu, both handled by the main window. A tile whose
// command has no view in this build is drawn disabled and sends nothing.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Foundation/Restaurant_ScrollableItems_Definition_Unit.h"

class QLabel;
class QTabWidget;
class TCalvexa_Risorsa_WrapList_Item_ViewModel;
class TCalvexa_Risorsa_WrapList_Item_ViewModel_List;
class TFrame_Restaurant_VList;
class TKitImmagine;
class TKitRettangolo;
class TKitRettangoloArrotondato;
class TMainView_PulsanteGrandeController;
class TFrame_Client_ConnectionStatus;
class TDbConnectionStatus;

// One tile: a top strip, a picture and the caption.
class TFrame_WrapList_Progetto_Item : public QWidget, public IScrollableItem_ItemView, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_WrapList_Progetto_Item(QWidget* a_owner = nullptr);
    ~TFrame_WrapList_Progetto_Item() override;

    void SetViewModel(TCalvexa_Risorsa_WrapList_Item_ViewModel* a_vm);
    void MessageFromScrollBox(TListItemMessageEnum a_msg) override;
    void SetViewModelObj(TObject* a_vm) override;
    int32_t GetViewModelId() override { return FViewModelId; }
    void PrimaDiChiamareFree() override;
    void TimerMouseDownTimer();

    // Disabled tiles are drawn grey (their command has no view yet) and take no focus.
    void SetAbilitato(bool a_value);
    bool Abilitato() const { return FAbilitato; }
    QString Caption() const;
    uint32_t TitleBackFillColor() const { return FTitleBackFillColor; }
    uint32_t StripColor() const;
    bool ImmagineVisibile() const;

private:
    void AggiornaAspetto();

    int32_t FViewModelId = 0;
    TListItemMessageEnum FLastMsgFromSB = TListItemMessageEnum::lim_None;
    uint32_t FTitleBackFillColor = 0xFF5BE6FC;
    bool FAbilitato = true;
    TKitRettangoloArrotondato* rTitleBack;
    TKitRettangoloArrotondato* rBack;
    TKitImmagine* imgItem;
    QLabel* txtRow1;
    std::unique_ptr<QObject> FTimerCtx;
};

// A titled wrap list of tiles.
class TFrame_WrapList_Progetto : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    using TOnItemClickProc = std::function<void(const QString& a_modelId)>;
    using TAbilitatoProc = std::function<bool(const QString& a_modelId)>;

    explicit TFrame_WrapList_Progetto(QWidget* a_owner = nullptr);
    ~TFrame_WrapList_Progetto() override;

    void PrimaDiChiamareFree() override;
    void Clear();
    void BeginAdd();
    void AddGroup();
    void Add(const QString& a_modelId, const QString& a_caption, int32_t a_imageId, uint32_t a_colour);
    void AddItemViewModel_TakeOwnership(std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel> a_vm);
    void EndAdd();
    void SetTitleVisible(bool a_value);
    void SetTitleText(const QString& a_text);

    TOnItemClickProc FOnItemClickProc;
    TAbilitatoProc FAbilitatoProc;  // whether a tile's command may be pressed
    std::function<void()> FOnLarghezzaCambiata;  // the list's width changed: fill it again

    // Tests: the tiles shown now, in order, and a click as the wrap list reports it.
    QList<TFrame_WrapList_Progetto_Item*> TileVisibili() const;
    void ItemClick(int32_t a_viewModelId);
    TFrame_Restaurant_VList* WrapList() const { return FView_WrapList; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void DoOnItemClickProc_Timer(const QString& a_id);
    bool FRiempiInAttesa = false;
    int FLarghezzaRiempita = -1;

    bool FDoOnItemClickProc_TimerExecuting = false;
    TFrame_Restaurant_VList* FView_WrapList = nullptr;
    std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel_List> FWrapList_Risorse_VMList;
    TKitRettangolo* rTitle;
    QLabel* txtTitolo;
};

class TFrame_MainView_Phone_PulsantiGrandi : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    // a_abilitato tells whether a command id has a view (null: every command).
    explicit TFrame_MainView_Phone_PulsantiGrandi(QWidget* a_owner = nullptr,
                                                  std::function<bool(int32_t)> a_abilitato = nullptr);
    ~TFrame_MainView_Phone_PulsantiGrandi() override;

    void PrimaDiChiamareFree() override;
    void Traduci();
    void CaricaImmagini();
    void DeallocaImmagini();
    void Ridisegna();
    // Diagnostic lines: discarded.
    void InternalLogListView(const QString& a_text);
    // The connection-status line follows the reported data location.
    void MostraStatoConnessione(const TDbConnectionStatus& a_stato);

    // The lists, by page: 0 "Principale", 1 "Progetto", 2 "Impostazioni", 3 "Varie".
    void RiempiLista(int a_pagina);
    static QList<int32_t> ComandiDellaPagina(int a_pagina);
    QTabWidget* Tabs() const { return tc; }
    TFrame_WrapList_Progetto* Lista(int a_pagina) const;
    TKitRettangoloArrotondato* PulsanteSpiaggia() const { return rectanglePG_Spiaggia; }
    TMainView_PulsanteGrandeController* ControllerSpiaggia() const { return FControllerPulsante_Spiaggia.get(); }
    bool ImmaginiCaricate() const { return FImmaginiCaricate; }
    QString TestoStatoConnessione() const;
    TFrame_Client_ConnectionStatus* StatoConnessione() const { return FView_RESTServerConnectionStatus; }

private:
    void InviaMessaggio_Timer(const QString& a_id);
    void tcChange(int a_index);

    bool FImmaginiCaricate = false;
    std::function<bool(int32_t)> FAbilitato;
    std::unique_ptr<TMainView_PulsanteGrandeController> FControllerPulsante_Spiaggia;
    TFrame_Client_ConnectionStatus* FView_RESTServerConnectionStatus;
    TFrame_WrapList_Progetto* FView_WrapList_Main;
    TFrame_WrapList_Progetto* FView_WrapList_Progetto;
    TFrame_WrapList_Progetto* FView_WrapList_Impostazioni;
    TFrame_WrapList_Progetto* FView_WrapList_Varie;
    TKitRettangoloArrotondato* rectanglePG_Spiaggia;
    TKitImmagine* imgSpiaggia;
    QLabel* lbl1;
    QTabWidget* tc;
    QLabel* txtVersione;
    bool FPrimaDiChiamareFreeEseguito = false;
};
