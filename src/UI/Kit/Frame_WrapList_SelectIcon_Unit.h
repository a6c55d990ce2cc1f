#pragma once
// A titled frame showing a wrapped, scrolling list of picture tiles that reports which one was
// tapped (by the tile's model id, 70 ms after the tap; taps meanwhile are ignored). It is the
// recycling wrap list filled with picture tiles, and owns their view models. Main thread only.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Foundation/Restaurant_ScrollableItems_Definition_Unit.h"

class QByteArray;
class QLabel;
class QTimer;
class TCalvexa_Risorsa_WrapList_Item_ViewModel;
class TCalvexa_Risorsa_WrapList_Item_ViewModel_List;
class TFrame_Restaurant_VList;
class TObject;

// One picture tile: a light card with a blue border; light blue while pressed and for 100 ms
// after a tap.
class TFrame_WrapList_SelectIcon_Item : public QWidget, public IScrollableItem_ItemView, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    static constexpr uint32_t kColoreBack = 0xFFFFFFFF;
    static constexpr uint32_t kColoreBack_Premuto = 0xFFADD8E6;

    explicit TFrame_WrapList_SelectIcon_Item(QWidget* a_owner = nullptr);
    ~TFrame_WrapList_SelectIcon_Item() override;

    void MessageFromScrollBox(TListItemMessageEnum a_msg) override;
    // Raises Exception "Error Message" for an object that is not a tile view model.
    void SetViewModelObj(TObject* a_vm) override;
    int32_t GetViewModelId() override { return FViewModelId; }
    void SetViewModel(TCalvexa_Risorsa_WrapList_Item_ViewModel* a_vm);
    void TimerMouseDownTimer();
    void PrimaDiChiamareFree() override;

    // What the tile shows (tests).
    uint32_t ColoreBack() const { return FColoreBack; }
    const QImage& ImmagineItem() const { return FImmagine; }
    bool ImmagineVisibile() const { return FImmagineVisibile; }
    TListItemMessageEnum LastMsgFromSB() const { return FLastMsgFromSB; }

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    void ApplicaStato();
    void ImpostaColoreBack(uint32_t a_colore);

    QTimer* TimerMouseDown;
    int32_t FViewModelId = 0;
    TListItemMessageEnum FLastMsgFromSB = TListItemMessageEnum::lim_None;
    uint32_t FColoreBack = kColoreBack;
    QImage FImmagine;
    bool FImmagineVisibile = false;
};

class TFrame_WrapList_SelectIcon : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    using TOnItemClickProc = std::function<void(const QString& a_modelId)>;

    static constexpr int kLarghezzaTile = 134;
    static constexpr int kAltezzaTile = 104;

    explicit TFrame_WrapList_SelectIcon(QWidget* a_owner = nullptr);
    ~TFrame_WrapList_SelectIcon() override;

    TOnItemClickProc OnItemClickProc;

    void PrimaDiChiamareFree() override;
    // Empties the view models and hides every tile.
    void Clear();
    void BeginAdd();
    // A tile for the file; the bytes already read (may be null) go to its view model.
    void Add_ImageFile(const QString& AFilePathAndName, std::unique_ptr<QByteArray> AImageStream);
    // Null does nothing.
    void AddItemViewModel_TakeOwnership(std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel> a_viewModel);
    void EndAdd();

    TFrame_Restaurant_VList* View_WrapList() const { return FView_WrapList; }
    TCalvexa_Risorsa_WrapList_Item_ViewModel_List* ViewModelList() const { return FWrapList_Risorse_VMList.get(); }
    QWidget* RTitle() const { return rTitle; }

private:
    void ConsegnaTap(int32_t a_viewModelId);
    void Libera(bool a_lasciaParent);

    QWidget* rTitle;
    QLabel* txtTitolo;
    QWidget* ly_WrapList_Risorse_Container;
    bool FDoOnItemClickProc_TimerExecuting = false;
    TFrame_Restaurant_VList* FView_WrapList;
    std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel_List> FWrapList_Risorse_VMList;
    bool FLiberato = false;
};
