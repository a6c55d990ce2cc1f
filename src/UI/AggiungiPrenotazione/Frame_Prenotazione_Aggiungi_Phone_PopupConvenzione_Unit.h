#pragma once
// The content of the add-booking agreement pop-up: the project's agreements with their
// percentages (expired ones in orange red, still selectable) and, when the purchase has one,
// "Rimuovi". The choice goes to the host through its close procedure, 80 ms after the tap.

#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QPushButton;
class QWidget;
class TQBX_ListView;
class TQBX_ListViewItem;

enum class TSelezionaConvenzioneModalResult : uint8_t { scmr_None = 0, scmr_Selected = 1, scmr_Deselect = 2 };

class TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione : public QWidget {
public:
    using TOnCloseProc = std::function<void(TSelezionaConvenzioneModalResult a_result, const QString& a_convenzioneId)>;

    explicit TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione(QWidget* AOwner = nullptr);
    ~TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione() override;

    // a_convenzioneId: the agreement already on the purchase, empty when none.
    void Prepare(const QString& a_convenzioneId);
    void Clear();
    void Traduci();
    void PrimaDiChiamareFree();

    void lvItemClick(TQBX_ListViewItem* a_item);
    void sbtnRimuoviConvenzioneClick();

    TOnCloseProc FOnCloseProc;

    const QString& Prepare_ConvenzioneId() const { return FPrepare_ConvenzioneId; }
    bool OnCloseProc_TimerExecuting() const { return FOnCloseProc_TimerExecuting; }

    QWidget* lyContenitoreElenco = nullptr;
    TQBX_ListView* lv = nullptr;
    QWidget* rInferiore = nullptr;
    QPushButton* sbtnRimuoviConvenzione = nullptr;

private:
    void RiempiElenco();
    void Riporta(TSelezionaConvenzioneModalResult a_result, const QString& a_id);

    bool FOnCloseProc_TimerExecuting = false;
    QHash<int32_t, QString> FDict_RowTag_ConvenzioneId;
    QString FPrepare_ConvenzioneId;
};
