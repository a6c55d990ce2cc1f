#pragma once
// The printed list of free and occupied spots (state, code, row and column, element, who
// occupies it), a column list on portrait A4 pages.

#include <QList>
#include <QString>
#include <memory>

#include "Printing/PrintListModel_Unit.h"

class TPrinter;
class TTabellaCelleLibereOccupate_Model_Item;

// Raises "Error Message" for a row or column it does not know.
class TCelleLibereOccupate_PrintList_DataAdapter final : public TPrintList_DataAdapter_Base {
public:
    explicit TCelleLibereOccupate_PrintList_DataAdapter(QList<const TTabellaCelleLibereOccupate_Model_Item*> a_items)
        : FArray(std::move(a_items)), FRowsCount(int32_t(FArray.size())) {}
    int32_t GetDataRowCount() override { return FRowsCount; }
    QString GetDataRowText(int32_t a_row, int32_t a_columnId) override;
    TPrintList_RowType_Enum GetDataRowType(int32_t a_row) override;

private:
    QList<const TTabellaCelleLibereOccupate_Model_Item*> FArray;
    int32_t FRowsCount;
};

namespace CelleLibereOccupate_PrintList_Description_Factory_Unit {
struct TArrivi_PrintList_Description_Factory {
    static std::unique_ptr<TPrintListModel> CreateDescription();
};
}  // namespace CelleLibereOccupate_PrintList_Description_Factory_Unit

class TCelleLibereOccupate_PrintList {
public:
    // False at once for no spots; otherwise as the resource differences' print.
    [[nodiscard]] bool Print(const QString& a_title, const QList<const TTabellaCelleLibereOccupate_Model_Item*>& a_items,
                             QString* AErrorText = nullptr, TPrinter* a_printer = nullptr);
    [[nodiscard]] bool Print_UseCfg(const QString& a_title,
                                    const QList<const TTabellaCelleLibereOccupate_Model_Item*>& a_items,
                                    QString* AErrorText = nullptr, TPrinter* a_printer = nullptr) {
        return Print(a_title, a_items, AErrorText, a_printer);
    }
};
