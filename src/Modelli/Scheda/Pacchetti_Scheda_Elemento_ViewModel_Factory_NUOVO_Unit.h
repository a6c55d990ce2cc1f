#pragma once
// The rows of a package's parts (name, price when offered, image or colour) that the package
// editor lists above the package's resources; each row keeps its kind in UserData_Integer.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"

class TPacchetto;

enum class TPacchetti_Scheda_Elemento_Quale_NUOVO_Enum : int32_t {
    Pacchetto_AddEdit_Riga_Quale_NON_SPECIFICATO = 0,
    Pacchetto_AddEdit_Riga_Quale_NomeEDescrizione = 1,
    Pacchetto_AddEdit_Riga_Quale_ImmagineOColore = 2,
    Pacchetto_AddEdit_Riga_Quale_Posizione = 3,
    Pacchetto_AddEdit_Riga_Quale_Persone = 4,
    Pacchetto_AddEdit_Riga_Quale_Prezzo = 5,
    Pacchetto_AddEdit_Riga_Quale_Risorsa = 6,
};

class TPacchetti_Scheda_Elemento_ViewModel_NUOVO final : public TListView_Row_ViewModel_Base {};

class TPacchetti_Scheda_Elemento_ViewModel_List_NUOVO final : public TListView_Row_ViewModel_List_Base {
public:
    // Null is ignored.
    void Add(std::unique_ptr<TPacchetti_Scheda_Elemento_ViewModel_NUOVO> a_row) {
        if (a_row) (void)Internal_Add(std::move(a_row));
    }
};

struct TPacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO {
    TPacchetti_Scheda_Elemento_ViewModel_Factory_NUOVO() = delete;
    // Rows of kind 1, then 5 when a_usePrice, then 2. a_mostraIdentificazione is not used.
    static std::unique_ptr<TPacchetti_Scheda_Elemento_ViewModel_List_NUOVO> ToVM(const TPacchetto* a_pacchetto,
                                                                                bool a_mostraIdentificazione, bool a_usePrice);
    // Fills one row of that kind; nothing for a null row or package. Kinds without a row raise
    // "ERR! Quale: %d.".
    static void UpdateViewModel(TListView_Row_ViewModel_Base* a_row, const TPacchetto* a_pacchetto, int32_t a_quale,
                                const QString& a_risorsaId);
};
