#pragma once
// Packages: the offers sold for a stay (a bundle of resources with quantities, tied to a beach or
// to none, optionally limited to some spots, with a validity window, a flat price, a price list
// and an image or a colour), the resources inside a package, the validity window, the
// project's list of packages, the search of the packages compatible with a booking, and the
// per-package counts of chairs, deck chairs and every resource.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

class QImage;
class IModelBitmapHelper;
class TCercaPacchettiCompatibili_Richiesta;
class TDict_ResourceId_Count;
class TElencoDiCelleSelezionate_NelPacchetto;
class TElencoDiIdStringa;
class TInformazioniTopologia_UnaCella;
class TPeriodoDiOsservazione;
class TListino_List;
class TRisorsa;
class TRisorse;

// A booking or quote priced without a package of the list carries this id (or an empty one).
inline constexpr QStringView kPacchettoIdCustom = u"---pacchetto_id_custom---";

// What packages read of the loaded project. The application-data root installs it when it is
// made; until then resources, beaches and seasons count as not loaded.
struct TPacchetti_DatiDelProgetto {
    // The project's resources, or null.
    std::function<const TRisorse*()> Risorse;
    // The name of a beach of the loaded topology; false without a topology or for an unknown id.
    std::function<bool(const QString& a_spiaggiaId, QString& a_nome)> NomeSpiaggia;
    // The name of a loaded season and its first and last day as text (without heading); false
    // without seasons or for an unknown id.
    std::function<bool(const QString& a_stagioneId, QString& a_nome, QString& a_dateText)> Stagione;

    static void Imposta(TPacchetti_DatiDelProgetto a_dati);
    static TPacchetti_DatiDelProgetto Get();
};

// --- validity window ---

// Stored as its ordinal ("modo"); a file may hold any value. Never reorder.
enum class TValiditaTemporaleTipo_Enum : int32_t {
    ValiditaTemporaleTipo_NON_SPECIFICATO = 0,
    ValiditaTemporaleTipo_Mattina = 1,
    ValiditaTemporaleTipo_Pomeriggio = 2,
    ValiditaTemporaleTipo_TuttoIlGiorno = 3,
    ValiditaTemporaleTipo_DaDueASeiGiorni = 4,
    ValiditaTemporaleTipo_DaA = 5,
};

// Monday = 1 ... Sunday = 7.
enum class TValiditaTemporale_GiornoDellaSettimana_Enum : int32_t {
    gds_Lunedi = 1,
    gds_Martedi = 2,
    gds_Mercoledi = 3,
    gds_Giovedi = 4,
    gds_Venerdi = 5,
    gds_Sabato = 6,
    gds_Domenica = 7,
};

struct TValiditaTemporale_GiornoDellaSettimana_Enum_Helper {
    TValiditaTemporale_GiornoDellaSettimana_Enum_Helper() = delete;
    // The day number with Sunday = 1 (Monday 2 ... Saturday 7); raises for a value outside 1..7.
    static int32_t To_DayOfWeek_Index(TValiditaTemporale_GiornoDellaSettimana_Enum a_giorno);
    // The default locale's long name of the weekday.
    static QString LongDayName(TValiditaTemporale_GiornoDellaSettimana_Enum a_giorno);
};

// When a package applies: the kind of stay, the weekdays, an optional season and an optional
// window of arrival dates. Dates count by whole days (a date is set when its day is above 0).
class TValiditaTemporale {
public:
    // Empty text, kind 0, weekdays not used and all False, no dates, no season.
    TValiditaTemporale();
    ~TValiditaTemporale();
    TValiditaTemporale(const TValiditaTemporale&) = delete;
    TValiditaTemporale& operator=(const TValiditaTemporale&) = delete;

    // As new, but with all seven weekdays enabled (UsaDOW stays False).
    void Clear();
    std::unique_ptr<TValiditaTemporale> DeepClone() const;
    void CopyFrom(const TValiditaTemporale* a_source);
    [[nodiscard]] bool IsEqualTo(const TValiditaTemporale* a_other) const;

    // Enabled weekday flags (0 to 7), whatever UsaDOW says.
    int32_t ContaNumeroDiGiorniAbilitati() const;
    // UsaDOW and all seven weekdays on.
    void AbilitaTuttiIGiorniDellaSettimana();
    // 1 = Monday ... 7 = Sunday; a day outside 1..7 reads False and is not set.
    bool GetIsDayofWeekEnabled(int32_t a_dow1_7) const;
    bool GetIsDayofWeekEnabled(TValiditaTemporale_GiornoDellaSettimana_Enum a_giorno) const;
    void SetIsDayofWeekEnabled(int32_t a_dow1_7, bool a_value);
    void SetIsDayofWeekEnabled(TValiditaTemporale_GiornoDellaSettimana_Enum a_giorno, bool a_value);

    // A stay of one day or half day arriving on that date fits the window.
    [[nodiscard]] bool IncludeGiorno(TDateTime a_dataArrivo, TSingoloGiorno_Porzione_Enum a_permanenza) const;
    // A stay from arrival to departure fits (the arrival window bounds the arrival only; the
    // weekdays are not consulted).
    [[nodiscard]] bool InclusaNelPeriodo(TDateTime a_dataArrivo, TDateTime a_dataPartenza) const;

    // The enabled weekdays: runs of consecutive days, joined by ", " ("Da lunedì a venerdì",
    // "lunedì, mercoledì e giovedì"); text 572 for all seven; empty for none.
    QString GiorniAbilitatiToDisplayText() const;
    // The season (texts 573 to 576) and, when both arrival dates are set, text 577.
    QString Stagione_e_Intervallo_ToDisplayText(bool a_includiDettagliStagione) const;
    // The description when set, else the texts of the kind (578 to 588); raises "Error Message"
    // for a kind outside the enumeration.
    QString FinestraIngressi_ToDisplayText() const;

    const QString& Descrizione() const { return FDescrizione; }
    void SetDescrizione(const QString& a_value) { FDescrizione = a_value; }
    TValiditaTemporaleTipo_Enum Tipo() const { return FTipo; }
    void SetTipo(TValiditaTemporaleTipo_Enum a_value) { FTipo = a_value; }
    bool UsaDOW() const { return FUsaDOW; }
    void SetUsaDOW(bool a_value) { FUsaDOW = a_value; }
    TDateTime DataDa() const { return FDataDa; }
    void SetDataDa(TDateTime a_value) { FDataDa = a_value; }
    TDateTime DataA() const { return FDataA; }
    void SetDataA(TDateTime a_value) { FDataA = a_value; }
    const QString& StagioneId() const { return FStagioneId; }
    void SetStagioneId(const QString& a_value) { FStagioneId = a_value; }
    TDateTime IntervalloDataDa() const { return FIntervalloDataDa; }
    void SetIntervalloDataDa(TDateTime a_value) { FIntervalloDataDa = a_value; }
    TDateTime IntervalloDataA() const { return FIntervalloDataA; }
    void SetIntervalloDataA(TDateTime a_value) { FIntervalloDataA = a_value; }

    bool IsMondayEnabled() const { return FGiorni[0]; }
    bool IsTuesdayEnabled() const { return FGiorni[1]; }
    bool IsWednesdayEnabled() const { return FGiorni[2]; }
    bool IsThursdayEnabled() const { return FGiorni[3]; }
    bool IsFridayEnabled() const { return FGiorni[4]; }
    bool IsSaturdayEnabled() const { return FGiorni[5]; }
    bool IsSundayEnabled() const { return FGiorni[6]; }

private:
    QString FDescrizione;
    TValiditaTemporaleTipo_Enum FTipo = TValiditaTemporaleTipo_Enum::ValiditaTemporaleTipo_NON_SPECIFICATO;
    bool FUsaDOW = false;
    std::array<bool, 7> FGiorni{};  // Monday first
    TDateTime FDataDa = 0;
    TDateTime FDataA = 0;
    QString FStagioneId;
    TDateTime FIntervalloDataDa = 0;
    TDateTime FIntervalloDataA = 0;
};

// --- resources of a package ---

// Ordinals are stored, never reorder.
enum class TRisorseNelPacchetto_OrderBy_Enum : int32_t {
    RisorseNelPacchetto_OrderBy_NON_SPECIFICATO = 0,
    RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE = 1,
    RisorseNelPacchetto_OrderBy_NOME = 2,
};

enum class TElencoDi_Pacchetto_OrderBy_Enum : int32_t {
    TElencoDi_Pacchetto_OrderBy_NonSpecificato = 0,
    TElencoDi_Pacchetto_OrderBy_Prezzo_AZ = 1,
    TElencoDi_Pacchetto_OrderBy_Prezzo_ZA = 2,
    TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto = 3,
};

// One resource inside a package, with its quantities and the prices of additional units.
class TPacchetto_Risorsa {
public:
    // Takes the next serial number of the run (1, 2, 3, ...) as ViewModelId.
    TPacchetto_Risorsa();
    ~TPacchetto_Risorsa();
    TPacchetto_Risorsa(const TPacchetto_Risorsa&) = delete;
    TPacchetto_Risorsa& operator=(const TPacchetto_Risorsa&) = delete;

    // A new item (with its own serial number) holding a copy of every field.
    std::unique_ptr<TPacchetto_Risorsa> DeepClone() const;
    // Every field except ViewModelId.
    void CopyFrom(const TPacchetto_Risorsa* a_source);
    // Id, position, name and both quantities; the unit prices are not compared.
    [[nodiscard]] bool IsEqualTo(const TPacchetto_Risorsa* a_other) const;

    // The project's resource with RisorsaId; null when the id is empty, no resources are loaded
    // or none has the id. The list keeps it.
    TRisorsa* RisolviRisorsa() const;
    // RisorsaNome when set; else the resource's name; else empty.
    QString RisolviNome() const;
    // The unit price of the additional unit of that rank (1 = the first): ranks 1, 2, 3 and 4
    // or more take the four prices, a price of 0 falls back to the rank below (the first one is
    // taken even when 0); 0 for a rank of 0 or less.
    Currency RisolviPrezzoUnitario(int32_t a_qta) const;

    int32_t ViewModelId() const { return FViewModelId; }
    const QString& RisorsaId() const { return FRisorsaId; }
    void SetRisorsaId(const QString& a_value) { FRisorsaId = a_value; }
    int32_t PosizioneOrdinale() const { return FPosizioneOrdinale; }
    void SetPosizioneOrdinale(int32_t a_value) { FPosizioneOrdinale = a_value; }
    const QString& RisorsaNome() const { return FRisorsaNome; }
    void SetRisorsaNome(const QString& a_value) { FRisorsaNome = a_value; }
    int32_t Qta() const { return FQta; }
    void SetQta(int32_t a_value) { FQta = a_value; }
    int32_t QtaMax() const { return FQtaMax; }
    void SetQtaMax(int32_t a_value) { FQtaMax = a_value; }
    Currency PrezzoUlteriorePrimo() const { return FPrezzoUlteriorePrimo; }
    void SetPrezzoUlteriorePrimo(Currency a_value) { FPrezzoUlteriorePrimo = a_value; }
    Currency PrezzoUlterioreSecondo() const { return FPrezzoUlterioreSecondo; }
    void SetPrezzoUlterioreSecondo(Currency a_value) { FPrezzoUlterioreSecondo = a_value; }
    Currency PrezzoUlterioreTerzo() const { return FPrezzoUlterioreTerzo; }
    void SetPrezzoUlterioreTerzo(Currency a_value) { FPrezzoUlterioreTerzo = a_value; }
    Currency PrezzoUlteriore() const { return FPrezzoUlteriore; }
    void SetPrezzoUlteriore(Currency a_value) { FPrezzoUlteriore = a_value; }

private:
    int32_t FViewModelId;
    QString FRisorsaId;
    int32_t FPosizioneOrdinale = 0;
    QString FRisorsaNome;
    int32_t FQta = 0;
    int32_t FQtaMax = 0;
    Currency FPrezzoUlteriorePrimo;
    Currency FPrezzoUlterioreSecondo;
    Currency FPrezzoUlterioreTerzo;
    Currency FPrezzoUlteriore;
};

// --- the package ---

class TPacchetto : public TModel_Base {
public:
    // A new id, enabled, everything else empty; a new validity window, no spots, an empty price
    // list, no seasons, no picture.
    TPacchetto();
    ~TPacchetto() override;
    TPacchetto(const TPacchetto&) = delete;
    TPacchetto& operator=(const TPacchetto&) = delete;

    // With a source: its deep clone with a new id and text 550 ("COPIA DI") directly followed
    // by its name. Without: a new package.
    std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                      const TModel_Base* a_copiaDa) const override;
    QString GetModelId() const override { return FPacchettoId; }

    // "pac_<id>.png" in the user's package pictures. Raises "PacketID is null." for an empty id
    // and "Create Image FileName for PacketID failed." when no path comes back.
    static QString GeneraNomeImmaginePerCartellaDocumenti(const QString& a_pacchettoId);
    // True for the empty id and for "---pacchetto_id_custom---" (exact).
    [[nodiscard]] static bool IsPacchettoIdCustom(const QString& a_pacchettoId);

    // Loads the picture from RisolviImageName. False when it cannot be loaded; the picture held
    // before is then kept (its bytes may be the only copy of it).
    bool CaricaBitmap();
    bool BitmapEsiste() const;
    void DeallocaBitmap();
    // The picture: the one held, or loaded now from ImageName; null when none. Decodes: only
    // code that draws should ask for it.
    const QImage* Bitmap() const;
    void SetBackgroundBitmapAsBytes(const QByteArray& ABytes);
    // The held bytes, or the loaded picture as PNG, or nothing.
    QByteArray GetBackgroundBitmapAsBytes() const;

    // A copy that keeps the id.
    std::unique_ptr<TPacchetto> DeepClone() const;
    void DeepCopyFrom(const TPacchetto* a_source);
    // Not compared: the very short name, the image, the deleted flag, the season ids and the
    // additional-unit prices. Raises "Error Message" for a null resource against a real one.
    [[nodiscard]] bool IsEqualTo(const TPacchetto* a_other) const;

    bool PuoiAggiungereRisorsa() const { return true; }
    // Appends and owns every item that is not null; no duplicate check.
    void AggiungiRisorse(std::vector<std::unique_ptr<TPacchetto_Risorsa>> a_risorse);
    void AggiungiRisorsa(std::unique_ptr<TPacchetto_Risorsa> a_risorsa);
    // A new resource after the last position, named after the resource (or its default text,
    // or text 593), with that quantity. Raises "[TPacchetto].AggiungiRisorsa() ERR! Risorsa già
    // presente. Id: ..." when the package has it already (nothing is added).
    TPacchetto_Risorsa* AggiungiRisorsa(const QString& a_risorsaId, int32_t a_qta);
    // The package's items (it keeps them), in list order or sorted (final tie-breaks by id and
    // serial number, so the order is always defined).
    QList<TPacchetto_Risorsa*> RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum a_orderBy) const;
    TPacchetto_Risorsa* RisorsaTrova(const QString& a_risorsaId) const;
    bool RisorsaEsiste(const QString& a_risorsaId) const { return RisorsaTrova(a_risorsaId) != nullptr; }
    // Removes and frees the first item with that id; False when none.
    bool RisorsaElimina(const QString& a_risorsaId);
    // The greatest position, never below 0.
    int32_t GetRisorsaMaxPosizioneOrdinale() const;
    // Qta of the first item of the default umbrella, chair, deck chair, sun-bed; 0 when none.
    int32_t GetNumeroDiOmbrelloni() const;
    int32_t GetNumeroDiSedie() const;
    int32_t GetNumeroDiSdraio() const;
    int32_t GetNumeroDiLettini() const;
    // Sums over every item of the chair and of the deck-chair ids.
    void DeterminaNumeroDiSedie(int32_t& ASedia_Count, int32_t& AStraio_Count) const;
    // Texts 589 to 592; with rows and columns: "File: <rows>  |  Colonne: <columns>".
    QString Righe_e_Colonne_ToDisplayText() const;
    // Empty for a blank image name; the bundle picture when the name is a default resource's
    // id; otherwise the image name with its macros resolved.
    QString RisolviImageName() const;

    const QString& PacchettoId() const { return FPacchettoId; }
    void SetPacchettoId(const QString& a_value) { FPacchettoId = a_value; }
    bool Abilitato() const { return FAbilitato; }
    void SetAbilitato(bool a_value) { FAbilitato = a_value; }
    const QString& Nome() const { return FNome; }
    void SetNome(const QString& a_value) { FNome = a_value; }
    const QString& NomeMoltoCorto() const { return FNomeMoltoCorto; }
    void SetNomeMoltoCorto(const QString& a_value) { FNomeMoltoCorto = a_value; }
    const QString& Descrizione() const { return FDescrizione; }
    void SetDescrizione(const QString& a_value) { FDescrizione = a_value; }
    const QString& Istruzioni() const { return FIstruzioni; }
    void SetIstruzioni(const QString& a_value) { FIstruzioni = a_value; }
    const QString& SpiaggiaId() const { return FSpiaggiaId; }
    void SetSpiaggiaId(const QString& a_value) { FSpiaggiaId = a_value; }
    const QString& Righe() const { return FRighe; }
    void SetRighe(const QString& a_value) { FRighe = a_value; }
    const QString& Colonne() const { return FColonne; }
    void SetColonne(const QString& a_value) { FColonne = a_value; }
    int32_t MaxAdulti() const { return FMaxAdulti; }
    void SetMaxAdulti(int32_t a_value) { FMaxAdulti = a_value; }
    int32_t MaxMinori() const { return FMaxMinori; }
    void SetMaxMinori(int32_t a_value) { FMaxMinori = a_value; }
    int32_t LimiteAdulti() const { return FLimiteAdulti; }
    void SetLimiteAdulti(int32_t a_value) { FLimiteAdulti = a_value; }
    int32_t LimiteMinori() const { return FLimiteMinori; }
    void SetLimiteMinori(int32_t a_value) { FLimiteMinori = a_value; }
    Currency Prezzo_ConIVA() const { return FPrezzo_ConIVA; }
    void SetPrezzo_ConIVA(Currency a_value) { FPrezzo_ConIVA = a_value; }
    const QString& ImageName() const { return FImageName; }
    // Also drops a refused path (below): the new name replaces it.
    void SetImageName(const QString& a_value) {
        FImageName = a_value;
        FImageNameNonAmmesso.clear();
    }
    // A picture path of the file that was refused on reading (it lies outside the season folder
    // and the bundle): never used to load anything, only written back as it came.
    const QString& ImageNameNonAmmesso() const { return FImageNameNonAmmesso; }
    void SetImageNameNonAmmesso(const QString& a_value) { FImageNameNonAmmesso = a_value; }
    uint32_t Colore() const { return FColore; }
    void SetColore(uint32_t a_value) { FColore = a_value; }
    bool IsDeleted() const { return FIsDeleted; }
    void SetIsDeleted(bool a_value) { FIsDeleted = a_value; }
    const QString& GroupName() const { return FGroupName; }
    void SetGroupName(const QString& a_value) { FGroupName = a_value; }
    int32_t OrdinalPosition() const { return FOrdinalPosition; }
    void SetOrdinalPosition(int32_t a_value) { FOrdinalPosition = a_value; }
    const QStringList& SeasonIdList() const { return FSeasonIdList; }
    QStringList& SeasonIdList() { return FSeasonIdList; }

    // Owned by the package, never null.
    TValiditaTemporale* Prezzo_ValiditaTemporale() const { return FPrezzo_ValiditaTemporale.get(); }
    TElencoDiCelleSelezionate_NelPacchetto* ApplicaAiPosti() const { return FApplicaAiPosti.get(); }
    TListino_List* PrezzoNuovo() const { return FPrezzoNuovo.get(); }
    IModelBitmapHelper* ModelBitmapHelper() const { return FModelBitmapHelper.get(); }
    // The items in list order (the package owns them).
    const std::vector<std::unique_ptr<TPacchetto_Risorsa>>& Risorse() const { return FRisorse; }

private:
    QString FPacchettoId;
    bool FAbilitato = true;
    QString FNome;
    QString FNomeMoltoCorto;
    QString FDescrizione;
    QString FIstruzioni;
    QString FSpiaggiaId;
    QString FRighe;
    QString FColonne;
    int32_t FMaxAdulti = 0;
    int32_t FMaxMinori = 0;
    int32_t FLimiteAdulti = 0;
    int32_t FLimiteMinori = 0;
    std::vector<std::unique_ptr<TPacchetto_Risorsa>> FRisorse;
    std::unique_ptr<TValiditaTemporale> FPrezzo_ValiditaTemporale;
    Currency FPrezzo_ConIVA;
    QString FImageName;
    QString FImageNameNonAmmesso;
    // The picture is loaded lazily from const readers too; it is not part of the value.
    std::unique_ptr<IModelBitmapHelper> FModelBitmapHelper;
    uint32_t FColore = 0;
    std::unique_ptr<TElencoDiCelleSelezionate_NelPacchetto> FApplicaAiPosti;
    std::unique_ptr<TListino_List> FPrezzoNuovo;
    bool FIsDeleted = false;
    QString FGroupName;
    int32_t FOrdinalPosition = 0;
    QStringList FSeasonIdList;
};

// The project's packages: an owning model list, found by PacchettoId.
class TElencoDi_Pacchetto : public TModelList_Base {
public:
    TElencoDi_Pacchetto();
    ~TElencoDi_Pacchetto() override;

    // An enabled package valid for the whole day on all seven weekdays (UsaDOW on), no season.
    std::unique_ptr<TModel_Base> CreateModel() const override;

    // Every package, disabled and deleted ones too (the list keeps them), sorted as asked.
    QList<TPacchetto*> ToArray(TElencoDi_Pacchetto_OrderBy_Enum a_orderBy) const;
    // Sorts in place; NonSpecificato leaves the order as it is.
    //   Prezzo_AZ / _ZA: by price in whole currency units (cents do not separate two packages),
    //   then by name; ZA reverses both.
    //   NomeSpiaggia_e_NomePacchetto: packages of a beach of the loaded topology by beach name,
    //   those without one (or when no topology is loaded) first; then by name.
    // Names compare with the locale's collation, letter case counting; the final tie-break is the
    // id, so the order is always defined.
    static void Internal_SortArray(QList<TPacchetto*>& a_array, TElencoDi_Pacchetto_OrderBy_Enum a_orderBy);
    // Same count and, position by position, equal packages; raises "Error Message" for a null
    // entry against a package.
    [[nodiscard]] bool IsEqualTo(const TElencoDi_Pacchetto* a_other) const;
    // No package that is not deleted, has another id than a_ignoraId, lies on a_spiaggiaId (only
    // checked when it is not empty) and has the name a_nome (locale, letter case ignored).
    [[nodiscard]] bool DeterminaSeNomeUnivoco(const QString& a_nome, const QString& a_spiaggiaId,
                                              const QString& a_ignoraId) const;
    // The same, the beach always checked (an empty id matches packages without a beach).
    [[nodiscard]] bool DeterminaSeNomeUnivoco_NellaSpiaggia(const QString& a_spiaggiaId, const QString& a_nome,
                                                            const QString& a_ignoraId) const;
    void CaricaBitmap();
    TPacchetto* Find(const QString& a_modelId) const {
        return static_cast<TPacchetto*>(TModelList_Base::Find(a_modelId));
    }

    // The enabled packages that are not deleted, sorted as asked (the list keeps them).
    QList<TPacchetto*> SelezionaTuttiAbilitati(TElencoDi_Pacchetto_OrderBy_Enum a_orderBy) const;
    // The packages compatible with the booking of the request (null or empty: every enabled
    // package that is not deleted), sorted as asked; a_numeroDiPacchettiAbilitati is the number
    // of enabled packages that are not deleted, before the beach and spot filters. Of the
    // request only the beaches and the booked spots filter: the period must be a single day or
    // a span of days (any other gives nothing) but its dates, the guests, the agreement and the
    // umbrellas do not filter, nor does the package's validity window.
    //   Beach: a package of a beach passes when the request's beach list holds it; with an
    //   empty beach list, when a booked spot lies on it (with no booked spots it passes).
    //   Spots: a package limited to spots passes only when a booked spot is among them.
    QList<TPacchetto*> Seleziona(const TCercaPacchettiCompatibili_Richiesta* a_richiesta,
                                 TElencoDi_Pacchetto_OrderBy_Enum a_orderBy,
                                 int32_t& a_numeroDiPacchettiAbilitati) const;
};

// --- the compatible-package search ---

// What the booking flow asks packages for: the period, the guests, the agreement, the umbrellas,
// the booked spots and the beaches wanted. The request owns its period and its copies of the
// booked spots.
class TCercaPacchettiCompatibili_Richiesta {
public:
    // No period, guests not specified, counts 0, no agreement, no spots, no beaches.
    TCercaPacchettiCompatibili_Richiesta();
    ~TCercaPacchettiCompatibili_Richiesta();
    TCercaPacchettiCompatibili_Richiesta(const TCercaPacchettiCompatibili_Richiesta&) = delete;
    TCercaPacchettiCompatibili_Richiesta& operator=(const TCercaPacchettiCompatibili_Richiesta&) = delete;

    // Nothing set at all.
    [[nodiscard]] bool IsEmpty() const;
    std::unique_ptr<TCercaPacchettiCompatibili_Richiesta> DeepClone() const;
    // Every field: the period copied (into a period of the same kind, else as a new copy; none
    // when the source has none), fresh copies of the booked spots, the beach list.
    void DeepCopyFrom(const TCercaPacchettiCompatibili_Richiesta* a_source);
    // Same number of booked spots, equal periods (two missing periods are equal, one missing
    // is not), guest kind and counts, agreement id and umbrellas. The spots' contents and the
    // beach lists are not compared.
    [[nodiscard]] bool UgualeA(const TCercaPacchettiCompatibili_Richiesta* a_richiesta) const;
    // The beach ids of the booked spots, once each; the caller owns the list.
    std::unique_ptr<TElencoDiIdStringa> CellePrenotate_to_SpiaggiaId() const;
    // Some booked spot lies on that beach.
    [[nodiscard]] bool ContieneSpiaggia(const QString& a_spiaggiaId) const;

    TPeriodoDiOsservazione* PeriodoDiOsservazione() const { return FPeriodoDiOsservazione.get(); }
    // Frees the period held and takes the new one.
    void SetPeriodoDiOsservazione(std::unique_ptr<TPeriodoDiOsservazione> a_periodo);
    TOspiteTipo_Enum OspiteTipo() const { return FOspiteTipo; }
    void SetOspiteTipo(TOspiteTipo_Enum a_value) { FOspiteTipo = a_value; }
    int32_t NumeroDiAdulti() const { return FNumeroDiAdulti; }
    void SetNumeroDiAdulti(int32_t a_value) { FNumeroDiAdulti = a_value; }
    int32_t NumeroDiMinori() const { return FNumeroDiMinori; }
    void SetNumeroDiMinori(int32_t a_value) { FNumeroDiMinori = a_value; }
    int32_t NumeroDiBambini() const { return FNumeroDiBambini; }
    void SetNumeroDiBambini(int32_t a_value) { FNumeroDiBambini = a_value; }
    const QString& ConvenzioneId() const { return FConvenzioneId; }
    void SetConvenzioneId(const QString& a_value) { FConvenzioneId = a_value; }
    int32_t NumeroDiOmbrelloni() const { return FNumeroDiOmbrelloni; }
    void SetNumeroDiOmbrelloni(int32_t a_value) { FNumeroDiOmbrelloni = a_value; }
    // The request's own copies (an entry may be null).
    const std::vector<std::unique_ptr<TInformazioniTopologia_UnaCella>>& CellePrenotate() const {
        return FCellePrenotate;
    }
    // Replaces the booked spots by copies of the given ones (null entries stay null).
    void SetCellePrenotate(const QList<const TInformazioniTopologia_UnaCella*>& a_celle);
    // Never null; owned by the request.
    TElencoDiIdStringa* SpiaggiaId_List() const { return FSpiaggiaId_List.get(); }

private:
    std::unique_ptr<TPeriodoDiOsservazione> FPeriodoDiOsservazione;
    TOspiteTipo_Enum FOspiteTipo = TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO;
    int32_t FNumeroDiAdulti = 0;
    int32_t FNumeroDiMinori = 0;
    int32_t FNumeroDiBambini = 0;
    QString FConvenzioneId;
    int32_t FNumeroDiOmbrelloni = 0;
    std::vector<std::unique_ptr<TInformazioniTopologia_UnaCella>> FCellePrenotate;
    std::unique_ptr<TElencoDiIdStringa> FSpiaggiaId_List;
};

struct TCercaPacchettiCompatibili_Helper {
    TCercaPacchettiCompatibili_Helper() = delete;
    // Seleziona on the project's packages (TCalvexa); nothing, and a count of 0, while no
    // packages are loaded. Keeps no cache.
    static QList<TPacchetto*> SelezionaPacchettiCompatibili_UsaCache(
        const TCercaPacchettiCompatibili_Richiesta* a_richiesta, TElencoDi_Pacchetto_OrderBy_Enum a_orderBy,
        int32_t& a_numeroDiPacchettiAbilitati);
};

// --- content counts of packages ---

// The chairs and deck chairs of one package.
class TPacchetto_ElementiCount_Item {
public:
    QString PacchettoId;
    int32_t Sedie_Count = 0;
    int32_t Straio_Count = 0;
};

// Chair and deck-chair counts per package id (ids unique).
class TPacchetto_ElementiCount_List {
public:
    TPacchetto_ElementiCount_List();
    ~TPacchetto_ElementiCount_List();
    TPacchetto_ElementiCount_List(const TPacchetto_ElementiCount_List&) = delete;
    TPacchetto_ElementiCount_List& operator=(const TPacchetto_ElementiCount_List&) = delete;

    // Raises Exception "Duplicates not allowed" for an id held already (nothing is added).
    void Add(const QString& APacchettoId, int32_t ASedie_Count, int32_t ASdraio_Count);
    void AddItem(std::unique_ptr<TPacchetto_ElementiCount_Item> AItem);
    // True and the counts when the id is held; false and both 0 otherwise.
    [[nodiscard]] bool Find(const QString& APacchettoId, int32_t& ASedie_Count, int32_t& ASdraio_Count) const;
    // The items (still owned here), in no order to rely on.
    QList<TPacchetto_ElementiCount_Item*> Values_ToArray() const;

private:
    QHash<QString, std::shared_ptr<TPacchetto_ElementiCount_Item>> FDict;
};

struct TPacchetto_ElementiCount_List_Factory {
    TPacchetto_ElementiCount_List_Factory() = delete;
    // CreateFrom every package of the project (disabled and deleted ones too); empty while no
    // packages are loaded.
    static std::unique_ptr<TPacchetto_ElementiCount_List> CreateFromRAM();
    // One item per package that is not null; two packages with one id raise as Add does.
    static std::unique_ptr<TPacchetto_ElementiCount_List> CreateFrom(const QList<TPacchetto*>& AItems);
};

// The quantity of every resource of one package.
class TPacchetto_Risorsa_Count {
public:
    // Takes the dictionary (null: an empty one).
    TPacchetto_Risorsa_Count(const QString& APacchettoId,
                             std::unique_ptr<TDict_ResourceId_Count> ADict_ResourceId_Count);
    ~TPacchetto_Risorsa_Count();
    TPacchetto_Risorsa_Count(const TPacchetto_Risorsa_Count&) = delete;
    TPacchetto_Risorsa_Count& operator=(const TPacchetto_Risorsa_Count&) = delete;

    const QString& PacchettoId() const { return FPacchettoId; }
    const TDict_ResourceId_Count* ReadOnlyDict() const { return FDict.get(); }
    // Adds every quantity above 0 to the destination's quantity of the same id (0 when absent).
    void AddToDict(TDict_ResourceId_Count* ADest) const;

private:
    QString FPacchettoId;
    std::unique_ptr<TDict_ResourceId_Count> FDict;
};

class TPacchetto_Risorsa_Count_List {
public:
    TPacchetto_Risorsa_Count_List();
    ~TPacchetto_Risorsa_Count_List();
    TPacchetto_Risorsa_Count_List(const TPacchetto_Risorsa_Count_List&) = delete;
    TPacchetto_Risorsa_Count_List& operator=(const TPacchetto_Risorsa_Count_List&) = delete;

    // Appends an item owning the dictionary.
    void Add(const QString& APacchettoId, std::unique_ptr<TDict_ResourceId_Count> ADict_ResourceId_Count);
    // The first item of exactly that id, or null (the list keeps it).
    TPacchetto_Risorsa_Count* Find_byPacketId(const QString& APacchettoId) const;
    // The non-empty package ids in list order.
    QStringList ToPacketIdArray() const;
    int Count() const { return int(FList.size()); }

private:
    std::vector<std::unique_ptr<TPacchetto_Risorsa_Count>> FList;
};

struct TPacchetto_Risorsa_Count_Factory {
    TPacchetto_Risorsa_Count_Factory() = delete;
    // One item per package that is not null: the summed quantities of its resources in list
    // order (a quantity of 0 is recorded too).
    static std::unique_ptr<TPacchetto_Risorsa_Count_List> CreateFromPacketsArray(const QList<TPacchetto*>& AItems);
    // The summed quantities of the package's resources by position, the ids in that order;
    // null for null.
    static std::unique_ptr<TPacchetto_Risorsa_Count> CreateFromPacket(const TPacchetto* AItem);
    // The short text of the package's contents ("2 Om,1 Se"), with the project's resources,
    // unsorted and without plus signs; empty for null.
    static QString GetResources_SmallText(const TPacchetto* AItem);
};
