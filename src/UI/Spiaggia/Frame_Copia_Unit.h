#pragma once
// The copy of dates: over a darkened window, a month calendar of the selected spot on which the
// operator picks a period to add to the shared copy list, from which the add-booking wizard later
// makes one booking. Days up to the end of the latest period already copied cannot be picked.
// The window is told once per opening. Main thread only.

#include <QString>
#include <QWidget>
#include <functional>

#include "Foundation/TDateTime_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteProprie_Unit.h"

class QLabel;
class QPushButton;
class QScrollArea;
class TFrame_CalendarioMensile;
class TStatoPO_PiuCelle_UnGiorno;

class TFrame_Copia : public QWidget, public IStatoSpiaggia_VistaCopia {
public:
    explicit TFrame_Copia(QWidget* AOwner = nullptr);
    ~TFrame_Copia() override;

    QWidget* Widget() override { return this; }
    void SetOnClose(std::function<void(bool a_confermato)> a_proc) override { FOnClose = std::move(a_proc); }
    // The state is kept (not owned) until the next filling.
    void ImpostaModello(const TStatoPO_PiuCelle_UnGiorno* a_stato) override;
    void AnimazioneDiAperturaTerminata() override;
    void PrimaDiChiamareFree() override;
    void CloseView();

    void sbtnAnnullaClick() { CloseView(); }
    // With a picked span: the period goes to the copy list and the frame closes; else nothing.
    void sbtnOKClick();

    TFrame_CalendarioMensile* Calendario() const { return FView_Calendario; }
    QPushButton* PulsanteOK() const { return sbtnOK; }
    QPushButton* PulsanteAnnulla() const { return sbtnAnnulla; }
    QWidget* Centro() const { return rCentro; }
    QString CellaId() const { return FCellaId; }
    TDateTime Selezionata_DataDa() const { return FSelezionata_DataDa; }
    TDateTime Selezionata_DataA() const { return FSelezionata_DataA; }
    int32_t Selezionata_GG() const { return FSelezionata_GG; }
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void DoOnClose_Timer(bool a_result);
    void Centro_Posiziona();

    std::function<void(bool)> FOnClose;
    bool FChiusuraInCorso = false;
    const TStatoPO_PiuCelle_UnGiorno* FStato_Weak = nullptr;
    QString FCellaId;
    TDateTime FSelezionata_DataDa = 0;
    TDateTime FSelezionata_DataA = 0;
    int32_t FSelezionata_GG = 0;
    TFrame_CalendarioMensile* FView_Calendario = nullptr;

    QWidget* rSfondo = nullptr;
    QWidget* rCentro = nullptr;
    QLabel* lblTitle = nullptr;
    QScrollArea* vsbCalendario = nullptr;
    QWidget* lyContenitoreCalendario = nullptr;
    QPushButton* sbtnAnnulla = nullptr;
    QPushButton* sbtnOK = nullptr;
};
