#pragma once
// The rows of one purchase in the add-booking wizard: each spot under a "POSTO" header with its
// package and what else belongs to it, the rows of no spot at the end. A tap on a header, or on
// the left part of a spot row, chooses the spot that takes new rows; elsewhere on a row it asks
// the host to open that row. The purchase is the host's: the list only shows it.

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class TAcquisti_RowModel;
class TAcquisti_RowViewModel;
class TAcquisti_RowsViewModel;
class TKitRettangoloArrotondato;
class TListView_Row_ViewModel_Helper;
class TPOS_Acquisto;
class TQBX_ListView;
class TQBX_ListViewItem;

class TFrame_POS_Documento_ElencoRighe_v02feb2017 : public QWidget {
public:
    using TOnClickSuRiga = std::function<void(TAcquisti_RowModel* a_riga)>;

    explicit TFrame_POS_Documento_ElencoRighe_v02feb2017(QWidget* AOwner = nullptr);
    ~TFrame_POS_Documento_ElencoRighe_v02feb2017() override;

    void AggiornaTestoTitolo(const QString& a_testo);
    void AggiornaIlListView(bool a_mantieniPosizione);
    void SetCellaId_PostoSelezionato_DallEsterno(const QString& a_cellaId, int32_t a_parentNumProg,
                                                 int32_t a_parentViewModelId);
    void RendiVisibileRiga_VmId(int32_t a_viewModelId);
    void DeselezionaRiga();
    void Clear();
    void Elimina_SenzaConferma(const QList<int32_t>& a_viewModelIds);
    TAcquisti_RowViewModel* GetRowViewModel(int32_t a_viewModelId) const;
    QList<int32_t> GetCheckedItemsArray_Tag() const;
    int32_t LV_SumRowsHeight() const;
    void PrimaDiChiamareFree();

    // The list's events (public for the host's tests).
    void lvItemClick(TQBX_ListViewItem* a_item);
    void lvMouseDown(double a_x, double a_y);

    TPOS_Acquisto* FRowModelList = nullptr;  // not owned
    TOnClickSuRiga FOnClickSuRiga;
    std::function<void(int32_t a_numProgr)> FOnClickSuRowHeader;
    std::function<void()> FOnPulsanteAddClickProc;  // held for the host
    bool FModalitaSchermoStretto = false;           // held for the host

    bool GestioneRigaInCorso() const { return FGestioneRigaInCorso; }
    const QHash<int32_t, int32_t>& Dict_HeaderRowVmId_RowNumProgr() const { return FDict_HeaderRowVmId_RowNumProgr; }
    int32_t PostoSelezionato_DallEsterno_Parent_NumProg() const { return FPostoSelezionato_DallEsterno_Parent_NumProg; }

    QWidget* lyRighe2 = nullptr;
    TQBX_ListView* lv = nullptr;
    TKitRettangoloArrotondato* rTitle = nullptr;
    QLabel* txtTitolo = nullptr;
    QWidget* lyPhone_ToolbarBottom = nullptr;
    TKitRettangoloArrotondato* CircleAdd = nullptr;
    QWidget* img_shadow_top = nullptr;
    QWidget* img_shadow_bottom = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Riempi();
    TQBX_ListViewItem* Header_AggiungiORiusa(const TAcquisti_RowViewModel& a_riga);
    void StileHeader(TQBX_ListViewItem* a_item, bool a_scelto);
    void AggiungiRiga(const TAcquisti_RowViewModel& a_riga);
    void AggiornaOmbre();
    void RichiamaDopo(std::function<void()> a_proc);

    std::unique_ptr<TAcquisti_RowsViewModel> FRowsViewModel;
    std::unique_ptr<TListView_Row_ViewModel_Helper> FListViewRowController;
    bool FGestioneRigaInCorso = false;
    QHash<int32_t, int32_t> FDict_HeaderRowVmId_RowNumProgr;
    QString FCellaId_PostoSelezionato_DallEsterno;
    int32_t FPostoSelezionato_DallEsterno_Parent_NumProg = 0;
    int32_t FPostoSelezionato_DallEsterno_Parent_ViewModelId = 0;
    double FLV_MouseDown_X = 0;
    double FLV_MouseDown_Y = 0;
    bool FUsaSchermoLargo = false;
    int32_t FLV_Content_Height = 0;
    bool FIgnoraEventoListViewUpdateObjects = false;
};
