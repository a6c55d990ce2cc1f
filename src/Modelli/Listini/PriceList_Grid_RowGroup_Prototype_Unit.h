#pragma once
// Row-group templates: reusable sets of grid rows (groups of price-list rows sharing a price),
// optionally tied to a model kind, a package or resource, a season and a beach.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

class TPriceList_LeftBar_List_Packets_ViewModel;
class TPriceList_LeftBar_List_Seasons_ViewModel;
class TPriceList_Beach_RowViewModel_List;

// The template of the last saved row groups, and the id that asks for a new template.
inline const QString PriceList_Template_LastRows_Id = QStringLiteral("{3C991673-952A-40BD-A99C-322CCAEC82E7}");
inline const QString PriceList_Template_LastRows_DisplayText = QStringLiteral("last_rows_template");
inline const QString PriceList_Template_NewTemplate_Id = QStringLiteral("{D251A7A7-C7BC-46AA-824F-B7457A5ECECB}");

class TPriceList_Grid_RowGroup_Prototype {
public:
    // A new ViewModelId, no rows, other fields empty, model kind 0.
    TPriceList_Grid_RowGroup_Prototype();
    ~TPriceList_Grid_RowGroup_Prototype();
    TPriceList_Grid_RowGroup_Prototype(const TPriceList_Grid_RowGroup_Prototype&) = delete;
    TPriceList_Grid_RowGroup_Prototype& operator=(const TPriceList_Grid_RowGroup_Prototype&) = delete;

    int32_t ViewModelId() const { return FViewModelId; }
    QString Id;
    QString DisplayText;
    TPriceList_GridVM_ModelKind ModelKind = TPriceList_GridVM_ModelKind::plmk_NotSpecified;
    QString ModelId;
    QString SeasonId;
    QString BeachId;
    TPriceList_Grid_RowViewModel_List* Rows() const { return FRows.get(); }

    // Empty texts, ModelKind plmk_Packet, no rows.
    void Clear();
    // A copy carrying the same ViewModelId.
    std::unique_ptr<TPriceList_Grid_RowGroup_Prototype> DeepClone() const;
    void DeepCopy(const TPriceList_Grid_RowGroup_Prototype* a_source);
    // The same ranges, pair by pair in position order (positions and texts not compared).
    [[nodiscard]] bool IsEqualToRows(const TPriceList_Grid_RowViewModel_List* a_rows) const;
    // DisplayText, else "<model>, <season>, <beach>" from the lists (each may be null).
    QString CreateDisplayText(const TPriceList_LeftBar_List_Packets_ViewModel* a_packetList,
                              const TPriceList_LeftBar_List_Seasons_ViewModel* a_seasonList,
                              const TPriceList_Beach_RowViewModel_List* a_beachList) const;

private:
    int32_t FViewModelId = 0;
    std::unique_ptr<TPriceList_Grid_RowViewModel_List> FRows;
};

class TPriceList_Grid_RowGroup_Prototype_List {
public:
    TPriceList_Grid_RowGroup_Prototype_List();
    ~TPriceList_Grid_RowGroup_Prototype_List();
    TPriceList_Grid_RowGroup_Prototype_List(const TPriceList_Grid_RowGroup_Prototype_List&) = delete;
    TPriceList_Grid_RowGroup_Prototype_List& operator=(const TPriceList_Grid_RowGroup_Prototype_List&) = delete;

    // One template for packages and resources alike with the rows 1-2, 3-5, 6-10, 11 onwards.
    static std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> CreateDefault();

    void Clear();
    std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> DeepClone() const;
    void DeepCopy(const TPriceList_Grid_RowGroup_Prototype_List* a_source);
    int Count() const { return int(FItems.size()); }
    TPriceList_Grid_RowGroup_Prototype* Find_byRowViewModelId(int32_t a_rowVMId) const;
    TPriceList_Grid_RowGroup_Prototype* Find_byModelIdAndSeasonId(TPriceList_GridVM_ModelKind a_modelKind,
                                                                  const QString& a_modelId,
                                                                  const QString& a_seasonId) const;
    TPriceList_Grid_RowGroup_Prototype* Find_byId(const QString& a_id) const;
    TPriceList_Grid_RowGroup_Prototype* Select_forModelKind(TPriceList_GridVM_ModelKind a_modelKind) const;
    void Add(std::unique_ptr<TPriceList_Grid_RowGroup_Prototype> a_item);
    void Delete_byRowViewModelId(int32_t a_rowVMId);
    QList<TPriceList_Grid_RowGroup_Prototype*> ToArray() const;

private:
    std::vector<std::unique_ptr<TPriceList_Grid_RowGroup_Prototype>> FItems;
};
