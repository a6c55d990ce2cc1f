/*
 * The view owns its combo controller through a unique_ptr, while the controller holds plain
 * pointers to the combo box and to the users, so those must stay alive as long as it uses them.
 * Results travel outwards through two callbacks: the controller's FOnUserSelect carries an id with
 * its user, and the view's FOnClose carries a user id. Opening, closing and release are driven
 * from outside through the overridden interface methods. The accessors lend the view's own widgets
 * and pass no ownership.
 */
#pragma once
// The operator login view: a login page (user combo, password, remember switch, "Accedi") and a
// current-user page (name, role, "Disconnetti utente", "Cambia utente", "Annulla"). The login
// state itself belongs to TPassword_Controller; this view is its interface. Main thread only.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

// Forward declarations are enough here because the header only handles pointers to these types; a
// source that calls into them includes their headers itself.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TUtente;

enum class TPassword_PaginaQuale_Enum { p_pq_Accedi, p_pq_UtenteCorrente };

// The combo of user names: rows tagged with the user's id.
class TComboBoxController_NomeUtente {
public:
    using TOnUserSelect = std::function<void(const QString& a_id, TUtente* a_user)>;
    // Gives the same fixed text at every call, so a row's id can be compared with it by value.
    static QString PlaceholderId() { return QStringLiteral("{2D242C04-9402-497B-8E4D-793879A21F3E}"); }

    explicit TComboBoxController_NomeUtente(bool a_mostraSelezionareUnUtente);
    ~TComboBoxController_NomeUtente();

    void Aggiorna(QComboBox* a_comboBox, const QList<TUtente*>& a_users);
    [[nodiscard]] bool LeggiSelezionato(QString& a_id) const;
    TUtente* GetModel(const QString& a_id) const;
    [[nodiscard]] bool Seleziona(const QString& a_id);
    [[nodiscard]] bool SelezionaPrimo();
    void Deseleziona();
    void PrimaDiChiamareFree();
    int NumeroDiUtenti() const { return FNumeroDiUtenti; }

    // Empty until someone assigns it; calling an empty std::function throws
    // std::bad_function_call.
    TOnUserSelect FOnUserSelect;

private:
    QComboBox* FComboBox = nullptr;
    bool FMetodoSelezionaInCorso = false;
    QString FSelected_StagioneId;
    // Plain pointers: clearing or replacing the list deletes no user.
    QList<TUtente*> FUtentiArray;
    // Has no default value, unlike its neighbours, so the constructor has to set it.
    bool FMostraSelezionareUnUtente;
    int FNumeroDiUtenti = 0;
    std::unique_ptr<QObject> FConn;
};

// QWidget must stay the first base, because moc requires the QObject-derived class to come first
// in the list.
class TFrame_Password_Accedi : public QWidget, public IViewAnimation, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    using TOnClose = std::function<void(const QString& a_userId)>;

    explicit TFrame_Password_Accedi(QWidget* a_owner = nullptr);
    ~TFrame_Password_Accedi() override;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    TOnClose FOnClose;

    // The buttons' work (also for tests).
    void Accedi_DaUI();
    void Chiudi_DaUI(const QString& a_id);
    void UtenteCorrente_Disconnetti();
    void MostraPagina_DaUI(TPassword_PaginaQuale_Enum a_pagina);
    void MostraPagina(TPassword_PaginaQuale_Enum a_pagina);

    TPassword_PaginaQuale_Enum PaginaAttiva() const;
    QComboBox* ComboUtenti() const { return cmbAccedi_NomeUtente; }
    QLineEdit* EditPassword() const { return edtAccedi_Password; }
    QCheckBox* SwitchRicorda() const { return SwitchAccedi_RichiediPassword; }
    QLabel* EtichettaPassword() const { return lbl_UserPassword; }
    QLabel* EtichettaNomeUtente() const { return txtUtenteCorrente_Nome; }
    // The text is a push button rather than a label, so it can take clicks.
    QPushButton* TestoRicorda() const { return txtAccedi_RichiediPassword; }
    // A borrowed pointer: it is valid only while the view keeps its controller.
    TComboBoxController_NomeUtente* ControllerNomeUtente() const { return FComboBoxController_NomeUtente.get(); }

private:
    void PreparaPaginaAccedi();
    void AggiornaEtichettaPassword(TUtente* a_user);
    void AggiornaTestoRicorda();
    void MostraUtenteCorrente();
    void MostraInformazioni();
    void MostraIstruzioniRicorda();

    bool FMostraPaginaInCorso = false;
    bool FDisconnettiUtenteInCorso = false;
    bool FChiusuraInCorso = false;
    bool FButtonInfo_Timer_Running = false;
    std::unique_ptr<TComboBoxController_NomeUtente> FComboBoxController_NomeUtente;

    // The widget pointers from here on have no initialisers, so the constructor must assign each
    // one before any method or accessor reads it.
    QLabel* lblTitolo;
    QStackedWidget* tc;
    QLabel* lbl_UserName;
    QComboBox* cmbAccedi_NomeUtente;
    QLabel* lbl_UserPassword;
    QLineEdit* edtAccedi_Password;
    QCheckBox* SwitchAccedi_RichiediPassword;
    QPushButton* txtAccedi_RichiediPassword;
    QPushButton* btnAccedi;
    QLabel* txtUtenteCorrente;
    QLabel* txtUtenteCorrente_Nome;
    QLabel* txtUtenteCorrente_Ruolo;
    QPushButton* btnDisconnetti;
    QPushButton* btnCambiaUtente;
    QPushButton* btnAnnulla;
    QPushButton* sbtnInformazioni;
};
