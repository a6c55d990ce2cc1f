#pragma once
// The users' catalogue without widgets: the repository the list screen plugs in (every operation
// reads "utenti.json" afresh and writes it whole), the row factory, and the editor's validation
// and save, so that both are tested headless and the editor frame only shows and forwards.
//
// Two rules hold here that keep operators from locking themselves out: a typed password is stored
// only through TUtente::ImpostaPassword (an empty field keeps the stored one, and the field never
// shows it), and the last enabled administrator cannot be disabled, demoted or deleted.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/IViewRepository_UltimoErrore_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class TUtente;
class TUtente_List;
class TValidazioneEditazione;
enum class TUtenteRoleEnum : uint8_t;

// The editor's password field takes at most this many characters (the login's limit).
constexpr int kUtente_PasswordMaxLength = 20;
constexpr int kUtente_NomeMaxLength = 80;

struct TUtenti_Amministratori {
    TUtenti_Amministratori() = delete;
    // "Deve restare almeno un amministratore abilitato."
    static QString MessaggioUltimoAmministratore();
    // Whether the list keeps at least one enabled administrator (flag or role) when the user with
    // a_id gets the given state; a_elimina: the user is deleted. An unknown id counts as a new user.
    static bool RestaUnAmministratore(const TUtente_List* a_list, const QString& a_id, bool a_abilitato,
                                      bool a_isAdmin, TUtenteRoleEnum a_ruolo, bool a_elimina);
};

class TUtenti_ViewRepository : public TViewRepository_Base, public IViewRepository_UltimoErrore {
public:
    TUtenti_ViewRepository();
    ~TUtenti_ViewRepository() override;

    // Sorted by name, unmodified; null when the file could not be read.
    std::unique_ptr<TModelList_Base> SelectAll() override;
    [[nodiscard]] bool Insert(TModel_Base* a_model) override;
    [[nodiscard]] bool Update(TModel_Base* a_model) override;
    [[nodiscard]] bool Delete(const QString& a_modelId) override;
    // Writes the list and, in every case, invalidates the local cache of the server's project.
    [[nodiscard]] bool SaveAll(TModelList_Base* a_list) override;
    // Why the last operation failed (empty after a success).
    QString UltimoErrore() const override { return FUltimoErrore; }

private:
    QString FUltimoErrore;
};

class TUtenti_ViewModel_Factory : public TRowViewModelFactoryBase {
public:
    ~TUtenti_ViewModel_Factory() override;
    void Update(TListView_Row_ViewModel_Base* a_viewModel, TModel_Base* a_model) override;
    std::unique_ptr<TListView_Row_ViewModel_Base> Model_to_ViewModel(TModel_Base* a_model) override;
    std::unique_ptr<TListView_Row_ViewModel_List_Base> ModelList_to_ViewModelList(TModelList_Base* a_modelli) override;
};

// What the editor's controls hold.
struct TUtente_AddEdit_Valori {
    bool Abilitato = false;
    QString Descrizione;
    QString CodicePrenotazione;
    bool RuoloSelezionato = false;
    TUtenteRoleEnum Ruolo{};
    QString Nome;
    QString Password;  // typed; empty keeps the stored password
    QString Tel;
    QString Email;
};

struct TUtente_AddEdit_Logic {
    TUtente_AddEdit_Logic() = delete;
    // The controls' values of a user; the password field starts empty.
    static TUtente_AddEdit_Valori DaModello(const TUtente* a_user);
    // The checks in their order (texts 1589, 1590, 1591, 1631, then the last administrator);
    // a_errori is cleared first. True when nothing was found.
    static bool Valida(const TUtente* a_copia, const TUtente_AddEdit_Valori& a_valori, TValidazioneEditazione& a_errori);
    // Copies the values into a_copia (an id made when it has none; the password through
    // ImpostaPassword when one was typed), then a_copia into a_originale. Raises when hashing fails.
    static void Salva(TUtente* a_copia, const TUtente_AddEdit_Valori& a_valori, TUtente* a_originale);
};
