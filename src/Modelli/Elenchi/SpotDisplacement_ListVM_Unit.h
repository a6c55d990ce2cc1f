#pragma once
// The spot moves the staff must make on the observed day: the moves of today and those prepared
// for tonight (last day on the old spot today, first day on the new one tomorrow), as rows of the
// left bar's move list, with the texts of the list (section titles, details, day buttons, the
// placeholder). Built on a pool task from a reading, then used on the main thread only.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TBooking_Spot_Displacement;
class TElencoDi_Prenotazione;
class TPrenotazione;

enum class TSpotDisplacement_ListVM_OrderBy : uint8_t { spvmob_None = 0, spvmob_GuestName = 1 };
enum class TSpotDisplacementList_DateFilter : uint8_t { sdldf_All = 0, sdldf_Today = 1, sdldf_Tomorrow = 2 };

class TSpotDisplacement_Item_ViewModel {
public:
    // Takes the next running number of the process (from 1).
    TSpotDisplacement_Item_ViewModel();
    int32_t ViewModelId() const { return FViewModelId; }
    void PrepareFromBooking(const TPrenotazione* ABooking);
    void PrepareFrom(const TBooking_Spot_Displacement* ASource);

    QString BookingId;
    QString GuestName;
    int32_t SpostamentoNum = 0;
    TDateTime CreateDate = 0;
    QString Da_SpotId, Da_SpotCode;
    TDateTime Da_LastDate = 0;
    QString A_SpotId, A_SpotCode;
    TDateTime A_FirstDate = 0;
    bool Hide = false;          // done
    bool SpostaDomani = false;  // tonight

private:
    int32_t FViewModelId;
};

class TSpotDisplacement_List_ViewModel {
public:
    void Clear();
    int Count() const { return int(FItems.size()); }
    // Takes the item over; null is ignored.
    void Add(std::unique_ptr<TSpotDisplacement_Item_ViewModel> AItem);
    TSpotDisplacement_Item_ViewModel* Find(const QString& ABookingId, int32_t ASpotDisplacementNumber) const;
    TSpotDisplacement_Item_ViewModel* Find_byViewModelId(int32_t AVMId) const;
    // By guest name with the locale's rules, or in insertion order.
    QList<TSpotDisplacement_Item_ViewModel*> ToArray(TSpotDisplacement_ListVM_OrderBy AOrderBy) const;
    TDateTime FObservedDate = 0;

private:
    std::vector<std::unique_ptr<TSpotDisplacement_Item_ViewModel>> FItems;
};

// The moves of the day (0: today) of the bookings that hold a spot that day and are neither
// cancelled nor ended; null without a booking list.
std::unique_ptr<TSpotDisplacement_List_ViewModel> SpotDisplacementList_CreateFromBookingList(const TElencoDi_Prenotazione* ABookingList,
                                                                                            TDateTime AObservedDate);

// One line of the list as it is shown: a section header or a move.
struct TSpotDisplacement_Riga {
    bool Header = false;
    QString Testo;     // the header's title, or the guest name
    QString Dettaglio;  // a move's "DA ... A ..." text
    TSpotDisplacement_Item_ViewModel* Item = nullptr;
    bool Eseguito = false;   // drawn struck through
    bool Pulsante = false;   // shows the done button
};

enum class TSpotDisplacement_Placeholder : uint8_t { NotLoaded, Empty, NoMatch };

struct TSpotDisplacement_Testi {
    TSpotDisplacement_Testi() = delete;
    // Today's section then tonight's, as the day filter shows them, the moves sorted by guest
    // name and matched with the filter (lower-cased and trimmed); a section of done moves only
    // is left out.
    static QList<TSpotDisplacement_Riga> Righe(const TSpotDisplacement_List_ViewModel* AList,
                                               TSpotDisplacementList_DateFilter AFilter, const QString& a_filtro);
    static QString TitoloSezione(TDateTime AObservedDate, bool a_stanotte);
    static QString Dettaglio(const TSpotDisplacement_Item_ViewModel& AItem);
    // The three day buttons' texts and hints (all, today, tomorrow).
    static void PulsantiGiorno(TDateTime AObservedDate, QString (&a_testi)[3], QString (&a_hint)[3]);
    static TSpotDisplacement_Placeholder Segnaposto(bool a_elenco, const QString& a_filtro);
    static QString Segnaposto_Sottotitolo(TSpotDisplacement_Placeholder a_forma);
    static int32_t Segnaposto_IconaId(TSpotDisplacement_Placeholder a_forma);
    static QString Legenda();
};
