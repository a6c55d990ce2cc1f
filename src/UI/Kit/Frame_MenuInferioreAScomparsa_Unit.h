#pragma once
// The slide-in bottom menu: a small action sheet (a title, up to three commands and a cancel
// command) shown over a blurred picture of the window. A screen fills the definition in OnCreateMenu,
// shows the menu with its controller's Mostra, and receives the chosen command in OnCmd (a tap
// outside the menu gives the cancel command). Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/MenuInferioreAScomparsa_Unit.h"

class QAbstractButton;
class QLabel;
class TQBX_BlurBackground_Menu;

class TFrame_MenuInferioreAScomparsa : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_MenuInferioreAScomparsa(QWidget* a_parent = nullptr);
    ~TFrame_MenuInferioreAScomparsa() override;

    TMenuInferioreAScomparsa_Definizione* Definizione() const { return FDefinizione.get(); }
    bool Preparato() const { return FPreparato; }
    // Lays the frame out from its definition, once (later calls do nothing). Also done by itself
    // when the frame is put into a parent.
    void Prepara();

    // The sections and buttons (the original's component names are their object names).
    QWidget* SezioneTitolo() const { return lySezioneTitolo; }
    QWidget* SezioneComando(int a_n) const;  // 1 to 3
    QWidget* SezioneSeparatoreAnnulla() const { return lySezioneSeparatoreAnnulla; }
    QWidget* SezioneAnnulla() const { return lySezioneAnnulla; }
    QAbstractButton* PulsanteComando(int a_n) const;  // 1 to 3
    QAbstractButton* PulsanteAnnulla() const { return sbtnAnnulla; }
    QLabel* Titolo() const { return lblTitolo; }

protected:
    void changeEvent(QEvent* a_event) override;

private:
    void InviaComando(QAbstractButton* a_button);

    std::unique_ptr<TMenuInferioreAScomparsa_Definizione> FDefinizione;
    bool FPreparato = false;
    QWidget* lySezioneTitolo;
    QLabel* lblTitolo;
    QWidget* lyCmd[3];
    QAbstractButton* sbtnComando[3];
    QWidget* lySezioneSeparatoreAnnulla;
    QWidget* lySezioneAnnulla;
    QAbstractButton* sbtnAnnulla;
};

class TMenuInferioreAScomparsa_Controller {
public:
    using TOnCreateMenu = std::function<void(TMenuInferioreAScomparsa_Definizione* a_definizione)>;
    using TProc = std::function<void()>;
    // The message belongs to the caller of OnCmd: copy what is needed.
    using TOnCmd = std::function<void(const TMenuInferioreAScomparsa_Message& a_msg)>;

    // Lets a screen hold one controller.
    struct TDatiLocali_Record {
        bool FInizializzato = false;
        std::unique_ptr<TMenuInferioreAScomparsa_Controller> FMenuInferioreAScomparsaController;
        void Inizializza();
        // Calls the controller's PrimaDiChiamareFree and frees it, when one is held.
        void Deinizializza();
    };

    TMenuInferioreAScomparsa_Controller();
    ~TMenuInferioreAScomparsa_Controller();
    TMenuInferioreAScomparsa_Controller(const TMenuInferioreAScomparsa_Controller&) = delete;
    TMenuInferioreAScomparsa_Controller& operator=(const TMenuInferioreAScomparsa_Controller&) = delete;

    // A new menu over the window above a_parentView, with a new menu id ("MIS_MenuId_%d"); the title
    // is cut to 40 characters. Raises Exception "[TQBX_BlurBackground_Menu] ParentForm!" without
    // a window.
    void Mostra(QObject* a_parentView, int32_t a_userData_int, const QString& a_title);
    // Stops listening and slides the menu away (always animated), calling OnHide at the end.
    void Nascondi(bool a_usaAnimazione);
    void PrimaDiChiamareFree();

    const TOnCreateMenu& OnCreateMenu() const { return FOnCreateMenu; }
    void SetOnCreateMenu(TOnCreateMenu a_value) { FOnCreateMenu = std::move(a_value); }
    const TProc& OnShow() const { return FOnShow; }
    void SetOnShow(TProc a_value) { FOnShow = std::move(a_value); }
    const TProc& OnHide() const { return FOnHide; }
    void SetOnHide(TProc a_value) { FOnHide = std::move(a_value); }
    const TOnCmd& OnCmd() const { return FOnCmd; }
    void SetOnCmd(TOnCmd a_value) { FOnCmd = std::move(a_value); }

    // The menu id of the menu shown last, and the blurred-background menu (null before the first
    // show), for the screens' tests.
    const QString& MenuIdCorrente() const { return FSaveMenuId; }
    TQBX_BlurBackground_Menu* BlurMenu() const { return FMenuInferioreAScomparsaController.get(); }
    bool InAscolto() const { return FMenuInferioreAScomparsa_MessageSId != -1; }

private:
    void Disiscrivi();
    void SuMessaggio(const TMenuInferioreAScomparsa_Message& a_msg);

    int32_t FMenuInferioreAScomparsa_MessageSId = -1;
    std::unique_ptr<TQBX_BlurBackground_Menu> FMenuInferioreAScomparsaController;
    QString FSaveMenuId;
    int32_t FSaveUserData = 0;
    TOnCreateMenu FOnCreateMenu;
    TProc FOnShow;
    TProc FOnHide;
    TOnCmd FOnCmd;
};
