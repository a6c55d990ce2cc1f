#pragma once
// A dialog service for tests: it answers every yes/no question with Risposta and keeps what it
// was asked and shown.

#include <QString>
#include <QStringList>

#include "Foundation/DialogService_Unit.h"

namespace kit_test {

class TDialogoScriptato final : public IDialogService {
public:
    bool ChiediSiNo(const QString& a_testo) override {
        Domande << a_testo;
        return Risposta;
    }
    void MostraMessaggio(const QString& a_testo) override { Messaggi << a_testo; }
    bool Risposta = false;
    QStringList Domande;
    QStringList Messaggi;
};

}  // namespace kit_test
