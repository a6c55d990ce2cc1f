#pragma once
// The printed list of the resource differences of an observed day (spot, booking changed,
// equipment, differences), a column list on portrait A4 pages.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Printing/PrintListModel_Unit.h"

class TGrid_Resources_Differences_ViewModelList;
class TPrinter;

enum class TArrivi_PrintList_ItemKind_Enum : uint8_t { aplik_Row_Header = 0, aplik_Row_Data = 1, aplik_Row_SubData = 2 };

class TPrintList_Item_DifferenzeRisorse {
public:
    explicit TPrintList_Item_DifferenzeRisorse(TArrivi_PrintList_ItemKind_Enum a_kind)
        : FKind(a_kind), FIsHeader(a_kind == TArrivi_PrintList_ItemKind_Enum::aplik_Row_Header),
          FIsData(a_kind == TArrivi_PrintList_ItemKind_Enum::aplik_Row_Data),
          FIsSubData(a_kind == TArrivi_PrintList_ItemKind_Enum::aplik_Row_SubData) {}

    TArrivi_PrintList_ItemKind_Enum FKind;
    bool FIsHeader, FIsData, FIsSubData;
    QString FText;
    QString FOspiteNome;  // the spot
    QString FOspiteTel;   // "SI" / "no" / "": the booking changed today
    QString FPosti;       // today's differences
    QString FGG;          // today's equipment
};

class TPrintList_Model_DifferenzeRisorse {
public:
    explicit TPrintList_Model_DifferenzeRisorse(const TGrid_Resources_Differences_ViewModelList* a_list);
    const TPrintList_Item_DifferenzeRisorse* GetRow(int32_t a_index) const;

    std::vector<std::unique_ptr<TPrintList_Item_DifferenzeRisorse>> FGroups;
    int32_t FRowsCount = 0;
};

// Raises "Error Message" for a row or column it does not know.
class TPrintList_DataAdapter_DifferenzeRisorse final : public TPrintList_DataAdapter_Base {
public:
    explicit TPrintList_DataAdapter_DifferenzeRisorse(const TGrid_Resources_Differences_ViewModelList* a_list);
    int32_t GetDataRowCount() override { return FModel->FRowsCount; }
    QString GetDataRowText(int32_t a_row, int32_t a_columnId) override;
    TPrintList_RowType_Enum GetDataRowType(int32_t a_row) override;

private:
    std::unique_ptr<TPrintList_Model_DifferenzeRisorse> FModel;
};

struct TPrintList_DescriptionFactory_DifferenzeRisorse {
    static std::unique_ptr<TPrintListModel> CreateDescription();
};


class TPrintList_DifferenzeRisorse {
public:
    // Default printer, the print dialog, then the list; false with the reason when nothing was
    // printed. a_printer: the printer object to use (null: the installed layer's).
    [[nodiscard]] bool Print(const QString& a_title, const TGrid_Resources_Differences_ViewModelList* a_list,
                             QString* AErrorText = nullptr, TPrinter* a_printer = nullptr);
    [[nodiscard]] bool Print_UseCfg(const QString& a_title, const TGrid_Resources_Differences_ViewModelList* a_list,
                                    QString* AErrorText = nullptr, TPrinter* a_printer = nullptr) {
        return Print(a_title, a_list, AErrorText, a_printer);
    }
};
