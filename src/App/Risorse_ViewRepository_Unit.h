#pragma once
// The resources of the project file "risorse.json" as the catalogue screens see them: the
// repository (every call reads the file afresh, every change rewrites it whole and marks the local
// copy of the server's project as stale, a file that cannot be read is never overwritten), the
// list rows, and the editor's checks and writes into its copy, so that they are tested without
// widgets. Deleting a resource also takes it out of every package, once "risorse.json" is written.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/QBX_ModelBase_Unit.h"

class TRisorsa;
class TRisorse;
class TValidazioneEditazione;

class TRisorse_ViewRepository : public TViewRepository_Base {
public:
    TRisorse_ViewRepository();
    ~TRisorse_ViewRepository() override;

    // The file's resources, unmodified; null when the file cannot be read.
    std::unique_ptr<TModelList_Base> SelectAll() override;
    // The caller keeps the resource in every case (it is in the list only for the write).
    [[nodiscard]] bool Insert(TModel_Base* a_model) override;
    // Replaces the stored resource of that id (appended when absent).
    [[nodiscard]] bool Update(TModel_Base* a_model) override;
    // Removes the resource; only after "risorse.json" was written, also from every package.
    [[nodiscard]] bool Delete(const QString& a_modelId) override;
    [[nodiscard]] bool SaveAll(TModelList_Base* a_list) override;
};

class TRisorse_ViewModel_Factory : public TRowViewModelFactoryBase {
public:
    ~TRisorse_ViewModel_Factory() override;
    void Update(TListView_Row_ViewModel_Base* a_row, TModel_Base* a_model) override;
    std::unique_ptr<TListView_Row_ViewModel_Base> Model_to_ViewModel(TModel_Base* a_model) override;
    // The resources by name.
    std::unique_ptr<TListView_Row_ViewModel_List_Base> ModelList_to_ViewModelList(TModelList_Base* a_list) override;
    void ModelList_in_ViewModelList(const TRisorse* a_list, TListView_Row_ViewModel_List_Base* a_rows);
};

// What the resource editor's boxes hold.
struct TRisorsa_AddEdit_Valori {
    QString Nome;
    QString Codice;
    QString Quantita;  // as typed; empty is 0
};

struct TRisorsa_AddEdit_Logic {
    TRisorsa_AddEdit_Logic() = delete;
    static constexpr int32_t kQuantitaMax = 100000;
    static constexpr int kCodiceMaxLength = 8;

    // The boxes of a resource; a quantity of 0 leaves its box empty.
    static TRisorsa_AddEdit_Valori DaModello(const TRisorsa* a_risorsa);
    // The checks, then the boxes into the copy (the name as typed, the plural emptied). False,
    // with the one message in a_errori, for no copy, an empty name or a quantity that is not a
    // whole number from 0 to 100000; the copy is then not written.
    [[nodiscard]] static bool ScriviNellaCopia(TRisorsa* a_copia, const TRisorsa_AddEdit_Valori& a_valori,
                                               TValidazioneEditazione& a_errori);
    // "Il nome è obbligatorio.", "Il valore digitato nel campo Quantità non è valido..",
    // "Non è possibile salvare l'immagine."
    static QString Messaggio_NomeObbligatorio();
    static QString Messaggio_QuantitaNonValida();
    static QString Messaggio_ImmagineNonSalvata();
};
