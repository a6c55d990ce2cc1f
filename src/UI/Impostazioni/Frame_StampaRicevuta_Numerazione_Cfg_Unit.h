#pragma once
// The receipt numbering editor: prefix, next number and suffix of numbered receipts, read from and
// written to the data location's ticket-numbering repository on pool tasks (a call to the LAN
// server can wait seconds for its lock). The outcome comes back only while the frame lives.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QLineEdit;
class TStampaRicevuta_Numerazione;

class TFrame_StampaRicevuta_Numerazione_Cfg : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_StampaRicevuta_Numerazione_Cfg(QWidget* a_owner = nullptr);
    ~TFrame_StampaRicevuta_Numerazione_Cfg() override;

    // Reads the numbering; the edits are disabled until it is back.
    void Load();
    // Checks the next number at once: false with the message when it is refused (nothing
    // written). Otherwise true, and the write runs on a task; a_fine gets its outcome.
    [[nodiscard]] bool Save(QString& a_message, std::function<void(bool a_ok, const QString& a_message)> a_fine);
    void PrimaDiChiamareFree() override;

    QLineEdit* edtPrefisso() const { return FPrefisso; }
    QLineEdit* edtNextNumber() const { return FNext; }
    QLineEdit* edtSuffix() const { return FSuffix; }
    QLabel* txtInformation() const { return FInfo; }
    bool Occupato() const { return FOccupato; }
    const TStampaRicevuta_Numerazione* Numerazione() const { return FCfgNum.get(); }

private:
    void ImpostaOccupato(bool a_occupato);

    QLabel* FInfo = nullptr;
    QLineEdit* FPrefisso = nullptr;
    QLineEdit* FNext = nullptr;
    QLineEdit* FSuffix = nullptr;
    std::unique_ptr<TStampaRicevuta_Numerazione> FCfgNum;
    bool FOccupato = false;
    int32_t FGenerazione = 0;
};
