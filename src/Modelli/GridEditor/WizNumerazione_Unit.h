#pragma once
// The numbering wizard without its widgets: the directions offered and their list items, the
// rows of the elements to choose (one per icon set, under a header per kind, walkways left out),
// the checks of the prefix and the start, and the 3 x 3 preview of the chosen numbering.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Topologia/OrdinamentoCelle_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel {
public:
    explicit TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel(TOrdinamentoElementiInGriglia a_valore);
    const int32_t FViewModelId;  // unique for the run, the first is 1
    TOrdinamentoElementiInGriglia FEnumValue;
    QString FText;
};

class TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModels {
public:
    const TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel* ViewModelId_to_ViewModel(int32_t a_id) const;
    std::vector<std::unique_ptr<TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel>> FRowsArray;
};

struct TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel_Factory {
    TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModel_Factory() = delete;
    static std::unique_ptr<TNumerazioneCelle_SelezioneDirezione_ListViewItem_ViewModels> CreateItemsVM(
        const QList<TOrdinamentoElementiInGriglia>& a_direzioni);
};

// A row of step 1: a header of a kind, or an icon set with its count.
struct TWizNumerazione_RigaElemento {
    bool Header = false;
    QString Testo;
    int32_t ContaVMId = 0;  // the count item's view-model id (0 on headers)
    TIconeArea_Insieme_Enum Insieme = 0;
    int32_t Count = 0;
};

struct TWizNumerazione_Helper {
    TWizNumerazione_Helper() = delete;
    // 5, 6, 7, 8, 9, 10, 11, 12, 2, 3.
    static QList<TOrdinamentoElementiInGriglia> DirezioniOfferte();
    // Walkways left out; before the first set of each kind "%s (%d)" with the kind's total.
    static QList<TWizNumerazione_RigaElemento> RigheElementi(const TTopologia_ContaElementiNellaSpiaggia_PerIcona_List* a_conta);
    // The sum of the counts of the rows with these count ids, and their sets once each.
    static int32_t NumeroDiSelezionati(const QList<TWizNumerazione_RigaElemento>& a_righe, const QList<int32_t>& a_ids);
    static QList<TIconeArea_Insieme_Enum> InsiemiSelezionati(const QList<TWizNumerazione_RigaElemento>& a_righe,
                                                            const QList<int32_t>& a_ids);

    // The start: 1 for an empty text or one that is not a positive whole number.
    static int32_t LeggiIniziaDa(const QString& a_testo);
    [[nodiscard]] static bool VerificaIniziaDa(const QString& a_testo, QString& a_messaggio);
    [[nodiscard]] static bool VerificaPrefisso(const QString& a_testo, QString& a_messaggio);
    // Three lines of three positions; "Error Message" for a result that is not valid.
    static QString Anteprima(TOrdinamentoElementiInGriglia a_direzione, const QString& a_prefisso, int32_t a_start);
};
