#pragma once
// The totals per customer as a printed column list: the description of the page and columns,
// and the adapter that gives the printer each cell's text.

#include <QList>
#include <memory>

#include "Printing/PrintListModel_Unit.h"

class TRiepilogoTotaliPerCliente_Item;

class TRiepilogoTotaliPerCliente_PrintList_DataAdapter : public TPrintList_DataAdapter_Base {
public:
    // The items are not owned.
    explicit TRiepilogoTotaliPerCliente_PrintList_DataAdapter(const QList<const TRiepilogoTotaliPerCliente_Item*>& a_items);
    int32_t GetDataRowCount() override { return FCount; }
    // "Error Message" for a row outside the items or an empty entry.
    QString GetDataRowText(int32_t a_row, int32_t a_columnId) override;
    TPrintList_RowType_Enum GetDataRowType(int32_t) override { return TPrintList_RowType_Enum::prt_RigaDati; }

private:
    QList<const TRiepilogoTotaliPerCliente_Item*> FArray;
    int32_t FCount = 0;
};

struct TRiepilogoTotaliPerCliente_PrintList_Description_Factory {
    TRiepilogoTotaliPerCliente_PrintList_Description_Factory() = delete;
    static std::unique_ptr<TPrintListModel> CreateDescription();
};
