#pragma once
// The bookings of one spot (or of the selected spots) grouped by where each stands in time
// against a reference day: in progress, no-show, future, concluded, cancelled, other spots, with
// month-and-week sub-headers. Each row carries a numbered circle matching the small calendar
// beside the list, which asks the list for the rows of a day and the days of a booking.
//
// The normal filling reads the bookings on a pool task into a list of the task's own; the main
// thread takes it only when it belongs to the newest Aggiorna and the frame still lives, so two
// quick refreshes never share (or free twice) one list and a frame freed meanwhile is never
// touched. Main thread only, but for that task.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/IView_Unit.h"

class QLabel;
class TElencoDi_Prenotazione;
class TInformazioniTopologia_PiuCelle;
class TKitRitorno;
class TPrenotazione;
class TQBX_ListView;
class TQBX_ListViewItem;
class TStatoPO_PiuCelle_UnGiorno;
class TWaitCenterAnimationController;

// One booked day of a listed booking and its row.
struct TDateRange_Id {
    TDateTime Date = 0;
    int32_t RowIndex = 0;
    QString BookingId;
};

// Used while rows are added.
struct TAddItems_Data {
    bool SetDiColori = false;  // colour of the next circle: false red, true orange
    int32_t IndexBase1 = 0;    // running row number
};

class TBooking_List_GroupByHelper {
public:
    virtual ~TBooking_List_GroupByHelper() = default;
    virtual bool NeedNewGroup(const TPrenotazione* ABooking, QString& AGroupDisplayText) = 0;
};

// A new group whenever the start's month (and, with weeks, its ISO week) changes.
class TGroupByMonthHelper : public TBooking_List_GroupByHelper {
public:
    explicit TGroupByMonthHelper(bool AGroupByWeek) : FGroupByWeek(AGroupByWeek) {}
    bool NeedNewGroup(const TPrenotazione* ABooking, QString& AGroupDisplayText) override;

private:
    bool FGroupByWeek;
    bool FLastGroupIsValid = false;
    int32_t FLastGroupYear = 0;
    int32_t FLastGroupMonth = 0;
    int32_t FLastGroupWeek = 0;
};

class TFrame_ListView_UnPosto_PiuPO : public QWidget, public IPrimaDiChiamareFree {
public:
    // Copies of the bookings of the ids, in the caller's ownership; runs on the pool task. The
    // default asks the bookings cache in memory, then the shared beach-view data for the rest.
    using TCaricaPrenotazioni = std::function<std::unique_ptr<TElencoDi_Prenotazione>(const QStringList& a_ids)>;
    static std::unique_ptr<TElencoDi_Prenotazione> CaricaPrenotazioni_Predefinito(const QStringList& a_ids);

    explicit TFrame_ListView_UnPosto_PiuPO(QWidget* a_owner = nullptr);
    ~TFrame_ListView_UnPosto_PiuPO() override;

    // Loads the bookings of the selected spots in the background and lists them. The topology
    // is not used.
    void Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_topologia,
                  const TStatoPO_PiuCelle_UnGiorno* a_celleSelezionate_statoPO,
                  const QHash<QString, int32_t>* ADict_BookingId_Number, TDateTime ADataDiRiferimento);
    // Lists the given bookings at once for the spot, today as reference day, running numbers.
    void Aggiorna2(const QList<TPrenotazione*>& a_po_array, const QString& a_cellaId);
    void Clear();
    void UseShadows();
    void Row_HideImage_HideAccessory();
    void Search_Show();
    void Search_Hide();
    void GetDateList_forBookingId(const QString& ABookingId, QList<TDateTime>& ADestDateList) const;
    void SelectRow_byDate(TDateTime ADate, QString& ABookingId);
    void DeselectRow();
    void PrimaDiChiamareFree() override;

    // Booking id and current spot id of the touched row.
    std::function<void(const QString& a_bookingId, const QString& a_cellaId)> OnSelectRow;
    // The load of Aggiorna (tests put a slow or counting one).
    TCaricaPrenotazioni FCaricaPrenotazioni;

    // Handlers (also driven by tests).
    void lvItemClick(TQBX_ListViewItem* a_item);
    void lvMouseDown(qreal a_y);

    TQBX_ListView* ListView() const { return lv; }
    const QList<TDateRange_Id>& DateRange_Id_List() const { return FDateRange_Id_List; }
    const TElencoDi_Prenotazione* BookingList() const { return FBookingList.get(); }
    QString Selezionata_POId() const { return FSelezionata_POId; }
    QString CurrentCellId() const { return FState_CurrentCellId; }
    TDateTime DataDiRiferimento() const { return FDataDiRiferimento; }
    int32_t ContentHeight() const { return FLV_Content_Height; }
    bool AttesaVisibile() const;
    bool RowImageVisible() const { return FRowImageVisible; }
    // How many loads were started and how many were taken (the newest only).
    int32_t CaricamentiAvviati() const { return FCaricamentiAvviati; }
    int32_t CaricamentiPresi() const { return FCaricamentiPresi; }
    // Number in the circle and its colour of a row (for the screens' tests); 0 and 0 for none.
    int32_t NumeroCerchio(int a_row) const { return FNumeriCerchio.value(a_row, 0); }
    uint32_t ColoreCerchio(int a_row) const { return FColoriCerchio.value(a_row, 0); }
    qreal OmbraSopra_Opacita() const { return FOmbraSopra; }
    qreal OmbraSotto_Opacita() const { return FOmbraSotto; }

protected:
    void resizeEvent(QResizeEvent* a_event) override;
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void CostruisciRighe(const TElencoDi_Prenotazione* a_list, const QHash<QString, int32_t>* a_dict);
    void AggiungiGruppo(const QString& a_titolo, const QStringList& a_ids, const QList<TPrenotazione*>& a_array,
                        const QHash<QString, int32_t>* a_dict, TAddItems_Data& a_data);
    void AggiungiRiga(const TPrenotazione* a_po, const QHash<QString, int32_t>* a_dict, TAddItems_Data& a_data);
    TQBX_ListViewItem* AggiungiHeader(const QString& a_testo);
    // The row's lines laid out in the width the list gives them now; all rows again when that
    // width changed.
    qreal LarghezzaTestiRiga() const;
    void DisponiTestiRiga(TQBX_ListViewItem* a_item);
    void DisponiTestiRighe();
    void Ombre_Aggiorna();
    void Attesa_Mostra();
    void Attesa_Nascondi();

    TQBX_ListView* lv = nullptr;
    QWidget* lyShadows = nullptr;
    QLabel* img_shadow_top = nullptr;
    QLabel* img_shadow_bottom = nullptr;

    qreal FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = 0;
    QHash<int64_t, QString> FDict_ViewModelId_BookingId;
    QString FSelezionata_POId;
    QString FState_CurrentCellId;
    TDateTime FDataDiRiferimento = 0;
    QList<TDateRange_Id> FDateRange_Id_List;
    std::unique_ptr<TElencoDi_Prenotazione> FBookingList;
    std::unique_ptr<TWaitCenterAnimationController> FWaitController;
    QHash<QString, int32_t> FDict_BookingId_Number;
    bool FShadows_Init = false;
    int32_t FLV_Content_Height = 0;

    // The lines of each row by its tag (guest, contact, three details), and the width they were
    // laid out for.
    QHash<int64_t, QStringList> FTestiRiga;
    int FLarghezzaDisposta = -1;
    bool FRowImageVisible = true;
    bool FAccessoryVisible = true;
    int32_t FAggiornaGen = 0;
    int32_t FCaricamentiPresi = 0;
    int32_t FCaricamentiAvviati = 0;
    QHash<int, int32_t> FNumeriCerchio;
    QHash<int, uint32_t> FColoriCerchio;
    qreal FOmbraSopra = 0;
    qreal FOmbraSotto = 0;
    std::shared_ptr<TKitRitorno> FRitorno;
};
