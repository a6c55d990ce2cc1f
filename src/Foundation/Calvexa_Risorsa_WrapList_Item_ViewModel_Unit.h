#pragma once
// The view model of one tile of the wrap lists (icons, projects, resources and packages): what the
// tile stands for, its caption, its picture (a file, bytes already read, or an image of the shared
// image library), the colour of its top bar and whether a new group starts with it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/QBX_ModelBase_Unit.h"

class TCalvexa_Risorsa_WrapList_Item_ViewModel : public TObject {
public:
    // Takes the next id of a process-wide counter (1, 2, 3 ...; never reused in the run).
    TCalvexa_Risorsa_WrapList_Item_ViewModel();
    ~TCalvexa_Risorsa_WrapList_Item_ViewModel() override;
    TCalvexa_Risorsa_WrapList_Item_ViewModel(const TCalvexa_Risorsa_WrapList_Item_ViewModel&) = delete;
    TCalvexa_Risorsa_WrapList_Item_ViewModel& operator=(const TCalvexa_Risorsa_WrapList_Item_ViewModel&) = delete;

    int32_t ViewModelId() const { return FViewModelId; }
    const QString& ModelId() const { return FModelId; }
    void SetModelId(const QString& a_value) { FModelId = a_value; }
    bool IsPacchetto() const { return FIsPacchetto; }
    void SetIsPacchetto(bool a_value) { FIsPacchetto = a_value; }
    const QString& DisplayText() const { return FDisplayText; }
    void SetDisplayText(const QString& a_value) { FDisplayText = a_value; }
    const QString& ImagePathAndName() const { return FImagePathAndName; }
    void SetImagePathAndName(const QString& a_value) { FImagePathAndName = a_value; }
    // The picture's bytes when already read (null: none). Setting a new one frees the previous one.
    const QByteArray* ImageStream() const { return FImageStream.get(); }
    void SetImageStream(std::unique_ptr<QByteArray> a_stream) { FImageStream = std::move(a_stream); }
    void DisposeImageStream() { FImageStream.reset(); }
    // An image of the shared image library; 0 means none.
    int32_t ImmagineIID() const { return FImmagineIID; }
    void SetImmagineIID(int32_t a_value) { FImmagineIID = a_value; }
    uint32_t ColoreBarraSuperiore() const { return FColoreBarraSuperiore; }
    void SetColoreBarraSuperiore(uint32_t a_value) { FColoreBarraSuperiore = a_value; }
    bool NuovoGruppo() const { return FNuovoGruppo; }
    void SetNuovoGruppo(bool a_value) { FNuovoGruppo = a_value; }

private:
    int32_t FViewModelId;
    QString FModelId;
    bool FIsPacchetto = false;
    QString FDisplayText;
    QString FImagePathAndName;
    std::unique_ptr<QByteArray> FImageStream;
    int32_t FImmagineIID = 0;
    uint32_t FColoreBarraSuperiore = 0;
    bool FNuovoGruppo = false;
};

// An owning list of tile view models in insertion order.
class TCalvexa_Risorsa_WrapList_Item_ViewModel_List {
public:
    TCalvexa_Risorsa_WrapList_Item_ViewModel_List() = default;
    ~TCalvexa_Risorsa_WrapList_Item_ViewModel_List();
    TCalvexa_Risorsa_WrapList_Item_ViewModel_List(const TCalvexa_Risorsa_WrapList_Item_ViewModel_List&) = delete;
    TCalvexa_Risorsa_WrapList_Item_ViewModel_List& operator=(const TCalvexa_Risorsa_WrapList_Item_ViewModel_List&) =
        delete;

    void Clear();
    int Count() const { return int(FItems.size()); }
    // Takes the view model (null is ignored) and answers it.
    TCalvexa_Risorsa_WrapList_Item_ViewModel* Add(std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel> a_item);
    TCalvexa_Risorsa_WrapList_Item_ViewModel* Find_byViewModelId(int32_t a_vmId) const;
    // Null for an empty id; otherwise the first whose ModelId equals it exactly (case-sensitive).
    TCalvexa_Risorsa_WrapList_Item_ViewModel* Find_byModelId(const QString& a_modelId) const;
    // Still owned by the list.
    QList<TCalvexa_Risorsa_WrapList_Item_ViewModel*> ToArray() const;

private:
    std::vector<std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel>> FItems;
};
