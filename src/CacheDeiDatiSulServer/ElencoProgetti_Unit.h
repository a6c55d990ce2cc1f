#pragma once
// The projects the LAN server holds, as the list of projects shows them, without widgets: the
// repository (reading and deleting through the server's project records), the rows, and the
// controller that reads and deletes on pool tasks and swaps the new list in on the main thread.
//
// The list on show is one immutable snapshot (models and rows together): a reading builds a new
// one beside it and the controller replaces it in one step, so nothing a frame reads is freed or
// changed under it. A failed reading keeps its reason ("unknown" is not "no projects").

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Model/TProgettoModel_Unit.h"

class TElencoProgetti_Row_ViewModel : public TListView_Row_ViewModel_Base {
public:
    int32_t FProgettoId = 0;
};

struct TElencoProgetti_AddEditRepository {
    TElencoProgetti_AddEditRepository() = delete;
    // The projects available on the server; null on failure, with the reason.
    static std::unique_ptr<TProgettoModel_List> SelectAll(QString* a_errore = nullptr);
    [[nodiscard]] static bool Delete(int64_t a_id);
};

struct TElencoProgetti_ViewModel_Factory {
    TElencoProgetti_ViewModel_Factory() = delete;
    static std::unique_ptr<TListView_Row_ViewModel_List_Base> CreateVM(const TProgettoModel_List* a_models);
    static std::unique_ptr<TElencoProgetti_Row_ViewModel> CreateRowVM(const TProgettoModel* a_model);
    static void UpdateRowVM(const TProgettoModel* a_model, TElencoProgetti_Row_ViewModel* a_row);
};

// One reading of the list: never changed once published.
struct TElencoProgetti_Stato {
    bool Letto = false;  // the reading returned a list
    QString Errore;      // why it did not
    TProgettoModel_List Modelli;
    std::unique_ptr<TListView_Row_ViewModel_List_Base> Righe;
    // Projects added on this device only (not written to the server).
    int Count() const { return int(Modelli.size()); }
    const TElencoProgetti_Row_ViewModel* Riga(int32_t a_viewModelId) const;
    const TProgettoModel* Modello(int64_t a_id) const;
};

class TElencoProgetti_Controller : public QObject {
    Q_OBJECT
public:
    explicit TElencoProgetti_Controller(QObject* a_parent = nullptr);
    ~TElencoProgetti_Controller() override;

    // The list on show (null before the first reading ended).
    std::shared_ptr<const TElencoProgetti_Stato> Stato() const { return FStato; }
    // Reads the list on a pool task; the newest reading wins, an older one ending later is dropped.
    void Aggiorna_Async();
    bool LetturaInCorso() const { return FLettureInCorso > 0; }
    // A new unnamed project (only in the list) when a reading returned a list of fewer than two
    // projects; null otherwise.
    const TProgettoModel* AggiungiProgetto();
    // The question for the checked rows: 1110 with the title (1109 when empty), 1111 with the
    // number; empty for none.
    QString DomandaElimina(const QList<int32_t>& a_viewModelIds) const;
    // Deletes the projects of the rows on a pool task, then reads the list again; the failed
    // ones are named in EliminazioneTerminata.
    void Elimina_Async(const QList<int32_t>& a_viewModelIds);
    bool EliminazioneInCorso() const { return FEliminazioneInCorso; }

Q_SIGNALS:
    // A new list is on show (a failed reading too: its Errore says why).
    void Aggiornato();
    // a_errore lists the projects that could not be deleted (empty when all went).
    void EliminazioneTerminata(const QString& a_errore);

private:
    void Pubblica(std::shared_ptr<const TElencoProgetti_Stato> a_stato, uint64_t a_token);

    std::shared_ptr<const TElencoProgetti_Stato> FStato;
    uint64_t FToken = 0;
    int FLettureInCorso = 0;
    bool FEliminazioneInCorso = false;
};
