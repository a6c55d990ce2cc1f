#pragma once
// The package picker: the project's packages grouped under a header per beach (beach name, then
// package name; one package can be left out), a tap chooses one. The id goes to the close
// callback and stays as the process-wide last pick for the opener; "Annulla" answers with an
// empty id. The view closes itself either way. Main thread only.

#include <QHash>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Foundation/IView_Unit.h"

class QListWidget;
class TKitToolbar;
class QToolButton;

class TFrame_SelezionaUnPacchetto final : public QWidget,
                                          public IViewUniqueId,
                                          public IViewAnimation,
                                          public IViewAndroidHWKey,
                                          public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    // The role of a row's tag in the list (0 for a header).
    static constexpr int kTagRole = Qt::UserRole + 1;

    explicit TFrame_SelezionaUnPacchetto(QWidget* a_owner = nullptr);
    ~TFrame_SelezionaUnPacchetto() override;

    void SetToolbarTitle(const QString& a_titolo);
    void SetTitoloToolbar(const QString& a_titolo) { SetToolbarTitle(a_titolo); }
    QString TitoloToolbar() const;
    // That package is not offered.
    void SetIgnoraPacchetto(const QString& a_pacchettoId);
    // The id of the package last chosen (kept for the whole run; emptied when a list is filled).
    static QString PacchettoId_Selezionato();
    // A tap on the row (tests).
    void Scegli(int a_row);
    void Annulla();
    // Empties the list.
    void Clear();
    QListWidget* Elenco() const { return lv; }
    QToolButton* PulsanteAnnulla() const { return sbtnToolbarCancel; }

    QString GetUniqueViewId() override { return FViewUID; }
    bool AndroidHKKey(TAndroidHWKey_Enum) override { return true; }
    // The picker is kept and shown again by its opener: each showing takes its close anew.
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override { FChiusuraInCorso = false; }
    // Fills the list.
    void AnimazioneDiAperturaTerminata() override { Riempi(); }
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    // Called with the chosen id, or an empty one when cancelled.
    std::function<void(const QString& a_pacchettoId)> FOnCloseProc;

private:
    void Riempi();
    void Chiudi(const QString& a_pacchettoId, bool a_scelto);

    QString FViewUID;
    QString FPacchettoId_ignora;
    QHash<int32_t, QString> FDict_RowTag_PacchettoId;
    bool FChiusuraInCorso = false;
    TKitToolbar* Rectangle1;
    QToolButton* sbtnToolbarCancel;
    QListWidget* lv;
};
