#pragma once
// The layout of the three ways of pricing a package: a fixed price, a price grid, an automatic
// price from the season's data. A layout only: its handlers do nothing.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class TFrame_Pacchetto_PrezzoConGriglia final : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Pacchetto_PrezzoConGriglia(QWidget* a_owner = nullptr);
    ~TFrame_Pacchetto_PrezzoConGriglia() override;

    void sbtnPrezzoFissoClick() {}
    void sbtnGrigliaClick() {}
    void sbtnStagioneClick() {}
    void edtAutomatico_PrezzoBaseChangeTracking() {}
    void edtAutomatico_PrezzoBaseKeyDown() {}
    void edtPrezzoFisso_PrezzoChangeTracking() {}
    void edtPrezzoFisso_PrezzoKeyDown() {}
    void cedPrezzoFisso_PrezzoClick() {}
    void cebAutomatico_PrezzoBaseClick() {}

    QStackedWidget* Schede() const { return tcPrezzo; }
    QPushButton* Opzione(int a_index) const { return FOpzioni[a_index]; }
    QWidget* LayoutGriglia() const { return lyGrigliaPrezzi; }

private:
    QWidget* PaginaPrezzo(const QString& a_nota, const QString& a_didascalia, bool a_notaPrima, QLineEdit*& a_edit,
                          QComboBox*& a_udm);

    QPushButton* FOpzioni[3] = {};
    QStackedWidget* tcPrezzo = nullptr;
    QLineEdit* edtPrezzoFisso_Prezzo = nullptr;
    QComboBox* cbPrezzoFisso_UdM = nullptr;
    QWidget* lyGrigliaPrezzi = nullptr;
    QLineEdit* edtAutomatico_PrezzoBase = nullptr;
    QComboBox* cbAutomatico_UdM = nullptr;
};
