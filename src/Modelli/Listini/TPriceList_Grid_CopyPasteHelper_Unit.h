#pragma once
// The price grid's own clipboard (the system clipboard is not used): the last copied or cut row,
// column or grid, kept as a private deep copy of the whole grid it came from, so that one copy
// pastes any number of times and a cut keeps its content like a copy. Main thread only.

#include <QString>
#include <cstdint>
#include <memory>

class TPriceList_Grid_ViewModel;

enum class TPriceList_CopyPasteOpKind : int32_t {
    plcpok_None = 0,
    plcpok_Row_Copy,
    plcpok_Row_Cut,
    plcpok_Column_Copy,
    plcpok_Column_Cut,
    plcpok_Grid_Copy,
    plcpok_Grid_Cut,
};

class TPriceList_Grid_CopyPasteHelper {
public:
    TPriceList_Grid_CopyPasteHelper();
    ~TPriceList_Grid_CopyPasteHelper();
    TPriceList_Grid_CopyPasteHelper(const TPriceList_Grid_CopyPasteHelper&) = delete;
    TPriceList_Grid_CopyPasteHelper& operator=(const TPriceList_Grid_CopyPasteHelper&) = delete;

    // The process-wide clipboard, created on first use.
    static TPriceList_Grid_CopyPasteHelper* GetInstance();

    TPriceList_CopyPasteOpKind OpKind() const { return FOpKind; }
    void Clear();

    // Each answers success; a_errorText is empty then, else the reason (nothing changed).
    [[nodiscard]] bool Copy_Row(const TPriceList_Grid_ViewModel* ASourceVM, int32_t ARowIndexB1, QString& AErrorText);
    [[nodiscard]] bool Cut_Row(TPriceList_Grid_ViewModel* ASourceVM, int32_t ARowIndexB1, QString& AErrorText);
    [[nodiscard]] bool Column_Copy(const TPriceList_Grid_ViewModel* ASourceVM, int32_t AColumnIndexB1, QString& AErrorText);
    [[nodiscard]] bool Column_Cut(TPriceList_Grid_ViewModel* ASourceVM, int32_t AColumnIndexB1, QString& AErrorText);
    [[nodiscard]] bool Grid_Copy(const TPriceList_Grid_ViewModel* ASourceVM, QString& AErrorText);
    [[nodiscard]] bool Grid_Cut(TPriceList_Grid_ViewModel* ASourceVM, QString& AErrorText);

    [[nodiscard]] bool CanPaste_Row(const TPriceList_Grid_ViewModel* ADestVM, int32_t ADestRowIndexB1,
                                    QString& AErrorText) const;
    [[nodiscard]] bool Paste_Row(TPriceList_Grid_ViewModel* ADestVM, int32_t ADestRowIndexB1, QString& AErrorText) const;
    [[nodiscard]] bool Column_CanPaste(const TPriceList_Grid_ViewModel* ADestVM, int32_t ADestColumnIndexB1,
                                       QString& AErrorText) const;
    [[nodiscard]] bool Column_Paste(TPriceList_Grid_ViewModel* ADestVM, int32_t ADestColumnIndexB1,
                                    QString& AErrorText) const;
    [[nodiscard]] bool Grid_CanPaste(const TPriceList_Grid_ViewModel* ADestVM, QString& AErrorText) const;
    // The destination keeps its id, caption, model and season; the rest is the copied grid's.
    [[nodiscard]] bool Grid_Paste(TPriceList_Grid_ViewModel* ADestVM, QString& AErrorText) const;

private:
    void Take(TPriceList_CopyPasteOpKind a_kind, const TPriceList_Grid_ViewModel* a_source, int32_t a_row,
              int32_t a_column);
    bool UnitsMatch(const TPriceList_Grid_ViewModel* a_dest, QString& a_errorText) const;

    TPriceList_CopyPasteOpKind FOpKind = TPriceList_CopyPasteOpKind::plcpok_None;
    std::unique_ptr<TPriceList_Grid_ViewModel> FSourceVM;
    int32_t FSourceRowIndexB1 = 0;
    int32_t FSourceColumnIndexB1 = 0;
};
