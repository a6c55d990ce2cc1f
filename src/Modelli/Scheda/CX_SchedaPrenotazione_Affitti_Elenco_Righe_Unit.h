#pragma once
// The rows of the booking card's rentals list, built from a deep copy of the booking: the spots
// in progress, future and concluded (section headers only when more than one group is shown),
// each with its package and its equipment (package ones first), then the equipment bound to no
// listed spot. Spots are named by progressive number, equipment by ordinal position. Removed
// equipment and deleted spots are listed nowhere. Reads the project's topology, packages and
// resources; main thread, or a thread holding the project snapshot.

#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TAggiungiGG_Day_List;
class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TPrenotazione_Risorsa;

enum class TCX_Affitti_Elenco_RowVmKind_Enum : int32_t {
    rvmk_Header = 0,  // a heading or a separator (not a row model)
    rvmk_PSS = 1,
    rvmk_PR = 2,
    rvmk_Pacchetto = 3,
};

struct TCX_Affitti_Elenco_Riga {
    TCX_Affitti_Elenco_RowVmKind_Enum RowKind = TCX_Affitti_Elenco_RowVmKind_Enum::rvmk_Header;
    int32_t ViewModelId = 0;  // process-wide for rows; the header's own number for headers
    bool Separatore = false;  // an empty footer row
    bool Centrato = false;
    QString CellaId;
    int32_t RigaFisica = 0;
    int32_t PSS_NumeroProgressivo = 0;
    QString Text;
    QString Detail;
    QString ImageName;
    bool RisorsaNelPacchetto_RisorsaInclusaNelPacchetto = false;
    bool RisorsaNelPacchetto_PuoiAprirePopupAzioni = false;
    int32_t RisorsaNelPacchetto_PosizioneOrdinale = 0;
    bool AzioniVisibili = false;  // the row's action button

    bool IsHeader() const { return RowKind == TCX_Affitti_Elenco_RowVmKind_Enum::rvmk_Header; }
};

struct TCX_Affitti_Elenco_Opzioni {
    bool IsPCOrTablet = true;
    bool AddRowMainHeader = true;
    bool AddRowSubHeader = true;
    bool AddRowFooter = true;
    bool UseShortText = false;
};

class TCX_Affitti_Elenco_Righe {
public:
    // Rebuilds from the booking (a copy the caller keeps; null: no rows). Raises "BookingState %d
    // not implemented." for an unknown booking state.
    static std::vector<TCX_Affitti_Elenco_Riga> Costruisci(const TPrenotazione* a_copia, const TAggiungiGG_Day_List* a_dayList,
                                                           const TCX_Affitti_Elenco_Opzioni& a_opzioni = {});
    // Whether the spot with that number of the copy may still act (in progress, future, or past
    // by date while not marked concluded).
    static bool PostoPuoAgire(const TPrenotazione* a_copia, int32_t a_num);
    // "Ombrellone A12", "A (numero: 12)" ...: the text of a spot's row; empty when not in the topology.
    static QString TestoPosto(const QString& a_cellaId);
    // "%d x  Name".
    static QString NomeRisorsa(const TPrenotazione_Risorsa* a_risorsa);
};
