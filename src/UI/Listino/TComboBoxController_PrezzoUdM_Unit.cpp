/*
 * Binds a combo box to a list of enumeration values by storing each value as an integer in the
 * item's data, so selection and reading go by value and not by position. The controller is a child
 * of the combo box and is destroyed with it. Code selects under a signal blocker, while the
 * operator's picks arrive through the activated signal and are compared with the last pick.
 */
#include "UI/Listino/TComboBoxController_PrezzoUdM_Unit.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TComboBoxController_PrezzoUdM::TComboBoxController_PrezzoUdM(QComboBox* a_comboBox, const QList<TPrezzoUdM_Enum>& a_valori)
    : QObject(a_comboBox), FComboBox(a_comboBox) {
    if (!FComboBox) return;
    const QSignalBlocker b(FComboBox);
    FComboBox->clear();
    for (TPrezzoUdM_Enum v : a_valori) FComboBox->addItem(Testo(v), int(v));
    // Adding the first item to an empty combo box selects it, so the selection is taken away again
    // to start with none.
    FComboBox->setCurrentIndex(-1);
    connect(FComboBox, qOverload<int>(&QComboBox::activated), this, [this](int a_i) {
        if (a_i < 0 || !FComboBox) return;
        const auto v = TPrezzoUdM_Enum(FComboBox->itemData(a_i).toInt());
        // The comparison is with the operator's last pick, not with what is on show: Seleziona and
        // Deseleziona leave it unchanged. If the operator picks al giorno, code selects all'ora
        // and the operator returns to al giorno, the callback stays silent.
        if (FUltimoScelto_Valido && v == FUltimoScelto) return;
        FUltimoScelto_Valido = true;
        FUltimoScelto = v;
        if (FOnUserSelect) TUIExceptionGuard::Esegui(u"ComboBoxController_PrezzoUdM"_s, [&] { FOnUserSelect(v); });
    });
}

TComboBoxController_PrezzoUdM::~TComboBoxController_PrezzoUdM() = default;

QString TComboBoxController_PrezzoUdM::Testo(TPrezzoUdM_Enum a_valore) {
    switch (a_valore) {
    case TPrezzoUdM_Enum::pudm_NonSpecificato: return u"Non specificato"_s;
    case TPrezzoUdM_Enum::pudm_Pezzo: return u"totali"_s;
    case TPrezzoUdM_Enum::pudm_Ora: return u"all'ora"_s;
    case TPrezzoUdM_Enum::pudm_MezzaGiornata: return u"per 1/2 giornata"_s;
    case TPrezzoUdM_Enum::pudm_Giorno: return u"al giorno"_s;
    }
    return QString();
}

bool TComboBoxController_PrezzoUdM::Seleziona(TPrezzoUdM_Enum a_valore) {
    if (!FComboBox) return false;
    const QSignalBlocker b(FComboBox);
    // A value that was not among those given yields -1, which clears the selection and makes the
    // answer false.
    const int i = FComboBox->findData(int(a_valore));
    FComboBox->setCurrentIndex(i);
    return i >= 0;
}

void TComboBoxController_PrezzoUdM::Deseleziona() {
    if (!FComboBox) return;
    const QSignalBlocker b(FComboBox);
    FComboBox->setCurrentIndex(-1);
}

bool TComboBoxController_PrezzoUdM::LeggiSelezionato(TPrezzoUdM_Enum& a_valore) const {
    // With nothing selected a_valore is left as it was, so the caller must look at the answer
    // first.
    if (!FComboBox || FComboBox->currentIndex() < 0) return false;
    a_valore = TPrezzoUdM_Enum(FComboBox->currentData().toInt());
    return true;
}

void TComboBoxController_PrezzoUdM::PrimaDiChiamareFree() {
    FOnUserSelect = nullptr;
    // Only the connection to this controller is cut; other listeners of the combo box stay
    // connected. With the pointer then null, the other methods do nothing or answer false.
    if (FComboBox) disconnect(FComboBox, nullptr, this, nullptr);
    FComboBox = nullptr;
}
