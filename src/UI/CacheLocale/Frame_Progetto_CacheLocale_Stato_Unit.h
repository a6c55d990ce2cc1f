#pragma once
// The state of the local copy of the server's project as the settings view shows it: whether the
// cache file exists, its project, its creation and last synchronisation, whether it is marked as
// changed. Read when the view appears; "Chiudi" closes the view.

#include <QWidget>

#include "IView_Unit.h"

class QLabel;
class QToolButton;
class TKitToolbar;

class TFrame_Progetto_CacheLocale_Stato final : public QWidget,
                                                public IViewUniqueId,
                                                public IViewAnimation,
                                                public IViewOnClose,
                                                public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_Progetto_CacheLocale_Stato(QWidget* a_owner = nullptr);
    ~TFrame_Progetto_CacheLocale_Stato() override;

    QString GetUniqueViewId() override { return FUniqueViewId; }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override { Aggiorna(); }
    void AnimazioneDiAperturaTerminata() override {}
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void SetOnClose(TAddEditViewCloseProc a_proc) override { FOnClose = std::move(a_proc); }
    void PrimaDiChiamareFree() override { FOnClose = nullptr; }

    void Aggiorna();
    void Chiudi();
    QString Testo() const;

private:
    QString FUniqueViewId;
    TAddEditViewCloseProc FOnClose;
    TKitToolbar* tbSuperiore;
    QToolButton* sbtnChiudi;
    QLabel* txtStato;
};
