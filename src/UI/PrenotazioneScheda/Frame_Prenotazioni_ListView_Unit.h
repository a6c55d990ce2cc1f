#pragma once
// The booking list of the booking search: the bookings of a search under "In corso", "Futuro" and
// "Passato", or today's arrivals or departures by half day with their count lines. It keeps the
// result it shows alive (shared ownership), so a newer result never frees the bookings under it.
// A tap on a booking row reports it 20 ms later. Main thread only.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "App/Prenotazioni_ListView_Righe_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class QListWidget;
class TPrenotazione;

struct TPrenotazioni_ListView_OnSelect_Args {
    int32_t ViewModelId = 0;
    TPrenotazione* Model = nullptr;
};

class TFrame_Prenotazioni_ListView : public QWidget {
public:
    using TPrenotazioni_ListView_OnSelect_Proc =
        std::function<void(TFrame_Prenotazioni_ListView* a_sender, const TPrenotazioni_ListView_OnSelect_Args& a_args)>;

    explicit TFrame_Prenotazioni_ListView(QWidget* a_owner = nullptr);
    ~TFrame_Prenotazioni_ListView() override;

    // a_proprietario keeps the bookings alive while they are shown (the reading's result).
    void Aggiorna(const QList<TPrenotazione*>& a_po, const QString& a_testo, std::shared_ptr<const void> a_proprietario = {});
    void AggiornaArrivi(const QList<TPrenotazione*>& a_po, TCercaPagina_Arrivi_Enum a_modo, const QString& a_testo,
                        TDateTime a_ora, std::shared_ptr<const void> a_proprietario = {});
    void AggiornaPartenze(const QList<TPrenotazione*>& a_po, TCercaPagina_Partenze_Enum a_modo, const QString& a_testo,
                          TDateTime a_ora, std::shared_ptr<const void> a_proprietario = {});
    void Clear();
    void DeselezionaRiga();
    void Traduci() {}
    void PrimaDiChiamareFree();

    TPrenotazioni_ListView_OnSelect_Proc FOnSelect;

    // A tap on a row (tests); a press outside the row clears the selection.
    void TapRiga(int a_riga);
    const QList<TPrenotazioni_ListView_Riga>& Righe() const { return FRighe; }
    QStringList Testi() const;  // "# header" or "text | detail"
    QListWidget* lvElenco;

private:
    void Mostra();

    QList<TPrenotazione*> FPO_Array;
    std::shared_ptr<const void> FProprietario;
    TCercaPagina_Enum FRicercaTipo = TCercaPagina_Enum::CercaPagina_Cerca;
    TCercaPagina_Arrivi_Enum FArriviModo = TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Tutti;
    TCercaPagina_Partenze_Enum FPartenzeModo = TCercaPagina_Partenze_Enum::CercaPagina_Partenze_Tutti;
    QString FRicercaTesto;
    TDateTime FRicercaData = 0;
    QList<TPrenotazioni_ListView_Riga> FRighe;
};
