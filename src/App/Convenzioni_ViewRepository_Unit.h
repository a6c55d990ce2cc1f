#pragma once
// The agreements of the project file "convenzioni.json" as the catalogue screens see them: the
// repository (every call reads the file afresh, every change rewrites it whole and marks the local
// copy of the server's project as stale, a file that cannot be read is never overwritten), the
// list rows with their state text, and the card's checks, percentage reading, date coupling and
// writes, so that they are tested without widgets.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class TConvenzione;
class TConvenzioni;
class TValidazioneEditazione;

class TConvenzioni_ViewRepository : public TViewRepository_Base {
public:
    TConvenzioni_ViewRepository();
    ~TConvenzioni_ViewRepository() override;

    // The file's agreements, unmodified; null when the file cannot be read.
    std::unique_ptr<TModelList_Base> SelectAll() override;
    // The caller keeps the agreement in every case.
    [[nodiscard]] bool Insert(TModel_Base* a_model) override;
    // Replaces the stored agreement of that id (appended when absent).
    [[nodiscard]] bool Update(TModel_Base* a_model) override;
    [[nodiscard]] bool Delete(const QString& a_modelId) override;
    [[nodiscard]] bool SaveAll(TModelList_Base* a_list) override;
};

class TConvenzioni_ViewModel_Factory : public TRowViewModelFactoryBase {
public:
    ~TConvenzioni_ViewModel_Factory() override;
    void Update(TListView_Row_ViewModel_Base* a_row, TModel_Base* a_model) override;
    std::unique_ptr<TListView_Row_ViewModel_Base> Model_to_ViewModel(TModel_Base* a_model) override;
    // By ascending start date.
    std::unique_ptr<TListView_Row_ViewModel_List_Base> ModelList_to_ViewModelList(TModelList_Base* a_list) override;
    // The state text of a row: "Sospesa", "Disabilitata", or the temporal state and the dates.
    static QString TestoStato(const TConvenzione* a_convenzione);
};

// What the agreement card's controls hold.
struct TConvenzione_AddEdit_Valori {
    QString Nome;
    bool StatoSelezionato = false;
    int32_t Stato = 0;
    QString Perc;  // as typed
    bool DataDa_Spuntata = false;
    TDateTime DataDa = 0;
    bool DataA_Spuntata = false;
    TDateTime DataA = 0;
    QString Telefono;
    QString EMail;
    QString CodiceFiscale;
    QString PartitaIVA;
    QString Note;
};

struct TConvenzione_AddEdit_Logic {
    TConvenzione_AddEdit_Logic() = delete;

    // The controls of an agreement (state 0 read as 1; a date ticked when its day is above 0).
    static TConvenzione_AddEdit_Valori DaModello(const TConvenzione* a_convenzione);
    // The discount: trimmed, every "%" removed, read with the locale's separators; valid from 0
    // to 100; an empty text is not valid.
    [[nodiscard]] static bool LeggiPercentuale(const QString& a_testo, Currency& a_perc);
    // The discount and the dates are open only for an active agreement.
    static bool CampiAbilitati(bool a_statoSelezionato, int32_t a_stato) { return a_statoSelezionato && a_stato == 1; }
    // The end date changed: a start after it becomes the end.
    static void DataA_Modificata(TConvenzione_AddEdit_Valori& a_valori);
    // The end date's tick changed: with both ticked, an end before the start becomes the start.
    static void DataA_SpuntaModificata(TConvenzione_AddEdit_Valori& a_valori);
    // Every check, its message collected in order (texts 98, 99, the discount, 101, 100, 1405);
    // the name against the agreements stored now. a_errori is cleared first.
    [[nodiscard]] static bool Valida(const TConvenzione* a_copia, const TConvenzione_AddEdit_Valori& a_valori,
                                     TValidazioneEditazione& a_errori);
    // An id when the copy has none, the values, the picture's name and colour; then the copy into
    // a_originale. Call after Valida succeeded.
    static void Salva(TConvenzione* a_copia, const TConvenzione_AddEdit_Valori& a_valori, const QString& a_imageName,
                      uint32_t a_colore, TConvenzione* a_originale);
    static QString Messaggio_ScontoNonValido();
};
