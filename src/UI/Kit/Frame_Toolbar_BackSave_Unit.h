#pragma once
// A tool bar with a centred title, a cancel button on the left and a save button on the right,
// docked on top of a screen. Before it reports a press it takes the focus from any edit and closes
// the on-screen keyboard (waiting 260 ms when the keyboard was open), so that the screen reads
// final values. After one press it ignores further presses until the screen re-arms it.

#include <QString>
#include <QWidget>
#include <functional>

#include "Foundation/IView_Unit.h"

class QToolButton;
class TKitToolbar;

enum class TToolbar_BackSave_ButtonEnum { tbAnnulla, tbSalva };
using TToolbar_BackSave_ButtonProc = std::function<void(TToolbar_BackSave_ButtonEnum a_button)>;

struct TToolbar_BackSave_Params {
    QString Title;
    static TToolbar_BackSave_Params Empty() { return {}; }
    void Clear() { Title.clear(); }
};

// Screens that show this tool bar.
class IToolbar_BackSave {
public:
    virtual ~IToolbar_BackSave() = default;
    virtual void MostraToolbarBackSave(const TToolbar_BackSave_Params& a_params) = 0;
};

class TFrame_Toolbar_BackSave : public QWidget, public IViewAnimation {
    Q_OBJECT
public:
    explicit TFrame_Toolbar_BackSave(QWidget* a_owner = nullptr);
    ~TFrame_Toolbar_BackSave() override;

    void SetTitle(const QString& a_title);
    void SetParams(const TToolbar_BackSave_Params& a_params);
    // The frame takes the tool bar's height.
    void AggiornaAltezza();
    // Takes presses again.
    void RipristinaPulsanti();

    TToolbar_BackSave_ButtonProc OnButtonClick;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) override {}
    void AnimazioneDiAperturaTerminata() override {}
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}

    // A press of a button (the buttons call it).
    void DoOnButtonClick_FromUI(TToolbar_BackSave_ButtonEnum a_button);

    QString Title() const;
    QToolButton* SbtnAnnullaEChiudi() const { return sbtnAnnullaEChiudi; }
    QToolButton* SbtnSalvaEChiudi() const { return sbtnSalvaEChiudi; }
    bool PressionePendente() const { return FOnButtonClickInCorso; }

private:
    void Riporta(TToolbar_BackSave_ButtonEnum a_button);

    TKitToolbar* tb;
    QToolButton* sbtnAnnullaEChiudi;
    QToolButton* sbtnSalvaEChiudi;
    bool FOnButtonClickInCorso = false;
};
