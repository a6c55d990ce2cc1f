/*
 * Splits the work between a page, an editor and a combo box helper. The page owns the
 * configuration object and holds a list and a detail area; the editor reaches its model through a
 * raw pointer; the helper ties a combo box to the location enum. Both detail toolbar buttons end
 * in ChiudiDettaglio and differ only in the save flag they pass. The page keeps the editors as raw
 * pointers next to a unique_ptr for the configuration, so the order in which they are released
 * matters.
 */
#pragma once
// The page of the project-cache status view with this device's network configuration: where the
// data live, the device's role and the server address, and a detail page in which an
// administrator edits the location or the address and saves "dbLoc.json". With the location
// editor and its combo box.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TFrame_DbLocation_Indirizzo_Modifica;
class TValidazioneEditazione;

class ComboBoxController_DbLocation {
public:
    ComboBoxController_DbLocation(QComboBox* a_comboBox, bool a_includiNonSpecificato);
    ~ComboBoxController_DbLocation();
    [[nodiscard]] bool LeggiSelezionato(TDbLocation_Enum& a_posizione) const;
    bool Seleziona(TDbLocation_Enum a_posizione);
    void Deseleziona();
    void PrimaDiChiamareFree();

    // Empty until someone assigns it; calling an empty std::function throws
    // std::bad_function_call, so test it before the call.
    std::function<void(TDbLocation_Enum)> FOnUserSelect;

private:
    QComboBox* FComboBox = nullptr;
    bool FMetodoSelezionaInCorso = false;
    TDbLocation_Enum FPosizioneSelezionata = TDbLocation_Enum::dbl_NonSpecificato;
    // Lets this one link be cut on its own with QObject::disconnect, leaving other listeners of
    // the combo box alone.
    QMetaObject::Connection FConnection;
};

class TFrame_DbLocation_Posizione_Modifica final : public QWidget, public IViewAnimation, public IPrimaDiChiamareFree {
public:
    explicit TFrame_DbLocation_Posizione_Modifica(QWidget* a_owner = nullptr);
    // Needs a body outside this header: FValidazioneEditazione is a unique_ptr to a type only
    // forward-declared here, which cannot be deleted while incomplete.
    ~TFrame_DbLocation_Posizione_Modifica() override;

    void ImpostaModello(TDbLocationCfg* a_cfg);
    [[nodiscard]] bool PuoiSalvareViewNelModello();
    [[nodiscard]] bool SalvaViewNelModello();

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override {}
    void AnimazioneDiAperturaTerminata() override {}
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    QComboBox* cbDbRole = nullptr;
    int CurrentPage() const;

private:
    [[nodiscard]] bool Controlla(TDbLocation_Enum& a_posizione);
    void MostraPagina(TDbLocation_Enum a_posizione);

    // Starts null and does not keep the object alive: whoever hands in the configuration must keep
    // it for as long as the editor may touch it.
    TDbLocationCfg* FModel_Weak = nullptr;
    std::unique_ptr<ComboBoxController_DbLocation> FComboBoxController_DbRole;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;
    QStackedWidget* tcRoleInfo = nullptr;
};

enum class TDbLocation_View_Tab_Enum : int32_t { dbl_vt_Nessuno, dbl_vt_Posizione, dbl_vt_Ruolo, dbl_vt_IndirizzoDelServer };

class TFrame_Stato_DbLocation final : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_Stato_DbLocation(QWidget* a_owner = nullptr);
    ~TFrame_Stato_DbLocation() override;

    void Prepara();
    void PrimaDiChiamareFree() override;

    void sbtnList_ToolbarBackClick();
    void sbtnList_DeleteClick();
    void lvItemClickEx(int a_row);
    void sbtnDetail_ToolbarBackClick() { ChiudiDettaglio(false); }
    void sbtnDetail_ToolbarSaveClick() { ChiudiDettaglio(true); }

    std::function<void()> FOnBackButtonClick;
    // Whether the operator is an administrator (the password controller's answer, with its
    // message, unless a test gives another).
    std::function<bool()> FIsAdmin;

    QStringList RowTitles() const;
    QStringList RowDetails() const;
    int CurrentPage() const;
    TDbLocation_View_Tab_Enum TabVisualizzato() const { return FTabVisualizzato; }
    // This and AddressEditor return the pointer as it stands, null at least until an editor has
    // been created, so test it before use.
    TFrame_DbLocation_Posizione_Modifica* LocationEditor() const { return FView_Posizione; }
    TFrame_DbLocation_Indirizzo_Modifica* AddressEditor() const { return FView_Indirizzo; }

private:
    void RiempiElenco();
    void ApriEditor(TDbLocation_View_Tab_Enum a_tab);
    void ChiudiDettaglio(bool a_save);
    void LiberaEditor();

    bool FOnClosing = false;
    // Destroyed with the members, before ~QWidget deletes the child widgets. An editor still
    // attached at that point would outlive the configuration, so it must be released first or no
    // longer touch its model.
    std::unique_ptr<TDbLocationCfg> FConnectionCfg;
    TDbLocation_View_Tab_Enum FTabVisualizzato = TDbLocation_View_Tab_Enum::dbl_vt_Nessuno;
    bool FPaginaDettagli_ChiusuraInCorso = false;
    TFrame_DbLocation_Posizione_Modifica* FView_Posizione = nullptr;
    TFrame_DbLocation_Indirizzo_Modifica* FView_Indirizzo = nullptr;
    QStackedWidget* tc = nullptr;
    QListWidget* lv = nullptr;
    QLabel* lblDetail_ToolbarTitle = nullptr;
    QWidget* tiDetailContent = nullptr;
};
