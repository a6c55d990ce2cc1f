#pragma once
// The embedded list of packages: a search box over one row per package (its name, its description
// and, for a purchase row, its price). A tap reports the package's id. Only what the add-booking
// wizard's package step needs is here.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class TElencoDi_Pacchetto;
class TPOS_Acquisto;
class TPacchetto;

using TElencoPacchettiEmbedded_OnItemClick_PROC = std::function<void(const QString& a_pacchettoId)>;

class TFrame_Pacchetti_ElencoEmbedded : public QWidget {
public:
    explicit TFrame_Pacchetti_ElencoEmbedded(QWidget* AOwner = nullptr);
    ~TFrame_Pacchetti_ElencoEmbedded() override;

    void PreparaPer_AggiungiPrenotazione_Popup();
    // The packages given (not owned), sorted with that mode; the price of each on the purchase's
    // row a_rowNum (the purchase is copied; none: no prices).
    void Aggiorna(const TPOS_Acquisto* a_purchase, int32_t a_rowNum, const QList<TPacchetto*>& a_pacchetti,
                  int32_t a_sortMode);
    void AggiornaDaElenco(const TElencoDi_Pacchetto* a_elenco);
    void MostraPrimaRiga();
    void NascondiSearchBox();
    void ClearView();
    void PrimaDiChiamareFree();

    TElencoPacchettiEmbedded_OnItemClick_PROC FOnItemClick;

    // A tap on the row of that package (the list calls it; public for tests).
    void RigaToccata(const QString& a_pacchettoId);
    // The ids shown, in order (after the search filter).
    QStringList IdsVisibili() const;
    QString PrezzoTesto(const QString& a_pacchettoId) const;

    QLineEdit* edtSearch = nullptr;
    QListWidget* lvPacchetti = nullptr;

private:
    void Ricostruisci();

    std::unique_ptr<TPOS_Acquisto> FPurchase;
    int32_t FRowNum = 0;
    QList<TPacchetto*> FPacchetti;
};
