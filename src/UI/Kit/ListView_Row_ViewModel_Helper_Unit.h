#pragma once
// Binds a kit list view to a list of row view models: every item built from a row carries the
// row's ViewModelId in its tag (headers -1). Rebuilds the items, keeps counts and heights of
// headers and rows, finds, selects, updates and deletes a row by its id, and draws pictures and
// colour swatches into the items.
//
// Descendants are made with Create<T>(...) so that their AssociaDissociaListView and
// InizializzaOpzioni run (a constructor cannot reach them); one that attaches handlers in
// AssociaDissociaListView detaches them in its own destructor.

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"

class QImage;
class TQBX_ListView;
class TQBX_ListViewItem;

struct TQBXListViewUtils {
    TQBXListViewUtils() = delete;
    // The first item whose tag equals the value; null for no list or no match.
    static TQBX_ListViewItem* Find_ListViewItem_ByTag(TQBX_ListView* a_lv, int32_t a_tagValue);
    // The tags above 0 of the checked items, in list order (headers and tag 0 are skipped).
    static QList<int32_t> CheckedItems_ByTag(TQBX_ListView* a_lv, int32_t& a_count);
};

class TListView_Row_ViewModel_Helper {
public:
    // A picture of the program's image library by id (0 = none); installed by the image library.
    using TImageLibraryLoader = std::function<bool(int32_t a_imageId, QImage& a_bitmap)>;
    static void SetImageLibraryLoader(TImageLibraryLoader a_loader);

    explicit TListView_Row_ViewModel_Helper(TQBX_ListView* a_lv);
    virtual ~TListView_Row_ViewModel_Helper();
    TListView_Row_ViewModel_Helper(const TListView_Row_ViewModel_Helper&) = delete;
    TListView_Row_ViewModel_Helper& operator=(const TListView_Row_ViewModel_Helper&) = delete;

    template <class T, class... A>
    static std::unique_ptr<T> Create(A&&... a_args) {
        auto helper = std::make_unique<T>(std::forward<A>(a_args)...);
        helper->Inizializza();
        return helper;
    }

    // --- overridable, in slot order ---
    virtual void InizializzaOpzioni();
    virtual void AssociaDissociaListView(TQBX_ListView* a_lv, bool a_associa);
    // Called at the end of every UpdateRow(item, row), also with null arguments.
    virtual void RigaAggiornata(TQBX_ListViewItem* a_lvi, TListView_Row_ViewModel_Base* a_viewModel);
    // Null clears the items; otherwise Update with the list's rows.
    virtual void Update(TListView_Row_ViewModel_List_Base* a_rowVm_list);

    TQBX_ListView* ListView() const;
    void SetListView(TQBX_ListView* a_lv);

    TQBX_ListViewItem* LastHeader() const { return FLastHeader; }
    TQBX_ListViewItem* LastRow() const { return FLastRow; }
    int32_t HeaderCount() const { return FHeaderCount; }
    int32_t RowCount() const { return FRowCount; }
    int32_t RowCount_InHeader() const { return FRowCount_InHeader; }
    int32_t LastHeaderHeight() const { return FLastHeaderHeight; }
    int32_t LastRowHeight() const { return FLastRowHeight; }
    int32_t HeadersHeight() const { return FHeadersHeight; }
    int32_t RowsHeight() const { return FRowsHeight; }
    int32_t Height() const { return FHeight; }
    int32_t ImageHeight() const { return FImageHeight; }
    void SetImageHeight(int32_t a_value) { FImageHeight = a_value; }
    int32_t ImageIID_Default() const { return FImageIID_Default; }
    void SetImageIID_Default(int32_t a_value) { FImageIID_Default = a_value; }
    int32_t TextOffsetY() const { return FTextOffsetY; }
    void SetTextOffsetY(int32_t a_value) { FTextOffsetY = a_value; }
    bool TextBold() const { return FTextBold; }
    void SetTextBold(bool a_value) { FTextBold = a_value; }
    int32_t RowHeight_Default() const { return FRowHeight_Default; }
    void SetRowHeight_Default(int32_t a_value) { FRowHeight_Default = a_value; }
    bool AggiustaSempreHeight() const { return FAggiustaSempreHeight; }
    void SetAggiustaSempreHeight(bool a_value) { FAggiustaSempreHeight = a_value; }
    int32_t AltezzaTotaleCalcolataDelLV() const { return FAltezzaTotaleCalcolataDelLV; }
    bool AggiornaCompletamenteIlListViewDopoAddEdit() const { return FAggiornaCompletamenteIlListViewDopoAddEdit; }
    void SetAggiornaCompletamenteIlListViewDopoAddEdit(bool a_value) {
        FAggiornaCompletamenteIlListViewDopoAddEdit = a_value;
    }

    // Forgets the list view (no detach call); owners call it before freeing the list view.
    void PrimaDiChiamareFree();

    TQBX_ListViewItem* FindRow_ByTag(int32_t a_rowVmId) const;
    void SelectRow(TQBX_ListViewItem* a_lvi);
    [[nodiscard]] bool SelectRow_ByTag(int32_t a_rowVmId);
    QList<int32_t> GetCheckedItemsArray_Tag() const;
    // Answers the edit mode the list had before.
    bool ImpostaEditMode(bool a_editMode);
    void DeselezionaRiga();
    void AddHeader(const QString& a_text);
    void AddItem(TListView_Row_ViewModel_Base* a_viewModel, bool a_seleziona);
    TQBX_ListViewItem* Internal_AddItem(TListView_Row_ViewModel_Base* a_viewModel);
    void UpdateRow(TListView_Row_ViewModel_Base* a_viewModel);
    void UpdateRow(TQBX_ListViewItem* a_lvi, TListView_Row_ViewModel_Base* a_viewModel);
    // Removes the item with that tag; counters and computed height stay as they are.
    [[nodiscard]] bool DeleteRow(int32_t a_rowViewModelId);
    void Update(const QList<TListView_Row_ViewModel_Base*>& a_rowVm_array);
    void ListView_ClearItems();
    void Update_ItemObjects_Image(TQBX_ListViewItem* a_lvi);
    void AggiornaAltezzaTotaleCalcolataDelLV();

    // The side of row pictures: ImageHeight, or 48 when that is 0.
    int32_t LatoImmagine() const { return FImageHeight == 0 ? 48 : FImageHeight; }

protected:
    // Runs the overridable start: AssociaDissociaListView(list view, true), InizializzaOpzioni.
    void Inizializza();

private:
    void AzzeraContatori();
    void ContaHeader(TQBX_ListViewItem* a_lvi);
    void ContaRiga(TQBX_ListViewItem* a_lvi);
    void ApplicaImmagine(TQBX_ListViewItem* a_lvi, const TListView_Row_ViewModel_Base& a_vm, int32_t a_lato);

    QPointer<TQBX_ListView> FListView;  // not owned; forgotten when the list view goes
    TQBX_ListViewItem* FLastHeader = nullptr;
    TQBX_ListViewItem* FLastRow = nullptr;
    int32_t FHeaderCount = 0;
    int32_t FRowCount = 0;
    int32_t FRowCount_InHeader = 0;
    int32_t FLastHeaderHeight = 0;
    int32_t FLastRowHeight = 0;
    int32_t FHeadersHeight = 0;
    int32_t FRowsHeight = 0;
    int32_t FHeight = 0;
    int32_t FImageHeight = 0;
    int32_t FImageIID_Default = 0;
    int32_t FTextOffsetY = 0;
    bool FTextBold = false;
    int32_t FRowHeight_Default = 44;
    bool FAggiustaSempreHeight = false;
    int32_t FAltezzaTotaleCalcolataDelLV = 0;
    bool FAggiornaCompletamenteIlListViewDopoAddEdit = false;
};

// The swatch of a row colour: a disc or a square of the colour (white ones outlined) with an
// optional white text, a_side by a_side pixels.
QImage ListView_DisegnaCampioneColore(uint32_t a_color, TQBX_ListViewColorShape_Enum a_shape, const QString& a_text,
                                      int a_side);
