#pragma once
// The rows of the resources a package includes, as the package editor lists them: "<qty>  x
// <name>" with the resource's picture, in the package's order (which the factory renumbers 1, 2,
// 3 ... into the package). A resource gone from the project reads "RISORSA ASSENTE!" with the
// name the package stored. Main thread only (it reads the loaded project's resources).

#include <QString>
#include <memory>

#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"

class TPacchetto;

class TElencoRisorseNelPacchetto_Row_ViewModel final : public TListView_Row_ViewModel_Base {
public:
    // The id of the row's resource.
    QString FSettoreId;
};

class TElencoRisorseNelModello_ViewModel final : public TListView_Row_ViewModel_List_Base {
public:
    TElencoRisorseNelPacchetto_Row_ViewModel* Find_BySettoreId(const QString& a_risorsaId) const;
};

struct TElencoRisorseNelPacchetto_ViewModel_Factory {
    TElencoRisorseNelPacchetto_ViewModel_Factory() = delete;
    // Empty for a null package.
    static std::unique_ptr<TElencoRisorseNelModello_ViewModel> CreateVM(TPacchetto* a_pacchetto);
    static void UpdateRowVM(const TPacchetto* a_pacchetto, const QString& a_risorsaId, TElencoRisorseNelPacchetto_Row_ViewModel* a_row);
};
