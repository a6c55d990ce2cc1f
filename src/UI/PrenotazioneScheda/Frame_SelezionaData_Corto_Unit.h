#pragma once
// A small card with one day (number, weekday, month, year), a caption, the two half-day bars and
// the marker of the half in which a stay begins or ends. It only reports taps; the day and its
// half flags follow the rules of TData_SingoloGiorno_Model (the role decides the forced half).
// And the large dates of the booking card: the arrival and the departure side by side, captioned
// and coloured by the booking's state, or one card for a one-day booking.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Occupazione/Data_SingoloGiorno_Model_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

class QLabel;
class TPeriodoDiOsservazione_SingoloGiorno;
class TPrenotazione;

enum class TMostraIndicatoreOrario_Enum : uint8_t {
    MostraIndicatoreOrario_NonMostrare = 0,
    MostraIndicatoreOrario_DataDa,
    MostraIndicatoreOrario_DataA,
};

class TFrame_SelezionaData_Corto : public QWidget {
public:
    explicit TFrame_SelezionaData_Corto(QWidget* a_owner = nullptr);
    ~TFrame_SelezionaData_Corto() override;

    void Clear(bool a_notify);
    // A date without a day clears; an unchanged day and flags do nothing.
    void Imposta(TDateTime a_date, bool a_includeMattina, bool a_includePomeriggio, bool a_notify);
    void Imposta(TDateTime a_date, TSingoloGiorno_Porzione_Enum a_porzione, bool a_notify);
    void Imposta(const TPeriodoDiOsservazione_SingoloGiorno* a_periodo, bool a_notify);
    void Modifica(bool a_includeMattina, bool a_includePomeriggio, bool a_notify);
    void Modifica(TSingoloGiorno_Porzione_Enum a_porzione, bool a_notify);
    [[nodiscard]] bool Read(TDateTime& a_date, bool& a_includeMattina, bool& a_includePomeriggio) const;
    std::unique_ptr<TPeriodoDiOsservazione_SingoloGiorno> CreatePeriodoDiOsservazione() const;

    void SetModoPorzione(TMostraGGConPorzione_ModalitaEnum a_modo);
    void SetTitolo(const QString& a_testo);
    void SetModificabile(bool a_value) { FModificabile = a_value; }
    void SetMostraIndicatoreOrario(TMostraIndicatoreOrario_Enum a_modo);
    void SetColore(uint32_t a_colore);

    TMostraGGConPorzione_ModalitaEnum Modalita() const { return FModel.Modalita(); }
    bool GetIncludeMattina() const { return FModel.IncludeMattina(); }
    bool GetIncludePomeriggio() const { return FModel.IncludePomeriggio(); }
    TSingoloGiorno_Porzione_Enum GetPorzione() const { return FModel.Intervallo(); }
    bool IsValida() const { return FModel.IsValid(); }
    bool IsSoloMattina() const { return FModel.SoloMattina(); }
    bool IsSoloPomeriggio() const { return FModel.SoloPomeriggio(); }
    bool PuoiModificareMattina() const { return FModel.PuoiModificareMattina(); }
    bool PuoiModificarePomeriggio() const { return FModel.PuoiModificarePomeriggio(); }
    bool IsNull() const { return FModel.IsNull(); }
    TDateTime Data() const { return FModel.Date(); }
    const QString& Titolo() const { return FTesto; }
    uint32_t Colore() const { return FTextColor; }
    bool Modificabile() const { return FModificabile; }
    TMostraIndicatoreOrario_Enum MostraIndicatoreOrario() const { return FMostraIndicatoreOrario; }

    bool FModificabile_SoloGiornoIntero = false;
    uint32_t FBackgroundColor = 0xFFFCFCFC;  // kept for the host
    bool FUseLargeText = true;
    std::function<void()> FOnModificato;
    std::function<void()> FOnClick;

    // The drawn parts (tests look at them).
    QLabel* txtTesto = nullptr;
    QLabel* txtGiorno = nullptr;
    QLabel* txtGiornoDellaSettimana = nullptr;
    QLabel* txtMese = nullptr;
    QLabel* txtAnno = nullptr;
    QWidget* lineMattina = nullptr;
    QWidget* linePomeriggio = nullptr;
    QLabel* imgOrarioPos = nullptr;
    QWidget* rectangleClick = nullptr;
    // The colour of each bar as last drawn.
    uint32_t ColoreMattina() const { return FColoreMattina; }
    uint32_t ColorePomeriggio() const { return FColorePomeriggio; }

    // The touch, as the card's container gets it (the widget's own mouse events come here).
    void Premi(const QPointF& a_pos);
    void Rilascia();
    void Lascia();

protected:
    void resizeEvent(QResizeEvent* a_event) override;
    void mousePressEvent(QMouseEvent* a_event) override;
    void mouseReleaseEvent(QMouseEvent* a_event) override;
    void leaveEvent(QEvent* a_event) override;
    void paintEvent(QPaintEvent* a_event) override;

private:
    void Disponi();
    void AggiornaVista();
    void Notifica(bool a_notify);

    TData_SingoloGiorno_Model FModel;
    QString FTesto;
    bool FModificabile = true;
    TMostraIndicatoreOrario_Enum FMostraIndicatoreOrario = TMostraIndicatoreOrario_Enum::MostraIndicatoreOrario_NonMostrare;
    uint32_t FTextColor = 0xFF1E90FF;
    bool FMouseDown = false;
    uint32_t FColoreMattina = 0;
    uint32_t FColorePomeriggio = 0;
};

class TFrame_Prenotazione_Scheda_DateGrandi : public QWidget {
public:
    explicit TFrame_Prenotazione_Scheda_DateGrandi(QWidget* a_owner = nullptr);
    ~TFrame_Prenotazione_Scheda_DateGrandi() override;

    void Aggiorna(const TPrenotazione* a_po);
    void Traduci() {}

    TFrame_SelezionaData_Corto* ViewDataDa() const { return FViewDataDa; }
    TFrame_SelezionaData_Corto* ViewDataA() const { return FViewDataA; }
    bool SoloUnaDataVisibile() const { return FSoloUnaDataVisibile; }
    QWidget* lyDataDa = nullptr;
    QWidget* lyDataA = nullptr;

    std::function<void()> FOnClick;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Disponi();

    TFrame_SelezionaData_Corto* FViewDataDa = nullptr;
    TFrame_SelezionaData_Corto* FViewDataA = nullptr;
    bool FSoloUnaDataVisibile = false;
};
