#pragma once
// The view model of one list row (what it shows and which model it stands for) and the owning
// list of such rows. A list item built from a row carries the row's ViewModelId in its tag
// (headers -1); the ids are unique within the run and never reused, so a tag never points at a
// row of an older list. The list-view helper that builds the items is in the UI kit.

#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

enum class TQBX_ListViewColorShape_Enum { ListViewColorShape_Circle, ListViewColorShape_Rect };

class TListView_Row_ViewModel_Base {
public:
    TListView_Row_ViewModel_Base();
    virtual ~TListView_Row_ViewModel_Base();
    TListView_Row_ViewModel_Base(const TListView_Row_ViewModel_Base&) = delete;
    TListView_Row_ViewModel_Base& operator=(const TListView_Row_ViewModel_Base&) = delete;

    // The next value of the counter shared by every row of the run (1, 2, 3 ...).
    int32_t ViewModelId() const { return FViewModelId; }

    const QString& ModelId() const { return FModelId; }
    void SetModelId(const QString& a_value) { FModelId = a_value; }
    int32_t ModelType() const { return FModelType; }
    void SetModelType(int32_t a_value) { FModelType = a_value; }
    bool IsHeader() const { return FIsHeader; }
    void SetIsHeader(bool a_value) { FIsHeader = a_value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& a_value) { FText = a_value; }
    const QString& Detail() const { return FDetail; }
    void SetDetail(const QString& a_value) { FDetail = a_value; }
    const QString& TestoAllineatoADestra() const { return FTestoAllineatoADestra; }
    void SetTestoAllineatoADestra(const QString& a_value) { FTestoAllineatoADestra = a_value; }
    // File name of the row's picture (path macros allowed).
    const QString& ImageName() const { return FImageName; }
    void SetImageName(const QString& a_value) { FImageName = a_value; }
    // The row's own copy of its picture, or null.
    const QImage* Bitmap() const { return FBitmap.get(); }
    // A picture the row refers to without owning it.
    const QImage* BitmapWeak() const { return FBitmapWeak; }
    void SetBitmapWeak(const QImage* a_value) { FBitmapWeak = a_value; }
    // ARGB colour of the swatch; 0 means none.
    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t a_value) { FColor = a_value; }
    TQBX_ListViewColorShape_Enum Color_Shape() const { return FColor_Shape; }
    void SetColor_Shape(TQBX_ListViewColorShape_Enum a_value) { FColor_Shape = a_value; }
    const QString& Color_Text() const { return FColor_Text; }
    void SetColor_Text(const QString& a_value) { FColor_Text = a_value; }
    int32_t UserData_Integer() const { return FUserData_Integer; }
    void SetUserData_Integer(int32_t a_value) { FUserData_Integer = a_value; }
    const QString& UserData_String() const { return FUserData_String; }
    void SetUserData_String(const QString& a_value) { FUserData_String = a_value; }
    int32_t DetailTextWidth() const { return FDetailTextWidth; }
    void SetDetailTextWidth(int32_t a_value) { FDetailTextWidth = a_value; }
    bool UsaListViewItemBeginUpdate() const { return FUsaListViewItemBeginUpdate; }
    void SetUsaListViewItemBeginUpdate(bool a_value) { FUsaListViewItemBeginUpdate = a_value; }

    // Frees the own picture.
    void DeallocaBitmap();
    // Replaces the own picture by a copy of the source (null only frees it).
    void AssignBitmap(const QImage* a_source);

    // An object the row refers to without owning it.
    void* UserData_ObjWeak = nullptr;

private:
    int32_t FViewModelId;
    QString FModelId;
    int32_t FModelType = 0;
    bool FIsHeader = false;
    QString FText;
    QString FDetail;
    QString FTestoAllineatoADestra;
    QString FImageName;
    std::unique_ptr<QImage> FBitmap;
    const QImage* FBitmapWeak = nullptr;
    uint32_t FColor = 0;
    TQBX_ListViewColorShape_Enum FColor_Shape = TQBX_ListViewColorShape_Enum::ListViewColorShape_Circle;
    QString FColor_Text;
    int32_t FUserData_Integer = 0;
    QString FUserData_String;
    int32_t FDetailTextWidth = 0;
    bool FUsaListViewItemBeginUpdate = false;
};

// An owning list of row view models in insertion order.
class TListView_Row_ViewModel_List_Base {
public:
    TListView_Row_ViewModel_List_Base();
    virtual ~TListView_Row_ViewModel_List_Base();
    TListView_Row_ViewModel_List_Base(const TListView_Row_ViewModel_List_Base&) = delete;
    TListView_Row_ViewModel_List_Base& operator=(const TListView_Row_ViewModel_List_Base&) = delete;

    void Clear();
    int Count() const { return int(FList.size()); }
    // The allocated size; a negative value is ignored, one below the count frees the rows beyond it.
    int Capacity() const { return int(FList.capacity()); }
    void SetCapacity(int a_value);

    // Appends the row, which the list owns from then on; null is ignored. Answers the row.
    TListView_Row_ViewModel_Base* Internal_Add(std::unique_ptr<TListView_Row_ViewModel_Base> a_rowVm);
    // Removes and frees the row with that id; nothing when none has it.
    void Delete(int32_t a_viewModelId);

    TListView_Row_ViewModel_Base* Find_ByViewModelId(int32_t a_viewModelId) const;
    // Exact, case-sensitive.
    TListView_Row_ViewModel_Base* Find_ByModelId(const QString& a_modelId) const;
    TListView_Row_ViewModel_Base* Find_ByUserData(int32_t a_value) const;
    TListView_Row_ViewModel_Base* Find_ByUserData(const QString& a_value) const;
    // The rows in list order (still owned by the list).
    QList<TListView_Row_ViewModel_Base*> ToArray() const;

private:
    std::vector<std::unique_ptr<TListView_Row_ViewModel_Base>> FList;
};
